/*
 * Pins down how the launcher turns keyboard input into actions, without opening a window.
 * key_command gets a key press, the focus and whether Play is enabled, and answers with one
 * command; page_after steps through the pages as a ring; initial_focus chooses where the focus
 * starts. The tests pass plain values and compare the answers, so the cases share no state and
 * their order does not matter.
 */
#include "launcher/model/keyboard_model.h"

#include <gtest/gtest.h>

#include "config/input_names.h"

namespace qmr {
namespace {

constexpr uint8_t F2 = vk::f1 + 1;

// The flags after the key are Ctrl, Shift and Alt, in that order; swapping two of them would still
// compile, since all are bool.
KeyPress plain(uint8_t key) { return {key, false, false, false}; }
KeyPress ctrl(uint8_t key, bool shift = false) { return {key, true, shift, false}; }

TEST(KeyboardModel, PageShortcutsWorkFromAnywhere) {
    struct Case {
        KeyPress key;
        KeyCommand command;
    };
    // Shift turns Ctrl+Tab round but gives Ctrl+PageDown no meaning, so a modifier that is not
    // expected must yield none instead of being ignored.
    const Case cases[] = {
        {ctrl(vk::tab), KeyCommand::next_page},
        {ctrl(vk::tab, true), KeyCommand::previous_page},
        {ctrl(vk::page_down), KeyCommand::next_page},
        {ctrl(vk::page_up), KeyCommand::previous_page},
        {ctrl(vk::page_down, true), KeyCommand::none},
        {{vk::tab, true, false, true}, KeyCommand::none},  // Ctrl+Alt+Tab
        {plain(vk::tab), KeyCommand::none},                 // the dialog's own Tab
        {plain(vk::page_down), KeyCommand::none},
    };
    // An open drop-down takes Enter for itself, yet the page shortcuts must still work there.
    for (const KeyFocus focus : {KeyFocus::other, KeyFocus::folder_edit, KeyFocus::bindings_list,
                                  KeyFocus::push_button, KeyFocus::open_drop_down}) {
        for (const Case& c : cases) {
            EXPECT_EQ(key_command(c.key, focus, true), c.command)
                << static_cast<int>(c.key.key) << " focus " << static_cast<int>(focus);
        }
    }
}

TEST(KeyboardModel, EnterDependsOnTheFocus) {
    struct Case {
        KeyFocus focus;
        bool play_enabled;
        KeyCommand command;
    };
    // Play's state matters only where Enter would start the game: the folder edit still checks its
    // folder and a push button is still pressed while Play is disabled.
    const Case cases[] = {
        {KeyFocus::other, true, KeyCommand::play},
        {KeyFocus::other, false, KeyCommand::none},
        {KeyFocus::folder_edit, true, KeyCommand::check},
        {KeyFocus::folder_edit, false, KeyCommand::check},
        {KeyFocus::trophy_key_edit, true, KeyCommand::save_key},
        {KeyFocus::sensitivity_edit, true, KeyCommand::commit_sensitivity},
        {KeyFocus::push_button, false, KeyCommand::press_focused},
        {KeyFocus::bindings_list, true, KeyCommand::change_binding},
        {KeyFocus::open_drop_down, true, KeyCommand::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(key_command(plain(vk::enter), c.focus, c.play_enabled), c.command) << static_cast<int>(c.focus);
    // Alt+Enter belongs to the system; Ctrl+Enter and Shift+Enter do nothing here.
    EXPECT_EQ(key_command({vk::enter, false, false, true}, KeyFocus::other, true), KeyCommand::none);
    EXPECT_EQ(key_command(ctrl(vk::enter), KeyFocus::folder_edit, true), KeyCommand::none);
    EXPECT_EQ(key_command({vk::enter, false, true, false}, KeyFocus::other, true), KeyCommand::none);
}

TEST(KeyboardModel, F2ChangesABindingOnlyInTheList) {
    EXPECT_EQ(key_command(plain(F2), KeyFocus::bindings_list, false), KeyCommand::change_binding);
    EXPECT_EQ(key_command(plain(F2), KeyFocus::other, true), KeyCommand::none);
    EXPECT_EQ(key_command(plain(F2), KeyFocus::folder_edit, true), KeyCommand::none);
    EXPECT_EQ(key_command(ctrl(F2), KeyFocus::bindings_list, true), KeyCommand::none);
}

TEST(KeyboardModel, PagesGoRoundTheEnd) {
    EXPECT_EQ(page_after(0, true, 3), 1u);
    EXPECT_EQ(page_after(2, true, 3), 0u);
    EXPECT_EQ(page_after(0, false, 3), 2u);
    EXPECT_EQ(page_after(1, false, 3), 0u);
    // 7 % 3 is 1, and one step forward gives 2.
    EXPECT_EQ(page_after(7, true, 3), 2u);  // out of range: as its remainder
    // With no pages the answer is 0; taking a remainder by a count of zero would be undefined.
    EXPECT_EQ(page_after(0, true, 0), 0u);
}

// The arguments are the page, whether the game folder edit is empty, and whether Play is enabled.
// The empty edit wins only on page 0, which holds it.
TEST(KeyboardModel, InitialFocus) {
    EXPECT_EQ(initial_focus(0, true, false), InitialFocus::game_folder);
    EXPECT_EQ(initial_focus(0, false, true), InitialFocus::play);
    EXPECT_EQ(initial_focus(0, false, false), InitialFocus::first_field);
    // The empty edit is not on the page the window opens on.
    EXPECT_EQ(initial_focus(1, true, false), InitialFocus::first_field);
    EXPECT_EQ(initial_focus(2, false, true), InitialFocus::play);
}

}  // namespace
}  // namespace qmr
