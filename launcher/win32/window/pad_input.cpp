#include "launcher/win32/window/pad_input.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "launcher/win32/pages/capture_dialog.h"
#include "launcher/win32/controls/control_kind.h"
#include "launcher/win32/controls/control_row.h"
#include "launcher/win32/window/launcher_window.h"

namespace qmr::win32 {

namespace {

using GetStateCall = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);

// The system's own copies only: a DLL of that name in the install or the
// current folder is not loaded.
//
// Loaded once and kept for the rest of the run: Wine's XInput runs a thread
// of its own that crashes the process when the DLL is unloaded under it.
HMODULE load_xinput() {
    static const HMODULE xinput = [] {
        for (const wchar_t* name : {L"xinput1_4.dll", L"xinput9_1_0.dll"})
            if (HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
        return HMODULE{};
    }();
    return xinput;
}

LONG_PTR style_of(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

FocusKind focus_kind(HWND focus) {
    switch (classify(focus)) {
        case ControlKind::push_button: return FocusKind::button;
        case ControlKind::check_box: return FocusKind::check_box;
        case ControlKind::combo:
            return SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0) ? FocusKind::open_combo : FocusKind::combo;
        case ControlKind::list_view: {
            const ControlRow* row = row_of(focus);
            return row && row->role == FieldRole::bindings_list ? FocusKind::bindings_list : FocusKind::list;
        }
        case ControlKind::slider: return FocusKind::slider;
        case ControlKind::edit: return FocusKind::edit;
        case ControlKind::tab_strip: return FocusKind::tab_strip;
        default: return FocusKind::none;
    }
}

// The pad's way round the window: the controls Tab reaches, in the same
// order, and the volume slider, which Tab passes by but a player with only
// a pad must be able to set.
bool pad_can_focus(HWND control) {
    if (!IsWindowVisible(control) || !IsWindowEnabled(control)) return false;
    return (style_of(control) & WS_TABSTOP) || classify(control) == ControlKind::slider;
}

// The direct child of parent that holds window, or null.
HWND child_holding(HWND parent, HWND window) {
    while (window && GetParent(window) != parent) window = GetParent(window);
    return window;
}

bool is_child_control(HWND main_window, HWND control) {
    return control && control != main_window && IsChild(main_window, control);
}

// Focuses a control the way Tab does: an edit's text comes selected, so
// whatever is typed (the on-screen keyboard) replaces it.
void focus_control(HWND control) {
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(control, EM_SETSEL, 0, -1);
    SetFocus(control);
}

// Focus rectangles (and access-key underlines) are hidden until the
// keyboard is used; a player with only a pad must see where the focus is.
void show_focus_cues(HWND window) {
    if (SendMessageW(window, WM_QUERYUISTATE, 0, 0) & (UISF_HIDEFOCUS | UISF_HIDEACCEL))
        SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
}

int selected_item(HWND list) {
    return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void select_item(HWND list, int item) {
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&state));
    SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), FALSE);
}

// A list the pad enters shows a row as the place it is at.
void enter_list(HWND list) {
    if (has_class(list, WC_LISTVIEWW) && selected_item(list) < 0 && SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) > 0)
        select_item(list, 0);
}

