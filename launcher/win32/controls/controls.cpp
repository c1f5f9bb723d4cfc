/*
 * Creates, fills and reads Win32 controls for callers that keep text in UTF-8 and write geometry
 * at 96 DPI. Text goes through to_wide on its way to a window and comes back through from_wide;
 * widths and positions go through scale_to_dpi with the DPI the caller passes. The free functions
 * keep no state between calls: they ask the control itself by message for its font, row count or
 * entries, so a combo must hold its entries before its dropped width is fitted. HeldRedraw is the
 * exception, remembering one control's visibility for the length of a scope.
 */
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/system/scoped_win.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shobjidl.h>

#include <algorithm>
#include <system_error>

#include "base/files.h"
#include "base/path.h"
#include "base/utf16.h"
#include "launcher/win32/system/display_language.h"
#include "texts/texts.h"

namespace qmr::win32 {

// The value is widened before the product, so a large one cannot overflow there and a negative one
// keeps its sign when it meets the unsigned DPI. At 144 DPI, 75 becomes 112 (from 112.5) and -5
// becomes -7.
int32_t scale_to_dpi(int32_t value, uint32_t dpi) {
    return static_cast<int32_t>(static_cast<int64_t>(value) * dpi / 96);
}

std::wstring to_wide(std::string_view utf8) { return widen(utf8); }
std::string from_wide(std::wstring_view utf16) { return narrow(utf16); }

HWND create_control(const ControlParent& parent, const wchar_t* window_class, std::string_view text,
                    DWORD style, DWORD ex_style, Rect96 rect, int32_t id) {
    const std::wstring wide = to_wide(text);
    HWND control = CreateWindowExW(ex_style, window_class, wide.c_str(), style | WS_CHILD | WS_VISIBLE,
                                   scale_to_dpi(rect.x, parent.dpi), scale_to_dpi(rect.y, parent.dpi),
                                   scale_to_dpi(rect.width, parent.dpi), scale_to_dpi(rect.height, parent.dpi),
                                   parent.window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                                   nullptr);
    // A new control starts with the old system font, so the parent's is sent at once. The control
    // keeps the handle and does not own it: the font has to outlive the control. A failed creation
    // skips this and returns null.
    if (control) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(parent.font), TRUE);
    return control;
}

void prepare_list_view(HWND list) {
    // Wine copies a double-buffered list into a mirrored (right-to-left)
    // window back to front, every letter reversed: there the list draws
    // straight onto the window instead.
    const DWORD buffering = is_right_to_left(ui_language()) ? 0 : LVS_EX_DOUBLEBUFFER;
    // A mask of 0 replaces the whole set of extended styles, so one set on the list before this
    // call is lost unless it is named here.
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, buffering | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
}

void add_list_columns(HWND list, const std::vector<ListColumn>& columns, uint32_t dpi) {
    for (size_t i = 0; i < columns.size(); ++i) {
        std::wstring title = to_wide(columns[i].title);
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.cx = scale_to_dpi(columns[i].width, dpi);
        // LVCOLUMNW wants a writable pointer, hence a named string and not a temporary; it must
        // live until the message returns.
        column.pszText = title.data();
        column.iSubItem = static_cast<int>(i);
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
}

void rescale_list_columns(HWND list_view, uint32_t old_dpi, uint32_t new_dpi) {
    // An old DPI of 0 would be a divisor below, and equal DPIs leave nothing to scale.
    if (old_dpi == 0 || old_dpi == new_dpi) return;
    HWND header = reinterpret_cast<HWND>(SendMessageW(list_view, LVM_GETHEADER, 0, 0));
    const int count = header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    for (int i = 0; i < count; ++i) {
        const int64_t width = SendMessageW(list_view, LVM_GETCOLUMNWIDTH, i, 0);
        // Its width at 96 DPI, rounded, then scaled as every 96-DPI width
        // is: going there and back gives the width it had.
        const int64_t width_96 = (width * 96 + old_dpi / 2) / old_dpi;
        SendMessageW(list_view, LVM_SETCOLUMNWIDTH, i, scale_to_dpi(static_cast<int32_t>(width_96), new_dpi));
    }
}

void append_list_row(HWND list_view, const std::vector<std::string>& cells) {
    // The count before the insert is the index of the new last row: with three rows there, it is
    // 3. The other cells are written to this index, not to the one the insert returns, so the list
    // must not sort itself.
    const int row = static_cast<int>(SendMessageW(list_view, LVM_GETITEMCOUNT, 0, 0));
    if (cells.empty()) return;
    std::wstring first = to_wide(cells[0]);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = first.data();
    SendMessageW(list_view, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    // Cell 0 created the row as its item text; the remaining cells are subitems, which can be set
    // only once that item exists.
    for (size_t i = 1; i < cells.size(); ++i) {
        std::wstring text = to_wide(cells[i]);
        LVITEMW sub{};
        sub.iSubItem = static_cast<int>(i);
        sub.pszText = text.data();
        SendMessageW(list_view, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&sub));
    }
}

void add_tab(HWND tab_strip, int index, std::string_view name) {
    std::wstring wide = to_wide(name);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = wide.data();
    SendMessageW(tab_strip, TCM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item));
}

// The tooltip knows a tool by its owner and id together, so later messages about it must carry the
// same pair. The rectangle and the text pointer start out zero for the caller to fill in.
TTTOOLINFOW tool_info(HWND owner, UINT_PTR id, UINT flags) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = flags;
    info.hwnd = owner;
    info.uId = id;
    return info;
}

// The style is read in the initialiser, before the message, because turning redraw off clears
// WS_VISIBLE. For the same reason holds on one control must not be nested: the inner one would
// take the control for hidden and hide it at its end.
HeldRedraw::HeldRedraw(HWND control)
    : control_(control), visible_((GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) != 0) {
    SendMessageW(control_, WM_SETREDRAW, FALSE, 0);
}

