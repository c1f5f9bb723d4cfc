// Any bytes may sit in a player's sce_sys/param.sfo: the reader must never
// read outside them, and what it returns must be clean UTF-8 within them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/text.h"
#include "launcher/files/param_sfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto pairs = qmr::read_param_sfo(bytes);
    if (!pairs) return 0;
    if (pairs->size() > qmr::SFO_MAX_ENTRIES) __builtin_trap();
    for (const qmr::SfoPair& pair : *pairs) {
        if (!qmr::is_valid_utf8(pair.key) || !qmr::is_valid_utf8(pair.value)) __builtin_trap();
        if (pair.value.find('\0') != std::string::npos || pair.key.find('\0') != std::string::npos) __builtin_trap();
        // Replacement grows a byte to three at most.
        if (pair.key.size() > 3 * size || pair.value.size() > 3 * size) __builtin_trap();
    }
    (void)qmr::sfo_value(*pairs, "TITLE_ID");
    return 0;
}
