// The reference for start-up timing: a Win32 program that opens one plain
// window and does nothing else.
#include <windows.h>

namespace {

LRESULT CALLBACK window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // WM_CLOSE reaches DefWindowProcW, which destroys the window; the quit message then ends the
    // loop, so the process exits when the timing tool closes it.
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    // The timing tools look for this exact class name.
    wc.lpszClassName = L"qmr_minimal";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(0, L"qmr_minimal", L"Minimal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                800, 640, nullptr, nullptr, instance, nullptr);
    // Created without WS_VISIBLE, the window counts for the timing only from here.
    ShowWindow(hwnd, SW_SHOW);
    MSG msg;
    // GetMessageW returns -1 on an error, which must end the loop too.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
