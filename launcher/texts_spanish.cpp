// The launcher's texts in Spanish (Latin America).
#include "launcher/texts_translations.h"

namespace qmr {

namespace {

// clang-format off
constexpr Translation TEXTS[] = {
    // Main window: tabs and the buttons under every page
    {Text::tab_game_files, "Archivos del juego"},
    {Text::tab_display, "Pantalla"},
    {Text::tab_controls, "Controles"},
    {Text::play, "Jugar"},
    {Text::reset_settings, "Restablecer..."},
    {Text::open_logs, "Ver registros"},

    // Main window: the status line about the game
    {Text::game_running, "El juego está en ejecución."},
    {Text::game_unwatched, "El juego está en ejecución, pero el launcher no sabe cuándo termina. Vuelve a abrirlo después de jugar."},
    {Text::last_session_abnormal, "La última sesión no terminó correctamente. “Ver registros” muestra su registro."},

    // settings.txt and input.txt: saving, reading, Reset settings...
    {Text::saved, "Guardado. Se aplica en el próximo inicio."},
    {Text::save_failed, "No se pudo guardar {path}: {error}"},
    {Text::read_failed, "No se pudo leer {path}: {error}. Los cambios se guardarán cuando se pueda leer de nuevo."},
    {Text::not_utf8, "el contenido no es UTF-8 válido"},
    {Text::reset_question, "¿Restablecer la configuración de pantalla y las asignaciones de teclas a sus valores predeterminados?\n\nLos archivos actuales se conservan como settings.txt.bak e input.txt.bak."},
    {Text::backup_failed, "No se pudo conservar {path}: {error}"},
    {Text::reset_nothing, "{problem}. No se restableció nada."},
    {Text::reset_only_bindings, "{problem}. Solo se restablecieron las asignaciones de teclas."},
    {Text::reset_only_display, "{problem}. Solo se restableció la configuración de pantalla."},
    {Text::settings_reset, "Configuración restablecida."},

    // Play and the game's end
    {Text::game_missing, "No se encontró qmr.exe junto al launcher ({path})."},
    {Text::game_start_failed, "No se pudo iniciar {path}: {error}"},
    {Text::game_exit_status, "El juego se detuvo con un error (código de salida {code})."},
    {Text::game_exit_report, "El juego se detuvo con un error (código de salida {code}).\n\n{details}\n\nEl registro está en:\n{folder}\n\n¿Abrir la carpeta del registro?"},
    {Text::game_exit_no_details, "No se registraron detalles."},
    {Text::overlay_question, "Cuando el juego se detuvo, se estaba ejecutando en él la superposición o el gancho de captura de otro programa.\n\n¿Iniciar el juego sin las superposiciones de otros programas de ahora en adelante?"},
    {Text::overlays_off, "Superposiciones desactivadas. Para deshacerlo, pon overlays = on en settings.txt."},

    // Game files page
    {Text::game_folder_label, "Carpeta del juego:"},
    {Text::update_folder_label, "Actualización:"},
    {Text::browse, "Examinar..."},
    {Text::check, "Verificar"},
    {Text::move_here, "Mover aquí"},
    {Text::language_label, "Idioma:"},
    {Text::trophy_key_label, "Clave de trofeos:"},
    {Text::save_key, "Guardar clave"},
    {Text::game_folder_title, "Carpeta del juego (versión 01.00)"},
    {Text::update_folder_title, "Carpeta de la actualización (01.03)"},
    {Text::choose_game_folder, "Elige la carpeta del juego."},
    {Text::other_version_warning, "{status}\n\nEstas carpetas están dentro de la carpeta de otra versión del port:\n{folder}\nSi eliminas esa carpeta, se eliminarán con ella. Consérvala o haz clic en “Mover aquí” para moverlas a la carpeta de esta versión."},
    {Text::language_not_in_files, "{language} (no está en estos archivos del juego)"},
    {Text::move_question, "¿Mover estas carpetas a la carpeta de esta versión ({path})?\n\n{folders}\n\nEn la misma unidad, esto tarda solo un momento."},
    {Text::move_failed, "No se pudo mover {path}: {error}\n\nConserva la carpeta de la otra versión, o mueve tú mismo los archivos del juego y vuelve a elegirlos aquí."},
    {Text::no_folder_name, "{path}: sin nombre de carpeta"},
    {Text::exists_already, "{path} ya existe"},

    // Game files page: the lines of the folder check
    {Text::folder_ok, "Quillmoor ({region}) {version} con la actualización {update}"},
    {Text::game_folder_problem, "Carpeta del juego: {problem}"},
    {Text::update_folder_problem, "Carpeta de actualización: {problem}"},
    {Text::game_folder_no_files, "Carpeta del juego: no hay archivos del juego"},
    {Text::update_folder_no_files, "Carpeta de actualización: no hay archivos del juego"},
    {Text::update_choose_folder, "Actualización {update}: elige su carpeta"},
    {Text::game_folder_holds_update, "Carpeta del juego: contiene la actualización {update}. Elige aquí la versión {version}"},
    {Text::update_folder_not_needed, "Carpeta de actualización: déjala vacía (la carpeta del juego ya contiene la actualización)"},
    {Text::update_folder_holds_game, "Carpeta de actualización: contiene el juego. Elige aquí la actualización {update}"},
    {Text::update_other_region, "Carpeta de actualización: es la actualización de la edición {update_region}. La carpeta del juego contiene la edición {game_region}"},
    {Text::file_missing, "falta {name}"},
    {Text::not_decrypted, "{name} no es un ejecutable descifrado"},
    {Text::archive_wrong_size, "{name}: {size} bytes, se esperaban {expected}"},
    {Text::archive_empty, "{name} está vacío ({size} bytes)"},
    {Text::param_sfo_unreadable, "{name} no se puede leer"},
    {Text::not_quillmoor, "no es Quillmoor {version} ni la actualización {update} (US {us_title} o EU {eu_title})"},
    {Text::no_language_archive, "no hay archivo de idioma (velko_<idioma>{suffix}.psarc, p. ej. velko_ene{suffix}.psarc)"},

    // Game files page: the trophy key
    {Text::trophy_key_cue, "Opcional: tu clave de trofeos de PS4 (32 dígitos hex) muestra los nombres de los trofeos"},
    {Text::key_removed, "Clave de trofeos eliminada: el juego numera los trofeos."},
    {Text::paste_key, "Pega tu clave de trofeos de PS4 (32 dígitos hex) y haz clic en “Guardar clave”."},
    {Text::not_a_key, "Eso no es una clave de trofeos (32 dígitos hex)."},
    {Text::key_saved_tested, "Clave de trofeos guardada. Los nombres de los trofeos aparecen en el juego."},
    {Text::key_saved_untested, "Clave de trofeos guardada. El juego la comprobará en el próximo inicio."},
    {Text::key_not_saved, "Clave de trofeos no guardada: {reason}"},
    {Text::key_not_saved_write, "Clave de trofeos no guardada: no se pudo guardar: {error}"},
    {Text::no_trophy_file, "No hay archivo de trofeos en las carpetas del juego (sce_sys\\trophy\\trophy00.trp)."},
    {Text::key_does_not_open, "Esta clave no abre los trofeos del juego."},
    {Text::not_a_trophy_file, "{path} no es un archivo de trofeos"},

    // Display page: labels
    {Text::display_mode_label, "Modo de pantalla:"},
    {Text::monitor_label, "Monitor:"},
    {Text::window_size_label, "Tamaño de ventana:"},
    {Text::fullscreen_label, "Resolución de pantalla:"},
    {Text::refresh_rate_label, "Frecuencia de actualización:"},
    {Text::render_label, "Resolución de renderizado:"},
    {Text::vsync_label, "Sincronización vertical:"},
    {Text::frame_cap_label, "Límite de FPS:"},
    {Text::new_shaders_label, "Shaders nuevos:"},
    {Text::hdr_label, "Salida HDR:"},
    {Text::gpu_label, "Tarjeta de video:"},
    {Text::volume_label, "Volumen:"},

    // Display page: list entries
    {Text::windowed, "Ventana"},
    {Text::borderless, "Sin bordes"},
    {Text::fullscreen, "Pantalla completa"},
    {Text::primary_monitor, "Monitor principal"},
    {Text::monitor_entry, "{device} - {width}x{height} @ {rate} Hz"},
    {Text::monitor_entry_name, ", {name}"},
    {Text::monitor_entry_primary, " (principal)"},
    {Text::automatic, "Automático"},
    {Text::desktop_size, "Escritorio ({width}x{height})"},
    {Text::desktop_refresh, "Escritorio ({rate} Hz)"},
    {Text::refresh_rate_entry, "{rate} Hz"},
    {Text::same_as_display, "Igual que la pantalla ({size})"},
    {Text::vsync_on, "Activada"},
    {Text::vsync_off, "Desactivada"},
    {Text::vsync_fast, "Rápida"},
    {Text::frame_cap_30, "30 FPS"},
    {Text::frame_cap_60, "60 FPS"},
    {Text::frame_cap_off, "Sin límite (no recomendado)"},
    {Text::shaders_wait, "Esperarlos"},
    {Text::shaders_draw, "Dibujar sin ellos mientras tanto"},
    {Text::hdr_off, "Desactivado (salida SDR)"},
    {Text::hdr_game, "HDR propio del juego (experimental)"},
    {Text::hdr_auto_sdr, "Auto, tan brillante como el SDR de Windows"},
    {Text::hdr_auto_default, "Auto, blanco a 200 nits (predeterminado)"},
    {Text::hdr_auto_nits, "Auto, blanco a {nits} nits"},
    {Text::volume_value, "{volume}%"},

    // Display page: the graphics card's requirements and the Vulkan probe
    {Text::probe_timeout, "El controlador de video no respondió en 5 s. Actualízalo o reinstálalo."},
    {Text::no_usable_gpu, "No hay ninguna tarjeta de video utilizable. {cards}"},
    {Text::gpu_problem, "{card}: {problem}"},
    {Text::gpu_problem_separator, ". "},
    {Text::gpu_old_vulkan, "solo Vulkan {version} (requiere 1.3: un controlador más reciente puede ayudar)"},
    {Text::gpu_lacks, "le falta {missing} (un controlador más reciente puede agregarlo)"},
    {Text::vulkan_unavailable, "Vulkan no está disponible ({reason}). Instala o actualiza el controlador de video"},
    {Text::loader_failed, "LoadLibraryExW falló"},
    {Text::loader_failed_silently, "LoadLibraryExW falló, pero el sistema no informó el error"},
    {Text::loader_no_entry_point, "no se puede cargar el símbolo `vkGetInstanceProcAddr` de la biblioteca"},
    {Text::vulkan_error, "Vulkan: {result}"},

    // Vulkan's result codes, as the registry describes them (texts_vk_results.inc)
    {Text::vk_error_unknown, "Se produjo un error desconocido, debido a una falla de la implementación o de la aplicación"},
    {Text::vk_error_fragmented_pool, "Falló una asignación solicitada de un pool por la fragmentación de su memoria"},
    {Text::vk_error_format_not_supported, "El formato solicitado no es compatible con este dispositivo"},
    {Text::vk_error_too_many_objects, "Ya se crearon demasiados objetos de este tipo"},
    {Text::vk_error_incompatible_driver, "No se encontró un controlador de Vulkan"},
    {Text::vk_error_feature_not_present, "La función solicitada no está disponible en este dispositivo"},
    {Text::vk_error_extension_not_present, "La extensión especificada no existe"},
    {Text::vk_error_layer_not_present, "La capa especificada no existe"},
    {Text::vk_error_memory_map_failed, "Falló el mapeo de un objeto de memoria"},
    {Text::vk_error_device_lost, "Se perdió el dispositivo lógico"},
    {Text::vk_error_initialization_failed, "Falló la inicialización de un objeto"},
    {Text::vk_error_out_of_device_memory, "Falló una asignación de memoria del dispositivo"},
    {Text::vk_error_out_of_host_memory, "Falló una asignación de memoria del host"},
    {Text::vk_success, "El comando se completó correctamente"},
    {Text::vk_not_ready, "Una barrera (fence) o una consulta aún no se completó"},
    {Text::vk_timeout, "Una operación de espera no se completó en el tiempo especificado"},
    {Text::vk_event_set, "Un evento está señalizado"},
    {Text::vk_event_reset, "Un evento no está señalizado"},
    {Text::vk_incomplete, "Un arreglo de retorno era demasiado pequeño para el resultado"},

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

// Returns a view of the Latin American Spanish rows, which are compile-time constants that callers
// can read but not change through the span. Punctuation matters where one text is placed inside
// another: reset_nothing adds its own full stop after {problem}, and backup_failed ends without
// one, so a problem "X" gives "X. No se restableció nada." with a single stop. The leading comma
// and space in monitor_entry_name and the leading space in monitor_entry_primary are likewise part
// of the wording. Button names quoted in messages, “Ver registros”, “Mover aquí” and “Guardar
// clave”, have to follow open_logs, move_here and save_key.
std::span<const Translation> spanish_texts() { return TEXTS; }

}  // namespace qmr
