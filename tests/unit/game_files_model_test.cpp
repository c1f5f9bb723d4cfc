/*
 * Checks the functions behind the launcher's game files page: reading a typed folder, shortening
 * paths, wording status and move messages, listing languages and choosing the folders to start
 * with. Nearly all of them are called with plain values and compared with exact text or paths.
 * Only the test of default folders touches the disk, where it adds eboot.bin files step by step
 * and asks again after each.
 */
#include "launcher/model/game_files_model.h"

#include <gtest/gtest.h>

#include "base/path.h"
#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

TEST(GameFilesModel, FolderEdit) {
    struct Case {
        const char* text;
        std::optional<std::string> folder;
    };
    // White space outside the quotes goes first, then the whole run of quotes at either end, and
    // nothing is trimmed after that. So two quotes, a space, D:\x, a space and two quotes keep
    // both spaces, and a text with nothing left gives no folder.
    const Case cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\"\"", std::nullopt},
        {"  \"D:\\My Games\\CUSA90001\"  ", "D:\\My Games\\CUSA90001"},
        {"\"\" D:\\x \"\"", " D:\\x "},  // spaces inside the quotes stay
        {"D:\\x", "D:\\x"},
        {"\xE3\x80\x80\"D:\\x\"", "D:\\x"},  // Unicode white space first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto folder = folder_from_edit(c.text);
        // Stopping here when only one side has a value keeps the *c.folder below from reading an
        // empty optional.
        ASSERT_EQ(folder.has_value(), c.folder.has_value());
        if (folder) {
            EXPECT_EQ(display_path(*folder), *c.folder);
        }
    }
}

// Up to 90 characters a path is unchanged. At 91 the first 30 and last 56 stay around three dots,
// 89 in all, which drops the five x characters here.
TEST(GameFilesModel, ShortenedPathCountsCharacters) {
    const std::string ninety(90, 'a');
    EXPECT_EQ(shortened_path(path_from_utf8(ninety)), ninety);
    std::string long_path = std::string(30, 'b') + std::string(5, 'x') + std::string(56, 'e');
    ASSERT_EQ(long_path.size(), 91u);
    EXPECT_EQ(shortened_path(path_from_utf8(long_path)), std::string(30, 'b') + "..." + std::string(56, 'e'));
    // Two-byte characters count once.
    std::string wide;
    // This is 182 bytes but 91 characters. Counting or cutting by bytes would give another length
    // and could split a character.
    for (int i = 0; i < 91; ++i) wide += "\xC3\xA9";
    std::string expected;
    for (int i = 0; i < 30; ++i) expected += "\xC3\xA9";
    expected += "...";
    for (int i = 0; i < 56; ++i) expected += "\xC3\xA9";
    EXPECT_EQ(shortened_path(path_from_utf8(wide)), expected);
}

TEST(GameFilesModel, StatusWithOtherVersionFolder) {
    // Without a folder of another version the status passes through unchanged.
    EXPECT_EQ(game_files_status("Missing eboot.bin", std::nullopt), "Missing eboot.bin");
    EXPECT_EQ(game_files_status("Quillmoor (US) 01.00 with update 01.03", path_from_utf8("D:\\Port-0.7")),
              "Quillmoor (US) 01.00 with update 01.03\n\nThese folders are inside the folder of another version of "
              "the port:\nD:\\Port-0.7\nIf you delete that folder, they go with it. Keep it, or click Move here to "
              "move them into this version's folder.");
}

