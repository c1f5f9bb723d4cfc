// Vulkan's result codes as the Khronos registry names and describes them.
// The table is generated (tools/gen_vk_results.py) so that the texts the
// player reads are the registry's own, letter for letter (in English; the
// catalogue translates them).
#pragma once

#include <cstdint>
#include <span>

#include "texts/texts.h"

namespace qmr {

struct VulkanResultCode {
    // A code the player only reads by its name.
    constexpr VulkanResultCode(int32_t code, const char* name) : code(code), name(name) {}
    // A core code the registry describes; the description is a text of the
    // catalogue, so the player reads it in their language.
    constexpr VulkanResultCode(int32_t code, const char* name, Text described)
        : code(code), name(name), description(english_text(described).data()), description_text(described) {}

    int32_t code;
    const char* name;                   // with its VK_ prefix, e.g. "VK_ERROR_SURFACE_LOST_KHR"
    const char* description = nullptr;  // the registry's one line in English; only for the core codes -13..5
    Text description_text{};            // the same line in the catalogue, where there is one
};

// Every VkResult code of the registry that has a name (aliases left out),
// ordered by code.
extern const std::span<const VulkanResultCode> VULKAN_RESULT_CODES;

}  // namespace qmr
