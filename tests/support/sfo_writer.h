// Builds param.sfo files for tests, laid out as the PS4 packaging tools do:
// header, index, NUL-terminated keys padded to four bytes, then one value slot
// per entry. Broken files are made by patching the result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qmr::test {

inline constexpr uint16_t SFO_TEXT = 0x0204;      // text with its terminating NUL
inline constexpr uint16_t SFO_TEXT_RAW = 0x0004;  // text without one
inline constexpr uint16_t SFO_U32 = 0x0404;

struct SfoEntry {
    std::string key;
    uint16_t format = SFO_TEXT;
    std::string value;        // stored bytes, exactly (length = value.size())
    uint32_t max_length = 0;  // slot size; 0 = value size rounded up to four
};

// A text entry as the tools write it: the text and one NUL.
SfoEntry sfo_text(std::string key, std::string_view text, uint32_t max_length = 0);
SfoEntry sfo_u32(std::string key, uint32_t value);

std::string sfo_bytes(const std::vector<SfoEntry>& entries);

// The parameter file of a game or update folder (with a few other entries
// around the three that matter, as real files have).
std::string game_sfo(std::string_view title_id, std::string_view app_ver, std::string_view category);

// Little-endian patching of a built file.
void put_u16(std::string& bytes, size_t at, uint16_t value);
void put_u32(std::string& bytes, size_t at, uint32_t value);

// Offsets in a built file.
inline constexpr size_t SFO_KEY_TABLE_FIELD = 8;
inline constexpr size_t SFO_DATA_TABLE_FIELD = 12;
inline constexpr size_t SFO_COUNT_FIELD = 16;
inline constexpr size_t sfo_index_entry(size_t i) { return 20 + 16 * i; }

}  // namespace qmr::test
