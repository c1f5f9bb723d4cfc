// The help, Copy report's status line and the overlays line in the
// launcher's language, and the support report in English whatever it is.
#include <gtest/gtest.h>

#include <string>

#include "base/path.h"
#include "config/languages.h"
#include "launcher/model/game_files_model.h"
#include "launcher/model/help_texts.h"
#include "launcher/model/support_report.h"
#include "launcher/graphics/vulkan_layers.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/temp_dir.h"
#include "texts/texts.h"

namespace qmr {
namespace {

// The folders a Game files page's status was made from.
struct CheckedFolders {
    std::optional<Path> game;  // none: the page asks for one
    std::optional<Path> update;
    std::optional<Path> other_version_folder;
};

// The page's status for these folders as the report words it: in English,
// whatever the launcher's language.
std::string english_game_files_status(const CheckedFolders& folders) {
    const ScopedTextLanguage english(lang::english);
    if (!folders.game) return game_files_status(GameFilesStatus{});
    return game_files_status(GameFilesStatus{folder_status(*folders.game, folders.update).lines,
                                             folders.other_version_folder});
}

constexpr size_t GERMAN = lang::german;
constexpr size_t JAPANESE = lang::japanese;

// The launcher's language for one test; English again after it, as every
// other test expects.
class LauncherLanguage {
public:
    explicit LauncherLanguage(size_t language) { set_ui_language(language); }
    ~LauncherLanguage() { set_ui_language(0); }
    LauncherLanguage(const LauncherLanguage&) = delete;
    LauncherLanguage& operator=(const LauncherLanguage&) = delete;
};

bool ends_with_colon_or_space(std::string_view name) {
    for (const std::string_view end : {":", "\xEF\xBC\x9A", " ", "\xC2\xA0", "\xE2\x80\xAF"})
        if (name.ends_with(end)) return true;
    return false;
}

TEST(TranslatedHelp, EveryTopicIsAnsweredInEveryLanguage) {
    for (size_t language = 1; language < LANGUAGE_COUNT; ++language) {
        SCOPED_TRACE(std::string(LANGUAGES[language].setting_name));
        const LauncherLanguage chosen(language);
        for (size_t i = 0; i < HELP_TOPIC_COUNT; ++i) {
            const auto topic = static_cast<HelpTopic>(i);
            std::string_view english_help, english_name;
            {
                const ScopedTextLanguage english(0);
                english_help = help_text(topic);
                english_name = accessible_name(topic);
            }
            EXPECT_FALSE(help_text(topic).empty()) << i;
            EXPECT_NE(help_text(topic), english_help) << i;
            const std::string_view name = accessible_name(topic);
            EXPECT_EQ(name.empty(), english_name.empty()) << i;
            EXPECT_FALSE(ends_with_colon_or_space(name)) << i << ": " << name;
        }
        // A greyed-out control's reason comes first, in the same language.
        const std::string tip = tooltip_text(HelpTopic::play, play_unavailable_reason(true, true));
        EXPECT_TRUE(tip.starts_with(text_in(language, Text::play_unavailable_running))) << tip;
        EXPECT_TRUE(tip.ends_with(text_in(language, Text::help_play))) << tip;
        EXPECT_EQ(play_unavailable_reason(false, false), text_in(language, Text::play_unavailable_files));
        EXPECT_EQ(mode_list_unavailable_reason(HelpTopic::refresh_rate, WindowMode::windowed),
                  text_in(language, Text::used_in_fullscreen));
        EXPECT_EQ(mode_list_unavailable_reason(HelpTopic::window_size, WindowMode::borderless),
                  text_in(language, Text::used_in_windowed));
        EXPECT_EQ(mode_list_unavailable_reason(HelpTopic::window_size, WindowMode::windowed), "");
    }
}

// An input's name is its label's words: each language's colon and the space
// before it go.
TEST(TranslatedHelp, NamesAreTheLabelsWords) {
    struct Case {
        size_t language;
        HelpTopic topic;
        std::string_view name;
    };
    const Case cases[] = {
        {GERMAN, HelpTopic::volume, "Lautstärke"},
        {2, HelpTopic::volume, "Volume"},                    // French "Volume :" with a no-break space
        {2, HelpTopic::display_mode, "Mode d’affichage"},
        {18, HelpTopic::game_folder, "游戏文件夹"},          // full-width colon
        {JAPANESE, HelpTopic::game_folder, "ゲームフォルダー"},
        {7, HelpTopic::sensitivity_x, "Чувствительность X"},  // its label is abbreviated
        {GERMAN, HelpTopic::sensitivity_y, "Empfindlichkeit Y"},
        {GERMAN, HelpTopic::play, ""},
    };
    for (const Case& c : cases) {
        const LauncherLanguage chosen(c.language);
        EXPECT_EQ(accessible_name(c.topic), c.name) << c.language;
    }
}

TEST(TranslatedReportTexts, StatusAndOverlaysLinesCarryTheirFields) {
    const fs::path file = path_from_utf8("L") / "support-report.txt";
    const std::string shown = display_path(file);
    const std::vector<ImplicitLayer> layers{
        {"HKCU", "C:\\Overlay\\overlay.json", true, false, ManifestState::present, {{"VK_LAYER_MADEUP_overlay", ""}}},
        {"HKLM", "C:\\Gone\\recorder.json", true, false, ManifestState::missing, {}},
    };
    {
        const LauncherLanguage german(GERMAN);
        EXPECT_EQ(report_status_text(true, file, std::nullopt), "Bericht kopiert. Er liegt auch in " + shown + ".");
        EXPECT_EQ(report_status_text(true, file, "Zugriff verweigert"),
                  "Bericht kopiert; " + shown + " konnte nicht gespeichert werden: Zugriff verweigert");
        EXPECT_EQ(report_status_text(false, file, std::nullopt),
                  "Der Bericht konnte nicht in die Zwischenablage kopiert werden. Er liegt in " + shown + ".");
        EXPECT_EQ(report_status_text(false, file, "Zugriff verweigert"),
                  "Der Bericht konnte nicht in die Zwischenablage kopiert werden; " + shown +
                      " konnte nicht gespeichert werden: Zugriff verweigert");
        EXPECT_EQ(overlays_line(layers), "Installierte Overlays: VK_LAYER_MADEUP_overlay, recorder.json (defekter Eintrag)");
    }
    const LauncherLanguage japanese(JAPANESE);
    EXPECT_EQ(overlays_line(layers),
              "インストール済みのオーバーレイ: VK_LAYER_MADEUP_overlay、recorder.json (壊れたエントリ)");
}

// A report built from the same facts reads the same under a German launcher
// as under an English one: whoever helps the player reads English.
TEST(TranslatedReportTexts, TheReportStaysEnglish) {
    test::TempDir home;
    const fs::path game = home / "CUSA90001";
    test::write_game(game, Region::US);
    const fs::path empty = home / "empty";
    fs::create_directories(empty);

    ReportFacts facts;
    facts.private_names = {"rob", "C:\\Users\\rob", "ROBS-PC", ""};
    facts.launcher = {"Quillmoor PC port 0.8.2", "", {home.path(), home / "user", home / "user", home / "game",
                                                      LayoutKind::Portable}};
    facts.windows = {10, 0, 19045, true, "de-DE", std::nullopt, std::nullopt};
    facts.vulkan.answered = true;
    facts.vulkan.cards = {{"Made-up GeForce", std::nullopt, 0x10DE, 0x2684, 0, 0x403000}};
    // A layer whose program was removed: its name carries a translated text.
    facts.vulkan.implicit_layers = {{"HKLM", "C:\\Gone\\recorder.json", true, false, ManifestState::missing, {}}};
    facts.changed_settings = {"vsync = off"};
    facts.session.logs_dir = home / "logs";
    facts.session.last_exit_code = 0xC0000005;

    // What the report's thread does for a window in another language: the
    // Game files status made again, in English, from the folders checked.
    const auto report_of = [&](const CheckedFolders& checked) {
        ReportFacts f = facts;
        f.game_files.status = english_game_files_status(checked);
        f.game_files.game = FolderFacts{*checked.game, inspect_folder(*checked.game), {}};
        return support_report(f);
    };
    const CheckedFolders complete{game, std::nullopt, std::nullopt};
    const CheckedFolders lacking{empty, empty, home / "other version"};

    std::string english_complete, english_lacking;
    {
        const LauncherLanguage english(0);
        english_complete = report_of(complete);
        english_lacking = report_of(lacking);
        // The status as the page shows it in English.
        EXPECT_EQ(english_game_files_status(lacking),
                  game_files_status(folder_status(empty, empty).text, home / "other version"));
        EXPECT_EQ(english_game_files_status({}), english_text(Text::choose_game_folder));
    }
    const LauncherLanguage german(GERMAN);
    // The facts do hold a text the German launcher shows translated.
    ASSERT_NE(layer_names(facts.vulkan.implicit_layers[0]).front(), "recorder.json (broken entry)");
    EXPECT_EQ(report_of(complete), english_complete);
    EXPECT_EQ(report_of(lacking), english_lacking);
    EXPECT_NE(english_complete.find("recorder.json (broken entry)"), std::string::npos) << english_complete;
    EXPECT_EQ(english_game_files_status({}), english_text(Text::choose_game_folder));
}

}  // namespace
}  // namespace qmr
