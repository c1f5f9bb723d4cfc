#include "launcher/files/game_session.h"

#include <algorithm>
#include <deque>
#include <system_error>

#include "base/files.h"
#include "base/line_reader.h"
#include "base/os.h"
#include "base/path.h"
#include "base/text.h"
#include "texts/texts.h"

namespace qmr {

std::string missing_game_text(const Path& exe) {
    return text(Text::game_missing, {{"path", display_path(exe)}});
}

std::string start_failed_text(const Path& exe, std::string_view error) {
    return text(Text::game_start_failed, {{"path", display_path(exe)}, {"error", error}});
}

namespace {

// The running marker is a few bytes; anything much larger is not the
// game's, and is not read.
constexpr size_t MARKER_LIMIT = 64 * 1024;

// The crash file's first lines and the log's last ones are looked for in at
// most this much of each file (its start, or its end): enough for any real
// crash file or session's last errors, and read in a moment.
constexpr uint64_t DETAILS_WINDOW = 16 * 1024 * 1024;
constexpr size_t CRASH_LINES = 12;
constexpr size_t ERROR_LINES = 6;
constexpr std::string_view ERROR_MARK = "] E: ";
// A longer line is cut there: one runaway line must not fill the message box.
constexpr size_t DETAIL_LINE_CHARS = 500;
// Enough bytes for that many characters of any width, and one past them.
constexpr size_t KEPT_LINE_BYTES = DETAIL_LINE_CHARS * 4 + 1;

// The reader's current line as the details show it.
std::string detail_line(const LineReader& reader) {
    const std::string_view line = reader.line();
    const std::string_view shown = first_chars(line, DETAIL_LINE_CHARS);
    if (!reader.cut() && shown.size() == line.size()) return std::string(line);
    return std::string(shown) + "...";
}

std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        out += lines[i];
    }
    return out;
}

// The first lines of crash.txt; nothing when it is missing, cannot be read or
// is not UTF-8 (as far as it is read).
std::optional<std::vector<std::string>> crash_lines(const Path& path) {
    auto file = os::InputFile::open(path);
    if (!file || !*file) return std::nullopt;
    LineReader reader(**file, {0, DETAILS_WINDOW}, KEPT_LINE_BYTES);
    std::vector<std::string> lines;
    while (lines.size() < CRASH_LINES && reader.next()) lines.push_back(detail_line(reader));
    reader.skip_to_end();  // the rest of the window still has to be UTF-8
    if (reader.failed() || !reader.valid_utf8()) return std::nullopt;
    return lines;
}

// The last error lines of qmr.log, oldest first, read from its end; nothing
// when it is missing, cannot be read or is not UTF-8 there.
std::optional<std::vector<std::string>> log_error_lines(const Path& path) {
    auto file = os::InputFile::open(path);
    if (!file || !*file) return std::nullopt;
    const Result<uint64_t> size = (*file)->size();
    if (!size) return std::nullopt;
    const uint64_t start = *size > DETAILS_WINDOW ? *size - DETAILS_WINDOW : 0;
    LineReader reader(**file, {start, DETAILS_WINDOW}, KEPT_LINE_BYTES, ERROR_MARK);
    std::deque<std::string> last;
    while (reader.next()) {
        if (!reader.watched()) continue;
        if (last.size() == ERROR_LINES) last.pop_front();
        last.push_back(detail_line(reader));
    }
    if (reader.failed() || !reader.valid_utf8()) return std::nullopt;
    return std::vector<std::string>(last.begin(), last.end());
}

}  // namespace

RunningMarker parse_running_marker(std::string_view text) {
    // Lines end at line feeds; a carriage return before one is dropped.
    while (!text.empty()) {
        const size_t feed = text.find('\n');
        std::string_view line = text.substr(0, feed);
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() <= 3 || line.substr(0, 4) != "pid ") continue;
        const auto pid = parse_u32(trim_white_space(line.substr(4)));
        if (!pid) return {MarkerState::Unusable, 0};
        return {MarkerState::Pid, *pid};
    }
    return {MarkerState::Unusable, 0};
}

