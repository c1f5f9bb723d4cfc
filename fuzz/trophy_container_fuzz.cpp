// Any trophy file must read without a fault: every entry's data lies inside
// the file, names are UTF-8, at most 1024 entries; and the key test's first
// step on the configuration entry takes whatever bytes it holds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/text.h"
#include "config/trophy.h"
#include "config/trophy_container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto entries = qmr::read_trophy_container(bytes);
    if (entries.size() > 1024) __builtin_trap();
    for (const qmr::TrophyEntry& e : entries) {
        if (e.data.size() > bytes.size() || e.data.data() < bytes.data() ||
            e.data.data() + e.data.size() > bytes.data() + bytes.size())
            __builtin_trap();
        if (!qmr::is_valid_utf8(e.name)) __builtin_trap();
    }
    if (const qmr::TrophyEntry* config = qmr::trophy_config_entry(entries)) {
        const qmr::TrophyKey key{};
        const auto id = qmr::find_np_communication_id(bytes);
        (void)qmr::trophy_key_opens(key, id.value_or("NPWR00000_00"), config->data, qmr::AesEngine::Portable);
        (void)qmr::trophy_key_opens(key, id.value_or("NPWR00000_00"), config->data, qmr::AesEngine::Hardware);
    }
    return 0;
}
