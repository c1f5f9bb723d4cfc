// Play: starting qmr.exe, watching it from a second thread, and telling the
// player how it ended.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "launcher/files/game_session.h"

namespace qmr::win32 {

struct LauncherWindow;

void start_game(LauncherWindow& w);

// The end of start-up: shows the window, or with play (--play on the
// command line) presses Play when it is on. When it is off, the window shows
// with the reason in view: the Game files page when the files are the
// reason, the status line when a game is running.
void show_at_start(LauncherWindow& w, bool play);

// The start-up's session check found the game's marker with this process id:
// when that process is still running, it is watched like a game started
// here (Play off, the exit report when it ends) and true is returned.
bool follow_running_game(LauncherWindow& w, uint32_t pid);

// The game's end as WM_APP_GAME_EXITED brings it: wParam the exit code,
// lParam a GameExit the message hands over, read by the watcher thread. A
// message without one has its details read when it is reported.
struct GameEnd {
    uint32_t code = 0;
    std::optional<GameExit> left;
};
GameEnd take_game_end(WPARAM wp, LPARAM lp);

void report_game_exit(LauncherWindow& w, const GameEnd& end);

}  // namespace qmr::win32
