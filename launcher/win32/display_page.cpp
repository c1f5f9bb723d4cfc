/*
 * Defines the page's build, refresh, command and scroll functions with empty bodies; calling them
 * changes nothing.
 */
#include "launcher/win32/display_page.h"

#include "launcher/win32/launcher_window.h"

namespace qmr::win32 {

void build_display_page(LauncherWindow&) {}
void refresh_display_page(LauncherWindow&) {}
void display_command(LauncherWindow&, int, int) {}
void volume_scrolled(LauncherWindow&, HWND) {}

}  // namespace qmr::win32
