// The launcher's texts in Polish.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Pliki gry"},
    {Text::tab_display, "Ekran"},
    {Text::tab_controls, "Sterowanie"},
    {Text::play, "Graj"},
    {Text::reset_settings, "Resetuj..."},
    {Text::open_logs, "Otwórz logi"},

    // Main window: the status line about the game
    {Text::game_running, "Gra jest uruchomiona."},
    {Text::game_unwatched, "Gra działa, ale launcher nie wie, kiedy się zakończy. Uruchom launcher ponownie po zakończeniu gry."},
    {Text::last_session_abnormal, "Ostatnia sesja nie zakończyła się prawidłowo. „Otwórz logi” pokazuje jej log."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Zapisano. Obowiązuje od następnego uruchomienia."},
    {Text::save_failed, "Nie można zapisać {path}: {error}"},
    {Text::read_failed, "Nie można odczytać {path}: {error}. Zmiany zostaną zapisane, gdy plik znów będzie czytelny."},
    {Text::not_utf8, "zawartość nie jest poprawnym UTF-8"},
    {Text::reset_question, "Przywrócić domyślne ustawienia ekranu i przypisania klawiszy?\n\nObecne pliki zostaną zachowane jako settings.txt.bak i input.txt.bak."},
    {Text::backup_failed, "Nie można zachować {path}: {error}"},
    {Text::reset_nothing, "{problem}. Niczego nie zresetowano."},
    {Text::reset_only_bindings, "{problem}. Zresetowano tylko przypisania klawiszy."},
    {Text::reset_only_display, "{problem}. Zresetowano tylko ustawienia ekranu."},
    {Text::settings_reset, "Ustawienia zresetowane."},

    // Play and the game's end
    {Text::game_missing, "Nie znaleziono qmr.exe obok launchera ({path})."},
    {Text::game_start_failed, "Nie można uruchomić {path}: {error}"},
    {Text::game_exit_status, "Gra zatrzymała się z błędem (kod wyjścia {code})."},
    {Text::game_exit_report, "Gra zatrzymała się z błędem (kod wyjścia {code}).\n\n{details}\n\nLog znajduje się w:\n{folder}\n\nOtworzyć folder logu?"},
    {Text::game_exit_no_details, "Nie zapisano żadnych szczegółów."},
    {Text::overlay_question, "Gdy gra się zatrzymała, działała w niej nakładka lub hak przechwytywania innego programu.\n\nOd teraz uruchamiać grę bez nakładek innych programów?"},
    {Text::overlays_off, "Nakładki wyłączone. Aby cofnąć, ustaw overlays = on w settings.txt."},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> polish_texts() { return TEXTS; }

}  // namespace qmr
