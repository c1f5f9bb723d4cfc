// The Display page: monitor, mode, render size and the other display and
// game settings.
#pragma once

#include <windows.h>

namespace qmr::win32 {

struct LauncherWindow;

struct DisplayPage {};

void build_display_page(LauncherWindow& w);
void refresh_display_page(LauncherWindow& w);
void display_command(LauncherWindow& w, int id, int code);
void volume_scrolled(LauncherWindow& w, HWND control);

}  // namespace qmr::win32
