// Numbers as players and the game write them in text files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qmr {

constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// 0-15 for 0-9, a-f and A-F; -1 for anything else.
constexpr int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// True for a non-empty run of hex digits.
bool is_hex_text(std::string_view text);

// One optional "+", then ASCII digits, at most 4294967295. No sign, point,
// blank or empty text.
std::optional<uint32_t> parse_u32(std::string_view text);

// An optional sign, then ASCII digits, within 64 bits.
std::optional<int64_t> parse_i64(std::string_view text);

}  // namespace qmr
