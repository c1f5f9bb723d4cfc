#include "launcher/win32/system/player_keyboard.h"

#include <algorithm>
#include <string_view>

#include "base/utf16.h"

namespace qmr::win32 {

namespace {

// Bit 2 of ToUnicodeEx's flags: leave the thread's keyboard state (a dead
// key waiting for its letter) as it is. Windows 10 1607 and later.
constexpr UINT KEEP_KEYBOARD_STATE = 0x4;
constexpr int MOST_TYPED = 8;

// Upper case by the layout's language, where Windows knows it.
std::wstring upper_case(HKL layout, std::wstring_view typed) {
    wchar_t locale[LOCALE_NAME_MAX_LENGTH]{};
    const LANGID language = LOWORD(reinterpret_cast<UINT_PTR>(layout));
    const bool named = LCIDToLocaleName(MAKELCID(language, SORT_DEFAULT), locale, LOCALE_NAME_MAX_LENGTH, 0) > 0;
    wchar_t upper[2 * MOST_TYPED]{};
    int size = LCMapStringEx(named ? locale : LOCALE_NAME_INVARIANT,
                             LCMAP_UPPERCASE | (named ? LCMAP_LINGUISTIC_CASING : 0), typed.data(),
                             static_cast<int>(typed.size()), upper, 2 * MOST_TYPED, nullptr, nullptr, 0);
    if (size <= 0) return std::wstring(typed);
    return std::wstring(upper, static_cast<size_t>(size));
}

}  // namespace

std::string key_cap_on(HKL layout, uint8_t vk_code) {
    const UINT scan_code = MapVirtualKeyExW(vk_code, MAPVK_VK_TO_VSC, layout);
    if (scan_code == 0) return {};
    const BYTE no_modifiers[256]{};
    wchar_t typed[MOST_TYPED]{};
    int count = ToUnicodeEx(vk_code, scan_code, no_modifiers, typed, MOST_TYPED, KEEP_KEYBOARD_STATE, layout);
    if (count < 0) {
        // A dead key: typed[0] is its accent. Where Windows does not know the
        // flag, the accent now waits for a letter; a second press types both
        // and leaves nothing waiting.
        wchar_t again[MOST_TYPED]{};
        ToUnicodeEx(vk_code, scan_code, no_modifiers, again, MOST_TYPED, KEEP_KEYBOARD_STATE, layout);
        count = 1;
    }
    if (count <= 0) return {};
    return narrow(upper_case(layout, std::wstring_view(typed, std::min(count, MOST_TYPED))));
}

std::string WindowsKeyboardLayout::key_cap(uint8_t vk_code) const {
    return key_cap_on(layout_ ? layout_ : GetKeyboardLayout(0), vk_code);
}

void name_keys_by_player_layout() {
    static const WindowsKeyboardLayout player;
    set_keyboard_layout(&player);
}

}  // namespace qmr::win32
