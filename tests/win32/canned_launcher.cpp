/*
 * Starts the canned probe first, then settles the interface language from args, and only then
 * moves the running probe into start_launcher with this process's module handle.
 */
#include "tests/win32/canned_launcher.h"

#include "launcher/win32/system/display_language.h"
#include "launcher/win32/system/probe_thread.h"

namespace qmr::test {

std::unique_ptr<win32::LauncherSession> start_launcher_canned(const std::vector<std::string>& args) {
    auto probe = win32::ProbeThread::start(
        [] { return win32::ProbeAnswer(std::vector<GpuInfo>{{CANNED_CARD, std::nullopt}}); });
    win32::choose_ui_language(args);
    return win32::start_launcher(GetModuleHandleW(nullptr), args, std::move(probe));
}

}  // namespace qmr::test
