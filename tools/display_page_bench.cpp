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
#include "launcher/win32/window/launcher_window.h"
#include "launcher/win32/system/monitor_enum.h"
#include "launcher/win32/system/vulkan_probe.h"
#include "tools/bench_timing.h"

namespace {

using qmr::win32::LauncherWindow;
using namespace qmr::bench;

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
    qmr::win32::build_display_page(*w.host, w.display);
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
    time_to_window(minimal, L"qmr_minimal");
    time_to_window(launcher, L"qmr_launcher");
    run_for_figures(self, L"--once", figures, 3, 10000);
    for (int i = 0; i < rounds; ++i) {
        start_launcher.push_back(time_to_window(launcher, L"qmr_launcher"));
        start_minimal.push_back(time_to_window(minimal, L"qmr_minimal"));
        if (run_for_figures(self, L"--once", figures, 3, 10000)) {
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
