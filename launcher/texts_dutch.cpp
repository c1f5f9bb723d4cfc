// The launcher's texts in Dutch.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Spelbestanden"},
    {Text::tab_display, "Beeld"},
    {Text::tab_controls, "Besturing"},
    {Text::play, "Spelen"},
    {Text::reset_settings, "Herstellen..."},
    {Text::open_logs, "Logs openen"},

    // Main window: the status line about the game
    {Text::game_running, "Het spel is actief."},
    {Text::game_unwatched, "Het spel is actief, maar de launcher kan niet zien wanneer het stopt. Start de launcher opnieuw na het spelen."},
    {Text::last_session_abnormal, "De vorige sessie is niet normaal beëindigd. ‘Logs openen’ toont het logboek ervan."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Opgeslagen. Geldt vanaf de volgende start."},
    {Text::save_failed, "Kan {path} niet opslaan: {error}"},
    {Text::read_failed, "Kan {path} niet lezen: {error}. Wijzigingen worden opgeslagen zodra het weer leesbaar is."},
    {Text::not_utf8, "de inhoud is geen geldige UTF-8"},
    {Text::reset_question, "De beeldinstellingen en de toetstoewijzingen terugzetten naar de standaardwaarden?\n\nDe huidige bestanden blijven bewaard als settings.txt.bak en input.txt.bak."},
    {Text::backup_failed, "Kan {path} niet bewaren: {error}"},
    {Text::reset_nothing, "{problem}. Er is niets teruggezet."},
    {Text::reset_only_bindings, "{problem}. Alleen de toetstoewijzingen zijn teruggezet."},
    {Text::reset_only_display, "{problem}. Alleen de beeldinstellingen zijn teruggezet."},
    {Text::settings_reset, "Instellingen teruggezet."},

    // Play and the game's end
    {Text::game_missing, "qmr.exe is niet gevonden naast de launcher ({path})."},
    {Text::game_start_failed, "Kan {path} niet starten: {error}"},
    {Text::game_exit_status, "Het spel is gestopt met een fout (afsluitcode {code})."},
    {Text::game_exit_report, "Het spel is gestopt met een fout (afsluitcode {code}).\n\n{details}\n\nHet logboek staat in:\n{folder}\n\nDe logboekmap openen?"},
    {Text::game_exit_no_details, "Er zijn geen details vastgelegd."},
    {Text::overlay_question, "Toen het spel stopte, draaide er een overlay of opnamehook van een ander programma in.\n\nHet spel voortaan starten zonder overlays van andere programma's?"},
    {Text::overlays_off, "Overlays uit. Zet overlays = on in settings.txt om dit ongedaan te maken."},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> dutch_texts() { return TEXTS; }

}  // namespace qmr
