// The real Display page in the real main window, driven as Windows drives it:
// a selection change arrives as CBN_SELCHANGE, the slider as WM_HSCROLL.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "tests/support/monitor_fixtures.h"

#include "base/path.h"
#include "base/text.h"
#include "launcher/win32/window/app.h"
#include "launcher/win32/window/launcher_window.h"
#include "tests/support/temp_dir.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"

namespace qmr::win32 {
namespace {

namespace fs = std::filesystem;

// The shared pair of monitors, without the primary one's name.
std::vector<MonitorInfo> two_monitors() {
    // The loop clears the name of both entries, not just the primary one's, so the labels the
    // tests compare hold only device, size, rate and the primary mark.
    std::vector<MonitorInfo> monitors = test::two_monitors();
    for (MonitorInfo& m : monitors) m.monitor_name.clear();
    return monitors;
}

// A test writes settings.txt first if it needs one, then calls start(), and only then touches
// state() or the controls. From there it acts through window messages and checks three things: the
// controls, the launcher's settings in memory and the file on disk.
class DisplayPageTest : public test::LauncherTest {
protected:
    // Page 1 is the index that state().page_controls[1] uses below.
    void start() { LauncherTest::start({"qmr-launcher.exe", "--page", "1"}); }
    // The page as it would be on a machine with these monitors.
    void use_monitors(std::vector<MonitorInfo> monitors) {
        // This has to follow start(), which leaves the machine's real monitors in the state.
        // Replacing the list changes nothing on screen until the refresh fills the page from it.
        state().display.monitors = std::move(monitors);
        refresh_display_page(state());
    }
    LauncherWindow& state() { return w(); }
    std::string status() { return window_text(control(ID_STATUS)); }
    std::vector<std::string> items(int id) { return test::combo_items(control(id)); }
    // Gives CB_ERR, which is -1, when nothing is selected.
    LRESULT selected(int id) { return SendMessageW(control(id), CB_GETCURSEL, 0, 0); }
    bool enabled(int id) { return IsWindowEnabled(control(id)) != FALSE; }
    // What the player does: pick an entry, and the list tells its parent.
    void choose(int id, int position, int code = CBN_SELCHANGE) {
        // CB_SETCURSEL does not notify the parent, so the notification has to be sent by hand.
        // SendMessageW returns only after the window has handled it, so a test can check the
        // result on its next line.
        SendMessageW(control(id), CB_SETCURSEL, position, 0);
        SendMessageW(session->window(), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control(id)));
    }
    // Reads the file afresh on each call, so a test sees what was really written and not what the
    // launcher holds in memory.
    Settings saved() { return load_settings(home / "settings.txt").settings; }
};

TEST_F(DisplayPageTest, ControlsInCreationOrder) {
    start();
    struct Expected {
        const char* window_class;
        // Null where the text is not compared: the lists and the graphics card's status line.
        const char* text;
        int id;
        // In units of 96 DPI. A height of 0 means the height is not checked, as for the lists.
        Rect96 rect;
    };
    // Runs parallel to ids: labels[i] is the label of the list ids[i]. The ids are not in numeric
    // order, so a new row needs its entry at the same place in both arrays.
    const char* labels[] = {"Display mode:", "Monitor:",         "Window size:", "Fullscreen resolution:",
                            "Refresh rate:", "Render resolution:", "Vertical sync:", "Frame-rate limit:",
                            "New shaders:",  "HDR output:",      "Graphics card:"};
    const int ids[] = {201, 202, 203, 204, 205, 216, 206, 209, 217, 218, 212};
    std::vector<Expected> expected;
    // Each row adds a label and then its list, 34 units below the row before. Row 10, the graphics
    // card, has its label at 60 + 340 = 400 and its list at 396. With the four controls after the
    // loop the page has 26.
    for (int i = 0; i < 11; ++i) {
        expected.push_back({"Static", labels[i], -1, {32, 60 + 34 * i, 170, 20}});
        expected.push_back({"ComboBox", nullptr, ids[i], {210, 56 + 34 * i, 330, 0}});
    }
    expected.push_back({"Static", nullptr, 213, {210, 426, 554, 34}});
    expected.push_back({"Static", "Volume:", -1, {32, 466, 170, 20}});
    expected.push_back({"msctls_trackbar32", "", 214, {204, 460, 280, 30}});
    expected.push_back({"Static", "100%", 215, {492, 466, 60, 20}});

    const std::vector<HWND>& page = state().page_controls[1];
    // Has to stop the test on a mismatch, because the loop below indexes expected with the
    // positions of page.
    ASSERT_EQ(page.size(), expected.size());
    const uint32_t dpi = state().dpi;
    for (size_t i = 0; i < page.size(); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(i);
        wchar_t name[64] = {};
        GetClassNameW(page[i], name, 64);
        // Window class names do not depend on case, so both sides are lowered before comparing.
        EXPECT_EQ(ascii_lower(from_wide(name)), ascii_lower(e.window_class));
        if (e.text) {
            EXPECT_EQ(window_text(page[i]), e.text);
        }
        EXPECT_EQ(GetDlgCtrlID(page[i]), e.id);
        EXPECT_TRUE(IsWindowVisible(page[i]));
        const RECT r = test::child_rect(page[i]);
        // The expected values are scaled to the window's DPI, so the test holds on any screen: at
        // 144 DPI a left edge of 210 becomes 315.
        EXPECT_EQ(r.left, scale_to_dpi(e.rect.x, dpi));
        EXPECT_EQ(r.top, scale_to_dpi(e.rect.y, dpi));
        EXPECT_EQ(r.right - r.left, scale_to_dpi(e.rect.width, dpi));
        if (e.rect.height) {
            EXPECT_EQ(r.bottom - r.top, scale_to_dpi(e.rect.height, dpi));
        }
    }
    HWND slider = control(ID_VOLUME_SLIDER);
    EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMIN, 0, 0), 0);
    EXPECT_EQ(SendMessageW(slider, TBM_GETRANGEMAX, 0, 0), 100);
    // No settings file was written, so this is the default volume.
    EXPECT_EQ(SendMessageW(slider, TBM_GETPOS, 0, 0), 100);
}

