/*
 * Key presses and focus memory for the main window, held together by the window's own messages and
 * one window property. A key message is filtered by handle_launcher_key, the focused control is
 * sorted by focus_kind, key_command picks the action, and run carries it out with the
 * notifications a click would cause. The focus memory is a control handle in that property:
 * remember_focus and choose_initial_focus write it, restore_focus reads it, forget_focus drops it.
 * At start-up the tab order and first focus are settled after all controls exist.
 */
#include "launcher/win32/window/keyboard.h"

#include <commctrl.h>

#include <cwchar>

#include "launcher/model/keyboard_model.h"
#include "launcher/win32/controls/control_kind.h"
#include "launcher/win32/controls/control_row.h"
#include "launcher/win32/window/launcher_window.h"

namespace qmr::win32 {

namespace {

constexpr wchar_t FOCUS_PROPERTY[] = L"qmr.focus";

// IsChild also turns down a remembered handle whose control is gone. IsWindowVisible is false for
// a child of a hidden window, so nothing passes while the main window is hidden.
bool can_take_focus(HWND main_window, HWND control) {
    return control && IsChild(main_window, control) && IsWindowVisible(control) && IsWindowEnabled(control);
}

KeyFocus focus_kind(HWND main_window, HWND focus) {
    // The main window itself, or the edit inside a combo box, is no direct child and counts as
    // other.
    if (GetParent(focus) != main_window) return KeyFocus::other;
    const ControlRow* row = row_of(focus);
    // The role goes first; a control without a row counts as plain and is sorted by its window
    // class below.
    switch (row ? row->role : FieldRole::plain) {
        case FieldRole::folder_edit: return KeyFocus::folder_edit;
        case FieldRole::trophy_key_edit: return KeyFocus::trophy_key_edit;
        case FieldRole::sensitivity_edit: return KeyFocus::sensitivity_edit;
        case FieldRole::bindings_list: return KeyFocus::bindings_list;
        case FieldRole::plain:
        case FieldRole::live_status: break;
    }
    switch (classify(focus)) {
        case ControlKind::combo:
            return SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0) ? KeyFocus::open_drop_down : KeyFocus::other;
        case ControlKind::push_button: return KeyFocus::push_button;
        default: return KeyFocus::other;
    }
}

// Through the window's own routing, so a handler busy in a nested loop
// drops it as it drops a click.
void command(HWND main_window, int id, int code = BN_CLICKED) {
    // Sent directly, the command arrives even when the button is disabled. That is why Play's
    // state is handed to key_command beforehand.
    SendMessageW(main_window, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(main_window, id)));
}

void switch_page(HWND main_window, HWND focus, bool forward) {
    HWND tabs = GetDlgItem(main_window, ID_TABS);
    const LRESULT current = SendMessageW(tabs, TCM_GETCURSEL, 0, 0);
    const LRESULT count = SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0);
    const uint32_t page = page_after(current < 0 ? 0 : static_cast<uint32_t>(current), forward,
                                     count < 0 ? 0 : static_cast<uint32_t>(count));
    // As a click on the tab tells the window: it may refuse, else the page shows.
    NMHDR changing{tabs, ID_TABS, static_cast<UINT>(TCN_SELCHANGING)};
    if (SendMessageW(main_window, WM_NOTIFY, ID_TABS, reinterpret_cast<LPARAM>(&changing))) return;
    // TCM_SETCURSEL sends no notification of its own, so TCN_SELCHANGE follows by hand. It has to
    // come second: tab_chosen reads the page back from the strip.
    SendMessageW(tabs, TCM_SETCURSEL, page, 0);
    NMHDR changed{tabs, ID_TABS, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(main_window, WM_NOTIFY, ID_TABS, reinterpret_cast<LPARAM>(&changed));
    // The focused field has just been hidden: the new page's first field
    // takes over. On the tab strip the focus stays.
    if (focus != tabs) {
        // The search skips hidden controls, so it relies on the new page having been shown by the
        // synchronous message above.
        if (HWND first = GetNextDlgTabItem(main_window, tabs, FALSE)) SetFocus(first);
    }
}

// The bindings list's keys act on the row with the focus rectangle, which
// a player moving with the arrow keys has also selected; a list tabbed into
// has only the focus rectangle.
void change_focused_binding(HWND main_window, HWND list) {
    const auto none = static_cast<WPARAM>(-1);
    // Starting from -1 includes row 0 in the search; an answer of -1 means no row is selected.
    if (SendMessageW(list, LVM_GETNEXTITEM, none, LVNI_SELECTED) < 0) {
        const LRESULT focused = SendMessageW(list, LVM_GETNEXTITEM, none, LVNI_FOCUSED);
        if (focused >= 0) {
            LVITEMW state{};
            // The mask limits the change to the selected bit, leaving the focus rectangle where it
            // is.
            state.stateMask = LVIS_SELECTED;
            state.state = LVIS_SELECTED;
            SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(focused), reinterpret_cast<LPARAM>(&state));
        }
    }
    command(main_window, ID_CHANGE_PRIMARY);
}

