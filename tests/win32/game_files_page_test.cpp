// The Game files page in the real main window, with game folders on disk.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/path.h"
#include "config/trophy.h"
#include "launcher/model/game_files_model.h"
#include "launcher/win32/window/app.h"
#include "launcher/win32/window/launcher_window.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/temp_dir.h"
#include "tests/support/trophy_fixtures.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"

namespace qmr::win32 {
namespace {

namespace fs = std::filesystem;

// Drives the launcher's main window as a player would: fills the edits, sends the button and list
// commands, then compares the status texts, the control states and the files written. Game and
// update folders are built under dir, while settings.txt and trophy-key.txt are read back from
// home. A test that needs a settings file in place writes it before start(). Text put in an edit
// takes effect when a command such as ID_CHECK or ID_SAVE_KEY follows, so the order of these calls
// matters.
constexpr TrophyKey KEY{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                        0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
// Goes into both the trophy file and the npbind file of the fixture game, so that the two agree.
constexpr std::string_view NP_ID = "NPWR12345_00";

class GameFilesPageTest : public test::LauncherTest {
protected:
    void type(int id, std::string_view text) { set_window_text(control(id), text); }
    // Two separate texts: this one belongs to the page and tells the result of a folder check,
    // while status() reads the window's own line, where saving a language or a key reports.
    std::string page_status() { return window_text(control(ID_GAME_STATUS)); }
    std::string status() { return window_text(control(ID_STATUS)); }
    std::vector<std::string> languages() {
        std::vector<std::string> names;
        HWND list = control(ID_LANGUAGE);
        const LRESULT n = SendMessageW(list, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < n; ++i) {
            // CB_GETLBTEXT takes no buffer size, so this array must be longer than the longest
            // entry with its terminator.
            wchar_t text[128] = {};
            SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            names.push_back(from_wide(text));
        }
        return names;
    }
    // Loads the file again at each call, so the tests see what reached the disk and not what the
    // window holds in memory.
    Settings saved() { return load_settings(home / "settings.txt").settings; }
};

TEST_F(GameFilesPageTest, OpensEmptyWithoutFolders) {
    start();
    EXPECT_EQ(window_text(control(ID_GAME_FOLDER)), "");
    EXPECT_EQ(window_text(control(ID_UPDATE_FOLDER)), "");
    EXPECT_EQ(page_status(), "Choose the game folder.");
    // The names are UTF-8 bytes. "Français" is split into two literals because a hex escape takes
    // every hex digit after it: unsplit, the "a" would join \xA7.
    EXPECT_EQ(languages(), (std::vector<std::string>{"English", "Espa\xC3\xB1ol (Latinoam\xC3\xA9rica)",
                                                     "Fran\xC3\xA7" "ais (Canada)", "Portugu\xC3\xAAs (Brasil)"}));
    EXPECT_FALSE(IsWindowEnabled(control(ID_PLAY)));
    EXPECT_FALSE(IsWindowVisible(control(ID_MOVE_HERE)));
}

TEST_F(GameFilesPageTest, CompleteCheckSavesBothFoldersAndEnablesPlay) {
    const fs::path game = dir / "CUSA90001", update = dir / "CUSA90001-patch";
    test::write_game(game, Region::US);
    test::write_update(update, Region::US);
    start();
    // Spaces and quotes around the path, as a pasted path may have them, must be gone before it is
    // used: the saved folder below equals game exactly.
    type(ID_GAME_FOLDER, "  \"" + display_path(game) + "\"  ");
    type(ID_UPDATE_FOLDER, display_path(update));
    command(ID_CHECK);
    EXPECT_TRUE(w().files_ok);
    EXPECT_TRUE(IsWindowEnabled(control(ID_PLAY)));
    EXPECT_EQ(page_status(), "Quillmoor (US) 01.00 with update 01.03");
    EXPECT_EQ(saved().game_dir, game);
    EXPECT_EQ(saved().update_dir, update);

    // An empty update edit saves no update folder... and this check finds problems.
    type(ID_UPDATE_FOLDER, "");
    command(ID_CHECK);
    EXPECT_FALSE(w().files_ok);
    EXPECT_FALSE(IsWindowEnabled(control(ID_PLAY)));
    EXPECT_EQ(saved().update_dir, update);  // problems save nothing

    // An empty game folder edit: the saved folders stay.
    type(ID_GAME_FOLDER, "   ");
    // An edit with only spaces counts as empty and gives the same prompt as a first start.
    command(ID_CHECK);
    EXPECT_EQ(page_status(), "Choose the game folder.");
    EXPECT_EQ(saved().game_dir, game);

    // A restart opens with the saved folders, checked but not saved again.
    start();
    // The second start() reads the same home folder. No ID_CHECK is sent here, so files_ok shows
    // that opening the window ran the check by itself.
    EXPECT_EQ(window_text(control(ID_GAME_FOLDER)), display_path(game));
    EXPECT_TRUE(w().files_ok);
}

TEST_F(GameFilesPageTest, LanguageListFollowsTheGameFolder) {
    const fs::path game = dir / "CUSA90002";
    test::write_game(game, Region::EU);  // English (UK) and French archives
    test::write_file(home / "settings.txt", "language = german\r\n");
    start();
    type(ID_GAME_FOLDER, display_path(game));
    command(ID_CHECK);
    const auto names = languages();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "English (UK)");
    // The language from the settings is not in this game folder, yet it stays in the list as the
    // last entry, marked as missing, and stays selected. The player's choice is not switched
    // silently.
    EXPECT_EQ(names.back(), "Deutsch (not in these game files)");
    EXPECT_EQ(SendMessageW(control(ID_LANGUAGE), CB_GETCURSEL, 0, 0), static_cast<LRESULT>(names.size() - 1));

    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a click would cause is
    // sent by hand.
    SendMessageW(control(ID_LANGUAGE), CB_SETCURSEL, 0, 0);
    command(ID_LANGUAGE, CBN_SELCHANGE);
    EXPECT_EQ(status(), "Saved. Applies at the next start.");
    EXPECT_EQ(saved().language, 0u);

    // A folder now has the name settings.txt.tmp, so no file can be opened for writing under it.
    fs::create_directories(home / "settings.txt.tmp");  // the next save fails
    SendMessageW(control(ID_LANGUAGE), CB_SETCURSEL, 1, 0);
    command(ID_LANGUAGE, CBN_SELCHANGE);
    // Only the 15 characters of the fixed beginning are compared; the rest of the message is left
    // open.
    EXPECT_EQ(status().substr(0, 15), "Could not save ");
}

TEST_F(GameFilesPageTest, BrowseFillsTheEditAndChecks) {
    const fs::path game = dir / "g";
    test::write_game(game, Region::US);
    start();
    std::string asked;
    // Stands in for the folder dialog. The title tells which button asked: the game title gets a
    // folder, any other gets nullopt, which is a cancelled dialog. It captures locals by
    // reference, so it must not be called after the test returns.
    w().game_files.pick = [&](HWND, std::string_view title) -> std::optional<fs::path> {
        asked = title;
        return title == "Game folder (version 01.00)" ? std::optional<fs::path>(game) : std::nullopt;
    };
    // The cancelled pick comes first, while the page still shows its opening prompt, so an
    // unwanted check would show as a changed text.
    command(ID_UPDATE_BROWSE);  // cancelled: nothing happens
    EXPECT_EQ(asked, "Update folder (01.03)");
    EXPECT_EQ(page_status(), "Choose the game folder.");
    command(ID_GAME_BROWSE);
    EXPECT_EQ(window_text(control(ID_GAME_FOLDER)), display_path(game));
    // The changed prompt proves that picking a folder also ran the check, without ID_CHECK.
    EXPECT_NE(page_status(), "Choose the game folder.");
}

TEST_F(GameFilesPageTest, OtherVersionFolderAndMoveHere) {
    const fs::path old_port = dir / "Port-0.7", new_port = dir / "Port-0.8";
    test::write_file(old_port / "qmr.exe", "MZ");
    test::write_file(new_port / "qmr.exe", "MZ");
    test::write_game(old_port / "game" / "CUSA90001", Region::US);
    test::write_update(old_port / "game" / "CUSA90001-patch", Region::US);
    start();
    // Set after start() and before the check: the launcher now takes new_port as its own folder,
    // which makes old_port the folder of another version.
    w().layout.install_dir = new_port;
    type(ID_GAME_FOLDER, display_path(old_port / "game" / "CUSA90001"));
    type(ID_UPDATE_FOLDER, display_path(old_port / "game" / "CUSA90001-patch"));
    command(ID_CHECK);
    ASSERT_TRUE(w().game_files.other_version_folder);
    EXPECT_NE(page_status().find("These folders are inside the folder of another version of the port:\n"),
              std::string::npos);
    EXPECT_TRUE(IsWindowVisible(control(ID_MOVE_HERE)));

    // Another tab hides it; coming back shows it again.
    SendMessageW(control(ID_TABS), TCM_SETCURSEL, 1, 0);
    // TCM_SETCURSEL moves the tab without telling the parent, so the test sends the TCN_SELCHANGE
    // notification itself, once for each switch.
    NMHDR header{control(ID_TABS), ID_TABS, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(session->window(), WM_NOTIFY, ID_TABS, reinterpret_cast<LPARAM>(&header));
    EXPECT_FALSE(IsWindowVisible(control(ID_MOVE_HERE)));
    SendMessageW(control(ID_TABS), TCM_SETCURSEL, 0, 0);
    SendMessageW(session->window(), WM_NOTIFY, ID_TABS, reinterpret_cast<LPARAM>(&header));
    EXPECT_TRUE(IsWindowVisible(control(ID_MOVE_HERE)));

    {  // Cancel moves nothing.
        test::MessageBoxAnswerer answers({{IDCANCEL, nullptr}});
        command(ID_MOVE_HERE);
        ASSERT_EQ(answers.texts.size(), 1u);
        EXPECT_EQ(answers.texts[0], move_question(new_port, {old_port / "game" / "CUSA90001",
                                                             old_port / "game" / "CUSA90001-patch"}));
    }
    EXPECT_TRUE(fs::exists(old_port / "game" / "CUSA90001"));

    {  // A target that exists already stops with the warning.
        fs::create_directories(new_port / "CUSA90001");
        // Two answers, because OK to the question leads to a second box with the warning.
        test::MessageBoxAnswerer answers({{IDOK, nullptr}, {IDOK, nullptr}});
        command(ID_MOVE_HERE);
        ASSERT_EQ(answers.texts.size(), 2u);
        EXPECT_EQ(answers.texts[1], move_failed_text(old_port / "game" / "CUSA90001",
                                                     display_path(new_port / "CUSA90001") + " exists already"));
        // Clears the way for the real move below. fs::remove takes only an empty folder and throws
        // otherwise, so this also fails if something was moved into it.
        fs::remove(new_port / "CUSA90001");
    }
    EXPECT_EQ(saved().game_dir, old_port / "game" / "CUSA90001");

    {  // OK moves both and rewrites the settings.
        test::MessageBoxAnswerer answers({{IDOK, nullptr}});
        command(ID_MOVE_HERE);
        EXPECT_EQ(answers.texts.size(), 1u);
    }
    // The folders land directly in the install folder under their own names; the "game" level of
    // the old place is dropped. The edits, files_ok and the button follow without another
    // ID_CHECK.
    EXPECT_EQ(saved().game_dir, new_port / "CUSA90001");
    EXPECT_EQ(saved().update_dir, new_port / "CUSA90001-patch");
    EXPECT_EQ(window_text(control(ID_GAME_FOLDER)), display_path(new_port / "CUSA90001"));
    EXPECT_TRUE(w().files_ok);
    EXPECT_FALSE(w().game_files.other_version_folder);
    EXPECT_FALSE(IsWindowVisible(control(ID_MOVE_HERE)));
}

TEST_F(GameFilesPageTest, SaveKey) {
    start();
    // Nothing to remove, then spaces only.
    type(ID_TROPHY_KEY, "   ");
    // Blank input with no key file yet gives the instruction. The same command at the end of the
    // test, with a file present, removes it instead.
    command(ID_SAVE_KEY);
    EXPECT_EQ(status(), "Paste your PS4 trophy key (32 hex digits), then click Save key.");
    type(ID_TROPHY_KEY, "not a key");
    command(ID_SAVE_KEY);
    EXPECT_EQ(status(), "That is not a trophy key (32 hex digits).");
    EXPECT_FALSE(fs::exists(home / "trophy-key.txt"));

    // No game folder: saved untested, shown in upper case.
    type(ID_TROPHY_KEY, "00112233445566778899aabbccddeeff");
    command(ID_SAVE_KEY);
    EXPECT_EQ(status(), "Trophy key saved. The game checks it at the next start.");
    EXPECT_EQ(window_text(control(ID_TROPHY_KEY)), "00112233445566778899AABBCCDDEEFF");
    EXPECT_EQ(test::read_file(home / "trophy-key.txt"), "00112233445566778899AABBCCDDEEFF\r\n");

    // With a game folder the key is tested against its trophy file.
    const fs::path game = dir / "CUSA90001", update = dir / "CUSA90001-patch";
    test::write_game(game, Region::US);
    test::write_update(update, Region::US);
    // The trophy file is made with KEY, so only that key can pass the test against it. The check
    // below must succeed first, as the key is tested against the checked game folder.
    test::write_trophy_file(game, KEY, NP_ID);
    test::write_npbind(game, NP_ID);
    type(ID_GAME_FOLDER, display_path(game));
    type(ID_UPDATE_FOLDER, display_path(update));
    command(ID_CHECK);
    ASSERT_TRUE(w().files_ok);
    // KEY with its bytes in reverse order: well formed, so it gets past the digit check and fails
    // only against the trophy file. The key saved earlier must survive the refusal.
    type(ID_TROPHY_KEY, "ffeeddccbbaa99887766554433221100");
    command(ID_SAVE_KEY);
    EXPECT_EQ(status().substr(0, 22), "Trophy key not saved: ");
    EXPECT_EQ(test::read_file(home / "trophy-key.txt"), "00112233445566778899AABBCCDDEEFF\r\n");
    // The same key as the one saved untested above; now that there is a trophy file to try it on,
    // the status confirms it instead of putting the check off to the next start.
    type(ID_TROPHY_KEY, trophy_key_text(KEY));
    command(ID_SAVE_KEY);
    EXPECT_EQ(status(), "Trophy key saved. Trophy names show in the game.");

    // An empty edit removes the file.
    type(ID_TROPHY_KEY, "");
    command(ID_SAVE_KEY);
    EXPECT_EQ(status(), "Trophy key removed: the game numbers the trophies.");
    EXPECT_FALSE(fs::exists(home / "trophy-key.txt"));
}

}  // namespace
}  // namespace qmr::win32
