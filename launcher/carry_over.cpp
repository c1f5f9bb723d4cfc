#include "launcher/carry_over.h"

#include <algorithm>
#include <iterator>
#include <system_error>

#include "base/file_query.h"
#include "base/files.h"
#include "base/os.h"
#include "base/path.h"
#include "config/settings.h"
#include "launcher/move_folder.h"
#include "texts/texts.h"

namespace qmr {

namespace {

Error fs_error(const std::error_code& ec) { return Error{os::error_text(ec)}; }

Error exists_already(const Path& p) { return Error{text(Text::exists_already, {{"path", display_path(p)}})}; }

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
        if (Status done = os::copy_file(src, dst, tell); !done) return done;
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

// What was carried over, as the player reads it. The result names the items
// by their English labels, so that the copying thread makes no texts.
std::string shown_items(const std::vector<std::string>& labels) {
    static constexpr Text ITEM_TEXTS[] = {Text::data_settings,     Text::data_key_bindings, Text::data_saves,
                                          Text::data_save_backups, Text::data_shader_cache, Text::data_game_folders};
    std::string items;
    for (const std::string& label : labels) {
        const auto* id = std::find_if(std::begin(ITEM_TEXTS), std::end(ITEM_TEXTS),
                                      [&](Text t) { return english_text(t) == label; });
        append_list_item(items, id != std::end(ITEM_TEXTS) ? text(*id) : std::string_view(label));
    }
    return items;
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
    if (layout.kind == LayoutKind::SourceTree) return std::nullopt;
    if (auto home = os::env_path("QMR_HOME"); home && !home->empty()) return std::nullopt;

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
                                   const CarryOverProgress& progress) {
    FolderLayout current = current_layout;
    if (current.kind == LayoutKind::PerUser && source.from_portable_sibling) {
        // The player ran the old version portable; this one follows suit.
        if (Status written = os::write_file_flushed(current.install_dir / "portable.txt", ""); !written)
            return written.error();
        current = layout_for_executable(current.install_dir / "qmr-launcher.exe");
    }

    // What is to be copied is settled first, so that its size is known
    // before the first byte is copied.
    struct ItemCopy {
        Path src, dst, to_dir;
        std::string_view label;
    };
    std::vector<ItemCopy> copies;
    for (const UserDataItem& item : USER_DATA_ITEMS) {
        const bool in_user = item.lives_in == DataFolder::User;
        const Path& from_dir = in_user ? source.user_dir : source.local_dir;
        const Path& to_dir = in_user ? current.user_dir : current.local_dir;
        const Path name = path_from_utf8(item.name);
        const Path src = from_dir / name;
        const Path dst = to_dir / name;
        // A link would be skipped by copy_tree; reporting it as carried over
        // would tell the player something that did not happen.
        if (!anything_at(src) || os::is_link(src) || anything_at(dst)) continue;
        copies.push_back({src, dst, to_dir, item.label});
    }
    uint64_t total = 0;
    if (progress) {
        for (const ItemCopy& c : copies) total += tree_size(c.src);
        progress(0, total);
    }

    std::vector<std::string> labels;
    uint64_t done = 0;
    for (const ItemCopy& c : copies) {
        if (Status made = create_folder(c.to_dir); !made) return made.error();
        uint64_t item_bytes = 0;
        os::CopiedBytes tell;
        // Files that grew since they were measured must not push the bar past its end.
        if (progress)
            tell = [&](uint64_t n) {
                item_bytes = n;
                progress(std::min(done + n, total), total);
            };
        if (Status copied = copy_tree(c.src, c.dst, tell); !copied) return copied.error();
        done += item_bytes;
        if (std::find(labels.begin(), labels.end(), c.label) == labels.end()) labels.emplace_back(c.label);
    }

    const Result<bool> pointed = point_at_source_games(current, source);
    if (!pointed) return pointed.error();
    if (*pointed) labels.emplace_back(english_text(Text::data_game_folders));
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
    if (!user_folder_is_fresh(layout)) return {std::move(layout), std::nullopt};
    std::optional<CarryOverSource> source = find_carry_over_source(layout);
    return {std::move(layout), std::move(source)};
}

StartupFolders carry_over_outcome(const Path& executable, const CarryOverSource& source,
                                  Result<CarryOverResult> result) {
    const std::string from = display_path(source.install_dir);
    if (!result)
        return {layout_for_executable(executable),
                text(Text::carry_over_failed, {{"path", from}, {"error", result.error().text}})};
    if (result->labels.empty()) return {std::move(result->layout), std::nullopt};
    return {std::move(result->layout),
            text(Text::carried_over, {{"path", from}, {"items", shown_items(result->labels)}})};
}

}  // namespace qmr
