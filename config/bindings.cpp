#include "config/bindings.h"

#include <algorithm>
#include <cmath>

#include "base/float_text.h"
#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "config/kv.h"
#include "config/value_words.h"

namespace qmr {

const std::string_view INPUT_TEMPLATE =
    "# Quillmoor (qmr): keyboard and mouse settings. The launcher's\n"
    "# Controls page edits this file. Changes apply at the next start. Delete the\n"
    "# file for defaults.\n"
    "#\n"
    "# Bindings: <control> = <input>[, <input>...], or none. Controls are the\n"
    "# DualShock 4's: cross circle square triangle up down left right (d-pad) l1\n"
    "# r1 l2 r2 l3 r3 options touchpad, stick directions ls_up ls_down ls_left\n"
    "# ls_right rs_up rs_down rs_left rs_right, walk (half speed while held) and\n"
    "# pause_back (Options while playing, Circle in menus).\n"
    "# Inputs: A-Z, 0-9, F1-F24, Space, Enter, Escape, Tab, Backspace, Shift,\n"
    "# LShift, RShift, Ctrl, LCtrl, RCtrl, Alt, LAlt, RAlt, Up, Down, Left, Right,\n"
    "# Insert, Delete, Home, End, PageUp, PageDown, Numpad0-Numpad9, Minus, Equals,\n"
    "# LBracket, RBracket, Semicolon, Quote, Comma, Period, Slash, Backslash,\n"
    "# Grave, CapsLock, vkXX (a virtual-key code in hex). Mouse: MouseLeft,\n"
    "# MouseRight, MouseMiddle, Mouse4, Mouse5, WheelUp, WheelDown (while the\n"
    "# mouse is captured).\n"
    "\n"
    "ls_up = W\n"
    "ls_down = S\n"
    "ls_left = A\n"
    "ls_right = D\n"
    "walk = LShift\n"
    "triangle = Space\n"
    "circle = E, MouseLeft\n"
    "cross = C, Enter\n"
    "square = F, MouseRight\n"
    "r1 = Q, Mouse5\n"
    "l1 = R, Mouse4\n"
    "r2 = X\n"
    "l2 = Z\n"
    "r3 = V, MouseMiddle\n"
    "l3 = B\n"
    "up = Up\n"
    "down = Down\n"
    "left = Left\n"
    "right = Right\n"
    "rs_up = I\n"
    "rs_down = K\n"
    "rs_left = J\n"
    "rs_right = L\n"
    "pause_back = Escape\n"
    "options = Tab\n"
    "touchpad = T\n"
    "\n"
    "# Mouse: a click in the window captures the mouse. release_mouse (or leaving\n"
    "# the window) frees it. Mouse look turns the game camera by the raw motion\n"
    "# (no acceleration, smoothing or dead zone). Sensitivity 1.0 is 0.04 degrees\n"
    "# per count, for x and y separately.\n"
    "mouse_look = on\n"
    "mouse_sensitivity_x = 1.0\n"
    "mouse_sensitivity_y = 1.0\n"
    "mouse_invert_x = off\n"
    "mouse_invert_y = off\n"
    "release_mouse = F1\n"
    "# In menus, cutscenes and loading screens the left button selects (Cross),\n"
    "# the right button goes back (Circle) and the wheel moves the selection,\n"
    "# whatever the bindings above.\n"
    "menu_mouse = on\n";

InputConfig::InputConfig() {
    for (size_t i = 0; i < PAD_CONTROL_COUNT; ++i) controls[i].control = static_cast<PadControl>(i);
}

namespace {

constexpr float SENSITIVITY_MAX = 100.0f;

// Messages quote what the player wrote, but a freak file (a 10 MB line of
// bad inputs, millions of bad lines) must not become gigabytes of messages:
// quotes are cut after QUOTE_LIMIT characters, and past MESSAGE_LIMIT
// messages only a count is kept.
constexpr size_t QUOTE_LIMIT = 200;
constexpr size_t MESSAGE_LIMIT = 100;

std::string quote(std::string_view text) {
    size_t end = 0;
    for (size_t count = 0; end < text.size() && count < QUOTE_LIMIT; ++count) (void)decode_utf8(text, end);
    std::string quoted = sanitize_utf8(text.substr(0, end));
    if (end < text.size()) quoted += "...";
    return quoted;
}

class Reader {
public:
    explicit Reader(const InputConfig& base) : out_{base, {}} {}

    InputConfig& config() { return out_.config; }

    // "input.txt: '{line}': {problem}", followed by " '{detail}'" when given.
    void report(std::string_view line, std::string_view problem, std::optional<std::string_view> detail = {}) {
        if (out_.messages.size() >= MESSAGE_LIMIT) {
            ++unlisted_;
            return;
        }
        std::string message = "input.txt: '" + quote(trim_white_space(line)) + "': ";
        message += problem;
        if (detail) message += " '" + quote(*detail) + "'";
        out_.messages.push_back(std::move(message));
    }

