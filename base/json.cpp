/*
 * Reads a JSON text into a tree of JsonValue in one forward pass, or gives nothing at all when any
 * part is malformed. parse_json checks the encoding of the whole text first, and the Parser then
 * descends from parse_value into objects and arrays, which call it again for their contents. The
 * parsing methods share one position, pos_, and each leaves it just after what it read. A false
 * result is passed straight up, so a half-filled value is dropped and nothing needs to be rewound.
 */
#include "base/json.h"

#include "base/number.h"
#include "base/text.h"

namespace qmr {

// Gives nullptr both when this is not an object and when it has no such member. The pointer leads
// into this value, so it must not outlive it.
const JsonValue* JsonValue::member(std::string_view name) const {
    const JsonObject* members = object();
    if (!members) return nullptr;
    const auto it = members->find(name);
    return it == members->end() ? nullptr : &it->second;
}

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<JsonValue> document() {
        JsonValue value;
        skip_space();
        if (!parse_value(value, 0)) return std::nullopt;
        skip_space();
        // Only white space may follow the value: "1 2" is refused.
        if (pos_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    bool at_end() const { return pos_ >= text_.size(); }
    // Does not check the bounds; callers test at_end first.
    char peek() const { return text_[pos_]; }

    void skip_space() {
        while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++pos_;
    }

    bool literal(std::string_view word) {
        // Near the end substr gives a shorter piece, which simply fails to match. pos_ moves only
        // on a match.
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool parse_value(JsonValue& out, size_t depth) {
        // The outermost value has depth 0 and each object or array adds 1. The limit bounds the
        // recursion, so deeply nested input cannot use up the stack.
        if (at_end() || depth > JSON_MAX_DEPTH) return false;
        switch (peek()) {
            case '{': return parse_object(out, depth);
            case '[': return parse_array(out, depth);
            case '"': {
                std::string s;
                if (!parse_string(s)) return false;
                out.v = std::move(s);
                return true;
            }
            case 't': out.v = true; return literal("true");
            case 'f': out.v = false; return literal("false");
            case 'n': out.v = std::monostate{}; return literal("null");
            default: return parse_number(out);
        }
    }

    bool parse_object(JsonValue& out, size_t depth) {
        ++pos_;  // {
        JsonObject members;
        skip_space();
        // The empty object is handled apart because the loop insists on a key. That is also why a
        // comma before the closing brace is refused.
        if (!at_end() && peek() == '}') {
            ++pos_;
            out.v = std::move(members);
            return true;
        }
        for (;;) {
            skip_space();
            std::string key;
            // parse_string skips its first character unseen, so the quote must be checked here.
            if (at_end() || peek() != '"' || !parse_string(key)) return false;
            skip_space();
            if (at_end() || peek() != ':') return false;
            ++pos_;
            skip_space();
            JsonValue value;
            if (!parse_value(value, depth + 1)) return false;
            // When a key occurs twice, the later value replaces the earlier one.
            members[std::move(key)] = std::move(value);
            skip_space();
            if (at_end()) return false;
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() != '}') return false;
            ++pos_;
            out.v = std::move(members);
            return true;
        }
    }

    bool parse_array(JsonValue& out, size_t depth) {
        ++pos_;  // [
        JsonArray items;
        skip_space();
        if (!at_end() && peek() == ']') {
            ++pos_;
            out.v = std::move(items);
            return true;
        }
        for (;;) {
            skip_space();
            JsonValue value;
            // After a comma a value has to follow: in "[1,]" the bracket reaches parse_number,
            // which refuses it.
            if (!parse_value(value, depth + 1)) return false;
            items.push_back(std::move(value));
            skip_space();
            if (at_end()) return false;
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            if (peek() != ']') return false;
            ++pos_;
            out.v = std::move(items);
            return true;
        }
    }

    bool hex4(uint32_t& out) {
        // pos_ is never past the end, so the subtraction cannot wrap.
        if (text_.size() - pos_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int d = hex_digit_value(text_[pos_++]);
            if (d < 0) return false;
            // For "00e9" the last two steps give 14 and then 14 * 16 + 9 = 233.
            out = out * 16 + static_cast<uint32_t>(d);
        }
        return true;
    }

    bool parse_string(std::string& out) {
        ++pos_;  // "
        for (;;) {
            if (at_end()) return false;
            const char c = text_[pos_++];
            if (c == '"') return true;
            // Without the cast, bytes from 0x80 up would be negative where char is signed and be
            // refused as control characters. They are copied as they are, the text being known to
            // be valid UTF-8.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_end()) return false;
            switch (text_[pos_++]) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t unit = 0;
                    if (!hex4(unit)) return false;
                    char32_t cp = unit;
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        uint32_t low = 0;
                        if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                        cp = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    } else if ((unit >= 0xDC00 && unit <= 0xDFFF) || unit == 0) {
                        // A low half on its own is no character. Zero is refused too, so an escape
                        // cannot put a NUL into a string.
                        return false;
                    }
                    append_utf8(out, cp);
                    break;
                }
                default: return false;
            }
        }
    }

    // Checks only the form and keeps the number as written, so no digits are lost and no range
    // applies here.
    bool parse_number(JsonValue& out) {
        const size_t start = pos_;
        if (!at_end() && peek() == '-') ++pos_;
        if (at_end() || !is_ascii_digit(peek())) return false;
        // Nothing but a point or an exponent may continue a leading zero: "012" ends after the 0,
        // and the caller then trips over the "12".
        if (peek() == '0') {
            ++pos_;
        } else {
            while (!at_end() && is_ascii_digit(peek())) ++pos_;
        }
        if (!at_end() && peek() == '.') {
            ++pos_;
            if (at_end() || !is_ascii_digit(peek())) return false;
            while (!at_end() && is_ascii_digit(peek())) ++pos_;
        }
        if (!at_end() && (peek() == 'e' || peek() == 'E')) {
            ++pos_;
            if (!at_end() && (peek() == '+' || peek() == '-')) ++pos_;
            if (at_end() || !is_ascii_digit(peek())) return false;
            while (!at_end() && is_ascii_digit(peek())) ++pos_;
        }
        out.v = JsonNumber{std::string(text_.substr(start, pos_ - start))};
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

std::optional<JsonValue> parse_json(std::string_view text) {
    if (!is_valid_utf8(text)) return std::nullopt;
    // A byte-order mark is not JSON, but editors on Windows put one in.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Strings, keys and numbers are copied out, so the result does not depend on the text
    // afterwards.
    return Parser(text).document();
}

}  // namespace qmr
