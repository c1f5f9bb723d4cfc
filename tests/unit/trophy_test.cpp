#include "config/trophy.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/path.h"
#include "config/trophy_container.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trophy_fixtures.h"

namespace qmr {
namespace {

namespace fs = std::filesystem;

constexpr const char* NO_TROPHY_FILE = "No trophy file in the game folders (sce_sys\\trophy\\trophy00.trp).";
constexpr const char* DOES_NOT_OPEN = "This key does not open the game's trophies.";

const TrophyKey KEY = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                       0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
const TrophyKey OTHER_KEY = {0x0F, 0x1E, 0x2D, 0x3C, 0x4B, 0x5A, 0x69, 0x78,
                             0x87, 0x96, 0xA5, 0xB4, 0xC3, 0xD2, 0xE1, 0xF0};

// ---- parsing -------------------------------------------------------------

TEST(ParseTrophyKey, Table) {
    const char* const K = "00112233445566778899AABBCCDDEEFF";
    struct Case {
        std::string text;
        const char* key;  // nullptr: no key
    };
    const Case cases[] = {
        // 32 digits as one piece, in any case, among other words and quotes.
        {"00112233445566778899AABBCCDDEEFF", K},
        {"00112233445566778899aabbccddeeff", K},
        {"  Key: \"00112233445566778899aabbccddeeff\";\r\n", K},
        {"key = '00112233445566778899AaBbCcDdEeFf'", K},
        // A whole piece wins over a longer run that an earlier group starts.
        {"aa bb 00112233445566778899aabbccddeeff", K},
        // The first whole piece is the key.
        {"00112233445566778899aabbccddeeff ffeeddccbbaa99887766554433221100", K},
        // Groups joined into one run by spaces, hyphens, colons, commas, tabs.
        {"0011 2233 4455 6677 8899 AABB CCDD EEFF", K},
        {"00112233-44556677-8899AABB-CCDDEEFF", K},
        {"00:11:22:33:44:55:66:77:88:99:aa:bb:cc:dd:ee:ff", K},
        {"00112233,44556677;8899aabb\tccddeeff", K},
        {"my key: 0011 2233 4455 6677 8899 AABB CCDD EEFF (PS4)", K},
        // Unicode white space separates too: NBSP, ideographic space, LS.
        {"0011223344556677\xC2\xA0" "8899AABBCCDDEEFF", K},
        {"0011223344556677\xE3\x80\x80" "8899AABB\xE2\x80\xA8" "CCDDEEFF", K},
        // 31 or 33 digits, whole or grouped, are no key.
        {"00112233445566778899AABBCCDDEEF", nullptr},
        {"00112233445566778899AABBCCDDEEFF0", nullptr},
        {"0011 2233 4455 6677 8899 AABB CCDD EEF", nullptr},
        {"0011 2233 4455 6677 8899 AABB CCDD EEFF 0", nullptr},
        // A word that is not hex breaks the run.
        {"0011223344556677 xyz 8899AABBCCDDEEFF", nullptr},
        {"0011223344556677 \xFF 8899AABBCCDDEEFF", nullptr},
        // Other punctuation does not separate.
        {"0011223344556677.8899AABBCCDDEEFF", nullptr},
        {"0011223344556677_8899AABBCCDDEEFF", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"not a key", nullptr},
        // Byte literals.
        {"0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff", K},
        {"{0X00,0X11,0X22,0X33,0X44,0X55,0X66,0X77,0X88,0X99,0XAA,0XBB,0XCC,0XDD,0XEE,0XFF};", K},
        {"0x0 0x11 0x22 0x33 0x44 0x55 0x66 0x77 0x88 0x99 0xaa 0xbb 0xcc 0xdd 0xee 0x000ff", K},
        // 15 literals: no key; 17: no key.
        {"0x00 0x11 0x22 0x33 0x44 0x55 0x66 0x77 0x88 0x99 0xaa 0xbb 0xcc 0xdd 0xee", nullptr},
        {"0x00 0x11 0x22 0x33 0x44 0x55 0x66 0x77 0x88 0x99 0xaa 0xbb 0xcc 0xdd 0xee 0xff 0x01", nullptr},
        // Too large, empty, not hex, or unprefixed: skipped, never wrapped.
        {"0x00 0x100 0x11 0x22 0x33 0x44 0x55 0x66 0x77 0x88 0x99 0xaa 0xbb 0xcc 0xdd 0xee 0xff", K},
        {"0x 0xg1 12 0x00 0x11 0x22 0x33 0x44 0x55 0x66 0x77 0x88 0x99 0xaa 0xbb 0xcc 0xdd 0xee 0xff", K},
        // "0x" anywhere means byte literals only, even beside 32 plain digits.
        {"box0x 00112233445566778899AABBCCDDEEFF", nullptr},
        {"00112233445566778899AABBCCDDEEFF 0X", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto key = parse_trophy_key(c.text);
        ASSERT_EQ(key.has_value(), c.key != nullptr);
        if (key) {
            EXPECT_EQ(trophy_key_text(*key), c.key);
        }
    }
}

TEST(TrophyKeyText, UpperCaseAndRoundTrip) {
    EXPECT_EQ(trophy_key_text(KEY), "00112233445566778899AABBCCDDEEFF");
    EXPECT_EQ(trophy_key_text(OTHER_KEY), "0F1E2D3C4B5A69788796A5B4C3D2E1F0");
    EXPECT_EQ(parse_trophy_key(trophy_key_text(OTHER_KEY)), OTHER_KEY);
}

// ---- the key file --------------------------------------------------------

TEST(TrophyKeyFile, SaveWritesUpperCaseWithCrLfAndLoadReadsIt) {
    test::TempDir dir;
    const fs::path user_dir = dir / "new" / "QMR";  // created with its parents
    const auto key = parse_trophy_key("00112233445566778899aabbccddeeff");
    ASSERT_TRUE(key);
    ASSERT_TRUE(save_trophy_key(user_dir, *key).ok());
    EXPECT_EQ(test::read_file(user_dir / "trophy-key.txt"), "00112233445566778899AABBCCDDEEFF\r\n");
    EXPECT_EQ(load_trophy_key(user_dir), key);
    // Saving again replaces the whole file.
    ASSERT_TRUE(save_trophy_key(user_dir, OTHER_KEY).ok());
    EXPECT_EQ(test::read_file(user_dir / "trophy-key.txt"), "0F1E2D3C4B5A69788796A5B4C3D2E1F0\r\n");
}

TEST(TrophyKeyFile, LoadParsesLikePastedTextAndGivesNothingOtherwise) {
    test::TempDir dir;
    const fs::path file = dir / "trophy-key.txt";
    EXPECT_FALSE(load_trophy_key(dir.path()));  // missing
    test::write_file(file, "# my PS4 key\r\nkey = 0011 2233 4455 6677 8899 aabb ccdd eeff\r\n");
    EXPECT_EQ(load_trophy_key(dir.path()), KEY);
    test::write_file(file, "00112233445566778899AABBCCDDEEFF\xFF\r\n");  // not UTF-8
    EXPECT_FALSE(load_trophy_key(dir.path()));
    test::write_file(file, "nothing here\r\n");
    EXPECT_FALSE(load_trophy_key(dir.path()));
    // Far larger than any key file: not read whole, and no key.
    test::write_file(file, "00112233445566778899AABBCCDDEEFF\r\n" + std::string(70000, '#'));
    EXPECT_FALSE(load_trophy_key(dir.path()));
    fs::remove(file);
    fs::create_directory(file);  // unreadable: a folder in the way
    EXPECT_FALSE(load_trophy_key(dir.path()));
}

TEST(TrophyKeyFile, SaveReportsTheSystemError) {
    test::TempDir dir;
    test::write_file(dir / "file", "x");
    const Status in_file = save_trophy_key(dir / "file", KEY);  // user_dir is a file
    ASSERT_FALSE(in_file.ok());
    EXPECT_FALSE(words(in_file.error()).empty());
    fs::create_directories(dir / "user" / "trophy-key.txt");
    const Status over_folder = save_trophy_key(dir / "user", KEY);
    ASSERT_FALSE(over_folder.ok());
    EXPECT_FALSE(words(over_folder.error()).empty());
}

// ---- npbind.dat ----------------------------------------------------------

TEST(FindNpCommunicationId, FirstWellFormedId) {
    struct Case {
        std::string bytes;
        const char* id;
    };
    const Case cases[] = {
        {test::npbind_with_id("NPWR12345_00"), "NPWR12345_00"},
        {"NPWR00001_07", "NPWR00001_07"},
        {std::string("\0\0NPWR99999_99", 14), "NPWR99999_99"},
        {"NPWR1234_00 NPWR54321_01 NPWR11111_00", "NPWR54321_01"},
        {"NPNPWRNPWR12345_001", "NPWR12345_00"},
        {"NPWR12345_0", nullptr},
        {"npwr12345_00 NPWR12345-00 NPWR1234a_00 NPWR12345_0x", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto id = find_np_communication_id(c.bytes);
        ASSERT_EQ(id.has_value(), c.id != nullptr);
        if (id) {
            EXPECT_EQ(*id, c.id);
        }
    }
}

// ---- the container -------------------------------------------------------

void put_be32(std::string& bytes, size_t at, uint32_t v) {
    for (int i = 3; i >= 0; --i, v >>= 8) bytes[at + i] = static_cast<char>(v & 0xFF);
}

void put_be64(std::string& bytes, size_t at, uint64_t v) {
    for (int i = 7; i >= 0; --i, v >>= 8) bytes[at + i] = static_cast<char>(v & 0xFF);
}

TEST(TrophyContainer, ReadsNamesAndData) {
    const std::string trp = test::trophy_container({{"TROP.ESFM", "abc"}, {"ICON0.PNG", ""}, {"TROPCONF.ESFM", "xyz!"}});
    const auto entries = read_trophy_container(trp);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "TROP.ESFM");
    EXPECT_EQ(entries[0].data, "abc");
    EXPECT_EQ(entries[1].data, "");
    EXPECT_EQ(entries[2].name, "TROPCONF.ESFM");
    EXPECT_EQ(entries[2].data, "xyz!");
}

TEST(TrophyContainer, RefusesWhatIsNoContainer) {
    const std::string good = test::trophy_container({{"TROPCONF.ESFM", std::string(64, 'c')}});
    std::string wrong_magic = good;
    wrong_magic[0] = '\xDD';
    std::string zero_count = good;
    put_be32(zero_count, 16, 0);
    std::string header_only = good.substr(0, 96);
    put_be32(header_only, 16, 5);
    EXPECT_FALSE(read_trophy_container(good).empty());
    EXPECT_TRUE(read_trophy_container(good.substr(0, 95)).empty());
    EXPECT_TRUE(read_trophy_container(wrong_magic).empty());
    EXPECT_TRUE(read_trophy_container(zero_count).empty());
    EXPECT_TRUE(read_trophy_container(header_only).empty());
    EXPECT_TRUE(read_trophy_container("").empty());
}

TEST(TrophyContainer, BoundsOfTheTableAndTheData) {
    // Four entries: 0 ok, 1 runs past the end, 2 overflows 64 bits, 3 ok.
    std::string trp = test::trophy_container({{"A", "aaaa"}, {"B", "bbbb"}, {"C", "cccc"}, {"D", "dddd"}});
    put_be64(trp, 96 + 64 + 40, trp.size());                 // B: size reaches past the end
    put_be64(trp, 96 + 128 + 32, 0xFFFFFFFFFFFFFFF0ull);     // C: offset + size wraps
    put_be64(trp, 96 + 128 + 40, 0x20);
    auto entries = read_trophy_container(trp);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "A");
    EXPECT_EQ(entries[1].name, "D");
    EXPECT_EQ(entries[1].data, "dddd");

    // The table stops at the first entry whose first 52 bytes leave the file.
    const std::string two = test::trophy_container({{"A", ""}, {"B", ""}});
    std::string cut = two.substr(0, 96 + 64 + 51);
    put_be64(cut, 96 + 32, 0);
    put_be64(cut, 96 + 64 + 32, 0);
    EXPECT_EQ(read_trophy_container(cut).size(), 1u);
    EXPECT_EQ(read_trophy_container(cut + std::string(1, '\0')).size(), 2u);  // now 52 bytes fit
}

TEST(TrophyContainer, EntrySizeAndCount) {
    std::string trp = test::trophy_container({{"A", "1"}, {"B", "2"}});
    // Sizes below 65 count as 64.
    for (uint32_t size : {0u, 1u, 52u, 63u}) {
        put_be32(trp, 20, size);
        EXPECT_EQ(read_trophy_container(trp).size(), 2u) << size;
    }
    // A larger size moves every later entry: the second now starts at 96+80,
    // which holds no offset inside the file.
    put_be32(trp, 20, 80);
    const auto wide = read_trophy_container(trp);
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[0].name, "A");
    EXPECT_EQ(wide[0].data, "1");
    EXPECT_EQ(wide[1].name, "");  // the zero bytes after the name "B"

