// The main window's state, owned by the window thread for the whole run, and
// the services the window's own modules use: status line, saving, the Play
// button. The pages get these through their host (page_host.h).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "config/bindings.h"
#include "config/settings.h"
#include "config/synced_file.h"
#include "launcher/files/folders.h"
#include "launcher/win32/system/app_messages.h"
#include "launcher/win32/controls/control_row.h"
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/pages/controls_page.h"
#include "launcher/win32/pages/display_page.h"
#include "launcher/win32/pages/game_files_page.h"
#include "launcher/win32/pages/page_host.h"
#include "launcher/win32/system/scoped_win.h"
#include "launcher/win32/window/support_report_button.h"
#include "launcher/win32/window/tooltips.h"

namespace qmr::win32 {

// The main window's own control ids; 900-999 are its buttons and lines.
enum MainWindowId : int {
    ID_TABS = 10,
    ID_PLAY = 901,
    ID_RESET = 903,
    ID_OPEN_LOGS = 904,
    ID_STATUS = 906,
};

// One control of the main window, remembered so a DPI change can move it.
struct ControlEntry {
    Rect96 rect;
    HWND window;
    bool bold;
    // The row it was made from (a label: the row of the control it names).
    const ControlRow* row = nullptr;
    bool label = false;
};

struct LauncherWindow;

// The host the window's pages are given; it holds on to the window.
std::unique_ptr<PageHost> make_page_host(LauncherWindow& w);

struct LauncherWindow {
    std::vector<ControlEntry> controls;
    FolderLayout layout;
    Settings settings;
    InputConfig bindings;
    // The files behind them, as last read or written (see config_files.h).
    SyncedFile<SettingsFormat> settings_on_disk;
    SyncedFile<BindingsFormat> bindings_on_disk;
    std::array<std::vector<HWND>, 3> page_controls;
    bool files_ok = false;
    std::optional<uint32_t> running_game;
    // close_launcher hid the window for the running game.
    bool hidden_while_playing = false;
    // How the last game this launcher watched ended, for the support report;
    // kept in memory only.
    std::optional<uint32_t> last_exit_code;
    HWND main_window = nullptr;
    ScopedFont normal_font;
    ScopedFont bold_font;
    HWND tab_control = nullptr;
    uint32_t current_page = 0;
    HWND status_line = nullptr;
    HWND play_button = nullptr;
    uint32_t dpi = 96;

    GameFilesPage game_files;
    DisplayPage display;
    ControlsPage controls_page;
    SupportReportButton support_report;
    Tooltips tooltips;
    // What the pages may use of the window. It holds on to this state,
    // which therefore stays where it was made.
    const std::unique_ptr<PageHost> host = make_page_host(*this);

    // What new controls on the main window need.
    ControlParent parent(bool bold = false) const;
};

// The tabs' names, in page order.
inline constexpr Text TAB_NAMES[] = {Text::tab_game_files, Text::tab_display, Text::tab_controls};

// The window's own controls, outside the pages: those made before the pages
// (the tabs, Play and the status line, which the pages report into) and
// those made after them.
std::span<const ControlRow> window_top_rows();
std::span<const ControlRow> window_bottom_rows();

// Creates the page's controls in the rows' order (a label right before its
// control), which is also the order Tab takes.
void build_rows(LauncherWindow& w, int page, std::span<const ControlRow> rows);

// Creates a control that has no row on the main window and registers it for
// DPI changes.
// page: the page whose tab shows it, or NO_PAGE for the fixed controls.
HWND add_control(LauncherWindow& w, int page, const wchar_t* window_class, std::string_view text, DWORD style,
                 DWORD ex_style, Rect96 rect, int32_t id, bool bold = false);

void set_status(LauncherWindow& w, std::string_view text);
// Save the page's change into the file as it is now; a failure says
// "Could not save {path}: {error}" on the status line and keeps the change.
bool store_settings(LauncherWindow& w);
bool store_bindings(LauncherWindow& w);
void update_play_button(LauncherWindow& w);

// Shows the page's controls and hides the others'.
void show_page(LauncherWindow& w, uint32_t page);

// The pages shown again from the window's state.
void refresh_display_page(LauncherWindow& w);
void refresh_controls_page(LauncherWindow& w);

}  // namespace qmr::win32
