// Plain words for the exit codes players meet when the game stops: the
// support report says what a code means, so that a helper in a forum need
// not look it up. The exit box keeps its own short text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qmr {

struct ExitCodeMeaning {
    uint32_t code;
    std::string_view name;      // what the code is called
    std::string_view sentence;  // what it usually means for the game
};

// The meaning of a code the table knows; nothing for any other.
std::optional<ExitCodeMeaning> exit_code_meaning(uint32_t code);

}  // namespace qmr
