/*
 * Maps a key press, the kind of the focused control and the state of Play to one command.
 * key_command weighs the modifiers first and hands a bare Enter to enter_command. Nothing is kept
 * between calls.
 */
#include "launcher/model/keyboard_model.h"

#include "config/input_names.h"

namespace qmr {

namespace {

constexpr uint8_t F2 = vk::f1 + 1;

KeyCommand enter_command(KeyFocus focus, bool play_enabled) {
    switch (focus) {
        case KeyFocus::open_drop_down: return KeyCommand::none;
        case KeyFocus::folder_edit: return KeyCommand::check;
        case KeyFocus::trophy_key_edit: return KeyCommand::save_key;
        case KeyFocus::sensitivity_edit: return KeyCommand::commit_sensitivity;
        case KeyFocus::push_button: return KeyCommand::press_focused;
        case KeyFocus::bindings_list: return KeyCommand::change_binding;
        case KeyFocus::other: break;
    }
    // As the default button of a dialog: a greyed-out Play takes no Enter.
    return play_enabled ? KeyCommand::play : KeyCommand::none;
}

}  // namespace

KeyCommand key_command(const KeyPress& key, KeyFocus focus, bool play_enabled) {
    if (key.alt) return KeyCommand::none;  // Alt+Enter and the menu keys are the system's
    if (key.ctrl) {
        if (key.key == vk::tab) return key.shift ? KeyCommand::previous_page : KeyCommand::next_page;
        // Shift goes with Ctrl only for Tab, where it turns the direction round.
        if (key.shift) return KeyCommand::none;
        if (key.key == vk::page_down) return KeyCommand::next_page;
        if (key.key == vk::page_up) return KeyCommand::previous_page;
        return KeyCommand::none;
    }
    if (key.shift) return KeyCommand::none;
    if (key.key == vk::enter) return enter_command(focus, play_enabled);
    if (key.key == F2 && focus == KeyFocus::bindings_list) return KeyCommand::change_binding;
    return KeyCommand::none;
}

uint32_t page_after(uint32_t page, bool forward, uint32_t page_count) {
    // Without pages the modulo below would divide by zero.
    if (page_count == 0) return 0;
    page %= page_count;
    // Adding page_count - 1 steps back without going below zero in unsigned arithmetic: page 0 of
    // 3 gives (0 + 3 - 1) % 3 = 2.
    return forward ? (page + 1) % page_count : (page + page_count - 1) % page_count;
}

InitialFocus initial_focus(uint32_t page, bool game_folder_empty, bool play_enabled) {
    // An empty folder edit comes before Play, but only on page 0, where that edit is.
    if (page == 0 && game_folder_empty) return InitialFocus::game_folder;
    return play_enabled ? InitialFocus::play : InitialFocus::first_field;
}

}  // namespace qmr