TEST(GameFilesModel, LanguageList) {
    // Nothing found: the first four, and a setting beyond them appended.
    LanguageList list = language_list({}, 4);
    ASSERT_EQ(list.entries.size(), 5u);
    EXPECT_EQ(list.entries[0].name, "English");
    EXPECT_EQ(list.entries[4].name, "Deutsch (not in these game files)");
    // Position and language number are both 4 here, so this case cannot tell them apart; the next
    // one can.
    EXPECT_EQ(list.selected, 4u);

    // Found archives are shown by the code that was found.
    list = language_list({{0, "ene"}, {4, "ger"}}, 4);
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[0].name, "English (UK)");
    // selected is a position in the list: language 4 is the second entry, so 1. language_of_entry
    // maps it back, and a position outside the list, such as -1 or 9, gives language 0.
    EXPECT_EQ(list.selected, 1u);
    EXPECT_EQ(language_of_entry(list, 1), 4u);
    EXPECT_EQ(language_of_entry(list, -1), 0u);
    EXPECT_EQ(language_of_entry(list, 9), 0u);
}

TEST(GameFilesModel, RelocatedFolders) {
    const fs::path moved = path_from_utf8("D:/Port-0.7/game");
    const fs::path target = path_from_utf8("D:/Port-0.8/game");
    EXPECT_EQ(relocated(path_from_utf8("D:/Port-0.7/game"), moved, target), target);
    EXPECT_EQ(relocated(path_from_utf8("D:/Port-0.7/game/CUSA90001"), moved, target), target / "CUSA90001");
    // game2 begins with the text of the moved folder but is not inside it, so the comparison must
    // go by whole path components.
    EXPECT_EQ(relocated(path_from_utf8("D:/Port-0.7/game2/CUSA90001"), moved, target),
              path_from_utf8("D:/Port-0.7/game2/CUSA90001"));
}

TEST(GameFilesModel, DefaultFoldersNeedAnEboot) {
    test::TempDir dir;
    const FolderLayout layout{dir.path(), dir.path(), dir.path(), dir / "game", LayoutKind::Portable};
    InitialFolders folders = initial_folders(std::nullopt, std::nullopt, layout);
    EXPECT_FALSE(folders.game);
    EXPECT_FALSE(folders.update);
    EXPECT_TRUE(trophy_test_folders(std::nullopt, std::nullopt, layout).empty());

    // The literal is split because a hex escape takes every hex digit that follows, and the E of
    // ELF is one.
    test::write_file(default_update_dir(layout) / "eboot.bin", "\x7F" "ELF");
    folders = initial_folders(std::nullopt, std::nullopt, layout);
    EXPECT_FALSE(folders.game);
    EXPECT_EQ(folders.update, default_update_dir(layout));
    test::write_file(default_game_dir(layout) / "eboot.bin", "\x7F" "ELF");
    EXPECT_EQ(trophy_test_folders(std::nullopt, std::nullopt, layout),
              (std::vector<fs::path>{default_update_dir(layout), default_game_dir(layout)}));

    // Saved folders win, update first.
    const fs::path g = dir / "g", u = dir / "u";
    folders = initial_folders(g, std::nullopt, layout);
    EXPECT_EQ(folders.game, g);
    // The default update folder holds an eboot.bin by now, yet a saved game folder alone keeps it
    // from being filled in. Neither g nor u exists on disk, so saved folders are taken unchecked.
    EXPECT_FALSE(folders.update);
    EXPECT_EQ(trophy_test_folders(g, u, layout), (std::vector<fs::path>{u, g}));
}

TEST(GameFilesModel, MoveTexts) {
    // The first argument is the destination and the list holds the folders to move, one to a line.
    EXPECT_EQ(move_question(path_from_utf8("D:\\Port-0.8"),
                            {path_from_utf8("D:\\Port-0.7\\game\\CUSA90001"), path_from_utf8("D:\\Port-0.7\\p")}),
              "Move these folders into this version's folder (D:\\Port-0.8)?\n\nD:\\Port-0.7\\game\\CUSA90001\n"
              "D:\\Port-0.7\\p\n\nOn the same drive this takes a moment.");
    EXPECT_EQ(move_failed_text(path_from_utf8("D:\\a"), "Access is denied."),
              "Could not move D:\\a: Access is denied.\n\nKeep the other version's folder, or move the game files "
              "yourself and choose them again here.");
}

}  // namespace
}  // namespace qmr
