// What screen readers learn about our windows beyond their texts: a name
// where a control's own text or its label does not say what it is, a
// description (the help), and the status lines as live regions that are
// read out when they change.
//
// Windows takes these as annotations of the standard accessible objects
// (IAccPropServices). Where annotations are not available (Wine), the
// control answers WM_GETOBJECT itself with its standard object wrapped so
// that the name and description are ours; the rest is the standard one's.
#pragma once

#include <windows.h>

#include <string_view>

namespace qmr::win32 {

// Replaces the accessible name (when name is not empty) and description
// (when description is not empty) of the window's client object. Safe to
// call again with new texts; everything is released with the window.
void set_accessible_text(HWND window, std::string_view name, std::string_view description);

// The window's text changes are announced politely (after what the screen
// reader is saying).
void make_live_region(HWND window);

// Tells screen readers that a live region's text has changed.
void announce_live_change(HWND window);

}  // namespace qmr::win32
