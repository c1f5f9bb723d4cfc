// Start-up and the message loop of the launcher process.
#pragma once

#include <windows.h>

namespace qmr::win32 {

inline constexpr wchar_t WINDOW_CLASS[] = L"qmr_launcher";
inline constexpr wchar_t WINDOW_TITLE[] = L"Quillmoor PC port 0.8.2";

// Runs the launcher until its window closes; returns the process exit code.
int run_launcher(HINSTANCE instance, int show);

}  // namespace qmr::win32
