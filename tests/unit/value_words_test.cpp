/*
 * Checks how values in the settings and input files lose their inline comments, how a value is
 * written so that it survives that cut, and which words count as a switch.
 */
#include "config/value_words.h"

#include <gtest/gtest.h>

#include "config/bindings.h"
#include "config/settings.h"

namespace qmr {
namespace {

TEST(InlineComment, FirstSpaceHashElseFirstTabHash) {
    // A space before the hash wins even when a tab and hash come earlier: "C\t#x #y" keeps
    // "C\t#x". Blanks left before the cut go too, and a hash at the very start empties the value.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"nvidia # my card", "nvidia"}, {"Radeon RX\t# x", "Radeon RX"}, {"C\t#x #y", "C\t#x"},
        {"a #b\t#c", "a"},              {"GeForce#2", "GeForce#2"},       {"# only", ""},
        {"#1", ""},                     {"x  \t # y", "x"},              {"", ""},
    };
    for (const auto& [value, cut] : cases) {
        EXPECT_EQ(cut_inline_comment(value), cut) << value;
        // Whatever the cut gives is written so that it reads back the same.
        EXPECT_EQ(cut_inline_comment(commented_value_text(cut)), cut) << value;
    }
    // The added " #" is found first, which shields the tab and hash inside the value.
    EXPECT_EQ(commented_value_text("C\t#x"), "C\t#x #");
    EXPECT_EQ(commented_value_text("nvidia"), "nvidia");
}

// The game reads both files with one rule; so does the launcher.
TEST(InlineComment, BothFilesCutAlike) {
    EXPECT_EQ(parse_settings(document_from_text("gpu = C\t#x #y\n")).settings.gpu, "C\t#x");
    const BindingsReading bindings = parse_bindings("walk = C\t#x #y\n");
    ASSERT_EQ(bindings.messages.size(), 1u);
    EXPECT_EQ(bindings.messages[0], "input.txt: 'walk = C\t#x #y': unknown input 'C\t#x'");

    Settings settings = default_settings();
    settings.gpu = "C\t#x";
    KvDocument doc = document_from_text("gpu = auto\n");
    write_settings(doc, settings);
    EXPECT_EQ(doc.lines[0], "gpu = C\t#x #");
    EXPECT_EQ(parse_settings(doc).settings.gpu, "C\t#x");
}

TEST(Switches, Words) {
    for (std::string_view on : {"1", "on", "YES", "True"}) EXPECT_EQ(parse_switch(on), true) << on;
    for (std::string_view off : {"0", "OFF", "no", "false"}) EXPECT_EQ(parse_switch(off), false) << off;
    // Case is ignored but blanks are not trimmed, and an unknown word gives no value rather than
    // off.
    for (std::string_view bad : {"", "2", "enabled", " on"}) EXPECT_EQ(parse_switch(bad), std::nullopt) << bad;
    EXPECT_EQ(switch_text(true), "on");
    EXPECT_EQ(switch_text(false), "off");
}

}  // namespace
}  // namespace qmr
