// The player's keyboard layout, read from Windows, names the punctuation
// keys of the Controls page; input.txt keeps the game's names.
//
// Wine 8 answers every layout question from its US tables: LoadKeyboardLayoutW
// gives back the US layout's handle whatever it is asked for, and
// ActivateKeyboardLayout fails. The German and French cases therefore run
// only where Windows loads those layouts; under Wine they say so and skip.
#include "launcher/win32/system/player_keyboard.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "base/utf16.h"
#include "config/input_names.h"
#include "config/keyboard_layout.h"
#include "launcher/win32/pages/controls_page.h"
#include "launcher/win32/window/launcher_window.h"
#include "tests/win32/launcher_fixture.h"

namespace qmr {
namespace {

// A layout by its Windows name ("00000407" for German), or none where
// Windows hands back another layout instead; unloaded again afterwards
// unless the player had it already.
class LoadedLayout {
public:
    LoadedLayout(const wchar_t* name, LANGID language) {
        HKL before[64]{};
        const int count = GetKeyboardLayoutList(64, before);
        HKL layout = LoadKeyboardLayoutW(name, KLF_NOTELLSHELL);
        if (!layout || LOWORD(reinterpret_cast<UINT_PTR>(layout)) != language) return;
        layout_ = layout;
        owned_ = std::find(before, before + count, layout) == before + count;
    }
    ~LoadedLayout() {
        if (owned_) UnloadKeyboardLayout(layout_);
    }
    LoadedLayout(const LoadedLayout&) = delete;
    LoadedLayout& operator=(const LoadedLayout&) = delete;
    HKL get() const { return layout_; }

private:
    HKL layout_ = nullptr;
    bool owned_ = false;
};

TEST(PlayerKeyboard, TheUsLayoutKeepsTheCataloguesNames) {
    const LoadedLayout loaded(L"00000409", 0x0409);
    HKL us = loaded.get();
    ASSERT_NE(us, nullptr);
    EXPECT_EQ(win32::key_cap_on(us, 'A'), "A");
    EXPECT_EQ(win32::key_cap_on(us, vk::semicolon), ";");
    EXPECT_EQ(win32::key_cap_on(us, vk::left_bracket), "[");
    EXPECT_EQ(win32::key_cap_on(us, vk::quote), "'");
    // No key of the US layout has this code.
    EXPECT_EQ(win32::key_cap_on(us, 0xDF), "");
    const win32::WindowsKeyboardLayout layout(us);
    const ScopedKeyboardLayout naming(layout);
    for (const uint8_t code : {vk::semicolon, vk::equals, vk::comma, vk::minus, vk::period, vk::slash, vk::grave,
                               vk::left_bracket, vk::backslash, vk::right_bracket, vk::quote})
        EXPECT_FALSE(layout_key_name(layout, code)) << key_file_name(code);
}

TEST(PlayerKeyboard, GermanAndFrenchKeysAreNamedByTheirPrint) {
    struct Case {
        const wchar_t* name;
        LANGID language;
        std::map<uint8_t, std::string> printed;
    };
    const Case cases[] = {
        // Dead keys (^ and ´ on German keyboards, ^ on French ones) give their accent.
        {L"00000407", 0x0407,
         {{vk::semicolon, "Ü"}, {vk::equals, "+"}, {vk::slash, "#"}, {vk::grave, "Ö"}, {vk::left_bracket, "ß"},
          {vk::backslash, "^"}, {vk::right_bracket, "´"}, {vk::quote, "Ä"}, {vk::oem_102, "<"}}},
        {L"0000040C", 0x040C,
         {{vk::semicolon, "$"}, {vk::period, ";"}, {vk::slash, ":"}, {vk::grave, "Ù"}, {vk::left_bracket, ")"},
          {vk::backslash, "*"}, {vk::right_bracket, "^"}, {vk::quote, "²"}, {0xDF, "!"}, {vk::oem_102, "<"}}},
    };
    bool loaded = false;
    for (const Case& c : cases) {
        const LoadedLayout loaded_layout(c.name, c.language);
        HKL layout = loaded_layout.get();
        if (!layout) continue;
        loaded = true;
        const win32::WindowsKeyboardLayout windows_layout(layout);
        const ScopedKeyboardLayout naming(windows_layout);
        for (const auto& [code, printed] : c.printed)
            EXPECT_EQ(input_display_name(Binding::key(code)), printed) << key_file_name(code);
        // Asking about a dead key leaves no accent waiting for the player's next letter.
        BYTE state[256]{};
        wchar_t typed[4]{};
        const UINT scan_code = MapVirtualKeyExW('A', MAPVK_VK_TO_VSC, layout);
        EXPECT_EQ(ToUnicodeEx('A', scan_code, state, typed, 4, 0, layout), 1);
        EXPECT_EQ(typed[0], L'a');
    }
    if (!loaded) GTEST_SKIP() << "This system does not load the German or French keyboard layout (Wine 8 does not).";
}

class PlayerKeyboardPage : public test::LauncherFixture {};

// The page names keys by the layout the launcher was given, and names them
// again when the player switches layouts.
TEST_F(PlayerKeyboardPage, TheListFollowsTheLayout) {
    start({"qmr-launcher.exe", "--page", "2"});
    w().bindings.controls[static_cast<size_t>(PadControl::triangle)].inputs = {Binding::key(vk::semicolon)};
    win32::refresh_controls_page(w());
    HWND list = control(win32::ID_BINDINGS_LIST);
    const auto primary = [&] {
        wchar_t cell[64]{};
        LVITEMW item{};
        item.iSubItem = 1;
        item.pszText = cell;
        item.cchTextMax = 64;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(PadControl::triangle), reinterpret_cast<LPARAM>(&item));
        return narrow(cell);
    };
    // Wine's and the US layout's ; key.
    EXPECT_EQ(primary(), "Semicolon");

    struct German : KeyboardLayout {
        std::string key_cap(uint8_t code) const override {
            return code == vk::semicolon ? "Ü" : code == 'A' ? "A" : "";
        }
    } german;
    const ScopedKeyboardLayout naming(german);
    SendMessageW(main(), WM_INPUTLANGCHANGE, 0, 0);
    EXPECT_EQ(primary(), "Ü");
}

}  // namespace
}  // namespace qmr
