// Layer manifests are files other programs install: any bytes must give an
// answer (a list or nothing) without a crash, a hang or runaway memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "launcher/graphics/vulkan_layers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto layers = qmr::parse_layer_manifest(text)) {
        for (const qmr::LayerDescription& layer : *layers)
            if (layer.name.empty()) __builtin_trap();
    }
    return 0;
}
