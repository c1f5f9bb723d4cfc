/*
 * Checks how the launcher picks its display language, as an index into LANGUAGES, from a locale
 * name or from the command line. An unknown or malformed locale falls back to English, while
 * arguments without a usable name yield no value, so the two sources can be chained.
 */
#include "launcher/model/ui_language.h"

#include <gtest/gtest.h>

#include "config/languages.h"

namespace qmr {
namespace {

// at() throws on an index past the table, so a wrong result fails the test instead of reading out
// of bounds.
std::string_view name_of(size_t language) { return LANGUAGES.at(language).setting_name; }

TEST(UiLanguage, WindowsLocales) {
    struct Case {
        std::string_view locale;
        std::string_view language;
    };
    // The language part decides, not the region: sv-FI is Swedish. It must match whole, so eng-US
    // and zhx-TW give English. For Chinese a script outranks the region: zh-HK is traditional,
    // zh-Hans-HK simplified.
    const Case cases[] = {
        {"en-US", "english"},
        {"en-GB", "english"},
        {"es-ES", "spanish"},
        {"es-MX", "spanish"},
        {"fr-FR", "french"},
        {"fr-CA", "french"},
        {"pt-PT", "portuguese"},
        {"pt-BR", "portuguese"},
        {"de-AT", "german"},
        {"it-IT", "italian"},
        {"nl-BE", "dutch"},
        {"ru-RU", "russian"},
        {"pl-PL", "polish"},
        {"fi-FI", "finnish"},
        {"sv-FI", "swedish"},
        {"da-DK", "danish"},
        {"nb-NO", "norwegian"},
        {"nn-NO", "norwegian"},
        {"tr-TR", "turkish"},
        {"ar-SA", "arabic"},
        {"ar-EG", "arabic"},
        {"ja-JP", "japanese"},
        {"ko-KR", "korean"},
        // Chinese by region or, where given, by script.
        {"zh-TW", "chinese-traditional"},
        {"zh-HK", "chinese-traditional"},
        {"zh-MO", "chinese-traditional"},
        {"zh-Hant-HK", "chinese-traditional"},
        {"zh-CN", "chinese-simplified"},
        {"zh-SG", "chinese-simplified"},
        {"zh-Hans-HK", "chinese-simplified"},
        {"zh", "chinese-simplified"},
        // Case and the underscore of other systems.
        {"FR_ca", "french"},
        {"zh_tw", "chinese-traditional"},
        // Languages the game does not speak, and nonsense.
        {"cs-CZ", "english"},
        {"he-IL", "english"},
        {"", "english"},
        {"-", "english"},
        {"e", "english"},
        {"eng-US", "english"},
        {"zhx-TW", "english"},
    };
    for (const Case& c : cases) EXPECT_EQ(name_of(ui_language_for_locale(c.locale)), c.language) << c.locale;
}

TEST(UiLanguage, CommandLine) {
    using Args = std::vector<std::string>;
    // The expected numbers are positions in LANGUAGES, so reordering that table breaks them.
    EXPECT_EQ(ui_language_from_args({"qmr-launcher.exe", "--language", "german"}), 4u);
    EXPECT_EQ(ui_language_from_args({"x", "--page", "1", "--language", "Chinese-Traditional"}), 17u);
    // English is index 0 and still a found value: test the result for presence, not for being
    // nonzero.
    EXPECT_EQ(ui_language_from_args({"x", "--language", "english"}), 0u);
    // Absent, without a name, or a name the game does not have: Windows decides.
    for (const Args& args : {Args{"x"}, Args{"x", "--language"}, Args{"x", "--language", "klingon"},
                             Args{"x", "--language", "--page"}, Args{"x", "--language=german"}})
        EXPECT_FALSE(ui_language_from_args(args)) << ::testing::PrintToString(args);
}

TEST(UiLanguage, OnlyArabicIsRightToLeft) {
    for (size_t i = 0; i < LANGUAGES.size(); ++i) EXPECT_EQ(is_right_to_left(i), name_of(i) == "arabic") << name_of(i);
    // One past the last index must answer false.
    EXPECT_FALSE(is_right_to_left(LANGUAGES.size()));
}

}  // namespace
}  // namespace qmr
