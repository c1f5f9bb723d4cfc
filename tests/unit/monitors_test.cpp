/*
 * Covers the path from raw display modes to what the launcher offers. usable_modes filters and
 * sorts the modes, order_monitors puts the primary monitor first, and the setting's text is then
 * matched against that ordered list. Sizes, refresh rates and labels are derived from the monitor
 * found. The shared fixture two_monitors supplies DISPLAY2 as primary, followed by DISPLAY1.
 */
#include "launcher/graphics/monitors.h"

#include <gtest/gtest.h>

#include "tests/support/monitor_fixtures.h"

namespace qmr {
namespace {

// Lets a braced list stand inside EXPECT_EQ: the call's parentheses keep the preprocessor from
// splitting it at its commas.
std::vector<uint32_t> rates(std::initializer_list<uint32_t> list) { return list; }

using test::two_monitors;

TEST(Monitors, ModesAreFilteredDeduplicatedAndSorted) {
    // Raw modes give bits per pixel, width, height and rate; the modes returned no longer carry
    // the bits.
    const std::vector<DisplayMode> modes = usable_modes({
        {32, 1920, 1080, 60},
        {32, 1920, 1080, 144},
        {16, 2560, 1440, 144},  // not 32 bits per pixel
        {32, 2560, 1440, 60},
        {32, 1280, 720, 60},
        {32, 640, 480, 60},     // narrower than 800
        {32, 1024, 576, 60},    // lower than 600
        {32, 800, 600, 56},     // the smallest size kept
        {32, 1920, 1080, 60},   // the same mode again (say, interlaced)
        {8, 1920, 1080, 75},
    });
    // Larger pixel counts come first, and the higher rate first within a size: 2560x1440 has 3 686
    // 400 pixels, 1920x1080 has 2 073 600.
    const std::vector<DisplayMode> expected{
        {2560, 1440, 60}, {1920, 1080, 144}, {1920, 1080, 60}, {1280, 720, 60}, {800, 600, 56}};
    EXPECT_EQ(modes, expected);
    EXPECT_TRUE(usable_modes({}).empty());
    EXPECT_TRUE(usable_modes({{16, 1920, 1080, 60}, {32, 799, 600, 60}, {32, 800, 599, 60}}).empty());
}

TEST(Monitors, EqualPixelCountsAreOrderedByRateThenKeepTheirOrder) {
    // 1600x1200 and 1920x1000 both have 1 920 000 pixels.
    const std::vector<DisplayMode> modes =
        usable_modes({{32, 1600, 1200, 60}, {32, 1920, 1000, 75}, {32, 1920, 1000, 60}, {32, 1600, 1200, 75}});
    // At each rate the two sizes stand as they did in the input: 1920x1000 came first at 75 Hz,
    // 1600x1200 at 60 Hz. The sort must therefore be stable.
    const std::vector<DisplayMode> expected{{1920, 1000, 75}, {1600, 1200, 75}, {1600, 1200, 60}, {1920, 1000, 60}};
    EXPECT_EQ(modes, expected);

    // A pixel count past 32 bits wraps: 65536x65536 counts as 0 pixels.
    const std::vector<DisplayMode> huge = usable_modes({{32, 65536, 65536, 60}, {32, 800, 600, 60}});
    EXPECT_EQ(huge.front(), (DisplayMode{800, 600, 60}));
}

TEST(Monitors, PrimaryComesFirst) {
    const std::vector<MonitorInfo> monitors = two_monitors();
    ASSERT_EQ(monitors.size(), 2u);
    EXPECT_EQ(monitors[0].device_name, "\\\\.\\DISPLAY2");
    EXPECT_EQ(monitors[1].device_name, "\\\\.\\DISPLAY1");

    std::vector<MonitorInfo> three(3);
    three[0].device_name = "A";
    three[1].device_name = "B";
    three[2].device_name = "C";
    three[2].is_primary = true;
    order_monitors(three);
    // The primary moves to the front and the others keep their order; a mere swap of first and
    // last would give "CBA".
    EXPECT_EQ(three[0].device_name + three[1].device_name + three[2].device_name, "CAB");
}

// Index 0 stands for "primary" and for a setting that matches no monitor; a match gives its
// position plus one, so DISPLAY1 at position 1 gives 2. Names compare without regard to case but
// otherwise exactly, so a trailing space is enough to fall back to the primary.
TEST(Monitors, SettingChoosesTheMonitor) {
    const std::vector<MonitorInfo> monitors = two_monitors();
    struct Case {
        const char* setting;
        size_t index;
        const char* chosen;
    } cases[] = {
        {"primary", 0, "\\\\.\\DISPLAY2"},
        {"\\\\.\\DISPLAY1", 2, "\\\\.\\DISPLAY1"},
        {"\\\\.\\display1", 2, "\\\\.\\DISPLAY1"},
        {"\\\\.\\Display2", 1, "\\\\.\\DISPLAY2"},
        {"DISPLAY1", 0, "\\\\.\\DISPLAY2"},  // without its prefix it names nothing
        {"\\\\.\\DISPLAY1 ", 0, "\\\\.\\DISPLAY2"},
        {"\\\\.\\DISPLAY3", 0, "\\\\.\\DISPLAY2"},
        {"", 0, "\\\\.\\DISPLAY2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(monitor_index(monitors, c.setting), c.index) << c.setting;
        const MonitorInfo* chosen = chosen_monitor(monitors, c.setting);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->device_name, c.chosen) << c.setting;
    }

    // Without a primary monitor the first one serves.
    std::vector<MonitorInfo> no_primary = monitors;
    for (MonitorInfo& m : no_primary) m.is_primary = false;
    EXPECT_EQ(chosen_monitor(no_primary, "primary"), &no_primary[0]);
}

// With an empty list chosen_monitor returns null, so callers must test for it; the index stays 0.
TEST(Monitors, NoMonitorsAtAll) {
    const std::vector<MonitorInfo> none;
    EXPECT_EQ(monitor_index(none, "\\\\.\\DISPLAY1"), 0u);
    EXPECT_EQ(chosen_monitor(none, "primary"), nullptr);
    EXPECT_EQ(chosen_monitor(none, "\\\\.\\DISPLAY1"), nullptr);
}

TEST(Monitors, SizesAndRates) {
    const std::vector<MonitorInfo> monitors = two_monitors();
    const MonitorInfo& main = monitors[0];
    EXPECT_EQ(mode_sizes(main), (std::vector<ModeSize>{{1920, 1080}, {1280, 720}}));
    EXPECT_EQ(refresh_rates(main, {1920, 1080}), rates({144, 60}));
    EXPECT_EQ(refresh_rates(main, {1280, 720}), rates({60}));
    EXPECT_EQ(refresh_rates(main, {1024, 768}), rates({}));
    // Width and height are not interchangeable: a size turned on its side has no rates.
    EXPECT_EQ(refresh_rates(main, {1080, 1920}), rates({}));
    EXPECT_EQ(mode_sizes(monitors[1]), (std::vector<ModeSize>{{2560, 1080}, {1920, 1080}}));

    // Modes taken from elsewhere may repeat or come unsorted.
    MonitorInfo loose;
    // Both functions sort and remove duplicates themselves and do not rely on usable_modes having
    // run: the repeated 1920x1080 at 60 Hz counts once.
    loose.modes = {{1920, 1080, 60}, {1280, 720, 60}, {1920, 1080, 144}, {1920, 1080, 60}};
    EXPECT_EQ(mode_sizes(loose), (std::vector<ModeSize>{{1920, 1080}, {1280, 720}}));
    EXPECT_EQ(refresh_rates(loose, {1920, 1080}), rates({144, 60}));
    EXPECT_TRUE(mode_sizes(MonitorInfo{}).empty());
}

TEST(Monitors, Labels) {
    const std::vector<MonitorInfo> monitors = two_monitors();
    EXPECT_EQ(monitor_label(monitors[0]), "DISPLAY2 - 1920x1080 @ 144 Hz, Generic PnP Monitor (primary)");
    EXPECT_EQ(monitor_label(monitors[1]), "DISPLAY1 - 2560x1080 @ 60 Hz");

    MonitorInfo odd;
    odd.device_name = "\\\\.\\\\\\.\\DISPLAY3\\\\.\\";  // every leading prefix goes, nothing else
    odd.is_primary = true;
    EXPECT_EQ(monitor_label(odd), "DISPLAY3\\\\.\\ - 0x0 @ 0 Hz (primary)");
    odd.device_name = "\\\\?\\DISPLAY4";
    odd.is_primary = false;
    odd.monitor_name = "\xC3\x89" "cran";
    EXPECT_EQ(monitor_label(odd), "\\\\?\\DISPLAY4 - 0x0 @ 0 Hz, \xC3\x89" "cran");
}

}  // namespace
}  // namespace qmr
