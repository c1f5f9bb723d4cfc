// Start-up's folders as the window thread prepares them: carrying another
// install's data over runs on a worker thread, a small window shows its
// progress when it takes a while, and a second launcher of the same install
// waits for the first instead of copying too.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "launcher/files/carry_over.h"

namespace qmr::win32 {

inline constexpr wchar_t CARRY_OVER_CLASS[] = L"qmr_carry_over";
// A copy that is done sooner shows no window at all.
inline constexpr UINT CARRY_OVER_SHOW_MS = 500;

class CarryOverWindow;

// The folders, and the progress window if one was shown: it stays until this
// goes, so that the player never looks at nothing and the main window, shown
// first, takes the foreground over from it.
struct ShownStartupFolders : StartupFolders {
    std::shared_ptr<CarryOverWindow> progress_window;
};

// prepare_folders for the window thread. main_window (still hidden) is where
// the progress window is centred, as the main window will appear there.
ShownStartupFolders prepare_folders_shown(HINSTANCE instance, HWND main_window);

// The name of the lock that a launcher holds while it carries data over into
// this install (a named mutex: see the .cpp), the same for every launcher of it.
std::wstring carry_over_lock_name(const Path& install_dir);

}  // namespace qmr::win32
