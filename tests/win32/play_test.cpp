// Play end to end: the real qmr-launcher.exe in an install folder of its own,
// with the stand-in game as qmr.exe beside it.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <chrono>

#include "base/path.h"
#include "base/utf16.h"
#include "config/kv.h"
#include "config/settings.h"
#include "tests/support/game_fixtures.h"
#include "launcher/win32/system/app_messages.h"
#include "launcher/win32/window/launcher_window.h"
#include "texts/texts.h"
#include "tests/support/temp_dir.h"
#include "tests/win32/ui_driver.h"
#include "tests/win32/win32_support.h"

namespace qmr {
namespace {

namespace fs = std::filesystem;

constexpr DWORD WAIT_MS = 20000;
using win32::WM_APP_GAME_EXITED;

struct DialogSearch {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK find_process_dialog(HWND hwnd, LPARAM lp) {
    auto* search = reinterpret_cast<DialogSearch*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    wchar_t name[16];
    if (pid == search->pid && IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 16) &&
        wcscmp(name, L"#32770") == 0) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND wait_for_box(DWORD pid, DWORD milliseconds) {
    DialogSearch search{pid, nullptr};
    test::pump_until(
        [&] {
            EnumWindows(find_process_dialog, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        milliseconds);
    return search.found;
}

void press(HWND dialog, int button) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

class PlayTest : public ::testing::Test {
protected:
    PlayTest() {
        install = dir / "Port 0.8";
        home = dir / "home";
        fs::create_directories(install);
        fs::copy_file(test::launcher_exe(), install / "qmr-launcher.exe");
        env.set("QMR_HOME", home);  // inherited by the launcher
    }

    void add_game(const std::string& config) {
        fs::copy_file(test::built_program(L"stand_in_game.exe"), install / "qmr.exe");
        test::write_file(install / "stand-in.txt", "local_dir = " + display_path(home) + "\r\nlogs_dir = " +
                                                       display_path(home / "logs") + "\r\n" + config);
    }

    // Starts the launcher and presses Play (the message a click sends; the
    // button itself stays off without game files).
    HWND start_and_play() {
        launcher = test::start_process(install / "qmr-launcher.exe", L"");
        HWND window = test::wait_for_window(L"qmr_launcher", launcher.pid(), WAIT_MS);
        if (window) PostMessageW(window, WM_COMMAND, win32::ID_PLAY, 0);
        return window;
    }

    // The launcher's status line, read across the process boundary.
    static std::string status_of(HWND window) {
        wchar_t text[512] = {};
        test::send_across(GetDlgItem(window, win32::ID_STATUS), WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
        return narrow(text);
    }

    // The launcher's next message box after this one.
    HWND next_box(HWND after) {
        HWND next = nullptr;
        test::pump_until([&] {
            next = wait_for_box(launcher.pid(), 50);
            return next && next != after;
        }, WAIT_MS);
        return next != after ? next : nullptr;
    }

    test::TempDir dir;
    test::ScopedEnv env;
    fs::path install, home;
    test::ScopedProcess launcher;
};

TEST_F(PlayTest, MissingGame) {
    start_and_play();
    HWND box = wait_for_box(launcher.pid(), WAIT_MS);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(test::dialog_message(box),
              "qmr.exe was not found next to the launcher (" + display_path(install / "qmr.exe") + ").");
    EXPECT_EQ(test::window_title(box), "Quillmoor PC port");
    press(box, IDOK);
}

TEST_F(PlayTest, NormalEndRestoresWithoutReport) {
    add_game("exit_code = 0\r\nstay_ms = 1500\r\n");
    HWND window = start_and_play();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(test::pump_until([&] { return fs::exists(install / "stand-in-seen.txt"); }, WAIT_MS));
    EXPECT_TRUE(test::pump_until([&] { return IsIconic(window) != FALSE; }, WAIT_MS));
    const std::string seen = test::read_file(install / "stand-in-seen.txt");
    EXPECT_NE(seen.find("qmr.exe\" --launcher\r\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("cwd = " + display_path(install)), std::string::npos) << seen;
    EXPECT_TRUE(test::pump_until([&] { return !IsIconic(window); }, WAIT_MS));
    Sleep(300);
    EXPECT_EQ(wait_for_box(launcher.pid(), 100), nullptr);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.wait(WAIT_MS), 0u);
}

TEST_F(PlayTest, CrashIsReportedWithItsDetails) {
    add_game("exit_code = 0xC0000005\r\nsession = 2025-01-03_09-00-00\r\n"
             "crash = Access violation\\nanother program's overlay was loaded\\n\r\n");
    HWND window = start_and_play();
    ASSERT_NE(window, nullptr);
    HWND box = wait_for_box(launcher.pid(), WAIT_MS);
    ASSERT_NE(box, nullptr);
    const fs::path session = home / "logs" / "2025-01-03_09-00-00";
    EXPECT_EQ(test::dialog_message(box),
              "The game stopped with an error (exit code 0xc0000005).\n\nAccess violation\n"
              "another program's overlay was loaded\n\nThe log is in:\n" +
                  display_path(session) + "\n\nOpen the log folder?");
    press(box, IDNO);
    // The overlay question follows; Yes turns overlays off in settings.txt.
    HWND question = next_box(box);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(test::dialog_message(question),
              "Another program's overlay or capture hook was running in the game when it stopped.\n\n"
              "Start the game without other programs' overlays from now on?");
    press(question, IDYES);
    ASSERT_TRUE(test::pump_until([&] { return fs::exists(home / "settings.txt"); }, WAIT_MS));
    auto doc = read_document(home / "settings.txt");
    ASSERT_TRUE(doc.ok());
    bool off = false;
    for (const auto& line : doc->lines) off |= line == "overlays = off";
    EXPECT_TRUE(off);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.wait(WAIT_MS), 0u);
}

TEST_F(PlayTest, ErrorWithOnlyALog) {
    add_game("exit_code = 3\r\nlog = [1] I: start\\n[2] E: no device\\n[3] E: giving up\\n\r\n");
    HWND window = start_and_play();
    ASSERT_NE(window, nullptr);
    HWND box = wait_for_box(launcher.pid(), WAIT_MS);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(test::dialog_message(box),
              "The game stopped with an error (exit code 0x3).\n\n[2] E: no device\n[3] E: giving up\n\n"
              "The log is in:\n" + display_path(home / "logs" / "2025-01-01_00-00-00") + "\n\nOpen the log folder?");
    press(box, IDNO);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.wait(WAIT_MS), 0u);
}

// The game's settings menu writes settings.txt while the launcher waits; the
// save after the crash report must not write the launcher's old values back.
TEST_F(PlayTest, SettingsTheGameWroteSurviveTheOverlaySave) {
    Settings mine = default_settings();
    mine.volume = 70;
    ASSERT_TRUE(save_settings(home / "settings.txt", mine).ok());
    add_game("exit_code = 0xC0000005\r\nstay_ms = 300\r\nsetting = upscaler=dlss\r\nsetting = auto_settings=done\r\n"
             "crash = another program's overlay was loaded\\n\r\n");
    HWND window = start_and_play();
    ASSERT_NE(window, nullptr);
    HWND box = wait_for_box(launcher.pid(), WAIT_MS);
    ASSERT_NE(box, nullptr);
    press(box, IDNO);
    HWND question = next_box(box);
    ASSERT_NE(question, nullptr);
    press(question, IDYES);
    // The status line says when the save is done; reading the file meanwhile
    // could hold it open while the launcher renames over it.
    ASSERT_TRUE(test::pump_until([&] { return status_of(window) == "Overlays off. Set overlays = on in settings.txt to undo."; },
                           WAIT_MS))
        << status_of(window);
    const Settings now = load_settings(home / "settings.txt").settings;
    EXPECT_EQ(now.game_settings.at("upscaler"), "dlss");
    EXPECT_EQ(now.game_settings.at("auto_settings"), "done");
    EXPECT_EQ(now.volume, 70u);
    EXPECT_FALSE(now.overlays);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.wait(WAIT_MS), 0u);
}

// A game the launcher finds running at its start is followed like one it
// started: Play comes back when it ends, with the exit report.
TEST_F(PlayTest, GameFoundRunningIsFollowedToItsEnd) {
    const fs::path game = dir / "CUSA90001", update = dir / "CUSA90001-patch";
    test::write_game(game, Region::US);
    test::write_update(update, Region::US);
    test::write_file(home / "settings.txt",
                     "game_dir = " + display_path(game) + "\r\nupdate_dir = " + display_path(update) + "\r\n");
    add_game("exit_code = 3\r\nstay_ms = 5000\r\nlog = [1] E: no device\\n\r\n");
    test::ScopedProcess found = test::start_process(install / "qmr.exe", L"--launcher", install);
    ASSERT_TRUE(found);
    ASSERT_TRUE(test::pump_until([&] { return fs::exists(home / "running.txt"); }, WAIT_MS));

    launcher = test::start_process(install / "qmr-launcher.exe", L"");
    HWND window = test::wait_for_window(L"qmr_launcher", launcher.pid(), WAIT_MS);
    ASSERT_NE(window, nullptr);
    HWND play = GetDlgItem(window, win32::ID_PLAY);
    EXPECT_EQ(test::window_title(GetDlgItem(window, win32::ID_STATUS)), "The game is running.");
    EXPECT_FALSE(IsWindowEnabled(play));

    HWND box = wait_for_box(launcher.pid(), WAIT_MS);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(test::dialog_message(box).substr(0, 49), "The game stopped with an error (exit code 0x3).\n\n");
    press(box, IDNO);
    EXPECT_TRUE(test::pump_until([&] { return IsWindowEnabled(play) != FALSE; }, WAIT_MS));

    // Play works again.
    fs::remove(install / "stand-in-seen.txt");
    test::write_file(install / "stand-in.txt", "exit_code = 0\r\n");
    PostMessageW(window, WM_COMMAND, win32::ID_PLAY, 0);
    EXPECT_TRUE(test::pump_until([&] { return fs::exists(install / "stand-in-seen.txt"); }, WAIT_MS));
    EXPECT_TRUE(test::pump_until([&] { return IsWindowEnabled(play) != FALSE && !IsIconic(window); }, WAIT_MS));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.wait(WAIT_MS), 0u);
}

// A graphics driver that never answers (here a made-up vulkan-1.dll beside a
// copy of the launcher, which the loader search finds first) costs the
// start-up the launcher's patience at most (5 s; here a shorter one, so that
// the window comes whatever the machine's speed), and the launcher works and
// closes as ever.
TEST_F(PlayTest, HungGraphicsDriverDoesNotHoldTheLauncher) {
    fs::copy_file(test::built_program(L"hung_vulkan\\vulkan-1.dll"), install / "vulkan-1.dll");
    add_game("exit_code = 0\r\nstay_ms = 300\r\n");
    launcher = test::start_process(install / "qmr-launcher.exe", L"--probe-patience 1000");
    HWND window = test::wait_for_window(L"qmr_launcher", launcher.pid(), WAIT_MS);
    ASSERT_NE(window, nullptr) << "no window after the probe's patience";
    EXPECT_EQ(test::window_title(GetDlgItem(window, win32::ID_GPU_STATUS)),
              "The graphics driver did not answer within 5 s. Update or reinstall it.");
    EXPECT_EQ(test::send_across(GetDlgItem(window, win32::ID_GPU_LIST), CB_GETCOUNT, 0, 0), 1);  // "Automatic" only

    PostMessageW(window, WM_COMMAND, win32::ID_PLAY, 0);
    EXPECT_TRUE(test::pump_until([&] { return fs::exists(install / "stand-in-seen.txt"); }, WAIT_MS));
    EXPECT_TRUE(test::pump_until([&] { return !IsIconic(window); }, WAIT_MS));
    EXPECT_EQ(wait_for_box(launcher.pid(), 300), nullptr);
    // The probe thread still hangs in the driver; it must not keep the process.
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(launcher.wait(WAIT_MS), 0u);
}

// Whatever a broken driver or layer does in the probe, the launcher shows a
// working window that says what happened, makes its report and closes well.
TEST_F(PlayTest, BrokenGraphicsDriversNeverCostTheWindow) {
    // A hung driver is given up on after a short patience; a crashing one
    // gets a long patience, so that the crash is seen however slow the
    // machine is.
    const wchar_t* const HUNG = L"--page 1 --probe-patience 1000";
    const wchar_t* const CRASHING = L"--page 1 --probe-patience 60000";
    struct Case {
        const wchar_t* loader;   // a made-up vulkan-1.dll's folder
        const wchar_t* arguments;
        std::string card_text;   // what 213 says (its start)
        std::string report_line;
    };
    const Case cases[] = {
        {L"dllmain_hang_vulkan", HUNG, std::string(english_text(Text::probe_timeout)),
         "The graphics driver did not answer the launcher's Vulkan probe in time; the probe was ended."},
        {L"crashing_vulkan", CRASHING,
         "The graphics driver crashed while the launcher asked for the graphics cards (error 0xc0000005).",
         "The launcher's Vulkan probe crashed in the graphics driver or a layer (exit code 0xc0000005)."},
        {L"hung_vulkan", HUNG, std::string(english_text(Text::probe_timeout)),
         "The graphics driver did not answer the launcher's Vulkan probe in time; the probe was ended."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.loader));
        fs::copy_file(test::built_program((std::wstring(c.loader) + L"\\vulkan-1.dll").c_str()), install / "vulkan-1.dll",
                      fs::copy_options::overwrite_existing);
        fs::remove(home / "logs" / "support-report.txt");
        launcher = test::start_process(install / "qmr-launcher.exe", c.arguments);
        HWND window = test::wait_for_window(L"qmr_launcher", launcher.pid(), WAIT_MS);
        ASSERT_NE(window, nullptr) << "no window after the probe's patience";
        const std::string card_text = test::window_title(GetDlgItem(window, win32::ID_GPU_STATUS));
        EXPECT_EQ(card_text.substr(0, c.card_text.size()), c.card_text);
        EXPECT_EQ(test::send_across(GetDlgItem(window, win32::ID_GPU_LIST), CB_GETCOUNT, 0, 0), 1);  // "Automatic" only

        PostMessageW(window, WM_COMMAND, win32::ID_COPY_REPORT, 0);
        EXPECT_TRUE(test::pump_until([&] { return status_of(window).rfind("Report copied.", 0) == 0; }, WAIT_MS))
            << status_of(window);
        const std::string report = test::read_file(home / "logs" / "support-report.txt");
        EXPECT_NE(report.find("\r\n" + c.report_line + "\r\n"), std::string::npos) << report;

        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(launcher.wait(WAIT_MS), 0u);
    }
}

// Play from the couch: --play on the command line, and close_launcher = on.
class PlayOptionsTest : public PlayTest {
protected:
    // Complete game files in settings.txt (so that Play is on), and more lines.
    void add_game_files(const std::string& more_settings) {
        const fs::path game = dir / "CUSA90001", update = dir / "CUSA90001-patch";
        test::write_game(game, Region::US);
        test::write_update(update, Region::US);
        test::write_file(home / "settings.txt", "game_dir = " + display_path(game) + "\r\nupdate_dir = " +
                                                    display_path(update) + "\r\n" + more_settings);
    }

