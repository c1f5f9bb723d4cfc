/*
 * Checks read_param_sfo, which turns the bytes of a param.sfo into a list of key and text pairs,
 * and sfo_value, which looks up a key in that list. The tests build small files with the sfo_
 * helpers, and some then overwrite single fields to hit a bound to the byte; the last one reads
 * files from a data folder. An entry whose format is not text is left out quietly, while a broken
 * bound fails the whole parse.
 */
#include "launcher/files/param_sfo.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/path.h"
#include "tests/support/real_data.h"
#include "tests/support/sfo_writer.h"
#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

using test::put_u16;
using test::put_u32;
using test::sfo_bytes;
using test::sfo_index_entry;
using test::sfo_text;
using test::sfo_u32;

std::vector<SfoPair> parse_ok(std::string_view bytes) {
    auto pairs = read_param_sfo(bytes);
    EXPECT_TRUE(pairs.ok()) << (pairs.ok() ? "" : words(pairs.error()));
    return pairs.ok() ? *pairs : std::vector<SfoPair>{};
}

TEST(ParamSfo, TextEntriesInFileOrder) {
    // Nine entries go in and seven come out, as APP_TYPE and BINARY are not text. Both TITLE_ID
    // entries stay in the list. INNER is built with an explicit length of 6, so that its inner NUL
    // survives, and is cut to ab there.
    const std::string bytes = sfo_bytes({
        sfo_u32("APP_TYPE", 1),
        sfo_text("TITLE_ID", "CUSA90001", 12),
        test::SfoEntry{"RAW", test::SFO_TEXT_RAW, "no-nul", 8},  // runs to its length
        sfo_text("CATEGORY", "gde", 4),                           // fills its slot exactly
        test::SfoEntry{"INNER", test::SFO_TEXT, std::string("ab\0cd\0", 6), 8},
        sfo_text("EMPTY", ""),
        test::SfoEntry{"LICENSE", test::SFO_TEXT, std::string(401, '\0'), 512},
        test::SfoEntry{"BINARY", 0x0104, "xyz", 4},
        sfo_text("TITLE_ID", "SECOND"),
    });
    const std::vector<SfoPair> pairs = parse_ok(bytes);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"TITLE_ID", "CUSA90001"}, {"RAW", "no-nul"}, {"CATEGORY", "gde"}, {"INNER", "ab"},
        {"EMPTY", ""},             {"LICENSE", ""},   {"TITLE_ID", "SECOND"},
    };
    // Fatal, since the loop indexes pairs by the length of expected and parse_ok gives an empty
    // list on error.
    ASSERT_EQ(pairs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pairs[i].key, expected[i].first);
        EXPECT_EQ(pairs[i].value, expected[i].second);
    }
    // The first match wins, keys match exactly, and a missing key reads empty.
    EXPECT_EQ(sfo_value(pairs, "TITLE_ID"), "CUSA90001");
    EXPECT_EQ(sfo_value(pairs, "title_id"), "");
    EXPECT_EQ(sfo_value(pairs, "APP_VER"), "");
}

TEST(ParamSfo, IllFormedUtf8IsReplaced) {
    const std::vector<SfoPair> pairs =
        parse_ok(sfo_bytes({sfo_text("TITLE\xFF", "Caf\xC3\xA9 \xC3(x"), sfo_text("OK", "\xE6\x97\xA5")}));
    ASSERT_EQ(pairs.size(), 2u);
    // FF never occurs in UTF-8 and becomes U+FFFD (EF BF BD). In the value, the second C3
    // announces a continuation byte but ( is not one, so C3 alone is replaced and ( stays.
    EXPECT_EQ(pairs[0].key, "TITLE\xEF\xBF\xBD");
    EXPECT_EQ(pairs[0].value, "Caf\xC3\xA9 \xEF\xBF\xBD(x");
    EXPECT_EQ(pairs[1].value, "\xE6\x97\xA5");
}

TEST(ParamSfo, EntryCount) {
    EXPECT_TRUE(parse_ok(sfo_bytes({})).empty());

    // Only the first 256 entries are examined: a count far beyond them is no
    // error as long as those 256 lie in the file.
    std::vector<test::SfoEntry> many;
    for (int i = 0; i < 300; ++i) many.push_back(sfo_text("K" + std::to_string(i), std::to_string(i)));
    std::string bytes = sfo_bytes(many);
    EXPECT_EQ(parse_ok(bytes).size(), SFO_MAX_ENTRIES);
    // Each value is its entry's index, so 255 at the end shows that the first 256 entries were
    // kept and not the last.
    EXPECT_EQ(parse_ok(bytes).back().value, "255");
    put_u32(bytes, test::SFO_COUNT_FIELD, 0xFFFFFFFF);
    EXPECT_EQ(parse_ok(bytes).size(), SFO_MAX_ENTRIES);
}

