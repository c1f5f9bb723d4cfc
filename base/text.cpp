/*
 * Checks, decodes, writes and trims UTF-8 text. sequence_length alone decides what is well-formed,
 * and the validator, decoder, sanitizer and trimmer go by its answer, so they agree on where a
 * character ends. Utf8Checker applies the same test to text that arrives in pieces, holding back a
 * character cut off at the end of one. The case helpers change ASCII letters only.
 */
#include "base/text.h"

#include <algorithm>

namespace qmr {

namespace {

// Length of a well-formed sequence starting at text[pos], or 0.
size_t sequence_length(std::string_view text, size_t pos, char32_t& out) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const size_t left = text.size() - pos;
    // Read without a check, so pos must be below text.size(). On a result of 0, out is left unset.
    const unsigned char c0 = b(0);
    if (c0 < 0x80) {
        out = c0;
        return 1;
    }
    size_t n;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    // C0 and C1 could only encode values below 0x80, which have a one-byte form, so they count as
    // ill-formed.
    if (c0 >= 0xC2 && c0 <= 0xDF) {
        n = 2;
        cp = c0 & 0x1F;
    } else if (c0 >= 0xE0 && c0 <= 0xEF) {
        n = 3;
        cp = c0 & 0x0F;
        if (c0 == 0xE0) lo = 0xA0;  // overlong
        if (c0 == 0xED) hi = 0x9F;  // surrogates
    } else if (c0 >= 0xF0 && c0 <= 0xF4) {
        n = 4;
        cp = c0 & 0x07;
        if (c0 == 0xF0) lo = 0x90;  // overlong
        if (c0 == 0xF4) hi = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    // Must come before b(1) is read: the text may end after the first byte.
    if (left < n) return 0;
    if (b(1) < lo || b(1) > hi) return 0;
    // E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
    cp = (cp << 6) | (b(1) & 0x3F);
    for (size_t i = 2; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    out = cp;
    return n;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    size_t pos = 0;
    char32_t cp;
    while (pos < bytes.size()) {
        const size_t n = sequence_length(bytes, pos, cp);
        if (n == 0) return false;
        pos += n;
    }
    return true;
}

namespace {

// The length a lead byte announces; 0 for bytes that cannot start a
// character of several bytes.
size_t announced_length(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

// The bytes at the end that start a character still missing bytes.
size_t unfinished_tail(std::string_view bytes) {
    // Three steps are enough, since a character with four bytes present is complete. For E2 82 the
    // second step finds E2, which announces 3 bytes, and returns 2. Stray continuation bytes give
    // 0 and are left to the validity check.
    for (size_t k = 1; k <= 3 && k <= bytes.size(); ++k) {
        const auto c = static_cast<unsigned char>(bytes[bytes.size() - k]);
        if ((c & 0xC0) == 0x80) continue;
        return announced_length(c) > k ? k : 0;
    }
    return 0;
}

}  // namespace

// With C3 at the end of one piece and A9 at the start of the next, C3 waits in pending_ and the
// pair is checked alone. A failure is final. While bytes are still awaited ok_ stays true, so a
// text cut short is not refused here.
void Utf8Checker::feed(std::string_view piece) {
    if (!ok_) return;
    if (pending_size_ > 0) {
        // Complete the character the last piece began, then check it alone.
        const size_t wanted = announced_length(static_cast<unsigned char>(pending_[0])) - pending_size_;
        const size_t take = std::min(wanted, piece.size());
        for (size_t i = 0; i < take; ++i) pending_[pending_size_++] = piece[i];
        piece.remove_prefix(take);
        if (take < wanted) return;
        ok_ = is_valid_utf8(std::string_view(pending_, pending_size_));
        pending_size_ = 0;
        if (!ok_) return;
    }
    const size_t tail = unfinished_tail(piece);
    ok_ = is_valid_utf8(piece.substr(0, piece.size() - tail));
    for (size_t i = piece.size() - tail; i < piece.size(); ++i) pending_[pending_size_++] = piece[i];
}

// Needs pos below text.size() and moves it by at least one, so loops over a text end. U+FFFD after
// a step of one byte means ill-formed input; path_to_line relies on that.
char32_t decode_utf8(std::string_view text, size_t& pos) {
    char32_t cp;
    const size_t n = sequence_length(text, pos, cp);
    if (n == 0) {
        ++pos;
        return 0xFFFD;
    }
    pos += n;
    return cp;
}

void append_utf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string sanitize_utf8(std::string_view bytes) {
    if (is_valid_utf8(bytes)) return std::string(bytes);
    std::string out;
    // Each bad byte grows from one byte to three, so the spare 8 cover four of them.
    out.reserve(bytes.size() + 8);
    size_t pos = 0;
    char32_t cp;
    while (pos < bytes.size()) {
        const size_t n = sequence_length(bytes, pos, cp);
        if (n == 0) {
            // One replacement per maximal ill-formed prefix would be nicer to
            // read, but one per byte keeps lengths predictable for callers.
            append_utf8(out, 0xFFFD);
            ++pos;
        } else {
            out.append(bytes.substr(pos, n));
            pos += n;
        }
    }
    return out;
}

bool is_white_space(char32_t c) {
    switch (c) {
        case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
        case 0x85: case 0xA0: case 0x1680:
        case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            // U+200B and U+FEFF are not white space here, so trimming keeps them.
            return c >= 0x2000 && c <= 0x200A;
    }
}

std::string_view trim_white_space(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size()) {
        size_t pos = begin;
        char32_t cp;
        const size_t n = sequence_length(text, pos, cp);
        if (n == 0 || !is_white_space(cp)) break;
        begin += n;
    }
    size_t end = text.size();
    while (end > begin) {
        // Step back to the start of the last character.
        size_t start = end - 1;
        // Goes back over continuation bytes, four bytes in all at most, the longest a character
        // can be.
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 &&
               end - start < 4)
            --start;
        char32_t cp;
        const size_t n = sequence_length(text, start, cp);
        // The character must fill the bytes up to end exactly: a space followed by a stray 0x80
        // decodes as 1 byte of 2, and trimming stops.
        if (n != end - start || !is_white_space(cp)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string ascii_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Letters beyond ASCII must match byte for byte, so "É" and "é" differ.
bool ascii_iequal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

size_t utf8_length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) decode_utf8(text, pos);
    return count;
}

// Counts code points, with an ill-formed byte as one, so the cut does not split a character. The
// result points into text.
std::string_view first_chars(std::string_view text, size_t n) {
    size_t pos = 0;
    for (size_t i = 0; i < n && pos < text.size(); ++i) decode_utf8(text, pos);
    return text.substr(0, pos);
}

}  // namespace qmr