    HWND start_launcher(const wchar_t* arguments) {
        launcher = test::start_process(install / "qmr-launcher.exe", arguments);
        return test::wait_for_window(L"qmr_launcher", launcher.pid(), WAIT_MS);
    }

    // Nothing started within this while (the stand-in writes its file first thing).
    bool no_game_started(DWORD milliseconds) {
        return !test::pump_until([&] { return fs::exists(install / "stand-in-seen.txt"); }, milliseconds);
    }

    void close_launcher(HWND window) {
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(launcher.wait(WAIT_MS), 0u);
    }
};

TEST_F(PlayOptionsTest, PlayOnTheCommandLineStartsTheGameAtOnce) {
    add_game_files("");
    add_game("exit_code = 0\r\nstay_ms = 2000\r\n");
    HWND window = start_launcher(L"--page 1 --play");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(test::pump_until([&] { return fs::exists(install / "stand-in-seen.txt"); }, WAIT_MS));
    // As from the button: the one argument, the install folder, the launcher minimised.
    const std::string seen = test::read_file(install / "stand-in-seen.txt");
    EXPECT_NE(seen.find("qmr.exe\" --launcher\r\n"), std::string::npos) << seen;
    EXPECT_NE(seen.find("cwd = " + display_path(install)), std::string::npos) << seen;
    EXPECT_TRUE(IsIconic(window));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, win32::ID_PLAY)));
    // Watched as ever: back when the game ends, without a report.
    EXPECT_TRUE(test::pump_until([&] { return !IsIconic(window); }, WAIT_MS));
    EXPECT_EQ(wait_for_box(launcher.pid(), 300), nullptr);
    close_launcher(window);
}

