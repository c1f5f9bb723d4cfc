// Carry-over and moving as a player's Windows sees them: drive letters,
// backslashes, the extended-length form of canonical paths and junctions.
#include <windows.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/os.h"
#include "base/path.h"
#include "launcher/carry_over.h"
#include "launcher/move_folder.h"
#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

namespace fs = std::filesystem;

// The mount-point form of REPARSE_DATA_BUFFER, which user-mode headers lack.
struct MountPointHeader {
    DWORD tag;
    WORD data_length;
    WORD reserved;
    WORD substitute_offset;
    WORD substitute_length;
    WORD print_offset;
    WORD print_length;
};

// Makes link a junction to target, the way mklink /J does.
bool make_junction(const fs::path& link, const fs::path& target) {
    std::error_code ec;
    if (!fs::create_directory(link, ec)) return false;
    const std::wstring substitute = L"\\??\\" + fs::absolute(target).wstring();
    const std::wstring print = fs::absolute(target).wstring();
    const size_t names = (substitute.size() + 1 + print.size() + 1) * sizeof(wchar_t);
    std::vector<char> buffer(sizeof(MountPointHeader) + names, 0);
    MountPointHeader header{};
    header.tag = IO_REPARSE_TAG_MOUNT_POINT;
    header.data_length = static_cast<WORD>(8 + names);
    header.substitute_length = static_cast<WORD>(substitute.size() * sizeof(wchar_t));
    header.print_offset = static_cast<WORD>((substitute.size() + 1) * sizeof(wchar_t));
    header.print_length = static_cast<WORD>(print.size() * sizeof(wchar_t));
    std::memcpy(buffer.data(), &header, sizeof header);
    std::memcpy(buffer.data() + sizeof header, substitute.c_str(), (substitute.size() + 1) * sizeof(wchar_t));
    std::memcpy(buffer.data() + sizeof header + header.print_offset, print.c_str(),
                (print.size() + 1) * sizeof(wchar_t));

    HANDLE h = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        RemoveDirectoryW(link.c_str());
        return false;
    }
    DWORD returned = 0;
    const BOOL ok = DeviceIoControl(h, FSCTL_SET_REPARSE_POINT, buffer.data(), static_cast<DWORD>(buffer.size()),
                                    nullptr, 0, &returned, nullptr);
    CloseHandle(h);
    if (!ok) RemoveDirectoryW(link.c_str());
    return ok;
}

