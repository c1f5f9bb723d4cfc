/*
 * Sorts a window into a ControlKind by its class name and, for buttons, by its style bits.
 * classify reads the class once and compares it with the known control classes; button_kind then
 * separates the controls that share the Button class.
 */
#include "launcher/win32/controls/control_kind.h"

#include <commctrl.h>

#include <cwchar>

namespace qmr::win32 {

namespace {

ControlKind button_kind(HWND button) {
    // Button types are numbers within the masked bits, not separate flags, so they are compared
    // whole. BS_AUTOCHECKBOX with BS_MULTILINE still compares as BS_AUTOCHECKBOX.
    switch (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return ControlKind::check_box;
        case BS_GROUPBOX: return ControlKind::group_box;
        // Drawn by their owner, they may be anything.
        case BS_OWNERDRAW:
        case BS_USERBUTTON: return ControlKind::other;
        default: return ControlKind::push_button;
    }
}

}  // namespace

bool has_class(HWND window, const wchar_t* name) {
    // A longer class name is cut to 63 characters plus the terminator.
    wchar_t found[64];
    return window && GetClassNameW(window, found, 64) && _wcsicmp(found, name) == 0;
}

ControlKind classify(HWND window) {
    if (!window) return ControlKind::none;
    wchar_t found[64];
    // Zero means the name could not be read, for example because the window is already destroyed;
    // that counts as no window.
    if (!GetClassNameW(window, found, 64)) return ControlKind::none;
    const auto is = [&found](const wchar_t* name) { return _wcsicmp(found, name) == 0; };
    if (is(WC_BUTTONW)) return button_kind(window);
    if (is(WC_STATICW)) return ControlKind::label;
    if (is(WC_EDITW)) return ControlKind::edit;
    if (is(WC_COMBOBOXW)) return ControlKind::combo;
    if (is(WC_LISTVIEWW)) return ControlKind::list_view;
    if (is(TRACKBAR_CLASSW)) return ControlKind::slider;
    if (is(WC_TABCONTROLW)) return ControlKind::tab_strip;
    return ControlKind::other;
}

}  // namespace qmr::win32
