// The player's keyboard layout, as far as the names of keys need it. The
// punctuation keys print other characters on other layouts: the key that
// input.txt and the US layout call Semicolon is Ü on a German keyboard and $
// on a French one. The Windows layer answers from the layout in use, tests
// from a table; input.txt keeps the game's names whatever the layout.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qmr {

class KeyboardLayout {
public:
    virtual ~KeyboardLayout() = default;
    // What the key with this virtual-key code types without Shift or AltGr,
    // in UTF-8 and in upper case as a letter key prints it (a dead key: its
    // accent); empty when the layout has no such key or it types nothing.
    virtual std::string key_cap(uint8_t vk_code) const = 0;
};

// The layout the Controls page names keys by. The window thread sets it at
// start-up and makes every key name; without one, keys keep the names of
// the catalogue, which are the US layout's.
void set_keyboard_layout(const KeyboardLayout* layout);
const KeyboardLayout* keyboard_layout();

// Names keys by another layout while it lives (tests).
class ScopedKeyboardLayout {
public:
    explicit ScopedKeyboardLayout(const KeyboardLayout& layout);
    ~ScopedKeyboardLayout();
    ScopedKeyboardLayout(const ScopedKeyboardLayout&) = delete;
    ScopedKeyboardLayout& operator=(const ScopedKeyboardLayout&) = delete;

private:
    const KeyboardLayout* previous_;
};

// The name a layout gives a punctuation key: what it prints on it, where
// that differs from what the US layout prints there. Nothing for the other
// keys (their codes follow what they print, or they print a word), for a
// key the layout does not have, and for a layout of another script
// (Cyrillic, Greek, Arabic...), whose keyboards carry the US characters too.
std::optional<std::string> layout_key_name(const KeyboardLayout& layout, uint8_t vk_code);

}  // namespace qmr