    BindingsReading finish() && {
        if (unlisted_ == 1) out_.messages.push_back("input.txt: 1 more problem not listed");
        if (unlisted_ > 1)
            out_.messages.push_back("input.txt: " + std::to_string(unlisted_) + " more problems not listed");
        return std::move(out_);
    }

private:
    BindingsReading out_;
    size_t unlisted_ = 0;
};

// One control line: every bad piece is reported, and any bad piece leaves
// the control as it was, so a typo never silently drops an input.
void read_control_line(Reader& reader, PadControl control, std::string_view line, std::string_view value) {
    std::vector<Binding> inputs;
    if (!ascii_iequal(value, "none")) {
        bool bad = false;
        size_t start = 0;
        while (start <= value.size()) {
            size_t comma = value.find(',', start);
            if (comma == std::string_view::npos) comma = value.size();
            const std::string_view piece = trim_white_space(value.substr(start, comma - start));
            start = comma + 1;
            if (piece.empty()) continue;
            const auto input = parse_input(piece);
            if (!input) {
                bad = true;
                reader.report(line, "unknown input", piece);
                continue;
            }
            if (std::find(inputs.begin(), inputs.end(), *input) == inputs.end()) inputs.push_back(*input);
        }
        if (bad) return;
    }
    reader.config().controls[static_cast<size_t>(control)].inputs = std::move(inputs);
}

bool* switch_field(InputConfig& config, std::string_view key) {
    if (key == "mouse_look") return &config.mouse_look;
    if (key == "menu_mouse") return &config.menu_mouse;
    if (key == "mouse_invert_x") return &config.mouse_invert_x;
    if (key == "mouse_invert_y") return &config.mouse_invert_y;
    return nullptr;
}

BindingsReading read_lines(const KvDocument& doc, const InputConfig& base) {
    Reader reader(base);
    InputConfig& config = reader.config();
    for (const std::string& line : doc.lines) {
        const auto pair = parse_pair(line);
        if (!pair) continue;  // comments, blank lines and text without '='
        const std::string_view key = pair->key;
        const std::string_view value = cut_inline_comment(pair->value);

        if (const auto control = pad_control_from_key(key)) {
            read_control_line(reader, *control, line, value);
        } else if (bool* field = switch_field(config, key)) {
            if (const auto on = parse_switch(value))
                *field = *on;
            else
                reader.report(line, "want on or off");
        } else if (key == "mouse_sensitivity_x" || key == "mouse_sensitivity_y" || key == "mouse_sensitivity") {
            // The combined key sets both axes; a save splits it into the two.
            if (const auto number = parse_sensitivity(value)) {
                if (key != "mouse_sensitivity_y") config.mouse_sensitivity_x = *number;
                if (key != "mouse_sensitivity_x") config.mouse_sensitivity_y = *number;
            } else {
                reader.report(line, "want a number above 0 (up to 100)");
            }
        } else if (key == "release_mouse") {
            if (const auto code = parse_key_name(value))
                config.release_mouse = *code;
            else
                reader.report(line, "unknown key", value);
        } else {
            reader.report(line, "unknown control", key);
        }
    }
    return std::move(reader).finish();
}

std::string input_list_text(const std::vector<Binding>& inputs) {
    std::string text;
    std::vector<Binding> written;
    for (const Binding& input : inputs) {
        // An input no name can express would make the game and the next
        // load reject the whole line, so it is left out rather than written.
        if (!is_storable(input)) continue;
        if (std::find(written.begin(), written.end(), input) != written.end()) continue;
        written.push_back(input);
        if (!text.empty()) text += ", ";
        text += input_file_name(input);
    }
    return text.empty() ? "none" : text;
}

size_t skip_digits(std::string_view text, size_t pos) {
    while (pos < text.size() && is_ascii_digit(text[pos])) ++pos;
    return pos;
}

// A plain decimal number: optional sign, digits with an optional point
// (".5" and "5." included), optional exponent. Words such as inf and nan,
// and hex floats, are not numbers here.
bool is_decimal_number(std::string_view text) {
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const size_t int_end = skip_digits(text, pos);
    size_t digits = int_end - pos;
    pos = int_end;
    if (pos < text.size() && text[pos] == '.') {
        const size_t frac_end = skip_digits(text, pos + 1);
        digits += frac_end - (pos + 1);
        pos = frac_end;
    }
    if (digits == 0) return false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        const size_t exp_end = skip_digits(text, pos);
        if (exp_end == pos) return false;
        pos = exp_end;
    }
    return pos == text.size();
}

}  // namespace

