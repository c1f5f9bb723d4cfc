#include "config/size_rules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace qmr {

namespace {

constexpr double RATIO_MIN = 4.0 / 3.0;
constexpr double RATIO_MAX = 32.0 / 9.0;
constexpr double RATIO_16_9 = 16.0 / 9.0;

bool is_16_9(double ratio) { return std::fabs(ratio - RATIO_16_9) < 1e-9; }

// A double held within 0..4294967295 and truncated to an integer.
uint64_t clamp_to_u32(double value) {
    if (!(value > 0.0)) return 0;
    if (value >= 4294967295.0) return 4294967295u;
    return static_cast<uint64_t>(value);
}

// The widest render width for a wished width at ratio t within the budget.
uint32_t render_width(double wished, double ratio) {
    if (wished * wished / ratio > static_cast<double>(PIXEL_BUDGET))
        wished = std::sqrt(ratio * static_cast<double>(PIXEL_BUDGET));
    // The addend makes products such as 1080 x 64/27 (2559.9999...) count as 2560.
    const uint64_t width = clamp_to_u32(std::floor(wished + 0.000001));
    if (width < RENDER_WIDTH_MIN) return RENDER_WIDTH_MIN;
    return static_cast<uint32_t>(std::min<uint64_t>(width / 16 * 16, RENDER_WIDTH_MAX));
}

uint32_t render_height(double computed) {
    const uint64_t height = clamp_to_u32(computed);
    if (height < RENDER_HEIGHT_MIN) return RENDER_HEIGHT_MIN;
    return static_cast<uint32_t>(std::min<uint64_t>(height / 2 * 2, RENDER_HEIGHT_MAX));
}

}  // namespace

std::optional<AspectRatio> game_aspect_ratio(const Settings& settings) {
    const auto entry = settings.game_settings.find("aspect_ratio");
    if (entry == settings.game_settings.end()) return std::nullopt;
    const std::string& value = entry->second;
    if (value == "16:9") return AspectRatio{16, 9};
    if (value == "16:10") return AspectRatio{16, 10};
    if (value == "21:9") return AspectRatio{64, 27};
    if (value == "32:9") return AspectRatio{32, 9};
    return std::nullopt;
}

PixelSize auto_window_size(const Settings& settings, uint32_t screen_width, uint32_t screen_height) {
    if (settings.window_width >= 320 && settings.window_height >= 180)
        return {std::min(screen_width, settings.window_width), std::min(screen_height, settings.window_height)};

    // About three quarters of the screen, in 64-bit integers throughout.
    const uint64_t quarter_w = uint64_t{screen_width} * 3 / 4;
    const uint64_t quarter_h = uint64_t{screen_height} * 3 / 4;
    const auto aspect = game_aspect_ratio(settings);
    if (aspect && uint64_t{aspect->numerator} * 9 != uint64_t{aspect->denominator} * 16) {
        const uint64_t n = aspect->numerator;
        const uint64_t d = aspect->denominator;
        uint64_t w = std::min(quarter_h * n / d, quarter_w);
        w = std::max<uint64_t>(w, 320) / 32 * 32;
        return {static_cast<uint32_t>(w), static_cast<uint32_t>(d * w / n / 2 * 2)};
    }
    uint64_t w = std::min(quarter_h * 16 / 9, quarter_w);
    w = std::max<uint64_t>(w, 320) / 32 * 32;
    return {static_cast<uint32_t>(w), static_cast<uint32_t>(w * 9 / 16)};
}

double target_ratio(std::optional<AspectRatio> aspect, uint32_t output_width, uint32_t output_height) {
    if (aspect) {
        const double t = static_cast<double>(aspect->numerator) / std::max<uint32_t>(aspect->denominator, 1);
        return std::clamp(t, RATIO_MIN, RATIO_MAX);
    }
    const double e = static_cast<double>(std::max<uint32_t>(output_width, 1)) / std::max<uint32_t>(output_height, 1);
    if (std::fabs(e * 9 / 16 - 1) < 0.01) return RATIO_16_9;
    return std::clamp(e, RATIO_MIN, RATIO_MAX);
}

PixelSize display_render_size(uint32_t output_width, uint32_t output_height, std::optional<AspectRatio> aspect) {
    const double t = target_ratio(aspect, output_width, output_height);
    const double c = std::max<uint32_t>(output_width, 1);
    const double r = std::max<uint32_t>(output_height, 1);
    // An output wider than the picture is filled to its height, else to its width.
    const double wished = t < c / r ? r * t : c;
    const uint32_t width = render_width(wished, t);
    const double height = is_16_9(t) ? static_cast<double>(uint64_t{width} * 9 / 16) : std::round(width / t);
    return {width, render_height(height)};
}

PixelSize render_size_for_aspect(uint32_t width, uint32_t height, std::optional<AspectRatio> aspect,
                                 uint32_t output_width, uint32_t output_height) {
    const double t = target_ratio(aspect, output_width, output_height);
    if (uint64_t{width} * 9 != uint64_t{height} * 16 || is_16_9(t)) return {width, height};
    double wished = height * t;
    if (std::isinf(wished)) wished = DBL_MAX;
    const uint32_t new_width = render_width(wished, t);
    if (uint64_t{height} * new_width <= PIXEL_BUDGET) return {new_width, height};
    return {new_width, render_height(std::round(new_width / t))};
}

}  // namespace qmr
