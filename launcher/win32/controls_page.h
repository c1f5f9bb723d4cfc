// The Controls page: key bindings and mouse settings.
#pragma once

#include <windows.h>

namespace qmr::win32 {

struct LauncherWindow;

inline constexpr int ID_BINDINGS_LIST = 301;

struct ControlsPage {};

void build_controls_page(LauncherWindow& w);
void refresh_controls_page(LauncherWindow& w);
void controls_page_command(LauncherWindow& w, int id, int code);
// slot 0 is the primary input, 1 the secondary.
void change_binding(LauncherWindow& w, int row, int slot);

}  // namespace qmr::win32
