// The launcher's texts in Russian.
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Файлы игры"},
    {Text::tab_display, "Экран"},
    {Text::tab_controls, "Управление"},
    {Text::play, "Играть"},
    {Text::reset_settings, "Сбросить..."},
    {Text::open_logs, "Журналы"},

    // Main window: the status line about the game
    {Text::game_running, "Игра запущена."},
    {Text::game_unwatched, "Игра запущена, но лаунчер не может узнать, когда она завершится. Перезапустите лаунчер после игры."},
    {Text::last_session_abnormal, "Прошлый сеанс завершился некорректно. Его журнал открывает кнопка «Журналы»."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Сохранено. Вступит в силу при следующем запуске."},
    {Text::save_failed, "Не удалось сохранить {path}: {error}"},
    {Text::read_failed, "Не удалось прочитать {path}: {error}. Изменения сохранятся, когда файл снова можно будет прочитать."},
    {Text::not_utf8, "содержимое не является допустимым UTF-8"},
    {Text::reset_question, "Вернуть настройки экрана и назначения клавиш к значениям по умолчанию?\n\nТекущие файлы сохранятся как settings.txt.bak и input.txt.bak."},
    {Text::backup_failed, "Не удалось сохранить резервную копию {path}: {error}"},
    {Text::reset_nothing, "{problem}. Ничего не сброшено."},
    {Text::reset_only_bindings, "{problem}. Сброшены только назначения клавиш."},
    {Text::reset_only_display, "{problem}. Сброшены только настройки экрана."},
    {Text::settings_reset, "Настройки сброшены."},

    // Play and the game's end
    {Text::game_missing, "qmr.exe не найден рядом с лаунчером ({path})."},
    {Text::game_start_failed, "Не удалось запустить {path}: {error}"},
    {Text::game_exit_status, "Игра завершилась с ошибкой (код выхода {code})."},
    {Text::game_exit_report, "Игра завершилась с ошибкой (код выхода {code}).\n\n{details}\n\nЖурнал находится в папке:\n{folder}\n\nОткрыть папку журнала?"},
    {Text::game_exit_no_details, "Подробности не записаны."},
    {Text::overlay_question, "Когда игра остановилась, в ней работал оверлей или перехватчик захвата другой программы.\n\nВпредь запускать игру без оверлеев других программ?"},
    {Text::overlays_off, "Оверлеи отключены. Чтобы отменить, укажите overlays = on в settings.txt."},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> russian_texts() { return TEXTS; }

}  // namespace qmr
