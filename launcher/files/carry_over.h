// Taking the player's data along to a newly unpacked version of the port:
// when this install has none yet, copy it from the most recently used other
// install, without ever replacing anything that is already here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/os.h"
#include "base/path.h"
#include "base/result.h"
#include "launcher/files/folders.h"

namespace qmr {

// Another install's folders. For the per-user folders there is no install
// folder to name, so install_dir holds their user_dir: the folder the
// messages name.
struct CarryOverSource {
    Path install_dir;
    Path user_dir;
    Path local_dir;
    Path game_root;
    bool from_portable_sibling = false;
};

struct CarryOverResult {
    FolderLayout layout;  // to be used from now on (the install may have turned portable)
    // The USER_DATA_ITEMS labels of what was copied, each once, then
    // Text::data_game_folders when the settings were pointed at the source's
    // game folders. Texts are made by whoever shows them, not by the copying
    // thread.
    std::vector<Text> labels;
};

// 1970-01-01 in 100-ns units since 1601: the time of a folder that was never used.
inline constexpr uint64_t UNIX_EPOCH_TIME = 116444736000000000ULL;

// The later of the modification times of folder\settings.txt and
// folder\saves (100-ns units since 1601); UNIX_EPOCH_TIME when neither exists.
uint64_t last_used_time(const Path& user_dir);

// The most recently used other install whose data this one may take: a
// portable install beside this one or, for a portable install, the per-user
// folders. Nothing for a source tree or when QMR_HOME is set. Anything that
// cannot be examined counts as absent.
std::optional<CarryOverSource> find_carry_over_source(const FolderLayout& layout);

// Each item is copied under its name with this added, beside where it goes,
// and renamed into place once it is whole: a name of ours never holds half
// a file or half a folder.
inline constexpr std::string_view CARRY_OVER_TEMP_SUFFIX = ".carrying-over";

// Copies one file as os::copy_file does. Tests stand in for it to cut a
// carry-over short where a power cut or a killed launcher might.
using CopyFileStep = std::function<Status(const Path& from, const Path& to, const os::CopiedBytes& copied)>;

// Told the bytes copied so far and the bytes of everything to be copied,
// which is known before the first byte is; on the copying thread.
using CarryOverProgress = std::function<void(uint64_t copied, uint64_t total)>;

// Copies the user data items this install lacks from the source and, when
// this install has no game files, points the settings at the source's.
// settings.txt comes last, as its presence tells later starts that this
// install has data of its own. The carry-over is noted first in
// CARRY_OVER_MARKER (launcher/files/carry_over_marker.h), and the note is removed
// at the end; finding it, the next call for the same source finishes what
// this one began, copying only the noted items that are still missing. The first failure stops it;
// nothing already done is undone. A successful carry-over tells progress the
// total last.
Result<CarryOverResult> carry_over(const FolderLayout& current, const CarryOverSource& source,
                                   const CarryOverProgress& progress = {}, const CopyFileStep& copy_file = {});

// Folders nested deeper than this below a copied folder are left out, with
// all they hold. Nothing a player keeps goes that deep, but a link loop that
// the system shows as a plain folder (Wine does) would go on for ever.
inline constexpr size_t MAX_COPY_DEPTH = 64;

// Copies a file or a folder tree to dst, which must not exist yet. Links and
// junctions are skipped (their targets belong elsewhere), and so are folders
// deeper than MAX_COPY_DEPTH and folders that are one of the folders being
// copied (a loop); nothing existing is replaced; the first failure stops the
// copy. copied is told the bytes of the whole tree copied so far.
Status copy_tree(const Path& src, const Path& dst, const os::CopiedBytes& copied = {});

// The bytes copy_tree would copy from src: the sizes of the files it takes.
// What cannot be examined counts as nothing.
uint64_t tree_size(const Path& src);

// The folders the launcher runs with and, if there is one to show, what the
// status line says of carrying data over.
struct StartupFolders {
    FolderLayout layout;
    std::optional<Message> status;
};

// Resolves the layout and, when this install has no user data yet or a
// carry-over into it was cut short, carries another install's data over. If
// carrying over fails, the layout is resolved again (it picks up a
// portable.txt already written).
StartupFolders prepare_folders();
StartupFolders prepare_folders(const Path& executable);

// prepare_folders in two steps, for a caller that copies on another thread.
// First the layout and the source to take from: the one a cut-short
// carry-over noted, or else, when this install is fresh, the one found.
struct CarryOverPlan {
    FolderLayout layout;
    std::optional<CarryOverSource> source;
};
CarryOverPlan plan_carry_over(const Path& executable);

// Then, from what carry_over gave for that plan's source, the folders to run
// with and the status line text.
StartupFolders carry_over_outcome(const Path& executable, const CarryOverSource& source,
                                  Result<CarryOverResult> result);

}  // namespace qmr
