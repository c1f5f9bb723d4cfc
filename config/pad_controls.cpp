/*
 * Ties each pad control to its input.txt key, its labels and what the game sees, and finds a row
 * by control or by key. Small constexpr builders fill the fields that a kind of row has no use
 * for, so a table line states only what differs. The lookup by control indexes the table directly
 * and relies on the rows standing in the order of the enum; the lookup by key scans the keys
 * instead.
 */
#include "config/pad_controls.h"

namespace qmr {

namespace {

using A = PadAction;
using S = Stick;
using D = StickDirection;
using P = PadControl;

// The English texts come from the same ids as the translated ones, so the two forms of a label
// cannot drift apart.
constexpr PadControlRow make_row(P control, std::string_view key, Text label, Text group, A action, uint32_t bit,
                                 S s, D d) {
    return {control, key, label, group, english_text(label), english_text(group), action, bit, s, d};
}

constexpr PadControlRow stick(P control, std::string_view key, Text label, Text group, S s, D d) {
    return make_row(control, key, label, group, A::stick, 0, s, d);
}

// Left and up are only fillers here, and ls_up carries the same pair in earnest: check action
// before using stick or direction.
constexpr PadControlRow button(P control, std::string_view key, Text label, Text group, uint32_t bit) {
    return make_row(control, key, label, group, A::button, bit, S::left, D::up);
}

}  // namespace

// Row n must hold the control whose enum value is n: walk is 4, so it stands fifth. The array size
// is fixed, so a forgotten row would still compile and leave a zeroed row at the end.
const std::array<PadControlRow, PAD_CONTROL_COUNT> CONTROLS{{
    stick(P::ls_up, "ls_up", Text::pad_ls_up, Text::pad_group_movement, S::left, D::up),
    stick(P::ls_down, "ls_down", Text::pad_ls_down, Text::pad_group_movement, S::left, D::down),
    stick(P::ls_left, "ls_left", Text::pad_ls_left, Text::pad_group_movement, S::left, D::left),
    stick(P::ls_right, "ls_right", Text::pad_ls_right, Text::pad_group_movement, S::left, D::right),
    make_row(P::walk, "walk", Text::pad_walk, Text::pad_group_movement, A::walk, 0, S::left, D::up),
    button(P::triangle, "triangle", Text::pad_triangle, Text::pad_group_actions, pad_button::triangle),
    button(P::circle, "circle", Text::pad_circle, Text::pad_group_actions, pad_button::circle),
    button(P::cross, "cross", Text::pad_cross, Text::pad_group_actions, pad_button::cross),
    button(P::square, "square", Text::pad_square, Text::pad_group_actions, pad_button::square),
    button(P::r1, "r1", Text::pad_r1, Text::pad_group_actions, pad_button::r1),
    button(P::l1, "l1", Text::pad_l1, Text::pad_group_actions, pad_button::l1),
    button(P::r2, "r2", Text::pad_r2, Text::pad_group_actions, pad_button::r2),
    button(P::l2, "l2", Text::pad_l2, Text::pad_group_actions, pad_button::l2),
    button(P::r3, "r3", Text::pad_r3, Text::pad_group_actions, pad_button::r3),
    button(P::l3, "l3", Text::pad_l3, Text::pad_group_actions, pad_button::l3),
    button(P::up, "up", Text::pad_up, Text::pad_group_d_pad, pad_button::up),
    button(P::down, "down", Text::pad_down, Text::pad_group_d_pad, pad_button::down),
    button(P::left, "left", Text::pad_left, Text::pad_group_d_pad, pad_button::left),
    button(P::right, "right", Text::pad_right, Text::pad_group_d_pad, pad_button::right),
    stick(P::rs_up, "rs_up", Text::pad_rs_up, Text::pad_group_camera, S::right, D::up),
    stick(P::rs_down, "rs_down", Text::pad_rs_down, Text::pad_group_camera, S::right, D::down),
    stick(P::rs_left, "rs_left", Text::pad_rs_left, Text::pad_group_camera, S::right, D::left),
    stick(P::rs_right, "rs_right", Text::pad_rs_right, Text::pad_group_camera, S::right, D::right),
    make_row(P::pause_back, "pause_back", Text::pad_pause_back, Text::pad_group_menus, A::pause_back, 0, S::left,
             D::up),
    button(P::options, "options", Text::pad_options, Text::pad_group_menus, pad_button::options),
    button(P::touchpad, "touchpad", Text::pad_touchpad, Text::pad_group_menus, pad_button::touchpad),
}};

const PadControlRow& control_row(PadControl control) {
    const size_t row = static_cast<size_t>(control);
    // A value past the table can only come from a cast; the last row keeps
    // such a caller from reading past the table.
    return CONTROLS[row < PAD_CONTROL_COUNT ? row : PAD_CONTROL_COUNT - 1];
}

// The keys are distinct, so the first match is the only one. An empty or unknown key gives
// nothing.
std::optional<PadControl> pad_control_from_key(std::string_view key) {
    for (const PadControlRow& row : CONTROLS)
        if (row.key == key) return row.control;
    return std::nullopt;
}

}  // namespace qmr
