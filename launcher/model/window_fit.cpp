/*
 * Picks a layout scale at which a window fits a work area, and shifts a window rectangle back into
 * such an area. The two functions share no state and do not call each other: the first works on
 * sizes alone and returns a DPI, the second works on positions and leaves the size as it was. Sums
 * that could pass 32 bits are done in 64, so large sizes or far-off monitor coordinates do not
 * wrap in the comparisons.
 */
#include "launcher/model/window_fit.h"

#include <algorithm>

namespace qmr {

namespace {

// The launcher's scaling rule: v * dpi / 96, truncated.
uint64_t scaled(uint32_t value, uint32_t dpi) { return static_cast<uint64_t>(value) * dpi / 96; }

}  // namespace

// Searches downward from the monitor's DPI one step at a time and stops at the first value that
// fits. A larger d never gives a smaller scaled size, so the first fit found from above is also
// the largest. For example, with a 780 x 600 client area, a 16 x 39 frame, a 1920 x 1040 work area
// and 192 DPI, 161 needs 1006 + 39 = 1045 pixels of height and fails, while 160 needs 1000 + 39 =
// 1039 and is returned.
uint32_t fitted_layout_dpi(uint32_t dpi, uint32_t client_width, uint32_t client_height, uint32_t frame_width,
                           uint32_t frame_height, uint32_t work_width, uint32_t work_height) {
    // Only the client area is scaled by d. The frame is added unchanged, because its size is given
    // for the monitor's DPI and does not shrink with the layout.
    const auto fits = [&](uint32_t d) {
        // Both directions must fit, and filling the work area exactly counts as fitting. scaled
        // returns 64 bits, so adding the frame cannot wrap round to a small number that would pass
        // the test by mistake.
        return scaled(client_width, d) + frame_width <= work_width &&
               scaled(client_height, d) + frame_height <= work_height;
    };
    // The limit is tested before the fit, so the loop ends at MIN_LAYOUT_DPI even when nothing
    // fits, and the unsigned d cannot run below zero. A dpi that is already at or under the limit
    // skips the loop and comes back as it was given: 60 stays 60, whether or not the window fits.
    uint32_t d = dpi;
    while (d > MIN_LAYOUT_DPI && !fits(d)) --d;
    // A result equal to MIN_LAYOUT_DPI does not prove that the window fits, since that value is
    // accepted without a test. The window may then still be larger than the work area, a case that
    // keep_inside handles by its order of steps.
    return d;
}

// Changes only left and top, never the size. The right and bottom edges are corrected first and
// the left and top edges last, so that when both sides cannot be satisfied the top left corner
// wins. The two directions are independent of each other.
WindowArea keep_inside(const WindowArea& window, const WindowArea& work_area) {
    // Works on a copy, so a window that already lies inside comes back equal to the one passed in.
    WindowArea moved = window;
    // Widened before the addition, because left + width can pass the int32_t range even when each
    // of them fits in it. left may also be negative, as it is for a monitor placed to the left of
    // the primary one.
    const int64_t right = static_cast<int64_t>(work_area.left) + work_area.width;
    const int64_t bottom = static_cast<int64_t>(work_area.top) + work_area.height;
    // Strictly greater, so a window that just touches the right edge stays where it is. With a
    // work area from 0 to 1920, a window at 1800 that is 400 wide would end at 2200 and is moved
    // to 1520.
    if (moved.left + static_cast<int64_t>(moved.width) > right)
        moved.left = static_cast<int32_t>(right - moved.width);
    // The same correction downward: in a work area from 0 to 1040, a window at 700 that is 500
    // high would end at 1200 and is moved up to 540.
    if (moved.top + static_cast<int64_t>(moved.height) > bottom)
        moved.top = static_cast<int32_t>(bottom - moved.height);
    // Has to come after the right edge correction, which pushes a window wider than the work area
    // past the left edge. A window 2000 wide in a work area from 0 to 1920 is first set to -80 and
    // brought back to 0 here; in the other order it would stay at -80. This line also catches a
    // window that began too far left.
    moved.left = std::max(moved.left, work_area.left);
    // Last for the same reason, so that the top of a window that is too high stays visible and the
    // part that does not fit hangs over the bottom edge.
    moved.top = std::max(moved.top, work_area.top);
    return moved;
}

}  // namespace qmr
