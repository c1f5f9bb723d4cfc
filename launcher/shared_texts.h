// Status texts that more than one page shows.
#pragma once

#include <string_view>

namespace qmr {

// After a choice was written to settings.txt: the game reads it at its start.
inline constexpr std::string_view SAVED_TEXT = "Saved. Applies at the next start.";

}  // namespace qmr
