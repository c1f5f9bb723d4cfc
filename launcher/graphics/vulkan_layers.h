// Vulkan implicit layers: code other programs (overlays, recorders, capture
// tools) ask the Vulkan loader to put into every game. Windows lists them in
// the registry, each a manifest file describing the layer; the Win32 side
// reads both, and this part decides what the player and the report see.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qmr {

// One layer a manifest describes.
struct LayerDescription {
    std::string name;         // VK_LAYER_...
    std::string description;  // may be empty
};

// Nothing when the text is not a layer manifest: a JSON object with a
// "layer" object or a "layers" array whose entries have a "name".
std::optional<std::vector<LayerDescription>> parse_layer_manifest(std::string_view json);

enum class ManifestState {
    present,     // read, and it describes its layers
    missing,     // the registry names a file that is not there
    unreadable,  // there, but it cannot be read or is not a layer manifest
};

// One registry value under ...\Khronos\Vulkan\ImplicitLayers.
struct ImplicitLayer {
    std::string registry;  // where it was found: "HKLM", "HKLM (32-bit view)", "HKCU"
    std::string manifest;  // the manifest's path as the registry holds it (UTF-8)
    bool enabled = true;   // the value's data is the DWORD 0
    bool wow64 = false;    // from the 32-bit view: loaded into 32-bit programs only
    ManifestState state = ManifestState::missing;
    std::vector<LayerDescription> layers;  // when present
};

// The name to show for an entry: its layers' names, or else its manifest's
// file name, followed by " (broken entry)" (in the launcher's language) when
// the manifest is missing or unusable (a leftover of an uninstalled program).
std::vector<std::string> layer_names(const ImplicitLayer& layer);

// The enabled layers the 64-bit game can load, each named once; as a list in
// the launcher's language, empty when there is none.
std::vector<std::string> overlays_of(const std::vector<ImplicitLayer>& layers);
std::string overlay_names(const std::vector<ImplicitLayer>& layers);

// "Overlays installed: {names}" for the Display page, naming each enabled
// layer the 64-bit game can load once; empty when there is none.
std::string overlays_line(const std::vector<ImplicitLayer>& layers);

}  // namespace qmr
