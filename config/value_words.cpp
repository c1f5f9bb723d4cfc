/*
 * Cuts comments off a value, protects a value from that cut when it is written, and matches switch
 * words.
 */
#include "config/value_words.h"

#include "base/text.h"

namespace qmr {

std::string_view cut_inline_comment(std::string_view value) {
    size_t cut = value.find(" #");
    if (cut == std::string_view::npos) cut = value.find("\t#");
    if (cut != std::string_view::npos) value = trim_white_space(value.substr(0, cut));
    // Tested after the cut: "# a # b" is first cut to "# a", then emptied here.
    if (!value.empty() && value.front() == '#') return {};
    return value;
}

std::string commented_value_text(std::string_view value) {
    std::string text(value);
    if (value.find("\t#") != std::string_view::npos) text += " #";
    return text;
}

std::optional<bool> parse_switch(std::string_view value) {
    for (std::string_view word : {"1", "on", "yes", "true"})
        if (ascii_iequal(value, word)) return true;
    for (std::string_view word : {"0", "off", "no", "false"})
        if (ascii_iequal(value, word)) return false;
    // An empty or unknown word is neither true nor false.
    return std::nullopt;
}

}  // namespace qmr
