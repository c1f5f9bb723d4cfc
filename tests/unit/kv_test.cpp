/*
 * Follows settings text through its whole round: bytes are read and split into the lines of a
 * KvDocument, single lines are parsed as key and value, keys are set or removed, and the lines are
 * joined and written back. The document keeps whole lines, so comments, blanks and lines that are
 * no pair survive an edit of another key. File tests work in a temporary folder and also cover
 * input that must be refused and writes that must fail without harming the target.
 */
#include "config/kv.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// parse_pair splits at the first equals sign, trims both sides and folds only the key's case. A #
// starts a comment only as the first character that is not white space, so "volume = 50 # loud"
// has the value "50 # loud".
TEST(KvParsePair, Table) {
    struct Case {
        const char* line;
        std::optional<std::pair<std::string, std::string>> pair;
    };
    const Case cases[] = {
        {"volume = 50", {{"volume", "50"}}},
        {"  Volume=50  ", {{"volume", "50"}}},
        {"VOLUME\t=\t50", {{"volume", "50"}}},
        {"volume = 50 # loud", {{"volume", "50 # loud"}}},
        {"a = b = c", {{"a", "b = c"}}},
        {"= x", {{"", "x"}}},
        {"key =", {{"key", ""}}},
        {"Game_Dir = C:\\Games\\CUSA", {{"game_dir", "C:\\Games\\CUSA"}}},
        {"\xC3\x84pfel = Gr\xC3\x9C\xC3\x9F", {{"\xC3\x84pfel", "Gr\xC3\x9C\xC3\x9F"}}},  // only A-Z fold
        {"\xE3\x80\x80key\xC2\xA0=\xE2\x80\x83value\xE2\x80\xA8", {{"key", "value"}}},    // Unicode spaces
        {"\xEF\xBB\xBFkey = v", {{"\xEF\xBB\xBFkey", "v"}}},  // U+FEFF is not white space
        {"# volume = 50", std::nullopt},
        {"   # volume = 50", std::nullopt},
        {"no equals sign", std::nullopt},
        {"", std::nullopt},
        {" \t ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto pair = parse_pair(c.line);
        // This must stop the test on a mismatch, because the block below dereferences c.pair once
        // the parsed pair exists.
        ASSERT_EQ(pair.has_value(), c.pair.has_value());
        if (pair) {
            EXPECT_EQ(pair->key, c.pair->first);
            EXPECT_EQ(pair->value, c.pair->second);
        }
    }
}

// A line ends at \n, and the carriage returns just before it go too: "a\r\r\nb" gives "a" and "b".
// A \r elsewhere is part of the line. Text after the last \n is a line of its own, but a final \n
// adds no empty one.
TEST(KvSplit, LineEndings) {
    struct Case {
        const char* text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"x = 1\r\ny = 2", {"x = 1", "y = 2"}},
        {"x = 1\ny = 2\n", {"x = 1", "y = 2"}},
        {"a\r\r\nb", {"a", "b"}},
        {"a\rb\n", {"a\rb"}},
        {"a\n\n\nb", {"a", "", "", "b"}},
        {"\xEF\xBB\xBF# bom\n", {"\xEF\xBB\xBF# bom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(document_from_text(c.text).lines, c.lines);
    }
}

// The new line takes the place of the first match, so the file keeps its order. Later matches go,
// whatever their case, and a trailing "# loud" goes with its line because it belongs to the value.
TEST(KvSetValue, ReplacesFirstAndDropsTheRest) {
    KvDocument doc{{"# head", "a = 1", "volume = 10", "b = 2", "Volume = 20 # loud", "VOLUME=30", "c = 3"}};
    set_value(doc, "volume", "40");
    EXPECT_EQ(doc.lines, (Lines{"# head", "a = 1", "volume = 40", "b = 2", "c = 3"}));
}

TEST(KvSetValue, Table) {
    struct Case {
        Lines before;
        const char* key;
        const char* value;
        Lines after;
    };
    // A commented-out pair is no match, so the key is appended after it. An empty value leaves no
    // space after the equals sign, and an appended key keeps the case it was given in.
    const Case cases[] = {
        {{"Volume = 50"}, "volume", "80", {"volume = 80"}},
        {{"volume = 50 # loud"}, "volume", "60", {"volume = 60"}},
        {{"# volume = 50"}, "volume", "80", {"# volume = 50", "volume = 80"}},
        {{}, "game_dir", "", {"game_dir ="}},
        {{"game_dir = D:\\x"}, "game_dir", "", {"game_dir ="}},
        {{"x = 1"}, "Mixed_Case", "v", {"x = 1", "Mixed_Case = v"}},
        {{"= empty key"}, "", "v", {" = v"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        KvDocument doc{c.before};
        set_value(doc, c.key, c.value);
        EXPECT_EQ(doc.lines, c.after);
    }
}

// The key matches without regard to case, here "Volume" against "volume" and "VOLUME". The blank
// lines around a removed line stay, all three before the last match included.
TEST(KvRemoveKey, RemovesEveryLineOfTheKeyOnly) {
    KvDocument doc{{"a", "volume = 10", "# volume = 1", "", "x = 1", "", "", "", "VOLUME = 20", "z"}};
    remove_key(doc, "Volume");
    EXPECT_EQ(doc.lines, (Lines{"a", "# volume = 1", "", "x = 1", "", "", "", "z"}));
}

TEST(KvHasPairs, OnlyCommentsAndBlanksHaveNone) {
    EXPECT_FALSE(has_pairs(KvDocument{}));
    EXPECT_FALSE(has_pairs(KvDocument{{"# a = 1", "", "just text"}}));
    // An empty key still makes a pair, as in parse_pair.
    EXPECT_TRUE(has_pairs(KvDocument{{"# a = 1", "=x"}}));
}

TEST(KvDocumentText, JoinsWithCrLf) {
    // A document without lines is written as one line end, not as an empty file. The last line
    // gets its CRLF even if the text read had none.
    EXPECT_EQ(document_text(KvDocument{}), "\r\n");
    EXPECT_EQ(document_text(KvDocument{{"x = 1", "y = 2"}}), "x = 1\r\ny = 2\r\n");
    EXPECT_EQ(document_text(document_from_text("x = 1\ny = 2")), "x = 1\r\ny = 2\r\n");
}

// A missing file, or one in a missing folder, reads as an empty document, so a caller can fill it
// in and save. Something that exists but cannot be read must be an error, or the next save could
// replace it.
TEST(KvFiles, ReadMissingInvalidAndFolder) {
    test::TempDir dir;
    auto missing = read_document(dir / "missing.txt");
    ASSERT_TRUE(missing.ok());
    EXPECT_TRUE(missing->lines.empty());

    auto in_missing_folder = read_document(dir / "nowhere" / "settings.txt");
    ASSERT_TRUE(in_missing_folder.ok());

    // The bytes FF and FE occur nowhere in valid UTF-8.
    test::write_file(dir / "bad.txt", "a = \xFF\xFE\r\n");
    auto bad = read_document(dir / "bad.txt");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(words(bad.error()), "stream did not contain valid UTF-8");

    fs::create_directories(dir / "folder.txt");
    auto folder = read_document(dir / "folder.txt");
    ASSERT_FALSE(folder.ok());
    EXPECT_FALSE(words(folder.error()).empty());

    test::write_file(dir / "ok.txt", "x = 1\r\ny = 2");
    auto ok = read_document(dir / "ok.txt");
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok->lines, (Lines{"x = 1", "y = 2"}));
}

// Sparse files: only the first bytes take room on the disk.
TEST(KvFiles, FilesLargerThanTheLimitAreNotRead) {
    test::TempDir dir;
    const fs::path path = dir / "settings.txt";
    test::write_file(path, "x = 1\r\n");
    // Growing the file fills it with zero bytes and leaves the first line intact. The limit itself
    // is still allowed; one byte more is refused.
    fs::resize_file(path, MAX_DOCUMENT_BYTES);
    auto at_limit = read_document(path, MAX_DOCUMENT_BYTES);
    ASSERT_TRUE(at_limit.ok()) << words(at_limit.error());
    EXPECT_EQ(at_limit->lines.front(), "x = 1");

    fs::resize_file(path, MAX_DOCUMENT_BYTES + 1);
    auto over = read_document(path, MAX_DOCUMENT_BYTES);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(words(over.error()), "it is larger than 16 MiB, so the launcher leaves it as it is");
    // 40 GiB is a multiple of 4 GiB, so a size cut to 32 bits would come out as 0 and pass the
    // limit.
    fs::resize_file(path, uint64_t{40} << 30);
    EXPECT_FALSE(read_document(path, MAX_DOCUMENT_BYTES).ok());
}

TEST(KvFiles, WriteAtomicallyCreatesFoldersAndReplaces) {
    test::TempDir dir;
    const fs::path target = dir / "a" / "b" / "settings.txt";
    ASSERT_TRUE(write_atomically(target, "one\r\n").ok());
    EXPECT_EQ(test::read_file(target), "one\r\n");
    ASSERT_TRUE(write_atomically(target, "two\r\n").ok());
    EXPECT_EQ(test::read_file(target), "two\r\n");
    // The temporary file lies beside the target, under its name plus ".tmp", and must be gone
    // after a successful write.
    EXPECT_FALSE(fs::exists(dir / "a" / "b" / "settings.txt.tmp"));
}

TEST(KvFiles, FailedWriteLeavesTheTargetAlone) {
    test::TempDir dir;
    const fs::path target = dir / "settings.txt";
    test::write_file(target, "keep me\r\n");
    // A folder where the temporary file must go makes the write fail.
    fs::create_directories(dir / "settings.txt.tmp");
    auto status = write_atomically(target, "new\r\n");
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(words(status.error()).empty());
    EXPECT_EQ(test::read_file(target), "keep me\r\n");

    // A file where the parent folder must be.
    test::write_file(dir / "file", "x");
    EXPECT_FALSE(write_atomically(dir / "file" / "settings.txt", "x").ok());
}

}  // namespace
}  // namespace qmr

namespace qmr {
namespace {

// The one-pass save must give what setting (or removing) each key in turn gives.
TEST(KvSetValues, EqualsOneKeyAtATime) {
    const std::vector<std::string> lines = {"# c", "Walk = A", "x = 1", "walk = B", "mouse_sensitivity = 2",
                                            "walk=C # d", "", "y = 2", "MOUSE_SENSITIVITY = 3"};
    // A value of nullopt removes the key, while an empty string sets it to nothing. The first list
    // turns line two into "walk = LShift", drops the other walk lines and both sensitivity lines,
    // and appends "z = 9" and "game_dir =". In the third, the key "a = b" is written as "a = b =
    // 1", which reads back as key "a".
    const std::vector<std::vector<KvValue>> lists = {
        {{"walk", "LShift"}, {"mouse_sensitivity", std::nullopt}, {"z", "9"}, {"game_dir", ""}},
        {{"Walk", "A"}, {"walk", "B"}},         // the same key twice: not one pass
        {{"a = b", "1"}, {" y ", "3"}},          // keys that do not read back as themselves
        {},
    };
    for (const auto& values : lists) {
        // The reference result: one full pass over the document for each value, in the order of
        // the list.
        KvDocument by_key{lines};
        for (const KvValue& v : values) {
            if (v.value)
                set_value(by_key, v.key, *v.value);
            else
                remove_key(by_key, v.key);
        }
        KvDocument at_once{lines};
        set_values(at_once, values);
        EXPECT_EQ(at_once.lines, by_key.lines);
    }
}

}  // namespace
}  // namespace qmr
