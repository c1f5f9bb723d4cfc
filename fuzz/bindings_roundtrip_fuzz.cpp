// Load, save, load, save on text in memory: the first save must be a fixed
// point (the second writes the same bytes) and must read back as the values
// it was given, whatever the player's file held.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.h"
#include "config/bindings.h"
#include "config/kv.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

std::string save_over(std::string_view file_text, const qmr::InputConfig& config) {
    qmr::KvDocument doc = qmr::document_from_text(file_text);
    qmr::write_bindings(doc, config);
    return qmr::document_text(doc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A file that is not UTF-8 is never loaded or saved over (the read fails).
    if (!qmr::is_valid_utf8(text)) return 0;
    static const qmr::InputConfig defaults = qmr::default_bindings();

    const qmr::BindingsReading first = qmr::parse_bindings(text, defaults);
    const std::string saved = save_over(text, first.config);
    const qmr::BindingsReading second = qmr::parse_bindings(saved, defaults);
    check(second.config == first.config);
    check(save_over(saved, second.config) == saved);

    // What a save writes reads back without defaults too: every value is in the file.
    check(qmr::parse_bindings(saved).config == first.config);
    return 0;
}
