// What Windows says about light and dark, and what Windows darkens itself:
// the title bar and the controls that have a dark theme of their own. Every
// call is looked up at run time and skipped where it is missing, so Windows
// 7 to 11 and Wine all run the same code.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "launcher/model/theme.h"

namespace qmr::win32 {

// The theme for "--theme" (none: follow Windows); kept for the run, as the
// language is: the carry-over window, the main window and the dialogs all
// ask the same.
void choose_theme_from_args(const std::vector<std::string>& args);

// The theme Windows asks for now, or the one --theme named.
Theme current_theme();

// The setting change that means the app mode or high contrast changed.
bool is_theme_change(UINT msg, WPARAM wp, LPARAM lp);

// Dark title bar and the system's own dark themes for the parts that have
// one (the list view, its header and scroll bars, buttons, combo boxes and
// edits), or back to light. Does nothing where Windows has none of it.
void apply_system_theme(HWND top_level, Theme theme);

}  // namespace qmr::win32
