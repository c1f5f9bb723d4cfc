/*
 * Carries probe findings between two processes as text lines and turns them into the list of cards
 * or an error. write_probe_lines emits a header, the loader facts, each card followed by its
 * extensions and features, and "end"; parse_probe_lines reads the same grammar and hands each line
 * between header and end to take_line. Extension and feature lines carry no card number, so they
 * belong to the card line before them and the order matters. One bad line rejects the whole
 * answer, so writer and reader must change together. gpus_of works on the parsed facts.
 */
#include "launcher/graphics/probe_lines.h"

#include <algorithm>
#include <charconv>

namespace qmr {

namespace {

// Compared as a whole line, so a writer and a reader with different numbers here reject each
// other's answers.
constexpr std::string_view FIRST_LINE = "qmr-probe 1";

// Paired with FAILURES by position: both arrays need the same length and order, since an index
// found in one is used in the other.
constexpr std::string_view FAILURE_NAMES[] = {"load_failed", "load_failed_silently", "no_entry_point"};
constexpr LoaderFailure FAILURES[] = {LoaderFailure::load_failed, LoaderFailure::load_failed_silently,
                                      LoaderFailure::no_entry_point};

// A card's name comes from the driver and may hold anything: line breaks and
// the escape character itself travel as %XX.
std::string escaped(std::string_view name) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative, pass the < 0x20 test
        // and index HEX wrongly. As unsigned it is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        // "A%B" followed by a line feed becomes "A%25B%0A". Spaces stay as they are, because the
        // name is the last field of its line.
        if (byte < 0x20 || c == '%' || byte == 0x7F) {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Accepts only the upper-case digits that escaped writes; "%0a" is refused.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must exist: "%4" has size 2, and 0 + 2 >= 2 fails it, while "%41" has size 3
        // and passes.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hex_value(text[i + 1]), low = hex_value(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own increment skips the percent sign.
        i += 2;
    }
    return out;
}

// Splits off the next space-separated word.
std::string_view next_word(std::string_view& rest) {
    // Without a space, find gives npos, so the word is everything left and rest becomes empty. Two
    // spaces in a row yield an empty word, which number refuses.
    const size_t space = rest.find(' ');
    const std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    return word;
}

// The entire word must be a number that fits T: "12x", an empty word, a leading space and
// 4294967296 for uint32_t all give nothing.
template <class T>
std::optional<T> number(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || word.empty()) return std::nullopt;
    return value;
}

const RequiredFeature* feature_named(std::string_view name) {
    for (const RequiredFeature& feature : REQUIRED_FEATURES)
        if (feature.name == name) return &feature;
    return nullptr;
}

// One line of the answer into the findings; false when it is not one.
bool take_line(std::string_view line, ProbeFindings& f) {
    std::string_view rest = line;
    // rest now holds everything after the key, not just one word, which lets a card's name contain
    // spaces.
    const std::string_view key = next_word(rest);
    if (key == "loader-version") {
        const auto version = number<uint32_t>(rest);
        if (!version) return false;
        f.loader_version = version;
        return true;
    }
    if (key == "loader-failure") {
        const auto* name = std::find(std::begin(FAILURE_NAMES), std::end(FAILURE_NAMES), rest);
        if (name == std::end(FAILURE_NAMES)) return false;
        f.loader_failure = FAILURES[name - std::begin(FAILURE_NAMES)];
        return true;
    }
    if (key == "vulkan-error") {
        // Assigned even when the number is bad; the false returned next makes parse_probe_lines
        // discard all findings.
        f.vulkan_error = number<int32_t>(rest);
        return f.vulkan_error.has_value();
    }
    if (key == "card") {
        if (f.cards.size() >= MAX_PROBED_CARDS) return false;
        CardFindings card;
        // The same order in which write_probe_lines puts the four numbers; swapping two would
        // still parse, but into the wrong fields.
        uint32_t* fields[] = {&card.identity.vendor_id, &card.identity.device_id, &card.identity.driver_version,
                              &card.identity.api_version};
        for (uint32_t* field : fields) {
            const auto value = number<uint32_t>(next_word(rest));
            if (!value) return false;
            *field = *value;
        }
        auto name = unescaped(rest);
        if (!name) return false;
        card.name = std::move(*name);
        // The version is sent once but needed in both places: identity keeps it, and
        // device_problem is given support.
        card.support.api_version = card.identity.api_version;
        f.cards.push_back(std::move(card));
        return true;
    }
    // The last card's extensions and features.
    if (f.cards.empty()) return false;
    // Card lines append to the list, so the last element is the card these lines describe.
    DeviceSupport& support = f.cards.back().support;
    if (key == "extension") {
        if (std::find(REQUIRED_EXTENSIONS.begin(), REQUIRED_EXTENSIONS.end(), rest) == REQUIRED_EXTENSIONS.end())
            return false;
        support.extensions.emplace_back(rest);
        return true;
    }
    if (key == "feature") {
        const RequiredFeature* feature = feature_named(rest);
        if (!feature) return false;
        // member is a pointer to a field of the features, so a feature added to REQUIRED_FEATURES
        // needs no code here. Features not mentioned keep their initial value.
        support.features.*feature->member = true;
        return true;
    }
    return false;
}

}  // namespace

