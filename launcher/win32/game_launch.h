// Play: starting qmr.exe, watching it from a second thread, and telling the
// player how it ended.
#pragma once

#include <cstdint>

namespace qmr::win32 {

struct LauncherWindow;

void start_game(LauncherWindow& w);
void report_game_exit(LauncherWindow& w, uint32_t code);

}  // namespace qmr::win32
