// The tooltips of the real main window: every label and input explains
// itself, a greyed-out control says why, and the tips follow the DPI.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "launcher/model/help_texts.h"
#include "launcher/win32/window/control_help.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"

namespace qmr::win32 {
namespace {

using test::tool_text;
using test::tool_text_at;

class TooltipsTest : public test::LauncherFixture {
protected:
    HWND tooltip() { return w().tooltips.window; }
    // What the tooltip shows where the mouse over the control really
    // arrives: the control itself, or the main window for a label or a
    // greyed-out control.
    // Labels are pointed at near their top left (the Mouse group box's
    // caption), inputs in their middle (a list view's rows).
    std::optional<std::string> tip_over(HWND control, bool label = false) {
        RECT rect;
        GetWindowRect(control, &rect);
        POINT screen = label ? POINT{rect.left + 6, rect.top + 6}
                             : POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        HWND receiver = WindowFromPoint(screen);
        POINT client = screen;
        ScreenToClient(receiver, &client);
        return tool_text_at(tooltip(), receiver, client);
    }
    void choose(int list, int entry) {
        SendMessageW(control(list), CB_SETCURSEL, entry, 0);
        command(list, CBN_SELCHANGE);
    }
};

// Every input of every page and every label beside one shows its help.
TEST_F(TooltipsTest, EveryLabelAndInputExplainsItself) {
    start();
    size_t inputs = 0, labels = 0;
    for (int page = 0; page < 3; ++page) {
        show_tab(page);
        for (const HelpedControl& c : helped_controls(w().controls)) {
            if (!IsWindowVisible(c.window) || !IsWindowEnabled(c.window)) continue;
            SCOPED_TRACE(window_text(c.window) + " on page " + std::to_string(page));
            // The tab strip's own part is its tabs.
            EXPECT_EQ(tip_over(c.window, c.label || c.topic == HelpTopic::tabs), std::string(help_text(c.topic)));
            ++(c.label ? labels : inputs);
        }
    }
    // Every page's inputs and labels, and Play, Reset settings..., Open logs.
    EXPECT_GE(inputs, 9u + 10u + 12u + 2u);
    EXPECT_GE(labels, 4u + 12u + 5u);

    // The labels that name a differently worded input.
    struct Case {
        int page;
        const char* label;
        HelpTopic topic;
    };
    const Case cases[] = {
        {0, "Game folder:", HelpTopic::game_folder}, {0, "Trophy key:", HelpTopic::trophy_key},
        {1, "Vertical sync:", HelpTopic::vsync},     {1, "Volume:", HelpTopic::volume},
        {2, "Y:", HelpTopic::sensitivity_y},         {2, "Release the mouse:", HelpTopic::release_key},
        {2, "Mouse", HelpTopic::mouse_options},
    };
    for (const Case& c : cases) {
        show_tab(c.page);
        HWND label = nullptr;
        for (const ControlEntry& entry : w().controls)
            if (window_text(entry.window) == c.label && IsWindowVisible(entry.window)) label = entry.window;
        ASSERT_NE(label, nullptr) << c.label;
        RECT rect = test::child_rect(label);
        // The group box's caption, not the controls inside it.
        const POINT point{rect.left + 8, rect.top + 4};
        EXPECT_EQ(tool_text_at(tooltip(), main(), point), std::string(help_text(c.topic))) << c.label;
    }
}

// A greyed-out control gets no mouse messages: the main window gets them,
// and its tool there says why and what to do.
TEST_F(TooltipsTest, GreyedOutControlsSayWhy) {
    start();
    HWND play = control(ID_PLAY);
    ASSERT_FALSE(IsWindowEnabled(play));
    RECT rect;
    GetWindowRect(play, &rect);
    EXPECT_EQ(WindowFromPoint({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}), main());
    EXPECT_EQ(tip_over(play), tooltip_text(HelpTopic::play, play_unavailable_reason(false, false)));

    add_complete_game();
    EXPECT_EQ(tip_over(play), std::string(help_text(HelpTopic::play)));
    w().running_game = GetCurrentProcessId();
    update_play_button(w());
    EXPECT_EQ(tip_over(play), tooltip_text(HelpTopic::play, play_unavailable_reason(true, true)));
    w().running_game.reset();
    update_play_button(w());

    // Windowed: the fullscreen lists are greyed out, the window size is not.
    show_tab(DISPLAY_PAGE);
    const std::string fullscreen_reason = "Used in Fullscreen mode: choose Fullscreen above.";
    EXPECT_EQ(tip_over(control(ID_FULLSCREEN_LIST)), fullscreen_reason + "\n\n" +
                                                         std::string(help_text(HelpTopic::fullscreen_resolution)));
    EXPECT_EQ(tip_over(control(ID_REFRESH_LIST)),
              fullscreen_reason + "\n\n" + std::string(help_text(HelpTopic::refresh_rate)));
    EXPECT_EQ(tip_over(control(ID_WINDOW_SIZE_LIST)), std::string(help_text(HelpTopic::window_size)));
    choose(ID_DISPLAY_MODE_LIST, 2);  // Fullscreen
    EXPECT_EQ(tip_over(control(ID_FULLSCREEN_LIST)), std::string(help_text(HelpTopic::fullscreen_resolution)));
    EXPECT_EQ(tip_over(control(ID_WINDOW_SIZE_LIST)),
              "Used in Windowed mode: choose Windowed above.\n\n" + std::string(help_text(HelpTopic::window_size)));

    // A hidden page's greyed-out list leaves no tool behind: on the Game
    // files page that place is the status text's.
    show_tab(GAME_FILES_PAGE);
    EXPECT_EQ(tool_text_at(tooltip(), main(), test::centre_in_parent(control(ID_WINDOW_SIZE_LIST))), std::nullopt);
}

// Pointing at greyed-out Play really shows the tip, for as long as it takes
// to read it.
TEST_F(TooltipsTest, PointingAtGreyedOutPlayShowsWhy) {
    start();
    EXPECT_EQ(SendMessageW(tooltip(), TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), TOOLTIP_SHOW_MS);
    RECT rect;
    GetWindowRect(control(ID_PLAY), &rect);
    SetCursorPos(rect.left + 10, rect.top + 10);
    pump(50);
    SetCursorPos(rect.left + 12, rect.top + 12);  // a move the window sees
    ASSERT_TRUE(pump_until([&] { return IsWindowVisible(tooltip()) != FALSE; }, 3000));
    TTTOOLINFOW current{};
    current.cbSize = sizeof current;
    ASSERT_TRUE(SendMessageW(tooltip(), TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&current)));
    EXPECT_EQ(tool_text(tooltip(), current.hwnd, current.uId),
              tooltip_text(HelpTopic::play, play_unavailable_reason(false, false)));
    // Several lines: the tip is wider than high only as far as its width allows.
    RECT tip;
    GetWindowRect(tooltip(), &tip);
    EXPECT_LE(tip.right - tip.left, scale_to_dpi(TOOLTIP_WIDTH_96, w().dpi) + 40);
    EXPECT_GT(tip.bottom - tip.top, 2 * 14);

