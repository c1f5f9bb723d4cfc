// A small JSON reader for the files other programs leave on the machine
// (Vulkan layer manifests): the whole text becomes a tree, or nothing when
// it is not JSON. Depth and size are bounded so no file can exhaust us.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qmr {

struct JsonValue;
using JsonObject = std::map<std::string, JsonValue, std::less<>>;
using JsonArray = std::vector<JsonValue>;

// A number as written: nothing here reads its value, and so no
// floating-point reader is brought in for it.
struct JsonNumber {
    std::string text;
};

struct JsonValue {
    // null, boolean, number (its text), string (UTF-8), array, object.
    std::variant<std::monostate, bool, JsonNumber, std::string, JsonArray, JsonObject> v;

    const std::string* string() const { return std::get_if<std::string>(&v); }
    const JsonArray* array() const { return std::get_if<JsonArray>(&v); }
    const JsonObject* object() const { return std::get_if<JsonObject>(&v); }
    // The member of that name when this is an object holding it.
    const JsonValue* member(std::string_view name) const;
};

// Nesting deeper than this is refused.
inline constexpr size_t JSON_MAX_DEPTH = 64;

// Nothing when the text is not one JSON value (white space around it
// allowed), is not UTF-8, or nests too deep. Of repeated object keys the
// last one counts; strings with \u0000 or lone surrogates are refused.
std::optional<JsonValue> parse_json(std::string_view text);

}  // namespace qmr
