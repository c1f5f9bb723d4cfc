#include "texts/message.h"

namespace qmr {

Message wrapped(Text id, std::string field, Message inner) {
    Message message{id};
    message.inner_field = std::move(field);
    message.inner.push_back(std::move(inner));
    return message;
}

std::string words(const Message& message) {
    std::vector<TextField> fields;
    fields.reserve(message.fields.size() + 1);
    for (const auto& [name, value] : message.fields) fields.emplace_back(name, value);
    std::string inner;
    if (!message.inner.empty()) {
        inner = words(message.inner.front());
        fields.emplace_back(message.inner_field, inner);
    }
    return message.count ? counted_text(message.id, *message.count, fields) : text(message.id, fields);
}

}  // namespace qmr
