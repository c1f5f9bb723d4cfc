/*
 * Pins down how a gamepad steers the launcher, along the path of the data: pad_direction reduces a
 * PadState to at most one direction, PadReader turns timed states into the inputs that count as
 * presses or repeats, and nav_action maps one input, with the window, the focus and whether Play
 * is on, to an action. The reader is tested with sequences, because what it reports depends on
 * earlier readings and on the clock. The tables hold exact results, so a change in behaviour needs
 * a changed row here.
 */
#include "launcher/model/pad_navigation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qmr {
namespace {

using In = PadInput;
using A = NavAction;
namespace pb = pad_button;

TEST(PadNavigation, DirectionAndDeadZone) {
    struct Case {
        // Filled in the order buttons, left_x, left_y. A row that gives buttons alone leaves the
        // stick at rest, and a positive left_y is up.
        PadState state;
        std::optional<PadInput> direction;
    };
    // The stick limits follow from squares: 7849 squared is 61606801, while 5550 on both axes
    // gives 61605000 (at rest) and 5551 gives 61627202 (moving). With -32768 on both axes the sum
    // is 2147483648, one more than a signed 32-bit int holds, so the corner rows also guard the
    // arithmetic.
    const Case cases[] = {
        {{}, std::nullopt},
        {{pb::a | pb::b | pb::start}, std::nullopt},
        {{pb::dpad_up}, In::up},
        {{pb::dpad_left}, In::left},
        {{pb::dpad_down | pb::dpad_right}, In::down},  // up and down win
        {{pb::dpad_left, 0, 32767}, In::left},          // the D-pad wins over the stick
        // The stick: at rest inside the dead zone (a circle), then along its longer axis.
        {{0, 0, 7849}, std::nullopt},
        {{0, 0, 7850}, In::up},
        {{0, 0, -7850}, In::down},
        {{0, -7850, 0}, In::left},
        {{0, 5550, 5550}, std::nullopt},  // 7848.9 from the middle
        {{0, 5551, 5551}, In::up},        // a diagonal: vertical wins the tie
        {{0, 20000, -10000}, In::right},
        {{0, -32768, -32768}, In::down},
        {{0, -32768, 32767}, In::left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state.buttons << " " << c.state.left_x << "," << c.state.left_y);
        EXPECT_EQ(pad_direction(c.state), c.direction);
    }
}

// Readings one after another, each with the inputs it must give.
struct Step {
    PadState state;
    // A point on the caller's clock, not the gap since the step before.
    uint64_t ms;
    std::vector<PadInput> inputs;
};

// Feeds the readings to a reader the caller owns, so what it remembers carries on from one call to
// the next. ResetIgnoresWhatIsHeld relies on that.
void play(PadReader& reader, const std::vector<Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("reading " + std::to_string(i) + " at " + std::to_string(steps[i].ms) + " ms");
        EXPECT_EQ(reader.read(steps[i].state, steps[i].ms), steps[i].inputs);
    }
}

