// What the keys of the player's keyboard print, from Windows' keyboard
// layouts: the KeyboardLayout by which the Controls page names punctuation
// keys (config/keyboard_layout.h).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "config/keyboard_layout.h"

namespace qmr::win32 {

// What the key types on that layout without Shift or AltGr, in upper case
// as a letter key prints it (the layout's own language decides: a Turkish i
// key prints İ); a dead key gives its accent. Empty when the layout has no
// key with that code or the key types nothing.
std::string key_cap_on(HKL layout, uint8_t vk_code);

// The layout of the thread that asks, as it is when it asks: the player may
// switch layouts while the launcher runs. Or one given layout.
class WindowsKeyboardLayout final : public KeyboardLayout {
public:
    explicit WindowsKeyboardLayout(HKL layout = nullptr) : layout_(layout) {}
    std::string key_cap(uint8_t vk_code) const override;

private:
    HKL layout_;
};

// Names the keys after the window thread's layout from here on.
void name_keys_by_player_layout();

}  // namespace qmr::win32
