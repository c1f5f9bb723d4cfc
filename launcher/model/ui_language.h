// The language the launcher speaks to the player: the Windows display
// language when the game speaks it too, English otherwise, or the one named
// by --language. A language is an index of LANGUAGES (0 is English).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/texts.h"  // is_right_to_left

namespace qmr {

inline constexpr size_t ENGLISH_UI = 0;

// The language for a Windows locale name ("fr-CA", "zh-Hant-TW", "nb-NO"):
// a regional variant speaks its language, Chinese is told apart by script or
// region, and a language the game does not have is English.
size_t ui_language_for_locale(std::string_view locale_name);

// The language of "--language NAME" (a setting name of LANGUAGES, in any
// case); nothing when the argument is absent, has no name or names no
// language, so that the Windows language stays.
std::optional<size_t> ui_language_from_args(const std::vector<std::string>& args);

}  // namespace qmr
