// What kind of control a window is, told once for the keyboard, the game pad
// and the help: each asks classify() instead of reading class names.
#pragma once

#include <windows.h>

#include <cstdint>

namespace qmr::win32 {

enum class ControlKind : uint8_t {
    none,         // no window
    push_button,  // any button that is pressed, default or not
    check_box,    // check boxes and radio buttons
    group_box,
    label,        // static text
    edit,
    combo,
    list_view,
    slider,
    tab_strip,
    other,
};

ControlKind classify(HWND window);

// Whether the window is of this window class (case as Windows ignores it).
bool has_class(HWND window, const wchar_t* name);

}  // namespace qmr::win32
