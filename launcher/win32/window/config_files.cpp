/*
 * Keeps the window's settings and bindings in step with their two files. Loading ties each synced
 * file to its path and fills the window's values; the store functions write those values back and
 * put a failure in the status line. Reloading refreshes only the pages of a file that changed. A
 * reset treats the two files separately, so one can return to its defaults while the other stays
 * as it was. Loading comes first, since it sets the paths that the others use.
 */
#include "launcher/win32/window/config_files.h"

#include <system_error>

#include "base/files.h"
#include "base/os.h"
#include "base/path.h"
#include "launcher/win32/window/launcher_window.h"
#include "texts/texts.h"

namespace qmr::win32 {

namespace {

bool report_save(LauncherWindow& w, const Path& path, const Status& saved) {
    if (!saved) set_status(w, text(Text::save_failed, {{"path", display_path(path)}, {"error", words(saved.error())}}));
    return saved.ok();
}

// Moves the file to its .bak; a missing file needs none. The error when the
// backup cannot be made: the file is then left exactly as it is.
std::optional<std::string> keep_backup(const Path& file) {
    std::error_code ec;
    if (!files::exists(file, ec)) return std::nullopt;
    Path backup = file;
    // Appended to the whole name, so settings.txt becomes settings.txt.bak.
    backup += ".bak";
    const Status moved = os::replace_file(file, backup);
    if (moved) return std::nullopt;
    return text(Text::backup_failed, {{"path", display_path(backup)}, {"error", words(moved.error())}});
}

}  // namespace

bool store_settings(LauncherWindow& w) {
    return report_save(w, w.settings_on_disk.path(), w.settings_on_disk.save(w.settings));
}

bool store_bindings(LauncherWindow& w) {
    return report_save(w, w.bindings_on_disk.path(), w.bindings_on_disk.save(w.bindings));
}

std::optional<Message> load_config_files(LauncherWindow& w) {
    w.settings_on_disk = SyncedFile<SettingsFormat>(settings_file(w.layout));
    w.bindings_on_disk = SyncedFile<BindingsFormat>(bindings_file(w.layout));
    auto settings = w.settings_on_disk.load();
    auto bindings = w.bindings_on_disk.load();
    w.settings = std::move(settings.values);
    w.bindings = std::move(bindings.values);
    // When both files have a problem, only the one with the settings is returned.
    if (settings.problem) return settings.problem;
    return bindings.problem;
}

void reload_config_files(LauncherWindow& w) {
    if (w.settings_on_disk.reload(w.settings)) {
        refresh_display_page(w);
        refresh_language_list(*w.host, w.game_files);
    }
    if (w.bindings_on_disk.reload(w.bindings)) refresh_controls_page(w);
}

void reset_settings(LauncherWindow& w) {
    if (message_box(w.main_window, text(Text::reset_question), MB_ICONQUESTION | MB_OKCANCEL) != IDOK) return;
    // Each file is reset only once its backup exists: the question promised it.
    const auto settings_kept = keep_backup(w.settings_on_disk.path());
    const auto bindings_kept = keep_backup(w.bindings_on_disk.path());
    bool saved = true;
    // These optionals hold the backup's error: an empty one lets the reset go ahead, also when
    // there was no file to back up.
    if (!settings_kept) {
        w.settings_on_disk.moved_away();
        // The two folders outlive the reset; every other setting returns to its default.
        const auto game_dir = w.settings.game_dir;
        const auto update_dir = w.settings.update_dir;
        w.settings = default_settings();
        w.settings.game_dir = game_dir;
        w.settings.update_dir = update_dir;
        saved = store_settings(w) && saved;
        refresh_display_page(w);
    }
    if (!bindings_kept) {
        w.bindings_on_disk.moved_away();
        w.bindings = default_bindings();
        // The save stands left of the &&, so the bindings are written even when saving the
        // settings failed, and that earlier failure still keeps the result false.
        saved = store_bindings(w) && saved;
        refresh_controls_page(w);
    }
    if (!saved) return;  // the failed save has said so
    if (settings_kept && bindings_kept)
        set_status(w, text(Text::reset_nothing, {{"problem", *settings_kept}}));
    else if (settings_kept)
        set_status(w, text(Text::reset_only_bindings, {{"problem", *settings_kept}}));
    else if (bindings_kept)
        set_status(w, text(Text::reset_only_display, {{"problem", *bindings_kept}}));
    else
        set_status(w, text(Text::settings_reset));
}

}  // namespace qmr::win32
