#include "base/text.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/path.h"

namespace qmr {
namespace {

TEST(Text, TrimUnicodeWhiteSpace) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"  a b  ", "a b"},
        {"\t\v\f\r\na\x0B", "a"},
        {"\xC2\x85\xC2\xA0x\xE1\x9A\x80", "x"},        // U+0085, U+00A0, U+1680
        {"\xE2\x80\x80x\xE2\x80\x8A", "x"},            // U+2000 .. U+200A
        {"\xE2\x80\xAFx\xE2\x81\x9F\xE3\x80\x80", "x"},  // U+202F, U+205F, U+3000
        {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},            // U+FEFF stays
        {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},            // U+200B is not White_Space
        {"x\xFF ", "x\xFF"},                           // ill-formed bytes are kept
        {"\xA0x", "\xA0x"},                            // a lone continuation byte is not U+00A0
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(trim_white_space(c.in), c.out);
    }
}

TEST(Text, Utf8Validity) {
    EXPECT_TRUE(is_valid_utf8("plain \xC3\xA9 \xF0\x9F\x98\x80"));
    for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x80", "\xFF"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(is_valid_utf8(bad));
    }
    EXPECT_EQ(sanitize_utf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(utf8_length("\xC3\xA9t\xC3\xA9"), 3u);
}

// Fed in pieces cut at every place (characters split between them), the
// checker answers as the whole-text test does.
TEST(Text, Utf8CheckerMatchesTheWholeTest) {
    const std::string_view texts[] = {
        "plain", "\xC3\xA9t\xC3\xA9", "a\xF0\x9F\x98\x80z", "\xE2\x82\xAC", "\xE2\x82",   "\xE2\x82x",
        "\xC0\x80",  "\xED\xA0\x80",     "\xF4\x90\x80\x80",  "\x80",          "x\xFF",       "\xF0\x9F\x98",
        "",
    };
    for (std::string_view text : texts) {
        SCOPED_TRACE(::testing::PrintToString(std::string(text)));
        for (size_t a = 0; a <= text.size(); ++a) {
            for (size_t b = a; b <= text.size(); ++b) {
                Utf8Checker checker;
                checker.feed(text.substr(0, a));
                checker.feed(text.substr(a, b - a));
                checker.feed(text.substr(b));
                EXPECT_EQ(checker.valid(), is_valid_utf8(text)) << a << " " << b;
            }
        }
    }
    // Bytes cut off at a limit: an unfinished last character is no fault,
    // a wrong one is.
    Utf8Checker cut;
    cut.feed("ok \xF0\x9F");
    EXPECT_FALSE(cut.valid());
    EXPECT_TRUE(cut.valid_so_far());
    cut.feed("AB");
    EXPECT_FALSE(cut.valid_so_far());
}

TEST(Text, FirstChars) {
    EXPECT_EQ(first_chars("h\xC3\xA9llo", 2), "h\xC3\xA9");
    EXPECT_EQ(first_chars("ab", 5), "ab");
    EXPECT_EQ(first_chars("\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 1), "\xF0\x9F\x98\x80");
}

TEST(Text, AsciiCaseOnly) {
    EXPECT_EQ(ascii_lower("Game_DIR \xC3\x84"), "game_dir \xC3\x84");
    EXPECT_TRUE(ascii_iequal("VoLuMe", "volume"));
    EXPECT_FALSE(ascii_iequal("volume", "volumes"));
}

TEST(Path, Utf8RoundTrip) {
    const std::string name = "Spiele \xC3\xA9\xE6\xBC\xA2 \xF0\x9F\x8E\xAE";
    EXPECT_EQ(display_path(path_from_utf8(name)), name);
}

TEST(Path, LineFormKeepsEveryName) {
    std::vector<fs::path::string_type> names = {
        fs::path("C:/Games/Port 0.8").native(),
        path_from_utf8(" Spiele \xC3\xA9\xE6\xBC\xA2 \xF0\x9F\x8E\xAE ").native(),  // spaces at both ends too
        path_from_utf8("100% %25 %u0041 %").native(),
        path_from_utf8("two\nlines\r\tand\x7F").native(),
        path_from_utf8("\xEF\xBF\xBD is a real replacement character").native(),
    };
#ifdef _WIN32
    names.push_back(std::wstring(L"a") + wchar_t(0xD800) + L"b" + wchar_t(0xDC00));
    names.push_back(std::wstring(1, wchar_t(0xDBFF)));
#else
    names.push_back("bad \xFF\xC3 bytes \xC3");
#endif
    for (const auto& name : names) {
        const fs::path path(name);
        const std::string line = path_to_line(path);
        SCOPED_TRACE(line);
        EXPECT_TRUE(is_valid_utf8(line));
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(path_from_line(line).native(), name);
    }
    // Unicode names stay readable.
    EXPECT_EQ(path_to_line(path_from_utf8("Spiele \xC3\xA9 100%")), "Spiele \xC3\xA9 100%25");
}

#ifdef _WIN32
TEST(Path, UnpairedSurrogateShowsAsReplacement) {
    const std::wstring raw = std::wstring(L"a") + wchar_t(0xD800) + L"b";
    EXPECT_EQ(display_path(fs::path(raw)), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(fs::path(raw).native(), raw);  // the path itself keeps it
}
#endif

}  // namespace
}  // namespace qmr
