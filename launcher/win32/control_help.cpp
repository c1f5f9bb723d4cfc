/*
 * Maps the main window's controls to help topics and passes the matching texts to screen readers.
 * A fixed table answers for controls with ids, while group boxes and labels without ids get their
 * topic by kind or by position. helped_controls walks the registered controls and yields window
 * and topic pairs, which describe_controls turns into accessible names and descriptions. The order
 * of registration matters, because a label is resolved through the entry after it.
 */
#include "launcher/win32/control_help.h"

#include <commctrl.h>

#include <cwchar>
#include <string>

#include "launcher/win32/accessibility.h"
#include "launcher/win32/control_kind.h"
#include "launcher/win32/launcher_window.h"

namespace qmr::win32 {

namespace {

struct IdTopic {
    int id;
    HelpTopic topic;
};

// Two ids may share a topic, as the volume slider and its value do. An id should appear once,
// since the search stops at the first match.
constexpr IdTopic ID_TOPICS[] = {
    {ID_TABS, HelpTopic::tabs},
    {ID_PLAY, HelpTopic::play},
    {ID_RESET, HelpTopic::reset_settings},
    {ID_OPEN_LOGS, HelpTopic::open_logs},
    {ID_GAME_FOLDER, HelpTopic::game_folder},
    {ID_GAME_BROWSE, HelpTopic::game_browse},
    {ID_UPDATE_FOLDER, HelpTopic::update_folder},
    {ID_UPDATE_BROWSE, HelpTopic::update_browse},
    {ID_CHECK, HelpTopic::check},
    {ID_MOVE_HERE, HelpTopic::move_here},
    {ID_LANGUAGE, HelpTopic::language},
    {ID_TROPHY_KEY, HelpTopic::trophy_key},
    {ID_SAVE_KEY, HelpTopic::save_key},
    {ID_DISPLAY_MODE_LIST, HelpTopic::display_mode},
    {ID_MONITOR_LIST, HelpTopic::monitor},
    {ID_WINDOW_SIZE_LIST, HelpTopic::window_size},
    {ID_FULLSCREEN_LIST, HelpTopic::fullscreen_resolution},
    {ID_REFRESH_LIST, HelpTopic::refresh_rate},
    {ID_RENDER_LIST, HelpTopic::render_resolution},
    {ID_VSYNC_LIST, HelpTopic::vsync},
    {ID_FRAME_CAP_LIST, HelpTopic::frame_cap},
    {ID_NEW_SHADERS_LIST, HelpTopic::new_shaders},
    {ID_HDR_LIST, HelpTopic::hdr},
    {ID_GPU_LIST, HelpTopic::gpu},
    {ID_VOLUME_SLIDER, HelpTopic::volume},
    {ID_VOLUME_VALUE, HelpTopic::volume},
    {ID_BINDINGS_LIST, HelpTopic::bindings_list},
    {ID_CHANGE_PRIMARY, HelpTopic::change_primary},
    {ID_CHANGE_SECONDARY, HelpTopic::change_secondary},
    {ID_CLEAR_BINDING, HelpTopic::clear_binding},
    {ID_RESET_BINDINGS, HelpTopic::reset_bindings},
    {ID_MOUSE_LOOK, HelpTopic::mouse_look},
    {ID_SENSITIVITY_X, HelpTopic::sensitivity_x},
    {ID_SENSITIVITY_Y, HelpTopic::sensitivity_y},
    {ID_INVERT_X, HelpTopic::invert_x},
    {ID_INVERT_Y, HelpTopic::invert_y},
    {ID_MENU_MOUSE, HelpTopic::menu_mouse},
    {ID_RELEASE_KEY, HelpTopic::release_key},
    {ID_CHANGE_RELEASE_KEY, HelpTopic::change_release_key},
};

bool is_group_box(HWND window) { return classify(window) == ControlKind::group_box; }

}  // namespace

std::optional<HelpTopic> topic_of_id(int id) {
    for (const IdTopic& entry : ID_TOPICS)
        if (entry.id == id) return entry.topic;
    return std::nullopt;
}

// Entries with a null window or without a topic are left out, so the result can be shorter than
// the input and its indexes do not match those of controls.
std::vector<HelpedControl> helped_controls(const std::vector<ControlEntry>& controls) {
    std::vector<HelpedControl> helped;
    for (size_t i = 0; i < controls.size(); ++i) {
        HWND window = controls[i].window;
        if (!window) continue;
        const int id = GetDlgCtrlID(window);
        const ControlKind kind = classify(window);
        const bool label = kind == ControlKind::label || kind == ControlKind::group_box;
        std::optional<HelpTopic> topic = topic_of_id(id);
        // The table is asked first, so this applies to a group box whose id has no entry there,
        // whatever its caption.
        if (!topic && is_group_box(window)) topic = HelpTopic::mouse_options;
        // A label (a text without an id of its own) comes right before the
        // input it names; status texts have ids and no topic.
        if (!topic && label && id == -1 && i + 1 < controls.size() && controls[i + 1].window)
            topic = topic_of_id(GetDlgCtrlID(controls[i + 1].window));
        // The label flag goes along with the topic so that callers can tell a caption from the
        // input it shares the topic with.
        if (topic) helped.push_back({window, *topic, label});
    }
    return helped;
}

void describe_controls(const LauncherWindow& w) {
    for (const HelpedControl& control : helped_controls(w.controls)) {
        // A label already reads out its own words; giving it the input's name and help would make
        // the same text be heard twice.
        if (control.label) continue;
        set_accessible_text(control.window, accessible_name(control.topic), help_text(control.topic));
    }
}

}  // namespace qmr::win32
