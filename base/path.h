// Paths stay in the platform's own form (wide on Windows) so names that are
// not valid Unicode survive; path_from_utf8 and display_path are the only
// crossings to and from UTF-8.
//
// Path is the launcher's own path type, with the parts of
// std::filesystem::path it uses and the same meaning. The standard one costs
// a static .exe close to 1 MB with MinGW: its code drags in the whole locale
// and stream library. Path converts to and from std::filesystem::path for the
// tests and tools, which can afford the standard library; nothing in the
// launcher converts.
#pragma once

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace qmr {

// For the tests and tools; the launcher itself uses Path and base/files.h.
namespace fs = std::filesystem;

class Path;

// A path from UTF-8 text.
Path path_from_utf8(std::string_view text);

// The path as the player sees it: UTF-8, with anything that is not valid
// Unicode replaced by U+FFFD.
std::string display_path(const Path& path);

template <class P>
concept StdPath = std::same_as<P, std::filesystem::path>;

class Path {
public:
#ifdef _WIN32
    using value_type = wchar_t;
    static constexpr value_type preferred_separator = L'\\';
#else
    using value_type = char;
    static constexpr value_type preferred_separator = '/';
#endif
    using string_type = std::basic_string<value_type>;

    Path() = default;
    Path(string_type native) : native_(std::move(native)) {}
    Path(const value_type* native) : native_(native) {}
    Path(std::basic_string_view<value_type> native) : native_(native) {}
#ifdef _WIN32
    // Narrow text is UTF-8 (names written in the source, text the player
    // typed), not the ANSI code page std::filesystem::path would assume.
    Path(std::string_view utf8);
    Path(const char* utf8) : Path(std::string_view(utf8)) {}
    Path(const std::string& utf8) : Path(std::string_view(utf8)) {}
#endif
    template <StdPath P>
    Path(const P& path) : native_(path.native()) {}
    template <StdPath P>
    operator P() const {
        return P(native_);
    }

    const string_type& native() const noexcept { return native_; }
    const value_type* c_str() const noexcept { return native_.c_str(); }
    bool empty() const noexcept { return native_.empty(); }
    void clear() noexcept { native_.clear(); }

    // The parts, as std::filesystem names them: "C:" "\" "a\b.txt" for
    // C:\a\b.txt; parent "C:\a", filename "b.txt", stem "b", extension ".txt".
    Path root_name() const;
    Path root_directory() const;
    Path root_path() const;
    Path relative_path() const;
    Path parent_path() const;
    Path filename() const;
    Path stem() const;
    Path extension() const;
    bool has_root_name() const { return root_name_size() != 0; }
    bool has_root_directory() const { return root_end() != root_name_size(); }
    bool has_relative_path() const { return root_end() != native_.size(); }
    bool has_parent_path() const { return !parent_path().empty(); }
    bool has_filename() const { return !filename().empty(); }
    bool is_absolute() const;
    bool is_relative() const { return !is_absolute(); }

    // Appends with a separator, or replaces when other is absolute.
    Path& operator/=(const Path& other);
    // Appends the text as it is.
    Path& operator+=(const Path& other) {
        native_ += other.native_;
        return *this;
    }
    Path& replace_extension(const Path& extension = Path());
    Path& replace_filename(const Path& filename);
    Path& remove_filename();

    // Part by part (a separator or two make no difference), each part by its
    // code units.
    int compare(const Path& other) const noexcept;

    // The parts in order: root name, root directory, each name, and an empty
    // one after a separator at the end ("C:", "\", "a", "" for C:\a\).
    class iterator;
    iterator begin() const;
    iterator end() const;

    friend Path operator/(const Path& a, const Path& b) {
        Path joined = a;
        joined /= b;
        return joined;
    }
    friend bool operator==(const Path& a, const Path& b) noexcept { return a.compare(b) == 0; }
    friend std::strong_ordering operator<=>(const Path& a, const Path& b) noexcept { return a.compare(b) <=> 0; }

    // Beside std::filesystem::path, for the tests and tools: each picks its
    // own kind without doubt.
    template <StdPath P>
    friend Path operator/(const Path& a, const P& b) {
        return a / Path(b);
    }
    template <StdPath P>
    friend P operator/(const P& a, const Path& b) {
        return a / P(b);
    }
    template <StdPath P>
    friend bool operator==(const Path& a, const P& b) {
        return a == Path(b);
    }
    template <StdPath P>
    friend std::strong_ordering operator<=>(const Path& a, const P& b) {
        return a <=> Path(b);
    }
    // Writes the display form to a stream: test messages.
    template <class Stream>
        requires requires(Stream& s, const std::string& t) { s << t; }
    friend Stream& operator<<(Stream& s, const Path& path) {
        s << display_path(path);
        return s;
    }

private:
    size_t root_name_size() const;
    // Where the root name and the root directory's separators end.
    size_t root_end() const;

    string_type native_;
};

class Path::iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Path;
    using difference_type = std::ptrdiff_t;
    using pointer = const Path*;
    using reference = const Path&;

    iterator() = default;
    reference operator*() const { return part_; }
    pointer operator->() const { return &part_; }
    iterator& operator++() {
        load(next_);
        return *this;
    }
    iterator operator++(int) {
        iterator old = *this;
        ++*this;
        return old;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a.path_ == b.path_ && a.at_ == b.at_; }

private:
    friend class Path;
    iterator(const Path* path, size_t at) : path_(path) { load(at); }
    void load(size_t at);

    const Path* path_ = nullptr;
    size_t at_ = 0;
    size_t next_ = 0;
    Path part_;
};

inline Path::iterator Path::begin() const { return iterator(this, 0); }
inline Path::iterator Path::end() const { return iterator(this, native_.size() + 1); }

template <StdPath P>
bool operator==(const std::vector<Path>& a, const std::vector<P>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// The path as one line of UTF-8 text that path_from_line turns back into the
// very same path, for files the launcher writes for itself: '%', control
// characters and whatever is not Unicode (a byte on POSIX, an unpaired
// surrogate on Windows) are written as %XX or %uXXXX.
std::string path_to_line(const Path& path);
Path path_from_line(std::string_view line);

}  // namespace qmr
