// The machine's monitors and their fullscreen modes, ordered and labelled
// for the Display page. Windows fills the list (win32/monitor_enum); the
// filtering, ordering and answers to the page's questions live here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qmr {

struct DisplayMode {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t refresh = 0;  // Hz
    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

struct MonitorInfo {
    std::string device_name;   // e.g. \\.\DISPLAY1: what the `monitor` setting holds
    std::string monitor_name;  // the model's name, or empty
    std::vector<DisplayMode> modes;
    uint32_t work_width = 0;  // the screen minus task bars
    uint32_t work_height = 0;
    uint32_t desktop_width = 0;  // the current mode; 0 when unknown
    uint32_t desktop_height = 0;
    uint32_t desktop_refresh = 0;
    bool is_primary = false;
};

// One mode as Windows enumerates it, before filtering.
struct RawDisplayMode {
    uint32_t bits_per_pixel = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t refresh = 0;
};

struct ModeSize {
    uint32_t width = 0;
    uint32_t height = 0;
    friend bool operator==(const ModeSize&, const ModeSize&) = default;
};

// The modes the game can use (32 bits per pixel, at least 800 x 600), each
// width/height/refresh once, largest pixel count first, then highest rate.
std::vector<DisplayMode> usable_modes(const std::vector<RawDisplayMode>& enumerated);

// Primary monitors first; the others keep the order Windows gave.
void order_monitors(std::vector<MonitorInfo>& monitors);

// 1 + the position of the monitor the setting names (ASCII letters compared
// without case), or 0 when it names none ("primary" names none).
size_t monitor_index(const std::vector<MonitorInfo>& monitors, std::string_view setting);

// The monitor the display choices apply to: the named one, else the
// primary, else the first; null when there are no monitors.
const MonitorInfo* chosen_monitor(const std::vector<MonitorInfo>& monitors, std::string_view setting);

// Each size of the monitor's modes once, largest first.
std::vector<ModeSize> mode_sizes(const MonitorInfo& monitor);

// The rates the monitor offers at exactly that size, highest first.
std::vector<uint32_t> refresh_rates(const MonitorInfo& monitor, ModeSize size);

// "DISPLAY1 - 1920x1080 @ 60 Hz, Model (primary)"
std::string monitor_label(const MonitorInfo& monitor);

}  // namespace qmr
