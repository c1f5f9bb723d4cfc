/*
 * Plays out what happens when a new install starts beside an older one: a source is looked for,
 * its user data is copied into the new install's folders, and a status text tells the player. Some
 * tests go through prepare_folders, which runs that whole path, while others call carry_over or
 * find_carry_over_source directly with chosen folders to pin down one rule. The later tests cut a
 * copy short, let the next start finish it, and then turn to finding, copying, moving and renaming
 * folders. The carry-over tests work in a temporary folder with the environment pointed into it,
 * so the order of steps inside a test matters but the order of tests does not.
 */
#include "launcher/files/carry_over.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "base/os.h"
#include "base/path.h"
#include "config/kv.h"
#include "config/settings.h"
#include "launcher/files/move_folder.h"
#include "texts/texts.h"
#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

// The labels as the English texts read.
std::vector<std::string> english_labels(const std::vector<Text>& labels) {
    // Keeps the order of the labels, and the tests compare whole vectors, so a label that is
    // reported twice or out of order fails just as a missing one does.
    std::vector<std::string> names;
    for (const Text label : labels) names.emplace_back(english_text(label));
    return names;
}


using namespace std::chrono_literals;

// Installs of the port side by side in one folder, as players unpack them.
class CarryOverTest : public ::testing::Test {
protected:
    // QMR_HOME overrides the folder choice, so a value set on the developer's machine would divert
    // these tests. The two per-user variables lead into the temporary folder, which keeps a run
    // away from real settings and saves and lets a test check that nothing was created there.
    CarryOverTest() {
        env.unset("QMR_HOME");
        env.set("APPDATA", dir / "roaming");
        env.set("LOCALAPPDATA", dir / "local-appdata");
    }

    fs::path install(std::string_view name, bool portable) {
        const fs::path p = dir / name;
        // The executable is what makes a folder count as an install, and a regular file named
        // portable.txt makes it portable; that file may be empty. No user folder is made here, so
        // an install starts fresh until a test fills it.
        test::write_file(p / "qmr.exe", "MZ");
        if (portable) test::write_file(p / "portable.txt", "");
        return p;
    }

    // All six user data items, each with its own bytes.
    static void fill_user_data(const fs::path& user, const fs::path& local) {
        // These are seven files but six items, since saves is one item holding two files. The byte
        // lengths, 13, 19, 8, 8, 6, 5 and 8, also enter the sum in
        // ProgressCountsEveryByteUpToTheTotal, so a changed text here needs a changed sum there.
        test::write_file(user / "settings.txt", "volume = 40\r\n");
        test::write_file(user / "input.txt", "cross = key:space\r\n");
        test::write_file(user / "saves" / "slot1" / "data.bin", "save one");
        test::write_file(user / "saves" / "slot2.bin", "save two");
        test::write_file(user / "save-backups" / "old.bin", "backup");
        // Both pipeline files are reported under the single label "shader cache", which is why six
        // items give at most five labels, before the one for game folders.
        test::write_file(local / "pipeline-cache.bin", "cache");
        test::write_file(local / "pipeline-manifest.bin", "manifest");
    }

    static void add_game(const fs::path& game_root, bool update) {
        // The update lies beside the game in a folder of the same name with "-patch" added. The
        // tests that look at game_dir and update_dir expect exactly this pair.
        test::write_file(game_root / "CUSA90001" / "eboot.bin", "game");
        if (update) test::write_file(game_root / "CUSA90001-patch" / "eboot.bin", "update");
    }

    // Use this on files only, because setting the time of a folder does not work with each
    // standard library the tests are built with.
    static void set_time(const fs::path& p, fs::file_time_type t) { fs::last_write_time(p, t); }

    // The order of these two members counts: dir has to exist before the constructor body builds
    // paths from it, and env is destroyed before dir is.
    test::TempDir dir;
    test::ScopedEnv env;
};

TEST_F(CarryOverTest, PerUserInstallTakesPortableSiblingAndTurnsPortable) {
    const fs::path old = install("Port-0.7", true);
    // A portable install keeps its local files in the user folder too, so the same path is passed
    // twice.
    fill_user_data(old / "user", old / "user");
    add_game(old / "user" / "game", true);
    const fs::path inst = install("Port-0.8", false);

    // install() writes no qmr-launcher.exe; only the path is needed here, since the install folder
    // is worked out from it.
    const StartupFolders s = prepare_folders(inst / "qmr-launcher.exe");

    ASSERT_TRUE(s.status);
    // The text fixes the order of the labels as well as their wording. The portable source is
    // named by its install folder, not by the user folder inside it.
    EXPECT_EQ(words(*s.status), "Carried over from " + display_path(old) +
                             ": settings, key bindings, saves, save backups, shader cache, game folders.");
    EXPECT_EQ(s.layout.kind, LayoutKind::Portable);
    EXPECT_EQ(s.layout.user_dir, inst / "user");
    EXPECT_TRUE(fs::is_regular_file(inst / "portable.txt"));
    EXPECT_FALSE(fs::exists(dir / "roaming"));  // nothing went to the per-user folders

    const fs::path user = inst / "user";
    EXPECT_EQ(test::read_file(user / "input.txt"), "cross = key:space\r\n");
    EXPECT_EQ(test::read_file(user / "saves" / "slot1" / "data.bin"), "save one");
    EXPECT_EQ(test::read_file(user / "saves" / "slot2.bin"), "save two");
    EXPECT_EQ(test::read_file(user / "save-backups" / "old.bin"), "backup");
    EXPECT_EQ(test::read_file(user / "pipeline-cache.bin"), "cache");
    EXPECT_EQ(test::read_file(user / "pipeline-manifest.bin"), "manifest");

    // The settings are compared by value and not by bytes, because the copy gains lines for the
    // game folders. The volume of 40 shows that the copied part survived that rewrite.
    const Settings settings = load_settings(user / "settings.txt").settings;
    EXPECT_EQ(settings.volume, 40u);
    // Games are not copied: the new settings point into the old install, so that folder is still
    // needed after the carry-over.
    EXPECT_EQ(settings.game_dir, old / "user" / "game" / "CUSA90001");
    EXPECT_EQ(settings.update_dir, old / "user" / "game" / "CUSA90001-patch");
    // The old install keeps its own settings as they were.
    EXPECT_EQ(test::read_file(old / "user" / "settings.txt"), "volume = 40\r\n");

    // The next start finds data of its own and leaves everything alone.
    const StartupFolders again = prepare_folders(inst / "qmr-launcher.exe");
    EXPECT_FALSE(again.status);
    EXPECT_EQ(again.layout.user_dir, inst / "user");
}

