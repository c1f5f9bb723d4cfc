// Sizing the main window so that all of it shows on its monitor (see
// launcher/window_fit for the rule).
#pragma once

#include <windows.h>

#include <cstdint>

namespace qmr::win32 {

// The window's fixed client area at 96 DPI and its style.
struct MainWindowShape {
    int32_t client_width_96;
    int32_t client_height_96;
    DWORD style;
};

// Sizes the window for its client area at the monitor's dpi, or at the
// largest lower scale that fits the monitor's work area, and returns that
// scale as a DPI: the one to lay the controls out at. Without `suggested`
// (start-up) the window keeps its place unless it would stick out of the
// work area; with it (a DPI change) the window takes the suggested
// rectangle when that holds the layout, else its top left corner.
uint32_t fit_main_window(HWND window, const MainWindowShape& shape, uint32_t dpi, const RECT* suggested = nullptr);

}  // namespace qmr::win32
