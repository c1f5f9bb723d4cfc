/*
 * Checks the language table and its lookups by index, by short code and by setting name, including
 * what they answer for input that names no language.
 */
#include "config/languages.h"

#include <gtest/gtest.h>

#include <set>

namespace qmr {
namespace {

TEST(Languages, Table) {
    size_t codes = 0;
    std::set<std::string_view> seen;
    for (const Language& language : LANGUAGES) {
        for (uint8_t i = 0; i < language.code_count; ++i) {
            // code_display_name gets nothing but the code, so two languages sharing one could not
            // be told apart.
            ++codes;
            EXPECT_TRUE(seen.insert(language.codes[i].code).second) << language.codes[i].code;
        }
    }
    EXPECT_EQ(codes, 23u);
    EXPECT_EQ(LANGUAGES[17].setting_name, "chinese-traditional");
}

TEST(Languages, DisplayNames) {
    EXPECT_EQ(language_display_name(0), "English");
    EXPECT_EQ(language_display_name(1), "Espa\xC3\xB1ol (Latinoam\xC3\xA9rica)");
    EXPECT_EQ(language_display_name(15), "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
    EXPECT_EQ(language_display_name(19), "?");
    EXPECT_EQ(code_display_name("ene"), "English (UK)");
    // The literal is split because a hex escape takes every hex digit that follows, and the "a" of
    // "ais" is one.
    EXPECT_EQ(code_display_name("frf"), "Fran\xC3\xA7" "ais");
    EXPECT_EQ(code_display_name("ENE"), "?");  // exact comparison
    EXPECT_EQ(code_display_name(""), "?");
}

// Some short names are accepted, but not as prefixes in general: "po" is known and "ge" is not.
TEST(Languages, SettingNames) {
    EXPECT_EQ(language_from_setting("german"), 4u);
    EXPECT_EQ(language_from_setting("po"), 3u);
    EXPECT_EQ(language_from_setting("sp"), 1u);
    EXPECT_EQ(language_from_setting("ge"), std::nullopt);
    EXPECT_EQ(language_from_setting("English"), std::nullopt);  // the caller folds case if it must
}

}  // namespace
}  // namespace qmr
