// The main window's tooltips: the help of every label and input, and for a
// greyed-out control why it is greyed out and what to do. They stay up
// long enough to read, wrap into several lines, and follow the DPI.
//
// Windows gives a disabled control no mouse messages (they go to the main
// window), and a label none either: their tools are areas of the main
// window, active while the control shows (and, for an input, while it is
// greyed out). Enabled inputs have tools of their own. The bindings list's
// cells that are cut short show their whole text (list_cell_tips).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "launcher/model/help_texts.h"
#include "launcher/win32/system/scoped_win.h"

namespace qmr::win32 {

struct LauncherWindow;

// How long a tip stays up: long enough to read several lines.
inline constexpr int TOOLTIP_SHOW_MS = 30000;
// The widest a tip grows before it wraps, at 96 DPI.
inline constexpr int32_t TOOLTIP_WIDTH_96 = 420;

struct Tooltips {
    // One area of the main window that stands for a control.
    struct Area {
        HWND control;
        HelpTopic topic;
        bool label;      // always active while it shows; else only while greyed out
        UINT_PTR id;     // the tool's id on the main window
        RECT rect;       // as the tooltip has it now (empty: inactive)
        std::string text;
    };

    HWND window = nullptr;  // owned by the main window, which destroys it
    ScopedFont font;
    uint32_t font_dpi = 0;
    std::vector<Area> areas;
};

// Adds the tooltips once every control exists.
void create_tooltips(LauncherWindow& w);

// Brings the areas, the greyed-out reasons, the font and the width up to
// date: after a page switch, a control greyed out or back, a DPI change.
// Does nothing before create_tooltips.
void refresh_tooltips(LauncherWindow& w);

// Takes down a tip that shows: the main window has given way to a message
// box or a dialog, which the tip must not cover.
void hide_tooltips(HWND main_window);

}  // namespace qmr::win32
