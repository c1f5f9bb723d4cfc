/*
 * Checks how settings.txt is read into a Settings value and written back without losing what the
 * player typed. Text becomes a document of lines, parse_settings turns those into settings plus
 * messages, and saving merges the settings back into the existing lines. Reading tests compare the
 * whole Settings value with the defaults plus the expected edits, so a side effect on another key
 * fails as well. Saving tests compare exact lines or bytes, with the golden fresh file as their
 * reference. Tests that touch the disk work in a temporary folder of their own.
 */
#include "config/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/path.h"
#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Lines = std::vector<std::string>;

// settings.txt as a fresh install writes it, byte for byte; the game and the
// players read it, so any change to a comment or a blank line must show up
// in a change of this file.
std::string fresh_file() { return test::read_file(path_from_utf8(QMR_GOLDEN_DIR) / "settings.txt"); }

// Parses without touching the disk, so neither the UTF-8 check nor file errors come into play.
// Messages still begin with settings.txt, because parse_settings puts that name in itself.
LoadedSettings parse_text(std::string_view text) { return parse_settings(document_from_text(text)); }

// Lists the keys in file order and keeps duplicates, so a key written twice shows up in a count or
// a comparison. Comments and lines without = give no pair and are skipped.
std::vector<std::string> pair_keys(const std::string& text) {
    std::vector<std::string> keys;
    for (const std::string& line : document_from_text(text).lines)
        if (auto pair = parse_pair(line)) keys.push_back(pair->key);
    return keys;
}

TEST(SettingsTemplate, FreshFileOnDiskIsTheTemplateWithCrLf) {
    test::TempDir dir;
    // Missing, empty, blank and comments-only files all get the whole template.
    const std::pair<const char*, std::optional<std::string>> before[] = {
        {"missing", std::nullopt},
        {"empty", std::string()},
        {"blank lines", std::string("\r\n\n  \r\n")},
        {"only comments", std::string("# my notes\r\n# volume = 5\r\njust words\r\n")},
    };
    // Each case gets a file of its own, named after it, so no case sees what an earlier one saved.
    for (const auto& [name, bytes] : before) {
        SCOPED_TRACE(name);
        const fs::path file = dir / (std::string(name) + ".txt");
        // No value leaves the file missing, while an empty string creates a file of zero bytes;
        // the two are separate cases.
        if (bytes) test::write_file(file, *bytes);
        ASSERT_TRUE(save_settings(file, default_settings()).ok());
        // The comments-only case shows the price of this rule: with no setting in the file, the
        // player's own notes give way to the template.
        EXPECT_EQ(test::read_file(file), fresh_file());
    }
    // The constant in the code uses plain line feeds and the file on disk uses CRLF. With the
    // carriage returns removed, the two must match byte for byte.
    std::string lf = fresh_file();
    std::erase(lf, '\r');
    EXPECT_EQ(SETTINGS_TEMPLATE, lf);
}

// Ties three sources together: the template text, default_settings() and the GAME_SETTING_RULES
// table. Changing a default in only one of them fails here.
TEST(SettingsTemplate, HoldsTheDefaults) {
    const LoadedSettings loaded = parse_text(SETTINGS_TEMPLATE);
    EXPECT_TRUE(loaded.messages.empty());
    // A key missing from the template would still pass this comparison, because parsing starts
    // from the defaults. The count and order of the keys are therefore checked separately below.
    EXPECT_EQ(loaded.settings, default_settings());
    EXPECT_EQ(default_settings().game_settings.size(), GAME_SETTING_RULES.size());
    EXPECT_EQ(GAME_SETTING_RULES.size(), 27u);
    for (const GameSettingRule& row : GAME_SETTING_RULES)
        EXPECT_TRUE(value_allowed(row.allowed, row.default_value)) << row.key;
    // The launcher's keys first, then the game's, each once.
    const auto keys = pair_keys(std::string(SETTINGS_TEMPLATE));
    // 21 launcher keys and 27 game keys make 48. The count has to hold before the loop indexes
    // keys[21] to keys[47].
    ASSERT_EQ(keys.size(), 21u + 27u);
    for (size_t i = 0; i < GAME_SETTING_RULES.size(); ++i) EXPECT_EQ(keys[21 + i], GAME_SETTING_RULES[i].key);
}

