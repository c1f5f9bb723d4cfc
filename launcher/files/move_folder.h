// Finding a game folder that lies inside another version's install folder,
// and moving it out by a rename before the player deletes that old version.
#pragma once

#include <optional>

#include "base/path.h"
#include "base/result.h"

namespace qmr {

// The folder holds qmr-launcher.exe or qmr.exe as a regular file.
bool is_port_folder(const Path& folder);

// The system's canonical form (links resolved, absolute), or the path
// unchanged when it cannot be resolved. Drive paths lose the extended-length
// prefix so that the player reads C:\...; network paths keep it.
Path canonical_path(const Path& path);

// \\?\C:\... as C:\...; every other path unchanged (network paths, and names
// that are not valid Unicode, which may need the long form).
Path without_drive_prefix(const Path& path);

// The install folder of another version of the port that holds this game or
// update folder; nothing when the nearest install above it is this one or
// there is none.
std::optional<Path> find_other_version_folder(const Path& folder, const Path& install_dir);

// Moves the folder into destination by renaming it, so it works only within
// one drive and never copies or replaces anything. Returns the new path.
Result<Path> move_folder(const Path& folder, const Path& destination);

}  // namespace qmr
