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

    // Display page: labels
    {Text::display_mode_label, "Tryb wyświetlania:"},
    {Text::monitor_label, "Monitor:"},
    {Text::window_size_label, "Rozmiar okna:"},
    {Text::fullscreen_label, "Rozdzielczość ekranu:"},
    {Text::refresh_rate_label, "Częstotliwość odświeżania:"},
    {Text::render_label, "Rozdzielczość renderowania:"},
    {Text::vsync_label, "Synchronizacja pionowa:"},
    {Text::frame_cap_label, "Limit klatek:"},
    {Text::new_shaders_label, "Nowe shadery:"},
    {Text::hdr_label, "Wyjście HDR:"},
    {Text::gpu_label, "Karta graficzna:"},
    {Text::volume_label, "Głośność:"},

    // Display page: list entries
    {Text::windowed, "W oknie"},
    {Text::borderless, "Bez ramki"},
    {Text::fullscreen, "Pełny ekran"},
    {Text::primary_monitor, "Monitor główny"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (główny)"},
    {Text::automatic, "Automatycznie"},
    {Text::desktop_size, "Pulpit ({width}x{height})"},
    {Text::desktop_refresh, "Pulpit ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "Jak ekran ({size})"},
    {Text::vsync_on, "Włączona"},
    {Text::vsync_off, "Wyłączona"},
    {Text::vsync_fast, "Szybka"},
    {Text::frame_cap_30, "30 FPS"},
    {Text::frame_cap_60, "60 FPS"},
    {Text::frame_cap_off, "Bez limitu (niezalecane)"},
    {Text::shaders_wait, "Czekaj na nie"},
    {Text::shaders_draw, "Rysuj bez nich w międzyczasie"},
    {Text::hdr_off, "Wyłączone (wyjście SDR)"},
    {Text::hdr_game, "Własne HDR gry (eksperymentalne)"},
    {Text::hdr_auto_sdr, "Auto, jasność jak treści SDR w Windows"},
    {Text::hdr_auto_default, "Auto, biel 200 nitów (domyślnie)"},
    {Text::hdr_auto_nits, "Auto, biel {nits} nitów"},
    {Text::volume_value, "{volume}%"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "Sterownik karty graficznej nie odpowiedział w ciągu 5 s. Zaktualizuj go lub zainstaluj ponownie."},
    {Text::no_usable_gpu, "Brak użytecznej karty graficznej. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "tylko Vulkan {version} (wymagany 1.3: nowszy sterownik może pomóc)"},
    {Text::gpu_lacks, "brak {missing} (nowszy sterownik może to dodać)"},
    {Text::vulkan_unavailable, "Vulkan jest niedostępny ({reason}). Zainstaluj lub zaktualizuj sterownik karty graficznej"},
    {Text::loader_failed, "błąd LoadLibraryExW"},
    {Text::loader_failed_silently, "błąd LoadLibraryExW, ale system nie podał jego przyczyny"},
    {Text::loader_no_entry_point, "nie można wczytać symbolu `vkGetInstanceProcAddr` z biblioteki"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Wystąpił nieznany błąd spowodowany usterką implementacji lub aplikacji"},
    {Text::vk_error_fragmented_pool, "Przydział z puli nie powiódł się z powodu fragmentacji jej pamięci"},
    {Text::vk_error_format_not_supported, "Żądany format nie jest obsługiwany na tym urządzeniu"},
    {Text::vk_error_too_many_objects, "Utworzono już zbyt wiele obiektów tego typu"},
    {Text::vk_error_incompatible_driver, "Nie można znaleźć sterownika Vulkan"},
    {Text::vk_error_feature_not_present, "Żądana funkcja nie jest dostępna na tym urządzeniu"},
    {Text::vk_error_extension_not_present, "Podane rozszerzenie nie istnieje"},
    {Text::vk_error_layer_not_present, "Podana warstwa nie istnieje"},
    {Text::vk_error_memory_map_failed, "Mapowanie obiektu pamięci nie powiodło się"},
    {Text::vk_error_device_lost, "Utracono urządzenie logiczne"},
    {Text::vk_error_initialization_failed, "Inicjalizacja obiektu nie powiodła się"},
    {Text::vk_error_out_of_device_memory, "Przydział pamięci urządzenia nie powiódł się"},
    {Text::vk_error_out_of_host_memory, "Przydział pamięci hosta nie powiódł się"},
    {Text::vk_success, "Polecenie wykonano pomyślnie"},
    {Text::vk_not_ready, "Bariera (fence) lub zapytanie jeszcze się nie zakończyły"},
    {Text::vk_timeout, "Operacja oczekiwania nie zakończyła się w określonym czasie"},
    {Text::vk_event_set, "Zdarzenie jest zasygnalizowane"},
    {Text::vk_event_reset, "Zdarzenie nie jest zasygnalizowane"},
    {Text::vk_incomplete, "Tablica wynikowa była za mała na wynik"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// Gives callers the Polish rows through a constant span, so they can read the table but not change
// it, and it needs no set-up call first. Rows used as {problem} start in lower case and have no
// full stop, because the surrounding row supplies the start and any closing punctuation. With
// {name} as velko_ene.psarc, file_missing gives "brak velko_ene.psarc", and game_folder_problem
// around it gives "Folder gry: brak velko_ene.psarc". A capital or full stop added to the inner
// row would land mid-sentence. The placeholder comes last in file_missing, so code that fills it
// must go by name, not by position.
std::span<const Translation> polish_texts() { return TEXTS; }

}  // namespace qmr
