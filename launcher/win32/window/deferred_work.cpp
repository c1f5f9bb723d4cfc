#include "launcher/win32/window/deferred_work.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "launcher/win32/system/app_messages.h"
#include "launcher/win32/window/window_slot.h"

namespace qmr::win32 {

namespace {

bool latest_only(WorkKind kind) { return kind != WorkKind::game_exit; }

void arm_timer(const WindowSlot& slot) {
    if (slot.window) SetTimer(slot.window, DEFERRED_WORK_TIMER, DEFERRED_WORK_MS, nullptr);
}

// Runs the queue while the state is free. Work may queue more work (a
// handler that opens a message box): that waits for the next tick.
void run_queue(WindowSlot& slot, LauncherWindow& w) {
    std::vector<DeferredWork> queue;
    queue.swap(slot.deferred);
    for (DeferredWork& work : queue) work.run(w);
}

}  // namespace

void run_or_defer(WindowSlot& slot, WorkKind kind, StateWork work) {
    if (latest_only(kind))
        std::erase_if(slot.deferred, [kind](const DeferredWork& queued) { return queued.kind == kind; });
    slot.deferred.push_back({kind, std::move(work)});
    Borrow w(slot);
    if (!w) {
        arm_timer(slot);
        return;
    }
    run_queue(slot, *w);
}

void run_deferred_work(WindowSlot& slot) {
    if (slot.window) KillTimer(slot.window, DEFERRED_WORK_TIMER);
    if (slot.deferred.empty()) return;
    Borrow w(slot);
    if (w) run_queue(slot, *w);
    if (!slot.deferred.empty()) arm_timer(slot);
}

}  // namespace qmr::win32
