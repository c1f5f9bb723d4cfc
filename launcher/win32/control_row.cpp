/*
 * Turns ControlRow descriptions into live windows and records them in the LauncherWindow.
 * build_rows makes each row's windows through create_row, then registers the label and the control
 * for layout and, where the page shows them, for page switching. Each control carries a pointer to
 * its row as a window property, which row_of reads back. Rows are referenced and not copied, so
 * they must outlive the windows made from them.
 */
#include "launcher/win32/control_row.h"

#include <commctrl.h>

#include "launcher/win32/accessibility.h"
#include "launcher/win32/launcher_window.h"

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

// A negative page stands for a fixed control: it joins the layout list but no page's list. A row
// that its page does not show by itself is also kept out of the page list, so code that walks that
// list does not touch it.
void register_control(LauncherWindow& w, int page, const ControlRow& row, Rect96 rect, HWND window, bool bold,
                      bool label) {
    w.controls.push_back({rect, window, bold, &row, label});
    if (page >= 0 && row.shown_by_page) w.page_controls[static_cast<size_t>(page)].push_back(window);
}

}  // namespace

const ControlRow* row_of(HWND control) {
    return control ? static_cast<const ControlRow*>(GetPropW(control, row_property())) : nullptr;
}

// Kinds without a class of their own fall back to a static control.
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
    // The const_cast is there because window properties hold a plain HANDLE; row_of gives the
    // pointer back as const.
    SetPropW(made.control, row_property(), const_cast<ControlRow*>(&row));
    if (row.kind == ControlKind::list_view) prepare_list_view(made.control);
    if (!row.shown_by_page) ShowWindow(made.control, SW_HIDE);
    return made;
}

void build_rows(LauncherWindow& w, int page, std::span<const ControlRow> rows) {
    for (const ControlRow& row : rows) {
        const RowWindows made = create_row(w.parent(), w.parent(true), row);
        // The label is registered directly before its control, because the help lookup finds a
        // label's topic through the next entry.
        if (made.label) register_control(w, page, row, row.label_rect, made.label, false, true);
        Rect96 relayout = row.rect;
        // The window was already created with row.rect; only the registered rectangle gets the
        // other height. Zero means the first height stays.
        if (row.relayout_height) relayout.height = row.relayout_height;
        register_control(w, page, row, relayout, made.control, row.bold, false);
        if (row.role == FieldRole::live_status) make_live_region(made.control);
    }
}

}  // namespace qmr::win32
