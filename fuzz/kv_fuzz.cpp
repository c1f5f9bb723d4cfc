// The line layer must take any bytes: split, edit and join without crashing,
// and a joined document must split back into the same lines.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/kv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    qmr::KvDocument doc = qmr::document_from_text(text);
    for (const std::string& line : doc.lines) (void)qmr::parse_pair(line);
    qmr::set_value(doc, "volume", "80");
    qmr::remove_key(doc, "game_dir");
    const std::string joined = qmr::document_text(doc);
    const qmr::KvDocument again = qmr::document_from_text(joined);
    // Lines holding a bare CR at their end cannot survive; all others must.
    bool lossy = false;
    for (const std::string& line : doc.lines) lossy |= !line.empty() && line.back() == '\r';
    for (const std::string& line : doc.lines) lossy |= line.find('\n') != std::string::npos;
    if (!lossy && again.lines != doc.lines) __builtin_trap();
    return 0;
}
