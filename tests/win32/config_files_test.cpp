// settings.txt and input.txt shared with others: a second launcher, a
// program holding the file at start-up, a backup that cannot be made.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/path.h"
#include "config/kv.h"
#include "launcher/win32/window/app.h"
#include "launcher/win32/window/launcher_window.h"
#include "tests/support/temp_dir.h"
#include "tests/win32/canned_launcher.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"

namespace qmr::win32 {
namespace {

namespace fs = std::filesystem;

// Checks that running launchers neither lose nor overwrite what stands in settings.txt and
// input.txt. Each test prepares the files under home, starts one or two sessions, drives them with
// window messages, and compares the status line, the settings in memory and the contents on disk.
// Where reading at start-up is the subject, the files must be written before start(). A running
// launcher picks up outside changes on WM_ACTIVATE, so tests send it by hand. A held file is free
// again when its handle leaves scope.
struct HandleCloser {
    void operator()(HANDLE h) const { CloseHandle(h); }
};
using ScopedHandle = std::unique_ptr<void, HandleCloser>;

// Opens the file without sharing, as backup and antivirus tools do.
ScopedHandle hold_without_sharing(const fs::path& path) {
    // A share mode of 0 makes other attempts to read or write the file fail until this handle is
    // closed.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, which a unique_ptr would take for an
    // owned handle. Null makes the ASSERT_TRUE on the result work.
    return ScopedHandle(h == INVALID_HANDLE_VALUE ? nullptr : h);
}

bool starts_with(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }
bool ends_with(std::string_view text, std::string_view end) {
    // The size check comes first because the subtraction is unsigned: a shorter text would wrap
    // round and substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Two launchers at once: each test keeps its own pair of windows.
class ConfigFilesTest : public test::LauncherTest {
protected:
    std::unique_ptr<LauncherSession> start() {
        auto started = test::start_launcher_canned({"qmr-launcher.exe"});
        EXPECT_TRUE(started);
        return started;
    }
    static void choose(LauncherSession& s, int id, int position) {
        HWND list = GetDlgItem(s.window(), id);
        // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a player's choice
        // would cause is sent separately.
        SendMessageW(list, CB_SETCURSEL, position, 0);
        SendMessageW(s.window(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    }
    static std::string status(LauncherSession& s) { return window_text(GetDlgItem(s.window(), ID_STATUS)); }
    // Reads from disk, so it shows what was really saved and not what either session holds in
    // memory.
    Settings saved() { return load_settings(home / "settings.txt").settings; }

    std::unique_ptr<LauncherSession> first, second;
};

TEST_F(ConfigFilesTest, TwoLaunchersKeepEachOthersChoices) {
    first = start();
    second = start();
    choose(*first, ID_FRAME_CAP_LIST, 1);     // 60 fps
    choose(*second, ID_DISPLAY_MODE_LIST, 1);  // borderless, from a launcher that never saw 60 fps
    // The second launcher still had the old frame cap in memory when it saved. Writing all of its
    // settings would have undone the 60 fps.
    EXPECT_EQ(saved().frame_cap, FrameCap::fps60);
    EXPECT_EQ(saved().display_mode, WindowMode::borderless);

    // Coming back to the first launcher shows the second one's choice.
    SendMessageW(first->window(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(first->state()->settings.display_mode, WindowMode::borderless);
    EXPECT_EQ(SendMessageW(GetDlgItem(first->window(), ID_DISPLAY_MODE_LIST), CB_GETCURSEL, 0, 0), 1);
    choose(*first, ID_FRAME_CAP_LIST, 0);
    EXPECT_EQ(saved().display_mode, WindowMode::borderless);
}

TEST_F(ConfigFilesTest, AFileHeldAtStartUpIsNeverReset) {
    const std::string mine = "# mine\r\nvolume = 40\r\nupscaler = fsr\r\n";
    test::write_file(home / "settings.txt", mine);
    {
        // Held before start(), so the very first read fails.
        ScopedHandle held = hold_without_sharing(home / "settings.txt");
        ASSERT_TRUE(held);
        first = start();
        const std::string text = status(*first);
        // The system's own reason stands in the middle and can vary, so only the start and the end
        // are compared.
        EXPECT_TRUE(starts_with(text, "Could not read " + display_path(home / "settings.txt") + ": ")) << text;
        EXPECT_TRUE(ends_with(text, ". Changes are saved when it can be read again.")) << text;

        // Still held: the choice cannot be saved and waits.
        choose(*first, ID_FRAME_CAP_LIST, 1);
        EXPECT_TRUE(starts_with(status(*first), "Could not save " + display_path(home / "settings.txt") + ": "));
    }
    EXPECT_EQ(test::read_file(home / "settings.txt"), mine);

    // Back in the launcher: the file's values appear, the waiting choice stays.
    SendMessageW(first->window(), WM_ACTIVATE, WA_ACTIVE, 0);
    // Two sources are merged here: volume 40 comes from the file, 60 fps from the choice that
    // could not be saved.
    EXPECT_EQ(first->state()->settings.volume, 40u);
    EXPECT_EQ(SendMessageW(GetDlgItem(first->window(), ID_VOLUME_SLIDER), TBM_GETPOS, 0, 0), 40);
    EXPECT_EQ(first->state()->settings.frame_cap, FrameCap::fps60);

    // This choice causes a save that must hold all four values: volume and upscaler from the file,
    // the frame cap that waited, and the new display mode.
    choose(*first, ID_DISPLAY_MODE_LIST, 1);
    const Settings now = saved();
    EXPECT_EQ(now.volume, 40u);
    EXPECT_EQ(now.game_settings.at("upscaler"), "fsr");
    EXPECT_EQ(now.frame_cap, FrameCap::fps60);
    EXPECT_EQ(now.display_mode, WindowMode::borderless);
}

// Far larger than any settings.txt (sparse: only its start takes room).
TEST_F(ConfigFilesTest, AFileLargerThan16MiBIsLeftAsItIs) {
    const fs::path path = home / "settings.txt";
    const std::string mine = "# mine\r\nvolume = 40\r\n";
    test::write_file(path, mine);
    // One byte over the limit. Growing the file pads it with zeros, so the last check compares
    // only the first mine.size() bytes.
    fs::resize_file(path, MAX_DOCUMENT_BYTES + 1);
    const std::string why = display_path(path) + ": it is larger than 16 MiB, so the launcher leaves it as it is";
    first = start();
    EXPECT_EQ(status(*first), "Could not read " + why + ". Changes are saved when it can be read again.");
    // The readable volume = 40 at the start is not taken either: a refused file counts as a whole.
    EXPECT_EQ(first->state()->settings, default_settings());

    choose(*first, ID_FRAME_CAP_LIST, 1);
    EXPECT_EQ(status(*first), "Could not save " + why);
    EXPECT_EQ(fs::file_size(path), MAX_DOCUMENT_BYTES + 1);
    EXPECT_EQ(test::read_file(path).substr(0, mine.size()), mine);
}

TEST_F(ConfigFilesTest, ResetOnlyWhatItCouldBackUp) {
    const std::string settings = "volume = 40\r\n";
    const std::string bindings = "# keys\r\nmouse_look = off\r\n";
    test::write_file(home / "settings.txt", settings);
    test::write_file(home / "input.txt", bindings);
    // A directory under the backup's name makes that one backup fail, while input.txt can still be
    // copied.
    fs::create_directories(home / "settings.txt.bak");
    first = start();
    {
        test::MessageBoxAnswerer answers({{IDOK, nullptr}});
        SendMessageW(first->window(), WM_COMMAND, ID_RESET, 0);
    }
    const std::string text = status(*first);
    EXPECT_TRUE(starts_with(text, "Could not keep " + display_path(home / "settings.txt.bak") + ": ")) << text;
    EXPECT_TRUE(ends_with(text, ". Only the key bindings were reset.")) << text;
    EXPECT_EQ(test::read_file(home / "settings.txt"), settings);
    EXPECT_EQ(first->state()->settings.volume, 40u);
    EXPECT_EQ(test::read_file(home / "input.txt.bak"), bindings);
    // The file said off, so true shows that the defaults were written.
    EXPECT_TRUE(load_bindings(home / "input.txt").config.mouse_look);

    // Nothing can be backed up: nothing changes.
    fs::create_directories(home / "input.txt.bak.x");
    // The first reset left a file here, which must go before the directory can take its name.
    fs::remove(home / "input.txt.bak");
    fs::rename(home / "input.txt.bak.x", home / "input.txt.bak");
    const std::string reset_bindings = test::read_file(home / "input.txt");
    {
        test::MessageBoxAnswerer answers({{IDOK, nullptr}});
        SendMessageW(first->window(), WM_COMMAND, ID_RESET, 0);
    }
    EXPECT_TRUE(ends_with(status(*first), ". Nothing was reset.")) << status(*first);
    EXPECT_EQ(test::read_file(home / "settings.txt"), settings);
    EXPECT_EQ(test::read_file(home / "input.txt"), reset_bindings);
}

}  // namespace
}  // namespace qmr::win32
