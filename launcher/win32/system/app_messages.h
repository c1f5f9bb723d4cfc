// Every message the launcher posts to its own windows and every timer it
// sets, in one place, so that no two share a number and the tests post and
// wait for the very ones the launcher uses.
#pragma once

#include <windows.h>

namespace qmr::win32 {

// Messages to the main window.
// The game has ended: wParam its exit code, lParam what the watcher read of
// its logs (take_game_end in game_launch.h), or 0 when nothing was read.
inline constexpr UINT WM_APP_GAME_EXITED = WM_APP + 2;
// The graphics probe has answered after the Display page stopped waiting;
// the answer waits in the ProbeThread (probe_thread.h).
inline constexpr UINT WM_APP_GPUS_PROBED = WM_APP + 3;
// The support report's thread has finished; the text waits in its job
// (support_report_button.h).
inline constexpr UINT WM_APP_REPORT_READY = WM_APP + 10;

// Messages to the carry-over window.
inline constexpr UINT WM_APP_COPY_PROGRESS = WM_APP + 20;  // wParam: thousandths of the bytes copied
inline constexpr UINT WM_APP_COPY_DONE = WM_APP + 21;

// Timers of the main window.
// Work that found the window's state held by a handler's nested loop (a
// message box) runs on this tick (deferred_work.h).
inline constexpr UINT_PTR DEFERRED_WORK_TIMER = 2;
inline constexpr UINT DEFERRED_WORK_MS = 250;
// The game pad's reading (pad_input.h).
inline constexpr UINT_PTR PAD_TIMER = 3;
// A support report not made by now is given up (support_report_button.h).
inline constexpr UINT_PTR REPORT_TIMER = 4;

// Timers of the carry-over window.
// The window shows only when the copy takes longer than a moment.
inline constexpr UINT_PTR CARRY_OVER_SHOW_TIMER = 1;

}  // namespace qmr::win32
