// Vulkan's result codes as the Khronos registry names and describes them.
// The table is generated (tools/gen_vk_results.py) so that the texts the
// player reads are the registry's own, letter for letter.
#pragma once

#include <cstdint>
#include <span>

namespace qmr {

struct VulkanResultCode {
    int32_t code;
    const char* name;         // with its VK_ prefix, e.g. "VK_ERROR_SURFACE_LOST_KHR"
    const char* description;  // the registry's one line; only for the core codes -13..5
};

// Every VkResult code of the registry that has a name (aliases left out),
// ordered by code.
extern const std::span<const VulkanResultCode> VULKAN_RESULT_CODES;

}  // namespace qmr
