// The real main window, created in this process and driven as Windows does.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/path.h"
#include "launcher/files/game_session.h"
#include "launcher/win32/window/app.h"
#include "launcher/win32/window/launcher_window.h"
#include "tests/support/temp_dir.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"
#include "tests/win32/win32_support.h"

namespace qmr::win32 {
namespace {

namespace fs = std::filesystem;

// Built on LauncherTest, not LauncherFixture: messages are sent straight to the window, so it need
// not be in front or have the focus. state() refers into the current session, so a reference taken
// from it must not be kept across another start().
class MainWindowTest : public test::LauncherTest {
protected:
    LauncherWindow& state() { return w(); }
    std::string status() { return window_text(control(ID_STATUS)); }
    // Play where 144 DPI puts it.
    void expect_play_at_144() {
        // 144 DPI is one and a half times 96, so these are 16, 548, 120 and 36 in the layout's own
        // units: 548 * 1.5 = 822.
        const RECT play = test::child_rect(control(ID_PLAY));
        EXPECT_EQ(play.left, 24);
        EXPECT_EQ(play.top, 822);
        EXPECT_EQ(play.right - play.left, 180);
        EXPECT_EQ(play.bottom - play.top, 54);
    }
};

// The layout is fixed: no edge or corner of the window sizes it.
TEST_F(MainWindowTest, CannotBeResized) {
    start();
    HWND hwnd = session->window();
    RECT window;
    GetWindowRect(hwnd, &window);
    const LONG mid_x = (window.left + window.right) / 2, mid_y = (window.top + window.bottom) / 2;
    // The middles of the four edges and two opposite corners. A RECT's right and bottom lie just
    // outside the window, hence the - 1 to reach its last pixel.
    const POINT edges[] = {{window.left, mid_y},       {window.right - 1, mid_y},  {mid_x, window.top},
                           {mid_x, window.bottom - 1}, {window.left, window.top},  {window.right - 1, window.bottom - 1}};
    for (const POINT edge : edges) {
        const LRESULT hit = SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(edge.x, edge.y));
        // The sizing codes run without a gap from HTSIZEFIRST to HTSIZELAST, so any answer outside
        // that range, such as HTBORDER, means the point cannot be dragged to size the window.
        EXPECT_TRUE(hit < HTSIZEFIRST || hit > HTSIZELAST) << edge.x << "," << edge.y << " hits " << hit;
    }
}

// Nor does a double click on its caption maximise it, as it would a window
// that can be maximised.
TEST_F(MainWindowTest, CannotBeMaximised) {
    start();
    HWND hwnd = session->window();
    RECT before;
    GetWindowRect(hwnd, &before);
    POINT client_top{0, 0};
    ClientToScreen(hwnd, &client_top);
    // Halfway between the window's top and the top of its client area, so the point agrees with
    // the HTCAPTION sent along with it: tops of 100 and 131 give 115.
    const LONG caption_y = (before.top + client_top.y) / 2;
    SendMessageW(hwnd, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM((before.left + before.right) / 2, caption_y));
    EXPECT_FALSE(IsZoomed(hwnd));
    RECT after;
    GetWindowRect(hwnd, &after);
    // Comparing the whole rectangle also catches a window that grew or moved without counting as
    // zoomed.
    EXPECT_TRUE(EqualRect(&before, &after));
}

TEST_F(MainWindowTest, StartUp) {
    start();
    HWND hwnd = session->window();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(test::window_title(hwnd), "Quillmoor PC port 0.8.2");
    EXPECT_TRUE(IsWindowVisible(hwnd));
    // The mask keeps the frame bits and drops others such as WS_VISIBLE. The value is WS_CAPTION,
    // WS_SYSMENU and WS_MINIMIZEBOX together, so WS_THICKFRAME and WS_MAXIMIZEBOX must both be
    // off.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)) & 0x00FF0000u, 0x00CA0000u);
    RECT client;
    GetClientRect(hwnd, &client);
    // Sizes are scaled by the DPI the window really got, so the test holds on a screen with any
    // scaling: 780 by 600 at 96 DPI, 1170 by 900 at 144.
    const uint32_t dpi = state().dpi;
    EXPECT_EQ(client.right, scale_to_dpi(780, dpi));
    EXPECT_EQ(client.bottom, scale_to_dpi(600, dpi));

    HWND tabs = control(ID_TABS);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
    const char* names[] = {"Game files", "Display", "Controls"};
    for (int i = 0; i < 3; ++i) {
        wchar_t text[32] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 32;
        SendMessageW(tabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
        EXPECT_EQ(from_wide(text), names[i]);
    }
    EXPECT_EQ(window_text(control(ID_PLAY)), "Play");
    EXPECT_EQ(window_text(control(ID_RESET)), "Reset settings...");
    EXPECT_EQ(window_text(control(ID_OPEN_LOGS)), "Open logs");
    EXPECT_FALSE(IsWindowEnabled(control(ID_PLAY)));  // no game files yet
    EXPECT_EQ(status(), "");
    EXPECT_EQ(state().current_page, 0u);
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(state().layout.user_dir, home.path());
    // Nothing is written at start-up.
    EXPECT_FALSE(fs::exists(home / "settings.txt"));
}

TEST_F(MainWindowTest, PageFromTheCommandLine) {
    // Pages count from 0, so 2 is Controls. The plus sign must be accepted as part of the number,
    // and the tab strip must agree with current_page.
    start({"qmr-launcher.exe", "--page", "+2"});
    EXPECT_EQ(state().current_page, 2u);
    EXPECT_EQ(SendMessageW(control(ID_TABS), TCM_GETCURSEL, 0, 0), 2);
}

TEST_F(MainWindowTest, SwitchingTabsShowsOnlyThatPage) {
    start();
    LauncherWindow& w = state();
    // Stand-ins for the pages' controls.
    HWND on_display = add_control(w, 1, L"STATIC", "display", 0, 0, {20, 60, 100, 20}, 250);
    HWND on_controls = add_control(w, 2, L"STATIC", "controls", 0, 0, {20, 90, 100, 20}, 350);
    SendMessageW(control(ID_TABS), TCM_SETCURSEL, 1, 0);
    NMHDR header{control(ID_TABS), ID_TABS, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(session->window(), WM_NOTIFY, ID_TABS, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(state().current_page, 1u);
    EXPECT_TRUE(IsWindowVisible(on_display));
    EXPECT_FALSE(IsWindowVisible(on_controls));
}

// Runs the launcher once for each state of the running.txt marker. Only a marker naming a live
// process counts as a running game; one whose process is gone, or that holds no readable process
// id, is taken as left over from the last session.
TEST_F(MainWindowTest, SessionCheck) {
    struct Case {
        std::string marker;  // empty: no file
        std::string status;
        bool running;
    };
    // This test's own process is certain to be alive, so its id stands for a running game. The
    // 4000000000 below fits in 32 bits, but the case relies on no process having it.
    const std::string live = "pid " + std::to_string(GetCurrentProcessId()) + "\r\n";
    const Case cases[] = {
        {"", "", false},
        {live, std::string(GAME_RUNNING_TEXT), true},
        {"pid 4000000000\r\n", std::string(LAST_SESSION_TEXT), false},
        {"started\r\n", std::string(LAST_SESSION_TEXT), false},
        {"pid abc\r\n", std::string(LAST_SESSION_TEXT), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        std::error_code ec;
        // The cases share one user folder, so the marker of the case before has to go before
        // start() reads the folder.
        fs::remove(home / "running.txt", ec);
        if (!c.marker.empty()) test::write_file(home / "running.txt", c.marker);
        start();
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(state().running_game.has_value(), c.running);
        // With the game running, Play stays off even when the files are fine.
        state().files_ok = true;
        // files_ok is set by hand so that running_game alone decides whether Play is on.
        update_play_button(state());
        EXPECT_EQ(IsWindowEnabled(control(ID_PLAY)) != FALSE, !c.running);
    }
    // The file still here is the last case's, "pid abc", which shows that even a marker the
    // launcher cannot read is left in place.
    EXPECT_TRUE(fs::exists(home / "running.txt"));  // the launcher never removes it
}

// Follows three resets in one user folder: one confirmed, one cancelled and one confirmed again.
// The game folder must survive in the settings, and the trophy key file must not be touched.
TEST_F(MainWindowTest, ResetSettingsKeepsGameFoldersAndBackups) {
    test::write_file(home / "settings.txt", "# mine\r\nvolume = 40\r\ngame_dir = D:\\Games\\CUSA90001\r\n");
    test::write_file(home / "input.txt", "# my keys\r\n");
    test::write_file(home / "trophy-key.txt", "00112233445566778899AABBCCDDEEFF\r\n");
    start();
    EXPECT_EQ(state().settings.volume, 40u);
    {
        // The answerer must exist before the command is sent: SendMessageW returns only when the
        // box has been answered, so its text can be checked straight away. The block ends this
        // answerer before the next is made.
        test::MessageBoxAnswerer answers({{IDOK, nullptr}});
        SendMessageW(session->window(), WM_COMMAND, ID_RESET, 0);
        ASSERT_EQ(answers.texts.size(), 1u);
        EXPECT_EQ(answers.texts[0],
                  "Reset the display settings and the key bindings to their defaults?\n\n"
                  "The current files are kept as settings.txt.bak and input.txt.bak.");
    }
    EXPECT_EQ(status(), "Settings reset.");
    // The backup has the old file's exact bytes, with its comment line and line ends, so it cannot
    // be the parsed settings written out again.
    EXPECT_EQ(test::read_file(home / "settings.txt.bak"), "# mine\r\nvolume = 40\r\ngame_dir = D:\\Games\\CUSA90001\r\n");
    EXPECT_EQ(test::read_file(home / "input.txt.bak"), "# my keys\r\n");
    EXPECT_EQ(state().settings.volume, 100u);
    EXPECT_EQ(state().settings.game_dir, path_from_utf8("D:\\Games\\CUSA90001"));
    // Memory and disk must agree after a reset, or the next start would bring back other values
    // than the window shows.
    EXPECT_EQ(load_settings(home / "settings.txt").settings, state().settings);
    EXPECT_EQ(test::read_file(home / "trophy-key.txt"), "00112233445566778899AABBCCDDEEFF\r\n");

    // A second reset replaces the backups; Cancel changes nothing.
    const std::string saved = test::read_file(home / "settings.txt");
    {
        test::MessageBoxAnswerer answers({{IDCANCEL, nullptr}});
        SendMessageW(session->window(), WM_COMMAND, ID_RESET, 0);
    }
    EXPECT_EQ(test::read_file(home / "settings.txt.bak"), "# mine\r\nvolume = 40\r\ngame_dir = D:\\Games\\CUSA90001\r\n");
    {
        test::MessageBoxAnswerer answers({{IDOK, nullptr}});
        SendMessageW(session->window(), WM_COMMAND, ID_RESET, 0);
    }
    // The backup is one level deep: after the second confirmed reset it holds the first reset's
    // output, and the player's own original is gone.
    EXPECT_EQ(test::read_file(home / "settings.txt.bak"), saved);
}

TEST_F(MainWindowTest, FailedSaveLeavesItsTextOnTheStatusLine) {
    start();
    // A folder of that name stands in the way of the file, which makes the save fail without
    // changing any access rights.
    fs::create_directories(home / "settings.txt.tmp");  // the temporary file cannot be written
    {
        test::MessageBoxAnswerer answers({{IDOK, nullptr}});
        SendMessageW(session->window(), WM_COMMAND, ID_RESET, 0);
    }
    const std::string prefix = "Could not save " + display_path(home / "settings.txt") + ": ";
    // Only the beginning is fixed; the check after it asks that some reason follows. A status
    // shorter than the prefix makes substr return less, so the comparison fails instead of
    // throwing.
    EXPECT_EQ(status().substr(0, prefix.size()), prefix);
    EXPECT_GT(status().size(), prefix.size());
}

TEST_F(MainWindowTest, ClickWhileABoxIsOpenIsDropped) {
    start();
    // The callback runs while the first box is up. Sent messages reach the window procedure even
    // when a box has disabled the window for mouse and keyboard, so the launcher itself has to
    // turn these commands away.
    test::MessageBoxAnswerer answers({{IDCANCEL, [&](HWND) {
                                           // A second Reset while the first one asks.
                                           SendMessageW(session->window(), WM_COMMAND, ID_RESET, 0);
                                           SendMessageW(session->window(), WM_COMMAND, ID_OPEN_LOGS, 0);
                                       }}});
    SendMessageW(session->window(), WM_COMMAND, ID_RESET, 0);
    // Time for a command that was merely put off to show itself, as a second box or a logs folder.
    // Without the wait, late would look the same as dropped.
    test::pump_messages(200);
    EXPECT_EQ(answers.texts.size(), 1u);
    EXPECT_FALSE(fs::exists(home / "logs"));  // Open logs was dropped too
}

TEST_F(MainWindowTest, GameExitDuringABoxIsReportedAfterIt) {
    start();
    LauncherWindow* w = session->state();
    // Any number will do, as no process is started: the launcher only has to believe a game is
    // running, and to clear this when the exit is reported.
    w->running_game = 1234;
    test::MessageBoxAnswerer answers({{IDCANCEL, [&](HWND) {
                                           PostMessageW(session->window(), WM_APP_GAME_EXITED, 1, 0);
                                       }},
                                      {IDNO, nullptr}});
    SendMessageW(session->window(), WM_COMMAND, ID_RESET, 0);
    // The reset has returned and its box is closed, yet the exit has not been reported: that box
    // comes only once messages are pumped again.
    EXPECT_EQ(answers.texts.size(), 1u);
    // The exit found the state busy: queued, retried by the timer.
    ASSERT_TRUE(test::pump_until([&] { return answers.texts.size() == 2; }, 2000));
    // The sentence is 47 characters and the two line breaks make 49; what the box says after them
    // is left open. The status line gets the sentence alone.
    EXPECT_EQ(answers.texts[1].substr(0, 49), "The game stopped with an error (exit code 0x1).\n\n");
    EXPECT_EQ(status(), "The game stopped with an error (exit code 0x1).");
    EXPECT_FALSE(session->state()->running_game);
}

TEST_F(MainWindowTest, ExitZeroRestoresQuietly) {
    start();
    session->state()->files_ok = true;
    // Files in order but a game running: Play is greyed out here, so finding it enabled at the end
    // shows that the exit was handled.
    session->state()->running_game = 99;
    update_play_button(*session->state());
    set_status(*session->state(), "");
    // The window manager minimises and restores in its own time: wait for it.
    ShowWindow(session->window(), SW_MINIMIZE);
    test::pump_until([&] { return IsIconic(session->window()) != FALSE; }, 2000);
    test::pump_messages(200);
    // No answers are prepared because no box is expected: texts must still be empty after the
    // window is back.
    test::MessageBoxAnswerer answers({});
    SendMessageW(session->window(), WM_APP_GAME_EXITED, 0, 0);
    EXPECT_TRUE(test::pump_until([&] { return !IsIconic(session->window()); }, 3000));
    test::pump_messages(100);
    EXPECT_TRUE(answers.texts.empty());
    EXPECT_TRUE(IsWindowEnabled(control(ID_PLAY)));
    EXPECT_EQ(status(), "");
}

// A crash whose log names a foreign overlay brings two boxes, the error and then the offer to turn
// overlays off. Yes to the second must reach the settings file, not just the window's state.
TEST_F(MainWindowTest, OverlayQuestionTurnsOverlaysOff) {
    start();
    test::write_file(home / "logs" / "2025-01-03_09-00-00" / "crash.txt",
                     "Vulkan device lost\nanother program's overlay (RTSS) was loaded\n");
    test::MessageBoxAnswerer answers({{IDNO, nullptr}, {IDYES, nullptr}});
    // 0xC0000005 is the exit code Windows gives a process that died of an access violation. No box
    // holds the state here, so both questions are asked and answered before this call returns.
    SendMessageW(session->window(), WM_APP_GAME_EXITED, 0xC0000005, 0);
    ASSERT_EQ(answers.texts.size(), 2u);
    EXPECT_EQ(answers.texts[1], std::string(OVERLAY_QUESTION));
    EXPECT_EQ(status(), std::string(OVERLAYS_OFF_TEXT));
    EXPECT_FALSE(load_settings(home / "settings.txt").settings.overlays);

    // Already off: no second question.
    test::MessageBoxAnswerer again({{IDNO, nullptr}});
    // The same crash.txt is still in place, so only the saved setting can explain why the second
    // question is missing.
    SendMessageW(session->window(), WM_APP_GAME_EXITED, 0xC0000005, 0);
    EXPECT_EQ(again.texts.size(), 1u);
}

// The folder is not there at first and exists as soon as the command returns.
// ClickWhileABoxIsOpenIsDropped depends on this when it takes a missing folder as proof of a
// dropped click.
TEST_F(MainWindowTest, OpenLogsCreatesTheFolder) {
    start();
    SendMessageW(session->window(), WM_COMMAND, ID_OPEN_LOGS, 0);
    EXPECT_TRUE(fs::is_directory(home / "logs"));
}

TEST_F(MainWindowTest, DpiChangeScalesEveryControl) {
    start();
    RECT suggested;
    GetWindowRect(session->window(), &suggested);
    // Both halves of wParam carry the new DPI. The suggested rectangle is simply the window's
    // present one, as the checks are about the controls and not the window's size.
    SendMessageW(session->window(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(state().dpi, 144u);
    expect_play_at_144();
    const RECT tabs = test::child_rect(control(ID_TABS));
    // 12 and 756 in layout units, times 1.5. The strip leaves 12 on either side of the 780 wide
    // client area.
    EXPECT_EQ(tabs.left, 18);
    EXPECT_EQ(tabs.right - tabs.left, 1134);
    // Fonts follow: Play keeps the bold one.
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control(ID_PLAY), WM_GETFONT, 0, 0)), state().bold_font.get());
}

// A DPI change while a message box holds the state moves the window at once
// and the controls when the box has closed; of two changes the latest wins.
TEST_F(MainWindowTest, DpiChangeDuringABoxIsAppliedAfterIt) {
    start();
    const RECT play_before = test::child_rect(control(ID_PLAY));
    RECT suggested;
    GetWindowRect(session->window(), &suggested);
    test::MessageBoxAnswerer answers({{IDCANCEL, [&](HWND) {
                                           // Two changes in a row while the state is held. Play
                                           // must not move for either of them until the box is
                                           // closed.
                                           for (WORD dpi : {120, 144})
                                               SendMessageW(session->window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                                                            reinterpret_cast<LPARAM>(&suggested));
                                           const RECT play_meanwhile = test::child_rect(control(ID_PLAY));
                                           EXPECT_TRUE(EqualRect(&play_before, &play_meanwhile));
                                       }}});
    SendMessageW(session->window(), WM_COMMAND, ID_RESET, 0);
    ASSERT_EQ(answers.texts.size(), 1u);
    ASSERT_TRUE(test::pump_until([&] { return session->state() && session->state()->dpi == 144; }, 2000));
    // Had the older 120 been applied last, Play would stand at 20, 685 instead of 24, 822.
    test::pump_messages(400);  // one more retry tick: nothing older comes after it
    EXPECT_EQ(state().dpi, 144u);
    expect_play_at_144();
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control(ID_PLAY), WM_GETFONT, 0, 0)), state().bold_font.get());
}

}  // namespace
}  // namespace qmr::win32
