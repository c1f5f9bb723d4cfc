// The Display page: monitor, mode, render size and the other display
// settings the game reads at its start, and why no graphics card can run it
// when that is so.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "launcher/model/display_model.h"
#include "launcher/win32/controls/control_row.h"
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/pages/page_host.h"
#include "launcher/win32/system/probe_thread.h"

namespace qmr::win32 {

// The page's control ids; 200-299 are the Display page's.
enum DisplayId : int {
    ID_DISPLAY_MODE_LIST = 201,
    ID_MONITOR_LIST = 202,
    ID_WINDOW_SIZE_LIST = 203,
    ID_FULLSCREEN_LIST = 204,
    ID_REFRESH_LIST = 205,
    ID_VSYNC_LIST = 206,
    ID_FRAME_CAP_LIST = 209,
    ID_GPU_LIST = 212,
    ID_GPU_STATUS = 213,
    ID_VOLUME_SLIDER = 214,
    ID_VOLUME_VALUE = 215,
    ID_RENDER_LIST = 216,
    ID_NEW_SHADERS_LIST = 217,
    ID_HDR_LIST = 218,
    ID_OVERLAYS_LINE = 230,
};
inline constexpr IdRange DISPLAY_IDS{200, 299};

// The entries behind the lists (DisplayLists) and the page's controls.
struct DisplayPage : DisplayLists {
    std::map<DisplayId, HWND> lists;  // the eleven drop-down lists
    HWND gpu_status = nullptr;
    HWND volume_slider = nullptr;
    HWND volume_value = nullptr;
    // "Overlays installed: ..." under the card status; only made when the
    // machine has other programs' Vulkan layers.
    HWND overlays_line = nullptr;
    // The Vulkan probe, started before the page; start-up takes its answer
    // once the whole window is built, or later through gpus_probed.
    std::shared_ptr<ProbeThread> gpu_probe;
};

// The page's controls, one row each.
std::span<const ControlRow> display_rows();
void build_display_page(PageHost& host, DisplayPage& page);
// The probe has been running since the start-up began; start-up waits for
// it last, when everything else is built, so that a driver that does not
// answer holds the window back as little as it can. A driver that does not
// answer in time leaves only "Automatic", and the answer fills the list when
// it comes.
void take_probe_answer(PageHost& host, DisplayPage& page);
void refresh_display_page(PageHost& host, DisplayPage& page);

// A probe answer that came after the page had been built: the card list and
// the card-problem text get it now, and the overlays line the layers that
// came since. Does nothing when there is nothing new.
void gpus_probed(PageHost& host, DisplayPage& page);

// The parts of the page that follow the chosen monitor; each does nothing on
// a machine without monitors.
void refresh_monitor_choices(PageHost& host, DisplayPage& page);
void refresh_rate_choices(PageHost& host, DisplayPage& page);
void refresh_render_choices(PageHost& host, DisplayPage& page);

// What the support report takes from the page: the monitors the lists were
// made from, and the probe made at start-up (asking the driver again could
// take seconds, or hang).
const std::vector<MonitorInfo>& listed_monitors(const DisplayPage& page);
const std::shared_ptr<ProbeThread>& start_up_probe(const DisplayPage& page);

}  // namespace qmr::win32
