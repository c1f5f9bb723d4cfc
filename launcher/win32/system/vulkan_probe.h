// Asks the system's Vulkan loader which graphics cards the machine has and
// whether each can run the game. Nothing is kept: the loader is loaded,
// asked and unloaded within one call. The launcher does this in a process of
// its own (probe_process.h): a driver may hang or crash while it loads.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/result.h"
#include "launcher/graphics/gpu_requirements.h"
#include "launcher/graphics/probe_lines.h"

namespace qmr::win32 {

// Every card in the loader's order, or the text telling the player why
// Vulkan cannot be used at all.
Result<std::vector<GpuInfo>> probe_gpus();

// The same with another loader file, so that tests reach the loader's
// failures on a machine that has Vulkan.
Result<std::vector<GpuInfo>> probe_gpus_from(const wchar_t* loader_name);

// The system's Vulkan loader, by the name every installation gives it.
inline constexpr const wchar_t* VULKAN_LOADER = L"vulkan-1.dll";

// Everything one probe learns, as facts. Loads the driver into this
// process: the launcher calls it only in its probe process.
ProbeFindings read_vulkan(const wchar_t* loader_name);

// An answer made up by a test: the cards as above, what identifies each (in
// the same order), and the loader's own version.
struct VulkanSurvey {
    Result<std::vector<GpuInfo>> gpus;
    std::vector<GpuIdentity> identities;
    std::optional<uint32_t> loader_version;
};

}  // namespace qmr::win32
