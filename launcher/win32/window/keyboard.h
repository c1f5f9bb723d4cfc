// The launcher's keys on top of the dialog navigation: the page shortcuts,
// Enter and F2, the Tab order, where the focus starts and where it comes
// back to after a message box, the folder picker or the capture dialog.
// The decisions are launcher/keyboard_model's; this finds the focused
// control's kind and acts through the main window's own commands.
#pragma once

#include <windows.h>

namespace qmr::win32 {

struct LauncherWindow;

// For each message of the main loop, before IsDialogMessage: true when the
// key was one of the launcher's own and has been acted on.
bool handle_launcher_key(HWND main_window, const MSG& msg);

// Remembers the focused control of the main window, so that it gets the
// focus back when the window is active again. The main loop calls it for
// every message; the window calls it when it is deactivated.
void remember_focus(HWND main_window);
// On WM_SETFOCUS of the main window: the focus goes back to the remembered
// control (or the first one that can take it).
void restore_focus(HWND main_window);
// The main window is going: the memory goes with it.
void forget_focus(HWND main_window);

// The Tab order of reading: the page's fields, then Play, Reset
// settings..., Open logs. Play is created before the pages, so it moves
// behind their controls.
void arrange_tab_order(LauncherWindow& w);

// The control the focus starts on, remembered for when the window is
// activated: the empty game folder edit, else Play, else the first field
// of the page shown.
void choose_initial_focus(LauncherWindow& w);

}  // namespace qmr::win32
