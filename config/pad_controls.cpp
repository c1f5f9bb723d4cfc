#include "config/pad_controls.h"

namespace qmr {

namespace {

using A = PadAction;
using S = Stick;
using D = StickDirection;
using P = PadControl;

constexpr PadControlRow stick(P control, std::string_view key, std::string_view label, std::string_view group, S s,
                              D d) {
    return {control, key, label, group, A::stick, 0, s, d};
}

constexpr PadControlRow button(P control, std::string_view key, std::string_view label, std::string_view group,
                            uint32_t bit) {
    return {control, key, label, group, A::button, bit, S::left, D::up};
}

}  // namespace

const std::array<PadControlRow, PAD_CONTROL_COUNT> CONTROLS{{
    stick(P::ls_up, "ls_up", "Move forward", "Movement", S::left, D::up),
    stick(P::ls_down, "ls_down", "Move back", "Movement", S::left, D::down),
    stick(P::ls_left, "ls_left", "Move left", "Movement", S::left, D::left),
    stick(P::ls_right, "ls_right", "Move right", "Movement", S::left, D::right),
    {P::walk, "walk", "Walk (hold)", "Movement", A::walk, 0, S::left, D::up},
    button(P::triangle, "triangle", "Jump (Triangle)", "Actions", pad_button::triangle),
    button(P::circle, "circle", "Pick up / grab (Circle)", "Actions", pad_button::circle),
    button(P::cross, "cross", "Crouch / confirm (Cross)", "Actions", pad_button::cross),
    button(P::square, "square", "Tackle / throw (Square)", "Actions", pad_button::square),
    button(P::r1, "r1", "R1", "Actions", pad_button::r1),
    button(P::l1, "l1", "L1", "Actions", pad_button::l1),
    button(P::r2, "r2", "R2", "Actions", pad_button::r2),
    button(P::l2, "l2", "L2", "Actions", pad_button::l2),
    button(P::r3, "r3", "R3 (right stick click)", "Actions", pad_button::r3),
    button(P::l3, "l3", "L3 (left stick click)", "Actions", pad_button::l3),
    button(P::up, "up", "D-pad up", "D-pad", pad_button::up),
    button(P::down, "down", "D-pad down", "D-pad", pad_button::down),
    button(P::left, "left", "D-pad left", "D-pad", pad_button::left),
    button(P::right, "right", "D-pad right", "D-pad", pad_button::right),
    stick(P::rs_up, "rs_up", "Camera up", "Camera", S::right, D::up),
    stick(P::rs_down, "rs_down", "Camera down", "Camera", S::right, D::down),
    stick(P::rs_left, "rs_left", "Camera left", "Camera", S::right, D::left),
    stick(P::rs_right, "rs_right", "Camera right", "Camera", S::right, D::right),
    {P::pause_back, "pause_back", "Pause / back", "Menus", A::pause_back, 0, S::left, D::up},
    button(P::options, "options", "Options (pause menu)", "Menus", pad_button::options),
    button(P::touchpad, "touchpad", "Touchpad", "Menus", pad_button::touchpad),
}};

const PadControlRow& control_row(PadControl control) {
    const size_t row = static_cast<size_t>(control);
    // A value past the table can only come from a cast; the last row keeps
    // such a caller from reading past the table.
    return CONTROLS[row < PAD_CONTROL_COUNT ? row : PAD_CONTROL_COUNT - 1];
}

std::optional<PadControl> pad_control_from_key(std::string_view key) {
    for (const PadControlRow& row : CONTROLS)
        if (row.key == key) return row.control;
    return std::nullopt;
}

}  // namespace qmr