void run(HWND main_window, HWND focus, KeyCommand key) {
    switch (key) {
        case KeyCommand::none: return;
        case KeyCommand::next_page: switch_page(main_window, focus, true); return;
        case KeyCommand::previous_page: switch_page(main_window, focus, false); return;
        case KeyCommand::check: command(main_window, ID_CHECK); return;
        case KeyCommand::save_key: command(main_window, ID_SAVE_KEY); return;
        case KeyCommand::commit_sensitivity:
            // What leaving the box does; the box keeps the focus.
            SendMessageW(main_window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), EN_KILLFOCUS),
                         reinterpret_cast<LPARAM>(focus));
            return;
        case KeyCommand::press_focused: SendMessageW(focus, BM_CLICK, 0, 0); return;
        case KeyCommand::play: command(main_window, ID_PLAY); return;
        case KeyCommand::change_binding: change_focused_binding(main_window, focus); return;
    }
}

}  // namespace

bool handle_launcher_key(HWND main_window, const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    // A modal dialog disables its owner, and the shortcuts rest with it.
    if (!main_window || !IsWindowEnabled(main_window)) return false;
    if (msg.hwnd != main_window && !IsChild(main_window, msg.hwnd)) return false;
    // The cast below would wrap a larger value: 0x170 would become 0x70, which is F1.
    if (msg.wParam > 0xFF) return false;
    // A negative GetKeyState means the key is down. Ctrl+Alt combinations arrive as WM_KEYDOWN, so
    // Alt is also asked for by its own state.
    const KeyPress key{static_cast<uint8_t>(msg.wParam), GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0,
                       msg.message == WM_SYSKEYDOWN || GetKeyState(VK_MENU) < 0};
    HWND play = GetDlgItem(main_window, ID_PLAY);
    const KeyCommand command =
        key_command(key, focus_kind(main_window, msg.hwnd), play && IsWindowEnabled(play) && IsWindowVisible(play));
    // False passes the message on to IsDialogMessage; after true it goes no further, so no
    // character is made from the key.
    if (command == KeyCommand::none) return false;
    run(main_window, msg.hwnd, command);
    return true;
}

void remember_focus(HWND main_window) {
    HWND focus = GetFocus();
    // With the focus outside the window's children, the earlier memory stays. IsChild also
    // guarantees that the climb below ends at the main window.
    if (main_window && focus && IsChild(main_window, focus)) {
        // The child that was given the focus, not an inner part of it.
        while (GetParent(focus) != main_window) focus = GetParent(focus);
        SetPropW(main_window, FOCUS_PROPERTY, focus);
    }
}

void restore_focus(HWND main_window) {
    HWND remembered = static_cast<HWND>(GetPropW(main_window, FOCUS_PROPERTY));
    // The remembered control may since have been hidden by a page switch or greyed out, as Play is
    // during a game.
    if (!can_take_focus(main_window, remembered)) remembered = GetNextDlgTabItem(main_window, nullptr, FALSE);
    if (remembered) SetFocus(remembered);
}

void forget_focus(HWND main_window) { RemovePropW(main_window, FOCUS_PROPERTY); }

// Tab follows the sibling order, and Play goes right after whatever precedes Reset: Play, status,
// fields, Reset becomes status, fields, Play, Reset. Without Reset nothing moves, so the bottom
// row must be built first.
void arrange_tab_order(LauncherWindow& w) {
    HWND reset = GetDlgItem(w.main_window, ID_RESET);
    HWND before_reset = reset ? GetWindow(reset, GW_HWNDPREV) : nullptr;
    if (before_reset && before_reset != w.play_button)
        SetWindowPos(w.play_button, before_reset, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Needs show_page and update_play_button to have run, since it reads the current page, the
// controls' visibility and Play's state.
void choose_initial_focus(LauncherWindow& w) {
    HWND target = nullptr;
    HWND empty_folder = empty_game_folder(w.game_files);
    switch (initial_focus(w.current_page, empty_folder != nullptr, IsWindowEnabled(w.play_button))) {
        case InitialFocus::game_folder: target = empty_folder; break;
        case InitialFocus::play: target = w.play_button; break;
        case InitialFocus::first_field:
            for (HWND control : w.page_controls[w.current_page]) {
                const LONG style = GetWindowLongW(control, GWL_STYLE);
                // The style bits are read because the main window is still hidden at start-up,
                // when IsWindowVisible would be false for every field.
                if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) {
                    target = control;
                    break;
                }
            }
            break;
    }
    // Just the memory is set here; restore_focus moves the focus later.
    if (target) SetPropW(w.main_window, FOCUS_PROPERTY, target);
}

}  // namespace qmr::win32