TEST(PadNavigation, PressesAndRepeats) {
    const PadState none{};
    const PadState down{pb::dpad_down};
    const PadState stick_up{0, 0, 30000};
    struct Script {
        const char* name;
        std::vector<Step> steps;
    };
    // A repeat is due 400 ms after the press, then 80 ms after the last report. The late script
    // shows the second part: a schedule counted on from the press at 10, so 410 plus multiples of
    // 80, would give a step at 2010, yet 2079 must stay silent and 2080 must not. Every script but
    // the last starts with an empty reading, since inputs held at the first reading are ignored.
    const Script scripts[] = {
        {"a button counts once per press",
         {{none, 0, {}}, {{pb::a}, 16, {In::a}}, {{pb::a}, 32, {}}, {{pb::a}, 900, {}}, {none, 916, {}},
          {{pb::a}, 932, {In::a}}}},
        {"a held direction repeats like a held key",
         {{none, 0, {}},
          {down, 100, {In::down}},
          {down, 116, {}},
          {down, 499, {}},
          {down, 500, {In::down}},  // 400 ms after the press
          {down, 579, {}},
          {down, 580, {In::down}},  // then every 80 ms
          {down, 660, {In::down}},
          {none, 670, {}},
          {down, 680, {In::down}}}},  // a new press counts at once
        {"a late reading gives one step, not all it missed",
         {{none, 0, {}}, {down, 10, {In::down}}, {down, 2000, {In::down}}, {down, 2079, {}}, {down, 2080, {In::down}}}},
        {"another direction is a new press",
         {{none, 0, {}}, {down, 0, {In::down}}, {stick_up, 200, {In::up}}, {stick_up, 599, {}}, {stick_up, 600, {In::up}}}},
        {"the stick resting in its dead zone does nothing",
         {{none, 0, {}}, {{0, 3000, -4000}, 16, {}}, {{0, -7000, 0}, 500, {}}}},
        {"several at once: the direction, then the pad buttons in a fixed order",
         {{none, 0, {}},
          {{pb::dpad_down | pb::start | pb::b | pb::a}, 16, {In::down, In::a, In::b, In::start}},
          {{pb::left_shoulder}, 32, {In::previous_tab}},
          {{pb::right_shoulder}, 48, {In::next_tab}}}},
        {"held from before the first reading: counts only after it is let go",
         {{{pb::a | pb::dpad_down}, 0, {}},
          {{pb::a | pb::dpad_down}, 16, {}},
          {{pb::a | pb::dpad_down}, 1000, {}},  // no repeat either
          {none, 1016, {}},
          {{pb::a | pb::dpad_down}, 1032, {In::down, In::a}}}},
    };
    for (const Script& s : scripts) {
        SCOPED_TRACE(s.name);
        // A new reader for each script, as the last script depends on its reading being the very
        // first.
        PadReader reader;
        play(reader, s.steps);
    }
}

TEST(PadNavigation, ResetIgnoresWhatIsHeld) {
    PadReader reader;
    play(reader, {{{}, 0, {}}, {{pb::b}, 16, {In::b}}});
    // Say the game was played meanwhile and B is still down when the launcher is back.
    reader.reset();
    // B alone would be silent even without the reset, having been down since 16 ms. The stick
    // shows the difference: a reader that remembered the earlier reading would report a new down
    // at 5000. The next reading comes 1000 ms later, past the repeat delay.
    play(reader, {{{pb::b, 0, -30000}, 5000, {}}, {{pb::b, 0, -30000}, 6000, {}}, {{}, 6016, {}},
                  {{pb::b}, 6032, {In::b}}});
}

TEST(PadNavigation, ActionsInTheMainWindow) {
    // One row per focused control; the columns are the inputs in this order.
    constexpr std::array<PadInput, 9> INPUTS = {In::up, In::down, In::left, In::right, In::a, In::b,
                                                In::previous_tab, In::next_tab, In::start};
    struct Row {
        FocusKind focus;
        std::array<NavAction, 9> actions;
    };
    constexpr A PREV = A::focus_previous, NEXT = A::focus_next, NONE = A::none;
    // Up and down move inside a list, which leaves left and right to move the focus off it; a
    // slider is the other way round. An open combo takes neither the tab inputs nor Start, so it
    // has to be confirmed or cancelled first.
    const Row rows[] = {
        {FocusKind::none, {PREV, NEXT, PREV, NEXT, NONE, NONE, A::previous_tab, A::next_tab, A::play}},
        {FocusKind::button, {PREV, NEXT, PREV, NEXT, A::press, NONE, A::previous_tab, A::next_tab, A::play}},
        {FocusKind::check_box, {PREV, NEXT, PREV, NEXT, A::press, NONE, A::previous_tab, A::next_tab, A::play}},
        {FocusKind::combo, {PREV, NEXT, PREV, NEXT, A::open_choices, NONE, A::previous_tab, A::next_tab, A::play}},
        {FocusKind::open_combo,
         {A::item_previous, A::item_next, NONE, NONE, A::confirm_choice, A::cancel_choice, NONE, NONE, NONE}},
        {FocusKind::list,
         {A::item_previous, A::item_next, PREV, NEXT, NONE, NONE, A::previous_tab, A::next_tab, A::play}},
        {FocusKind::bindings_list,
         {A::item_previous, A::item_next, PREV, NEXT, A::change_binding, NONE, A::previous_tab, A::next_tab, A::play}},
        {FocusKind::slider,
         {PREV, NEXT, A::value_down, A::value_up, NONE, NONE, A::previous_tab, A::next_tab, A::play}},
        {FocusKind::edit, {PREV, NEXT, PREV, NEXT, NONE, NONE, A::previous_tab, A::next_tab, A::play}},
        {FocusKind::tab_strip, {PREV, NEXT, PREV, NEXT, NONE, NONE, A::previous_tab, A::next_tab, A::play}},
    };
    for (const Row& row : rows) {
        for (size_t i = 0; i < INPUTS.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "focus " << static_cast<int>(row.focus) << ", input " << i);
            EXPECT_EQ(nav_action(INPUTS[i], {PadWindow::main, row.focus, true}), row.actions[i]);
            // Start presses Play only when Play is on; nothing else depends on it.
            const NavAction off = nav_action(INPUTS[i], {PadWindow::main, row.focus, false});
            EXPECT_EQ(off, row.actions[i] == A::play ? NONE : row.actions[i]);
        }
    }
}

