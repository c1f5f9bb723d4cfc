#include "launcher/win32/controls_page.h"

#include "launcher/win32/launcher_window.h"

namespace qmr::win32 {

void build_controls_page(LauncherWindow&) {}
void refresh_controls_page(LauncherWindow&) {}
void controls_page_command(LauncherWindow&, int, int) {}
void change_binding(LauncherWindow&, int, int) {}

}  // namespace qmr::win32
