/*
 * Builds trophy test files in memory and writes them under a game folder's sce_sys directory.
 * write_trophy_file encrypts two entries for one key and id, hands them with a plain icon to
 * trophy_container, and saves the result. write_npbind saves the matching id file, so a test
 * wanting a consistent pair must pass the same np_id to both.
 */
#include "tests/support/trophy_fixtures.h"

#include <cstring>

#include "config/aes.h"
#include "tests/support/temp_dir.h"

namespace qmr::test {

namespace {

// Stores the low byte last and works backwards, so 3 with width 4 becomes 00 00 00 03. The string
// must already reach at + width, because indexing doesn't grow it.
void put_be(std::string& out, size_t at, uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[at + i] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
}

}  // namespace

std::string trophy_container(const std::vector<FixtureEntry>& entries) {
    constexpr size_t ENTRY_SIZE = 64;
    std::string out(96 + ENTRY_SIZE * entries.size(), '\0');
    out.replace(0, 4, std::string_view("\xDC\xA2\x4D\x00", 4));
    put_be(out, 4, 3, 4);  // version
    put_be(out, 16, entries.size(), 4);
    put_be(out, 20, ENTRY_SIZE, 4);
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t at = 96 + i * ENTRY_SIZE;
        out.replace(at, entries[i].name.size(), entries[i].name);
        // Data aligned to 16 bytes, as the PS4's tools lay it out.
        out.resize((out.size() + 15) / 16 * 16, '\0');
        // The offset is the padded length before appending: a 40-byte entry at 288 ends at 328, so
        // the next starts at 336.
        put_be(out, at + 32, out.size(), 8);
        put_be(out, at + 40, entries[i].data.size(), 8);
        out += entries[i].data;
    }
    // The total size is known only once the last entry's data is in.
    put_be(out, 8, out.size(), 8);
    return out;
}

std::string encrypted_trophy_config(const TrophyKey& key, std::string_view np_id,
                                    std::string_view xml) {
    AesBlock id{};
    // At most 12 id bytes are used; the block's remaining bytes stay zero.
    std::memcpy(id.data(), np_id.data(), std::min<size_t>(np_id.size(), 12));
    const AesKey entry_key = aes_encrypt_block(key, id);
    AesBlock chain;
    for (size_t i = 0; i < chain.size(); ++i) chain[i] = static_cast<uint8_t>(0xA0 + i);
    // The fixed IV goes out unencrypted as the first block and keeps the output repeatable.
    std::string out(reinterpret_cast<const char*>(chain.data()), chain.size());
    for (size_t at = 0; at < xml.size(); at += 16) {
        AesBlock block{};
        std::memcpy(block.data(), xml.data() + at, std::min<size_t>(16, xml.size() - at));
        for (size_t i = 0; i < block.size(); ++i) block[i] ^= chain[i];
        chain = aes_encrypt_block(entry_key, block);
        out.append(reinterpret_cast<const char*>(chain.data()), chain.size());
    }
    return out;
}

std::string npbind_with_id(std::string_view np_id) {
    // A header, a near miss ("NPWR1234x_00") and the id inside a record.
    std::string out("\xD2\x94\xA0\x18\x00\x00\x00\x01NPWR1234x_00\x00\x10", 22);
    out.append(20, '\x5A');
    out += np_id;
    out.append(36, '\0');
    return out;
}

void write_trophy_file(const std::filesystem::path& folder, const TrophyKey& key,
                       std::string_view np_id, std::string_view xml) {
    const std::string trp = trophy_container({
        // Encrypted like the configuration but not XML: only TROPCONF.ESFM opens.
        {"TROP.ESFM", encrypted_trophy_config(key, np_id, "trophy names and details\n")},
        {"ICON0.PNG", std::string("\x89PNG\r\n\x1A\n", 8) + std::string(40, 'x')},
        {"TROPCONF.ESFM", encrypted_trophy_config(key, np_id, xml)},
    });
    write_file(folder / "sce_sys" / "trophy" / "trophy00.trp", trp);
}

void write_npbind(const std::filesystem::path& folder, std::string_view np_id) {
    write_file(folder / "sce_sys" / "npbind.dat", npbind_with_id(np_id));
}

}  // namespace qmr::test
