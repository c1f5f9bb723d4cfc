// Start-up of the launcher, its main window procedure and message routing.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <optional>
#include <system_error>

#include "base/os.h"
#include "base/path.h"
#include "launcher/files/carry_over.h"
#include "launcher/win32/window/carry_over_window.h"
#include "launcher/files/game_session.h"
#include "launcher/win32/controls/accessibility.h"
#include "launcher/win32/window/app.h"
#include "launcher/win32/window/config_files.h"
#include "launcher/win32/window/control_help.h"
#include "launcher/win32/controls/control_kind.h"
#include "launcher/win32/window/deferred_work.h"
#include "launcher/win32/system/display_language.h"
#include "launcher/win32/window/game_launch.h"
#include "launcher/win32/window/keyboard.h"
#include "launcher/win32/system/player_keyboard.h"
#include "launcher/win32/system/probe_thread.h"
#include "launcher/win32/window/support_report_button.h"
#include "launcher/win32/controls/system_theme.h"
#include "launcher/win32/window/tooltips.h"
#include "launcher/win32/controls/window_fit.h"
#include "launcher/win32/window/window_slot.h"
#include "texts/texts.h"

namespace qmr::win32 {

namespace {

constexpr Rect96 CLIENT_96{0, 0, 780, 600};
constexpr DWORD MAIN_STYLE = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr MainWindowShape MAIN_SHAPE{CLIENT_96.width, CLIENT_96.height, MAIN_STYLE};

WindowSlot* slot_of(HWND hwnd) { return reinterpret_cast<WindowSlot*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

// The pages' host: the window's services over its state.
class WindowHost final : public PageHost {
public:
    explicit WindowHost(LauncherWindow& w) : w_(w) {}

    LauncherWindow& window() { return w_; }

    Settings& settings() override { return w_.settings; }
    InputConfig& bindings() override { return w_.bindings; }
    const FolderLayout& layout() const override { return w_.layout; }
    uint32_t current_page() const override { return w_.current_page; }
    uint32_t dpi() const override { return w_.dpi; }
    HWND owner() const override { return w_.main_window; }

    void set_status(std::string_view text) override { win32::set_status(w_, text); }
    bool store_settings() override { return win32::store_settings(w_); }
    bool store_bindings() override { return win32::store_bindings(w_); }
    void files_checked(bool complete) override {
        w_.files_ok = complete;
        update_play_button(w_);
    }
    int message_box(std::string_view text, UINT flags) override {
        return win32::message_box(w_.main_window, text, flags);
    }
    void refresh_tooltips() override { win32::refresh_tooltips(w_); }
    void build_rows(int page, std::span<const ControlRow> rows) override { win32::build_rows(w_, page, rows); }

protected:
    GameFilesPage& game_files_page() override { return w_.game_files; }
    DisplayPage& display_page() override { return w_.display; }
    ControlsPage& controls_page() override { return w_.controls_page; }

private:
    LauncherWindow& w_;
};

// The window's own rows report to the host made for it here.
LauncherWindow& window_of(PageHost& host) { return static_cast<WindowHost&>(host).window(); }

template <void (*Action)(LauncherWindow&)>
void window_click(PageHost& host, int, int code) {
    if (code == BN_CLICKED) Action(window_of(host));
}

// The message font of this DPI; bold is 10 % taller and semi-bold.
void create_fonts(LauncherWindow& w) {
    w.normal_font = message_font(w.dpi);
    w.bold_font = message_font(w.dpi, 110, 600);
}

// Every control moves in one batch while the window does not paint, so the
// page never shows half in the old size and half in the new; the controls
// take the new fonts before the old ones are deleted.
void apply_dpi(LauncherWindow& w, uint32_t dpi) {
    const uint32_t old_dpi = w.dpi;
    ScopedFont normal = message_font(dpi);
    ScopedFont bold = message_font(dpi, 110, 600);
    // Only a shown window is held: a hidden one paints nothing meanwhile,
    // and hiding the main window again would hand the activation on.
    std::optional<HeldRedraw> held;
    if (IsWindowVisible(w.main_window)) held.emplace(w.main_window);

    const auto place = [dpi](const ControlEntry& c, HDWP batch) {
        const int x = scale_to_dpi(c.rect.x, dpi), y = scale_to_dpi(c.rect.y, dpi);
        const int cx = scale_to_dpi(c.rect.width, dpi), cy = scale_to_dpi(c.rect.height, dpi);
        constexpr UINT FLAGS = SWP_NOACTIVATE | SWP_NOZORDER;
        if (batch) return DeferWindowPos(batch, c.window, nullptr, x, y, cx, cy, FLAGS);
        SetWindowPos(c.window, nullptr, x, y, cx, cy, FLAGS);
        return HDWP{};
    };
    HDWP batch = BeginDeferWindowPos(static_cast<int>(w.controls.size()));
    for (const ControlEntry& c : w.controls) {
        SendMessageW(c.window, WM_SETFONT, reinterpret_cast<WPARAM>(c.bold ? bold.get() : normal.get()), FALSE);
        if (batch) batch = place(c, batch);
        if (has_class(c.window, WC_COMBOBOXW)) fit_dropped_width(c.window, dpi);
        if (has_class(c.window, WC_LISTVIEWW)) rescale_list_columns(c.window, old_dpi, dpi);
    }
    // A batch the system could not take is lost whole: each control is
    // placed on its own instead.
    if (!batch || !EndDeferWindowPos(batch))
        for (const ControlEntry& c : w.controls) place(c, nullptr);

    w.dpi = dpi;
    w.normal_font = std::move(normal);
    w.bold_font = std::move(bold);
    held.reset();
    refresh_tooltips(w);
}

// Every control's own handler gets what it reports.
void on_command(LauncherWindow& w, int id, int code) {
    const ControlRow* row = row_of(GetDlgItem(w.main_window, id));
    if (row && row->on_command) row->on_command(*w.host, id, code);
}

bool on_notify(LauncherWindow& w, const NMHDR& header, LPARAM lp) {
    HWND from = header.hwndFrom ? header.hwndFrom : GetDlgItem(w.main_window, static_cast<int>(header.idFrom));
    const ControlRow* row = row_of(from);
    return row && row->on_notify && row->on_notify(*w.host, header, lp);
}

void on_scroll(LauncherWindow& w, HWND control, int request) {
    const ControlRow* row = row_of(control);
    if (row && row->on_command) row->on_command(*w.host, row->id, request);
}

// Windows switched between light and dark, or high contrast came or went.
void follow_theme(WindowSlot& slot) {
    const Theme theme = current_theme();
    if (theme == slot.painter.theme()) return;
    slot.painter.set_theme(theme);
    apply_system_theme(slot.window, theme);
    slot.painter.apply(slot.window);
}

LRESULT CALLBACK window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* slot = static_cast<WindowSlot*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(slot));
        slot->window = hwnd;
    }
    WindowSlot* slot = slot_of(hwnd);
    if (!slot) return DefWindowProcW(hwnd, msg, wp, lp);
    if (slot->pad && slot->pad->on_message(msg, wp)) return 0;
    if (is_theme_change(msg, wp, lp)) follow_theme(*slot);

