/*
 * Checks how an executable's path, environment variables and marker files decide where the
 * launcher keeps its settings, logs and game files. A test lays out a small tree in a temporary
 * folder, passes an executable path to layout_for_executable and compares the FolderLayout that
 * comes back; the executable is not created, because only its path is needed. Several tests then
 * change the tree or the environment and ask again, so the order of their steps matters. The last
 * two tests cover what makes a user folder fresh and the table of user data items.
 */
#include "launcher/files/folders.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

// Every test starts from a machine with none of the three variables set.
class FoldersTest : public ::testing::Test {
protected:
    // QMR_HOME is unset and the two per-user variables point into the temporary folder, so the
    // environment of the machine running the tests cannot decide a result.
    FoldersTest() {
        env.unset("QMR_HOME");
        env.set("APPDATA", dir / "roaming");
        env.set("LOCALAPPDATA", dir / "local-appdata");
    }

    fs::path install(std::string_view name) {
        const fs::path p = dir / name;
        fs::create_directories(p);
        return p;
    }

    test::TempDir dir;
    test::ScopedEnv env;
};

// Settings, key bindings and the trophy key follow user_dir, while logs, the running marker and
// the game files follow local_dir.
TEST_F(FoldersTest, PerUserByDefault) {
    const fs::path inst = install("Port-0.8");
    const FolderLayout l = layout_for_executable(inst / "qmr-launcher.exe");
    EXPECT_EQ(l.kind, LayoutKind::PerUser);
    EXPECT_EQ(l.install_dir, inst);
    EXPECT_EQ(l.user_dir, dir / "roaming" / "QMR");
    EXPECT_EQ(l.local_dir, dir / "local-appdata" / "QMR");
    EXPECT_EQ(l.game_root, dir / "local-appdata" / "QMR" / "game");
    EXPECT_EQ(logs_dir(l), l.local_dir / "logs");
    EXPECT_EQ(settings_file(l), l.user_dir / "settings.txt");
    EXPECT_EQ(bindings_file(l), l.user_dir / "input.txt");
    EXPECT_EQ(trophy_key_file(l), l.user_dir / "trophy-key.txt");
    EXPECT_EQ(running_marker(l), l.local_dir / "running.txt");
    EXPECT_EQ(default_game_dir(l), l.game_root / "CUSA90001");
    EXPECT_EQ(default_update_dir(l), l.game_root / "CUSA90001-patch");
    EXPECT_FALSE(fs::exists(l.user_dir));  // nothing is created
}

TEST_F(FoldersTest, PerUserVariablesUnsetOrEmpty) {
    const fs::path inst = install("Port");
    // With a variable unset, the install folder takes its place as the parent, so both folders
    // become inst / "QMR".
    env.unset("APPDATA");
    env.unset("LOCALAPPDATA");
    FolderLayout l = layout_for_executable(inst / "qmr-launcher.exe");
    EXPECT_EQ(l.user_dir, inst / "QMR");
    EXPECT_EQ(l.local_dir, inst / "QMR");

    env.set("APPDATA", "");
    // An empty path joined with QMR gives the relative path QMR. Here empty and unset differ,
    // unlike QMR_HOME below.
    l = per_user_layout(inst);
    EXPECT_EQ(l.user_dir, fs::path("QMR"));  // empty is used unchanged
}

TEST_F(FoldersTest, QmrHome) {
    const fs::path inst = install("Port");
    test::write_file(inst / "portable.txt", "");
    // QMR_HOME and portable.txt both give Portable, so user_dir is what shows which one applied:
    // the named folder itself, or user beside the executable.
    env.set("QMR_HOME", dir / "does-not-exist");
    FolderLayout l = layout_for_executable(inst / "qmr-launcher.exe");
    EXPECT_EQ(l.kind, LayoutKind::Portable);  // wins over portable.txt
    EXPECT_EQ(l.user_dir, dir / "does-not-exist");
    EXPECT_EQ(l.local_dir, dir / "does-not-exist");
    EXPECT_EQ(l.game_root, dir / "does-not-exist" / "game");
    EXPECT_FALSE(fs::exists(dir / "does-not-exist"));

    env.set("QMR_HOME", "");  // empty counts as unset
    l = layout_for_executable(inst / "qmr-launcher.exe");
    EXPECT_EQ(l.kind, LayoutKind::Portable);
    EXPECT_EQ(l.user_dir, inst / "user");
    EXPECT_EQ(l.game_root, inst / "user" / "game");
}

TEST_F(FoldersTest, PortableMarkerMustBeAFile) {
    const fs::path inst = install("Port");
    fs::create_directories(inst / "portable.txt");
    EXPECT_EQ(layout_for_executable(inst / "qmr-launcher.exe").kind, LayoutKind::PerUser);
}

