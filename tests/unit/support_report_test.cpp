/*
 * Builds support reports from made-up machine facts and real files in a temporary folder, then
 * checks the text that a player would hand on. The fixture holds the facts, settings and bindings.
 * Its report method reads the files again and renders the whole report, so a test changes
 * something and asks for a new one. Most checks compare whole lines, and others search the text
 * for names and keys that must not appear. The replacement of private names and the status
 * messages are also tested directly, without the fixture.
 */
#include "launcher/model/support_report.h"

#include <gtest/gtest.h>

#include <chrono>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "base/os.h"
#include "base/path.h"
#include "base/text.h"
#include "config/trophy.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

// Kept in upper case, so that tests which search for the lower-case form also show that replacing
// the key ignores case.
constexpr char KEY_HEX[] = "00112233445566778899AABBCCDDEEFF";

// The second value is the profile folder. It contains the user name, so the two replacements
// overlap and their order matters.
PrivateNames made_up_names() { return {"rob", "C:\\Users\\rob", "ROBS-PC", KEY_HEX}; }

TEST(SupportReport, PrivateNamesAreReplaced) {
    const PrivateNames names = made_up_names();
    struct Case {
        const char* text;
        const char* expected;
    };
    // The profile folder has to be replaced before the user name. Otherwise the first row would
    // become C:\Users\%USERNAME%\Games, and the later search for the whole folder would find
    // nothing. A name counts as a whole word: "Rob's" matches because an apostrophe ends the word,
    // while "robert" and "problem" stay as they are.
    const Case cases[] = {
        {"C:\\Users\\rob\\Games\\CUSA90001", "%USERPROFILE%\\Games\\CUSA90001"},
        {"c:/users/ROB/AppData/Local/QMR", "%USERPROFILE%/AppData/Local/QMR"},  // any case, either slash
        {"\\\\?\\C:\\Users\\rob\\x", "\\\\?\\%USERPROFILE%\\x"},
        {"[12:00] E: user rob cannot open D:\\rob\\save.bin", "[12:00] E: user %USERNAME% cannot open D:\\%USERNAME%\\save.bin"},
        {"Rob's overlay", "%USERNAME%'s overlay"},
        // Parts of longer words are other words.
        {"C:\\Users\\robert\\x problem robot", "C:\\Users\\robert\\x problem robot"},
        {"\\\\robs-pc\\share and host ROBS-PC.", "\\\\%COMPUTERNAME%\\share and host %COMPUTERNAME%."},
        {"key 00112233445566778899aabbccddeeff read", "key (trophy key) read"},
    };
    for (const Case& c : cases) EXPECT_EQ(without_private_names(c.text, names), c.expected) << c.text;
    // No names known: nothing changes.
    EXPECT_EQ(without_private_names("C:\\Users\\rob", {}), "C:\\Users\\rob");
}

// A machine and a player as the Win32 side would gather them.
struct Fixture {
    // Declared first, so it is built before the constructor body derives the paths from it and is
    // destroyed after the other members.
    test::TempDir home;
    ReportFacts facts;
    Settings settings = default_settings();
    InputConfig bindings = default_bindings();
    // What only the window knows.
    std::optional<uint32_t> exit_code;
    // Kept outside facts because report() replaces facts.session as a whole. A value written
    // straight into facts.session would be lost at the next report.
    std::optional<uint32_t> running_game;

