/*
 * Hands each operation to std::filesystem and turns its status types into the launcher's own. A
 * directory_iterator keeps the standard iterator in its State and a copy of the current path in
 * entry_. A null state_ means the end, so reaching the last item, an empty folder and an error all
 * come down to having no State.
 */
#include "base/files.h"

#include <filesystem>

namespace qmr::files {

namespace {

namespace stdfs = std::filesystem;

file_status converted(const stdfs::file_status& s) {
    switch (s.type()) {
        case stdfs::file_type::none: return file_status(file_type::none);
        case stdfs::file_type::not_found: return file_status(file_type::not_found);
        case stdfs::file_type::regular: return file_status(file_type::regular);
        case stdfs::file_type::directory: return file_status(file_type::directory);
        case stdfs::file_type::symlink: return file_status(file_type::symlink);
        // Devices, pipes and sockets land here; exists() still counts them as there.
        default: return file_status(file_type::other);
    }
}

}  // namespace

file_status status(const Path& path, std::error_code& ec) { return converted(stdfs::status(path, ec)); }

file_status symlink_status(const Path& path, std::error_code& ec) {
    return converted(stdfs::symlink_status(path, ec));
}

bool exists(const Path& path, std::error_code& ec) { return stdfs::exists(path, ec); }

bool is_directory(const Path& path, std::error_code& ec) { return stdfs::is_directory(path, ec); }

bool is_regular_file(const Path& path, std::error_code& ec) { return stdfs::is_regular_file(path, ec); }

uintmax_t file_size(const Path& path, std::error_code& ec) { return stdfs::file_size(path, ec); }

bool create_directories(const Path& path, std::error_code& ec) { return stdfs::create_directories(path, ec); }

bool remove(const Path& path, std::error_code& ec) { return stdfs::remove(path, ec); }

struct directory_iterator::State {
    stdfs::directory_iterator it;
};

// These are defaulted here, not in the header, because unique_ptr needs the complete State to
// destroy it.
directory_iterator::directory_iterator() noexcept = default;
directory_iterator::directory_iterator(directory_iterator&& other) noexcept = default;
directory_iterator& directory_iterator::operator=(directory_iterator&& other) noexcept = default;
directory_iterator::~directory_iterator() = default;

directory_iterator::directory_iterator(const Path& folder, std::error_code& ec) {
    stdfs::directory_iterator it(folder, ec);
    // For an empty folder state_ stays null, which makes the new iterator equal to a default-made
    // one at once.
    if (ec || it == stdfs::directory_iterator()) return;
    state_ = std::make_unique<State>(State{std::move(it)});
    entry_ = directory_entry(state_->it->path());
}

directory_iterator& directory_iterator::increment(std::error_code& ec) {
    ec.clear();
    if (!state_) return *this;
    state_->it.increment(ec);
    if (ec || state_->it == stdfs::directory_iterator()) {
        // Dropping the State is what makes this iterator compare equal to the end; ec keeps any
        // error from the step.
        state_.reset();
        entry_ = directory_entry();
        return *this;
    }
    entry_ = directory_entry(state_->it->path());
    return *this;
}

}  // namespace qmr::files
