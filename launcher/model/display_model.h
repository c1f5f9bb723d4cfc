// What the Display page shows and what each of its choices stores. The page
// only offers what the machine has (the monitors, their modes, the graphics
// cards) and sizes the window and render choices to the chosen monitor; every
// choice lands in Settings, which the window saves at once. The Win32 page
// (win32/display_page) puts these lists into its controls and nothing more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/settings.h"
#include "launcher/graphics/monitors.h"

namespace qmr {

// The page's drop-down lists, in the order the player reads them.
enum class DisplayList : uint8_t {
    display_mode,
    monitor,
    window_size,
    fullscreen,
    refresh_rate,
    render,
    vsync,
    frame_cap,
    new_shaders,
    hdr,
    gpu,
};
inline constexpr size_t DISPLAY_LIST_COUNT = 11;

// One drop-down list as the page fills it.
struct ChoiceList {
    std::vector<std::string> labels;
    size_t selected = 0;
    bool operator==(const ChoiceList&) const = default;
};

// One entry of the HDR list: the hdr setting and the white level in nits.
struct HdrChoice {
    HdrMode mode = HdrMode::automatic;
    uint32_t white = 200;
    bool operator==(const HdrChoice&) const = default;
};

// What stands behind the page's lists, position by position, and what the
// page learnt about the machine when it was built.
struct DisplayLists {
    std::vector<MonitorInfo> monitors;  // primary monitor first
    std::vector<std::string> gpu_names;  // in the Vulkan loader's order
    std::vector<PixelSize> window_sizes;  // (0, 0) is "Automatic"
    std::vector<std::optional<PixelSize>> fullscreen_sizes;  // nothing = the desktop
    std::vector<uint32_t> refresh_list;  // the rates after the desktop entry
    std::vector<std::optional<PixelSize>> render_sizes;  // nothing = the display's size
    std::vector<HdrChoice> hdr_list;
};

// A list whose entries are the values of one setting, from one value table:
// what it shows and what a choice stores. A plain option of the Display page
// is one of these and one row of the page's table.
struct SettingList {
    ChoiceList (*choices)(const Settings& settings);
    void (*choose)(Settings& settings, long long position);
};
extern const SettingList VSYNC_LIST;
extern const SettingList FRAME_CAP_LIST;
extern const SettingList NEW_SHADERS_LIST;

// The lists that do not depend on the monitor.
ChoiceList display_mode_choices(const Settings& settings);
ChoiceList monitor_choices(const std::vector<MonitorInfo>& monitors, const Settings& settings);
ChoiceList vsync_choices(const Settings& settings);
ChoiceList frame_cap_choices(const Settings& settings);
ChoiceList new_shaders_choices(const Settings& settings);
ChoiceList gpu_choices(const std::vector<std::string>& gpu_names, const Settings& settings);

// The HDR entries for a white level: off, auto at the usual levels (and at
// this one when it is not among them), then the game's own HDR.
std::vector<HdrChoice> hdr_choices(uint32_t white);
std::string hdr_label(const HdrChoice& choice);
ChoiceList hdr_list_choices(const std::vector<HdrChoice>& entries, const Settings& settings);

// "37%"
std::string volume_text(uint32_t volume);
// The slider's position as a volume: 0 to 100.
uint32_t slider_volume(long long position);

// The lists fitted to the chosen monitor. Each returns the entries behind the
// list and the list itself.
struct WindowSizeChoices {
    std::vector<PixelSize> sizes;
    ChoiceList list;
};
WindowSizeChoices window_size_choices(const MonitorInfo& monitor, const Settings& settings);

struct FullscreenChoices {
    std::vector<std::optional<PixelSize>> sizes;
    ChoiceList list;
};
FullscreenChoices fullscreen_choices(const MonitorInfo& monitor, const Settings& settings);

struct RefreshChoices {
    std::vector<uint32_t> rates;
    ChoiceList list;
};
RefreshChoices refresh_choices(const MonitorInfo& monitor, const Settings& settings);

// The size the game's picture fills on that monitor with these settings.
PixelSize picture_size(const MonitorInfo& monitor, const Settings& settings);

// Render entries keep their own sizes (what a choice stores); their labels
// show the size the game will really render at on this display.
struct RenderChoices {
    std::vector<std::optional<PixelSize>> sizes;
    ChoiceList list;
};
RenderChoices render_choices(const MonitorInfo& monitor, const Settings& settings);

// Which of the mode lists mean something in the chosen display mode.
struct ModeListsEnabled {
    bool window_size = false;
    bool fullscreen = false;
    bool refresh_rate = false;
    bool operator==(const ModeListsEnabled&) const = default;
};
ModeListsEnabled mode_lists_enabled(const Settings& settings);

// What the page must fill again after a choice.
enum class DisplayRefresh { nothing, monitor_choices, rate_choices, render_choices };

// Stores the choice at position p (the list's selection, negative when none)
// of that list into the settings.
DisplayRefresh apply_display_choice(const DisplayLists& lists, Settings& settings, DisplayList list, long long p);

}  // namespace qmr