TEST_F(CarryOverTest, PortableInstallTakesPerUserFoldersApart) {
    const fs::path inst = install("Port-0.8", true);
    // The per-user folders come from the environment set in the fixture, so they must be asked for
    // after it is in place. Here user_dir and local_dir are two different folders, unlike in a
    // portable install, where both are the same.
    const FolderLayout per_user = per_user_layout(inst);
    fill_user_data(per_user.user_dir, per_user.local_dir);

    const StartupFolders s = prepare_folders(inst / "qmr-launcher.exe");
    ASSERT_TRUE(s.status);
    // The per-user source is named by its user folder.
    EXPECT_EQ(words(*s.status), "Carried over from " + display_path(per_user.user_dir) +
                             ": settings, key bindings, saves, save backups, shader cache.");
    EXPECT_EQ(s.layout.kind, LayoutKind::Portable);
    // The shader cache came from the local folder, everything else from the user folder.
    EXPECT_EQ(test::read_file(inst / "user" / "pipeline-cache.bin"), "cache");
    EXPECT_EQ(test::read_file(inst / "user" / "saves" / "slot2.bin"), "save two");
}

TEST_F(CarryOverTest, GameFoldersOnlyWhenThisInstallHasNone) {
    struct Case {
        const char* name;
        bool source_settings_name_a_game;
        bool source_has_game;
        bool source_has_update;
        bool this_install_has_game;
        bool expect_pointed;
    };
    // Pointing at the games takes three things together: the source settings name no game, the
    // source has a game folder, and this install has none. Each of the last three rows breaks just
    // one of them. An update without its game, as in the last row, is not enough.
    const Case cases[] = {
        {"source game and update", false, true, true, false, true},
        {"source game without update", false, true, false, false, true},
        {"settings already name a game", true, true, true, false, false},
        {"this install has its own game", false, true, true, true, false},
        {"source has no game", false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a folder of its own, since a settings.txt left by the row before would
        // count as already present and would not be copied.
        test::TempDir root;
        const fs::path old = root / "old";
        const fs::path inst = root / "new";
        // Both variants begin with a comment line, which a plain rewrite from parsed values would
        // lose; the check on "# mine" further down relies on it.
        const std::string old_settings =
            c.source_settings_name_a_game ? "# mine\r\ngame_dir = " + display_path(root / "elsewhere") + "\r\n"
                                          : "# mine\r\nvolume = 7\r\n";
        test::write_file(old / "settings.txt", old_settings);
        if (c.source_has_game) test::write_file(old / "game" / "CUSA90001" / "eboot.bin", "game");
        if (c.source_has_update) test::write_file(old / "game" / "CUSA90001-patch" / "eboot.bin", "update");
        if (c.this_install_has_game) test::write_file(inst / "game" / "CUSA90001" / "eboot.bin", "game");

        // The layout is built by hand with install, user and local folder all the same, so
        // carry_over runs without any search for a source. The fourth path is where games are
        // looked for.
        const FolderLayout current{inst, inst, inst, inst / "game", LayoutKind::Portable};
        const Result<CarryOverResult> r = carry_over(current, {old, old, old, old / "game", true});
        ASSERT_TRUE(r) << words(r.error());

        // The settings are copied in every row, so only the second label depends on the case.
        std::vector<std::string> expected{"settings"};
        if (c.expect_pointed) expected.push_back("game folders");
        EXPECT_EQ(english_labels(r->labels), expected);
        const std::string now = test::read_file(inst / "settings.txt");
        if (!c.expect_pointed) {
            EXPECT_EQ(now, old_settings);  // copied, not rewritten
            continue;
        }
        // With a start position of 0, rfind can match only at the beginning, so this asks whether
        // the text starts with that line.
        EXPECT_EQ(now.rfind("# mine\r\n", 0), 0u);  // the player's lines stay
        const Settings s = load_settings(inst / "settings.txt").settings;
        EXPECT_EQ(s.volume, 7u);
        EXPECT_EQ(s.game_dir, old / "game" / "CUSA90001");
        // Without an update in the source, update_dir has to stay unset rather than name a folder
        // that does not exist.
        if (c.source_has_update)
            EXPECT_EQ(s.update_dir, old / "game" / "CUSA90001-patch");
        else
            EXPECT_FALSE(s.update_dir);
    }
}

TEST_F(CarryOverTest, NothingHereIsReplaced) {
    const fs::path old = dir / "old";
    const fs::path inst = dir / "new";
    fill_user_data(old, old);
    add_game(old / "game", false);
    // Three of the six items are already here: the key bindings, the saves folder and one of the
    // two shader cache files.
    test::write_file(inst / "input.txt", "mine");
    test::write_file(inst / "saves" / "keep.bin", "my save");
    test::write_file(inst / "pipeline-manifest.bin", "my manifest");

    const FolderLayout current{inst, inst, inst, inst / "game", LayoutKind::Portable};
    const Result<CarryOverResult> r = carry_over(current, {old, old, old, old / "game", true});
    ASSERT_TRUE(r) << words(r.error());
    // "key bindings" and "saves" are missing because their targets existed. "shader cache" is
    // still reported, since a label is given as soon as one of its files was copied, here the
    // cache without the manifest.
    EXPECT_EQ(english_labels(r->labels),
              (std::vector<std::string>{"settings", "save backups", "shader cache", "game folders"}));
    EXPECT_EQ(test::read_file(inst / "input.txt"), "mine");
    // A folder that exists is kept whole, not merged.
    EXPECT_EQ(test::read_file(inst / "saves" / "keep.bin"), "my save");
    EXPECT_FALSE(fs::exists(inst / "saves" / "slot2.bin"));
    EXPECT_EQ(test::read_file(inst / "pipeline-manifest.bin"), "my manifest");
    EXPECT_EQ(test::read_file(inst / "pipeline-cache.bin"), "cache");
}

// The launcher does not keep a settings.txt that large (it reads none and
// writes over none): it is copied as it is, not pointed at the games.
TEST_F(CarryOverTest, SettingsLargerThan16MiBAreCopiedButNotRewritten) {
    const fs::path old = dir / "old";
    const fs::path inst = dir / "new";
    test::write_file(old / "settings.txt", "volume = 7\r\n");
    // One byte above the limit is the smallest size that is refused. resize_file fills the added
    // part with zeros, so the readable line stays at the front.
    fs::resize_file(old / "settings.txt", MAX_DOCUMENT_BYTES + 1);  // sparse
    add_game(old / "game", false);
    const FolderLayout current{inst, inst, inst, inst / "game", LayoutKind::Portable};
    const Result<CarryOverResult> r = carry_over(current, {old, old, old, old / "game", true});
    ASSERT_TRUE(r) << words(r.error());
    // The source has a game and this install has none, so without the size limit "game folders"
    // would be listed here as well.
    EXPECT_EQ(english_labels(r->labels), std::vector<std::string>{"settings"});
    EXPECT_EQ(fs::file_size(inst / "settings.txt"), MAX_DOCUMENT_BYTES + 1);
    // The line is 10 characters plus the line end, so 12 bytes cover it exactly and leave out the
    // zeros behind it.
    EXPECT_EQ(test::read_file(inst / "settings.txt").substr(0, 12), "volume = 7\r\n");
}

TEST_F(CarryOverTest, FailureStopsAndIsReported) {
    // The user folder is taken by a file: nothing can be copied into it.
    const fs::path old = dir / "old";
    const fs::path inst = dir / "new";
    fill_user_data(old, old);
    test::write_file(inst / "user", "in the way");
    // User and local folder are kept apart here so that the missing local folder can show that no
    // later item was tried after the first failure.
    const FolderLayout current{inst, inst / "user", inst / "local", inst / "game", LayoutKind::Portable};
    const Result<CarryOverResult> r = carry_over(current, {old, old, old, old / "game", true});
    ASSERT_FALSE(r);
    EXPECT_FALSE(words(r.error()).empty());
    EXPECT_EQ(test::read_file(inst / "user"), "in the way");
    EXPECT_FALSE(fs::exists(inst / "local"));  // stopped at the first row
}

TEST_F(CarryOverTest, FailedStartUpNamesTheSourceAndResolvesAgain) {
    const fs::path old = install("Port-0.7", true);
    fill_user_data(old / "user", old / "user");
    const fs::path inst = install("Port-0.8", false);
    // With this folder in the way the install can neither become portable nor count as portable
    // already, because only a regular file is taken as the marker.
    fs::create_directories(inst / "portable.txt");  // a folder: the marker cannot be written

    const StartupFolders s = prepare_folders(inst / "qmr-launcher.exe");
    ASSERT_TRUE(s.status);
    const std::string prefix = "Could not carry over " + display_path(old) + ": ";
    // Only the beginning of the text is fixed. What follows is the reason for the failure, which
    // may be worded differently by each system, so the next check just asks that there is one.
    EXPECT_EQ(words(*s.status).rfind(prefix, 0), 0u) << words(*s.status);
    EXPECT_GT(words(*s.status).size(), prefix.size());
    // After the failure the folders are worked out anew, so the launcher goes on with the per-user
    // ones and not with a half-made portable setup. Working them out creates nothing on disk.
    EXPECT_EQ(s.layout.kind, LayoutKind::PerUser);
    EXPECT_FALSE(fs::exists(dir / "roaming"));
}

TEST_F(CarryOverTest, NoSourceMeansNoText) {
    const fs::path inst = install("Port-0.8", false);
    // The temporary folder holds this one install and the per-user folders do not exist, so the
    // search has nothing to find.
    const StartupFolders s = prepare_folders(inst / "qmr-launcher.exe");
    EXPECT_FALSE(s.status);
    EXPECT_EQ(s.layout.kind, LayoutKind::PerUser);
}

TEST_F(CarryOverTest, SourceWithNothingToTakeGivesNoText) {
    // The sibling's settings are already here under another name: nothing to copy.
    const fs::path old = dir / "old";
    const fs::path inst = dir / "new";
    test::write_file(old / "settings.txt", "volume = 1\r\n");
    test::write_file(inst / "settings.txt", "volume = 2\r\n");
    const FolderLayout current{inst, inst, inst, inst / "game", LayoutKind::Portable};
    const Result<CarryOverResult> r = carry_over(current, {old, old, old, old / "game", true});
    // Having nothing to copy is a success with an empty list, not an error; a caller has to look
    // at the labels to tell the two outcomes apart.
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->labels.empty());
    EXPECT_EQ(test::read_file(inst / "settings.txt"), "volume = 2\r\n");
}

