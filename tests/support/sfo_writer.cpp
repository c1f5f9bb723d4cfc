/*
 * Assembles a param.sfo in memory: sfo_bytes grows the index, keys and data side by side, then
 * puts a 20-byte header in front once their sizes are known. Entries stay in the order given,
 * nothing sorts them, and game_sfo lists its keys alphabetically. The put functions overwrite
 * bytes that must already exist, as they neither grow the string nor check the offset.
 */
#include "tests/support/sfo_writer.h"

#include <algorithm>

namespace qmr::test {

namespace {

// 5 becomes 8, while 8 and 0 stay as they are.
uint32_t round_up4(size_t n) { return static_cast<uint32_t>((n + 3) / 4 * 4); }

}  // namespace

SfoEntry sfo_text(std::string key, std::string_view text, uint32_t max_length) {
    std::string value(text);
    value += '\0';
    return SfoEntry{std::move(key), SFO_TEXT, std::move(value), max_length};
}

SfoEntry sfo_u32(std::string key, uint32_t value) {
    std::string bytes(4, '\0');
    put_u32(bytes, 0, value);
    return SfoEntry{std::move(key), SFO_U32, std::move(bytes), 4};
}

void put_u16(std::string& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

void put_u32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string sfo_bytes(const std::vector<SfoEntry>& entries) {
    std::string keys;
    std::string data;
    std::string index(16 * entries.size(), '\0');
    for (size_t i = 0; i < entries.size(); ++i) {
        const SfoEntry& e = entries[i];
        const uint32_t slot = e.max_length ? e.max_length : round_up4(e.value.size());
        // Both offsets are the table sizes before this entry is appended, so the first entry gets
        // 0 and 0.
        put_u16(index, 16 * i, static_cast<uint16_t>(keys.size()));
        put_u16(index, 16 * i + 2, e.format);
        put_u32(index, 16 * i + 4, static_cast<uint32_t>(e.value.size()));
        put_u32(index, 16 * i + 8, slot);
        put_u32(index, 16 * i + 12, static_cast<uint32_t>(data.size()));
        keys += e.key;
        keys += '\0';
        std::string value = e.value;
        // A value longer than its slot is kept whole: 10 bytes with a slot of 8 stay 10, and the
        // next entry's data offset moves on by 10.
        value.resize(std::max<size_t>(slot, value.size()), '\0');
        data += value;
    }
    // Must come before the header, which counts the padded size. The data table then starts at a
    // multiple of four.
    keys.resize(round_up4(keys.size()), '\0');

    std::string out(20, '\0');
    // Byte 0 keeps its zero from the fill, so the signature is a NUL followed by PSF.
    out[1] = 'P';
    out[2] = 'S';
    out[3] = 'F';
    put_u32(out, 4, 0x101);
    put_u32(out, SFO_KEY_TABLE_FIELD, static_cast<uint32_t>(20 + index.size()));
    put_u32(out, SFO_DATA_TABLE_FIELD, static_cast<uint32_t>(20 + index.size() + keys.size()));
    put_u32(out, SFO_COUNT_FIELD, static_cast<uint32_t>(entries.size()));
    return out + index + keys + data;
}

std::string game_sfo(std::string_view title_id, std::string_view app_ver, std::string_view category) {
    return sfo_bytes({
        sfo_u32("APP_TYPE", 1),
        sfo_text("APP_VER", app_ver, 8),
        sfo_u32("ATTRIBUTE", 0),
        sfo_text("CATEGORY", category, 4),
        sfo_text("CONTENT_ID", std::string("UP9000-") + std::string(title_id) + "_00-QUILLMOOR0000000", 48),
        sfo_u32("SYSTEM_VER", 0x4508001),
        sfo_text("TITLE", "Quillmoor", 128),
        sfo_text("TITLE_ID", title_id, 12),
        sfo_text("VERSION", app_ver, 8),
    });
}

}  // namespace qmr::test
