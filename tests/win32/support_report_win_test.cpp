// Copy report in the real main window, with the machine's own facts: the
// probe made at start-up (llvmpipe under Wine), Wine's version, the monitor,
// the clipboard and the file in the logs folder; and made-up implicit layers
// in this test's own registry values, named on the Display page.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "base/path.h"
#include "base/text.h"
#include "base/utf16.h"
#include "launcher/model/support_report.h"
#include "launcher/win32/window/app.h"
#include "launcher/win32/system/implicit_layers.h"
#include "launcher/win32/pages/game_files_page.h"
#include "launcher/win32/window/launcher_window.h"
#include "launcher/win32/system/system_facts.h"
#include "tests/support/temp_dir.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"
#include "texts/texts.h"

namespace qmr::win32 {
namespace {

namespace fs = std::filesystem;

constexpr char KEY_HEX[] = "0F1E2D3C4B5A69788796A5B4C3D2E1F0";

// Layers registered under HKCU for one test; the values (and the key, when
// the test made it) go again at its end, whatever happened.
class ScopedImplicitLayers {
public:
    ScopedImplicitLayers() {
        HKEY existing = nullptr;
        made_key_ = RegOpenKeyExW(HKEY_CURRENT_USER, IMPLICIT_LAYERS_KEY, 0, KEY_READ, &existing) != ERROR_SUCCESS;
        if (existing) RegCloseKey(existing);
    }
    ~ScopedImplicitLayers() {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, IMPLICIT_LAYERS_KEY, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
            for (const std::wstring& name : added_) RegDeleteValueW(key, name.c_str());
            RegCloseKey(key);
        }
        if (made_key_) RegDeleteKeyW(HKEY_CURRENT_USER, IMPLICIT_LAYERS_KEY);
    }
    ScopedImplicitLayers(const ScopedImplicitLayers&) = delete;
    ScopedImplicitLayers& operator=(const ScopedImplicitLayers&) = delete;

