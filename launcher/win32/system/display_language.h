// The language the launcher's windows speak, chosen the Windows way: the
// user's display language, or the one --language names for this run.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace qmr::win32 {

// The game's language for the user's Windows display language (English when
// the game does not speak it).
size_t windows_display_language();

// Sets the launcher's language for this run. Start-up calls it before any
// thread that makes texts starts.
void choose_ui_language(const std::vector<std::string>& args);

// WS_EX_LAYOUTRTL for a top-level window when the launcher's language is
// written right to left (its children follow), else nothing.
DWORD mirrored_layout();

// The message-box flags the launcher's language reads with.
UINT reading_order_flags();

}  // namespace qmr::win32