TEST_F(FoldersTest, SourceTree) {
    const fs::path root = install("checkout");
    test::write_file(root / "CMakeLists.txt", "");
    fs::create_directories(root / "launcher");
    fs::create_directories(root / "build" / "bin");
    const fs::path exe = root / "build" / "bin" / "qmr-launcher.exe";

    // Without local/ the tree is not recognised.
    EXPECT_EQ(layout_for_executable(exe).kind, LayoutKind::PerUser);

    // This adds the last of the three signs of a source tree, so the path that just gave PerUser
    // now gives SourceTree, found two levels above the executable.
    fs::create_directories(root / "local");
    FolderLayout l = layout_for_executable(exe);
    EXPECT_EQ(l.kind, LayoutKind::SourceTree);
    // install_dir stays the executable's own folder while the data folders hang off the root of
    // the tree. Logs go to runs here, not to logs as in the per-user layout.
    EXPECT_EQ(l.install_dir, root / "build" / "bin");
    EXPECT_EQ(l.user_dir, root / "local");
    EXPECT_EQ(l.local_dir, root / "local");
    EXPECT_EQ(l.game_root, root / "local" / "game");
    EXPECT_EQ(logs_dir(l), root / "local" / "runs");

    // The install folder itself is examined first.
    EXPECT_EQ(layout_for_executable(root / "qmr-launcher.exe").kind, LayoutKind::SourceTree);

    // A released build never looks for a tree.
    test::write_file(root / "build" / "bin" / "qmr-release.txt", "");
    // The tree is still complete, so the marker beside the executable is the only thing that
    // changes the answer.
    EXPECT_EQ(layout_for_executable(exe).kind, LayoutKind::PerUser);
}

TEST_F(FoldersTest, SourceTreeNeedsAllThree) {
    const fs::path root = install("tree");
    fs::create_directories(root / "local");
    fs::create_directories(root / "launcher");
    fs::create_directories(root / "CMakeLists.txt");  // a folder, not the manifest file
    EXPECT_EQ(layout_for_executable(root / "bin" / "qmr-launcher.exe").kind, LayoutKind::PerUser);
}

// parent_path() of both values is the empty path, which must be accepted as the install folder.
TEST_F(FoldersTest, ExecutableWithoutParent) {
    for (const char* exe : {"", "qmr-launcher.exe"}) {
        SCOPED_TRACE(exe);
        const FolderLayout l = layout_for_executable(exe);
        EXPECT_TRUE(l.install_dir.empty());
        EXPECT_EQ(l.kind, LayoutKind::PerUser);
    }
}

TEST_F(FoldersTest, ResolveLayoutUsesThisExecutable) {
    // The kind depends on what surrounds the test binary, so only the folder is checked.
    const FolderLayout l = resolve_layout();
    EXPECT_FALSE(l.install_dir.empty());
}

TEST_F(FoldersTest, FreshUserFolder) {
    const fs::path user = install("user");
    const FolderLayout l{"", user, user, user / "game", LayoutKind::Portable};
    EXPECT_TRUE(user_folder_is_fresh(l));

    fs::create_directories(user / "saves");
    EXPECT_TRUE(user_folder_is_fresh(l));  // an empty saves folder

    test::write_file(user / "saves" / "slot1.dat", "x");
    EXPECT_FALSE(user_folder_is_fresh(l));
    // Items are taken away again before the next one is added, so each failure to be fresh has a
    // single cause. fs::remove deletes only empty folders, so this file must go before saves can.
    fs::remove(user / "saves" / "slot1.dat");

    fs::create_directories(user / "settings.txt");  // anything of that name counts
    EXPECT_FALSE(user_folder_is_fresh(l));
    fs::remove(user / "settings.txt");

    test::write_file(user / "input.txt", "");
    EXPECT_FALSE(user_folder_is_fresh(l));
    fs::remove(user / "input.txt");

    fs::remove(user / "saves");
    test::write_file(user / "saves", "not a folder");
    // A plain file named saves leaves the folder fresh, although settings.txt counted even as a
    // folder.
    EXPECT_TRUE(user_folder_is_fresh(l));
}

TEST(UserDataItems, OrderAndLabels) {
    std::vector<std::string> names, labels;
    for (const auto& item : USER_DATA_ITEMS) {
        names.emplace_back(item.name);
        labels.emplace_back(english_text(item.label));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"settings.txt", "input.txt", "saves", "save-backups",
                                               "pipeline-cache.bin", "pipeline-manifest.bin"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"settings", "key bindings", "saves", "save backups",
                                                "shader cache", "shader cache"}));
    // Index 4 is pipeline-cache.bin in the order checked above.
    EXPECT_EQ(USER_DATA_ITEMS[4].lives_in, DataFolder::Local);
}

}  // namespace
}  // namespace qmr
