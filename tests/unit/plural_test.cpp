// Numbers in texts: each language's plural rules, and the words of the
// counted texts following them.
#include "texts/plural.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "config/languages.h"
#include "launcher/model/controls_page_model.h"
#include "launcher/model/display_model.h"
#include "texts/texts.h"

namespace qmr {
namespace {

// Positions in LANGUAGES, the same numbers that the plural functions and ScopedTextLanguage take.
constexpr size_t ENGLISH = lang::english, FRENCH = lang::french, PORTUGUESE = lang::portuguese,
                 GERMAN = lang::german, RUSSIAN = lang::russian, POLISH = lang::polish, ARABIC = lang::arabic,
                 JAPANESE = lang::japanese;

// The texts with a number that picks their words.
constexpr Text COUNTED_TEXTS[] = {Text::archive_wrong_size, Text::archive_empty, Text::hdr_auto_nits,
                                  Text::binding_note_more};

TEST(Plural, CategoriesOfWholeNumbers) {
    struct Case {
        size_t language;
        uint64_t n;
        std::string_view category;
    };
    // The languages look at the last digits differently. In Russian 21 and 101 are one, like 1,
    // but 11 and 111 are many; in Polish one is for 1 alone, so 21 and 101 are many. Arabic goes
    // by the last two digits for 103 (few, like 3) and 111 (many, like 11), but 102 is other and
    // not two. French counts 0 as one and 2000000 as many.
    const Case cases[] = {
        {RUSSIAN, 1, "one"},    {RUSSIAN, 2, "few"},    {RUSSIAN, 5, "many"},   {RUSSIAN, 11, "many"},
        {RUSSIAN, 21, "one"},   {RUSSIAN, 22, "few"},   {RUSSIAN, 25, "many"},  {RUSSIAN, 101, "one"},
        {RUSSIAN, 0, "many"},   {RUSSIAN, 12, "many"},  {RUSSIAN, 111, "many"}, {RUSSIAN, 1000001, "one"},
        {POLISH, 1, "one"},     {POLISH, 2, "few"},     {POLISH, 5, "many"},    {POLISH, 11, "many"},
        {POLISH, 21, "many"},   {POLISH, 22, "few"},    {POLISH, 25, "many"},   {POLISH, 101, "many"},
        {POLISH, 0, "many"},    {POLISH, 14, "many"},   {POLISH, 104, "few"},   {POLISH, 5743801246, "many"},
        {ARABIC, 0, "zero"},    {ARABIC, 1, "one"},     {ARABIC, 2, "two"},     {ARABIC, 3, "few"},
        {ARABIC, 10, "few"},    {ARABIC, 11, "many"},   {ARABIC, 99, "many"},   {ARABIC, 100, "other"},
        {ARABIC, 102, "other"}, {ARABIC, 103, "few"},   {ARABIC, 111, "many"},
        {ENGLISH, 0, "other"},  {ENGLISH, 1, "one"},    {ENGLISH, 2, "other"},  {GERMAN, 1, "one"},
        {GERMAN, 21, "other"},  {FRENCH, 0, "one"},     {FRENCH, 1, "one"},     {FRENCH, 2, "other"},
        {FRENCH, 2000000, "many"}, {PORTUGUESE, 0, "one"}, {PORTUGUESE, 2, "other"},
        {JAPANESE, 1, "other"}, {JAPANESE, 0, "other"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plural_category_name(plural_category(c.language, c.n)), c.category)
            << LANGUAGES[c.language].setting_name << " " << c.n;
}

// A choice is a list of category:word pairs in square brackets, split by bars. The number gives
// the category in that language, and the category's word replaces the whole choice, while fields
// such as {size} stay as they are. One number serves all choices of a pattern: 3000000 is many in
// French, which neither choice offers, so both take other.
TEST(Plural, ChoicesTakeTheWordOfTheCategory) {
    struct Case {
        std::string_view pattern;
        size_t language;
        uint64_t n;
        std::string_view expected;
    };
    const Case cases[] = {
        {"{size} [one:bajt|few:bajty|many:bajtów|other:bajta]", POLISH, 22, "{size} bajty"},
        {"{size} [one:bajt|few:bajty|many:bajtów|other:bajta]", POLISH, 12, "{size} bajtów"},
        // A category without a word of its own takes "other".
        {"[one:octet|other:octets] ([one:vide|other:pleins])", FRENCH, 3000000, "octets (pleins)"},
        // No "other" either: the first word, never the markup.
        {"[one:Byte|few:Bytes]", GERMAN, 7, "Byte"},
        {"no choice [here", RUSSIAN, 2, "no choice [here"},
        // Brackets that open no choice are text.
        {"Nawias [ and [x] and [one:bajt|other:bajty]", POLISH, 3, "Nawias [ and [x] and bajty"},
        {"", RUSSIAN, 2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(choose_plural_words(c.pattern, c.language, c.n), c.expected) << c.pattern;
}

TEST(Plural, CountedTextsAgreeWithTheirNumber) {
    struct Case {
        size_t language;
        uint64_t size;
        std::string_view wrong_size;
    };
    // In Russian the forms for one and many are both байт, so 1, 5, 11 and 21 read alike and only
    // 2 and 22 differ.
    const Case cases[] = {
        {RUSSIAN, 1, "a.psarc: 1 байт, ожидалось 9"},  {RUSSIAN, 2, "a.psarc: 2 байта, ожидалось 9"},
        {RUSSIAN, 5, "a.psarc: 5 байт, ожидалось 9"},  {RUSSIAN, 11, "a.psarc: 11 байт, ожидалось 9"},
        {RUSSIAN, 21, "a.psarc: 21 байт, ожидалось 9"}, {RUSSIAN, 22, "a.psarc: 22 байта, ожидалось 9"},
        {POLISH, 1, "a.psarc: 1 bajt, oczekiwano 9"},  {POLISH, 3, "a.psarc: 3 bajty, oczekiwano 9"},
        {POLISH, 21, "a.psarc: 21 bajtów, oczekiwano 9"}, {POLISH, 0, "a.psarc: 0 bajtów, oczekiwano 9"},
        {GERMAN, 1, "a.psarc: 1 Byte, erwartet 9"},    {GERMAN, 8, "a.psarc: 8 Bytes, erwartet 9"},
        {FRENCH, 1, "a.psarc\u00a0: 1 octet, 9 attendus"},
        // English keeps its one text.
        {ENGLISH, 1, "a.psarc: 1 bytes, expected 9"},
    };
    for (const Case& c : cases) {
        // counted_text takes no language argument; it goes by the one this object sets while it
        // lives, so each case has its own.
        const ScopedTextLanguage language(c.language);
        const std::string size = std::to_string(c.size);
        // c.size picks the words and the size field only supplies the digits, so both must come
        // from the same number. The 9 has no say in the wording.
        EXPECT_EQ(counted_text(Text::archive_wrong_size, c.size, {{"name", "a.psarc"}, {"size", size}, {"expected", "9"}}),
                  c.wrong_size);
    }
    {
        const ScopedTextLanguage russian(RUSSIAN);
        EXPECT_EQ(counted_text(Text::archive_empty, 0, {{"name", "a.psarc"}, {"size", "0"}}), "a.psarc пуст (0 байт)");
        EXPECT_EQ(hdr_label({HdrMode::automatic, 82}), "Авто, белый 82 нита");
        EXPECT_EQ(hdr_label({HdrMode::automatic, 85}), "Авто, белый 85 нит");
    }
    const ScopedTextLanguage polish(POLISH);
    // 102 ends in 2 without ending in 12, so it is few; 350 is many.
    EXPECT_EQ(hdr_label({HdrMode::automatic, 102}), "Auto, biel 102 nity");
    EXPECT_EQ(hdr_label({HdrMode::automatic, 350}), "Auto, biel 350 nitów");
}

// A translation's choices name categories its language has, always offer
// "other", hold words and no field, and only counted texts have them.
TEST(Plural, EveryChoiceIsWellFormed) {
    for (size_t language = 0; language < LANGUAGES.size(); ++language) {
        SCOPED_TRACE(std::string(LANGUAGES[language].setting_name));
        // The name other goes in by hand, since whole numbers need not reach it: in Russian they
        // are all one, few or many.
        std::set<std::string_view> categories{"other"};
        // 0 to 1000 covers rules that go by the last two digits; 1000000 is asked apart, because
        // French has many for whole millions.
        for (uint64_t n = 0; n <= 1000; ++n) categories.insert(plural_category_name(plural_category(language, n)));
        categories.insert(plural_category_name(plural_category(language, 1000000)));
        for (size_t id = 0; id < TEXT_COUNT; ++id) {
            const std::string_view text = text_in(language, static_cast<Text>(id));
            const bool counted = std::find(std::begin(COUNTED_TEXTS), std::end(COUNTED_TEXTS),
                                           static_cast<Text>(id)) != std::end(COUNTED_TEXTS);
            // Resumes just after each opening bracket, so a bracket that is plain text hides no
            // choice behind it.
            for (size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
                // A choice opens with a category's name and a colon; a key
                // name may hold a bracket of its own ("Nawias [").
                size_t name_end = open + 1;
                while (name_end < text.size() && text[name_end] >= 'a' && text[name_end] <= 'z') ++name_end;
                // No letters after the bracket, the end of the text, or something other than a
                // colon: plain text, as in [x].
                if (name_end == open + 1 || name_end >= text.size() || text[name_end] != ':') continue;
                const size_t close = text.find(']', open);
                ASSERT_NE(close, std::string_view::npos) << text;
                const std::string_view body = text.substr(open + 1, close - open - 1);
                EXPECT_TRUE(counted) << "a choice in a text without a number: " << text;
                EXPECT_EQ(body.find('{'), std::string_view::npos) << text;
                bool other = false;
                // Runs up to and including body.size(), so an empty body or a trailing bar yields
                // an empty form, which the colon check rejects. In one:a| the bar is at 5, start
                // becomes 6, which is the size, and the form there is empty.
                for (size_t start = 0; start <= body.size();) {
                    // The last form has no bar after it: min turns npos into the end of the body,
                    // and start = bar + 1 then ends the loop.
                    const size_t bar = std::min(body.find('|', start), body.size());
                    const std::string_view form = body.substr(start, bar - start);
                    const size_t colon = form.find(':');
                    ASSERT_NE(colon, std::string_view::npos) << text;
                    EXPECT_TRUE(categories.count(form.substr(0, colon))) << form << " in " << text;
                    other = other || form.substr(0, colon) == "other";
                    start = bar + 1;
                }
                EXPECT_TRUE(other) << text;
            }
        }
    }
}

}  // namespace
}  // namespace qmr
