/*
 * Maps a locale name or the command line to an index of LANGUAGES. For a locale, the primary
 * subtag picks a setting name from a fixed table, and that name is then looked up in LANGUAGES.
 * Chinese alone also has its later subtags read. The two public functions share no state and
 * differ on failure: an unmatched locale gives English, an unmatched argument gives nothing.
 */
#include "launcher/model/ui_language.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "config/languages.h"

namespace qmr {

namespace {

struct Subtag {
    std::string_view language;  // the primary subtag, lower case
    std::string_view setting_name;
};

// Norwegian comes as Bokmål (nb), Nynorsk (nn) or the old "no".
constexpr std::array<Subtag, 20> BY_SUBTAG{{
    {"en", "english"},  {"es", "spanish"},  {"fr", "french"},  {"pt", "portuguese"}, {"de", "german"},
    {"it", "italian"},  {"nl", "dutch"},    {"ru", "russian"}, {"pl", "polish"},     {"fi", "finnish"},
    {"sv", "swedish"},  {"da", "danish"},   {"nb", "norwegian"}, {"nn", "norwegian"}, {"no", "norwegian"},
    {"tr", "turkish"},  {"ar", "arabic"},   {"ja", "japanese"}, {"ko", "korean"},     {"zh", "chinese-simplified"},
}};

// A setting name in BY_SUBTAG must be spelled exactly as in LANGUAGES, otherwise its language
// silently becomes English.
size_t index_of(std::string_view setting_name) {
    for (size_t i = 0; i < LANGUAGES.size(); ++i)
        if (LANGUAGES[i].setting_name == setting_name) return i;
    return ENGLISH_UI;
}

// The subtags after the first, lower case: script and region.
std::vector<std::string> later_subtags(std::string_view name) {
    std::vector<std::string> tags;
    size_t start = 0;
    while (start <= name.size()) {
        // Without a further separator the search gives npos; clamping it to the size makes this
        // the last subtag and ends the loop.
        const size_t end = std::min(name.find_first_of("-_", start), name.size());
        tags.push_back(ascii_lower(name.substr(start, end - start)));
        start = end + 1;
    }
    // The loop runs at least once, even for an empty name, so there is a first element to erase.
    tags.erase(tags.begin());
    return tags;
}

// A script subtag says it outright (zh-Hans-HK is Simplified); without one,
// Hong Kong, Macao and Taiwan write Traditional Chinese.
bool writes_traditional_chinese(std::string_view locale_name) {
    const std::vector<std::string> tags = later_subtags(locale_name);
    // Scripts are searched through all tags before any region, so the "hk" in zh-Hans-HK is never
    // reached.
    for (const std::string& tag : tags)
        if (tag == "hant" || tag == "hans") return tag == "hant";
    for (const std::string& tag : tags)
        if (tag == "tw" || tag == "hk" || tag == "mo") return true;
    return false;
}

}  // namespace

size_t ui_language_for_locale(std::string_view locale_name) {
    const std::string primary = ascii_lower(locale_name.substr(0, locale_name.find_first_of("-_")));
    for (const Subtag& s : BY_SUBTAG) {
        if (s.language != primary) continue;
        if (primary == "zh" && writes_traditional_chinese(locale_name)) return index_of("chinese-traditional");
        return index_of(s.setting_name);
    }
    return ENGLISH_UI;
}

std::optional<size_t> ui_language_from_args(const std::vector<std::string>& args) {
    const auto it = std::find(args.begin(), args.end(), "--language");
    // Only the first "--language" counts, even when a later one has a valid name.
    if (it == args.end() || it + 1 == args.end()) return std::nullopt;
    const std::string name = ascii_lower(*(it + 1));
    for (size_t i = 0; i < LANGUAGES.size(); ++i)
        if (LANGUAGES[i].setting_name == name) return i;
    return std::nullopt;
}

}  // namespace qmr