// Runs small texts through the parser and checks both results, the settings and the messages.
// Where two lines set one key and nothing is expected to change, the first line moves the value
// off its default and the second brings it back, which proves that the second spelling was
// understood and not just ignored.
TEST(SettingsRead, ValuesAndMessages) {
    struct Case {
        const char* text;
        // Applied to a fresh copy of the defaults, so a case names only what its text should
        // change.
        std::function<void(Settings&)> expect;
        Lines messages;
    };
    // For texts that must leave the settings at their defaults, whether they are refused, ignored
    // or spell the default itself.
    const auto none = [](Settings&) {};
    // The limit is on the pixel count as well as on each side. 7680x1080 is 8294400 pixels,
    // exactly as many as 3840x2160, and is accepted; 4000x2160 is 8640000 and is refused although
    // both sides are in range. 600x400 fails on its width.
    const std::string budget_want =
        "want WIDTHxHEIGHT (640x360 to 7680x2160, at most 3840x2160's pixels) or display";
    // Zero is allowed apart from the range, so 0, 300 and 1000 are accepted while 50 and 1001 are
    // refused with this text.
    const std::string nits_want = "want a brightness in nits, 80-1000, or 0 (Windows' SDR content brightness)";
    // Edge values sit on both sides of a limit: 4294967295 is the largest 32-bit width and is
    // taken, 4294967296 is refused. Messages quote the key in lower case and the value after its
    // inline comment was cut, so "volume = #5" is reported with an empty value.
    const Case cases[] = {
        // Words, case-folded, with their other spellings.
        {"display_mode = Fullscreen", [](Settings& s) { s.display_mode = WindowMode::fullscreen; }, {}},
        {"DISPLAY_MODE = exclusive", [](Settings& s) { s.display_mode = WindowMode::fullscreen; }, {}},
        {"display_mode = borderless\ndisplay_mode = WINDOW", none, {}},
        {"vsync = mailbox", [](Settings& s) { s.vsync = Vsync::fast; }, {}},
        {"vsync = Immediate", [](Settings& s) { s.vsync = Vsync::off; }, {}},
        {"vsync = off\nvsync = fifo", none, {}},
        {"scaling = STRETCH", [](Settings& s) { s.scaling = Scaling::stretch; }, {}},
        {"filter = nearest", [](Settings& s) { s.filter = Filter::sharp; }, {}},
        {"filter = sharp\nfilter = linear", none, {}},
        {"hdr = game", [](Settings& s) { s.hdr = HdrMode::game; }, {}},
        {"hdr = off\nhdr = on", none, {}},
        {"Frame_Cap = 30", none, {}},
        {"frame_cap = 60", [](Settings& s) { s.frame_cap = FrameCap::fps60; }, {}},
        {"frame_cap = uncapped", [](Settings& s) { s.frame_cap = FrameCap::off; }, {}},
        {"frame_cap = 0", [](Settings& s) { s.frame_cap = FrameCap::off; }, {}},
        {"new_shaders = skip", [](Settings& s) { s.new_shaders = NewShaders::skip; }, {}},
        {"close_launcher = YES\noverlays = false", [](Settings& s) { s.close_launcher = true; s.overlays = false; }, {}},
        {"close_launcher = 1\noverlays = 0", [](Settings& s) { s.close_launcher = true; s.overlays = false; }, {}},
        {"language = sp", [](Settings& s) { s.language = 1; }, {}},
        {"language = Japanese", [](Settings& s) { s.language = 15; }, {}},
        {"language = chinese-simplified # zh", [](Settings& s) { s.language = 18; }, {}},
        // Numbers and sizes.
        {"window_width = +1280\nwindow_height = 0720", [](Settings& s) { s.window_width = 1280; s.window_height = 720; }, {}},
        {"window_width = 4294967295", [](Settings& s) { s.window_width = 4294967295u; }, {}},
        {"resolution = 1920 x 1080", [](Settings& s) { s.resolution = PixelSize{1920, 1080}; }, {}},
        {"resolution = 320X200", [](Settings& s) { s.resolution = PixelSize{320, 200}; }, {}},
        {"resolution = 1920x1080\nresolution =", none, {}},
        {"refresh_rate = 144 Hz", [](Settings& s) { s.refresh_rate = 144; }, {}},
        {"refresh_rate = 120hzHZ", [](Settings& s) { s.refresh_rate = 120; }, {}},
        {"refresh_rate = 60\nrefresh_rate = Desktop", none, {}},
        {"render_resolution = 3840x2160", [](Settings& s) { s.render_resolution = PixelSize{3840, 2160}; }, {}},
        {"render_resolution = 7680x1080", [](Settings& s) { s.render_resolution = PixelSize{7680, 1080}; }, {}},
        {"render_resolution = 640x360\nrender_resolution = auto", none, {}},
        {"hdr_white = 300 nits", [](Settings& s) { s.hdr_white = 300; }, {}},
        {"hdr_white = 1000NITS", [](Settings& s) { s.hdr_white = 1000; }, {}},
        {"hdr_white = 0", [](Settings& s) { s.hdr_white = 0; }, {}},
        {"volume = 0", [](Settings& s) { s.volume = 0; }, {}},
        // Text values and inline comments.
        {"gpu = nvidia # my card", [](Settings& s) { s.gpu = "nvidia"; }, {}},
        {"gpu = Radeon RX\t# x", [](Settings& s) { s.gpu = "Radeon RX"; }, {}},
        {"gpu = a\t#b #c", [](Settings& s) { s.gpu = "a\t#b"; }, {}},  // the first " #" cuts
        {"gpu = Arc\ngpu = # nothing", none, {}},
        {"gpu = #1", none, {}},
        {"gpu = GeForce#2", [](Settings& s) { s.gpu = "GeForce#2"; }, {}},
        {"monitor = \\\\.\\DISPLAY2 # x", [](Settings& s) { s.monitor = "\\\\.\\DISPLAY2 # x"; }, {}},
        {"monitor = x\nmonitor =", none, {}},
        {"game_dir = C:\\Games\\Quill #2\nupdate_dir = D:\\U",
         [](Settings& s) {
             // Folders keep everything after the =, so " #2" stays part of the path. In a gpu
             // value the same characters would start a comment and be cut off.
             s.game_dir = path_from_utf8("C:\\Games\\Quill #2");
             s.update_dir = path_from_utf8("D:\\U");
         },
         {}},
        {"game_dir = x\ngame_dir =", none, {}},
        // Game settings.
        {"upscaler = DLSS", [](Settings& s) { s.game_settings["upscaler"] = "dlss"; }, {}},
        {"shadows = Ultra", [](Settings& s) { s.game_settings["shadows"] = "high"; }, {}},
        {"audio_device = My Speakers # 2", [](Settings& s) { s.game_settings["audio_device"] = "My Speakers # 2"; }, {}},
        {"sharpening = 0\nhud_size = 150", [](Settings& s) { s.game_settings["sharpening"] = "0"; s.game_settings["hud_size"] = "150"; }, {}},
        {"aspect_ratio = 21:9 # wide", [](Settings& s) { s.game_settings["aspect_ratio"] = "21:9"; }, {}},
        // Bad values keep the earlier value and say what was wanted.
        {"volume = 50\nvolume = 101", [](Settings& s) { s.volume = 50; }, {"settings.txt: 'volume = 101': want 0-100"}},
        {"volume = -5", none, {"settings.txt: 'volume = -5': want 0-100"}},
        {"volume = 5.5", none, {"settings.txt: 'volume = 5.5': want 0-100"}},
        {"Volume =", none, {"settings.txt: 'volume = ': want 0-100"}},
        {"volume = 1 0", none, {"settings.txt: 'volume = 1 0': want 0-100"}},
        {"volume = #5", none, {"settings.txt: 'volume = ': want 0-100"}},
        {"window_width = 4294967296", none, {"settings.txt: 'window_width = 4294967296': want a number of pixels"}},
        {"window_height = ++5", none, {"settings.txt: 'window_height = ++5': want a number of pixels"}},
        {"display_mode = Full # big", none, {"settings.txt: 'display_mode = Full': want windowed, borderless or fullscreen"}},
        {"resolution = 300x200", none, {"settings.txt: 'resolution = 300x200': want WIDTHxHEIGHT or desktop"}},
        {"resolution = 1920", none, {"settings.txt: 'resolution = 1920': want WIDTHxHEIGHT or desktop"}},
        {"refresh_rate = 144 fps", none, {"settings.txt: 'refresh_rate = 144 fps': want a rate in Hz or desktop"}},
        {"render_resolution = 4000x2160", none, {"settings.txt: 'render_resolution = 4000x2160': " + budget_want}},
        {"render_resolution = 600x400", none, {"settings.txt: 'render_resolution = 600x400': " + budget_want}},
        {"hdr_white = 50", none, {"settings.txt: 'hdr_white = 50': " + nits_want}},
        {"hdr_white = 1001 nits", none, {"settings.txt: 'hdr_white = 1001 nits': " + nits_want}},
        {"vsync = adaptive", none, {"settings.txt: 'vsync = adaptive': want on, off or fast"}},
        {"scaling = zoom", none, {"settings.txt: 'scaling = zoom': want fit or stretch"}},
        {"filter = cubic", none, {"settings.txt: 'filter = cubic': want smooth or sharp"}},
        {"hdr = yes", none, {"settings.txt: 'hdr = yes': want auto, game or off"}},
        {"frame_cap = 120", none, {"settings.txt: 'frame_cap = 120': want game or 60 (other limits are not tested yet)"}},
        {"new_shaders = never", none, {"settings.txt: 'new_shaders = never': want wait or skip"}},
        {"language = Klingon", none,
         {"settings.txt: 'language = Klingon': want english, spanish, french, portuguese, german, italian, "
          "japanese, ... (see the launcher)"}},
        {"close_launcher = maybe", none, {"settings.txt: 'close_launcher = maybe': want on or off"}},
        {"upscaler = DLSS2 # x", none, {"settings.txt: 'upscaler = DLSS2': want off, dlss, xess, fsr"}},
        {"sharpening = 201", none, {"settings.txt: 'sharpening = 201': want 0-200"}},
        {"hud_size = big", none, {"settings.txt: 'hud_size = big': want 50-150"}},
        {"audio_device =", none, {"settings.txt: 'audio_device = ': want *"}},
        {"fooo = 1\n= x\nvolume = 7", [](Settings& s) { s.volume = 7; },
         {"settings.txt: unknown setting 'fooo'", "settings.txt: unknown setting ''"}},
        // Comments and lines without "=" are not settings.
        {"# volume = 5\n  #fooo = 1\nvolume\n", none, {}},
    };
    for (const Case& c : cases) {
        // PrintToString shows line breaks as escapes, which keeps a case of several lines readable
        // in the failure output.
        SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
        Settings expected = default_settings();
        c.expect(expected);
        const LoadedSettings loaded = parse_text(c.text);
        EXPECT_EQ(loaded.settings, expected);
        // The whole list is compared, so an accepted value that also produces a message fails, and
        // so does a refused one that stays silent.
        EXPECT_EQ(loaded.messages, c.messages);
    }
}

