// Every text the player reads in the launcher's windows, by a stable name,
// in English and in each language of the game. Files the launcher writes are
// never translated: settings.txt, input.txt and the support report's lines
// stay as the game and whoever helps the player read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <span>
#include <string_view>
#include <utility>

namespace qmr {

enum class Text : uint16_t {
#define QMR_TEXT(name, english) name,
#include "texts/english.inc"
#undef QMR_TEXT
};

inline constexpr size_t TEXT_COUNT = 0
#define QMR_TEXT(name, english) +1
#include "texts/english.inc"
#undef QMR_TEXT
    ;

// The game's languages, in the one order the texts, the `language` index of
// settings.txt (LANGUAGES in config/languages.h, which checks that the two
// agree) and the launcher's language choice share: English first, then each
// translation. A language is passed around as its index; these name them.
namespace lang {
enum Id : size_t {
    english,
    spanish,
    french,
    portuguese,
    german,
    italian,
    dutch,
    russian,
    polish,
    finnish,
    swedish,
    danish,
    norwegian,
    turkish,
    arabic,
    japanese,
    korean,
    chinese_traditional,
    chinese_simplified,
    count,
};
}  // namespace lang

inline constexpr size_t TEXT_LANGUAGE_COUNT = lang::count;
inline constexpr size_t ARABIC_TEXTS = lang::arabic;

// Whether the language is written right to left (its windows are mirrored).
constexpr bool is_right_to_left(size_t language) { return language == ARABIC_TEXTS; }

// The English texts, the language the launcher is written in. Constants that
// tests compare against are made from these, so that each English text is
// written once, in the catalogue.
inline constexpr std::string_view ENGLISH_TEXTS[TEXT_COUNT]{
#define QMR_TEXT(name, english) english,
#include "texts/english.inc"
#undef QMR_TEXT
};

constexpr std::string_view english_text(Text id) { return ENGLISH_TEXTS[static_cast<size_t>(id)]; }

// The launcher's language for every text made from here on (an index of
// LANGUAGES). Start-up sets it once, before the window and before any thread
// that makes texts starts; only tests change it later.
void set_ui_language(size_t language);
size_t ui_language();

// Makes this thread's texts in one language while it lives, whatever the
// launcher's language: the support report is read by whoever helps the
// player, so the thread that writes it makes its texts in English.
class ScopedTextLanguage {
public:
    explicit ScopedTextLanguage(size_t language);
    ~ScopedTextLanguage();
    ScopedTextLanguage(const ScopedTextLanguage&) = delete;
    ScopedTextLanguage& operator=(const ScopedTextLanguage&) = delete;

private:
    size_t previous_;
};

// The text in the launcher's language; English where a translation lacks it.
std::string_view text(Text id);
// The text in one language.
std::string_view text_in(size_t language, Text id);

// A text with fields: each "{name}" of the text is replaced by its value in
// one pass, so that a value holding braces (a folder named "{error}") stays
// as it is. A field the text does not have is ignored. In a right-to-left
// language a value written left to right (a path, a key name) is embedded
// left to right, so that "C:\Games\Quillmoor" is not read backwards around
// its backslashes.
using TextField = std::pair<std::string_view, std::string_view>;

// Adds an item to a list inside a text, after the language's separator
// ("a, b" in English, "a、b" in Japanese) when the list has items already.
void append_list_item(std::string& list, std::string_view item);

std::string text(Text id, std::initializer_list<TextField> fields);
std::string text(Text id, std::span<const TextField> fields);
// A text with a number in it ("{size} bytes"): its words follow the number
// as the language's plural rules say (texts/plural.h), then the fields are
// filled.
std::string counted_text(Text id, uint64_t count, std::initializer_list<TextField> fields);
std::string counted_text(Text id, uint64_t count, std::span<const TextField> fields);
std::string fill_fields(std::string_view pattern, std::initializer_list<TextField> fields,
                        bool right_to_left = false);
std::string fill_fields(std::string_view pattern, std::span<const TextField> fields, bool right_to_left = false);

}  // namespace qmr
