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

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> swedish_texts() { return TEXTS; }

}  // namespace qmr
