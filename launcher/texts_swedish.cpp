// The launcher's texts in Swedish.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Spelfiler"},
    {Text::tab_display, "Skärm"},
    {Text::tab_controls, "Kontroller"},
    {Text::play, "Spela"},
    {Text::reset_settings, "Återställ..."},
    {Text::open_logs, "Öppna loggar"},

    // Main window: the status line about the game
    {Text::game_running, "Spelet körs."},
    {Text::game_unwatched, "Spelet körs, men startprogrammet kan inte se när det avslutas. Öppna startprogrammet igen efter spelet."},
    {Text::last_session_abnormal, "Den senaste sessionen avslutades inte normalt. ”Öppna loggar” visar dess logg."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Sparat. Gäller från nästa start."},
    {Text::save_failed, "Det gick inte att spara {path}: {error}"},
    {Text::read_failed, "Det gick inte att läsa {path}: {error}. Ändringar sparas när filen kan läsas igen."},
    {Text::not_utf8, "innehållet är inte giltig UTF-8"},
    {Text::reset_question, "Återställa bildinställningarna och tangenttilldelningarna till standardvärdena?\n\nDe nuvarande filerna behålls som settings.txt.bak och input.txt.bak."},
    {Text::backup_failed, "Det gick inte att behålla {path}: {error}"},
    {Text::reset_nothing, "{problem}. Inget återställdes."},
    {Text::reset_only_bindings, "{problem}. Bara tangenttilldelningarna återställdes."},
    {Text::reset_only_display, "{problem}. Bara bildinställningarna återställdes."},
    {Text::settings_reset, "Inställningarna har återställts."},

    // Play and the game's end
    {Text::game_missing, "qmr.exe hittades inte bredvid startprogrammet ({path})."},
    {Text::game_start_failed, "Det gick inte att starta {path}: {error}"},
    {Text::game_exit_status, "Spelet stoppades av ett fel (slutkod {code})."},
    {Text::game_exit_report, "Spelet stoppades av ett fel (slutkod {code}).\n\n{details}\n\nLoggen finns i:\n{folder}\n\nÖppna loggmappen?"},
    {Text::game_exit_no_details, "Inga detaljer registrerades."},
    {Text::overlay_question, "När spelet stoppades körde ett annat programs överlägg eller inspelningskrok i det.\n\nStarta spelet utan andra programs överlägg från och med nu?"},
    {Text::overlays_off, "Överlägg av. Ångra genom att ange overlays = on i settings.txt."},

    // Game files page
    {Text::game_folder_label, "Spelmapp:"},
    {Text::update_folder_label, "Uppdateringsmapp:"},
    {Text::browse, "Bläddra..."},
    {Text::check, "Kontrollera"},
    {Text::move_here, "Flytta hit"},
    {Text::language_label, "Språk:"},
    {Text::trophy_key_label, "Trofényckel:"},
    {Text::save_key, "Spara nyckel"},
    {Text::game_folder_title, "Spelmapp (version 01.00)"},
    {Text::update_folder_title, "Uppdateringsmapp (01.03)"},
    {Text::choose_game_folder, "Välj spelmappen."},
    {Text::other_version_warning, "{status}\n\nDe här mapparna ligger i mappen för en annan version av porten:\n{folder}\nOm du tar bort den mappen försvinner de med den. Behåll den eller klicka på ”Flytta hit” för att flytta dem till den här versionens mapp."},
    {Text::language_not_in_files, "{language} (finns inte i de här spelfilerna)"},
    {Text::move_question, "Flytta de här mapparna till den här versionens mapp ({path})?\n\n{folders}\n\nPå samma enhet tar det bara ett ögonblick."},
    {Text::move_failed, "Det gick inte att flytta {path}: {error}\n\nBehåll den andra versionens mapp, eller flytta spelfilerna själv och välj dem här igen."},
    {Text::no_folder_name, "{path}: inget mappnamn"},
    {Text::exists_already, "{path} finns redan"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version} med uppdatering {update}"},
    {Text::game_folder_problem, "Spelmapp: {problem}"},
    {Text::update_folder_problem, "Uppdateringsmapp: {problem}"},
    {Text::game_folder_no_files, "Spelmapp: inga spelfiler"},
    {Text::update_folder_no_files, "Uppdateringsmapp: inga spelfiler"},
    {Text::update_choose_folder, "Uppdatering {update}: välj dess mapp"},
    {Text::game_folder_holds_update, "Spelmapp: innehåller uppdatering {update}. Välj version {version} här"},
    {Text::update_folder_not_needed, "Uppdateringsmapp: lämna den tom (spelmappen innehåller redan uppdateringen)"},
    {Text::update_folder_holds_game, "Uppdateringsmapp: innehåller spelet. Välj uppdatering {update} här"},
    {Text::update_other_region, "Uppdateringsmapp: uppdateringen för {update_region}-utgåvan. Spelmappen innehåller {game_region}-utgåvan"},
    {Text::file_missing, "{name} saknas"},
    {Text::not_decrypted, "{name} är inte en dekrypterad körbar fil"},
    {Text::archive_wrong_size, "{name}: {size} byte, förväntat {expected}"},
    {Text::archive_empty, "{name} är tom ({size} byte)"},
    {Text::param_sfo_unreadable, "{name} går inte att läsa"},
    {Text::not_quillmoor, "inte Quillmoor {version} eller uppdatering {update} (US {us_title} eller EU {eu_title})"},
    {Text::no_language_archive, "inget språkarkiv (velko_<språk>{suffix}.psarc, t.ex. velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "Valfritt: din PS4-trofényckel (32 hexadecimala siffror) visar troféernas namn"},
    {Text::key_removed, "Trofényckeln har tagits bort: spelet numrerar troféerna."},
    {Text::paste_key, "Klistra in din PS4-trofényckel (32 hexadecimala siffror) och klicka på ”Spara nyckel”."},
    {Text::not_a_key, "Det är inte en trofényckel (32 hexadecimala siffror)."},
    {Text::key_saved_tested, "Trofényckeln har sparats. Troféernas namn visas i spelet."},
    {Text::key_saved_untested, "Trofényckeln har sparats. Spelet kontrollerar den vid nästa start."},
    {Text::key_not_saved, "Trofényckeln sparades inte: {reason}"},
    {Text::key_not_saved_write, "Trofényckeln sparades inte: det gick inte att skriva den: {error}"},
    {Text::no_trophy_file, "Ingen troféfil i spelmapparna (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Den här nyckeln öppnar inte spelets troféer."},
    {Text::not_a_trophy_file, "{path} är inte en troféfil"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> swedish_texts() { return TEXTS; }

}  // namespace qmr
