/*
 * A 30 ms thread timer ticks while the dialog's own message loop runs. Each tick reaches the
 * thread's current driver through active_driver, because the timer callback is given no pointer to
 * it. The tick looks up the visible dialog by class name, records its state once when it is new,
 * and then runs the next step.
 */
#include "tests/win32/capture_driver.h"

#include "launcher/win32/pages/capture_dialog.h"

namespace qmr::test {

namespace {

thread_local CaptureDriver* active_driver = nullptr;

void CALLBACK capture_tick(HWND, UINT, UINT_PTR, DWORD) {
    if (active_driver) active_driver->on_tick();
}

BOOL CALLBACK find_capture(HWND hwnd, LPARAM lp) {
    wchar_t name[32];
    if (IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 32) && wcscmp(name, win32::CAPTURE_CLASS) == 0) {
        *reinterpret_cast<HWND*>(lp) = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND find_capture_dialog() {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), find_capture, reinterpret_cast<LPARAM>(&dialog));
    return dialog;
}

CaptureDriver::CaptureDriver(std::vector<std::vector<CaptureStep>> scripts) : scripts_(std::move(scripts)) {
    active_driver = this;
    timer_ = SetTimer(nullptr, 0, 30, capture_tick);
}

CaptureDriver::~CaptureDriver() {
    KillTimer(nullptr, timer_);
    // A newer driver may have taken the slot already; its pointer must stay.
    if (active_driver == this) active_driver = nullptr;
}

void CaptureDriver::on_tick() {
    HWND dialog = find_capture_dialog();
    if (!dialog) return;
    // A window handle may come back for the next dialog: a mark tells them apart.
    if (!GetPropW(dialog, L"qmr_seen")) {
        SetPropW(dialog, L"qmr_seen", reinterpret_cast<HANDLE>(1));
        current_ = dialog;
        step_ = 0;
        SeenCapture s;
        s.prompt = win32::capture_state().prompt;
        s.has_clear = GetDlgItem(dialog, win32::ID_CAPTURE_CLEAR) != nullptr;
        HWND owner = GetWindow(dialog, GW_OWNER);
        s.owner_disabled = owner && !IsWindowEnabled(owner);
        seen.push_back(std::move(s));
    }
    // seen grows by one per new dialog, so its last index is also the script number: the second
    // dialog plays scripts_[1].
    const size_t script = seen.size() - 1;
    if (script < scripts_.size() && step_ < scripts_[script].size()) {
        // step_ moves on before the step runs, so a tick that arrives inside the step does not
        // play it again.
        scripts_[script][step_++](dialog);
        return;
    }
    PostMessageW(dialog, WM_CLOSE, 0, 0);
}

LPARAM key_lparam(UINT scan_code, bool extended) {
    // Right Ctrl, scan code 0x1D with the extended flag, gives 0x011D0001.
    return static_cast<LPARAM>(1 | (scan_code << 16) | (extended ? 1u << 24 : 0u));
}

CaptureStep press_key(UINT vk_code, UINT scan_code, bool extended) {
    return [=](HWND dialog) {
        // Windows reports Alt and F10 as system keys.
        const UINT message = vk_code == VK_MENU || vk_code == VK_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN;
        PostMessageW(dialog, message, vk_code, key_lparam(scan_code, extended));
    };
}

CaptureStep post(UINT message, WPARAM wp, LPARAM lp) {
    return [=](HWND dialog) { PostMessageW(dialog, message, wp, lp); };
}

CaptureStep click_button(int id) {
    return [=](HWND dialog) {
        // BM_CLICK presses it as the mouse does, so the button itself tells the dialog.
        SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
    };
}

}  // namespace qmr::test
