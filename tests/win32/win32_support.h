// Helpers for the Win32 tests: the programs built beside the tests, child
// processes and their windows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace qmr::test {

namespace fs = std::filesystem;

// Programs built into the same folder as the test executable.
fs::path built_program(const wchar_t* name);
inline fs::path launcher_exe() { return built_program(L"qmr-launcher.exe"); }

std::string read_bytes(const fs::path& path);

// A started process, ended (killed if still running) when it goes out of scope.
class ScopedProcess {
public:
    ScopedProcess() = default;
    explicit ScopedProcess(PROCESS_INFORMATION info) : info_(info) {}
    ScopedProcess(ScopedProcess&& other) noexcept : info_(other.info_) { other.info_ = {}; }
    ScopedProcess& operator=(ScopedProcess&& other) noexcept;
    ~ScopedProcess();

    explicit operator bool() const { return info_.hProcess != nullptr; }
    DWORD pid() const { return info_.dwProcessId; }
    HANDLE handle() const { return info_.hProcess; }
    // The exit code, or STILL_ACTIVE after the time-out.
    DWORD wait(DWORD milliseconds);

private:
    PROCESS_INFORMATION info_{};
};

ScopedProcess start_process(const fs::path& exe, const std::wstring& arguments,
                            const fs::path& working_dir = {});

// SendMessage to another process's window that fails the test, instead of
// waiting for ever, when that process has stopped answering or gone.
LRESULT send_across(HWND window, UINT message, WPARAM wp, LPARAM lp);

// The first visible top-level window of that class owned by the process.
HWND wait_for_window(const wchar_t* window_class, DWORD pid, DWORD milliseconds);

std::string window_title(HWND window);

}  // namespace qmr::test
