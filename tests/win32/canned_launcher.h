// The launcher's window in this process, started as the program starts it
// but with a made-up graphics probe that answers at once: one card that runs
// the game. What the window does needs no driver, and a test should not
// wait for one; the probe tests and the Play tests (real launcher processes)
// keep the real one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "launcher/win32/window/app.h"

namespace qmr::test {

inline constexpr char CANNED_CARD[] = "llvmpipe (LLVM 15.0.6, 256 bits)";

std::unique_ptr<win32::LauncherSession> start_launcher_canned(const std::vector<std::string>& args);

}  // namespace qmr::test
