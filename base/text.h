// UTF-8 helpers shared by every reader of player-edited text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qmr {

// True when the bytes are well-formed UTF-8 (no overlongs, no surrogates).
bool is_valid_utf8(std::string_view bytes);

// The same test for bytes that arrive in pieces (a file read a buffer at a
// time): a character may be split between two pieces.
class Utf8Checker {
public:
    void feed(std::string_view piece);
    // Whether everything fed so far is well-formed and ends on a character
    // boundary: the answer is_valid_utf8 gives for all the pieces joined.
    bool valid() const { return ok_ && pending_size_ == 0; }
    // The same, except that a last character still missing bytes counts as
    // well-formed: for bytes cut off at a limit rather than at their end.
    bool valid_so_far() const { return ok_; }

private:
    bool ok_ = true;
    char pending_[4] = {};  // the start of a character the next piece ends
    size_t pending_size_ = 0;
};

// The bytes with every ill-formed sequence replaced by U+FFFD.
std::string sanitize_utf8(std::string_view bytes);

// Unicode White_Space; U+FEFF is deliberately not in it.
bool is_white_space(char32_t c);

// Strips Unicode White_Space from both ends. Ill-formed bytes are never
// whitespace, so the cut always falls on a character boundary.
std::string_view trim_white_space(std::string_view text);

// Only A-Z change: keys match case-insensitively for ASCII letters alone.
std::string ascii_lower(std::string_view text);
std::string ascii_upper(std::string_view text);
bool ascii_iequal(std::string_view a, std::string_view b);

// Decodes the code point at text[pos], advancing pos. Ill-formed bytes
// decode as U+FFFD, one byte at a time.
char32_t decode_utf8(std::string_view text, size_t& pos);
void append_utf8(std::string& out, char32_t c);

// The number of code points (ill-formed bytes count one each).
size_t utf8_length(std::string_view text);

// The first n code points of the text (ill-formed bytes count one each).
std::string_view first_chars(std::string_view text, size_t n);

}  // namespace qmr
