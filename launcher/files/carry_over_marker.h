// The note a carry-over keeps in the new install's user folder while it runs,
// so that one cut short (a power cut, a log-off, the launcher killed) is
// recognised at the next start and finished from the same source.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "base/result.h"

namespace qmr {

struct CarryOverSource;

inline constexpr std::string_view CARRY_OVER_MARKER = "carry-over.txt";

struct CarryOverMarker {
    Path install_dir, user_dir, local_dir, game_root;  // the source's
    bool from_portable_sibling = false;
    // The USER_DATA_ITEMS names this carry-over takes: the ones this install
    // lacked when it began. Only these are ever copied or reported.
    std::vector<std::string> items;

    bool takes(std::string_view item) const;
    bool names(const CarryOverSource& source) const;
    CarryOverSource source() const;
};

// Written whole and flushed to the disk before anything is copied.
Status write_carry_over_marker(const Path& user_dir, const CarryOverMarker& marker);

// Nothing when there is no marker or it cannot be read or understood: then
// nothing is known about a carry-over that may have begun.
std::optional<CarryOverMarker> read_carry_over_marker(const Path& user_dir);

}  // namespace qmr
