// The real main window in this process. LauncherTest is what every such
// test shares; LauncherFixture is for the tests of what the window adds to
// its controls (tooltips, keys, focus, screen reader names): keys are sent as
// a keyboard sends them (SendInput) and the messages go through the
// launcher's own main loop step.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/win32/window/app.h"
#include "launcher/win32/window/launcher_window.h"
#include "tests/support/temp_dir.h"

namespace qmr::test {

// The launcher's own application manifest, active on this thread while it
// lives: the windows made meanwhile are the Common Controls 6 ones the
// launcher gets in its own process (the test program has no manifest).
class ScopedLauncherManifest {
public:
    ScopedLauncherManifest();
    ~ScopedLauncherManifest();
    ScopedLauncherManifest(const ScopedLauncherManifest&) = delete;
    ScopedLauncherManifest& operator=(const ScopedLauncherManifest&) = delete;

private:
    HANDLE context_ = INVALID_HANDLE_VALUE;
    ULONG_PTR cookie_ = 0;
};

// What every test of the real main window in this process has: its own user
// folder through QMR_HOME (which also rules out carry-over), a folder for its
// game files, and the window, gone with the test.
class LauncherTest : public ::testing::Test {
protected:
    LauncherTest();
    ~LauncherTest() override;

    // A new window (the old one goes first) with the made-up graphics probe.
    void start(std::vector<std::string> args = {"qmr-launcher.exe"});
    // The window a test started otherwise (its own probe, the real driver).
    void start_with(std::unique_ptr<win32::LauncherSession> started);
    win32::LauncherWindow& w() { return *session->state(); }
    HWND main() const { return session->window(); }
    HWND control(int id) const { return GetDlgItem(session->window(), id); }
    void command(int id, int code = BN_CLICKED);
    // What a click on a tab does.
    void show_tab(int page);
    // A complete game and update, checked: Play is on.
    void add_complete_game();

    // Runs the launcher's main loop until done() or the time is up.
    bool pump_until(const std::function<bool()>& done, DWORD milliseconds = 3000);

    TempDir dir;
    TempDir home;
    ScopedEnv env;
    std::unique_ptr<win32::LauncherSession> session;
};

// The window as the launcher's own process has it: its manifest's controls,
// in front and ready for keys.
class LauncherFixture : public LauncherTest {
protected:
    // The windows go while the manifest they were made under is still active.
    ~LauncherFixture() override { session.reset(); }

    // A new window (the old one goes), in front and ready for keys.
    void start(std::vector<std::string> args = {"qmr-launcher.exe"});
    void pump(DWORD milliseconds) { pump_until([] { return false; }, milliseconds); }
    // Presses the keys in order and lets them go in reverse (Ctrl, Shift,
    // Tab: Ctrl+Shift+Tab), then runs the loop until they have arrived.
    void press(std::initializer_list<WORD> keys);
    // The focused control's id, or 0.
    int focused_id() const;

    ScopedLauncherManifest manifest;
};

// The text of the main window's tooltip tool with that id (a control's
// handle for its own tool), or nothing when there is no such tool.
std::optional<std::string> tool_text(HWND tooltip, HWND owner, UINT_PTR id);
// The text of the tool Windows finds at a point of the window's client
// area, or nothing.
std::optional<std::string> tool_text_at(HWND tooltip, HWND window, POINT point);
// A control's centre in the main window's client area.
POINT centre_in_parent(HWND control);

}  // namespace qmr::test