    // A count below the table's length is honoured.
    std::string counted = test::trophy_container({{"A", "1"}, {"B", "2"}});
    put_be32(counted, 16, 1);
    EXPECT_EQ(read_trophy_container(counted).size(), 1u);

    // At most 1024 entries are read, even when the count is larger.
    std::vector<test::FixtureEntry> many(1100, test::FixtureEntry{"E", ""});
    std::string big = test::trophy_container(many);
    put_be32(big, 16, 0xFFFFFFFF);
    EXPECT_EQ(read_trophy_container(big).size(), 1024u);
}

TEST(TrophyContainer, Names) {
    const std::string full(32, 'N');  // no NUL: all 32 bytes
    const std::string trp = test::trophy_container({{full, ""}, {"A\xFF" "B", ""}, {std::string("X\0Y", 3), ""}});
    const auto entries = read_trophy_container(trp);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, full);
    EXPECT_EQ(entries[1].name, "A\xEF\xBF\xBD" "B");
    EXPECT_EQ(entries[2].name, "X");
}

TEST(TrophyContainer, ConfigEntryByNameThenSuffix) {
    const auto pick = [](std::vector<test::FixtureEntry> list) -> std::string {
        const std::string trp = test::trophy_container(list);
        const auto entries = read_trophy_container(trp);
        const TrophyEntry* e = trophy_config_entry(entries);
        return e ? e->name : "(none)";
    };
    EXPECT_EQ(pick({{"TROP.ESFM", ""}, {"TROPCONF.ESFM", ""}}), "TROPCONF.ESFM");
    EXPECT_EQ(pick({{"ICON0.PNG", ""}, {"TROP_01.ESFM", ""}, {"TROP.ESFM", ""}}), "TROP_01.ESFM");
    EXPECT_EQ(pick({{"ICON0.PNG", ""}, {"tropconf.esfm", ""}, {".ESFMX", ""}}), "(none)");
    EXPECT_EQ(pick({{".ESFM", ""}}), ".ESFM");
}

