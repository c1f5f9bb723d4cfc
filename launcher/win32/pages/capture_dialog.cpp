#include "launcher/win32/pages/capture_dialog.h"

#include "launcher/model/controls_page_model.h"
#include "launcher/model/pad_navigation.h"
#include "launcher/win32/controls/accessibility.h"
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/system/display_language.h"
#include "launcher/win32/system/scoped_win.h"
#include "launcher/win32/controls/system_theme.h"
#include "texts/texts.h"

namespace qmr::win32 {

namespace {

constexpr int32_t DIALOG_WIDTH_96 = 420;
constexpr int32_t DIALOG_HEIGHT_96 = 220;
constexpr Rect96 CLEAR_RECT{110, 150, 90, 28};
constexpr Rect96 CANCEL_RECT{210, 150, 90, 28};

thread_local CaptureState state;

void finish(std::optional<Binding> result) {
    state.result = result;
    state.done = true;
}

// The prompt, centred as a block in the upper three quarters.
void draw_prompt(HWND hwnd, HDC dc) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    // The lower quarter belongs to the buttons.
    rc.bottom -= (rc.bottom - rc.top) / 4;
    SetBkMode(dc, TRANSPARENT);
    // The text colour that goes with the window colour behind it, so the
    // prompt shows in dark and high-contrast schemes too.
    const bool dark = state.painter && state.painter->dark();
    SetTextColor(dc, dark ? colorref(dark_palette().text) : GetSysColor(COLOR_WINDOWTEXT));
    const SelectedFont font(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    // DT_VCENTER centres single lines only; the prompt has several, so it is
    // measured and the rectangle moved down to centre it all the same.
    RECT measured = rc;
    const std::wstring wide = to_wide(state.prompt);
    DrawTextW(dc, wide.c_str(), -1, &measured, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
    const LONG spare = (rc.bottom - rc.top) - (measured.bottom - measured.top);
    if (spare > 0) rc.top += spare / 2;
    draw_centered_text(dc, rc, state.prompt);
}

void paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    draw_prompt(hwnd, dc);
    EndPaint(hwnd, &ps);
}

void key_down(WPARAM wp, LPARAM lp) {
    // A key-down carries a virtual-key code 1-254; anything else could not be
    // written to input.txt and read back, so the dialog waits on.
    if (wp == 0 || wp > 0xFF) return;
    // Keys Windows may make from a game pad are not the keyboard's: the
    // dialog takes no pad input (the pad's B cancels it).
    if (is_pad_key(static_cast<uint32_t>(wp))) return;
    const bool extended = (lp >> 24) & 1;
    const UINT scan_code = (lp >> 16) & 0xFF;
    const UINT shift_from_scan = MapVirtualKeyW(scan_code, MAPVK_VSC_TO_VK_EX);
    finish(Binding::key(captured_key_code(static_cast<uint8_t>(wp), extended, static_cast<uint8_t>(shift_from_scan))));
}

LRESULT CALLBACK capture_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_ERASEBKGND:
            if (state.painter && state.painter->erase_background(hwnd, reinterpret_cast<HDC>(wp))) return 1;
            break;
        case WM_NOTIFY:
            if (state.painter && reinterpret_cast<NMHDR*>(lp)->code == NM_CUSTOMDRAW) {
                if (const auto answer = state.painter->custom_draw(*reinterpret_cast<NMCUSTOMDRAW*>(lp)))
                    return *answer;
            }
            break;
        case WM_PAINT:
            paint(hwnd);
            return 0;
        case WM_SETFONT:
            state.font = reinterpret_cast<HFONT>(wp);
            if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(state.font);
        case WM_GETDLGCODE:
            // Tab, Enter and Escape are keys to bind like any other.
            return DLGC_WANTALLKEYS;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            key_down(wp, lp);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            if (!state.mouse_allowed) break;
            finish(Binding::mouse_button(msg == WM_LBUTTONDOWN   ? mouse::left
                                         : msg == WM_RBUTTONDOWN ? mouse::right
                                                                 : mouse::middle));
            return 0;
        case WM_XBUTTONDOWN:
            if (!state.mouse_allowed) break;
            finish(Binding::mouse_button(GET_XBUTTON_WPARAM(wp) == XBUTTON1 ? mouse::x1 : mouse::x2));
            return TRUE;
        case WM_MOUSEWHEEL:
            if (!state.mouse_allowed) break;
            finish(GET_WHEEL_DELTA_WPARAM(wp) > 0 ? Binding::wheel_up() : Binding::wheel_down());
            return 0;
        case WM_COMMAND:
            finish(LOWORD(wp) == ID_CAPTURE_CLEAR ? std::optional<Binding>(Binding::clear()) : std::nullopt);
            SetFocus(hwnd);
            return 0;
        case WM_CLOSE:
            finish(std::nullopt);
            return 0;
        case WM_DESTROY:
            // Destroyed from outside (its owner went): the loop must not wait on.
            state.done = true;
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

void register_capture_class(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = capture_proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_HAND);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = CAPTURE_CLASS;
    RegisterClassExW(&wc);  // fails harmlessly when already registered
}

}  // namespace

