// A first start: the folder edits say what they must hold, the picker opens
// where the player already is, and the window fits the screen at any DPI.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/path.h"
#include "base/utf16.h"
#include "launcher/model/help_texts.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"

namespace qmr::win32 {
namespace {

class FirstRunTest : public test::LauncherFixture {
protected:
    std::string cue_banner(int id) {
        wchar_t text[256] = {};
        SendMessageW(control(id), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(text), 256);
        return narrow(text);
    }
};

TEST_F(FirstRunTest, FolderEditsSayWhatTheyMustHold) {
    start();
    EXPECT_EQ(cue_banner(ID_GAME_FOLDER), GAME_FOLDER_CUE);
    EXPECT_EQ(cue_banner(ID_UPDATE_FOLDER), UPDATE_FOLDER_CUE);
    // A hint, not text: the edits are empty and nothing is checked.
    EXPECT_EQ(window_text(control(ID_GAME_FOLDER)), "");
    EXPECT_EQ(window_text(control(ID_UPDATE_FOLDER)), "");
}

TEST_F(FirstRunTest, PickerOpensAtTheEditsFolder) {
    start();
    std::vector<std::optional<fs::path>> opened_at;
    // The page's own state: the window's is lent to the handler meanwhile.
    GameFilesPage& page = w().game_files;
    page.pick = [&](HWND, std::string_view) -> std::optional<fs::path> {
        opened_at.push_back(page.picker_start);
        return std::nullopt;
    };
    const fs::path there = dir / "dump";
    fs::create_directories(there);
    set_window_text(control(ID_GAME_FOLDER), " \"" + display_path(there) + "\" ");
    set_window_text(control(ID_UPDATE_FOLDER), display_path(dir / "not there"));
    command(ID_GAME_BROWSE);
    command(ID_UPDATE_BROWSE);
    set_window_text(control(ID_GAME_FOLDER), "");
    command(ID_GAME_BROWSE);
    ASSERT_EQ(opened_at.size(), 3u);
    EXPECT_EQ(opened_at[0], there);
    EXPECT_EQ(opened_at[1], std::nullopt);
    EXPECT_EQ(opened_at[2], std::nullopt);
}

// At 192 DPI the 780 x 600 layout is 1560 x 1200: it cannot fit 1920 x 1080,
// so the window takes the largest scale that fits and Play shows.
TEST_F(FirstRunTest, WindowFitsTheScreenAtHighDpi) {
    start();
    HWND window = main();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;

    RECT before;
    GetWindowRect(window, &before);
    RECT suggested{before.left, before.top, before.left + 2 * (before.right - before.left),
                   before.top + 2 * (before.bottom - before.top)};  // as Windows scales it
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    const uint32_t dpi = w().dpi;
    EXPECT_LT(dpi, 192u);
    EXPECT_GT(dpi, 144u);
    RECT now;
    GetWindowRect(window, &now);
    EXPECT_GE(now.left, work.left);
    EXPECT_GE(now.top, work.top);
    EXPECT_LE(now.right, work.right);
    EXPECT_LE(now.bottom, work.bottom);
    // The layout is the one of that scale, Play whole inside the window and
    // the screen. (Wine draws the frame at its one DPI whatever the message
    // said, so the client area may come out larger than the layout here.)
    RECT client;
    GetClientRect(window, &client);
    EXPECT_GE(client.right, scale_to_dpi(780, dpi));
    EXPECT_GE(client.bottom, scale_to_dpi(600, dpi));
    const RECT play_in_window = test::child_rect(control(ID_PLAY));
    EXPECT_EQ(play_in_window.left, scale_to_dpi(16, dpi));
    EXPECT_EQ(play_in_window.top, scale_to_dpi(548, dpi));
    EXPECT_EQ(play_in_window.bottom - play_in_window.top, scale_to_dpi(36, dpi));
    EXPECT_LE(play_in_window.bottom, client.bottom);
    RECT play;
    GetWindowRect(control(ID_PLAY), &play);
    EXPECT_LE(play.bottom, work.bottom);

    // Back on a 96 DPI screen the full layout returns, though the suggested
    // rectangle is the shrunk window halved.
    GetWindowRect(window, &before);
    suggested = {before.left, before.top, before.left + (before.right - before.left) / 2,
                 before.top + (before.bottom - before.top) / 2};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(w().dpi, 96u);
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 780);
    EXPECT_EQ(client.bottom, 600);
}

}  // namespace
}  // namespace qmr::win32
