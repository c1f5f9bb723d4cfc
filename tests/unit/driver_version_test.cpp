/*
 * Pins how packed 32-bit driver and Vulkan versions become text, and which process exit codes have
 * an explanation. Vendor id and host together choose how a driver number is unpacked, while Vulkan
 * versions follow one layout. Exit codes go through a separate lookup with an optional result,
 * empty for a code it has no entry for.
 */
#include "launcher/graphics/driver_version.h"

#include <gtest/gtest.h>

#include "launcher/files/exit_codes.h"

namespace qmr {
namespace {

// Values as the drivers report them, with what their makers call them.
TEST(DriverVersion, EachVendorsPacking) {
    struct Case {
        uint32_t vendor;
        uint32_t packed;
        DriverHost host;
        const char* text;
    };
    // On Windows NVIDIA's minor is padded to two digits, so minor 1 reads 546.01, and the zero
    // patch and build don't show. The all-ones value proves that the general packing gives all ten
    // top bits to the major: 1023.
    const Case cases[] = {
        // NVIDIA: 10 bits major, 8 minor, 8 patch, 6 build.
        {VENDOR_NVIDIA, (566u << 22) | (36u << 14), DriverHost::windows, "566.36"},
        {VENDOR_NVIDIA, (546u << 22) | (1u << 14), DriverHost::windows, "546.01"},
        {VENDOR_NVIDIA, (535u << 22) | (183u << 14) | (1u << 6) | 2u, DriverHost::other, "535.183.1.2"},
        // Intel's Windows driver: 18 bits major, 14 minor (31.0.101.5762).
        {VENDOR_INTEL, (101u << 14) | 5762u, DriverHost::windows, "101.5762"},
        // Intel elsewhere (Mesa under Wine) and every other vendor: Vulkan's own packing.
        {VENDOR_INTEL, (23u << 22) | (2u << 12) | 1u, DriverHost::other, "23.2.1"},
        {VENDOR_AMD, (2u << 22) | (0u << 12) | 279u, DriverHost::windows, "2.0.279"},
        {0x10005, 1u, DriverHost::other, "0.0.1"},
        {0x1234, 0xFFFFFFFFu, DriverHost::windows, "1023.1023.4095"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(driver_version_text(c.vendor, c.packed, c.host), c.text);
    }
    EXPECT_EQ(vendor_name(VENDOR_NVIDIA), "NVIDIA");
    EXPECT_EQ(vendor_name(0x10005), "Mesa");
    EXPECT_EQ(vendor_name(0x1234), "");
}

TEST(DriverVersion, VulkanVersions) {
    EXPECT_EQ(vulkan_version_text((1u << 22) | (3u << 12) | 280u), "1.3.280");
    // 0x403000 is 1 << 22 plus 3 << 12; the zero patch is still printed.
    EXPECT_EQ(vulkan_version_text(0x403000), "1.3.0");
    EXPECT_EQ(vulkan_version_text((1u << 29) | (1u << 22) | (2u << 12)), "variant 1, 1.2.0");
}

TEST(ExitCodes, TheCodesPlayersMeet) {
    const uint32_t known[] = {0xc0000005, 0xc00000fd, 0xc000001d, 0xc0000409, 0xc0000374, 0xc0000135,
                              0xc0000139, 0xc0000017, 0xe06d7363, 0x40010004, 1};
    for (uint32_t code : known) {
        SCOPED_TRACE(code);
        const auto meaning = exit_code_meaning(code);
        // Fatal, because the lines below dereference the optional.
        ASSERT_TRUE(meaning);
        EXPECT_EQ(meaning->code, code);
        EXPECT_FALSE(meaning->name.empty());
        // One sentence each.
        EXPECT_TRUE(meaning->sentence.ends_with("."));
        EXPECT_EQ(meaning->sentence.find(". "), std::string_view::npos) << meaning->sentence;
    }
    EXPECT_EQ(exit_code_meaning(0xc000001d)->sentence, "The processor lacks an instruction the game uses.");
    EXPECT_EQ(exit_code_meaning(0xc0000005)->name, "access violation");
    // Codes match exactly: sharing the 0xc00000 prefix with known ones is not enough.
    EXPECT_FALSE(exit_code_meaning(0xc0000001));
    EXPECT_FALSE(exit_code_meaning(2));
}

}  // namespace
}  // namespace qmr