// Three kinds of rule appear here: * takes text that is not empty and has no line break, two
// numbers joined by a dash are an inclusive range, and words separated by | must match exactly. In
// "a-b" the sides are not numbers, so it counts as a single word.
TEST(SettingsRead, ValueAllowed) {
    struct Case {
        const char* allowed;
        const char* value;
        bool ok;
    };
    // The check neither trims nor folds case, so " 5" and "On" fail; a caller has to tidy the
    // value first. Signs are fine as long as the number fits, as "+50" and "-0" show. The value of
    // twenty nines is too large for 64 bits and must be refused, not wrapped into the range.
    const Case cases[] = {
        {"*", "My Speakers", true},   {"*", "", false},           {"*", "a\rb", false},
        {"*", "a\nb", false},         {"0-200", "0", true},       {"0-200", "200", true},
        {"0-200", "+50", true},       {"0-200", "-0", true},      {"0-200", "201", false},
        {"0-200", "-1", false},       {"0-200", "1.5", false},    {"0-200", "", false},
        {"0-200", "+", false},        {"0-200", " 5", false},     {"50-150", "49", false},
        {"0-200", "99999999999999999999", false},                 {"on|off", "on", true},
        {"on|off", "off", true},      {"on|off", "On", false},    {"on|off", "", false},
        {"on|off", "on|off", false},  {"auto|16:9|16:10|21:9|32:9", "16:10", true},
        {"auto|stereo|5.1|7.1|headphones", "5.1", true},          {"a-b", "a-b", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.allowed) + " / " + c.value);
        EXPECT_EQ(value_allowed(c.allowed, c.value), c.ok);
    }
}