HeldRedraw::~HeldRedraw() {
    SendMessageW(control_, WM_SETREDRAW, TRUE, 0);
    if (visible_)
        RedrawWindow(control_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    else
        ShowWindow(control_, SW_HIDE);
}

void fill_combo(HWND combo, const std::vector<std::string>& items, size_t selected) {
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
        const std::wstring wide = to_wide(item);
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    // An index past the end picks the last entry: 7 of 3 items gives 2. The empty case is split
    // off because size() - 1 would wrap around; index 0 then selects nothing. Setting the
    // selection this way sends the parent no CBN_SELCHANGE.
    const size_t index = items.empty() ? 0 : std::min(selected, items.size() - 1);
    SendMessageW(combo, CB_SETCURSEL, index, 0);
    fit_dropped_width(combo, GetDpiForWindow(combo));
}

void fit_dropped_width(HWND combo, uint32_t dpi) {
    const ScopedWindowDc dc(combo);
    // A window's DC starts with the system font, which would measure the entries at the wrong
    // width, so the combo's own font is selected first.
    const SelectedFont font(dc.get(), reinterpret_cast<HFONT>(SendMessageW(combo, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, i, 0);
        // An error comes back as -1, so this test passes over failed entries as well as empty
        // ones. The length leaves out the terminator, hence the extra character in the buffer.
        if (length <= 0) continue;
        std::wstring entry(static_cast<size_t>(length) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry.data()));
        SIZE size{};
        GetTextExtentPoint32W(dc.get(), entry.c_str(), static_cast<int>(length), &size);
        widest = std::max(widest, size.cx);
    }
    // Room for the list's scroll bar, its borders and the item margins; the
    // list is never narrower than the control.
    const LONG needed = widest + GetSystemMetricsForDpi(SM_CXVSCROLL, dpi) +
                        4 * GetSystemMetricsForDpi(SM_CXEDGE, dpi) + scale_to_dpi(8, dpi);
    SendMessageW(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(needed), 0);
}

int message_box(HWND owner, std::string_view text, std::string_view caption, UINT flags) {
    // The converted strings are temporaries that last until the full expression ends, which is
    // after the box has been closed.
    return MessageBoxW(owner, to_wide(text).c_str(), to_wide(caption).c_str(), flags | reading_order_flags());
}

int message_box(HWND owner, std::string_view text, UINT flags) {
    return MessageBoxW(owner, to_wide(text).c_str(), APP_CAPTION, flags | reading_order_flags());
}

std::string window_text(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(window, buffer.data(), length + 1);
    // The reported length may be larger than the text really is, so the string is cut at its first
    // null. The zero-filled buffer makes a failed read come out as an empty string.
    buffer.resize(wcsnlen(buffer.c_str(), buffer.size()));
    return from_wide(buffer);
}

void set_window_text(HWND window, std::string_view text) { SetWindowTextW(window, to_wide(text).c_str()); }

std::optional<Path> pick_folder(HWND owner, std::string_view title, const std::optional<Path>& start) {
    ComPtr<IFileOpenDialog> dialog;
    // COM must already be initialised on the calling thread; otherwise this fails and the caller
    // gets nothing, just as after a cancel.
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                reinterpret_cast<void**>(dialog.out()))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    if (FAILED(dialog->GetOptions(&options))) return std::nullopt;
    // The new flags are added to the dialog's defaults, not put in their place.
    // FOS_FORCEFILESYSTEM limits the choice to items with a real path, which the SIGDN_FILESYSPATH
    // request below relies on.
    if (FAILED(dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM))) return std::nullopt;
    dialog->SetTitle(to_wide(title).c_str());
    if (start) {
        // A folder that cannot be opened leaves the picker where it would be.
        ComPtr<IShellItem> folder;
        if (SUCCEEDED(SHCreateItemFromParsingName(start->c_str(), nullptr, IID_IShellItem,
                                                  reinterpret_cast<void**>(folder.out()))))
            dialog->SetFolder(folder.get());
    }
    // Cancelling is reported as a failed HRESULT too, so one test covers both.
    if (FAILED(dialog->Show(owner))) return std::nullopt;
    ComPtr<IShellItem> item;
    if (FAILED(dialog->GetResult(item.out()))) return std::nullopt;
    wchar_t* path = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)) || !path) return std::nullopt;
    Path result(path);  // wide, so nothing is lost
    // The shell allocated the string and leaves freeing it to the caller; the result has been
    // built from it by now.
    CoTaskMemFree(path);
    return result;
}

void open_folder(const Path& folder) {
    std::error_code ec;
    // The outcome of the creation is not looked at: the directory test that follows decides for a
    // folder that was there, one just made and one that could not be made.
    files::create_directories(folder, ec);
    // Only ever a folder: "open" on a file of that name would run it.
    if (!files::is_directory(folder, ec)) return;
    ShellExecuteW(nullptr, L"open", to_wide(display_path(folder)).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void draw_centered_text(HDC dc, RECT rect, std::string_view text) {
    const std::wstring wide = to_wide(text);
    DrawTextW(dc, wide.c_str(), -1, &rect, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
}

ScopedFont message_font(uint32_t dpi, int percent, LONG weight) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // The metrics arrive already sized for this DPI, so the height must not go through
    // scale_to_dpi as well.
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    LOGFONTW font = metrics.lfMessageFont;
    // The height is normally negative, meaning character height, and percent keeps the sign: -12
    // at 150 percent gives -18.
    font.lfHeight = font.lfHeight * percent / 100;
    if (weight) font.lfWeight = weight;
    return ScopedFont(CreateFontIndirectW(&font));
}

}  // namespace qmr::win32
