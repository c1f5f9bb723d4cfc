// The trophy key's text forms and its file.
#include "config/trophy.h"

#include <system_error>

#include "base/files.h"
#include "base/number.h"
#include "base/os.h"
#include "base/text.h"

namespace qmr {

namespace {

constexpr std::string_view KEY_FILE_NAME = "trophy-key.txt";

bool is_ascii_alnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// 32 hex digits, already checked.
TrophyKey key_from_digits(std::string_view digits) {
    TrophyKey key{};
    for (size_t i = 0; i < key.size(); ++i) {
        key[i] = static_cast<uint8_t>(hex_digit_value(digits[2 * i]) << 4 | hex_digit_value(digits[2 * i + 1]));
    }
    return key;
}

// "0x12, 0x34, ..." as code or a hex dump prints it: each prefixed token
// that is a hex number up to 255 is one byte; anything else is skipped.
std::optional<TrophyKey> parse_byte_literals(std::string_view text) {
    TrophyKey key{};
    size_t count = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (!is_ascii_alnum(text[pos])) {
            ++pos;
            continue;
        }
        const size_t start = pos;
        while (pos < text.size() && is_ascii_alnum(text[pos])) ++pos;
        const std::string_view token = text.substr(start, pos - start);
        if (token.size() < 3 || token[0] != '0' || (token[1] != 'x' && token[1] != 'X')) continue;
        std::string_view digits = token.substr(2);
        if (!is_hex_text(digits)) continue;
        while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
        if (digits.size() > 2) continue;  // above 255: skipped, never wrapped
        if (count == key.size()) return std::nullopt;  // a 17th byte
        int value = 0;
        for (char c : digits) value = value << 4 | hex_digit_value(c);
        key[count++] = static_cast<uint8_t>(value);
    }
    if (count != key.size()) return std::nullopt;
    return key;
}

bool is_separator(char32_t c) {
    return is_white_space(c) || c == U'"' || c == U'\'' || c == U',' || c == U'-' || c == U':' ||
           c == U';';
}

std::vector<std::string_view> split_pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t at = pos;
        const char32_t c = decode_utf8(text, pos);
        if (!is_separator(c)) continue;
        if (at > start) pieces.push_back(text.substr(start, at - start));
        start = pos;
    }
    if (pos > start) pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

std::optional<TrophyKey> parse_trophy_key(std::string_view text) {
    if (text.find("0x") != std::string_view::npos || text.find("0X") != std::string_view::npos) {
        return parse_byte_literals(text);
    }
    const std::vector<std::string_view> pieces = split_pieces(text);
    for (std::string_view piece : pieces) {
        if (piece.size() == 32 && is_hex_text(piece)) return key_from_digits(piece);
    }
    // Groups such as "0011 2233 ..." or "00-11-22-...": hex pieces in a row
    // join into one run; the run counts only once it has ended.
    std::string run;
    size_t run_length = 0;
    for (size_t i = 0; i <= pieces.size(); ++i) {
        const bool hex_piece = i < pieces.size() && is_hex_text(pieces[i]);
        if (hex_piece) {
            run_length += pieces[i].size();
            if (run_length <= 32) run += pieces[i];
            continue;
        }
        if (run_length == 32) return key_from_digits(run);
        run.clear();
        run_length = 0;
    }
    return std::nullopt;
}

std::string trophy_key_text(const TrophyKey& key) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(32);
    for (uint8_t b : key) {
        text += DIGITS[b >> 4];
        text += DIGITS[b & 0xF];
    }
    return text;
}

std::optional<TrophyKey> load_trophy_key(const Path& user_dir) {
    // A key is 32 digits and a line end or so: a file far larger is no key,
    // and is not read whole to find that out.
    constexpr size_t MAX_KEY_FILE_BYTES = 64 * 1024;
    auto bytes = os::read_file_start(user_dir / KEY_FILE_NAME, MAX_KEY_FILE_BYTES + 1);
    if (!bytes.ok() || !bytes->has_value() || (*bytes)->size() > MAX_KEY_FILE_BYTES) return std::nullopt;
    const std::string& text = **bytes;
    if (!is_valid_utf8(text)) return std::nullopt;
    return parse_trophy_key(text);
}

Status save_trophy_key(const Path& user_dir, const TrophyKey& key) {
    std::error_code ec;
    files::create_directories(user_dir, ec);
    if (ec) return Error{os::error_text(ec)};
    // Plain text, no temporary file: the game reads exactly this at its start.
    return os::write_file_flushed(user_dir / KEY_FILE_NAME, trophy_key_text(key) + "\r\n");
}

}  // namespace qmr
