// The launcher with a game pad: reads the first connected XInput pad on a
// timer of the main window and does what pad_navigation.h decides with the
// focused control of whichever launcher window is active (the main window,
// a message box, the capture dialog).
//
// The timer runs only while the window is in use: every 16 ms while a pad
// is connected, once a second to notice one otherwise, and not at all while
// the window is hidden, minimised or another program is in front. Timer
// messages are dispatched by every nested loop too, so the pad keeps
// working inside message boxes and the capture dialog; it never needs the
// window's state, only its controls.
#pragma once

#include <windows.h>
#include <xinput.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "launcher/model/pad_navigation.h"
#include "launcher/win32/system/scoped_win.h"

namespace qmr::win32 {

// Reads the pad in one of the four slots as XInputGetState does:
// ERROR_SUCCESS with its state, another code when no pad is there.
using PadSlotReader = std::function<DWORD(DWORD slot, XINPUT_STATE& state)>;

class Gamepad {
public:
    explicit Gamepad(HWND main_window);
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Every message of the main window passes here first: true when it was
    // the pad's timer (handled), false for every other (the pad only looks).
    bool on_message(UINT msg, WPARAM wp);

    // One reading of the pad and what it does; the timer calls it with the
    // tick count. XInput is loaded on the first call: a machine without it
    // has no pad support, and says nothing about it.
    void poll(uint64_t now_ms);

    // The pads are read from here instead of XInput (tests: Wine has no pad).
    void use_reader(PadSlotReader reader);

    // How often the timer reads now; nothing while it is stopped.
    std::optional<UINT> interval() const { return interval_; }

private:
    bool window_in_use() const;
    void reschedule();
    void handle(const PadState& state, uint64_t now_ms);
    void act(NavAction action, HWND active, PadWindow window, HWND focus);
    void move_focus(bool backward);
    void move_in_list(HWND focus, FocusKind kind, bool backward);
    void remember_open_choice(HWND combo);
    void close_choices(HWND combo, bool confirm);
    void switch_tab(bool backward);

    HWND main_;
    bool xinput_tried_ = false;
    HMODULE xinput_ = nullptr;  // the process's, never unloaded
    PadSlotReader reader_;
    std::optional<DWORD> slot_;  // the connected pad being read
    bool app_active_ = false;
    std::optional<UINT> interval_;
    PadReader pad_;
    // The control the pad focused last: the focus goes back to it after a
    // message box, which leaves it on the window itself.
    HWND last_focus_ = nullptr;
    // The combo the pad walks through, and its entry before that.
    HWND choice_combo_ = nullptr;
    LRESULT choice_before_ = CB_ERR;
};

}  // namespace qmr::win32
