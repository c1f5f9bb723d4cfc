// The game pad in the real main window. Wine has no pad, so a made-up one
// answers XInput's question for slot 0, and its readings go through the
// same code the pad's timer runs. Inside message boxes and the capture
// dialog the readings come from a timer, as there the nested loops run.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/path.h"
#include "launcher/win32/window/app.h"
#include "launcher/win32/pages/capture_dialog.h"
#include "launcher/win32/window/launcher_window.h"
#include "launcher/win32/window/window_slot.h"
#include "tests/support/temp_dir.h"
#include "tests/win32/canned_launcher.h"
#include "tests/win32/capture_driver.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"
#include "tests/win32/win32_support.h"

namespace qmr::win32 {
namespace {

namespace fs = std::filesystem;

constexpr WORD DOWN = XINPUT_GAMEPAD_DPAD_DOWN, UP = XINPUT_GAMEPAD_DPAD_UP, LEFT = XINPUT_GAMEPAD_DPAD_LEFT,
               RIGHT = XINPUT_GAMEPAD_DPAD_RIGHT, A = XINPUT_GAMEPAD_A, B = XINPUT_GAMEPAD_B,
               LB = XINPUT_GAMEPAD_LEFT_SHOULDER, RB = XINPUT_GAMEPAD_RIGHT_SHOULDER, START = XINPUT_GAMEPAD_START;

// Runs a step each time a message box of this thread shows: the pad
// answers it from within the box's own loop. A box still open a second
// after its step is closed, so that a test fails instead of hanging.
class OnEachBox {
public:
    explicit OnEachBox(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
        active = this;
        timer_ = SetTimer(nullptr, 0, 30, tick);
    }
    ~OnEachBox() {
        KillTimer(nullptr, timer_);
        active = nullptr;
    }
    OnEachBox(const OnEachBox&) = delete;
    OnEachBox& operator=(const OnEachBox&) = delete;

    std::vector<std::string> texts;
    int left_open = 0;

private:
    static BOOL CALLBACK find(HWND hwnd, LPARAM lp) {
        wchar_t name[16];
        if (IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 16) && wcscmp(name, L"#32770") == 0) {
            *reinterpret_cast<HWND*>(lp) = hwnd;
            return FALSE;
        }
        return TRUE;
    }
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        if (active) active->on_tick();
    }
    void on_tick() {
        HWND box = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), find, reinterpret_cast<LPARAM>(&box));
        if (!box) return;
        const ULONGLONG seen = reinterpret_cast<ULONGLONG>(GetPropW(box, L"qmr_pad_seen"));
        if (!seen) {
            SetPropW(box, L"qmr_pad_seen", reinterpret_cast<HANDLE>(GetTickCount64()));
            texts.push_back(test::dialog_message(box));
            if (next_ < steps_.size()) steps_[next_++]();
        } else if (GetTickCount64() - seen > 1000) {
            ++left_open;
            PostMessageW(box, WM_CLOSE, 0, 0);
        }
    }

    static inline thread_local OnEachBox* active = nullptr;
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
    UINT_PTR timer_ = 0;
};

class PadTest : public test::LauncherTest {
protected:
    // The launcher with the made-up pad connected and nothing held.
    void start(std::vector<std::string> args = {"qmr-launcher.exe"}) {
        ASSERT_NO_FATAL_FAILURE(LauncherTest::start(std::move(args)));
        pad().use_reader([this](DWORD slot, XINPUT_STATE& state) -> DWORD {
            if (slot != 0 || !connected) return ERROR_DEVICE_NOT_CONNECTED;
            state = XINPUT_STATE{};
            state.dwPacketNumber = ++packet;
            state.Gamepad = held;
            return ERROR_SUCCESS;
        });
        hold(0);
    }
    Gamepad& pad() { return *session->slot().pad; }
    LauncherWindow& state() { return w(); }