    switch (msg) {
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
            if (HBRUSH brush = slot->painter.control_colors(msg, reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)))
                return reinterpret_cast<LRESULT>(brush);
            break;
        case WM_ERASEBKGND:
            if (slot->painter.erase_background(hwnd, reinterpret_cast<HDC>(wp))) return 1;
            break;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            forget_focus(hwnd);
            slot->window = nullptr;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            break;
        case WM_COMMAND: {
            Borrow w(*slot);
            if (!w) break;  // dropped: a handler is busy in a nested loop
            on_command(*w, LOWORD(wp), HIWORD(wp));
            return 0;
        }
        case WM_NOTIFY: {
            auto& header = *reinterpret_cast<NMHDR*>(lp);
            if (header.code == NM_CUSTOMDRAW) {
                if (const auto answer = slot->painter.custom_draw(*reinterpret_cast<NMCUSTOMDRAW*>(lp))) return *answer;
            }
            Borrow w(*slot);
            if (!w) break;
            on_notify(*w, *reinterpret_cast<const NMHDR*>(lp), lp);
            return 0;
        }
        case WM_HSCROLL: {
            Borrow w(*slot);
            if (!w) break;
            on_scroll(*w, reinterpret_cast<HWND>(lp), LOWORD(wp));
            return 0;
        }
        case WM_SETFOCUS:
            // As a dialog does: the control that had the focus gets it back.
            restore_focus(hwnd);
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wp) == WA_INACTIVE) {
                remember_focus(hwnd);
                hide_tooltips(hwnd);
            }
            if (LOWORD(wp) != WA_INACTIVE) {
                // Back from the game's settings menu or an editor: show the files as they are.
                Borrow w(*slot);
                if (w) reload_config_files(*w);
            }
            break;
        case WM_TIMER:
            if (wp == REPORT_TIMER) {
                // Found busy, it comes again.
                Borrow w(*slot);
                if (w) support_report_timed_out(*w);
                return 0;
            }
            if (wp != DEFERRED_WORK_TIMER) break;
            run_deferred_work(*slot);
            return 0;
        case WM_INPUTLANGCHANGE: {
            // Another keyboard layout: its keys print other characters.
            Borrow w(*slot);
            if (w) refresh_controls_page(*w);
            break;
        }
        case WM_DPICHANGED: {
            // The suggested rectangle, unless the layout at the new DPI does
            // not fit there: then the scale that fits.
            const uint32_t dpi = fit_main_window(hwnd, MAIN_SHAPE, LOWORD(wp), reinterpret_cast<const RECT*>(lp));
            run_or_defer(*slot, WorkKind::dpi_change, [dpi](LauncherWindow& w) { apply_dpi(w, dpi); });
            return 0;
        }
        case WM_APP_GPUS_PROBED:
            run_or_defer(*slot, WorkKind::probe_answer, [](LauncherWindow& w) { gpus_probed(*w.host, w.display); });
            return 0;
        case WM_APP_REPORT_READY:
            run_or_defer(*slot, WorkKind::report_ready, support_report_ready);
            return 0;
        case WM_APP_GAME_EXITED:
            run_or_defer(*slot, WorkKind::game_exit,
                         [end = take_game_end(wp, lp)](LauncherWindow& w) { report_game_exit(w, end); });
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

