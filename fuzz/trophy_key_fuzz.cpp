// Whatever the player pastes, parsing ends without a fault, and a key found
// survives its own text form (what trophy-key.txt holds).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/trophy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto key = qmr::parse_trophy_key(text);
    if (!key) return 0;
    const std::string saved = qmr::trophy_key_text(*key) + "\r\n";
    if (saved.size() != 34 || qmr::parse_trophy_key(saved) != key) __builtin_trap();
    return 0;
}
