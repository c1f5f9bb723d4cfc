// The Game files page: choosing and checking the PS4 game files, the
// language and the trophy key.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "launcher/model/game_files_model.h"
#include "launcher/win32/controls/control_row.h"
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/pages/page_host.h"

namespace qmr::win32 {

// The page's control ids; 100-199 are the Game files page's.
enum GameFilesId : int {
    ID_GAME_STATUS = 101,
    ID_GAME_FOLDER = 130,
    ID_GAME_BROWSE = 131,
    ID_UPDATE_FOLDER = 132,
    ID_UPDATE_BROWSE = 133,
    ID_CHECK = 140,
    ID_MOVE_HERE = 141,
    ID_LANGUAGE = 150,
    ID_TROPHY_KEY = 160,
    ID_SAVE_KEY = 161,
};
inline constexpr IdRange GAME_FILES_IDS{100, 199};

using FolderPicker = std::function<std::optional<Path>(HWND owner, std::string_view title)>;

struct GameFilesPage {
    HWND game_edit = nullptr;
    HWND update_edit = nullptr;
    HWND status_text = nullptr;
    HWND language_list = nullptr;
    HWND trophy_key_edit = nullptr;
    HWND move_here_button = nullptr;
    // What the Language list shows.
    LanguageList languages;
    // The game folder whose languages the list shows.
    std::optional<Path> language_folder;
    // Another version's install folder holding the game or update folder.
    std::optional<Path> other_version_folder;
    // What the status text says, as facts (the support report words them).
    GameFilesStatus status;
    // The shell's folder picker; tests put their answer here.
    FolderPicker pick;
    // Where the picker opens: the folder in the edit it fills, if any.
    std::optional<Path> picker_start;
};

// The page's controls, one row each.
std::span<const ControlRow> game_files_rows();
void build_game_files_page(PageHost& host, GameFilesPage& page);
// "Move here" shows only on this page, and only when it has a folder to move.
void show_move_here(PageHost& host, const GameFilesPage& page);
// Shows the language of the settings on the Language list again.
void refresh_language_list(PageHost& host, GameFilesPage& page);

// What the status text says, as facts: the support report words them.
const GameFilesStatus& shown_status(const GameFilesPage& page);
// The game folder's edit while nothing is typed in it (a first start), else
// null: the focus starts there.
HWND empty_game_folder(const GameFilesPage& page);

}  // namespace qmr::win32
