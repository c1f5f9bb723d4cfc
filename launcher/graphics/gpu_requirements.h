// What the game's renderer needs from a graphics card, and the texts that
// tell the player why a card (or Vulkan itself) cannot run the game. The
// Windows probe (win32/vulkan_probe) reads the driver into the plain structs
// below; everything that decides and words the verdict lives here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/message.h"

namespace qmr {

// One graphics card, in the order the Vulkan loader lists them.
struct GpuInfo {
    std::string name;                    // UTF-8
    std::optional<std::string> problem;  // absent: the card can run the game
};

// What identifies a card beyond its name, as VkPhysicalDeviceProperties
// holds it: for the support report, which the Display page does not need.
struct GpuIdentity {
    uint32_t vendor_id = 0;
    uint32_t device_id = 0;
    uint32_t driver_version = 0;  // packed the vendor's way
    uint32_t api_version = 0;     // packed
};

// The renderer is written against Vulkan 1.3 (VK_API_VERSION_1_3).
inline constexpr uint32_t REQUIRED_API_VERSION = 0x403000;

inline constexpr std::array<std::string_view, 2> REQUIRED_EXTENSIONS{"VK_KHR_swapchain", "VK_KHR_push_descriptor"};

// The features the renderer switches on, named after the members of
// VkPhysicalDeviceFeatures, VkPhysicalDeviceVulkan12Features and
// VkPhysicalDeviceVulkan13Features; true when the driver reports VK_TRUE.
struct DeviceFeatures {
    bool robustBufferAccess = false;
    bool geometryShader = false;
    bool tessellationShader = false;
    bool independentBlend = false;
    bool dualSrcBlend = false;
    bool depthClamp = false;
    bool depthBiasClamp = false;
    bool samplerAnisotropy = false;
    bool textureCompressionBC = false;
    bool imageCubeArray = false;
    bool shaderInt64 = false;
    bool shaderStorageImageWriteWithoutFormat = false;
    bool shaderStorageImageReadWithoutFormat = false;
    bool vertexPipelineStoresAndAtomics = false;
    bool fragmentStoresAndAtomics = false;
    bool timelineSemaphore = false;  // Vulkan 1.2
    bool dynamicRendering = false;   // Vulkan 1.3
    bool synchronization2 = false;
    bool maintenance4 = false;
};

struct RequiredFeature {
    std::string_view name;
    bool DeviceFeatures::*member;
};

// In the order a problem text names them.
extern const std::array<RequiredFeature, 19> REQUIRED_FEATURES;

// What the probe read from one physical device. Extensions and features are
// only read for a device new enough to be worth asking.
struct DeviceSupport {
    uint32_t api_version = 0;             // packed, as VkPhysicalDeviceProperties holds it
    std::vector<std::string> extensions;  // empty when their enumeration failed
    DeviceFeatures features;
};

// The device's name from the fixed-size deviceName field: up to its first
// zero (or the whole field), with bytes that are not UTF-8 shown as U+FFFD.
std::string device_name_text(std::string_view field);

// Why this device cannot run the game, or nothing when it can.
std::optional<std::string> device_problem(const DeviceSupport& device);

// The text under the graphics-card choice: empty while any card is usable.
std::string gpu_problem_summary(const std::vector<GpuInfo>& gpus);

// Why the Vulkan loader could not be used.
enum class LoaderFailure {
    load_failed,          // the library did not load and Windows said why
    load_failed_silently, // ... and Windows reported no error code
    no_entry_point,       // the library lacks vkGetInstanceProcAddr
};

LoaderFailure load_failure(uint32_t last_error);
Message loader_error(LoaderFailure failure);
std::string loader_error_text(LoaderFailure failure);  // worded on this thread

// The registry's description for the core codes (a text of the catalogue),
// the code's name without VK_ for the others, the number for codes Vulkan
// does not name.
Message vulkan_result(int32_t result);
std::string vulkan_result_text(int32_t result);  // worded on this thread

// "Vulkan: {result}", what the player reads when no instance could be made.
Message vulkan_error(int32_t result);
std::string vulkan_error_text(int32_t result);  // worded on this thread

}  // namespace qmr
