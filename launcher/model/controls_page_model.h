// What the Controls page shows and what each of its choices does to the
// bindings: the list rows and their notes, the capture prompts, the
// question about an input other actions use, the status texts, the
// sensitivity edits and the keys the capture dialog reports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/bindings.h"

namespace qmr {

// One line of the bindings list: Action, Primary, Secondary, Note.
struct BindingRow {
    std::string action;
    std::string primary;
    std::string secondary;
    std::string note;

    friend bool operator==(const BindingRow&, const BindingRow&) = default;
};

// The 26 rows in CONTROLS order, so a list index is a CONTROLS row.
std::vector<BindingRow> binding_rows(const InputConfig& config);

// The control a list index stands for; nothing outside 0-25.
std::optional<PadControl> pad_control_at_row(long long row);

// "{action}\n({slot} input)\n\nPress a key, ..." for slot 0 (primary) or 1.
std::string capture_prompt(PadControl control, size_t slot);

// The other controls that already use the input, in table order.
std::vector<PadControl> other_controls_using(const InputConfig& config, const Binding& input, PadControl control);

// The question asked before binding an input that others already use.
std::string shared_input_question(const Binding& input, const std::vector<PadControl>& others, PadControl control);

// The answers to that question that go on with the change.
enum class SharedInputChoice {
    only_this_action,  // Yes: the others lose the input
    all_actions,       // No: pressing it does all of them
};

// What a captured input does: with only_this_action the input first leaves
// every other control, then it goes into the slot. Binding::clear() empties
// the slot instead.
void apply_captured_input(InputConfig& config, PadControl control, size_t slot, const Binding& input,
                          SharedInputChoice choice);

// The Clear button: both slots go, so a third input becomes the primary.
void clear_action(InputConfig& config, PadControl control);

// The release-key dialog's answer; only a key changes the setting. Returns
// whether it changed.
bool apply_release_key(InputConfig& config, const std::optional<Binding>& captured);

// "{action}: {input} (saved; applies the next time the game starts)."
std::string binding_saved_text(PadControl control, const Binding& input);

// A sensitivity edit's text: trimmed, commas read as points, then a plain
// decimal number that is finite, above 0 and at most 100; otherwise nothing.
std::optional<float> sensitivity_from_edit(std::string_view text);

// The key a key press in the capture dialog stands for. Windows reports both
// Shift, Ctrl and Alt keys with one shared code; the game tells them apart,
// so they become their left or right key: Ctrl and Alt by the extended-key
// flag, Shift by the code its scan code maps to (shift_from_scan).
uint8_t captured_key_code(uint8_t vk_code, bool extended, uint8_t shift_from_scan);

}  // namespace qmr
