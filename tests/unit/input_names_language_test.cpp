// The names of keys, mouse buttons and the wheel in the player's language,
// and the names input.txt keeps whatever that language is: the game reads
// them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/bindings.h"
#include "config/input_names.h"
#include "tests/support/temp_dir.h"
#include "texts/texts.h"

namespace qmr {
namespace {

// Indexes of LANGUAGES.
constexpr size_t GERMAN = lang::german;
constexpr size_t ARABIC = lang::arabic;
constexpr size_t JAPANESE = lang::japanese;

TEST(InputNamesLanguage, DisplayNamesInTheLaunchersLanguage) {
    struct Case {
        Binding input;
        std::string_view german;
        std::string_view japanese;
    };
    const Case cases[] = {
        {Binding::key(vk::space), "Leertaste", "スペース"},
        {Binding::key(vk::left_shift), "Umschalt links", "左 Shift"},
        {Binding::key(vk::enter), "Eingabetaste", "Enter"},
        {Binding::key(vk::page_down), "Bild-ab", "PageDown"},
        {Binding::key(vk::numpad_0 + 7), "Ziffernblock 7", "テンキー 7"},
        {Binding::key(vk::numpad_decimal), "Ziffernblock ,", "テンキー ."},
        {Binding::mouse_button(mouse::left), "Linke Maustaste", "マウスの左ボタン"},
        {Binding::mouse_button(mouse::x2), "Maustaste 5", "マウスボタン 5"},
        {Binding::wheel_up(), "Mausrad hoch", "ホイール上"},
        // Letters, digits, F-keys and codes read the same everywhere.
        {Binding::key('Q'), "Q", "Q"},
        {Binding::key('7'), "7", "7"},
        {Binding::key(vk::f1 + 11), "F12", "F12"},
        {Binding::key(vk::clear), "vk0C", "vk0C"},
        {Binding::key(vk::oem_102), "Oem102", "Oem102"},
        {Binding::clear(), "?", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(input_file_name(c.input));
        {
            const ScopedTextLanguage german(GERMAN);
            EXPECT_EQ(input_display_name(c.input), c.german);
        }
        {
            const ScopedTextLanguage japanese(JAPANESE);
            EXPECT_EQ(input_display_name(c.input), c.japanese);
        }
    }
    // English is the file's own name where that is a word, and Numpad5 stays whole.
    EXPECT_EQ(input_display_name(Binding::key(vk::numpad_0 + 5)), "Numpad5");
    EXPECT_EQ(input_display_name(Binding::key(vk::space)), "Space");
    // A numpad digit needs no embedding inside a right-to-left name.
    const ScopedTextLanguage arabic(ARABIC);
    EXPECT_EQ(input_display_name(Binding::key(vk::numpad_0 + 5)), "Num 5");
}

// A name written to input.txt that is a word has a name in the catalogue;
// single letters and digits, F-keys, vk codes and Oem102 (a code, not a
// word) stay as written.
TEST(InputNamesLanguage, EveryWordNameIsCatalogued) {
    std::set<std::string_view> catalogued;
    for (const InputDisplayName& d : INPUT_DISPLAY_NAMES) {
        EXPECT_TRUE(catalogued.insert(d.file_name).second) << "twice: " << d.file_name;
        EXPECT_TRUE(parse_input(d.file_name)) << "not an input.txt name: " << d.file_name;
    }
    for (int code = 1; code <= 255; ++code) {
        const std::string name = key_file_name(static_cast<uint8_t>(code));
        const bool f_key = code >= vk::f1 && code <= vk::f24;
        const bool numpad_digit = code >= vk::numpad_0 && code <= vk::numpad_9;
        const bool word = name.size() > 1 && !f_key && !numpad_digit && name.rfind("vk", 0) != 0 && name != "Oem102";
        if (word) {
            EXPECT_TRUE(catalogued.count(name)) << name;
        }
    }
    for (const Binding input : {Binding::mouse_button(mouse::left), Binding::mouse_button(mouse::right),
                                Binding::mouse_button(mouse::middle), Binding::mouse_button(mouse::x1),
                                Binding::mouse_button(mouse::x2), Binding::wheel_up(), Binding::wheel_down()})
        EXPECT_TRUE(catalogued.count(input_file_name(input))) << input_file_name(input);
}

// A German launcher writes and reads input.txt in the game's names.
TEST(InputNamesLanguage, InputFileKeepsItsNamesInEveryLanguage) {
    const ScopedTextLanguage german(GERMAN);
    InputConfig config = default_bindings();
    config.controls[static_cast<size_t>(PadControl::triangle)].inputs = {
        Binding::key(vk::space), Binding::key(vk::left_shift), Binding::key(vk::numpad_0 + 5),
        Binding::mouse_button(mouse::x1), Binding::wheel_down(), Binding::key(vk::print_screen)};
    config.release_mouse = vk::escape;
    test::TempDir dir;
    ASSERT_TRUE(save_bindings(config, dir / "input.txt").ok());
    const std::string file = test::read_file(dir / "input.txt");
    EXPECT_NE(file.find("\r\ntriangle = Space, LShift, Numpad5, Mouse4, WheelDown, PrintScreen\r\n"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("\r\nrelease_mouse = Escape\r\n"), std::string::npos) << file;
    const BindingsReading reading = load_bindings(dir / "input.txt");
    EXPECT_TRUE(reading.messages.empty());
    EXPECT_EQ(reading.config, config);
}

}  // namespace
}  // namespace qmr
