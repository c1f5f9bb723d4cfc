/*
 * Finds a setting's rule by key and tests values against its pattern. The allowed text of the row
 * from find_game_setting feeds both value_allowed, which treats it as free text, a range or
 * alternatives, and allowed_text, which turns it into message text.
 */
#include "config/game_settings.h"

#include <cstdint>
#include <optional>

#include "base/number.h"

namespace qmr {

namespace {

// Only digits may stand before the first dash: 50-150 is a range, but a pattern that starts with a
// dash is read as alternatives, so a low bound is never negative.
bool is_range(std::string_view allowed) {
    const size_t dash = allowed.find('-');
    if (dash == std::string_view::npos || dash == 0) return false;
    for (size_t i = 0; i < dash; ++i)
        if (!is_ascii_digit(allowed[i])) return false;
    return true;
}

}  // namespace

const GameSettingRule* find_game_setting(std::string_view key) {
    for (const GameSettingRule& row : GAME_SETTING_RULES)
        if (row.key == key) return &row;
    return nullptr;
}

bool value_allowed(std::string_view allowed, std::string_view value) {
    if (allowed == "*") return !value.empty() && value.find_first_of("\r\n") == std::string_view::npos;
    if (is_range(allowed)) {
        const size_t dash = allowed.find('-');
        const auto low = parse_i64(allowed.substr(0, dash));
        const auto high = parse_i64(allowed.substr(dash + 1));
        const auto number = parse_i64(value);
        return low && high && number && *low <= *number && *number <= *high;
    }
    // For "on|off" the pieces compared are "on" from 0 and "off" from 3; the last piece has no bar
    // after it.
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
