/*
 * Checks the size rules with tables of inputs and expected pixel sizes: the automatic window size,
 * the size to render for a display, and the render size recomputed for another aspect ratio. The
 * window tests pass their inputs through a Settings object built by one helper, while the render
 * tests call their functions with plain numbers. The rows share no state, so they can be reordered
 * or extended freely. Several sit on limits or hold extreme values, where rounding, minimum sizes
 * and 32-bit overflow matter.
 */
#include "config/size_rules.h"

#include <gtest/gtest.h>

namespace qmr {
namespace {

// Starts from the defaults, so a case depends just on the two window sides and the aspect text. A
// side of 0 stands for a size that has not been chosen.
Settings with(uint32_t window_width, uint32_t window_height, const char* aspect) {
    Settings settings = default_settings();
    settings.window_width = window_width;
    settings.window_height = window_height;
    settings.game_settings["aspect_ratio"] = aspect;
    return settings;
}

// 64:27 is about 2.370 and 21:9 about 2.333, so the two give different pixel sizes. The setting
// "21:9" is expected to yield 64:27.
constexpr AspectRatio WIDE{64, 27};

TEST(SizeRules, GameAspectRatio) {
    const std::pair<const char*, std::optional<AspectRatio>> cases[] = {
        {"auto", std::nullopt},          {"16:9", AspectRatio{16, 9}},   {"16:10", AspectRatio{16, 10}},
        {"21:9", AspectRatio{64, 27}},   {"32:9", AspectRatio{32, 9}},   {"4:3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, ratio] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(game_aspect_ratio(with(0, 0, text)), ratio);
    }
    // An absent key must give the same empty result as "auto", an empty text or the unlisted
    // "4:3".
    Settings missing = default_settings();
    missing.game_settings.erase("aspect_ratio");
    EXPECT_EQ(game_aspect_ratio(missing), std::nullopt);
}

TEST(SizeRules, AutoWindowSize) {
    struct Case {
        uint32_t window_width, window_height;
        const char* aspect;
        uint32_t screen_width, screen_height;
        PixelSize expected;
    };
    // The automatic sizes fit three quarters of the screen: 1920x1040 gives 1440x780, in which
    // 16:9 is 1386 wide, lowered to 1376 (a multiple of 32), and 774 high. A stored size counts
    // when both sides are usable, so 1280x0 and 319x720 fall back to the automatic size. The last
    // row needs products wider than 32 bits.
    const Case cases[] = {
        {0, 0, "auto", 1920, 1040, {1376, 774}},
        {0, 0, "16:9", 1920, 1040, {1376, 774}},
        {0, 0, "21:9", 3440, 1400, {2464, 1038}},
        {0, 0, "16:10", 1920, 1200, {1440, 900}},
        {0, 0, "32:9", 5120, 1400, {3712, 1044}},
        {1280, 720, "auto", 1920, 1040, {1280, 720}},
        {1280, 0, "auto", 1920, 1040, {1376, 774}},
        {319, 720, "auto", 1920, 1040, {1376, 774}},
        {320, 180, "auto", 1920, 1040, {320, 180}},
        {4000, 3000, "auto", 1920, 1040, {1920, 1040}},  // never beyond the screen
        {0, 0, "auto", 400, 300, {320, 180}},
        {0, 0, "21:9", 0, 0, {320, 134}},
        {0, 0, "auto", 4294967295u, 4294967295u, {3221225440u, 1811939310u}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window_width << "x" << c.window_height << " " << c.aspect << " on "
                                          << c.screen_width << "x" << c.screen_height);
        EXPECT_EQ(auto_window_size(with(c.window_width, c.window_height, c.aspect), c.screen_width, c.screen_height),
                  c.expected);
    }
}

TEST(SizeRules, DisplayRenderSize) {
    struct Case {
        uint32_t output_width, output_height;
        std::optional<AspectRatio> aspect;
        PixelSize expected;
    };
    // The budget is 3840x2160, or 8294400 pixels: 5120x1440 has 7372800 and stays. For 1366x768
    // the width drops to 1360, a multiple of 16, and 765 becomes the even 764. A 0:0 ratio must
    // not divide by zero; it gives 4:3, here 1440x1080.
    const Case cases[] = {
        {3840, 2160, std::nullopt, {3840, 2160}},
        {7680, 4320, std::nullopt, {3840, 2160}},  // the pixel budget
        {5120, 1440, std::nullopt, {5120, 1440}},
        {2560, 1080, std::nullopt, {2560, 1080}},
        {3440, 1440, std::nullopt, {3440, 1440}},
        {1280, 1024, std::nullopt, {1280, 960}},  // clamped to 4:3
        {1920, 1080, WIDE, {1920, 810}},
        {2560, 1080, AspectRatio{16, 9}, {1920, 1080}},
        {1920, 1200, std::nullopt, {1920, 1200}},
        {1366, 768, std::nullopt, {1360, 764}},  // within 1 % of 16:9
        {640, 360, std::nullopt, {640, 360}},
        {320, 240, std::nullopt, {640, 480}},  // the smallest render width
        {0, 0, std::nullopt, {640, 480}},
        {100000, 10, std::nullopt, {640, 360}},
        {4294967295u, 4294967295u, std::nullopt, {3312, 2160}},
        {1920, 1080, AspectRatio{0, 0}, {1440, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.output_width << "x" << c.output_height);
        EXPECT_EQ(display_render_size(c.output_width, c.output_height, c.aspect), c.expected);
    }
}

TEST(SizeRules, RenderSizeForAspect) {
    struct Case {
        uint32_t width, height;
        std::optional<AspectRatio> aspect;
        uint32_t output_width, output_height;
        PixelSize expected;
    };
    // The height is kept while the budget allows: 1080 * 64 / 27 = 2560. At 2160 lines the width
    // would be 5120, over the budget, so both sides shrink to 4432x1870. A given ratio wins over
    // the output's shape.
    const Case cases[] = {
        {1920, 1080, WIDE, 1920, 1080, {2560, 1080}},
        {3840, 2160, WIDE, 1920, 1080, {4432, 1870}},
        {1280, 720, std::nullopt, 2560, 1600, {1152, 720}},
        {1280, 720, std::nullopt, 1920, 1080, {1280, 720}},
        {1280, 1024, WIDE, 1920, 1080, {1280, 1024}},  // not 16:9: kept
        {1280, 720, AspectRatio{16, 9}, 2560, 1080, {1280, 720}},
        {1280, 720, std::nullopt, 1280, 1024, {960, 720}},
        {640, 360, AspectRatio{16, 10}, 0, 0, {640, 360}  /* the smallest render width */},
        {3840, 2160, AspectRatio{32, 9}, 0, 0, {5424, 1526}},
        {0, 0, WIDE, 0, 0, {640, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " for " << c.output_width << "x"
                                          << c.output_height);
        EXPECT_EQ(render_size_for_aspect(c.width, c.height, c.aspect, c.output_width, c.output_height), c.expected);
    }
}

}  // namespace
}  // namespace qmr
