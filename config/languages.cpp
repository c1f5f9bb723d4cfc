/*
 * Linear lookups in the LANGUAGES table: an index or an archive code becomes a display name, a
 * setting name becomes an index.
 */
#include "config/languages.h"

namespace qmr {

std::string_view language_display_name(size_t index) {
    if (index >= LANGUAGES.size()) return "?";
    return LANGUAGES[index].codes[0].display_name;
}

std::string_view code_display_name(std::string_view code) {
    for (const Language& language : LANGUAGES)
        for (uint8_t i = 0; i < language.code_count; ++i)
            if (language.codes[i].code == code) return language.codes[i].display_name;
    return "?";
}

std::optional<size_t> language_from_setting(std::string_view name) {
    // The position here is the language index, so the order must follow the first rows of
    // LANGUAGES: "fr" gives 2, french.
    static constexpr std::string_view SHORT_NAMES[] = {"en", "sp", "fr", "po"};
    for (size_t i = 0; i < LANGUAGES.size(); ++i)
        if (LANGUAGES[i].setting_name == name) return i;
    for (size_t i = 0; i < std::size(SHORT_NAMES); ++i)
        if (SHORT_NAMES[i] == name) return i;
    return std::nullopt;
}

}  // namespace qmr
