/*
 * Start-up runs in a fixed order: DPI awareness, common controls, window class, window, then the
 * message loop. Closing the window ends in window_proc, where WM_DESTROY posts the quit message
 * that stops the loop in run_launcher. A failed class registration or window creation returns 1
 * before the loop starts.
 */
#include "launcher/win32/app.h"

#include <commctrl.h>

#include "launcher/folders.h"

namespace qmr::win32 {

namespace {

constexpr int CLIENT_WIDTH_96 = 780;
constexpr int CLIENT_HEIGHT_96 = 600;

// The product is taken in 64 bits and the division drops the fraction: 780 at 144 DPI gives 780 *
// 144 / 96 = 1170.
int scale(int value, UINT dpi) { return static_cast<int>(static_cast<int64_t>(value) * dpi / 96); }

LRESULT CALLBACK window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

}  // namespace

int run_launcher(HINSTANCE instance, int show) {
    // Windows may refuse this (Wine does); the manifest says the same anyway.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES |
                                             ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    wc.hIconSm = wc.hIcon;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = WINDOW_CLASS;
    if (!RegisterClassExW(&wc)) return 1;

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // The size passed here is provisional, since the window's DPI can be read only once the window
    // exists.
    HWND hwnd = CreateWindowExW(0, WINDOW_CLASS, WINDOW_TITLE, style, CW_USEDEFAULT, CW_USEDEFAULT,
                                CLIENT_WIDTH_96, CLIENT_HEIGHT_96, nullptr, nullptr, instance, nullptr);
    if (!hwnd) return 1;
    const UINT dpi = GetDpiForWindow(hwnd);
    RECT rc{0, 0, scale(CLIENT_WIDTH_96, dpi), scale(CLIENT_HEIGHT_96, dpi)};
    // Grows the client rectangle by caption and borders. Left and top turn negative, so the outer
    // size is a difference of edges.
    AdjustWindowRectExForDpi(&rc, style, FALSE, 0, dpi);
    SetWindowPos(hwnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    const FolderLayout layout = resolve_layout();
    (void)layout;

    ShowWindow(hwnd, show);
    UpdateWindow(hwnd);

    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on failure; both end the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // IsDialogMessageW gives Tab and arrow key navigation. It has already dispatched a message
        // it accepts, so dispatching again would handle it twice.
        if (IsDialogMessageW(hwnd, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace qmr::win32