CaptureState& capture_state() { return state; }

std::optional<Binding> capture_input(HWND owner, std::string_view prompt, bool mouse_allowed) {
    state.result = std::nullopt;
    state.done = false;
    state.mouse_allowed = mouse_allowed;
    state.prompt = std::string(prompt);

    HINSTANCE instance = GetModuleHandleW(nullptr);
    register_capture_class(instance);
    const UINT owner_dpi = owner ? GetDpiForWindow(owner) : 0;
    const uint32_t dpi = owner_dpi > 96 ? owner_dpi : 96;
    const int width = scale_to_dpi(DIALOG_WIDTH_96, dpi);
    const int height = scale_to_dpi(DIALOG_HEIGHT_96, dpi);
    RECT owner_rect{};
    if (owner) GetWindowRect(owner, &owner_rect);
    const int x = owner_rect.left + (owner_rect.right - owner_rect.left - width) / 2;
    const int y = owner_rect.top + (owner_rect.bottom - owner_rect.top - height) / 2;
    HWND dialog = CreateWindowExW(WS_EX_DLGMODALFRAME | mirrored_layout(), CAPTURE_CLASS,
                                  to_wide(text(Text::capture_title)).c_str(),
                                  WS_POPUPWINDOW | WS_DLGFRAME, x, y, width, height, owner, nullptr, instance,
                                  nullptr);
    if (!dialog) {
        state = CaptureState{};
        return std::nullopt;
    }
    // Outlives the dialog, which only borrows it.
    // A tenth larger than the message font, so the prompt reads easily.
    const ScopedFont font = message_font(dpi, 110);
    SendMessageW(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
    const ControlParent parent{dialog, font.get(), dpi};
    // The focused dialog is what a screen reader reads: the prompt is its name.
    set_accessible_text(dialog, prompt, {});
    if (mouse_allowed)
        create_control(parent, L"BUTTON", text(Text::clear), WS_TABSTOP, 0, CLEAR_RECT, ID_CAPTURE_CLEAR);
    create_control(parent, L"BUTTON", text(Text::cancel), WS_TABSTOP, 0, CANCEL_RECT, ID_CAPTURE_CANCEL);
    const ThemePainter painter(current_theme());
    state.painter = &painter;
    apply_system_theme(dialog, painter.theme());
    painter.apply(dialog);

    if (owner) EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOW);
    SetFocus(dialog);

    MSG msg;
    while (!state.done) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // The program is closing: leave the quit for the main loop too.
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // A focused button would take the key (Space would press it): every
        // key goes to the dialog instead.
        if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && msg.hwnd != dialog) msg.hwnd = dialog;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }

    // The owner comes back first, so that Windows activates it and not some
    // other program when the dialog goes.
    if (owner) EnableWindow(owner, TRUE);
    if (IsWindow(dialog)) DestroyWindow(dialog);
    if (owner) SetForegroundWindow(owner);

    const std::optional<Binding> result = state.result;
    state = CaptureState{};
    return result;
}

}  // namespace qmr::win32
