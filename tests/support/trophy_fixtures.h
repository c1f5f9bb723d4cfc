// Trophy files made by code: a container whose configuration entry is
// encrypted as the PS4 does it, and npbind.dat with an id among other bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "config/trophy.h"

namespace qmr::test {

struct FixtureEntry {
    std::string name;  // at most 32 bytes; shorter names are NUL-padded
    std::string data;
};

// A container with 64-byte entries and the data laid out after the table.
std::string trophy_container(const std::vector<FixtureEntry>& entries);

// IV + AES-128-CBC of the text (zero-padded to whole blocks), under the key
// that the trophy key derives for this NP communication id.
std::string encrypted_trophy_config(const TrophyKey& key, std::string_view np_id,
                                    std::string_view xml);

// A typical configuration opening, for the entry's first block.
inline constexpr std::string_view TROPCONF_XML =
    "<!--Sce-Np-Trophy-Signature: 0123456789abcdef-->\n<trophyconf version=\"1.1\">\n"
    "<npcommid>NPWR12345_00</npcommid>\n</trophyconf>\n";

// Bytes around the id, as npbind.dat holds it among other records.
std::string npbind_with_id(std::string_view np_id);

// Writes folder/sce_sys/trophy/trophy00.trp holding TROP.ESFM, an icon and
// TROPCONF.ESFM encrypted for this key and id.
void write_trophy_file(const std::filesystem::path& folder, const TrophyKey& key,
                       std::string_view np_id, std::string_view xml = TROPCONF_XML);

void write_npbind(const std::filesystem::path& folder, std::string_view np_id);

}  // namespace qmr::test
