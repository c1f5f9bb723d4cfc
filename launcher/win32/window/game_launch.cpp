#include "launcher/win32/window/game_launch.h"

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "base/files.h"
#include "base/os.h"
#include "launcher/files/game_session.h"
#include "launcher/win32/system/child_process.h"
#include "launcher/win32/window/config_files.h"
#include "launcher/win32/window/launcher_window.h"
#include "launcher/win32/system/scoped_win.h"
#include "texts/texts.h"

namespace qmr::win32 {

namespace {

// A game being watched, owned by its watcher thread. The game inherits the
// launcher's standard handles, so there are no stream handles of its own.
// A game found running at start-up has no main thread handle.
struct GameProcess {
    ScopedHandle process;
    ScopedHandle main_thread;
    HWND main_window;
    Path logs_dir;  // where the game writes its sessions' logs
};

DWORD WINAPI watch_game(void* param) {
    std::unique_ptr<GameProcess> game(static_cast<GameProcess*>(param));
    DWORD code = 0;
    if (WaitForSingleObject(game->process.get(), INFINITE) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(game->process.get(), &code))
        code = WAIT_FAILED_CODE;
    // What the game left (crash.txt, its log) is read here: a large log or a
    // slow drive must not hold the window.
    auto left = std::make_unique<GameExit>(read_game_exit(code, game->logs_dir));
    // Fails quietly when the launcher has been closed meanwhile.
    if (PostMessageW(game->main_window, WM_APP_GAME_EXITED, code, reinterpret_cast<LPARAM>(left.get())))
        left.release();  // the message owns it now
    return 0;
}

// Hands the game to a watcher thread of its own, which is never joined.
// False when no thread can be made; the game keeps running either way.
bool start_watcher(std::unique_ptr<GameProcess> game) {
    const ScopedHandle watcher(CreateThread(nullptr, 0, watch_game, game.get(), 0, nullptr));
    if (!watcher) return false;
    game.release();  // the watcher owns it now
    return true;
}

// Play stays off while a game runs; without a watcher nothing would turn it
// on again, so the player is told what to do instead.
void mark_running(LauncherWindow& w, uint32_t pid, bool watched) {
    w.running_game = pid;
    update_play_button(w);
    set_status(w, text(watched ? Text::game_running : Text::game_unwatched));
}

}  // namespace

bool follow_running_game(LauncherWindow& w, uint32_t pid) {
    if (pid == 0) return false;
    // The handle keeps this very process for the watcher, even if its id is
    // given to another one after it ends.
    ScopedHandle process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (!process) return false;
    DWORD code = 0;
    if (!GetExitCodeProcess(process.get(), &code) || code != STILL_ACTIVE ||
        WaitForSingleObject(process.get(), 0) != WAIT_TIMEOUT)
        return false;
    // A process started after the marker was written got the id of a game
    // that ended without removing it: the marker is stale.
    FILETIME created, exited, kernel, user;
    std::optional<uint64_t> created_at;
    if (GetProcessTimes(process.get(), &created, &exited, &kernel, &user))
        created_at = (static_cast<uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
    if (!may_be_marker_process(created_at, os::modification_time(running_marker(w.layout)))) return false;
    const bool watched = start_watcher(
        std::make_unique<GameProcess>(GameProcess{std::move(process), ScopedHandle(), w.main_window, logs_dir(w.layout)}));
    mark_running(w, pid, watched);
    return true;
}

void start_game(LauncherWindow& w) {
    if (w.running_game) return;
    const Path exe = w.layout.install_dir / "qmr.exe";
    std::error_code ec;
    if (!files::is_regular_file(exe, ec)) {
        message_box(w.main_window, missing_game_text(exe), MB_ICONERROR);
        return;
    }
    // The full path as the application name: nothing on the search path can
    // stand in for the game. It gets the launcher's standard handles (a
    // console, a game store's log pipes) and nothing else the launcher holds.
    ChildStart start;
    start.program = exe;
    start.arguments = L"--launcher";
    start.folder = w.layout.install_dir;
    start.inherit = inheritable_std_handles();
    std::optional<ChildProcess> child = start_child(start);
    if (!child) {
        const std::string error = os::error_text(std::error_code(static_cast<int>(GetLastError()), std::system_category()));
        message_box(w.main_window, start_failed_text(exe, error), MB_ICONERROR);
        return;
    }
    const DWORD pid = child->id;
    auto game = std::make_unique<GameProcess>(
        GameProcess{std::move(child->process), std::move(child->main_thread), w.main_window, logs_dir(w.layout)});

    w.running_game = pid;
    update_play_button(w);
    if (!start_watcher(std::move(game))) {
        // The game runs but nothing can watch it: the window stays up and
        // says so.
        mark_running(w, pid, false);
        return;
    }
    set_status(w, "");
    // close_launcher: out of the way entirely while the game runs (no
    // taskbar button, nothing for a compositor to switch to), not closed,
    // so that the exit report can still come.
    w.hidden_while_playing = w.settings.close_launcher;
    ShowWindow(w.main_window, w.hidden_while_playing ? SW_HIDE : SW_MINIMIZE);
}

void show_at_start(LauncherWindow& w, bool play) {
    if (play && IsWindowEnabled(w.play_button)) {
        start_game(w);
        // Minimised or hidden by it; shown when it could not start the game.
        if (w.running_game && (IsIconic(w.main_window) || w.hidden_while_playing)) return;
    } else if (play && !w.files_ok) {
        SendMessageW(w.tab_control, TCM_SETCURSEL, GAME_FILES_PAGE, 0);
        show_page(w, GAME_FILES_PAGE);
    }
    ShowWindow(w.main_window, SW_SHOW);
}

GameEnd take_game_end(WPARAM wp, LPARAM lp) {
    GameEnd end{static_cast<uint32_t>(wp), std::nullopt};
    if (const std::unique_ptr<GameExit> left{reinterpret_cast<GameExit*>(lp)}) end.left = std::move(*left);
    return end;
}

void report_game_exit(LauncherWindow& w, const GameEnd& end) {
    const uint32_t code = end.code;
    // The game's own settings menu may have written both files: take them in
    // before anything here is saved.
    reload_config_files(w);
    w.last_exit_code = code;
    w.running_game.reset();
    update_play_button(w);
    if (std::exchange(w.hidden_while_playing, false) && code == 0) {
        // close_launcher: the game ended well, and the launcher goes with it.
        PostMessageW(w.main_window, WM_CLOSE, 0, 0);
        return;
    }
    ShowWindow(w.main_window, SW_RESTORE);
    SetForegroundWindow(w.main_window);
    if (code == 0) return;

    const ExitReport report =
        end.left ? plan_exit_report(*end.left, logs_dir(w.layout)) : plan_exit_report(code, logs_dir(w.layout));
    set_status(w, report.status);
    if (message_box(w.main_window, report.message, MB_ICONERROR | MB_YESNO) == IDYES) open_folder(report.folder);
    if (report.overlay_hint && w.settings.overlays &&
        message_box(w.main_window, text(Text::overlay_question), MB_ICONQUESTION | MB_YESNO) == IDYES) {
        w.settings.overlays = false;
        if (store_settings(w)) set_status(w, text(Text::overlays_off));
    }
}

}  // namespace qmr::win32
