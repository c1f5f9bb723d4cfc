// Light or dark: the launcher follows the Windows app mode, and high
// contrast always wins. The palette it paints dark mode with is defined
// here, once, with the contrast every text must reach against it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qmr {

enum class Theme : uint8_t {
    light,          // the system's colours, painted by the controls themselves
    dark,           // the launcher's dark palette
    high_contrast,  // the system's colours exactly: nothing painted of its own
};

// What "--theme dark|light" asks for; nothing when absent or unknown, so
// that the Windows app mode stays.
std::optional<Theme> theme_from_args(const std::vector<std::string>& args);

// apps_use_light_theme: the Personalize key's AppsUseLightTheme value, or
// nothing when the key or value is missing (Windows before 10, Wine).
Theme choose_theme(std::optional<uint32_t> apps_use_light_theme, bool high_contrast,
                   std::optional<Theme> asked_for);

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Every colour dark mode paints with.
struct Palette {
    Rgb background;     // the window and its pages
    Rgb surface;        // edits, lists, buttons, the tab strip's tabs
    Rgb text;
    Rgb disabled_text;  // greyed-out controls: dimmer, still legible
    Rgb border;
    Rgb accent;         // the selected tab, the slider's thumb
    Rgb focus;          // focus rectangles
};

const Palette& dark_palette();

// WCAG 2 contrast ratio of two colours, from 1 to 21.
double contrast_ratio(Rgb a, Rgb b);

// What text needs to be read (WCAG AA for normal text), and what a focus
// mark or a control's edge needs to be seen.
inline constexpr double TEXT_CONTRAST = 4.5;
inline constexpr double MARK_CONTRAST = 3.0;

}  // namespace qmr
