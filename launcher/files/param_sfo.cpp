#include "launcher/files/param_sfo.h"

#include <algorithm>
#include <cstdint>

#include "base/text.h"

namespace qmr {

namespace {

constexpr uint64_t HEADER_SIZE = 20;
constexpr uint64_t INDEX_ENTRY_SIZE = 16;
constexpr uint16_t FORMAT_TEXT_RAW = 0x0004;
constexpr uint16_t FORMAT_TEXT = 0x0204;

// Little-endian reads; callers have checked the bounds.
uint16_t read_u16(std::string_view bytes, uint64_t at) {
    const auto b = [&](uint64_t i) { return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at + i])); };
    return static_cast<uint16_t>(b(0) | (b(1) << 8));
}

uint32_t read_u32(std::string_view bytes, uint64_t at) {
    const auto b = [&](uint64_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
}

Error unreadable(const char* why) { return Error{std::string("param.sfo: ") + why}; }

}  // namespace

Result<std::vector<SfoPair>> read_param_sfo(std::string_view bytes) {
    // Every offset is a sum of 32- and 16-bit fields; 64-bit sums cannot wrap,
    // so comparing them with the size is enough to stay inside the bytes.
    const uint64_t size = bytes.size();
    if (size < HEADER_SIZE) return unreadable("shorter than its header");
    if (bytes.substr(0, 4) != std::string_view("\0PSF", 4)) return unreadable("not a parameter file");
    const uint64_t key_table = read_u32(bytes, 8);
    const uint64_t data_table = read_u32(bytes, 12);
    const uint64_t count = std::min<uint64_t>(read_u32(bytes, 16), SFO_MAX_ENTRIES);

    std::vector<SfoPair> pairs;
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t entry = HEADER_SIZE + INDEX_ENTRY_SIZE * i;
        if (entry + INDEX_ENTRY_SIZE > size) return unreadable("index entry past the end");
        const uint64_t key_start = key_table + read_u16(bytes, entry);
        const uint16_t format = read_u16(bytes, entry + 2);
        const uint64_t value_length = read_u32(bytes, entry + 4);
        const uint64_t value_start = data_table + read_u32(bytes, entry + 12);

        // Every key must be terminated, even one of an entry we skip.
        if (key_start >= size) return unreadable("key past the end");
        const size_t key_end = bytes.find('\0', static_cast<size_t>(key_start));
        if (key_end == std::string_view::npos) return unreadable("key without an end");

        if (format != FORMAT_TEXT && format != FORMAT_TEXT_RAW) continue;
        if (value_start + value_length > size) return unreadable("value past the end");
        std::string_view value = bytes.substr(static_cast<size_t>(value_start), static_cast<size_t>(value_length));
        // The length counts the padding NULs of the slot too; the text ends at the first.
        value = value.substr(0, value.find('\0'));
        const std::string_view key = bytes.substr(static_cast<size_t>(key_start), key_end - static_cast<size_t>(key_start));
        pairs.push_back(SfoPair{sanitize_utf8(key), sanitize_utf8(value)});
    }
    return pairs;
}

std::string_view sfo_value(const std::vector<SfoPair>& pairs, std::string_view key) {
    for (const SfoPair& pair : pairs)
        if (pair.key == key) return pair.value;
    return {};
}

}  // namespace qmr
