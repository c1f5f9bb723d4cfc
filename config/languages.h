// The game's languages: what settings.txt stores for each, and the archive
// codes under which the game files hold its voice and text archives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "texts/texts.h"

namespace qmr {

struct ArchiveCode {
    std::string_view code;          // as in velko_{code}.psarc
    uint8_t system_language;        // the PS4 system language it belongs to
    std::string_view display_name;  // UTF-8
};

struct Language {
    std::string_view setting_name;     // what settings.txt holds
    std::array<ArchiveCode, 2> codes;  // in order of preference
    uint8_t code_count;
};

inline constexpr size_t LANGUAGE_COUNT = 19;
// The launcher speaks each of them.
static_assert(LANGUAGE_COUNT == TEXT_LANGUAGE_COUNT);

// The index is what the `language` setting stores.
inline constexpr std::array<Language, LANGUAGE_COUNT> LANGUAGES{{
    {"english", {{{"enu", 1, "English"}, {"ene", 18, "English (UK)"}}}, 2},
    {"spanish", {{{"esl", 20, "Espa\xC3\xB1ol (Latinoam\xC3\xA9rica)"}, {"ess", 3, "Espa\xC3\xB1ol (Espa\xC3\xB1" "a)"}}}, 2},
    {"french", {{{"frc", 22, "Fran\xC3\xA7" "ais (Canada)"}, {"frf", 2, "Fran\xC3\xA7" "ais"}}}, 2},
    {"portuguese", {{{"ptb", 17, "Portugu\xC3\xAAs (Brasil)"}, {"ptp", 7, "Portugu\xC3\xAAs (Portugal)"}}}, 2},
    {"german", {{{"ger", 4, "Deutsch"}}}, 1},
    {"italian", {{{"ita", 5, "Italiano"}}}, 1},
    {"dutch", {{{"dut", 6, "Nederlands"}}}, 1},
    {"russian", {{{"rus", 8, "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9"}}}, 1},
    {"polish", {{{"pol", 16, "Polski"}}}, 1},
    {"finnish", {{{"fin", 12, "Suomi"}}}, 1},
    {"swedish", {{{"swe", 13, "Svenska"}}}, 1},
    {"danish", {{{"dan", 14, "Dansk"}}}, 1},
    {"norwegian", {{{"nor", 15, "Norsk"}}}, 1},
    {"turkish", {{{"tur", 19, "T\xC3\xBCrk\xC3\xA7" "e"}}}, 1},
    {"arabic", {{{"ara", 21, "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9"}}}, 1},
    {"japanese", {{{"jpn", 0, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"}}}, 1},
    {"korean", {{{"kor", 9, "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"}}}, 1},
    {"chinese-traditional", {{{"zht", 10, "\xE7\xB9\x81\xE9\xAB\x94\xE4\xB8\xAD\xE6\x96\x87"}}}, 1},
    {"chinese-simplified", {{{"zhc", 11, "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87"}}}, 1},
}};

// The table and the language ids agree (a few checked; the order is one list).
static_assert(LANGUAGES[lang::german].setting_name == "german");
static_assert(LANGUAGES[lang::arabic].setting_name == "arabic");
static_assert(LANGUAGES[lang::japanese].setting_name == "japanese");
static_assert(LANGUAGES[lang::chinese_simplified].setting_name == "chinese-simplified");

// The display name of the language's first archive code; "?" past the table.
std::string_view language_display_name(size_t index);

// The display name of one of the archive codes, compared exactly; "?" otherwise.
std::string_view code_display_name(std::string_view code);

// The index for a setting name as settings.txt may hold it: the names above,
// and the short en, sp, fr and po for the first four (read, never written).
std::optional<size_t> language_from_setting(std::string_view name);

}  // namespace qmr
