// The PS4 trophy container (trophy00.trp): a big-endian header, a table of
// named entries and their data. Only what the trophy key test needs is read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/os.h"
#include "base/result.h"

namespace qmr {

struct TrophyEntry {
    std::string name;       // UTF-8, ill-formed bytes replaced by U+FFFD
    std::string_view data;  // points into the bytes given to the reader
};

// An entry of a trophy file on disk: where its data lies in the file.
struct TrophyEntryPlace {
    std::string name;  // as in TrophyEntry
    uint64_t offset = 0;
    uint64_t size = 0;
};

// The entries whose data lies inside the file. Nothing for a file that is
// too short, has the wrong magic, counts no entries or whose table starts
// beyond its end. The data views share the lifetime of `bytes`: entries may
// overlap, and copying each one could multiply a large file many times.
std::vector<TrophyEntry> read_trophy_container(std::string_view bytes);

// The same entries for an open file, of which only the header and the table
// are read, a small window at a time, whatever sizes the file claims. A read
// failure is an error.
Result<std::vector<TrophyEntryPlace>> read_trophy_table(os::InputFile& file);

// The entry whose data is the encrypted trophy configuration:
// "TROPCONF.ESFM", or else the first entry whose name ends in ".ESFM".
template <class Entry>
const Entry* trophy_config_entry(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
        if (e.name == "TROPCONF.ESFM") return &e;
    }
    for (const Entry& e : entries) {
        if (e.name.size() >= 5 && e.name.compare(e.name.size() - 5, 5, ".ESFM") == 0) return &e;
    }
    return nullptr;
}

}  // namespace qmr
