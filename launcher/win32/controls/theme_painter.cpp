/*
 * Draws controls in the dark palette and puts them back to the system's look for the light theme.
 * ThemePainter answers the colour, erase and custom-draw messages its window hands on, and in
 * light mode declines each of them so that default handling goes ahead. Tab strips and list
 * headers cannot be reached that way, so apply also subclasses tab strips and list views, and
 * dark_subclass paints from inside them. After set_theme, apply has to run on the window again:
 * the brushes change at once, but list colours, subclasses and what is on screen do not.
 */
#include "launcher/win32/controls/theme_painter.h"

#include <string>

#include "launcher/win32/controls/control_kind.h"
#include "launcher/win32/controls/controls.h"

namespace qmr::win32 {

namespace {

// Procedure and id together name the subclass. Installing the same pair again only updates it, so
// apply may run repeatedly in dark mode without stacking; removal has to give the same pair.
constexpr UINT_PTR DARK_SUBCLASS_ID = 0x51d4;

// This is the dark palette whatever the current theme, so code that uses its colours must first
// know that dark mode is on.
const Palette& palette() { return dark_palette(); }

void fill(HDC dc, const RECT& rect, Rgb color) {
    // The stock DC brush takes its colour from the DC, so no brush has to be created or deleted
    // for each fill.
    SetDCBrushColor(dc, colorref(color));
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void frame(HDC dc, const RECT& rect, Rgb color) {
    SetDCBrushColor(dc, colorref(color));
    FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// In a mirrored (right-to-left) window the text reads right to left too.
void draw_text(HDC dc, const std::wstring& text, RECT rect, Rgb color, UINT format) {
    if (GetLayout(dc) & LAYOUT_RTL) format |= DT_RTLREADING;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colorref(color));
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

// Focus marks show only once the keyboard has been used, as the system's do.
bool focus_cues_shown(HWND control) {
    return !(SendMessageW(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
}

// The tab strip, painted whole: the strip's background, each tab as a
// surface, the chosen one marked with the accent.
void paint_tabs(HWND tabs, HDC dc) {
    const Palette& p = palette();
    RECT client;
    GetClientRect(tabs, &client);
    // The whole client area is filled because dark_subclass suppresses the strip's normal erase;
    // without this, old pixels would stay beside the tabs.
    fill(dc, client, p.background);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(tabs, WM_GETFONT, 0, 0));
    const HGDIOBJ old_font = SelectObject(dc, font);
    const LRESULT count = SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0);
    const LRESULT chosen = SendMessageW(tabs, TCM_GETCURSEL, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        RECT rect;
        // A tab without a rectangle is passed over, since rect is not initialised before the call.
        if (!SendMessageW(tabs, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&rect))) continue;
        // Room for 127 characters and the terminator; a longer name is cut. If the text cannot be
        // read, the zeroed buffer draws as an empty name.
        wchar_t name[128] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = name;
        item.cchTextMax = static_cast<int>(std::size(name));
        SendMessageW(tabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
        fill(dc, rect, i == chosen ? p.surface : p.background);
        frame(dc, rect, p.border);
        if (i == chosen) {
            RECT mark = rect;
            // The mark takes the three lowest pixel rows: a tab from 0 to 24 gets it from 21 to
            // 24. It comes after the frame and so covers the bottom border.
            mark.top = mark.bottom - 3;
            fill(dc, mark, p.accent);
        }
        draw_text(dc, name, rect, p.text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (i == chosen && GetFocus() == tabs && focus_cues_shown(tabs)) {
            RECT focus = rect;
            InflateRect(&focus, -3, -3);
            // DrawFocusRect takes the colours of its dotted pattern from the DC's text and
            // background colours, so both are set just before it.
            SetTextColor(dc, colorref(p.focus));
            SetBkColor(dc, colorref(p.surface));
            DrawFocusRect(dc, &focus);
        }
    }
    // The font belongs to the control, so the DC gets its former one back before painting ends.
    SelectObject(dc, old_font);
}

// A list's column titles, on the surface with a border between them.
LRESULT paint_header_item(NMCUSTOMDRAW& draw) {
    const Palette& p = palette();
    switch (draw.dwDrawStage) {
        case CDDS_PREPAINT: {
            RECT client;
            GetClientRect(draw.hdr.hwndFrom, &client);
            // Filling the full header here also covers the stretch to the right of the last
            // column, which belongs to no item.
            fill(draw.hdc, client, p.surface);
            // Without this answer the header would send no item stage, and the titles would be
            // drawn in the system's colours.
            return CDRF_NOTIFYITEMDRAW;
        }
        case CDDS_ITEMPREPAINT: {
            wchar_t title[128] = {};
            HDITEMW item{};
            item.mask = HDI_TEXT;
            item.pszText = title;
            item.cchTextMax = static_cast<int>(std::size(title));
            SendMessageW(draw.hdr.hwndFrom, HDM_GETITEMW, draw.dwItemSpec, reinterpret_cast<LPARAM>(&item));
            fill(draw.hdc, draw.rc, p.surface);
            RECT edge = draw.rc;
            // Rectangles exclude their right and bottom edge, so an item from 0 to 120 gets its
            // one-pixel line from 119 to 120. The line along the bottom is made the same way.
            edge.left = edge.right - 1;
            fill(draw.hdc, edge, p.border);
            edge = draw.rc;
            edge.top = edge.bottom - 1;
            fill(draw.hdc, edge, p.border);
            RECT text = draw.rc;
            text.left += 6;
            text.right -= 6;
            draw_text(draw.hdc, title, text, p.text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
            return CDRF_SKIPDEFAULT;
        }
        default: return CDRF_DODEFAULT;
    }
}

LRESULT CALLBACK dark_subclass(HWND window, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    switch (msg) {
        case WM_ERASEBKGND:
            // Returning 1 claims the background is erased. paint_tabs fills it anyway, and erasing
            // first would flash the system colour.
            if (classify(window) == ControlKind::tab_strip) return 1;
            break;
        case WM_PAINT:
            if (classify(window) == ControlKind::tab_strip) {
                PAINTSTRUCT paint;
                // BeginPaint also validates the update region; without it Windows would keep
                // sending WM_PAINT. Returning 0 afterwards keeps the strip from painting itself
                // over the result.
                HDC dc = BeginPaint(window, &paint);
                paint_tabs(window, dc);
                EndPaint(window, &paint);
                return 0;
            }
            break;
        case WM_NOTIFY: {
            auto& header = *reinterpret_cast<NMHDR*>(lp);
            // A header notifies its parent, which is the list view and not the window around it,
            // so its custom draw has to be caught here. The code is tested first because lp points
            // to an NMCUSTOMDRAW only for that notification.
            if (header.code == NM_CUSTOMDRAW && classify(window) == ControlKind::list_view &&
                header.hwndFrom == reinterpret_cast<HWND>(SendMessageW(window, LVM_GETHEADER, 0, 0)))
                return paint_header_item(*reinterpret_cast<NMCUSTOMDRAW*>(lp));
            break;
        }
        case WM_NCDESTROY:
            // The subclass has to come off before its window is gone. The message is still passed
            // on below so that the control can finish its own clean-up.
            RemoveWindowSubclass(window, dark_subclass, DARK_SUBCLASS_ID);
            break;
        default: break;
    }
    return DefSubclassProc(window, msg, wp, lp);
}

// Lives on the stack of ThemePainter::apply, which is enough because EnumChildWindows returns only
// after its last callback.
struct ApplyTo {
    bool dark;
};

BOOL CALLBACK apply_to_child(HWND child, LPARAM param) {
    const bool dark = reinterpret_cast<const ApplyTo*>(param)->dark;
    const Palette& p = palette();
    const ControlKind kind = classify(child);
    if (kind == ControlKind::list_view) {
        // A list view stores the colours it is given, so the light theme must write the system's
        // back and not merely stop setting the dark ones.
        const COLORREF back = dark ? colorref(p.surface) : GetSysColor(COLOR_WINDOW);
        SendMessageW(child, LVM_SETBKCOLOR, 0, back);
        SendMessageW(child, LVM_SETTEXTBKCOLOR, 0, back);
        SendMessageW(child, LVM_SETTEXTCOLOR, 0, dark ? colorref(p.text) : GetSysColor(COLOR_WINDOWTEXT));
    }
    if (kind == ControlKind::list_view || kind == ControlKind::tab_strip) {
        if (dark)
            SetWindowSubclass(child, dark_subclass, DARK_SUBCLASS_ID, 0);
        else
            RemoveWindowSubclass(child, dark_subclass, DARK_SUBCLASS_ID);
    }
    // FALSE would end the enumeration and leave the remaining children in the previous theme.
    return TRUE;
}

// A push button drawn whole: the surface, an edge (the default button's in
// the accent), its text, and the focus mark.
LRESULT paint_push_button(NMCUSTOMDRAW& draw) {
    if (draw.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
    const Palette& p = palette();
    HWND button = draw.hdr.hwndFrom;
    const bool enabled = IsWindowEnabled(button);
    const bool pressed = draw.uItemState & CDIS_SELECTED;
    // The button type is a number within the mask and not a single bit: BS_AUTOCHECKBOX is 3 and
    // contains the 1 of BS_DEFPUSHBUTTON, so the masked value is compared whole.
    const bool is_default = (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    fill(draw.hdc, draw.rc, pressed ? p.background : p.surface);
    frame(draw.hdc, draw.rc, is_default && enabled ? p.accent : p.border);
    // A second frame one pixel further in makes the default button's edge two pixels thick. While
    // disabled it keeps the single plain border.
    if (is_default && enabled) {
        RECT inner = draw.rc;
        InflateRect(&inner, -1, -1);
        frame(draw.hdc, inner, p.accent);
    }
    const HGDIOBJ old_font = SelectObject(draw.hdc, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
    UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // The ampersand in the caption stays a prefix here, unlike in tab names; this flag drops its
    // underline until the keyboard has been used.
    if (SendMessageW(button, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) format |= DT_HIDEPREFIX;
    draw_text(draw.hdc, to_wide(window_text(button)), draw.rc, enabled ? p.text : p.disabled_text, format);
    SelectObject(draw.hdc, old_font);
    if ((draw.uItemState & CDIS_FOCUS) && focus_cues_shown(button)) {
        RECT focus = draw.rc;
        InflateRect(&focus, -4, -4);
        SetTextColor(draw.hdc, colorref(p.focus));
        SetBkColor(draw.hdc, colorref(p.surface));
        DrawFocusRect(draw.hdc, &focus);
    }
    return CDRF_SKIPDEFAULT;
}

// The slider's channel and thumb in the palette; the ticks as they are.
LRESULT paint_slider_part(NMCUSTOMDRAW& draw) {
    const Palette& p = palette();
    // The channel and thumb arrive as separate item stages, and only if they are asked for here.
    if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
    switch (draw.dwItemSpec) {
        case TBCD_CHANNEL: fill(draw.hdc, draw.rc, p.border); return CDRF_SKIPDEFAULT;
        case TBCD_THUMB:
            fill(draw.hdc, draw.rc, IsWindowEnabled(draw.hdr.hwndFrom) ? p.accent : p.disabled_text);
            return CDRF_SKIPDEFAULT;
        default: return CDRF_DODEFAULT;
    }
}

}  // namespace

COLORREF colorref(Rgb c) { return RGB(c.r, c.g, c.b); }

ThemePainter::ThemePainter(Theme theme) { set_theme(theme); }

// Both brushes are made anew for the dark palette and let go for light, where no method hands them
// out.
void ThemePainter::set_theme(Theme theme) {
    theme_ = theme;
    if (dark()) {
        background_.reset(CreateSolidBrush(colorref(palette().background)));
        surface_.reset(CreateSolidBrush(colorref(palette().surface)));
    } else {
        background_.reset();
        surface_.reset();
    }
}

HBRUSH ThemePainter::control_colors(UINT msg, HDC dc, HWND control) const {
    if (!dark()) return nullptr;
    const Palette& p = palette();
    // Windows sends WM_CTLCOLORSTATIC for disabled and read-only edits, so those get the window
    // background and not the field surface.
    const bool field = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
    SetTextColor(dc, colorref(IsWindowEnabled(control) ? p.text : p.disabled_text));
    // The colour behind the text must match the returned brush, or each line of text would stand
    // in a box of another shade. The painter still owns that brush, so the receiver must not
    // delete it and the painter must outlive its use.
    SetBkColor(dc, colorref(field ? p.surface : p.background));
    return field ? surface_.get() : background_.get();
}

bool ThemePainter::erase_background(HWND window, HDC dc) const {
    if (!dark()) return false;
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, background_.get());
    return true;
}

// An empty result means the draw was not handled and the window should go on as usual; a value is
// the answer to return to the control.
std::optional<LRESULT> ThemePainter::custom_draw(NMCUSTOMDRAW& draw) const {
    if (!dark()) return std::nullopt;
    switch (classify(draw.hdr.hwndFrom)) {
        case ControlKind::push_button: return paint_push_button(draw);
        case ControlKind::slider: return paint_slider_part(draw);
        default: return std::nullopt;
    }
}

void ThemePainter::apply(HWND window) const {
    ApplyTo apply{dark()};
    EnumChildWindows(window, apply_to_child, reinterpret_cast<LPARAM>(&apply));
    // The redraw comes last so that the children paint with their new colours and subclasses. It
    // marks them for painting, and the drawing follows with their next WM_PAINT.
    RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace qmr::win32
