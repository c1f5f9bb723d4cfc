// What Windows does not darken, the launcher paints, from the one dark
// palette: window backgrounds, texts, edits, lists, the tab strip, the
// slider, push buttons and the bindings list's header. In light mode and
// in high contrast it paints nothing: the system's colours stay exactly.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>

#include "launcher/model/theme.h"
#include "launcher/win32/system/scoped_win.h"

namespace qmr::win32 {

COLORREF colorref(Rgb c);

class ThemePainter {
public:
    explicit ThemePainter(Theme theme = Theme::light);

    Theme theme() const { return theme_; }
    bool dark() const { return theme_ == Theme::dark; }
    // Makes the brushes of the new theme; the window then repaints.
    void set_theme(Theme theme);

    // WM_CTLCOLOR*: the brush to answer with, or null to leave it to the
    // system.
    HBRUSH control_colors(UINT msg, HDC dc, HWND control) const;
    // WM_ERASEBKGND: whether it painted the background.
    bool erase_background(HWND window, HDC dc) const;
    // NM_CUSTOMDRAW of a child of the window: the answer, or nothing to
    // leave the drawing to the control.
    std::optional<LRESULT> custom_draw(NMCUSTOMDRAW& draw) const;
    // Colours and painting the controls keep themselves (the lists' colours,
    // the tab strip's and the list headers' painting), for every child of
    // the window; then everything is drawn again.
    void apply(HWND window) const;

private:
    Theme theme_ = Theme::light;
    ScopedGdiObject<HBRUSH> background_;
    ScopedGdiObject<HBRUSH> surface_;
};

}  // namespace qmr::win32