// Posted, as a click would be: the click's handler may open a message box,
// whose nested loop must not run inside this reading of the pad.
void click(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

void press_dialog_button(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Cancel where a message box has it, else No, else the OK of a box with
// nothing else (Escape answers such a box with OK too).
void cancel_message_box(HWND box) {
    for (int id : {IDCANCEL, IDNO}) {
        if (GetDlgItem(box, id)) {
            press_dialog_button(box, id);
            return;
        }
    }
    if (GetDlgItem(box, IDOK) && !GetDlgItem(box, IDYES)) press_dialog_button(box, IDOK);
}

LRESULT notify_parent(HWND control, UINT code) {
    NMHDR header{control, static_cast<UINT_PTR>(GetDlgCtrlID(control)), code};
    return SendMessageW(GetParent(control), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void step_slider(HWND slider, HWND main_window, bool up) {
    const LRESULT position = SendMessageW(slider, TBM_GETPOS, 0, 0);
    const LRESULT step = std::max<LRESULT>(1, SendMessageW(slider, TBM_GETLINESIZE, 0, 0));
    const LRESULT low = SendMessageW(slider, TBM_GETRANGEMIN, 0, 0);
    const LRESULT high = SendMessageW(slider, TBM_GETRANGEMAX, 0, 0);
    const LRESULT moved = std::clamp(up ? position + step : position - step, low, high);
    if (moved == position) return;
    SendMessageW(slider, TBM_SETPOS, TRUE, moved);
    // What the slider tells its parent when an arrow key moves it.
    SendMessageW(main_window, WM_HSCROLL, MAKEWPARAM(up ? TB_LINEDOWN : TB_LINEUP, 0), reinterpret_cast<LPARAM>(slider));
}

}  // namespace

Gamepad::Gamepad(HWND main_window) : main_(main_window) {}

Gamepad::~Gamepad() {
    if (interval_ && IsWindow(main_)) KillTimer(main_, PAD_TIMER);
}

bool Gamepad::on_message(UINT msg, WPARAM wp) {
    switch (msg) {
        case WM_TIMER:
            if (wp != PAD_TIMER) return false;
            poll(GetTickCount64());
            return true;
        case WM_ACTIVATEAPP:
            app_active_ = wp != 0;
            reschedule();
            return false;
        case WM_ACTIVATE:
            // Activated from within the program (after the carry-over
            // window, say), which sends no WM_ACTIVATEAPP.
            if (LOWORD(wp) != WA_INACTIVE) app_active_ = true;
            reschedule();
            return false;
        case WM_WINDOWPOSCHANGED:  // shown, hidden, minimised, restored
            reschedule();
            return false;
        default:
            return false;
    }
}

void Gamepad::use_reader(PadSlotReader reader) {
    reader_ = std::move(reader);
    xinput_tried_ = true;
    slot_.reset();
    reschedule();
}

bool Gamepad::window_in_use() const { return app_active_ && IsWindowVisible(main_) && !IsIconic(main_); }

void Gamepad::reschedule() {
    const bool in_use = window_in_use();
    // Before the first reading nobody knows whether XInput is there.
    const bool can_read = reader_ || !xinput_tried_;
    const std::optional<UINT> wanted = can_read ? pad_read_interval(in_use, slot_.has_value()) : std::nullopt;
    // Whatever is held when the player comes back counts only from its next press.
    if (!in_use) pad_.reset();
    if (wanted == interval_) return;
    interval_ = wanted;
    if (wanted)
        SetTimer(main_, PAD_TIMER, *wanted, nullptr);
    else
        KillTimer(main_, PAD_TIMER);
}

void Gamepad::poll(uint64_t now_ms) {
    if (!xinput_tried_) {
        xinput_tried_ = true;
        xinput_ = load_xinput();
        const auto get_state = xinput_ ? reinterpret_cast<GetStateCall>(reinterpret_cast<void*>(
                                             GetProcAddress(xinput_, "XInputGetState")))
                                       : nullptr;
        if (get_state) reader_ = [get_state](DWORD slot, XINPUT_STATE& state) { return get_state(slot, &state); };
    }
    if (!reader_) {
        reschedule();  // no XInput: the timer stops for good
        return;
    }
    XINPUT_STATE state{};
    if (slot_ && reader_(*slot_, state) != ERROR_SUCCESS) slot_.reset();
    if (!slot_) {
        // Looking at the empty slots costs more than reading a pad, hence
        // only once a second.
        for (DWORD slot = 0; slot < XUSER_MAX_COUNT && !slot_; ++slot)
            if (reader_(slot, state) == ERROR_SUCCESS) slot_ = slot;
        // A pad that has just come counts from its next press.
        if (slot_) pad_.reset();
    }
    reschedule();
    if (slot_) handle(PadState{state.Gamepad.wButtons, state.Gamepad.sThumbLX, state.Gamepad.sThumbLY}, now_ms);
}

void Gamepad::handle(const PadState& state, uint64_t now_ms) {
    const std::vector<PadInput> inputs = pad_.read(state, now_ms);
    for (const PadInput input : inputs) {
        // Looked at afresh for each input: the one before may have moved the focus.
        HWND active = GetActiveWindow();
        if (!active || GetAncestor(active, GA_ROOTOWNER) != main_) return;
        PadWindow window = PadWindow::main;
        if (active == main_) {
            const HWND focus = GetFocus();
            // A message box leaves the focus on the window itself when it goes.
            if ((!focus || focus == main_) && last_focus_ && is_child_control(main_, last_focus_) &&
                pad_can_focus(last_focus_))
                SetFocus(last_focus_);
        } else if (has_class(active, CAPTURE_CLASS)) {
            window = PadWindow::capture;
        } else if (has_class(active, L"#32770")) {
            window = PadWindow::message_box;
        } else {
            return;  // a window of the launcher that has no pad handling
        }
        HWND focus = GetFocus();
        if (focus && focus != active && !IsChild(active, focus)) focus = nullptr;
        const HWND play = GetDlgItem(main_, ID_PLAY);
        const PadContext context{window, focus == active ? FocusKind::none : focus_kind(focus),
                                 play && IsWindowVisible(play) && IsWindowEnabled(play)};
        show_focus_cues(active);
        act(nav_action(input, context), active, window, focus);
        if (window == PadWindow::main && is_child_control(main_, GetFocus())) last_focus_ = GetFocus();
    }
}

void Gamepad::act(NavAction action, HWND active, PadWindow window, HWND focus) {
    switch (action) {
        case NavAction::none:
            return;
        case NavAction::focus_previous:
        case NavAction::focus_next:
            if (window == PadWindow::main)
                move_focus(action == NavAction::focus_previous);
            else
                SendMessageW(active, WM_NEXTDLGCTL, action == NavAction::focus_previous, FALSE);
            return;
        case NavAction::item_previous:
        case NavAction::item_next:
            move_in_list(focus, focus_kind(focus), action == NavAction::item_previous);
            return;
        case NavAction::value_down:
        case NavAction::value_up:
            step_slider(focus, main_, action == NavAction::value_up);
            return;
        case NavAction::press:
            click(focus);
            return;
        case NavAction::open_choices:
            remember_open_choice(focus);
            SendMessageW(focus, CB_SHOWDROPDOWN, TRUE, 0);
            return;
        case NavAction::confirm_choice:
        case NavAction::cancel_choice:
            close_choices(focus, action == NavAction::confirm_choice);
            return;
        case NavAction::change_binding:
            // As "Change primary..." does for the selected row.
            press_dialog_button(main_, ID_CHANGE_PRIMARY);
            return;
        case NavAction::cancel:
            if (window == PadWindow::capture)
                press_dialog_button(active, ID_CAPTURE_CANCEL);
            else
                cancel_message_box(active);
            return;
        case NavAction::previous_tab:
        case NavAction::next_tab:
            switch_tab(action == NavAction::previous_tab);
            return;
        case NavAction::play:
            click(GetDlgItem(main_, ID_PLAY));
            return;
    }
}

void Gamepad::move_focus(bool backward) {
    std::vector<HWND> order;
    for (HWND child = GetWindow(main_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (pad_can_focus(child)) order.push_back(child);
    if (order.empty()) return;
    const auto here = std::find(order.begin(), order.end(), child_holding(main_, GetFocus()));
    size_t next = 0;
    if (here == order.end())
        next = backward ? order.size() - 1 : 0;
    else
        next = (static_cast<size_t>(here - order.begin()) + (backward ? order.size() - 1 : 1)) % order.size();
    focus_control(order[next]);
    enter_list(order[next]);
}

void Gamepad::move_in_list(HWND focus, FocusKind kind, bool backward) {
    if (kind == FocusKind::open_combo) {
        remember_open_choice(focus);
        const LRESULT count = SendMessageW(focus, CB_GETCOUNT, 0, 0);
        const LRESULT current = SendMessageW(focus, CB_GETCURSEL, 0, 0);
        if (count <= 0) return;
        // Shown, not yet chosen: A takes it, B goes back to the entry before.
        const LRESULT moved = current < 0 ? 0 : std::clamp<LRESULT>(current + (backward ? -1 : 1), 0, count - 1);
        if (moved != current) SendMessageW(focus, CB_SETCURSEL, static_cast<WPARAM>(moved), 0);
        return;
    }
    if (!has_class(focus, WC_LISTVIEWW)) return;
    const int count = static_cast<int>(SendMessageW(focus, LVM_GETITEMCOUNT, 0, 0));
    if (count <= 0) return;
    const int current = selected_item(focus);
    const int moved = current < 0 ? 0 : std::clamp(current + (backward ? -1 : 1), 0, count - 1);
    select_item(focus, moved);
}

void Gamepad::remember_open_choice(HWND combo) {
    if (choice_combo_ == combo) return;
    choice_combo_ = combo;
    choice_before_ = SendMessageW(combo, CB_GETCURSEL, 0, 0);
}

void Gamepad::close_choices(HWND combo, bool confirm) {
    const LRESULT shown = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    const LRESULT before = choice_combo_ == combo ? choice_before_ : shown;
    choice_combo_ = nullptr;
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    // Closing may put back the entry the list had when it opened; the
    // choice is what was shown.
    const LRESULT kept = confirm ? shown : before;
    if (SendMessageW(combo, CB_GETCURSEL, 0, 0) != kept) SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(kept), 0);
    // What a player's choice in the list tells the page.
    if (confirm && shown != before)
        PostMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo));
}

void Gamepad::switch_tab(bool backward) {
    HWND tabs = GetDlgItem(main_, ID_TABS);
    const LRESULT count = SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0);
    if (!tabs || count <= 0) return;
    const LRESULT current = std::max<LRESULT>(0, SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
    const LRESULT next = (current + (backward ? count - 1 : 1)) % count;
    // As a click on the tab: the window may refuse, else the page shows.
    if (notify_parent(tabs, TCN_SELCHANGING)) return;
    SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(next), 0);
    notify_parent(tabs, TCN_SELCHANGE);
    // The focus was on a control of the page that went: the tabs take it.
    const HWND focus = GetFocus();
    if (!focus || focus == main_ || !IsWindowVisible(focus)) SetFocus(tabs);
}

}  // namespace qmr::win32
