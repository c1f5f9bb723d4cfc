/*
 * Checks how the Display page turns settings and monitors into lists, and how a chosen entry goes
 * back into the settings. The *_choices functions give labels with a selected position, some with
 * a parallel vector of values; apply_display_choice takes such vectors in a DisplayLists, stores
 * the value at a position and returns which dependent lists must be filled again. The vectors must
 * therefore come from the same settings as the labels on show. The round trip tests join both
 * directions: whatever is chosen must be selected when the lists are made again. Positions outside
 * a list are tested too, since an empty list reports -1.
 */
#include "launcher/model/display_model.h"

#include <gtest/gtest.h>

#include "texts/texts.h"
#include "tests/support/monitor_fixtures.h"

namespace qmr {
namespace {

using Labels = std::vector<std::string>;

using test::two_monitors;

// The fixture's first monitor, DISPLAY2, with a 1920x1080 desktop at 144 Hz. The result refers
// into the vector, so the vector has to outlive it.
const MonitorInfo& primary(const std::vector<MonitorInfo>& monitors) { return monitors[0]; }
// The fixture's second monitor, DISPLAY1, is 2560x1080. Its shape differs from 16:9, which the
// render size tests need.
const MonitorInfo& wide(const std::vector<MonitorInfo>& monitors) { return monitors[1]; }

TEST(DisplayModel, FixedListsSelectTheSettingsValue) {
    Settings s = default_settings();
    // The default settings select the first entry of all four lists. The two rounds below set
    // other values, so a list that ignored its setting and stayed at 0 would fail.
    EXPECT_EQ(display_mode_choices(s), (ChoiceList{{"Windowed", "Borderless", "Fullscreen"}, 0}));
    EXPECT_EQ(vsync_choices(s), (ChoiceList{{"On", "Off", "Fast"}, 0}));
    EXPECT_EQ(frame_cap_choices(s), (ChoiceList{{"30 fps", "60 fps", "Uncapped (Not recommended)"}, 0}));
    EXPECT_EQ(new_shaders_choices(s), (ChoiceList{{"Wait for them", "Draw without them meanwhile"}, 0}));

    s.display_mode = WindowMode::fullscreen;
    s.vsync = Vsync::fast;
    s.frame_cap = FrameCap::off;
    s.new_shaders = NewShaders::skip;
    EXPECT_EQ(display_mode_choices(s).selected, 2u);
    EXPECT_EQ(vsync_choices(s).selected, 2u);
    EXPECT_EQ(frame_cap_choices(s).selected, 2u);
    EXPECT_EQ(new_shaders_choices(s).selected, 1u);
    s.display_mode = WindowMode::borderless;
    s.vsync = Vsync::off;
    s.frame_cap = FrameCap::fps60;
    EXPECT_EQ(display_mode_choices(s).selected, 1u);
    EXPECT_EQ(vsync_choices(s).selected, 1u);
    EXPECT_EQ(frame_cap_choices(s).selected, 1u);
}

TEST(DisplayModel, MonitorListPutsThePrimaryFirst) {
    const auto monitors = two_monitors();
    Settings s = default_settings();
    // Entry 0 means whichever monitor is primary and is separate from the entry that names
    // DISPLAY2. Monitor i of the vector is therefore at position i + 1.
    EXPECT_EQ(monitor_choices(monitors, s),
              (ChoiceList{{"Primary monitor", "DISPLAY2 - 1920x1080 @ 144 Hz, Generic PnP Monitor (primary)",
                           "DISPLAY1 - 2560x1080 @ 60 Hz"},
                          0}));
    // The dependent lists follow the primary monitor, DISPLAY2.
    EXPECT_EQ(chosen_monitor(monitors, s.monitor), &primary(monitors));

    s.monitor = "\\\\.\\display1";
    // The setting is written in lower case and still finds DISPLAY1, so device names are compared
    // without regard to case. DISPLAY1 is monitors[1], hence position 2.
    EXPECT_EQ(monitor_choices(monitors, s).selected, 2u);
    s.monitor = "\\\\.\\DISPLAY3";  // not connected: entry 0, the setting stays
    EXPECT_EQ(monitor_choices(monitors, s).selected, 0u);
    EXPECT_EQ(s.monitor, "\\\\.\\DISPLAY3");

    // Without monitors the list still has its first entry, so there is something to select.
    EXPECT_EQ(monitor_choices({}, default_settings()), (ChoiceList{{"Primary monitor"}, 0}));
}

TEST(DisplayModel, WindowSizesFitTheWorkArea) {
    const auto monitors = two_monitors();
    struct Case {
        uint32_t width, height;
        Labels labels;
        size_t selected;
    };
    // The presets that fit the primary monitor's work area, after the automatic entry. 1920 x 1080
    // equals the whole screen and is not among them.
    const Labels fitting{"Automatic", "1280 x 720", "1366 x 768", "1600 x 900"};
    // A size that is no preset is appended, not sorted in, so it is at position 4, after the four
    // usual entries.
    auto with = [&](std::string extra) {
        Labels l = fitting;
        l.push_back(extra);
        return l;
    };
    const Case cases[] = {
        {0, 0, fitting, 0},
        {0, 700, fitting, 0},  // automatic whatever the height holds
        {1366, 768, fitting, 2},
        {1000, 700, with("1000 x 700"), 4},
        {1920, 1080, with("1920 x 1080"), 4},  // set by hand: kept although it does not fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Settings s = default_settings();
        s.window_width = c.width;
        s.window_height = c.height;
        const WindowSizeChoices choices = window_size_choices(primary(monitors), s);
        EXPECT_EQ(choices.list.labels, c.labels);
        EXPECT_EQ(choices.list.selected, c.selected);
        // Labels and sizes must be equally long, because the position chosen in the one is used as
        // the index into the other.
        EXPECT_EQ(choices.sizes.size(), c.labels.size());
        // The automatic entry is stored as 0x0, so a width of 0 in the settings means that the
        // window size is automatic.
        EXPECT_EQ(choices.sizes[0], (PixelSize{0, 0}));
    }
    // The whole preset list on a large screen.
    MonitorInfo big = wide(monitors);
    // Only the work area is enlarged; the copy keeps its other values. The longer list thus comes
    // from the work area alone. The last preset equals it exactly, so a size that just fits is
    // offered.
    big.work_width = 3840;
    big.work_height = 2160;
    EXPECT_EQ(window_size_choices(big, default_settings()).list.labels,
              (Labels{"Automatic", "1280 x 720", "1366 x 768", "1600 x 900", "1920 x 1080", "2560 x 1440",
                      "3200 x 1800", "3840 x 2160"}));
}

TEST(DisplayModel, FullscreenAndRefreshLists) {
    const auto monitors = two_monitors();
    Settings s = default_settings();
    FullscreenChoices full = fullscreen_choices(primary(monitors), s);
    EXPECT_EQ(full.list, (ChoiceList{{"Desktop (1920x1080)", "1920 x 1080", "1280 x 720"}, 0}));
    // The desktop entry has a place of its own here, an empty optional, so a position in the list
    // is directly the index into sizes.
    EXPECT_EQ(full.sizes, (std::vector<std::optional<PixelSize>>{std::nullopt, PixelSize{1920, 1080},
                                                                  PixelSize{1280, 720}}));
    RefreshChoices rates = refresh_choices(primary(monitors), s);
    EXPECT_EQ(rates.list, (ChoiceList{{"Desktop (144 Hz)", "144 Hz", "60 Hz"}, 0}));
    // Unlike the sizes, the rates have no element for the desktop entry. Position p of the list
    // stands for rates[p - 1]: 60 Hz is entry 2 but rates[1].
    EXPECT_EQ(rates.rates, (std::vector<uint32_t>{144, 60}));

    struct Case {
        std::optional<PixelSize> resolution;
        uint32_t refresh;
        size_t full_selected;
        Labels rate_labels;
        size_t rate_selected;
    };
    // The rates offered are those of the chosen size. 60 Hz is entry 2 for the desktop size but
    // entry 1 for 1280x720, which has no 144 Hz. A stored size or rate that the monitor lacks
    // selects entry 0.
    const Case cases[] = {
        {std::nullopt, 60, 0, {"Desktop (144 Hz)", "144 Hz", "60 Hz"}, 2},
        {std::nullopt, 75, 0, {"Desktop (144 Hz)", "144 Hz", "60 Hz"}, 0},  // a rate the size lacks
        {PixelSize{1280, 720}, 60, 2, {"Desktop (144 Hz)", "60 Hz"}, 1},
        {PixelSize{1920, 1080}, 144, 1, {"Desktop (144 Hz)", "144 Hz", "60 Hz"}, 1},
        // A size the monitor lacks shows the desktop entry, and its rates are
        // those of that size: none.
        {PixelSize{1024, 768}, 60, 0, {"Desktop (144 Hz)"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution ? size_text(*c.resolution) : "desktop");
        s.resolution = c.resolution;
        s.refresh_rate = c.refresh;
        EXPECT_EQ(fullscreen_choices(primary(monitors), s).list.selected, c.full_selected);
        const RefreshChoices r = refresh_choices(primary(monitors), s);
        EXPECT_EQ(r.list.labels, c.rate_labels);
        EXPECT_EQ(r.list.selected, c.rate_selected);
        // The one label without a rate is the desktop entry, so the difference is 1 even when the
        // size has no rates at all.
        EXPECT_EQ(r.rates.size() + 1, c.rate_labels.size());
    }
}

TEST(DisplayModel, RenderLabelsShowTheAdaptedSizes) {
    const auto monitors = two_monitors();
    // Borderless on the 2560x1080 screen: the 16:9 presets are widened to 64:27.
    Settings s = default_settings();
    s.display_mode = WindowMode::borderless;
    RenderChoices render = render_choices(wide(monitors), s);
    // The height is kept and the width becomes height * 64 / 27, rounded down to a multiple of 16:
    // 720 gives 1706.7, so 1696, and 1080 gives exactly 2560. The last preset would be 5120 x 2160
    // by that rule, but is shown smaller, at 4432 x 1870, with slightly fewer pixels than
    // 3840x2160.
    EXPECT_EQ(render.list.labels, (Labels{"Same as the display (2560 x 1080)", "1696 x 720", "2128 x 900",
                                          "2560 x 1080", "3408 x 1440", "4256 x 1800", "4432 x 1870"}));
    EXPECT_EQ(render.list.selected, 0u);
    // The entries keep their own sizes: choosing "2560 x 1080" stores 1920x1080.
    EXPECT_EQ(render.sizes[3], (PixelSize{1920, 1080}));
    DisplayLists lists;
    lists.render_sizes = render.sizes;
    // Only render_sizes is filled, which is enough for a choice in the render list. The result
    // nothing means that no other list depends on the render size.
    ASSERT_EQ(apply_display_choice(lists, s, DisplayList::render, 3), DisplayRefresh::nothing);
    EXPECT_EQ(s.render_resolution, (PixelSize{1920, 1080}));
    // The selection is found by the stored 1920x1080, not by the label. Reading the size back from
    // the label would store 2560x1080 and adapt it a second time.
    EXPECT_EQ(render_choices(wide(monitors), s).list.selected, 3u);

    // Windowed on the primary: the picture is the automatic window.
    s = default_settings();
    render = render_choices(primary(monitors), s);
    // With no window size set, the automatic one counts as the picture: 1376 wide and 1376 * 9 /
    // 16 = 774 high. The first render label has to show this same size.
    EXPECT_EQ(picture_size(primary(monitors), s), (PixelSize{1376, 774}));
    EXPECT_EQ(render.list.labels, (Labels{"Same as the display (1376 x 774)", "1280 x 720", "1600 x 900",
                                          "1920 x 1080", "2560 x 1440", "3200 x 1800", "3840 x 2160"}));

    // A size set by hand is added and selected; its label is adapted too
    // (not being 16:9, it stays as it is).
    s.render_resolution = PixelSize{2000, 1000};
    render = render_choices(primary(monitors), s);
    EXPECT_EQ(render.list.labels.back(), "2000 x 1000");
    EXPECT_EQ(render.sizes.back(), (PixelSize{2000, 1000}));
    // There are seven usual entries at positions 0 to 6, so the added size is at 7.
    EXPECT_EQ(render.list.selected, 7u);

    // Fullscreen: a set resolution is the picture; at desktop the desktop is.
    s.display_mode = WindowMode::fullscreen;
    s.resolution = PixelSize{1280, 720};
    EXPECT_EQ(picture_size(primary(monitors), s), (PixelSize{1280, 720}));
    EXPECT_EQ(render_choices(primary(monitors), s).list.labels[0], "Same as the display (1280 x 720)");
    // An empty resolution means the desktop's own, so the picture returns to 1920x1080.
    s.resolution.reset();
    EXPECT_EQ(picture_size(primary(monitors), s), (PixelSize{1920, 1080}));
    // A chosen shape applies even where the screen has another.
    s.game_settings["aspect_ratio"] = "21:9";
    EXPECT_EQ(render_choices(primary(monitors), s).list.labels[0], "Same as the display (1920 x 810)");
    // Entry 3 is the 1920x1080 preset. The setting 21:9 is treated as 64:27: the preset is widened
    // to 1080 * 64 / 27 = 2560, and the 1920 wide picture above gets 1920 * 27 / 64 = 810 lines.
    EXPECT_EQ(render_choices(primary(monitors), s).list.labels[3], "2560 x 1080");
}

TEST(DisplayModel, ModeListsFollowTheDisplayMode) {
    Settings s = default_settings();
    // The first flag is on only for a window and the other two only for fullscreen. Borderless
    // turns all three off, since neither a window size nor a monitor mode applies to it.
    const std::pair<WindowMode, ModeListsEnabled> cases[] = {
        {WindowMode::windowed, {true, false, false}},
        {WindowMode::borderless, {false, false, false}},
        {WindowMode::fullscreen, {false, true, true}},
    };
    for (const auto& [mode, enabled] : cases) {
        s.display_mode = mode;
        EXPECT_EQ(mode_lists_enabled(s), enabled);
    }
}

TEST(DisplayModel, HdrChoices) {
    const Labels usual{"Off (SDR output)",
                       "Auto, as bright as Windows' SDR content",
                       "Auto, white at 100 nits",
                       "Auto, white at 150 nits",
                       "Auto, white at 200 nits (default)",
                       "Auto, white at 250 nits",
                       "Auto, white at 300 nits",
                       "Auto, white at 400 nits"};
    Settings s = default_settings();
    // 200 is already among the usual levels, so the list has these eight entries and the game's
    // HDR, nine in all, with 200 at position 4.
    ChoiceList list = hdr_list_choices(hdr_choices(200), s);
    Labels expected = usual;
    expected.push_back("The game's own HDR (experimental)");
    EXPECT_EQ(list, (ChoiceList{expected, 4}));

    // A level of its own comes ninth, before the game's HDR.
    s.hdr_white = 350;
    const std::vector<HdrChoice> entries = hdr_choices(350);
    // Has to stop the test on failure, because entries[8] is read below. The count is the nine
    // usual entries and one for 350.
    ASSERT_EQ(entries.size(), 10u);
    // Off and the game's HDR carry the current white level with them. Choosing either therefore
    // writes back the level that was already set.
    EXPECT_EQ(entries.front(), (HdrChoice{HdrMode::off, 350}));
    EXPECT_EQ(entries[8], (HdrChoice{HdrMode::automatic, 350}));
    EXPECT_EQ(entries.back(), (HdrChoice{HdrMode::game, 350}));
    list = hdr_list_choices(entries, s);
    EXPECT_EQ(list.labels[8], "Auto, white at 350 nits");
    EXPECT_EQ(list.selected, 8u);
    s.hdr = HdrMode::off;
    // The white level is still 350, so for off and for the game's HDR the mode alone decides what
    // is selected.
    EXPECT_EQ(hdr_list_choices(entries, s).selected, 0u);
    s.hdr = HdrMode::game;
    EXPECT_EQ(hdr_list_choices(entries, s).selected, 9u);
    s.hdr = HdrMode::automatic;
    s.hdr_white = 0;
    EXPECT_EQ(hdr_list_choices(hdr_choices(0), s).selected, 1u);
    // Level 0 is the entry that follows Windows' SDR brightness. It is among the usual ones, so
    // nothing is added.
    EXPECT_EQ(hdr_choices(0).size(), 9u);

    // Off and the game's HDR keep the white level; an auto entry sets it.
    DisplayLists lists;
    // These entries were made for 350, so the game's HDR is at position 9 and not 8. Positions are
    // only valid for the list they were taken from.
    lists.hdr_list = entries;
    s = default_settings();
    s.hdr_white = 350;
    apply_display_choice(lists, s, DisplayList::hdr, 0);
    EXPECT_EQ(s.hdr, HdrMode::off);
    EXPECT_EQ(s.hdr_white, 350u);
    apply_display_choice(lists, s, DisplayList::hdr, 9);
    EXPECT_EQ(s.hdr, HdrMode::game);
    EXPECT_EQ(s.hdr_white, 350u);
    apply_display_choice(lists, s, DisplayList::hdr, 1);
    EXPECT_EQ(s.hdr, HdrMode::automatic);
    EXPECT_EQ(s.hdr_white, 0u);
    // Beyond the list nothing is stored.
    s.hdr = HdrMode::game;
    // Position 10 is one past the last entry. This list then leaves the settings alone, unlike the
    // monitor and size lists, which fall back to their first entry.
    EXPECT_EQ(apply_display_choice(lists, s, DisplayList::hdr, 10), DisplayRefresh::nothing);
    EXPECT_EQ(s.hdr, HdrMode::game);
    EXPECT_EQ(s.hdr_white, 0u);
}

TEST(DisplayModel, GpuListSelectsTheCardTheGameWouldPick) {
    const std::vector<std::string> names{"llvmpipe (LLVM 15.0.6, 256 bits)", "NVIDIA GeForce RTX 3060",
                                         "AMD Radeon RX 6600"};
    struct Case {
        std::string gpu;
        size_t selected;
    };
    // The setting may be any part of a card's name, in upper or lower case, and the first match
    // wins. The entry is one more than the card's index, because Automatic comes first. A skips
    // llvmpipe, whose name has no such letter, and finds NVIDIA at 2. Intel is in none of the
    // names and shows Automatic.
    const Case cases[] = {{"auto", 0}, {"AUTO", 0}, {"geforce", 2}, {"NVIDIA GeForce RTX 3060", 2},
                          {"rx", 3},
                          {"A", 2},  // the first name that holds it
                          {"Intel", 0}, {"llvmpipe", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gpu);
        Settings s = default_settings();
        s.gpu = c.gpu;
        const ChoiceList list = gpu_choices(names, s);
        EXPECT_EQ(list.labels.size(), 4u);
        EXPECT_EQ(list.labels[0], "Automatic");
        EXPECT_EQ(list.selected, c.selected);
    }
    EXPECT_EQ(gpu_choices({}, default_settings()), (ChoiceList{{"Automatic"}, 0}));
}

TEST(DisplayModel, WhatEachChoiceStores) {
    DisplayLists lists;
    lists.monitors = two_monitors();
    lists.gpu_names = {"llvmpipe (LLVM 15.0.6, 256 bits)"};
    // Most cases begin away from the values that the fallbacks store: a set resolution, a 60 Hz
    // rate and a window size. A choice that forgot to reset one of them would leave it visible.
    const Settings start = [] {
        Settings s = default_settings();
        s.resolution = PixelSize{1280, 720};
        s.refresh_rate = 60;
        s.window_width = 1000;
        s.window_height = 700;
        return s;
    }();
    // All lists are made from start, as the positions below assume. 1000x700 is no preset, so it
    // becomes entry 4 of the window sizes.
    lists.window_sizes = window_size_choices(lists.monitors[0], start).sizes;
    lists.fullscreen_sizes = fullscreen_choices(lists.monitors[0], start).sizes;
    // For 1280x720 the fixture has 60 Hz only. That makes 1 the last valid position in the refresh
    // list, and 2 already falls back to the desktop rate.
    lists.refresh_list = refresh_choices(lists.monitors[0], start).rates;
    lists.render_sizes = render_choices(lists.monitors[0], start).sizes;
    lists.hdr_list = hdr_choices(start.hdr_white);

    using Check = void (*)(const Settings&);
    struct Case {
        DisplayList list;
        // Signed, because a list without a selection reports -1.
        long long p;
        // Names the lists the page has to fill again after the choice. It is the same for a
        // position outside the list, since the fallback may have changed the setting as well.
        DisplayRefresh refresh;
        // A plain function pointer is enough because the lambdas below capture nothing; they see
        // only the settings passed to them.
        Check check;
    };
    // Positions outside a list end differently by list. Display mode and vsync take the nearest
    // entry: 7 gives fullscreen, -1 windowed and 5 fast. The others here go to a fixed value: the
    // primary monitor, the automatic window, the desktop size and rate, no render size,
    // FrameCap::game, NewShaders::wait and the automatic card.
    const Case cases[] = {
        {DisplayList::display_mode, 1, DisplayRefresh::rate_choices,
         [](const Settings& s) { EXPECT_EQ(s.display_mode, WindowMode::borderless); }},
        {DisplayList::display_mode, 7, DisplayRefresh::rate_choices,
         [](const Settings& s) { EXPECT_EQ(s.display_mode, WindowMode::fullscreen); }},
        {DisplayList::display_mode, -1, DisplayRefresh::rate_choices,
         [](const Settings& s) { EXPECT_EQ(s.display_mode, WindowMode::windowed); }},
        // Another monitor: its own modes, so the fullscreen size and rate go back to the desktop.
        {DisplayList::monitor, 2, DisplayRefresh::monitor_choices,
         [](const Settings& s) {
             // Entry 2 is monitors[1], as entry 0 is the primary one. The device name is stored,
             // not the label.
             EXPECT_EQ(s.monitor, "\\\\.\\DISPLAY1");
             EXPECT_FALSE(s.resolution);
             EXPECT_EQ(s.refresh_rate, 0u);
         }},
        {DisplayList::monitor, 0, DisplayRefresh::monitor_choices,
         [](const Settings& s) {
             // Stores the word and not a device name, so the setting follows whichever monitor is
             // primary later on.
             EXPECT_EQ(s.monitor, "primary");
             EXPECT_FALSE(s.resolution);
         }},
        {DisplayList::monitor, 3, DisplayRefresh::monitor_choices,
         [](const Settings& s) { EXPECT_EQ(s.monitor, "primary"); }},
        {DisplayList::window_size, 1, DisplayRefresh::render_choices,
         [](const Settings& s) {
             EXPECT_EQ(s.window_width, 1280u);
             EXPECT_EQ(s.window_height, 720u);
         }},
        {DisplayList::window_size, 4, DisplayRefresh::render_choices,
         [](const Settings& s) { EXPECT_EQ(s.window_width, 1000u); }},
        {DisplayList::window_size, 9, DisplayRefresh::render_choices,
         [](const Settings& s) {
             EXPECT_EQ(s.window_width, 0u);
             EXPECT_EQ(s.window_height, 0u);
         }},
        {DisplayList::fullscreen, 1, DisplayRefresh::rate_choices,
         [](const Settings& s) {
             EXPECT_EQ(s.resolution, (PixelSize{1920, 1080}));
             // Start had 60 Hz. A new size drops the rate, because the rates on offer belong to
             // the size.
             EXPECT_EQ(s.refresh_rate, 0u);
         }},
        {DisplayList::fullscreen, 0, DisplayRefresh::rate_choices,
         [](const Settings& s) { EXPECT_FALSE(s.resolution); }},
        {DisplayList::fullscreen, 5, DisplayRefresh::rate_choices,
         [](const Settings& s) { EXPECT_FALSE(s.resolution); }},
        {DisplayList::refresh_rate, 1, DisplayRefresh::nothing, [](const Settings& s) { EXPECT_EQ(s.refresh_rate, 60u); }},
        {DisplayList::refresh_rate, 0, DisplayRefresh::nothing, [](const Settings& s) { EXPECT_EQ(s.refresh_rate, 0u); }},
        {DisplayList::refresh_rate, 2, DisplayRefresh::nothing, [](const Settings& s) { EXPECT_EQ(s.refresh_rate, 0u); }},
        {DisplayList::render, 1, DisplayRefresh::nothing,
         [](const Settings& s) { EXPECT_EQ(s.render_resolution, (PixelSize{1280, 720})); }},
        {DisplayList::render, 99, DisplayRefresh::nothing, [](const Settings& s) { EXPECT_FALSE(s.render_resolution); }},
        {DisplayList::vsync, 1, DisplayRefresh::nothing, [](const Settings& s) { EXPECT_EQ(s.vsync, Vsync::off); }},
        {DisplayList::vsync, 5, DisplayRefresh::nothing, [](const Settings& s) { EXPECT_EQ(s.vsync, Vsync::fast); }},
        {DisplayList::frame_cap, 1, DisplayRefresh::nothing,
         [](const Settings& s) { EXPECT_EQ(s.frame_cap, FrameCap::fps60); }},
        {DisplayList::frame_cap, 2, DisplayRefresh::nothing,
         [](const Settings& s) { EXPECT_EQ(s.frame_cap, FrameCap::off); }},
        {DisplayList::frame_cap, 3, DisplayRefresh::nothing,
         [](const Settings& s) { EXPECT_EQ(s.frame_cap, FrameCap::game); }},
        {DisplayList::new_shaders, 1, DisplayRefresh::nothing,
         [](const Settings& s) { EXPECT_EQ(s.new_shaders, NewShaders::skip); }},
        {DisplayList::new_shaders, 2, DisplayRefresh::nothing,
         [](const Settings& s) { EXPECT_EQ(s.new_shaders, NewShaders::wait); }},
        {DisplayList::gpu, 1, DisplayRefresh::nothing,
         [](const Settings& s) { EXPECT_EQ(s.gpu, "llvmpipe (LLVM 15.0.6, 256 bits)"); }},
        {DisplayList::gpu, 2, DisplayRefresh::nothing, [](const Settings& s) { EXPECT_EQ(s.gpu, "auto"); }},
        {DisplayList::gpu, -1, DisplayRefresh::nothing, [](const Settings& s) { EXPECT_EQ(s.gpu, "auto"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.list)) + " at " + std::to_string(c.p));
        // A fresh copy for each case, so no case depends on the order of the table.
        Settings s = start;
        // Gives the card a value other than auto, so the two fallback cases must really overwrite
        // it.
        if (c.list == DisplayList::gpu) s.gpu = "nvidia";
        EXPECT_EQ(apply_display_choice(lists, s, c.list, c.p), c.refresh);
        c.check(s);
    }
}

// Every entry of every list, chosen, is what the page selects when it is
// filled again from the stored settings: no list stores one value and shows
// another.
TEST(DisplayModel, EveryChoiceRoundTrips) {
    const std::vector<MonitorInfo> monitors = two_monitors();
    const std::vector<std::string> gpus{"llvmpipe (LLVM 15.0.6, 256 bits)", "Radeon RX 7600"};
    // The page's lists for these settings, as it fills them.
    const auto page_lists = [&](const Settings& s) {
        const MonitorInfo& monitor = monitors[std::min<size_t>(monitor_choices(monitors, s).selected, 1)];
        DisplayLists lists;
        lists.monitors = monitors;
        lists.gpu_names = gpus;
        lists.window_sizes = window_size_choices(monitor, s).sizes;
        lists.fullscreen_sizes = fullscreen_choices(monitor, s).sizes;
        lists.refresh_list = refresh_choices(monitor, s).rates;
        lists.render_sizes = render_choices(monitor, s).sizes;
        // Uses the level in these settings, because a level of its own adds an entry and shifts
        // the game's HDR by one.
        lists.hdr_list = hdr_choices(s.hdr_white);
        return lists;
    };
    const auto shown = [&](const Settings& s, DisplayList list) {
        const MonitorInfo& monitor = monitors[std::min<size_t>(monitor_choices(monitors, s).selected, 1)];
        switch (list) {
            case DisplayList::display_mode: return display_mode_choices(s);
            case DisplayList::monitor: return monitor_choices(monitors, s);
            case DisplayList::window_size: return window_size_choices(monitor, s).list;
            case DisplayList::fullscreen: return fullscreen_choices(monitor, s).list;
            case DisplayList::refresh_rate: return refresh_choices(monitor, s).list;
            case DisplayList::render: return render_choices(monitor, s).list;
            case DisplayList::vsync: return vsync_choices(s);
            case DisplayList::frame_cap: return frame_cap_choices(s);
            case DisplayList::new_shaders: return new_shaders_choices(s);
            case DisplayList::hdr: return hdr_list_choices(page_lists(s).hdr_list, s);
            case DisplayList::gpu: return gpu_choices(gpus, s);
        }
        // Reached only for a value with no case above. Such a list has no labels, so the ASSERT_GT
        // below fails for a list that is counted but has no case here.
        return ChoiceList{};
    };
    Settings start = default_settings();
    start.display_mode = WindowMode::fullscreen;
    for (size_t l = 0; l < DISPLAY_LIST_COUNT; ++l) {
        const auto list = static_cast<DisplayList>(l);
        const size_t count = shown(start, list).labels.size();
        ASSERT_GT(count, 0u) << l;
        for (size_t p = 0; p < count; ++p) {
            // Each entry is chosen from the same start, so a result cannot depend on the entry
            // tried before it.
            Settings s = start;
            // The lists are made from the settings before the choice, as on the page, where the
            // user picks from what is already shown.
            apply_display_choice(page_lists(s), s, list, static_cast<long long>(p));
            // The list is made again from the changed settings. Its order may depend on the value
            // just stored, so this checks the whole path and not only the stored value.
            EXPECT_EQ(shown(s, list).selected, p) << "list " << l << ", entry " << p;
        }
    }
}

// A setting's list fills and stores from its one table: what it stores, it
// shows selected, whatever the setting was before.
TEST(DisplayModel, SettingListsRoundTrip) {
    for (const SettingList* list : {&VSYNC_LIST, &FRAME_CAP_LIST, &NEW_SHADERS_LIST}) {
        const size_t count = list->choices(default_settings()).labels.size();
        ASSERT_GT(count, 1u);
        // Runs through every pair of old and new entry, 3 * 3 = 9 for vsync. A choice that worked
        // only from the default value would fail for one of them.
        for (size_t before = 0; before < count; ++before) {
            for (size_t p = 0; p < count; ++p) {
                Settings s = default_settings();
                list->choose(s, static_cast<long long>(before));
                list->choose(s, static_cast<long long>(p));
                // The old value must leave no trace: only the second choice decides the selection.
                EXPECT_EQ(list->choices(s).selected, p);
            }
        }
    }
}

TEST(DisplayModel, NoMonitorsLeaveOnlyThePrimaryEntry) {
    DisplayLists lists;  // what a machine without monitors gives the page
    Settings s = default_settings();
    s.monitor = "\\\\.\\DISPLAY2";
    EXPECT_EQ(monitor_choices(lists.monitors, s), (ChoiceList{{"Primary monitor"}, 0}));
    // With no monitor there is nothing to point to, so a caller must test for null before it asks
    // for sizes or rates.
    EXPECT_EQ(chosen_monitor(lists.monitors, s.monitor), nullptr);
    // The empty lists give no selection (-1); every choice falls back.
    apply_display_choice(lists, s, DisplayList::monitor, 0);
    // The fallback replaces the stored DISPLAY2, even though the monitor vector is empty.
    EXPECT_EQ(s.monitor, "primary");
    s.window_width = 1280;
    apply_display_choice(lists, s, DisplayList::window_size, -1);
    // The vector of sizes is empty here, so not even its first element can be read; the automatic
    // size has to come from elsewhere.
    EXPECT_EQ(s.window_width, 0u);
    s.render_resolution = PixelSize{1280, 720};
    apply_display_choice(lists, s, DisplayList::render, -1);
    EXPECT_FALSE(s.render_resolution);
}

TEST(DisplayModel, Volume) {
    EXPECT_EQ(volume_text(37), "37%");
    EXPECT_EQ(volume_text(100), "100%");
    // A slider position outside 0 to 100 is limited to the nearer end: -5 gives 0 and 150 gives
    // 100.
    EXPECT_EQ(slider_volume(-5), 0u);
    EXPECT_EQ(slider_volume(37), 37u);
    EXPECT_EQ(slider_volume(150), 100u);
}

}  // namespace
}  // namespace qmr

namespace qmr {
namespace {

// The page's entries come from the catalogue, in the launcher's language.
TEST(DisplayModel, EntriesSpeakTheLaunchersLanguage) {
    // Sets language 0 again when the test ends, however it ends. The language set below is not
    // tied to a scope and would otherwise reach later tests that compare English labels.
    struct English {
        ~English() { set_ui_language(0); }
    } back_to_english;
    set_ui_language(13);  // Turkish writes the percent sign first
    // text_in names its language outright, while the page uses the one set above. Comparing the
    // two shows that the page follows the setting, without repeating the translation here.
    EXPECT_EQ(display_mode_choices(default_settings()).labels[0], text_in(13, Text::windowed));
    EXPECT_EQ(volume_text(37), "%37");
    // The expected label is the catalogue's pattern with its nits field filled in, so the number's
    // place in the sentence is left to each language.
    EXPECT_EQ(hdr_label({HdrMode::automatic, 350}), fill_fields(text_in(13, Text::hdr_auto_nits), {{"nits", "350"}}));
}

}  // namespace
}  // namespace qmr