// The real sample container: we do not have its key, so what can be
// checked is the table as read and the refusal of a key.
TEST(TrophyContainer, RealSampleFile) {
    const fs::path file = fs::path(QMR_TESTDATA_DIR) / "real" / "ps4-homebrew-openorbis-trophies-sample-trophy00.trp";
    const std::string bytes = test::read_file(file);
    if (bytes.empty()) GTEST_SKIP() << "the real test data is not beside the project";
    const auto entries = read_trophy_container(bytes);
    ASSERT_EQ(entries.size(), 15u);
    EXPECT_EQ(entries[0].name, "TROPCONF.ESFM");
    EXPECT_EQ(entries[0].data.size(), 1216u);
    EXPECT_EQ(entries[0].data.data() - bytes.data(), 1056);
    EXPECT_EQ(entries[1].name, "TROP.ESFM");
    EXPECT_EQ(entries[1].data.size(), 2192u);
    EXPECT_EQ(entries[2].name, "ICON0.PNG");
    EXPECT_EQ(entries[2].data.substr(1, 3), "PNG");
    EXPECT_EQ(entries[14].name, "TROP011.PNG");
    EXPECT_EQ(entries[14].data.size(), 1001u);
    const TrophyEntry* config = trophy_config_entry(entries);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->name, "TROPCONF.ESFM");
    EXPECT_EQ(config->data.substr(0, 16), std::string_view("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 16));

    test::TempDir dir;
    test::write_file(dir / "game" / "sce_sys" / "trophy" / "trophy00.trp", bytes);
    const Status refused = verify_trophy_key({dir / "game"}, KEY);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(words(refused.error()), DOES_NOT_OPEN);
}

// ---- testing a key -------------------------------------------------------

class VerifyTrophyKey : public ::testing::TestWithParam<AesEngine> {
protected:
    void SetUp() override {
        if (GetParam() == AesEngine::Hardware && !aes_hardware_available()) {
            GTEST_SKIP() << "this processor has no AES instructions";
        }
    }
    Status verify(const std::vector<fs::path>& folders, const TrophyKey& key) {
        return verify_trophy_key(folders, key, GetParam());
    }
    std::string reason(const std::vector<fs::path>& folders, const TrophyKey& key) {
        const Status s = verify(folders, key);
        return s.ok() ? "(opened)" : words(s.error());
    }
    test::TempDir dir;
    const fs::path game = dir / "CUSA90001";
    const fs::path update = dir / "CUSA90001-patch";
};

INSTANTIATE_TEST_SUITE_P(Engines, VerifyTrophyKey,
                         ::testing::Values(AesEngine::Portable, AesEngine::Hardware),
                         [](const auto& info) {
                             return std::string(info.param == AesEngine::Portable ? "Portable" : "Hardware");
                         });

TEST_P(VerifyTrophyKey, IdFromNpbindOrFromTheSearch) {
    test::write_trophy_file(game, KEY, "NPWR12345_00");
    // No npbind.dat: the search over NPWR00000_00..NPWR99999_00 finds it.
    EXPECT_EQ(reason({update, game}, KEY), "(opened)");
    EXPECT_EQ(reason({update, game}, OTHER_KEY), DOES_NOT_OPEN);
    // npbind.dat naming another title: the search still finds it.
    test::write_npbind(game, "NPWR00042_00");
    EXPECT_EQ(reason({update, game}, KEY), "(opened)");

    // An id with another suffix is found only through npbind.dat.
    test::write_trophy_file(game, KEY, "NPWR12345_01");
    EXPECT_EQ(reason({update, game}, KEY), DOES_NOT_OPEN);
    test::write_npbind(game, "NPWR12345_01");
    EXPECT_EQ(reason({update, game}, KEY), "(opened)");
    // The update folder's npbind.dat is the one read.
    test::write_npbind(update, "NPWR00042_01");
    EXPECT_EQ(reason({update, game}, KEY), DOES_NOT_OPEN);
}

TEST_P(VerifyTrophyKey, EachOpeningIsAccepted) {
    const std::string_view texts[] = {
        test::TROPCONF_XML,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<trophyconf/>\n",
        "<trophyconf version=\"1.1\" platform=\"ps4\">\n</trophyconf>\n",
    };
    for (std::string_view xml : texts) {
        SCOPED_TRACE(xml);
        test::write_trophy_file(game, KEY, "NPWR12345_01", xml);
        test::write_npbind(game, "NPWR12345_01");
        EXPECT_EQ(reason({game}, KEY), "(opened)");
    }
    // Near misses of each opening open nothing.
    for (std::string_view xml : {"<!--Sce-Np-TropH-Signature", "<?xmL version", "<trophyconF>", " <?xml?>"}) {
        SCOPED_TRACE(xml);
        const std::string config = test::encrypted_trophy_config(KEY, "NPWR12345_01", xml);
        EXPECT_FALSE(trophy_key_opens(KEY, "NPWR12345_01", config, GetParam()));
        EXPECT_TRUE(trophy_key_opens(KEY, "NPWR12345_01", test::encrypted_trophy_config(KEY, "NPWR12345_01", "<?xml"),
                                     GetParam()));
    }
}

TEST_P(VerifyTrophyKey, UpdateFolderFileComesFirst) {
    test::write_trophy_file(update, KEY, "NPWR12345_00");
    test::write_trophy_file(game, OTHER_KEY, "NPWR12345_00");
    EXPECT_EQ(reason({update, game}, KEY), "(opened)");
    EXPECT_EQ(reason({update, game}, OTHER_KEY), DOES_NOT_OPEN);
    EXPECT_EQ(reason({game, update}, OTHER_KEY), "(opened)");
}

TEST_P(VerifyTrophyKey, FileNotFoundOrNotAContainer) {
    EXPECT_EQ(reason({}, KEY), NO_TROPHY_FILE);
    EXPECT_EQ(reason({update, game}, KEY), NO_TROPHY_FILE);

    // An unreadable file in the first folder passes on to the next one.
    fs::create_directories(update / "sce_sys" / "trophy" / "trophy00.trp");
    test::write_trophy_file(game, KEY, "NPWR12345_00");
    EXPECT_EQ(reason({update, game}, KEY), "(opened)");

    // A readable file that is no container stops the test, even with a good
    // one in the next folder.
    fs::remove(update / "sce_sys" / "trophy" / "trophy00.trp");
    const fs::path bad = update / "sce_sys" / "trophy" / "trophy00.trp";
    const std::string good = test::trophy_container({{"TROPCONF.ESFM", std::string(64, 'c')}});
    test::write_file(bad, good.substr(0, 95));
    EXPECT_EQ(reason({update, game}, KEY), display_path(bad) + " is not a trophy file");
    std::string wrong_first = good;
    wrong_first[0] = 'X';
    test::write_file(bad, wrong_first);
    EXPECT_EQ(reason({update, game}, KEY), display_path(bad) + " is not a trophy file");
}

TEST_P(VerifyTrophyKey, ConfigEntryMissingOrShort) {
    const fs::path file = game / "sce_sys" / "trophy" / "trophy00.trp";
    test::write_file(file, test::trophy_container({{"ICON0.PNG", "png"}}));
    EXPECT_EQ(reason({game}, KEY), DOES_NOT_OPEN);
    // 31 bytes: the first block is incomplete, so no key opens it.
    const std::string config = test::encrypted_trophy_config(KEY, "NPWR12345_00", test::TROPCONF_XML);
    test::write_file(file, test::trophy_container({{"TROPCONF.ESFM", config.substr(0, 31)}}));
    test::write_npbind(game, "NPWR12345_00");
    EXPECT_EQ(reason({game}, KEY), DOES_NOT_OPEN);
    test::write_file(file, test::trophy_container({{"TROPCONF.ESFM", config.substr(0, 32)}}));
    EXPECT_EQ(reason({game}, KEY), "(opened)");
}

// ---- files of any size ---------------------------------------------------

// Only the header, the table and the configuration's first block are read,
// whatever sizes the file or its fields claim (the files are sparse).
TEST_P(VerifyTrophyKey, SizesClaimingGigabytes) {
    const uint64_t huge = uint64_t{2} << 30;
    const fs::path file = game / "sce_sys" / "trophy" / "trophy00.trp";
    const std::string config = test::encrypted_trophy_config(KEY, "NPWR12345_01", test::TROPCONF_XML);
    const std::string small = test::trophy_container({{"ICON0.PNG", "png"}, {"TROPCONF.ESFM", config}});
    const size_t config_entry = 96 + 64;
    test::write_npbind(game, "NPWR12345_01");

    // The configuration's data at the end of a 2 GB file.
    std::string trp = small;
    put_be64(trp, config_entry + 32, huge - config.size());
    test::write_file(file, trp);
    fs::resize_file(file, huge);
    test::write_at(file, huge - config.size(), config);
    EXPECT_EQ(reason({game}, KEY), "(opened)");
    EXPECT_EQ(reason({game}, OTHER_KEY), DOES_NOT_OPEN);

    // Its size runs to the end of the file.
    trp = small;
    const uint64_t config_offset = trp.size() - config.size();
    put_be64(trp, config_entry + 40, huge - config_offset);
    test::write_file(file, trp);
    fs::resize_file(file, huge);
    EXPECT_EQ(reason({game}, KEY), "(opened)");

    // 2^32 - 1 entries of 2^32 - 1 bytes: the second starts past the end.
    put_be32(trp, 16, 0xFFFFFFFF);
    put_be32(trp, 20, 0xFFFFFFFF);
    test::write_file(file, trp);
    fs::resize_file(file, huge);
    EXPECT_EQ(reason({game}, KEY), DOES_NOT_OPEN);  // the icon alone was read

    // Sizes past the end of a small file leave their entries out.
    trp = small;
    put_be64(trp, config_entry + 40, uint64_t{1} << 62);
    test::write_file(file, trp);
    EXPECT_EQ(reason({game}, KEY), DOES_NOT_OPEN);
    put_be64(trp, 96 + 40, uint64_t{5} << 30);
    test::write_file(file, trp);
    EXPECT_EQ(reason({game}, KEY), display_path(file) + " is not a trophy file");
}

// npbind.dat is scanned a piece at a time: an id split between two pieces
// is found as in the whole file. Only its first MiB is scanned.
TEST_P(VerifyTrophyKey, NpbindReadInPieces) {
    test::write_trophy_file(game, KEY, "NPWR12345_01");  // its id is found only through npbind.dat
    const fs::path npbind = game / "sce_sys" / "npbind.dat";
    const uint64_t piece = 64 * 1024;
    const uint64_t limit = 1024 * 1024;
    struct Case {
        uint64_t at;
        bool found;
    };
    const Case cases[] = {
        {piece - 12, true}, {piece - 11, true},  {piece - 5, true},   {piece - 1, true},
        {piece, true},      {limit - 12, true},  {limit - 11, false}, {uint64_t{2} << 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        test::write_file(npbind, "NPWR1234_01");  // not an id
        fs::resize_file(npbind, c.at);
        test::write_at(npbind, c.at, "NPWR12345_01 NPWR00042_01");
        EXPECT_EQ(reason({game}, KEY), c.found ? "(opened)" : DOES_NOT_OPEN);
    }
}

}  // namespace
}  // namespace qmr
