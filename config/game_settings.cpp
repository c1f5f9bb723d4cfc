#include "config/game_settings.h"

#include <cstdint>
#include <optional>

namespace qmr {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// An optional sign, then one or more digits, all within 64 bits.
std::optional<int64_t> parse_int64(std::string_view text) {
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
        if (!is_digit(c)) return std::nullopt;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (negative) return magnitude == uint64_t{1} << 63 ? INT64_MIN : -static_cast<int64_t>(magnitude);
    return static_cast<int64_t>(magnitude);
}

bool is_range(std::string_view allowed) {
    const size_t dash = allowed.find('-');
    if (dash == std::string_view::npos || dash == 0) return false;
    for (size_t i = 0; i < dash; ++i)
        if (!is_digit(allowed[i])) return false;
    return true;
}

}  // namespace

const GameSettingSpec* find_game_setting(std::string_view key) {
    for (const GameSettingSpec& row : GAME_SETTING_SPECS)
        if (row.key == key) return &row;
    return nullptr;
}

bool value_allowed(std::string_view allowed, std::string_view value) {
    if (allowed == "*") return !value.empty() && value.find_first_of("\r\n") == std::string_view::npos;
    if (is_range(allowed)) {
        const size_t dash = allowed.find('-');
        const auto low = parse_int64(allowed.substr(0, dash));
        const auto high = parse_int64(allowed.substr(dash + 1));
        const auto number = parse_int64(value);
        return low && high && number && *low <= *number && *number <= *high;
    }
    size_t start = 0;
    for (;;) {
        const size_t bar = allowed.find('|', start);
        if (allowed.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start) == value)
            return true;
        if (bar == std::string_view::npos) return false;
        start = bar + 1;
    }
}

std::string allowed_text(std::string_view allowed) {
    std::string text;
    for (char c : allowed) {
        if (c == '|')
            text += ", ";
        else
            text += c;
    }
    return text;
}

}  // namespace qmr
