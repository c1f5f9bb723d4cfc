#include "base/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

namespace fs = std::filesystem;

struct Read {
    std::vector<std::string> lines;  // kept part, then "+" when cut and "!" when watched
    bool utf8 = false;
};

Read read_lines(const fs::path& file, ByteWindow window = {}, size_t keep = 100, std::string_view watch = {}) {
    auto opened = os::InputFile::open(file);
    EXPECT_TRUE(opened && *opened);
    if (!opened || !*opened) return {};
    LineReader reader(**opened, window, keep, watch);
    Read out;
    while (reader.next()) {
        out.lines.push_back(std::string(reader.line()) + (reader.cut() ? "+" : "") + (reader.watched() ? "!" : ""));
    }
    EXPECT_FALSE(reader.failed());
    out.utf8 = reader.valid_utf8();
    return out;
}

using Lines = std::vector<std::string>;

TEST(LineReader, LinesCarriageReturnsAndCuts) {
    struct Case {
        std::string text;
        size_t keep;
        Lines lines;
    };
    const Case cases[] = {
        {"", 100, {}},
        {"a\nb", 100, {"a", "b"}},
        {"a\r\nb\r", 100, {"a", "b"}},
        {"\n\n", 100, {"", ""}},
        {"\r", 100, {""}},
        {"a\r\r\n", 100, {"a\r"}},
        {"abcd\r\nabcde\r\nabcdef", 4, {"abcd", "abcd+", "abcd+"}},
        {"ab\r", 2, {"ab"}},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        test::write_file(dir / "f.txt", c.text);
        EXPECT_EQ(read_lines(dir / "f.txt", {}, c.keep).lines, c.lines);
    }
}

// A line far longer than the reader's buffer keeps only its start, and the
// watched text is found wherever it lies, across the buffer's seams too.
TEST(LineReader, LongLinesAndWatchedText) {
    test::TempDir dir;
    for (size_t at : {size_t{0}, size_t{65534}, size_t{65536}, size_t{65533}, size_t{199995}}) {
        SCOPED_TRACE(at);
        std::string line(200000, 'x');
        line.replace(at, 5, "] E: ");
        test::write_file(dir / "f.txt", "short\n" + line + "\n] E:\n");
        EXPECT_EQ(read_lines(dir / "f.txt", {}, 3, "] E: ").lines, (Lines{"sho+", line.substr(0, 3) + "+!", "] E+"}));
    }
}

TEST(LineReader, WindowsOfTheFile) {
    test::TempDir dir;
    test::write_file(dir / "f.txt", "first\nsecond\nthird\n");
    struct Case {
        ByteWindow window;
        Lines lines;
    };
    const Case cases[] = {
        {{0, 3}, {"fir"}},
        {{3, 100}, {"second", "third"}},  // inside "first": it is skipped
        {{6, 100}, {"second", "third"}},  // at the start of "second"
        {{7, 100}, {"third"}},
        {{6, 3}, {"sec"}},
        {{100, 5}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.window.start) + "+" + ::testing::PrintToString(c.window.length));
        EXPECT_EQ(read_lines(dir / "f.txt", c.window).lines, c.lines);
    }
}

TEST(LineReader, Utf8OfWhatIsRead) {
    test::TempDir dir;
    const fs::path f = dir / "f.txt";
    test::write_file(f, "caf\xC3\xA9\nx\xFFy\n");
    EXPECT_FALSE(read_lines(f).utf8);
    EXPECT_TRUE(read_lines(f, {0, 6}).utf8);  // the bad byte is past the window
    // A character cut by the window's end is no fault; cut by the file's, it is.
    test::write_file(f, "caf\xC3\xA9");
    EXPECT_TRUE(read_lines(f, {0, 4}).utf8);
    test::write_file(f, "caf\xC3");
    EXPECT_FALSE(read_lines(f).utf8);
    // The line the start cuts is not read, so it is not tested either.
    test::write_file(f, "\xFF\xFF\nok\n");
    EXPECT_TRUE(read_lines(f, {1, 100}).utf8);
}

}  // namespace
}  // namespace qmr
