// What the Game files page shows and stores, apart from the controls: folder
// edits, the Language list, the other-version warning, Move here and Save key.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "launcher/files/folders.h"
#include "texts/message.h"

namespace qmr {

// A folder edit's text: white space trimmed, then double quotes at both
// ends; nothing when that leaves nothing.
std::optional<Path> folder_from_edit(std::string_view text);

// Where the folder picker opens for an edit: the edit's folder when it is
// one; nothing (the picker's own choice) otherwise.
std::optional<Path> picker_start_folder(std::string_view edit_text);

// The path text for an edit (empty for none).
std::string folder_edit_text(const std::optional<Path>& folder);

// The folders the page opens with: the saved ones, or else the default
// folders that hold an eboot.bin (each on its own).
struct InitialFolders {
    std::optional<Path> game;
    std::optional<Path> update;
};
InitialFolders initial_folders(const std::optional<Path>& game_dir, const std::optional<Path>& update_dir,
                               const FolderLayout& layout);

// A path of more than 90 characters as its first 30, "..." and its last 56.
std::string shortened_path(const Path& path);

// The status text, with the warning about another version's folder if any.
std::string game_files_status(std::string_view status, const std::optional<Path>& other_version_folder);

// What the Game files page's status says, kept as facts so that the page
// words it in the player's language and the support report in English.
struct GameFilesStatus {
    // The folders' lines (folder_status); none while there is no game
    // folder to check.
    std::vector<Message> lines;
    std::optional<Path> other_version_folder;
};
// In text()'s language; without lines, "Choose the game folder." alone.
std::string game_files_status(const GameFilesStatus& status);

struct LanguageEntry {
    size_t language;   // index into LANGUAGES
    std::string name;  // as the list shows it
};

struct LanguageList {
    std::vector<LanguageEntry> entries;
    size_t selected = 0;
};

// found: (language, archive code) pairs from the game folder, in table order.
struct FoundLanguage {
    size_t language;
    std::string code;
};
LanguageList language_list(const std::vector<FoundLanguage>& found, size_t setting);

// The language an entry of the list stands for (a negative or unknown index
// falls back as the page does).
size_t language_of_entry(const LanguageList& list, long long index);

// Where Save key tests the key: the saved folders (update first), or else the
// default folders that hold an eboot.bin (update first).
std::vector<Path> trophy_test_folders(const std::optional<Path>& game_dir,
                                          const std::optional<Path>& update_dir, const FolderLayout& layout);

// "Move these folders into this version's folder (...)?..."
std::string move_question(const Path& install_dir, const std::vector<Path>& folders);
// "Could not move {folder}: {error}..."
std::string move_failed_text(const Path& folder, std::string_view error);

// A saved folder after `moved` went to `target`: the same place under the new
// path when it lay inside (or was) the moved folder, else unchanged.
Path relocated(const Path& folder, const Path& moved, const Path& target);

}  // namespace qmr
