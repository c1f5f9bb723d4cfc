// The window thread's cell for the LauncherWindow. Message boxes and dialogs
// run nested message loops, so the window procedure can be entered again
// while a handler holds the state; a handler therefore borrows it
// exclusively, and whoever finds it taken drops its click or defers its work
// (deferred_work.h).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "launcher/win32/window/deferred_work.h"
#include "launcher/win32/window/launcher_window.h"
#include "launcher/win32/window/pad_input.h"
#include "launcher/win32/controls/theme_painter.h"

namespace qmr::win32 {

struct WindowSlot {
    std::unique_ptr<LauncherWindow> state;  // empty until start-up has finished
    bool borrowed = false;
    std::vector<DeferredWork> deferred;  // work that found the state held
    HWND window = nullptr;
    // Needs none of the state, so it works in nested loops too.
    std::unique_ptr<Gamepad> pad;
    // Paints while a message box is up as well.
    ThemePainter painter;
    // The tooltips and the screen reader names are made at the first idle
    // moment after start-up: the window is painted by then.
    bool describe_when_idle = false;
};

// Holds the state for one handler and gives it back when it goes.
class Borrow {
public:
    explicit Borrow(WindowSlot& slot) : slot_(slot) {
        if (slot_.state && !slot_.borrowed) {
            slot_.borrowed = true;
            window_ = slot_.state.get();
        }
    }
    ~Borrow() {
        if (window_) slot_.borrowed = false;
    }
    Borrow(const Borrow&) = delete;
    Borrow& operator=(const Borrow&) = delete;

    explicit operator bool() const { return window_ != nullptr; }
    LauncherWindow& operator*() const { return *window_; }
    LauncherWindow* operator->() const { return window_; }

private:
    WindowSlot& slot_;
    LauncherWindow* window_ = nullptr;
};

}  // namespace qmr::win32