    bool add(const fs::path& manifest, DWORD disabled) {
        const std::wstring name = manifest.native();
        if (RegSetKeyValueW(HKEY_CURRENT_USER, IMPLICIT_LAYERS_KEY, name.c_str(), REG_DWORD, &disabled,
                            sizeof disabled) != ERROR_SUCCESS)
            return false;
        added_.push_back(name);
        return true;
    }

private:
    bool made_key_ = false;
    std::vector<std::wstring> added_;
};

std::string clipboard_text(HWND owner) {
    if (!OpenClipboard(owner)) return "(the clipboard is busy)";
    std::string text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = narrow(chars);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class SupportReportTest : public test::LauncherTest {
protected:
    // real_driver: the graphics probe asks the machine's Vulkan driver, as
    // the program does; otherwise a made-up card answers at once.
    void start(std::vector<std::string> args = {"qmr-launcher.exe"}, bool real_driver = false) {
        if (real_driver)
            start_with(start_launcher(GetModuleHandleW(nullptr), args));
        else
            LauncherTest::start(args);
        if (HasFatalFailure()) return;
        // The report takes the cards from the start-up probe.
        ASSERT_TRUE(test::pump_until([&] { return state().display.gpu_probe->answered(); }, 10000));
        test::pump_messages(50);
    }
    LauncherWindow& state() { return w(); }
    std::string status() { return window_text(control(ID_STATUS)); }
    fs::path report_file() { return home / "logs" / "support-report.txt"; }

    // Clicks Copy report and waits for the status line to say how it went.
    std::string copy_report() {
        const std::string before = status();
        SendMessageW(session->window(), WM_COMMAND, MAKEWPARAM(ID_COPY_REPORT, BN_CLICKED),
                     reinterpret_cast<LPARAM>(control(ID_COPY_REPORT)));
        EXPECT_TRUE(test::pump_until([&] { return status().starts_with("Report copied"); }, 10000)) << status();
        return status();
    }
};

TEST_F(SupportReportTest, TheButton) {
    start();
    HWND button = control(ID_COPY_REPORT);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(window_text(button), "Copy report");
    const uint32_t dpi = state().dpi;
    const RECT r = test::child_rect(button);
    EXPECT_EQ(r.left, scale_to_dpi(664, dpi));
    EXPECT_EQ(r.top, scale_to_dpi(548, dpi));
    EXPECT_EQ(r.right - r.left, scale_to_dpi(100, dpi));
    EXPECT_EQ(r.bottom - r.top, scale_to_dpi(36, dpi));
    EXPECT_TRUE(GetWindowLongW(button, GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)), state().normal_font.get());
    // After Open logs in the Tab order, and on every page.
    EXPECT_EQ(GetNextDlgTabItem(session->window(), control(ID_OPEN_LOGS), FALSE), button);
    for (const auto& page : state().page_controls)
        EXPECT_EQ(std::find(page.begin(), page.end(), button), page.end());
}

TEST_F(SupportReportTest, FileAndClipboardHoldTheMachinesReport) {
    // A crash recorded with the player's own name and key in it.
    const PrivateNames names = read_private_names();
    test::write_file(home / "trophy-key.txt", std::string(KEY_HEX) + "\r\n");
    test::write_file(home / "logs" / "2025-01-02_10-00-00" / "crash.txt",
                     "Crash in " + names.profile_dir + "\\AppData for " + names.user_name + " on " +
                         names.computer_name + ", key " + KEY_HEX + "\n");
    start({"qmr-launcher.exe"}, true);  // the one test of the real driver's facts in the report
    EXPECT_EQ(control(ID_OVERLAYS_LINE), nullptr);  // none installed in this prefix

    EXPECT_EQ(copy_report(), "Report copied. It is also in " + display_path(report_file()) + ".");
    const std::string report = test::read_file(report_file());
    EXPECT_EQ(clipboard_text(session->window()), report);
    const std::vector<std::string> lines = lines_of(report);
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    auto starting = [&](std::string_view start) {
        const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
        return it == lines.end() ? std::string() : *it;
    };

    EXPECT_TRUE(has("Version: Quillmoor PC port 0.8.2"));
    EXPECT_TRUE(has("Layout: portable (QMR_HOME or portable.txt)"));
    EXPECT_TRUE(starting("Version: Windows ").ends_with(", 64-bit")) << starting("Version: Windows ");
    // The card from the start-up probe, with the verdict the Display page draws from.
    const VulkanFacts vulkan = state().display.gpu_probe->facts();
    ASSERT_FALSE(vulkan.cards.empty());
    const CardFacts& card = vulkan.cards.front();
    const auto card_line = std::find(lines.begin(), lines.end(), "1. " + card.name);
    ASSERT_NE(card_line, lines.end()) << report;
    ASSERT_GE(lines.end() - card_line, 5);
    EXPECT_EQ(card_line[4], "   Verdict: " + card.problem.value_or("can run the game"));
    EXPECT_TRUE(starting("Version: 1.").size() > 0) << "the loader's version\n" << report;
    if (read_windows_facts().wine_version) {
        EXPECT_TRUE(card.name.starts_with("llvmpipe")) << card.name;
        EXPECT_TRUE(card_line[1].starts_with("   Vendor 0x10005 (Mesa)")) << card_line[1];
        EXPECT_TRUE(starting("Runs under: Wine ").size() > std::string("Runs under: Wine ").size()) << report;
        EXPECT_TRUE(starting("Host system: ").size() > 0);
        EXPECT_TRUE(has("1. \\\\.\\DISPLAY1 (Generic Non-PnP Monitor), primary")) << report;
        EXPECT_TRUE(starting("   Desktop 1920x1080 @ ").find(" DPI, 1 usable mode, work area ") != std::string::npos) << report;
    }
    EXPECT_TRUE(has("Trophy key: stored"));
    EXPECT_TRUE(has("First lines of crash.txt:"));
    EXPECT_TRUE(has("    Crash in %USERPROFILE%\\AppData for %USERNAME% on %COMPUTERNAME%, key (trophy key)")) << report;
    // Nothing of the player's is left for the replacement to find.
    PrivateNames with_key = names;
    with_key.trophy_key = KEY_HEX;
    EXPECT_EQ(without_private_names(report, with_key), report);
    EXPECT_EQ(ascii_lower(report).find(ascii_lower(KEY_HEX)), std::string::npos);
}

// Whoever helps reads English: a German launcher's report gives the card's
// verdict and the Game files status in English, while the window speaks German.
TEST_F(SupportReportTest, StaysEnglishWhenTheLauncherSpeaksGerman) {
    struct BackToEnglish {
        ~BackToEnglish() { set_ui_language(0); }
    } back_to_english;
    start({"qmr-launcher.exe", "--language", "german"});
    SendMessageW(session->window(), WM_COMMAND, MAKEWPARAM(ID_COPY_REPORT, BN_CLICKED),
                 reinterpret_cast<LPARAM>(control(ID_COPY_REPORT)));
    ASSERT_TRUE(test::pump_until([&] { return status().starts_with("Bericht kopiert"); }, 10000)) << status();
    const std::string report = test::read_file(report_file());
    const std::vector<std::string> lines = lines_of(report);
    const VulkanFacts vulkan = state().display.gpu_probe->facts();
    ASSERT_FALSE(vulkan.cards.empty());
    const auto card_line = std::find(lines.begin(), lines.end(), "1. " + vulkan.cards.front().name);
    ASSERT_GE(lines.end() - card_line, 5) << report;
    const std::string verdict = card_line[4];
    EXPECT_TRUE(verdict == "   Verdict: can run the game" || verdict.starts_with("   Verdict: lacks ") ||
                verdict.starts_with("   Verdict: Vulkan "))
        << verdict;
    EXPECT_NE(report.find("Choose the game folder."), std::string::npos) << report;
    EXPECT_EQ(report.find(window_text(control(ID_GAME_STATUS))), std::string::npos) << report;
}

// The exit code of a game the launcher watched is kept for the report.
TEST_F(SupportReportTest, NamesTheLastExitCode) {
    start();
    {
        test::MessageBoxAnswerer answers({{IDNO, nullptr}});
        SendMessageW(session->window(), WM_APP_GAME_EXITED, 0xc000001d, 0);
        EXPECT_EQ(answers.texts.size(), 1u);
    }
    copy_report();
    const std::string report = test::read_file(report_file());
    EXPECT_NE(report.find("\r\nExit code: 0xc000001d (illegal instruction): The processor lacks an instruction the "
                          "game uses.\r\n"),
              std::string::npos)
        << report;
}

TEST_F(SupportReportTest, AFileInTheWayOfTheLogsFolderStillCopies) {
    test::write_file(home / "logs", "not a folder");
    start();
    SendMessageW(session->window(), WM_COMMAND, MAKEWPARAM(ID_COPY_REPORT, BN_CLICKED), 0);
    ASSERT_TRUE(test::pump_until([&] { return status().starts_with("Report copied"); }, 10000)) << status();
    const std::string prefix = "Report copied; could not save " + display_path(report_file()) + ": ";
    EXPECT_TRUE(status().starts_with(prefix) && status().size() > prefix.size()) << status();
    EXPECT_TRUE(clipboard_text(session->window()).starts_with("Quillmoor PC port support report\r\n"));
    EXPECT_EQ(test::read_file(home / "logs"), "not a folder");
}

// One report at a time: a second click while the first is being made says so.
TEST_F(SupportReportTest, ASecondClickWaitsForTheFirst) {
    start();
    SendMessageW(session->window(), WM_COMMAND, ID_COPY_REPORT, 0);
    SendMessageW(session->window(), WM_COMMAND, ID_COPY_REPORT, 0);
    EXPECT_EQ(status(), REPORT_BUSY_TEXT);
    EXPECT_TRUE(test::pump_until([&] { return status().starts_with("Report copied. It is also in "); }, 10000))
        << status();
    // And a new one once it is done.
    DeleteFileW(report_file().c_str());
    set_status(state(), "");
    EXPECT_TRUE(copy_report().starts_with("Report copied. It is also in "));
    EXPECT_TRUE(fs::exists(report_file()));
}

// A report that is ready while a message box holds the window waits for it.
TEST_F(SupportReportTest, ReadyWhileAMessageBoxIsOpen) {
    start();
    test::MessageBoxAnswerer answers({{IDCANCEL, [&](HWND) {
                                           ASSERT_TRUE(test::pump_until([&] { return fs::exists(report_file()); }, 10000));
                                           test::pump_messages(200);
                                           EXPECT_EQ(status(), "");  // not while the box is open
                                       }}});
    SendMessageW(session->window(), WM_COMMAND, ID_COPY_REPORT, 0);
    SendMessageW(session->window(), WM_COMMAND, ID_RESET, 0);
    ASSERT_EQ(answers.texts.size(), 1u);
    EXPECT_TRUE(test::pump_until([&] { return status().starts_with("Report copied. It is also in "); }, 2000))
        << status();
}

TEST_F(SupportReportTest, OverlaysOnTheDisplayPageAndInTheReport) {
    // Manifests the real loader would pass over: the layer asks for a
    // variable nobody sets.
    const fs::path manifest = home / "layers" / "madeup_overlay.json";
    test::write_file(manifest, R"({"file_format_version": "1.1.2", "layer": {
        "name": "VK_LAYER_QMR_TEST_overlay", "type": "GLOBAL", "library_path": ".\\madeup_overlay.dll",
        "api_version": "1.3.0", "implementation_version": "1",
        "description": "Made-up overlay of the launcher's tests",
        "enable_environment": {"QMR_TEST_LAYER_NEVER_SET": "1"},
        "disable_environment": {"QMR_TEST_LAYER_OFF": "1"}}})");
    const fs::path gone = home / "uninstalled" / "recorder64.json";
    const fs::path off = home / "layers" / "switched_off.json";
    test::write_file(off, R"({"file_format_version": "1.1.2", "layer": {"name": "VK_LAYER_QMR_TEST_off"}})");
    ScopedImplicitLayers layers;
    ASSERT_TRUE(layers.add(manifest, 0));
    ASSERT_TRUE(layers.add(gone, 0));
    ASSERT_TRUE(layers.add(off, 1));

    start({"qmr-launcher.exe", "--page", "1"});
    HWND line = control(ID_OVERLAYS_LINE);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(window_text(line), "Overlays installed: VK_LAYER_QMR_TEST_overlay, recorder64.json (broken entry)");
    EXPECT_TRUE(IsWindowVisible(line));
    const DWORD style = static_cast<DWORD>(GetWindowLongW(line, GWL_STYLE));
    EXPECT_EQ(style & SS_NOPREFIX, static_cast<DWORD>(SS_NOPREFIX));
    EXPECT_EQ(style & SS_ENDELLIPSIS, static_cast<DWORD>(SS_ENDELLIPSIS));
    const uint32_t dpi = state().dpi;
    const RECT r = test::child_rect(line);
    EXPECT_EQ(r.left, scale_to_dpi(210, dpi));
    EXPECT_EQ(r.top, scale_to_dpi(494, dpi));
    EXPECT_EQ(r.right - r.left, scale_to_dpi(554, dpi));
    EXPECT_EQ(r.bottom - r.top, scale_to_dpi(20, dpi));
    // A page of its own: hidden with the Display page.
    show_page(state(), GAME_FILES_PAGE);
    EXPECT_FALSE(IsWindowVisible(line));
    show_page(state(), DISPLAY_PAGE);

    copy_report();
    const std::string report = test::read_file(report_file());
    const std::string folder = without_private_names(display_path(home / "layers"), read_private_names());
    for (const std::string& expected : {
             std::string("- VK_LAYER_QMR_TEST_overlay (HKCU, enabled): Made-up overlay of the launcher's tests"),
             "  Manifest: " + folder + "\\madeup_overlay.json",
             std::string("- recorder64.json (broken entry) (HKCU, enabled, manifest missing)"),
             std::string("- VK_LAYER_QMR_TEST_off (HKCU, disabled)"),
         }) {
        EXPECT_NE(report.find("\r\n" + expected + "\r\n"), std::string::npos) << expected << "\n" << report;
    }
}

