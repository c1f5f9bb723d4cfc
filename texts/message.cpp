/*
 * Builds messages as plain data and turns them into a string only in words(), which words nested
 * messages first, by recursion, and passes the result on as one more field.
 */
#include "texts/message.h"

namespace qmr {

Message wrapped(Text id, std::string field, Message inner) {
    Message message{id};
    message.inner_field = std::move(field);
    message.inner.push_back(std::move(inner));
    return message;
}

Message verbatim(std::string text) { return Message{Text::verbatim, {{"text", std::move(text)}}}; }

Message with_field(Message message, std::string name, std::string value) {
    // An earlier field of that name stays, but fill_fields takes the last match.
    message.fields.emplace_back(std::move(name), std::move(value));
    return message;
}

std::string words(const Message& message) {
    std::vector<TextField> fields;
    fields.reserve(message.fields.size() + 1);
    for (const auto& [name, value] : message.fields) fields.emplace_back(name, value);
    std::string inner;
    if (!message.inner.empty()) {
        for (const Message& item : message.inner) append_list_item(inner, words(item));
        fields.emplace_back(message.inner_field, inner);
    }
    // A count of 0 is still a count and gets its plural form.
    return message.count ? counted_text(message.id, *message.count, fields) : text(message.id, fields);
}

}  // namespace qmr