TEST_F(CarryOverTest, MostRecentlyUsedSourceWins) {
    const fs::path inst = install("Port-0.8", true);
    const fs::path sibling = install("Port-0.7", true);
    // An empty settings.txt is enough to make a folder a source, since the search looks at whether
    // the file exists and at its time.
    test::write_file(sibling / "user" / "settings.txt", "");
    const FolderLayout per_user = per_user_layout(inst);
    test::write_file(per_user.user_dir / "settings.txt", "");
    const FolderLayout layout = layout_for_executable(inst / "qmr-launcher.exe");

    // Folder times cannot be set everywhere (MinGW's last_write_time opens
    // files only), so a saves folder is simply made now, after every file time.
    const auto base = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now()) - 48h;
    set_time(sibling / "user" / "settings.txt", base + 2h);
    set_time(per_user.user_dir / "settings.txt", base + 1h);
    // The sibling's settings are from base + 2h and the per-user ones from base + 1h, so the
    // sibling is newer by an hour and wins.
    auto source = find_carry_over_source(layout);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->install_dir, sibling);
    EXPECT_EQ(source->user_dir, sibling / "user");
    EXPECT_EQ(source->game_root, sibling / "user" / "game");
    EXPECT_TRUE(source->from_portable_sibling);

    // On a tie the per-user folders win.
    set_time(per_user.user_dir / "settings.txt", base + 2h);
    source = find_carry_over_source(layout);
    ASSERT_TRUE(source);
    // For the per-user source install_dir holds the user folder, because there is no install
    // behind it; this is also the folder that the status text names.
    EXPECT_EQ(source->install_dir, per_user.user_dir);
    EXPECT_EQ(source->local_dir, per_user.local_dir);
    EXPECT_EQ(source->game_root, per_user.game_root);
    EXPECT_FALSE(source->from_portable_sibling);

    // A newer saves folder counts as much as newer settings.
    fs::create_directories(sibling / "user" / "saves");
    source = find_carry_over_source(layout);
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->from_portable_sibling);

    // A per-user install does not take from the per-user folders (they are its own).
    const fs::path other = install("Port-0.9", false);
    // Port-0.8 is portable and lies beside this install too, but it has no settings.txt of its
    // own, so Port-0.7 is the one sibling that qualifies.
    source = find_carry_over_source(layout_for_executable(other / "qmr-launcher.exe"));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->install_dir, sibling);
}

