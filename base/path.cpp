/*
 * Works on a single native string: root_name_size and root_end find where the drive and the root's
 * separators stop, and the accessors, joins, compare and the iterator cut around those offsets.
 * The offsets are worked out anew on each call, so an edit to the string leaves none stale in
 * Path. Of the conversions to text, display_path can lose information, while path_to_line escapes
 * what UTF-8 cannot hold and path_from_line undoes it.
 */
#include "base/path.h"

#include <cstdint>
#include <optional>
#include <type_traits>

#include "base/text.h"
#ifdef _WIN32
#include "base/utf16.h"
#endif

namespace qmr {

namespace {

using Char = Path::value_type;
using View = std::basic_string_view<Char>;

bool is_separator(Char c) {
#ifdef _WIN32
    return c == L'\\' || c == L'/';
#else
    return c == '/';
#endif
}

// The parts after the root, split at runs of separators; a separator at the
// end leaves an empty last part, as std::filesystem::path counts it.
class Parts {
public:
    Parts(View text, size_t start) : text_(text), pos_(start), done_(start >= text.size()) {}

    bool next(View& part) {
        if (done_) return false;
        size_t end = pos_;
        while (end < text_.size() && !is_separator(text_[end])) ++end;
        part = text_.substr(pos_, end - pos_);
        if (end == text_.size()) {
            done_ = true;
            return true;
        }
        while (end < text_.size() && is_separator(text_[end])) ++end;
        pos_ = end;  // at the end: one more, empty part
        return true;
    }

private:
    View text_;
    size_t pos_;
    bool done_;
};

int compare_text(View a, View b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

#ifdef _WIN32
Path::Path(std::string_view utf8) : native_(widen(utf8)) {}
#endif

size_t Path::root_name_size() const {
#ifdef _WIN32
    // A drive ("C:"). Like std::filesystem in this standard library, a
    // server ("\\server\share") has none: its path starts with a root
    // directory.
    if (native_.size() >= 2 && native_[1] == L':') return 2;
#endif
    return 0;
}

// The index where the first named part starts. It equals root_name_size() without a root directory
// and native_.size() when nothing follows the root.
size_t Path::root_end() const {
    size_t end = root_name_size();
    while (end < native_.size() && is_separator(native_[end])) ++end;
    return end;
}

bool Path::is_absolute() const {
#ifdef _WIN32
    return has_root_name() && has_root_directory();
#else
    return has_root_directory();
#endif
}

Path Path::root_name() const { return Path(native_.substr(0, root_name_size())); }

Path Path::root_directory() const {
    const size_t name = root_name_size();
    return root_end() != name ? Path(native_.substr(name, 1)) : Path();
}

Path Path::root_path() const {
    const size_t name = root_name_size();
    return Path(native_.substr(0, root_end() != name ? name + 1 : name));
}

Path Path::relative_path() const { return Path(native_.substr(root_end())); }

Path Path::parent_path() const {
    const size_t start = root_end();
    // A bare root, or an empty path, is its own parent, so a loop that climbs must stop when the
    // path no longer changes.
    if (start == native_.size()) return *this;
    // For "/a//b" the first loop drops "b" and the second the separators before it, leaving "/a".
    // For "a/b/" the first has nothing to drop: "a/b".
    size_t end = native_.size();
    while (end > start && !is_separator(native_[end - 1])) --end;
    while (end > start && is_separator(native_[end - 1])) --end;
    // Down to the root: its directory is one separator however many stand.
    return end == start ? root_path() : Path(native_.substr(0, end));
}

Path Path::filename() const {
    const size_t start = root_end();
    size_t begin = native_.size();
    while (begin > start && !is_separator(native_[begin - 1])) --begin;
    return Path(native_.substr(begin));
}

namespace {

// Where the extension of a file name starts; its end when it has none.
size_t extension_start(View name) {
    const auto dot = static_cast<Char>('.');
    if ((name.size() == 1 && name[0] == dot) || (name.size() == 2 && name[0] == dot && name[1] == dot))
        return name.size();
    const size_t at = name.rfind(dot);
    // A dot in front starts no extension: ".profile" is all stem. Otherwise the last dot counts,
    // so "a.tar.gz" yields ".gz" and "a." yields ".".
    return at == View::npos || at == 0 ? name.size() : at;
}

}  // namespace

Path Path::stem() const {
    const Path name = filename();
    return Path(name.native_.substr(0, extension_start(name.native_)));
}

Path Path::extension() const {
    const Path name = filename();
    return Path(name.native_.substr(extension_start(name.native_)));
}

// On Windows "C:\a" joined with "D:b" becomes "D:b", with "\b" becomes "C:\b" and with "C:b"
// becomes "C:\a\b". Drive names are compared by code unit, so "c:" and "C:" differ.
Path& Path::operator/=(const Path& other) {
    if (other.is_absolute() || (other.has_root_name() && other.root_name().native_ != root_name().native_)) {
        native_ = other.native_;
        return *this;
    }
    if (other.has_root_directory()) {
        native_.resize(root_name_size());
    } else if (has_filename() || (!has_root_directory() && is_absolute())) {
        // Not reached without a name at the end: "a/" and "b" make "a/b", and on Windows "C:" and
        // "b" make "C:b".
        native_ += preferred_separator;
    }
    native_.append(other.native_, other.root_name_size());
    return *this;
}

Path& Path::replace_extension(const Path& extension) {
    // Measured before the string is cut. The extension is the tail of the string, so "a.txt" with
    // "md" becomes "a.md".
    const size_t old = this->extension().native_.size();
    native_.resize(native_.size() - old);
    if (!extension.empty() && extension.native_[0] != static_cast<Char>('.')) native_ += static_cast<Char>('.');
    native_ += extension.native_;
    return *this;
}

Path& Path::remove_filename() {
    native_.resize(native_.size() - filename().native_.size());
    return *this;
}

Path& Path::replace_filename(const Path& filename) {
    // Leaves the separator, so the join adds none: "a/b" becomes "a/" and then "a/c". An absolute
    // argument replaces the whole path.
    remove_filename();
    return *this /= filename;
}

// Uses views because the accessors build strings, which can throw, and this is noexcept. The order
// differs from that of the plain strings: "a/b" comes before "a-b", as "a" is a prefix of "a-b",
// though '-' sorts below '/'.
int Path::compare(const Path& other) const noexcept {
    const View a = native_;
    const View b = other.native_;
    const size_t a_name = root_name_size();
    const size_t b_name = other.root_name_size();
    if (const int c = compare_text(a.substr(0, a_name), b.substr(0, b_name)); c != 0) return c;
    const size_t a_root = root_end();
    const size_t b_root = other.root_end();
    const bool a_dir = a_root != a_name;
    const bool b_dir = b_root != b_name;
    if (a_dir != b_dir) return a_dir ? 1 : -1;
    Parts pa(a, a_root);
    Parts pb(b, b_root);
    for (;;) {
        View x, y;
        const bool has_x = pa.next(x);
        const bool has_y = pb.next(y);
        // The path that runs out first sorts first, so "a" comes before "a/", whose last part is
        // empty; the two are not equal.
        if (!has_x || !has_y) return has_x == has_y ? 0 : has_x ? 1 : -1;
        if (const int c = compare_text(x, y); c != 0) return c;
    }
}

// Positions are offsets into the path's string. The end is size + 1 because size itself stands for
// the empty part after a closing separator: "/a/" goes through 0, 1, 3 and 4. The path must
// outlive the iterator and keep its text meanwhile.
void Path::iterator::load(size_t at) {
    const string_type& s = path_->native_;
    const size_t done = s.size() + 1;
    at_ = at;
    part_.clear();
    if (at >= done || s.empty()) {
        at_ = next_ = done;
        return;
    }
    const size_t name = path_->root_name_size();
    const size_t root = path_->root_end();
    if (at == 0 && name != 0) {
        part_.native_ = s.substr(0, name);
        next_ = name < s.size() ? name : done;
    } else if (at == name && root != name) {
        part_.native_ = s.substr(name, 1);
        next_ = root < s.size() ? root : done;
    } else if (at == s.size()) {
        next_ = done;  // the empty part after a separator at the end
    } else {
        size_t end = at;
        while (end < s.size() && !is_separator(s[end])) ++end;
        part_.native_ = s.substr(at, end - at);
        size_t after = end;
        while (after < s.size() && is_separator(s[after])) ++after;
        next_ = end == s.size() ? done : after;
    }
}

Path path_from_utf8(std::string_view text) {
#ifdef _WIN32
    return Path(widen(text));
#else
    return Path(std::string(text));
#endif
}

std::string display_path(const Path& path) {
#ifdef _WIN32
    return narrow(path.native());
#else
    return sanitize_utf8(path.native());
#endif
}

namespace {

constexpr char HEX[] = "0123456789ABCDEF";

// Takes 2 or 4 digits, highest first: 0x25 becomes %25 and 0xD800 becomes %uD800. The 'u' is no
// hexadecimal digit, which keeps the two forms apart.
void append_escape(std::string& out, uint32_t unit, int digits) {
    out += '%';
    if (digits == 4) out += 'u';
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += HEX[(unit >> shift) & 0xF];
}

// Leaving out '%' makes each '%' in the output the start of an escape; line breaks fall below
// 0x20, which keeps the output on one line.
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

std::string path_to_line(const Path& path) {
    const auto& s = path.native();
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const uint32_t unit = static_cast<std::make_unsigned_t<Path::value_type>>(s[i]);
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
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (static_cast<uint32_t>(s[i + 1]) - 0xDC00));
            i += 2;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // append_utf8 would turn a lone surrogate into U+FFFD, and the name could not be
            // restored.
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

// A '%' that starts no complete escape in capital digits is copied as ordinary text, so "100%" and
// "%e9" read as they stand.
Path path_from_line(std::string_view line) {
    Path::string_type out;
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
                out += static_cast<Path::value_type>(*unit);
                i += 3;
                continue;
            }
        }
#ifdef _WIN32
        const char32_t c = decode_utf8(line, i);
        if (c >= 0x10000) {
            // The reverse of the pairing in path_to_line: 0x1F600 leaves 0xF600, split into 0x3D
            // and 0x200, hence D83D DE00.
            out += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<wchar_t>(c);
        }
#else
        out += line[i++];
#endif
    }
    return Path(std::move(out));
}

}  // namespace qmr
