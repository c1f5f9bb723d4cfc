// The window's side of the page tables: each row's windows are made and
// kept in the window's list of controls, which the DPI layout, the pages'
// showing and hiding, and the tooltips go through.
#include "launcher/win32/controls/accessibility.h"
#include "launcher/win32/controls/control_row.h"
#include "launcher/win32/window/launcher_window.h"

namespace qmr::win32 {

namespace {

void register_control(LauncherWindow& w, int page, const ControlRow& row, Rect96 rect, HWND window, bool bold,
                      bool label) {
    w.controls.push_back({rect, window, bold, &row, label});
    if (page >= 0 && row.shown_by_page) w.page_controls[static_cast<size_t>(page)].push_back(window);
}

}  // namespace

void build_rows(LauncherWindow& w, int page, std::span<const ControlRow> rows) {
    for (const ControlRow& row : rows) {
        const RowWindows made = create_row(w.parent(), w.parent(true), row);
        if (made.label) register_control(w, page, row, row.label_rect, made.label, false, true);
        Rect96 relayout = row.rect;
        if (row.relayout_height) relayout.height = row.relayout_height;
        register_control(w, page, row, relayout, made.control, row.bold, false);
        if (row.role == FieldRole::live_status) make_live_region(made.control);
    }
}

}  // namespace qmr::win32