TEST_F(CarryOverTest, SiblingsThatDoNotQualify) {
    const fs::path inst = install("Port-0.8", true);
    test::write_file(inst / "user" / "settings.txt", "");  // this install itself is no source

    // A sibling needs an executable, a marker file and a settings file, and each folder below
    // lacks one of them: here it is the executable, then the marker, then a marker that is a
    // folder, then settings that are a folder, then any settings at all. The plain file at the end
    // must simply be passed over.
    test::write_file(dir / "no-exe" / "portable.txt", "");
    test::write_file(dir / "no-exe" / "user" / "settings.txt", "");
    install("not-portable", false);
    test::write_file(dir / "not-portable" / "user" / "settings.txt", "");
    install("marker-folder", false);
    fs::create_directories(dir / "marker-folder" / "portable.txt");
    test::write_file(dir / "marker-folder" / "user" / "settings.txt", "");
    install("settings-folder", true);
    fs::create_directories(dir / "settings-folder" / "user" / "settings.txt");
    install("no-settings", true);
    test::write_file(dir / "no-settings" / "user" / "input.txt", "");
    test::write_file(dir / "a-file", "");

    EXPECT_FALSE(find_carry_over_source(layout_for_executable(inst / "qmr-launcher.exe")));

    // The launcher alone marks an install as well as the game does.
    test::write_file(dir / "no-exe" / "qmr-launcher.exe", "MZ");
    auto source = find_carry_over_source(layout_for_executable(inst / "qmr-launcher.exe"));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->install_dir, dir / "no-exe");
}

TEST_F(CarryOverTest, NoCarryOverWithQmrHomeOrInSourceTree) {
    install("Port-0.7", true);
    test::write_file(dir / "Port-0.7" / "user" / "settings.txt", "");
    const fs::path inst = install("Port-0.8", false);
    // Shows first that there is a source to be found; otherwise the refusals below would pass for
    // the wrong reason.
    ASSERT_TRUE(find_carry_over_source(layout_for_executable(inst / "qmr-launcher.exe")));

    FolderLayout tree = layout_for_executable(inst / "qmr-launcher.exe");
    // Only the kind is changed, with the same folders and the same sibling as just before, so the
    // refusal can come from nothing else.
    tree.kind = LayoutKind::SourceTree;
    EXPECT_FALSE(find_carry_over_source(tree));

    env.set("QMR_HOME", dir / "home");
    // The folder from QMR_HOME is used as the user folder even though it does not exist yet, and
    // neither a search nor a copy takes place.
    const StartupFolders s = prepare_folders(inst / "qmr-launcher.exe");
    EXPECT_FALSE(s.status);
    EXPECT_EQ(s.layout.user_dir, dir / "home");
    EXPECT_FALSE(fs::exists(dir / "home"));
}

TEST_F(CarryOverTest, LastUsedTime) {
    const fs::path user = dir / "user";
    // With neither settings.txt nor a saves folder the result is this fixed time, so a folder that
    // was never used compares as older than one in real use.
    EXPECT_EQ(last_used_time(user), UNIX_EPOCH_TIME);
    const auto now = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now());
    test::write_file(user / "settings.txt", "");
    // The result is the later of two times, that of settings.txt and that of the saves folder.
    // Moving settings.txt to two days before and later two days after the moment the saves folder
    // is made lets each of them win once.
    set_time(user / "settings.txt", now - 48h);
    const uint64_t settings_time = last_used_time(user);
    EXPECT_EQ(settings_time, *os::modification_time(user / "settings.txt"));
    fs::create_directories(user / "saves");
    const uint64_t saves_time = *os::modification_time(user / "saves");
    // Times are counted in steps of 100 nanoseconds, 10,000,000 to the second. The saves folder is
    // about 48 hours newer, and asking for only 47 leaves an hour for rounding and slow runs.
    EXPECT_GT(saves_time, settings_time + 47 * 3600 * 10'000'000ULL);
    EXPECT_EQ(last_used_time(user), saves_time);
    set_time(user / "settings.txt", now + 48h);
    // From 48 hours before to 48 hours after is 96 hours, or 345,600 seconds, and both ends come
    // from the same rounded time, so this can be compared exactly.
    EXPECT_EQ(last_used_time(user), settings_time + 96 * 3600 * 10'000'000ULL);
}