TEST_F(PlayOptionsTest, PlayOnTheCommandLineWithoutGameFilesShowsWhy) {
    add_game("exit_code = 0\r\n");
    HWND window = start_launcher(L"--play --page 2");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(no_game_started(1000));
    EXPECT_FALSE(IsIconic(window));
    // The reason is on the Game files page, which is shown whatever --page said.
    EXPECT_EQ(test::send_across(GetDlgItem(window, win32::ID_TABS), TCM_GETCURSEL, 0, 0), 0);
    HWND reason = GetDlgItem(window, win32::ID_GAME_STATUS);
    EXPECT_TRUE(IsWindowVisible(reason));
    EXPECT_EQ(test::window_title(reason), "Choose the game folder.");
    close_launcher(window);
}

TEST_F(PlayOptionsTest, PlayOnTheCommandLineDoesNotStartASecondGame) {
    add_game_files("");
    add_game("exit_code = 0\r\nstay_ms = 20000\r\n");
    test::ScopedProcess found = test::start_process(install / "qmr.exe", L"--launcher", install);
    ASSERT_TRUE(found);
    ASSERT_TRUE(test::pump_until([&] { return fs::exists(home / "running.txt"); }, WAIT_MS));
    fs::remove(install / "stand-in-seen.txt");

    HWND window = start_launcher(L"--play");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(status_of(window), "The game is running.");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, win32::ID_PLAY)));
    EXPECT_FALSE(IsIconic(window));
    EXPECT_TRUE(no_game_started(1000));
    close_launcher(window);
}

