// What a page of the main window may use of the window: the status line,
// saving, Play, message boxes, the tooltips, the data the pages edit and the
// control builder. A page's functions take the host and the page's own
// state, and nothing else of the window; what another module needs of a
// page, the page answers with a function of its own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "config/bindings.h"
#include "config/settings.h"
#include "launcher/files/folders.h"
#include "launcher/win32/controls/control_row.h"

namespace qmr::win32 {

struct GameFilesPage;
struct DisplayPage;
struct ControlsPage;

class PageHost {
public:
    virtual ~PageHost() = default;
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;

    // The data the pages edit; a change is the page's to save.
    virtual Settings& settings() = 0;
    virtual InputConfig& bindings() = 0;
    virtual const FolderLayout& layout() const = 0;
    // The tab that shows (a PageIndex).
    virtual uint32_t current_page() const = 0;
    // The DPI the controls are laid out at.
    virtual uint32_t dpi() const = 0;
    // The main window: the parent of the controls, and the owner of message
    // boxes, dialogs and pickers, and of the probe's message.
    virtual HWND owner() const = 0;

    virtual void set_status(std::string_view text) = 0;
    // The change saved into the file as it is now; a failure says
    // "Could not save {path}: {error}" on the status line and keeps the change.
    virtual bool store_settings() = 0;
    virtual bool store_bindings() = 0;
    // What Check found: Play is on only for complete game files.
    virtual void files_checked(bool complete) = 0;
    virtual int message_box(std::string_view text, UINT flags) = 0;
    // After a control was greyed out or back: its tip says why, or no longer.
    virtual void refresh_tooltips() = 0;
    // Creates the page's controls from its rows, in their order.
    virtual void build_rows(int page, std::span<const ControlRow> rows) = 0;

    HWND control(int id) const { return GetDlgItem(owner(), id); }

    // The state of the page whose row reported; a page asks for its own only.
    template <class Page>
    Page& page();

protected:
    PageHost() = default;

    virtual GameFilesPage& game_files_page() = 0;
    virtual DisplayPage& display_page() = 0;
    virtual ControlsPage& controls_page() = 0;
};

template <>
inline GameFilesPage& PageHost::page<GameFilesPage>() {
    return game_files_page();
}
template <>
inline DisplayPage& PageHost::page<DisplayPage>() {
    return display_page();
}
template <>
inline ControlsPage& PageHost::page<ControlsPage>() {
    return controls_page();
}

// A page's handlers take the host and the page's own state, which these
// find by the handler's type: a row names its handler and nothing more.
template <class Handler>
struct HandlerPage;
template <class Result, class Page, class... Args>
struct HandlerPage<Result (*)(PageHost&, Page&, Args...)> {
    using type = Page;
};
template <auto Handler>
using PageOf = typename HandlerPage<decltype(Handler)>::type;

// For the one notification a control's action waits for.
template <auto Action>
void on_click(PageHost& host, int, int code) {
    if (code == BN_CLICKED) Action(host, host.page<PageOf<Action>>());
}
template <auto Action>
void on_selection(PageHost& host, int, int code) {
    if (code == CBN_SELCHANGE) Action(host, host.page<PageOf<Action>>());
}
// For a handler that tells the notifications, or its controls, apart.
template <auto Handler>
void page_command(PageHost& host, int id, int code) {
    Handler(host, host.page<PageOf<Handler>>(), id, code);
}
template <auto Handler>
bool page_notify(PageHost& host, const NMHDR& header, LPARAM lp) {
    return Handler(host, host.page<PageOf<Handler>>(), header, lp);
}

}  // namespace qmr::win32
