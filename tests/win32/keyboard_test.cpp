// The launcher from the keyboard: keys sent as a keyboard sends them, to
// the focused control of the real main window, through its main loop.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/path.h"
#include "config/bindings.h"
#include "tests/support/game_fixtures.h"
#include "tests/win32/capture_driver.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"
#include "tests/win32/win32_support.h"

namespace qmr::win32 {
namespace {

using Ids = std::vector<int>;

class KeyboardTest : public test::LauncherFixture {
protected:
    // The ids Tab visits, from the tab strip round to it again.
    Ids tab_order() {
        Ids ids;
        HWND tabs = control(ID_TABS);
        for (HWND next = GetNextDlgTabItem(main(), tabs, FALSE); next && next != tabs && ids.size() < 80;
             next = GetNextDlgTabItem(main(), next, FALSE))
            ids.push_back(GetDlgCtrlID(next));
        return ids;
    }
    void focus(int id) {
        SetFocus(control(id));
        pump(20);
    }
    std::string page_status() { return window_text(control(ID_GAME_STATUS)); }
};

TEST_F(KeyboardTest, TabFollowsReadingOrder) {
    start();
    add_complete_game();  // Play enabled: it takes its place in the order
    const Ids fixed = {ID_PLAY, ID_RESET, ID_OPEN_LOGS, ID_COPY_REPORT};
    const auto with_fixed = [&](Ids ids) {
        ids.insert(ids.end(), fixed.begin(), fixed.end());
        return ids;
    };
    EXPECT_EQ(tab_order(), with_fixed({ID_GAME_FOLDER, ID_GAME_BROWSE, ID_UPDATE_FOLDER, ID_UPDATE_BROWSE, ID_CHECK,
                                       ID_LANGUAGE, ID_TROPHY_KEY, ID_SAVE_KEY}));
    // Move here, when shown, comes before Check: it lies left of it.
    ShowWindow(control(ID_MOVE_HERE), SW_SHOW);
    EXPECT_EQ(tab_order(), with_fixed({ID_GAME_FOLDER, ID_GAME_BROWSE, ID_UPDATE_FOLDER, ID_UPDATE_BROWSE,
                                       ID_MOVE_HERE, ID_CHECK, ID_LANGUAGE, ID_TROPHY_KEY, ID_SAVE_KEY}));
    ShowWindow(control(ID_MOVE_HERE), SW_HIDE);

    show_tab(DISPLAY_PAGE);  // windowed: the fullscreen lists are greyed out and skipped
    EXPECT_EQ(tab_order(), with_fixed({ID_DISPLAY_MODE_LIST, ID_MONITOR_LIST, ID_WINDOW_SIZE_LIST, ID_RENDER_LIST,
                                       ID_VSYNC_LIST, ID_FRAME_CAP_LIST, ID_NEW_SHADERS_LIST, ID_HDR_LIST,
                                       ID_GPU_LIST, ID_VOLUME_SLIDER}));
    show_tab(CONTROLS_PAGE);
    EXPECT_EQ(tab_order(), with_fixed({ID_BINDINGS_LIST, ID_CHANGE_PRIMARY, ID_CHANGE_SECONDARY, ID_CLEAR_BINDING,
                                       ID_RESET_BINDINGS, ID_MOUSE_LOOK, ID_SENSITIVITY_X, ID_SENSITIVITY_Y,
                                       ID_INVERT_X, ID_INVERT_Y, ID_MENU_MOUSE, ID_CHANGE_RELEASE_KEY}));
    // The Tab key itself walks the same way.
    focus(ID_MENU_MOUSE);
    press({VK_TAB});
    EXPECT_EQ(focused_id(), ID_CHANGE_RELEASE_KEY);
    press({VK_TAB});
    EXPECT_EQ(focused_id(), ID_PLAY);
    press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(focused_id(), ID_CHANGE_RELEASE_KEY);
}

TEST_F(KeyboardTest, CtrlTabSwitchesPagesFromAnywhere) {
    start();
    ASSERT_EQ(focused_id(), ID_GAME_FOLDER);
    press({VK_CONTROL, VK_TAB});
    EXPECT_EQ(w().current_page, 1u);
    EXPECT_EQ(SendMessageW(control(ID_TABS), TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(focused_id(), ID_DISPLAY_MODE_LIST);  // the new page's first field
    press({VK_CONTROL, VK_NEXT});
    EXPECT_EQ(w().current_page, 2u);
    EXPECT_EQ(focused_id(), ID_BINDINGS_LIST);
    press({VK_CONTROL, VK_TAB});  // round the end
    EXPECT_EQ(w().current_page, 0u);
    press({VK_CONTROL, VK_SHIFT, VK_TAB});
    EXPECT_EQ(w().current_page, 2u);
    press({VK_CONTROL, VK_PRIOR});
    EXPECT_EQ(w().current_page, 1u);
    // On the tab strip the focus stays there.
    focus(ID_TABS);
    press({VK_CONTROL, VK_TAB});
    EXPECT_EQ(w().current_page, 2u);
    EXPECT_EQ(focused_id(), ID_TABS);
}

TEST_F(KeyboardTest, EnterInAFolderEditRunsCheck) {
    start();
    const fs::path game = dir / "CUSA90001", update = dir / "CUSA90001-patch";
    test::write_game(game, Region::US);
    test::write_update(update, Region::US);
    set_window_text(control(ID_GAME_FOLDER), display_path(game));
    focus(ID_UPDATE_FOLDER);
    set_window_text(control(ID_UPDATE_FOLDER), display_path(update));
    ASSERT_EQ(page_status(), "Choose the game folder.");
    press({VK_RETURN});
    EXPECT_NE(page_status(), "Choose the game folder.");
    EXPECT_TRUE(IsWindowEnabled(control(ID_PLAY)));
    EXPECT_EQ(load_settings(home / "settings.txt").settings.game_dir, game);
    EXPECT_EQ(focused_id(), ID_UPDATE_FOLDER);
    // No line break typed into the edit.
    EXPECT_EQ(window_text(control(ID_UPDATE_FOLDER)), display_path(update));
}

TEST_F(KeyboardTest, EnterPressesPlayWhenItCan) {
    start();
    // Greyed-out Play takes no Enter: nothing starts.
    focus(ID_LANGUAGE);
    press({VK_RETURN});
    EXPECT_FALSE(w().running_game);

    // The stand-in game beside the launcher, staying a moment.
    const fs::path install = dir / "install";
    fs::create_directories(install);
    fs::copy_file(test::built_program(L"stand_in_game.exe"), install / "qmr.exe");
    test::write_file(install / "stand-in.txt", "local_dir = " + display_path(home.path()) + "\r\nlogs_dir = " +
                                                   display_path(home / "logs") + "\r\nstay_ms = 500\r\n");
    w().layout.install_dir = install;
    add_complete_game();
    focus(ID_LANGUAGE);  // a drop-down list, closed
    press({VK_RETURN});
    ASSERT_TRUE(pump_until([&] { return fs::exists(install / "stand-in-seen.txt"); }, 10000));
    // The game's end is reported and the window comes back.
    ASSERT_TRUE(pump_until([&] { return session->state() && !session->state()->running_game; }, 15000));
    pump_until([&] { return !IsIconic(main()); }, 5000);
}

TEST_F(KeyboardTest, EnterAndF2OnABindingsRowChangeItsPrimaryInput) {
    start({"qmr-launcher.exe", "--page", "2"});
    HWND list = control(ID_BINDINGS_LIST);
    ASSERT_EQ(focused_id(), ID_BINDINGS_LIST);  // Play is off: the page's first field
    LVITEMW state{};
    state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, 7, reinterpret_cast<LPARAM>(&state));  // cross
    // Keys no other action uses, so no question comes.
    test::CaptureDriver driver({{test::press_key(VK_F5, 0x3F)}, {test::press_key(VK_F6, 0x40)}});
    press({VK_F2});
    ASSERT_EQ(driver.seen.size(), 1u);
    EXPECT_NE(driver.seen[0].prompt.find("(primary input)"), std::string::npos);
    EXPECT_EQ(w().bindings.controls[7].inputs.front(), Binding::key(VK_F5));
    // The list has the focus again.
    EXPECT_EQ(focused_id(), ID_BINDINGS_LIST);

    SendMessageW(list, LVM_SETITEMSTATE, 6, reinterpret_cast<LPARAM>(&state));  // circle
    press({VK_RETURN});
    ASSERT_EQ(driver.seen.size(), 2u);
    EXPECT_EQ(w().bindings.controls[6].inputs.front(), Binding::key(VK_F6));
    EXPECT_EQ(focused_id(), ID_BINDINGS_LIST);
}

TEST_F(KeyboardTest, FocusStartsWhereThePlayerBegins) {
    start();
    EXPECT_EQ(focused_id(), ID_GAME_FOLDER);  // first start: the empty game folder
    add_complete_game();
    start();
    EXPECT_EQ(focused_id(), ID_PLAY);
    start({"qmr-launcher.exe", "--page", "1"});
    EXPECT_EQ(focused_id(), ID_PLAY);
    fs::remove_all(dir / "CUSA90001");  // the saved folder is gone: Play stays off
    start({"qmr-launcher.exe", "--page", "1"});
    EXPECT_EQ(focused_id(), ID_DISPLAY_MODE_LIST);
}

TEST_F(KeyboardTest, FocusComesBackAfterAMessageBox) {
    start();
    focus(ID_RESET);
    test::MessageBoxAnswerer answers({test::BoxAnswer{IDCANCEL, {}}});
    press({VK_RETURN});  // presses the focused button
    ASSERT_EQ(answers.texts.size(), 1u);
    EXPECT_NE(answers.texts[0].find("Reset the display settings"), std::string::npos);
    pump(100);
    EXPECT_EQ(focused_id(), ID_RESET);
}

TEST_F(KeyboardTest, VolumeSliderByKeyboard) {
    start({"qmr-launcher.exe", "--page", "1"});
    w().settings.volume = 50;
    refresh_display_page(w());
    focus(ID_VOLUME_SLIDER);
    press({VK_LEFT});
    EXPECT_EQ(w().settings.volume, 49u);
    press({VK_NEXT});
    EXPECT_EQ(w().settings.volume, 59u);
    press({VK_PRIOR});
    press({VK_PRIOR});
    EXPECT_EQ(w().settings.volume, 39u);
    EXPECT_EQ(window_text(control(ID_VOLUME_VALUE)), "39%");
    EXPECT_EQ(load_settings(home / "settings.txt").settings.volume, 39u);
}

TEST_F(KeyboardTest, EnterStoresTheSensitivityTypedSoFar) {
    start({"qmr-launcher.exe", "--page", "2"});
    focus(ID_SENSITIVITY_X);
    set_window_text(control(ID_SENSITIVITY_X), "2,5");
    press({VK_RETURN});
    EXPECT_EQ(w().bindings.mouse_sensitivity_x, 2.5f);
    EXPECT_EQ(window_text(control(ID_SENSITIVITY_X)), "2.5");
    EXPECT_EQ(focused_id(), ID_SENSITIVITY_X);
}

}  // namespace
}  // namespace qmr::win32
