#include "launcher/win32/controls/control_row.h"

#include <commctrl.h>


namespace qmr::win32 {

namespace {

// Registered once: a property named by a string would add a reference to
// its atom for every control of every window made in the process.
const wchar_t* row_property() {
    static const ATOM atom = GlobalAddAtomW(L"qmr.row");
    return MAKEINTATOM(atom);
}

// Edits and lists are sunken into the page, as the system's own are.
DWORD ex_style_of(ControlKind kind) {
    return kind == ControlKind::edit || kind == ControlKind::list_view ? WS_EX_CLIENTEDGE : 0;
}

}  // namespace

const ControlRow* row_of(HWND control) {
    return control ? static_cast<const ControlRow*>(GetPropW(control, row_property())) : nullptr;
}

const wchar_t* window_class_of(ControlKind kind) {
    switch (kind) {
        case ControlKind::push_button:
        case ControlKind::check_box:
        case ControlKind::group_box: return WC_BUTTONW;
        case ControlKind::label: return WC_STATICW;
        case ControlKind::edit: return WC_EDITW;
        case ControlKind::combo: return WC_COMBOBOXW;
        case ControlKind::list_view: return WC_LISTVIEWW;
        case ControlKind::slider: return TRACKBAR_CLASSW;
        case ControlKind::tab_strip: return WC_TABCONTROLW;
        case ControlKind::none:
        case ControlKind::other: break;
    }
    return WC_STATICW;
}

RowWindows create_row(const ControlParent& normal, const ControlParent& bold, const ControlRow& row) {
    RowWindows made;
    if (row.label)
        made.label = create_control(normal, WC_STATICW, text(*row.label), SS_NOPREFIX, 0, row.label_rect, -1);
    made.control = create_control(row.bold ? bold : normal, window_class_of(row.kind), row.text ? text(*row.text) : "",
                                  row.style, ex_style_of(row.kind), row.rect, row.id);
    SetPropW(made.control, row_property(), const_cast<ControlRow*>(&row));
    if (row.kind == ControlKind::list_view) prepare_list_view(made.control);
    if (!row.shown_by_page) ShowWindow(made.control, SW_HIDE);
    return made;
}

}  // namespace qmr::win32
