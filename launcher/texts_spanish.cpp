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

    // Pieces shared by the texts above
    {Text::list_separator, ", "},
};
// clang-format on

}  // namespace

std::span<const Translation> spanish_texts() { return TEXTS; }

}  // namespace qmr
