/*
 * Turns a help topic, and in some functions the state of the window, into the words the launcher
 * shows or a screen reader says. One constexpr table, ENTRIES, holds text identifiers for each
 * topic, and the lookups index it by the topic's number, so its rows must stand in enum order; a
 * static_assert holds that at compile time. The words are fetched through text() at each call, so
 * no language is cached here. The reason functions return an empty view for a control that is not
 * greyed out, and tooltip_text takes such a reason and puts it before the help.
 */
#include "launcher/model/help_texts.h"

#include <array>
#include <optional>

namespace qmr {

namespace {

// One row of the table. It holds identifiers rather than words, and label and name may not both be
// set, which entries_in_topic_order checks.
struct HelpEntry {
    HelpTopic topic;
    Text help;
    // What a screen reader calls the input: its label's words, or a text
    // of its own where the label does not name it; none where the control's
    // own text does.
    std::optional<Text> label;
    // Read out as it stands, while label first loses its colon.
    std::optional<Text> name;
};

// In HelpTopic order (checked below). The words follow the comments
// of settings.txt and input.txt, which are what a player editing the files
// by hand reads.
constexpr std::array<HelpEntry, HELP_TOPIC_COUNT> ENTRIES{{
    {HelpTopic::tabs, Text::help_tabs, {}, {}},
    {HelpTopic::play, Text::help_play, {}, {}},
    {HelpTopic::reset_settings, Text::help_reset_settings, {}, {}},
    {HelpTopic::open_logs, Text::help_open_logs, {}, {}},

    {HelpTopic::game_folder, Text::help_game_folder, Text::game_folder_label, {}},
    {HelpTopic::game_browse, Text::help_game_browse, {}, {}},
    {HelpTopic::update_folder, Text::help_update_folder, Text::update_folder_label, {}},
    {HelpTopic::update_browse, Text::help_update_browse, {}, {}},
    {HelpTopic::check, Text::help_check, {}, {}},
    {HelpTopic::move_here, Text::help_move_here, {}, {}},
    {HelpTopic::language, Text::help_language, Text::language_label, {}},
    {HelpTopic::trophy_key, Text::help_trophy_key, Text::trophy_key_label, {}},
    {HelpTopic::save_key, Text::help_save_key, {}, {}},

    {HelpTopic::display_mode, Text::help_display_mode, Text::display_mode_label, {}},
    {HelpTopic::monitor, Text::help_monitor, Text::monitor_label, {}},
    {HelpTopic::window_size, Text::help_window_size, Text::window_size_label, {}},
    {HelpTopic::fullscreen_resolution, Text::help_fullscreen_resolution, Text::fullscreen_label, {}},
    {HelpTopic::refresh_rate, Text::help_refresh_rate, Text::refresh_rate_label, {}},
    {HelpTopic::render_resolution, Text::help_render_resolution, Text::render_label, {}},
    {HelpTopic::vsync, Text::help_vsync, Text::vsync_label, {}},
    {HelpTopic::frame_cap, Text::help_frame_cap, Text::frame_cap_label, {}},
    {HelpTopic::new_shaders, Text::help_new_shaders, Text::new_shaders_label, {}},
    {HelpTopic::hdr, Text::help_hdr, Text::hdr_label, {}},
    {HelpTopic::gpu, Text::help_gpu, Text::gpu_label, {}},
    {HelpTopic::volume, Text::help_volume, Text::volume_label, {}},

    {HelpTopic::bindings_list, Text::help_bindings_list, {}, Text::name_key_bindings},
    {HelpTopic::change_primary, Text::help_change_primary, {}, {}},
    {HelpTopic::change_secondary, Text::help_change_secondary, {}, {}},
    {HelpTopic::clear_binding, Text::help_clear_binding, {}, {}},
    {HelpTopic::reset_bindings, Text::help_reset_bindings, {}, {}},
    {HelpTopic::mouse_options, Text::help_mouse_options, {}, {}},
    {HelpTopic::mouse_look, Text::help_mouse_look, {}, {}},
    // Their labels are short: "Y:", or abbreviated in some languages.
    {HelpTopic::sensitivity_x, Text::help_sensitivity_x, {}, Text::name_sensitivity_x},
    {HelpTopic::sensitivity_y, Text::help_sensitivity_y, {}, Text::name_sensitivity_y},
    {HelpTopic::invert_x, Text::help_invert_x, {}, {}},
    {HelpTopic::invert_y, Text::help_invert_y, {}, {}},
    {HelpTopic::menu_mouse, Text::help_menu_mouse, {}, {}},
    {HelpTopic::release_key, Text::help_release_key, {}, {}},
    {HelpTopic::change_release_key, Text::help_change_release_key, Text::release_mouse_label, {}},
}};

// Evaluated by the compiler. Besides the order it refuses a row whose English help is empty or
// that sets both label and name. With the first two rows swapped, index 0 would hold play, which
// is 1, and the result would be false.
constexpr bool entries_in_topic_order() {
    for (size_t i = 0; i < ENTRIES.size(); ++i)
        if (static_cast<size_t>(ENTRIES[i].topic) != i || english_text(ENTRIES[i].help).empty() ||
            (ENTRIES[i].label && ENTRIES[i].name))
            return false;
    return true;
}
// When HELP_TOPIC_COUNT grows without a new row, the last element is zero-initialised; its topic 0
// does not match its index, so the build stops.
static_assert(entries_in_topic_order(), "one entry per HelpTopic, in its order, each with a text");

// A label's words: without its colon and the space some languages put
// before it ("Volume :", "音量：").
std::string_view without_colon(std::string_view label) {
    // The second colon is the full-width one, three bytes in UTF-8. At most one colon is removed.
    for (const std::string_view colon : {std::string_view(":"), std::string_view("\xEF\xBC\x9A")})
        if (label.ends_with(colon)) {
            label.remove_suffix(colon.size());
            break;
        }
    // Each space is removed by its length in bytes, or half a character would stay behind. "Volume
    // :" has become "Volume " here and leaves as "Volume". An empty label matches none of the
    // endings and returns.
    for (;;) {
        if (label.ends_with(' '))
            label.remove_suffix(1);
        else if (label.ends_with("\xC2\xA0"))  // no-break space
            label.remove_suffix(2);
        else if (label.ends_with("\xE2\x80\xAF"))  // narrow no-break space
            label.remove_suffix(3);
        else
            return label;
    }
}

}  // namespace

// The index is not checked at run time, so topic must be one of the enumerators.
std::string_view help_text(HelpTopic topic) { return text(ENTRIES[static_cast<size_t>(topic)].help); }

std::string_view accessible_name(HelpTopic topic) {
    const HelpEntry& entry = ENTRIES[static_cast<size_t>(topic)];
    // without_colon only narrows the view, so the result refers to the same characters that text()
    // returned.
    if (entry.label) return without_colon(text(*entry.label));
    if (entry.name) return text(*entry.name);
    return {};
}

std::string_view play_unavailable_reason(bool files_ok, bool game_running) {
    if (game_running) return text(Text::play_unavailable_running);
    if (!files_ok) return text(Text::play_unavailable_files);
    return {};
}

std::string_view mode_list_unavailable_reason(HelpTopic topic, WindowMode mode) {
    switch (topic) {
        case HelpTopic::window_size:
            // An empty view means the list can be used in this mode.
            return mode == WindowMode::windowed ? "" : text(Text::used_in_windowed);
        case HelpTopic::fullscreen_resolution:
        case HelpTopic::refresh_rate:
            return mode == WindowMode::fullscreen ? "" : text(Text::used_in_fullscreen);
        default:
            return {};
    }
}

// With reason "R" and help "H" the result is "R", a blank line, then "H"; without a reason it is
// "H" alone.
std::string tooltip_text(HelpTopic topic, std::string_view unavailable_reason) {
    if (unavailable_reason.empty()) return std::string(help_text(topic));
    std::string tip(unavailable_reason);
    tip += "\n\n";
    tip += help_text(topic);
    return tip;
}

}  // namespace qmr
