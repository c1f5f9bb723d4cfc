#include "launcher/carry_over.h"

#include <algorithm>
#include <system_error>

#include "base/os.h"
#include "base/path.h"
#include "config/settings.h"
#include "launcher/move_folder.h"

namespace qmr {

namespace {

bool is_file_at(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Examined without following links. An item that cannot be examined for any
// reason other than its absence still counts as there: it must not be replaced.
bool exists_here(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
}

Error fs_error(const std::error_code& ec) { return Error{os::error_text(ec)}; }

Error exists_already(const fs::path& p) { return Error{display_path(p) + " exists already"}; }

std::optional<CarryOverSource> portable_sibling(const fs::path& dir, const fs::path& own_install) {
    if (!is_file_at(dir / "portable.txt")) return std::nullopt;
    if (!is_file_at(dir / "user" / "settings.txt")) return std::nullopt;
    if (!is_port_folder(dir)) return std::nullopt;
    if (canonical_path(dir) == canonical_path(own_install)) return std::nullopt;
    const fs::path user = dir / "user";
    return CarryOverSource{dir, user, user, user / "game", true};
}

Status create_folder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return fs_error(ec);
    return {};
}

// The source's game files, when this install has none and the settings name none.
Result<bool> point_at_source_games(const FolderLayout& current, const CarryOverSource& source) {
    Settings settings = load_settings(settings_file(current)).settings;
    const fs::path game = source.game_root / "CUSA90001";
    const fs::path update = source.game_root / "CUSA90001-patch";
    if (settings.game_dir || !is_file_at(game / "eboot.bin") ||
        is_file_at(default_game_dir(current) / "eboot.bin"))
        return false;
    settings.game_dir = game;
    settings.update_dir = is_file_at(update / "eboot.bin") ? std::optional<fs::path>(update) : std::nullopt;
    // Nothing may have been copied (the source's settings were a link).
    if (Status made = create_folder(current.user_dir); !made) return made.error();
    if (Status saved = save_settings(settings_file(current), settings); !saved) return saved.error();
    return true;
}

std::string joined(const std::vector<std::string>& labels) {
    std::string text;
    for (const std::string& label : labels) {
        if (!text.empty()) text += ", ";
        text += label;
    }
    return text;
}

}  // namespace

uint64_t last_used_time(const fs::path& user_dir) {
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
    const fs::path& install = layout.install_dir;
    if (install.has_relative_path() && install.has_parent_path()) {
        std::error_code ec;
        for (fs::directory_iterator it(install.parent_path(), ec), end; !ec && it != end; it.increment(ec))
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

Result<CarryOverResult> carry_over(const FolderLayout& current_layout, const CarryOverSource& source) {
    FolderLayout current = current_layout;
    if (current.kind == LayoutKind::PerUser && source.from_portable_sibling) {
        // The player ran the old version portable; this one follows suit.
        if (Status written = os::write_file_flushed(current.install_dir / "portable.txt", ""); !written)
            return written.error();
        current = layout_for_executable(current.install_dir / "qmr-launcher.exe");
    }

    std::vector<std::string> labels;
    for (const UserDataItem& item : USER_DATA_ITEMS) {
        const bool in_user = item.lives_in == DataFolder::User;
        const fs::path& from_dir = in_user ? source.user_dir : source.local_dir;
        const fs::path& to_dir = in_user ? current.user_dir : current.local_dir;
        const fs::path name = path_from_utf8(item.name);
        const fs::path src = from_dir / name;
        const fs::path dst = to_dir / name;
        // A link would be skipped by copy_tree; reporting it as carried over
        // would tell the player something that did not happen.
        if (!exists_here(src) || os::is_link(src) || exists_here(dst)) continue;
        if (Status made = create_folder(to_dir); !made) return made.error();
        if (Status copied = copy_tree(src, dst); !copied) return copied.error();
        if (std::find(labels.begin(), labels.end(), item.label) == labels.end()) labels.emplace_back(item.label);
    }

    const Result<bool> pointed = point_at_source_games(current, source);
    if (!pointed) return pointed.error();
    if (*pointed) labels.emplace_back("game folders");
    return CarryOverResult{std::move(current), std::move(labels)};
}

Status copy_tree(const fs::path& src, const fs::path& dst) {
    if (os::is_link(src)) return {};
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(src, ec);
    if (ec) return fs_error(ec);
    if (exists_here(dst)) return exists_already(dst);

    if (!fs::is_directory(status)) return os::copy_file(src, dst);

    if (Status made = create_folder(dst); !made) return made;
    fs::directory_iterator it(src, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const fs::path& entry = it->path();
        if (Status copied = copy_tree(entry, dst / entry.filename()); !copied) return copied;
    }
    if (ec) return fs_error(ec);
    return {};
}

StartupFolders prepare_folders() { return prepare_folders(os::executable_path()); }

StartupFolders prepare_folders(const fs::path& executable) {
    FolderLayout layout = layout_for_executable(executable);
    if (!user_folder_is_fresh(layout)) return {std::move(layout), std::nullopt};
    const std::optional<CarryOverSource> source = find_carry_over_source(layout);
    if (!source) return {std::move(layout), std::nullopt};

    Result<CarryOverResult> result = carry_over(layout, *source);
    const std::string from = display_path(source->install_dir);
    if (!result)
        return {layout_for_executable(executable), "Could not carry over " + from + ": " + result.error().text};
    if (result->labels.empty()) return {std::move(result->layout), std::nullopt};
    return {std::move(result->layout), "Carried over from " + from + ": " + joined(result->labels) + "."};
}

}  // namespace qmr
