// Drives the "Change binding" dialog from a test on the same thread: a timer
// finds the open dialog and plays its script one step per tick, so the keys
// and clicks travel through the dialog's own nested loop as a player's do.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace qmr::test {

using CaptureStep = std::function<void(HWND dialog)>;

// What the driver saw of each dialog when it appeared.
struct SeenCapture {
    std::string prompt;
    bool has_clear = false;
    bool owner_disabled = false;
};

// Plays one script per dialog, in order; a dialog without a script (or one
// whose script has run out) is closed so a test never hangs.
class CaptureDriver {
public:
    explicit CaptureDriver(std::vector<std::vector<CaptureStep>> scripts);
    ~CaptureDriver();
    CaptureDriver(const CaptureDriver&) = delete;
    CaptureDriver& operator=(const CaptureDriver&) = delete;

    std::vector<SeenCapture> seen;

    void on_tick();

private:
    std::vector<std::vector<CaptureStep>> scripts_;
    size_t step_ = 0;
    HWND current_ = nullptr;
    UINT_PTR timer_ = 0;
};

// The open capture dialog of this thread, if any.
HWND find_capture_dialog();

// Key-down lParam: repeat count 1, the scan code, the extended-key flag.
LPARAM key_lparam(UINT scan_code, bool extended = false);

// Steps that post what a player's hardware would.
CaptureStep press_key(UINT vk_code, UINT scan_code, bool extended = false);
CaptureStep post(UINT message, WPARAM wp, LPARAM lp = 0);
// Clicks a button of the dialog (ID_CAPTURE_CLEAR or ID_CAPTURE_CANCEL).
CaptureStep click_button(int id);

// Any single step, for one dialog.
inline std::vector<CaptureStep> just(CaptureStep step) { return {std::move(step)}; }

}  // namespace qmr::test