    Fixture() {
        facts.private_names = made_up_names();
        // The folders live under the made-up profile's name, as on a player's machine.
        const fs::path user = home / "rob";
        FolderLayout& layout = facts.launcher.layout;
        layout = {user / "Port", user / "Port" / "user", user / "Port" / "user", user / "Port" / "user" / "game",
                  LayoutKind::Portable};
        // Replaces the fixed C:\Users\rob from made_up_names with the temporary folder, so paths
        // below it shorten to %USERPROFILE%. The overlay manifest below still names C:\Users\rob,
        // which is no longer the profile folder, so there just the user name is replaced and the
        // report shows C:\Users\%USERNAME%.
        facts.private_names.profile_dir = display_path(user);
        facts.launcher.product = "Quillmoor PC port 0.8.2";
        facts.launcher.file_version = "0.8.2.0";
        facts.windows = {10, 0, 19045, true, "en-US", "8.0", "Linux 6.1.0"};
        facts.processor = {"Made-up CPU 3000", 8, 16, true, true, false, 16ull << 30, 9ull << 30};
        facts.vulkan.answered = true;
        // The two cards pack their driver versions differently. For the first, 566 << 22 plus 36
        // << 14 is 0x8d890000, shown as 566.36. The second uses Vulkan's own layout, where 2 << 22
        // plus 279 is 0x00800117, shown as 2.0.279. A card without a problem text gets the verdict
        // that it can run the game; otherwise the text itself is the verdict.
        facts.vulkan.cards = {
            {"Made-up GeForce", std::nullopt, 0x10DE, 0x2684, (566u << 22) | (36u << 14), 0x403000 | 280},
            {"Made-up Old Card", "Vulkan 1.2 only (needs 1.3: a newer driver may help)", 0x1002, 0x73BF,
             (2u << 22) | 279u, (1u << 22) | (2u << 12)},
        };
        facts.vulkan.loader_version = (1u << 22) | (3u << 12) | 280u;
        ImplicitLayer overlay{"HKCU", "C:\\Users\\rob\\Overlay\\overlay.json", true, false, ManifestState::present,
                              {{"VK_LAYER_MADEUP_overlay", "Made-up overlay for rob"}}};
        // With the manifest missing there are no layer names, so the list is empty. The report
        // then has to name the entry after its manifest file, recorder.json, and mark it as
        // broken.
        ImplicitLayer gone{"HKLM", "C:\\Program Files\\Gone\\recorder.json", true, false, ManifestState::missing, {}};
        facts.vulkan.implicit_layers = {overlay, gone};
        MonitorInfo monitor{"\\\\.\\DISPLAY1", "Generic Non-PnP Monitor", {{1920, 1080, 60}, {1280, 720, 60}},
                            1920, 1040, 1920, 1080, 60, true};
        facts.monitors = {{monitor, 144}};
    }

    // Gathers again whatever depends on the settings, the bindings or the disk, so changes made
    // between two calls show up. The Windows, processor, Vulkan and monitor facts are not gathered
    // here; a test's edits to them therefore stay in force.
    std::string report() {
        facts.game_files = read_game_files_facts(settings, facts.launcher.layout, "Quillmoor (US) 01.00 with update 01.03");
        facts.changed_settings = changed_settings(settings);
        facts.changed_bindings = changed_bindings(bindings);
        facts.session = read_session_facts(facts.launcher.layout);
        // Has to follow read_session_facts, whose result overwrites the whole session, these two
        // fields included.
        facts.session.last_exit_code = exit_code;
        facts.session.running_game = running_game;
        return support_report(facts);
    }
    fs::path logs() const { return logs_dir(facts.launcher.layout); }
};