std::optional<float> parse_sensitivity(std::string_view value) {
    if (!is_decimal_number(value)) return std::nullopt;
    // The reader takes no '+'; a value out of the float range reads as zero
    // or infinity, out of range here anyway.
    if (value.front() == '+') value.remove_prefix(1);
    const std::optional<float> number = float_from_decimal(value);
    if (!number) return std::nullopt;
    if (!std::isfinite(*number) || !(*number > 0.0f) || *number > SENSITIVITY_MAX) return std::nullopt;
    return number;
}

BindingsReading parse_bindings(std::string_view text) { return parse_bindings(text, InputConfig{}); }

BindingsReading parse_bindings(std::string_view text, const InputConfig& base) {
    return read_lines(document_from_text(text), base);
}

InputConfig default_bindings() { return parse_bindings(INPUT_TEMPLATE).config; }

BindingsReading load_bindings(const Path& path) {
    const InputConfig defaults = default_bindings();
    const Result<KvDocument> doc = read_document(path);
    if (!doc) return {defaults, {display_path(path) + ": " + words(doc.error())}};
    return read_lines(*doc, defaults);
}

InputConfig BindingsFormat::parse(const KvDocument& doc) { return read_lines(doc, default_bindings()).config; }

std::string sensitivity_text(float value) { return float_fixed_text(value); }

std::vector<KvValue> bindings_values(const InputConfig& config) {
    std::vector<KvValue> values;
    values.reserve(PAD_CONTROL_COUNT + 8);
    for (const ControlBindings& entry : config.controls)
        values.push_back({std::string(control_row(entry.control).key), input_list_text(entry.inputs)});
    values.push_back({"mouse_look", std::string(switch_text(config.mouse_look))});
    // The combined key is written as its two halves.
    values.push_back({"mouse_sensitivity", std::nullopt});
    values.push_back({"mouse_sensitivity_x", sensitivity_text(config.mouse_sensitivity_x)});
    values.push_back({"mouse_sensitivity_y", sensitivity_text(config.mouse_sensitivity_y)});
    values.push_back({"mouse_invert_x", std::string(switch_text(config.mouse_invert_x))});
    values.push_back({"mouse_invert_y", std::string(switch_text(config.mouse_invert_y))});
    values.push_back({"release_mouse", key_file_name(config.release_mouse)});
    values.push_back({"menu_mouse", std::string(switch_text(config.menu_mouse))});
    return values;
}

void write_bindings(KvDocument& doc, const InputConfig& config) {
    if (!has_pairs(doc)) doc = document_from_text(INPUT_TEMPLATE);
    set_values(doc, bindings_values(config));
}

Status save_bindings(const InputConfig& config, const Path& path) {
    // An unreadable file is the player's to fix; writing over it would lose it.
    Result<KvDocument> doc = read_document(path);
    if (!doc) return doc.error();
    write_bindings(*doc, config);
    return write_atomically(path, document_text(*doc));
}

std::vector<Binding> bindings_of(const InputConfig& config, PadControl control) {
    const size_t row = static_cast<size_t>(control);
    if (row >= PAD_CONTROL_COUNT) return {};
    return config.controls[row].inputs;
}

std::vector<PadControl> controls_using(const InputConfig& config, const Binding& input) {
    std::vector<PadControl> found;
    for (const ControlBindings& entry : config.controls)
        if (std::find(entry.inputs.begin(), entry.inputs.end(), input) != entry.inputs.end())
            found.push_back(entry.control);
    return found;
}

void set_binding_slot(InputConfig& config, PadControl control, size_t slot, const Binding& input) {
    const size_t row = static_cast<size_t>(control);
    if (row >= PAD_CONTROL_COUNT) return;
    std::vector<Binding>& inputs = config.controls[row].inputs;
    if (input.kind == BindingKind::clear) {
        if (slot < inputs.size()) inputs.erase(inputs.begin() + static_cast<std::ptrdiff_t>(slot));
        return;
    }
    std::erase(inputs, input);
    if (slot < inputs.size())
        inputs[slot] = input;
    else
        inputs.push_back(input);
}

void keep_binding_only_for(InputConfig& config, const Binding& input, PadControl control) {
    for (ControlBindings& entry : config.controls)
        if (entry.control != control) std::erase(entry.inputs, input);
}

std::vector<SharedInput> shared_inputs(const InputConfig& config) {
    std::vector<SharedInput> shared;
    std::vector<Binding> seen;
    for (const ControlBindings& entry : config.controls) {
        for (const Binding& input : entry.inputs) {
            if (std::find(seen.begin(), seen.end(), input) != seen.end()) continue;
            seen.push_back(input);
            std::vector<PadControl> users = controls_using(config, input);
            if (users.size() >= 2) shared.push_back({input, std::move(users)});
        }
    }
    return shared;
}

}  // namespace qmr
