/*
 * Prepares what the launcher shows and asks about the game's folders: typed text becomes a path,
 * paths become display text, and found languages become a list. Folders the player has chosen come
 * first; the default ones from FolderLayout count only while no game folder is chosen, and only if
 * they hold an eboot.bin. The functions change nothing on disk, and those that look at it do so
 * anew on each call. After a move, relocated works out where a folder inside the moved one now
 * lies.
 */
#include "launcher/model/game_files_model.h"

#include <algorithm>
#include <system_error>

#include "base/file_query.h"
#include "base/path.h"
#include "base/text.h"
#include "config/languages.h"
#include "launcher/files/game_files.h"
#include "texts/texts.h"

namespace qmr {

namespace {

// The last n characters (code points) of UTF-8 text.
std::string_view last_chars(std::string_view text, size_t n) {
    // Skips total - n characters, written as i + n < total because the unsigned difference would
    // wrap for a text shorter than n. With 5 characters and n = 2 it decodes three and returns the
    // last two; a shorter text is returned whole.
    const size_t total = utf8_length(text);
    size_t pos = 0;
    for (size_t i = 0; i + n < total; ++i) decode_utf8(text, pos);
    return text.substr(pos);
}

}  // namespace

// Windows Explorer's "Copy as path" puts quotes around a path, so they are taken off. White space
// goes first, or a blank after the closing quote would hide it. Text made only of blanks or quotes
// gives nothing.
std::optional<Path> folder_from_edit(std::string_view text) {
    std::string_view t = trim_white_space(text);
    while (!t.empty() && t.front() == '"') t.remove_prefix(1);
    while (!t.empty() && t.back() == '"') t.remove_suffix(1);
    if (t.empty()) return std::nullopt;
    return path_from_utf8(t);
}

std::optional<Path> picker_start_folder(std::string_view edit_text) {
    std::optional<Path> folder = folder_from_edit(edit_text);
    if (folder && !is_dir_at(*folder)) folder.reset();
    return folder;
}

std::string folder_edit_text(const std::optional<Path>& folder) {
    return folder ? display_path(*folder) : std::string();
}

InitialFolders initial_folders(const std::optional<Path>& game_dir, const std::optional<Path>& update_dir,
                               const FolderLayout& layout) {
    // A chosen game folder settles both: without an update folder the update stays empty, and the
    // default one is not looked for.
    if (game_dir) return {game_dir, update_dir};
    InitialFolders folders;
    if (is_file_at(default_game_dir(layout) / "eboot.bin")) folders.game = default_game_dir(layout);
    if (is_file_at(default_update_dir(layout) / "eboot.bin")) folders.update = default_update_dir(layout);
    return folders;
}

std::string shortened_path(const Path& path) {
    const std::string text = display_path(path);
    // A shortened path has 30 + 3 + 56 = 89 characters, so it never exceeds the limit of 90. Of a
    // path with 120 characters, the 34 in the middle are left out.
    if (utf8_length(text) <= 90) return text;
    return std::string(first_chars(text, 30)) + "..." + std::string(last_chars(text, 56));
}

std::string game_files_status(std::string_view status, const std::optional<Path>& other_version_folder) {
    if (!other_version_folder) return std::string(status);
    return text(Text::other_version_warning, {{"status", status}, {"folder", shortened_path(*other_version_folder)}});
}

std::string game_files_status(const GameFilesStatus& status) {
    if (status.lines.empty()) return std::string(text(Text::choose_game_folder));
    return game_files_status(worded_lines(status.lines), status.other_version_folder);
}

LanguageList language_list(const std::vector<FoundLanguage>& found, size_t setting) {
    LanguageList list;
    for (const FoundLanguage& f : found)
        list.entries.push_back({f.language, std::string(code_display_name(f.code))});
    // Without any found language the first four are offered, so the list is never empty.
    if (list.entries.empty())
        for (size_t i = 0; i < 4; ++i) list.entries.push_back({i, std::string(language_display_name(i))});
    const auto it = std::find_if(list.entries.begin(), list.entries.end(),
                                 [&](const LanguageEntry& e) { return e.language == setting; });
    // The current setting is always in the list, so opening the page can't seem to change it. If
    // it is 7 and only the four default entries exist, it is added as entry 4 and selected.
    if (it == list.entries.end()) {
        list.entries.push_back(
            {setting, text(Text::language_not_in_files, {{"language", language_display_name(setting)}})});
        list.selected = list.entries.size() - 1;
    } else {
        list.selected = static_cast<size_t>(it - list.entries.begin());
    }
    return list;
}

size_t language_of_entry(const LanguageList& list, long long index) {
    // No selection counts as the first entry; an index beyond the list gives language 0.
    if (index < 0) index = 0;
    const auto i = static_cast<size_t>(index);
    return i < list.entries.size() ? list.entries[i].language : 0;
}

std::vector<Path> trophy_test_folders(const std::optional<Path>& game_dir,
                                          const std::optional<Path>& update_dir, const FolderLayout& layout) {
    std::vector<Path> folders;
    // Chosen folders are taken without a look at the disk, and an update folder without a game
    // folder is ignored. The update folder stands before the game folder in both branches.
    if (game_dir) {
        if (update_dir) folders.push_back(*update_dir);
        folders.push_back(*game_dir);
        return folders;
    }
    if (is_file_at(default_update_dir(layout) / "eboot.bin")) folders.push_back(default_update_dir(layout));
    if (is_file_at(default_game_dir(layout) / "eboot.bin")) folders.push_back(default_game_dir(layout));
    return folders;
}

std::string move_question(const Path& install_dir, const std::vector<Path>& folders) {
    std::string list;
    for (size_t i = 0; i < folders.size(); ++i) {
        // The line break goes between folders only, so the list doesn't end in an empty line.
        if (i) list += '\n';
        list += display_path(folders[i]);
    }
    return text(Text::move_question, {{"path", display_path(install_dir)}, {"folders", list}});
}

std::string move_failed_text(const Path& folder, std::string_view error) {
    return text(Text::move_failed, {{"path", display_path(folder)}, {"error", error}});
}

Path relocated(const Path& folder, const Path& moved, const Path& target) {
    // Component by component, so D:\Port-0.7\game2 is not inside D:\Port-0.7\game.
    auto f = folder.begin();
    for (auto m = moved.begin(); m != moved.end(); ++m, ++f) {
        if (m->empty() && std::next(m) == moved.end()) break;  // a trailing separator
        // The end is tested before f is read, since folder may be shorter than moved. A folder
        // outside moved comes back unchanged.
        if (f == folder.end() || *f != *m) return folder;
    }
    // f now stands at the first component below moved. Moving C:\old to D:\new turns C:\old\game
    // into D:\new\game, and C:\old itself into D:\new. Empty components are skipped, as appending
    // one would only add a trailing separator.
    Path result = target;
    for (; f != folder.end(); ++f)
        if (!f->empty()) result /= *f;
    return result;
}

}  // namespace qmr
