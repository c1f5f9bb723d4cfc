// Play: starting qmr.exe, watching it from a second thread, and telling the
// player how it ended.
#pragma once

#include <cstdint>
#include <string_view>

namespace qmr::win32 {

struct LauncherWindow;

// When the game is running but no thread could be made to watch it.
inline constexpr std::string_view UNWATCHED_GAME_TEXT =
    "The game is running, but the launcher cannot tell when it ends. Start the launcher again after the game.";

void start_game(LauncherWindow& w);

// The start-up's session check found the game's marker with this process id:
// when that process is still running, it is watched like a game started
// here (Play off, the exit report when it ends) and true is returned.
bool follow_running_game(LauncherWindow& w, uint32_t pid);
void report_game_exit(LauncherWindow& w, uint32_t code);

}  // namespace qmr::win32
