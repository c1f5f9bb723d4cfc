/*
 * Exercises the launcher's decisions around a run of the game: whether a leftover marker still
 * stands for a live process, what the command line asks for, and what to tell the user after an
 * error exit. The parsing tests feed tables of plain values to one function each, with the failing
 * row named in the output. The ExitReportTest fixture builds log folders in a temporary directory
 * instead. There plan_exit_report picks the session folder and wraps the text that exit_details
 * draws from crash.txt or, failing that, from qmr.log.
 */
#include "launcher/files/game_session.h"

#include <gtest/gtest.h>

#include "base/path.h"
#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

// Exit codes are shown as lower-case hex without leading zeros, so 1 gives "0x1" and not
// "0x00000001".
TEST(GameSession, Texts) {
    EXPECT_EQ(exit_code_text(0xC0000005), "0xc0000005");
    EXPECT_EQ(exit_code_text(1), "0x1");
    EXPECT_EQ(exit_code_text(0xFFFFFFFF), "0xffffffff");
    EXPECT_EQ(exit_code_text(0), "0x0");
    // Neither text needs the file to exist. The missing-game text gives the bare file name first
    // and the full path in brackets, while the start failure gives the full path alone.
    const fs::path exe = path_from_utf8("Port") / "qmr.exe";
    EXPECT_EQ(missing_game_text(exe), "qmr.exe was not found next to the launcher (" + display_path(exe) + ").");
    EXPECT_EQ(start_failed_text(exe, "Access is denied."), "Could not start " + display_path(exe) + ": Access is denied.");
}

