#include "texts/texts.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <span>

#include "texts/plural.h"
#include "texts/translations.h"

namespace qmr {

namespace {

using TranslationsFn = std::span<const Translation> (*)();

// In the order of LANGUAGES; English has none.
constexpr std::array<TranslationsFn, TEXT_LANGUAGE_COUNT> TRANSLATIONS{
    nullptr,          spanish_texts, french_texts,  portuguese_texts,          german_texts,
    italian_texts,    dutch_texts,   russian_texts, polish_texts,              finnish_texts,
    swedish_texts,    danish_texts,  norwegian_texts, turkish_texts,           arabic_texts,
    japanese_texts,   korean_texts,  chinese_traditional_texts, chinese_simplified_texts,
};

// Written once by start-up before any other thread makes texts; atomic so that
// a thread that does (the Vulkan probe's error texts) reads it safely.
std::atomic<size_t> current_language{0};

constexpr size_t NO_OVERRIDE = static_cast<size_t>(-1);
thread_local size_t thread_language = NO_OVERRIDE;

}  // namespace

void set_ui_language(size_t language) {
    current_language.store(language < TEXT_LANGUAGE_COUNT ? language : 0, std::memory_order_relaxed);
}

size_t ui_language() {
    if (thread_language != NO_OVERRIDE) return thread_language;
    return current_language.load(std::memory_order_relaxed);
}

ScopedTextLanguage::ScopedTextLanguage(size_t language) : previous_(thread_language) {
    thread_language = language < TEXT_LANGUAGE_COUNT ? language : 0;
}

ScopedTextLanguage::~ScopedTextLanguage() { thread_language = previous_; }

std::span<const Translation> translations_of(size_t language) {
    if (language >= TRANSLATIONS.size() || !TRANSLATIONS[language]) return {};
    return TRANSLATIONS[language]();
}

std::string_view text_in(size_t language, Text id) {
    for (const Translation& t : translations_of(language))
        if (t.id == id) return t.text;
    return english_text(id);
}

std::string_view text(Text id) { return text_in(ui_language(), id); }

namespace {

// Whether a UTF-8 text holds a letter of a right-to-left script (Hebrew,
// Arabic and their presentation forms): such a value reads right to left on
// its own and is not isolated.
bool has_right_to_left_letter(std::string_view value) {
    for (size_t i = 0; i < value.size(); ++i) {
        const auto lead = static_cast<unsigned char>(value[i]);
        // U+0590..U+08FF are two-byte sequences D6 90 .. E0 A3 BF; the
        // presentation forms U+FB1D..U+FEFC start with EF AC .. EF BB.
        // The Arabic comma (U+060C, D8 8C) separates lists of names written
        // left to right and does not count.
        if (lead == 0xD8 && i + 1 < value.size() && static_cast<unsigned char>(value[i + 1]) == 0x8C) continue;
        if (lead >= 0xD6 && lead <= 0xDF) return true;
        if (lead == 0xE0 && i + 1 < value.size()) {
            const auto next = static_cast<unsigned char>(value[i + 1]);
            if (next >= 0xA0 && next <= 0xA3) return true;
        }
        if (lead == 0xEF && i + 1 < value.size()) {
            const auto next = static_cast<unsigned char>(value[i + 1]);
            if (next >= 0xAC && next <= 0xBB) return true;
        }
    }
    return false;
}

// A value with Latin letters and none of a right-to-left script: a path, a
// key name, a card's name. Numbers alone read the same in both directions and
// are left as they are.
bool reads_left_to_right(std::string_view value) {
    const bool latin = std::any_of(value.begin(), value.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    return latin && !has_right_to_left_letter(value);
}

// LEFT-TO-RIGHT EMBEDDING and POP DIRECTIONAL FORMATTING. The newer
// isolates (U+2066, U+2069) would do the same, but Wine's lists and labels
// ignore them.
constexpr std::string_view LTR_EMBEDDING = "\xE2\x80\xAA";
constexpr std::string_view POP_EMBEDDING = "\xE2\x80\xAC";

}  // namespace

std::string fill_fields(std::string_view pattern, std::span<const TextField> fields, bool right_to_left) {
    std::string out;
    out.reserve(pattern.size());
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) break;
        out.append(pattern.substr(i, open - i));
        const size_t close = pattern.find('}', open + 1);
        const std::string_view name =
            close == std::string_view::npos ? std::string_view{} : pattern.substr(open + 1, close - open - 1);
        const TextField* field = nullptr;
        for (const TextField& f : fields)
            if (!name.empty() && f.first == name) field = &f;
        if (!field) {
            // Not a field of ours: the brace is text.
            out.push_back('{');
            i = open + 1;
            continue;
        }
        const bool isolate = right_to_left && reads_left_to_right(field->second);
        if (isolate) out.append(LTR_EMBEDDING);
        out.append(field->second);
        if (isolate) out.append(POP_EMBEDDING);
        i = close + 1;
    }
    out.append(pattern.substr(std::min(i, pattern.size())));
    return out;
}

std::string fill_fields(std::string_view pattern, std::initializer_list<TextField> fields, bool right_to_left) {
    return fill_fields(pattern, std::span(fields.begin(), fields.size()), right_to_left);
}

std::string text(Text id, std::span<const TextField> fields) {
    const size_t language = ui_language();
    return fill_fields(text_in(language, id), fields, is_right_to_left(language));
}

std::string text(Text id, std::initializer_list<TextField> fields) {
    return text(id, std::span(fields.begin(), fields.size()));
}

std::string counted_text(Text id, uint64_t count, std::span<const TextField> fields) {
    const size_t language = ui_language();
    return fill_fields(choose_plural_words(text_in(language, id), language, count), fields,
                       is_right_to_left(language));
}

std::string counted_text(Text id, uint64_t count, std::initializer_list<TextField> fields) {
    return counted_text(id, count, std::span(fields.begin(), fields.size()));
}

void append_list_item(std::string& list, std::string_view item) {
    if (!list.empty()) list += text(Text::list_separator);
    list += item;
}

}  // namespace qmr
