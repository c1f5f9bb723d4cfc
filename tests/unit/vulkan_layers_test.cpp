/*
 * Checks the JSON parser, the reading of Vulkan layer manifests that builds on it, and the
 * one-line summary of installed overlays. Malformed text is refused as a whole at both reading
 * stages, so a caller gets either a complete result or none. The summary works on ImplicitLayer
 * records, which are filled in by hand here, so no registry or manifest file is touched.
 */
#include "launcher/graphics/vulkan_layers.h"

#include <gtest/gtest.h>

#include "base/json.h"

namespace qmr {
namespace {

TEST(Json, ReadsAndRefuses) {
    const auto doc = parse_json(R"( {"a": [1, -2.5e3, true, false, null, "x\u00e9\ud83d\ude00\n"], "b": {}, "a2": {"c": "d"}} )");
    ASSERT_TRUE(doc);
    const JsonArray& a = *doc->member("a")->array();
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(*a[5].string(), "x\xC3\xA9\xF0\x9F\x98\x80\n");
    EXPECT_EQ(*doc->member("a2")->member("c")->string(), "d");
    EXPECT_EQ(doc->member("missing"), nullptr);
    EXPECT_TRUE(parse_json("\xEF\xBB\xBF{}"));  // an editor's byte-order mark

    // The parser is strict: trailing commas, leading zeros, a lone surrogate, an escaped NUL, a
    // raw tab in a string, invalid UTF-8 and a second value after the first are all refused.
    const char* bad[] = {"", "{", "{\"a\" 1}", "[1,]", "{\"a\":1,}", "01", "1.", "\"\\ud800\"", "\"\\u0000\"",
                         "\"a\tb\"", "tru", "{} {}", "\"\xFF\"", "nul", "-", "[\"\\x\"]"};
    for (const char* text : bad) EXPECT_FALSE(parse_json(text)) << text;
    // Nesting of exactly JSON_MAX_DEPTH must still parse.
    EXPECT_TRUE(parse_json(std::string(JSON_MAX_DEPTH, '[') + std::string(JSON_MAX_DEPTH, ']')));
    EXPECT_FALSE(parse_json(std::string(JSON_MAX_DEPTH + 2, '[') + std::string(JSON_MAX_DEPTH + 2, ']')));
    EXPECT_FALSE(parse_json(std::string(100000, '[')));  // no stack to spare for this
}

TEST(VulkanLayers, Manifests) {
    const auto one = parse_layer_manifest(R"({
        "file_format_version": "1.1.2",
        "layer": {"name": "VK_LAYER_MADEUP_overlay", "type": "GLOBAL", "library_path": ".\\overlay.dll",
                  "description": "Made-up overlay", "disable_environment": {"DISABLE_MADEUP": "1"}}})");
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ((*one)[0].name, "VK_LAYER_MADEUP_overlay");
    EXPECT_EQ((*one)[0].description, "Made-up overlay");

    // A manifest may hold one "layer" object or a "layers" array. A description that is not a
    // string reads as empty and does not cost the layer its entry.
    const auto many = parse_layer_manifest(
        R"({"file_format_version": "1.0.1", "layers": [{"name": "VK_LAYER_A"}, {"name": "VK_LAYER_B", "description": 3}]})");
    ASSERT_TRUE(many);
    ASSERT_EQ(many->size(), 2u);
    EXPECT_EQ((*many)[1].name, "VK_LAYER_B");
    EXPECT_EQ((*many)[1].description, "");

    // A name is required and must not be empty. One bad element, like the 4 after a good layer,
    // refuses the whole manifest.
    const char* not_manifests[] = {"[]", "{}", R"({"layer": {"type": "GLOBAL"}})", R"({"layer": {"name": ""}})",
                                   R"({"layers": []})", R"({"layers": [{"name": "A"}, 4]})", "not json"};
    for (const char* text : not_manifests) EXPECT_FALSE(parse_layer_manifest(text)) << text;
}

// Leaves enabled and wow64 at their defaults; a test that needs them otherwise sets them
// afterwards.
ImplicitLayer layer(std::string manifest, ManifestState state, std::vector<LayerDescription> layers = {}) {
    ImplicitLayer l;
    l.registry = "HKCU";
    l.manifest = std::move(manifest);
    l.state = state;
    l.layers = std::move(layers);
    return l;
}

TEST(VulkanLayers, OverlaysLine) {
    EXPECT_EQ(overlays_line({}), "");

    // A present manifest contributes its layers' names, a missing or unreadable one its file name,
    // taken after the last slash of either kind.
    std::vector<ImplicitLayer> layers{
        layer("C:\\Overlay\\overlay.json", ManifestState::present, {{"VK_LAYER_MADEUP_overlay", "Overlay"}}),
        layer("C:\\Gone\\recorder64.json", ManifestState::missing),
        layer("D:/tools/capture.json", ManifestState::unreadable),
        layer("C:\\Two\\two.json", ManifestState::present, {{"VK_LAYER_ONE", ""}, {"VK_LAYER_TWO", ""}}),
    };
    // Off in the registry, or only for 32-bit programs: the game does not load them.
    ImplicitLayer disabled = layer("C:\\Off\\off.json", ManifestState::present, {{"VK_LAYER_OFF", ""}});
    disabled.enabled = false;
    ImplicitLayer wow64 = layer("C:\\x86\\x86.json", ManifestState::present, {{"VK_LAYER_X86", ""}});
    wow64.wow64 = true;
    layers.push_back(disabled);
    layers.push_back(wow64);
    // The same layer registered twice is named once.
    layers.push_back(layers[0]);

    // Names keep the order in which they were first met.
    EXPECT_EQ(overlays_line(layers),
              "Overlays installed: VK_LAYER_MADEUP_overlay, recorder64.json (broken entry), "
              "capture.json (broken entry), VK_LAYER_ONE, VK_LAYER_TWO");
    // With nothing left to name, the heading is dropped as well.
    EXPECT_EQ(overlays_line({disabled, wow64}), "");
    // A path without a slash is already the file name.
    EXPECT_EQ(layer_names(layer("bare.json", ManifestState::missing)),
              std::vector<std::string>{"bare.json (broken entry)"});
}

}  // namespace
}  // namespace qmr
