/*
 * Reads layer manifests and reduces the registry's layer entries to names fit for display.
 * parse_layer_manifest supplies the descriptions an ImplicitLayer holds when its state is present.
 * For display, each step builds on the one before: layer_names names one entry, overlays_of
 * filters and merges them, overlay_names joins the result and overlays_line puts it in a sentence.
 */
#include "launcher/graphics/vulkan_layers.h"

#include <algorithm>

#include "base/json.h"
#include "texts/texts.h"

namespace qmr {

namespace {

std::optional<LayerDescription> describe(const JsonValue& layer) {
    const JsonValue* name = layer.member("name");
    // A name is mandatory and must be a non-empty string; a missing or non-string description just
    // stays empty.
    if (!name || !name->string() || name->string()->empty()) return std::nullopt;
    LayerDescription out{*name->string(), {}};
    if (const JsonValue* description = layer.member("description"); description && description->string())
        out.description = *description->string();
    return out;
}

// The last part of a Windows or POSIX path.
std::string_view file_name(std::string_view path) {
    // A path ending in a separator gives an empty name, which layer_names replaces with the whole
    // path.
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<std::vector<LayerDescription>> parse_layer_manifest(std::string_view json) {
    const std::optional<JsonValue> doc = parse_json(json);
    if (!doc || !doc->object()) return std::nullopt;
    std::vector<LayerDescription> layers;
    // "layer" wins when both keys exist. In either form one entry without a usable name rejects
    // the whole manifest.
    if (const JsonValue* one = doc->member("layer")) {
        auto layer = describe(*one);
        if (!layer) return std::nullopt;
        layers.push_back(std::move(*layer));
    } else if (const JsonValue* many = doc->member("layers"); many && many->array()) {
        for (const JsonValue& entry : *many->array()) {
            auto layer = describe(entry);
            if (!layer) return std::nullopt;
            layers.push_back(std::move(*layer));
        }
    }
    // Reached with no layers when neither key is usable or the array is empty.
    if (layers.empty()) return std::nullopt;
    return layers;
}

std::vector<std::string> layer_names(const ImplicitLayer& layer) {
    std::vector<std::string> names;
    if (layer.state == ManifestState::present) {
        for (const LayerDescription& d : layer.layers) names.push_back(d.name);
        return names;
    }
    std::string_view shown = file_name(layer.manifest);
    if (shown.empty()) shown = layer.manifest;
    names.push_back(text(Text::broken_layer, {{"name", shown}}));
    return names;
}

std::vector<std::string> overlays_of(const std::vector<ImplicitLayer>& layers) {
    std::vector<std::string> names;
    for (const ImplicitLayer& layer : layers) {
        if (!layer.enabled || layer.wow64) continue;
        // Two entries can name the same layer, for instance one from HKLM and one from HKCU; the
        // first keeps its place. The strings are layer_names' own copies, so moving them leaves
        // the layers intact.
        for (std::string& name : layer_names(layer))
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

std::string overlay_names(const std::vector<ImplicitLayer>& layers) {
    std::string joined;
    for (const std::string& name : overlays_of(layers)) append_list_item(joined, name);
    return joined;
}

std::string overlays_line(const std::vector<ImplicitLayer>& layers) {
    const std::string names = overlay_names(layers);
    if (names.empty()) return {};
    return text(Text::overlays_installed, {{"names", names}});
}

}  // namespace qmr
