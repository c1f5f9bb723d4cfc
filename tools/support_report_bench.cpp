// Times Copy report beside the launcher's own start-up, alternating them in
// one run, and prints medians and the ratio of the two. Each report is made
// in a fresh launcher process, as a player's first click is: from the click
// to the status line's answer, with the time the window itself was held
// (the click's handler and the clipboard step) apart. The user folder holds
// a few changed settings and a session whose qmr.log is 4 MiB, the size of a
// long evening's log. Run under Wine by scripts/bench.
//   support_report_bench.exe [rounds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/os.h"
#include "base/path.h"
#include "config/kv.h"
#include "launcher/win32/window/app.h"
#include "launcher/win32/window/launcher_window.h"
#include "tools/bench_timing.h"

namespace {

using namespace qmr::win32;
using namespace qmr::bench;
namespace fs = std::filesystem;

// The player's folder the reports are made from.
fs::path prepare_home() {
    const fs::path home = qmr::os::temp_dir() / L"qmr-support-report-bench";
    std::error_code ec;
    fs::remove_all(home, ec);
    (void)qmr::write_atomically(home / "settings.txt",
                                "display_mode = fullscreen\r\nvsync = off\r\nmotion_blur = off\r\n");
    std::string log;
    for (int i = 0; log.size() < 4 * 1024 * 1024; ++i)
        log += "[20:" + std::to_string(i % 60) + "] " + (i % 97 == 0 ? "E: " : "I: ") +
               "a line of the game's log about frame " + std::to_string(i) + " and what it drew\n";
    (void)qmr::write_atomically(home / "logs" / "2025-01-02_20-00-00" / "qmr.log", log);
    return home;
}

// The child: one launcher, one click. Prints "total click finish" in ms.
int time_once() {
    std::unique_ptr<LauncherSession> session = start_launcher(GetModuleHandleW(nullptr), {"qmr-launcher.exe"});
    if (!session) return 1;
    HWND hwnd = session->window();
    // The report takes the cards from the start-up probe; wait for it as a
    // player would, who clicks a moment after the window appeared.
    for (int i = 0; i < 2000 && !session->state()->display.gpu_probe->answered(); ++i) Sleep(5);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);

    HWND status = GetDlgItem(hwnd, ID_STATUS);
    const double t0 = now_ms();
    SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(ID_COPY_REPORT, BN_CLICKED), 0);
    const double click = now_ms() - t0;
    double finish = 0;
    while (window_text(status).rfind("Report copied", 0) != 0 && now_ms() - t0 < 30000) {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
            continue;
        }
        const double before = now_ms();
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        if (msg.message == WM_APP_REPORT_READY) finish = now_ms() - before;
    }
    const double total = now_ms() - t0;
    std::printf("%.3f %.3f %.3f\n", total, click, finish);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc > 1 && wcscmp(argv[1], L"--once") == 0) return time_once();
    const int rounds = argc > 1 ? std::max(1, _wtoi(argv[1])) : 15;
    const auto dir = qmr::os::executable_path().parent_path();
    const std::wstring self = qmr::os::executable_path().native();
    const std::wstring launcher = (dir / L"qmr-launcher.exe").native();
    const fs::path home = prepare_home();
    // Both the launcher and the children use the bench's folder.
    qmr::os::set_env("QMR_HOME", home);

    std::vector<double> starts, totals, clicks, finishes;
    double figures[3];
    time_to_window(launcher, WINDOW_CLASS);  // warm the caches once
    run_for_figures(self, L"--once", figures, 3, 30000);
    for (int i = 0; i < rounds; ++i) {
        starts.push_back(time_to_window(launcher, WINDOW_CLASS));
        if (run_for_figures(self, L"--once", figures, 3, 30000)) {
            totals.push_back(figures[0]);
            clicks.push_back(figures[1]);
            finishes.push_back(figures[2]);
        }
    }
    const double start = median(starts);
    std::printf("medians of %d (ms), ratio to the launcher's start-up (%.1f ms):\n", rounds, start);
    std::printf("  report, click to status line   %8.1f  ratio %.3f\n", median(totals), median(totals) / start);
    std::printf("    window held by the click     %8.1f  ratio %.3f\n", median(clicks), median(clicks) / start);
    std::printf("    window held by the clipboard %8.1f  ratio %.3f\n", median(finishes), median(finishes) / start);
    std::error_code ec;
    fs::remove_all(home, ec);
    return 0;
}
