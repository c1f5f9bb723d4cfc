// Start-up and the message loop of the launcher process.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "qmr_version.h"

namespace qmr::win32 {

struct LauncherWindow;
struct WindowSlot;
class ProbeThread;

inline constexpr wchar_t WINDOW_CLASS[] = L"qmr_launcher";
inline constexpr wchar_t WINDOW_TITLE[] = L"Quillmoor PC port " QMR_VERSION_WIDE;

// The main window and the slot that holds its state. Destroying the session
// destroys the window (tests create several in one process).
class LauncherSession {
public:
    LauncherSession();
    ~LauncherSession();
    LauncherSession(const LauncherSession&) = delete;
    LauncherSession& operator=(const LauncherSession&) = delete;

    HWND window() const;
    // The state, for tests and the loop; null while a handler holds it.
    LauncherWindow* state();
    WindowSlot& slot() { return *slot_; }

private:
    std::unique_ptr<WindowSlot> slot_;
};

// Start-up up to the shown window; null when the window cannot be created.
// args are the command line's arguments, the program name included.
// The Vulkan probe starts first, then the language is chosen; the Display
// page takes the probe's answer.
std::unique_ptr<LauncherSession> start_launcher(HINSTANCE instance, const std::vector<std::string>& args);
// The same with a probe started by the caller (tests bring their own), after
// the caller chose the language.
std::unique_ptr<LauncherSession> start_launcher(HINSTANCE instance, const std::vector<std::string>& args,
                                                std::shared_ptr<ProbeThread> gpu_probe);

// One message of the main loop: the launcher's own keys, then the dialog
// navigation between the controls, then the window it is for.
void dispatch_launcher_message(HWND main_window, MSG& msg);

// Runs until the window is closed; returns the process exit code.
int run_message_loop(HWND main_window);

// The whole program: start-up, then the message loop.
int run_launcher(HINSTANCE instance, int show);

// The command line's arguments in UTF-8, the program name first.
std::vector<std::string> command_line_args();

}  // namespace qmr::win32
