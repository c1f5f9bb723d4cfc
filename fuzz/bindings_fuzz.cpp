// The input.txt reader must take any bytes: no crash, no exception, and
// what it reads must be something the launcher and the game can hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/text.h"
#include "config/bindings.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

void check_reading(const qmr::BindingsReading& reading) {
    const qmr::InputConfig& config = reading.config;
    for (size_t i = 0; i < qmr::PAD_CONTROL_COUNT; ++i) {
        const auto& inputs = config.controls[i].inputs;
        check(static_cast<size_t>(config.controls[i].control) == i);
        for (size_t a = 0; a < inputs.size(); ++a) {
            check(qmr::is_storable(inputs[a]));
            for (size_t b = a + 1; b < inputs.size(); ++b) check(!(inputs[a] == inputs[b]));
        }
    }
    check(config.mouse_sensitivity_x > 0.0f && config.mouse_sensitivity_x <= 100.0f);
    check(config.mouse_sensitivity_y > 0.0f && config.mouse_sensitivity_y <= 100.0f);
    check(config.release_mouse != 0);
    check(reading.messages.size() <= 101);
    for (const std::string& message : reading.messages) {
        check(message.starts_with("input.txt: "));
        // Quotes are cut at 200 characters; an ill-formed byte becomes a 3-byte U+FFFD.
        check(message.size() < 2000);
        check(qmr::is_valid_utf8(message));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_reading(qmr::parse_bindings(text));
    check_reading(qmr::parse_bindings(text, qmr::default_bindings()));

    // Any name that reads as an input is written back as a name of the same input.
    if (const auto input = qmr::parse_input(text)) {
        check(qmr::parse_input(qmr::input_file_name(*input)) == input);
        (void)qmr::input_display_name(*input);
    }
    return 0;
}
