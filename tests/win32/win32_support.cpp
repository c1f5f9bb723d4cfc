/*
 * Starts child processes for the tests, finds their windows and talks to them. start_process gives
 * back a ScopedProcess that owns the process and thread handles, wait_for_window turns its process
 * ID into a window, and send_across and window_title work on that window. A child that is still
 * running ends with its ScopedProcess, or at the latest with the job object that start_process
 * puts children in.
 */
#include "tests/win32/win32_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/os.h"
#include "base/utf16.h"
#include "tests/win32/ui_driver.h"

namespace qmr::test {

fs::path built_program(const wchar_t* name) { return os::executable_path().parent_path() / name; }

std::string read_bytes(const fs::path& path) {
    // Binary mode keeps CR LF pairs as they are on disk. A file that cannot be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ScopedProcess& ScopedProcess::operator=(ScopedProcess&& other) noexcept {
    if (this != &other) {
        this->~ScopedProcess();
        info_ = other.info_;
        other.info_ = {};
    }
    return *this;
}

ScopedProcess::~ScopedProcess() {
    // A failed start or a moved-from object holds no process and has nothing to close.
    if (!info_.hProcess) return;
    // A zero time-out only asks whether the process still runs. TerminateProcess returns before
    // the process is gone, hence the second wait, limited to five seconds.
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(info_.hProcess, 1);
        WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
    info_ = {};
}

DWORD ScopedProcess::wait(DWORD milliseconds) {
    // A time-out leaves the process running, so the caller may wait again.
    if (WaitForSingleObject(info_.hProcess, milliseconds) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

namespace {

// Every process a test starts goes when the test program goes, however it
// ends: none is left holding the test run's output open.
HANDLE children_job() {
    // Made on first use and never closed here: Windows closes the handle when the test program
    // ends, which kills the processes still in the job.
    static const HANDLE job = [] {
        HANDLE made = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (made) SetInformationJobObject(made, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        return made;
    }();
    return job;
}

}  // namespace

ScopedProcess start_process(const fs::path& exe, const std::wstring& arguments, const fs::path& working_dir) {
    // The quotes keep a path with spaces as one argument. CreateProcessW may write to the command
    // line, so it gets a mutable buffer.
    std::wstring command = L"\"" + exe.native() + L"\"";
    if (!arguments.empty()) command += L" " + arguments;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                        working_dir.empty() ? nullptr : working_dir.c_str(), &si, &pi))
        return ScopedProcess();
    // The child starts suspended so that it is in the job before it runs any code. Without a job
    // it still runs.
    if (HANDLE job = children_job()) AssignProcessToJobObject(job, pi.hProcess);
    ResumeThread(pi.hThread);
    return ScopedProcess(pi);
}

LRESULT send_across(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    DWORD_PTR result = 0;
    // ADD_FAILURE records the failure but does not stop the test; the caller then gets 0.
    if (!SendMessageTimeoutW(window, message, wp, lp, SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT, 20000, &result))
        ADD_FAILURE() << "window " << window << " did not answer message " << message;
    return static_cast<LRESULT>(result);
}

namespace {

struct WindowSearch {
    const wchar_t* window_class;
    DWORD pid;
    HWND found;
};

BOOL CALLBACK match_window(HWND hwnd, LPARAM lp) {
    auto* search = reinterpret_cast<WindowSearch*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    wchar_t name[64];
    if (pid == search->pid && IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 64) &&
        wcscmp(name, search->window_class) == 0) {
        search->found = hwnd;
        // FALSE ends the enumeration, so the first match is kept.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND wait_for_window(const wchar_t* window_class, DWORD pid, DWORD milliseconds) {
    WindowSearch search{window_class, pid, nullptr};
    pump_until(
        [&] {
            // Each try lists the windows afresh, since the process may not have made its window
            // yet.
            EnumWindows(match_window, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        milliseconds);
    return search.found;
}

std::string window_title(HWND window) {
    const int n = GetWindowTextLengthW(window);
    // One extra character for the terminating null, cut off again by the resize to the length
    // copied.
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), n + 1)));
    return narrow(text);
}

}  // namespace qmr::test
