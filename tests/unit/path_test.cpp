// Path against std::filesystem::path: the same parts, joins and order for
// the same text, on each platform by its own rules.
#include "base/path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/os.h"
#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

// JoinsAndOrderAsTheStandardLibrary pairs every sample with every sample, itself included, so a
// new one is tried on both sides. The drive, share and backslash samples are for Windows alone, as
// elsewhere a backslash and a colon are ordinary characters in a name.
const char* const SAMPLES[] = {
    "", "a", "a/b", "a/b/", "a//b", "/", "/a", "//a/b", "a/b.txt", "a/.profile", "a/b.tar.gz", "a/..", "a/.",
    "a/b.", "./a", "../a/b", "name.", ".", "..", "a/b/c.d/e",
#ifdef _WIN32
    "C:", "C:\\", "C:a", "C:\\a", "C:\\a\\b.txt", "C:/a/b", "C:\\a\\", "\\\\server\\share\\x", "\\\\server",
    "\\a", "\\\\?\\C:\\long\\path", "D:\\Port-0.7\\game", "C:\\a/b\\\\c", "x:y",
#endif
};

std::vector<std::string> parts(const Path& p) {
    std::vector<std::string> out;
    for (const Path& part : p) out.push_back(display_path(part));
    return out;
}

// Goes through display_path like the other overload, so the two lists compare as plain text
// whichever type was walked.
std::vector<std::string> parts(const fs::path& p) {
    std::vector<std::string> out;
    for (const fs::path& part : p) out.push_back(display_path(Path(part)));
    return out;
}

TEST(Path, PartsAsTheStandardLibrarySeesThem) {
    for (const char* sample : SAMPLES) {
        SCOPED_TRACE(sample);
        const Path p = path_from_utf8(sample);
        // Built from p's own native text, so both sides start from the same characters with no
        // second conversion in between.
        const fs::path s(p.native());
        EXPECT_EQ(p.root_name(), s.root_name());
        EXPECT_EQ(p.root_directory(), s.root_directory());
        EXPECT_EQ(p.root_path(), s.root_path());
        EXPECT_EQ(p.relative_path(), s.relative_path());
        // Native text is compared here because fs::path equality goes part by part and finds a//b
        // equal to a/b, so it would miss a lost or doubled separator.
        EXPECT_EQ(p.parent_path().native(), s.parent_path().native());
        EXPECT_EQ(p.filename().native(), s.filename().native());
        EXPECT_EQ(p.stem().native(), s.stem().native());
        EXPECT_EQ(p.extension().native(), s.extension().native());
        EXPECT_EQ(p.has_root_name(), s.has_root_name());
        EXPECT_EQ(p.has_root_directory(), s.has_root_directory());
        EXPECT_EQ(p.has_relative_path(), s.has_relative_path());
        EXPECT_EQ(p.has_parent_path(), s.has_parent_path());
        EXPECT_EQ(p.has_filename(), s.has_filename());
        EXPECT_EQ(p.is_absolute(), s.is_absolute());
        EXPECT_EQ(parts(p), parts(s));
        // These members change the path in place, so each works on a copy and p and s stay as they
        // were. With or without its dot, bak must give the same result: a/b.txt becomes a/b.bak.
        EXPECT_EQ(Path(p).remove_filename().native(), fs::path(s).remove_filename().native());
        EXPECT_EQ(Path(p).replace_extension(".bak").native(), fs::path(s).replace_extension(".bak").native());
        EXPECT_EQ(Path(p).replace_extension("bak").native(), fs::path(s).replace_extension("bak").native());
        EXPECT_EQ(Path(p).replace_extension().native(), fs::path(s).replace_extension().native());
        EXPECT_EQ(Path(p).replace_filename("n.txt").native(), fs::path(s).replace_filename("n.txt").native());
    }
}

TEST(Path, JoinsAndOrderAsTheStandardLibrary) {
    for (const char* left : SAMPLES) {
        for (const char* right : SAMPLES) {
            SCOPED_TRACE(std::string(left) + " | " + right);
            const Path a = path_from_utf8(left);
            const Path b = path_from_utf8(right);
            const fs::path sa(a.native());
            const fs::path sb(b.native());
            // Joining is more than gluing: a joined with /a is just /a, and a joined with an empty
            // path gains a trailing separator.
            EXPECT_EQ((a / b).native(), (sa / sb).native());
            const int c = a.compare(b);
            const int sc = sa.compare(sb);
            // The standard fixes the sign of compare, not its size, so only less, equal and
            // greater are matched.
            EXPECT_EQ(c < 0, sc < 0);
            EXPECT_EQ(c == 0, sc == 0);
            EXPECT_EQ(a == b, sa == sb);
        }
    }
}

