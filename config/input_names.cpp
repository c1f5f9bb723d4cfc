/*
 * Translates between bindings and their names, in both directions. Reading goes through
 * parse_input, which tries the mouse table and then the key rules; writing goes through
 * input_file_name, which uses the same tables the other way round. The display name is built on
 * top of the file name, with the keyboard layout and the numpad digits handled before it. The
 * tables are constant, so the only outside state consulted is the current layout and the text
 * catalogue.
 */
#include "config/input_names.h"

#include "base/text.h"
#include "config/keyboard_layout.h"

namespace qmr {

// Both directions scan from the top, so Enter must stay above Return and Escape above Esc, or the
// written name changes. Keep KEY_NAME_COUNT equal to the number of rows: a larger count would add
// rows with an empty name and code 0. A code without a row, such as vk::clear, is written in hex,
// as vk0C.
const std::array<KeyName, KEY_NAME_COUNT> KEY_NAMES{{
    {"Space", vk::space},
    {"Enter", vk::enter},
    {"Return", vk::enter},
    {"Escape", vk::escape},
    {"Esc", vk::escape},
    {"Tab", vk::tab},
    {"Backspace", vk::backspace},
    {"Shift", vk::shift},
    {"LShift", vk::left_shift},
    {"RShift", vk::right_shift},
    {"Ctrl", vk::control},
    {"Control", vk::control},
    {"LCtrl", vk::left_control},
    {"RCtrl", vk::right_control},
    {"Alt", vk::alt},
    {"LAlt", vk::left_alt},
    {"RAlt", vk::right_alt},
    {"Up", vk::up},
    {"Down", vk::down},
    {"Left", vk::left},
    {"Right", vk::right},
    {"Insert", vk::insert},
    {"Delete", vk::delete_key},
    {"Home", vk::home},
    {"End", vk::end},
    {"PageUp", vk::page_up},
    {"PageDown", vk::page_down},
    {"Minus", vk::minus},
    {"Equals", vk::equals},
    {"LBracket", vk::left_bracket},
    {"RBracket", vk::right_bracket},
    {"Semicolon", vk::semicolon},
    {"Quote", vk::quote},
    {"Comma", vk::comma},
    {"Period", vk::period},
    {"Slash", vk::slash},
    {"Backslash", vk::backslash},
    {"Grave", vk::grave},
    {"CapsLock", vk::caps_lock},
    {"NumpadMultiply", vk::numpad_multiply},
    {"NumpadAdd", vk::numpad_add},
    {"NumpadSubtract", vk::numpad_subtract},
    {"NumpadDecimal", vk::numpad_decimal},
    {"NumpadDivide", vk::numpad_divide},
    {"NumLock", vk::num_lock},
    {"ScrollLock", vk::scroll_lock},
    {"Pause", vk::pause},
    {"PrintScreen", vk::print_screen},
    {"LWin", vk::left_win},
    {"RWin", vk::right_win},
    {"Menu", vk::menu},
    {"Oem102", vk::oem_102},
}};

// Matched by exact spelling against what input_file_name returns, so a renamed key must change
// here too. Return, Esc and Control need no row because they are never written; Oem102 has none
// and shows its file name unless the layout supplies a cap.
const std::array<InputDisplayName, INPUT_DISPLAY_NAME_COUNT> INPUT_DISPLAY_NAMES{{
    {"LShift", Text::input_left_shift},
    {"RShift", Text::input_right_shift},
    {"LCtrl", Text::input_left_ctrl},
    {"RCtrl", Text::input_right_ctrl},
    {"LAlt", Text::input_left_alt},
    {"RAlt", Text::input_right_alt},
    {"MouseLeft", Text::input_mouse_left},
    {"MouseRight", Text::input_mouse_right},
    {"MouseMiddle", Text::input_mouse_middle},
    {"Mouse4", Text::input_mouse_4},
    {"Mouse5", Text::input_mouse_5},
    {"WheelUp", Text::input_wheel_up},
    {"WheelDown", Text::input_wheel_down},
    {"PageUp", Text::input_page_up},
    {"PageDown", Text::input_page_down},
    {"CapsLock", Text::input_caps_lock},
    {"Up", Text::input_up},
    {"Down", Text::input_down},
    {"Left", Text::input_left},
    {"Right", Text::input_right},
    {"Grave", Text::input_grave},
    {"Space", Text::input_space},
    {"Enter", Text::input_enter},
    {"Escape", Text::input_escape},
    {"Tab", Text::input_tab},
    {"Backspace", Text::input_backspace},
    {"Shift", Text::input_shift},
    {"Ctrl", Text::input_ctrl},
    {"Alt", Text::input_alt},
    {"Insert", Text::input_insert},
    {"Delete", Text::input_delete},
    {"Home", Text::input_home},
    {"End", Text::input_end},
    {"Minus", Text::input_minus},
    {"Equals", Text::input_equals},
    {"LBracket", Text::input_left_bracket},
    {"RBracket", Text::input_right_bracket},
    {"Semicolon", Text::input_semicolon},
    {"Quote", Text::input_quote},
    {"Comma", Text::input_comma},
    {"Period", Text::input_period},
    {"Slash", Text::input_slash},
    {"Backslash", Text::input_backslash},
    {"NumpadMultiply", Text::input_numpad_multiply},
    {"NumpadAdd", Text::input_numpad_add},
    {"NumpadSubtract", Text::input_numpad_subtract},
    {"NumpadDecimal", Text::input_numpad_decimal},
    {"NumpadDivide", Text::input_numpad_divide},
    {"NumLock", Text::input_num_lock},
    {"ScrollLock", Text::input_scroll_lock},
    {"Pause", Text::input_pause},
    {"PrintScreen", Text::input_print_screen},
    {"LWin", Text::input_left_win},
    {"RWin", Text::input_right_win},
    {"Menu", Text::input_menu},
}};

namespace {

struct MouseName {
    std::string_view name;
    Binding input;
};

constexpr MouseName MOUSE_NAMES[] = {
    {"MouseLeft", Binding::mouse_button(mouse::left)},
    {"MouseRight", Binding::mouse_button(mouse::right)},
    {"MouseMiddle", Binding::mouse_button(mouse::middle)},
    {"Mouse4", Binding::mouse_button(mouse::x1)},
    {"Mouse5", Binding::mouse_button(mouse::x2)},
    {"WheelUp", Binding::wheel_up()},
    {"WheelDown", Binding::wheel_down()},
};

// Hex letters give 10 to 15 and anything else 99, so the caller's test against the base rejects
// letters in decimal and strangers in both bases.
int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// An unsigned number as the game reads one: an optional '+', then one or
// more digits, leading zeros allowed. Large values saturate, which keeps a
// thousand-digit "number" out of every range without overflowing.
std::optional<uint32_t> read_number(std::string_view text, int base) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    uint32_t value = 0;
    for (char c : text) {
        const int d = digit_value(c);
        if (d >= base) return std::nullopt;
        // Growth stops once the value passes 0xFFFF, so the largest result is 0xFFFF * 16 + 15 =
        // 0xFFFFF, well within 32 bits. The loop still checks the remaining digits, so a long
        // number with a bad character at its end fails.
        value = value > 0xFFFF ? value : value * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
    }
    return value;
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && ascii_iequal(text.substr(0, prefix.size()), prefix);
}

// Binding's equality ignores the code of a wheel direction, so a wheel binding finds its name
// whatever its code holds. Keys, the clear marker and button codes above mouse::x2 match no row
// and give an empty name.
std::string_view mouse_file_name(const Binding& input) {
    for (const MouseName& m : MOUSE_NAMES)
        if (m.input == input) return m.name;
    return {};
}

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

}  // namespace

