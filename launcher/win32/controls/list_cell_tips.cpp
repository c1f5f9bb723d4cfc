#include "launcher/win32/controls/list_cell_tips.h"

#include <commctrl.h>

#include <memory>
#include <string>

#include "base/utf16.h"
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/system/scoped_win.h"

namespace qmr::win32 {

namespace {

constexpr UINT_PTR SUBCLASS_ID = 1;
// The list's property that finds its tips again after a DPI change.
constexpr wchar_t TIPS_PROPERTY[] = L"qmr_cell_tips";
// What a list keeps free beside a cell's text, both sides together, at 96 DPI.
constexpr int32_t CELL_MARGINS_96 = 12;
constexpr int MOST_CELL_TEXT = 1024;

struct CellTips {
    HWND tooltip;
    uint32_t dpi;
    RECT covered{};  // what the tool covers now, and its text
    std::string text;
};

TTTOOLINFOW cell_tool(HWND list) { return tool_info(list, CELL_TIP_ID, TTF_SUBCLASS); }

std::wstring cell_text(HWND list, int row, int column) {
    wchar_t buffer[MOST_CELL_TEXT]{};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = MOST_CELL_TEXT;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return buffer;
}

int text_width(HWND list, const std::wstring& text) {
    const ScopedWindowDc dc(list);
    const SelectedFont font(dc.get(), reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
    RECT r{};
    DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return r.right;
}

// The cell's rectangle in the list's client area.
RECT cell_rect(HWND list, int row, int column) {
    RECT rect{};
    rect.top = column;
    // Column 0's bounds are the whole row; its label is the cell.
    rect.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
    return rect;
}

// The tool follows the pointer: over a cut cell it covers that cell and
// holds its text, elsewhere it covers nothing, so that the list's own tip
// shows.
void point_at(HWND list, CellTips& tips, POINT point) {
    LVHITTESTINFO hit{};
    hit.pt = point;
    SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    std::optional<std::string> cut;
    if (hit.iItem >= 0 && hit.iSubItem >= 0) cut = cut_cell_text(list, hit.iItem, hit.iSubItem, tips.dpi);
    TTTOOLINFOW info = cell_tool(list);
    if (cut) info.rect = cell_rect(list, hit.iItem, hit.iSubItem);
    // The same cell may hold another text since: the page refreshed under a
    // pointer that stayed.
    const std::string text = cut.value_or(std::string());
    if (EqualRect(&tips.covered, &info.rect) && tips.text == text) return;
    tips.covered = info.rect;
    tips.text = text;
    SendMessageW(tips.tooltip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
    std::wstring wide = widen(text);
    info.lpszText = wide.data();
    SendMessageW(tips.tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

LRESULT CALLBACK cell_tips_proc(HWND list, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    auto* tips = reinterpret_cast<CellTips*>(data);
    switch (msg) {
        case WM_MOUSEMOVE:
            point_at(list, *tips, {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))});
            break;
        case WM_NCDESTROY: {
            const std::unique_ptr<CellTips> owned(tips);
            RemovePropW(list, TIPS_PROPERTY);
            RemoveWindowSubclass(list, cell_tips_proc, SUBCLASS_ID);
            break;
        }
        default:
            break;
    }
    return DefSubclassProc(list, msg, wp, lp);
}

}  // namespace

void add_cell_tips(HWND list, HWND tooltip, uint32_t dpi) {
    if (!list || !tooltip) return;
    TTTOOLINFOW info = cell_tool(list);
    std::wstring none;
    info.lpszText = none.data();
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    // Installed after the tooltip's own subclass, so it runs first: the tool
    // is in place before the tooltip sees the same move.
    auto tips = std::make_unique<CellTips>(CellTips{tooltip, dpi, {}, {}});
    // The list owns it from here on and lets it go with its last message.
    if (!SetWindowSubclass(list, cell_tips_proc, SUBCLASS_ID, reinterpret_cast<DWORD_PTR>(tips.get()))) return;
    SetPropW(list, TIPS_PROPERTY, tips.release());
}

void set_cell_tips_dpi(HWND list, uint32_t dpi) {
    if (auto* tips = static_cast<CellTips*>(GetPropW(list, TIPS_PROPERTY))) tips->dpi = dpi;
}

std::optional<std::string> cut_cell_text(HWND list, int row, int column, uint32_t dpi) {
    const int width = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
    if (width <= 0) return std::nullopt;
    const std::wstring text = cell_text(list, row, column);
    if (text.empty() || text_width(list, text) <= width - scale_to_dpi(CELL_MARGINS_96, dpi)) return std::nullopt;
    return narrow(text);
}

}  // namespace qmr::win32
