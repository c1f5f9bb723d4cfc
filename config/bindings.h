// input.txt: which keys, mouse buttons and wheel directions stand for each
// pad control, and how the mouse behaves. The game reads the file at its
// start; the launcher reads it at start-up and rewrites it after every
// change on the Controls page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "base/result.h"
#include "config/kv.h"
#include "config/pad_controls.h"
#include "config/input_names.h"

namespace qmr {

struct ControlBindings {
    PadControl control;
    // Position 0 is the primary input, 1 the secondary, the rest are extra.
    // No input appears twice.
    std::vector<Binding> inputs;

    friend bool operator==(const ControlBindings&, const ControlBindings&) = default;
};

struct InputConfig {
    std::array<ControlBindings, PAD_CONTROL_COUNT> controls;  // the rows of CONTROLS, in order
    float mouse_sensitivity_x = 1.0f;  // 0 < value <= 100
    float mouse_sensitivity_y = 1.0f;
    bool mouse_look = true;
    bool mouse_invert_x = false;
    bool mouse_invert_y = false;
    bool menu_mouse = true;
    uint8_t release_mouse = vk::f1;

    // The 26 controls without inputs, the rest at the values above.
    InputConfig();

    friend bool operator==(const InputConfig&, const InputConfig&) = default;
};

// A reading of input.txt: the values, and one message per bad line (per
// bad input on a control line). Past 100 messages only a count is added,
// and quotes longer than 200 characters are cut, so a freak file cannot
// flood the launcher.
struct BindingsReading {
    InputConfig config;
    std::vector<std::string> messages;
};

// The text of a fresh input.txt, with LF line ends; its values are the defaults.
extern const std::string_view INPUT_TEMPLATE;

// Never fails as a whole: a missing file gives the defaults silently, an
// unreadable one the defaults and "{path}: {error}", and every bad line
// one message while its value keeps the default.
BindingsReading load_bindings(const Path& path);

// The values of INPUT_TEMPLATE.
InputConfig default_bindings();

// Reads the text's pair lines over the base (or over InputConfig{} when
// none is given); a bad line leaves the value it would have set.
BindingsReading parse_bindings(std::string_view text);
BindingsReading parse_bindings(std::string_view text, const InputConfig& base);

// Rewrites the values in the file, keeping the player's comments, blank
// lines and unknown lines; a file without any pair line becomes the
// template first. A file that cannot be read is left untouched and its
// read error returned.
Status save_bindings(const InputConfig& config, const Path& path);

// What a save writes for each key, in the file's key order.
std::vector<KvValue> bindings_values(const InputConfig& config);

// The text half of save_bindings: puts the values into the lines of a
// document (the template first when it has no pair line).
void write_bindings(KvDocument& doc, const InputConfig& config);

// input.txt as a SyncedFile sees it.
struct BindingsFormat {
    using Values = InputConfig;
    static std::string_view template_text() { return INPUT_TEMPLATE; }
    // The document's values over the defaults, as load_bindings reads them.
    static InputConfig parse(const KvDocument& doc);
    static std::vector<KvValue> values(const InputConfig& config) { return bindings_values(config); }
};

// The shortest text that reads back as the same float, without an
// exponent and without a trailing ".0".
std::string sensitivity_text(float value);

// A mouse sensitivity as input.txt holds it: a plain decimal number (no inf,
// nan or hex, so the game reads the same) above 0 and at most 100.
std::optional<float> parse_sensitivity(std::string_view value);

// The inputs of a control (empty if none).
std::vector<Binding> bindings_of(const InputConfig& config, PadControl control);

// Every control whose list holds the input, in table order.
std::vector<PadControl> controls_using(const InputConfig& config, const Binding& input);

// Puts the input into slot 0 (primary) or 1 (secondary) of the control's
// list, dropping it from its other place in that list; an input of kind
// BindingKind::clear empties the slot instead, moving later inputs up.
void set_binding_slot(InputConfig& config, PadControl control, size_t slot, const Binding& input);

// Removes the input from every control but this one.
void keep_binding_only_for(InputConfig& config, const Binding& input, PadControl control);

struct SharedInput {
    Binding input;
    std::vector<PadControl> controls;  // two or more, in table order
};

// The inputs bound to more than one control, in order of first appearance.
std::vector<SharedInput> shared_inputs(const InputConfig& config);

}  // namespace qmr
