// Punctuation keys named by what the player's keyboard prints on them, while
// input.txt keeps the game's names.
#include "config/keyboard_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/bindings.h"
#include "config/input_names.h"
#include "launcher/model/controls_page_model.h"
#include "tests/support/temp_dir.h"
#include "texts/texts.h"

namespace qmr {
namespace {

// Indexes of LANGUAGES.
constexpr size_t ENGLISH = 0, FRENCH = 2, GERMAN = 4, RUSSIAN = 7;

// A layout from a table of what its keys print, as Windows' layouts have
// them; letter keys print their letter unless the table says otherwise.
class TableLayout : public KeyboardLayout {
public:
    explicit TableLayout(std::map<uint8_t, std::string> caps) : caps_(std::move(caps)) {}
    std::string key_cap(uint8_t code) const override {
        if (const auto found = caps_.find(code); found != caps_.end()) return found->second;
        if (code >= 'A' && code <= 'Z') return std::string(1, static_cast<char>(code));
        return {};
    }

private:
    std::map<uint8_t, std::string> caps_;
};

const TableLayout US({{0xBA, ";"}, {0xBB, "="}, {0xBC, ","}, {0xBD, "-"}, {0xBE, "."}, {0xBF, "/"}, {0xC0, "`"},
                      {0xDB, "["}, {0xDC, "\\"}, {0xDD, "]"}, {0xDE, "'"}, {0xE2, "\\"}});
// The German layout's dead keys ^ and ´ print their accents.
const TableLayout GERMAN_LAYOUT({{0xBA, "Ü"}, {0xBB, "+"}, {0xBC, ","}, {0xBD, "-"}, {0xBE, "."}, {0xBF, "#"},
                                 {0xC0, "Ö"}, {0xDB, "ß"}, {0xDC, "^"}, {0xDD, "´"}, {0xDE, "Ä"}, {0xE2, "<"}});
// AZERTY has no key of the US minus; its ! key has a code the US layout lacks.
const TableLayout FRENCH_LAYOUT({{0xBA, "$"}, {0xBB, "="}, {0xBC, ","}, {0xBE, ";"}, {0xBF, ":"}, {0xC0, "Ù"},
                                 {0xDB, ")"}, {0xDC, "*"}, {0xDD, "^"}, {0xDE, "²"}, {0xDF, "!"}, {0xE2, "<"}});
const TableLayout RUSSIAN_LAYOUT({{'A', "Ф"}, {'Q', "Й"}, {0xBA, "Ж"}, {0xBB, "="}, {0xBC, "Б"}, {0xBD, "-"},
                                  {0xBE, "Ю"}, {0xBF, "."}, {0xC0, "Ё"}, {0xDB, "Х"}, {0xDC, "\\"}, {0xDD, "Ъ"},
                                  {0xDE, "Э"}, {0xE2, "\\"}});

TEST(KeyboardLayout, PunctuationKeysAreNamedByWhatTheyPrint) {
    struct Case {
        uint8_t code;
        std::string_view us_english;  // also the names without a layout
        std::string_view german;      // German layout, German launcher
        std::string_view french;      // French layout, French launcher
        std::string_view russian;     // Russian layout, Russian launcher
    };
    const Case cases[] = {
        {vk::semicolon, "Semicolon", "Ü", "$", "Точка с запятой"},
        {vk::equals, "Equals", "+", "Égal", "Равно"},
        {vk::comma, "Comma", "Komma", "Virgule", "Запятая"},
        {vk::minus, "Minus", "Minus", "Moins", "Минус"},
        {vk::period, "Period", "Punkt", ";", "Точка"},
        {vk::slash, "Slash", "#", ":", "Косая черта"},
        {vk::grave, "` (grave)", "Ö", "Ù", "` (гравис)"},
        {vk::left_bracket, "LBracket", "ß", ")", "Открывающая скобка"},
        {vk::backslash, "Backslash", "^", "*", "Обратный слеш"},
        {vk::right_bracket, "RBracket", "´", "^", "Закрывающая скобка"},
        {vk::quote, "Quote", "Ä", "²", "Апостроф"},
        {0xDF, "vkDF", "vkDF", "!", "vkDF"},
        {vk::oem_102, "Oem102", "<", "<", "Oem102"},
        // Letters, named keys: their codes follow what they print.
        {'Z', "Z", "Z", "Z", "Z"},
        {vk::space, "Space", "Leertaste", "Espace", "Пробел"},
    };
    struct Setting {
        const KeyboardLayout& layout;
        size_t language;
        std::string_view Case::*name;
    };
    const Setting settings[] = {{US, ENGLISH, &Case::us_english},
                                {GERMAN_LAYOUT, GERMAN, &Case::german},
                                {FRENCH_LAYOUT, FRENCH, &Case::french},
                                {RUSSIAN_LAYOUT, RUSSIAN, &Case::russian}};
    for (const Setting& s : settings) {
        const ScopedTextLanguage language(s.language);
        const ScopedKeyboardLayout layout(s.layout);
        for (const Case& c : cases)
            EXPECT_EQ(input_display_name(Binding::key(c.code)), c.*s.name) << s.language << " " << key_file_name(c.code);
    }
    // No layout known: the catalogue's names.
    ASSERT_EQ(keyboard_layout(), nullptr);
    for (const Case& c : cases) EXPECT_EQ(input_display_name(Binding::key(c.code)), c.us_english);
}

// The page names the key as the player sees it; input.txt keeps the name
// the game reads.
TEST(KeyboardLayout, TheFileKeepsTheGamesNames) {
    const ScopedTextLanguage german(GERMAN);
    const ScopedKeyboardLayout layout(GERMAN_LAYOUT);
    InputConfig config = default_bindings();
    config.controls[static_cast<size_t>(PadControl::triangle)].inputs = {Binding::key(vk::semicolon),
                                                                         Binding::key(vk::quote)};
    config.controls[static_cast<size_t>(PadControl::square)].inputs = {Binding::key(vk::semicolon)};
    config.release_mouse = vk::left_bracket;
    const BindingRow row = binding_rows(config)[static_cast<size_t>(PadControl::triangle)];
    EXPECT_EQ(row.primary, "Ü");
    EXPECT_EQ(row.secondary, "Ä");
    EXPECT_EQ(row.note, "Ü auch: square");
    EXPECT_EQ(binding_saved_text(PadControl::triangle, Binding::key(vk::semicolon)),
              "Springen (Dreieck): Ü (gespeichert; gilt ab dem nächsten Spielstart).");

    test::TempDir dir;
    ASSERT_TRUE(save_bindings(config, dir / "input.txt").ok());
    const std::string file = test::read_file(dir / "input.txt");
    EXPECT_NE(file.find("\r\ntriangle = Semicolon, Quote\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("\r\nrelease_mouse = LBracket\r\n"), std::string::npos) << file;
    EXPECT_EQ(load_bindings(dir / "input.txt").config, config);
}

}  // namespace
}  // namespace qmr
