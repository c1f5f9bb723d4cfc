// A text to be worded later. The checks below the windows return messages
// instead of sentences: a page words them in the player's language, the
// support report the same result in English, and nothing is checked twice
// to get the other language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "texts/texts.h"

namespace qmr {

struct Message {
    Text id;
    // Values that read the same in every language: names, paths, numbers.
    std::vector<std::pair<std::string, std::string>> fields = {};
    // A text with a number in it: its words follow the number's plural.
    std::optional<uint64_t> count = std::nullopt;
    // A field whose value is itself a message ("Game folder: {problem}"),
    // or a list of them joined as the language joins a list ("settings,
    // saves"): none, one or more.
    std::string inner_field = {};
    std::vector<Message> inner = {};

    bool operator==(const Message&) const = default;
};

// The message with another inside it, as the field of that name.
Message wrapped(Text id, std::string field, Message inner);
// A text shown as it is, in every language.
Message verbatim(std::string text);
// The message with the field of that name set.
Message with_field(Message message, std::string name, std::string value);

// In the language texts are made in on this thread (text()).
std::string words(const Message& message);

}  // namespace qmr
