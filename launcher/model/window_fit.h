// Fitting the launcher's window to the monitor. Its layout is written for a
// client area of 780 x 600 at 96 DPI and scaled to the monitor's DPI; at a
// high DPI on a small screen (192 DPI on 1920 x 1080) that no longer fits,
// and Play would end up off the screen. The window is then laid out at the
// largest scale that fits.
#pragma once

#include <cstdint>

namespace qmr {

struct WindowArea {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const WindowArea&) const = default;
};

// Below this the text is too small to read: a screen this small gets a
// window larger than itself, placed so that its top left shows.
inline constexpr uint32_t MIN_LAYOUT_DPI = 72;

// The DPI to lay the client area (client_width x client_height at 96 DPI)
// out at: the monitor's dpi when the window fits the work area at it, else
// the largest lower one that fits, never below MIN_LAYOUT_DPI (nor above
// dpi). frame_width and frame_height are what the window's frame adds to
// the client area at the monitor's DPI.
uint32_t fitted_layout_dpi(uint32_t dpi, uint32_t client_width, uint32_t client_height, uint32_t frame_width,
                           uint32_t frame_height, uint32_t work_width, uint32_t work_height);

// The window moved, as little as it takes, to lie inside the work area; a
// window larger than the work area keeps its top left corner in it.
WindowArea keep_inside(const WindowArea& window, const WindowArea& work_area);

}  // namespace qmr