// Each case breaks one bound of an otherwise good file; the parse must fail
// as a whole, with no partial result, and must not read outside the bytes.
TEST(ParamSfo, BrokenFilesFail) {
    const std::string good = sfo_bytes({sfo_text("TITLE_ID", "CUSA90001", 12), sfo_u32("APP_TYPE", 1)});
    // The unchanged file has to parse, or the cases below would see their failure for a reason
    // that is not their own.
    ASSERT_TRUE(read_param_sfo(good).ok());
    // In an index entry the key's offset is 16 bits at +0, the value's length 32 bits at +4 and
    // its offset into the data table 32 bits at +12. The index follows the 20-byte header with 16
    // bytes an entry, so a cut at 20 + 16 + 8 splits the second one.
    const size_t e0 = sfo_index_entry(0);
    const size_t e1 = sfo_index_entry(1);
    const struct {
        const char* name;
        std::function<void(std::string&)> change;
    } cases[] = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"19 bytes", [](std::string& b) { b.resize(19); }},
        {"first byte not 00", [](std::string& b) { b[0] = 'X'; }},
        {"broken magic", [](std::string& b) { b[2] = 'Z'; }},
        {"index entry past the end", [](std::string& b) { b.resize(20 + 16 + 8); }},
        {"count beyond the index", [](std::string& b) { b.resize(20); put_u32(b, test::SFO_COUNT_FIELD, 1); }},
        {"key at the end of the file",
         [](std::string& b) { put_u32(b, test::SFO_KEY_TABLE_FIELD, static_cast<uint32_t>(b.size())); }},
        {"key table that would wrap in 32 bits",
         [&](std::string& b) {
             // Added in 32 bits, 0xFFFFFFFF + 0x10 is 0x0F, a position inside the file, so a sum
             // that wrapped would pass the check.
             put_u32(b, test::SFO_KEY_TABLE_FIELD, 0xFFFFFFFF);
             put_u16(b, e0, 0x0010);
         }},
        {"text value one byte past the end",
         [&](std::string& b) {
             const uint32_t data = static_cast<uint32_t>(b.size() - 16);  // the two slots end the file
             put_u32(b, test::SFO_DATA_TABLE_FIELD, data);
             put_u32(b, e0 + 12, 0);
             // Offset 0 is 16 bytes before the end, so a length of 16 would fit and 17 is one too
             // many.
             put_u32(b, e0 + 4, 17);
         }},
        {"value length of 4 GiB", [&](std::string& b) { put_u32(b, e0 + 4, 0xFFFFFFFF); }},
        {"data table that would wrap in 32 bits",
         [&](std::string& b) {
             // The same trap for values: 0xFFFFFFF0 + 0x20 wraps to 0x10.
             put_u32(b, test::SFO_DATA_TABLE_FIELD, 0xFFFFFFF0);
             put_u32(b, e0 + 12, 0x20);
         }},
        {"last key without its NUL, after TITLE_ID",
         [&](std::string& b) {
             // The skipped u32 entry's key becomes the file's last bytes.
             const uint32_t key_table = 20 + 32;
             b += "ZZZZ";
             // Key offsets count from the key table, here at 52. This entry's value would be
             // skipped, yet its key must still end in a NUL, and the TITLE_ID before it must not
             // come out as a partial result.
             put_u16(b, e1, static_cast<uint16_t>(b.size() - 4 - key_table));
         }},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        c.change(bytes);
        // A copy of exactly that size, so the sanitizer sees any read past it.
        const std::vector<char> exact(bytes.begin(), bytes.end());
        // A std::string keeps a NUL after its last byte, which could hide a read one byte too far;
        // the vector does not.
        EXPECT_FALSE(read_param_sfo(std::string_view(exact.data(), exact.size())).ok()) << c.name;
    }
}

TEST(ParamSfo, BoundsThatAreJustInside) {
    std::string bytes = sfo_bytes({sfo_u32("APP_TYPE", 1), sfo_text("TITLE_ID", "CUSA90001")});
    // A text value ending exactly at the end of the file.
    bytes += "X";
    put_u32(bytes, sfo_index_entry(1) + 12, 0);
    // Taken after X is appended, so offset 0 with length 1 covers just that byte and the value's
    // end equals the file size, which is allowed.
    put_u32(bytes, test::SFO_DATA_TABLE_FIELD, static_cast<uint32_t>(bytes.size() - 1));
    put_u32(bytes, sfo_index_entry(1) + 4, 1);
    // A value of a skipped format may point anywhere.
    put_u32(bytes, sfo_index_entry(0) + 12, 0xFFFFFFFF);
    const std::vector<SfoPair> pairs = parse_ok(bytes);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].value, "X");
}

