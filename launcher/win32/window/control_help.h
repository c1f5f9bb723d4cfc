// The help of the main window's controls: each control's row names its
// topic, whose texts live in launcher/help_texts. The tooltips and the
// screen reader names take the topics from here.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "launcher/model/help_texts.h"

namespace qmr::win32 {

struct LauncherWindow;
struct ControlEntry;

struct HelpedControl {
    HWND window;
    HelpTopic topic;
    // A label, or a text beside an input: Windows gives such a control no
    // mouse messages of its own, so they arrive at the main window.
    bool label;
};

// Every registered control whose row has a topic, in registration order; a
// label has the topic of the control it names.
std::vector<HelpedControl> helped_controls(const std::vector<ControlEntry>& controls);

// Names and descriptions for screen readers: every input is named by its
// label's words and described by its help.
void describe_controls(const LauncherWindow& w);

}  // namespace qmr::win32
