// A list view's cells that are too narrow for their text show the whole
// text in a tip when pointed at: a key name, or a note naming several
// actions, cut short in a column of fixed width. Over the other cells the
// list's own tip (its help) shows as before.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace qmr::win32 {

// Gives the list's cells tips in the tooltip window. Call once the
// tooltip's own tools for the list exist; the list takes the tips away
// when it is destroyed.
void add_cell_tips(HWND list, HWND tooltip, uint32_t dpi);

// After a DPI change: the margins the list keeps around a cell's text
// scale with it.
void set_cell_tips_dpi(HWND list, uint32_t dpi);

// A cell's whole text when the list shows it cut short; nothing when it
// fits (or there is no such cell).
std::optional<std::string> cut_cell_text(HWND list, int row, int column, uint32_t dpi);

// The tool that shows a cut cell's text: on the list, with this id.
inline constexpr UINT_PTR CELL_TIP_ID = 1;

}  // namespace qmr::win32
