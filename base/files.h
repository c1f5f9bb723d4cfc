// The std::filesystem operations the launcher uses, for Path, with the same
// names and meaning and without exceptions. On Windows they call the system
// directly (files_win.cpp); the POSIX build hands them to std::filesystem
// (files_posix.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <system_error>

#include "base/path.h"

namespace qmr::files {

enum class file_type { none, not_found, regular, directory, symlink, other };

class file_status {
public:
    explicit file_status(file_type type = file_type::none) : type_(type) {}
    file_type type() const { return type_; }

private:
    file_type type_;
};

inline bool exists(file_status s) { return s.type() != file_type::none && s.type() != file_type::not_found; }
inline bool is_directory(file_status s) { return s.type() == file_type::directory; }
inline bool is_regular_file(file_status s) { return s.type() == file_type::regular; }

// What is at the path, following links. Something absent is not_found and
// sets ec too; anything else that cannot be examined is none. On Windows
// links are not told apart (os::is_link does that).
file_status status(const Path& path, std::error_code& ec);
// The same without following a link at the end of the path.
file_status symlink_status(const Path& path, std::error_code& ec);

// Whether something is there; ec only for failures other than its absence.
bool exists(const Path& path, std::error_code& ec);
bool is_directory(const Path& path, std::error_code& ec);
bool is_regular_file(const Path& path, std::error_code& ec);

// A file's size, following links; an error for a folder or nothing.
uintmax_t file_size(const Path& path, std::error_code& ec);

// Makes the folder and any missing folders above it. True when it made one;
// false, and no error, when the folder is there already.
bool create_directories(const Path& path, std::error_code& ec);

// Deletes a file or an empty folder. False, and no error, when there is none.
bool remove(const Path& path, std::error_code& ec);

// Deletes a file or a folder with everything in it, and returns how many
// items went. A link inside is removed as the link alone, never followed.
// Nothing there is no error. On an error, what could go is gone and ec says
// what stopped it.
uintmax_t remove_all(const Path& path, std::error_code& ec);

class directory_entry {
public:
    directory_entry() = default;
    explicit directory_entry(Path path) : path_(std::move(path)) {}
    const Path& path() const { return path_; }

private:
    Path path_;
};

// The items of a folder (not "." and ".."), in the system's order. A
// default-made iterator is the end.
class directory_iterator {
public:
    directory_iterator() noexcept;
    // An error, and the end, when the folder cannot be read.
    directory_iterator(const Path& folder, std::error_code& ec);
    directory_iterator(directory_iterator&& other) noexcept;
    directory_iterator& operator=(directory_iterator&& other) noexcept;
    ~directory_iterator();

    const directory_entry& operator*() const { return entry_; }
    const directory_entry* operator->() const { return &entry_; }
    // The next item; at the last one or on an error, the end.
    directory_iterator& increment(std::error_code& ec);

    // Equal when both are at the end (or are the same iterator).
    friend bool operator==(const directory_iterator& a, const directory_iterator& b) noexcept {
        return a.state_ == b.state_;
    }

    struct State;

private:
    std::unique_ptr<State> state_;
    directory_entry entry_;
};

}  // namespace qmr::files
