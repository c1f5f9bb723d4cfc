// One control of the main window, described once. The builder creates it
// from its row; the tooltips and the screen readers say what its topic says;
// the keyboard and the pad treat it by its kind and role; its handler gets
// what it reports. Adding an option is one row and its handler.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "launcher/model/display_model.h"
#include "launcher/model/help_texts.h"
#include "launcher/win32/controls/control_kind.h"
#include "launcher/win32/controls/controls.h"
#include "texts/texts.h"

namespace qmr::win32 {

class PageHost;

// What a field does beyond what every control of its kind does.
enum class FieldRole : uint8_t {
    plain,
    folder_edit,       // Enter checks the folders
    trophy_key_edit,   // Enter saves the key
    sensitivity_edit,  // Enter stores the number, as leaving the box does
    bindings_list,     // Enter, or the pad's A, changes the row's input
    live_status,       // a status text whose changes are read out
};

// Which tab shows a control; the fixed controls belong to none.
enum PageIndex : int {
    NO_PAGE = -1,
    GAME_FILES_PAGE = 0,
    DISPLAY_PAGE = 1,
    CONTROLS_PAGE = 2,
};

// code: the notification (WM_COMMAND), or the scroll request (WM_HSCROLL).
// A page's handler is made from a function of its own (page_host.h).
using CommandHandler = void (*)(PageHost& host, int id, int code);
// Returns whether the notification was taken.
using NotifyHandler = bool (*)(PageHost& host, const NMHDR& header, LPARAM lp);

struct ControlRow {
    ControlKind kind;
    int32_t id = -1;  // -1: a text with no id of its own
    // Its caption; none: empty until the page fills it.
    std::optional<Text> text = std::nullopt;
    Rect96 rect = {};
    // Beyond WS_CHILD and WS_VISIBLE; an edit also gets its sunken border.
    DWORD style = 0;
    // Its tooltip and its screen reader description; the name is the
    // topic's name, which is its label's words.
    std::optional<HelpTopic> topic = std::nullopt;
    // The label right before it, with the control's topic.
    std::optional<Text> label = std::nullopt;
    Rect96 label_rect = {};
    FieldRole role = FieldRole::plain;
    CommandHandler on_command = nullptr;
    NotifyHandler on_notify = nullptr;
    // The page's own number for the list's choices (the Display page's
    // DisplayList); -1 for none.
    int8_t list = -1;
    // A list of one setting's values: its value table fills it and stores
    // the player's choice, with no code of the page's own.
    const SettingList* setting_list = nullptr;
    // Not shown and hidden with the page: the page shows it when it has a
    // reason to.
    bool shown_by_page = true;
    bool bold = false;
    // The height a DPI change lays it out at, when not its first one.
    int32_t relayout_height = 0;
};

// The row a control was made from, or null for one made otherwise.
const ControlRow* row_of(HWND control);

// The window class that makes a control of this kind.
const wchar_t* window_class_of(ControlKind kind);

// A row's windows: its label (null when it has none) and its control, made
// with the row attached, shown only if its page shows it at once.
struct RowWindows {
    HWND label = nullptr;
    HWND control = nullptr;
};
RowWindows create_row(const ControlParent& normal, const ControlParent& bold, const ControlRow& row);

}  // namespace qmr::win32
