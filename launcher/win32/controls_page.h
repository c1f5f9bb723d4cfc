// The Controls page: key bindings and mouse settings.
#pragma once

#include <windows.h>

namespace qmr::win32 {

// Gives the control ids, the window handles and the calls through which the launcher window
// builds, refreshes and drives this page. The bindings themselves live in LauncherWindow, not
// here.
struct LauncherWindow;

inline constexpr int ID_BINDINGS_LIST = 301;
inline constexpr int ID_CHANGE_PRIMARY = 302;
inline constexpr int ID_CHANGE_SECONDARY = 303;
inline constexpr int ID_CLEAR_BINDING = 304;
inline constexpr int ID_RESET_BINDINGS = 305;
inline constexpr int ID_MOUSE_LOOK = 310;
inline constexpr int ID_SENSITIVITY_X = 311;
inline constexpr int ID_SENSITIVITY_Y = 312;
inline constexpr int ID_INVERT_X = 313;
inline constexpr int ID_INVERT_Y = 314;
inline constexpr int ID_MENU_MOUSE = 315;
inline constexpr int ID_RELEASE_KEY = 316;
inline constexpr int ID_CHANGE_RELEASE_KEY = 317;

// The handles are null until build_controls_page fills them; it must run before the refresh or a
// command handler uses them.
struct ControlsPage {
    HWND list = nullptr;
    HWND mouse_look = nullptr;
    HWND invert_x = nullptr;
    HWND invert_y = nullptr;
    HWND menu_mouse = nullptr;
    HWND sensitivity_x = nullptr;
    HWND sensitivity_y = nullptr;
    HWND release_key = nullptr;
};

void build_controls_page(LauncherWindow& w);
void refresh_controls_page(LauncherWindow& w);
// The code is the notification from WM_COMMAND, such as BN_CLICKED; ids without a case are
// ignored.
void controls_page_command(LauncherWindow& w, int id, int code);
// slot 0 is the primary input, 1 the secondary.
void change_binding(LauncherWindow& w, int row, int slot);

}  // namespace qmr::win32
