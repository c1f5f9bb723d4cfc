/*
 * Judges graphics cards from plain data and words each reason for refusing one. device_problem
 * examines a single device, and gpu_problem_summary joins the reasons stored in the GpuInfo
 * entries once no card is usable. Failures of the loader and of Vulkan calls are built as a
 * Message first; the functions ending in _text turn that into words for callers that need a
 * string.
 */
#include "launcher/graphics/gpu_requirements.h"

#include <algorithm>

#include "base/text.h"
#include "texts/texts.h"
#include "launcher/graphics/vk_results.h"

namespace qmr {

// A new requirement needs a member in DeviceFeatures, a row here and a larger size both here and
// in the header. A size larger than the number of rows would leave a null member pointer, which
// device_problem would then follow.
const std::array<RequiredFeature, 19> REQUIRED_FEATURES{{
    {"robustBufferAccess", &DeviceFeatures::robustBufferAccess},
    {"geometryShader", &DeviceFeatures::geometryShader},
    {"tessellationShader", &DeviceFeatures::tessellationShader},
    {"independentBlend", &DeviceFeatures::independentBlend},
    {"dualSrcBlend", &DeviceFeatures::dualSrcBlend},
    {"depthClamp", &DeviceFeatures::depthClamp},
    {"depthBiasClamp", &DeviceFeatures::depthBiasClamp},
    {"samplerAnisotropy", &DeviceFeatures::samplerAnisotropy},
    {"textureCompressionBC", &DeviceFeatures::textureCompressionBC},
    {"imageCubeArray", &DeviceFeatures::imageCubeArray},
    {"shaderInt64", &DeviceFeatures::shaderInt64},
    {"shaderStorageImageWriteWithoutFormat", &DeviceFeatures::shaderStorageImageWriteWithoutFormat},
    {"shaderStorageImageReadWithoutFormat", &DeviceFeatures::shaderStorageImageReadWithoutFormat},
    {"vertexPipelineStoresAndAtomics", &DeviceFeatures::vertexPipelineStoresAndAtomics},
    {"fragmentStoresAndAtomics", &DeviceFeatures::fragmentStoresAndAtomics},
    {"timelineSemaphore", &DeviceFeatures::timelineSemaphore},
    {"dynamicRendering", &DeviceFeatures::dynamicRendering},
    {"synchronization2", &DeviceFeatures::synchronization2},
    {"maintenance4", &DeviceFeatures::maintenance4},
}};

std::string device_name_text(std::string_view field) {
    // Without a zero find returns npos, and min falls back to the length of the field.
    return sanitize_utf8(field.substr(0, std::min(field.find('\0'), field.size())));
}

std::optional<std::string> device_problem(const DeviceSupport& device) {
    // The major number sits in higher bits than the minor, so packed versions compare as plain
    // integers: 1.2.198 is 0x4020C6, below 0x403000. The early return is also needed because
    // extensions and features are not read for an old device and would all appear to be missing.
    if (device.api_version < REQUIRED_API_VERSION) {
        // An old driver is the likely cause; naming every missing feature
        // of an old API would only bury that.
        const std::string version =
            std::to_string(device.api_version >> 22) + "." + std::to_string((device.api_version >> 12) & 0x3FF);
        return text(Text::gpu_old_vulkan, {{"version", version}});
    }
    std::string items;
    auto add = [&items](std::string_view item) { append_list_item(items, item); };
    for (std::string_view extension : REQUIRED_EXTENSIONS) {
        // If the enumeration failed the list is empty, so each required extension is named as
        // missing.
        if (std::find(device.extensions.begin(), device.extensions.end(), extension) == device.extensions.end())
            add(extension);
    }
    for (const RequiredFeature& feature : REQUIRED_FEATURES) {
        if (!(device.features.*feature.member)) add(feature.name);
    }
    if (items.empty()) return std::nullopt;
    return text(Text::gpu_lacks, {{"missing", items}});
}

std::string gpu_problem_summary(const std::vector<GpuInfo>& gpus) {
    // An empty list has no usable card either: any_of is then false and the text is made with no
    // cards in it. Past this line every entry has a problem, which the loop relies on when it
    // dereferences it.
    if (std::any_of(gpus.begin(), gpus.end(), [](const GpuInfo& gpu) { return !gpu.problem; })) return {};
    std::string cards;
    for (size_t i = 0; i < gpus.size(); ++i) {
        if (i) cards += text(Text::gpu_problem_separator);
        cards += text(Text::gpu_problem, {{"card", gpus[i].name}, {"problem", *gpus[i].problem}});
    }
    return text(Text::no_usable_gpu, {{"cards", cards}});
}

LoaderFailure load_failure(uint32_t last_error) {
    return last_error != 0 ? LoaderFailure::load_failed : LoaderFailure::load_failed_silently;
}

Message loader_error(LoaderFailure failure) {
    // The starting value also covers a value that matches no case.
    Text why = Text::loader_failed;
    switch (failure) {
    case LoaderFailure::load_failed: why = Text::loader_failed; break;
    case LoaderFailure::load_failed_silently: why = Text::loader_failed_silently; break;
    case LoaderFailure::no_entry_point: why = Text::loader_no_entry_point; break;
    }
    return wrapped(Text::vulkan_unavailable, "reason", Message{why});
}

std::string loader_error_text(LoaderFailure failure) { return words(loader_error(failure)); }

Message vulkan_result(int32_t result) {
    // The binary search needs VULKAN_RESULT_CODES sorted by ascending code, negative codes first.
    // For an unlisted code it stops at the next larger entry or at the end, so the test below must
    // check both before the entry is used.
    auto it = std::lower_bound(VULKAN_RESULT_CODES.begin(), VULKAN_RESULT_CODES.end(), result,
                               [](const VulkanResultCode& entry, int32_t code) { return entry.code < code; });
    if (it == VULKAN_RESULT_CODES.end() || it->code != result) return verbatim(std::to_string(result));
    if (it->description) return Message{it->description_text};
    std::string_view name = it->name;
    // Only the prefix goes, so a name like VK_ERROR_X is shown as ERROR_X.
    if (name.starts_with("VK_")) name.remove_prefix(3);
    return verbatim(std::string(name));
}

std::string vulkan_result_text(int32_t result) { return words(vulkan_result(result)); }

// Nests the result as a Message, not as finished text, so that wording is left to words.
Message vulkan_error(int32_t result) { return wrapped(Text::vulkan_error, "result", vulkan_result(result)); }

std::string vulkan_error_text(int32_t result) { return words(vulkan_error(result)); }

}  // namespace qmr
