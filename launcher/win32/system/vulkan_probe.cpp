// The loader is loaded by name at run time rather than linked: a machine
// without any Vulkan driver must still open the launcher and be told why
// the game cannot run there.
#define VK_NO_PROTOTYPES
#include "launcher/win32/system/vulkan_probe.h"

#include <windows.h>

#include <vulkan/vulkan.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "launcher/win32/system/scoped_win.h"

namespace qmr::win32 {

namespace {

// A missing or broken driver file must not bring up a system message box in
// front of the launcher, so critical errors are reported to us instead.
ScopedModule load_quietly(const wchar_t* name, DWORD& error) {
    DWORD previous = 0;
    const bool changed = SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous) != FALSE;
    // The system folders and the install folder only: a vulkan-1.dll left in
    // the current folder or on PATH must not be run on a machine that has no
    // Vulkan of its own.
    HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    error = module ? 0 : GetLastError();
    if (changed) SetThreadErrorMode(previous, nullptr);
    return ScopedModule(module);
}

template <class F>
F resolve(PFN_vkGetInstanceProcAddr get_proc, VkInstance instance, const char* name) {
    return reinterpret_cast<F>(get_proc(instance, name));
}

struct InstanceCalls {
    PFN_vkDestroyInstance destroy_instance = nullptr;
    PFN_vkEnumeratePhysicalDevices enumerate_physical_devices = nullptr;
    PFN_vkGetPhysicalDeviceProperties get_properties = nullptr;
    PFN_vkEnumerateDeviceExtensionProperties enumerate_extensions = nullptr;
    PFN_vkGetPhysicalDeviceFeatures get_features = nullptr;
    PFN_vkGetPhysicalDeviceFeatures2 get_features2 = nullptr;
};

class ScopedInstance {
public:
    ScopedInstance(VkInstance instance, PFN_vkDestroyInstance destroy) : instance_(instance), destroy_(destroy) {}
    ~ScopedInstance() {
        if (instance_ && destroy_) destroy_(instance_, nullptr);
    }
    ScopedInstance(const ScopedInstance&) = delete;
    ScopedInstance& operator=(const ScopedInstance&) = delete;

private:
    VkInstance instance_;
    PFN_vkDestroyInstance destroy_;
};

// A driver that keeps answering VK_INCOMPLETE would otherwise hold the
// window thread for ever; real lists settle after a retry or two.
constexpr int ENUMERATION_ATTEMPTS = 64;

// Vulkan's two-call pattern: ask for the count, then fill. When the list
// grew in between, the filling call says VK_INCOMPLETE and we start over.
template <class T, class Fill>
std::optional<std::vector<T>> enumerate(Fill fill) {
    for (int attempt = 0; attempt < ENUMERATION_ATTEMPTS; ++attempt) {
        uint32_t count = 0;
        if (fill(&count, nullptr) != VK_SUCCESS) return std::nullopt;
        std::vector<T> items(count);
        const VkResult result = fill(&count, items.data());
        if (result == VK_INCOMPLETE) continue;
        if (result != VK_SUCCESS) return std::nullopt;
        items.resize(std::min<size_t>(count, items.size()));  // it may have shrunk
        return items;
    }
    return std::nullopt;
}

std::vector<std::string> device_extensions(const InstanceCalls& calls, VkPhysicalDevice device) {
    std::vector<std::string> names;
    if (!calls.enumerate_extensions) return names;
    auto list = enumerate<VkExtensionProperties>([&](uint32_t* count, VkExtensionProperties* items) {
        return calls.enumerate_extensions(device, nullptr, count, items);
    });
    if (!list) return names;
    for (const VkExtensionProperties& extension : *list)
        names.emplace_back(extension.extensionName, strnlen(extension.extensionName, VK_MAX_EXTENSION_NAME_SIZE));
    return names;
}

DeviceFeatures device_features(const InstanceCalls& calls, VkPhysicalDevice device) {
    // Left zero, which reads as VK_FALSE, when the loader lacks the call.
    VkPhysicalDeviceFeatures v10{};
    if (calls.get_features) calls.get_features(device, &v10);

    VkPhysicalDeviceVulkan12Features v12{};
    v12.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VULKAN_1_2_FEATURES;
    VkPhysicalDeviceVulkan13Features v13{};
    v13.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_VULKAN_1_3_FEATURES;
    v13.pNext = &v12;
    VkPhysicalDeviceFeatures2 chain{};
    chain.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_FEATURES_2;
    chain.pNext = &v13;
    if (calls.get_features2) calls.get_features2(device, &chain);

    auto on = [](VkBool32 value) { return value != VK_FALSE; };
    DeviceFeatures f;
    f.robustBufferAccess = on(v10.robustBufferAccess);
    f.geometryShader = on(v10.geometryShader);
    f.tessellationShader = on(v10.tessellationShader);
    f.independentBlend = on(v10.independentBlend);
    f.dualSrcBlend = on(v10.dualSrcBlend);
    f.depthClamp = on(v10.depthClamp);
    f.depthBiasClamp = on(v10.depthBiasClamp);
    f.samplerAnisotropy = on(v10.samplerAnisotropy);
    f.textureCompressionBC = on(v10.textureCompressionBC);
    f.imageCubeArray = on(v10.imageCubeArray);
    f.shaderInt64 = on(v10.shaderInt64);
    f.shaderStorageImageWriteWithoutFormat = on(v10.shaderStorageImageWriteWithoutFormat);
    f.shaderStorageImageReadWithoutFormat = on(v10.shaderStorageImageReadWithoutFormat);
    f.vertexPipelineStoresAndAtomics = on(v10.vertexPipelineStoresAndAtomics);
    f.fragmentStoresAndAtomics = on(v10.fragmentStoresAndAtomics);
    f.timelineSemaphore = on(v12.timelineSemaphore);
    f.dynamicRendering = on(v13.dynamicRendering);
    f.synchronization2 = on(v13.synchronization2);
    f.maintenance4 = on(v13.maintenance4);
    return f;
}

CardFindings check_device(const InstanceCalls& calls, VkPhysicalDevice device) {
    VkPhysicalDeviceProperties properties{};
    calls.get_properties(device, &properties);
    CardFindings card;
    card.name = device_name_text(std::string_view(properties.deviceName, VK_MAX_PHYSICAL_DEVICE_NAME_SIZE));
    card.identity = {properties.vendorID, properties.deviceID, properties.driverVersion, properties.apiVersion};
    card.support.api_version = properties.apiVersion;
    // An older device is reported by its version alone, and its driver need
    // not understand the 1.2 and 1.3 feature structures.
    if (card.support.api_version >= REQUIRED_API_VERSION) {
        for (std::string& name : device_extensions(calls, device)) {
            if (std::find(REQUIRED_EXTENSIONS.begin(), REQUIRED_EXTENSIONS.end(), name) != REQUIRED_EXTENSIONS.end())
                card.support.extensions.push_back(std::move(name));
        }
        card.support.features = device_features(calls, device);
    }
    return card;
}

// The loader's version: vkEnumerateInstanceVersion came with Vulkan 1.1, so
// a loader without it is a 1.0 one.
std::optional<uint32_t> loader_version(PFN_vkGetInstanceProcAddr get_proc) {
    const auto enumerate_version =
        resolve<PFN_vkEnumerateInstanceVersion>(get_proc, nullptr, "vkEnumerateInstanceVersion");
    uint32_t version = 0;
    if (!enumerate_version || enumerate_version(&version) != VK_SUCCESS) return std::nullopt;
    return version;
}

void probe_with(PFN_vkGetInstanceProcAddr get_proc, ProbeFindings& findings) {
    const auto create_instance = resolve<PFN_vkCreateInstance>(get_proc, nullptr, "vkCreateInstance");
    if (!create_instance) {
        findings.vulkan_error = VK_ERROR_INITIALIZATION_FAILED;
        return;
    }
    VkApplicationInfo application{};
    application.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
    application.apiVersion = VK_API_VERSION_1_3;
    VkInstanceCreateInfo create_info{};
    create_info.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    create_info.pApplicationInfo = &application;
    VkInstance instance = nullptr;
    const VkResult created = create_instance(&create_info, nullptr, &instance);
    if (created != VK_SUCCESS) {
        findings.vulkan_error = created;
        return;
    }

    InstanceCalls calls;
    calls.destroy_instance = resolve<PFN_vkDestroyInstance>(get_proc, instance, "vkDestroyInstance");
    const ScopedInstance scoped(instance, calls.destroy_instance);
    calls.enumerate_physical_devices =
        resolve<PFN_vkEnumeratePhysicalDevices>(get_proc, instance, "vkEnumeratePhysicalDevices");
    calls.get_properties = resolve<PFN_vkGetPhysicalDeviceProperties>(get_proc, instance, "vkGetPhysicalDeviceProperties");
    calls.enumerate_extensions =
        resolve<PFN_vkEnumerateDeviceExtensionProperties>(get_proc, instance, "vkEnumerateDeviceExtensionProperties");
    calls.get_features = resolve<PFN_vkGetPhysicalDeviceFeatures>(get_proc, instance, "vkGetPhysicalDeviceFeatures");
    calls.get_features2 = resolve<PFN_vkGetPhysicalDeviceFeatures2>(get_proc, instance, "vkGetPhysicalDeviceFeatures2");

    // A loader that cannot list or describe devices counts as a machine
    // without cards: the page then says that no card is usable.
    if (!calls.enumerate_physical_devices || !calls.get_properties) return;
    auto devices = enumerate<VkPhysicalDevice>([&](uint32_t* count, VkPhysicalDevice* items) {
        return calls.enumerate_physical_devices(instance, count, items);
    });
    if (!devices) return;
    for (VkPhysicalDevice device : *devices) {
        if (findings.cards.size() == MAX_PROBED_CARDS) break;
        findings.cards.push_back(check_device(calls, device));
    }
}

}  // namespace

Result<std::vector<GpuInfo>> probe_gpus() { return probe_gpus_from(VULKAN_LOADER); }

Result<std::vector<GpuInfo>> probe_gpus_from(const wchar_t* loader_name) {
    return gpus_of(read_vulkan(loader_name));
}

ProbeFindings read_vulkan(const wchar_t* loader_name) {
    ProbeFindings findings;
    DWORD load_error = 0;
    const ScopedModule library = load_quietly(loader_name, load_error);
    if (!library) {
        findings.loader_failure = load_failure(load_error);
        return findings;
    }
    const auto get_proc = reinterpret_cast<PFN_vkGetInstanceProcAddr>(
        reinterpret_cast<void*>(GetProcAddress(library.get(), "vkGetInstanceProcAddr")));
    if (!get_proc) {
        findings.loader_failure = LoaderFailure::no_entry_point;
        return findings;
    }
    findings.loader_version = loader_version(get_proc);
    probe_with(get_proc, findings);
    return findings;
}

}  // namespace qmr::win32
