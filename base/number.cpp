/*
 * Checks and reads digit text one character at a time; a single wrong character or a value out of
 * range refuses the whole text.
 */
#include "base/number.h"

namespace qmr {

bool is_hex_text(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (hex_digit_value(c) < 0) return false;
    return true;
}

std::optional<uint32_t> parse_u32(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (!is_ascii_digit(c)) return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        // Tested after each digit, so the 64-bit value cannot wrap: it reaches at most 4294967295
        // * 10 + 9.
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

std::optional<int64_t> parse_i64(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulated as a magnitude so that INT64_MIN reads too.
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    uint64_t magnitude = 0;
    for (char c : text) {
        if (!is_ascii_digit(c)) return std::nullopt;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so nothing overflows: without a minus, 922337203685477580 may
        // be followed by 7 but not by 8.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // A magnitude of 2^63 has no positive int64_t to negate, so it is answered by name.
    if (negative) return magnitude == uint64_t{1} << 63 ? INT64_MIN : -static_cast<int64_t>(magnitude);
    return static_cast<int64_t>(magnitude);
}

}  // namespace qmr
