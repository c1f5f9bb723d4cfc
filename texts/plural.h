// Which form of a word goes with a number in each language of the launcher:
// the plural categories of the Unicode CLDR rules, for whole numbers (the
// launcher counts bytes, nits and inputs, never fractions).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qmr {

enum class PluralCategory : uint8_t { zero, one, two, few, many, other };

// The category of the whole number n in a language (an index of LANGUAGES).
PluralCategory plural_category(size_t language, uint64_t n);

// The category's name as the texts write it: "one", "few", ...
std::string_view plural_category_name(PluralCategory category);

// A text whose words follow a number. Each choice in square brackets,
// "[one:octet|other:octets]", becomes the word of the number's category, or
// the "other" word where the category has none of its own; a bracket not
// followed by a category's name and a colon is text. A text without choices
// stays as it is, so English and the languages whose words never change
// write none.
std::string choose_plural_words(std::string_view pattern, size_t language, uint64_t n);

}  // namespace qmr