TEST(GameSession, RunningMarker) {
    struct Case {
        const char* text;
        MarkerState state;
        uint32_t pid;
    };
    // A line counts as a pid line once "pid" is followed by something: "pid" alone is passed over
    // and the next line gives 5, but "pid abc" ends the search as Unusable. 4294967295 is the
    // largest value a uint32_t holds, so one more is refused rather than wrapped to 0. The keyword
    // must be lower case, a plus sign is accepted and a minus sign is not.
    const Case cases[] = {
        {"pid 1234\r\n", MarkerState::Pid, 1234},
        {"started 2025\npid  +77 \n", MarkerState::Pid, 77},
        {"pid\npid 5", MarkerState::Pid, 5},
        {"pid abc\npid 5", MarkerState::Unusable, 0},  // only the first pid line counts
        {"pid 4294967296", MarkerState::Unusable, 0},
        {"pid 4294967295", MarkerState::Pid, 4294967295u},
        {"PID 12", MarkerState::Unusable, 0},
        {"", MarkerState::Unusable, 0},
        {"pid -1", MarkerState::Unusable, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RunningMarker m = parse_running_marker(c.text);
        EXPECT_EQ(m.state, c.state);
        // The pid is checked for failures too: an Unusable marker must carry 0, so no half-parsed
        // number leaks out.
        EXPECT_EQ(m.pid, c.pid);
    }

    test::TempDir dir;
    // Absent covers a file that is missing or can't be read as text. Unusable is kept for text
    // that was read but holds no valid pid.
    EXPECT_EQ(read_running_marker(dir / "running.txt").state, MarkerState::Absent);
    test::write_file(dir / "bad.txt", "pid 12\xFF");
    EXPECT_EQ(read_running_marker(dir / "bad.txt").state, MarkerState::Absent);  // not UTF-8: unreadable
}

// A process id in a leftover marker may have gone to another program since.
TEST(GameSession, MarkerProcessStartedNoLaterThanTheMarker) {
    // Ten million units of 100 ns make one second, so the hour in the first row is 3600 * SECOND
    // units.
    constexpr uint64_t SECOND = 10'000'000;
    constexpr uint64_t WRITTEN = 133'800'000'000'000'000ULL;  // 2025, in 100-ns units since 1601
    struct Case {
        const char* name;
        // An empty optional stands for a time that could not be found out.
        std::optional<uint64_t> created, written;
        bool counts;
    };
    // The limit is inclusive: a process created at WRITTEN + MARKER_TIME_SLACK still counts, one
    // unit later it does not. If either time is unknown the answer is true, so a process is ruled
    // out only on evidence. The last two rows put the times at opposite ends of uint64_t, where
    // the answer must still follow their order.
    const Case cases[] = {
        {"started an hour before", WRITTEN - 3600 * SECOND, WRITTEN, true},
        {"started at the same moment", WRITTEN, WRITTEN, true},
        {"started within the slack", WRITTEN + MARKER_TIME_SLACK, WRITTEN, true},
        {"started just after the slack", WRITTEN + MARKER_TIME_SLACK + 1, WRITTEN, false},
        {"started a day after", WRITTEN + 86400 * SECOND, WRITTEN, false},
        {"process time unknown", std::nullopt, WRITTEN, true},
        {"marker time unknown", WRITTEN + 86400 * SECOND, std::nullopt, true},
        {"both unknown", std::nullopt, std::nullopt, true},
        {"times at the ends of the range", UINT64_MAX, 0, false},
        {"marker written at the end of the range", 0, UINT64_MAX, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(may_be_marker_process(c.created, c.written), c.counts);
    }
}

TEST(GameSession, InitialPage) {
    using Args = std::vector<std::string>;
    struct Case {
        Args args;
        uint32_t page;
    };
    // Numbers above the last page are clamped, so 7 gives 2, but 99999999999 does not fit in 32
    // bits and counts as unreadable, which gives 0. A missing, empty or signed-negative value
    // gives 0 as well. When the option is repeated the first one wins.
    const Case cases[] = {
        {{"qmr-launcher.exe"}, 0},
        {{"x", "--page", "1"}, 1},
        {{"x", "--page", "7"}, 2},
        {{"x", "--page", "+2"}, 2},
        {{"x", "--page", "x"}, 0},
        {{"x", "--page", "-1"}, 0},
        {{"x", "--page"}, 0},
        {{"x", "--page", ""}, 0},
        {{"x", "--page", "+"}, 0},
        {{"x", "--page", "99999999999"}, 0},
        {{"x", "--page", "2", "--page", "1"}, 2},
        {{"--page", "1"}, 1},  // the program name is scanned too
    };
    for (const Case& c : cases) EXPECT_EQ(initial_page(c.args), c.page) << ::testing::PrintToString(c.args);
}

TEST(GameSession, ProbePatience) {
    using namespace std::chrono_literals;
    struct Case {
        std::vector<std::string> args;
        std::chrono::milliseconds patience;
    };
    // The fallback of 5000 ms passed in below is returned when the option is missing or its value
    // is not a number. Zero is a valid answer and must not be taken for "not given". A value over
    // the limit is clamped instead of refused: 3600000 becomes 60000.
    const Case cases[] = {
        {{"x"}, 5000ms},
        {{"x", "--probe-patience", "800"}, 800ms},
        {{"x", "--probe-patience", "0"}, 0ms},
        {{"x", "--probe-patience", "3600000"}, 60000ms},  // a minute at most
        {{"x", "--probe-patience", "-1"}, 5000ms},
        {{"x", "--probe-patience", "soon"}, 5000ms},
        {{"x", "--probe-patience"}, 5000ms},
        {{"x", "--page", "1", "--probe-patience", "250", "--play"}, 250ms},
    };
    for (const Case& c : cases)
        EXPECT_EQ(probe_patience(c.args, 5000ms), c.patience) << ::testing::PrintToString(c.args);
}

TEST(GameSession, PlayRequested) {
    using Args = std::vector<std::string>;
    struct Case {
        Args args;
        bool play;
    };
    // The match is on the whole argument and its exact case, so "--play=1" and "--PLAY" do
    // nothing. The first argument is skipped here, unlike in initial_page, and an empty list must
    // be handled without reading it.
    const Case cases[] = {
        {{"qmr-launcher.exe"}, false},
        {{}, false},
        {{"x", "--play"}, true},
        {{"x", "--page", "1", "--play"}, true},
        {{"x", "--play", "--page", "2"}, true},
        {{"x", "--page", "--play"}, true},  // a mistyped page does not lose the wish to play
        {{"x", "--PLAY"}, false},
        {{"x", "--play=1"}, false},
        {{"x", "play"}, false},
        {{"--play"}, false},  // only the program name
    };
    for (const Case& c : cases) EXPECT_EQ(play_requested(c.args), c.play) << ::testing::PrintToString(c.args);
}

// GoogleTest constructs a new fixture object for each test, so each one starts with its own
// temporary directory and no logs from another test.
class ExitReportTest : public ::testing::Test {
protected:
    // Gives the path without creating the folder. NoLogsFolder depends on that.
    fs::path logs() const { return dir / "logs"; }
    // Writes numbered lines from 1 to count with CRLF endings. The expected texts use a bare "\n",
    // so they also show that the carriage return is dropped.
    void lines(const fs::path& file, int count, const std::string& prefix) {
        std::string text;
        for (int i = 1; i <= count; ++i) text += prefix + std::to_string(i) + "\r\n";
        test::write_file(file, text);
    }
    test::TempDir dir;
};

TEST_F(ExitReportTest, NoLogsFolder) {
    // With no session to point at, the report falls back to the logs folder itself, even though
    // that does not exist yet. The status is the first sentence of the message, without the
    // details.
    const ExitReport r = plan_exit_report(1, logs());
    EXPECT_EQ(r.status, "The game stopped with an error (exit code 0x1).");
    EXPECT_EQ(r.message, "The game stopped with an error (exit code 0x1).\n\nNo details were recorded.\n\n"
                         "The log is in:\n" + display_path(logs()) + "\n\nOpen the log folder?");
    EXPECT_EQ(r.folder, logs());
    EXPECT_FALSE(r.overlay_hint);
}

TEST_F(ExitReportTest, LatestSessionAndCrashLines) {
    const fs::path older = logs() / "2025-01-02_10-00-00";
    const fs::path newer = logs() / "2025-01-03_09-00-00";
    lines(older / "crash.txt", 3, "old ");
    lines(newer / "crash.txt", 20, "line ");
    // This entry is the last by name and the last written, so only its being a file can keep it
    // from being chosen as the latest session.
    test::write_file(logs() / "2025-12-31_zz.txt", "a file, not a session");
    EXPECT_EQ(latest_session_dir(logs()), newer);

    const ExitReport r = plan_exit_report(0xC0000005, logs());
    EXPECT_EQ(r.folder, newer);
    // Of the 20 lines written, the first 12 are expected, joined by "\n" with none after the last.
    std::string twelve;
    for (int i = 1; i <= 12; ++i) {
        if (i > 1) twelve += '\n';
        twelve += "line ";
        twelve += std::to_string(i);
    }
    EXPECT_NE(r.message.find("(exit code 0xc0000005).\n\n" + twelve + "\n\nThe log is in:\n" + display_path(newer)),
              std::string::npos)
        << r.message;
}

TEST_F(ExitReportTest, EmptyCrashFileHidesTheLog) {
    const fs::path session = logs() / "s1";
    // An empty crash.txt is readable, so it settles the details as empty and the three error lines
    // in the log stay unused. An unreadable one gives way to the log instead, as the next test
    // shows.
    test::write_file(session / "crash.txt", "");
    lines(session / "qmr.log", 3, "[10:00] E: broke ");
    EXPECT_EQ(exit_details(session), "");
    EXPECT_NE(plan_exit_report(2, logs()).message.find("No details were recorded."), std::string::npos);
}

TEST_F(ExitReportTest, LastSixErrorLinesOfTheLog) {
    const fs::path session = logs() / "s1";
    std::string log;
    // Info and error lines alternate, so the result shows both the filter and the limit: of errors
    // 1 to 9 the last six, 4 to 9, remain in file order.
    for (int i = 1; i <= 9; ++i) log += "[t] I: info " + std::to_string(i) + "\n[t] E: error " + std::to_string(i) + "\n";
    test::write_file(session / "qmr.log", log);
    EXPECT_EQ(exit_details(session),
              "[t] E: error 4\n[t] E: error 5\n[t] E: error 6\n[t] E: error 7\n[t] E: error 8\n[t] E: error 9");
    test::write_file(session / "crash.txt", "\xFF not UTF-8");  // unreadable: the log is used
    EXPECT_EQ(exit_details(session).substr(0, 14), "[t] E: error 4");
}

TEST_F(ExitReportTest, OverlayHintIsCaseSensitive) {
    const fs::path session = logs() / "s1";
    // The hint depends on this wording in the crash text. The second half changes only the "a" of
    // "another" to a capital, and the hint is gone.
    test::write_file(session / "crash.txt", "Crash in vkQueuePresent\nanother program's overlay was loaded\n");
    EXPECT_TRUE(plan_exit_report(1, logs()).overlay_hint);
    test::write_file(session / "crash.txt", "Another program's overlay was loaded\n");
    EXPECT_FALSE(plan_exit_report(1, logs()).overlay_hint);
}

// ---- files of any size -------------------------------------------------

// A line of the details is cut after 500 characters, on a character's end.
TEST_F(ExitReportTest, LongLinesAreCut) {
    // Two and four bytes in UTF-8, so limits counted in bytes and in characters give different
    // results: 500 of the first are 1000 bytes and must be shown whole.
    const std::string e_acute = "\xC3\xA9";
    const std::string smile = "\xF0\x9F\x98\x80";
    // The std::string fill constructor repeats a single byte, which can't build a run of
    // multi-byte characters.
    const auto repeat = [](const std::string& s, size_t n) {
        std::string out;
        for (size_t i = 0; i < n; ++i) out += s;
        return out;
    };
    struct Case {
        std::string line;
        std::string shown;
    };
    // Exactly 500 characters stay whole and 501 get "...". The trailing "\r" is not counted, or
    // the third row would be cut. In the fifth row "x" and 499 smiles make 500 characters in 1 +
    // 499 * 4 = 1997 bytes.
    const Case cases[] = {
        {std::string(500, 'a'), std::string(500, 'a')},
        {std::string(501, 'a'), std::string(500, 'a') + "..."},
        {repeat(e_acute, 500) + "\r", repeat(e_acute, 500)},
        {repeat(e_acute, 501), repeat(e_acute, 500) + "..."},
        {"x" + repeat(smile, 600), "x" + repeat(smile, 499) + "..."},
        {std::string(3'000'000, 'z'), std::string(500, 'z') + "..."},
    };
    const fs::path session = logs() / "s1";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.size());
        // The neighbours show that cutting a line loses nothing after it: "last" must still be
        // found behind three million bytes.
        test::write_file(session / "crash.txt", "first\n" + c.line + "\nlast");
        EXPECT_EQ(exit_details(session), "first\n" + c.shown + "\nlast");
    }
    // In the log too, where the error mark may lie past the part shown.
    fs::remove(session / "crash.txt");
    test::write_file(session / "qmr.log", "[t] E: short\n" + std::string(4000, 'y') + "[t] E: late mark\n");
    EXPECT_EQ(exit_details(session), "[t] E: short\n" + std::string(500, 'y') + "...");
}