std::string write_probe_lines(const ProbeFindings& f) {
    std::string out(FIRST_LINE);
    out += '\n';
    if (f.loader_version) out += "loader-version " + std::to_string(*f.loader_version) + "\n";
    if (f.loader_failure) {
        const auto* at = std::find(std::begin(FAILURES), std::end(FAILURES), *f.loader_failure);
        out += "loader-failure " + std::string(FAILURE_NAMES[at - std::begin(FAILURES)]) + "\n";
    }
    if (f.vulkan_error) out += "vulkan-error " + std::to_string(*f.vulkan_error) + "\n";
    // The same limit as in take_line; a 33rd card line would make the reader refuse the whole
    // answer.
    const size_t cards = std::min(f.cards.size(), MAX_PROBED_CARDS);
    for (size_t i = 0; i < cards; ++i) {
        const CardFindings& card = f.cards[i];
        const GpuIdentity& id = card.identity;
        out += "card " + std::to_string(id.vendor_id) + " " + std::to_string(id.device_id) + " " +
               std::to_string(id.driver_version) + " " + std::to_string(id.api_version) + " " + escaped(card.name) +
               "\n";
        // Walks the required names, not the card's own list, so other extensions are dropped and a
        // duplicate is written once.
        for (std::string_view extension : REQUIRED_EXTENSIONS) {
            const auto& have = card.support.extensions;
            if (std::find(have.begin(), have.end(), extension) != have.end())
                out += "extension " + std::string(extension) + "\n";
        }
        for (const RequiredFeature& feature : REQUIRED_FEATURES)
            if (card.support.features.*feature.member) out += "feature " + std::string(feature.name) + "\n";
    }
    out += "end\n";
    return out;
}

// Returns findings only from the "end" branch; empty input, or input that stops after a complete
// line but before "end", falls out of the loop to nothing.
std::optional<ProbeFindings> parse_probe_lines(std::string_view lines) {
    ProbeFindings findings;
    bool first = true;
    while (!lines.empty()) {
        const size_t newline = lines.find('\n');
        // A line without its end is a process that died while writing.
        if (newline == std::string_view::npos) return std::nullopt;
        // Only the line feed is cut off. A carriage return before it would stay in the line and
        // fail the header comparison, so the pipe must not translate line ends.
        const std::string_view line = lines.substr(0, newline);
        lines.remove_prefix(newline + 1);
        if (first) {
            if (line != FIRST_LINE) return std::nullopt;
            first = false;
        } else if (line == "end") {
            // Nothing may follow the end, and a failure has no cards.
            const bool failed = findings.loader_failure || findings.vulkan_error;
            if (!lines.empty() || (findings.loader_failure && findings.vulkan_error) ||
                (failed && !findings.cards.empty()))
                return std::nullopt;
            return findings;
        } else if (!take_line(line, findings)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// A failure takes precedence over the cards. Without one, an empty list is a success with no
// cards, not an error.
Result<std::vector<GpuInfo>> gpus_of(const ProbeFindings& findings) {
    if (findings.loader_failure) return Error{loader_error(*findings.loader_failure)};
    if (findings.vulkan_error) return Error{vulkan_error(*findings.vulkan_error)};
    std::vector<GpuInfo> gpus;
    for (const CardFindings& card : findings.cards) gpus.push_back({card.name, device_problem(card.support)});
    return gpus;
}

}  // namespace qmr
