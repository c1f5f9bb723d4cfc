/*
 * Lists the pad controls with their bound inputs, puts the mouse settings below them, and turns
 * the player's actions into changes of the stored bindings. The ROWS table ties each working
 * control to a handler, which edits host.bindings() in place and saves with host.store_bindings().
 * Except after a mouse check box, refresh_controls_page then rewrites the page from those
 * bindings. New inputs come from capture_input, which runs its own message loop until the player
 * answers or cancels. build_controls_page must run first, because it fills in the window handles
 * that the other functions send messages to.
 */
#include "launcher/win32/pages/controls_page.h"

#include <commctrl.h>

#include "launcher/model/controls_page_model.h"
#include "launcher/win32/pages/capture_dialog.h"
#include "texts/texts.h"

namespace qmr::win32 {

namespace {

// An auto check box flips itself before its click is reported, so the handler already reads the
// new state.
constexpr DWORD CHECKBOX = WS_TABSTOP | BS_AUTOCHECKBOX;
// Without ES_AUTOHSCROLL the edit would refuse characters once the text filled its narrow box.
constexpr DWORD SENSITIVITY_EDIT = WS_TABSTOP | ES_AUTOHSCROLL;

// Searching from -1 starts before the first row. The answer is -1 when no row is selected, so
// callers must expect that; row 0 is a real row.
int selected_row(const ControlsPage& page) {
    return static_cast<int>(SendMessageW(page.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

bool is_checked(HWND checkbox) { return SendMessageW(checkbox, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// BM_SETCHECK sends no click notification, so filling the boxes in a refresh does not run
// mouse_switches_changed and save again.
void set_check(HWND checkbox, bool on) { SendMessageW(checkbox, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }

// Works on the whole control, with no slot chosen. The row may be -1 here; when pad_control_at_row
// has no control for it, nothing is changed or saved.
void clear_selected(PageHost& host, ControlsPage& page) {
    const std::optional<PadControl> control = pad_control_at_row(selected_row(page));
    if (!control) return;
    clear_action(host.bindings(), *control);
    host.store_bindings();
    refresh_controls_page(host, page);
}

void reset_bindings(PageHost& host, ControlsPage& page) {
    if (host.message_box(text(Text::reset_bindings_question), MB_ICONQUESTION | MB_OKCANCEL) != IDOK) return;
    host.bindings() = default_bindings();
    // The bindings in memory are the defaults by now, saved or not, so the page is refreshed
    // either way. Only the success text depends on the save.
    const bool saved = host.store_bindings();
    refresh_controls_page(host, page);
    if (saved) host.set_status(text(Text::bindings_reset));
}

// One handler serves all four boxes: it reads each of them again, and those not clicked just write
// back the value they show. No refresh is needed, as the boxes already show the new state.
void mouse_switches_changed(PageHost& host, ControlsPage& page) {
    InputConfig& bindings = host.bindings();
    bindings.mouse_look = is_checked(page.mouse_look);
    bindings.mouse_invert_x = is_checked(page.invert_x);
    bindings.mouse_invert_y = is_checked(page.invert_y);
    bindings.menu_mouse = is_checked(page.menu_mouse);
    host.store_bindings();
}

// Passing false keeps the dialog to keyboard keys and leaves out its Clear button. A cancelled
// dialog hands on an empty value, and when apply_release_key answers false nothing is saved.
void change_release_key(PageHost& host, ControlsPage& page) {
    const std::optional<Binding> captured = capture_input(host.owner(), text(Text::release_key_prompt), false);
    if (!apply_release_key(host.bindings(), captured)) return;
    host.store_bindings();
    refresh_controls_page(host, page);
}

void sensitivity_edited(PageHost& host, ControlsPage& page, int id, int code) {
    // The text is read only when the edit loses focus. Reading at each keystroke would judge
    // half-typed numbers, and the refresh below would rewrite the text under the caret.
    if (code != EN_KILLFOCUS) return;
    HWND edit = id == ID_SENSITIVITY_X ? page.sensitivity_x : page.sensitivity_y;
    if (const std::optional<float> value = sensitivity_from_edit(window_text(edit))) {
        InputConfig& bindings = host.bindings();
        (id == ID_SENSITIVITY_X ? bindings.mouse_sensitivity_x : bindings.mouse_sensitivity_y) = *value;
        host.store_bindings();
    } else {
        // A refused text is not stored, so the refresh below puts the previous value back in the
        // edit.
        host.set_status(text(Text::sensitivity_range));
    }
    // The edit shows what is stored, in the file's own form.
    refresh_controls_page(host, page);
}

void change_clicked(PageHost& host, ControlsPage& page, int id, int code) {
    if (code != BN_CLICKED) return;
    if (const int row = selected_row(page); row >= 0)
        change_binding(host, page, row, id == ID_CHANGE_PRIMARY ? 0 : 1);
    else
        host.set_status(text(Text::select_action_first));
}

// A double click on a bindings row changes the input of the column clicked
// (Secondary, else Primary).
bool bindings_notify(PageHost& host, ControlsPage& page, const NMHDR& header, LPARAM lp) {
    // The code is checked before the cast because other notifications from the list carry
    // different structures in lp.
    if (header.code != NM_DBLCLK) return false;
    const auto& item = *reinterpret_cast<const NMITEMACTIVATE*>(lp);
    // iItem is -1 for a double click outside the rows. Columns count from 0 (action, primary,
    // secondary, note), so column 2 gives slot 1, while a click on the note in column 3 gives slot
    // 0.
    if (item.iItem >= 0) change_binding(host, page, item.iItem, item.iSubItem == 2 ? 1 : 0);
    return true;
}

// In the order the player reads (and tabs through) them.
constexpr ControlRow ROWS[] = {
    {.kind = ControlKind::list_view, .id = ID_BINDINGS_LIST, .rect = {16, 52, 748, 304},
     .style = WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, .topic = HelpTopic::bindings_list,
     .role = FieldRole::bindings_list, .on_notify = page_notify<bindings_notify>},
    {.kind = ControlKind::push_button, .id = ID_CHANGE_PRIMARY, .text = Text::change_primary,
     .rect = {16, 362, 140, 28}, .style = WS_TABSTOP, .topic = HelpTopic::change_primary,
     .on_command = page_command<change_clicked>},
    {.kind = ControlKind::push_button, .id = ID_CHANGE_SECONDARY, .text = Text::change_secondary,
     .rect = {164, 362, 150, 28}, .style = WS_TABSTOP, .topic = HelpTopic::change_secondary,
     .on_command = page_command<change_clicked>},
    {.kind = ControlKind::push_button, .id = ID_CLEAR_BINDING, .text = Text::clear, .rect = {322, 362, 90, 28},
     .style = WS_TABSTOP, .topic = HelpTopic::clear_binding, .on_command = on_click<clear_selected>},
    {.kind = ControlKind::push_button, .id = ID_RESET_BINDINGS, .text = Text::reset_to_defaults,
     .rect = {624, 362, 140, 28}, .style = WS_TABSTOP, .topic = HelpTopic::reset_bindings,
     .on_command = on_click<reset_bindings>},
    {.kind = ControlKind::group_box, .text = Text::mouse_group, .rect = {16, 396, 748, 118}, .style = BS_GROUPBOX,
     .topic = HelpTopic::mouse_options},
    {.kind = ControlKind::check_box, .id = ID_MOUSE_LOOK, .text = Text::mouse_look, .rect = {32, 418, 160, 22},
     .style = CHECKBOX, .topic = HelpTopic::mouse_look, .on_command = on_click<mouse_switches_changed>},
    {.kind = ControlKind::edit, .id = ID_SENSITIVITY_X, .rect = {312, 416, 60, 24}, .style = SENSITIVITY_EDIT,
     .topic = HelpTopic::sensitivity_x, .label = Text::sensitivity_x_label, .label_rect = {200, 420, 110, 20},
     .role = FieldRole::sensitivity_edit, .on_command = page_command<sensitivity_edited>},
    {.kind = ControlKind::edit, .id = ID_SENSITIVITY_Y, .rect = {412, 416, 60, 24}, .style = SENSITIVITY_EDIT,
     .topic = HelpTopic::sensitivity_y, .label = Text::sensitivity_y_label, .label_rect = {386, 420, 26, 20},
     .role = FieldRole::sensitivity_edit, .on_command = page_command<sensitivity_edited>},
    {.kind = ControlKind::check_box, .id = ID_INVERT_X, .text = Text::invert_x, .rect = {32, 450, 120, 22},
     .style = CHECKBOX, .topic = HelpTopic::invert_x, .on_command = on_click<mouse_switches_changed>},
    {.kind = ControlKind::check_box, .id = ID_INVERT_Y, .text = Text::invert_y, .rect = {160, 450, 120, 22},
     .style = CHECKBOX, .topic = HelpTopic::invert_y, .on_command = on_click<mouse_switches_changed>},
    {.kind = ControlKind::check_box, .id = ID_MENU_MOUSE, .text = Text::menu_mouse, .rect = {290, 450, 460, 22},
     .style = CHECKBOX, .topic = HelpTopic::menu_mouse, .on_command = on_click<mouse_switches_changed>},
    // The key's name, set by the page.
    {.kind = ControlKind::label, .id = ID_RELEASE_KEY, .rect = {196, 482, 100, 20}, .style = SS_NOPREFIX,
     .topic = HelpTopic::release_key, .label = Text::release_mouse_label, .label_rect = {32, 482, 160, 20}},
    {.kind = ControlKind::push_button, .id = ID_CHANGE_RELEASE_KEY, .text = Text::change, .rect = {300, 478, 100, 26},
     .style = WS_TABSTOP, .topic = HelpTopic::change_release_key, .on_command = on_click<change_release_key>},
};

}  // namespace

std::span<const ControlRow> controls_page_rows() { return ROWS; }

// The order must match the cells added in refresh_controls_page and the column number tested in
// bindings_notify. The widths add up to 726 of the list's 748, which leaves 22 for the border and
// a vertical scroll bar.
std::vector<ListColumn> bindings_list_columns() {
    return {{std::string(text(Text::column_action)), 300},
            {std::string(text(Text::column_primary)), 150},
            {std::string(text(Text::column_secondary)), 150},
            {std::string(text(Text::column_note)), 126}};
}

void build_controls_page(PageHost& host, ControlsPage& page) {
    // The windows must exist before host.control can look them up by id, and the list needs its
    // columns before the refresh at the end adds rows.
    host.build_rows(CONTROLS_PAGE, ROWS);
    page.list = host.control(ID_BINDINGS_LIST);
    add_list_columns(page.list, bindings_list_columns(), host.dpi());
    page.mouse_look = host.control(ID_MOUSE_LOOK);
    page.sensitivity_x = host.control(ID_SENSITIVITY_X);
    page.sensitivity_y = host.control(ID_SENSITIVITY_Y);
    page.invert_x = host.control(ID_INVERT_X);
    page.invert_y = host.control(ID_INVERT_Y);
    page.menu_mouse = host.control(ID_MENU_MOUSE);
    page.release_key = host.control(ID_RELEASE_KEY);
    refresh_controls_page(host, page);
}

void refresh_controls_page(PageHost& host, ControlsPage& page) {
    const InputConfig& bindings = host.bindings();
    // Read before the rows are deleted, since deleting them loses the selection.
    const int selected = selected_row(page);
    {
        const HeldRedraw held(page.list);
        SendMessageW(page.list, LVM_DELETEALLITEMS, 0, 0);
        for (const BindingRow& row : binding_rows(bindings))
            append_list_row(page.list, {row.action, row.primary, row.secondary, row.note});
    }
    if (selected >= 0) {
        LVITEMW state{};
        // The mask names the bits to change. Focus moves along with the selection, so the arrow
        // keys go on from this row and not from the top.
        state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        state.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(page.list, LVM_SETITEMSTATE, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&state));
        SendMessageW(page.list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(selected), FALSE);
    }
    set_check(page.mouse_look, bindings.mouse_look);
    set_check(page.invert_x, bindings.mouse_invert_x);
    set_check(page.invert_y, bindings.mouse_invert_y);
    set_check(page.menu_mouse, bindings.menu_mouse);
    set_window_text(page.sensitivity_x, sensitivity_text(bindings.mouse_sensitivity_x));
    set_window_text(page.sensitivity_y, sensitivity_text(bindings.mouse_sensitivity_y));
    set_window_text(page.release_key, key_file_name(bindings.release_mouse));
}

void change_binding(PageHost& host, ControlsPage& page, int row, int slot) {
    const std::optional<PadControl> control = pad_control_at_row(row);
    if (!control) return;
    // Any slot other than 1 counts as the primary one.
    const size_t slot_index = slot == 1 ? 1 : 0;
    const std::optional<Binding> captured = capture_input(host.owner(), capture_prompt(*control, slot_index), true);
    if (!captured) return;
    InputConfig& bindings = host.bindings();
    // Clear takes no input from another action, so it skips the question about sharing.
    if (captured->kind == BindingKind::clear) {
        apply_captured_input(bindings, *control, slot_index, *captured, SharedInputChoice::all_actions);
        host.store_bindings();
        refresh_controls_page(host, page);
        return;
    }
    SharedInputChoice choice = SharedInputChoice::all_actions;
    // Looked up before the new input is applied, while the bindings still show who used it. With
    // no other users the question is skipped and the choice stays all_actions.
    const std::vector<PadControl> others = other_controls_using(bindings, *captured, *control);
    if (!others.empty()) {
        const int answer =
            host.message_box(shared_input_question(*captured, others, *control), MB_ICONQUESTION | MB_YESNOCANCEL);
        // Yes keeps the input for this action only, No lets all the actions share it. Cancel, or
        // closing the box, returns before anything has been changed.
        if (answer == IDYES)
            choice = SharedInputChoice::only_this_action;
        else if (answer != IDNO)
            return;
    }
    apply_captured_input(bindings, *control, slot_index, *captured, choice);
    const bool saved = host.store_bindings();
    refresh_controls_page(host, page);
    // The success text appears only after a good save, though the list shows the new input in
    // either case.
    if (saved) host.set_status(binding_saved_text(*control, *captured));
}

HWND bindings_list(const ControlsPage& page) { return page.list; }

}  // namespace qmr::win32
