// The 26 pad controls of the DualShock 4 that input.txt binds, in the order of
// the file, of writing and of the Controls page's list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "texts/texts.h"

namespace qmr {

// One row of CONTROLS; the value is the row's index.
enum class PadControl : uint8_t {
    ls_up,
    ls_down,
    ls_left,
    ls_right,
    walk,
    triangle,
    circle,
    cross,
    square,
    r1,
    l1,
    r2,
    l2,
    r3,
    l3,
    up,
    down,
    left,
    right,
    rs_up,
    rs_down,
    rs_left,
    rs_right,
    pause_back,
    options,
    touchpad,
};

inline constexpr size_t PAD_CONTROL_COUNT = 26;

// What a control makes the game see.
enum class PadAction : uint8_t {
    button,      // a pad button, by its bit
    stick,       // one direction of one stick
    walk,        // half speed while held
    pause_back,  // Options while playing, Circle in menus
};

enum class Stick : uint8_t { left, right };
enum class StickDirection : uint8_t { up, down, left, right };

struct PadControlRow {
    PadControl control;
    std::string_view key;  // the name in input.txt
    Text label_text;       // what the Controls page shows, in the player's language
    Text group_text;
    std::string_view label;  // the two in English
    std::string_view group;
    PadAction action;
    uint32_t button;  // the DualShock 4 button bit as the PS4 system numbers it; 0 if not a button
    Stick stick;      // for PadAction::stick
    StickDirection direction;
};

// DualShock 4 button bits as the PS4 system numbers them.
namespace pad_button {
inline constexpr uint32_t l3 = 0x0002;
inline constexpr uint32_t r3 = 0x0004;
inline constexpr uint32_t options = 0x0008;
inline constexpr uint32_t up = 0x0010;
inline constexpr uint32_t right = 0x0020;
inline constexpr uint32_t down = 0x0040;
inline constexpr uint32_t left = 0x0080;
inline constexpr uint32_t l2 = 0x0100;
inline constexpr uint32_t r2 = 0x0200;
inline constexpr uint32_t l1 = 0x0400;
inline constexpr uint32_t r1 = 0x0800;
inline constexpr uint32_t triangle = 0x1000;
inline constexpr uint32_t circle = 0x2000;
inline constexpr uint32_t cross = 0x4000;
inline constexpr uint32_t square = 0x8000;
inline constexpr uint32_t touchpad = 0x100000;
}  // namespace pad_button

extern const std::array<PadControlRow, PAD_CONTROL_COUNT> CONTROLS;

// The row of a control (key, label, group, what it stands for).
const PadControlRow& control_row(PadControl control);

// The control whose key this is, compared exactly (callers lower-case it).
std::optional<PadControl> pad_control_from_key(std::string_view key);

}  // namespace qmr
