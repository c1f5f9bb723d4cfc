// The thin layer every page and dialog uses to create and talk to controls.
// Geometry is written at 96 DPI and scaled here; text is UTF-8 on our side.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "launcher/win32/system/scoped_win.h"

namespace qmr::win32 {

inline constexpr wchar_t APP_CAPTION[] = L"Quillmoor PC port";

// The control ids that belong to one page or window.
struct IdRange {
    int first, last;
    constexpr bool holds(int id) const { return id >= first && id <= last; }
};

struct Rect96 {
    int32_t x, y, width, height;
};

// What a new control needs of its parent.
struct ControlParent {
    HWND window;
    HFONT font;
    uint32_t dpi;
};

struct ListColumn {
    std::string title;
    int32_t width;  // at 96 DPI
};

// v * dpi / 96 in 64 bits, truncated toward zero.
int32_t scale_to_dpi(int32_t value, uint32_t dpi);

std::wstring to_wide(std::string_view utf8);
std::string from_wide(std::wstring_view utf16);

HWND create_control(const ControlParent& parent, const wchar_t* window_class, std::string_view text,
                    DWORD style, DWORD ex_style, Rect96 rect, int32_t id);
// A report list's ways: whole rows selected, grid lines, drawn without flicker.
void prepare_list_view(HWND list_view);
void add_list_columns(HWND list_view, const std::vector<ListColumn>& columns, uint32_t dpi);
// After a DPI change: each column keeps its share of the list (a width the
// player dragged included), as the font grows or shrinks with it.
void rescale_list_columns(HWND list_view, uint32_t old_dpi, uint32_t new_dpi);
void append_list_row(HWND list_view, const std::vector<std::string>& cells);

// Holds a window's drawing while much changes in it: a list otherwise redoes
// its layout and scroll bars after each new item (under Wine that was most
// of the Controls page's start-up). It draws once at the end, children and
// frame included. Turning drawing back on makes a hidden window visible, so
// one that was hidden stays hidden.
class HeldRedraw {
public:
    explicit HeldRedraw(HWND control);
    ~HeldRedraw();
    HeldRedraw(const HeldRedraw&) = delete;
    HeldRedraw& operator=(const HeldRedraw&) = delete;

private:
    HWND control_;
    bool visible_;
};
void fill_combo(HWND combo, const std::vector<std::string>& items, size_t selected);
// A tab at `index` of a tab strip, named.
void add_tab(HWND tab_strip, int index, std::string_view name);
// A tooltip tool of `owner` with this id, before its text is given.
TTTOOLINFOW tool_info(HWND owner, UINT_PTR id, UINT flags);
// Monitor names have no length limit and translations run long, so no fixed
// width holds every entry: the opened list grows to show its longest one
// whole. fill_combo does it; a new DPI (a new font) needs it again.
void fit_dropped_width(HWND combo, uint32_t dpi);

int message_box(HWND owner, std::string_view text, std::string_view caption, UINT flags);
// The usual form: caption "Quillmoor PC port".
int message_box(HWND owner, std::string_view text, UINT flags);

std::string window_text(HWND window);
void set_window_text(HWND window, std::string_view text);

// The shell's folder picker, opened at `start` when given; nothing when
// cancelled or when it fails.
std::optional<Path> pick_folder(HWND owner, std::string_view title,
                                                 const std::optional<Path>& start = std::nullopt);

// Creates the folder when missing, then lets the shell open it.
void open_folder(const Path& folder);

void draw_centered_text(HDC dc, RECT rect, std::string_view text);

// The system's message font at this DPI, its height scaled by percent and,
// when weight is not 0, of that weight (600: semi-bold).
ScopedFont message_font(uint32_t dpi, int percent = 100, LONG weight = 0);

}  // namespace qmr::win32