TEST_F(CarryOverTest, CopyTreeCopiesWholeFolders) {
    // The length has to be given because the text starts with a zero byte; without it the string
    // would be empty and the copy of binary data would not be tested.
    test::write_file(dir / "src" / "a.bin", std::string("\0\1\2", 3));
    test::write_file(dir / "src" / "deep" / "er" / "b.bin", "b");
    // A folder without files is easily lost by a copy that goes from file to file, so one is
    // included.
    fs::create_directories(dir / "src" / "empty");
    ASSERT_TRUE(copy_tree(dir / "src", dir / "out" / "dst"));  // missing parents are made
    EXPECT_EQ(test::read_file(dir / "out" / "dst" / "a.bin"), std::string("\0\1\2", 3));
    EXPECT_EQ(test::read_file(dir / "out" / "dst" / "deep" / "er" / "b.bin"), "b");
    EXPECT_TRUE(fs::is_directory(dir / "out" / "dst" / "empty"));

    // A single file is copied as such.
    ASSERT_TRUE(copy_tree(dir / "src" / "a.bin", dir / "single.bin"));
    EXPECT_EQ(test::read_file(dir / "single.bin"), std::string("\0\1\2", 3));
}

TEST_F(CarryOverTest, CopyTreeNeverReplaces) {
    test::write_file(dir / "src" / "a.bin", "new");
    test::write_file(dir / "file.bin", "old");
    test::write_file(dir / "dst" / "keep.bin", "kept");

    Status r = copy_tree(dir / "src" / "a.bin", dir / "file.bin");
    ASSERT_FALSE(r);
    EXPECT_EQ(words(r.error()), display_path(dir / "file.bin") + " exists already");
    EXPECT_EQ(test::read_file(dir / "file.bin"), "old");

    // The target folder is refused as a whole although none of its names clash with the source, so
    // a copy never mixes two folders.
    r = copy_tree(dir / "src", dir / "dst");
    ASSERT_FALSE(r);
    EXPECT_EQ(words(r.error()), display_path(dir / "dst") + " exists already");
    EXPECT_FALSE(fs::exists(dir / "dst" / "a.bin"));

    r = copy_tree(dir / "missing", dir / "nowhere");
    ASSERT_FALSE(r);
    EXPECT_FALSE(words(r.error()).empty());
    // A failed copy must not leave an empty target behind, because a later attempt would then find
    // it and refuse with "exists already".
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
}

TEST_F(CarryOverTest, LinksAreNotCarriedOver) {
    test::write_file(dir / "elsewhere" / "big.bin", "not ours");
    test::write_file(dir / "old" / "saves" / "slot.bin", "save");
    std::error_code ec;
    fs::create_directory_symlink(dir / "elsewhere", dir / "old" / "saves" / "linked", ec);
    // Creating links may need a special right, on Windows for example, so a failure here says
    // nothing about the code under test. Once the first link has worked, the one below may use the
    // call that throws.
    if (ec) GTEST_SKIP() << "symbolic links cannot be made here (" << ec.message() << "); junctions are tested in win32_tests";
    fs::create_symlink(dir / "elsewhere" / "big.bin", dir / "old" / "pipeline-cache.bin");
    test::write_file(dir / "old" / "settings.txt", "");

    const fs::path inst = dir / "new";
    const FolderLayout current{inst, inst, inst, inst / "game", LayoutKind::Portable};
    // The game folder named here does not exist, which keeps "game folders" out of the expected
    // labels.
    const Result<CarryOverResult> r = carry_over(current, {dir / "old", dir / "old", dir / "old", dir / "game", true});
    ASSERT_TRUE(r) << words(r.error());
    // The linked cache file was not taken, so it is not reported either.
    EXPECT_EQ(english_labels(r->labels), (std::vector<std::string>{"settings", "saves"}));
    EXPECT_EQ(test::read_file(inst / "saves" / "slot.bin"), "save");
    // symlink_status looks at the link itself. A plain exists would follow it and also answer
    // false for a copied link whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(inst / "saves" / "linked")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(inst / "pipeline-cache.bin")));
    // A link given directly counts as success although nothing is created, so a caller cannot take
    // a good status as proof that the target exists.
    EXPECT_TRUE(copy_tree(dir / "old" / "saves" / "linked", dir / "copy"));
    EXPECT_FALSE(fs::exists(dir / "copy"));
}

TEST_F(CarryOverTest, LinkLoopsAreNotFollowed) {
    const fs::path old = install("Port-0.7", true);
    const fs::path saves = old / "user" / "saves";
    test::write_file(old / "user" / "settings.txt", "");
    test::write_file(saves / "slot.bin", "save");
    test::write_file(saves / "inner" / "more.bin", "more");
    std::error_code ec;
    fs::create_directory_symlink(saves, saves / "inner" / "up", ec);  // a link to its parent
    if (ec) GTEST_SKIP() << "symbolic links cannot be made here (" << ec.message() << ")";
    // Two loops of different shape: one comes back from a folder further down, the other points at
    // the folder it lies in. Following either would never end.
    fs::create_directory_symlink(saves, saves / "self", ec);
    ASSERT_FALSE(ec);
    // The 4 bytes of "save" and the 4 of "more" are counted once each. The size has to skip links
    // just as the copy does, or the progress total would never be reached.
    EXPECT_EQ(tree_size(saves), 8u);

    const fs::path inst = install("Port-0.8", false);
    const StartupFolders s = prepare_folders(inst / "qmr-launcher.exe");
    ASSERT_TRUE(s.status);
    EXPECT_EQ(words(*s.status), "Carried over from " + display_path(old) + ": settings, saves.");
    const fs::path copy = inst / "user" / "saves";
    EXPECT_EQ(test::read_file(copy / "slot.bin"), "save");
    EXPECT_EQ(test::read_file(copy / "inner" / "more.bin"), "more");
    EXPECT_FALSE(fs::exists(fs::symlink_status(copy / "inner" / "up")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(copy / "self")));
}

