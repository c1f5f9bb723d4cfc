/*
 * Sizes the main window so that its fixed client area plus frame fits the monitor's work area. The
 * place the window is headed for picks the monitor, the frame is measured at the given DPI, and
 * fitted_layout_dpi then settles the scale of the client area. The final size joins a client area
 * at that layout scale with a frame at the real DPI, so the two scales must not be mixed up.
 */
#include "launcher/win32/controls/window_fit.h"

#include "launcher/model/window_fit.h"
#include "launcher/win32/controls/controls.h"

namespace qmr::win32 {

namespace {

// Turns edges into a corner and a size: {100, 50, 900, 650} becomes {100, 50, 800, 600}.
WindowArea area_of(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// An empty rectangle stands for failure; the caller's tests on the work area then skip both the
// fitting and the move inside.
RECT work_area_of(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return RECT{0, 0, 0, 0};
    return info.rcWork;
}

}  // namespace

uint32_t fit_main_window(HWND window, const MainWindowShape& shape, uint32_t dpi, const RECT* suggested) {
    RECT current{};
    GetWindowRect(window, &current);
    const RECT& place = suggested ? *suggested : current;
    const RECT work = work_area_of(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST));

    // What the frame adds at the monitor's DPI: Windows draws it at that DPI
    // whatever scale the client area is laid out at.
    RECT frame{0, 0, 0, 0};
    // Adjusting an empty rectangle leaves just the frame: left and top go negative, so right minus
    // left and bottom minus top are its full extent.
    AdjustWindowRectExForDpi(&frame, shape.style, FALSE, 0, dpi);
    const auto frame_width = static_cast<uint32_t>(frame.right - frame.left);
    const auto frame_height = static_cast<uint32_t>(frame.bottom - frame.top);
    uint32_t layout_dpi = dpi;
    if (work.right > work.left && work.bottom > work.top)
        layout_dpi = fitted_layout_dpi(dpi, static_cast<uint32_t>(shape.client_width_96),
                                       static_cast<uint32_t>(shape.client_height_96), frame_width, frame_height,
                                       static_cast<uint32_t>(work.right - work.left),
                                       static_cast<uint32_t>(work.bottom - work.top));

    RECT needed{0, 0, scale_to_dpi(shape.client_width_96, layout_dpi),
                scale_to_dpi(shape.client_height_96, layout_dpi)};
    AdjustWindowRectExForDpi(&needed, shape.style, FALSE, 0, dpi);
    const int32_t width = needed.right - needed.left;
    const int32_t height = needed.bottom - needed.top;

    if (suggested && layout_dpi == dpi && suggested->right - suggested->left >= width &&
        suggested->bottom - suggested->top >= height) {
        // Windows' own suggestion holds the layout: take it as it is.
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOACTIVATE | SWP_NOZORDER);
        return layout_dpi;
    }
    const WindowArea sized{place.left, place.top, width, height};
    const WindowArea inside = work.right > work.left ? keep_inside(sized, area_of(work)) : sized;
    // SWP_NOMOVE makes Windows ignore the two zeros. A DPI change takes the other branch even if
    // the corner is unchanged, and does not activate the window.
    if (!suggested && inside.left == place.left && inside.top == place.top) {
        SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOMOVE);
    } else {
        SetWindowPos(window, nullptr, inside.left, inside.top, width, height,
                     SWP_NOZORDER | (suggested ? SWP_NOACTIVATE : 0));
    }
    return layout_dpi;
}

}  // namespace qmr::win32