// A report that does not come within its time (a drive that does not
// answer) is given up: the status line says so and the button works again.
TEST_F(SupportReportTest, AReportThatHangsIsGivenUp) {
    start();
    const std::shared_ptr<void> release(CreateEventW(nullptr, TRUE, FALSE, nullptr), CloseHandle);
    state().support_report.patience = std::chrono::milliseconds(50);
    state().support_report.before_making = [release] { WaitForSingleObject(release.get(), INFINITE); };
    SendMessageW(session->window(), WM_COMMAND, MAKEWPARAM(ID_COPY_REPORT, BN_CLICKED),
                 reinterpret_cast<LPARAM>(control(ID_COPY_REPORT)));
    const std::string given_up(english_text(Text::report_timeout));
    EXPECT_TRUE(test::pump_until([&] { return status() == given_up; }, 10000)) << status();

    state().support_report.patience = REPORT_PATIENCE;
    state().support_report.before_making = nullptr;
    EXPECT_EQ(copy_report(), "Report copied. It is also in " + display_path(report_file()) + ".");
    // The one given up ends late (it writes its file, then tells the
    // window) and changes nothing.
    fs::remove(report_file());
    SetEvent(release.get());
    EXPECT_TRUE(test::pump_until([&] { return fs::exists(report_file()); }, 10000));
    test::pump_until([] { return HIWORD(GetQueueStatus(QS_POSTMESSAGE)) == 0; }, 10000);
    EXPECT_EQ(status(), "Report copied. It is also in " + display_path(report_file()) + ".");
}

