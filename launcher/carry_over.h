// Taking the player's data along to a newly unpacked version of the port:
// when this install has none yet, copy it from the most recently used other
// install, without ever replacing anything that is already here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "launcher/folders.h"

namespace qmr {

namespace fs = std::filesystem;

// Another install's folders. For the per-user folders there is no install
// folder to name, so install_dir holds their user_dir: the folder the
// messages name.
struct CarryOverSource {
    fs::path install_dir;
    fs::path user_dir;
    fs::path local_dir;
    fs::path game_root;
    bool from_portable_sibling = false;
};

struct CarryOverResult {
    FolderLayout layout;  // to be used from now on (the install may have turned portable)
    // USER_DATA_ITEMS labels of what was copied, each once, then "game folders"
    // when the settings were pointed at the source's game folders.
    std::vector<std::string> labels;
};

// 1970-01-01 in 100-ns units since 1601: the time of a folder that was never used.
inline constexpr uint64_t UNIX_EPOCH_TIME = 116444736000000000ULL;

// The later of the modification times of folder\settings.txt and
// folder\saves (100-ns units since 1601); UNIX_EPOCH_TIME when neither exists.
uint64_t last_used_time(const fs::path& user_dir);

// The most recently used other install whose data this one may take: a
// portable install beside this one or, for a portable install, the per-user
// folders. Nothing for a source tree or when QMR_HOME is set. Anything that
// cannot be examined counts as absent.
std::optional<CarryOverSource> find_carry_over_source(const FolderLayout& layout);

// Copies the user data items this install lacks from the source and, when
// this install has no game files, points the settings at the source's.
// The first failure stops it; nothing already done is undone.
Result<CarryOverResult> carry_over(const FolderLayout& current, const CarryOverSource& source);

// Copies a file or a folder tree to dst, which must not exist yet. Links and
// junctions are skipped (their targets belong elsewhere); nothing existing is
// replaced; the first failure stops the copy.
Status copy_tree(const fs::path& src, const fs::path& dst);

// The folders the launcher runs with and the status line text of carrying
// data over, if there is one to show.
struct StartupFolders {
    FolderLayout layout;
    std::optional<std::string> status;
};

// Resolves the layout and, when this install has no user data yet, carries
// another install's data over. If carrying over fails, the layout is resolved
// again (it picks up a portable.txt already written).
StartupFolders prepare_folders();
StartupFolders prepare_folders(const fs::path& executable);

}  // namespace qmr
