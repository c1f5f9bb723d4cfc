// The Vulkan implicit layers installed on the machine, as the Vulkan loader
// finds them: one registry value per layer under
// SOFTWARE\Khronos\Vulkan\ImplicitLayers in HKLM (both views) and HKCU,
// naming its manifest file, which is read here. A manifest may lie on a
// drive that no longer answers, so this runs off the window thread.
#pragma once

#include <vector>

#include "launcher/graphics/vulkan_layers.h"

namespace qmr::win32 {

inline constexpr wchar_t IMPLICIT_LAYERS_KEY[] = L"SOFTWARE\\Khronos\\Vulkan\\ImplicitLayers";

// HKLM, then HKLM's 32-bit view, then HKCU; values in registry order.
std::vector<ImplicitLayer> read_implicit_layers();

}  // namespace qmr::win32
