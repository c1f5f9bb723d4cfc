/*
 * Checks the whole life of the input settings: names to inputs and back, the control table,
 * parsing of input.txt, edits to a configuration, and loading and saving on disk. Most tests walk
 * a table of cases and compare both the resulting configuration and the exact messages. Parsing
 * tests usually start from default_bindings(), so a refused line shows up as an unchanged default.
 * The file tests compare complete file contents, including CR LF, in a temporary folder.
 * TEMPLATE_LINES is a separate copy of the expected default file, so changing the template means
 * changing it here too.
 */
#include "config/bindings.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "base/path.h"
#include "base/text.h"
#include "config/kv.h"
#include "tests/support/temp_dir.h"

namespace qmr {

// gtest prints failing values through these.
void PrintTo(const Binding& b, std::ostream* os) { *os << input_file_name(b) << "/" << int(b.kind) << ":" << int(b.code); }
// GoogleTest finds these through argument-dependent lookup, so they have to stay outside the
// unnamed namespace below, where that lookup would miss them.
void PrintTo(PadControl c, std::ostream* os) { *os << control_row(c).key; }

namespace {

namespace fs = std::filesystem;
using Inputs = std::vector<Binding>;
using Messages = std::vector<std::string>;
using P = PadControl;

// Letters must be given in upper case, since the character itself is the key code: 'A' is 0x41,
// whereas a lower-case 'e' would be 0x65, which is Numpad5.
constexpr Binding K(char c) { return Binding::key(static_cast<uint8_t>(c)); }
constexpr Binding M(uint8_t button) { return Binding::mouse_button(button); }

// The fresh file as the player finds it on disk.
const char* const TEMPLATE_LINES[] = {
    "# Quillmoor (qmr): keyboard and mouse settings. The launcher's",
    "# Controls page edits this file. Changes apply at the next start. Delete the",
    "# file for defaults.",
    "#",
    "# Bindings: <control> = <input>[, <input>...], or none. Controls are the",
    "# DualShock 4's: cross circle square triangle up down left right (d-pad) l1",
    "# r1 l2 r2 l3 r3 options touchpad, stick directions ls_up ls_down ls_left",
    "# ls_right rs_up rs_down rs_left rs_right, walk (half speed while held) and",
    "# pause_back (Options while playing, Circle in menus).",
    "# Inputs: A-Z, 0-9, F1-F24, Space, Enter, Escape, Tab, Backspace, Shift,",
    "# LShift, RShift, Ctrl, LCtrl, RCtrl, Alt, LAlt, RAlt, Up, Down, Left, Right,",
    "# Insert, Delete, Home, End, PageUp, PageDown, Numpad0-Numpad9, Minus, Equals,",
    "# LBracket, RBracket, Semicolon, Quote, Comma, Period, Slash, Backslash,",
    "# Grave, CapsLock, vkXX (a virtual-key code in hex). Mouse: MouseLeft,",
    "# MouseRight, MouseMiddle, Mouse4, Mouse5, WheelUp, WheelDown (while the",
    "# mouse is captured).",
    "",
    "ls_up = W",
    "ls_down = S",
    "ls_left = A",
    "ls_right = D",
    "walk = LShift",
    "triangle = Space",
    "circle = E, MouseLeft",
    "cross = C, Enter",
    "square = F, MouseRight",
    "r1 = Q, Mouse5",
    "l1 = R, Mouse4",
    "r2 = X",
    "l2 = Z",
    "r3 = V, MouseMiddle",
    "l3 = B",
    "up = Up",
    "down = Down",
    "left = Left",
    "right = Right",
    "rs_up = I",
    "rs_down = K",
    "rs_left = J",
    "rs_right = L",
    "pause_back = Escape",
    "options = Tab",
    "touchpad = T",
    "",
    "# Mouse: a click in the window captures the mouse. release_mouse (or leaving",
    "# the window) frees it. Mouse look turns the game camera by the raw motion",
    "# (no acceleration, smoothing or dead zone). Sensitivity 1.0 is 0.04 degrees",
    "# per count, for x and y separately.",
    "mouse_look = on",
    "mouse_sensitivity_x = 1.0",
    "mouse_sensitivity_y = 1.0",
    "mouse_invert_x = off",
    "mouse_invert_y = off",
    "release_mouse = F1",
    "# In menus, cutscenes and loading screens the left button selects (Cross),",
    "# the right button goes back (Circle) and the wheel moves the selection,",
    "# whatever the bindings above.",
    "menu_mouse = on",
};

// Ends the last line with CR LF as well, so an expected file always closes with a line break.
std::string crlf_text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Returns a fresh copy, so a test can edit lines without affecting the others.
std::vector<std::string> template_lines() { return {std::begin(TEMPLATE_LINES), std::end(TEMPLATE_LINES)}; }

// The template with its sensitivities as a save writes them.
std::vector<std::string> saved_template_lines() {
    // Both sensitivity lines end in "1.0". Replacing those three characters with "1" gives the
    // shortest form, which is what a save writes.
    std::vector<std::string> lines = template_lines();
    for (std::string& line : lines)
        if (line.starts_with("mouse_sensitivity_")) line.replace(line.size() - 3, 3, "1");
    return lines;
}

// Builds the value part of a line as a save writes it: names joined by a comma and a space, or
// "none" for an empty list.
std::string input_list_text_for_test(const InputConfig& config, PadControl control) {
    std::string text;
    for (const Binding& input : bindings_of(config, control)) text += (text.empty() ? "" : ", ") + input_file_name(input);
    return text.empty() ? "none" : text;
}

TEST(BindingsKeyNames, ParseKeyName) {
    struct Case {
        const char* text;
        std::optional<uint8_t> code;
    };
    // Names ignore case and surrounding white space. F takes a decimal number from 1 to 24 with an
    // optional plus and leading zeros, so "F+07" is 0x70 + 7 - 1 = 0x76. vk takes hexadecimal from
    // 1 to FF, so "vk0001" passes while "vk0" and "vk100" don't. Numpad takes 0 to 9. Mouse names
    // aren't keys and are refused here.
    const Case cases[] = {
        {"A", 0x41}, {"z", 0x5A}, {"0", 0x30}, {"9", 0x39}, {"f", 0x46},
        {"f7", 0x76}, {"F1", 0x70}, {"F24", 0x87}, {"F+07", 0x76}, {"F007", 0x76},
        {"F000000000000000000000000001", 0x70}, {"F0", std::nullopt}, {"F25", std::nullopt},
        {"F99999999999999999999", std::nullopt}, {"F-1", std::nullopt}, {"F 1", std::nullopt}, {"F+", std::nullopt},
        {"Numpad0", 0x60}, {"NUMPAD9", 0x69}, {"Numpad10", std::nullopt}, {"Numpad", std::nullopt},
        {"vk0c", 0x0C}, {"VK0C", 0x0C}, {"vk+0c", 0x0C}, {"vkFF", 0xFF}, {"vk0001", 0x01},
        {"vk0", std::nullopt}, {"vk100", std::nullopt}, {"vk", std::nullopt}, {"vk+", std::nullopt}, {"vkg", std::nullopt},
        {"Space", 0x20}, {"return", 0x0D}, {"ESC", 0x1B}, {"control", 0x11}, {"NumpadAdd", 0x6B},
        {"oem102", 0xE2}, {"Grave", 0xC0}, {"PrintScreen", 0x2C},
        {" Tab ", 0x09}, {"\xC2\xA0Tab\xE3\x80\x80", 0x09},  // Unicode white space is trimmed
        {"", std::nullopt}, {"Foo", std::nullopt}, {"MouseLeft", std::nullopt}, {"Spac", std::nullopt},
        {"Space2", std::nullopt}, {"\xEF\xBC\xA1", std::nullopt} /* full-width A */, {"\xFF", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_key_name(c.text), c.code);
    }
}

TEST(BindingsKeyNames, ParseInput) {
    struct Case {
        const char* text;
        std::optional<Binding> input;
    };
    // parse_input accepts the key names plus mouse buttons and the wheel. Incomplete names such as
    // "Mouse" and "Wheel", and a sixth button, give no input at all.
    const Case cases[] = {
        {"MouseLeft", M(mouse::left)}, {"mouseright", M(mouse::right)}, {" MOUSEMIDDLE ", M(mouse::middle)},
        {"Mouse4", M(mouse::x1)}, {"mouse5", M(mouse::x2)}, {"WheelUp", Binding::wheel_up()},
        {"wheeldown", Binding::wheel_down()}, {"e", K('E')}, {"Enter", Binding::key(vk::enter)},
        {"Mouse6", std::nullopt}, {"Mouse", std::nullopt}, {"Wheel", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_input(c.text), c.input);
    }
}

TEST(BindingsKeyNames, FileAndDisplayNames) {
    struct Case {
        Binding input;
        const char* file;
        const char* display;
    };
    // The file name is the one parse_input reads; the display name is meant for people and may
    // differ, as in "PageDown" and "Page Down". Keys without a name fall back to vk and two
    // upper-case digits. An input that can't be stored, such as button 9 or the clear marker,
    // gives "?" for both.
    const Case cases[] = {
        {K('A'), "A", "A"},
        {K('7'), "7", "7"},
        {Binding::key(0x70), "F1", "F1"},
        {Binding::key(0x87), "F24", "F24"},
        {Binding::key(0x65), "Numpad5", "Numpad5"},
        {Binding::key(0x0C), "vk0C", "vk0C"},
        {Binding::key(0x6C), "vk6C", "vk6C"},
        {Binding::key(0xFF), "vkFF", "vkFF"},
        {Binding::key(vk::enter), "Enter", "Enter"},
        {Binding::key(vk::escape), "Escape", "Escape"},
        {Binding::key(vk::control), "Ctrl", "Ctrl"},
        {Binding::key(vk::left_shift), "LShift", "Left Shift"},
        {Binding::key(vk::right_alt), "RAlt", "Right Alt"},
        {Binding::key(vk::page_down), "PageDown", "Page Down"},
        {Binding::key(vk::caps_lock), "CapsLock", "Caps Lock"},
        {Binding::key(vk::up), "Up", "Up arrow"},
        {Binding::key(vk::grave), "Grave", "` (grave)"},
        {M(mouse::left), "MouseLeft", "Left mouse button"},
        {M(mouse::x2), "Mouse5", "Mouse button 5"},
        {Binding{BindingKind::wheel_down, 7}, "WheelDown", "Wheel down"},
        {M(9), "?", "?"},
        {Binding::clear(), "?", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(input_file_name(c.input), c.file);
        EXPECT_EQ(input_display_name(c.input), c.display);
    }
}

TEST(BindingsKeyNames, EveryWrittenNameReadsBack) {
    std::set<std::string> names;
    // Starts at 1 because key code 0 can't be stored.
    for (int code = 1; code <= 255; ++code) {
        const std::string name = key_file_name(static_cast<uint8_t>(code));
        EXPECT_EQ(parse_key_name(name), code) << name;
        EXPECT_EQ(parse_input(name), Binding::key(static_cast<uint8_t>(code))) << name;
        // Names are lowered before going into the set because parsing ignores case: two names
        // differing only in case would read back as the same key.
        EXPECT_TRUE(names.insert(ascii_lower(name)).second) << name;
    }
    for (uint8_t button = 0; button <= mouse::x2; ++button) EXPECT_EQ(parse_input(input_file_name(M(button))), M(button));
    EXPECT_EQ(parse_input(input_file_name(Binding::wheel_up())), Binding::wheel_up());
    EXPECT_EQ(parse_input(input_file_name(Binding::wheel_down())), Binding::wheel_down());

    // A set counts distinct codes rather than rows. Adding another spelling for a known key leaves
    // the number alone, while adding a new key raises it.
    std::set<uint8_t> named_codes;
    for (const KeyName& key : KEY_NAMES) named_codes.insert(key.code);
    EXPECT_EQ(named_codes.size(), 49u);  // Return, Esc and Control share codes with earlier names
}

TEST(BindingsKeyNames, Equality) {
    // The wheel has no code of its own, so two wheel-up inputs are equal whatever their code
    // holds. For keys and buttons the code counts, and so does the kind: key 0 differs from button
    // 0.
    EXPECT_EQ((Binding{BindingKind::wheel_up, 0}), (Binding{BindingKind::wheel_up, 200}));
    EXPECT_NE(Binding::wheel_up(), Binding::wheel_down());
    EXPECT_NE(K('A'), K('B'));
    EXPECT_NE(M(0), M(1));
    EXPECT_NE(Binding::key(0), M(0));
    // Storable means that a name exists to write the input to the file. Key code 0, a button past
    // the fifth (numbered from 0) and the clear marker have none.
    EXPECT_TRUE(is_storable(K('A')));
    EXPECT_FALSE(is_storable(Binding::key(0)));
    EXPECT_FALSE(is_storable(M(5)));
    EXPECT_FALSE(is_storable(Binding::clear()));
}

TEST(BindingsControls, Table) {
    const char* const keys[] = {"ls_up", "ls_down", "ls_left", "ls_right", "walk", "triangle", "circle",
                                "cross", "square", "r1", "l1", "r2", "l2", "r3", "l3", "up", "down", "left",
                                "right", "rs_up", "rs_down", "rs_left", "rs_right", "pause_back", "options",
                                "touchpad"};
    // This has to stop the test on failure, since the loop below indexes keys up to
    // PAD_CONTROL_COUNT.
    ASSERT_EQ(std::size(keys), PAD_CONTROL_COUNT);
    for (size_t i = 0; i < PAD_CONTROL_COUNT; ++i) {
        // Each enumerator must equal its row's index. The tests below rely on it when they index
        // config.controls with a cast PadControl, so a new control has to be inserted at the same
        // place in both.
        EXPECT_EQ(static_cast<size_t>(CONTROLS[i].control), i);
        EXPECT_EQ(CONTROLS[i].key, keys[i]);
        EXPECT_EQ(pad_control_from_key(keys[i]), CONTROLS[i].control);
        // A row has a nonzero button value exactly when its action is a button; stick directions,
        // walk and pause_back carry 0.
        EXPECT_EQ(CONTROLS[i].action == PadAction::button, CONTROLS[i].button != 0) << keys[i];
    }
    struct Row {
        PadControl control;
        const char* label;
        const char* group;
        uint32_t button;
    };
    const Row rows[] = {
        {P::ls_up, "Move forward", "Movement", 0},
        {P::walk, "Walk (hold)", "Movement", 0},
        {P::circle, "Pick up / grab (Circle)", "Actions", 0x2000},
        {P::r3, "R3 (right stick click)", "Actions", 0x0004},
        {P::right, "D-pad right", "D-pad", 0x0020},
        {P::rs_left, "Camera left", "Camera", 0},
        {P::pause_back, "Pause / back", "Menus", 0},
        {P::options, "Options (pause menu)", "Menus", 0x0008},
        {P::touchpad, "Touchpad", "Menus", 0x100000},
    };
    for (const Row& r : rows) {
        const PadControlRow& row = control_row(r.control);
        EXPECT_EQ(row.label, r.label);
        EXPECT_EQ(row.group, r.group);
        EXPECT_EQ(row.button, r.button);
    }
    EXPECT_EQ(control_row(P::rs_left).stick, Stick::right);
    EXPECT_EQ(control_row(P::rs_left).direction, StickDirection::left);
    EXPECT_EQ(control_row(P::ls_down).stick, Stick::left);
    EXPECT_EQ(control_row(P::ls_down).direction, StickDirection::down);
    EXPECT_EQ(control_row(P::walk).action, PadAction::walk);
    EXPECT_EQ(control_row(P::pause_back).action, PadAction::pause_back);
    // This lookup is case-sensitive. Keys such as "WALK" in a file still work because
    // parse_bindings lowers them first, as its "unknown control 'jump'" message for "JUMP" shows.
    EXPECT_EQ(pad_control_from_key("Circle"), std::nullopt);
}

TEST(BindingsParse, Defaults) {
    // The template is parsed without a base, so it must itself mention each control and setting
    // whose default matters. The defaults are then exactly what this parse returns.
    const BindingsReading reading = parse_bindings(INPUT_TEMPLATE);
    EXPECT_EQ(reading.messages, Messages{});
    const InputConfig config = default_bindings();
    EXPECT_EQ(config, reading.config);
    EXPECT_EQ(bindings_of(config, P::ls_up), Inputs{K('W')});
    EXPECT_EQ(bindings_of(config, P::walk), Inputs{Binding::key(vk::left_shift)});
    EXPECT_EQ(bindings_of(config, P::circle), (Inputs{K('E'), M(mouse::left)}));
    EXPECT_EQ(bindings_of(config, P::cross), (Inputs{K('C'), Binding::key(vk::enter)}));
    EXPECT_EQ(bindings_of(config, P::r1), (Inputs{K('Q'), M(mouse::x2)}));
    EXPECT_EQ(bindings_of(config, P::pause_back), Inputs{Binding::key(vk::escape)});
    EXPECT_EQ(bindings_of(config, P::touchpad), Inputs{K('T')});
    // A control missing from the template would end up with an empty list, which this catches.
    for (const ControlBindings& entry : config.controls) EXPECT_FALSE(entry.inputs.empty());
    EXPECT_EQ(config.mouse_sensitivity_x, 1.0f);
    EXPECT_EQ(config.mouse_sensitivity_y, 1.0f);
    EXPECT_TRUE(config.mouse_look);
    EXPECT_FALSE(config.mouse_invert_x);
    EXPECT_FALSE(config.mouse_invert_y);
    EXPECT_TRUE(config.menu_mouse);
    EXPECT_EQ(config.release_mouse, vk::f1);
    // No input may serve two controls in the defaults, so a fresh setup starts without conflicts.
    EXPECT_TRUE(shared_inputs(config).empty());

    // Without a base every control starts empty.
    const BindingsReading bare = parse_bindings("");
    for (const ControlBindings& entry : bare.config.controls) EXPECT_TRUE(entry.inputs.empty());
    EXPECT_EQ(bare.config.release_mouse, vk::f1);
}

TEST(BindingsParse, ControlLines) {
    struct Case {
        const char* text;
        PadControl control;
        Inputs inputs;
        Messages messages;
    };
    // One unknown name drops the whole line, so "circle = Foo,X, Bar" doesn't bind X, and each
    // unknown name gets its own message. The control then keeps what it had: "ls_up = Up" followed
    // by "ls_up = Nope" leaves Up. A later good line replaces the earlier list, and repeated
    // inputs collapse into one. "none" counts only when it stands alone. A # starts a comment at
    // the start of the value or after white space, so "A#B" is a name. Invalid bytes are shown as
    // the replacement character.
    const Case cases[] = {
        {"circle = e, mouseleft", P::circle, {K('E'), M(mouse::left)}, {}},
        {"circle = E, Foo", P::circle, {K('E'), M(mouse::left)},
         {"input.txt: 'circle = E, Foo': unknown input 'Foo'"}},
        {"  circle = Foo,X, Bar # oops  ", P::circle, {K('E'), M(mouse::left)},
         {"input.txt: 'circle = Foo,X, Bar # oops': unknown input 'Foo'",
          "input.txt: 'circle = Foo,X, Bar # oops': unknown input 'Bar'"}},
        {"cross = C, C, Enter", P::cross, {K('C'), Binding::key(vk::enter)}, {}},
        {"cross = wheelup, WheelUp, Mouse4", P::cross, {Binding::wheel_up(), M(mouse::x1)}, {}},
        {"touchpad = none", P::touchpad, {}, {}},
        {"touchpad = NONE", P::touchpad, {}, {}},
        {"touchpad =", P::touchpad, {}, {}},
        {"touchpad = , ,", P::touchpad, {}, {}},
        {"touchpad = none, T", P::touchpad, {K('T')}, {"input.txt: 'touchpad = none, T': unknown input 'none'"}},
        {"walk = LShift # run", P::walk, {Binding::key(vk::left_shift)}, {}},
        {"walk = LShift\t# run", P::walk, {Binding::key(vk::left_shift)}, {}},
        {"walk = # run", P::walk, {}, {}},
        {"walk = A#B", P::walk, {Binding::key(vk::left_shift)}, {"input.txt: 'walk = A#B': unknown input 'A#B'"}},
        {"WALK = vk0c", P::walk, {Binding::key(0x0C)}, {}},
        {"l2 = vk0, vk100, F25, Numpad10", P::l2, {K('Z')},
         {"input.txt: 'l2 = vk0, vk100, F25, Numpad10': unknown input 'vk0'",
          "input.txt: 'l2 = vk0, vk100, F25, Numpad10': unknown input 'vk100'",
          "input.txt: 'l2 = vk0, vk100, F25, Numpad10': unknown input 'F25'",
          "input.txt: 'l2 = vk0, vk100, F25, Numpad10': unknown input 'Numpad10'"}},
        {"ls_up = Up\nls_up = Nope", P::ls_up, {Binding::key(vk::up)}, {"input.txt: 'ls_up = Nope': unknown input 'Nope'"}},
        {"ls_up = Up\nLs_Up = 1, 2", P::ls_up, {K('1'), K('2')}, {}},
        {"# ls_up = Up", P::ls_up, {K('W')}, {}},
        {"r2 = \xFF", P::r2, {K('X')}, {"input.txt: 'r2 = \xEF\xBF\xBD': unknown input '\xEF\xBF\xBD'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Passing the defaults as the base is what lets a dropped line be told from one that
        // empties the control.
        const BindingsReading reading = parse_bindings(c.text, default_bindings());
        EXPECT_EQ(bindings_of(reading.config, c.control), c.inputs);
        EXPECT_EQ(reading.messages, c.messages);
    }
}

TEST(BindingsParse, MouseLines) {
    struct Case {
        const char* text;
        float x, y;
        bool look, invert_x, invert_y, menu;
        uint8_t release;
        Messages messages;
    };
    // The shared ending of the messages for refused sensitivities; each case adds it to its own
    // quoted line.
    const std::string number = "want a number above 0 (up to 100)";
    // mouse_sensitivity sets both axes, and lines apply in order: x = 3 followed by
    // mouse_sensitivity = 2 gives 2 and 2, while a later y = .5 overrides just y. Numbers are
    // plain decimals with an optional exponent; hexadecimal, inf, nan and a decimal comma are
    // refused. 1e-40 still fits a float and passes, but 1e-50 is too small for one and is refused
    // like 0. release_mouse takes a single key, so "A, B" is looked up as one name. Lines without
    // an equals sign are skipped silently, while "= x" has an empty key and is reported.
    const Case cases[] = {
        {"mouse_sensitivity = 2.5", 2.5f, 2.5f, true, false, false, true, vk::f1, {}},
        {"mouse_sensitivity_x = 3\nmouse_sensitivity = 2", 2, 2, true, false, false, true, vk::f1, {}},
        {"mouse_sensitivity = 2\nmouse_sensitivity_y = .5", 2, 0.5f, true, false, false, true, vk::f1, {}},
        {"mouse_sensitivity_x = +5.", 5, 1, true, false, false, true, vk::f1, {}},
        {"mouse_sensitivity_x = 1e1 # ten", 10, 1, true, false, false, true, vk::f1, {}},
        {"mouse_sensitivity_x = 1.E-3", 0.001f, 1, true, false, false, true, vk::f1, {}},
        {"mouse_sensitivity_x = 100", 100, 1, true, false, false, true, vk::f1, {}},
        {"mouse_sensitivity_y = 1e-40", 1, 1e-40f, true, false, false, true, vk::f1, {}},
        {"mouse_sensitivity_x = 0", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'mouse_sensitivity_x = 0': " + number}},
        {"mouse_sensitivity_x = 101", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'mouse_sensitivity_x = 101': " + number}},
        {"mouse_sensitivity_x = -1", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'mouse_sensitivity_x = -1': " + number}},
        {"mouse_sensitivity_y = 1e-50", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'mouse_sensitivity_y = 1e-50': " + number}},
        {"mouse_sensitivity = 1e400", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'mouse_sensitivity = 1e400': " + number}},
        {"mouse_sensitivity = inf", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'mouse_sensitivity = inf': " + number}},
        {"mouse_sensitivity = nan", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'mouse_sensitivity = nan': " + number}},
        {"mouse_sensitivity = 0x1p0", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'mouse_sensitivity = 0x1p0': " + number}},
        {"mouse_sensitivity = .", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'mouse_sensitivity = .': " + number}},
        {"mouse_sensitivity = 2e", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'mouse_sensitivity = 2e': " + number}},
        {"mouse_sensitivity = 1,5", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'mouse_sensitivity = 1,5': " + number}},
        {"mouse_sensitivity =", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'mouse_sensitivity =': " + number}},
        {"mouse_look = OFF\nmouse_invert_x = Yes\nmouse_invert_y = true\nmenu_mouse = 0", 1, 1, false, true, true, false, vk::f1, {}},
        {"mouse_look = no\nmouse_look = maybe", 1, 1, false, false, false, true, vk::f1,
         {"input.txt: 'mouse_look = maybe': want on or off"}},
        {"menu_mouse =", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'menu_mouse =': want on or off"}},
        {"release_mouse = f12", 1, 1, true, false, false, true, 0x7B, {}},
        {"release_mouse = vk+0C # odd", 1, 1, true, false, false, true, 0x0C, {}},
        {"release_mouse = MouseLeft", 1, 1, true, false, false, true, vk::f1,
         {"input.txt: 'release_mouse = MouseLeft': unknown key 'MouseLeft'"}},
        {"release_mouse = A, B", 1, 1, true, false, false, true, vk::f1,
         {"input.txt: 'release_mouse = A, B': unknown key 'A, B'"}},
        {"jump = Space", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'jump = Space': unknown control 'jump'"}},
        {"  JUMP=Space  ", 1, 1, true, false, false, true, vk::f1, {"input.txt: 'JUMP=Space': unknown control 'jump'"}},
        {"= x", 1, 1, true, false, false, true, vk::f1, {"input.txt: '= x': unknown control ''"}},
        {"just some words\n\n# mouse_look = off", 1, 1, true, false, false, true, vk::f1, {}},
    };
    const InputConfig defaults = default_bindings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BindingsReading reading = parse_bindings(c.text, defaults);
        EXPECT_EQ(reading.config.mouse_sensitivity_x, c.x);
        EXPECT_EQ(reading.config.mouse_sensitivity_y, c.y);
        EXPECT_EQ(reading.config.mouse_look, c.look);
        EXPECT_EQ(reading.config.mouse_invert_x, c.invert_x);
        EXPECT_EQ(reading.config.mouse_invert_y, c.invert_y);
        EXPECT_EQ(reading.config.menu_mouse, c.menu);
        EXPECT_EQ(reading.config.release_mouse, c.release);
        EXPECT_EQ(reading.messages, c.messages);
        // No line in the table names a real control, so the bindings must come through untouched.
        EXPECT_EQ(reading.config.controls, defaults.controls);
    }
}

TEST(BindingsParse, FreakFilesGiveBoundedMessages) {
    const InputConfig defaults = default_bindings();
    std::string long_line = "circle = ";
    // Each "xy" is an unknown input, making 300000 problems on one line. The first 100 are listed
    // and a last message counts the others, which gives 101 messages and 299900 not listed.
    for (int i = 0; i < 300000; ++i) long_line += "xy,";
    const std::string many_lines = [] {
        std::string text;
        for (int i = 0; i < 200000; ++i) text += "=\n";
        return text;
    }();
    std::string long_key;
    // The key is 300 characters but 600 bytes. Quotes are cut after 200 characters, here 400
    // bytes, so the cut can't fall in the middle of a character.
    for (int i = 0; i < 300; ++i) long_key += "\xC3\xA9";  // e acute, two bytes each
    std::string many_bad_lines;
    // 101 problems is the smallest number that needs the closing message, and it must then use the
    // singular "problem".
    for (int i = 0; i < 101; ++i) many_bad_lines += "mouse_look = ?\n";

    struct Case {
        const char* name;
        std::string text;
        size_t messages;
        std::string last;
    };
    const Case cases[] = {
        {"one long line", long_line, 101, "input.txt: 299900 more problems not listed"},
        {"only = signs", many_lines, 101, "input.txt: 199900 more problems not listed"},
        {"one more than listed", many_bad_lines, 101, "input.txt: 1 more problem not listed"},
        {"long key", long_key + " = 1", 1,
         "input.txt: '" + long_key.substr(0, 400) + "...': unknown control '" + long_key.substr(0, 400) + "...'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BindingsReading reading = parse_bindings(c.text, defaults);
        // Nothing in these texts is a valid setting, so the defaults must survive whole.
        EXPECT_EQ(reading.config, defaults);
        ASSERT_EQ(reading.messages.size(), c.messages);
        EXPECT_EQ(reading.messages.back(), c.last);
        // Bounds the message length in bytes: even the long key, quoted twice at 400 bytes each,
        // stays below 1000.
        for (const std::string& message : reading.messages) EXPECT_LT(message.size(), 1000u);
    }
    EXPECT_EQ(parse_bindings(long_line, defaults).messages[0], "input.txt: '" + long_line.substr(0, 200) + "...': unknown input 'xy'");
}

TEST(BindingsSensitivityText, ShortestPlainText) {
    struct Case {
        float value;
        const char* text;
    };
    // The text is the shortest decimal that reads back as the same float, never with an exponent.
    // 3.3333333 needs all seven decimals, 100 needs none, and 1e-40 is written out to its fortieth
    // decimal.
    const Case cases[] = {
        {1.0f, "1"}, {0.5f, "0.5"}, {2.5f, "2.5"}, {0.1f, "0.1"}, {100.0f, "100"}, {0.3f, "0.3"},
        {3.3333333f, "3.3333333"}, {99.99999f, "99.99999"}, {1e-40f, "0.0000000000000000000000000000000000000001"},
    };
    for (const Case& c : cases) EXPECT_EQ(sensitivity_text(c.value), c.text);
}

// Compares with a plain search: the fewest decimals that read back.
TEST(BindingsSensitivityText, ReadsBackWithTheFewestDecimals) {
    uint32_t bits;
    float low = 0.001f, high = 100.0f;
    std::memcpy(&bits, &low, 4);
    uint32_t high_bits;
    std::memcpy(&high_bits, &high, 4);
    // For positive floats a larger bit pattern means a larger value, so stepping through the
    // integers walks from 0.001 up to 100. The stride samples about 17,500 values instead of
    // visiting all of the roughly 139 million.
    for (; bits <= high_bits; bits += 7919) {
        float value;
        std::memcpy(&value, &bits, 4);
        const std::string text = sensitivity_text(value);
        // Reading through parse_bindings, not strtof, proves that the file's own number parser
        // restores the exact value.
        const BindingsReading reading = parse_bindings("mouse_sensitivity_x = " + text);
        ASSERT_EQ(reading.config.mouse_sensitivity_x, value) << text;
        ASSERT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        ASSERT_FALSE(text.ends_with(".0")) << text;
        const size_t point = text.find('.');
        // Counts the characters after the point: "0.25" has size 4 and its point at 1, which gives
        // 2.
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
        int fewest = 0;
        // The search needs no upper limit. Nine significant digits are enough to identify a float,
        // so even 0.001 is found by 11 decimals, well within the buffer.
        for (;; ++fewest) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.*f", fewest, static_cast<double>(value));
            if (std::strtof(buffer, nullptr) == value) break;
        }
        ASSERT_EQ(decimals, fewest) << text;
    }
}

TEST(BindingsEdit, SetBindingSlot) {
    const Binding A = K('A'), B = K('B'), C = K('C'), D = K('D');
    struct Case {
        Inputs before;
        size_t slot;
        Binding input;
        Inputs after;
    };
    // The input is taken out of the list first, and then the slot is replaced or, when it lies
    // past the end, the input is appended. Setting slot 1 of {A, B} to A leaves {B} and then
    // appends, giving {B, A}; setting slot 0 to B leaves {A} and replaces it, giving {B}. The
    // clear marker erases the slot and does nothing past the end. The last case shows that a wheel
    // input is matched whatever its code.
    const Case cases[] = {
        {{A, B}, 0, B, {B}},
        {{B}, 1, A, {B, A}},
        {{A, B}, 1, A, {B, A}},
        {{}, 0, C, {C}},
        {{}, 1, C, {C}},
        {{A, B}, 0, D, {D, B}},
        {{A, B}, 1, D, {A, D}},
        {{A, B, C}, 1, C, {A, C}},
        {{A, B}, 0, Binding::clear(), {B}},
        {{A, B, C}, 1, Binding::clear(), {A, C}},
        {{A}, 1, Binding::clear(), {A}},
        {{}, 0, Binding::clear(), {}},
        {{Binding{BindingKind::wheel_up, 3}, A}, 1, Binding::wheel_up(), {A, Binding::wheel_up()}},
    };
    for (const Case& c : cases) {
        InputConfig config;
        config.controls[static_cast<size_t>(P::square)].inputs = c.before;
        set_binding_slot(config, P::square, c.slot, c.input);
        EXPECT_EQ(bindings_of(config, P::square), c.after);
        for (const ControlBindings& entry : config.controls) {
            // An edit to one control must leave the lists of the others alone, even when they
            // could share the input.
            if (entry.control != P::square) {
                EXPECT_TRUE(entry.inputs.empty());
            }
        }
    }
}

TEST(BindingsEdit, SharedInputs) {
    InputConfig config = default_bindings();
    const Binding space = Binding::key(vk::space);
    set_binding_slot(config, P::circle, 1, space);           // circle: E, Space
    set_binding_slot(config, P::walk, 1, space);             // walk: LShift, Space
    set_binding_slot(config, P::options, 0, M(mouse::x1));   // options: Mouse4 (also l1)
    set_binding_slot(config, P::walk, 2, Binding{BindingKind::wheel_up, 1});
    // The two wheel-up inputs have different codes, 1 and 2, but must still be recognised as one
    // shared input.
    set_binding_slot(config, P::rs_up, 1, Binding{BindingKind::wheel_up, 2});

    // The controls come back in table order, not in the order they were bound: circle was given
    // Space before walk, yet walk is listed first.
    EXPECT_EQ(controls_using(config, space), (std::vector<PadControl>{P::walk, P::triangle, P::circle}));
    EXPECT_EQ(controls_using(config, Binding::wheel_up()), (std::vector<PadControl>{P::walk, P::rs_up}));
    EXPECT_TRUE(controls_using(config, K('5')).empty());

    // Shared inputs are ordered by where they first occur in the table. Space and then the wheel
    // appear in walk's list, while Mouse4 first turns up at l1, so it comes last.
    const std::vector<SharedInput> shared = shared_inputs(config);
    ASSERT_EQ(shared.size(), 3u);
    EXPECT_EQ(shared[0].input, space);
    EXPECT_EQ(shared[0].controls, (std::vector<PadControl>{P::walk, P::triangle, P::circle}));
    EXPECT_EQ(shared[1].input, Binding::wheel_up());
    EXPECT_EQ(shared[1].controls, (std::vector<PadControl>{P::walk, P::rs_up}));
    EXPECT_EQ(shared[2].input, M(mouse::x1));
    EXPECT_EQ(shared[2].controls, (std::vector<PadControl>{P::l1, P::options}));

    // Space is removed from walk and triangle, which leaves triangle with nothing bound. Circle's
    // list keeps its order, and the other two shared inputs aren't affected.
    keep_binding_only_for(config, space, P::circle);
    EXPECT_EQ(controls_using(config, space), std::vector<PadControl>{P::circle});
    EXPECT_EQ(bindings_of(config, P::triangle), Inputs{});
    EXPECT_EQ(bindings_of(config, P::circle), (Inputs{K('E'), space}));
    EXPECT_EQ(bindings_of(config, P::walk), (Inputs{Binding::key(vk::left_shift), Binding{BindingKind::wheel_up, 1}}));
    EXPECT_EQ(shared_inputs(config).size(), 2u);
}

TEST(BindingsFiles, TemplateOnDisk) {
    test::TempDir dir;
    // The template as the program writes it, with CR LF.
    ASSERT_TRUE(write_atomically(dir / "template.txt", document_text(document_from_text(INPUT_TEMPLATE))).ok());
    // Compares the complete text, so INPUT_TEMPLATE and TEMPLATE_LINES have to be edited together,
    // down to spaces and comments.
    EXPECT_EQ(test::read_file(dir / "template.txt"), crlf_text(template_lines()));

    // A fresh save is the template with the defaults; 1.0 is written as 1.
    ASSERT_TRUE(save_bindings(default_bindings(), dir / "input.txt").ok());
    EXPECT_EQ(test::read_file(dir / "input.txt"), crlf_text(saved_template_lines()));
    // Saving must not leave its temporary file beside the finished one.
    EXPECT_FALSE(fs::exists(dir / "input.txt.tmp"));
}

TEST(BindingsFiles, LoadMissingAndUnreadable) {
    test::TempDir dir;
    // A missing file is the normal first start, so it gives the defaults without a message.
    const BindingsReading missing = load_bindings(dir / "input.txt");
    EXPECT_EQ(missing.config, default_bindings());
    EXPECT_TRUE(missing.messages.empty());

    // The second line is not valid UTF-8. The whole file is then refused, and even the good ls_up
    // line before it has no effect.
    test::write_file(dir / "bad.txt", "ls_up = Up\r\n\xC0\xAF\r\n");
    const BindingsReading bad = load_bindings(dir / "bad.txt");
    EXPECT_EQ(bad.config, default_bindings());
    EXPECT_EQ(bad.messages, Messages{display_path(dir / "bad.txt") + ": stream did not contain valid UTF-8"});

    // A folder under the file's name exists but can't be read as text, so unlike a missing file it
    // must produce a message. Only the path at the front is compared, which leaves the reason's
    // wording open.
    fs::create_directories(dir / "folder.txt");
    const BindingsReading folder = load_bindings(dir / "folder.txt");
    EXPECT_EQ(folder.config, default_bindings());
    ASSERT_EQ(folder.messages.size(), 1u);
    EXPECT_TRUE(folder.messages[0].starts_with(display_path(dir / "folder.txt") + ": ")) << folder.messages[0];
}

TEST(BindingsFiles, LoadOverDefaults) {
    test::TempDir dir;
    // Plain LF endings are accepted. Q replaces circle's whole default list, not just one entry,
    // and although r1 also uses Q, loading reports no conflict. "bogus" has no equals sign and is
    // skipped.
    test::write_file(dir / "input.txt", "circle = Q\nmouse_invert_y = on\nbogus\n");
    const BindingsReading reading = load_bindings(dir / "input.txt");
    InputConfig expected = default_bindings();
    expected.controls[static_cast<size_t>(P::circle)].inputs = {K('Q')};
    expected.mouse_invert_y = true;
    EXPECT_EQ(reading.config, expected);
    EXPECT_TRUE(reading.messages.empty());
}

TEST(BindingsFiles, SaveKeepsThePlayersLines) {
    test::TempDir dir;
    const fs::path path = dir / "input.txt";
    // Mixes what a hand-edited file may hold: a repeated key in different case, a trailing
    // comment, an unknown control, both line endings and a last line without one.
    test::write_file(path,
                     "# my bindings\r\n"
                     "Circle = e, mouseleft # grab\r\n"
                     "jump = Space\r\n"
                     "\r\n"
                     "mouse_sensitivity = 2.5\r\n"
                     "touchpad =\r\n"
                     "CIRCLE = E, MouseLeft, G\r\n"
                     "release_mouse = vk0c\n"
                     "notes without an equals sign");
    const BindingsReading reading = load_bindings(path);
    EXPECT_EQ(reading.messages, Messages{"input.txt: 'jump = Space': unknown control 'jump'"});
    ASSERT_TRUE(save_bindings(reading.config, path).ok());

    // Known lines are rewritten in place, others are kept. The two circle lines merge at the first
    // one's position with the last one's value, and the "# grab" comment goes with the old text.
    // The combined mouse_sensitivity line disappears, because its value is saved as separate x and
    // y lines further down. Names take their standard spelling, so vk0c becomes vk0C, and an empty
    // list becomes none.
    std::vector<std::string> expected = {
        "# my bindings",
        "circle = E, MouseLeft, G",
        "jump = Space",
        "",
        "touchpad = none",
        "release_mouse = vk0C",
        "notes without an equals sign",
    };
    // Controls the file didn't mention are added at the end in table order; circle and touchpad
    // already have their lines above.
    for (const PadControlRow& row : CONTROLS) {
        if (row.control == P::circle || row.control == P::touchpad) continue;
        expected.push_back(std::string(row.key) + " = " + input_list_text_for_test(reading.config, row.control));
    }
    // The missing mouse settings follow the controls. release_mouse isn't among them because its
    // line was already in the file.
    for (const char* line : {"mouse_look = on", "mouse_sensitivity_x = 2.5", "mouse_sensitivity_y = 2.5",
                             "mouse_invert_x = off", "mouse_invert_y = off", "menu_mouse = on"})
        expected.push_back(line);
    const std::string first = test::read_file(path);
    EXPECT_EQ(first, crlf_text(expected));

    // Saving what was loaded changes nothing more, and reads the same.
    const BindingsReading again = load_bindings(path);
    EXPECT_EQ(again.config, reading.config);
    ASSERT_TRUE(save_bindings(again.config, path).ok());
    EXPECT_EQ(test::read_file(path), first);
}

TEST(BindingsFiles, FileWithoutPairsBecomesTheTemplate) {
    test::TempDir dir;
    const fs::path path = dir / "input.txt";
    // With no key and value pair to preserve, a save writes the full commented template filled
    // with the current values, and the old notes are not carried over.
    test::write_file(path, "# only my notes\r\nno pairs here\r\n");
    InputConfig config = default_bindings();
    set_binding_slot(config, P::triangle, 0, K('G'));
    config.mouse_sensitivity_y = 0.25f;
    ASSERT_TRUE(save_bindings(config, path).ok());

    // Only the two changed settings may differ from a fresh save; the comments and the order of
    // the lines stay the same.
    std::vector<std::string> expected = saved_template_lines();
    for (std::string& line : expected) {
        if (line == "triangle = Space") line = "triangle = G";
        if (line == "mouse_sensitivity_y = 1") line = "mouse_sensitivity_y = 0.25";
    }
    EXPECT_EQ(test::read_file(path), crlf_text(expected));
    EXPECT_EQ(load_bindings(path).config, config);
}

TEST(BindingsFiles, SaveLeavesUnreadableFileAlone) {
    test::TempDir dir;
    // FF and FE can't occur in UTF-8. The save has to read the present file to keep its lines, so
    // it fails before writing, and the player's bytes stay as they were.
    const std::string bytes = "ls_up = W\r\n\xFF\xFE\r\n";
    test::write_file(dir / "input.txt", bytes);
    const Status saved = save_bindings(default_bindings(), dir / "input.txt");
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(words(saved.error()), "stream did not contain valid UTF-8");
    EXPECT_EQ(test::read_file(dir / "input.txt"), bytes);
    EXPECT_FALSE(fs::exists(dir / "input.txt.tmp"));

    fs::create_directories(dir / "folder.txt");
    EXPECT_FALSE(save_bindings(default_bindings(), dir / "folder.txt").ok());
    // A failed save must not remove or replace the folder either.
    EXPECT_TRUE(fs::is_directory(dir / "folder.txt"));
}

TEST(BindingsFiles, SaveLeavesOutInputsNoNameCanHold) {
    test::TempDir dir;
    InputConfig config = default_bindings();
    // Of these five inputs only B has a name, and it appears twice, so the saved line holds a
    // single B. B is also l3's default, so it is the empty message list that shows no unreadable
    // name such as "?" was written.
    config.controls[static_cast<size_t>(P::l3)].inputs = {Binding::key(0), K('B'), M(9), K('B'), Binding::clear()};
    ASSERT_TRUE(save_bindings(config, dir / "input.txt").ok());
    const BindingsReading reading = load_bindings(dir / "input.txt");
    EXPECT_TRUE(reading.messages.empty());
    EXPECT_EQ(bindings_of(reading.config, P::l3), Inputs{K('B')});
}

}  // namespace
}  // namespace qmr
