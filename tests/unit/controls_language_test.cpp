// The Controls page, its capture prompts and the graphics card's Vulkan texts
// in the launcher's language. Key names and input.txt's names stay as they
// are in every language; only the words around them change.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "launcher/model/controls_page_model.h"
#include "launcher/graphics/gpu_requirements.h"
#include "texts/texts.h"

namespace qmr {
namespace {

// Indexes of LANGUAGES.
constexpr size_t GERMAN = lang::german;
constexpr size_t ARABIC = lang::arabic;
constexpr size_t JAPANESE = lang::japanese;

// Gives a reference into config, so a test can assign a whole list in place and binding_rows then
// reads it. The control's numeric value serves as the index, and the rows follow the same order.
std::vector<Binding>& inputs_of(InputConfig& config, PadControl control) {
    return config.controls[static_cast<size_t>(control)].inputs;
}

TEST(ControlsLanguage, PadRowsInGerman) {
    const ScopedTextLanguage german(GERMAN);
    struct Case {
        PadControl control;
        std::string_view label;
        std::string_view group;
    };
    const Case cases[] = {
        {PadControl::ls_up, "Vorwärts bewegen", "Bewegung"},
        {PadControl::circle, "Aufheben / greifen (Kreis)", "Aktionen"},
        {PadControl::r1, "R1", "Aktionen"},
        {PadControl::right, "Richtungstaste rechts", "Richtungstasten"},
        {PadControl::rs_left, "Kamera links", "Kamera"},
        {PadControl::touchpad, "Touchpad", "Menüs"},
    };
    const std::vector<BindingRow> rows = binding_rows(default_bindings());
    for (const Case& c : cases) {
        const PadControlRow& row = control_row(c.control);
        EXPECT_EQ(text(row.label_text), c.label) << row.key;
        EXPECT_EQ(text(row.group_text), c.group) << row.key;
        // The row's action must be the same translated label that control_row leads to, so the
        // table and the page cannot drift apart. Both are looked up by the control's numeric
        // value.
        EXPECT_EQ(rows[static_cast<size_t>(c.control)].action, c.label) << row.key;
    }
    // The key names beside them are the player's language's too.
    EXPECT_EQ(rows[6], (BindingRow{"Aufheben / greifen (Kreis)", "E", "Linke Maustaste", ""}));
}

TEST(ControlsLanguage, NotesUseTheLanguagesListSeparator) {
    // Starts with no inputs on the controls under test, so the notes below come only from the four
    // lists assigned here. V sits on three controls, and the row for up must name the other two
    // but not itself.
    InputConfig config;
    inputs_of(config, PadControl::up) = {Binding::key('V')};
    inputs_of(config, PadControl::left) = {Binding::key('V')};
    inputs_of(config, PadControl::right) = {Binding::key('V')};
    // Four inputs that no other control uses. The row shows the first two as primary and
    // secondary, which leaves 4 - 2 = 2 for the note to count.
    inputs_of(config, PadControl::square) = {Binding::key('A'), Binding::key('B'), Binding::key('D'),
                                             Binding::wheel_up()};
    struct Case {
        size_t language;
        std::string_view shared;
        std::string_view more;
    };
    const Case cases[] = {
        {GERMAN, "V auch: left, right", "+2 weitere in input.txt"},
        {JAPANESE, "V は left、right にも割り当て済み", "ほか 2 件は input.txt に記載"},
        // Key names read left to right inside the Arabic text.
        {ARABIC, "\u202AV\u202C أيضًا: \u202Aleft، right\u202C", "+2 أخرى في input.txt"},
    };
    for (const Case& c : cases) {
        const ScopedTextLanguage language(c.language);
        // The rows hold finished text, so they are built again under each language rather than
        // once before the loop.
        const std::vector<BindingRow> rows = binding_rows(config);
        EXPECT_EQ(rows[static_cast<size_t>(PadControl::up)].note, c.shared) << c.language;
        EXPECT_EQ(rows[static_cast<size_t>(PadControl::square)].note, c.more) << c.language;
    }
}

TEST(ControlsLanguage, SharedInputQuestion) {
    // The question lists these in the order given. The control being bound is passed separately
    // and appears only in the Yes answer.
    const std::vector<PadControl> others = {PadControl::left, PadControl::right};
    struct Case {
        size_t language;
        std::string_view question;
    };
    const Case cases[] = {
        {JAPANESE,
         "V は既に次の動作に割り当てられています: 方向キー左、方向キー右。\n\nはい: 「方向キー上」だけに使う "
         "(ほかの動作からは外す)。\nいいえ: すべてに使う (押すとすべてが実行されます)。"},
        {ARABIC,
         "\u202AV\u202C مستخدم بالفعل لـ: زر الاتجاه لليسار، زر الاتجاه لليمين.\n\nنعم: استخدامه لـ زر الاتجاه لأعلى فقط "
         "(يُزال من الإجراءات الأخرى).\nلا: استخدامه للجميع (الضغط عليه ينفذها كلها)."},
    };
    for (const Case& c : cases) {
        const ScopedTextLanguage language(c.language);
        EXPECT_EQ(shared_input_question(Binding::key('V'), others, PadControl::up), c.question) << c.language;
    }
}

TEST(ControlsLanguage, CapturePromptAndSavedBinding) {
    const ScopedTextLanguage german(GERMAN);
    // The second argument is the slot: 0 asks for the primary input, 1 for the secondary. Only the
    // words in brackets differ between the two prompts.
    EXPECT_EQ(capture_prompt(PadControl::rs_left, 0),
              "Kamera links\n(primäre Eingabe)\n\nDrücke eine Taste, klicke hier mit einer Maustaste oder drehe das "
              "Mausrad.");
    EXPECT_EQ(capture_prompt(PadControl::rs_left, 1),
              "Kamera links\n(sekundäre Eingabe)\n\nDrücke eine Taste, klicke hier mit einer Maustaste oder drehe das "
              "Mausrad.");
    EXPECT_EQ(binding_saved_text(PadControl::triangle, Binding::key(' ')),
              "Springen (Dreieck): Leertaste (gespeichert; gilt ab dem nächsten Spielstart).");
}

TEST(ControlsLanguage, VulkanResultsInJapanese) {
    const ScopedTextLanguage japanese(JAPANESE);
    struct Case {
        int32_t code;
        std::string_view text;
    };
    // The cases cover three outcomes in turn: a result with a sentence of its own is translated,
    // one known only by name shows that name without its VK_ prefix, and a code with neither shows
    // its number.
    const Case cases[] = {
        {-9, "Vulkan ドライバーが見つかりません"},
        // The registry's cross-reference is the English text's own.
        {-4, "論理デバイスが失われました"},
        // Names and numbers are Vulkan's, in every language.
        {-1000000000, "ERROR_SURFACE_LOST_KHR"},
        {-14, "-14"},
    };
    for (const Case& c : cases) EXPECT_EQ(vulkan_result_text(c.code), c.text) << c.code;
    EXPECT_EQ(vulkan_error_text(-9), "Vulkan: Vulkan ドライバーが見つかりません");
}

// The probe thread makes these texts: the launcher's language reaches it.
TEST(ControlsLanguage, VulkanResultsOnAnotherThread) {
    // Its destructor sets language 0 again on every way out of the test. set_ui_language is not
    // scoped, so German would otherwise stay in force for the tests that run later in the same
    // process.
    struct English {
        ~English() { set_ui_language(0); }
    } back_to_english;
    set_ui_language(GERMAN);
    std::string made;
    // The thread writes made through a reference, so join must come before the comparison: it ends
    // the write and makes the result visible here.
    std::thread([&] { made = vulkan_error_text(-9); }).join();
    EXPECT_EQ(made, "Vulkan: Kein Vulkan-Treiber gefunden");
}

}  // namespace
}  // namespace qmr