// The report's lines, without their CR LF.
std::vector<std::string> lines_of(const std::string& report) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < report.size()) {
        const size_t end = report.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        // EXPECT_NE does not stop the function, so this break is needed. Without it, npos + 2
        // would wrap round to 1 and the loop would read the same text again without end.
        if (end == std::string::npos) break;
        lines.push_back(report.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The profile folder's mark and a path in it, with this system's separator.
std::string in_profile(std::string_view rest) { return display_path(fs::path("%USERPROFILE%") / path_from_utf8(rest)); }

// Paths written with "/" for the expectations, whatever the system's separator.
std::string native_separators(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// Compares the whole line, including its indentation. Extra text at either end makes it fail,
// which a plain search in the report would not notice.
bool has_line(const std::string& report, std::string_view line) {
    const auto lines = lines_of(report);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(SupportReport, PartsInOrder) {
    Fixture f;
    const std::string report = f.report();
    const char* headings[] = {"== Launcher ==", "== Windows ==", "== Processor and memory ==", "== Graphics cards ==",
                              "== Vulkan loader ==", "== Vulkan implicit layers ==", "== Monitors ==",
                              "== Game files ==", "== Settings that differ from the defaults ==",
                              "== Key bindings that differ from the defaults ==", "== Last game session =="};
    // The strict comparison with 0 also demands that something stands before the first heading.
    // After that, each heading has to start later than the one before it.
    size_t at = 0;
    for (const char* heading : headings) {
        const size_t found = report.find(heading);
        ASSERT_NE(found, std::string::npos) << heading;
        EXPECT_GT(found, at) << heading;
        at = found;
    }
    // Looks at the first line break alone: its LF must come directly after the first CR LF's
    // start.
    EXPECT_EQ(report.find('\n'), report.find("\r\n") + 1);  // CR LF throughout (checked line by line too)
    // Called for the expectation inside it; the returned lines are not needed.
    lines_of(report);
}

TEST(SupportReport, MachineFacts) {
    Fixture f;
    std::string report = f.report();
    for (const char* line : {
             "Version: Quillmoor PC port 0.8.2",
             "Executable version: 0.8.2.0",
             "Layout: portable (QMR_HOME or portable.txt)",
             "Version: Windows 10.0 build 19045, 64-bit",
             "UI language: en-US",
             "Runs under: Wine 8.0",
             "Host system: Linux 6.1.0",
             "Processor: Made-up CPU 3000, 8 cores, 16 logical processors",
             "Instruction sets: SSE4.2 yes, AVX yes, AVX2 no",
             "Memory: 16.0 GiB total, 9.0 GiB free",
             "1. Made-up GeForce",
             "   Vendor 0x10de (NVIDIA), device 0x2684",
             "   Driver 566.36 (0x8d890000)",
             "   Vulkan 1.3.280",
             "   Verdict: can run the game",
             "2. Made-up Old Card",
             "   Vendor 0x1002 (AMD), device 0x73bf",
             "   Driver 2.0.279 (0x00800117)",
             "   Verdict: Vulkan 1.2 only (needs 1.3: a newer driver may help)",
             "Version: 1.3.280",
             "- VK_LAYER_MADEUP_overlay (HKCU, enabled): Made-up overlay for %USERNAME%",
             "  Manifest: C:\\Users\\%USERNAME%\\Overlay\\overlay.json",
             "- recorder.json (broken entry) (HKLM, enabled, manifest missing)",
             "1. \\\\.\\DISPLAY1 (Generic Non-PnP Monitor), primary",
             "   Desktop 1920x1080 @ 60 Hz, 144 DPI, 2 usable modes, work area 1920x1040",
         }) {
        EXPECT_TRUE(has_line(report, line)) << line << "\n" << report;
    }
    EXPECT_TRUE(has_line(report, "Install folder: " + in_profile("Port")));

    // Windows itself: no Wine lines. A driver that never answered, no monitors.
    f.facts.windows.wine_version.reset();
    // An empty value means that the probe has not answered, so the loader version is "not known
    // yet". This differs from the case further down, where the probe answered with an error and no
    // version, and the report says "none usable".
    f.facts.vulkan = {};
    f.facts.monitors.clear();
    report = f.report();
    EXPECT_EQ(report.find("Wine"), std::string::npos);
    EXPECT_TRUE(has_line(report, "The graphics driver has not answered the launcher's Vulkan probe."));
    EXPECT_TRUE(has_line(report, "Version: not known yet"));
    EXPECT_TRUE(has_line(report, "None installed."));
    EXPECT_TRUE(has_line(report, "Windows reports no monitor."));

    // The values are, in order: answered, the error, no cards, no loader version and no implicit
    // layers. The error is made by vulkan_error, so its wording is tested along with its place in
    // the report.
    f.facts.vulkan = {true, vulkan_error(-9), {}, std::nullopt, {}};
    report = f.report();
    EXPECT_TRUE(has_line(report, "Vulkan cannot be used: Vulkan: Unable to find a Vulkan driver")) << report;
    EXPECT_TRUE(has_line(report, "Version: none usable"));
}

TEST(SupportReport, GameFilesSettingsAndBindings) {
    Fixture f;
    std::string report = f.report();
    EXPECT_TRUE(has_line(report, "Game folder: none"));
    EXPECT_TRUE(has_line(report, "Trophy key: not stored"));
    EXPECT_TRUE(has_line(report, "None: every value is the default."));

    // Both folders lie below the made-up profile, so their lines also show that paths from the
    // settings are shortened to %USERPROFILE%.
    const fs::path game = f.home / "rob" / "PS4" / "CUSA90001";
    const fs::path update = f.home / "rob" / "PS4" / "CUSA90001-patch";
    test::write_game(game, Region::US);
    test::write_update(update, Region::US);
    f.settings.game_dir = game;
    f.settings.update_dir = update;
    f.settings.display_mode = WindowMode::fullscreen;
    f.settings.game_settings["motion_blur"] = "off";
    const auto key = parse_trophy_key(KEY_HEX);
    // Stops the test here, because the next line dereferences the optional.
    ASSERT_TRUE(key);
    ASSERT_TRUE(save_trophy_key(f.facts.launcher.layout.user_dir, *key).ok());
    // Starts from the default bindings and overrides one control, so exactly one difference may be
    // reported.
    f.bindings = parse_bindings("cross = Space\r\n", default_bindings()).config;

    report = f.report();
    for (const char* line : {
             "Game folder: %USERPROFILE%/PS4/CUSA90001 (the game (US) 01.00)",
             "  Language archives: velko_enu.psarc, velko_esl.psarc, velko_frc.psarc, velko_ptb.psarc",
             "Update folder: %USERPROFILE%/PS4/CUSA90001-patch (the update (US) 01.03)",
             "  Language archives: velko_enup.psarc, velko_eslp.psarc, velko_frcp.psarc, velko_ptbp.psarc",
             "    Quillmoor (US) 01.00 with update 01.03",
             "Trophy key: stored",
             "display_mode = fullscreen",
             "game_dir = %USERPROFILE%/PS4/CUSA90001",
             "motion_blur = off",
         }) {
        EXPECT_TRUE(has_line(native_separators(report), line)) << line << "\n" << report;
    }
    EXPECT_EQ(report.find("vsync ="), std::string::npos);  // at its default
    const auto changed = changed_bindings(f.bindings);
    // Must stop the test on failure, since changed[0] would otherwise read past the end of an
    // empty list. The line's text is taken from changed_bindings, which keeps the input's display
    // name out of this test.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(changed[0].starts_with("cross = ")) << changed[0];
    EXPECT_TRUE(has_line(report, changed[0]));
    // The report may say that a key is stored but must not show it. Both spellings are searched
    // because find is case-sensitive.
    EXPECT_EQ(report.find(KEY_HEX), std::string::npos);
    EXPECT_EQ(report.find(ascii_lower(KEY_HEX)), std::string::npos);
}

TEST(SupportReport, LastSession) {
    Fixture f;
    std::string report = f.report();
    EXPECT_TRUE(has_line(report, "Exit code: not known (no game was watched to its end since the launcher started)"));
    EXPECT_TRUE(has_line(report, "Session folder: none"));
    EXPECT_TRUE(has_line(report, "running.txt: absent (the last session ended normally, or none was started)"));

    // A session whose log names the player and his key, then one that crashed.
    test::write_file(f.logs() / "2025-01-02_10-00-00" / "qmr.log",
                     "[10:00] I: start\n[10:01] E: cannot open C:\\Users\\rob\\save.bin\n"
                     "[10:02] E: key 00112233445566778899AABBCCDDEEFF refused for rob\n");
    report = f.report();
    EXPECT_TRUE(has_line(report, "Session folder: 2025-01-02_10-00-00"));
    EXPECT_TRUE(has_line(report, "crash.txt: absent"));
    EXPECT_TRUE(has_line(report, "Last error lines of qmr.log:"));
    EXPECT_TRUE(has_line(report, "    [10:01] E: cannot open C:\\Users\\%USERNAME%\\save.bin")) << report;
    EXPECT_TRUE(has_line(report, "    [10:02] E: key (trophy key) refused for %USERNAME%"));

    std::string crash;
    for (int i = 1; i <= 20; ++i) crash += "crash line " + std::to_string(i) + " (another program's overlay)\r\n";
    test::write_file(f.logs() / "2025-01-03_09-00-00" / "crash.txt", crash);
    // Present to show that crash.txt takes precedence: once it exists, the log's error lines are
    // left out of the report.
    test::write_file(f.logs() / "2025-01-03_09-00-00" / "qmr.log", "[1] E: not shown\n");
    // 4294967295 is the largest 32-bit value and is expected not to match a running process, so
    // the marker reads as left behind by a game that has ended.
    test::write_file(f.facts.launcher.layout.local_dir / "running.txt", "pid 4294967295\r\nstarted by rob\r\n");
    f.exit_code = 0xc0000005;
    report = f.report();
    EXPECT_TRUE(has_line(report, "Session folder: 2025-01-03_09-00-00"));
    EXPECT_TRUE(has_line(report, "crash.txt: present"));
    EXPECT_TRUE(has_line(report, "First lines of crash.txt:"));
    EXPECT_TRUE(has_line(report, "    crash line 12 (another program's overlay)"));
    EXPECT_FALSE(has_line(report, "    crash line 13 (another program's overlay)"));
    EXPECT_EQ(report.find("not shown"), std::string::npos);
    EXPECT_TRUE(has_line(report,
                         "Exit code: 0xc0000005 (access violation): The game touched memory it does not own: a bug in "
                         "the game, or another program's overlay or a graphics driver that runs inside it."));
    EXPECT_TRUE(has_line(report, "running.txt: present, process 4294967295 has ended"));
    EXPECT_TRUE(has_line(report, "    pid 4294967295"));
    EXPECT_TRUE(has_line(report, "    started by %USERNAME%"));

    // Comes from the window, not from running.txt, which still names the other process.
    f.running_game = 4242;
    EXPECT_TRUE(has_line(f.report(), "Game running now: yes, process 4242"));
}

// Whatever the facts, the player's names and key stay out of the report.
// A marker left by a game that crashed names a process id that Windows may
// since have given to another program: the report tells the two apart by
// when that process started, as the launcher does at start.
TEST(SupportReport, AMarkersReusedIdIsNotTheGame) {
#ifdef _WIN32
    // The test's own process is the one id sure to be running on either system, so no helper
    // program has to be started.
    const uint32_t own_pid = GetCurrentProcessId();
#else
    const uint32_t own_pid = static_cast<uint32_t>(getpid());
#endif
    Fixture f;
    const Path marker = f.facts.launcher.layout.local_dir / "running.txt";
    // Written after this process started, so the marker could really mean this process and the
    // report says that it is running.
    test::write_file(marker, "pid " + std::to_string(own_pid) + "\r\n");
    const std::string running = "running.txt: present, process " + std::to_string(own_pid);
    EXPECT_TRUE(has_line(f.report(), running + " is running"));

    // Written long before this process started.
    const fs::path marker_file = marker;
    // Moves the marker back by 24 * 365 = 8760 hours, to before this process started. The id still
    // matches a running process, but that process cannot be the one the marker was written for.
    fs::last_write_time(marker_file, fs::last_write_time(marker_file) - std::chrono::hours(24 * 365));
    // Without a start time the two cases cannot be told apart, so just the second half is skipped;
    // the check above has already run.
    if (!os::process_start_time(own_pid)) GTEST_SKIP() << "this system does not tell when a process started";
    EXPECT_TRUE(has_line(f.report(), running + " is another program, started after the marker was written"));
}

TEST(SupportReport, NeverHoldsTheNamesOrTheKey) {
    Fixture f;
    const fs::path game = f.home / "rob" / "PS4" / "CUSA90001";
    test::write_game(game, Region::US);
    f.settings.game_dir = game;
    // Names are planted in a setting, a card's name and a crash file, so the search below covers
    // facts that reach the report by different routes.
    f.settings.monitor = "\\\\.\\DISPLAY1 of rob";
    f.facts.vulkan.cards[0].name = "GeForce of ROBS-PC";
    ASSERT_TRUE(save_trophy_key(f.facts.launcher.layout.user_dir, *parse_trophy_key(KEY_HEX)).ok());
    test::write_file(f.logs() / "s1" / "crash.txt", "rob crashed on ROBS-PC with key " + std::string(KEY_HEX) + "\n");
    const std::string report = f.report();
    const std::string folded = ascii_lower(report);
    // The user name is searched together with a backslash or spaces, since the bare letters also
    // occur inside ordinary words such as "problem". The report is folded to lower case first, so
    // the entries here have to be lower case as well.
    for (const char* secret : {"rob\\", "robs-pc", "00112233445566778899aabbccddeeff", " rob "})
        EXPECT_EQ(folded.find(secret), std::string::npos) << secret << "\n" << report;
    EXPECT_EQ(folded.find(ascii_lower(display_path(f.home / "rob"))), std::string::npos);
}

TEST(SupportReport, StatusTexts) {
    // Nothing is written here: the path merely supplies the text. The four calls cover copied or
    // not, with and without a save error.
    const fs::path file = path_from_utf8("L") / "support-report.txt";
    const std::string shown = display_path(file);
    EXPECT_EQ(report_status_text(true, file, std::nullopt), "Report copied. It is also in " + shown + ".");
    EXPECT_EQ(report_status_text(true, file, "Access is denied."),
              "Report copied; could not save " + shown + ": Access is denied.");
    EXPECT_EQ(report_status_text(false, file, std::nullopt),
              "Could not copy the report to the clipboard. It is in " + shown + ".");
    EXPECT_EQ(report_status_text(false, file, "Access is denied."),
              "Could not copy the report to the clipboard; could not save " + shown + ": Access is denied.");
}

}  // namespace
}  // namespace qmr