TEST(SettingsLoad, MissingUnreadableAndNotUtf8) {
    test::TempDir dir;
    const LoadedSettings missing = load_settings(dir / "settings.txt");
    EXPECT_EQ(missing.settings, default_settings());
    // A missing file is the normal state before the first save, so it gives the defaults without a
    // message.
    EXPECT_TRUE(missing.messages.empty());

    const fs::path bad = dir / "bad" / "settings.txt";
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 cannot continue it, so the text is invalid.
    test::write_file(bad, "volume = 5\r\ngpu = \xC3\x28\r\n");
    const LoadedSettings not_utf8 = load_settings(bad);
    // The valid volume line before the bad byte is dropped too: the file is taken whole or not at
    // all.
    EXPECT_EQ(not_utf8.settings, default_settings());
    // Errors about the file itself carry its full path, unlike those about a single setting, which
    // say only settings.txt.
    EXPECT_EQ(not_utf8.messages, Lines{display_path(bad) + ": stream did not contain valid UTF-8"});

    const fs::path folder = dir / "folder" / "settings.txt";
    // A folder in the file's place makes reading fail without any need to change permissions.
    fs::create_directories(folder);
    const LoadedSettings unreadable = load_settings(folder);
    EXPECT_EQ(unreadable.settings, default_settings());
    ASSERT_EQ(unreadable.messages.size(), 1u);
    // rfind with position 0 tests for a prefix. Only the path is fixed here; the wording after it
    // is left open.
    EXPECT_EQ(unreadable.messages[0].rfind(display_path(folder) + ": ", 0), 0u) << unreadable.messages[0];
}

