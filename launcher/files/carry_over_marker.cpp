/*
 * Stores the state of a running carry-over as a small text file in the user folder and turns it
 * back into a CarryOverMarker. carry_over writes the note before its first copy and, on a later
 * run, uses names() to see whether the note belongs to the source at hand and takes() to choose
 * the items. plan_carry_over gets the source to resume from through source(). Reading is all or
 * nothing: a note that lacks a folder or the sibling line, or lists an unknown item, counts as no
 * note.
 */
#include "launcher/files/carry_over_marker.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "base/os.h"
#include "base/path.h"
#include "base/text.h"
#include "launcher/files/carry_over.h"
#include "launcher/files/folders.h"

namespace qmr {

namespace {

// Far more than a marker of ours ever holds.
constexpr size_t MARKER_LIMIT = 64 * 1024;

// "key value" lines; paths in their line form, so that any name survives.
constexpr std::string_view MARKER_HEAD =
    "# The launcher is carrying your data over into this folder from the one named below.\r\n"
    "# If this file is still here, that was cut short: the next start finishes it.\r\n";

bool is_item_name(std::string_view name) {
    return std::any_of(USER_DATA_ITEMS.begin(), USER_DATA_ITEMS.end(),
                       [&](const UserDataItem& item) { return item.name == name; });
}

}  // namespace

bool CarryOverMarker::takes(std::string_view item) const {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The items are not compared. If any one of the five fields differs, carry_over drops the note and
// works out afresh what to take.
bool CarryOverMarker::names(const CarryOverSource& s) const {
    return install_dir == s.install_dir && user_dir == s.user_dir && local_dir == s.local_dir &&
           game_root == s.game_root && from_portable_sibling == s.from_portable_sibling;
}

CarryOverSource CarryOverMarker::source() const {
    return {install_dir, user_dir, local_dir, game_root, from_portable_sibling};
}

// Each item must be a name from USER_DATA_ITEMS, since the reader rejects the whole note over one
// it does not know.
Status write_carry_over_marker(const Path& user_dir, const CarryOverMarker& marker) {
    std::string text(MARKER_HEAD);
    const auto line = [&](std::string_view key, std::string_view value) {
        text.append(key).append(" ").append(value).append("\r\n");
    };
    line("from", path_to_line(marker.install_dir));
    line("user", path_to_line(marker.user_dir));
    line("local", path_to_line(marker.local_dir));
    line("games", path_to_line(marker.game_root));
    line("sibling", marker.from_portable_sibling ? "yes" : "no");
    for (const std::string& item : marker.items) line("item", item);
    return os::write_file_flushed(user_dir / path_from_utf8(CARRY_OVER_MARKER), text);
}

std::optional<CarryOverMarker> read_carry_over_marker(const Path& user_dir) {
    // One byte past the limit is asked for, so that a file of exactly 65536 bytes is still
    // accepted and a longer one shows itself by its size instead of being parsed cut off.
    const auto bytes = os::read_file_start(user_dir / path_from_utf8(CARRY_OVER_MARKER), MARKER_LIMIT + 1);
    if (!bytes || !*bytes || (*bytes)->size() > MARKER_LIMIT || !is_valid_utf8(**bytes)) return std::nullopt;

    CarryOverMarker marker;
    const std::pair<std::string_view, Path*> folders[] = {{"from", &marker.install_dir},
                                                                {"user", &marker.user_dir},
                                                                {"local", &marker.local_dir},
                                                                {"games", &marker.game_root}};
    uint32_t folders_read = 0;  // a bit for each
    bool sibling_read = false;
    std::string_view rest = **bytes;
    while (!rest.empty()) {
        const size_t feed = rest.find('\n');
        std::string_view line = rest.substr(0, feed);
        // A last line without a line feed takes all that remains, which ends the loop.
        rest.remove_prefix(feed == std::string_view::npos ? rest.size() : feed + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t space = line.find(' ');
        // Comments, and lines without a value.
        if (line.empty() || line.front() == '#' || space == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, space);
        // Only the first space separates, so a value may hold spaces itself: "key a b" gives "a
        // b".
        const std::string_view value = line.substr(space + 1);
        const auto* folder = std::find_if(std::begin(folders), std::end(folders),
                                          [&](const auto& f) { return f.first == key; });
        // The order of the lines does not matter; when a folder key is repeated, the last one
        // counts. Unknown keys are passed over.
        if (folder != std::end(folders)) {
            *folder->second = path_from_line(value);
            folders_read |= 1u << (folder - std::begin(folders));
        } else if (key == "sibling" && (value == "yes" || value == "no")) {
            marker.from_portable_sibling = value == "yes";
            sibling_read = true;
        } else if (key == "item") {
            // An item this launcher does not know would be one it cannot finish.
            if (!is_item_name(value)) return std::nullopt;
            if (!marker.takes(value)) marker.items.emplace_back(value);
        }
    }
    // Four folders make the full mask (1 << 4) - 1 = 15; without "local", bit 2, it would be 11. A
    // note with no items is still valid.
    if (folders_read != (1u << std::size(folders)) - 1 || !sibling_read) return std::nullopt;
    return marker;
}

}  // namespace qmr
