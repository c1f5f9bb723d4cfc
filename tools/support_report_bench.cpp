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
#include "launcher/win32/app.h"
#include "launcher/win32/launcher_window.h"

namespace {

using namespace qmr::win32;
namespace fs = std::filesystem;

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

struct Search {
    DWORD pid;
    HWND found;
};

BOOL CALLBACK match(HWND hwnd, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    wchar_t name[64];
    if (pid == s->pid && IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 64) && wcscmp(name, WINDOW_CLASS) == 0) {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Milliseconds from CreateProcess to the launcher's visible window (the
// measure of startup_bench).
double time_start(const std::wstring& exe) {
    std::wstring command = L"\"" + exe + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    const double t0 = now_ms();
    if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return -1;
    Search s{pi.dwProcessId, nullptr};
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

// Runs this program with --once and reads its figures.
bool time_report(const std::wstring& self, double out[3]) {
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
    WaitForSingleObject(pi.hProcess, 30000);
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
    const fs::path home = prepare_home();
    // Both the launcher and the children use the bench's folder.
    qmr::os::set_env("QMR_HOME", home);

    std::vector<double> starts, totals, clicks, finishes;
    double figures[3];
    time_start(launcher);  // warm the caches once
    time_report(self, figures);
    for (int i = 0; i < rounds; ++i) {
        starts.push_back(time_start(launcher));
        if (time_report(self, figures)) {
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