bool is_reparse_point(const fs::path& p) {
    const DWORD attributes = GetFileAttributesW(p.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A junction, or else a directory symbolic link; both are name surrogates the
// launcher must not follow while copying. Wine 8 refuses to set reparse points
// (ERROR_NOT_SUPPORTED) and its CreateSymbolicLinkW reports success without
// making anything, so what was made is checked.
class FolderLink {
public:
    FolderLink(const fs::path& link, const fs::path& target) : link_(link) {
        if (make_junction(link, target)) {
            kind_ = "junction";
        } else if (CreateSymbolicLinkW(link.c_str(), fs::absolute(target).c_str(),
                                       SYMBOLIC_LINK_FLAG_DIRECTORY |
                                           SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
                   is_reparse_point(link)) {
            kind_ = "symbolic link";
        }
    }
    // Removes the link itself; the temporary folder's clean-up must not walk
    // through it.
    ~FolderLink() {
        if (!kind_.empty()) RemoveDirectoryW(link_.c_str());
    }
    bool made() const { return !kind_.empty(); }
    const std::string& kind() const { return kind_; }

private:
    fs::path link_;
    std::string kind_;
};

#define REQUIRE_LINK(link)                                                                         \
    if (!(link).made())                                                                            \
    GTEST_SKIP() << "this system makes neither junctions nor directory symbolic links (Wine 8 "  \
                    "refuses FSCTL_SET_REPARSE_POINT and only pretends to make symbolic links)"

bool is_drive_path(const fs::path& p) {
    const std::wstring& s = p.native();
    return s.size() >= 3 && iswalpha(s[0]) && s[1] == L':' && s[2] == L'\\';
}

TEST(CarryOverWin, CanonicalDrivePathsLoseTheExtendedPrefix) {
    test::TempDir dir;
    test::write_file(dir / "Port-0.8" / "qmr.exe", "MZ");
    const auto raw = os::canonicalize(dir / "Port-0.8");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->native().rfind(L"\\\\?\\", 0), 0u) << display_path(*raw);

    const fs::path c = canonical_path(dir / "Port-0.8");
    EXPECT_TRUE(is_drive_path(c)) << display_path(c);
    EXPECT_EQ(c.native(), raw->native().substr(4));
    // Forward slashes, dots and a different case give the same folder.
    const fs::path odd = path_from_utf8(display_path(dir.path()) + "/PORT-0.8/./../Port-0.8/");
    EXPECT_EQ(canonical_path(odd), c);
    // What cannot be resolved stays as it was.
    EXPECT_EQ(canonical_path(dir / "missing" / "x"), dir / "missing" / "x");
}

TEST(CarryOverWin, OnlyDrivePathsLoseThePrefix) {
    const struct {
        std::wstring in;
        std::wstring out;
    } cases[] = {
        {L"\\\\?\\C:\\Games\\Port-0.8", L"C:\\Games\\Port-0.8"},
        {L"\\\\?\\D:\\", L"D:\\"},
        {L"\\\\?\\UNC\\server\\share\\Port-0.8", L"\\\\?\\UNC\\server\\share\\Port-0.8"},
        {L"\\\\?\\Volume{12345678-0000-0000-0000-000000000000}\\x",
         L"\\\\?\\Volume{12345678-0000-0000-0000-000000000000}\\x"},
        // A name that is not valid UTF-16 keeps the long form.
        {std::wstring(L"\\\\?\\C:\\bad") + wchar_t(0xD800), std::wstring(L"\\\\?\\C:\\bad") + wchar_t(0xD800)},
        {L"\\\\?\\", L"\\\\?\\"},
        {L"\\\\.\\C:\\x", L"\\\\.\\C:\\x"},
        {L"C:\\Games", L"C:\\Games"},
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(without_drive_prefix(fs::path(c.in)).native(), c.out) << display_path(c.in);
}

TEST(CarryOverWin, JunctionsAreNotCopied) {
    test::TempDir dir;
    test::write_file(dir / "elsewhere" / "big.bin", "not ours");
    test::write_file(dir / "old" / "settings.txt", "volume = 5\r\n");
    test::write_file(dir / "old" / "saves" / "slot.bin", "save");
    FolderLink link(dir / "old" / "saves" / "linked", dir / "elsewhere");
    REQUIRE_LINK(link);
    FolderLink backups(dir / "old" / "save-backups", dir / "elsewhere");
    ASSERT_TRUE(backups.made());
    EXPECT_TRUE(os::is_link(dir / "old" / "saves" / "linked")) << link.kind();

    const fs::path inst = dir / "new";
    const FolderLayout current{inst, inst, inst, inst / "game", LayoutKind::Portable};
    const Result<CarryOverResult> r = carry_over(current, {dir / "old", dir / "old", dir / "old", dir / "game", true});
    ASSERT_TRUE(r) << r.error().text;
    // save-backups is only a link, so it is neither copied nor named.
    EXPECT_EQ(r->labels, (std::vector<std::string>{"settings", "saves"})) << link.kind();
    EXPECT_EQ(test::read_file(inst / "saves" / "slot.bin"), "save");
    EXPECT_EQ(GetFileAttributesW((inst / "saves" / "linked").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW((inst / "save-backups").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(test::read_file(dir / "elsewhere" / "big.bin"), "not ours");
}

TEST(CarryOverWin, OtherVersionFolderSeenThroughAJunction) {
    test::TempDir dir;
    const fs::path old = dir / "Port-0.7";
    const fs::path inst = dir / "Port-0.8";
    test::write_file(old / "qmr.exe", "MZ");
    test::write_file(inst / "qmr-launcher.exe", "MZ");
    fs::create_directories(old / "game" / "CUSA90001");
    fs::create_directories(inst / "game" / "CUSA90001");

    const auto found = find_other_version_folder(old / "game" / "CUSA90001", inst);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, canonical_path(old));
    EXPECT_TRUE(is_drive_path(*found)) << display_path(*found);
    // This version's own folder, named in another case and with forward slashes.
    EXPECT_FALSE(find_other_version_folder(inst / "game" / "CUSA90001",
                                           path_from_utf8(display_path(dir.path()) + "/port-0.8")));

    fs::create_directories(dir / "games");
    FolderLink link(dir / "games" / "quillmoor", old / "game");
    REQUIRE_LINK(link);
    const auto through = find_other_version_folder(dir / "games" / "quillmoor" / "CUSA90001", inst);
    ASSERT_TRUE(through) << link.kind();
    EXPECT_EQ(*through, canonical_path(old));
}

TEST(CarryOverWin, MoveFolderWithDrivePaths) {
    test::TempDir dir;
    const fs::path old = canonical_path(dir.path()) / "Port-0.7";
    const fs::path inst = canonical_path(dir.path()) / "Port-0.8";
    ASSERT_TRUE(is_drive_path(old)) << display_path(old);
    test::write_file(old / "game" / "CUSA90001" / "eboot.bin", "game");
    test::write_file(inst / "game" / "keep.bin", "mine");

    Result<fs::path> r = move_folder(old / "game", inst);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text, display_path(inst) + "\\game exists already");
    EXPECT_EQ(test::read_file(old / "game" / "CUSA90001" / "eboot.bin"), "game");

    r = move_folder(path_from_utf8(display_path(old) + "\\game\\CUSA90001\\"), inst);
    ASSERT_TRUE(r) << r.error().text;
    EXPECT_EQ(*r, inst / "CUSA90001");
    EXPECT_EQ(test::read_file(inst / "CUSA90001" / "eboot.bin"), "game");

    r = move_folder(path_from_utf8("D:\\"), inst);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text, "D:\\: no folder name");

    // A rename's own failure comes with the system's text.
    r = move_folder(old / "missing", inst);
    ASSERT_FALSE(r);
    EXPECT_FALSE(r.error().text.empty());
    EXPECT_EQ(r.error().text.find("exists already"), std::string::npos);
}

}  // namespace
}  // namespace qmr
