// Work that needs the window's state but may come while a handler holds it in
// a nested loop (a message box): it runs now when the state is free, or else
// on the DEFERRED_WORK_TIMER tick after it is freed, in the order it came.
#pragma once

#include <cstdint>
#include <functional>

namespace qmr::win32 {

struct LauncherWindow;
struct WindowSlot;

using StateWork = std::function<void(LauncherWindow&)>;

enum class WorkKind : uint8_t {
    game_exit,     // every one is reported
    dpi_change,    // the latest only: an older one is out of date
    probe_answer,  // the latest only
    report_ready,  // the latest only
};

struct DeferredWork {
    WorkKind kind;
    StateWork run;
};

void run_or_defer(WindowSlot& slot, WorkKind kind, StateWork work);

// The timer's tick: runs what waits, or waits for the next tick.
void run_deferred_work(WindowSlot& slot);

}  // namespace qmr::win32