    // One reading of the pad with these held.
    void hold(WORD buttons, SHORT stick_x = 0, SHORT stick_y = 0) {
        held = XINPUT_GAMEPAD{};
        held.wButtons = buttons;
        held.sThumbLX = stick_x;
        held.sThumbLY = stick_y;
        pad().poll(GetTickCount64());
    }
    // Down and up again, from inside a nested loop (a box's, the capture dialog's).
    void press_in_loop(WORD buttons) {
        hold(buttons);
        hold(0);
    }
    // Down and up again; what that posted (a click) runs before this returns.
    void press(WORD buttons) {
        hold(buttons);
        hold(0);
        test::pump_messages(20);
    }
    // The stick pushed and let go.
    void tilt(SHORT x, SHORT y) {
        hold(0, x, y);
        hold(0);
        test::pump_messages(20);
    }
    // Down (or another way) on the D-pad until the focus is there.
    bool walk_to(HWND target, WORD direction = DOWN) {
        for (int i = 0; i < 60 && GetFocus() != target; ++i) press(direction);
        return GetFocus() == target;
    }
    bool focus_cues_hidden(HWND window) {
        return (SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0;
    }

    XINPUT_GAMEPAD held{};
    DWORD packet = 0;
    bool connected = true;
};

TEST_F(PadTest, ReadsOftenOnlyWhileAPadIsThereAndTheWindowInUse) {
    session = test::start_launcher_canned({"qmr-launcher.exe"});
    ASSERT_TRUE(session);
    // Wine's XInput is there, with no pad: a look once a second.
    EXPECT_EQ(pad().interval(), 1000u);
    pad().poll(GetTickCount64());
    EXPECT_EQ(pad().interval(), 1000u);

    session.reset();
    test::discard_quit();
    start();
    EXPECT_EQ(pad().interval(), 16u);
    ShowWindow(main(), SW_MINIMIZE);
    EXPECT_EQ(pad().interval(), std::nullopt);
    ShowWindow(main(), SW_RESTORE);
    SetForegroundWindow(main());
    EXPECT_EQ(pad().interval(), 16u);
    ShowWindow(main(), SW_HIDE);
    EXPECT_EQ(pad().interval(), std::nullopt);
    ShowWindow(main(), SW_SHOW);
    SetForegroundWindow(main());
    connected = false;
    hold(0);
    EXPECT_EQ(pad().interval(), 1000u);
}

TEST_F(PadTest, DirectionsMoveTheFocusInTabOrderWithItsRectangleShown) {
    start();
    // As after a mouse click: Windows hides focus rectangles until the
    // keyboard is used (Wine keeps them shown whatever it is told).
    SendMessageW(main(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
    SetFocus(nullptr);  // from no focus (the launcher starts with it in the game folder edit)
    press(DOWN);
    HWND first = GetFocus();
    EXPECT_EQ(first, control(ID_TABS));
    EXPECT_FALSE(focus_cues_hidden(main()));
    EXPECT_FALSE(focus_cues_hidden(control(ID_TABS)));

    // Down and the stick pushed down or right walk the Tab order round; Play is off, so left out.
    std::vector<HWND> walked{first};
    for (int step = 0; step < 40; ++step) {
        const HWND before = GetFocus();
        if (step % 3 == 0)
            press(DOWN);
        else
            tilt(step % 3 == 1 ? 0 : 20000, step % 3 == 1 ? -20000 : 3000);
        EXPECT_EQ(GetFocus(), GetNextDlgTabItem(main(), before, FALSE)) << "step " << step;
        if (GetFocus() == first) break;
        walked.push_back(GetFocus());
    }
    EXPECT_EQ(GetFocus(), first);
    EXPECT_GE(walked.size(), 8u);
    EXPECT_EQ(std::count(walked.begin(), walked.end(), control(ID_PLAY)), 0);
    // Up and left go back the same way.
    for (size_t i = walked.size(); i-- > 0;) {
        const HWND before = GetFocus();
        press(i % 2 ? UP : LEFT);
        EXPECT_EQ(GetFocus(), GetNextDlgTabItem(main(), before, TRUE));
        EXPECT_EQ(GetFocus(), walked[i]);
    }
}

TEST_F(PadTest, ShouldersSwitchTabs) {
    start();
    ASSERT_TRUE(walk_to(control(ID_GAME_FOLDER)));
    press(RB);
    EXPECT_EQ(state().current_page, 1u);
    EXPECT_EQ(SendMessageW(control(ID_TABS), TCM_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(IsWindowVisible(control(ID_DISPLAY_MODE_LIST)));
    EXPECT_FALSE(IsWindowVisible(control(ID_GAME_FOLDER)));
    // The focused control went with its page: the tabs have the focus now.
    EXPECT_EQ(GetFocus(), control(ID_TABS));
    press(RB);
    EXPECT_EQ(state().current_page, 2u);
    press(RB);
    EXPECT_EQ(state().current_page, 0u);  // round to the first
    press(LB);
    EXPECT_EQ(state().current_page, 2u);
    EXPECT_TRUE(IsWindowVisible(control(ID_BINDINGS_LIST)));
}

TEST_F(PadTest, ChoicesInADropDownListAndTheVolume) {
    start({"qmr-launcher.exe", "--page", "1"});
    HWND list = control(ID_DISPLAY_MODE_LIST);
    ASSERT_TRUE(walk_to(list));
    ASSERT_GE(SendMessageW(list, CB_GETCOUNT, 0, 0), 2);
    const LRESULT first = SendMessageW(list, CB_GETCURSEL, 0, 0);
    const WORD away = first == 0 ? DOWN : UP;
    const std::string mode = test::combo_items(list)[static_cast<size_t>(first == 0 ? 1 : first - 1)];
    const std::string file_before = test::read_file(home / "settings.txt");

    // A opens it, Down shows the next entry, B closes it with the one before.
    press(A);
    EXPECT_TRUE(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0));
    press(away);
    EXPECT_NE(SendMessageW(list, CB_GETCURSEL, 0, 0), first);
    press(RB);  // no page switching past an open list
    EXPECT_EQ(state().current_page, 1u);
    press(B);
    EXPECT_FALSE(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), first);
    EXPECT_EQ(test::read_file(home / "settings.txt"), file_before);

    // A confirms what is shown, and the page stores it as from a click.
    press(A);
    press(away);
    press(A);
    EXPECT_FALSE(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(window_text(list), mode);
    EXPECT_NE(test::read_file(home / "settings.txt"), file_before);

    // The volume slider, which Tab passes by, comes after the last list.
    ASSERT_TRUE(walk_to(control(ID_GPU_LIST)));
    press(DOWN);
    HWND slider = control(ID_VOLUME_SLIDER);
    ASSERT_EQ(GetFocus(), slider);
    const uint32_t volume = state().settings.volume;
    const WORD louder = volume < 100 ? RIGHT : LEFT;
    press(louder);
    const uint32_t changed = louder == RIGHT ? volume + 1 : volume - 1;
    EXPECT_EQ(state().settings.volume, changed);
    EXPECT_EQ(SendMessageW(slider, TBM_GETPOS, 0, 0), static_cast<LRESULT>(changed));
    EXPECT_EQ(window_text(control(ID_VOLUME_VALUE)), std::to_string(changed) + "%");
    EXPECT_EQ(load_settings(home / "settings.txt").settings.volume, changed);
    press(DOWN);
    EXPECT_EQ(GetFocus(), control(ID_RESET));
}

TEST_F(PadTest, BindingsRowsTheCaptureDialogAndACheckBox) {
    start({"qmr-launcher.exe", "--page", "2"});
    HWND list = control(ID_BINDINGS_LIST);
    auto selected = [&] {
        return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    };
    SetFocus(nullptr);  // the launcher starts with the focus in the list; the pad walks into it
    ASSERT_TRUE(walk_to(list));
    EXPECT_EQ(selected(), 0);  // the pad shows where it is
    press(DOWN);
    press(DOWN);
    press(UP);
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(GetFocus(), list);

    // A opens the capture dialog for the row; the pad's A is no input there, B cancels.
    const std::string file_before = test::read_file(home / "input.txt");
    int steps = 0;
    test::CaptureDriver driver({{
        [&](HWND) { ++steps, press_in_loop(A); },
        [&](HWND) { ++steps, press_in_loop(B); },
        [&](HWND) { ++steps; },  // only if B left it open
    }});
    press(A);
    ASSERT_TRUE(test::pump_until([&] { return driver.seen.size() == 1 && !test::find_capture_dialog(); }, 5000));
    EXPECT_EQ(steps, 2);
    wchar_t action[128] = {};
    ListView_GetItemText(list, 1, 0, action, 128);
    EXPECT_EQ(driver.seen[0].prompt.substr(0, driver.seen[0].prompt.find('\n')), from_wide(action));
    EXPECT_EQ(test::read_file(home / "input.txt"), file_before);

    // The window is active again and the list has the focus back: under load
    // the activation may come a while after the dialog has gone, and would
    // then take the focus back from wherever the pad had moved it.
    ASSERT_TRUE(test::pump_until([&] { return GetForegroundWindow() == main() && GetFocus() == list; }, 5000));

    // Right leaves the list (Down stays in it); a check box toggles with A.
    press(RIGHT);
    EXPECT_EQ(GetFocus(), control(ID_CHANGE_PRIMARY));
    HWND mouse_look = control(ID_MOUSE_LOOK);
    ASSERT_TRUE(walk_to(mouse_look, RIGHT));
    const bool was = state().bindings.mouse_look;
    press(A);
    EXPECT_EQ(SendMessageW(mouse_look, BM_GETCHECK, 0, 0) == BST_CHECKED, !was);
    EXPECT_EQ(load_bindings(home / "input.txt").config.mouse_look, !was);
}

TEST_F(PadTest, BAnswersMessageBoxesWithCancelOrNo) {
    start();
    ASSERT_TRUE(walk_to(control(ID_RESET)));
    {
        // OK / Cancel: B is Cancel, and nothing is reset.
        OnEachBox boxes({[&] { press_in_loop(B); }});
        press(A);
        ASSERT_TRUE(test::pump_until([&] { return boxes.texts.size() == 1; }, 3000));
        test::pump_messages(100);
        EXPECT_EQ(boxes.left_open, 0);
        EXPECT_EQ(boxes.texts[0].substr(0, 26), "Reset the display settings");
        EXPECT_NE(window_text(control(ID_STATUS)), "Settings reset.");
        EXPECT_FALSE(fs::exists(home / "settings.txt"));
    }
    // The focus comes back to where the pad left it.
    press(DOWN);
    EXPECT_EQ(GetFocus(), control(ID_OPEN_LOGS));

    const fs::path logs = logs_dir(state().layout);
    {
        // Yes / No: B is No, so the log folder is not opened (nor made).
        OnEachBox boxes({[&] { press_in_loop(B); },
                         // In a box the directions walk its buttons: Right to No, then A.
                         [&] { press_in_loop(RIGHT), press_in_loop(A); }});
        PostMessageW(main(), WM_APP_GAME_EXITED, 1, 0);
        ASSERT_TRUE(test::pump_until([&] { return boxes.texts.size() == 1; }, 3000));
        test::pump_messages(100);
        PostMessageW(main(), WM_APP_GAME_EXITED, 2, 0);
        ASSERT_TRUE(test::pump_until([&] { return boxes.texts.size() == 2; }, 3000));
        test::pump_messages(100);
        EXPECT_EQ(boxes.left_open, 0);
        EXPECT_EQ(boxes.texts[0].substr(0, 47), "The game stopped with an error (exit code 0x1).");
        EXPECT_EQ(boxes.texts[1].substr(0, 47), "The game stopped with an error (exit code 0x2).");
        EXPECT_FALSE(fs::exists(logs));
    }
}

TEST_F(PadTest, AOnPlayAndStartStartTheGame) {
    test::TempDir install;
    fs::copy_file(test::built_program(L"stand_in_game.exe"), install / "qmr.exe");
    test::write_file(install / "stand-in.txt", "exit_code = 0\r\nstay_ms = 300\r\n");
    start();
    state().layout.install_dir = install.path();
    state().files_ok = true;
    update_play_button(state());
    const fs::path seen = install / "stand-in-seen.txt";

    // Play comes after the page's fields in the Tab order.
    ASSERT_TRUE(walk_to(control(ID_PLAY)));
    press(A);
    // The stand-in makes the file before it writes its lines into it.
    const auto started_with_launcher = [&] {
        return fs::exists(seen) && test::read_file(seen).find("qmr.exe\" --launcher\r\n") != std::string::npos;
    };
    ASSERT_TRUE(test::pump_until(started_with_launcher, 10000)) << (fs::exists(seen) ? test::read_file(seen) : "");
    EXPECT_TRUE(IsIconic(main()));
    EXPECT_EQ(pad().interval(), std::nullopt);  // no reading while minimised
    ASSERT_TRUE(test::pump_until([&] { return !IsIconic(main()) && IsWindowEnabled(control(ID_PLAY)); }, 10000));

    // Start presses Play from anywhere.
    fs::remove(seen);
    hold(0);  // back in use: the first reading only notes what is held
    press(START);
    ASSERT_TRUE(test::pump_until([&] { return fs::exists(seen); }, 10000));
    ASSERT_TRUE(test::pump_until([&] { return !IsIconic(main()) && IsWindowEnabled(control(ID_PLAY)); }, 10000));

    // Not while Play is off.
    state().files_ok = false;
    update_play_button(state());
    fs::remove(seen);
    press(START);
    test::pump_messages(500);
    EXPECT_FALSE(fs::exists(seen));
}

}  // namespace
}  // namespace qmr::win32
