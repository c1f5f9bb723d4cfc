/*
 * Gathers the monitor handles first, then asks Windows about each one in turn: its work area,
 * current desktop mode, list of modes and display name. The device name from GetMonitorInfoW is
 * the key for the later calls, so that call has to succeed first. If a later one fails, the
 * monitor stays in the list with zeros or without a name.
 */
#include "launcher/win32/system/monitor_enum.h"

#include <windows.h>

#include <cwchar>
#include <string_view>

#include "base/utf16.h"

namespace qmr::win32 {

namespace {

// The structure versions these calls are made with.
static_assert(sizeof(MONITORINFOEXW) == 104);
static_assert(sizeof(DEVMODEW) == 220);
static_assert(sizeof(DISPLAY_DEVICEW) == 840);

// The vector travels through the LPARAM. Returning TRUE keeps the enumeration going; FALSE would
// end it at this monitor.
BOOL CALLBACK collect_monitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    reinterpret_cast<std::vector<HMONITOR>*>(data)->push_back(monitor);
    return TRUE;
}

// Windows' fixed-size name fields end at their first zero, if they have one.
template <size_t N>
std::string field_text(const wchar_t (&field)[N]) {
    // wcsnlen stops at N, so a field filled to its last character is not read past its end.
    return narrow(std::wstring_view(field, wcsnlen(field, N)));
}

uint32_t extent(LONG low, LONG high) {
    // Widened before subtracting, since the difference of two LONGs can overflow. Edges -1920 and
    // 0 give 1920; reversed edges give 0, not a huge unsigned number.
    const long long size = static_cast<long long>(high) - low;
    return size > 0 ? static_cast<uint32_t>(size) : 0;
}

// Only dmSize is set: the other members must be zero before every call.
DEVMODEW empty_mode() {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    return mode;
}

}  // namespace

std::vector<MonitorInfo> enumerate_monitors() {
    std::vector<HMONITOR> handles;
    EnumDisplayMonitors(nullptr, nullptr, collect_monitor, reinterpret_cast<LPARAM>(&handles));

    std::vector<MonitorInfo> monitors;
    for (HMONITOR handle : handles) {
        MONITORINFOEXW info{};
        // The size tells GetMonitorInfoW that this is the EX structure, whose szDevice it must
        // fill too.
        info.cbSize = sizeof info;
        if (!GetMonitorInfoW(handle, &info)) continue;
        MonitorInfo monitor;
        monitor.device_name = field_text(info.szDevice);
        monitor.work_width = extent(info.rcWork.left, info.rcWork.right);
        monitor.work_height = extent(info.rcWork.top, info.rcWork.bottom);
        monitor.is_primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;

        // A failed call leaves the zeroed mode: the desktop then reads 0x0 @ 0.
        DEVMODEW current = empty_mode();
        EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &current);
        monitor.desktop_width = current.dmPelsWidth;
        monitor.desktop_height = current.dmPelsHeight;
        monitor.desktop_refresh = current.dmDisplayFrequency;

        std::vector<RawDisplayMode> enumerated;
        // Modes are numbered from 0, and the first call that fails marks the end of the list.
        for (DWORD i = 0;; ++i) {
            DEVMODEW mode = empty_mode();
            if (!EnumDisplaySettingsW(info.szDevice, i, &mode)) break;
            enumerated.push_back({mode.dmBitsPerPel, mode.dmPelsWidth, mode.dmPelsHeight, mode.dmDisplayFrequency});
        }
        monitor.modes = usable_modes(enumerated);

        DISPLAY_DEVICEW device{};
        device.cb = sizeof device;
        // With an adapter's device name, index 0 means the first monitor attached to it.
        if (EnumDisplayDevicesW(info.szDevice, 0, &device, 0)) monitor.monitor_name = field_text(device.DeviceString);
        monitors.push_back(std::move(monitor));
    }
    // EnumDisplayMonitors promises no order, so the primary monitor is brought to the front only
    // once the list is complete.
    order_monitors(monitors);
    return monitors;
}

}  // namespace qmr::win32