// Files written by other people's tools, read in place.
TEST(ParamSfo, RealFiles) {
    const fs::path dir = path_from_utf8(QMR_TESTDATA_DIR) / "real";
    QMR_REQUIRE_REAL_DATA(dir);
    // Rows with ok false carry filler in the other columns, as the loop leaves them before
    // comparing. An empty string also stands for a missing key, since sfo_value does not tell the
    // two apart.
    const struct {
        const char* file;
        bool ok;
        size_t pairs;
        const char* title_id;
        const char* app_ver;
        const char* category;
    } cases[] = {
        {"ps4-homebrew-openorbis-trophies-sample-param.sfo", true, 6, "BREW00080", "1.00", "gd"},
        {"ps4-sdk-openorbis-self-template-param.sfo", true, 1, "", "", "gd"},
        {"ps4-sdk-openorbis-default-param.sfo", true, 7, "BREWXXXXX", "01.00", "gd"},
        {"ps4-homebrew-orbisdev-sample-param.sfo", true, 7, "BIGB00004", "01.00", "gde"},
        {"ps3-homebrew-gaiamanager-param.sfo", true, 7, "GAIA01985", "02.05", "HG"},
        {"ps3-homebrew-syobonaction-psl1ght-param.sfo", true, 7, "DRON30001", "00.02", "HG"},
        {"ps3-tooltest-ps3iso-disc-param.sfo", true, 7, "BLES00000", "01.00", "DG"},
        {"ps3-tooltest-ps3iso-variable-key-param.sfo", true, 8, "BLES00000", "01.00", "DG"},
        {"ps3-tooltest-ps3iso-bad-key-param.sfo", true, 7, "", "01.00", "DG"},
        {"ps3-tooltest-ps3iso-truncated-param.sfo", false, 0, "", "", ""},
        {"ps3-tooltest-ps3iso-broken-magic-param.sfo", false, 0, "", "", ""},
        {"ps4-homebrew-openorbis-trophies-sample-trophy00.trp", false, 0, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = test::read_file(dir / c.file);
        ASSERT_FALSE(bytes.empty());
        const auto pairs = read_param_sfo(bytes);
        ASSERT_EQ(pairs.ok(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(pairs->size(), c.pairs);
        EXPECT_EQ(sfo_value(*pairs, "TITLE_ID"), c.title_id);
        EXPECT_EQ(sfo_value(*pairs, "APP_VER"), c.app_ver);
        EXPECT_EQ(sfo_value(*pairs, "CATEGORY"), c.category);
    }

    // The odd values: 401 NULs are an empty text; lengths count bytes, not characters.
    const auto gaia = read_param_sfo(test::read_file(dir / "ps3-homebrew-gaiamanager-param.sfo"));
    ASSERT_TRUE(gaia.ok());
    EXPECT_EQ(sfo_value(*gaia, "LICENSE"), "");
    const auto disc = read_param_sfo(test::read_file(dir / "ps3-tooltest-ps3iso-disc-param.sfo"));
    ASSERT_TRUE(disc.ok());
    const std::string_view license = sfo_value(*disc, "LICENSE");
    EXPECT_EQ(license.size(), 400u);
    EXPECT_EQ(license.substr(0, 20), "Library programs \xC2\xA9S");
    EXPECT_EQ(sfo_value(*disc, "PS3_SYSTEM_VER"), "02.5200");  // fills its slot exactly
    const auto bad_key = read_param_sfo(test::read_file(dir / "ps3-tooltest-ps3iso-bad-key-param.sfo"));
    ASSERT_TRUE(bad_key.ok());
    // The file has TISLE_ID where TITLE_ID belongs, which is why its row above expects an empty
    // title: keys are taken as they stand.
    EXPECT_EQ(sfo_value(*bad_key, "TISLE_ID"), "BLES00000");
    const auto variable = read_param_sfo(test::read_file(dir / "ps3-tooltest-ps3iso-variable-key-param.sfo"));
    ASSERT_TRUE(variable.ok());
    EXPECT_EQ(sfo_value(*variable, "TITLE_01"), "RegionalTitle");
}

}  // namespace
}  // namespace qmr
