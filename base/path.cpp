#include "base/path.h"

#include <cstdint>
#include <optional>
#include <type_traits>

#include "base/text.h"
#ifdef _WIN32
#include "base/utf16.h"
#endif

namespace qmr {

fs::path path_from_utf8(std::string_view text) {
#ifdef _WIN32
    return fs::path(widen(text));
#else
    return fs::path(std::string(text));
#endif
}

std::string display_path(const fs::path& path) {
#ifdef _WIN32
    return narrow(path.native());
#else
    return sanitize_utf8(path.native());
#endif
}

namespace {

constexpr char HEX[] = "0123456789ABCDEF";

void append_escape(std::string& out, uint32_t unit, int digits) {
    out += '%';
    if (digits == 4) out += 'u';
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += HEX[(unit >> shift) & 0xF];
}

bool plain_ascii(uint32_t c) { return c >= 0x20 && c < 0x7F && c != '%'; }

// The value of n hexadecimal digits at text[pos], or nothing.
std::optional<uint32_t> hex_at(std::string_view text, size_t pos, size_t n) {
    if (pos + n > text.size()) return std::nullopt;
    uint32_t value = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value;
}

}  // namespace

std::string path_to_line(const fs::path& path) {
    const auto& s = path.native();
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const uint32_t unit = static_cast<std::make_unsigned_t<fs::path::value_type>>(s[i]);
        if (unit < 0x80) {
            if (plain_ascii(unit))
                out += static_cast<char>(unit);
            else
                append_escape(out, unit, 2);
            ++i;
            continue;
        }
#ifdef _WIN32
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool pair = high && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF;
        if (pair) {
            append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (static_cast<uint32_t>(s[i + 1]) - 0xDC00));
            i += 2;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            append_escape(out, unit, 4);
            ++i;
        } else {
            append_utf8(out, unit);
            ++i;
        }
#else
        // Ill-formed bytes decode one at a time; a real U+FFFD takes three.
        const size_t start = i;
        if (decode_utf8(s, i) == 0xFFFD && i - start == 1)
            append_escape(out, unit, 2);
        else
            out.append(s, start, i - start);
#endif
    }
    return out;
}

fs::path path_from_line(std::string_view line) {
    fs::path::string_type out;
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '%') {
#ifdef _WIN32
            if (const auto unit = line.substr(i + 1, 1) == "u" ? hex_at(line, i + 2, 4) : std::nullopt) {
                out += static_cast<wchar_t>(*unit);
                i += 6;
                continue;
            }
#endif
            if (const auto unit = hex_at(line, i + 1, 2)) {
                out += static_cast<fs::path::value_type>(*unit);
                i += 3;
                continue;
            }
        }
#ifdef _WIN32
        const char32_t c = decode_utf8(line, i);
        if (c >= 0x10000) {
            out += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<wchar_t>(c);
        }
#else
        out += line[i++];
#endif
    }
    return fs::path(std::move(out));
}

}  // namespace qmr
