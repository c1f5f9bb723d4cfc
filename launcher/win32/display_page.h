// The Display page: monitor, mode, render size and the other display
// settings the game reads at its start, and why no graphics card can run it
// when that is so.
#pragma once

#include <windows.h>

#include <map>

#include "launcher/display_model.h"

namespace qmr::win32 {

struct LauncherWindow;

// The entries behind the lists (DisplayLists) and the page's controls.
struct DisplayPage : DisplayLists {
    std::map<int, HWND> lists;  // the eleven drop-down lists by control id
    HWND gpu_status = nullptr;
    HWND volume_slider = nullptr;
    HWND volume_value = nullptr;
};

void build_display_page(LauncherWindow& w);
void refresh_display_page(LauncherWindow& w);
void display_command(LauncherWindow& w, int id, int code);
void volume_scrolled(LauncherWindow& w, HWND control);

// The parts of the page that follow the chosen monitor; each does nothing on
// a machine without monitors.
void refresh_monitor_choices(LauncherWindow& w);
void refresh_rate_choices(LauncherWindow& w);
void refresh_render_choices(LauncherWindow& w);

}  // namespace qmr::win32
