#include "launcher/model/theme.h"

#include <gtest/gtest.h>

namespace qmr {
namespace {

TEST(Theme, FollowsTheAppModeUnlessHighContrastOrAsked) {
    struct Case {
        std::optional<uint32_t> apps_use_light_theme;
        bool high_contrast;
        std::vector<std::string> args;
        Theme expected;
    };
    const Case cases[] = {
        {0u, false, {}, Theme::dark},
        {1u, false, {}, Theme::light},
        {7u, false, {}, Theme::light},  // anything but 0 is light, as Windows reads it
        {std::nullopt, false, {}, Theme::light},  // no key: Windows before 10, Wine
        {0u, true, {}, Theme::high_contrast},
        {0u, true, {"qmr-launcher.exe", "--theme", "dark"}, Theme::high_contrast},
        {1u, false, {"qmr-launcher.exe", "--theme", "dark"}, Theme::dark},
        {std::nullopt, false, {"qmr-launcher.exe", "--theme", "DARK"}, Theme::dark},
        {0u, false, {"qmr-launcher.exe", "--theme", "light"}, Theme::light},
        {0u, false, {"qmr-launcher.exe", "--theme", "purple"}, Theme::dark},
        {0u, false, {"qmr-launcher.exe", "--theme"}, Theme::dark},
        {1u, false, {"qmr-launcher.exe", "--page", "1", "--theme", "dark"}, Theme::dark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "no arguments" : c.args.back());
        EXPECT_EQ(choose_theme(c.apps_use_light_theme, c.high_contrast, theme_from_args(c.args)), c.expected);
    }
}

TEST(Theme, ContrastRatioIsWcags) {
    EXPECT_NEAR(contrast_ratio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(contrast_ratio({255, 255, 255}, {255, 255, 255}), 1.0, 1e-9);
    // #767676 on white is the lightest grey that reaches 4.5:1.
    EXPECT_NEAR(contrast_ratio({118, 118, 118}, {255, 255, 255}), 4.54, 0.01);
    EXPECT_EQ(contrast_ratio({10, 20, 30}, {200, 100, 50}), contrast_ratio({200, 100, 50}, {10, 20, 30}));
}

// Every text reads, wherever dark mode puts it; focus marks and edges show.
TEST(Theme, DarkPaletteIsReadable) {
    const Palette& p = dark_palette();
    for (const Rgb behind : {p.background, p.surface}) {
        EXPECT_GE(contrast_ratio(p.text, behind), TEXT_CONTRAST);
        EXPECT_GE(contrast_ratio(p.disabled_text, behind), TEXT_CONTRAST);
        EXPECT_GE(contrast_ratio(p.focus, behind), MARK_CONTRAST);
        EXPECT_GE(contrast_ratio(p.accent, behind), MARK_CONTRAST);
    }
    EXPECT_GE(contrast_ratio(p.border, p.background), MARK_CONTRAST);
    // Greyed out looks greyed out: clearly dimmer than enabled text.
    EXPECT_GE(contrast_ratio(p.text, p.disabled_text), 1.5);
}

}  // namespace
}  // namespace qmr