TEST_F(CarryOverTest, FoldersDeeperThanTheLimitAreLeftOut) {
    // A chain one folder deeper than the limit, a file at every level.
    const fs::path old = dir / "old";
    test::write_file(old / "settings.txt", "");
    fs::path level = old / "saves";
    // The first "d" is level 1, so the last round makes a folder just past the limit. Afterwards
    // level still names that deepest folder, which the final check reads in the old install.
    for (size_t i = 1; i <= MAX_COPY_DEPTH + 1; ++i) {
        level /= "d";
        test::write_file(level / "f.bin", "x");
    }
    // Each level holds one byte, so the chain has MAX_COPY_DEPTH + 1 bytes in all. The size leaves
    // out the deepest one, matching what the copy will take.
    EXPECT_EQ(tree_size(old / "saves"), MAX_COPY_DEPTH);

    const fs::path inst = dir / "new";
    const FolderLayout current{inst, inst, inst, inst / "game", LayoutKind::Portable};
    const Result<CarryOverResult> r = carry_over(current, {old, old, old, old / "game", true});
    ASSERT_TRUE(r) << words(r.error());
    // The player is told the saves came along; the deepest folder stays in
    // the old install only.
    EXPECT_EQ(english_labels(r->labels), (std::vector<std::string>{"settings", "saves"}));
    fs::path copied = inst / "saves";
    for (size_t i = 1; i <= MAX_COPY_DEPTH; ++i) copied /= "d";
    EXPECT_EQ(test::read_file(copied / "f.bin"), "x");
    EXPECT_FALSE(fs::exists(copied / "d"));
    EXPECT_EQ(test::read_file(level / "f.bin"), "x");
}

TEST_F(CarryOverTest, ProgressCountsEveryByteUpToTheTotal) {
    const fs::path old = dir / "old";
    fill_user_data(old, old);
    test::write_file(old / "pipeline-cache.bin", std::string(3 << 20, 'c'));  // the big one
    // One term for each file in the order fill_user_data writes them, with 3 MiB in place of the 5
    // bytes of "cache" that were just written over.
    const uint64_t expected = 13 + 19 + 8 + 8 + 6 + (3 << 20) + 8;

    const fs::path inst = dir / "new";
    const FolderLayout current{inst, inst, inst, inst / "game", LayoutKind::Portable};
    // Each report is kept as a pair of bytes copied so far and total bytes, so that the whole
    // course can be checked after the copy has ended.
    std::vector<std::pair<uint64_t, uint64_t>> told;
    const Result<CarryOverResult> r = carry_over(current, {old, old, old, old / "game", true},
                                                 [&](uint64_t copied, uint64_t total) { told.emplace_back(copied, total); });
    ASSERT_TRUE(r) << words(r.error());
    ASSERT_GE(told.size(), 2u);
    // The first report comes with nothing copied and already carries the full total, so the size
    // is worked out before the first file is copied. The last report has to reach that total
    // exactly.
    EXPECT_EQ(told.front(), std::make_pair(uint64_t{0}, expected));
    EXPECT_EQ(told.back(), std::make_pair(expected, expected));
    for (size_t i = 1; i < told.size(); ++i) {
        EXPECT_EQ(told[i].second, expected);
        // Equal values in a row are allowed, but the count may never go back.
        EXPECT_GE(told[i].first, told[i - 1].first);
    }
    EXPECT_EQ(fs::file_size(inst / "pipeline-cache.bin"), uint64_t{3} << 20);
}

// Every file and folder below root with the bytes of each file, by path.
std::map<std::string, std::string> tree_of(const fs::path& root) {
    // Folders get an entry of their own, so comparing two of these maps also notices missing empty
    // folders and any extra file, such as a temporary one left behind.
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = display_path(fs::relative(entry.path(), root));
        tree[name] = entry.is_directory() ? "(folder)" : test::read_file(entry.path());
    }
    return tree;
}

// Where a carry-over may be cut short: before the n-th file is copied, with
// half of it written, or with all of it written but nothing after.
enum class Cut : uint8_t { before, half, after };

// Makes a copy step that works normally until the call with the given index, counted from 0, and
// fails there. The counter is held by reference, so it must outlive the returned step, and it must
// start at 0 for each carry-over.
CopyFileStep cut_at(size_t file, Cut how, size_t& calls) {
    return [file, how, &calls](const fs::path& from, const fs::path& to, const os::CopiedBytes& copied) -> Status {
        // The counter goes up on each call, including the one that fails, so after a full run it
        // holds the number of files copied.
        if (calls++ != file) return os::copy_file(from, to, copied);
        if (how == Cut::half) {
            const std::string bytes = test::read_file(from);
            test::write_file(to, bytes.substr(0, bytes.size() / 2));
        }
        if (how == Cut::after) {
            // This has to be an EXPECT, since an ASSERT would return without a value from a
            // function that must return a Status.
            EXPECT_TRUE(os::copy_file(from, to, copied).ok());
        }
        // All three cuts end in an error, even when the file was written in full; that case stands
        // for a stop after the copy but before anything that follows it.
        return Error{"cut short"};
    };
}

