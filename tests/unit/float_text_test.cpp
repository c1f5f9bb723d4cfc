#include "base/float_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace qmr {
namespace {

float from_bits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint32_t to_bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// What std::to_chars (fixed, no precision) wrote for these floats, the texts
// the launcher showed and saved before it had a writer of its own.
TEST(FloatText, WritesWhatTheStandardLibraryWrote) {
    struct Case {
        uint32_t bits;
        const char* text;
    };
    const Case cases[] = {
        {0x3F800000u, "1"},
        {0x3F000000u, "0.5"},
        {0x40200000u, "2.5"},
        {0x3DCCCCCDu, "0.1"},
        {0x3E99999Au, "0.3"},
        {0x42C80000u, "100"},
        {0x42C7FFFFu, "99.99999"},
        {0x40555555u, "3.3333333"},
        {0x42055555u, "33.333332"},
        {0x3F8CCCCDu, "1.1"},
        {0x3A83126Fu, "0.001"},
        {0x3851B717u, "0.00005"},
        {0x41200000u, "10"},
        {0x411FFFFFu, "9.999999"},
        {0x3F800001u, "1.0000001"},
        {0x3F7FFFFFu, "0.99999994"},  // below a power of two the next float is nearer
        {0x3E800000u, "0.25"},
        {0x000116C2u, "0.0000000000000000000000000000000000000001"},
        {0x00000001u, "0.000000000000000000000000000000000000000000001"},  // the smallest float
        {0x00800000u, "0.000000000000000000000000000000000000011754944"},  // the smallest normal one
        {0x007FFFFFu, "0.000000000000000000000000000000000000011754942"},
        {0x4AFFFFFFu, "8388607.5"},
        {0x4B000001u, "8388609"},
        {0x4B800000u, "16777216"},
        {0x4B800001u, "16777218"},
        {0x7149F2CAu, "1000000015047466219876688855040"},  // whole numbers in full
        {0x7F7FFFFFu, "340282346638528859811704183484516925440"},
        {0x00000000u, "0"},
        {0x80000000u, "-0"},
        {0xC0200000u, "-2.5"},
        {0x7F800000u, "inf"},
        {0xFF800000u, "-inf"},
        {0x7FC00000u, "nan"},
    };
    for (const Case& c : cases) EXPECT_EQ(float_fixed_text(from_bits(c.bits)), c.text) << std::hex << c.bits;
}

// The nearest float, ties to even, as std::from_chars reads the same texts.
TEST(FloatText, ReadsTheNearestFloat) {
    struct Case {
        const char* text;
        uint32_t bits;
    };
    const Case cases[] = {
        {"1", 0x3F800000u},
        {"2.5", 0x40200000u},
        {".5", 0x3F000000u},
        {"5.", 0x40A00000u},
        {"0.1", 0x3DCCCCCDu},
        {"1e1", 0x41200000u},
        {"1.E-3", 0x3A83126Fu},
        {"2E+1", 0x41A00000u},
        {"000123.4500", 0x42F6E666u},
        {"100.000001", 0x42C80000u},
        {"100.000004", 0x42C80001u},
        {"0", 0x00000000u},
        {"0.000e99999999999", 0x00000000u},
        {"-0", 0x80000000u},
        {"-1.5", 0xBFC00000u},
        {"1e-40", 0x000116C2u},
        {"1.4e-45", 0x00000001u},
        {"16777217", 0x4B800000u},  // halfway: the even one
        {"16777219", 0x4B800002u},
        {"16777217.000000001", 0x4B800001u},
        // Exactly halfway between 1 and the float above it, and a hair over,
        // the hair far beyond the digits kept.
        {"1.000000059604644775390625", 0x3F800000u},
        {"1.00000005960464477539062500000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         0x3F800001u},
        {"0.333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333",
         0x3EAAAAABu},
        // Half the smallest float reads as zero, a hair more as that float.
        {"7.006492321624085354618647916449580656401309709382578858785341419448955413429303e-46", 0x00000000u},
        {"7.0064923216240853546186479164495806564013097093825788587853414194489554134293031e-46", 0x00000001u},
        {"1e-50", 0x00000000u},
        {"3.4028235e38", 0x7F7FFFFFu},
        {"3.4028236e38", 0x7F800000u},
        {"1e400", 0x7F800000u},
        {"-1e99999999999999999999", 0xFF800000u},
    };
    for (const Case& c : cases) {
        const std::optional<float> value = float_from_decimal(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(to_bits(*value), c.bits) << c.text;
    }

    for (const char* text : {"", ".", "-", "+1", "--1", "1e", "1e+", "1.2.3", "e5", " 1", "1 ", "0x10", "inf", "nan",
                             "1,5", "1e5.5", "-.e1"})
        EXPECT_FALSE(float_from_decimal(text)) << text;
}

// Every float in a spread over the whole range reads back from its text.
TEST(FloatText, TextsReadBack) {
    for (uint64_t bits = 0; bits < 0x7F800000u; bits += 104729) {
        const float value = from_bits(static_cast<uint32_t>(bits));
        const std::string text = float_fixed_text(value);
        const std::optional<float> back = float_from_decimal(text);
        ASSERT_TRUE(back) << text;
        ASSERT_EQ(to_bits(*back), bits) << text;
    }
}

}  // namespace
}  // namespace qmr
