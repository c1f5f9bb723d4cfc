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

    // Display page: labels
    {Text::display_mode_label, "Visningsläge:"},
    {Text::monitor_label, "Bildskärm:"},
    {Text::window_size_label, "Fönsterstorlek:"},
    {Text::fullscreen_label, "Helskärmsupplösning:"},
    {Text::refresh_rate_label, "Uppdateringsfrekvens:"},
    {Text::render_label, "Renderingsupplösning:"},
    {Text::vsync_label, "Vertikal synk:"},
    {Text::frame_cap_label, "Bildfrekvensgräns:"},
    {Text::new_shaders_label, "Nya shaders:"},
    {Text::hdr_label, "HDR-utdata:"},
    {Text::gpu_label, "Grafikkort:"},
    {Text::volume_label, "Volym:"},

    // Display page: list entries
    {Text::windowed, "Fönster"},
    {Text::borderless, "Kantlöst"},
    {Text::fullscreen, "Helskärm"},
    {Text::primary_monitor, "Primär bildskärm"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (primär)"},
    {Text::automatic, "Automatiskt"},
    {Text::desktop_size, "Skrivbord ({width}x{height})"},
    {Text::desktop_refresh, "Skrivbord ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "Samma som bildskärmen ({size})"},
    {Text::vsync_on, "På"},
    {Text::vsync_off, "Av"},
    {Text::vsync_fast, "Snabb"},
    {Text::frame_cap_30, "30 fps"},
    {Text::frame_cap_60, "60 fps"},
    {Text::frame_cap_off, "Obegränsad (rekommenderas inte)"},
    {Text::shaders_wait, "Vänta på dem"},
    {Text::shaders_draw, "Rita utan dem under tiden"},
    {Text::hdr_off, "Av (SDR-utdata)"},
    {Text::hdr_game, "Spelets egen HDR (experimentell)"},
    {Text::hdr_auto_sdr, "Auto, lika ljust som SDR-innehåll i Windows"},
    {Text::hdr_auto_default, "Auto, vitt på 200 nits (standard)"},
    {Text::hdr_auto_nits, "Auto, vitt på {nits} nits"},
    {Text::volume_value, "{volume} %"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "Grafikdrivrutinen svarade inte inom 5 s. Uppdatera eller installera om den."},
    {Text::no_usable_gpu, "Inget användbart grafikkort. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "bara Vulkan {version} (kräver 1.3: en nyare drivrutin kan hjälpa)"},
    {Text::gpu_lacks, "saknar {missing} (en nyare drivrutin kan lägga till dem)"},
    {Text::vulkan_unavailable, "Vulkan är inte tillgängligt ({reason}). Installera eller uppdatera grafikdrivrutinen"},
    {Text::loader_failed, "LoadLibraryExW misslyckades"},
    {Text::loader_failed_silently, "LoadLibraryExW misslyckades, men systemet rapporterade inget fel"},
    {Text::loader_no_entry_point, "det går inte att läsa in symbolen `vkGetInstanceProcAddr` från biblioteket"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Ett okänt fel har inträffat, på grund av ett fel i implementeringen eller programmet"},
    {Text::vk_error_fragmented_pool, "En begärd allokering från en pool misslyckades på grund av fragmentering av poolens minne"},
    {Text::vk_error_format_not_supported, "Det begärda formatet stöds inte på den här enheten"},
    {Text::vk_error_too_many_objects, "För många objekt av den här typen har redan skapats"},
    {Text::vk_error_incompatible_driver, "Det gick inte att hitta någon Vulkan-drivrutin"},
    {Text::vk_error_feature_not_present, "Den begärda funktionen är inte tillgänglig på den här enheten"},
    {Text::vk_error_extension_not_present, "Det angivna tillägget finns inte"},
    {Text::vk_error_layer_not_present, "Det angivna lagret finns inte"},
    {Text::vk_error_memory_map_failed, "Mappningen av ett minnesobjekt misslyckades"},
    {Text::vk_error_device_lost, "Den logiska enheten har förlorats"},
    {Text::vk_error_initialization_failed, "Initieringen av ett objekt misslyckades"},
    {Text::vk_error_out_of_device_memory, "En allokering av enhetsminne misslyckades"},
    {Text::vk_error_out_of_host_memory, "En allokering av värdminne misslyckades"},
    {Text::vk_success, "Kommandot slutfördes"},
    {Text::vk_not_ready, "Ett staket (fence) eller en fråga har inte slutförts än"},
    {Text::vk_timeout, "En vänteåtgärd slutfördes inte inom den angivna tiden"},
    {Text::vk_event_set, "En händelse är signalerad"},
    {Text::vk_event_reset, "En händelse är inte signalerad"},
    {Text::vk_incomplete, "En returmatris var för liten för resultatet"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// Hands out a view of the table without copying it. TEXTS is a namespace-scope constexpr array, so
// the span stays valid for the whole run, and its length follows the array when rows are added or
// removed. The unnamed namespace keeps TEXTS local to this source, which lets another language's
// source use the same name. Some rows quote button labels word for word: last_session_abnormal
// repeats open_logs, other_version_warning repeats move_here and paste_key repeats save_key, so a
// renamed label has to change in both places. Rows such as reset_nothing put a full stop after
// {problem}, so text filled in there must not end with its own.
std::span<const Translation> swedish_texts() { return TEXTS; }

}  // namespace qmr