// Each form that fails its check falls through to the next instead of returning, so a word that
// merely shares a prefix with a numbered form can still be found in KEY_NAMES.
std::optional<uint8_t> parse_key_name(std::string_view text) {
    const std::string_view name = trim_white_space(text);
    if (name.size() == 1) {
        // The virtual-key codes of digits and letters equal their upper-case ASCII values, so "a"
        // gives 0x41. A lone "F" returns here as the letter and never reaches the F-key test.
        const char c = ascii_upper(name)[0];
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return static_cast<uint8_t>(c);
    }
    if (starts_with_ignoring_case(name, "F")) {
        const auto n = read_number(name.substr(1), 10);
        // F5 gives 0x70 - 1 + 5 = 0x74; F0 and F25 are out of range.
        if (n && *n >= 1 && *n <= 24) return static_cast<uint8_t>(vk::f1 - 1 + *n);
    }
    // Numpad7 gives 0x67. NumpadAdd has no number after the prefix, so it goes on to the table.
    if (starts_with_ignoring_case(name, "Numpad")) {
        const auto n = read_number(name.substr(6), 10);
        if (n && *n <= 9) return static_cast<uint8_t>(vk::numpad_0 + *n);
    }
    if (starts_with_ignoring_case(name, "vk")) {
        const auto n = read_number(name.substr(2), 16);
        // The range check comes before the narrowing cast: vk1B is 27, the Escape key, while vk100
        // is 256 and would otherwise wrap to 0.
        if (n && *n >= 1 && *n <= 255) return static_cast<uint8_t>(*n);
    }
    for (const KeyName& key : KEY_NAMES)
        if (ascii_iequal(name, key.name)) return key.code;
    return std::nullopt;
}

