// Carry-over and moving as a player's Windows sees them: drive letters,
// backslashes, the extended-length form of canonical paths and junctions.
#include <windows.h>
#include <commctrl.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/os.h"
#include "base/path.h"
#include "launcher/files/carry_over.h"
#include "launcher/files/move_folder.h"
#include "launcher/win32/window/app.h"
#include "launcher/win32/window/carry_over_window.h"
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/window/launcher_window.h"
#include "texts/texts.h"
#include "tests/support/temp_dir.h"
#include "tests/win32/canned_launcher.h"
#include "tests/win32/ui_driver.h"
#include "tests/win32/win32_support.h"

namespace qmr {
namespace {

// The labels as the English texts read.
std::vector<std::string> english_labels(const std::vector<Text>& labels) {
    std::vector<std::string> names;
    for (const Text label : labels) names.emplace_back(english_text(label));
    return names;
}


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
    ASSERT_TRUE(r) << words(r.error());
    // save-backups is only a link, so it is neither copied nor named.
    EXPECT_EQ(english_labels(r->labels), (std::vector<std::string>{"settings", "saves"})) << link.kind();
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
    EXPECT_EQ(words(r.error()), display_path(inst) + "\\game exists already");
    EXPECT_EQ(test::read_file(old / "game" / "CUSA90001" / "eboot.bin"), "game");

    r = move_folder(path_from_utf8(display_path(old) + "\\game\\CUSA90001\\"), inst);
    ASSERT_TRUE(r) << words(r.error());
    EXPECT_EQ(*r, inst / "CUSA90001");
    EXPECT_EQ(test::read_file(inst / "CUSA90001" / "eboot.bin"), "game");

    r = move_folder(path_from_utf8("D:\\"), inst);
    ASSERT_FALSE(r);
    EXPECT_EQ(words(r.error()), "D:\\: no folder name");

