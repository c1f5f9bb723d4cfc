/*
 * Picks out the registered controls that have a help topic, and gives those that are not labels
 * their name and description for screen readers.
 */
#include "launcher/win32/window/control_help.h"

#include "launcher/win32/controls/accessibility.h"
#include "launcher/win32/window/launcher_window.h"

namespace qmr::win32 {

std::vector<HelpedControl> helped_controls(const std::vector<ControlEntry>& controls) {
    std::vector<HelpedControl> helped;
    for (const ControlEntry& entry : controls) {
        if (!entry.window || !entry.row || !entry.row->topic) continue;
        // Texts and group boxes get no mouse messages of their own, labels
        // or not.
        const ControlKind kind = entry.row->kind;
        // A row's main control is registered with label false, so a plain text or a group box is
        // recognised by its kind instead.
        const bool label = entry.label || kind == ControlKind::label || kind == ControlKind::group_box;
        helped.push_back({entry.window, *entry.row->topic, label});
    }
    return helped;
}

void describe_controls(const LauncherWindow& w) {
    for (const HelpedControl& control : helped_controls(w.controls)) {
        if (control.label) continue;
        set_accessible_text(control.window, accessible_name(control.topic), help_text(control.topic));
    }
}

}  // namespace qmr::win32
