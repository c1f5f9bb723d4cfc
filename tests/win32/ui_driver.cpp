/*
 * Answers message boxes and waits for conditions on the test's own thread, where everything hangs
 * on messages being dispatched. A thread timer calls the active answerer from whichever loop is
 * running, be it pump_until or a dialog's modal loop. The remaining helpers read text, list
 * entries and positions back from controls.
 */
#include "tests/win32/ui_driver.h"

#include "base/utf16.h"
#include "launcher/win32/controls/controls.h"

namespace qmr::test {

namespace {

// A timer callback carries no pointer of the caller's, so the tick finds its answerer here. There
// is one slot per thread: a second answerer would displace the first, and destroying either
// empties it.
thread_local MessageBoxAnswerer* active_answerer = nullptr;

void CALLBACK answer_tick(HWND, UINT, UINT_PTR, DWORD) {
    if (active_answerer) active_answerer->on_tick();
}

BOOL CALLBACK find_dialog(HWND hwnd, LPARAM lp) {
    wchar_t name[16];
    if (IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 16) && wcscmp(name, L"#32770") == 0) {
        *reinterpret_cast<HWND*>(lp) = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

MessageBoxAnswerer::MessageBoxAnswerer(std::vector<BoxAnswer> answers) : answers_(std::move(answers)) {
    active_answerer = this;
    timer_ = SetTimer(nullptr, 0, 30, answer_tick);
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    KillTimer(nullptr, timer_);
    active_answerer = nullptr;
}

void MessageBoxAnswerer::on_tick() {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), find_dialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) return;
    // One answer per box: the dialog may still be closing on the next tick.
    if (GetPropW(dialog, L"qmr_answered")) return;
    // Marked before the callback runs, because a callback that pumps messages lets the timer tick
    // again on this same box.
    SetPropW(dialog, L"qmr_answered", reinterpret_cast<HANDLE>(1));
    texts.push_back(dialog_message(dialog));
    int button = IDCANCEL;
    if (next_ < answers_.size()) {
        const BoxAnswer& answer = answers_[next_++];
        if (answer.meanwhile) answer.meanwhile(dialog);
        button = answer.button;
    }
    // A box with Yes/No has no Cancel: closing it is IDNO then.
    HWND control = GetDlgItem(dialog, button);
    if (control)
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    else
        PostMessageW(dialog, WM_CLOSE, 0, 0);
}

void pump_messages(DWORD milliseconds) {
    pump_until([] { return false; }, milliseconds);
}

bool pump_until(const std::function<bool()>& done, DWORD milliseconds, const Dispatcher& dispatch) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (dispatch) {
                dispatch(msg);
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // Checked once the queue is empty and before the deadline, so even a wait of 0 ms
        // dispatches what is pending and tests the condition once.
        if (done()) return true;
        if (GetTickCount64() >= deadline) return false;
        // Sleeps at most 10 ms, so a condition that changes without a message is still noticed.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void discard_quit() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

std::string dialog_message(HWND dialog) {
    HWND text = GetDlgItem(dialog, 0xFFFF);
    if (!text) return {};
    wchar_t buffer[4096];
    const int n = GetWindowTextW(text, buffer, 4096);
    return narrow(std::wstring_view(buffer, static_cast<size_t>(n)));
}

RECT child_rect(HWND control) {
    RECT rc;
    GetWindowRect(control, &rc);
    // A RECT is laid out as two POINTs, hence the count of 2; null means from screen coordinates.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

std::vector<std::string> combo_items(HWND combo) {
    std::vector<std::string> items;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // The length leaves out the terminator: "abc" reports 3 and needs 4.
        std::wstring text(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        items.push_back(qmr::win32::from_wide(text.c_str()));
    }
    return items;
}

}  // namespace qmr::test
