// Times building the Display page (monitor enumeration and the Vulkan probe
// included) beside the launcher's whole start-up and the minimal one-window
// program, alternating them in one run, and prints medians and ratios to the
// minimal window. Each page build runs in a fresh process, as it does when a
// player starts the launcher. Run under Wine, with and without
// WINEDLLOVERRIDES=vulkan-1=d.
//   display_page_bench.exe [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/os.h"
#include "launcher/win32/launcher_window.h"
#include "launcher/win32/monitor_enum.h"
#include "launcher/win32/vulkan_probe.h"

namespace {

using qmr::win32::LauncherWindow;

double now_ms() {
    LARGE_INTEGER freq, t;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(freq.QuadPart);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The child: one page build on a plain window with the launcher's font, then
// the two slow parts on their own. Prints "page monitors probe" in ms.
int time_once() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"qmr_page_bench";
    RegisterClassW(&wc);
    LauncherWindow w;
    w.main_window = CreateWindowExW(0, wc.lpszClassName, L"bench", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                    CW_USEDEFAULT, 800, 640, nullptr, nullptr, wc.hInstance, nullptr);
    if (!w.main_window) return 1;
    w.dpi = std::max<UINT>(GetDpiForWindow(w.main_window), 96);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, w.dpi);
    w.normal_font.reset(CreateFontIndirectW(&metrics.lfMessageFont));
    w.settings = qmr::default_settings();

    const double t0 = now_ms();
    qmr::win32::build_display_page(w);
    const double t1 = now_ms();
    (void)qmr::win32::enumerate_monitors();
    const double t2 = now_ms();
    (void)qmr::win32::probe_gpus();
    const double t3 = now_ms();
    std::printf("%.3f %.3f %.3f\n", t1 - t0, t2 - t1, t3 - t2);
    std::fflush(stdout);
    DestroyWindow(w.main_window);
    return 0;
}

struct Search {
    DWORD pid;
    const wchar_t* window_class;
    HWND found;
};

BOOL CALLBACK match(HWND hwnd, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    wchar_t name[64];
    if (pid == s->pid && IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 64) && wcscmp(name, s->window_class) == 0) {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Milliseconds from CreateProcess to the first visible window of the class
// (the same measure as startup_bench).
double time_start(const std::wstring& exe, const wchar_t* window_class) {
    std::wstring command = L"\"" + exe + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    const double t0 = now_ms();
    if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return -1;
    Search s{pi.dwProcessId, window_class, nullptr};
    for (int i = 0; i < 20000 && !s.found; ++i) {
        EnumWindows(match, reinterpret_cast<LPARAM>(&s));
        if (!s.found) Sleep(1);
    }
    const double t1 = now_ms();
    if (s.found) PostMessageW(s.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    Sleep(300);  // back-to-back starts inflate the figures under Wine
    return s.found ? t1 - t0 : -1;
}

// Runs this program with --once and reads its three figures.
bool time_page(const std::wstring& self, double out[3]) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &sa, 0)) return false;
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    std::wstring command = L"\"" + self + L"\" --once";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = write_end;
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi{};
    const BOOL started =
        CreateProcessW(self.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    CloseHandle(write_end);
    std::string text;
    char buffer[256];
    DWORD got = 0;
    while (started && ReadFile(read_end, buffer, sizeof buffer, &got, nullptr) && got) text.append(buffer, got);
    CloseHandle(read_end);
    if (!started) return false;
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    Sleep(300);
    return std::sscanf(text.c_str(), "%lf %lf %lf", &out[0], &out[1], &out[2]) == 3;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc > 1 && wcscmp(argv[1], L"--once") == 0) return time_once();
    const int rounds = argc > 1 ? std::max(1, _wtoi(argv[1])) : 15;
    const auto dir = qmr::os::executable_path().parent_path();
    const std::wstring self = qmr::os::executable_path().native();
    const std::wstring launcher = (dir / L"qmr-launcher.exe").native();
    const std::wstring minimal = (dir / L"minimal_window.exe").native();

    std::vector<double> start_launcher, start_minimal, page, monitors, probe;
    double figures[3];
    // Warm the caches once.
    time_start(minimal, L"qmr_minimal");
    time_start(launcher, L"qmr_launcher");
    time_page(self, figures);
    for (int i = 0; i < rounds; ++i) {
        start_launcher.push_back(time_start(launcher, L"qmr_launcher"));
        start_minimal.push_back(time_start(minimal, L"qmr_minimal"));
        if (time_page(self, figures)) {
            page.push_back(figures[0]);
            monitors.push_back(figures[1]);
            probe.push_back(figures[2]);
        }
    }
    const double reference = median(start_minimal);
    std::printf("medians of %d (ms), ratio to the minimal window's start-up (%.1f ms):\n", rounds, reference);
    std::printf("  launcher start-up       %8.1f  ratio %.2f\n", median(start_launcher), median(start_launcher) / reference);
    std::printf("  build_display_page      %8.1f  ratio %.2f\n", median(page), median(page) / reference);
    std::printf("    enumerate_monitors    %8.1f  ratio %.2f  (again, same process)\n", median(monitors),
                median(monitors) / reference);
    std::printf("    probe_gpus            %8.1f  ratio %.2f  (again, same process)\n", median(probe),
                median(probe) / reference);
    return 0;
}