    // A rename's own failure comes with the system's text.
    r = move_folder(old / "missing", inst);
    ASSERT_FALSE(r);
    EXPECT_FALSE(words(r.error()).empty());
    EXPECT_EQ(words(r.error()).find("exists already"), std::string::npos);
}

// Wine shows a host's folder link as a plain folder, so the copy cannot tell
// it from one; it must still stop where the loop comes back round.
TEST(CarryOverWin, HostLinkLoopIsNotFollowed) {
    const fs::path saves = os::executable_path().parent_path().parent_path() / "link-loop" / "saves";
    if (!fs::exists(saves / "inner" / "up" / "slot.bin"))
        GTEST_SKIP() << "the build made no link loop in " << display_path(saves);
    EXPECT_EQ(tree_size(saves), 8u);
    test::TempDir dir;
    ASSERT_TRUE(copy_tree(saves, dir / "saves"));
    EXPECT_EQ(test::read_file(dir / "saves" / "slot.bin"), "save");
    EXPECT_EQ(test::read_file(dir / "saves" / "inner" / "more.bin"), "more");
    EXPECT_FALSE(fs::exists(dir / "saves" / "inner" / "up"));
}

// A launcher that ended while it held the carry-over lock, as a crash would
// end it, leaves the lock abandoned; the next start takes it over at once.
TEST(CarryOverWin, LockLeftByACrashedLauncherDoesNotBlock) {
    test::TempDir home;
    test::ScopedEnv env;
    env.set("QMR_HOME", home.path());
    const std::wstring name = win32::carry_over_lock_name(os::executable_path().parent_path());
    HANDLE left = nullptr;
    std::thread([&] { left = CreateMutexW(nullptr, TRUE, name.c_str()); }).join();
    ASSERT_NE(left, nullptr);

    auto session = test::start_launcher_canned({"qmr-launcher.exe"});
    ASSERT_TRUE(session);
    EXPECT_TRUE(IsWindowVisible(session->window()));
    session.reset();
    test::discard_quit();
    // The lock was given back: nobody waits on it now.
    EXPECT_EQ(WaitForSingleObject(left, 0), WAIT_OBJECT_0);
    ReleaseMutex(left);
    CloseHandle(left);
}

// Big enough that copying them takes Wine two seconds or more here; sparse,
// so only the copies take room on the disk. Several files, as Wine's file
// copy tells no progress within a file (Windows' does).
constexpr uintmax_t SLOW_SAVE_BYTES = uintmax_t{32} << 20;
constexpr int SLOW_SAVES = 4;
constexpr uintmax_t SLOW_CACHE_BYTES = uintmax_t{256} << 20;
constexpr DWORD WAIT_MS = 60000;

uintmax_t size_of(const fs::path& p) {
    std::error_code ec;
    const uintmax_t n = fs::file_size(p, ec);
    return ec ? 0 : n;
}

void write_sparse(const fs::path& p, uintmax_t size) {
    test::write_file(p, "");
    fs::resize_file(p, size);
}

// The real launcher in a new install beside a portable old one with large
// saves and shader cache, started twice, as a player who sees nothing clicks
// again.
TEST(CarryOverWin, SlowCarryOverShowsProgressAndIsNotDoubled) {
    test::TempDir dir;
    test::ScopedEnv env;
    env.unset("QMR_HOME");
    env.set("APPDATA", dir / "roaming");
    env.set("LOCALAPPDATA", dir / "local-appdata");
    const fs::path old = dir / "Port-0.7";
    test::write_file(old / "qmr.exe", "MZ");
    test::write_file(old / "portable.txt", "");
    test::write_file(old / "user" / "settings.txt", "volume = 40\r\n");
    for (int i = 0; i < SLOW_SAVES; ++i)
        write_sparse(old / "user" / "saves" / ("slot" + std::to_string(i) + ".bin"), SLOW_SAVE_BYTES);
    write_sparse(old / "user" / "pipeline-cache.bin", SLOW_CACHE_BYTES);
    const fs::path inst = dir / "Port-0.8";
    fs::create_directories(inst);
    fs::copy_file(test::launcher_exe(), inst / "qmr-launcher.exe");
    const fs::path cache = inst / "user" / "pipeline-cache.bin";
    const auto copying = [&] { return size_of(cache) < SLOW_CACHE_BYTES; };

    const ULONGLONG started = GetTickCount64();
    test::ScopedProcess first = test::start_process(inst / "qmr-launcher.exe", L"");
    ASSERT_TRUE(first);
    HWND progress = test::wait_for_window(win32::CARRY_OVER_CLASS, first.pid(), WAIT_MS);
    ASSERT_NE(progress, nullptr);
    const ULONGLONG shown = GetTickCount64();
    EXPECT_EQ(test::wait_for_window(L"qmr_launcher", first.pid(), 0), nullptr);  // the main window comes after
    EXPECT_EQ(win32::window_text(GetDlgItem(progress, 1)),
              "Carrying over your data from " + display_path(old) + "...");
    ASSERT_TRUE(copying()) << "the copy is too quick to test here";

    test::ScopedProcess second = test::start_process(inst / "qmr-launcher.exe", L"");
    ASSERT_TRUE(second);

    // While the first launcher copies, its window answers and its bar follows
    // the bytes; the second shows nothing.
    HWND bar = GetDlgItem(progress, 2);
    bool bar_moved = false;
    bool second_shown_early = false;
    EXPECT_TRUE(test::pump_until([&] {
        // The window goes when the copy ends: only while it copies must it answer.
        DWORD_PTR at = 0;
        const bool answered =
            SendMessageTimeoutW(bar, PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT, 20000, &at);
        const bool second_shown = test::wait_for_window(L"qmr_launcher", second.pid(), 0) != nullptr;
        if (!copying()) return true;
        EXPECT_TRUE(answered) << "the carry-over window did not answer while it copied";
        bar_moved = bar_moved || (at > 0 && at < 1000);
        second_shown_early = second_shown_early || second_shown;
        return false;
    }, WAIT_MS));
    EXPECT_TRUE(bar_moved);
    EXPECT_FALSE(second_shown_early);

    HWND first_main = test::wait_for_window(L"qmr_launcher", first.pid(), WAIT_MS);
    ASSERT_NE(first_main, nullptr);
    const ULONGLONG done = GetTickCount64();
    EXPECT_EQ(win32::window_text(GetDlgItem(first_main, win32::ID_STATUS)),
              "Carried over from " + display_path(old) + ": settings, saves, shader cache.");
    // The progress window goes once the main window shows.
    EXPECT_TRUE(test::pump_until([&] { return !IsWindow(progress); }, WAIT_MS));

    // The second launcher waited for the first and then found the data there:
    // it copied nothing.
    HWND second_main = test::wait_for_window(L"qmr_launcher", second.pid(), WAIT_MS);
    ASSERT_NE(second_main, nullptr);
    EXPECT_EQ(win32::window_text(GetDlgItem(second_main, win32::ID_STATUS)), "");
    EXPECT_EQ(size_of(cache), SLOW_CACHE_BYTES);
    std::printf("carry-over window after %llu ms, main window after %llu ms\n",
                static_cast<unsigned long long>(shown - started), static_cast<unsigned long long>(done - started));

    PostMessageW(first_main, WM_CLOSE, 0, 0);
    PostMessageW(second_main, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.wait(WAIT_MS), 0u);
    EXPECT_EQ(second.wait(WAIT_MS), 0u);
}

// The launcher ended from outside while it copies, as a log-off or a power
// cut ends it: no save is left half-copied under its own name, and the next
// start finishes the carry-over from the same install.
TEST(CarryOverWin, CarryOverEndedHalfwayIsFinishedByTheNextStart) {
    test::TempDir dir;
    test::ScopedEnv env;
    env.unset("QMR_HOME");
    env.set("APPDATA", dir / "roaming");
    env.set("LOCALAPPDATA", dir / "local-appdata");
    const fs::path old = dir / "Port-0.7";
    test::write_file(old / "qmr.exe", "MZ");
    test::write_file(old / "portable.txt", "");
    test::write_file(old / "user" / "settings.txt", "volume = 40\r\n");
    std::vector<fs::path> big;
    for (int i = 0; i < SLOW_SAVES; ++i) big.push_back(fs::path("saves") / ("slot" + std::to_string(i) + ".bin"));
    big.push_back("pipeline-cache.bin");
    for (const fs::path& name : big) {
        const uintmax_t size = name == "pipeline-cache.bin" ? SLOW_CACHE_BYTES : SLOW_SAVE_BYTES;
        write_sparse(old / "user" / name, size);
        test::write_at(old / "user" / name, size - 8, display_path(name.filename()).substr(0, 8));  // its own last bytes
    }
    const fs::path inst = dir / "Port-0.8";
    const fs::path user = inst / "user";
    fs::create_directories(inst);
    fs::copy_file(test::launcher_exe(), inst / "qmr-launcher.exe");

    {
        test::ScopedProcess first = test::start_process(inst / "qmr-launcher.exe", L"");
        ASSERT_TRUE(first);
        ASSERT_TRUE(test::pump_until([&] { return fs::exists(user / "saves.carrying-over"); }, WAIT_MS));
        ASSERT_TRUE(TerminateProcess(first.handle(), 1));
        EXPECT_EQ(first.wait(WAIT_MS), 1u);
    }
    ASSERT_TRUE(fs::exists(user / "carry-over.txt")) << "the copy is too quick to test here";
    EXPECT_FALSE(fs::exists(user / "settings.txt"));
    EXPECT_FALSE(fs::exists(user / "saves"));

    test::ScopedProcess next = test::start_process(inst / "qmr-launcher.exe", L"");
    ASSERT_TRUE(next);
    HWND main = test::wait_for_window(L"qmr_launcher", next.pid(), WAIT_MS);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(win32::window_text(GetDlgItem(main, win32::ID_STATUS)),
              "Carried over from " + display_path(old) + ": settings, saves, shader cache.");
    for (const fs::path& name : big) {
        SCOPED_TRACE(display_path(name));
        EXPECT_EQ(size_of(user / name), size_of(old / "user" / name));
        std::string last(8, '\0');
        std::ifstream(user / name, std::ios::binary).seekg(-8, std::ios::end).read(last.data(), 8);
        EXPECT_EQ(last, display_path(name.filename()).substr(0, 8));
    }
    EXPECT_EQ(test::read_file(user / "settings.txt"), "volume = 40\r\n");
    for (const char* gone : {"carry-over.txt", "saves.carrying-over", "pipeline-cache.bin.carrying-over",
                             "settings.txt.carrying-over"})
        EXPECT_FALSE(fs::exists(user / gone)) << gone;
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(next.wait(WAIT_MS), 0u);
}

}  // namespace
}  // namespace qmr
