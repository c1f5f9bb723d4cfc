// The real Controls page in the real main window, driven as Windows does:
// clicks and double clicks, the capture dialog fed keys and clicks, message
// boxes answered, then the list, the controls and input.txt read back.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/path.h"
#include "launcher/win32/window/app.h"
#include "launcher/win32/pages/capture_dialog.h"
#include "launcher/win32/window/launcher_window.h"
#include "tests/support/temp_dir.h"
#include "tests/win32/canned_launcher.h"
#include "tests/win32/capture_driver.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"

namespace qmr::win32 {
namespace {

namespace fs = std::filesystem;
using test::CaptureStep;

// Drives the page with the messages a player's actions would cause, then compares the list's
// cells, the bindings in memory and input.txt. The capture dialog and message boxes run inside the
// call that opens them, so a CaptureDriver or MessageBoxAnswerer must be given its script
// beforehand and is inspected after the call returns. The row constants are list positions counted
// from 0 and must follow the page's order of actions: with 26 rows, the touchpad is the last at
// 25.
constexpr int ROW_WALK = 4, ROW_CIRCLE = 6, ROW_CROSS = 7, ROW_SQUARE = 8, ROW_R2 = 11, ROW_OPTIONS = 24,
              ROW_TOUCHPAD = 25;

std::vector<Binding> inputs(const InputConfig& config, PadControl control) { return bindings_of(config, control); }

class ControlsPageTest : public test::LauncherTest {
protected:
    // Opens the launcher directly on this page, index 2 as in show_tab(2). It hides the base
    // class's start(), which a test must name in full to begin on another page.
    void start() { LauncherTest::start({"qmr-launcher.exe", "--page", "2"}); }
    LauncherWindow& state() { return w(); }
    HWND list() { return control(ID_BINDINGS_LIST); }
    std::string status() { return window_text(control(ID_STATUS)); }
    // The raw text, for checking comments, order and line ends; saved() parses the same file for
    // its values.
    std::string file() { return test::read_file(home / "input.txt"); }
    InputConfig saved() { return load_bindings(home / "input.txt").config; }

