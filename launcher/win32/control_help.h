// Which help topic each control of the main window stands for. The texts
// themselves live in launcher/help_texts; the tooltips and the screen
// reader names take the topics from here.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "launcher/help_texts.h"

namespace qmr::win32 {

struct LauncherWindow;
struct ControlEntry;

// The topic of a control id of the main window; nothing for the status
// texts and for ids of no topic.
std::optional<HelpTopic> topic_of_id(int id);

struct HelpedControl {
    HWND window;
    HelpTopic topic;
    // A label, or a text beside an input: Windows gives such a control no
    // mouse messages of its own, so they arrive at the main window.
    bool label;
};

// Every registered control that has a topic, in registration order. A
// label shares the topic of the input registered after it; the Mouse group
// box has a topic of its own.
std::vector<HelpedControl> helped_controls(const std::vector<ControlEntry>& controls);

// Names and descriptions for screen readers: every input is named by its
// label's words and described by its help.
void describe_controls(const LauncherWindow& w);

}  // namespace qmr::win32