TEST_F(PlayOptionsTest, CloseLauncherHidesTheWindowAndEndsWithTheGame) {
    add_game_files("close_launcher = on\r\n");
    add_game("exit_code = 0\r\nstay_ms = 1500\r\n");
    HWND window = start_and_play();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(test::pump_until([&] { return fs::exists(install / "stand-in-seen.txt"); }, WAIT_MS));
    // Hidden, not minimised: no taskbar button, nothing to switch to.
    EXPECT_TRUE(test::pump_until([&] { return !IsWindowVisible(window); }, WAIT_MS));
    EXPECT_FALSE(IsIconic(window));
    EXPECT_EQ(launcher.wait(WAIT_MS), 0u);
}

TEST_F(PlayOptionsTest, CloseLauncherStillReportsAnError) {
    add_game_files("close_launcher = on\r\n");
    add_game("exit_code = 1\r\nstay_ms = 1500\r\n");
    HWND window = start_and_play();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(test::pump_until([&] { return fs::exists(install / "stand-in-seen.txt"); }, WAIT_MS));
    EXPECT_TRUE(test::pump_until([&] { return !IsWindowVisible(window); }, WAIT_MS));
    HWND box = wait_for_box(launcher.pid(), WAIT_MS);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(test::dialog_message(box).substr(0, 49), "The game stopped with an error (exit code 0x1).\n\n");
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsIconic(window));
    press(box, IDNO);
    // It stays open for the player to read, change and play again.
    EXPECT_EQ(launcher.wait(500), static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(status_of(window), "The game stopped with an error (exit code 0x1).");
    close_launcher(window);
}

