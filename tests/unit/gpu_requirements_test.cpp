/*
 * Pins down what the launcher says when no graphics card can run the game. device_problem judges
 * one card, first by its Vulkan version and then by extensions and features, and
 * gpu_problem_summary joins those reasons into one message unless some card is usable. The
 * remaining tests cover the texts for a Vulkan loader that fails and for result codes. Most
 * expectations are whole messages, so a change to the wording or to the order of the requirement
 * tables shows up here.
 */
#include "launcher/graphics/gpu_requirements.h"

#include <gtest/gtest.h>

#include <climits>

#include "launcher/graphics/vk_results.h"

namespace qmr {
namespace {

// Packs a version as Vulkan does: major from bit 22, minor from bit 12, patch in the low 12 bits.
// A patch can reach 4095, and version(1, 2, 4095) + 1 is version(1, 3, 0), so plain integer
// comparison orders versions correctly.
constexpr uint32_t version(uint32_t major, uint32_t minor, uint32_t patch) {
    return (major << 22) | (minor << 12) | patch;
}

// A card that meets every requirement; tests take it and remove single items. Its extension list
// has an extra entry and is not in the order of the messages, so the check must search by name.
DeviceSupport capable_device() {
    DeviceSupport device;
    device.api_version = version(1, 3, 250);
    device.extensions = {"VK_KHR_maintenance5", "VK_KHR_swapchain", "VK_KHR_push_descriptor"};
    // Each table entry holds a pointer to a member of the features struct. Going through the table
    // means that a newly required feature is switched on here without an edit.
    for (const RequiredFeature& feature : REQUIRED_FEATURES) device.features.*feature.member = true;
    return device;
}

TEST(GpuRequirements, CapableDeviceHasNoProblem) {
    EXPECT_EQ(device_problem(capable_device()), std::nullopt);
    DeviceSupport exact = capable_device();
    exact.api_version = REQUIRED_API_VERSION;  // 1.3.0 itself is enough
    EXPECT_EQ(device_problem(exact), std::nullopt);
}

TEST(GpuRequirements, OldApiVersionIsReportedAlone) {
    // Only major and minor reach the message, so patches 198 and 4095 read the same.
    // REQUIRED_API_VERSION - 1 is the closest version that fails, and borrowing from the minor
    // number turns it into 1.2. A version of 0 is reported as 0.0 like the others.
    struct Case {
        uint32_t api_version;
        const char* problem;
    } cases[] = {
        {version(1, 2, 198), "Vulkan 1.2 only (needs 1.3: a newer driver may help)"},
        {version(1, 2, 4095), "Vulkan 1.2 only (needs 1.3: a newer driver may help)"},
        {version(1, 0, 0), "Vulkan 1.0 only (needs 1.3: a newer driver may help)"},
        {0, "Vulkan 0.0 only (needs 1.3: a newer driver may help)"},
        {REQUIRED_API_VERSION - 1, "Vulkan 1.2 only (needs 1.3: a newer driver may help)"},
    };
    for (const Case& c : cases) {
        DeviceSupport device;  // no extensions, no features: still only the version is named
        device.api_version = c.api_version;
        EXPECT_EQ(device_problem(device), c.problem) << std::hex << c.api_version;
    }
}

TEST(GpuRequirements, MissingItemsInTableOrder) {
    DeviceSupport device = capable_device();
    // Leaves out VK_KHR_push_descriptor, and the next line a feature, so one message has to mix
    // both kinds.
    device.extensions = {"VK_KHR_swapchain"};
    device.features.shaderInt64 = false;
    EXPECT_EQ(device_problem(device), "lacks VK_KHR_push_descriptor, shaderInt64 (a newer driver may add them)");

    // Extensions first, then 1.0, 1.2 and 1.3 features, whatever the member order.
    device = capable_device();
    device.extensions.clear();
    // Switched off in the reverse of the order expected in the message, which must come from the
    // table and not from what the test did.
    device.features.maintenance4 = false;
    device.features.timelineSemaphore = false;
    device.features.robustBufferAccess = false;
    EXPECT_EQ(device_problem(device),
              "lacks VK_KHR_swapchain, VK_KHR_push_descriptor, robustBufferAccess, timelineSemaphore, maintenance4 "
              "(a newer driver may add them)");

    // Nothing is supported except the version, which has to be set or the check would stop there.
    // The expected text therefore lists every requirement in order, and adding, removing or moving
    // one means updating it.
    DeviceSupport nothing;
    nothing.api_version = REQUIRED_API_VERSION;
    EXPECT_EQ(device_problem(nothing),
              "lacks VK_KHR_swapchain, VK_KHR_push_descriptor, robustBufferAccess, geometryShader, "
              "tessellationShader, independentBlend, dualSrcBlend, depthClamp, depthBiasClamp, samplerAnisotropy, "
              "textureCompressionBC, imageCubeArray, shaderInt64, shaderStorageImageWriteWithoutFormat, "
              "shaderStorageImageReadWithoutFormat, vertexPipelineStoresAndAtomics, fragmentStoresAndAtomics, "
              "timelineSemaphore, dynamicRendering, synchronization2, maintenance4 (a newer driver may add them)");
}

TEST(GpuRequirements, ExtensionNamesMatchExactly) {
    DeviceSupport device = capable_device();
    // Near misses: one longer, one in lower case, one shorter, and one with a NUL after the full
    // name. That last one is 16 characters plus the NUL, hence 17, and a comparison that stops at
    // the NUL would accept it.
    device.extensions = {"VK_KHR_swapchain_x", "vk_khr_swapchain", "VK_KHR_swapchai", std::string("VK_KHR_swapchain\0", 17),
                         "VK_KHR_push_descriptor"};
    EXPECT_EQ(device_problem(device), "lacks VK_KHR_swapchain (a newer driver may add them)");
}

TEST(GpuRequirements, DeviceNameField) {
    // The explicit length carries the NUL and the bytes behind it into the call; a plain literal
    // would end at the NUL. The name stops there, so the invalid 0xFF after it leaves no mark.
    EXPECT_EQ(device_name_text(std::string_view("llvmpipe (LLVM 15)\0\xFF junk", 26)), "llvmpipe (LLVM 15)");
    EXPECT_EQ(device_name_text(std::string(256, 'A')), std::string(256, 'A'));  // a field without its zero
    // Each byte that is not valid UTF-8 becomes its own U+FFFD (EF BF BD): first 0xFF, then a 0xC3
    // with no continuation byte. The complete pair C3 A9 is kept.
    EXPECT_EQ(device_name_text("Card \xFF\xC3 X \xC3\xA9"), "Card \xEF\xBF\xBD\xEF\xBF\xBD X \xC3\xA9");
    EXPECT_EQ(device_name_text(std::string_view("\0name", 5)), "");
}

TEST(GpuRequirements, ProblemSummary) {
    // No problem text means that the card is usable.
    const GpuInfo usable{"Good", std::nullopt};
    const GpuInfo a{"A", "Vulkan 1.1 only (needs 1.3: a newer driver may help)"};
    const GpuInfo b{"B", "lacks shaderInt64 (a newer driver may add them)"};
    // One usable card makes the summary empty, wherever it stands in the list, and the problems of
    // the others are not mentioned.
    EXPECT_EQ(gpu_problem_summary({a, usable}), "");
    EXPECT_EQ(gpu_problem_summary({usable}), "");
    // Without cards only the opening sentence is left, including its trailing space.
    EXPECT_EQ(gpu_problem_summary({}), "No usable graphics card. ");
    EXPECT_EQ(gpu_problem_summary({a}), "No usable graphics card. A: Vulkan 1.1 only (needs 1.3: a newer driver may help)");
    EXPECT_EQ(gpu_problem_summary({a, b}),
              "No usable graphics card. A: Vulkan 1.1 only (needs 1.3: a newer driver may help). "
              "B: lacks shaderInt64 (a newer driver may add them)");
}

TEST(GpuRequirements, LoaderErrorTexts) {
    // The error number does not appear in the text. It only decides the wording: zero means that
    // the system gave no reason.
    EXPECT_EQ(loader_error_text(load_failure(126)),
              "Vulkan is not available (LoadLibraryExW failed). Install or update the graphics driver");
    EXPECT_EQ(loader_error_text(load_failure(0)),
              "Vulkan is not available (LoadLibraryExW failed, but system did not report the error). "
              "Install or update the graphics driver");
    EXPECT_EQ(loader_error_text(LoaderFailure::no_entry_point),
              "Vulkan is not available (Cannot load `vkGetInstanceProcAddr` symbol from library). "
              "Install or update the graphics driver");
}

TEST(GpuRequirements, ResultTexts) {
    // Three outcomes, by code: a sentence for -13 to 5, the bare name for known codes outside that
    // range, and the number itself for the rest. -14 and 6 lie just past the ends, and the INT32
    // limits check that the number is printed in full with its sign.
    struct Case {
        int32_t code;
        const char* text;
    } cases[] = {
        // What instance creation can answer.
        {-1, "A host memory allocation has failed"},
        {-2, "A device memory allocation has failed"},
        {-3, "Initialization of an object has failed"},
        {-6, "Layer specified does not exist"},
        {-7, "Extension specified does not exist"},
        {-9, "Unable to find a Vulkan driver"},
        // The ends of the described range.
        {-13, "An unknown error has occurred, due to an implementation or application bug"},
        {5, "A return array was too small for the result"},
        {0, "Command completed successfully"},
        // Named codes outside it, including later core versions.
        {-1000000000, "ERROR_SURFACE_LOST_KHR"},
        {1000001003, "SUBOPTIMAL_KHR"},
        {-1000069000, "ERROR_OUT_OF_POOL_MEMORY"},
        {1000297000, "PIPELINE_COMPILE_REQUIRED"},
        // Codes without a name.
        {-14, "-14"},
        {6, "6"},
        {INT32_MIN, "-2147483648"},
        {INT32_MAX, "2147483647"},
    };
    for (const Case& c : cases) EXPECT_EQ(vulkan_result_text(c.code), c.text) << c.code;
    EXPECT_EQ(vulkan_error_text(-9), "Vulkan: Unable to find a Vulkan driver");
}

TEST(GpuRequirements, ResultTableIsOrderedAndDescribesTheCoreCodes) {
    // Strictly ascending, so a code listed twice fails as well as one out of order.
    for (size_t i = 1; i < VULKAN_RESULT_CODES.size(); ++i)
        EXPECT_LT(VULKAN_RESULT_CODES[i - 1].code, VULKAN_RESULT_CODES[i].code) << VULKAN_RESULT_CODES[i].name;
    // Checked in both directions: a core code without a sentence fails, and so does a code outside
    // the range that has one.
    for (const VulkanResultCode& entry : VULKAN_RESULT_CODES)
        EXPECT_EQ(entry.description != nullptr, entry.code >= -13 && entry.code <= 5) << entry.name;
}

}  // namespace
}  // namespace qmr
