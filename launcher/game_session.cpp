/*
 * Turns what the game leaves on disk (its running marker, session folders, crash.txt and qmr.log)
 * into values and texts for the launcher. After an error exit, plan_exit_report finds the latest
 * session folder, takes the explaining lines from it and builds the message around them. Files are
 * read through read_text, which returns nothing for an unusable file, so callers can move on to
 * another source or a default. The views from split_lines point into the text passed in, which
 * must outlive them.
 */
#include "launcher/game_session.h"

#include <algorithm>
#include <system_error>

#include "base/os.h"
#include "base/path.h"
#include "base/text.h"

namespace qmr {

std::string missing_game_text(const fs::path& exe) {
    return "qmr.exe was not found next to the launcher (" + display_path(exe) + ").";
}

std::string start_failed_text(const fs::path& exe, std::string_view error) {
    return "Could not start " + display_path(exe) + ": " + std::string(error);
}

namespace {

// Lines split at line feeds, a carriage return before each removed.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // A final line feed adds no empty line, but empty lines in between are kept: "a\r\n\nb" gives
    // "a", "" and "b".
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = next;
    }
    return lines;
}

// The whole file when it exists and is UTF-8; anything else counts as missing.
std::optional<std::string> read_text(const fs::path& path) {
    auto bytes = os::read_file(path);
    // The order matters: the read may have failed, then the optional inside may be empty, and only
    // after both tests is there a string to check.
    if (!bytes || !*bytes || !is_valid_utf8(**bytes)) return std::nullopt;
    return std::move(**bytes);
}

std::string join(const std::vector<std::string_view>& lines, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (i > from) out += '\n';
        out += lines[i];
    }
    return out;
}

}  // namespace

RunningMarker parse_running_marker(std::string_view text) {
    for (std::string_view line : split_lines(text)) {
        // The space is part of the match, so "pid:12" is passed over and the search goes on.
        if (line.size() <= 3 || line.substr(0, 4) != "pid ") continue;
        const auto pid = parse_u32(trim_white_space(line.substr(4)));
        // The first "pid " line settles the result; if its number does not parse, later lines are
        // not tried.
        if (!pid) return {MarkerState::Unusable, 0};
        return {MarkerState::Pid, *pid};
    }
    return {MarkerState::Unusable, 0};
}

RunningMarker read_running_marker(const fs::path& marker) {
    const auto text = read_text(marker);
    // The defaults of RunningMarker mean Absent with pid 0, while a marker that was read but holds
    // no usable id gives Unusable.
    if (!text) return {};
    return parse_running_marker(*text);
}

uint32_t initial_page(const std::vector<std::string>& args) {
    const auto it = std::find(args.begin(), args.end(), "--page");
    if (it == args.end() || it + 1 == args.end()) return 0;
    const auto page = parse_u32(*(it + 1));
    if (!page) return 0;
    // Numbers that are too large go to the last page, so 7 gives 2, whereas text that does not
    // parse gave 0 above.
    return std::min<uint32_t>(*page, 2);
}

std::optional<fs::path> latest_session_dir(const fs::path& logs_dir) {
    std::error_code ec;
    fs::directory_iterator it(logs_dir, ec);
    if (ec) return std::nullopt;
    // Directory order is unspecified, so each folder is compared with the best so far. The
    // greatest name wins, which is the newest session only if names sort by time: "s9" beats
    // "s10".
    std::optional<fs::path> latest;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // An error midway ends the walk but keeps the best folder found so far.
        if (ec) break;
        // A separate error code, so that one entry whose type cannot be read is skipped without
        // ending the walk.
        std::error_code type_ec;
        if (!fs::is_directory(it->path(), type_ec)) continue;  // follows links
        // fs::path compares component by component, each name by its code units.
        if (!latest || *latest < it->path()) latest = it->path();
    }
    return latest;
}

std::string exit_details(const fs::path& session_dir) {
    // A readable crash.txt settles the matter even when it is empty; the log is tried only when
    // read_text returns nothing.
    if (const auto crash = read_text(session_dir / "crash.txt")) {
        const auto lines = split_lines(*crash);
        return join(lines, 0, std::min<size_t>(lines.size(), 12));
    }
    if (const auto log = read_text(session_dir / "qmr.log")) {
        std::vector<std::string_view> errors;
        for (std::string_view line : split_lines(*log))
            if (line.find("] E: ") != std::string_view::npos) errors.push_back(line);
        // With 9 error lines this joins 3 to 8, the last six. The size test keeps the unsigned
        // subtraction from wrapping when there are fewer than six.
        return join(errors, errors.size() > 6 ? errors.size() - 6 : 0, errors.size());
    }
    return {};
}

std::string exit_code_text(uint32_t code) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    // Digits come out lowest first and are put in front: 259 gives 3, 0, 1 and so "0x103". The
    // body runs once even for 0, which gives "0x0".
    do {
        hex.insert(hex.begin(), DIGITS[code & 0xF]);
        code >>= 4;
    } while (code);
    return "0x" + hex;
}

ExitReport plan_exit_report(uint32_t code, const fs::path& logs_dir) {
    ExitReport report;
    const auto session = latest_session_dir(logs_dir);
    const std::string details = session ? exit_details(*session) : std::string();
    // Without a session folder the report points at the logs folder itself, so there is still
    // something to open.
    report.folder = session ? *session : logs_dir;
    const std::string stopped = "The game stopped with an error (exit code " + exit_code_text(code) + ").";
    report.status = stopped;
    // The hint depends on this exact wording in the lines the game wrote; if the wording changes
    // there, it must change here too.
    report.overlay_hint = details.find("another program's overlay") != std::string::npos;
    report.message = stopped + "\n\n" + (details.empty() ? std::string("No details were recorded.") : details) +
                     "\n\nThe log is in:\n" + display_path(report.folder) + "\n\nOpen the log folder?";
    return report;
}

}  // namespace qmr
