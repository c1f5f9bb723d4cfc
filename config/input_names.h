// The inputs a pad control can be bound to (keys, mouse buttons, the wheel)
// and their names: the names input.txt holds and the names the Controls page
// shows. The game reads the same names, so every name written here must read
// back as the same input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "texts/texts.h"

namespace qmr {

// Windows virtual-key codes, spelled out so that portable code needs no
// <windows.h>. Lower-case names keep them clear of the system's macros.
namespace vk {
inline constexpr uint8_t backspace = 0x08;
inline constexpr uint8_t tab = 0x09;
inline constexpr uint8_t clear = 0x0C;
inline constexpr uint8_t enter = 0x0D;
inline constexpr uint8_t shift = 0x10;
inline constexpr uint8_t control = 0x11;
inline constexpr uint8_t alt = 0x12;
inline constexpr uint8_t pause = 0x13;
inline constexpr uint8_t caps_lock = 0x14;
inline constexpr uint8_t escape = 0x1B;
inline constexpr uint8_t space = 0x20;
inline constexpr uint8_t page_up = 0x21;
inline constexpr uint8_t page_down = 0x22;
inline constexpr uint8_t end = 0x23;
inline constexpr uint8_t home = 0x24;
inline constexpr uint8_t left = 0x25;
inline constexpr uint8_t up = 0x26;
inline constexpr uint8_t right = 0x27;
inline constexpr uint8_t down = 0x28;
inline constexpr uint8_t print_screen = 0x2C;
inline constexpr uint8_t insert = 0x2D;
inline constexpr uint8_t delete_key = 0x2E;
inline constexpr uint8_t digit_0 = 0x30;  // '0'..'9' are 0x30..0x39
inline constexpr uint8_t digit_9 = 0x39;
inline constexpr uint8_t letter_a = 0x41;  // 'A'..'Z' are 0x41..0x5A
inline constexpr uint8_t letter_z = 0x5A;
inline constexpr uint8_t left_win = 0x5B;
inline constexpr uint8_t right_win = 0x5C;
inline constexpr uint8_t menu = 0x5D;  // the context-menu key
inline constexpr uint8_t numpad_0 = 0x60;  // Numpad0..Numpad9 are 0x60..0x69
inline constexpr uint8_t numpad_9 = 0x69;
inline constexpr uint8_t numpad_multiply = 0x6A;
inline constexpr uint8_t numpad_add = 0x6B;
inline constexpr uint8_t numpad_subtract = 0x6D;
inline constexpr uint8_t numpad_decimal = 0x6E;
inline constexpr uint8_t numpad_divide = 0x6F;
inline constexpr uint8_t f1 = 0x70;  // F1..F24 are 0x70..0x87
inline constexpr uint8_t f24 = 0x87;
inline constexpr uint8_t num_lock = 0x90;
inline constexpr uint8_t scroll_lock = 0x91;
inline constexpr uint8_t left_shift = 0xA0;
inline constexpr uint8_t right_shift = 0xA1;
inline constexpr uint8_t left_control = 0xA2;
inline constexpr uint8_t right_control = 0xA3;
inline constexpr uint8_t left_alt = 0xA4;
inline constexpr uint8_t right_alt = 0xA5;
inline constexpr uint8_t semicolon = 0xBA;
inline constexpr uint8_t equals = 0xBB;
inline constexpr uint8_t comma = 0xBC;
inline constexpr uint8_t minus = 0xBD;
inline constexpr uint8_t period = 0xBE;
inline constexpr uint8_t slash = 0xBF;
inline constexpr uint8_t grave = 0xC0;
inline constexpr uint8_t left_bracket = 0xDB;
inline constexpr uint8_t backslash = 0xDC;
inline constexpr uint8_t right_bracket = 0xDD;
inline constexpr uint8_t quote = 0xDE;
inline constexpr uint8_t oem_102 = 0xE2;  // the extra key beside left Shift on ISO keyboards
}  // namespace vk

// The codes of mouse-button bindings.
namespace mouse {
inline constexpr uint8_t left = 0;
inline constexpr uint8_t right = 1;
inline constexpr uint8_t middle = 2;
inline constexpr uint8_t x1 = 3;  // first side button
inline constexpr uint8_t x2 = 4;  // second side button
}  // namespace mouse

enum class BindingKind : uint8_t {
    key = 0,           // code: virtual-key code 1-255
    mouse_button = 1,  // code: mouse::left .. mouse::x2
    wheel_up = 2,      // code ignored
    wheel_down = 3,    // code ignored
    clear = 255,       // the Controls page's "empty this slot"; never stored
};

// One input: two bytes, as the game holds it.
struct Binding {
    BindingKind kind = BindingKind::key;
    uint8_t code = 0;

    static constexpr Binding key(uint8_t vk_code) { return {BindingKind::key, vk_code}; }
    static constexpr Binding mouse_button(uint8_t button) { return {BindingKind::mouse_button, button}; }
    static constexpr Binding wheel_up() { return {BindingKind::wheel_up, 0}; }
    static constexpr Binding wheel_down() { return {BindingKind::wheel_down, 0}; }
    static constexpr Binding clear() { return {BindingKind::clear, 0}; }

    // The code only tells keys and mouse buttons apart; a wheel direction
    // is the same input whatever its code byte holds.
    friend constexpr bool operator==(const Binding& a, const Binding& b) {
        if (a.kind != b.kind) return false;
        if (a.kind == BindingKind::key || a.kind == BindingKind::mouse_button) return a.code == b.code;
        return true;
    }
};

struct KeyName {
    std::string_view name;
    uint8_t code;
};

// Read case-insensitively; the first name of a code is the one written, so
// Return, Esc and Control are read but never written.
inline constexpr size_t KEY_NAME_COUNT = 52;
extern const std::array<KeyName, KEY_NAME_COUNT> KEY_NAMES;

struct InputDisplayName {
    std::string_view file_name;
    Text display_name;
};

// The catalogue's name of each input whose file name is a word or reads
// poorly (Numpad0-Numpad9 are input_numpad_digit with their digit). Letters,
// digits, F-keys and vk codes read the same in every language.
inline constexpr size_t INPUT_DISPLAY_NAME_COUNT = 55;
extern const std::array<InputDisplayName, INPUT_DISPLAY_NAME_COUNT> INPUT_DISPLAY_NAMES;

// A key name as input.txt may hold it (case-insensitive, trimmed): 0-9 and
// A-Z, F1-F24, Numpad0-Numpad9, vk and a hex code 1-255, or a KEY_NAMES name.
std::optional<uint8_t> parse_key_name(std::string_view text);

// An input name: the mouse and wheel names first, then parse_key_name.
std::optional<Binding> parse_input(std::string_view text);

// The name written to input.txt; always reads back as the same code.
std::string key_file_name(uint8_t code);

// The file name of an input. Inputs that no name can express (see
// is_storable) get a name the reader rejects: vk00 for key code 0, "?"
// for the rest.
std::string input_file_name(const Binding& input);

// The name shown to the player, in the launcher's language; a punctuation
// key by what the player's keyboard layout prints on it
// (config/keyboard_layout.h).
std::string input_display_name(const Binding& input);

// Whether the input can be written to input.txt and read back as itself.
bool is_storable(const Binding& input);

}  // namespace qmr