// Huge files (sparse: their gaps read as NUL bytes) cost only the part read.
TEST_F(ExitReportTest, HugeCrashFileAndLog) {
    const fs::path session = logs() / "s1";
    const uint64_t huge = uint64_t{200} << 20;
    test::write_file(session / "crash.txt", "Crash in vkQueuePresent\nanother program's overlay was loaded\n");
    // Growing the file adds one endless line of NUL bytes after the two text lines.
    fs::resize_file(session / "crash.txt", huge);
    // The third line is the gap: its first 500 bytes are shown.
    const ExitReport r = plan_exit_report(1, logs());
    EXPECT_NE(r.message.find("overlay was loaded\n" + std::string(500, '\0') + "...\n\nThe log is in:"), std::string::npos);
    EXPECT_TRUE(r.overlay_hint);
    // Only the crash file's start is tested as UTF-8.
    test::write_at(session / "crash.txt", huge - 1, "\xFF");
    EXPECT_EQ(exit_details(session).substr(0, 10), "Crash in v");
    // The text takes 61 bytes, so offset 100 lies in the gap but within the part that is checked.
    // The same byte at the very end made no difference above.
    test::write_at(session / "crash.txt", 100, "\xFF");
    EXPECT_EQ(exit_details(session), "");  // unreadable, and there is no log

    // The log is read from its end: errors long before it are not reached.
    fs::remove(session / "crash.txt");
    test::write_file(session / "qmr.log", "[t] E: long ago\n");
    fs::resize_file(session / "qmr.log", huge);
    // The leading newline ends the line of NUL bytes, so "late 1" begins a line of its own.
    std::string tail = "\n";
    // Eight errors with info lines between them: the last six are 3 to 8, so neither "late 1" nor
    // "long ago" may show.
    for (int i = 1; i <= 8; ++i) tail += "[t] E: late " + std::to_string(i) + "\n[t] I: info\n";
    test::write_at(session / "qmr.log", huge, tail);
    EXPECT_EQ(exit_details(session),
              "[t] E: late 3\n[t] E: late 4\n[t] E: late 5\n[t] E: late 6\n[t] E: late 7\n[t] E: late 8");
    test::write_at(session / "qmr.log", 3, "\xFF");  // far before the part read
    EXPECT_EQ(exit_details(session).substr(0, 13), "[t] E: late 3");
}

TEST(GameSession, RunningMarkerOfAnySize) {
    test::TempDir dir;
    const fs::path marker = dir / "running.txt";
    struct Case {
        uint64_t size;
        MarkerState state;
    };
    // Padded with NUL bytes after the pid line: up to 64 KiB is read.
    const Case cases[] = {
        {64 * 1024, MarkerState::Pid},
        {64 * 1024 + 1, MarkerState::Absent},
        {uint64_t{200} << 20, MarkerState::Absent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Rewritten for each size, so that every row starts from the same ten bytes. The line
        // ending keeps the NUL padding off the number.
        test::write_file(marker, "pid 4321\r\n");
        fs::resize_file(marker, c.size);
        const RunningMarker m = read_running_marker(marker);
        EXPECT_EQ(m.state, c.state);
        EXPECT_EQ(m.pid, c.state == MarkerState::Pid ? 4321u : 0u);
    }
}

}  // namespace
}  // namespace qmr
