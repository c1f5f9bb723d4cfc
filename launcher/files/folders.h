// Where the port's files and the player's data live. Decided once at start-up
// from the launcher's location, two marker files and three variables.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/path.h"
#include "texts/texts.h"

namespace qmr {

enum class LayoutKind : uint8_t {
    SourceTree = 0,  // running from a developer's checkout: logs go to "runs"
    Portable = 1,    // QMR_HOME or portable.txt: everything in one folder
    PerUser = 2,     // APPDATA and LOCALAPPDATA
};

struct FolderLayout {
    Path install_dir;
    Path user_dir;
    Path local_dir;
    Path game_root;
    LayoutKind kind = LayoutKind::PerUser;
};

Path settings_file(const FolderLayout& layout);
Path bindings_file(const FolderLayout& layout);
Path trophy_key_file(const FolderLayout& layout);
Path running_marker(const FolderLayout& layout);
Path logs_dir(const FolderLayout& layout);
Path default_game_dir(const FolderLayout& layout);
Path default_update_dir(const FolderLayout& layout);

enum class DataFolder : uint8_t { User, Local };

struct UserDataItem {
    std::string_view name;
    Text label;  // what the carry-over message calls it
    DataFolder lives_in;
};

// In carry-over order; the two shader cache files share one label.
inline constexpr std::array<UserDataItem, 6> USER_DATA_ITEMS{{
    {"settings.txt", Text::data_settings, DataFolder::User},
    {"input.txt", Text::data_key_bindings, DataFolder::User},
    {"saves", Text::data_saves, DataFolder::User},
    {"save-backups", Text::data_save_backups, DataFolder::User},
    {"pipeline-cache.bin", Text::data_shader_cache, DataFolder::Local},
    {"pipeline-manifest.bin", Text::data_shader_cache, DataFolder::Local},
}};

// A developer's checkout is recognised by these three side by side; "local"
// is ignored by git and holds the developer's user data.
inline constexpr std::string_view SOURCE_TREE_LOCAL = "local";
inline constexpr std::string_view SOURCE_TREE_MANIFEST = "CMakeLists.txt";
inline constexpr std::string_view SOURCE_TREE_PACKAGES = "launcher";

FolderLayout resolve_layout();
FolderLayout layout_for_executable(const Path& executable);
FolderLayout per_user_layout(const Path& install_dir);

// True when this install has no settings, no bindings and no saves yet.
bool user_folder_is_fresh(const FolderLayout& layout);

}  // namespace qmr
