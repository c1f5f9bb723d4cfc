// settings.txt and input.txt as the main window keeps them: loaded at
// start-up, saved after every change, read again when someone else changed
// them, and reset with a backup kept.
#pragma once

#include <optional>
#include <string>

#include "texts/message.h"

namespace qmr::win32 {

struct LauncherWindow;

// Loads both files into the window's state. What the status line says when
// one of them exists but could not be read.
std::optional<Message> load_config_files(LauncherWindow& w);

// Reads the files again where they changed on disk (the game's own settings
// menu, the player's editor, another launcher) and shows the new values on
// the pages. Nothing is saved.
void reload_config_files(LauncherWindow& w);

// "Reset settings...": asks, keeps each file as its .bak, then resets it.
void reset_settings(LauncherWindow& w);

}  // namespace qmr::win32
