/*
 * Checks the logic behind the Controls page on plain InputConfig values, with no window involved.
 * One group of tests turns a configuration into rows, notes, prompts and questions; the other
 * applies a captured input, a clear or a release key and reads the changed configuration back.
 * Both rest on the order of the controls, since a PadControl value is at once the index in the
 * configuration and the row number. The usual path is to ask which other controls use an input,
 * put the question, then apply the input with the choice made. The last tests cover the
 * sensitivity edit and the key codes that a capture delivers.
 */
#include "launcher/model/controls_page_model.h"

#include <gtest/gtest.h>

namespace qmr {
namespace {

constexpr Binding A = Binding::key('A');
constexpr Binding B = Binding::key('B');
constexpr Binding C = Binding::key('C');
constexpr Binding D = Binding::key('D');
// The default bindings give this key to circle, so binding it to another control is what produces
// the shared cases below.
constexpr Binding E = Binding::key('E');

// The reference lets a test replace a control's list or read it back after a change. It points
// into config and is valid only as long as config is.
std::vector<Binding>& inputs_of(InputConfig& config, PadControl control) {
    return config.controls[static_cast<size_t>(control)].inputs;
}

TEST(ControlsPageModel, DefaultRows) {
    const std::vector<BindingRow> rows = binding_rows(default_bindings());
    // Has to stop the test on failure: the checks below read up to rows[25], which would be past
    // the end of a shorter list.
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(rows[0], (BindingRow{"Move forward", "W", "", ""}));
    EXPECT_EQ(rows[4], (BindingRow{"Walk (hold)", "Left Shift", "", ""}));
    EXPECT_EQ(rows[6], (BindingRow{"Pick up / grab (Circle)", "E", "Left mouse button", ""}));
    EXPECT_EQ(rows[7], (BindingRow{"Crouch / confirm (Cross)", "C", "Enter", ""}));
    EXPECT_EQ(rows[9], (BindingRow{"R1", "Q", "Mouse button 5", ""}));
    EXPECT_EQ(rows[15], (BindingRow{"D-pad up", "Up arrow", "", ""}));
    EXPECT_EQ(rows[23], (BindingRow{"Pause / back", "Escape", "", ""}));
    EXPECT_EQ(rows[25].primary, "T");
    // Ties every row to the control table by position, so a control added or moved there must move
    // in the rows as well.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].action, CONTROLS[i].label);
}

TEST(ControlsPageModel, Notes) {
    InputConfig config;
    // Shared both ways: each row names the other's key.
    inputs_of(config, PadControl::circle) = {E};
    // C is the primary input and belongs to cross alone; the shared E is the secondary. The note
    // must therefore look at more than the first input.
    inputs_of(config, PadControl::cross) = {C, E};
    // Four inputs, none shared.
    inputs_of(config, PadControl::square) = {A, B, D, Binding::wheel_up()};
    // Three inputs with one shared: the warning wins over the count.
    inputs_of(config, PadControl::r1) = {Binding::key('Q'), Binding::key('R'), Binding::mouse_button(mouse::x2)};
    // Shares the third input of r1, which the row has no column for. Without this line r1 would
    // show the count, 3 - 2 = 1 more.
    inputs_of(config, PadControl::l1) = {Binding::mouse_button(mouse::x2)};
    // Two shared inputs: the later one's note is shown; three users name two.
    inputs_of(config, PadControl::up) = {Binding::key('U'), Binding::key('V')};
    inputs_of(config, PadControl::down) = {Binding::key('U')};
    inputs_of(config, PadControl::left) = {Binding::key('V')};
    // V now has three users: up, left and right. Each of their rows names the other two, in
    // control order.
    inputs_of(config, PadControl::right) = {Binding::key('V')};
    // Exactly three inputs.
    inputs_of(config, PadControl::touchpad) = {Binding::key('X'), Binding::key('Y'), Binding::key('Z')};

    const std::vector<BindingRow> rows = binding_rows(config);
    EXPECT_EQ(rows[6].note, "E also: cross");
    EXPECT_EQ(rows[7].note, "E also: circle");
    // A and B have columns of their own, so D and the wheel are the two left to count.
    EXPECT_EQ(rows[8].note, "+2 more in input.txt");
    EXPECT_EQ(rows[8].secondary, "B");
    EXPECT_EQ(rows[9].note, "Mouse button 5 also: l1");
    EXPECT_EQ(rows[10].note, "Mouse button 5 also: r1");
    EXPECT_EQ(rows[15].note, "V also: left, right");
    EXPECT_EQ(rows[16].note, "U also: up");
    // The row's own control is left out, so left names up and right, whereas up names left and
    // right.
    EXPECT_EQ(rows[17].note, "V also: up, right");
    EXPECT_EQ(rows[25].note, "+1 more in input.txt");
    // A control without inputs still has its row, with the label and empty cells, so row numbers
    // keep matching the controls.
    EXPECT_EQ(rows[0], (BindingRow{"Move forward", "", "", ""}));
}

TEST(ControlsPageModel, RowsAndPrompts) {
    EXPECT_EQ(pad_control_at_row(0), PadControl::ls_up);
    EXPECT_EQ(pad_control_at_row(25), PadControl::touchpad);
    // There are 26 rows, so 25 is the last valid number. One past it and a negative number both
    // give no control, and a caller has to test for that before using the result.
    EXPECT_EQ(pad_control_at_row(26), std::nullopt);
    EXPECT_EQ(pad_control_at_row(-1), std::nullopt);
    EXPECT_EQ(capture_prompt(PadControl::cross, 0),
              "Crouch / confirm (Cross)\n(primary input)\n\nPress a key, click a mouse button here or turn the wheel.");
    EXPECT_EQ(capture_prompt(PadControl::ls_up, 1),
              "Move forward\n(secondary input)\n\nPress a key, click a mouse button here or turn the wheel.");
    EXPECT_EQ(binding_saved_text(PadControl::walk, Binding::key(vk::right_shift)),
              "Walk (hold): Right Shift (saved; applies the next time the game starts).");
}

TEST(ControlsPageModel, SharedInputQuestion) {
    InputConfig config = default_bindings();
    // Replaces the touchpad's default T. E is now on circle by default and on touchpad by this
    // line, while cross, the control being bound, does not have it yet.
    inputs_of(config, PadControl::touchpad) = {E};
    const std::vector<PadControl> others = other_controls_using(config, E, PadControl::cross);
    EXPECT_EQ(others, (std::vector<PadControl>{PadControl::circle, PadControl::touchpad}));
    // Three actions share it: "all" of them.
    EXPECT_EQ(shared_input_question(E, others, PadControl::cross),
              "E is already used for: Pick up / grab (Circle), Touchpad.\n\n"
              "Yes: use it only for Crouch / confirm (Cross) (removed from the others).\n"
              "No: use it for all (pressing it does all of them).");
    // Two: "both".
    EXPECT_EQ(shared_input_question(E, {PadControl::circle}, PadControl::cross),
              "E is already used for: Pick up / grab (Circle).\n\n"
              "Yes: use it only for Crouch / confirm (Cross) (removed from the others).\n"
              "No: use it for both (pressing it does all of them).");
    // The control itself is never among the others.
    EXPECT_TRUE(other_controls_using(config, E, PadControl::circle) == std::vector<PadControl>{PadControl::touchpad});
    // An input that nobody uses gives an empty list, the case in which there is nothing to ask
    // about.
    EXPECT_TRUE(other_controls_using(config, Binding::wheel_down(), PadControl::circle).empty());
}

TEST(ControlsPageModel, CapturedInputChanges) {
    struct Case {
        const char* name;
        std::vector<Binding> before;
        // 0 is the primary place and 1 the secondary. The slot may lie beyond the end of the list,
        // as in the first case.
        size_t slot;
        Binding input;
        std::vector<Binding> after;
    };
    // The results are as if the input were first removed from the list and then put at the slot,
    // or at the end when the list is shorter. For {A, B} with A at slot 1, removal leaves {B} and
    // A is appended: {B, A}. With B at slot 0, removal leaves {A}, which B replaces: {B}. A clear
    // erases the slot, so later inputs move up, and does nothing where the slot is empty.
    const Case cases[] = {
        {"secondary on empty list lands as primary", {}, 1, A, {A}},
        {"secondary made primary drops old primary", {A, B}, 0, B, {B}},
        {"primary made secondary", {A, B}, 1, A, {B, A}},
        {"replace primary", {A, B}, 0, C, {C, B}},
        {"clear primary moves secondary up", {A, B, C}, 0, Binding::clear(), {B, C}},
        {"clear missing secondary", {A}, 1, Binding::clear(), {A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new configuration for each case, with l2 the only control given inputs. Nothing is
        // shared, so the choice passed below has no other control to act on.
        InputConfig config;
        inputs_of(config, PadControl::l2) = c.before;
        apply_captured_input(config, PadControl::l2, c.slot, c.input, SharedInputChoice::all_actions);
        EXPECT_EQ(inputs_of(config, PadControl::l2), c.after);
    }
}

TEST(ControlsPageModel, SharedInputChoices) {
    InputConfig yes = default_bindings();
    // Cross has C and Enter by default. E replaces C at slot 0, and circle loses its E, which
    // moves the left mouse button up to its primary place.
    apply_captured_input(yes, PadControl::cross, 0, E, SharedInputChoice::only_this_action);
    EXPECT_EQ(inputs_of(yes, PadControl::cross), (std::vector<Binding>{E, Binding::key(vk::enter)}));
    EXPECT_EQ(inputs_of(yes, PadControl::circle), (std::vector<Binding>{Binding::mouse_button(mouse::left)}));

    // Starts from the defaults again, because the first half has already taken E from circle.
    InputConfig no = default_bindings();
    apply_captured_input(no, PadControl::cross, 0, E, SharedInputChoice::all_actions);
    EXPECT_EQ(inputs_of(no, PadControl::cross), (std::vector<Binding>{E, Binding::key(vk::enter)}));
    EXPECT_EQ(inputs_of(no, PadControl::circle), (std::vector<Binding>{E, Binding::mouse_button(mouse::left)}));
    const std::vector<BindingRow> rows = binding_rows(no);
    EXPECT_EQ(rows[7].note, "E also: circle");
    EXPECT_EQ(rows[6].note, "E also: cross");

    // Clear never touches other controls, whatever the choice.
    InputConfig clear = no;
    // Removes E from cross only. Circle holds E too, so a clear that followed only_this_action
    // would show up as a difference in the next line.
    apply_captured_input(clear, PadControl::cross, 0, Binding::clear(), SharedInputChoice::only_this_action);
    EXPECT_EQ(inputs_of(clear, PadControl::circle), inputs_of(no, PadControl::circle));
}

TEST(ControlsPageModel, ClearAction) {
    InputConfig config;
    inputs_of(config, PadControl::r2) = {A, B, C};
    clear_action(config, PadControl::r2);
    // Only the two inputs the page shows are removed. The third stays and becomes the primary, so
    // C turns visible after the clear, and a second clear would be needed to remove it.
    EXPECT_EQ(inputs_of(config, PadControl::r2), (std::vector<Binding>{C}));
    inputs_of(config, PadControl::l2) = {A};
    clear_action(config, PadControl::l2);
    EXPECT_TRUE(inputs_of(config, PadControl::l2).empty());
    // Clearing a control that has no inputs must be accepted and leave the list empty.
    clear_action(config, PadControl::l2);
    EXPECT_TRUE(inputs_of(config, PadControl::l2).empty());
}

TEST(ControlsPageModel, ReleaseKey) {
    InputConfig config;
    // Only a real key can release the mouse. No input, a clear, a mouse button and key code 0 are
    // each refused with false.
    EXPECT_FALSE(apply_release_key(config, std::nullopt));
    EXPECT_FALSE(apply_release_key(config, Binding::clear()));
    EXPECT_FALSE(apply_release_key(config, Binding::mouse_button(mouse::left)));
    EXPECT_FALSE(apply_release_key(config, Binding::key(0)));  // would not read back
    // F1 is the value a new InputConfig starts with. It must survive all four refusals, so a
    // refused input changes nothing.
    EXPECT_EQ(config.release_mouse, vk::f1);
    EXPECT_TRUE(apply_release_key(config, Binding::key(vk::left_shift)));
    EXPECT_EQ(config.release_mouse, vk::left_shift);
    // The file has its own spelling for keys: LShift here, where the page says Left Shift.
    EXPECT_EQ(key_file_name(config.release_mouse), "LShift");
}

TEST(ControlsPageModel, SensitivityEdit) {
    struct Case {
        const char* text;
        // Empty means the text is refused.
        std::optional<float> value;
    };
    // Either a comma or a point separates decimals, and white space around the number is ignored.
    // The value must be above 0 and at most 100: 100 passes, while 100,0001 does not. The whole
    // text has to be one decimal number, so 1e, 1 5 and 1,5,2 are refused, as are hexadecimal,
    // inf, nan and the overflowing 1e400.
    const Case cases[] = {
        {"1,5", 1.5f},       {" 2.25 ", 2.25f},   {"100", 100.0f},    {"+3", 3.0f},  {"5.", 5.0f},
        {",5", 0.5f},        {"1e1", 10.0f},      {"0,001", 0.001f},  {"0", {}},     {"-1", {}},
        {"100,0001", {}},    {"101", {}},         {"abc", {}},        {"", {}},      {"1,5,2", {}},
        {"inf", {}},         {"nan", {}},         {"0x10", {}},       {"1e", {}},    {"1 5", {}},
        {"1e400", {}},       {"\xC2\xA0" "7", 7.0f},  // no-break space is white space too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sensitivity_from_edit(c.text), c.value);
    }
    // What the edit shows back is what the file holds.
    EXPECT_EQ(sensitivity_text(*sensitivity_from_edit("1,5")), "1.5");
    EXPECT_EQ(sensitivity_text(*sensitivity_from_edit("1,0")), "1");
    // 0.1 has no exact float. The text must be the short form that was typed, not the digits of
    // the nearest float.
    EXPECT_EQ(sensitivity_text(*sensitivity_from_edit("0,1")), "0.1");
}

TEST(ControlsPageModel, CapturedKeys) {
    struct Case {
        uint8_t vk_code;
        bool extended;
        // Which Shift the scan code stands for, or 0 when it tells nothing. It is needed because
        // Windows marks the right Ctrl and Alt as extended keys but not the right Shift.
        uint8_t shift_from_scan;
        uint8_t result;
    };
    // Only the general Shift, Ctrl and Alt codes are resolved to a side. Other codes come back
    // unchanged: A stays A even with the extended flag, and a code that already names its side is
    // kept.
    const Case cases[] = {
        {vk::shift, false, vk::left_shift, vk::left_shift},
        {vk::shift, false, vk::right_shift, vk::right_shift},
        {vk::shift, true, 0, vk::left_shift},  // an unknown scan code is never plain Shift
        {vk::control, false, 0, vk::left_control},
        {vk::control, true, 0, vk::right_control},
        {vk::alt, false, 0, vk::left_alt},
        {vk::alt, true, 0, vk::right_alt},
        {vk::escape, false, 0, vk::escape},
        {vk::tab, false, 0, vk::tab},
        {'A', true, 0, 'A'},
        {vk::right_shift, false, 0, vk::right_shift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vk_code);
        EXPECT_EQ(captured_key_code(c.vk_code, c.extended, c.shift_from_scan), c.result);
    }
}

}  // namespace
}  // namespace qmr
