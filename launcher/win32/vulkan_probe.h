// Asks the system's Vulkan loader which graphics cards the machine has and
// whether each can run the game. Nothing is kept: the loader is loaded,
// asked and unloaded within one call.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/result.h"
#include "launcher/gpu_requirements.h"

namespace qmr::win32 {

// Every card in the loader's order, or the text telling the player why
// Vulkan cannot be used at all.
Result<std::vector<GpuInfo>> probe_gpus();

// The same with another loader file, so that tests reach the loader's
// failures on a machine that has Vulkan.
Result<std::vector<GpuInfo>> probe_gpus_from(const wchar_t* loader_name);

// Everything one probe learns: the cards as above, what identifies each
// (in the same order), and the loader's own version.
struct VulkanSurvey {
    Result<std::vector<GpuInfo>> gpus;
    std::vector<GpuIdentity> identities;
    std::optional<uint32_t> loader_version;  // none: no loader, or one of Vulkan 1.0
    // The cards' problems (in the same order) and Vulkan's error as the
    // support report gives them: in English, whatever the launcher's language.
    std::vector<std::optional<std::string>> english_problems{};
    std::optional<std::string> english_error{};
};

VulkanSurvey survey_vulkan();
VulkanSurvey survey_vulkan_from(const wchar_t* loader_name);

}  // namespace qmr::win32
