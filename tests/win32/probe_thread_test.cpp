// The Vulkan probe off the window thread: a driver that answers late, in the
// real main window with a probe whose answer the test holds back.
#include "launcher/win32/system/probe_thread.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "launcher/win32/window/app.h"
#include "launcher/win32/window/launcher_window.h"
#include "tests/support/temp_dir.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"

namespace qmr::win32 {
namespace {

using namespace std::chrono_literals;

// A probe that answers only when released; released at the latest when the
// test ends, so that no thread is left waiting.
class HeldProbe {
public:
    explicit HeldProbe(ProbeAnswer answer) {
        auto release = release_;
        probe = ProbeThread::start(
            [release, answer] {
                WaitForSingleObject(release.get(), INFINITE);
                return answer;
            },
            300ms);
    }
    ~HeldProbe() {
        release();
        while (!probe->answered()) Sleep(5);
    }
    void release() { SetEvent(release_.get()); }

    std::shared_ptr<ProbeThread> probe;

private:
    std::shared_ptr<void> release_{CreateEventW(nullptr, TRUE, FALSE, nullptr), CloseHandle};
};

class LateProbeTest : public test::LauncherTest {
protected:
    void start(std::shared_ptr<ProbeThread> probe) {
        start_with(start_launcher(GetModuleHandleW(nullptr), {"qmr-launcher.exe", "--page", "1"}, std::move(probe)));
    }
    std::string card_problem() { return window_text(control(ID_GPU_STATUS)); }
};

TEST_F(LateProbeTest, ThePageFillsWhenTheDriverAnswers) {
    test::write_file(home / "settings.txt", "gpu = card 9000\r\n");
    HeldProbe held(std::vector<GpuInfo>{{"Made-up Card 8000", "Vulkan 1.2 only (needs 1.3: a newer driver may help)"},
                                        {"Made-up Card 9000", std::nullopt}});
    start(held.probe);
    EXPECT_EQ(card_problem(), PROBE_TIMEOUT_TEXT);
    EXPECT_EQ(test::combo_items(control(ID_GPU_LIST)), std::vector<std::string>{"Automatic"});
    EXPECT_EQ(SendMessageW(control(ID_GPU_LIST), CB_GETCURSEL, 0, 0), 0);

    // It answers while a message box holds the state: the page waits for the box.
    test::MessageBoxAnswerer answers({{IDCANCEL, [&](HWND) {
                                           held.release();
                                           while (!held.probe->answered()) Sleep(5);
                                           test::pump_messages(100);
                                           EXPECT_EQ(card_problem(), PROBE_TIMEOUT_TEXT);
                                       }}});
    SendMessageW(session->window(), WM_COMMAND, ID_RESET, 0);
    ASSERT_EQ(answers.texts.size(), 1u);
    ASSERT_TRUE(test::pump_until([&] { return test::combo_items(control(ID_GPU_LIST)).size() == 3; }, 2000));
    EXPECT_EQ(test::combo_items(control(ID_GPU_LIST)),
              (std::vector<std::string>{"Automatic", "Made-up Card 8000", "Made-up Card 9000"}));
    EXPECT_EQ(SendMessageW(control(ID_GPU_LIST), CB_GETCURSEL, 0, 0), 2);  // the card the settings name
    EXPECT_EQ(card_problem(), "");  // one card can run the game
    EXPECT_EQ(session->state()->display.gpu_names.size(), 2u);
}

TEST_F(LateProbeTest, ALateErrorReplacesTheTimeOutText) {
    HeldProbe held(Error{"Vulkan: Unable to find a Vulkan driver"});
    start(held.probe);
    EXPECT_EQ(card_problem(), PROBE_TIMEOUT_TEXT);
    held.release();
    ASSERT_TRUE(test::pump_until([&] { return card_problem() != PROBE_TIMEOUT_TEXT; }, 2000));
    EXPECT_EQ(card_problem(), "Vulkan: Unable to find a Vulkan driver");
    EXPECT_EQ(test::combo_items(control(ID_GPU_LIST)), std::vector<std::string>{"Automatic"});
}

// An answer within the patience is taken while the page is built, as if the
// probe had run there.
TEST_F(LateProbeTest, AnAnswerInTimeIsTakenAtOnce) {
    const GpuInfo card{"Made-up Card 9000", "lacks shaderInt64 (a newer driver may add them)"};
    start(ProbeThread::start([card] { return ProbeAnswer(std::vector<GpuInfo>{card}); }));
    EXPECT_EQ(card_problem(), "No usable graphics card. " + card.name + ": " + *card.problem);
    EXPECT_EQ(test::combo_items(control(ID_GPU_LIST)), (std::vector<std::string>{"Automatic", "Made-up Card 9000"}));
}

}  // namespace
}  // namespace qmr::win32
