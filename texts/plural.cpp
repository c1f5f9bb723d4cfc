/*
 * Picks the word forms that go with a number. choose_plural_words gets the number's category from
 * plural_category, then copies the pattern and replaces each bracketed choice with the word
 * chosen_word finds for that category's name. The functions keep no state, and the category names
 * must match those written in the texts, as they are compared as strings.
 */
#include "texts/plural.h"

#include "texts/texts.h"

namespace qmr {

namespace {

bool between(uint64_t value, uint64_t low, uint64_t high) { return value >= low && value <= high; }

// Russian and Polish: 2-4, 22-24, ... but not 12-14.
bool slavic_few(uint64_t n) { return between(n % 10, 2, 4) && !between(n % 100, 12, 14); }

// Spanish, French, Italian and Portuguese say "1 000 000 de ..." for whole
// millions.
bool romance_many(uint64_t n) { return n != 0 && n % 1000000 == 0; }

}  // namespace

PluralCategory plural_category(size_t language, uint64_t n) {
    switch (language) {
        case lang::english:
        case lang::german:
        case lang::dutch:
        case lang::finnish:
        case lang::swedish:
        case lang::danish:
        case lang::norwegian:
        case lang::turkish:
            // 0 takes the plural here: only 1 is "one".
            return n == 1 ? PluralCategory::one : PluralCategory::other;
        case lang::spanish:
        case lang::italian:
            if (n == 1) return PluralCategory::one;
            // 1000000 and 2000000 are "many", 1500000 is "other". 0 also divides evenly, so
            // romance_many rules it out.
            return romance_many(n) ? PluralCategory::many : PluralCategory::other;
        case lang::french:
        case lang::portuguese:
            // Brazilian Portuguese, like French, counts 0 with 1.
            if (n <= 1) return PluralCategory::one;
            return romance_many(n) ? PluralCategory::many : PluralCategory::other;
        case lang::russian:
            // The last digit decides, except in the teens: 21 is "one", 22 "few", but 11 and 12
            // are "many".
            if (n % 10 == 1 && n % 100 != 11) return PluralCategory::one;
            return slavic_few(n) ? PluralCategory::few : PluralCategory::many;
        case lang::polish:
            // Unlike Russian, only 1 itself is "one": 21 is "many".
            if (n == 1) return PluralCategory::one;
            return slavic_few(n) ? PluralCategory::few : PluralCategory::many;
        case lang::arabic:
            if (n <= 2) return n == 0 ? PluralCategory::zero : n == 1 ? PluralCategory::one : PluralCategory::two;
            // From 3 on the last two digits decide: 103 is "few", 111 "many", while 100, 101 and
            // 102 fall through to "other".
            if (between(n % 100, 3, 10)) return PluralCategory::few;
            if (between(n % 100, 11, 99)) return PluralCategory::many;
            return PluralCategory::other;
        default:
            // Japanese, Korean and Chinese: one form for every number.
            return PluralCategory::other;
    }
}

std::string_view plural_category_name(PluralCategory category) {
    switch (category) {
        case PluralCategory::zero:
            return "zero";
        case PluralCategory::one:
            return "one";
        case PluralCategory::two:
            return "two";
        case PluralCategory::few:
            return "few";
        case PluralCategory::many:
            return "many";
        case PluralCategory::other:
            break;
    }
    return "other";
}

namespace {

// The word of a choice's body ("one:octet|other:octets") for a category:
// its own, else the "other" word, else the first (a choice a translation
// got wrong still shows a word).
std::string_view chosen_word(std::string_view body, std::string_view category) {
    std::string_view other, first;
    bool have_first = false;
    size_t start = 0;
    // The bound includes body.size(), so an empty form after a final bar is read too; the next
    // start lies past the end and stops the loop.
    while (start <= body.size()) {
        size_t bar = body.find('|', start);
        if (bar == std::string_view::npos) bar = body.size();
        const std::string_view form = body.substr(start, bar - start);
        const size_t colon = form.find(':');
        // A form without a colon has no name, so it matches no category and can serve only as the
        // first word.
        const std::string_view name = colon == std::string_view::npos ? std::string_view{} : form.substr(0, colon);
        const std::string_view word = colon == std::string_view::npos ? form : form.substr(colon + 1);
        if (name == category) return word;
        if (name == "other") other = word;
        if (!have_first) {
            first = word;
            have_first = true;
        }
        start = bar + 1;
    }
    return !other.empty() ? other : first;
}

// Whether a choice opens here: "[", a category's name, ":". Any other
// bracket is text.
bool opens_choice(std::string_view pattern, size_t open) {
    size_t end = open + 1;
    while (end < pattern.size() && pattern[end] >= 'a' && pattern[end] <= 'z') ++end;
    // At least one letter from a to z must stand before the colon, so "[:" and "[1:" stay text.
    return end > open + 1 && end < pattern.size() && pattern[end] == ':';
}

}  // namespace

std::string choose_plural_words(std::string_view pattern, size_t language, uint64_t n) {
    const std::string_view category = plural_category_name(plural_category(language, n));
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    // Here i marks the end of what has been copied and open the bracket being looked at. With
    // "[one:octet|other:octets]" in English, 1 gives "octet" and 5 gives "octets".
    for (size_t open = pattern.find('['); open != std::string_view::npos; open = pattern.find('[', open + 1)) {
        // i stays put, so this bracket is copied later with the text around it.
        if (!opens_choice(pattern, open)) continue;
        const size_t close = pattern.find(']', open + 1);
        // An unclosed choice is left as text by the final append.
        if (close == std::string_view::npos) break;
        out.append(pattern.substr(i, open - i));
        out.append(chosen_word(pattern.substr(open + 1, close - open - 1), category));
        i = close + 1;
        // The search goes on after the closing bracket, so brackets inside a choice are not looked
        // at again.
        open = close;
    }
    out.append(pattern.substr(i));
    return out;
}

}  // namespace qmr
