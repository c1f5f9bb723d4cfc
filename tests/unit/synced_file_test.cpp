/*
 * Tests how the launcher shares settings.txt and input.txt with other writers, such as the game or
 * an editor. A synced file is loaded first, which fixes the values that later changes are measured
 * against. Save then applies just the launcher's own changes to the text now on disk, and reload
 * takes in outside changes without writing. The tests play the other writer by changing the file
 * between these calls, then compare the bytes or the parsed values. Files that cannot be read, or
 * are too large, must stay untouched while the launcher's change waits.
 */
#include "config/synced_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <tuple>

#include "base/path.h"
#include "config/bindings.h"
#include "config/settings.h"
#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

namespace fs = std::filesystem;

// A line-level edit of the text on disk, as the game or an editor makes it.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Moves on by one character after a match, so overlapping matches count too: "aa" occurs twice in
// "aaa".
size_t count_of(std::string_view text, std::string_view what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// The launcher's file before anyone else writes it: the template with the
// player's volume.
std::string first_settings_text() {
    Settings settings = default_settings();
    // 80 differs from the default of 100, so a test can tell the player's value from one that was
    // reset.
    settings.volume = 80;
    return settings_file_text({}, settings);
}

// The launcher's view of a settings.txt that it has just loaded.
struct LoadedFile {
    explicit LoadedFile(const std::string& text) {
        test::write_file(path, text);
        // This load records the starting values. Without it, save could not tell the launcher's
        // changes from someone else's.
        mine = file.load().values;
    }
    test::TempDir dir;
    fs::path path = dir / "settings.txt";
    SyncedFile<SettingsFormat> file{path};
    Settings mine;
};

TEST(SyncedSettings, SaveAppliesOnlyTheLaunchersChangesToTheFileAsItIsNow) {
    struct Case {
        const char* name;
        std::function<std::optional<std::string>(const std::string&)> disk;  // nothing: deleted
        std::function<void(Settings&)> change;
        std::vector<std::string> lines;  // each appears exactly once in the saved file
    };
    const auto spanish = [](Settings& s) { s.language = 1; };
    // Each case starts from a loaded volume of 80. If the disk says 30 and the launcher still has
    // 80, 30 stays; if the launcher set 55, 55 wins. For the appended duplicate, the last value
    // counts and the key's case does not. After a deletion the unchanged 80 is not written back,
    // so the volume is the default, 100.
    const Case cases[] = {
        {"a game-only key changed on disk is kept",
         [](const std::string& t) {
             return replaced(replaced(t, "upscaler = off", "upscaler = dlss"), "auto_settings = pending",
                             "auto_settings = done");
         },
         spanish, {"upscaler = dlss", "auto_settings = done", "language = spanish", "volume = 80"}},
        {"a launcher key only the disk changed is kept",
         [](const std::string& t) { return replaced(t, "volume = 80", "volume = 30"); }, spanish,
         {"volume = 30", "language = spanish"}},
        {"a key changed on both sides takes the launcher's change",
         [](const std::string& t) { return replaced(t, "volume = 80", "volume = 30"); },
         [](Settings& s) { s.volume = 55; }, {"volume = 55"}},
        {"a duplicate added on disk goes, its value stays",
         [](const std::string& t) { return t + "VOLUME = 30\r\n"; }, spanish, {"volume = 30", "language = spanish"}},
        {"a deleted file starts again from the template and the defaults",
         [](const std::string&) { return std::nullopt; }, spanish,
         {"# Quillmoor (qmr): display and game settings. The launcher edits", "volume = 100",
          "language = spanish"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedFile f(first_settings_text());
        // std::tie makes these names references into f, so changes to mine and calls on file act
        // on the fixture's own members.
        auto [path, file, mine] = std::tie(f.path, f.file, f.mine);

        if (const auto text = c.disk(test::read_file(path)))
            test::write_file(path, *text);
        else
            fs::remove(path);
        c.change(mine);
        // Besides writing the file, save brings mine up to date with the merged result. In the
        // second case mine.volume goes from 80 to 30, which the comparison at the end of the loop
        // relies on.
        ASSERT_TRUE(file.save(mine).ok());

        const std::string saved = test::read_file(path);
        // The added CR LF makes the value end there, so "volume = 30" does not match "volume =
        // 300". Exactly one match also shows that a duplicate is gone.
        for (const std::string& line : c.lines) EXPECT_EQ(count_of(saved, line + "\r\n"), 1u) << line;
        // The window shows what the file now holds.
        EXPECT_EQ(mine, load_settings(path).settings);
    }
}

TEST(SyncedSettings, AFileNobodyElseTouchedIsSavedAsBefore) {
    test::TempDir dir;
    const fs::path path = dir / "settings.txt";
    // Comments, an unknown key, a duplicate and a bad value: all as a plain save leaves them.
    const std::string text = "# mine\r\nVolume = 70 # quiet\r\nfooo = 1\r\nvolume = 20\r\nhdr_white = 50\r\n";
    test::write_file(path, text);
    SyncedFile<SettingsFormat> file(path);
    Settings mine = file.load().values;
    mine.language = 2;
    // Worked out before the save, from the original text and the changed values, so the synced
    // save is compared byte for byte with a plain one.
    const std::string expected = settings_file_text(document_from_text(text), mine);
    ASSERT_TRUE(file.save(mine).ok());
    EXPECT_EQ(test::read_file(path), expected);

    mine.gpu = "Radeon";
    // Builds on the text of the first save. The second save therefore has to start from what was
    // just written, not from the text first loaded.
    const std::string second = settings_file_text(document_from_text(expected), mine);
    ASSERT_TRUE(file.save(mine).ok());
    EXPECT_EQ(test::read_file(path), second);
}

TEST(SyncedSettings, AnUnreadableFileIsNeverWrittenAndTheChangeWaits) {
    LoadedFile f(first_settings_text());
    auto [path, file, mine] = std::tie(f.path, f.file, f.mine);
    mine.language = 1;

    // The byte 0xff cannot occur in UTF-8, so reading fails although the file exists. The valid
    // line before it shows that the file is not used in part.
    const std::string locked = "volume = 30\r\n\xff\r\n";
    test::write_file(path, locked);
    const Status saved = file.save(mine);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(words(saved.error()), "stream did not contain valid UTF-8");
    EXPECT_EQ(test::read_file(path), locked);
    EXPECT_EQ(mine.language, 1u);

    // The failed save must not have moved the starting values. Measured against the loaded 80, the
    // volume of 30 is the other writer's change and stays, while language is still the launcher's
    // own and is written now.
    test::write_file(path, replaced(first_settings_text(), "volume = 80", "volume = 30"));
    ASSERT_TRUE(file.save(mine).ok());
    const Settings now = load_settings(path).settings;
    EXPECT_EQ(now.language, 1u);
    EXPECT_EQ(now.volume, 30u);
}

TEST(SyncedSettings, ALoadThatFailedProtectsTheFile) {
    test::TempDir dir;
    const fs::path path = dir / "settings.txt";
    test::write_file(path, "\xff");
    SyncedFile<SettingsFormat> file(path);
    // After a failed load the starting values are the defaults. When the file becomes readable,
    // the launcher's volume of 100 counts as unchanged, so the 80 on disk survives and just
    // language is written.
    auto loaded = file.load();
    ASSERT_TRUE(loaded.problem.has_value());
    EXPECT_EQ(words(*loaded.problem), "Could not read " + display_path(path) +
                                   ": stream did not contain valid UTF-8. Changes are saved when it can be read again.");
    EXPECT_EQ(loaded.values, default_settings());

    // The lock goes; the player's values survive the launcher's one change.
    test::write_file(path, first_settings_text());
    loaded.values.language = 1;
    ASSERT_TRUE(file.save(loaded.values).ok());
    const Settings now = load_settings(path).settings;
    EXPECT_EQ(now.volume, 80u);
    EXPECT_EQ(now.language, 1u);

    // A missing file is no problem.
    EXPECT_FALSE(SyncedFile<SettingsFormat>(dir / "none.txt").load().problem.has_value());
}

// What the launcher does with a settings.txt or input.txt too large to be
// one it wrote: the defaults, a plain word on why, and the file left alone.
template <class Format>
void expect_too_large_file_left_alone(const char* name, typename Format::Values change) {
    SCOPED_TRACE(name);
    test::TempDir dir;
    const fs::path path = dir / name;
    const std::string start = "# the player's\r\n";
    test::write_file(path, start);
    // One byte over the limit, 16777217 in all, is the smallest size that must be refused.
    const uint64_t size = MAX_DOCUMENT_BYTES + 1;
    // Growing the file keeps its first bytes and fills the rest with zeros, so the player's line
    // can still be compared at the end.
    fs::resize_file(path, size);  // sparse

    SyncedFile<Format> file(path);
    auto loaded = file.load();
    ASSERT_TRUE(loaded.problem.has_value());
    EXPECT_EQ(words(*loaded.problem), "Could not read " + display_path(path) +
                                   ": it is larger than 16 MiB, so the launcher leaves it as it is. "
                                   "Changes are saved when it can be read again.");
    EXPECT_EQ(loaded.values, Format::parse({}));

    const Status saved = file.save(change);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(words(saved.error()), "it is larger than 16 MiB, so the launcher leaves it as it is");
    EXPECT_FALSE(file.reload(change));
    EXPECT_EQ(fs::file_size(path), size);
    // Reads back just the opening line; together with the unchanged size this shows that the file
    // was not rewritten.
    std::string first(start.size(), '\0');
    std::ifstream(path, std::ios::binary).read(first.data(), static_cast<std::streamsize>(first.size()));
    EXPECT_EQ(first, start);
}

TEST(SyncedFiles, AFileLargerThan16MiBIsNeitherReadNorWritten) {
    Settings settings = default_settings();
    // Differs from the defaults that the failed load returns, so save really has a change to write
    // and cannot succeed by having nothing to do.
    settings.volume = 5;
    expect_too_large_file_left_alone<SettingsFormat>("settings.txt", settings);
    InputConfig bindings = default_bindings();
    bindings.mouse_invert_y = true;
    expect_too_large_file_left_alone<BindingsFormat>("input.txt", bindings);
}

TEST(SyncedSettings, ReloadTakesInOtherWritersAndKeepsUnsavedChanges) {
    LoadedFile f(first_settings_text());
    auto [path, file, mine] = std::tie(f.path, f.file, f.mine);
    // Returns whether mine changed. Nobody has written since the load, so there is nothing to take
    // in.
    EXPECT_FALSE(file.reload(mine));

    mine.gpu = "Radeon";  // a change whose save failed
    test::write_file(path, replaced(first_settings_text(), "volume = 80", "volume = 100"));
    EXPECT_TRUE(file.reload(mine));
    EXPECT_EQ(mine.volume, 100u);
    EXPECT_EQ(mine.gpu, "Radeon");
    // The first reload made the disk's values the new starting point, so the same file is not
    // reported twice. The unsaved gpu does not count as news either.
    EXPECT_FALSE(file.reload(mine));
    // Reloading writes nothing.
    EXPECT_EQ(load_settings(path).settings.gpu, "auto");
}

TEST(SyncedBindings, BothSidesKeepTheirChanges) {
    test::TempDir dir;
    const fs::path path = dir / "input.txt";
    ASSERT_TRUE(save_bindings(default_bindings(), path).ok());
    SyncedFile<BindingsFormat> file(path);
    InputConfig mine = file.load().values;

    const std::string before = test::read_file(path);
    mine.mouse_invert_y = true;
    InputConfig expected_bytes_config = mine;
    // Applies the change to the text as it was before the save, which gives the exact bytes
    // expected, comments and order included.
    KvDocument doc = document_from_text(before);
    write_bindings(doc, expected_bytes_config);
    ASSERT_TRUE(file.save(mine).ok());
    EXPECT_EQ(test::read_file(path), document_text(doc));

    // The other writer rebinds triangle while the launcher changes mouse_look. The second save has
    // to keep both, along with mouse_invert_y from the first save.
    test::write_file(path, replaced(test::read_file(path), "triangle = Space", "triangle = G"));
    mine.mouse_look = false;
    ASSERT_TRUE(file.save(mine).ok());
    const InputConfig now = load_bindings(path).config;
    EXPECT_FALSE(now.mouse_look);
    EXPECT_TRUE(now.mouse_invert_y);
    EXPECT_EQ(input_file_name(bindings_of(now, PadControl::triangle).at(0)), "G");
}

}  // namespace
}  // namespace qmr
