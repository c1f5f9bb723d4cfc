#include "texts/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/text.h"
#include "config/languages.h"
#include "texts/translations.h"
#include "launcher/graphics/vk_results.h"

namespace qmr {
namespace {

// The "{name}" fields of a text, sorted, repeats kept.
std::vector<std::string> fields_of(std::string_view text) {
    std::vector<std::string> fields;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find('}', open);
        if (close != std::string_view::npos) fields.emplace_back(text.substr(open + 1, close - open - 1));
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

TEST(Texts, FillFields) {
    struct Case {
        std::string_view pattern;
        std::string_view expected;
    };
    const Case cases[] = {
        {"Could not save {path}: {error}", "Could not save C:\\x\\settings.txt: Access is denied."},
        {"{error} ({path})", "Access is denied. (C:\\x\\settings.txt)"},  // another order
        {"{path} {path}", "C:\\x\\settings.txt C:\\x\\settings.txt"},
        {"{code} stays", "{code} stays"},  // not a field given
        {"{} and { and }", "{} and { and }"},
        {"ends with {path", "ends with {path"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fill_fields(c.pattern, {{"path", "C:\\x\\settings.txt"}, {"error", "Access is denied."}}),
                  c.expected)
            << c.pattern;
    // A value is never read again as a pattern.
    EXPECT_EQ(fill_fields("{path}: {error}", {{"path", "D:\\{error}"}, {"error", "gone"}}), "D:\\{error}: gone");
}

TEST(Texts, RightToLeftEmbedsValuesWrittenLeftToRight) {
    const std::string isolated = "\xE2\x80\xAA" "C:\\Games\\Quillmoor" "\xE2\x80\xAC";
    EXPECT_EQ(fill_fields("[{path}]", {{"path", "C:\\Games\\Quillmoor"}}, true), "[" + isolated + "]");
    // A value in Arabic reads right to left already; numbers read the same
    // either way; an empty one needs nothing.
    EXPECT_EQ(fill_fields("[{volume}]", {{"volume", "37"}}, true), "[37]");
    // Names joined by the Arabic comma are still names written left to right.
    EXPECT_EQ(fill_fields("[{keys}]", {{"keys", "left\xD8\x8C right"}}, true),
              "[\xE2\x80\xAAleft\xD8\x8C right\xE2\x80\xAC]");
    const std::string arabic = "\xD8\xAA\xD9\x85";
    EXPECT_EQ(fill_fields("[{error}]", {{"error", arabic}}, true), "[" + arabic + "]");
    EXPECT_EQ(fill_fields("[{error}]", {{"error", ""}}, true), "[]");
    EXPECT_EQ(fill_fields("[{path}]", {{"path", "C:\\x"}}), "[C:\\x]");
    // The launcher's language decides.
    const ScopedTextLanguage in_arabic(ARABIC_TEXTS);
    EXPECT_NE(text(Text::save_failed, {{"path", "C:\\x"}, {"error", "e"}}).find("\xE2\x80\xAA" "C:\\x"), std::string::npos);
}

TEST(Texts, EnglishUnlessChosen) {
    ASSERT_EQ(ui_language(), 0u);
    EXPECT_EQ(text(Text::saved), "Saved. Applies at the next start.");
    set_ui_language(4);  // German
    EXPECT_EQ(text(Text::saved), text_in(4, Text::saved));
    EXPECT_NE(text(Text::saved), text_in(0, Text::saved));
    set_ui_language(LANGUAGE_COUNT);  // no such language
    EXPECT_EQ(ui_language(), 0u);
    set_ui_language(0);
}

TEST(Texts, OneThreadCanSpeakEnglishWhateverTheLaunchersLanguage) {
    set_ui_language(4);
    {
        const ScopedTextLanguage english(0);
        EXPECT_EQ(text(Text::saved), "Saved. Applies at the next start.");
        {
            const ScopedTextLanguage japanese(15);
            EXPECT_EQ(text(Text::saved), text_in(15, Text::saved));
        }
        EXPECT_EQ(ui_language(), 0u);
        // Another thread keeps the launcher's language.
        size_t other = 0;
        std::thread([&] { other = ui_language(); }).join();
        EXPECT_EQ(other, 4u);
    }
    EXPECT_EQ(ui_language(), 4u);
    set_ui_language(0);
}

// Every language has every text once, each with the English text's fields,
// in well-formed UTF-8.
TEST(Texts, EveryTranslationIsWhole) {
    for (size_t language = 1; language < LANGUAGE_COUNT; ++language) {
        SCOPED_TRACE(std::string(LANGUAGES[language].setting_name));
        std::set<Text> seen;
        for (const Translation& t : translations_of(language)) {
            EXPECT_TRUE(seen.insert(t.id).second) << "twice: " << static_cast<int>(t.id);
            EXPECT_FALSE(t.text.empty()) << static_cast<int>(t.id);
            EXPECT_TRUE(is_valid_utf8(t.text)) << static_cast<int>(t.id);
            EXPECT_EQ(fields_of(t.text), fields_of(text_in(0, t.id))) << t.text;
        }
        EXPECT_EQ(seen.size(), TEXT_COUNT) << "texts without a translation";
    }
}

// Two entries with one text in a language would be one text twice (it
// belongs in one entry that both places use) or a translation that lost a
// distinction the English makes ("Action" and "Actions").
TEST(Texts, EveryTextIsUnique) {
    for (size_t language = 0; language < LANGUAGE_COUNT; ++language) {
        SCOPED_TRACE(std::string(LANGUAGES[language].setting_name));
        std::map<std::string_view, size_t> owner;
        for (size_t id = 0; id < TEXT_COUNT; ++id) {
            const auto [it, added] = owner.emplace(text_in(language, static_cast<Text>(id)), id);
            EXPECT_TRUE(added) << "entries " << it->second << " and " << id << ": " << it->first;
        }
    }
}

// The registry's descriptions reach the player, so the generator writes them
// into the catalogue too; both generated files must come from one registry.
TEST(Texts, VulkanDescriptionsAreCatalogued) {
    std::set<std::string_view> english;
    for (size_t id = 0; id < TEXT_COUNT; ++id) english.insert(text_in(0, static_cast<Text>(id)));
    for (const VulkanResultCode& code : VULKAN_RESULT_CODES) {
        if (code.description) {
            EXPECT_TRUE(english.count(code.description)) << code.name;
        }
    }
}

}  // namespace
}  // namespace qmr
