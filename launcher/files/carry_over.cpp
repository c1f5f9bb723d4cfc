#include "launcher/files/carry_over.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "base/files.h"
#include "base/file_query.h"
#include "base/os.h"
#include "base/path.h"
#include "config/kv.h"
#include "config/settings.h"
#include "launcher/files/carry_over_marker.h"
#include "launcher/files/move_folder.h"
#include "texts/texts.h"

namespace qmr {

namespace {

Error fs_error(const std::error_code& ec) { return Error{os::error_text(ec)}; }

Error exists_already(const Path& p) { return Error{Message{Text::exists_already, {{"path", display_path(p)}}}}; }

std::optional<CarryOverSource> portable_sibling(const Path& dir, const Path& own_install) {
    if (!is_file_at(dir / "portable.txt")) return std::nullopt;
    if (!is_file_at(dir / "user" / "settings.txt")) return std::nullopt;
    if (!is_port_folder(dir)) return std::nullopt;
    if (canonical_path(dir) == canonical_path(own_install)) return std::nullopt;
    const Path user = dir / "user";
    return CarryOverSource{dir, user, user, user / "game", true};
}

Status create_folder(const Path& dir) {
    std::error_code ec;
    files::create_directories(dir, ec);
    if (ec) return fs_error(ec);
    return {};
}

// The source's game files, when this install has none and the settings name none.
Result<bool> point_at_source_games(const FolderLayout& current, const CarryOverSource& source) {
    // A settings.txt too large for the launcher to keep is not written over here either.
    std::error_code size_ec;
    if (const uintmax_t size = files::file_size(settings_file(current), size_ec); !size_ec && size > MAX_DOCUMENT_BYTES)
        return false;
    Settings settings = load_settings(settings_file(current)).settings;
    const Path game = source.game_root / "CUSA90001";
    const Path update = source.game_root / "CUSA90001-patch";
    if (settings.game_dir || !is_file_at(game / "eboot.bin") ||
        is_file_at(default_game_dir(current) / "eboot.bin"))
        return false;
    settings.game_dir = game;
    settings.update_dir = is_file_at(update / "eboot.bin") ? std::optional<Path>(update) : std::nullopt;
    // Nothing may have been copied (the source's settings were a link).
    if (Status made = create_folder(current.user_dir); !made) return made.error();
    if (Status saved = save_settings(settings_file(current), settings); !saved) return saved.error();
    return true;
}

// What copy_tree does with one item.
enum class ItemKind : uint8_t { Skipped, File, Folder };

// One copy or measurement of a tree: the folders it is inside of (to see a
// loop) and the bytes copied so far.
struct TreeWalk {
    std::vector<os::FileId> open_folders;
    uint64_t bytes = 0;
    const os::CopiedBytes* copied = nullptr;
    const CopyFileStep* copy_file = nullptr;  // os::copy_file when not set
    bool flush = false;                        // each copied file is flushed to the disk
};

// Links are never followed. A folder too deep, or one the walk is already
// inside of (reached again through a link the system shows as a plain
// folder), is left out. id is set for a folder to be entered.
Result<ItemKind> item_kind(const Path& p, size_t depth, const TreeWalk& walk, std::optional<os::FileId>& id) {
    if (os::is_link(p)) return ItemKind::Skipped;
    std::error_code ec;
    const files::file_status status = files::symlink_status(p, ec);
    if (ec) return fs_error(ec);
    if (!files::is_directory(status)) return ItemKind::File;
    if (depth > MAX_COPY_DEPTH) return ItemKind::Skipped;
    id = os::file_id(p);
    if (id && std::find(walk.open_folders.begin(), walk.open_folders.end(), *id) != walk.open_folders.end())
        return ItemKind::Skipped;
    return ItemKind::Folder;
}

Status copy_item(const Path& src, const Path& dst, size_t depth, TreeWalk& walk) {
    std::optional<os::FileId> id;
    const Result<ItemKind> kind = item_kind(src, depth, walk, id);
    if (!kind) return kind.error();
    if (*kind == ItemKind::Skipped) return {};
    if (anything_at(dst)) return exists_already(dst);

    if (*kind == ItemKind::File) {
        const uint64_t before = walk.bytes;
        os::CopiedBytes tell;
        if (walk.copied)
            tell = [&walk, before](uint64_t n) {
                walk.bytes = before + n;
                (*walk.copied)(walk.bytes);
            };
        const Status done = walk.copy_file ? (*walk.copy_file)(src, dst, tell) : os::copy_file(src, dst, tell);
        if (!done) return done;
        if (walk.flush) os::flush_file(dst);
        // The whole file is counted once it is there, whatever the system told.
        std::error_code size_ec;
        const uintmax_t size = files::file_size(dst, size_ec);
        walk.bytes = before + (size_ec ? 0 : static_cast<uint64_t>(size));
        if (walk.copied) (*walk.copied)(walk.bytes);
        return {};
    }

    if (Status made = create_folder(dst); !made) return made;
    if (id) walk.open_folders.push_back(*id);
    std::error_code ec;
    files::directory_iterator it(src, ec);
    for (const files::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const Path& entry = it->path();
        if (Status copied = copy_item(entry, dst / entry.filename(), depth + 1, walk); !copied) return copied;
    }
    if (id) walk.open_folders.pop_back();
    if (ec) return fs_error(ec);
    return {};
}

// The same walk as copy_item, adding up file sizes; errors count as nothing
// (the copy reports them).
uint64_t measure(const Path& src, size_t depth, TreeWalk& walk) {
    std::optional<os::FileId> id;
    const Result<ItemKind> kind = item_kind(src, depth, walk, id);
    if (!kind || *kind == ItemKind::Skipped) return 0;
    std::error_code ec;
    if (*kind == ItemKind::File) {
        const uintmax_t size = files::file_size(src, ec);
        return ec ? 0 : static_cast<uint64_t>(size);
    }
    if (id) walk.open_folders.push_back(*id);
    uint64_t total = 0;
    for (files::directory_iterator it(src, ec), end; !ec && it != end; it.increment(ec))
        total += measure(it->path(), depth + 1, walk);
    if (id) walk.open_folders.pop_back();
    return total;
}

// One user data item of the table as the carry-over copies it.
struct ItemCopy {
    Path src, dst, to_dir;
};

ItemCopy item_copy(const UserDataItem& item, const FolderLayout& current, const CarryOverSource& source) {
    const bool in_user = item.lives_in == DataFolder::User;
    const Path& from_dir = in_user ? source.user_dir : source.local_dir;
    const Path& to_dir = in_user ? current.user_dir : current.local_dir;
    const Path name = path_from_utf8(item.name);
    return {from_dir / name, to_dir / name, to_dir};
}

// The table's order with settings.txt moved to the end: while it is missing,
// a start that finds no marker still sees a fresh install.
std::vector<const UserDataItem*> copy_order() {
    std::vector<const UserDataItem*> order;
    for (const UserDataItem& item : USER_DATA_ITEMS)
        if (item.name != "settings.txt") order.push_back(&item);
    for (const UserDataItem& item : USER_DATA_ITEMS)
        if (item.name == "settings.txt") order.push_back(&item);
    return order;
}

Path temp_path(const Path& dst) {
    Path temp = dst;
    temp += path_from_utf8(CARRY_OVER_TEMP_SUFFIX);
    return temp;
}

// A temporary copy holds no links (copy_tree skips them), but a link of
// someone else's by that name is removed as the link alone, never through it.
Status remove_temp(const Path& temp) {
    std::error_code ec;
    if (os::is_link(temp))
        files::remove(temp, ec);
    else
        files::remove_all(temp, ec);
    if (ec) return fs_error(ec);
    return {};
}

// Carry-over never happens for a developer's source tree or with QMR_HOME set.
bool carry_over_allowed(const FolderLayout& layout) {
    if (layout.kind == LayoutKind::SourceTree) return false;
    const auto home = os::env_path("QMR_HOME");
    return !home || home->empty();
}

}  // namespace

uint64_t last_used_time(const Path& user_dir) {
    uint64_t newest = UNIX_EPOCH_TIME;
    bool any = false;
    for (const char* name : {"settings.txt", "saves"}) {
        if (const auto t = os::modification_time(user_dir / name)) {
            newest = any ? std::max(newest, *t) : *t;
            any = true;
        }
    }
    return newest;
}

std::optional<CarryOverSource> find_carry_over_source(const FolderLayout& layout) {
    if (!carry_over_allowed(layout)) return std::nullopt;

    std::vector<CarryOverSource> candidates;
    const Path& install = layout.install_dir;
    if (install.has_relative_path() && install.has_parent_path()) {
        std::error_code ec;
        for (files::directory_iterator it(install.parent_path(), ec), end; !ec && it != end; it.increment(ec))
            if (auto sibling = portable_sibling(it->path(), install)) candidates.push_back(std::move(*sibling));
    }
    if (layout.kind == LayoutKind::Portable) {
        const FolderLayout per_user = per_user_layout(install);
        if (is_file_at(settings_file(per_user)))
            candidates.push_back({per_user.user_dir, per_user.user_dir, per_user.local_dir, per_user.game_root, false});
    }

    // On equal times the later candidate wins: the per-user folders over a sibling.
    std::optional<CarryOverSource> best;
    uint64_t best_time = 0;
    for (CarryOverSource& c : candidates) {
        const uint64_t t = last_used_time(c.user_dir);
        if (!best || t >= best_time) {
            best_time = t;
            best = std::move(c);
        }
    }
    return best;
}

Result<CarryOverResult> carry_over(const FolderLayout& current_layout, const CarryOverSource& source,
                                   const CarryOverProgress& progress, const CopyFileStep& copy_file) {
    FolderLayout current = current_layout;
    if (current.kind == LayoutKind::PerUser && source.from_portable_sibling) {
        // The player ran the old version portable; this one follows suit.
        if (Status written = os::write_file_flushed(current.install_dir / "portable.txt", ""); !written)
            return written.error();
        current = layout_for_executable(current.install_dir / "qmr-launcher.exe");
    }

    // The items to take: those a carry-over cut short noted, or else those
    // this install lacks. What is to be copied is settled first, so that its
    // size is known before the first byte is copied.
    std::optional<CarryOverMarker> marker = read_carry_over_marker(current.user_dir);
    if (marker && !marker->names(source)) marker.reset();
    const bool resuming = marker.has_value();
    if (!resuming) {
        marker = CarryOverMarker{source.install_dir, source.user_dir, source.local_dir, source.game_root,
                                 source.from_portable_sibling, {}};
        for (const UserDataItem& item : USER_DATA_ITEMS) {
            const ItemCopy c = item_copy(item, current, source);
            // A link would be skipped by copy_tree; reporting it as carried
            // over would tell the player something that did not happen.
            if (anything_at(c.src) && !os::is_link(c.src) && !anything_at(c.dst)) marker->items.emplace_back(item.name);
        }
    }
    std::vector<ItemCopy> copies;
    for (const UserDataItem* item : copy_order()) {
        if (!marker->takes(item->name)) continue;
        const ItemCopy c = item_copy(*item, current, source);
        // Nothing in place is replaced, not even by a resumed carry-over.
        if (anything_at(c.src) && !os::is_link(c.src) && !anything_at(c.dst)) copies.push_back(c);
    }

    if (!copies.empty() && !resuming) {
        if (Status made = create_folder(current.user_dir); !made) return made.error();
        if (Status noted = write_carry_over_marker(current.user_dir, *marker); !noted) return noted.error();
    }
    uint64_t total = 0;
    if (progress) {
        for (const ItemCopy& c : copies) total += tree_size(c.src);
        progress(0, total);
    }

    uint64_t done = 0;
    for (const ItemCopy& c : copies) {
        if (Status made = create_folder(c.to_dir); !made) return made.error();
        // What an earlier, cut-short copy of this item left goes first.
        const Path temp = temp_path(c.dst);
        if (Status removed = remove_temp(temp); !removed) return removed.error();
        uint64_t item_bytes = 0;
        os::CopiedBytes tell;
        // Files that grew since they were measured must not push the bar past its end.
        if (progress)
            tell = [&](uint64_t n) {
                item_bytes = n;
                progress(std::min(done + n, total), total);
            };
        TreeWalk walk;
        walk.copied = tell ? &tell : nullptr;
        walk.copy_file = copy_file ? &copy_file : nullptr;
        walk.flush = true;
        if (Status copied = copy_item(c.src, temp, 0, walk); !copied) return copied.error();
        if (Status placed = os::rename_no_replace(temp, c.dst); !placed) return placed.error();
        done += item_bytes;
    }

    // The noted items in place now, each label once, in the table's order.
    std::vector<Text> labels;
    for (const UserDataItem& item : USER_DATA_ITEMS) {
        if (!marker->takes(item.name) || !anything_at(item_copy(item, current, source).dst)) continue;
        if (std::find(labels.begin(), labels.end(), item.label) == labels.end()) labels.emplace_back(item.label);
    }

    const Result<bool> pointed = point_at_source_games(current, source);
    // Every item is in place, pointed or not: a later start has nothing left to finish.
    if (resuming || !copies.empty()) {
        std::error_code removed;
        files::remove(current.user_dir / path_from_utf8(CARRY_OVER_MARKER), removed);
    }
    if (!pointed) return pointed.error();
    if (*pointed) labels.push_back(Text::data_game_folders);
    if (progress) progress(total, total);
    return CarryOverResult{std::move(current), std::move(labels)};
}

Status copy_tree(const Path& src, const Path& dst, const os::CopiedBytes& copied) {
    TreeWalk walk;
    walk.copied = copied ? &copied : nullptr;
    return copy_item(src, dst, 0, walk);
}

uint64_t tree_size(const Path& src) {
    TreeWalk walk;
    return measure(src, 0, walk);
}

StartupFolders prepare_folders() { return prepare_folders(os::executable_path()); }

StartupFolders prepare_folders(const Path& executable) {
    CarryOverPlan plan = plan_carry_over(executable);
    if (!plan.source) return {std::move(plan.layout), std::nullopt};
    return carry_over_outcome(executable, *plan.source, carry_over(plan.layout, *plan.source));
}

CarryOverPlan plan_carry_over(const Path& executable) {
    FolderLayout layout = layout_for_executable(executable);
    // A carry-over cut short is finished, whatever it already put in place.
    if (carry_over_allowed(layout))
        if (const auto marker = read_carry_over_marker(layout.user_dir)) return {std::move(layout), marker->source()};
    if (!user_folder_is_fresh(layout)) return {std::move(layout), std::nullopt};
    std::optional<CarryOverSource> source = find_carry_over_source(layout);
    return {std::move(layout), std::move(source)};
}

StartupFolders carry_over_outcome(const Path& executable, const CarryOverSource& source,
                                  Result<CarryOverResult> result) {
    const std::string from = display_path(source.install_dir);
    if (!result)
        return {layout_for_executable(executable),
                with_field(wrapped(Text::carry_over_failed, "error", result.error().message), "path", from)};
    if (result->labels.empty()) return {std::move(result->layout), std::nullopt};
    Message carried{Text::carried_over, {{"path", from}}, std::nullopt, "items"};
    for (const Text label : result->labels) carried.inner.push_back(Message{label});
    return {std::move(result->layout), std::move(carried)};
}

}  // namespace qmr
