// The "Change binding" dialog: a small modal window that takes the next key
// press, mouse button or wheel turn as an input.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "config/input_names.h"
#include "launcher/win32/controls/theme_painter.h"

namespace qmr::win32 {

inline constexpr wchar_t CAPTURE_CLASS[] = L"qmr_capture";
inline constexpr int ID_CAPTURE_CLEAR = 1;
inline constexpr int ID_CAPTURE_CANCEL = 2;

// The dialog's state, one per window thread. Between dialogs it holds
// "cancelled" (no result).
struct CaptureState {
    std::optional<Binding> result;  // nothing: cancelled; BindingKind::clear: Clear
    bool mouse_allowed = false;
    bool done = false;
    std::string prompt;
    HFONT font = nullptr;  // the dialog's own font, deleted when it closes
    const ThemePainter* painter = nullptr;  // the dialog's, while it shows
};

// This thread's state (the window procedure's only data).
CaptureState& capture_state();

// Shows the dialog over the owner, which stays disabled meanwhile, and
// returns the input, Binding::clear() for Clear, or nothing when cancelled
// or when the dialog cannot be created. Without mouse input there is no
// Clear button and clicks and the wheel are ignored.
std::optional<Binding> capture_input(HWND owner, std::string_view prompt, bool mouse_allowed);

}  // namespace qmr::win32
