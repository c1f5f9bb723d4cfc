#include "launcher/win32/window/tooltips.h"

#include <commctrl.h>

#include <cwchar>

#include "launcher/win32/window/control_help.h"
#include "launcher/win32/window/launcher_window.h"
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/controls/list_cell_tips.h"

namespace qmr::win32 {

namespace {

// Area tools are numbered from here; a control's own tool is its handle.
constexpr UINT_PTR FIRST_AREA_ID = 1;

bool can_be_greyed_out(HelpTopic topic) {
    return topic == HelpTopic::play || topic == HelpTopic::window_size ||
           topic == HelpTopic::fullscreen_resolution || topic == HelpTopic::refresh_rate;
}

std::string_view unavailable_reason(const LauncherWindow& w, HelpTopic topic) {
    if (topic == HelpTopic::play) return play_unavailable_reason(w.files_ok, w.running_game.has_value());
    return mode_list_unavailable_reason(topic, w.settings.display_mode);
}

void add_tool(HWND tooltip, TTTOOLINFOW info, const std::string& text) {
    std::wstring wide = to_wide(text);
    info.lpszText = wide.data();
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

// The control's rectangle in the main window while it shows.
RECT shown_rect(HWND main_window, HWND control) {
    RECT rect{};
    if (!(GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE)) return rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, main_window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

BOOL CALLBACK hide_if_owned_tooltip(HWND window, LPARAM owner) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(owner) && _wcsicmp(name, TOOLTIPS_CLASSW) == 0)
        SendMessageW(window, TTM_POP, 0, 0);
    return TRUE;
}

void update_area(const LauncherWindow& w, Tooltips::Area& area) {
    const bool greyed_out = !IsWindowEnabled(area.control);
    const std::string_view reason = greyed_out && !area.label ? unavailable_reason(w, area.topic) : "";
    RECT rect = area.label || greyed_out ? shown_rect(w.main_window, area.control) : RECT{};
    // A group box's tool is its caption line: the controls inside have
    // their own.
    if (area.topic == HelpTopic::mouse_options && !IsRectEmpty(&rect))
        rect.bottom = rect.top + scale_to_dpi(16, w.dpi);
    const std::string text = tooltip_text(area.topic, reason);

    TTTOOLINFOW info = tool_info(w.main_window, area.id, TTF_SUBCLASS);
    if (!EqualRect(&rect, &area.rect)) {
        info.rect = rect;
        SendMessageW(w.tooltips.window, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
        area.rect = rect;
    }
    if (text != area.text) {
        std::wstring wide = to_wide(text);
        info.lpszText = wide.data();
        SendMessageW(w.tooltips.window, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
        area.text = text;
    }
}

}  // namespace

void create_tooltips(LauncherWindow& w) {
    Tooltips& tips = w.tooltips;
    if (tips.window) return;
    tips.window = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, w.main_window, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!tips.window) return;
    SendMessageW(tips.window, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(TOOLTIP_SHOW_MS, 0));

    UINT_PTR next_id = FIRST_AREA_ID;
    for (const HelpedControl& control : helped_controls(w.controls)) {
        if (!control.label) {
            add_tool(tips.window,
                     tool_info(w.main_window, reinterpret_cast<UINT_PTR>(control.window), TTF_IDISHWND | TTF_SUBCLASS),
                     std::string(help_text(control.topic)));
        }
        if (control.label || can_be_greyed_out(control.topic)) {
            // Added inactive; refresh_tooltips places it.
            tips.areas.push_back({control.window, control.topic, control.label, next_id, RECT{}, ""});
            add_tool(tips.window, tool_info(w.main_window, next_id, TTF_SUBCLASS), "");
            ++next_id;
        }
    }
    // Key names and notes cut short in the bindings list show whole.
    add_cell_tips(bindings_list(w.controls_page), tips.window, w.dpi);
    refresh_tooltips(w);
}

void hide_tooltips(HWND main_window) {
    // By ownership, not the window's state: a handler may hold that while
    // its message box comes up.
    EnumThreadWindows(GetCurrentThreadId(), hide_if_owned_tooltip, reinterpret_cast<LPARAM>(main_window));
}

void refresh_tooltips(LauncherWindow& w) {
    Tooltips& tips = w.tooltips;
    if (!tips.window) return;
    if (tips.font_dpi != w.dpi) {
        // The tips take the new font before the old one is deleted.
        ScopedFont font = message_font(w.dpi);
        SendMessageW(tips.window, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        tips.font = std::move(font);
        tips.font_dpi = w.dpi;
        // Also what makes a tip wrap, and keep its line breaks.
        SendMessageW(tips.window, TTM_SETMAXTIPWIDTH, 0, scale_to_dpi(TOOLTIP_WIDTH_96, w.dpi));
        set_cell_tips_dpi(bindings_list(w.controls_page), w.dpi);
    }
    for (Tooltips::Area& area : tips.areas) update_area(w, area);
}

}  // namespace qmr::win32
