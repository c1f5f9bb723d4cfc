#include "launcher/model/theme.h"

#include <cmath>

#include "base/text.h"

namespace qmr {

std::optional<Theme> theme_from_args(const std::vector<std::string>& args) {
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--theme") continue;
        const std::string name = ascii_lower(args[i + 1]);
        if (name == "dark") return Theme::dark;
        if (name == "light") return Theme::light;
    }
    return std::nullopt;
}

Theme choose_theme(std::optional<uint32_t> apps_use_light_theme, bool high_contrast,
                   std::optional<Theme> asked_for) {
    // A player who needs high contrast needs it in every program.
    if (high_contrast) return Theme::high_contrast;
    if (asked_for && *asked_for != Theme::high_contrast) return *asked_for;
    return apps_use_light_theme == 0u ? Theme::dark : Theme::light;
}

const Palette& dark_palette() {
    // Close to the dark surfaces of the system's own dark mode, so the
    // launcher sits among the player's other programs.
    static constexpr Palette PALETTE{
        .background = {32, 32, 32},
        .surface = {45, 45, 45},
        .text = {240, 240, 240},
        .disabled_text = {150, 150, 150},
        .border = {118, 118, 118},
        .accent = {96, 165, 250},
        .focus = {240, 240, 240},
    };
    return PALETTE;
}

namespace {

double channel_luminance(uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb c) {
    return 0.2126 * channel_luminance(c.r) + 0.7152 * channel_luminance(c.g) + 0.0722 * channel_luminance(c.b);
}

}  // namespace

double contrast_ratio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    const double light = la > lb ? la : lb, dark = la > lb ? lb : la;
    return (light + 0.05) / (dark + 0.05);
}

}  // namespace qmr
