// The launcher in the player's language: chosen from Windows or from
// --language, English otherwise, mirrored for Arabic.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/utf16.h"
#include "launcher/model/ui_language.h"
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/pages/controls_page.h"
#include "launcher/win32/system/display_language.h"
#include "launcher/win32/pages/game_files_page.h"
#include "launcher/win32/window/support_report_button.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"
#include "tests/win32/win32_support.h"
#include "texts/texts.h"

namespace qmr {
namespace {

constexpr size_t GERMAN = lang::german, JAPANESE = lang::japanese;

std::vector<std::string> tab_names(HWND tabs) {
    std::vector<std::string> names;
    const LRESULT count = SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t name[128]{};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = name;
        item.cchTextMax = 128;
        SendMessageW(tabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
        names.push_back(narrow(name));
    }
    return names;
}

std::vector<std::string> expected_tabs(size_t language) {
    return {std::string(text_in(language, Text::tab_game_files)), std::string(text_in(language, Text::tab_display)),
            std::string(text_in(language, Text::tab_controls))};
}

class UiLanguageTest : public test::LauncherFixture {
protected:
    ~UiLanguageTest() override {
        // The next test's launcher chooses again; texts made meanwhile by
        // this process's own code are English.
        set_ui_language(0);
    }
    std::string text_of(int id) const { return win32::window_text(control(id)); }
};

TEST_F(UiLanguageTest, LanguageArgumentTranslatesTabsButtonsAndTheCheck) {
    for (const size_t language : {GERMAN, JAPANESE}) {
        const std::string name(language == GERMAN ? "german" : "japanese");
        start({"qmr-launcher.exe", "--language", name});
        EXPECT_EQ(tab_names(control(win32::ID_TABS)), expected_tabs(language)) << name;
        EXPECT_EQ(text_of(win32::ID_PLAY), text_in(language, Text::play)) << name;
        EXPECT_EQ(text_of(win32::ID_RESET), text_in(language, Text::reset_settings)) << name;
        EXPECT_EQ(text_of(win32::ID_OPEN_LOGS), text_in(language, Text::open_logs)) << name;
        add_complete_game();
        EXPECT_EQ(text_of(win32::ID_GAME_STATUS),
                  fill_fields(text_in(language, Text::folder_ok), {{"region", "US"}, {"version", "01.00"},
                                                                    {"update", "01.03"}}))
            << name;
        EXPECT_EQ(GetWindowLongW(main(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0) << name;
    }
}

TEST_F(UiLanguageTest, EnglishWithoutAnArgumentOrWithAnUnknownName) {
    // The tests run with Wine's English; an unknown name keeps it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"qmr-launcher.exe"}, {"qmr-launcher.exe", "--language", "klingon"}}) {
        start(args);
        EXPECT_EQ(tab_names(control(win32::ID_TABS)),
                  (std::vector<std::string>{"Game files", "Display", "Controls"}));
        EXPECT_EQ(text_of(win32::ID_PLAY), "Play");
        EXPECT_EQ(text_of(win32::ID_RESET), "Reset settings...");
        EXPECT_EQ(win32::reading_order_flags(), 0u);
    }
}

TEST_F(UiLanguageTest, ArabicMirrorsTheWindowAndItsMessageBoxes) {
    start({"qmr-launcher.exe", "--language", "arabic"});
    EXPECT_NE(GetWindowLongW(main(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
    EXPECT_EQ(tab_names(control(win32::ID_TABS)), expected_tabs(ARABIC_TEXTS));
    // Play sits at the right of the mirrored window, Copy report at the left.
    RECT play{}, report{};
    GetWindowRect(control(win32::ID_PLAY), &play);
    GetWindowRect(control(win32::ID_COPY_REPORT), &report);
    EXPECT_GT(play.left, report.left);
    // The bindings list draws straight onto the mirrored window (Wine
    // reverses a double-buffered one).
    EXPECT_EQ(SendMessageW(control(win32::ID_BINDINGS_LIST), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) &
                  LVS_EX_DOUBLEBUFFER,
              0);
    // Message boxes read right to left from the right (Wine draws them as
    // ever; Windows follows the flags).
    EXPECT_EQ(win32::reading_order_flags(), static_cast<UINT>(MB_RTLREADING | MB_RIGHT));
    test::MessageBoxAnswerer answers({test::BoxAnswer{IDCANCEL, {}}});
    command(win32::ID_RESET);
    ASSERT_EQ(answers.texts.size(), 1u);
    EXPECT_EQ(answers.texts[0], text_in(ARABIC_TEXTS, Text::reset_question));
}

// The Windows way: Wine takes the display language from LANG, so the test
// run starts this test once more under LANG=de_DE.UTF-8 and says which
// language to expect; in the ordinary run there is nothing to expect.
TEST_F(UiLanguageTest, TheWindowsDisplayLanguageChoosesTheLaunchersLanguage) {
    const char* expected = std::getenv("QMR_EXPECT_DISPLAY_LANGUAGE");
    if (!expected) GTEST_SKIP() << "run by the German pass of the tests";
    const std::optional<size_t> language = ui_language_from_args({"", "--language", expected});
    ASSERT_TRUE(language);
    EXPECT_EQ(win32::windows_display_language(), *language);
    start();
    EXPECT_EQ(tab_names(control(win32::ID_TABS)), expected_tabs(*language));
    EXPECT_EQ(text_of(win32::ID_PLAY), text_in(*language, Text::play));
    // --language still decides for its run.
    start({"qmr-launcher.exe", "--language", "english"});
    EXPECT_EQ(text_of(win32::ID_PLAY), "Play");
}

}  // namespace
}  // namespace qmr