    // A message box does not stay covered by it. (The window's state is
    // lent to the handler while the box is open: the tip's handle is taken
    // before.)
    HWND tip_window = tooltip();
    bool shown_over_box = true;
    test::MessageBoxAnswerer answers({test::BoxAnswer{IDCANCEL, [&](HWND) {
                                          shown_over_box = IsWindowVisible(tip_window) != FALSE;
                                      }}});
    command(ID_RESET);
    ASSERT_EQ(answers.texts.size(), 1u);
    EXPECT_FALSE(shown_over_box);
    SetCursorPos(0, 0);
}

// Pointing at a note too long for its column shows the whole note; moving
// on to a cell that fits brings back the list's help.
TEST_F(TooltipsTest, PointingAtACutNoteShowsItWhole) {
    start({"qmr-launcher.exe", "--page", "2"});
    for (const PadControl shared : {PadControl::cross, PadControl::circle, PadControl::square})
        w().bindings.controls[static_cast<size_t>(shared)].inputs = {Binding::mouse_button(mouse::middle)};
    refresh_controls_page(w());
    HWND list = control(ID_BINDINGS_LIST);
    const auto screen_point_of_cell = [&](int column) {
        RECT cell{};
        cell.top = column;
        cell.left = LVIR_BOUNDS;
        SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(PadControl::cross), reinterpret_cast<LPARAM>(&cell));
        POINT point{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        ClientToScreen(list, &point);
        return point;
    };
    const auto current_tip = [&]() -> std::optional<std::string> {
        TTTOOLINFOW current{};
        current.cbSize = sizeof current;
        if (!IsWindowVisible(tooltip()) ||
            !SendMessageW(tooltip(), TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&current)))
            return std::nullopt;
        return tool_text(tooltip(), current.hwnd, current.uId);
    };
    const auto point_at = [&](POINT point) {
        SetCursorPos(point.x, point.y);
        pump(50);
        SetCursorPos(point.x + 2, point.y);  // a move the list sees
    };
    // R3 has the middle button by default.
    const std::string note = "Middle mouse button also: circle, square, r3";
    point_at(screen_point_of_cell(3));
    EXPECT_TRUE(pump_until([&] { return current_tip() == note; }, 5000)) << current_tip().value_or("(none)");
    point_at(screen_point_of_cell(1));
    EXPECT_TRUE(pump_until([&] { return current_tip() == std::string(help_text(HelpTopic::bindings_list)); }, 5000))
        << current_tip().value_or("(none)");
    SetCursorPos(0, 0);
}

TEST_F(TooltipsTest, TipsFollowTheDpi) {
    start();
    RECT suggested;
    GetWindowRect(main(), &suggested);
    SendMessageW(main(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    ASSERT_EQ(w().dpi, 144u);
    EXPECT_EQ(SendMessageW(tooltip(), TTM_GETMAXTIPWIDTH, 0, 0), scale_to_dpi(TOOLTIP_WIDTH_96, 144));
    LOGFONTW tip_font{}, expected{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(tooltip(), WM_GETFONT, 0, 0)), sizeof tip_font, &tip_font);
    GetObjectW(w().normal_font.get(), sizeof expected, &expected);
    EXPECT_EQ(tip_font.lfHeight, expected.lfHeight);
    // The areas moved with their controls: greyed-out Play where it is now.
    EXPECT_EQ(tip_over(control(ID_PLAY)), tooltip_text(HelpTopic::play, play_unavailable_reason(false, false)));
    const POINT old_play{16 + 60, 548 + 18};
    EXPECT_EQ(tool_text_at(tooltip(), main(), old_play), std::nullopt);
}

}  // namespace
}  // namespace qmr::win32
