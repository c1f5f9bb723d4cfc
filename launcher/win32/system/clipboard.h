// Putting text on the Windows clipboard.
#pragma once

#include <windows.h>

#include <string_view>

namespace qmr::win32 {

// Replaces the clipboard's content with the text as CF_UNICODETEXT, the
// owner window named as its owner. False when the clipboard stayed busy
// (another program holding it) or memory ran out.
bool copy_to_clipboard(HWND owner, std::string_view utf8);

}  // namespace qmr::win32
