/*
 * Lets the player choose the game and update folders, the language and the trophy key, and moves
 * folders found by find_other_version_folder into this installation. Checks and folder picks meet
 * in refresh, which judges the folders, fills the language list, saves complete folders and
 * updates the status, the move button and the play button. The edits hold what was typed while
 * w.settings holds what was last accepted, so the two may differ. build_game_files_page must come
 * first, since it creates the controls and stores their handles.
 */
#include "launcher/win32/game_files_page.h"

#include <commctrl.h>

#include <system_error>

#include "base/files.h"
#include "base/path.h"
#include "base/text.h"
#include "config/trophy.h"
#include "launcher/game_files.h"
#include "launcher/game_files_model.h"
#include "launcher/move_folder.h"
#include "texts/texts.h"
#include "launcher/help_texts.h"
#include "launcher/win32/accessibility.h"
#include "launcher/win32/launcher_window.h"

namespace qmr::win32 {

namespace {

constexpr DWORD EDIT_STYLE = WS_TABSTOP | ES_AUTOHSCROLL;

// The parameter has been moved from, so the text is made from the stored copy. The announcement
// follows the new text, not the old one.
void show_status(LauncherWindow& w, GameFilesStatus status) {
    w.game_files.status = std::move(status);
    set_window_text(w.game_files.status_text, game_files_status(w.game_files.status));
    announce_live_change(w.game_files.status_text);
}

// The temporary wide string lives until SendMessageW returns, which is long enough because the
// call is synchronous.
void set_cue_banner(HWND edit, std::string_view text, bool while_focused) {
    SendMessageW(edit, EM_SETCUEBANNER, while_focused, reinterpret_cast<LPARAM>(to_wide(text).c_str()));
}

// Remembers the folder so that refresh_language_list can fill the list again later. Without a
// folder no language counts as found, and language_list works from the setting alone.
void fill_languages(LauncherWindow& w, const std::optional<Path>& game_folder) {
    std::vector<FoundLanguage> found;
    w.game_files.language_folder = game_folder;
    if (game_folder)
        for (const LanguageFound& f : languages_present(*game_folder, ""))
            found.push_back({f.language, std::string(f.code)});
    // The entries are kept on the page because choose_language turns the combo's index back into a
    // language through them; list and combo must be filled together.
    const LanguageList& list = w.game_files.languages = language_list(found, w.settings.language);
    std::vector<std::string> names;
    for (const LanguageEntry& e : list.entries) names.push_back(e.name);
    fill_combo(w.game_files.language_list, names, list.selected);
}

// Incomplete folders are shown but not saved, so the settings keep the last complete pair. With
// save false, as at start-up, even complete folders are not written.
void refresh(LauncherWindow& w, const Path& game, const std::optional<Path>& update, bool save) {
    const FolderStatus status = folder_status(game, update);
    w.files_ok = status.complete;
    fill_languages(w, game);
    if (save && status.complete) {
        w.settings.game_dir = game;
        w.settings.update_dir = update;
        store_settings(w);
    }
    // The game folder is searched first and the update folder only if that gave nothing, so one
    // hit is enough to offer the move. A source tree never offers it.
    std::optional<Path> other;
    if (w.layout.kind != LayoutKind::SourceTree) {
        other = find_other_version_folder(game, w.layout.install_dir);
        if (!other && update) other = find_other_version_folder(*update, w.layout.install_dir);
    }
    w.game_files.other_version_folder = other;
    show_status(w, {status.lines, other});
    // Reads other_version_folder, and update_play_button comes after files_ok is set, so both
    // calls belong at the end.
    show_move_here(w);
    update_play_button(w);
}

// An empty game edit clears the status and files_ok but leaves the saved folders in the settings.
void check(LauncherWindow& w) {
    const auto game = folder_from_edit(window_text(w.game_files.game_edit));
    if (!game) {
        w.files_ok = false;
        show_status(w, {});
        update_play_button(w);
        return;
    }
    refresh(w, *game, folder_from_edit(window_text(w.game_files.update_edit)), true);
}

// The start folder is stored before the call because the default picker reads it from the page.
// Cancelling leaves the edit and the last result as they were; a chosen folder is checked at once.
void browse(LauncherWindow& w, HWND edit, std::string_view title) {
    w.game_files.picker_start = picker_start_folder(window_text(edit));
    const auto folder = w.game_files.pick(w.main_window, title);
    if (!folder) return;
    set_window_text(edit, display_path(*folder));
    check(w);
}

void browse_game(LauncherWindow& w) { browse(w, w.game_files.game_edit, text(Text::game_folder_title)); }
void browse_update(LauncherWindow& w) { browse(w, w.game_files.update_edit, text(Text::update_folder_title)); }

void choose_language(LauncherWindow& w) {
    const LRESULT index = SendMessageW(w.game_files.language_list, CB_GETCURSEL, 0, 0);
    // With no selection CB_GETCURSEL gives -1, which is handed to language_of_entry unchanged.
    w.settings.language = language_of_entry(w.game_files.languages, index);
    if (store_settings(w)) set_status(w, text(Text::saved));
}

// Works on the saved folders, not on the text in the edits, and tests both again, so the list may
// hold one or two folders. If neither qualifies, it ends without asking.
void move_here(LauncherWindow& w) {
    std::vector<Path> folders;
    for (const auto& folder : {w.settings.game_dir, w.settings.update_dir})
        if (folder && find_other_version_folder(*folder, w.layout.install_dir)) folders.push_back(*folder);
    if (folders.empty()) return;
    if (message_box(w.main_window, move_question(w.layout.install_dir, folders), MB_ICONQUESTION | MB_OKCANCEL) !=
        IDOK)
        return;
    for (const Path& folder : folders) {
        const Result<Path> moved = move_folder(folder, w.layout.install_dir);
        if (!moved) {
            message_box(w.main_window, move_failed_text(folder, moved.error().text), MB_ICONWARNING);
            // Leaves the loop but not the function: the edits and the check below must still show
            // a folder that was moved before the failure.
            break;
        }
        // Both settings go through relocated for each moved folder, whichever of them it came
        // from.
        if (w.settings.game_dir) w.settings.game_dir = relocated(*w.settings.game_dir, folder, *moved);
        if (w.settings.update_dir) w.settings.update_dir = relocated(*w.settings.update_dir, folder, *moved);
        // Saved after each move, so if the second folder fails, the settings already name the
        // first one's new place.
        store_settings(w);
    }
    set_window_text(w.game_files.game_edit, folder_edit_text(w.settings.game_dir));
    set_window_text(w.game_files.update_edit, folder_edit_text(w.settings.update_dir));
    check(w);
}

// An empty edit means removing the stored key. Otherwise the text is parsed, tried on the folders
// if there are some, and only then written, so a key that fails a step does not replace the stored
// one.
void save_key(LauncherWindow& w) {
    const std::string typed(trim_white_space(window_text(w.game_files.trophy_key_edit)));
    const Path key_file = trophy_key_file(w.layout);
    if (typed.empty()) {
        std::error_code ec;
        set_status(w, text(files::remove(key_file, ec) ? Text::key_removed : Text::paste_key));
        return;
    }
    const auto key = parse_trophy_key(typed);
    if (!key) {
        set_status(w, text(Text::not_a_key));
        return;
    }
    // With no folders to try it on, the key is saved all the same, and the final status says that
    // it is untested.
    const auto folders = trophy_test_folders(w.settings.game_dir, w.settings.update_dir, w.layout);
    if (!folders.empty()) {
        if (const Status verified = verify_trophy_key(folders, *key); !verified) {
            set_status(w, text(Text::key_not_saved, {{"reason", verified.error().text}}));
            return;
        }
    }
    if (const Status saved = save_trophy_key(w.layout.user_dir, *key); !saved) {
        set_status(w, text(Text::key_not_saved_write, {{"error", saved.error().text}}));
        return;
    }
    // Shows the key in the form trophy_key_text gives it, which is also how the page shows it at
    // the next start.
    set_window_text(w.game_files.trophy_key_edit, trophy_key_text(*key));
    set_status(w, text(folders.empty() ? Text::key_saved_untested : Text::key_saved_tested));
}

// In the order the player reads (and tabs through) them.
constexpr ControlRow ROWS[] = {
    {.kind = ControlKind::edit, .id = ID_GAME_FOLDER, .rect = {140, 60, 520, 24}, .style = EDIT_STYLE,
     .topic = HelpTopic::game_folder, .label = Text::game_folder_label, .label_rect = {16, 63, 120, 20},
     .role = FieldRole::folder_edit},
    {.kind = ControlKind::push_button, .id = ID_GAME_BROWSE, .text = Text::browse, .rect = {668, 59, 96, 26},
     .style = WS_TABSTOP, .topic = HelpTopic::game_browse, .on_command = on_click<browse_game>},
    {.kind = ControlKind::edit, .id = ID_UPDATE_FOLDER, .rect = {140, 96, 520, 24}, .style = EDIT_STYLE,
     .topic = HelpTopic::update_folder, .label = Text::update_folder_label, .label_rect = {16, 99, 120, 20},
     .role = FieldRole::folder_edit},
    {.kind = ControlKind::push_button, .id = ID_UPDATE_BROWSE, .text = Text::browse, .rect = {668, 95, 96, 26},
     .style = WS_TABSTOP, .topic = HelpTopic::update_browse, .on_command = on_click<browse_update>},
    {.kind = ControlKind::push_button, .id = ID_CHECK, .text = Text::check, .rect = {668, 132, 96, 28},
     .style = WS_TABSTOP, .topic = HelpTopic::check, .on_command = on_click<check>},
    // Shown only when there is a folder to move (show_move_here).
    {.kind = ControlKind::push_button, .id = ID_MOVE_HERE, .text = Text::move_here, .rect = {556, 132, 104, 28},
     .style = WS_TABSTOP, .topic = HelpTopic::move_here, .on_command = on_click<move_here>,
     .shown_by_page = false},
    // What Check found is read out.
    {.kind = ControlKind::label, .id = ID_GAME_STATUS, .rect = {16, 172, 748, 250}, .style = SS_NOPREFIX,
     .role = FieldRole::live_status},
    {.kind = ControlKind::combo, .id = ID_LANGUAGE, .rect = {140, 440, 260, 300},
     .style = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, .topic = HelpTopic::language,
     .label = Text::language_label, .label_rect = {16, 443, 120, 20}, .on_command = on_selection<choose_language>,
     .relayout_height = 200},
    {.kind = ControlKind::edit, .id = ID_TROPHY_KEY, .rect = {140, 478, 520, 24}, .style = EDIT_STYLE,
     .topic = HelpTopic::trophy_key, .label = Text::trophy_key_label, .label_rect = {16, 481, 120, 20},
     .role = FieldRole::trophy_key_edit},
    {.kind = ControlKind::push_button, .id = ID_SAVE_KEY, .text = Text::save_key, .rect = {668, 477, 96, 26},
     .style = WS_TABSTOP, .topic = HelpTopic::save_key, .on_command = on_click<save_key>},
};

}  // namespace

// The span stays valid for the whole run, because ROWS has static storage.
std::span<const ControlRow> game_files_rows() { return ROWS; }

void build_game_files_page(LauncherWindow& w) {
    GameFilesPage& p = w.game_files;
    // A picker set beforehand is kept. The default one holds a reference to the page, so the page
    // must not move in memory while it can be called.
    if (!p.pick)
        p.pick = [&p](HWND owner, std::string_view title) { return pick_folder(owner, title, p.picker_start); };
    const InitialFolders folders = initial_folders(w.settings.game_dir, w.settings.update_dir, w.layout);

    build_rows(w, GAME_FILES_PAGE, ROWS);
    // GetDlgItem finds direct children by id, so it must follow build_rows; an id without a
    // control would give null.
    const auto item = [&w](int id) { return GetDlgItem(w.main_window, id); };
    p.game_edit = item(ID_GAME_FOLDER);
    p.update_edit = item(ID_UPDATE_FOLDER);
    p.move_here_button = item(ID_MOVE_HERE);
    p.status_text = item(ID_GAME_STATUS);
    p.language_list = item(ID_LANGUAGE);
    p.trophy_key_edit = item(ID_TROPHY_KEY);
    set_window_text(p.game_edit, folder_edit_text(folders.game));
    set_window_text(p.update_edit, folder_edit_text(folders.update));
    // Shown while the edit has the focus too: a first start puts it there.
    set_cue_banner(p.game_edit, text(Text::game_folder_cue), true);
    set_cue_banner(p.update_edit, text(Text::update_folder_cue), true);
    const auto key = load_trophy_key(w.layout.user_dir);
    if (key) set_window_text(p.trophy_key_edit, trophy_key_text(*key));
    // With false the hint disappears as soon as the edit has the focus.
    set_cue_banner(p.trophy_key_edit, text(Text::trophy_key_cue), false);

    // Without a game folder there is nothing to judge, so the language list, the status and the
    // play button are set here instead of in refresh.
    if (!folders.game) {
        fill_languages(w, std::nullopt);
        show_status(w, {});
        update_play_button(w);
        return;
    }
    refresh(w, *folders.game, folders.update, false);
}

// The row is marked as not shown by the page, so this function alone decides: it needs both a
// folder to move and this page in front. Before the button exists it does nothing.
void show_move_here(LauncherWindow& w) {
    if (!w.game_files.move_here_button) return;
    ShowWindow(w.game_files.move_here_button,
               w.game_files.other_version_folder && w.current_page == GAME_FILES_PAGE ? SW_SHOW : SW_HIDE);
}

void refresh_language_list(LauncherWindow& w) {
    // A copy, because fill_languages assigns to this same member while its parameter is a
    // reference.
    const auto folder = w.game_files.language_folder;
    fill_languages(w, folder);
}

}  // namespace qmr::win32
