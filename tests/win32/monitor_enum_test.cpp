/*
 * Compares the list from enumerate_monitors with what user32 reports for the screen, then with
 * fixed values for one Wine desktop. Each test takes one snapshot and hands it to the label, size
 * and rate helpers, so its expectations describe the same list. Exact names and counts are checked
 * only where the second test's skip conditions let it run.
 */
#include "launcher/win32/system/monitor_enum.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <iostream>

#include "base/os.h"

namespace qmr::win32 {
namespace {

// Checked against what user32 itself says, so it holds on any desktop.
TEST(MonitorEnum, MatchesTheDesktop) {
    const std::vector<MonitorInfo> monitors = enumerate_monitors();
    for (const MonitorInfo& m : monitors) {
        std::cout << "[ monitor  ] " << monitor_label(m) << ", work area " << m.work_width << "x" << m.work_height
                  << ", " << m.modes.size() << " modes\n";
    }
    // Both checks end the test on failure, as front() on an empty vector is undefined. The
    // monitors are printed first, so a wrong count can be read against the list.
    ASSERT_EQ(monitors.size(), static_cast<size_t>(GetSystemMetrics(SM_CMONITORS)));
    ASSERT_FALSE(monitors.empty());

    const MonitorInfo& primary = monitors.front();
    EXPECT_TRUE(primary.is_primary);
    for (size_t i = 1; i < monitors.size(); ++i) EXPECT_FALSE(monitors[i].is_primary);
    EXPECT_EQ(primary.desktop_width, static_cast<uint32_t>(GetSystemMetrics(SM_CXSCREEN)));
    EXPECT_EQ(primary.desktop_height, static_cast<uint32_t>(GetSystemMetrics(SM_CYSCREEN)));
    // This call reports the primary monitor's work area only. Right and bottom are exclusive, so a
    // work area from 0,40 to 1920,1080 is 1920x1040.
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(primary.work_width, static_cast<uint32_t>(work.right - work.left));
    EXPECT_EQ(primary.work_height, static_cast<uint32_t>(work.bottom - work.top));

    for (const MonitorInfo& m : monitors) {
        EXPECT_TRUE(m.device_name.starts_with("\\\\.\\")) << m.device_name;
        for (size_t i = 0; i < m.modes.size(); ++i) {
            EXPECT_GE(m.modes[i].width, 800u);
            EXPECT_GE(m.modes[i].height, 600u);
            // Compares each mode with those before it, so three modes give the pairs 1-0, 2-0 and
            // 2-1.
            for (size_t j = 0; j < i; ++j) EXPECT_NE(m.modes[i], m.modes[j]);
        }
        const auto sizes = mode_sizes(m);
        if (!sizes.empty()) {
            EXPECT_FALSE(refresh_rates(m, sizes.front()).empty());
        }
    }
}

// What Wine reports inside a 1920x1080 virtual screen.
TEST(MonitorEnum, WineVirtualScreen) {
    if (!os::env_path("WINEPREFIX")) GTEST_SKIP() << "only under Wine";
    if (GetSystemMetrics(SM_CXSCREEN) != 1920 || GetSystemMetrics(SM_CYSCREEN) != 1080)
        GTEST_SKIP() << "needs a 1920x1080 screen";
    const std::vector<MonitorInfo> monitors = enumerate_monitors();
    ASSERT_EQ(monitors.size(), 1u);
    const MonitorInfo& m = monitors[0];
    EXPECT_EQ(m.device_name, "\\\\.\\DISPLAY1");
    EXPECT_EQ(m.monitor_name, "Generic Non-PnP Monitor");
    EXPECT_TRUE(m.is_primary);
    EXPECT_EQ(m.desktop_width, 1920u);
    EXPECT_EQ(m.desktop_height, 1080u);
    // Only the 32-bit variant of the one size survives the filter.
    ASSERT_EQ(mode_sizes(m), (std::vector<ModeSize>{{1920, 1080}}));
    const std::vector<uint32_t> rates = refresh_rates(m, {1920, 1080});
    ASSERT_EQ(rates.size(), 1u);
    std::cout << "[ mode     ] 1920x1080 @ " << rates[0] << " Hz\n";
    // The lower-case name must still match, and the entry at index 0 gives 1.
    EXPECT_EQ(monitor_index(monitors, "\\\\.\\display1"), 1u);
    EXPECT_EQ(monitor_label(m), "DISPLAY1 - 1920x1080 @ 0 Hz, Generic Non-PnP Monitor (primary)");
}

}  // namespace
}  // namespace qmr::win32