TEST(Path, NarrowTextIsUtf8) {
    // On Windows std::filesystem reads narrow text in the system's code page. Path must read it as
    // UTF-8, so the plain literals and path_from_utf8 have to give the same path.
    const Path p = Path("Spiele") / "Größe \xE2\x9C\x93";
    EXPECT_EQ(display_path(p.filename()), "Größe \xE2\x9C\x93");
    EXPECT_EQ(p, path_from_utf8("Spiele") / path_from_utf8("Größe \xE2\x9C\x93"));
}

// The folder operations against what std::filesystem finds on the disk.
TEST(Files, FoldersAndFiles) {
    test::TempDir dir;
    const Path root = dir.path();
    std::error_code ec;
    EXPECT_TRUE(files::create_directories(root / "a" / "b" / "c", ec));
    EXPECT_FALSE(ec);
    EXPECT_TRUE(fs::is_directory(root / "a" / "b" / "c"));
    // False with a clear ec means there was nothing to create; a real failure shows in ec, so the
    // result alone does not tell.
    EXPECT_FALSE(files::create_directories(root / "a" / "b", ec));  // there already
    EXPECT_FALSE(ec);
    EXPECT_TRUE(files::is_directory(root / "a", ec));
    EXPECT_FALSE(files::is_regular_file(root / "a", ec));

    ASSERT_TRUE(os::write_file_flushed(root / "a" / "f.txt", "12345"));
    EXPECT_EQ(files::file_size(root / "a" / "f.txt", ec), 5u);
    EXPECT_FALSE(ec);
    EXPECT_TRUE(files::is_regular_file(root / "a" / "f.txt", ec));
    files::file_size(root / "a", ec);
    EXPECT_TRUE(ec);  // a folder has no file size
    files::create_directories(root / "a" / "f.txt" / "x", ec);
    EXPECT_TRUE(ec);  // a file is in the way

    // exists takes a missing path as a plain no and leaves ec clear, while status gives not_found
    // and sets ec as well.
    EXPECT_FALSE(files::exists(root / "missing", ec));
    EXPECT_FALSE(ec);
    EXPECT_EQ(files::status(root / "missing", ec).type(), files::file_type::not_found);
    EXPECT_TRUE(ec);
    EXPECT_EQ(files::symlink_status(root / "missing" / "deeper", ec).type(), files::file_type::not_found);

    std::vector<Path> listed;
    for (files::directory_iterator it(root / "a", ec), end; !ec && it != end; it.increment(ec))
        listed.push_back(it->path());
    EXPECT_FALSE(ec);
    // A directory is listed in no fixed order.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<fs::path>{root / "a" / "b", root / "a" / "f.txt"}));
    // A missing folder and an empty one both give the end iterator at once; ec alone tells them
    // apart.
    files::directory_iterator none(root / "missing", ec);
    EXPECT_TRUE(ec);
    EXPECT_TRUE(none == files::directory_iterator());
    files::directory_iterator empty(root / "a" / "b" / "c", ec);
    EXPECT_FALSE(ec);
    EXPECT_TRUE(empty == files::directory_iterator());

    EXPECT_FALSE(files::remove(root / "a" / "b", ec));  // not empty
    EXPECT_TRUE(ec);
    EXPECT_TRUE(files::remove(root / "a" / "f.txt", ec));
    EXPECT_FALSE(fs::exists(root / "a" / "f.txt"));
    EXPECT_TRUE(files::remove(root / "a" / "b" / "c", ec));
    EXPECT_FALSE(files::remove(root / "a" / "b" / "c", ec));  // gone already
    EXPECT_FALSE(ec);
}

// A whole tree goes; a link inside it goes as the link, and what it points
// at stays.
TEST(Files, RemoveAllKeepsWhatALinkPointsAt) {
    test::TempDir dir;
    const Path root = dir.path();
    std::error_code ec;
    ASSERT_TRUE(files::create_directories(root / "tree" / "deep" / "deeper", ec));
    ASSERT_TRUE(files::create_directories(root / "outside", ec));
    ASSERT_TRUE(os::write_file_flushed(root / "tree" / "deep" / "f.txt", "x"));
    ASSERT_TRUE(os::write_file_flushed(root / "outside" / "keep.txt", "kept"));
    // An error code of its own, as the system may refuse to make a link; the count below then goes
    // without it.
    std::error_code link_ec;
    fs::create_directory_symlink(fs::path(root / "outside"), fs::path(root / "tree" / "link"), link_ec);

    // tree, deep, deeper and f.txt make 4, and the link itself makes 5. Following the link would
    // have deleted keep.txt.
    EXPECT_EQ(files::remove_all(root / "tree", ec), link_ec ? 4u : 5u);
    EXPECT_FALSE(ec);
    EXPECT_FALSE(fs::exists(fs::path(root / "tree")));
    EXPECT_TRUE(fs::exists(fs::path(root / "outside" / "keep.txt")));
    EXPECT_EQ(files::remove_all(root / "tree", ec), 0u);  // nothing there
    EXPECT_FALSE(ec);
}

}  // namespace
}  // namespace qmr