// Layers that come after the page was built (a manifest on a slow drive):
// the line is made then, on the page it belongs to, and the cards never
// waited for them.
TEST_F(SupportReportTest, OverlaysLineWithALateAnswer) {
    const std::shared_ptr<void> release(CreateEventW(nullptr, TRUE, FALSE, nullptr), CloseHandle);
    ImplicitLayer layer;
    layer.registry = "HKCU";
    layer.manifest = "C:\\Gone\\capture.json";
    auto probe = ProbeThread::start(
        [] {
            return VulkanSurvey{std::vector<GpuInfo>{{"Made-up Card", std::nullopt}}, {{0x10DE, 1, 2, 0x403000}},
                                0x403000};
        },
        [release, layer] {
            WaitForSingleObject(release.get(), INFINITE);
            return std::vector<ImplicitLayer>{layer};
        },
        std::chrono::milliseconds(0));
    session = start_launcher(GetModuleHandleW(nullptr), {"qmr-launcher.exe"}, probe);
    ASSERT_TRUE(session);
    EXPECT_EQ(control(ID_OVERLAYS_LINE), nullptr);
    SetEvent(release.get());
    ASSERT_TRUE(test::pump_until(
        [&] { return control(ID_OVERLAYS_LINE) != nullptr && !state().display.gpu_names.empty(); }, 2000));
    HWND line = control(ID_OVERLAYS_LINE);
    EXPECT_EQ(state().display.gpu_names, std::vector<std::string>{"Made-up Card"});
    EXPECT_EQ(window_text(line), "Overlays installed: capture.json (broken entry)");
    EXPECT_FALSE(IsWindowVisible(line));  // the Game files page is shown
    show_page(state(), DISPLAY_PAGE);
    EXPECT_TRUE(IsWindowVisible(line));
    // The report has the identities the probe read.
    copy_report();
    const std::string report = test::read_file(report_file());
    EXPECT_NE(report.find("\r\n1. Made-up Card\r\n   Vendor 0x10de (NVIDIA), device 0x0001\r\n"), std::string::npos)
        << report;
}

}  // namespace
}  // namespace qmr::win32