TEST_F(CarryOverTest, CutShortAnywhereAndFinishedByTheNextStart) {
    const fs::path old = install("Port-0.7", true);
    fill_user_data(old / "user", old / "user");
    // A larger save makes the half-written state plain: 2048 of 4096 bytes.
    test::write_file(old / "user" / "saves" / "slot2.bin", std::string(4096, 's'));
    const auto source_tree = tree_of(old / "user");
    const std::string all = "Carried over from " + display_path(old) +
                            ": settings, key bindings, saves, save backups, shader cache.";

    size_t files = 0;
    {
        const fs::path inst = install("Port-0.8", false);
        const CarryOverPlan plan = plan_carry_over(inst / "qmr-launcher.exe");
        ASSERT_TRUE(plan.source);
        // No call ever has the index SIZE_MAX, so nothing is cut here. This run just counts the
        // files and shows that the step copies properly when left alone.
        ASSERT_TRUE(carry_over(plan.layout, *plan.source, {}, cut_at(SIZE_MAX, Cut::before, files)));
        EXPECT_EQ(tree_of(inst / "user"), source_tree);
        // The folder has to go completely, or the rounds below would start with an install that
        // already has its data.
        fs::remove_all(inst);
    }
    ASSERT_EQ(files, 7u);

    // Seven files with three ways to stop give 21 rounds, so each point between and within the
    // copies is tried.
    for (size_t file = 0; file < files; ++file) {
        for (const Cut how : {Cut::before, Cut::half, Cut::after}) {
            SCOPED_TRACE("file " + std::to_string(file) + ", cut " + std::to_string(static_cast<int>(how)));
            const fs::path inst = install("Port-0.8", false);
            const fs::path user = inst / "user";
            const CarryOverPlan plan = plan_carry_over(inst / "qmr-launcher.exe");
            ASSERT_TRUE(plan.source);
            size_t calls = 0;
            const Result<CarryOverResult> cut = carry_over(plan.layout, *plan.source, {}, cut_at(file, how, calls));
            ASSERT_FALSE(cut);
            EXPECT_EQ(words(cut.error()), "cut short");

            // What has its own name is whole; settings.txt, which ends a
            // fresh start's search, is not there yet.
            EXPECT_TRUE(fs::exists(user / "carry-over.txt"));
            // This holds even when the cut comes after a complete write of any file, so the step
            // writes to some other name first and the final name is given only later. If
            // settings.txt appeared early, the folder would look like a finished one.
            EXPECT_FALSE(fs::exists(user / "settings.txt"));
            for (const UserDataItem& item : USER_DATA_ITEMS) {
                const fs::path placed = user / path_from_utf8(item.name);
                // An item that is not there yet is fine after a cut; the rule is only that an item
                // with its final name is complete.
                if (!fs::exists(placed)) continue;
                SCOPED_TRACE(item.name);
                const fs::path original = old / "user" / path_from_utf8(item.name);
                if (fs::is_directory(placed)) {
                    EXPECT_EQ(tree_of(placed), tree_of(original));
                } else {
                    EXPECT_EQ(test::read_file(placed), test::read_file(original));
                }
            }

            // Nothing is handed over from the cut run except what lies on disk, just as after a
            // crash.
            const StartupFolders next = prepare_folders(inst / "qmr-launcher.exe");
            ASSERT_TRUE(next.status);
            // The text lists all items, including those the first attempt had already put in
            // place, so the player sees the same message as after an undisturbed carry-over.
            EXPECT_EQ(words(*next.status), all);
            EXPECT_EQ(next.layout.user_dir, user);
            EXPECT_EQ(tree_of(user), source_tree);  // every byte, no temporaries, no marker
            EXPECT_FALSE(prepare_folders(inst / "qmr-launcher.exe").status);
            fs::remove_all(inst);
        }
    }
}

TEST_F(CarryOverTest, FinishingACarryOverReplacesNothingInPlace) {
    const fs::path old = install("Port-0.7", true);
    fill_user_data(old / "user", old / "user");
    const fs::path inst = install("Port-0.8", false);
    const fs::path user = inst / "user";
    size_t calls = 0;
    const CarryOverPlan plan = plan_carry_over(inst / "qmr-launcher.exe");
    ASSERT_TRUE(plan.source);
    // Call 0 succeeds and call 1 stops halfway. The next check shows that input.txt was the first
    // file and has its final name by then.
    ASSERT_FALSE(carry_over(plan.layout, *plan.source, {}, cut_at(1, Cut::half, calls)));
    ASSERT_EQ(test::read_file(user / "input.txt"), "cross = key:space\r\n");

    // Before the next start the game ran and wrote files of its own.
    test::write_file(user / "input.txt", "mine");
    test::write_file(user / "settings.txt", "volume = 3\r\n");
    test::write_file(user / "pipeline-cache.bin", "my cache");
    // The folder has settings of its own now, so a new carry-over would not begin. The one already
    // begun is finished all the same, because carry-over.txt is still there.
    ASSERT_FALSE(user_folder_is_fresh(layout_for_executable(inst / "qmr-launcher.exe")));

    const StartupFolders next = prepare_folders(inst / "qmr-launcher.exe");
    ASSERT_TRUE(next.status);
    EXPECT_EQ(words(*next.status).rfind("Carried over from " + display_path(old) + ": ", 0), 0u) << words(*next.status);
    EXPECT_EQ(test::read_file(user / "input.txt"), "mine");
    EXPECT_EQ(test::read_file(user / "settings.txt"), "volume = 3\r\n");
    EXPECT_EQ(test::read_file(user / "pipeline-cache.bin"), "my cache");
    // The missing items are filled in around the player's new files: these three come from the old
    // install, while the three above keep what the game wrote.
    EXPECT_EQ(tree_of(user / "saves"), tree_of(old / "user" / "saves"));
    EXPECT_EQ(test::read_file(user / "save-backups" / "old.bin"), "backup");
    EXPECT_EQ(test::read_file(user / "pipeline-manifest.bin"), "manifest");
    EXPECT_FALSE(fs::exists(user / "carry-over.txt"));
}

TEST_F(CarryOverTest, AMarkerThatCannotBeReadIsLeftForANewCarryOver) {
    const fs::path old = install("Port-0.7", true);
    fill_user_data(old / "user", old / "user");
    const fs::path inst = install("Port-0.8", true);
    // Each text fails for its own reason: the byte FF cannot occur in UTF-8, "maybe" is no valid
    // answer in a sibling line, and the last item leads out of the user folder and is not one of
    // the known items.
    const std::string unreadable[] = {"from \xFF\r\n", "sibling maybe\r\n",
                                      "from a\r\nuser b\r\nlocal c\r\ngames d\r\nsibling no\r\nitem ../x\r\n"};
    for (const std::string& bad : unreadable) {
        SCOPED_TRACE(bad);
        test::write_file(inst / "user" / "carry-over.txt", bad);
        // A marker that cannot be read does not block the start. With no settings in the folder it
        // still counts as fresh, so the search runs again and copies everything.
        const StartupFolders s = prepare_folders(inst / "qmr-launcher.exe");
        ASSERT_TRUE(s.status);
        EXPECT_EQ(words(*s.status), "Carried over from " + display_path(old) +
                                        ": settings, key bindings, saves, save backups, shader cache.");
        // The trees match exactly, so the unreadable marker is gone as well.
        EXPECT_EQ(tree_of(inst / "user"), tree_of(old / "user"));
        fs::remove_all(inst / "user");
    }
}

