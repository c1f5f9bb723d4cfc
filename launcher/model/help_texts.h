// What the launcher tells a player about each of its choices: the help shown
// when pointing at a label or an input, the name a screen reader says for an
// input whose label alone would not do, and why a greyed-out control is
// greyed out and what to do about it. The Win32 views only show these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "texts/texts.h"

namespace qmr {

// One thing the launcher explains; a label and the input it names share one.
enum class HelpTopic : uint8_t {
    // Main window
    tabs,
    play,
    reset_settings,
    open_logs,
    // Game files page
    game_folder,
    game_browse,
    update_folder,
    update_browse,
    check,
    move_here,
    language,
    trophy_key,
    save_key,
    // Display page
    display_mode,
    monitor,
    window_size,
    fullscreen_resolution,
    refresh_rate,
    render_resolution,
    vsync,
    frame_cap,
    new_shaders,
    hdr,
    gpu,
    volume,
    // Controls page
    bindings_list,
    change_primary,
    change_secondary,
    clear_binding,
    reset_bindings,
    mouse_options,
    mouse_look,
    sensitivity_x,
    sensitivity_y,
    invert_x,
    invert_y,
    menu_mouse,
    release_key,
    change_release_key,
};

inline constexpr size_t HELP_TOPIC_COUNT = static_cast<size_t>(HelpTopic::change_release_key) + 1;

// The help for pointing at the topic's label or input; several lines, never
// empty.
std::string_view help_text(HelpTopic topic);

// The name a screen reader gives the input: its label's words ("Sensitivity
// Y" where the label only says "Y:"). Empty where the control's own text
// already names it (buttons and checkboxes).
std::string_view accessible_name(HelpTopic topic);

// The cue banners of the folder edits: what the folder must hold.
// In English; the page shows text(Text::game_folder_cue) and
// text(Text::update_folder_cue).
inline constexpr std::string_view GAME_FOLDER_CUE = english_text(Text::game_folder_cue);
inline constexpr std::string_view UPDATE_FOLDER_CUE = english_text(Text::update_folder_cue);

// Why Play is greyed out; empty while it can be pressed. The running game
// comes first: Check cannot help with that.
std::string_view play_unavailable_reason(bool files_ok, bool game_running);

// Why one of the mode lists (window_size, fullscreen_resolution,
// refresh_rate) is greyed out in this display mode; empty while it is not,
// and for every other topic.
std::string_view mode_list_unavailable_reason(HelpTopic topic, WindowMode mode);

// The tooltip of a control: its help, with the reason first while it is
// greyed out (reason empty: enabled).
std::string tooltip_text(HelpTopic topic, std::string_view unavailable_reason = {});

}  // namespace qmr
