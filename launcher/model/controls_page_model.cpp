/*
 * Reads and edits the bindings in the InputConfig it is handed and keeps no state of its own, so
 * each call sees the config as the last edit left it. A list index becomes a control through
 * pad_control_at_row. For a captured input, other_controls_using finds who else has it,
 * shared_input_question words that result, and apply_captured_input carries out the answer. Rows
 * built by binding_rows before an edit are plain copies of text and have to be built again to show
 * it.
 */
#include "launcher/model/controls_page_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"
#include "texts/texts.h"

namespace qmr {

namespace {

// A control may have fewer than two inputs, so a missing one gives an empty cell.
std::string display_name_at(const std::vector<Binding>& inputs, size_t index) {
    return index < inputs.size() ? input_display_name(inputs[index]) : std::string();
}

// The note warns about shared inputs first, since pressing one does several
// things at once; only without one does it point at inputs the list hides.
std::string binding_note(const InputConfig& config, PadControl control, const std::vector<SharedInput>& shared) {
    const std::vector<Binding> inputs = bindings_of(config, control);
    std::string note;
    // The note is replaced, not extended: when several inputs of this control are shared, the last
    // one in binding order is the one named.
    for (const Binding& input : inputs) {
        const auto found = std::find_if(shared.begin(), shared.end(),
                                        [&](const SharedInput& s) { return s.input == input; });
        if (found == shared.end()) continue;
        std::string keys;
        for (PadControl other : found->controls) {
            if (other == control) continue;
            append_list_item(keys, control_row(other).key);
        }
        note = text(Text::binding_note_shared, {{"input", input_display_name(input)}, {"keys", keys}});
    }
    // The list has columns for two inputs only. With four inputs, more is 2; with two or fewer
    // there is nothing to mention.
    if (note.empty() && inputs.size() > 2) {
        const size_t more = inputs.size() - 2;
        note = counted_text(Text::binding_note_more, more, {{"count", std::to_string(more)}});
    }
    return note;
}

}  // namespace

std::vector<BindingRow> binding_rows(const InputConfig& config) {
    // Worked out once for the whole config and passed to each row's note.
    const std::vector<SharedInput> shared = shared_inputs(config);
    std::vector<BindingRow> rows;
    rows.reserve(PAD_CONTROL_COUNT);
    for (const PadControlRow& row : CONTROLS) {
        const std::vector<Binding> inputs = bindings_of(config, row.control);
        rows.push_back({std::string(text(row.label_text)), display_name_at(inputs, 0), display_name_at(inputs, 1),
                        binding_note(config, row.control, shared)});
    }
    return rows;
}

std::optional<PadControl> pad_control_at_row(long long row) {
    // Checked while still signed: a list without a selection may report -1, which the cast to
    // size_t would turn into a huge index.
    if (row < 0 || row >= static_cast<long long>(PAD_CONTROL_COUNT)) return std::nullopt;
    return CONTROLS[static_cast<size_t>(row)].control;
}

std::string capture_prompt(PadControl control, size_t slot) {
    return text(slot == 0 ? Text::capture_prompt_primary : Text::capture_prompt_secondary,
                {{"action", text(control_row(control).label_text)}});
}

std::vector<PadControl> other_controls_using(const InputConfig& config, const Binding& input, PadControl control) {
    std::vector<PadControl> others = controls_using(config, input);
    // The control being bound may already hold the input itself; that is no conflict, so an empty
    // result means nobody else is affected.
    std::erase(others, control);
    return others;
}

std::string shared_input_question(const Binding& input, const std::vector<PadControl>& others, PadControl control) {
    std::string actions;
    for (PadControl other : others) {
        append_list_item(actions, text(control_row(other).label_text));
    }
    // "both" for two actions, "all" for more.
    const Text question = others.size() > 1 ? Text::shared_input_question_all : Text::shared_input_question;
    return text(question, {{"input", input_display_name(input)},
                           {"actions", actions},
                           {"action", text(control_row(control).label_text)}});
}

void apply_captured_input(InputConfig& config, PadControl control, size_t slot, const Binding& input,
                          SharedInputChoice choice) {
    // A clear is no real input that others could lose, so it skips this step and only empties the
    // slot.
    if (input.kind != BindingKind::clear && choice == SharedInputChoice::only_this_action)
        keep_binding_only_for(config, input, control);
    set_binding_slot(config, control, slot, input);
}

void clear_action(InputConfig& config, PadControl control) {
    // The secondary slot goes first because later inputs move up when one is removed. From A, B,
    // C, clearing slot 1 leaves A, C and clearing slot 0 then leaves C; the other way round, slot
    // 1 would by then mean C.
    set_binding_slot(config, control, 1, Binding::clear());
    set_binding_slot(config, control, 0, Binding::clear());
}

bool apply_release_key(InputConfig& config, const std::optional<Binding>& captured) {
    // No capture, another kind of input or key code 0 leaves the old release key in place.
    if (!captured || captured->kind != BindingKind::key || captured->code == 0) return false;
    config.release_mouse = captured->code;
    return true;
}

std::string binding_saved_text(PadControl control, const Binding& input) {
    return text(Text::binding_saved,
                {{"action", text(control_row(control).label_text)}, {"input", input_display_name(input)}});
}

std::optional<float> sensitivity_from_edit(std::string_view text) {
    // A copy, since the view can't be edited. "0,5" becomes "0.5"; a comma is never a thousands
    // separator, so "1,000" is read as 1.000.
    std::string value(trim_white_space(text));
    std::replace(value.begin(), value.end(), ',', '.');
    return parse_sensitivity(value);
}

uint8_t captured_key_code(uint8_t vk_code, bool extended, uint8_t shift_from_scan) {
    switch (vk_code) {
        case vk::alt:
            return extended ? vk::right_alt : vk::left_alt;
        case vk::control:
            return extended ? vk::right_control : vk::left_control;
        case vk::shift:
            // Whatever is not the right Shift code counts as left, so a scan code that maps to
            // nothing still gives a usable key.
            return shift_from_scan == vk::right_shift ? vk::right_shift : vk::left_shift;
        default:
            return vk_code;
    }
}

}  // namespace qmr
