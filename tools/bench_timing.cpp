/*
 * Clocks child processes from the parent's side. One path polls the desktop's windows until the
 * child shows its own, then asks it to close and waits for it to end. The other collects the
 * child's printed numbers through a pipe until the pipe closes. Both pause before returning, so
 * the next run starts on a quieter system.
 */
#include "tools/bench_timing.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "launcher/win32/system/scoped_win.h"

namespace qmr::bench {

namespace {

using win32::ScopedHandle;

struct Search {
    DWORD pid;
    const wchar_t* window_class;
    HWND found;
};

// Matches on process id as well as class, so a window of another running copy is not counted.
// Returning FALSE ends the enumeration at the first hit.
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

constexpr DWORD SETTLE_MS = 300;

}  // namespace

// Only differences between two calls mean anything. At 10,000,000 ticks a second, 25,000,000 ticks
// give 2500 ms.
double now_ms() {
    LARGE_INTEGER freq, t;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(freq.QuadPart);
}

// Takes its own copy to sort. An even count yields the upper middle value: 1, 2, 3, 4 gives index
// 2, so 3. Empty input gives 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double time_to_window(const std::wstring& exe, const wchar_t* window_class, const std::wstring& arguments) {
    std::wstring command = L"\"" + exe + L"\"";
    if (!arguments.empty()) command += L" " + arguments;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    const double t0 = now_ms();
    if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return -1;
    const ScopedHandle process(pi.hProcess), thread(pi.hThread);
    Search s{pi.dwProcessId, window_class, nullptr};
    for (int i = 0; i < 20000 && !s.found; ++i) {
        EnumWindows(match, reinterpret_cast<LPARAM>(&s));
        if (!s.found) Sleep(1);
    }
    // Taken before the close request, so shutting down is not part of the figure.
    const double t1 = now_ms();
    if (s.found) PostMessageW(s.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    Sleep(SETTLE_MS);
    return s.found ? t1 - t0 : -1;
}

bool run_for_figures(const std::wstring& exe, const std::wstring& argument, double* figures, size_t count,
                     unsigned timeout_ms) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE read_raw = nullptr, write_raw = nullptr;
    if (!CreatePipe(&read_raw, &write_raw, &sa, 0)) return false;
    ScopedHandle read_end(read_raw), write_end(write_raw);
    // The child inherits only the write end; the read end stays with this process.
    SetHandleInformation(read_raw, HANDLE_FLAG_INHERIT, 0);
    std::wstring command = L"\"" + exe + L"\" " + argument;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = write_raw;
    si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION pi{};
    const BOOL started =
        CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    write_end.reset();  // so that the read ends when the child does
    if (!started) return false;
    const ScopedHandle process(pi.hProcess), thread(pi.hThread);
    std::string text;
    char buffer[256];
    // Draining before the wait keeps a child that fills the pipe from blocking on its output.
    DWORD got = 0;
    while (ReadFile(read_raw, buffer, sizeof buffer, &got, nullptr) && got) text.append(buffer, got);
    WaitForSingleObject(pi.hProcess, timeout_ms);
    Sleep(SETTLE_MS);
    const char* p = text.c_str();
    for (size_t i = 0; i < count; ++i) {
        char* end = nullptr;
        figures[i] = std::strtod(p, &end);
        // No number left to parse: figures before this index are already overwritten.
        if (end == p) return false;
        p = end;
    }
    return true;
}

}  // namespace qmr::bench
