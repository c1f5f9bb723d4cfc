#include "texts/texts.h"

#include <array>
#include <atomic>
#include <span>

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

std::string fill_fields(std::string_view pattern, std::initializer_list<TextField> fields) {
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
        out.append(field->second);
        i = close + 1;
    }
    out.append(pattern.substr(std::min(i, pattern.size())));
    return out;
}

std::string text(Text id, std::initializer_list<TextField> fields) { return fill_fields(text(id), fields); }

}  // namespace qmr
