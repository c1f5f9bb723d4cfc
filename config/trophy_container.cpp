#include "config/trophy_container.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/text.h"

namespace qmr {

namespace {

constexpr size_t HEADER_SIZE = 96;
constexpr uint32_t MAX_ENTRIES = 1024;
// The name, data offset and size, and the flags word after them.
constexpr uint64_t ENTRY_BYTES_READ = 52;
constexpr size_t NAME_SIZE = 32;

uint64_t read_be(std::string_view bytes, size_t at, int width) {
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

}  // namespace

std::vector<TrophyEntry> read_trophy_container(std::string_view bytes) {
    std::vector<TrophyEntry> entries;
    if (bytes.size() < HEADER_SIZE) return entries;
    if (bytes.substr(0, 4) != std::string_view("\xDC\xA2\x4D\x00", 4)) return entries;
    const auto count = static_cast<uint32_t>(read_be(bytes, 16, 4));
    const uint64_t entry_size = std::max<uint64_t>(read_be(bytes, 20, 4), 64);
    const uint64_t file_size = bytes.size();
    for (uint32_t i = 0; i < std::min(count, MAX_ENTRIES); ++i) {
        // At most 95 + 1023 * (2^32 - 1) + 52: no overflow in 64 bits.
        const uint64_t start = HEADER_SIZE + i * entry_size;
        if (start + ENTRY_BYTES_READ > file_size) break;
        const std::string_view raw_name = bytes.substr(start, NAME_SIZE);
        const uint64_t offset = read_be(bytes, start + 32, 8);
        const uint64_t size = read_be(bytes, start + 40, 8);
        const uint64_t end = size > std::numeric_limits<uint64_t>::max() - offset
                                 ? std::numeric_limits<uint64_t>::max()
                                 : offset + size;
        if (end > file_size) continue;
        entries.push_back({sanitize_utf8(raw_name.substr(0, raw_name.find('\0'))),
                           bytes.substr(offset, size)});
    }
    return entries;
}

const TrophyEntry* trophy_config_entry(const std::vector<TrophyEntry>& entries) {
    for (const TrophyEntry& e : entries) {
        if (e.name == "TROPCONF.ESFM") return &e;
    }
    for (const TrophyEntry& e : entries) {
        if (e.name.size() >= 5 && e.name.compare(e.name.size() - 5, 5, ".ESFM") == 0) return &e;
    }
    return nullptr;
}

}  // namespace qmr
