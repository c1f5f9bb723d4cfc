// What the launcher's own keys do: the page shortcuts, Enter and F2, and
// where the focus starts. The Win32 message loop asks this before the
// dialog navigation (Tab, the arrow keys) sees a key; it knows the focused
// control only by its kind.
#pragma once

#include <cstdint>

namespace qmr {

// The kind of control that has the focus when a key arrives.
enum class KeyFocus : uint8_t {
    other,             // checkboxes, closed drop-down lists, the slider, the tab strip
    folder_edit,       // the game or the update folder
    trophy_key_edit,
    sensitivity_edit,
    push_button,
    bindings_list,
    open_drop_down,    // a drop-down list whose list is open: its keys are its own
};

enum class KeyCommand : uint8_t {
    none,                // not ours: dialog navigation and the control see it
    next_page,
    previous_page,
    check,               // the Game files page's Check
    save_key,            // the Game files page's Save key
    commit_sensitivity,  // store the sensitivity typed so far
    press_focused,       // the focused push button
    play,
    change_binding,      // the selected row's primary input
};

struct KeyPress {
    uint8_t key = 0;  // virtual-key code
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

KeyCommand key_command(const KeyPress& key, KeyFocus focus, bool play_enabled);

// The page a page shortcut leads to: the next or previous one, round the end.
uint32_t page_after(uint32_t page, bool forward, uint32_t page_count);

enum class InitialFocus : uint8_t { game_folder, play, first_field };

// Where the focus starts: in the empty game folder edit when the window
// opens on its page, else on Play, else on the first field of the page.
InitialFocus initial_focus(uint32_t page, bool game_folder_empty, bool play_enabled);

}  // namespace qmr