// Saving merges into the lines already there, so a file that cannot be decoded cannot be merged.
// It must then report an error and leave the old bytes in place, or the player's text would be
// lost.
TEST(SettingsSave, UnreadableFileIsLeftAlone) {
    test::TempDir dir;
    const fs::path bad = dir / "settings.txt";
    const std::string bytes = "volume = 5\r\n\xFF\xFE junk\r\n";
    test::write_file(bad, bytes);
    const Status status = save_settings(bad, default_settings());
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(words(status.error()), "stream did not contain valid UTF-8");
    EXPECT_EQ(test::read_file(bad), bytes);
    // A refused save must not leave a temporary file beside the settings either.
    EXPECT_FALSE(fs::exists(dir / "settings.txt.tmp"));

    const fs::path folder = dir / "folder.txt";
    // The inner folder makes this one non-empty, so its survival shows that the failed save did
    // not clear the way for a new file.
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(save_settings(folder, default_settings()).ok());
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
}

TEST(SettingsSave, KeepsThePlayersLines) {
    // The fresh file as a player edits it: a comment of their own, a second
    // volume line, an inline comment, an unknown key and Windows paths.
    std::string edited = fresh_file();
    // Changes the first match only. The ASSERT leaves just this lambda, so the test runs on after
    // a miss, but it is already marked as failed and names the text that the fresh file no longer
    // holds.
    const auto replace = [](std::string& text, std::string_view from, std::string_view to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace(edited, "volume = 100\r\n", "# quieter at night\r\nVolume = 50 # loud\r\n");
    // The second volume line comes after the first in the file, so reading gives 20 and not 50.
    replace(edited, "language = english\r\n", "language = english\r\nvolume = 20\r\n");
    replace(edited, "vsync = on\r\n", "vsync = mailbox\r\n");
    replace(edited, "upscaler = off\r\n", "upscaler = DLSS\r\n");
    replace(edited, "shadows = ps4\r\n", "shadows = ultra\r\n");
    replace(edited, "game_dir =\r\n", "game_dir = D:\\PS4\\CUSA #1\r\n");
    edited += "fooo = 1\r\n\r\n";

    std::string expected = fresh_file();
    // The first volume line keeps its place and takes the value being saved, while the later
    // duplicate disappears. The comment on its own line stays; the inline "# loud" goes, because a
    // known line is written anew from its value.
    replace(expected, "volume = 100\r\n", "# quieter at night\r\nvolume = 50\r\n");
    replace(expected, "vsync = on\r\n", "vsync = fast\r\n");
    replace(expected, "upscaler = off\r\n", "upscaler = dlss\r\n");
    replace(expected, "shadows = ps4\r\n", "shadows = high\r\n");
    // This folder was never in the edited text. It is set on the loaded settings below and must
    // land on the existing empty line, not on a new one at the end.
    replace(expected, "update_dir =\r\n", "update_dir = E:\\Update\r\n");
    replace(expected, "game_dir =\r\n", "game_dir = D:\\PS4\\CUSA #1\r\n");
    // The unknown key and the blank line after it stay as they were, at the end of the file.
    expected += "fooo = 1\r\n\r\n";

    test::TempDir dir;
    const fs::path file = dir / "settings.txt";
    test::write_file(file, edited);
    LoadedSettings loaded = load_settings(file);
    // The other spellings, such as mailbox and DLSS, are accepted without a message; only the
    // unknown key is reported.
    EXPECT_EQ(loaded.messages, Lines{"settings.txt: unknown setting 'fooo'"});
    EXPECT_EQ(loaded.settings.volume, 20u);  // the later line wins on reading...
    loaded.settings.volume = 50;             // ...and the page may change it again
    loaded.settings.update_dir = path_from_utf8("E:\\Update");
    ASSERT_TRUE(save_settings(file, loaded.settings).ok());
    EXPECT_EQ(test::read_file(file), expected);
}

TEST(SettingsSave, RewritesKnownLinesAndAppendsMissingKeys) {
    struct Case {
        const char* line;
        const char* written;
    };
    // Known lines are written in one standard form, whatever the player typed. A refused value
    // such as volume = 101 is replaced by the one in force, here the default 100. Game settings
    // are kept as text, so "+050" stays as typed once it passes its range.
    const Case cases[] = {
        {"vsync = mailbox", "vsync = fast"},
        {"Frame_Cap = 30", "frame_cap = game"},
        {"language = sp", "language = spanish"},
        {"volume = 101", "volume = 100"},
        {"  GPU  =  Arc #2  ", "gpu = Arc"},
        {"resolution = 1920 X 1080", "resolution = 1920x1080"},
        {"refresh_rate = 0 Hz", "refresh_rate = desktop"},
        {"render_resolution = AUTO", "render_resolution = display"},
        {"hdr_white = 300 nits", "hdr_white = 300"},
        {"hdr = on", "hdr = auto"},
        {"overlays = FALSE", "overlays = off"},
        {"game_dir =   ", "game_dir ="},
        {"upscaler = DLSS # new", "upscaler = dlss"},
        {"audio_device = My Speakers # 2", "audio_device = My Speakers # 2"},
        {"sharpening = +050", "sharpening = +050"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const KvDocument doc = document_from_text(c.line);
        const std::string text = settings_file_text(doc, parse_settings(doc).settings);
        // The case's line is the only one in the document and missing keys are appended after it,
        // so the first line of the result is the rewritten one.
        EXPECT_EQ(document_from_text(text).lines.front(), c.written);
    }

    // Keys the file lacks follow its lines: the launcher's in their order, then
    // the game's in byte order.
    const std::string text = settings_file_text(document_from_text("fooo = 1\nvolume = 5\n"), default_settings());
    // fooo and volume keep their places, then come the other 20 launcher keys and the 27 game
    // keys. Byte order puts upscaler before upscaling, because e sorts before i.
    EXPECT_EQ(pair_keys(text),
              (Lines{"fooo", "volume", "display_mode", "monitor", "window_width", "window_height", "resolution",
                     "refresh_rate", "render_resolution", "vsync", "scaling", "filter", "hdr", "hdr_white",
                     "frame_cap", "new_shaders", "gpu", "language", "game_dir", "update_dir", "close_launcher",
                     "overlays", "ambient_occlusion", "aspect_ratio", "audio_device", "auto_settings", "bloom",
                     "button_prompts", "chromatic_aberration", "cut_hints", "depth_of_field", "e3_slow_motion",
                     "hud_size", "light_shafts", "menu_pointer", "motion_blur", "reflections", "save_folder",
                     "shadows", "sharpening", "skip_intro", "speakers", "texture_filtering", "upscaler",
                     "upscaling", "velko_drool", "velko_play", "vignette", "volumetric_fog"}));
}

// Uses set_value, called once for each key, as the reference for write_settings, which gets all
// settings at once. However write_settings does its work, the lines must come out the same.
TEST(SettingsSave, SameLinesAsSettingEachKeyInTurn) {
    // Holds the awkward lines on purpose: a key repeated in another case, an empty key, a setting
    // that is commented out and a known key without =.
    const KvDocument doc = document_from_text(
        "# x\nVolume = 5\nfooo = 1\n volume = 6\nBLOOM = off\n= \n#gpu = x\nbloom = on\nvignette\n");
    // The template holds the launcher's keys at their defaults, in the order they are written.
    std::vector<KvPair> launcher_values;
    // Whatever find_game_setting does not know is a launcher key, since the template holds no
    // others. The pairs match the settings below only while those keep the launcher's defaults.
    for (const std::string& line : document_from_text(SETTINGS_TEMPLATE).lines)
        if (auto pair = parse_pair(line); pair && !find_game_setting(pair->key)) launcher_values.push_back(*pair);
    ASSERT_EQ(launcher_values.size(), 21u);

    Settings settings = default_settings();
    for (bool odd_keys : {false, true}) {
        SCOPED_TRACE(odd_keys);
        if (odd_keys) {
            // Keys only code could add: two spellings of one key, and keys
            // that do not read back as themselves.
            settings.game_settings["Bloom"] = "odd";
            // Read back, " pad" would lose its space and "a=b" would split at the first =, giving
            // the key a.
            settings.game_settings[" pad"] = "x";
            settings.game_settings["a=b"] = "c";
        }
        // Both results start from their own copy of the same document, so neither sees the other's
        // changes.
        KvDocument expected = doc;
        for (const KvPair& pair : launcher_values) set_value(expected, pair.key, pair.value);
        // The launcher's keys must be set before the game's, because missing keys are appended in
        // the order they are set.
        for (const auto& [key, value] : settings.game_settings) set_value(expected, key, value);
        KvDocument written = doc;
        write_settings(written, settings);
        EXPECT_EQ(written.lines, expected.lines);
    }
}

TEST(SettingsSave, FoldersAreWrittenAsTheirText) {
    test::TempDir dir;
    const fs::path file = dir / "settings.txt";
    Settings settings = default_settings();
    // Mixes a space, a # and UTF-8 characters of two and three bytes, so cutting a comment or
    // converting the path through a narrower character set would show.
    const std::string game = "C:\\Spiele\\Quillmoor \xC3\x9C #1 \xE6\x97\xA5";
    settings.game_dir = path_from_utf8(game);
    ASSERT_TRUE(save_settings(file, settings).ok());
    const Lines lines = document_from_text(test::read_file(file)).lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "game_dir = " + game), lines.end());
    // An empty folder is written without a space after the =, as in the fresh file.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "update_dir ="), lines.end());
    EXPECT_EQ(load_settings(file).settings, settings);
}

