// The sizes the game will use for the settings that do not hold one directly
// (an automatic window, the display's render size, the picture's shape), so
// the Display page can show the player what each choice leads to.
#pragma once

#include <cstdint>
#include <optional>

#include "config/settings.h"

namespace qmr {

// The pixels of 3840x2160: no render size computed here has more (before the
// final rounding).
inline constexpr uint64_t PIXEL_BUDGET = 8294400;

// Render widths are multiples of 16, render heights even.
inline constexpr uint32_t RENDER_WIDTH_MIN = 640;
inline constexpr uint32_t RENDER_WIDTH_MAX = 7680;
inline constexpr uint32_t RENDER_HEIGHT_MIN = 360;
inline constexpr uint32_t RENDER_HEIGHT_MAX = 2160;

struct AspectRatio {
    uint32_t numerator = 16;
    uint32_t denominator = 9;
    bool operator==(const AspectRatio&) const = default;
};

// The game setting aspect_ratio: nothing for auto (the display's shape).
// 21:9 is the true 64:27 of 2560x1080 and 3440x1440 screens.
std::optional<AspectRatio> game_aspect_ratio(const Settings& settings);

// The window the game opens in windowed mode on a monitor with this work
// area: the set size (within the screen), or about 3/4 of the screen in the
// picture's shape when either set size is too small to be meant (e.g. 0).
PixelSize auto_window_size(const Settings& settings, uint32_t screen_width, uint32_t screen_height);

// The picture's ratio: the chosen one, else the output's (taken as exactly
// 16:9 when within 1 % of it), kept between 4:3 and 32:9.
double target_ratio(std::optional<AspectRatio> aspect, uint32_t output_width, uint32_t output_height);

// render_resolution = display: the output's size fitted to the picture's
// ratio and to PIXEL_BUDGET.
PixelSize display_render_size(uint32_t output_width, uint32_t output_height, std::optional<AspectRatio> aspect);

// A 16:9 render size (a preset such as 1280x720) widened or narrowed to the
// picture's ratio at the same height; other sizes are kept as they are.
PixelSize render_size_for_aspect(uint32_t width, uint32_t height, std::optional<AspectRatio> aspect,
                                 uint32_t output_width, uint32_t output_height);

}  // namespace qmr
