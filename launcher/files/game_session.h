// What the launcher decides about a game session: whether the last one is
// still running, and what to tell the player when the game stopped.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "base/number.h"
#include "texts/texts.h"

namespace qmr {

inline constexpr uint32_t STILL_ACTIVE_CODE = 259;
inline constexpr uint32_t WAIT_FAILED_CODE = 0xFFFFFFFF;

// "qmr.exe was not found next to the launcher ({path})."
std::string missing_game_text(const Path& exe);
// "Could not start {path}: {error}"
std::string start_failed_text(const Path& exe, std::string_view error);

// The process id in the game's running marker: the first line longer than
// three bytes that starts with "pid ". Nothing when there is none or it does
// not parse. A marker larger than 64 KiB counts as unreadable: it is not
// the game's.
enum class MarkerState { Absent, Pid, Unusable };
struct RunningMarker {
    MarkerState state = MarkerState::Absent;
    uint32_t pid = 0;
};
RunningMarker read_running_marker(const Path& marker);
RunningMarker parse_running_marker(std::string_view text);

// The game writes its marker after it starts, so a process started later
// than the marker was written only got the id after the game had ended. The
// slack allows for the two times coming from different clocks and being
// kept coarsely; every process that existed when the marker was written
// still counts, whatever it is.
inline constexpr uint64_t MARKER_TIME_SLACK = 5ULL * 10'000'000;  // 5 s in 100-ns units

// Whether the process with the marker's id may be the game that wrote it,
// from its creation time and the marker's last write (100-ns units since
// 1601). A time that cannot be had decides nothing: the process counts.
bool may_be_marker_process(std::optional<uint64_t> process_created, std::optional<uint64_t> marker_written);

inline constexpr std::string_view GAME_RUNNING_TEXT = english_text(Text::game_running);
inline constexpr std::string_view LAST_SESSION_TEXT = english_text(Text::last_session_abnormal);

// The first tab from the command line (the program name included): the
// argument after the first "--page", clamped to 0..2; 0 when unusable.
uint32_t initial_page(const std::vector<std::string>& args);

// Whether the command line (the program name included) asks to start the
// game at once: any argument after the program name equal to "--play".
bool play_requested(const std::vector<std::string>& args);

// How long the window waits for the graphics driver's answer: the number of
// milliseconds after "--probe-patience", at most a minute, or else `usual`.
// Tests set it so that a hung driver costs them a known time, not a machine's
// speed.
std::chrono::milliseconds probe_patience(const std::vector<std::string>& args, std::chrono::milliseconds usual);

// The newest session folder of the game's logs: the last sub-folder when
// paths are compared component by component, names by their bytes.
std::optional<Path> latest_session_dir(const Path& logs_dir);

// The first 12 lines of crash.txt, or else the last 6 error lines of qmr.log,
// each cut after 500 characters with "...". Only the first 16 MiB of
// crash.txt and the last 16 MiB of qmr.log are read (and tested as UTF-8).
std::string exit_details(const Path& session_dir);

// The same, saying where the lines came from.
enum class DetailsSource { none, crash_file, log };
struct SessionDetails {
    DetailsSource source = DetailsSource::none;
    std::string text;
};
SessionDetails session_details(const Path& session_dir);

// "0xc0000005": lower-case hexadecimal without leading zeros.
std::string exit_code_text(uint32_t code);

struct ExitReport {
    std::string status;       // for the status line
    std::string message;      // for the message box
    Path folder;          // shown and opened on Yes
    bool overlay_hint = false;
};

// What the game left about its end: its latest session's folder and, for an
// error exit, the lines that say why. Reads the disk, so the thread that
// watched the game reads it, not the window's.
struct GameExit {
    uint32_t code = 0;
    std::optional<Path> session_dir;
    std::string details;  // empty: none found
};
GameExit read_game_exit(uint32_t code, const Path& logs_dir);

// What to say about an error exit (code != 0).
ExitReport plan_exit_report(const GameExit& exit, const Path& logs_dir);
// The same, reading what the game left here and now.
ExitReport plan_exit_report(uint32_t code, const Path& logs_dir);

inline constexpr std::string_view OVERLAY_QUESTION = english_text(Text::overlay_question);
inline constexpr std::string_view OVERLAYS_OFF_TEXT = english_text(Text::overlays_off);

}  // namespace qmr
