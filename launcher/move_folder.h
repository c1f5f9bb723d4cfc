// Finding a game folder that lies inside another version's install folder,
// and moving it out by a rename before the player deletes that old version.
#pragma once

#include <filesystem>
#include <optional>

#include "base/result.h"

namespace qmr {

namespace fs = std::filesystem;

// The folder holds qmr-launcher.exe or qmr.exe as a regular file.
bool is_port_folder(const fs::path& folder);

// The system's canonical form (links resolved, absolute), or the path
// unchanged when it cannot be resolved. Drive paths lose the extended-length
// prefix so that the player reads C:\...; network paths keep it.
fs::path canonical_path(const fs::path& path);

// \\?\C:\... as C:\...; every other path unchanged (network paths, and names
// that are not valid Unicode, which may need the long form).
fs::path without_drive_prefix(const fs::path& path);

// The install folder of another version of the port that holds this game or
// update folder; nothing when the nearest install above it is this one or
// there is none.
std::optional<fs::path> find_other_version_folder(const fs::path& folder, const fs::path& install_dir);

// Moves the folder into destination by renaming it, so it works only within
// one drive and never copies or replaces anything. Returns the new path.
Result<fs::path> move_folder(const fs::path& folder, const fs::path& destination);

}  // namespace qmr
