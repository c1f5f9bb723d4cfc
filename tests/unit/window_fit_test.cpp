#include "launcher/model/window_fit.h"

#include <gtest/gtest.h>

namespace qmr {
namespace {

// A caption and thin borders as Windows draws them at 96 and 192 DPI.
constexpr uint32_t FRAME_W_96 = 6, FRAME_H_96 = 29;
constexpr uint32_t FRAME_W_192 = 12, FRAME_H_192 = 58;

TEST(WindowFit, KeepsTheMonitorsDpiWhenTheWindowFits) {
    EXPECT_EQ(fitted_layout_dpi(96, 780, 600, FRAME_W_96, FRAME_H_96, 1920, 1080), 96u);
    EXPECT_EQ(fitted_layout_dpi(144, 780, 600, 9, 44, 1920, 1080), 144u);
    EXPECT_EQ(fitted_layout_dpi(192, 780, 600, FRAME_W_192, FRAME_H_192, 3840, 2160), 192u);
}

TEST(WindowFit, ShrinksToTheLargestScaleThatFits) {
    // 192 DPI on 1920 x 1080 with a 40-pixel task bar: 1560 x 1200 cannot fit.
    const uint32_t dpi = fitted_layout_dpi(192, 780, 600, FRAME_W_192, FRAME_H_192, 1920, 1040);
    EXPECT_LT(dpi, 192u);
    const auto height_at = [](uint32_t d) { return 600ull * d / 96 + FRAME_H_192; };
    EXPECT_LE(height_at(dpi), 1040u);
    EXPECT_GT(height_at(dpi + 1), 1040u);  // the largest that fits
    EXPECT_EQ(dpi, 157u);
    // The width can be what limits it too.
    const uint32_t narrow = fitted_layout_dpi(192, 780, 600, FRAME_W_192, FRAME_H_192, 1024, 2000);
    EXPECT_LE(780ull * narrow / 96 + FRAME_W_192, 1024u);
    EXPECT_GT(780ull * (narrow + 1) / 96 + FRAME_W_192, 1024u);
}

TEST(WindowFit, NeverBelowTheReadableMinimum) {
    EXPECT_EQ(fitted_layout_dpi(96, 780, 600, FRAME_W_96, FRAME_H_96, 640, 480), MIN_LAYOUT_DPI);
    EXPECT_EQ(fitted_layout_dpi(96, 780, 600, FRAME_W_96, FRAME_H_96, 0, 0), MIN_LAYOUT_DPI);
}

TEST(WindowFit, KeepInsideMovesAsLittleAsItTakes) {
    const WindowArea work{0, 0, 1920, 1040};
    struct Case {
        WindowArea window, moved;
    };
    const Case cases[] = {
        {{26, 26, 800, 640}, {26, 26, 800, 640}},            // inside: stays
        {{1500, 600, 800, 640}, {1120, 400, 800, 640}},      // past the bottom right
        {{-50, -10, 800, 640}, {0, 0, 800, 640}},            // past the top left
        {{100, 100, 2000, 1200}, {0, 0, 2000, 1200}},        // larger: top left shows
    };
    for (const Case& c : cases) EXPECT_EQ(keep_inside(c.window, work), c.moved);
    // A monitor left of the primary one has negative coordinates.
    EXPECT_EQ(keep_inside({-100, 900, 800, 640}, {-1920, 0, 1920, 1080}), (WindowArea{-800, 440, 800, 640}));
}

}  // namespace
}  // namespace qmr
