// The bare skeleton of the launcher's window, for start-up timing: the same
// window with the same controls and their texts, made from the pages' own
// tables, and nothing else (no settings, no checks, no lists filled, no
// help, no probe). The launcher should show its window no later than this.
#include <windows.h>

#include <commctrl.h>

#include "launcher/win32/controls/controls.h"
#include "launcher/win32/pages/controls_page.h"
#include "launcher/win32/system/display_language.h"
#include "launcher/win32/pages/display_page.h"
#include "launcher/win32/pages/game_files_page.h"
#include "launcher/win32/window/launcher_window.h"
#include "texts/texts.h"

namespace {

using namespace qmr;
using namespace qmr::win32;

constexpr wchar_t SKELETON_CLASS[] = L"qmr_skeleton";

LRESULT CALLBACK window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// Each row's label and control, as the launcher makes them; a page other
// than the first is hidden, as the launcher hides it.
void create_rows(const ControlParent& normal, const ControlParent& bold, std::span<const ControlRow> rows,
                 bool shown) {
    for (const ControlRow& row : rows) {
        const RowWindows made = create_row(normal, bold, row);
        if (row.kind == ControlKind::list_view) add_list_columns(made.control, bindings_list_columns(), normal.dpi);
        if (row.kind == ControlKind::tab_strip) {
            for (int i = 0; i < 3; ++i) add_tab(made.control, i, text(TAB_NAMES[i]));
        }
        if (!shown) {
            for (HWND window : {made.label, made.control})
                if (window) ShowWindow(window, SW_HIDE);
        }
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    choose_ui_language({});
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    INITCOMMONCONTROLSEX icc{sizeof icc,
                             ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = SKELETON_CLASS;
    RegisterClassExW(&wc);
    constexpr DWORD STYLE = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    HWND window = CreateWindowExW(0, SKELETON_CLASS, L"Quillmoor PC port", STYLE, CW_USEDEFAULT, CW_USEDEFAULT, 800,
                                  640, nullptr, nullptr, instance, nullptr);
    const uint32_t dpi = std::max<UINT>(GetDpiForWindow(window), 96);
    const ScopedFont font = message_font(dpi);
    const ScopedFont bold = message_font(dpi, 110, 600);
    const ControlParent normal{window, font.get(), dpi}, semi_bold{window, bold.get(), dpi};
    create_rows(normal, semi_bold, window_top_rows(), true);
    create_rows(normal, semi_bold, game_files_rows(), true);
    create_rows(normal, semi_bold, display_rows(), false);
    create_rows(normal, semi_bold, controls_page_rows(), false);
    create_rows(normal, semi_bold, window_bottom_rows(), true);
    ShowWindow(window, SW_SHOW);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
