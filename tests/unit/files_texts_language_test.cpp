// The Game files page's checks, Play's reports, the configuration files'
// problems and the carry-over message in the player's language: the pieces
// the launcher puts together (lines, lists, fields) come out in that
// language, while what the launcher keeps for itself stays English.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/path.h"
#include "config/settings.h"
#include "config/synced_file.h"
#include "config/trophy.h"
#include "launcher/files/carry_over.h"
#include "launcher/files/game_files.h"
#include "launcher/model/game_files_model.h"
#include "launcher/files/game_session.h"
#include "launcher/files/move_folder.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/temp_dir.h"
#include "texts/texts.h"

namespace qmr {
namespace {

// Indexes of LANGUAGES.
constexpr size_t GERMAN = lang::german;
constexpr size_t JAPANESE = lang::japanese;

// Each row builds its own folders, sets the language and compares the whole status, so a missing,
// extra or untranslated line fails it.
TEST(FilesTextsLanguage, FolderStatus) {
    using Make = std::function<void(const fs::path& game, const fs::path& update)>;
    // Creates neither folder, so these rows also cover a game path that doesn't exist on disk.
    const Make nothing = [](const fs::path&, const fs::path&) {};
    const Make us_game = [](const fs::path& g, const fs::path&) { test::write_game(g, Region::US); };
    // Starts from a complete game and takes one archive away, so the status must name exactly that
    // file and still go on to ask for the update.
    const Make us_game_lacking_archive = [](const fs::path& g, const fs::path&) {
        test::write_game(g, Region::US);
        fs::remove(g / "velko_001.psarc");
    };
    // The one setup that fills both folders, in the same region; its rows are the only ones
    // expected to be complete.
    const Make eu_release = [](const fs::path& g, const fs::path& u) {
        test::write_game(g, Region::EU);
        test::write_update(u, Region::EU);
    };
    // An executable alone is enough for the folder not to count as empty: the complaint is about
    // param.sfo, not about there being no game files.
    const Make eboot_only = [](const fs::path& g, const fs::path&) { test::write_executable(g / "eboot.bin"); };
    const struct {
        size_t language;
        // Points at one of the makers above, which outlive the table, so rows can share a setup
        // without copying it.
        const Make* make;
        // False passes no update folder at all, which is different from passing one that is empty.
        bool with_update;
        bool complete;
        std::string status;
    } cases[] = {
        {GERMAN, &nothing, false, false, "Spielordner: keine Spieldateien"},
        {JAPANESE, &nothing, false, false, "ゲームフォルダー: ゲームファイルがありません"},
        {GERMAN, &us_game, false, false, "Update 01.03: Wähle seinen Ordner"},
        // Each problem line is translated; the lines stay one a line.
        {GERMAN, &us_game_lacking_archive, false, false,
         "Spielordner: velko_001.psarc fehlt\nUpdate 01.03: Wähle seinen Ordner"},
        {JAPANESE, &us_game_lacking_archive, false, false,
         "ゲームフォルダー: velko_001.psarc がありません\nアップデート 01.03: そのフォルダーを選んでください"},
        {JAPANESE, &eboot_only, false, false, "ゲームフォルダー: sce_sys\\param.sfo がありません"},
        {GERMAN, &eu_release, true, true, "Quillmoor (EU) 01.00 mit Update 01.03"},
        {JAPANESE, &eu_release, true, true, "Quillmoor (EU) 01.00、アップデート 01.03 適用済み"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // A new directory for each row keeps files written by one setup from completing the game
        // of the next.
        test::TempDir dir;
        const fs::path game = dir / "game";
        const fs::path update = dir / "update";
        (*c.make)(game, update);
        // Has to be in place before folder_status runs, since the text is compared just as that
        // call returns it.
        const ScopedTextLanguage language(c.language);
        const FolderStatus status = folder_status(game, c.with_update ? std::optional(update) : std::nullopt);
        EXPECT_EQ(status.complete, c.complete);
        EXPECT_EQ(status.text, c.status);
    }
}

// German stays in force for the whole test, including the language list at the end, where Japanese
// is only the language being listed.
TEST(FilesTextsLanguage, MovingFoldersAndTheLanguageList) {
    test::TempDir dir;
    const fs::path install = dir / "Port-0.8";
    const fs::path game = dir / "Port-0.7" / "game";
    const fs::path update = dir / "Port-0.7" / "update";
    const ScopedTextLanguage german(GERMAN);

    // The folders' list is the question's field, one folder a line as in English.
    EXPECT_EQ(move_question(install, {game, update}),
              "Diese Ordner in den Ordner dieser Version (" + display_path(install) + ") verschieben?\n\n" +
                  display_path(game) + "\n" + display_path(update) +
                  "\n\nAuf demselben Laufwerk dauert das nur einen Moment.");
    EXPECT_EQ(move_failed_text(game, "Zugriff verweigert"),
              display_path(game) +
                  " konnte nicht verschoben werden: Zugriff verweigert\n\nBehalte den Ordner der anderen Version "
                  "oder verschiebe die Spieldateien selbst und wähle sie hier erneut aus.");

    // Moving refuses to replace a folder, and says so in the player's language.
    fs::create_directories(game);
    // The move's target is the install folder plus the source's own last name, here "game".
    // Creating it beforehand is what makes the move fail.
    fs::create_directories(install / "game");
    const Result<fs::path> moved = move_folder(game, install);
    // Fatal, because error() is read next and there is one only when the move was refused.
    ASSERT_FALSE(moved);
    EXPECT_EQ(words(moved.error()), display_path(install / "game") + " existiert bereits");
    // A refused move must leave the source where it was; otherwise the player could lose the game
    // files.
    EXPECT_TRUE(fs::is_directory(game));

    // The status passed in must stay the first line, with the warning about the other version's
    // folder after it. The warning is searched for as a part, so wording that follows the path
    // isn't pinned here.
    const std::string warning = game_files_status("Spielordner: keine Spieldateien", dir / "Port-0.7");
    EXPECT_EQ(warning.substr(0, warning.find('\n')), "Spielordner: keine Spieldateien");
    EXPECT_NE(warning.find("Diese Ordner liegen im Ordner einer anderen Version des Ports:\n" +
                           shortened_path(dir / "Port-0.7") + "\n"),
              std::string::npos)
        << warning;

    // A language the files lack: its own name, the note in the player's language.
    const LanguageList list = language_list({{1, "esl"}}, JAPANESE);
    // One language in the files plus the chosen one they lack makes two entries. Fatal, because
    // entries[1] is read next.
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[1].name, "日本語 (nicht in diesen Spieldateien)");
    // The selection is a position in this list, not an index of LANGUAGES: the added entry comes
    // second, so it is 1.
    EXPECT_EQ(list.selected, 1u);
}

// All rows share one logs folder, and what a row creates stays for the next. The row with details
// must therefore come first: once the empty 2025-01-04 session exists, it is the newest for good.
TEST(FilesTextsLanguage, ExitReport) {
    test::TempDir dir;
    const fs::path logs = dir / "logs";
    const fs::path quiet = logs / "2025-01-02_10-00-00";
    const fs::path crashed = logs / "2025-01-03_09-00-00";
    // The game's own lines are quoted as it wrote them.
    test::write_file(crashed / "crash.txt", "Access violation\r\nat 0x1234\r\n");
    // The expected message holds crash.txt with its \r\n turned into \n and the last line break
    // dropped, so exactly one blank line follows the quoted text.
    const struct {
        size_t language;
        bool details;
        std::string status;
        // The message is split around the session folder's path, which depends on the temporary
        // directory and is put in when comparing.
        std::string message_start;
        std::string message_end;
    } cases[] = {
        {GERMAN, true, "Das Spiel wurde mit einem Fehler beendet (Exit-Code 0xc0000005).",
         "Das Spiel wurde mit einem Fehler beendet (Exit-Code 0xc0000005).\n\nAccess violation\nat 0x1234\n\n"
         "Das Protokoll liegt in:\n",
         "\n\nProtokollordner öffnen?"},
        {GERMAN, false, "Das Spiel wurde mit einem Fehler beendet (Exit-Code 0xc0000005).",
         "Das Spiel wurde mit einem Fehler beendet (Exit-Code 0xc0000005).\n\n"
         "Es wurden keine Details aufgezeichnet.\n\nDas Protokoll liegt in:\n",
         "\n\nProtokollordner öffnen?"},
        {JAPANESE, false, "ゲームがエラーで停止しました (終了コード 0xc0000005)。",
         "ゲームがエラーで停止しました (終了コード 0xc0000005)。\n\n詳細は記録されていません。\n\nログの場所:\n",
         "\n\nログフォルダーを開きますか？"},
    };
    for (const auto& c : cases) {
        // Both German rows have the same status, so the trace adds which of them failed.
        SCOPED_TRACE(c.status + (c.details ? " with details" : " without details"));
        // The newest session is the one reported.
        fs::create_directories(quiet);
        // A newer session without crash.txt must win over the older one that has it: the report
        // says no details were recorded instead of quoting a crash from an earlier run.
        if (!c.details) fs::create_directories(logs / "2025-01-04_08-00-00");
        const ScopedTextLanguage language(c.language);
        const ExitReport r = plan_exit_report(0xC0000005, logs);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.message, c.message_start + display_path(r.folder) + c.message_end);
        // The message check above uses r.folder itself, so a wrong choice of session would show
        // only here. The quiet folder is made after the crashed one but has an earlier name, so
        // picking by creation order would fail.
        EXPECT_EQ(r.folder, c.details ? crashed : logs / "2025-01-04_08-00-00");
    }
}

TEST(FilesTextsLanguage, PlayAndConfigurationFileProblems) {
    test::TempDir dir;
    const fs::path exe = dir / "qmr.exe";
    const fs::path settings = dir / "settings.txt";
    // The byte 0xff can't occur in UTF-8, so loading has to report a problem instead of a value.
    test::write_file(settings, "volume = \xff\r\n");
    const struct {
        size_t language;
        std::string missing;
        std::string start_failed;
        // Begins with a space because the file's path is put directly in front of it.
        std::string unreadable_start;
        std::string unreadable_end;
    } cases[] = {
        {GERMAN, "qmr.exe wurde nicht neben dem Launcher gefunden (" + display_path(exe) + ").",
         display_path(exe) + " konnte nicht gestartet werden: Zugriff verweigert", " konnte nicht gelesen werden: ",
         "kein gültiges UTF-8. Änderungen werden gespeichert, sobald die Datei wieder lesbar ist."},
        {JAPANESE, "ランチャーと同じ場所に qmr.exe が見つかりません (" + display_path(exe) + ")。",
         display_path(exe) + " を起動できませんでした: Zugriff verweigert", " を読み込めませんでした: ",
         "内容が有効な UTF-8 ではありません。再び読み込めるようになった時点で変更を保存します。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        const ScopedTextLanguage language(c.language);
        EXPECT_EQ(missing_game_text(exe), c.missing);
        // The system's own error text is passed on as it is.
        EXPECT_EQ(start_failed_text(exe, "Zugriff verweigert"), c.start_failed);
        SyncedFile<SettingsFormat> file(settings);
        const auto loaded = file.load();
        // Fatal, because the problem is dereferenced on the next line.
        ASSERT_TRUE(loaded.problem);
        EXPECT_EQ(words(*loaded.problem), display_path(settings) + c.unreadable_start + c.unreadable_end);
    }
}

TEST(FilesTextsLanguage, TrophyKeyCheck) {
    test::TempDir dir;
    // Neither error expected below is about the key: the first is a missing file, the second a
    // file of the wrong kind.
    const TrophyKey key{};
    const fs::path game = dir / "game";
    const fs::path trophy_file = game / "sce_sys" / "trophy" / "trophy00.trp";
    const ScopedTextLanguage japanese(JAPANESE);
    // Must run before the trophy file is written. With no file found, the error gives the path
    // relative to a game folder; once there is a file to blame, it gives the full path.
    const Status none = verify_trophy_key({game}, key);
    ASSERT_FALSE(none);
    EXPECT_EQ(words(none.error()),
              "ゲームフォルダーにトロフィーファイルがありません (sce_sys\\trophy\\trophy00.trp)。");
    test::write_file(trophy_file, "not a container");
    const Status garbage = verify_trophy_key({game}, key);
    ASSERT_FALSE(garbage);
    EXPECT_EQ(words(garbage.error()), display_path(trophy_file) + " はトロフィーファイルではありません");
}

TEST(FilesTextsLanguage, CarryOverOutcome) {
    test::TempDir dir;
    const fs::path old_install = dir / "Port-0.7";
    const fs::path exe = dir / "Port-0.8" / "qmr-launcher.exe";
    const CarryOverSource source{old_install, old_install / "user", old_install / "user", old_install / "user" / "game",
                                 true};
    // Text ids rather than words, so the same list can be rendered in each row's language.
    const std::vector<Text> labels{Text::data_settings, Text::data_saves, Text::data_shader_cache,
                                   Text::data_game_folders};
    const std::string from = display_path(old_install);
    // Nothing has been copied yet: the rows hand in a finished result or an error, which tests the
    // wording apart from the file work.
    const struct {
        size_t language;
        std::string carried;  // each item in the language, with its list separator
        std::string failed;
    } cases[] = {
        {0, "Carried over from " + from + ": settings, saves, shader cache, game folders.",
         "Could not carry over " + from + ": disk full"},
        {GERMAN, "Übernommen von " + from + ": Einstellungen, Spielstände, Shader-Cache, Spielordner.",
         "Übernahme von " + from + " fehlgeschlagen: disk full"},
        {JAPANESE, from + " から引き継ぎました: 設定、セーブデータ、シェーダーキャッシュ、ゲームフォルダー。",
         from + " から引き継げませんでした: disk full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carried);
        const ScopedTextLanguage language(c.language);
        const StartupFolders carried = carry_over_outcome(exe, source, CarryOverResult{FolderLayout{}, labels});
        ASSERT_TRUE(carried.status);
        EXPECT_EQ(words(*carried.status), c.carried);
        // The error's own words, "disk full", are passed through unchanged inside the translated
        // sentence.
        const StartupFolders failed = carry_over_outcome(exe, source, Error{"disk full"});
        ASSERT_TRUE(failed.status);
        EXPECT_EQ(words(*failed.status), c.failed);
    }

    // Carrying over never replaces anything, and says so in the language;
    // what was copied is recorded by its text ids, whatever the language.
    test::write_file(old_install / "user" / "saves" / "slot.bin", "save");
    // Same file name as in the source but other contents, so an overwrite would show when the file
    // is read back.
    test::write_file(dir / "mine" / "saves" / "slot.bin", "mine");
    const ScopedTextLanguage japanese(JAPANESE);
    // The target folder already exists, so the whole copy is refused, and the error names that
    // folder rather than the file inside it.
    const Status copied = copy_tree(old_install / "user" / "saves", dir / "mine" / "saves");
    ASSERT_FALSE(copied);
    EXPECT_EQ(words(copied.error()), display_path(dir / "mine" / "saves") + " は既に存在します");
    EXPECT_EQ(test::read_file(dir / "mine" / "saves" / "slot.bin"), "mine");
    // Looked up by position, so reordering USER_DATA_ITEMS fails here even if each label stays
    // correct.
    EXPECT_EQ(USER_DATA_ITEMS[2].label, Text::data_saves);
}

}  // namespace
}  // namespace qmr
