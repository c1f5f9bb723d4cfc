/*
 * Builds the page of key bindings and mouse settings and carries edits from its controls into
 * w.bindings. Commands and double clicks are routed to small handlers, which change w.bindings,
 * call store_bindings and mostly finish with refresh_controls_page, which redraws the controls
 * from that one state. The list's row number is the link between the selection and a PadControl,
 * so rows and pad_control_at_row must keep the same order. build_controls_page has to run first,
 * because the handlers use the window handles it stores.
 */
#include "launcher/win32/controls_page.h"

#include <commctrl.h>

#include "launcher/controls_page_model.h"
#include "launcher/win32/capture_dialog.h"
#include "launcher/win32/launcher_window.h"
#include "texts/texts.h"

namespace qmr::win32 {

namespace {

// An auto checkbox flips itself before BN_CLICKED arrives, so the click handler reads the new
// state and need not toggle anything.
constexpr DWORD CHECKBOX = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD SENSITIVITY_EDIT = WS_TABSTOP | ES_AUTOHSCROLL;

HWND add_button(LauncherWindow& w, std::string_view text, DWORD style, Rect96 rect, int id) {
    return add_control(w, CONTROLS_PAGE, WC_BUTTONW, text, style, 0, rect, id);
}

HWND add_label(LauncherWindow& w, std::string_view text, Rect96 rect, int id = -1) {
    return add_control(w, CONTROLS_PAGE, WC_STATICW, text, SS_NOPREFIX, 0, rect, id);
}

// Searching from -1 starts at the first row; the result is -1 when no row is selected, and callers
// must expect that.
int selected_row(const LauncherWindow& w) {
    return static_cast<int>(
        SendMessageW(w.controls_page.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

bool is_checked(HWND checkbox) { return SendMessageW(checkbox, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// BM_SETCHECK sends no BN_CLICKED, so refreshing the page does not run mouse_switches_changed
// again.
void set_check(HWND checkbox, bool on) { SendMessageW(checkbox, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

// The row may be -1 here; the empty optional from pad_control_at_row is what stops the clearing.
void clear_selected(LauncherWindow& w) {
    const std::optional<PadControl> control = pad_control_at_row(selected_row(w));
    if (!control) return;
    clear_action(w.bindings, *control);
    store_bindings(w);
    refresh_controls_page(w);
}

// Replaces the whole of w.bindings, so the mouse switches, the sensitivities and the release key
// go back to defaults along with the list. The confirmation appears only if the store succeeded.
void reset_bindings(LauncherWindow& w) {
    if (message_box(w.main_window, text(Text::reset_bindings_question), MB_ICONQUESTION | MB_OKCANCEL) != IDOK) return;
    w.bindings = default_bindings();
    const bool saved = store_bindings(w);
    refresh_controls_page(w);
    if (saved) set_status(w, text(Text::bindings_reset));
}

// A click on one switch copies all four boxes. That is harmless as long as the boxes mirror
// w.bindings, which the refresh sees to; a box left out of the refresh would overwrite its setting
// here.
void mouse_switches_changed(LauncherWindow& w) {
    const ControlsPage& page = w.controls_page;
    w.bindings.mouse_look = is_checked(page.mouse_look);
    w.bindings.mouse_invert_x = is_checked(page.invert_x);
    w.bindings.mouse_invert_y = is_checked(page.invert_y);
    w.bindings.menu_mouse = is_checked(page.menu_mouse);
    store_bindings(w);
}

// A capture that gave nothing is passed on as it is; apply_release_key decides, and its false
// leaves the page and the stored bindings alone.
void change_release_key(LauncherWindow& w) {
    const std::optional<Binding> captured = capture_input(w.main_window, text(Text::release_key_prompt), false);
    if (!apply_release_key(w.bindings, captured)) return;
    store_bindings(w);
    refresh_controls_page(w);
}

// Runs when the edit loses the focus, so half-typed numbers are not judged. Rejected text changes
// no setting and is replaced by the stored value in the refresh.
void sensitivity_edited(LauncherWindow& w, int id) {
    HWND edit = id == ID_SENSITIVITY_X ? w.controls_page.sensitivity_x : w.controls_page.sensitivity_y;
    if (const std::optional<float> value = sensitivity_from_edit(window_text(edit))) {
        (id == ID_SENSITIVITY_X ? w.bindings.mouse_sensitivity_x : w.bindings.mouse_sensitivity_y) = *value;
        store_bindings(w);
    } else {
        set_status(w, text(Text::sensitivity_range));
    }
    // The edit shows what is stored, in the file's own form.
    refresh_controls_page(w);
}

}  // namespace

void build_controls_page(LauncherWindow& w) {
    ControlsPage& page = w.controls_page;
    // Column order matters: action is 0, primary 1, secondary 2 and note 3, and
    // controls_page_notify picks the slot from that number.
    page.list = add_list_view(w, CONTROLS_PAGE, {16, 52, 748, 304}, ID_BINDINGS_LIST,
                              {{std::string(text(Text::column_action)), 300},
                               {std::string(text(Text::column_primary)), 150},
                               {std::string(text(Text::column_secondary)), 150},
                               {std::string(text(Text::column_note)), 126}});
    add_button(w, text(Text::change_primary), WS_TABSTOP, {16, 362, 140, 28}, ID_CHANGE_PRIMARY);
    add_button(w, text(Text::change_secondary), WS_TABSTOP, {164, 362, 150, 28}, ID_CHANGE_SECONDARY);
    add_button(w, text(Text::clear), WS_TABSTOP, {322, 362, 90, 28}, ID_CLEAR_BINDING);
    add_button(w, text(Text::reset_to_defaults), WS_TABSTOP, {624, 362, 140, 28}, ID_RESET_BINDINGS);
    add_button(w, text(Text::mouse_group), BS_GROUPBOX, {16, 396, 748, 118}, -1);
    page.mouse_look = add_button(w, text(Text::mouse_look), CHECKBOX, {32, 418, 160, 22}, ID_MOUSE_LOOK);
    add_label(w, text(Text::sensitivity_x_label), {200, 420, 110, 20});
    page.sensitivity_x = add_control(w, CONTROLS_PAGE, WC_EDITW, "", SENSITIVITY_EDIT, WS_EX_CLIENTEDGE,
                                     {312, 416, 60, 24}, ID_SENSITIVITY_X);
    add_label(w, text(Text::sensitivity_y_label), {386, 420, 26, 20});
    page.sensitivity_y = add_control(w, CONTROLS_PAGE, WC_EDITW, "", SENSITIVITY_EDIT, WS_EX_CLIENTEDGE,
                                     {412, 416, 60, 24}, ID_SENSITIVITY_Y);
    page.invert_x = add_button(w, text(Text::invert_x), CHECKBOX, {32, 450, 120, 22}, ID_INVERT_X);
    page.invert_y = add_button(w, text(Text::invert_y), CHECKBOX, {160, 450, 120, 22}, ID_INVERT_Y);
    page.menu_mouse = add_button(w, text(Text::menu_mouse), CHECKBOX, {290, 450, 460, 22}, ID_MENU_MOUSE);
    add_label(w, text(Text::release_mouse_label), {32, 482, 160, 20});
    page.release_key = add_label(w, "", {196, 482, 100, 20}, ID_RELEASE_KEY);
    add_button(w, text(Text::change), WS_TABSTOP, {300, 478, 100, 26}, ID_CHANGE_RELEASE_KEY);
    refresh_controls_page(w);
}

// Deleting the rows also drops the selection, so its row number is read first and set again
// afterwards. This works because a row stands for the same control whatever its bindings are.
void refresh_controls_page(LauncherWindow& w) {
    const ControlsPage& page = w.controls_page;
    const int selected = selected_row(w);
    SendMessageW(page.list, LVM_DELETEALLITEMS, 0, 0);
    for (const BindingRow& row : binding_rows(w.bindings))
        append_list_row(page.list, {row.action, row.primary, row.secondary, row.note});
    // Without this test -1 would reach LVM_SETITEMSTATE, where it means every item, and the whole
    // list would be selected.
    if (selected >= 0) {
        LVITEMW state{};
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(page.list, LVM_SETITEMSTATE, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&state));
        SendMessageW(page.list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(selected), FALSE);
    }
    set_check(page.mouse_look, w.bindings.mouse_look);
    set_check(page.invert_x, w.bindings.mouse_invert_x);
    set_check(page.invert_y, w.bindings.mouse_invert_y);
    set_check(page.menu_mouse, w.bindings.menu_mouse);
    set_window_text(page.sensitivity_x, sensitivity_text(w.bindings.mouse_sensitivity_x));
    set_window_text(page.sensitivity_y, sensitivity_text(w.bindings.mouse_sensitivity_y));
    set_window_text(page.release_key, key_file_name(w.bindings.release_mouse));
}

// Nothing is changed until an input has been captured and the question about sharing, if there is
// one, is answered. A slot other than 1 counts as the primary.
void change_binding(LauncherWindow& w, int row, int slot) {
    const std::optional<PadControl> control = pad_control_at_row(row);
    if (!control) return;
    const size_t slot_index = slot == 1 ? 1 : 0;
    const std::optional<Binding> captured = capture_input(w.main_window, capture_prompt(*control, slot_index), true);
    if (!captured) return;
    // Clearing brings in no input that other actions could share, so it is applied before that
    // question comes up.
    if (captured->kind == BindingKind::clear) {
        apply_captured_input(w.bindings, *control, slot_index, *captured, SharedInputChoice::all_actions);
        store_bindings(w);
        refresh_controls_page(w);
        return;
    }
    // If another control already uses the captured input, Yes selects only_this_action, No keeps
    // the initial all_actions, and Cancel or closing the box returns with the bindings untouched.
    // With no other user the question is skipped and all_actions stands.
    SharedInputChoice choice = SharedInputChoice::all_actions;
    const std::vector<PadControl> others = other_controls_using(w.bindings, *captured, *control);
    if (!others.empty()) {
        const int answer = message_box(w.main_window, shared_input_question(*captured, others, *control),
                                       MB_ICONQUESTION | MB_YESNOCANCEL);
        if (answer == IDYES)
            choice = SharedInputChoice::only_this_action;
        else if (answer != IDNO)
            return;
    }
    apply_captured_input(w.bindings, *control, slot_index, *captured, choice);
    const bool saved = store_bindings(w);
    refresh_controls_page(w);
    if (saved) set_status(w, binding_saved_text(*control, *captured));
}

// Edits also send EN_CHANGE, even when the refresh sets their text, so the sensitivity cases
// answer just EN_KILLFOCUS; otherwise a refresh would lead back into the handler.
void controls_page_command(LauncherWindow& w, int id, int code) {
    switch (id) {
        case ID_CHANGE_PRIMARY:
        case ID_CHANGE_SECONDARY:
            if (code != BN_CLICKED) return;
            if (const int row = selected_row(w); row >= 0)
                change_binding(w, row, id == ID_CHANGE_PRIMARY ? 0 : 1);
            else
                set_status(w, text(Text::select_action_first));
            return;
        case ID_CLEAR_BINDING:
            if (code == BN_CLICKED) clear_selected(w);
            return;
        case ID_RESET_BINDINGS:
            if (code == BN_CLICKED) reset_bindings(w);
            return;
        case ID_MOUSE_LOOK:
        case ID_INVERT_X:
        case ID_INVERT_Y:
        case ID_MENU_MOUSE:
            if (code == BN_CLICKED) mouse_switches_changed(w);
            return;
        case ID_CHANGE_RELEASE_KEY:
            if (code == BN_CLICKED) change_release_key(w);
            return;
        case ID_SENSITIVITY_X:
        case ID_SENSITIVITY_Y:
            if (code == EN_KILLFOCUS) sensitivity_edited(w, id);
            return;
        default:
            return;
    }
}

bool controls_page_notify(LauncherWindow& w, const NMHDR& header, LPARAM lp) {
    if (header.idFrom != ID_BINDINGS_LIST || header.code != NM_DBLCLK) return false;
    const auto& item = *reinterpret_cast<const NMITEMACTIVATE*>(lp);
    // A double click below the last row gives item -1 and changes nothing. Sub-item 2 opens the
    // secondary slot; 0, 1 and 3 open the primary.
    if (item.iItem >= 0) change_binding(w, item.iItem, item.iSubItem == 2 ? 1 : 0);
    return true;
}

}  // namespace qmr::win32