// Every entry of every list fits the closed list beside its arrow, and every
// label its column, in the page's own font.
TEST_F(DisplayPageTest, EveryTextFits) {
    // Neither value is among the standard entries, so each adds one of its own to its list, and
    // those are measured too.
    test::write_file(home / "settings.txt", "hdr_white = 350\r\nwindow_width = 1000\r\nwindow_height = 700\r\n");
    start();
    std::vector<MonitorInfo> monitors = two_monitors();
    monitors[0].monitor_name = "Generic Non-PnP Monitor";  // the longest name Wine gives
    monitors[0].desktop_width = 3840;
    monitors[0].desktop_height = 2160;
    // The real monitors are copied out of the state here, before use_monitors() replaces that
    // list.
    for (const MonitorInfo& real : state().display.monitors) monitors.push_back(real);
    // Set before use_monitors(), whose refresh puts these names into the list.
    state().display.gpu_names = {"llvmpipe (LLVM 15.0.6, 256 bits)", "NVIDIA GeForce RTX 4090 Laptop GPU"};
    use_monitors(monitors);

    HDC dc = GetDC(session->window());
    // GetTextExtentPoint32W measures in the font selected into the device context. Without this
    // line the widths would be those of the default font.
    SelectObject(dc, state().normal_font.get());
    auto text_width = [&](const std::string& text) {
        const std::wstring wide = to_wide(text);
        SIZE size{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
    };
    // The arrow (or the opened list's scroll bar) and the margins.
    const int margins = GetSystemMetrics(SM_CXVSCROLL) + 6;
    for (const auto& [id, list] : state().display.lists) {
        RECT r;
        GetClientRect(list, &r);
        const std::vector<std::string> entries = test::combo_items(list);
        // What the closed list shows with these settings...
        const LRESULT shown = SendMessageW(list, CB_GETCURSEL, 0, 0);
        // The position is used as an index just below, and CB_ERR would be out of range.
        ASSERT_GE(shown, 0);
        EXPECT_LE(text_width(entries[static_cast<size_t>(shown)]), r.right - margins) << entries[shown];
        // ... and every entry of the opened list.
        const int dropped = static_cast<int>(SendMessageW(list, CB_GETDROPPEDWIDTH, 0, 0));
        EXPECT_GE(dropped, r.right);
        for (const std::string& item : entries) EXPECT_LE(text_width(item), dropped - margins) << item;
    }
    for (HWND control : state().page_controls[1]) {
        // Longer class names, such as the slider's, are cut to 15 characters, which does no harm
        // because the name is only compared with "static".
        wchar_t name[16] = {};
        GetClassNameW(control, name, 16);
        // Leaves the labels and the volume's value. The graphics card's status line is taller than
        // they are and is left out of this one-line measurement.
        if (ascii_lower(from_wide(name)) != "static" || GetDlgCtrlID(control) == ID_GPU_STATUS) continue;
        RECT r;
        GetClientRect(control, &r);
        EXPECT_LE(text_width(window_text(control)), r.right) << window_text(control);
    }
    ReleaseDC(session->window(), dc);
}

TEST_F(DisplayPageTest, FilledFromTheSettings) {
    test::write_file(home / "settings.txt",
                     "display_mode = borderless\r\nvsync = fast\r\nframe_cap = 60\r\nnew_shaders = skip\r\n"
                     "hdr = auto\r\nhdr_white = 350\r\nvolume = 40\r\nwindow_width = 1000\r\nwindow_height = 700\r\n");
    start();
    // Whatever Windows (or Wine) reports, the page offers it behind "Primary monitor".
    ASSERT_EQ(items(ID_MONITOR_LIST).size(), state().display.monitors.size() + 1);
    EXPECT_EQ(items(ID_MONITOR_LIST)[0], "Primary monitor");
    EXPECT_EQ(items(ID_GPU_LIST).size(), state().display.gpu_names.size() + 1);
    // The counts above were checked against the real machine. From here the monitors are fixed, so
    // exact texts can be compared.
    use_monitors(two_monitors());

    EXPECT_EQ(selected(ID_DISPLAY_MODE_LIST), 1);
    EXPECT_EQ(items(ID_MONITOR_LIST), (std::vector<std::string>{"Primary monitor",
                                                                "DISPLAY2 - 1920x1080 @ 144 Hz (primary)",
                                                                "DISPLAY1 - 2560x1080 @ 60 Hz"}));
    EXPECT_EQ(selected(ID_MONITOR_LIST), 0);
    EXPECT_EQ(items(ID_WINDOW_SIZE_LIST),
              (std::vector<std::string>{"Automatic", "1280 x 720", "1366 x 768", "1600 x 900", "1000 x 700"}));
    // 1000 x 700 is not a standard size, so it is added behind the others and selected there.
    EXPECT_EQ(selected(ID_WINDOW_SIZE_LIST), 4);
    EXPECT_EQ(items(ID_FULLSCREEN_LIST), (std::vector<std::string>{"Desktop (1920x1080)", "1920 x 1080", "1280 x 720"}));
    EXPECT_EQ(items(ID_REFRESH_LIST), (std::vector<std::string>{"Desktop (144 Hz)", "144 Hz", "60 Hz"}));
    // In borderless mode the display is the whole desktop, so the 1000 x 700 of the settings plays
    // no part in this text.
    EXPECT_EQ(items(ID_RENDER_LIST)[0], "Same as the display (1920 x 1080)");
    EXPECT_EQ(selected(ID_VSYNC_LIST), 2);
    EXPECT_EQ(selected(ID_FRAME_CAP_LIST), 1);
    EXPECT_EQ(selected(ID_NEW_SHADERS_LIST), 1);
    // Nine standard entries and one for the level of 350 nits, which stands at position 8.
    ASSERT_EQ(items(ID_HDR_LIST).size(), 10u);
    EXPECT_EQ(items(ID_HDR_LIST)[8], "Auto, white at 350 nits");
    EXPECT_EQ(selected(ID_HDR_LIST), 8);
    EXPECT_EQ(SendMessageW(control(ID_VOLUME_SLIDER), TBM_GETPOS, 0, 0), 40);
    EXPECT_EQ(window_text(control(ID_VOLUME_VALUE)), "40%");
    // Borderless: no window size, no fullscreen mode.
    EXPECT_FALSE(enabled(ID_WINDOW_SIZE_LIST));
    EXPECT_FALSE(enabled(ID_FULLSCREEN_LIST));
    EXPECT_FALSE(enabled(ID_REFRESH_LIST));
    EXPECT_TRUE(enabled(ID_RENDER_LIST));
    // Saving goes through this temporary file, and none may be left behind when the page is
    // filled.
    EXPECT_FALSE(fs::exists(home / "settings.txt.tmp"));
}

TEST_F(DisplayPageTest, ChoicesAreSavedAtOnce) {
    start();
    use_monitors(two_monitors());
    EXPECT_TRUE(enabled(ID_WINDOW_SIZE_LIST));
    EXPECT_FALSE(enabled(ID_FULLSCREEN_LIST));

    choose(ID_FRAME_CAP_LIST, 2);
    EXPECT_EQ(status(), "Saved. Applies at the next start.");
    EXPECT_EQ(saved().frame_cap, FrameCap::off);
    // Looks at the raw text as well, since loading the file would not show that the line ends in
    // CR LF.
    EXPECT_NE(test::read_file(home / "settings.txt").find("\r\nframe_cap = off\r\n"), std::string::npos);

    // Fullscreen: the mode lists come on, the window size goes off.
    set_status(state(), "");
    choose(ID_DISPLAY_MODE_LIST, 2);
    EXPECT_EQ(status(), "Saved. Applies at the next start.");
    EXPECT_FALSE(enabled(ID_WINDOW_SIZE_LIST));
    EXPECT_TRUE(enabled(ID_FULLSCREEN_LIST));
    EXPECT_TRUE(enabled(ID_REFRESH_LIST));
    choose(ID_FULLSCREEN_LIST, 2);  // 1280 x 720: only 60 Hz there
    EXPECT_EQ(items(ID_REFRESH_LIST), (std::vector<std::string>{"Desktop (144 Hz)", "60 Hz"}));
    EXPECT_EQ(items(ID_RENDER_LIST)[0], "Same as the display (1280 x 720)");
    // Position 1 is 60 Hz only because the list was just filled again for 1280 x 720. In the
    // desktop's list it was 144 Hz.
    choose(ID_REFRESH_LIST, 1);
    Settings s = saved();
    EXPECT_EQ(s.display_mode, WindowMode::fullscreen);
    EXPECT_EQ(s.resolution, (PixelSize{1280, 720}));
    EXPECT_EQ(s.refresh_rate, 60u);

    // Another monitor: its own lists, fullscreen size and rate back to the desktop.
    choose(ID_MONITOR_LIST, 2);
    s = saved();
    EXPECT_EQ(s.monitor, "\\\\.\\DISPLAY1");
    // An empty resolution and a rate of 0 are how the "Desktop" entries are stored.
    EXPECT_FALSE(s.resolution);
    EXPECT_EQ(s.refresh_rate, 0u);
    EXPECT_EQ(items(ID_FULLSCREEN_LIST), (std::vector<std::string>{"Desktop (2560x1080)", "2560 x 1080", "1920 x 1080"}));
    EXPECT_EQ(selected(ID_FULLSCREEN_LIST), 0);
    EXPECT_EQ(selected(ID_MONITOR_LIST), 2);
    EXPECT_TRUE(enabled(ID_FULLSCREEN_LIST));

    // The render entry for 1920x1080 is labelled as the wide screen shows
    // it, but stores its own size.
    choose(ID_RENDER_LIST, 3);
    EXPECT_EQ(items(ID_RENDER_LIST)[3], "2560 x 1080");
    EXPECT_EQ(saved().render_resolution, (PixelSize{1920, 1080}));

    choose(ID_DISPLAY_MODE_LIST, 1);  // borderless: all three off
    EXPECT_FALSE(enabled(ID_WINDOW_SIZE_LIST));
    EXPECT_FALSE(enabled(ID_FULLSCREEN_LIST));
    EXPECT_FALSE(enabled(ID_REFRESH_LIST));
    choose(ID_DISPLAY_MODE_LIST, 0);  // windowed: the window size only
    EXPECT_TRUE(enabled(ID_WINDOW_SIZE_LIST));
    EXPECT_FALSE(enabled(ID_FULLSCREEN_LIST));
    EXPECT_FALSE(enabled(ID_REFRESH_LIST));
    choose(ID_WINDOW_SIZE_LIST, 1);
    EXPECT_EQ(saved().window_width, 1280u);
    // In windowed mode the size of the display is that of the window, so this entry follows the
    // window size just chosen.
    EXPECT_EQ(items(ID_RENDER_LIST)[0], "Same as the display (1280 x 720)");

    choose(ID_VSYNC_LIST, 1);
    choose(ID_NEW_SHADERS_LIST, 1);
    state().display.gpu_names = {"Made-up Card 9000"};
    refresh_display_page(state());
    // The cards start at position 1, behind the list's first entry.
    choose(ID_GPU_LIST, 1);
    s = saved();
    EXPECT_EQ(s.vsync, Vsync::off);
    EXPECT_EQ(s.new_shaders, NewShaders::skip);
    EXPECT_EQ(s.gpu, "Made-up Card 9000");
    // Compares the whole of the settings, so a field that is lost between memory and file shows up
    // even if no line above names it.
    EXPECT_EQ(s, state().settings);
}

TEST_F(DisplayPageTest, OnlySelectionChangesOfItsListsSave) {
    start();
    // The entry does change here, but the code only says that the list was opened, so nothing may
    // be saved.
    choose(ID_VSYNC_LIST, 1, CBN_DROPDOWN);
    // The right code from a control of the page that is not a list, then from an id that none of
    // its controls has.
    SendMessageW(session->window(), WM_COMMAND, MAKEWPARAM(ID_GPU_STATUS, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(control(ID_GPU_STATUS)));
    SendMessageW(session->window(), WM_COMMAND, MAKEWPARAM(299, CBN_SELCHANGE), 0);
    // Starting the launcher writes no file, so its absence proves that no message above led to a
    // save.
    EXPECT_FALSE(fs::exists(home / "settings.txt"));
    EXPECT_EQ(status(), "");
}

TEST_F(DisplayPageTest, HdrListStaysUntilThePageIsFilledAgain) {
    test::write_file(home / "settings.txt", "hdr_white = 350\r\n");
    start();
    choose(ID_HDR_LIST, 4);  // "Auto, white at 200 nits (default)"
    EXPECT_EQ(saved().hdr_white, 200u);
    // The player's own level is still there to go back to.
    ASSERT_EQ(items(ID_HDR_LIST).size(), 10u);
    EXPECT_EQ(selected(ID_HDR_LIST), 4);
    choose(ID_HDR_LIST, 8);
    EXPECT_EQ(saved().hdr_white, 350u);
    choose(ID_HDR_LIST, 0);
    EXPECT_EQ(saved().hdr, HdrMode::off);
    // Switching HDR off leaves the white level alone. Position 1 below stores a level of 0
    // instead.
    EXPECT_EQ(saved().hdr_white, 350u);
    choose(ID_HDR_LIST, 1);
    EXPECT_EQ(saved().hdr_white, 0u);
    // Filled again (as after a reset), the list is that of the new level.
    refresh_display_page(state());
    // The stored level is now 0 and needs no entry of its own, so the one for 350 nits is gone and
    // 9 of the 10 remain.
    EXPECT_EQ(items(ID_HDR_LIST).size(), 9u);
    EXPECT_EQ(selected(ID_HDR_LIST), 1);
}

TEST_F(DisplayPageTest, VolumeSlider) {
    start();
    HWND slider = control(ID_VOLUME_SLIDER);
    // TBM_SETPOS moves the slider without telling the parent, so the scroll message is sent
    // separately.
    SendMessageW(slider, TBM_SETPOS, TRUE, 37);
    SendMessageW(session->window(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 37), reinterpret_cast<LPARAM>(slider));
    EXPECT_EQ(saved().volume, 37u);
    EXPECT_EQ(window_text(control(ID_VOLUME_VALUE)), "37%");
    EXPECT_EQ(status(), "");  // no "Saved." for the slider

    // No change, no save; scroll messages of other controls are not the slider's.
    fs::remove(home / "settings.txt");
    // The slider still stands at the saved 37. With the file removed, even a save of the same
    // value would bring it back.
    SendMessageW(session->window(), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(slider));
    SendMessageW(session->window(), WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
    EXPECT_FALSE(fs::exists(home / "settings.txt"));
}

TEST_F(DisplayPageTest, FailedSaveKeepsItsText) {
    start();
    // A directory under the temporary file's name makes opening that file for writing fail.
    fs::create_directories(home / "settings.txt.tmp");  // the temporary file cannot be written
    choose(ID_VSYNC_LIST, 2);
    const std::string prefix = "Could not save " + display_path(home / "settings.txt") + ": ";
    EXPECT_EQ(status().substr(0, prefix.size()), prefix);
    // The reason after the prefix is not fixed, so the test only asks that there is one.
    EXPECT_GT(status().size(), prefix.size());
    EXPECT_EQ(state().settings.vsync, Vsync::fast);  // kept for the next save
    SendMessageW(control(ID_VOLUME_SLIDER), TBM_SETPOS, TRUE, 10);
    SendMessageW(session->window(), WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0),
                 reinterpret_cast<LPARAM>(control(ID_VOLUME_SLIDER)));
    // A successful save by the slider leaves the status line alone, but a failure has to stay
    // readable there.
    EXPECT_EQ(status().substr(0, prefix.size()), prefix);
    // The label follows the slider even when the value could not be saved.
    EXPECT_EQ(window_text(control(ID_VOLUME_VALUE)), "10%");
}

TEST_F(DisplayPageTest, WithoutMonitorsTheModeListsStayAsTheyAre) {
    start();
    // What a machine without monitors leaves: empty, enabled lists.
    state().display.monitors.clear();
    // Sets up by hand the state the refresh must leave alone, since start() has filled these lists
    // from the monitors of the machine.
    for (int id : {ID_WINDOW_SIZE_LIST, ID_FULLSCREEN_LIST, ID_REFRESH_LIST, ID_RENDER_LIST}) {
        SendMessageW(control(id), CB_RESETCONTENT, 0, 0);
        EnableWindow(control(id), TRUE);
    }
    refresh_display_page(state());
    EXPECT_EQ(items(ID_MONITOR_LIST), (std::vector<std::string>{"Primary monitor"}));
    // With monitors, borderless would disable three of these lists. Here the mode is saved but
    // they stay enabled.
    choose(ID_DISPLAY_MODE_LIST, 1);
    // The list is empty, so nothing gets selected and the handler has to cope with a selection of
    // -1.
    choose(ID_WINDOW_SIZE_LIST, 0);
    EXPECT_EQ(status(), "Saved. Applies at the next start.");
    EXPECT_EQ(saved().display_mode, WindowMode::borderless);
    for (int id : {ID_WINDOW_SIZE_LIST, ID_FULLSCREEN_LIST, ID_REFRESH_LIST, ID_RENDER_LIST}) {
        EXPECT_TRUE(items(id).empty());
        EXPECT_TRUE(enabled(id));
    }
}

TEST_F(DisplayPageTest, ResetFillsThePageAgain) {
    test::write_file(home / "settings.txt", "vsync = off\r\nvolume = 20\r\n");
    start();
    EXPECT_EQ(selected(ID_VSYNC_LIST), 1);
    // Has to exist before the command is sent: SendMessageW does not return until the message box
    // has been answered.
    test::MessageBoxAnswerer answers({{IDOK, nullptr}});
    SendMessageW(session->window(), WM_COMMAND, ID_RESET, 0);
    // Position 0 and the volume of 100 are the defaults, in place of the values from the file.
    EXPECT_EQ(selected(ID_VSYNC_LIST), 0);
    EXPECT_EQ(window_text(control(ID_VOLUME_VALUE)), "100%");
    EXPECT_EQ(SendMessageW(control(ID_VOLUME_SLIDER), TBM_GETPOS, 0, 0), 100);
}

}  // namespace
}  // namespace qmr::win32