TEST_F(CarryOverTest, FindOtherVersionFolder) {
    const fs::path old = install("Port-0.7", false);
    const fs::path inst = install("Port-0.8", false);
    fs::create_directories(old / "game" / "CUSA90001");
    fs::create_directories(inst / "game" / "CUSA90001");
    fs::create_directories(dir / "games" / "CUSA90001");
    // An old launcher without the game marks its folder too.
    fs::remove(old / "qmr.exe");
    test::write_file(old / "qmr-launcher.exe", "MZ");

    // Results are canonical paths, so the expected one has to be made canonical too; a temporary
    // folder reached through a link would otherwise compare as different.
    const fs::path cp_old = canonical_path(old);
    EXPECT_EQ(find_other_version_folder(old / "game" / "CUSA90001", inst), cp_old);
    EXPECT_EQ(find_other_version_folder(old / "game", inst), cp_old);
    EXPECT_EQ(find_other_version_folder(old / "game" / "CUSA90001" / ".." / "CUSA90001", inst), cp_old);
    // The answer depends on which install is asking: the same folder belongs to another version
    // for Port-0.8 but not for Port-0.7 itself.
    EXPECT_FALSE(find_other_version_folder(old / "game" / "CUSA90001", old));
    EXPECT_FALSE(find_other_version_folder(inst / "game" / "CUSA90001", inst));
    // No folder above this one has an executable, so it belongs to no install.
    EXPECT_FALSE(find_other_version_folder(dir / "games" / "CUSA90001", inst));
    // The folder itself is not its own ancestor.
    EXPECT_FALSE(find_other_version_folder(old, inst));
    EXPECT_FALSE(find_other_version_folder(fs::path(), inst));

    // The nearest install above the folder decides, even if one further up is another.
    const fs::path nested = old / "Port-0.8-beta";
    test::write_file(nested / "qmr.exe", "MZ");
    fs::create_directories(nested / "game");
    // The asking install is the nearest one above the folder, so the search ends there with no
    // result, although Port-0.7 further up would count as another version.
    EXPECT_FALSE(find_other_version_folder(nested / "game", nested));
    EXPECT_EQ(find_other_version_folder(nested / "game", inst), canonical_path(nested));
}

TEST_F(CarryOverTest, MoveFolder) {
    const fs::path old = install("Port-0.7", false);
    const fs::path inst = install("Port-0.8", false);
    test::write_file(old / "game" / "CUSA90001" / "eboot.bin", "game");

    // The second argument is the folder to move into. The moved folder keeps its name, and the
    // result is its new full path.
    Result<fs::path> r = move_folder(old / "game", inst);
    ASSERT_TRUE(r) << words(r.error());
    EXPECT_EQ(*r, inst / "game");
    EXPECT_EQ(test::read_file(inst / "game" / "CUSA90001" / "eboot.bin"), "game");
    EXPECT_FALSE(fs::exists(old / "game"));

    // A trailing separator still names the folder.
    fs::create_directories(old / "patch");
    // Joining an empty part leaves a path whose last name is empty, so taking the name straight
    // from it would give no target name.
    r = move_folder(old / "patch" / "", inst);
    ASSERT_TRUE(r) << words(r.error());
    EXPECT_EQ(*r, inst / "patch");
}

TEST_F(CarryOverTest, MoveFolderRefusals) {
    const fs::path old = install("Port-0.7", false);
    const fs::path inst = install("Port-0.8", false);
    test::write_file(old / "game" / "a.bin", "old");
    test::write_file(inst / "game" / "b.bin", "new");

    Result<fs::path> r = move_folder(old / "game", inst);
    ASSERT_FALSE(r);
    EXPECT_EQ(words(r.error()), display_path(inst / "game") + " exists already");
    // After a refusal both sides are as before: nothing has left the source and nothing was added
    // to the target.
    EXPECT_EQ(test::read_file(old / "game" / "a.bin"), "old");
    EXPECT_FALSE(fs::exists(inst / "game" / "a.bin"));

    // Even an empty folder or a file at the target is never replaced.
    fs::create_directories(old / "empty-there");
    fs::create_directories(inst / "empty-there");
    r = move_folder(old / "empty-there", inst);
    ASSERT_FALSE(r);
    EXPECT_EQ(words(r.error()), display_path(inst / "empty-there") + " exists already");

    // The root is the one kind of path that has no last name, so no target can be formed from it.
    const fs::path root = dir.path().root_path();
    r = move_folder(root, inst);
    ASSERT_FALSE(r);
    EXPECT_EQ(words(r.error()), display_path(root) + ": no folder name");

    r = move_folder(old / "missing", inst);
    ASSERT_FALSE(r);
    EXPECT_FALSE(words(r.error()).empty());
    EXPECT_FALSE(fs::exists(inst / "missing"));
}

TEST(OsRename, NeverReplaces) {
    test::TempDir dir;
    test::write_file(dir / "a" / "x.bin", "a");
    test::write_file(dir / "file.bin", "f");
    fs::create_directories(dir / "empty");
    // An ordinary POSIX rename puts a folder in the place of an empty one without an error, so
    // this is the case that needs a rename made for the purpose.
    EXPECT_FALSE(os::rename_no_replace(dir / "a", dir / "empty"));
    EXPECT_FALSE(os::rename_no_replace(dir / "a", dir / "file.bin"));
    EXPECT_EQ(test::read_file(dir / "file.bin"), "f");
    EXPECT_TRUE(fs::is_directory(dir / "empty"));
    // The same source still moves to a free name, which also shows that the two refusals left it
    // in place.
    ASSERT_TRUE(os::rename_no_replace(dir / "a", dir / "b"));
    EXPECT_EQ(test::read_file(dir / "b" / "x.bin"), "a");
}

}  // namespace
}  // namespace qmr
