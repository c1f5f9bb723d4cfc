/*
 * Lets the player choose the game and update folders, the language and the trophy key, and shows
 * what was found in the folders. The table of rows ties each button and the language list to a
 * handler, which works on the page's state and on the host's settings. Typed, picked and moved
 * folders meet in check, which reads both edits and hands them to refresh; that fills the language
 * list, saves complete folders, sets the status text and reports to the host whether the files are
 * complete. Building the page has to come first, since it stores the window handles the other
 * functions use.
 */
#include "launcher/win32/pages/game_files_page.h"

#include <commctrl.h>

#include <system_error>

#include "base/files.h"
#include "base/path.h"
#include "base/text.h"
#include "config/trophy.h"
#include "launcher/files/game_files.h"
#include "launcher/model/game_files_model.h"
#include "launcher/files/move_folder.h"
#include "texts/texts.h"
#include "launcher/model/help_texts.h"
#include "launcher/win32/controls/accessibility.h"

namespace qmr::win32 {

namespace {

constexpr DWORD EDIT_STYLE = WS_TABSTOP | ES_AUTOHSCROLL;

// The facts are kept in the page before the text is made from them, so the window and shown_status
// agree. The announcement comes last because the new text must already be in the control when it
// is read out.
void show_status(GameFilesPage& page, GameFilesStatus status) {
    page.status = std::move(status);
    set_window_text(page.status_text, game_files_status(page.status));
    announce_live_change(page.status_text);
}

// The wide string is a temporary that lives until the end of the statement. That is long enough
// because SendMessageW returns only after the edit has handled the message; a posted message would
// arrive with a dangling pointer.
void set_cue_banner(HWND edit, std::string_view text, bool while_focused) {
    SendMessageW(edit, EM_SETCUEBANNER, while_focused, reinterpret_cast<LPARAM>(to_wide(text).c_str()));
}

// Records the folder as well as the entries, so that refresh_language_list can fill the list again
// without reading the edit. Without a folder the list is made from no found languages and the
// language in the settings.
void fill_languages(PageHost& host, GameFilesPage& page, const std::optional<Path>& game_folder) {
    std::vector<FoundLanguage> found;
    page.language_folder = game_folder;
    if (game_folder)
        for (const LanguageFound& f : languages_present(*game_folder, ""))
            found.push_back({f.language, std::string(f.code)});
    // The combo gets its names in the order of these entries, which lets choose_language turn a
    // selected index back into a language. Entries and combo must therefore be replaced together.
    const LanguageList& list = page.languages = language_list(found, host.settings().language);
    std::vector<std::string> names;
    for (const LanguageEntry& e : list.entries) names.push_back(e.name);
    fill_combo(page.language_list, names, list.selected);
}

// With save set, the folders reach the settings only when the check finds them complete, so a
// mistyped path leaves the last good pair in place. An absent update folder is stored too, which
// clears an earlier one.
void refresh(PageHost& host, GameFilesPage& page, const Path& game, const std::optional<Path>& update, bool save) {
    const FolderStatus status = folder_status(game, update);
    fill_languages(host, page, game);
    if (save && status.complete) {
        host.settings().game_dir = game;
        host.settings().update_dir = update;
        host.store_settings();
    }
    const FolderLayout& layout = host.layout();
    std::optional<Path> other;
    if (layout.kind != LayoutKind::SourceTree) {
        other = find_other_version_folder(game, layout.install_dir);
        // The game folder is asked first, and the update folder counts only when the game folder
        // gives no match.
        if (!other && update) other = find_other_version_folder(*update, layout.install_dir);
    }
    page.other_version_folder = other;
    show_status(page, {status.lines, other});
    // Reads other_version_folder, so it has to follow the assignment above.
    show_move_here(host, page);
    host.files_checked(status.complete);
}

void check(PageHost& host, GameFilesPage& page) {
    const auto game = folder_from_edit(window_text(page.game_edit));
    if (!game) {
        show_status(page, {});
        host.files_checked(false);
        return;
    }
    refresh(host, page, *game, folder_from_edit(window_text(page.update_edit)), true);
}

// Sets picker_start before calling pick, because the default picker takes its starting folder from
// the page and not from an argument. A cancelled picker leaves the edit and the settings as they
// were; a chosen folder is written into the edit first, since check reads it from there.
void browse(PageHost& host, GameFilesPage& page, HWND edit, std::string_view title) {
    page.picker_start = picker_start_folder(window_text(edit));
    const auto folder = page.pick(host.owner(), title);
    if (!folder) return;
    set_window_text(edit, display_path(*folder));
    check(host, page);
}

void browse_game(PageHost& host, GameFilesPage& page) {
    browse(host, page, page.game_edit, text(Text::game_folder_title));
}
void browse_update(PageHost& host, GameFilesPage& page) {
    browse(host, page, page.update_edit, text(Text::update_folder_title));
}

void choose_language(PageHost& host, GameFilesPage& page) {
    const LRESULT index = SendMessageW(page.language_list, CB_GETCURSEL, 0, 0);
    host.settings().language = language_of_entry(page.languages, index);
    // "Saved" is shown only on success; after a failure the host's own message must stay on the
    // status line.
    if (host.store_settings()) host.set_status(text(Text::saved));
}

// Works from the folders in the settings, not from the text in the edits. The list holds copies of
// the paths, so changing the settings inside the loop does not disturb it.
void move_here(PageHost& host, GameFilesPage& page) {
    Settings& settings = host.settings();
    const Path& install_dir = host.layout().install_dir;
    std::vector<Path> folders;
    for (const auto& folder : {settings.game_dir, settings.update_dir})
        if (folder && find_other_version_folder(*folder, install_dir)) folders.push_back(*folder);
    if (folders.empty()) return;
    if (host.message_box(move_question(install_dir, folders), MB_ICONQUESTION | MB_OKCANCEL) != IDOK) return;
    for (const Path& folder : folders) {
        const Result<Path> moved = move_folder(folder, install_dir);
        if (!moved) {
            host.message_box(move_failed_text(folder, words(moved.error())), MB_ICONWARNING);
            // Leaves the loop but not the function: if the first of two folders moved and the
            // second failed, the edits and the status below still have to show the first one's new
            // place.
            break;
        }
        // Both settings are adjusted after each move, because one folder may lie inside the other.
        // Saving at once keeps the settings file in step with the disk if the next move fails.
        if (settings.game_dir) settings.game_dir = relocated(*settings.game_dir, folder, *moved);
        if (settings.update_dir) settings.update_dir = relocated(*settings.update_dir, folder, *moved);
        host.store_settings();
    }
    set_window_text(page.game_edit, folder_edit_text(settings.game_dir));
    set_window_text(page.update_edit, folder_edit_text(settings.update_dir));
    check(host, page);
}

void save_key(PageHost& host, GameFilesPage& page) {
    const std::string typed(trim_white_space(window_text(page.trophy_key_edit)));
    const FolderLayout& layout = host.layout();
    const Path key_file = trophy_key_file(layout);
    // Saving an empty edit means removing the stored key. This form of remove reports through the
    // error code instead of throwing, and gives false when there was no file, in which case the
    // player is asked to paste a key.
    if (typed.empty()) {
        std::error_code ec;
        host.set_status(text(files::remove(key_file, ec) ? Text::key_removed : Text::paste_key));
        return;
    }
    const auto key = parse_trophy_key(typed);
    if (!key) {
        host.set_status(text(Text::not_a_key));
        return;
    }
    // The key is tested against the folders in the settings. A key that fails the test returns
    // before anything is written, so a stored key survives; with no folder to test on, the key is
    // saved and the message says it is untested.
    const auto folders = trophy_test_folders(host.settings().game_dir, host.settings().update_dir, layout);
    if (!folders.empty()) {
        if (const Status verified = verify_trophy_key(folders, *key); !verified) {
            host.set_status(text(Text::key_not_saved, {{"reason", words(verified.error())}}));
            return;
        }
    }
    if (const Status saved = save_trophy_key(layout.user_dir, *key); !saved) {
        host.set_status(text(Text::key_not_saved_write, {{"error", words(saved.error())}}));
        return;
    }
    // Written back from the parsed key, so the edit shows the same form as after the next start.
    set_window_text(page.trophy_key_edit, trophy_key_text(*key));
    host.set_status(text(folders.empty() ? Text::key_saved_untested : Text::key_saved_tested));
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

std::span<const ControlRow> game_files_rows() { return ROWS; }

void build_game_files_page(PageHost& host, GameFilesPage& page) {
    // A picker that is already set is kept. The default one captures the page by reference, so the
    // page must stay at the same address for as long as the picker can be called.
    if (!page.pick)
        page.pick = [&page](HWND owner, std::string_view title) {
            return pick_folder(owner, title, page.picker_start);
        };
    const FolderLayout& layout = host.layout();
    const InitialFolders folders = initial_folders(host.settings().game_dir, host.settings().update_dir, layout);

    // The controls must exist before the lookups below, which find them by id among the owner's
    // children.
    host.build_rows(GAME_FILES_PAGE, ROWS);
    page.game_edit = host.control(ID_GAME_FOLDER);
    page.update_edit = host.control(ID_UPDATE_FOLDER);
    page.move_here_button = host.control(ID_MOVE_HERE);
    page.status_text = host.control(ID_GAME_STATUS);
    page.language_list = host.control(ID_LANGUAGE);
    page.trophy_key_edit = host.control(ID_TROPHY_KEY);
    // "Move here" stands left of Check, which is made before it: Tab reaches
    // it first, in the order the player reads.
    HWND before_check = GetWindow(host.control(ID_CHECK), GW_HWNDPREV);
    // Places the button directly behind the control that precedes Check, and so ahead of Check in
    // the tab order. The test for null matters: a null handle here means HWND_TOP, which would put
    // the button first of all. The flags leave position, size and activation alone.
    if (before_check && page.move_here_button)
        SetWindowPos(page.move_here_button, before_check, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    set_window_text(page.game_edit, folder_edit_text(folders.game));
    set_window_text(page.update_edit, folder_edit_text(folders.update));
    // Shown while the edit has the focus too: a first start puts it there.
    set_cue_banner(page.game_edit, text(Text::game_folder_cue), true);
    set_cue_banner(page.update_edit, text(Text::update_folder_cue), true);
    const auto key = load_trophy_key(layout.user_dir);
    if (key) set_window_text(page.trophy_key_edit, trophy_key_text(*key));
    set_cue_banner(page.trophy_key_edit, text(Text::trophy_key_cue), false);

    if (!folders.game) {
        fill_languages(host, page, std::nullopt);
        show_status(page, {});
        host.files_checked(false);
        return;
    }
    // Passes false because these folders may have been found rather than chosen; they are checked
    // and shown, but the settings are left alone until the player acts.
    refresh(host, page, *folders.game, folders.update, false);
}

// The condition depends on the current tab as well as on the last check, so this has to run again
// when either changes; refresh covers the check.
void show_move_here(PageHost& host, const GameFilesPage& page) {
    if (!page.move_here_button) return;
    ShowWindow(page.move_here_button,
               page.other_version_folder && host.current_page() == GAME_FILES_PAGE ? SW_SHOW : SW_HIDE);
}

void refresh_language_list(PageHost& host, GameFilesPage& page) {
    // A copy, because fill_languages assigns its argument to this same field.
    const auto folder = page.language_folder;
    fill_languages(host, page, folder);
}

const GameFilesStatus& shown_status(const GameFilesPage& page) { return page.status; }

// Spaces count as typed text here, since nothing is trimmed.
HWND empty_game_folder(const GameFilesPage& page) {
    return window_text(page.game_edit).empty() ? page.game_edit : nullptr;
}

}  // namespace qmr::win32
