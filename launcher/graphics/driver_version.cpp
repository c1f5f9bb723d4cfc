/*
 * Turns the vendor ids and packed version numbers of Vulkan drivers into text. Versions are cut
 * into bit fields by shifts and masks, and the vendor, for Intel together with the host, selects
 * the layout.
 */
#include "launcher/graphics/driver_version.h"

#include <array>
#include <utility>

namespace qmr {

namespace {

// The size is written out, so raise it when adding a row; surplus rows do not compile.
constexpr std::array<std::pair<uint32_t, std::string_view>, 10> VENDORS{{
    {VENDOR_AMD, "AMD"},
    {VENDOR_NVIDIA, "NVIDIA"},
    {VENDOR_INTEL, "Intel"},
    {0x13B5, "ARM"},
    {0x5143, "Qualcomm"},
    {0x1010, "Imagination"},
    {0x14E4, "Broadcom"},
    {0x1414, "Microsoft"},
    {0x10005, "Mesa"},  // VK_VENDOR_ID_MESA: the software renderers
    {0x1AE0, "Google"},
}};

std::string dotted(std::initializer_list<uint32_t> parts) {
    std::string text;
    for (uint32_t part : parts) {
        if (!text.empty()) text += '.';
        text += std::to_string(part);
    }
    return text;
}

}  // namespace

std::string_view vendor_name(uint32_t vendor_id) {
    for (const auto& [id, name] : VENDORS)
        if (id == vendor_id) return name;
    return {};
}

std::string driver_version_text(uint32_t vendor_id, uint32_t v, DriverHost host) {
    if (vendor_id == VENDOR_NVIDIA) {
        // 10 bits major, 8 minor, 8 patch, 6 build: 566.36 is 566.36.0.0.
        const uint32_t major = v >> 22, minor = (v >> 14) & 0xFF, patch = (v >> 6) & 0xFF, build = v & 0x3F;
        std::string text = std::to_string(major);
        // The minor number has at least two digits, so major 471 with minor 4 reads "471.04".
        text += minor < 10 ? ".0" : ".";
        text += std::to_string(minor);
        if (patch || build) text.append(".").append(std::to_string(patch)).append(".").append(std::to_string(build));
        return text;
    }
    if (vendor_id == VENDOR_INTEL && host == DriverHost::windows) {
        // 18 bits major, 14 minor: the last two parts of 31.0.101.5762.
        return dotted({v >> 14, v & 0x3FFF});
    }
    // The default is 10 bits major, 10 minor and 12 patch: 0x403000 gives "1.3.0".
    return dotted({v >> 22, (v >> 12) & 0x3FF, v & 0xFFF});
}

std::string vulkan_version_text(uint32_t packed) {
    // The top three bits are the variant, which leaves seven for the major number: 0x20402000
    // gives "variant 1, 1.2.0".
    const uint32_t variant = packed >> 29;
    const std::string version = dotted({(packed >> 22) & 0x7F, (packed >> 12) & 0x3FF, packed & 0xFFF});
    if (variant == 0) return version;
    return "variant " + std::to_string(variant) + ", " + version;
}

}  // namespace qmr
