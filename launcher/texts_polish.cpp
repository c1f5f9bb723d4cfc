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

    // Game files page
    {Text::game_folder_label, "Folder gry:"},
    {Text::update_folder_label, "Aktualizacja:"},
    {Text::browse, "Przeglądaj..."},
    {Text::check, "Sprawdź"},
    {Text::move_here, "Przenieś tutaj"},
    {Text::language_label, "Język:"},
    {Text::trophy_key_label, "Klucz trofeów:"},
    {Text::save_key, "Zapisz klucz"},
    {Text::game_folder_title, "Folder gry (wersja 01.00)"},
    {Text::update_folder_title, "Folder aktualizacji (01.03)"},
    {Text::choose_game_folder, "Wybierz folder gry."},
    {Text::other_version_warning, "{status}\n\nTe foldery znajdują się w folderze innej wersji portu:\n{folder}\nJeśli usuniesz tamten folder, znikną razem z nim. Zachowaj go lub kliknij „Przenieś tutaj”, aby przenieść je do folderu tej wersji."},
    {Text::language_not_in_files, "{language} (brak w tych plikach gry)"},
    {Text::move_question, "Przenieść te foldery do folderu tej wersji ({path})?\n\n{folders}\n\nNa tym samym dysku zajmie to chwilę."},
    {Text::move_failed, "Nie można przenieść {path}: {error}\n\nZachowaj folder innej wersji albo przenieś pliki gry samodzielnie i wybierz je tu ponownie."},
    {Text::no_folder_name, "{path}: brak nazwy folderu"},
    {Text::exists_already, "{path} już istnieje"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version} z aktualizacją {update}"},
    {Text::game_folder_problem, "Folder gry: {problem}"},
    {Text::update_folder_problem, "Folder aktualizacji: {problem}"},
    {Text::game_folder_no_files, "Folder gry: brak plików gry"},
    {Text::update_folder_no_files, "Folder aktualizacji: brak plików gry"},
    {Text::update_choose_folder, "Aktualizacja {update}: wybierz jej folder"},
    {Text::game_folder_holds_update, "Folder gry: zawiera aktualizację {update}. Wybierz tu wersję {version}"},
    {Text::update_folder_not_needed, "Folder aktualizacji: zostaw pusty (folder gry zawiera już aktualizację)"},
    {Text::update_folder_holds_game, "Folder aktualizacji: zawiera grę. Wybierz tu aktualizację {update}"},
    {Text::update_other_region, "Folder aktualizacji: aktualizacja wydania {update_region}. Folder gry zawiera wydanie {game_region}"},
    {Text::file_missing, "brak {name}"},
    {Text::not_decrypted, "{name} nie jest odszyfrowanym plikiem wykonywalnym"},
    {Text::archive_wrong_size, "{name}: {size} bajtów, oczekiwano {expected}"},
    {Text::archive_empty, "{name} jest pusty ({size} bajtów)"},
    {Text::param_sfo_unreadable, "nie można odczytać {name}"},
    {Text::not_quillmoor, "to nie Quillmoor {version} ani aktualizacja {update} (US {us_title} lub EU {eu_title})"},
    {Text::no_language_archive, "brak archiwum języka (velko_<język>{suffix}.psarc, np. velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "Opcjonalnie: klucz trofeów PS4 (32 cyfry szesnastkowe) pokazuje nazwy trofeów"},
    {Text::key_removed, "Usunięto klucz trofeów: gra numeruje trofea."},
    {Text::paste_key, "Wklej klucz trofeów PS4 (32 cyfry szesnastkowe) i kliknij „Zapisz klucz”."},
    {Text::not_a_key, "To nie jest klucz trofeów (32 cyfry szesnastkowe)."},
    {Text::key_saved_tested, "Zapisano klucz trofeów. Nazwy trofeów pojawiają się w grze."},
    {Text::key_saved_untested, "Zapisano klucz trofeów. Gra sprawdzi go przy następnym uruchomieniu."},
    {Text::key_not_saved, "Nie zapisano klucza trofeów: {reason}"},
    {Text::key_not_saved_write, "Nie zapisano klucza trofeów: nie można go zapisać: {error}"},
    {Text::no_trophy_file, "Brak pliku trofeów w folderach gry (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Ten klucz nie otwiera trofeów gry."},
    {Text::not_a_trophy_file, "{path} nie jest plikiem trofeów"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> polish_texts() { return TEXTS; }

}  // namespace qmr