std::optional<Binding> parse_input(std::string_view text) {
    const std::string_view name = trim_white_space(text);
    for (const MouseName& m : MOUSE_NAMES)
        if (ascii_iequal(name, m.name)) return m.input;
    if (const auto code = parse_key_name(name)) return Binding::key(*code);
    return std::nullopt;
}

// The forms are tried in the order that gives the plainest name, and each is one that
// parse_key_name accepts. Code 0x74 becomes F5, since 0x74 - 0x70 + 1 = 5.
std::string key_file_name(uint8_t code) {
    if ((code >= vk::digit_0 && code <= vk::digit_9) || (code >= vk::letter_a && code <= vk::letter_z))
        return std::string(1, static_cast<char>(code));
    // Appending keeps GCC 12 from a false -Wrestrict on "F" + to_string.
    std::string name;
    if (code >= vk::f1 && code <= vk::f24) return name.append("F").append(std::to_string(code - vk::f1 + 1));
    if (code >= vk::numpad_0 && code <= vk::numpad_9)
        return name.append("Numpad").append(std::to_string(code - vk::numpad_0));
    for (const KeyName& key : KEY_NAMES)
        if (key.code == code) return std::string(key.name);
    // Two digits always suffice for one byte: 0x0C splits into 0 and 12 and gives vk0C.
    return std::string{'v', 'k', HEX_DIGITS[code >> 4], HEX_DIGITS[code & 0xF]};
}

std::string input_file_name(const Binding& input) {
    if (input.kind == BindingKind::key) return key_file_name(input.code);
    const std::string_view name = mouse_file_name(input);
    return name.empty() ? "?" : std::string(name);
}

// The layout is asked first because its cap must win over the catalogue's US name; it declines
// keys that are not punctuation, and those go on to the steps below.
std::string input_display_name(const Binding& input) {
    if (const KeyboardLayout* layout = keyboard_layout(); layout && input.kind == BindingKind::key) {
        if (std::optional<std::string> printed = layout_key_name(*layout, input.code)) return *printed;
    }
    if (input.kind == BindingKind::key && input.code >= vk::numpad_0 && input.code <= vk::numpad_9) {
        // Code 0x67 gives the character '7'. The view passed to text points at this local, so it
        // has to live through the call.
        const char digit = static_cast<char>('0' + (input.code - vk::numpad_0));
        return text(Text::input_numpad_digit, {{"digit", std::string_view(&digit, 1)}});
    }
    std::string name = input_file_name(input);
    // Letters, F-keys and hex names have no row and are shown as their file name.
    for (const InputDisplayName& d : INPUT_DISPLAY_NAMES)
        if (d.file_name == name) return std::string(text(d.display_name));
    return name;
}

bool is_storable(const Binding& input) {
    // Any code but 0 has a name that reads back, if only the vk form; other kinds need a row in
    // MOUSE_NAMES.
    if (input.kind == BindingKind::key) return input.code != 0;
    return !mouse_file_name(input).empty();
}

}  // namespace qmr
