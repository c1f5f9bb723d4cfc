// Drives the launcher's own windows from a test on the same thread: answers
// message boxes the real way (a timer finds the dialog and presses a button,
// so the nested loops and the busy-state guard run as they do for a player),
// pumps messages, and reads controls.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace qmr::test {

struct BoxAnswer {
    int button;                                 // IDOK, IDYES, IDCANCEL...
    std::function<void(HWND dialog)> meanwhile;  // runs while the box is open
};

// Answers the next message boxes of this thread in order; remembers their
// texts. Boxes beyond the list are cancelled so a test never hangs.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(std::vector<BoxAnswer> answers);
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    std::vector<std::string> texts;

    void on_tick();

private:
    std::vector<BoxAnswer> answers_;
    size_t next_ = 0;
    UINT_PTR timer_ = 0;
};

// Dispatches this thread's messages for a while (timers included).
void pump_messages(DWORD milliseconds);

// The one wait of the tests: dispatches this thread's messages (through
// `dispatch`, when the launcher's own loop must see them) until the
// condition holds or the time is up. Every wait is for a condition, never
// for a time alone, and its time is a limit that only a fault reaches.
using Dispatcher = std::function<void(MSG&)>;
bool pump_until(const std::function<bool()>& done, DWORD milliseconds, const Dispatcher& dispatch = {});

// Closing a main window posts WM_QUIT to this thread; a test that goes on
// must drop it, or the next modal loop would end at once.
void discard_quit();

// The text of a message box's message.
std::string dialog_message(HWND dialog);

// The entries of a combo box, in order.
std::vector<std::string> combo_items(HWND combo);

// A control's rectangle in its parent's client coordinates.
RECT child_rect(HWND control);

}  // namespace qmr::test
