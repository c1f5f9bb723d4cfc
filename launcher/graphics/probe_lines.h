// What the graphics probe learns, as plain facts, and the few lines in which
// the probe process hands them to the launcher. The probe runs in a process
// of its own because a graphics driver or another program's Vulkan layer may
// hang or crash while it is loaded; the launcher reads these lines from a
// pipe and makes the player's texts from the facts itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "launcher/graphics/gpu_requirements.h"

namespace qmr {

// One card as the driver described it.
struct CardFindings {
    std::string name;  // UTF-8, as device_name_text made it
    GpuIdentity identity;
    DeviceSupport support;  // only the required extensions are kept
};

// Everything one probe learns. At most one of the two failures is set; with
// neither, cards is the loader's list (which may be empty).
struct ProbeFindings {
    std::optional<uint32_t> loader_version;  // none: no loader, or one of Vulkan 1.0
    std::optional<LoaderFailure> loader_failure;
    std::optional<int32_t> vulkan_error;  // the VkResult of a failed vkCreateInstance
    std::vector<CardFindings> cards;
};

// More cards than this are not told: no machine has them, and the lines of a
// broken driver that lists devices for ever must stay small.
inline constexpr size_t MAX_PROBED_CARDS = 32;

// The lines, each ending in "\n", the last one "end".
std::string write_probe_lines(const ProbeFindings& findings);

// The findings, or nothing when the lines are not a complete answer (a probe
// process that died half-way, or anything else on the pipe).
std::optional<ProbeFindings> parse_probe_lines(std::string_view lines);

// How the probe process ended.
enum class ProbeOutcome {
    running,   // not ended yet
    answered,  // it told its findings
    hung,      // no answer in time: it was ended
    crashed,   // it ended without a complete answer; exit_code says how
};

// The cards for the Display page in the launcher's language, or why Vulkan
// cannot be used.
Result<std::vector<GpuInfo>> gpus_of(const ProbeFindings& findings);

}  // namespace qmr
