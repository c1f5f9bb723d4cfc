#include "config/keyboard_layout.h"

#include <atomic>
#include <string_view>

namespace qmr {

namespace {

std::atomic<const KeyboardLayout*> current_layout{nullptr};

struct PunctuationKey {
    uint8_t code;
    std::string_view us;  // what the US layout prints on it; empty: no such key there
};

// The keys whose place and print change from layout to layout (Windows'
// OEM keys); letters, digits and the named keys keep their meaning.
constexpr PunctuationKey PUNCTUATION_KEYS[] = {
    {0xBA, ";"}, {0xBB, "="}, {0xBC, ","}, {0xBD, "-"},  {0xBE, "."}, {0xBF, "/"}, {0xC0, "`"},
    {0xC1, ""},  // the Brazilian keyboard's /? key
    {0xDB, "["}, {0xDC, "\\"}, {0xDD, "]"}, {0xDE, "'"}, {0xDF, ""},
    {0xE2, "\\"},  // the key beside left Shift on ISO keyboards
};

// A text a key can print: no control characters, and short (a layout's
// ligature key may type a few characters; anything longer is not a cap).
bool printable(std::string_view text) {
    if (text.empty() || text.size() > 8) return false;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

void set_keyboard_layout(const KeyboardLayout* layout) { current_layout.store(layout, std::memory_order_relaxed); }

const KeyboardLayout* keyboard_layout() { return current_layout.load(std::memory_order_relaxed); }

ScopedKeyboardLayout::ScopedKeyboardLayout(const KeyboardLayout& layout) : previous_(keyboard_layout()) {
    set_keyboard_layout(&layout);
}

ScopedKeyboardLayout::~ScopedKeyboardLayout() { set_keyboard_layout(previous_); }

std::optional<std::string> layout_key_name(const KeyboardLayout& layout, uint8_t vk_code) {
    for (const PunctuationKey& key : PUNCTUATION_KEYS) {
        if (key.code != vk_code) continue;
        // The A key types an A on every layout of the Latin script.
        if (layout.key_cap('A') != "A") return std::nullopt;
        std::string cap = layout.key_cap(vk_code);
        if (!printable(cap) || cap == key.us) return std::nullopt;
        return cap;
    }
    return std::nullopt;
}

}  // namespace qmr
