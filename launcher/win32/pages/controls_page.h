// The Controls page: key bindings and mouse settings.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "launcher/win32/controls/control_row.h"
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/pages/page_host.h"

namespace qmr::win32 {

// The page's control ids; 300-399 are the Controls page's.
enum ControlsPageId : int {
    ID_BINDINGS_LIST = 301,
    ID_CHANGE_PRIMARY = 302,
    ID_CHANGE_SECONDARY = 303,
    ID_CLEAR_BINDING = 304,
    ID_RESET_BINDINGS = 305,
    ID_MOUSE_LOOK = 310,
    ID_SENSITIVITY_X = 311,
    ID_SENSITIVITY_Y = 312,
    ID_INVERT_X = 313,
    ID_INVERT_Y = 314,
    ID_MENU_MOUSE = 315,
    ID_RELEASE_KEY = 316,
    ID_CHANGE_RELEASE_KEY = 317,
};
inline constexpr IdRange CONTROLS_PAGE_IDS{300, 399};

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

// The page's controls, one row each.
std::span<const ControlRow> controls_page_rows();
// The bindings list's columns, with their 96-DPI widths.
std::vector<ListColumn> bindings_list_columns();
void build_controls_page(PageHost& host, ControlsPage& page);
void refresh_controls_page(PageHost& host, ControlsPage& page);
// slot 0 is the primary input, 1 the secondary.
void change_binding(PageHost& host, ControlsPage& page, int row, int slot);

// The bindings list, whose cells cut short show whole in a tip (tooltips.h).
HWND bindings_list(const ControlsPage& page);

}  // namespace qmr::win32
