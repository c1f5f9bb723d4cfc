/*
 * Holds the launcher's help strings for its controls and picks or combines them on request.
 * ENTRIES is a compile-time table indexed directly by the HelpTopic value, and a static_assert
 * keeps position and topic in step, so help_text and accessible_name need no search.
 * play_unavailable_reason and mode_list_unavailable_reason return either an empty view, meaning
 * the control is usable, or a sentence saying why not. tooltip_text takes that same form and puts
 * the sentence before the help. The functions share nothing but the constant table, so the order
 * of calls is free.
 */
#include "launcher/help_texts.h"

#include <array>

namespace qmr {

namespace {

// The views refer to string literals, which live as long as the program, so what help_text and
// accessible_name return may be kept without copying.
struct HelpEntry {
    // Repeats what the position already says, so that entries_in_topic_order has something to
    // compare the position with.
    HelpTopic topic;
    std::string_view name;  // empty: the control's own text names it
    // Must not be empty, or the build stops. Its line breaks are part of the string and reach the
    // caller unchanged.
    std::string_view text;
};

// In HelpTopic order (checked below). The words follow the comments
// of settings.txt and input.txt, which are what a player editing the files
// by hand reads.
constexpr std::array<HelpEntry, HELP_TOPIC_COUNT> ENTRIES{{
    {HelpTopic::tabs, "",
     "The launcher's three pages.\n"
     "Ctrl+Tab and Ctrl+Shift+Tab (or Ctrl+Page Down and Ctrl+Page Up) switch pages from anywhere."},
    {HelpTopic::play, "",
     "Starts the game with these settings. The launcher waits in the task bar while the game runs.\n"
     "Enter presses Play."},
    {HelpTopic::reset_settings, "",
     "Puts the display settings and the key bindings back to their defaults. The game folders and the "
     "trophy key stay.\n"
     "The current files are kept as settings.txt.bak and input.txt.bak."},
    {HelpTopic::open_logs, "",
     "Opens the folder with the game's logs and crash reports: the place to look when the game did not "
     "start or ended with an error."},

    {HelpTopic::game_folder, "Game folder",
     "The PS4 game, version 01.00 of the US (CUSA90001) or EU (CUSA90002) release: the folder that holds "
     "eboot.bin, sce_module and sce_sys.\n"
     "In a dump of the game it is the folder named after the title id, such as CUSA90001. A game folder "
     "with update 01.03 already copied into it also works; then leave the update folder empty.\n"
     "Enter checks the folders."},
    {HelpTopic::game_browse, "",
     "Choose the game folder (version 01.00) in a folder window; the launcher checks it at once."},
    {HelpTopic::update_folder, "Update folder",
     "Update 01.03 of the same release as the game: the folder that holds the update's eboot.bin and "
     "sce_sys.\n"
     "In a dump it is the folder named after the title id with -patch at the end, such as "
     "CUSA90001-patch. Leave it empty when the update is already copied into the game folder.\n"
     "Enter checks the folders."},
    {HelpTopic::update_browse, "",
     "Choose the update folder (01.03) in a folder window; the launcher checks it at once."},
    {HelpTopic::check, "",
     "Checks both folders: the game's version, the update and every file the port needs. When they are "
     "complete the folders are saved and Play becomes available; otherwise the page says what is missing."},
    {HelpTopic::move_here, "",
     "Moves the game and update folders out of the other version's folder into this version's folder, so "
     "that deleting the other version does not take them along."},
    {HelpTopic::language, "Language",
     "The language of the game's text and voices. The list offers the languages whose files the game "
     "folder holds. Applies at the next start."},
    {HelpTopic::trophy_key, "Trophy key",
     "Optional: your PS4 trophy key (32 hex digits). With it the game shows the trophies' names; without "
     "it the game numbers them.\n"
     "Enter or Save key tests it against the game's trophy file and saves it."},
    {HelpTopic::save_key, "",
     "Tests the trophy key against the game's trophy file and saves it. Saving an empty key removes the "
     "saved one."},

    {HelpTopic::display_mode, "Display mode",
     "Windowed: a window on the desktop.\n"
     "Borderless: the whole monitor, without changing its mode.\n"
     "Fullscreen: the monitor switches to the fullscreen resolution and refresh rate below while the game "
     "runs.\n"
     "Alt+Enter or F11 switches in the game."},
    {HelpTopic::monitor, "Monitor",
     "The monitor the game opens on. Primary monitor is whichever monitor Windows makes the main one."},
    {HelpTopic::window_size, "Window size",
     "The size of the game's window in Windowed mode. Automatic is 16:9 and about three quarters of the "
     "screen. Only sizes that fit the monitor are offered."},
    {HelpTopic::fullscreen_resolution, "Fullscreen resolution",
     "The screen mode the monitor switches to in Fullscreen mode. Desktop keeps the mode Windows uses now."},
    {HelpTopic::refresh_rate, "Refresh rate",
     "How many times a second the monitor shows a new picture in Fullscreen mode. Desktop keeps the rate "
     "Windows uses now."},
    {HelpTopic::render_resolution, "Render resolution",
     "The size the game draws its picture at before it fills the window or screen.\n"
     "A smaller size such as 1280 x 720 is faster; a larger one such as 3840 x 2160 is sharper. Same as the "
     "display draws at the size the picture is shown at."},
    {HelpTopic::vsync, "Vertical sync",
     "On: no tearing.\n"
     "Fast: no tearing, and less lag.\n"
     "Off: the least lag, but the picture may tear."},
    {HelpTopic::frame_cap, "Frame-rate limit",
     "30 fps: the game's own frame rate.\n"
     "60 fps: up to 60 fps; needs a fast PC, and the game's speed stays the same.\n"
     "Uncapped: no limit. Not recommended: the game runs slow at 116-119, 156-179 and 237-359 fps, which is "
     "why no higher limit is offered."},
    {HelpTopic::new_shaders, "New shaders",
     "Effects prepare their shaders the first time they are used.\n"
     "Wait for them: a short pause, and every effect shows.\n"
     "Draw without them meanwhile: no pause, but the effect may be missing for a moment."},
    {HelpTopic::hdr, "HDR output",
     "Auto: HDR10 when HDR is on in Windows, otherwise SDR. The white level is how bright white is, in nits: "
     "200 is a bright SDR screen; as bright as Windows' SDR content follows Windows' own setting.\n"
     "The game's own HDR: also the game's own HDR rendering (experimental).\n"
     "Off: always SDR."},
    {HelpTopic::gpu, "Graphics card",
     "The graphics card the game runs on. Automatic takes a discrete card (one with its own memory) first. "
     "When a card cannot run the game, the line below says what it lacks."},
    {HelpTopic::volume, "Volume",
     "The game's master volume, 0 to 100%.\n"
     "The arrow keys move it by 1, Page Up and Page Down by 10."},

    {HelpTopic::bindings_list, "Key bindings",
     "Each control of the PS4 controller with the keys and mouse buttons that press it.\n"
     "Double-click a row, or press Enter or F2, to change its primary input; double-click the Secondary "
     "column to change the second one.\n"
     "Note: an input that several actions share, or more inputs than the list shows (input.txt holds them)."},
    {HelpTopic::change_primary, "",
     "Changes the primary input of the action selected in the list: press a key, click a mouse button or "
     "turn the wheel."},
    {HelpTopic::change_secondary, "",
     "Changes the second input of the action selected in the list: press a key, click a mouse button or "
     "turn the wheel."},
    {HelpTopic::clear_binding, "",
     "Removes the primary and secondary inputs of the action selected in the list (a third input from "
     "input.txt becomes its primary)."},
    {HelpTopic::reset_bindings, "",
     "Puts every keyboard and mouse binding and the mouse settings back to the defaults."},
    {HelpTopic::mouse_options, "",
     "A click in the game's window captures the mouse; the release key, or leaving the window, frees it."},
    {HelpTopic::mouse_look, "",
     "The mouse turns the game's camera while it is captured, by its raw motion (no acceleration or "
     "smoothing)."},
    {HelpTopic::sensitivity_x, "Sensitivity X",
     "How fast moving the mouse sideways turns the camera: above 0 and up to 100. 1 is the default "
     "(0.04 degrees per count)."},
    {HelpTopic::sensitivity_y, "Sensitivity Y",
     "How fast moving the mouse up and down turns the camera: above 0 and up to 100. 1 is the default "
     "(0.04 degrees per count)."},
    {HelpTopic::invert_x, "", "Moving the mouse to the right turns the camera to the left."},
    {HelpTopic::invert_y, "", "Moving the mouse up turns the camera down."},
    {HelpTopic::menu_mouse, "",
     "In menus, cutscenes and loading screens the left button selects (Cross), the right button goes back "
     "(Circle) and the wheel moves the selection, whatever the bindings."},
    {HelpTopic::release_key, "",
     "The key that frees the captured mouse while playing, for example to reach another window."},
    {HelpTopic::change_release_key, "Release the mouse",
     "The key that frees the captured mouse while playing. Change... takes the next key you press."},
}};

// Compares each entry's topic with its index. If the entries for play and reset_settings changed
// places, index 1 would hold a topic of value 2 and the result would be false. An entry left out
// at the end is caught too: the array's size is fixed, so the missing element is zero-filled and
// its text is empty. Empty names are not checked, because they are allowed.
constexpr bool entries_in_topic_order() {
    for (size_t i = 0; i < ENTRIES.size(); ++i)
        if (static_cast<size_t>(ENTRIES[i].topic) != i || ENTRIES[i].text.empty()) return false;
    return true;
}
// Runs during compilation, so adding, removing or moving a HelpTopic without doing the same in
// ENTRIES breaks the build instead of showing one control the help of another.
static_assert(entries_in_topic_order(), "one entry per HelpTopic, in its order, each with a text");

}  // namespace

// The topic's value is the index and the range is not checked, so topic must be one of the
// HelpTopic values the table covers, not a number cast to the type.
std::string_view help_text(HelpTopic topic) { return ENTRIES[static_cast<size_t>(topic)].text; }

// An empty result is a normal answer, not an error: game_folder gives "Game folder", while play
// gives nothing because the control's own text serves as its name. The same range rule applies as
// for help_text.
std::string_view accessible_name(HelpTopic topic) { return ENTRIES[static_cast<size_t>(topic)].name; }

// An empty view means Play can be used. Both reasons are literals, so the result never dangles.
std::string_view play_unavailable_reason(bool files_ok, bool game_running) {
    // Tested before the files, so with the game running and the files incomplete only this reason
    // is given. The one about the files appears once the game has ended, if it still holds.
    if (game_running) return "The game is running: Play is available again when it has ended.";
    if (!files_ok) return "The game files are not complete: choose and check them on the Game files page.";
    return {};
}

// Answers for the three lists that depend on the window mode. In borderless mode all three are out
// of use: window_size asks for Windowed, the other two for Fullscreen.
std::string_view mode_list_unavailable_reason(HelpTopic topic, WindowMode mode) {
    switch (topic) {
        case HelpTopic::window_size:
            return mode == WindowMode::windowed ? "" : "Used in Windowed mode: choose Windowed above.";
        // Resolution and refresh rate share one answer because both describe the mode the monitor
        // switches to, which happens only in fullscreen.
        case HelpTopic::fullscreen_resolution:
        case HelpTopic::refresh_rate:
            return mode == WindowMode::fullscreen ? "" : "Used in Fullscreen mode: choose Fullscreen above.";
        // Any other topic counts as usable here whatever the mode. A new list that depends on the
        // mode needs its own case above, since nothing at build time points out that it is absent.
        default:
            return {};
    }
}

// Returns a string of its own, so unavailable_reason has to stay valid only during the call.
std::string tooltip_text(HelpTopic topic, std::string_view unavailable_reason) {
    // Without a reason the help stands alone, with no blank lines in front of it.
    if (unavailable_reason.empty()) return std::string(help_text(topic));
    std::string text(unavailable_reason);
    // Two line feeds leave one empty line between the reason and the help. For window_size in
    // fullscreen mode the result is "Used in Windowed mode: choose Windowed above.", an empty
    // line, then the text about the size of the game's window.
    text += "\n\n";
    // The help follows even when the control is out of use, so the player can still read what it
    // would do.
    text += help_text(topic);
    return text;
}

}  // namespace qmr
