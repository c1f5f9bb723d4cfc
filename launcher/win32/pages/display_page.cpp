#include "launcher/win32/pages/display_page.h"

#include <commctrl.h>

#include <algorithm>

#include "texts/texts.h"
#include "launcher/graphics/vulkan_layers.h"
#include "launcher/win32/system/monitor_enum.h"
#include "launcher/win32/system/probe_thread.h"
#include "launcher/win32/system/scoped_win.h"

namespace qmr::win32 {

namespace {

void list_chosen(PageHost& host, DisplayPage& page, int id, int code);
void setting_chosen(PageHost& host, DisplayPage& page, int id, int code);
void volume_moved(PageHost& host, DisplayPage& page, int id, int code);

constexpr DWORD LIST_STYLE = WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;

// The n-th list of the column of lists, under its label.
constexpr ControlRow list_row(int n, Text label, DisplayId id, DisplayList list, HelpTopic topic) {
    return {.kind = ControlKind::combo, .id = id, .rect = {210, 56 + 34 * n, 330, 300}, .style = LIST_STYLE,
            .topic = topic, .label = label, .label_rect = {32, 60 + 34 * n, 170, 20},
            .on_command = page_command<list_chosen>, .list = static_cast<int8_t>(list)};
}

// The n-th list, of one setting's values.
constexpr ControlRow setting_row(int n, Text label, DisplayId id, const SettingList& values, HelpTopic topic) {
    ControlRow row = list_row(n, label, id, DisplayList{}, topic);
    row.on_command = page_command<setting_chosen>;
    row.list = -1;
    row.setting_list = &values;
    return row;
}

// In the order the player reads (and tabs through) them.
constexpr ControlRow ROWS[] = {
    list_row(0, Text::display_mode_label, ID_DISPLAY_MODE_LIST, DisplayList::display_mode, HelpTopic::display_mode),
    list_row(1, Text::monitor_label, ID_MONITOR_LIST, DisplayList::monitor, HelpTopic::monitor),
    list_row(2, Text::window_size_label, ID_WINDOW_SIZE_LIST, DisplayList::window_size, HelpTopic::window_size),
    list_row(3, Text::fullscreen_label, ID_FULLSCREEN_LIST, DisplayList::fullscreen,
             HelpTopic::fullscreen_resolution),
    list_row(4, Text::refresh_rate_label, ID_REFRESH_LIST, DisplayList::refresh_rate, HelpTopic::refresh_rate),
    list_row(5, Text::render_label, ID_RENDER_LIST, DisplayList::render, HelpTopic::render_resolution),
    setting_row(6, Text::vsync_label, ID_VSYNC_LIST, VSYNC_LIST, HelpTopic::vsync),
    setting_row(7, Text::frame_cap_label, ID_FRAME_CAP_LIST, FRAME_CAP_LIST, HelpTopic::frame_cap),
    setting_row(8, Text::new_shaders_label, ID_NEW_SHADERS_LIST, NEW_SHADERS_LIST, HelpTopic::new_shaders),
    list_row(9, Text::hdr_label, ID_HDR_LIST, DisplayList::hdr, HelpTopic::hdr),
    list_row(10, Text::gpu_label, ID_GPU_LIST, DisplayList::gpu, HelpTopic::gpu),
    // Why no card can run the game, or that the driver did not answer.
    {.kind = ControlKind::label, .id = ID_GPU_STATUS, .rect = {210, 426, 554, 34}, .style = SS_NOPREFIX},
    // A tab stop, so the keyboard reaches it: the arrow keys move it by 1,
    // Page Up and Page Down by 10.
    {.kind = ControlKind::slider, .id = ID_VOLUME_SLIDER, .rect = {204, 460, 280, 30},
     .style = TBS_AUTOTICKS | WS_TABSTOP, .topic = HelpTopic::volume, .label = Text::volume_label,
     .label_rect = {32, 466, 170, 20}, .on_command = page_command<volume_moved>},
    {.kind = ControlKind::label, .id = ID_VOLUME_VALUE, .rect = {492, 466, 60, 20}, .style = SS_NOPREFIX,
     .topic = HelpTopic::volume},
};
static_assert(std::size(ROWS) == DISPLAY_LIST_COUNT + 3);

// "Overlays installed: ..." under the card status, made only on machines
// with other programs' Vulkan layers. Many overlays make a long line: it
// ends in "..." rather than wrapping under the status line.
constexpr ControlRow OVERLAYS_ROW[] = {
    {.kind = ControlKind::label, .id = ID_OVERLAYS_LINE, .rect = {210, 494, 554, 20},
     .style = SS_NOPREFIX | SS_ENDELLIPSIS},
};

HWND list_of(const DisplayPage& page, DisplayId id) { return page.lists.at(id); }

void fill(const DisplayPage& page, DisplayId id, const ChoiceList& choices) {
    fill_combo(list_of(page, id), choices.labels, choices.selected);
}

// The cards' names for the list, and under it why none can run the game.
void show_graphics_cards(DisplayPage& page, const ProbeAnswer& gpus) {
    if (!gpus) {
        set_window_text(page.gpu_status, words(gpus.error()));
        return;
    }
    page.gpu_names.clear();
    for (const GpuInfo& gpu : *gpus) page.gpu_names.push_back(gpu.name);
    // Empty when a card can run the game; it also replaces the time-out text.
    set_window_text(page.gpu_status, gpu_problem_summary(*gpus));
}

// Other programs' layers that Vulkan puts into the game, read beside the
// probe.
// The line exists only on machines that have such layers.
void show_overlays(PageHost& host, DisplayPage& page) {
    if (!page.gpu_probe || page.overlays_line) return;
    const auto layers = page.gpu_probe->implicit_layers();
    if (!layers) return;
    const std::string line = overlays_line(*layers);
    if (line.empty()) return;
    host.build_rows(DISPLAY_PAGE, OVERLAYS_ROW);
    page.overlays_line = host.control(ID_OVERLAYS_LINE);
    set_window_text(page.overlays_line, line);
    // Made after start-up when the layers came late: shown with its page.
    if (host.current_page() != static_cast<uint32_t>(DISPLAY_PAGE)) ShowWindow(page.overlays_line, SW_HIDE);
}

}  // namespace

std::span<const ControlRow> display_rows() { return ROWS; }

void build_display_page(PageHost& host, DisplayPage& page) {
    host.build_rows(DISPLAY_PAGE, ROWS);
    for (const ControlRow& row : ROWS)
        if (row.kind == ControlKind::combo) page.lists[static_cast<DisplayId>(row.id)] = host.control(row.id);
    page.gpu_status = host.control(ID_GPU_STATUS);
    page.volume_slider = host.control(ID_VOLUME_SLIDER);
    page.volume_value = host.control(ID_VOLUME_VALUE);
    SendMessageW(page.volume_slider, TBM_SETRANGEMIN, FALSE, 0);
    SendMessageW(page.volume_slider, TBM_SETRANGEMAX, TRUE, 100);
    SendMessageW(page.volume_slider, TBM_SETLINESIZE, 0, 1);
    SendMessageW(page.volume_slider, TBM_SETPAGESIZE, 0, 10);

    page.monitors = enumerate_monitors();
    refresh_display_page(host, page);
}

void take_probe_answer(PageHost& host, DisplayPage& page) {
    if (!page.gpu_probe) page.gpu_probe = ProbeThread::start();
    std::optional<ProbeAnswer> answer = page.gpu_probe->wait();
    show_overlays(host, page);
    if (answer) {
        show_graphics_cards(page, *answer);
        fill(page, ID_GPU_LIST, gpu_choices(page.gpu_names, host.settings()));
    } else {
        set_window_text(page.gpu_status, text(Text::probe_timeout));
    }
    if (!answer || !page.gpu_probe->implicit_layers()) page.gpu_probe->post_when_answered(host.owner());
}

void refresh_display_page(PageHost& host, DisplayPage& page) {
    const Settings& s = host.settings();
    fill(page, ID_DISPLAY_MODE_LIST, display_mode_choices(s));
    fill(page, ID_MONITOR_LIST, monitor_choices(page.monitors, s));
    for (const ControlRow& row : ROWS)
        if (row.setting_list) fill(page, static_cast<DisplayId>(row.id), row.setting_list->choices(s));
    // The list and the entries behind it are made together here and only
    // here: after an HDR choice both stay as they are, so a level of the
    // player's own stays choosable until the page is filled again.
    page.hdr_list = hdr_choices(s.hdr_white);
    fill(page, ID_HDR_LIST, hdr_list_choices(page.hdr_list, s));
    fill(page, ID_GPU_LIST, gpu_choices(page.gpu_names, s));
    SendMessageW(page.volume_slider, TBM_SETPOS, TRUE, s.volume);
    set_window_text(page.volume_value, volume_text(s.volume));
    refresh_monitor_choices(host, page);
}

void refresh_monitor_choices(PageHost& host, DisplayPage& page) {
    const Settings& settings = host.settings();
    const MonitorInfo* monitor = chosen_monitor(page.monitors, settings.monitor);
    if (!monitor) return;
    WindowSizeChoices windows = window_size_choices(*monitor, settings);
    FullscreenChoices fullscreen = fullscreen_choices(*monitor, settings);
    page.window_sizes = std::move(windows.sizes);
    page.fullscreen_sizes = std::move(fullscreen.sizes);
    fill(page, ID_WINDOW_SIZE_LIST, windows.list);
    fill(page, ID_FULLSCREEN_LIST, fullscreen.list);
    refresh_rate_choices(host, page);
}

void refresh_rate_choices(PageHost& host, DisplayPage& page) {
    const Settings& settings = host.settings();
    const MonitorInfo* monitor = chosen_monitor(page.monitors, settings.monitor);
    if (!monitor) return;
    RefreshChoices rates = refresh_choices(*monitor, settings);
    page.refresh_list = std::move(rates.rates);
    fill(page, ID_REFRESH_LIST, rates.list);
    const ModeListsEnabled enabled = mode_lists_enabled(settings);
    EnableWindow(list_of(page, ID_FULLSCREEN_LIST), enabled.fullscreen);
    EnableWindow(list_of(page, ID_REFRESH_LIST), enabled.refresh_rate);
    EnableWindow(list_of(page, ID_WINDOW_SIZE_LIST), enabled.window_size);
    host.refresh_tooltips();  // a greyed-out list says why
    refresh_render_choices(host, page);
}

void refresh_render_choices(PageHost& host, DisplayPage& page) {
    const Settings& settings = host.settings();
    const MonitorInfo* monitor = chosen_monitor(page.monitors, settings.monitor);
    if (!monitor) return;
    RenderChoices render = render_choices(*monitor, settings);
    page.render_sizes = std::move(render.sizes);
    fill(page, ID_RENDER_LIST, render.list);
}

namespace {

void list_chosen(PageHost& host, DisplayPage& page, int id, int code) {
    HWND list = host.control(id);
    const ControlRow* row = row_of(list);
    if (code != CBN_SELCHANGE || !row || row->list < 0) return;
    const LRESULT position = SendMessageW(list, CB_GETCURSEL, 0, 0);
    switch (apply_display_choice(page, host.settings(), static_cast<DisplayList>(row->list), position)) {
        case DisplayRefresh::monitor_choices: refresh_monitor_choices(host, page); break;
        case DisplayRefresh::rate_choices: refresh_rate_choices(host, page); break;
        case DisplayRefresh::render_choices: refresh_render_choices(host, page); break;
        case DisplayRefresh::nothing: break;
    }
    // A failed save leaves its own text on the status line.
    if (host.store_settings()) host.set_status(text(Text::saved));
}

void setting_chosen(PageHost& host, DisplayPage&, int id, int code) {
    HWND list = host.control(id);
    const ControlRow* row = row_of(list);
    if (code != CBN_SELCHANGE || !row || !row->setting_list) return;
    row->setting_list->choose(host.settings(), SendMessageW(list, CB_GETCURSEL, 0, 0));
    if (host.store_settings()) host.set_status(text(Text::saved));
}

void volume_moved(PageHost& host, DisplayPage& page, int, int) {
    const uint32_t volume = slider_volume(SendMessageW(page.volume_slider, TBM_GETPOS, 0, 0));
    if (volume == host.settings().volume) return;
    host.settings().volume = volume;
    set_window_text(page.volume_value, volume_text(volume));
    // Dragging saves at every step; a "Saved." text would only flicker.
    host.store_settings();
}

}  // namespace

void gpus_probed(PageHost& host, DisplayPage& page) {
    if (!page.gpu_probe) return;
    show_overlays(host, page);
    const std::optional<ProbeAnswer> answer = page.gpu_probe->take();
    if (!answer) return;
    show_graphics_cards(page, *answer);
    fill(page, ID_GPU_LIST, gpu_choices(page.gpu_names, host.settings()));
}

const std::vector<MonitorInfo>& listed_monitors(const DisplayPage& page) { return page.monitors; }

const std::shared_ptr<ProbeThread>& start_up_probe(const DisplayPage& page) { return page.gpu_probe; }

}  // namespace qmr::win32
