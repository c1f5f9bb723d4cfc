#include "launcher/game_session.h"

#include <gtest/gtest.h>

#include "base/path.h"
#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

TEST(GameSession, Texts) {
    EXPECT_EQ(exit_code_text(0xC0000005), "0xc0000005");
    EXPECT_EQ(exit_code_text(1), "0x1");
    EXPECT_EQ(exit_code_text(0xFFFFFFFF), "0xffffffff");
    EXPECT_EQ(exit_code_text(0), "0x0");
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
        EXPECT_EQ(m.pid, c.pid);
    }

    test::TempDir dir;
    EXPECT_EQ(read_running_marker(dir / "running.txt").state, MarkerState::Absent);
    test::write_file(dir / "bad.txt", "pid 12\xFF");
    EXPECT_EQ(read_running_marker(dir / "bad.txt").state, MarkerState::Absent);  // not UTF-8: unreadable
}

TEST(GameSession, InitialPage) {
    using Args = std::vector<std::string>;
    struct Case {
        Args args;
        uint32_t page;
    };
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

class ExitReportTest : public ::testing::Test {
protected:
    fs::path logs() const { return dir / "logs"; }
    void lines(const fs::path& file, int count, const std::string& prefix) {
        std::string text;
        for (int i = 1; i <= count; ++i) text += prefix + std::to_string(i) + "\r\n";
        test::write_file(file, text);
    }
    test::TempDir dir;
};

TEST_F(ExitReportTest, NoLogsFolder) {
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
    test::write_file(logs() / "2025-12-31_zz.txt", "a file, not a session");
    EXPECT_EQ(latest_session_dir(logs()), newer);

    const ExitReport r = plan_exit_report(0xC0000005, logs());
    EXPECT_EQ(r.folder, newer);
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
    test::write_file(session / "crash.txt", "");
    lines(session / "qmr.log", 3, "[10:00] E: broke ");
    EXPECT_EQ(exit_details(session), "");
    EXPECT_NE(plan_exit_report(2, logs()).message.find("No details were recorded."), std::string::npos);
}

TEST_F(ExitReportTest, LastSixErrorLinesOfTheLog) {
    const fs::path session = logs() / "s1";
    std::string log;
    for (int i = 1; i <= 9; ++i) log += "[t] I: info " + std::to_string(i) + "\n[t] E: error " + std::to_string(i) + "\n";
    test::write_file(session / "qmr.log", log);
    EXPECT_EQ(exit_details(session),
              "[t] E: error 4\n[t] E: error 5\n[t] E: error 6\n[t] E: error 7\n[t] E: error 8\n[t] E: error 9");
    test::write_file(session / "crash.txt", "\xFF not UTF-8");  // unreadable: the log is used
    EXPECT_EQ(exit_details(session).substr(0, 14), "[t] E: error 4");
}

TEST_F(ExitReportTest, OverlayHintIsCaseSensitive) {
    const fs::path session = logs() / "s1";
    test::write_file(session / "crash.txt", "Crash in vkQueuePresent\nanother program's overlay was loaded\n");
    EXPECT_TRUE(plan_exit_report(1, logs()).overlay_hint);
    test::write_file(session / "crash.txt", "Another program's overlay was loaded\n");
    EXPECT_FALSE(plan_exit_report(1, logs()).overlay_hint);
}

}  // namespace
}  // namespace qmr
