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

    // Game files page
    {Text::game_folder_label, "Папка игры:"},
    {Text::update_folder_label, "Обновление:"},
    {Text::browse, "Обзор..."},
    {Text::check, "Проверить"},
    {Text::move_here, "Переместить"},
    {Text::language_label, "Язык:"},
    {Text::trophy_key_label, "Ключ трофеев:"},
    {Text::save_key, "Сохранить"},
    {Text::game_folder_title, "Папка игры (версия 01.00)"},
    {Text::update_folder_title, "Папка обновления (01.03)"},
    {Text::choose_game_folder, "Выберите папку игры."},
    {Text::other_version_warning, "{status}\n\nЭти папки находятся внутри папки другой версии порта:\n{folder}\nЕсли удалить ту папку, они будут удалены вместе с ней. Сохраните её или нажмите «Переместить», чтобы перенести их в папку этой версии."},
    {Text::language_not_in_files, "{language} (нет в этих файлах игры)"},
    {Text::move_question, "Переместить эти папки в папку этой версии ({path})?\n\n{folders}\n\nНа том же диске это займёт мгновение."},
    {Text::move_failed, "Не удалось переместить {path}: {error}\n\nСохраните папку другой версии или переместите файлы игры сами и снова выберите их здесь."},
    {Text::no_folder_name, "{path}: нет имени папки"},
    {Text::exists_already, "{path} уже существует"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version} с обновлением {update}"},
    {Text::game_folder_problem, "Папка игры: {problem}"},
    {Text::update_folder_problem, "Папка обновления: {problem}"},
    {Text::game_folder_no_files, "Папка игры: нет файлов игры"},
    {Text::update_folder_no_files, "Папка обновления: нет файлов игры"},
    {Text::update_choose_folder, "Обновление {update}: выберите его папку"},
    {Text::game_folder_holds_update, "Папка игры: содержит обновление {update}. Выберите здесь версию {version}"},
    {Text::update_folder_not_needed, "Папка обновления: оставьте пустой (папка игры уже содержит обновление)"},
    {Text::update_folder_holds_game, "Папка обновления: содержит игру. Выберите здесь обновление {update}"},
    {Text::update_other_region, "Папка обновления: обновление для издания {update_region}. Папка игры содержит издание {game_region}"},
    {Text::file_missing, "{name} отсутствует"},
    {Text::not_decrypted, "{name} не является расшифрованным исполняемым файлом"},
    {Text::archive_wrong_size, "{name}: {size} байт, ожидалось {expected}"},
    {Text::archive_empty, "{name} пуст ({size} байт)"},
    {Text::param_sfo_unreadable, "{name} не читается"},
    {Text::not_quillmoor, "не Quillmoor {version} и не обновление {update} (US {us_title} или EU {eu_title})"},
    {Text::no_language_archive, "нет языкового архива (velko_<язык>{suffix}.psarc, например velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "Необязательно: ключ трофеев PS4 (32 hex-цифры) покажет названия трофеев"},
    {Text::key_removed, "Ключ трофеев удалён: игра нумерует трофеи."},
    {Text::paste_key, "Вставьте ключ трофеев PS4 (32 шестнадцатеричные цифры) и нажмите «Сохранить»."},
    {Text::not_a_key, "Это не ключ трофеев (32 шестнадцатеричные цифры)."},
    {Text::key_saved_tested, "Ключ трофеев сохранён. Названия трофеев отображаются в игре."},
    {Text::key_saved_untested, "Ключ трофеев сохранён. Игра проверит его при следующем запуске."},
    {Text::key_not_saved, "Ключ трофеев не сохранён: {reason}"},
    {Text::key_not_saved_write, "Ключ трофеев не сохранён: не удалось записать его: {error}"},
    {Text::no_trophy_file, "В папках игры нет файла трофеев (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Этот ключ не открывает трофеи игры."},
    {Text::not_a_trophy_file, "{path} не является файлом трофеев"},

    // Display page: labels
    {Text::display_mode_label, "Режим экрана:"},
    {Text::monitor_label, "Монитор:"},
    {Text::window_size_label, "Размер окна:"},
    {Text::fullscreen_label, "Разрешение экрана:"},
    {Text::refresh_rate_label, "Частота обновления:"},
    {Text::render_label, "Разрешение рендеринга:"},
    {Text::vsync_label, "Верт. синхронизация:"},
    {Text::frame_cap_label, "Ограничение FPS:"},
    {Text::new_shaders_label, "Новые шейдеры:"},
    {Text::hdr_label, "Вывод HDR:"},
    {Text::gpu_label, "Видеокарта:"},
    {Text::volume_label, "Громкость:"},

    // Display page: list entries
    {Text::windowed, "В окне"},
    {Text::borderless, "Без рамки"},
    {Text::fullscreen, "Полный экран"},
    {Text::primary_monitor, "Основной монитор"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Гц"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (основной)"},
    {Text::automatic, "Автоматически"},
    {Text::desktop_size, "Рабочий стол ({width}x{height})"},
    {Text::desktop_refresh, "Рабочий стол ({rate} Гц)"},
    {Text::refresh_rate_entry, "{rate} Гц"},
    {Text::same_as_display, "Как у экрана ({size})"},
    {Text::vsync_on, "Вкл."},
    {Text::vsync_off, "Выкл."},
    {Text::vsync_fast, "Быстрая"},
    {Text::frame_cap_30, "30 FPS"},
    {Text::frame_cap_60, "60 FPS"},
    {Text::frame_cap_off, "Без ограничения (не рекомендуется)"},
    {Text::shaders_wait, "Ждать их"},
    {Text::shaders_draw, "Пока рисовать без них"},
    {Text::hdr_off, "Выкл. (вывод SDR)"},
    {Text::hdr_game, "Собственный HDR игры (экспериментально)"},
    {Text::hdr_auto_sdr, "Авто, яркость как у SDR-контента Windows"},
    {Text::hdr_auto_default, "Авто, белый 200 нит (по умолчанию)"},
    {Text::hdr_auto_nits, "Авто, белый {nits} нит"},
    {Text::volume_value, "{volume}%"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "Драйвер видеокарты не ответил за 5 с. Обновите или переустановите его."},
    {Text::no_usable_gpu, "Нет подходящей видеокарты. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "только Vulkan {version} (нужен 1.3: может помочь более новый драйвер)"},
    {Text::gpu_lacks, "нет {missing} (более новый драйвер может это добавить)"},
    {Text::vulkan_unavailable, "Vulkan недоступен ({reason}). Установите или обновите драйвер видеокарты"},
    {Text::loader_failed, "ошибка LoadLibraryExW"},
    {Text::loader_failed_silently, "ошибка LoadLibraryExW, но система не сообщила, какая"},
    {Text::loader_no_entry_point, "не удаётся загрузить символ `vkGetInstanceProcAddr` из библиотеки"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Произошла неизвестная ошибка из-за сбоя в реализации или приложении"},
    {Text::vk_error_fragmented_pool, "Не удалось выделить память из пула из-за его фрагментации"},
    {Text::vk_error_format_not_supported, "Запрошенный формат не поддерживается этим устройством"},
    {Text::vk_error_too_many_objects, "Уже создано слишком много объектов этого типа"},
    {Text::vk_error_incompatible_driver, "Не удалось найти драйвер Vulkan"},
    {Text::vk_error_feature_not_present, "Запрошенная функция недоступна на этом устройстве"},
    {Text::vk_error_extension_not_present, "Указанное расширение не существует"},
    {Text::vk_error_layer_not_present, "Указанный слой не существует"},
    {Text::vk_error_memory_map_failed, "Не удалось отобразить объект памяти"},
    {Text::vk_error_device_lost, "Логическое устройство потеряно"},
    {Text::vk_error_initialization_failed, "Не удалось инициализировать объект"},
    {Text::vk_error_out_of_device_memory, "Не удалось выделить память устройства"},
    {Text::vk_error_out_of_host_memory, "Не удалось выделить память хоста"},
    {Text::vk_success, "Команда успешно выполнена"},
    {Text::vk_not_ready, "Барьер (fence) или запрос ещё не завершён"},
    {Text::vk_timeout, "Операция ожидания не завершилась за указанное время"},
    {Text::vk_event_set, "Событие установлено"},
    {Text::vk_event_reset, "Событие сброшено"},
    {Text::vk_incomplete, "Возвращаемый массив слишком мал для результата"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// Exposes the Russian table as a span over constant data, without copying a row or allocating. The
// array sits in an unnamed namespace, which lets the Portuguese and Spanish sources use the name
// TEXTS too without a clash at link time; this function is the way in from outside. Labels quoted
// inside longer messages must match their buttons: «Журналы» comes from open_logs, «Переместить»
// from move_here and «Сохранить» from save_key. Units are translated while placeholders are not,
// so a rate of 60 put into "{rate} Гц" reads "60 Гц". Setting names and values such as overlays =
// on stay untranslated, since the user types them into settings.txt.
std::span<const Translation> russian_texts() { return TEXTS; }

}  // namespace qmr