    void select(int row) {
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        // stateMask names the bits to change and state gives their new values. For row -1 the list
        // applies the message to all its items, so select(-1) clears the whole selection.
        item.state = row >= 0 ? item.stateMask : 0;
        SendMessageW(list(), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }
    int selected() {
        // The search begins after the given index, so -1 includes row 0. The result is -1 when
        // nothing is selected.
        return static_cast<int>(SendMessageW(list(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    void double_click(int row, int column) {
        // The notification is built by hand and sent to the main window, the way a list reports to
        // its parent. No real mouse position is involved, so a test can also name a row that does
        // not exist.
        NMITEMACTIVATE item{};
        item.hdr = {list(), ID_BINDINGS_LIST, static_cast<UINT>(NM_DBLCLK)};
        item.iItem = row;
        item.iSubItem = column;
        SendMessageW(main(), WM_NOTIFY, ID_BINDINGS_LIST, reinterpret_cast<LPARAM>(&item));
    }
    std::string cell(int row, int column) {
        // Zeroed first, so a row the list cannot find reads as an empty string.
        wchar_t text[256] = {};
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 256;
        SendMessageW(list(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        return from_wide(text);
    }
    bool checked(int id) { return SendMessageW(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // Types into a sensitivity edit and leaves it.
    void type_sensitivity(int id, std::string_view text) {
        set_window_text(control(id), text);
        // Setting the text does not move the focus, so the notification that makes the page read
        // the edit is sent explicitly.
        command(id, EN_KILLFOCUS);
    }
};

TEST_F(ControlsPageTest, ShowsTheDefaults) {
    start();
    HWND header = reinterpret_cast<HWND>(SendMessageW(list(), LVM_GETHEADER, 0, 0));
    ASSERT_EQ(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 4);
    const char* titles[] = {"Action", "Primary", "Secondary", "Note"};
    const int widths[] = {300, 150, 150, 126};
    for (int i = 0; i < 4; ++i) {
        wchar_t text[32] = {};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = text;
        column.cchTextMax = 32;
        SendMessageW(list(), LVM_GETCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
        EXPECT_EQ(from_wide(text), titles[i]);
        // The widths and positions here are unscaled and go through scale_to_dpi, so the test does
        // not depend on the display's scaling.
        EXPECT_EQ(column.cx, scale_to_dpi(widths[i], state().dpi));
    }
    ASSERT_EQ(SendMessageW(list(), LVM_GETITEMCOUNT, 0, 0), 26);
    EXPECT_EQ(cell(0, 0), "Move forward");
    EXPECT_EQ(cell(ROW_WALK, 1), "Left Shift");
    EXPECT_EQ(cell(ROW_CIRCLE, 1), "E");
    EXPECT_EQ(cell(ROW_CIRCLE, 2), "Left mouse button");
    EXPECT_EQ(cell(ROW_CIRCLE, 3), "");
    EXPECT_EQ(cell(ROW_TOUCHPAD, 0), "Touchpad");

    const std::pair<int, const char*> texts[] = {
        {ID_CHANGE_PRIMARY, "Change primary..."}, {ID_CHANGE_SECONDARY, "Change secondary..."},
        {ID_CLEAR_BINDING, "Clear"},              {ID_RESET_BINDINGS, "Reset to defaults"},
        {ID_MOUSE_LOOK, "Mouse look"},            {ID_INVERT_X, "Invert X"},
        {ID_INVERT_Y, "Invert Y"},                {ID_MENU_MOUSE, "Mouse in menus"},
        {ID_CHANGE_RELEASE_KEY, "Change..."},     {ID_SENSITIVITY_X, "1"},
        {ID_SENSITIVITY_Y, "1"},                  {ID_RELEASE_KEY, "F1"},
    };
    for (const auto& [id, text] : texts) {
        EXPECT_EQ(window_text(control(id)), text) << id;
        EXPECT_TRUE(IsWindowVisible(control(id))) << id;
    }
    EXPECT_TRUE(checked(ID_MOUSE_LOOK));
    EXPECT_FALSE(checked(ID_INVERT_X));
    EXPECT_FALSE(checked(ID_INVERT_Y));
    EXPECT_TRUE(checked(ID_MENU_MOUSE));
    // 17 controls, all on the Controls page.
    EXPECT_EQ(state().page_controls[2].size(), 17u);
    const RECT edit = test::child_rect(control(ID_SENSITIVITY_Y));
    EXPECT_EQ(edit.left, scale_to_dpi(412, state().dpi));
    EXPECT_EQ(edit.top, scale_to_dpi(416, state().dpi));
    // Showing the page writes nothing: the defaults stay in memory until something is changed.
    EXPECT_FALSE(fs::exists(home / "input.txt"));
}

// The list is filled with its drawing held; the page it is on decides alone
// whether it shows, and the player's selection stays.
TEST_F(ControlsPageTest, RefillingTheListKeepsItsPageAndSelection) {
    // Started without --page, so another page is in front and the list is hidden.
    LauncherTest::start();
    ASSERT_FALSE(IsWindowVisible(list()));
    EXPECT_EQ(SendMessageW(list(), LVM_GETITEMCOUNT, 0, 0), 26);
    // In Windows, turning a window's drawing back on with WM_SETREDRAW also marks it visible. A
    // refill that ignored this would put the list on top of the current page.
    refresh_controls_page(w());
    EXPECT_FALSE(IsWindowVisible(list())) << "shown over another page";
    EXPECT_EQ(SendMessageW(list(), LVM_GETITEMCOUNT, 0, 0), 26);

    show_tab(2);
    select(ROW_CROSS);
    refresh_controls_page(w());
    EXPECT_TRUE(IsWindowVisible(list()));
    EXPECT_EQ(SendMessageW(list(), LVM_GETITEMCOUNT, 0, 0), 26);
    EXPECT_EQ(selected(), ROW_CROSS);
    EXPECT_EQ(cell(ROW_CIRCLE, 1), "E");
}

TEST_F(ControlsPageTest, DoubleClickChangesPrimaryOrSecondary) {
    start();
    {
        // The Secondary column means the secondary input.
        test::CaptureDriver driver({test::just(test::press_key('P', 0x19))});
        double_click(0, 2);
        ASSERT_EQ(driver.seen.size(), 1u);
        EXPECT_EQ(driver.seen[0].prompt,
                  "Move forward\n(secondary input)\n\nPress a key, click a mouse button here or turn the wheel.");
        EXPECT_TRUE(driver.seen[0].has_clear);
        EXPECT_TRUE(driver.seen[0].owner_disabled);
    }
    // The dialog disables its owner while it is open. If that were not undone, the main window
    // would take no more input.
    EXPECT_TRUE(IsWindowEnabled(main()));
    EXPECT_EQ(cell(0, 2), "P");
    EXPECT_EQ(status(), "Move forward: P (saved; applies the next time the game starts).");
    // P joins W instead of replacing it. The line ends on both sides make the search match a whole
    // line, not part of a longer one.
    EXPECT_NE(file().find("\r\nls_up = W, P\r\n"), std::string::npos);
    {
        // Any other column means the primary; Right Shift is told from Left.
        test::CaptureDriver driver({test::just(test::press_key(VK_SHIFT, 0x36))});
        // Column 3 is the Note, which has no input of its own. Windows reports both Shift keys as
        // VK_SHIFT, so only the scan code in the script tells them apart.
        double_click(ROW_WALK, 3);
        ASSERT_EQ(driver.seen.size(), 1u);
        // 29 characters: 12 for the action and its line end, 17 for the slot and its two line
        // ends.
        EXPECT_EQ(driver.seen[0].prompt.substr(0, 29), "Walk (hold)\n(primary input)\n\n");
    }
    EXPECT_EQ(cell(ROW_WALK, 1), "Right Shift");
    // Right Shift takes the place of Left Shift, which does not move on to the secondary slot.
    EXPECT_EQ(inputs(saved(), PadControl::walk), std::vector<Binding>{Binding::key(vk::right_shift)});
    {
        // Right Ctrl as a secondary input; the wheel as the touchpad's.
        test::CaptureDriver driver({test::just(test::press_key(VK_CONTROL, 0x1D, true)),
                                    test::just(test::post(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA)))});
        // The dialogs use the scripts in order, Ctrl first and then the wheel. Both Ctrl keys
        // share a virtual key and scan code; Windows marks the right one as extended.
        double_click(ROW_WALK, 2);
        double_click(ROW_TOUCHPAD, 2);
    }
    EXPECT_EQ(cell(ROW_WALK, 2), "Right Ctrl");
    EXPECT_EQ(cell(ROW_TOUCHPAD, 2), "Wheel up");
    // The file has its own short names: RShift here is Right Shift in the list.
    EXPECT_NE(file().find("\r\nwalk = RShift, RCtrl\r\n"), std::string::npos);
    EXPECT_NE(file().find("\r\ntouchpad = T, WheelUp\r\n"), std::string::npos);
    {
        // Cancel and rows past the list change nothing.
        const std::string before = file();
        test::CaptureDriver driver({test::just(test::click_button(ID_CAPTURE_CANCEL))});
        double_click(0, 1);
        // Rows run from 0 to 25, so 26 is the first one past the end. The single dialog counted
        // below is the cancelled one.
        double_click(26, 1);
        EXPECT_EQ(driver.seen.size(), 1u);
        EXPECT_EQ(file(), before);
    }
}

TEST_F(ControlsPageTest, SharedInputQuestion) {
    // The button pressed in the question, and the bindings and notes expected after it.
    struct Case {
        int answer;
        std::vector<Binding> cross, circle;
        std::string cross_note, circle_note;
    };
    const Binding E = Binding::key('E'), enter = Binding::key(vk::enter),
                  mouse_left = Binding::mouse_button(mouse::left);
    // Cross begins with C and Enter, Circle with E and the left mouse button, and E is pressed for
    // Cross's primary. Yes replaces C and takes E from Circle, leaving it the mouse button. No
    // replaces C but leaves E in both, and each note names the other action. Cancel leaves C where
    // it was.
    const Case cases[] = {
        {IDYES, {E, enter}, {mouse_left}, "", ""},
        {IDNO, {E, enter}, {E, mouse_left}, "E also: circle", "E also: cross"},
        {IDCANCEL, {Binding::key('C'), enter}, {E, mouse_left}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        std::error_code ec;
        // The cases share one home, so bindings saved by the case before would otherwise be loaded
        // as the starting point.
        fs::remove(home / "input.txt", ec);
        start();
        // Emptied so that the check after Cancel can tell that no message was set.
        set_status(state(), "");
        test::MessageBoxAnswerer answers({{c.answer, nullptr}});
        test::CaptureDriver driver({test::just(test::press_key('E', 0x12))});
        select(ROW_CROSS);
        command(ID_CHANGE_PRIMARY);
        ASSERT_EQ(answers.texts.size(), 1u);
        EXPECT_EQ(answers.texts[0],
                  "E is already used for: Pick up / grab (Circle).\n\n"
                  "Yes: use it only for Crouch / confirm (Cross) (removed from the others).\n"
                  "No: use it for both (pressing it does all of them).");
        EXPECT_EQ(inputs(state().bindings, PadControl::cross), c.cross);
        EXPECT_EQ(inputs(state().bindings, PadControl::circle), c.circle);
        EXPECT_EQ(cell(ROW_CROSS, 3), c.cross_note);
        EXPECT_EQ(cell(ROW_CIRCLE, 3), c.circle_note);
        EXPECT_EQ(selected(), ROW_CROSS);  // the refresh keeps the selection
        if (c.answer == IDCANCEL) {
            EXPECT_FALSE(fs::exists(home / "input.txt"));
            EXPECT_EQ(status(), "");
        } else {
            EXPECT_EQ(inputs(saved(), PadControl::cross), c.cross);
            EXPECT_EQ(inputs(saved(), PadControl::circle), c.circle);
            EXPECT_EQ(status(), "Crouch / confirm (Cross): E (saved; applies the next time the game starts).");
        }
    }
}

TEST_F(ControlsPageTest, MouseButtonAndEscapeAsInputs) {
    start();
    // The right button belongs to Square by default: Yes moves it to Circle.
    test::MessageBoxAnswerer answers({{IDYES, nullptr}, {IDNO, nullptr}});
    // Scripts and answers go in step: the right click meets Yes, Escape meets No.
    test::CaptureDriver driver({test::just(test::post(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(40, 40))),
                                test::just(test::press_key(VK_ESCAPE, 0x01))});
    select(ROW_CIRCLE);
    command(ID_CHANGE_SECONDARY);
    EXPECT_EQ(cell(ROW_CIRCLE, 2), "Right mouse button");
    // Square had F and the right button. Yes took the button away, so only the primary is left.
    EXPECT_EQ(cell(ROW_SQUARE, 2), "");
    // Escape is an input like any other, not a way out; No shares it with Pause / back.
    select(ROW_OPTIONS);
    command(ID_CHANGE_SECONDARY);
    ASSERT_EQ(answers.texts.size(), 2u);
    EXPECT_EQ(answers.texts[0],
              "Right mouse button is already used for: Tackle / throw (Square).\n\n"
              "Yes: use it only for Pick up / grab (Circle) (removed from the others).\n"
              "No: use it for both (pressing it does all of them).");
    // The first 42 characters are the whole first line with its line end; the choices after it
    // follow the pattern checked above.
    EXPECT_EQ(answers.texts[1].substr(0, 42), "Escape is already used for: Pause / back.\n");
    const std::string text = file();
    EXPECT_NE(text.find("\r\ncircle = E, MouseRight\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nsquare = F\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\noptions = Tab, Escape\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\npause_back = Escape\r\n"), std::string::npos);
    // The note names the other user of the key as input.txt does, while the question calls it
    // "Pause / back".
    EXPECT_EQ(cell(ROW_OPTIONS, 3), "Escape also: pause_back");
}

TEST_F(ControlsPageTest, ClearingInputs) {
    test::write_file(home / "input.txt", "# mine\r\nr2 = G, H, M\r\n");
    start();
    // Three inputs but only two columns: G and H are shown, and the one left over is counted in
    // the note.
    EXPECT_EQ(cell(ROW_R2, 3), "+1 more in input.txt");
    // Nothing selected: nothing happens.
    select(-1);
    command(ID_CLEAR_BINDING);
    EXPECT_EQ(file(), "# mine\r\nr2 = G, H, M\r\n");
    // An action with three inputs keeps its third, now as the primary.
    select(ROW_R2);
    command(ID_CLEAR_BINDING);
    // Clear removes the two inputs that the list shows, G and H, and M moves up.
    EXPECT_EQ(cell(ROW_R2, 1), "M");
    EXPECT_EQ(cell(ROW_R2, 2), "");
    EXPECT_EQ(cell(ROW_R2, 3), "");
    EXPECT_EQ(selected(), ROW_R2);
    // 20 characters: 8 for the comment line, 8 for the r2 line and 4 of the next. The player's
    // lines keep their place, and actions the file did not mention are added after them, beginning
    // with ls_up.
    EXPECT_EQ(file().substr(0, 20), "# mine\r\nr2 = M\r\nls_u");

    // Clear in the dialog empties that slot only, without a status text.
    set_status(state(), "");
    {
        test::CaptureDriver driver({test::just(test::click_button(ID_CAPTURE_CLEAR))});
        double_click(ROW_CROSS, 1);
    }
    // Inputs are a list without gaps: with C gone, Enter moves from secondary to primary.
    EXPECT_EQ(cell(ROW_CROSS, 1), "Enter");
    EXPECT_EQ(inputs(saved(), PadControl::cross), std::vector<Binding>{Binding::key(vk::enter)});
    EXPECT_EQ(status(), "");

    // Then "Change secondary..." on an action without inputs fills the Primary column.
    select(ROW_TOUCHPAD);
    command(ID_CLEAR_BINDING);
    // An action missing from the file gets its defaults, as Cross did above. An emptied one must
    // therefore be written as none, or its inputs would come back at the next load.
    EXPECT_NE(file().find("\r\ntouchpad = none\r\n"), std::string::npos);
    {
        test::CaptureDriver driver({test::just(test::press_key(VK_F5, 0x3F))});
        command(ID_CHANGE_SECONDARY);
    }
    EXPECT_EQ(cell(ROW_TOUCHPAD, 1), "F5");
    EXPECT_EQ(cell(ROW_TOUCHPAD, 2), "");
}

TEST_F(ControlsPageTest, ButtonsWithoutSelection) {
    start();
    select(-1);
    // No script, because no dialog may open; seen must stay empty.
    test::CaptureDriver driver({});
    command(ID_CHANGE_PRIMARY);
    EXPECT_EQ(status(), "Select an action in the list first.");
    // Without this, the first button's message would still be there and the next check would pass
    // even if the second button did nothing.
    set_status(state(), "");
    command(ID_CHANGE_SECONDARY);
    EXPECT_EQ(status(), "Select an action in the list first.");
    EXPECT_TRUE(driver.seen.empty());
    // Other notifications of the buttons do nothing.
    select(0);
    set_status(state(), "");
    // A button's focus change arrives as WM_COMMAND with the same id as a click and differs only
    // in its notification code. Row 0 is selected, so a handler that ignored the code would open
    // the dialog.
    command(ID_CHANGE_PRIMARY, BN_SETFOCUS);
    EXPECT_TRUE(driver.seen.empty());
}

TEST_F(ControlsPageTest, ReleaseKey) {
    start();
    // Set by the script while the dialog is open, after a click and a wheel turn. It must still be
    // visible then, because only a key can release the mouse.
    bool still_open = false;
    {
        test::CaptureDriver driver({{test::post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40)),
                                     test::post(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA)),
                                     [&](HWND dialog) { still_open = IsWindowVisible(dialog) != FALSE; },
                                     test::click_button(ID_CAPTURE_CANCEL)},
                                    {test::post(WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON2)),
                                     test::press_key(VK_SHIFT, 0x36)}});
        command(ID_CHANGE_RELEASE_KEY);
        EXPECT_TRUE(still_open);
        EXPECT_EQ(window_text(control(ID_RELEASE_KEY)), "F1");
        EXPECT_FALSE(fs::exists(home / "input.txt"));
        // The second script first sends a side button, which must be passed over, and then Right
        // Shift, which is taken.
        command(ID_CHANGE_RELEASE_KEY);
        ASSERT_EQ(driver.seen.size(), 2u);
        EXPECT_EQ(driver.seen[0].prompt, "The key that frees the captured mouse\n\nPress a key.");
        EXPECT_FALSE(driver.seen[0].has_clear);
        EXPECT_FALSE(driver.seen[1].has_clear);
    }
    // This field shows the key by its name in the file, not as the "Right Shift" of the list.
    EXPECT_EQ(window_text(control(ID_RELEASE_KEY)), "RShift");
    EXPECT_NE(file().find("\r\nrelease_mouse = RShift\r\n"), std::string::npos);
}

TEST_F(ControlsPageTest, SensitivityEdits) {
    start();
    type_sensitivity(ID_SENSITIVITY_X, "1,5");
    // A decimal comma is accepted, and the edit is rewritten with the point that the file uses.
    EXPECT_EQ(window_text(control(ID_SENSITIVITY_X)), "1.5");
    EXPECT_NE(file().find("\r\nmouse_sensitivity_x = 1.5\r\n"), std::string::npos);
    EXPECT_EQ(status(), "");

    const std::string before = file();
    // Not a number, the excluded lower bound, just over the upper bound of 100, and empty.
    for (const char* bad : {"abc", "0", "101", ""}) {
        SCOPED_TRACE(bad);
        set_status(state(), "");
        type_sensitivity(ID_SENSITIVITY_Y, bad);
        EXPECT_EQ(status(), "Sensitivity: a number above 0 and up to 100 (1.0 is the default).");
        // A refused entry gives way to the last valid value, and the other edit keeps its 1.5.
        EXPECT_EQ(window_text(control(ID_SENSITIVITY_Y)), "1");
        EXPECT_EQ(window_text(control(ID_SENSITIVITY_X)), "1.5");
        EXPECT_EQ(file(), before);
    }
    // Only leaving the box reads it.
    set_window_text(control(ID_SENSITIVITY_Y), "3");
    command(ID_SENSITIVITY_Y, EN_CHANGE);
    // EN_CHANGE comes while the player is still typing. Reading the box then would refuse the 0 on
    // the way to 0.5.
    EXPECT_EQ(state().bindings.mouse_sensitivity_y, 1.0f);
    command(ID_SENSITIVITY_Y, EN_KILLFOCUS);
    EXPECT_EQ(saved().mouse_sensitivity_y, 3.0f);
}

TEST_F(ControlsPageTest, MouseSwitches) {
    start();
    // BM_CLICK flips the box and notifies the parent, so the page's handler runs as it does for a
    // real click.
    SendMessageW(control(ID_MOUSE_LOOK), BM_CLICK, 0, 0);
    SendMessageW(control(ID_INVERT_Y), BM_CLICK, 0, 0);
    EXPECT_FALSE(checked(ID_MOUSE_LOOK));
    const InputConfig config = saved();
    EXPECT_FALSE(config.mouse_look);
    // The two boxes left alone must keep their values, which shows that each box changes its own
    // setting.
    EXPECT_FALSE(config.mouse_invert_x);
    EXPECT_TRUE(config.mouse_invert_y);
    EXPECT_TRUE(config.menu_mouse);
    EXPECT_NE(file().find("\r\nmouse_look = off\r\n"), std::string::npos);
    EXPECT_EQ(status(), "");
}

TEST_F(ControlsPageTest, ResetToDefaults) {
    test::write_file(home / "input.txt", "# mine\r\ncross = none\r\nmouse_look = off\r\nmouse_sensitivity = 2\r\n");
    start();
    {
        test::MessageBoxAnswerer answers({{IDCANCEL, nullptr}});
        command(ID_RESET_BINDINGS);
        ASSERT_EQ(answers.texts.size(), 1u);
        EXPECT_EQ(answers.texts[0], "Reset every keyboard and mouse binding and the mouse settings to the defaults?");
    }
    EXPECT_EQ(cell(ROW_CROSS, 1), "");
    // Cancel must not even rewrite the file in another form, so the text is compared in full.
    EXPECT_EQ(file(), "# mine\r\ncross = none\r\nmouse_look = off\r\nmouse_sensitivity = 2\r\n");
    {
        test::MessageBoxAnswerer answers({{IDOK, nullptr}});
        command(ID_RESET_BINDINGS);
    }
    EXPECT_EQ(status(), "Bindings reset to the defaults.");
    EXPECT_EQ(cell(ROW_CROSS, 1), "C");
    EXPECT_TRUE(checked(ID_MOUSE_LOOK));
    EXPECT_EQ(window_text(control(ID_SENSITIVITY_X)), "1");
    EXPECT_EQ(saved(), default_bindings());
    // The reset replaces the values but keeps the player's comment line.
    EXPECT_EQ(file().substr(0, 8), "# mine\r\n");
}

TEST_F(ControlsPageTest, FailedSaveKeepsItsText) {
    start();
    fs::create_directories(home / "input.txt.tmp");  // the temporary file cannot be written
    {
        test::CaptureDriver driver({test::just(test::press_key('P', 0x19))});
        double_click(0, 1);
    }
    const std::string prefix = "Could not save " + display_path(home / "input.txt") + ": ";
    EXPECT_EQ(status().substr(0, prefix.size()), prefix);
    EXPECT_EQ(cell(0, 1), "P");  // kept in memory for the next save
    {
        test::MessageBoxAnswerer answers({{IDOK, nullptr}});
        command(ID_RESET_BINDINGS);
    }
    // The reset's save fails too, and its success message must not cover the reason.
    EXPECT_EQ(status().substr(0, prefix.size()), prefix);
}

}  // namespace
}  // namespace qmr::win32