RunningMarker read_running_marker(const Path& marker) {
    // A file past the limit counts as unreadable, like one that is not UTF-8.
    const auto bytes = os::read_file_start(marker, MARKER_LIMIT + 1);
    if (!bytes || !*bytes || (*bytes)->size() > MARKER_LIMIT || !is_valid_utf8(**bytes)) return {};
    return parse_running_marker(**bytes);
}

bool may_be_marker_process(std::optional<uint64_t> process_created, std::optional<uint64_t> marker_written) {
    if (!process_created || !marker_written) return true;
    return *process_created <= *marker_written || *process_created - *marker_written <= MARKER_TIME_SLACK;
}

namespace {

// The number after the first argument `name`, if it is one.
std::optional<uint32_t> number_after(const std::vector<std::string>& args, std::string_view name) {
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end() || it + 1 == args.end()) return std::nullopt;
    return parse_u32(*(it + 1));
}

}  // namespace

uint32_t initial_page(const std::vector<std::string>& args) {
    return std::min<uint32_t>(number_after(args, "--page").value_or(0), 2);
}

bool play_requested(const std::vector<std::string>& args) {
    return args.size() > 1 && std::find(args.begin() + 1, args.end(), "--play") != args.end();
}

std::chrono::milliseconds probe_patience(const std::vector<std::string>& args, std::chrono::milliseconds usual) {
    constexpr uint32_t MOST = 60'000;
    const std::optional<uint32_t> ms = number_after(args, "--probe-patience");
    return ms ? std::chrono::milliseconds(std::min(*ms, MOST)) : usual;
}

std::optional<Path> latest_session_dir(const Path& logs_dir) {
    std::error_code ec;
    files::directory_iterator it(logs_dir, ec);
    if (ec) return std::nullopt;
    std::optional<Path> latest;
    for (; it != files::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::error_code type_ec;
        if (!files::is_directory(it->path(), type_ec)) continue;  // follows links
        // Path compares component by component, each name by its code units.
        if (!latest || *latest < it->path()) latest = it->path();
    }
    return latest;
}

std::string exit_details(const Path& session_dir) { return session_details(session_dir).text; }

SessionDetails session_details(const Path& session_dir) {
    if (const auto crash = crash_lines(session_dir / "crash.txt")) return {DetailsSource::crash_file, join(*crash)};
    if (const auto errors = log_error_lines(session_dir / "qmr.log")) return {DetailsSource::log, join(*errors)};
    return {};
}

std::string exit_code_text(uint32_t code) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    do {
        hex.insert(hex.begin(), DIGITS[code & 0xF]);
        code >>= 4;
    } while (code);
    return "0x" + hex;
}

GameExit read_game_exit(uint32_t code, const Path& logs_dir) {
    GameExit exit{code, latest_session_dir(logs_dir), {}};
    if (code != 0 && exit.session_dir) exit.details = exit_details(*exit.session_dir);
    return exit;
}

ExitReport plan_exit_report(uint32_t code, const Path& logs_dir) {
    return plan_exit_report(read_game_exit(code, logs_dir), logs_dir);
}

ExitReport plan_exit_report(const GameExit& exit, const Path& logs_dir) {
    ExitReport report;
    const uint32_t code = exit.code;
    const std::optional<Path>& session = exit.session_dir;
    const std::string& details = exit.details;
    report.folder = session ? *session : logs_dir;
    const std::string code_text = exit_code_text(code);
    report.status = text(Text::game_exit_status, {{"code", code_text}});
    // The game writes its logs in English, whatever the launcher's language.
    report.overlay_hint = details.find("another program's overlay") != std::string::npos;
    report.message = text(Text::game_exit_report,
                          {{"code", code_text},
                           {"details", details.empty() ? text(Text::game_exit_no_details) : std::string_view(details)},
                           {"folder", display_path(report.folder)}});
    return report;
}

}  // namespace qmr
