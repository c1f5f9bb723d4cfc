// Load, save, load, save: the second save must give the same bytes as the
// first (the launcher's own file is a fixed point) and the same values. The
// save runs on the text in memory; save_settings only adds the file around it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text.h"
#include "config/settings.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// Each key with the value the file gets, in the order they are written, read
// back from a rewrite of an empty document.
std::vector<std::pair<std::string, std::string>> written_values(const qmr::Settings& settings) {
    qmr::KvDocument doc{{"x = 1"}};
    qmr::write_settings(doc, settings);
    std::vector<std::pair<std::string, std::string>> values;
    for (size_t i = 1; i < doc.lines.size(); ++i) {
        const auto pair = qmr::parse_pair(doc.lines[i]);
        values.emplace_back(pair->key, pair->value);
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A file that is not UTF-8 is never saved over, so only UTF-8 goes round.
    const std::string text = qmr::sanitize_utf8(std::string_view(reinterpret_cast<const char*>(data), size));

    const qmr::KvDocument original = qmr::document_from_text(text);
    const qmr::Settings first = qmr::parse_settings(original).settings;
    const std::string saved = qmr::settings_file_text(original, first);

    // The one-pass rewrite must equal setting each key in turn (kept to small
    // files with settings in them: the slow way costs a pass per key).
    if (size <= 512 && qmr::has_pairs(original)) {
        qmr::KvDocument by_key = original;
        for (const auto& [key, value] : written_values(first)) qmr::set_value(by_key, key, value);
        check(qmr::document_text(by_key) == saved);
    }

    const qmr::KvDocument reread = qmr::document_from_text(saved);
    const qmr::LoadedSettings second = qmr::parse_settings(reread);
    check(second.settings == first);
    // Only the player's unknown keys still draw a message.
    for (const std::string& message : second.messages)
        check(message.rfind("settings.txt: unknown setting '", 0) == 0);
    check(qmr::settings_file_text(reread, second.settings) == saved);
    return 0;
}