TEST(PadNavigation, ActionsInDialogs) {
    struct Case {
        PadWindow window;
        FocusKind focus;
        PadInput input;
        NavAction action;
    };
    const Case cases[] = {
        // A message box: the directions walk its buttons, A presses one, B answers Cancel or No.
        {PadWindow::message_box, FocusKind::button, In::up, A::focus_previous},
        {PadWindow::message_box, FocusKind::button, In::left, A::focus_previous},
        {PadWindow::message_box, FocusKind::button, In::down, A::focus_next},
        {PadWindow::message_box, FocusKind::button, In::right, A::focus_next},
        {PadWindow::message_box, FocusKind::button, In::a, A::press},
        {PadWindow::message_box, FocusKind::none, In::a, A::none},
        {PadWindow::message_box, FocusKind::none, In::b, A::cancel},
        {PadWindow::message_box, FocusKind::button, In::start, A::none},
        {PadWindow::message_box, FocusKind::button, In::next_tab, A::none},
        // The capture dialog takes nothing from the pad; B leaves it.
        {PadWindow::capture, FocusKind::none, In::b, A::cancel},
        {PadWindow::capture, FocusKind::button, In::a, A::none},
        {PadWindow::capture, FocusKind::none, In::down, A::none},
        {PadWindow::capture, FocusKind::none, In::start, A::none},
        {PadWindow::capture, FocusKind::none, In::previous_tab, A::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.window) << " " << static_cast<int>(c.focus) << " "
                                        << static_cast<int>(c.input));
        // Play is passed as on, so the none expected for Start here is due to the window and not
        // to Play being off.
        EXPECT_EQ(nav_action(c.input, {c.window, c.focus, true}), c.action);
    }
}

// The first argument decides whether there is an interval at all; with it true, the second picks
// 16 or 1000.
TEST(PadNavigation, ReadIntervalAndPadKeys) {
    EXPECT_EQ(pad_read_interval(false, true), std::nullopt);
    EXPECT_EQ(pad_read_interval(false, false), std::nullopt);
    EXPECT_EQ(pad_read_interval(true, true), 16u);
    EXPECT_EQ(pad_read_interval(true, false), 1000u);

    // Both ends of the range 0xC3 to 0xDA are tested with their outer neighbours. 0x41 is the
    // letter A on the keyboard, which must not pass for the pad's A.
    EXPECT_FALSE(is_pad_key(0xC2));
    EXPECT_TRUE(is_pad_key(0xC3));  // the pad's A
    EXPECT_TRUE(is_pad_key(0xDA));
    EXPECT_FALSE(is_pad_key(0xDB));  // [ on a US keyboard
    EXPECT_FALSE(is_pad_key(0x41));
}

}  // namespace
}  // namespace qmr
