/*
 * Works out the port's folders from the launcher's own path, then derives single files and folders
 * from that result. The rules are tried in a fixed order and the first match decides: QMR_HOME,
 * portable.txt, a source tree, and last the per-user folders. The paths are only computed here; no
 * folder is created.
 */
#include "launcher/files/folders.h"

#include <system_error>

#include "base/file_query.h"
#include "base/files.h"
#include "base/os.h"

namespace qmr {

namespace {

// User and local data share one folder here, so names must not clash between the two.
FolderLayout single_folder(Path install_dir, const Path& folder, LayoutKind kind) {
    return FolderLayout{std::move(install_dir), folder, folder, folder / "game", kind};
}

}  // namespace

Path settings_file(const FolderLayout& l) { return l.user_dir / "settings.txt"; }
Path bindings_file(const FolderLayout& l) { return l.user_dir / "input.txt"; }
Path trophy_key_file(const FolderLayout& l) { return l.user_dir / "trophy-key.txt"; }
Path running_marker(const FolderLayout& l) { return l.local_dir / "running.txt"; }
Path logs_dir(const FolderLayout& l) {
    return l.local_dir / (l.kind == LayoutKind::SourceTree ? "runs" : "logs");
}
Path default_game_dir(const FolderLayout& l) { return l.game_root / "CUSA90001"; }
Path default_update_dir(const FolderLayout& l) { return l.game_root / "CUSA90001-patch"; }

FolderLayout resolve_layout() { return layout_for_executable(os::executable_path()); }

FolderLayout layout_for_executable(const Path& executable) {
    // A bare root or a plain name has no folder of its own.
    Path install_dir;
    if (executable.has_relative_path() && executable.has_parent_path())
        install_dir = executable.parent_path();

    // A QMR_HOME that is set but empty counts as not set.
    if (auto home = os::env_path("QMR_HOME"); home && !home->empty())
        return single_folder(install_dir, *home, LayoutKind::Portable);

    if (is_file_at(install_dir / "portable.txt"))
        return single_folder(install_dir, install_dir / "user", LayoutKind::Portable);

    // The release file stops the climb, so a release unpacked somewhere inside a checkout does not
    // take over the checkout's data.
    if (!is_file_at(install_dir / "qmr-release.txt") && !install_dir.empty()) {
        for (Path dir = install_dir;; dir = dir.parent_path()) {
            if (is_dir_at(dir / SOURCE_TREE_LOCAL) && is_file_at(dir / SOURCE_TREE_MANIFEST) &&
                is_dir_at(dir / SOURCE_TREE_PACKAGES))
                return single_folder(install_dir, dir / SOURCE_TREE_LOCAL, LayoutKind::SourceTree);
            // The parent of a root is the root itself, so without this the loop would never end.
            if (!dir.has_relative_path() || !dir.has_parent_path()) break;
        }
    }
    return per_user_layout(install_dir);
}

FolderLayout per_user_layout(const Path& install_dir) {
    FolderLayout l;
    l.install_dir = install_dir;
    l.user_dir = os::env_path("APPDATA").value_or(install_dir) / "QMR";
    l.local_dir = os::env_path("LOCALAPPDATA").value_or(install_dir) / "QMR";
    l.game_root = l.local_dir / "game";
    l.kind = LayoutKind::PerUser;
    return l;
}

bool user_folder_is_fresh(const FolderLayout& layout) {
    if (anything_at(layout.user_dir / "settings.txt")) return false;
    if (anything_at(layout.user_dir / "input.txt")) return false;
    std::error_code ec;
    files::directory_iterator it(layout.user_dir / "saves", ec);
    // A saves folder that cannot be opened, such as one not yet created, counts as empty.
    if (ec) return true;
    return it == files::directory_iterator();
}

}  // namespace qmr
