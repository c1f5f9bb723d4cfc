/*
 * Keeps the launcher's help in step with the rest of the program. Phrases of the help are paired
 * with phrases from the comments in the settings and input templates, so that neither can drift
 * alone. Reasons for greyed-out controls are compared with the conditions that grey them out, and
 * tooltip_text puts such a reason before the help. Accessible names are checked separately,
 * because some controls have none.
 */
#include "launcher/model/help_texts.h"

#include <gtest/gtest.h>

#include "config/bindings.h"
#include "config/settings_template.h"
#include "launcher/model/display_model.h"

namespace qmr {
namespace {

// Case-sensitive, and an empty part would match any text, so a table row needs real words to prove
// anything.
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The help says what the comments of the files say: a fact that changes in
// the file's comments must change here too.
TEST(HelpTexts, FollowTheCommentsOfTheFiles) {
    // Two phrases per row, because the help and the file may word a fact differently: "1280 x 720
    // is faster" in one is "1280x720 (faster)" in the other.
    struct Case {
        HelpTopic topic;
        std::string_view words;     // in the help
        std::string_view template_words;  // in the file's comments
        std::string_view file;
    };
    const Case cases[] = {
        {HelpTopic::vsync, "no tearing", "on (no tearing)", SETTINGS_TEMPLATE},
        {HelpTopic::vsync, "less lag", "fast (no tearing, less lag)", SETTINGS_TEMPLATE},
        {HelpTopic::vsync, "least lag", "off (least lag, may tear)", SETTINGS_TEMPLATE},
        {HelpTopic::frame_cap, "116-119, 156-179 and 237-359 fps", "116-119, 156-179 and 237-359 fps",
         SETTINGS_TEMPLATE},
        {HelpTopic::frame_cap, "game's speed stays the same", "speed stays the same", SETTINGS_TEMPLATE},
        {HelpTopic::new_shaders, "short pause", "wait = a short pause", SETTINGS_TEMPLATE},
        {HelpTopic::new_shaders, "missing for a moment", "missing for a moment", SETTINGS_TEMPLATE},
        {HelpTopic::hdr, "200 is a bright SDR screen", "200 is a bright SDR screen", SETTINGS_TEMPLATE},
        {HelpTopic::hdr, "(experimental)", "rendering (experimental)", SETTINGS_TEMPLATE},
        {HelpTopic::render_resolution, "1280 x 720 is faster", "1280x720 (faster)", SETTINGS_TEMPLATE},
        {HelpTopic::render_resolution, "3840 x 2160 is sharper", "3840x2160 (sharper)", SETTINGS_TEMPLATE},
        {HelpTopic::gpu, "Automatic takes a discrete card", "auto (a discrete GPU first)", SETTINGS_TEMPLATE},
        {HelpTopic::window_size, "16:9 and about three quarters", "16:9, about 3/4 of the screen",
         SETTINGS_TEMPLATE},
        {HelpTopic::display_mode, "Alt+Enter or F11", "Alt+Enter or F11 switches", SETTINGS_TEMPLATE},
        {HelpTopic::volume, "0 to 100%", "Master volume, 0-100", SETTINGS_TEMPLATE},
        {HelpTopic::sensitivity_x, "0.04 degrees per count", "0.04 degrees", INPUT_TEMPLATE},
        {HelpTopic::mouse_look, "raw motion", "raw motion", INPUT_TEMPLATE},
        {HelpTopic::menu_mouse, "the wheel moves the selection", "the wheel moves the selection", INPUT_TEMPLATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.words));
        // Both sides are checked on their own, so the failing line tells whether the help or the
        // template lost its words. When a fact changes, the row, the help and the template change
        // together.
        EXPECT_TRUE(contains(help_text(c.topic), c.words)) << help_text(c.topic);
        EXPECT_TRUE(contains(c.file, c.template_words));
    }
}

// Facts the help gives that no file's comments hold: the versions and titles
// of the game files, and the keys that work where the help is shown.
TEST(HelpTexts, NameTheVersionsAndKeys) {
    struct Case {
        HelpTopic topic;
        std::string_view words;
    };
    // A topic may appear in several rows, one for each fact, and each row needs its words
    // somewhere in that topic's help.
    const Case cases[] = {
        {HelpTopic::game_folder, "version 01.00"}, {HelpTopic::game_folder, "CUSA90001"},
        {HelpTopic::update_folder, "01.03"},       {HelpTopic::update_folder, "-patch"},
        {HelpTopic::bindings_list, "Enter or F2"}, {HelpTopic::tabs, "Ctrl+Tab"},
    };
    for (const Case& c : cases) EXPECT_TRUE(contains(help_text(c.topic), c.words)) << help_text(c.topic);
}

TEST(HelpTexts, EveryTopicHasHelpAndInputsHaveTheirLabelsWords) {
    // Walks the enum by number, which needs its values to run from 0 to HELP_TOPIC_COUNT - 1
    // without gaps. A topic added without a help text then fails here.
    for (size_t i = 0; i < HELP_TOPIC_COUNT; ++i) {
        const auto topic = static_cast<HelpTopic>(i);
        // Help is required for each topic but a name is not: the colon check passes on an empty
        // name, as the last two expectations below need.
        EXPECT_FALSE(help_text(topic).empty()) << i;
        // A name is a label's words, not a sentence.
        EXPECT_FALSE(contains(accessible_name(topic), ":")) << i;
    }
    EXPECT_EQ(accessible_name(HelpTopic::sensitivity_x), "Sensitivity X");
    EXPECT_EQ(accessible_name(HelpTopic::sensitivity_y), "Sensitivity Y");
    EXPECT_EQ(accessible_name(HelpTopic::change_release_key), "Release the mouse");
    EXPECT_EQ(accessible_name(HelpTopic::bindings_list), "Key bindings");
    EXPECT_EQ(accessible_name(HelpTopic::volume), "Volume");
    EXPECT_EQ(accessible_name(HelpTopic::frame_cap), "Frame-rate limit");
    EXPECT_EQ(accessible_name(HelpTopic::game_folder), "Game folder");
    // Buttons and checkboxes are named by their own text.
    EXPECT_EQ(accessible_name(HelpTopic::play), "");
    EXPECT_EQ(accessible_name(HelpTopic::mouse_look), "");
}

TEST(HelpTexts, PlaySaysWhyItIsGreyedOut) {
    struct Case {
        bool files_ok, running;
        std::string_view reason;
    };
    // A running game takes precedence: with incomplete files and a running game the reason is the
    // running game, since that text is expected in both rows where it runs.
    const Case cases[] = {
        {true, false, ""},
        {false, false, "The game files are not complete: choose and check them on the Game files page."},
        {true, true, "The game is running: Play is available again when it has ended."},
        {false, true, "The game is running: Play is available again when it has ended."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play_unavailable_reason(c.files_ok, c.running), c.reason);
        // Exactly when the window greys it out.
        EXPECT_EQ(play_unavailable_reason(c.files_ok, c.running).empty(), c.files_ok && !c.running);
    }
}

TEST(HelpTexts, ModeListsSayWhyExactlyWhenTheyAreGreyedOut) {
    // The modes are listed by hand, so a new WindowMode has to be added here to be covered.
    for (const WindowMode mode : {WindowMode::windowed, WindowMode::borderless, WindowMode::fullscreen}) {
        // Fresh defaults on each pass, so the mode is the only setting that differs between them.
        Settings s = default_settings();
        s.display_mode = mode;
        const ModeListsEnabled enabled = mode_lists_enabled(s);
        // The expected value comes from mode_lists_enabled and is not written out here. If the
        // rule for greying out a list changes there, the reasons must follow or this fails.
        EXPECT_EQ(mode_list_unavailable_reason(HelpTopic::window_size, mode).empty(), enabled.window_size);
        EXPECT_EQ(mode_list_unavailable_reason(HelpTopic::fullscreen_resolution, mode).empty(), enabled.fullscreen);
        EXPECT_EQ(mode_list_unavailable_reason(HelpTopic::refresh_rate, mode).empty(), enabled.refresh_rate);
        // Lists that never grey out have no reason.
        EXPECT_EQ(mode_list_unavailable_reason(HelpTopic::vsync, mode), "");
        EXPECT_EQ(mode_list_unavailable_reason(HelpTopic::play, mode), "");
    }
    // The loop only asks whether a reason exists. These two check its words, which must name the
    // mode that makes the list usable and not the current one.
    EXPECT_EQ(mode_list_unavailable_reason(HelpTopic::fullscreen_resolution, WindowMode::windowed),
              "Used in Fullscreen mode: choose Fullscreen above.");
    EXPECT_EQ(mode_list_unavailable_reason(HelpTopic::window_size, WindowMode::fullscreen),
              "Used in Windowed mode: choose Windowed above.");
}

TEST(HelpTexts, TooltipPutsTheReasonFirst) {
    // Without a reason the tooltip is the help text alone, with no blank lines in front.
    EXPECT_EQ(tooltip_text(HelpTopic::vsync), help_text(HelpTopic::vsync));
    // The reason passed in is used as it stands, and a blank line separates it from the help.
    const std::string greyed = tooltip_text(HelpTopic::refresh_rate, "Used in Fullscreen mode.");
    EXPECT_EQ(greyed, "Used in Fullscreen mode.\n\n" + std::string(help_text(HelpTopic::refresh_rate)));
}

}  // namespace
}  // namespace qmr
