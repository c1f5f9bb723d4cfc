// The PS4 trophy container (trophy00.trp): a big-endian header, a table of
// named entries and their data. Only what the trophy key test needs is read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qmr {

struct TrophyEntry {
    std::string name;       // UTF-8, ill-formed bytes replaced by U+FFFD
    std::string_view data;  // points into the bytes given to the reader
};

// The entries whose data lies inside the file. Nothing for a file that is
// too short, has the wrong magic, counts no entries or whose table starts
// beyond its end. The data views share the lifetime of `bytes`: entries may
// overlap, and copying each one could multiply a large file many times.
std::vector<TrophyEntry> read_trophy_container(std::string_view bytes);

// The entry whose data is the encrypted trophy configuration:
// "TROPCONF.ESFM", or else the first entry whose name ends in ".ESFM".
const TrophyEntry* trophy_config_entry(const std::vector<TrophyEntry>& entries);

}  // namespace qmr
