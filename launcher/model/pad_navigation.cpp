#include "launcher/model/pad_navigation.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace qmr {

namespace {

// The pad buttons that count once per press, in the order they are reported
// when several go down in one reading; the D-pad is a direction instead.
struct ButtonInput {
    uint16_t bit;
    PadInput input;
};
constexpr ButtonInput BUTTONS[] = {
    {pad_button::a, PadInput::a},
    {pad_button::b, PadInput::b},
    {pad_button::left_shoulder, PadInput::previous_tab},
    {pad_button::right_shoulder, PadInput::next_tab},
    {pad_button::start, PadInput::start},
};

constexpr uint64_t NEVER = std::numeric_limits<uint64_t>::max();

NavAction in_main_window(PadInput input, const PadContext& context) {
    const FocusKind focus = context.focus;
    // Up and down walk the entries of a list; the other directions leave it.
    const bool in_list = focus == FocusKind::list || focus == FocusKind::bindings_list || focus == FocusKind::open_combo;
    switch (input) {
        case PadInput::up:
            return in_list ? NavAction::item_previous : NavAction::focus_previous;
        case PadInput::down:
            return in_list ? NavAction::item_next : NavAction::focus_next;
        case PadInput::left:
            if (focus == FocusKind::slider) return NavAction::value_down;
            // An open combo is closed with A or B before the focus moves on.
            return focus == FocusKind::open_combo ? NavAction::none : NavAction::focus_previous;
        case PadInput::right:
            if (focus == FocusKind::slider) return NavAction::value_up;
            return focus == FocusKind::open_combo ? NavAction::none : NavAction::focus_next;
        case PadInput::a:
            switch (focus) {
                case FocusKind::button:
                case FocusKind::check_box:
                    return NavAction::press;
                case FocusKind::combo:
                    return NavAction::open_choices;
                case FocusKind::open_combo:
                    return NavAction::confirm_choice;
                case FocusKind::bindings_list:
                    return NavAction::change_binding;
                default:
                    return NavAction::none;
            }
        case PadInput::b:
            return focus == FocusKind::open_combo ? NavAction::cancel_choice : NavAction::none;
        case PadInput::previous_tab:
            return focus == FocusKind::open_combo ? NavAction::none : NavAction::previous_tab;
        case PadInput::next_tab:
            return focus == FocusKind::open_combo ? NavAction::none : NavAction::next_tab;
        case PadInput::start:
            // Not past an open combo: its shown entry is not chosen yet.
            return context.play_enabled && focus != FocusKind::open_combo ? NavAction::play : NavAction::none;
    }
    return NavAction::none;
}

NavAction in_message_box(PadInput input, const PadContext& context) {
    switch (input) {
        case PadInput::up:
        case PadInput::left:
            return NavAction::focus_previous;
        case PadInput::down:
        case PadInput::right:
            return NavAction::focus_next;
        case PadInput::a:
            return context.focus == FocusKind::button || context.focus == FocusKind::check_box ? NavAction::press
                                                                                                : NavAction::none;
        case PadInput::b:
            return NavAction::cancel;
        default:
            return NavAction::none;
    }
}

}  // namespace

std::optional<PadInput> pad_direction(const PadState& state) {
    if (state.buttons & pad_button::dpad_up) return PadInput::up;
    if (state.buttons & pad_button::dpad_down) return PadInput::down;
    if (state.buttons & pad_button::dpad_left) return PadInput::left;
    if (state.buttons & pad_button::dpad_right) return PadInput::right;
    const int64_t x = state.left_x;
    const int64_t y = state.left_y;
    if (x * x + y * y <= int64_t{STICK_DEAD_ZONE} * STICK_DEAD_ZONE) return std::nullopt;
    if (std::llabs(y) >= std::llabs(x)) return y > 0 ? PadInput::up : PadInput::down;
    return x > 0 ? PadInput::right : PadInput::left;
}

std::vector<PadInput> PadReader::read(const PadState& state, uint64_t now_ms) {
    uint16_t buttons = 0;
    for (const ButtonInput& b : BUTTONS) buttons |= state.buttons & b.bit;
    const std::optional<PadInput> direction = pad_direction(state);
    if (fresh_) {
        // Held from before: it counts from its next press on, and never repeats.
        fresh_ = false;
        held_ = buttons;
        direction_ = direction;
        next_repeat_ms_ = NEVER;
        return {};
    }

    std::vector<PadInput> inputs;
    if (direction != direction_) {
        direction_ = direction;
        next_repeat_ms_ = direction ? now_ms + REPEAT_DELAY_MS : NEVER;
        if (direction) inputs.push_back(*direction);
    } else if (direction && now_ms >= next_repeat_ms_) {
        inputs.push_back(*direction);
        // One step per reading, however late the reading is: a window that
        // was busy for a moment must not make the focus jump.
        next_repeat_ms_ += REPEAT_INTERVAL_MS;
        if (next_repeat_ms_ <= now_ms) next_repeat_ms_ = now_ms + REPEAT_INTERVAL_MS;
    }
    const uint16_t pressed = buttons & ~held_;
    held_ = buttons;
    for (const ButtonInput& b : BUTTONS)
        if (pressed & b.bit) inputs.push_back(b.input);
    return inputs;
}

void PadReader::reset() { fresh_ = true; }

NavAction nav_action(PadInput input, const PadContext& context) {
    switch (context.window) {
        case PadWindow::main:
            return in_main_window(input, context);
        case PadWindow::message_box:
            return in_message_box(input, context);
        case PadWindow::capture:
            // Waits for a key or a click: the pad only leaves it.
            return input == PadInput::b ? NavAction::cancel : NavAction::none;
    }
    return NavAction::none;
}

std::optional<uint32_t> pad_read_interval(bool window_in_use, bool pad_connected) {
    if (!window_in_use) return std::nullopt;
    return pad_connected ? PAD_READ_MS : PAD_LOOK_MS;
}

bool is_pad_key(uint32_t virtual_key) { return virtual_key >= 0xC3 && virtual_key <= 0xDA; }

}  // namespace qmr
