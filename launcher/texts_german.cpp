// The launcher's texts in German.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Spieldateien"},
    {Text::tab_display, "Anzeige"},
    {Text::tab_controls, "Steuerung"},
    {Text::play, "Spielen"},
    {Text::reset_settings, "Zurücksetzen..."},
    {Text::open_logs, "Logs öffnen"},

    // Main window: the status line about the game
    {Text::game_running, "Das Spiel läuft."},
    {Text::game_unwatched, "Das Spiel läuft, aber der Launcher erkennt nicht, wann es endet. Starte ihn nach dem Spiel neu."},
    {Text::last_session_abnormal, "Die letzte Sitzung endete nicht normal. „Logs öffnen“ zeigt ihr Protokoll."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Gespeichert. Gilt ab dem nächsten Start."},
    {Text::save_failed, "{path} konnte nicht gespeichert werden: {error}"},
    {Text::read_failed, "{path} konnte nicht gelesen werden: {error}. Änderungen werden gespeichert, sobald die Datei wieder lesbar ist."},
    {Text::not_utf8, "kein gültiges UTF-8"},
    {Text::reset_question, "Anzeigeeinstellungen und Tastenbelegung auf die Standardwerte zurücksetzen?\n\nDie aktuellen Dateien bleiben als settings.txt.bak und input.txt.bak erhalten."},
    {Text::backup_failed, "{path} konnte nicht gesichert werden: {error}"},
    {Text::reset_nothing, "{problem}. Es wurde nichts zurückgesetzt."},
    {Text::reset_only_bindings, "{problem}. Nur die Tastenbelegung wurde zurückgesetzt."},
    {Text::reset_only_display, "{problem}. Nur die Anzeigeeinstellungen wurden zurückgesetzt."},
    {Text::settings_reset, "Einstellungen zurückgesetzt."},

    // Play and the game's end
    {Text::game_missing, "qmr.exe wurde nicht neben dem Launcher gefunden ({path})."},
    {Text::game_start_failed, "{path} konnte nicht gestartet werden: {error}"},
    {Text::game_exit_status, "Das Spiel wurde mit einem Fehler beendet (Exit-Code {code})."},
    {Text::game_exit_report, "Das Spiel wurde mit einem Fehler beendet (Exit-Code {code}).\n\n{details}\n\nDas Protokoll liegt in:\n{folder}\n\nProtokollordner öffnen?"},
    {Text::game_exit_no_details, "Es wurden keine Details aufgezeichnet."},
    {Text::overlay_question, "Als das Spiel abbrach, lief darin das Overlay oder der Aufnahme-Hook eines anderen Programms.\n\nDas Spiel ab jetzt ohne Overlays anderer Programme starten?"},
    {Text::overlays_off, "Overlays aus. Zum Rückgängigmachen in settings.txt overlays = on setzen."},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> german_texts() { return TEXTS; }

}  // namespace qmr