// After a crash the game's marker stays, and Windows soon gives its process
// id to another program. A program started after the marker was written is
// not the game: Play stays on, and its end is not reported.
TEST_F(PlayOptionsTest, StaleMarkerWithAReusedProcessIdLeavesPlayOn) {
    add_game_files("");
    // The other program: the stand-in elsewhere, without a marker of its own.
    const fs::path other = dir / "other";
    fs::create_directories(other);
    fs::copy_file(test::built_program(L"stand_in_game.exe"), other / "browser.exe");
    test::write_file(other / "stand-in.txt", "exit_code = 7\r\nstay_ms = 60000\r\n");
    test::ScopedProcess stranger = test::start_process(other / "browser.exe", L"", other);
    ASSERT_TRUE(stranger);
    const fs::path marker = home / "running.txt";
    test::write_file(marker, "pid " + std::to_string(stranger.pid()) + "\r\n");
    fs::last_write_time(marker, fs::file_time_type::clock::now() - std::chrono::hours(1));

    HWND window = start_launcher(L"");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(status_of(window), "The last session did not end normally. Open logs shows its log.");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, win32::ID_PLAY)));

    TerminateProcess(stranger.handle(), 7);
    EXPECT_EQ(stranger.wait(WAIT_MS), 7u);
    EXPECT_EQ(wait_for_box(launcher.pid(), 300), nullptr);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, win32::ID_PLAY)));
    EXPECT_EQ(status_of(window), "The last session did not end normally. Open logs shows its log.");
    close_launcher(window);
    EXPECT_TRUE(fs::exists(marker));  // the launcher never removes it
}

}  // namespace
}  // namespace qmr