// Files a player, an editor or a damaged disk may leave behind. Loading never
// fails, and once the launcher has saved a file, loading and saving it again
// changes nothing.
TEST(SettingsLoad, HugeLines) {
    test::TempDir dir;
    const fs::path file = dir / "settings.txt";
    const std::string big(10 * 1024 * 1024, 'a');
    // The last line is ten million = signs. It splits at the first one, so its key is empty and
    // the rest is the value, which is why the message below stays short.
    test::write_file(file, "volume = 5\r\nmonitor = " + big + "\r\n" + std::string(10 * 1024 * 1024, '='));
    const LoadedSettings loaded = load_settings(file);
    Settings expected = default_settings();
    expected.volume = 5;
    expected.monitor = big;
    // Compared inside EXPECT_TRUE so that a failure does not print the ten-megabyte monitor name.
    EXPECT_TRUE(loaded.settings == expected);
    EXPECT_EQ(loaded.messages, Lines{"settings.txt: unknown setting ''"});
}

// The first save may tidy the file, but from then on loading and saving must leave it alone.
// Otherwise a value could drift a little each time the launcher saves.
TEST(SettingsRoundTrip, SaveIsAFixedPoint) {
    const std::string big(1024 * 1024, 'a');
    // The texts aim at places where a second reading could split or trim differently from the
    // first: lone carriage returns, a byte order mark, Unicode spaces and comment signs inside
    // values. The s suffix on the first one keeps its NUL bytes; a plain literal would end at the
    // first of them.
    const std::pair<const char*, std::string> files[] = {
        {"nul bytes", "volume\0 = 5\n\0\0\ngpu = a\0b\nmonitor = \0\n"s},
        {"long value", "gpu = " + big + " #" + big + "\n"},
        {"a long line of =", std::string(1024 * 1024, '=')},
        {"only = lines", "=\n==\n = = \n"},
        {"byte order mark", "\xEF\xBB\xBFvolume = 5\r\nvolume = 6\r\n"},
        {"carriage returns", "monitor = # x\r\r\na\rb = 1\r\naudio_device = x\ry\rvsync = off\r"},
        {"tab and space comments", "gpu = a\t#b #c\nrefresh_rate = 60\t# hz\n"},
        {"unicode spaces", "\xE3\x80\x80volume\xC2\xA0=\xE2\x80\x83 42\xE2\x80\xA8\n"},
        {"duplicates and bad values", "volume = 50\nvolume = 101\nVOLUME = 7\nhdr_white = 5\nlanguage = po\n"},
        {"folders", "game_dir = /games/\xC3\xBC #1\nupdate_dir = \\\\server\\share\\x\n"},
        {"blank only", "\n\n\n"},
    };
    test::TempDir dir;
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const fs::path file = dir / "settings.txt";
        // All cases share one file name, so this write has to replace what the previous case
        // saved.
        test::write_file(file, bytes);
        const LoadedSettings first = load_settings(file);
        ASSERT_TRUE(save_settings(file, first.settings).ok());
        const std::string saved = test::read_file(file);
        const LoadedSettings second = load_settings(file);
        // Saving must not change any value, including those where a bad or repeated line was
        // settled during the first load.
        EXPECT_EQ(second.settings, first.settings);
        // After a save, known keys hold accepted values, so complaints about values must be gone.
        // Unknown keys stay in the file and may still be reported.
        for (const std::string& message : second.messages)
            EXPECT_EQ(message.rfind("settings.txt: unknown setting '", 0), 0u) << message;
        ASSERT_TRUE(save_settings(file, second.settings).ok());
        // The saved bytes must match exactly, line ends included. EXPECT_TRUE keeps the
        // megabyte-long cases out of the failure output.
        EXPECT_TRUE(test::read_file(file) == saved);
    }
}

}  // namespace
}  // namespace qmr
