// The translations of the launcher's texts, one file per language.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "texts/texts.h"

namespace qmr {

struct Translation {
    Text id;
    std::string_view text;  // UTF-8
};

// The translations of one language (an index of LANGUAGES); none for
// English.
std::span<const Translation> translations_of(size_t language);

// Each language's translations, in the order of LANGUAGES after English.
std::span<const Translation> spanish_texts();
std::span<const Translation> french_texts();
std::span<const Translation> portuguese_texts();
std::span<const Translation> german_texts();
std::span<const Translation> italian_texts();
std::span<const Translation> dutch_texts();
std::span<const Translation> russian_texts();
std::span<const Translation> polish_texts();
std::span<const Translation> finnish_texts();
std::span<const Translation> swedish_texts();
std::span<const Translation> danish_texts();
std::span<const Translation> norwegian_texts();
std::span<const Translation> turkish_texts();
std::span<const Translation> arabic_texts();
std::span<const Translation> japanese_texts();
std::span<const Translation> korean_texts();
std::span<const Translation> chinese_traditional_texts();
std::span<const Translation> chinese_simplified_texts();

}  // namespace qmr
