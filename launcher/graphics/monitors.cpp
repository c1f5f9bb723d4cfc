/*
 * Reduces raw mode lists to those the game can use and answers lookups on a list of monitors.
 * mode_sizes keeps the order it finds, so its largest-first result depends on monitor.modes having
 * been sorted by usable_modes, while refresh_rates sorts for itself. order_monitors moves
 * elements, so an index from monitor_index or a pointer from chosen_monitor has to be taken after
 * it. No state is kept between calls.
 */
#include "launcher/graphics/monitors.h"

#include <algorithm>
#include <functional>

#include "base/text.h"
#include "texts/texts.h"

namespace qmr {

std::vector<DisplayMode> usable_modes(const std::vector<RawDisplayMode>& enumerated) {
    std::vector<DisplayMode> modes;
    for (const RawDisplayMode& raw : enumerated) {
        if (raw.bits_per_pixel != 32 || raw.width < 800 || raw.height < 600) continue;
        // Interlaced, scaled and stretched variants of one mode look the same
        // to the player and to the game.
        const DisplayMode mode{raw.width, raw.height, raw.refresh};
        // The list is still unsorted here, so equal modes need not be neighbours and the whole
        // list is searched.
        if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
    }
    // Pixel counts in unsigned 32-bit arithmetic, which every build agrees on.
    std::stable_sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
        // Different sizes can tie: 2560 x 1080 and 1920 x 1440 are both 2764800 pixels. The
        // refresh rate then decides, so modes of two sizes may alternate in the result.
        const uint32_t pa = a.width * a.height, pb = b.width * b.height;
        if (pa != pb) return pa > pb;
        return a.refresh > b.refresh;
    });
    return modes;
}

void order_monitors(std::vector<MonitorInfo>& monitors) {
    std::stable_partition(monitors.begin(), monitors.end(), [](const MonitorInfo& m) { return m.is_primary; });
}

size_t monitor_index(const std::vector<MonitorInfo>& monitors, std::string_view setting) {
    for (size_t i = 0; i < monitors.size(); ++i) {
        if (ascii_iequal(monitors[i].device_name, setting)) return i + 1;
    }
    return 0;
}

// The result points into the vector and is valid only until that vector is changed or destroyed.
const MonitorInfo* chosen_monitor(const std::vector<MonitorInfo>& monitors, std::string_view setting) {
    if (monitors.empty()) return nullptr;
    // The index counts from 1, so 0 fails the condition and the subtraction cannot wrap.
    if (size_t index = monitor_index(monitors, setting)) return &monitors[index - 1];
    auto primary = std::find_if(monitors.begin(), monitors.end(), [](const MonitorInfo& m) { return m.is_primary; });
    return primary != monitors.end() ? &*primary : &monitors.front();
}

std::vector<ModeSize> mode_sizes(const MonitorInfo& monitor) {
    std::vector<ModeSize> sizes;
    for (const DisplayMode& mode : monitor.modes) {
        const ModeSize size{mode.width, mode.height};
        // Searches all sizes, not just the last one, because sizes with equal pixel counts may
        // alternate in modes.
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
    return sizes;
}

std::vector<uint32_t> refresh_rates(const MonitorInfo& monitor, ModeSize size) {
    std::vector<uint32_t> rates;
    for (const DisplayMode& mode : monitor.modes) {
        if (mode.width == size.width && mode.height == size.height) rates.push_back(mode.refresh);
    }
    std::sort(rates.begin(), rates.end(), std::greater<>());
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    rates.erase(std::unique(rates.begin(), rates.end()), rates.end());
    return rates;
}

std::string monitor_label(const MonitorInfo& monitor) {
    // A view into device_name, so stripping the prefix leaves the stored name, which monitor_index
    // compares, untouched.
    std::string_view device = monitor.device_name;
    while (device.starts_with("\\\\.\\")) device.remove_prefix(4);
    std::string label = text(Text::monitor_entry, {{"device", device},
                                                   {"width", std::to_string(monitor.desktop_width)},
                                                   {"height", std::to_string(monitor.desktop_height)},
                                                   {"rate", std::to_string(monitor.desktop_refresh)}});
    if (!monitor.monitor_name.empty()) label += text(Text::monitor_entry_name, {{"name", monitor.monitor_name}});
    if (monitor.is_primary) label += text(Text::monitor_entry_primary);
    return label;
}

}  // namespace qmr