bool register_window_class(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = window_proc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = WINDOW_CLASS;
    // In-process tests create the window more than once.
    return RegisterClassExW(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void check_last_session(LauncherWindow& w) {
    const RunningMarker marker = read_running_marker(running_marker(w.layout));
    if (marker.state == MarkerState::Absent) return;
    // A running game is followed from here on, as if started by Play.
    if (marker.state != MarkerState::Pid || !follow_running_game(w, marker.pid)) set_status(w, text(Text::last_session_abnormal));
}

}  // namespace

std::unique_ptr<PageHost> make_page_host(LauncherWindow& w) { return std::make_unique<WindowHost>(w); }

ControlParent LauncherWindow::parent(bool bold) const {
    return ControlParent{main_window, bold ? bold_font.get() : normal_font.get(), dpi};
}

HWND add_control(LauncherWindow& w, int page, const wchar_t* window_class, std::string_view text, DWORD style,
                 DWORD ex_style, Rect96 rect, int32_t id, bool bold) {
    HWND control = create_control(w.parent(bold), window_class, text, style, ex_style, rect, id);
    w.controls.push_back({rect, control, bold});
    if (page >= 0) w.page_controls[static_cast<size_t>(page)].push_back(control);
    return control;
}

void set_status(LauncherWindow& w, std::string_view text) {
    set_window_text(w.status_line, text);
    announce_live_change(w.status_line);
}

void update_play_button(LauncherWindow& w) {
    EnableWindow(w.play_button, w.files_ok && !w.running_game);
    refresh_tooltips(w);  // why it is greyed out, or no longer
}

void show_page(LauncherWindow& w, uint32_t page) {
    w.current_page = page;
    for (uint32_t i = 0; i < w.page_controls.size(); ++i)
        for (HWND control : w.page_controls[i]) ShowWindow(control, i == page ? SW_SHOW : SW_HIDE);
    show_move_here(*w.host, w.game_files);
    refresh_tooltips(w);
}

void refresh_display_page(LauncherWindow& w) { refresh_display_page(*w.host, w.display); }

void refresh_controls_page(LauncherWindow& w) { refresh_controls_page(*w.host, w.controls_page); }

LauncherSession::LauncherSession() : slot_(std::make_unique<WindowSlot>()) {}

LauncherSession::~LauncherSession() {
    if (slot_->window) DestroyWindow(slot_->window);
    // Fonts and page state go only after the controls that use them.
    slot_->state.reset();
}

HWND LauncherSession::window() const { return slot_->window; }

LauncherWindow* LauncherSession::state() { return slot_->borrowed ? nullptr : slot_->state.get(); }

std::vector<std::string> command_line_args() {
    int count = 0;
    const ScopedLocal<wchar_t*> argv(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::string> args;
    for (int i = 0; argv && i < count; ++i) args.push_back(from_wide(argv.get()[i]));
    return args;
}

std::unique_ptr<LauncherSession> start_launcher(HINSTANCE instance, const std::vector<std::string>& args) {
    // The probe first, so that the driver loads while the window is made.
    std::shared_ptr<ProbeThread> gpu_probe =
        ProbeThread::start_process(os::executable_path(), probe_patience(args, PROBE_PATIENCE));
    choose_ui_language(args);
    return start_launcher(instance, args, std::move(gpu_probe));
}

namespace {

// What every window of the launcher needs from the process, once.
bool prepare_process(HINSTANCE instance) {
    name_keys_by_player_layout();
    // Windows may refuse this (Wine does); the manifest asks for the same.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX icc{sizeof icc,
                             ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    return register_window_class(instance);
}

// The main window, still hidden and empty, and its state at the DPI whose
// layout fits the monitor.
std::unique_ptr<LauncherWindow> create_main_window(HINSTANCE instance, LauncherSession& session) {
    HWND hwnd = CreateWindowExW(mirrored_layout(), WINDOW_CLASS, WINDOW_TITLE, MAIN_STYLE, CW_USEDEFAULT,
                                CW_USEDEFAULT, 800, 640, nullptr, nullptr, instance, &session.slot());
    if (!hwnd) return nullptr;
    session.slot().pad = std::make_unique<Gamepad>(hwnd);
    session.slot().painter.set_theme(current_theme());
    auto w = std::make_unique<LauncherWindow>();
    w->main_window = hwnd;
    // The layout's DPI: the monitor's, unless the window would not fit it.
    w->dpi = fit_main_window(hwnd, MAIN_SHAPE, std::max<UINT>(GetDpiForWindow(hwnd), 96));
    return w;
}

bool tab_chosen(PageHost& host, const NMHDR& header, LPARAM) {
    if (header.code != TCN_SELCHANGE) return false;
    LauncherWindow& w = window_of(host);
    const LRESULT page = SendMessageW(w.tab_control, TCM_GETCURSEL, 0, 0);
    show_page(w, page < 0 ? 0 : static_cast<uint32_t>(page));
    return true;
}

void open_logs(LauncherWindow& w) { open_folder(logs_dir(w.layout)); }

// The controls outside the pages: tabs, Play and the status line first (the
// pages report into them as they are built), the rest after.
constexpr ControlRow WINDOW_TOP_ROWS[] = {
    {.kind = ControlKind::tab_strip, .id = ID_TABS, .rect = {12, 10, 756, 30}, .style = WS_CLIPSIBLINGS | WS_TABSTOP,
     .topic = HelpTopic::tabs, .on_notify = tab_chosen},
    {.kind = ControlKind::push_button, .id = ID_PLAY, .text = Text::play, .rect = {16, 548, 120, 36},
     .style = WS_TABSTOP | BS_DEFPUSHBUTTON, .topic = HelpTopic::play, .on_command = window_click<start_game>,
     .bold = true},
    {.kind = ControlKind::label, .id = ID_STATUS, .rect = {16, 520, 748, 20}, .style = SS_NOPREFIX,
     .role = FieldRole::live_status},
};

constexpr ControlRow WINDOW_BOTTOM_ROWS[] = {
    {.kind = ControlKind::push_button, .id = ID_RESET, .text = Text::reset_settings, .rect = {144, 548, 130, 36},
     .style = WS_TABSTOP, .topic = HelpTopic::reset_settings, .on_command = window_click<reset_settings>},
    {.kind = ControlKind::push_button, .id = ID_OPEN_LOGS, .text = Text::open_logs, .rect = {282, 548, 100, 36},
     .style = WS_TABSTOP, .topic = HelpTopic::open_logs, .on_command = window_click<open_logs>},
    // Right-aligned in the bottom row.
    {.kind = ControlKind::push_button, .id = ID_COPY_REPORT, .text = Text::copy_report, .rect = {664, 548, 100, 36},
     .style = WS_TABSTOP, .on_command = window_click<copy_support_report>},
};

}  // namespace

std::span<const ControlRow> window_top_rows() { return WINDOW_TOP_ROWS; }
std::span<const ControlRow> window_bottom_rows() { return WINDOW_BOTTOM_ROWS; }

namespace {

void build_window_top(LauncherWindow& w) {
    build_rows(w, NO_PAGE, WINDOW_TOP_ROWS);
    w.tab_control = GetDlgItem(w.main_window, ID_TABS);
    for (int i = 0; i < 3; ++i) add_tab(w.tab_control, i, text(TAB_NAMES[i]));
    w.play_button = GetDlgItem(w.main_window, ID_PLAY);
    w.status_line = GetDlgItem(w.main_window, ID_STATUS);
}

void build_pages(LauncherWindow& w) {
    build_game_files_page(*w.host, w.game_files);
    build_display_page(*w.host, w.display);
    build_controls_page(*w.host, w.controls_page);
}

void build_window_bottom(LauncherWindow& w) {
    build_rows(w, NO_PAGE, WINDOW_BOTTOM_ROWS);
    w.support_report.button = GetDlgItem(w.main_window, ID_COPY_REPORT);
}


// The page the command line asks for, Play's state, what the status line
// has to say (the last one set is what shows) and the focus.
void open_first_page(LauncherWindow& w, const std::vector<std::string>& args,
                     const std::optional<Message>& folders_status, const std::optional<Message>& unreadable) {
    const uint32_t page = initial_page(args);
    SendMessageW(w.tab_control, TCM_SETCURSEL, page, 0);
    show_page(w, page);
    update_play_button(w);
    check_last_session(w);
    if (folders_status) set_status(w, words(*folders_status));
    // A file that could not be read is protected until it can be: say so.
    if (unreadable) set_status(w, words(*unreadable));
    choose_initial_focus(w);
}

}  // namespace

std::unique_ptr<LauncherSession> start_launcher(HINSTANCE instance, const std::vector<std::string>& args,
                                                std::shared_ptr<ProbeThread> gpu_probe) {
    if (!prepare_process(instance)) return nullptr;
    choose_theme_from_args(args);
    auto session = std::make_unique<LauncherSession>();
    std::unique_ptr<LauncherWindow> w = create_main_window(instance, *session);
    if (!w) return nullptr;
    w->display.gpu_probe = std::move(gpu_probe);

    // Carry-over first: the files it brings are the ones to load.
    ShownStartupFolders folders = prepare_folders_shown(instance, w->main_window);
    w->layout = std::move(folders.layout);
    const std::optional<Message> unreadable = load_config_files(*w);
    create_fonts(*w);

    build_window_top(*w);
    build_pages(*w);
    build_window_bottom(*w);
    arrange_tab_order(*w);
    session->slot().describe_when_idle = true;
    // Dark from the first paint on.
    apply_system_theme(w->main_window, session->slot().painter.theme());
    session->slot().painter.apply(w->main_window);
    take_probe_answer(*w->host, w->display);
    open_first_page(*w, args, folders.status, unreadable);

    HWND hwnd = w->main_window;
    session->slot().state = std::move(w);
    Borrow started(session->slot());
    show_at_start(*started, play_requested(args));
    // Activation gives it the focus; this is for a window shown inactive
    // (not one that --play has minimised or hidden).
    if (IsWindowVisible(hwnd) && !IsIconic(hwnd)) restore_focus(hwnd);
    return session;
}

namespace {

void dispatch(HWND main_window, MSG& msg) {
    remember_focus(main_window);
    if (handle_launcher_key(main_window, msg)) return;
    if (IsDialogMessageW(main_window, &msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

// Tips and screen reader names only matter once the player can point at
// the window or a reader can ask it: they are made when the queue first
// runs dry after start-up (everything painted), not before the window shows.
void describe_when_idle(HWND main_window) {
    WindowSlot* slot = slot_of(main_window);
    if (!slot || !slot->describe_when_idle || HIWORD(GetQueueStatus(QS_ALLINPUT))) return;
    Borrow w(*slot);
    if (!w) return;  // a handler is busy in a nested loop: the next idle moment
    slot->describe_when_idle = false;
    create_tooltips(*w);
    describe_controls(*w);
}

}  // namespace

void dispatch_launcher_message(HWND main_window, MSG& msg) {
    dispatch(main_window, msg);
    describe_when_idle(main_window);
}

int run_message_loop(HWND main_window) {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) dispatch_launcher_message(main_window, msg);
    return 0;
}

int run_launcher(HINSTANCE instance, int) {
    auto session = start_launcher(instance, command_line_args());
    return session ? run_message_loop(session->window()) : 0;
}

}  // namespace qmr::win32
