/*
 * Does the file operations with direct Win32 calls and reports failures as system error codes. The
 * status queries, file_size, create_directories and remove all rest on read_attributes, which
 * either describes the item itself or opens it to describe what a link leads to. Folder listing
 * works apart from that, on a find handle owned by the iterator's State; a null state_ is the end.
 * Calls that may overwrite the last error come after it has been read.
 */
#include "base/files.h"

#include <windows.h>

namespace qmr::files {

namespace {

std::error_code system_error(DWORD code) { return std::error_code(static_cast<int>(code), std::system_category()); }

// These codes mean that the path names nothing: the item, a folder above it, the drive or the
// share is missing, or the name cannot exist. Others, such as access denied, leave open whether
// something is there, so status_of answers none for them.
bool is_not_found(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_DIRECTORY:
            return true;
        default:
            return false;
    }
}

struct Attributes {
    DWORD flags = 0;
    uint64_t size = 0;
};

// What is at the path; following a link at its end opens what it points to.
bool read_attributes(const Path& path, bool follow, Attributes& out, std::error_code& ec) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
        ec = system_error(GetLastError());
        return false;
    }
    out.flags = data.dwFileAttributes;
    // The size comes in two 32-bit halves: high 1 and low 0 make 4294967296 bytes.
    out.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    // Without a reparse point there is nothing to follow, so the item need not be opened.
    if (!follow || !(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        ec.clear();
        return true;
    }
    // No access rights are needed to read attributes; folders need backup
    // semantics to be opened at all.
    HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        ec = system_error(GetLastError());
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const BOOL ok = GetFileInformationByHandle(h, &info);
    // Read before CloseHandle, which may change the last error.
    const DWORD error = GetLastError();
    CloseHandle(h);
    if (!ok) {
        ec = system_error(error);
        return false;
    }
    // The target's values replace those of the link read above.
    out.flags = info.dwFileAttributes;
    out.size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    ec.clear();
    return true;
}

// Leaves ec set even for not_found, so callers to whom absence is no error clear it themselves.
// Whatever is not a folder counts as regular; symlink and other are not produced here.
file_status status_of(const Path& path, bool follow, std::error_code& ec) {
    Attributes a;
    if (!read_attributes(path, follow, a, ec))
        return file_status(is_not_found(static_cast<DWORD>(ec.value())) ? file_type::not_found : file_type::none);
    return file_status(a.flags & FILE_ATTRIBUTE_DIRECTORY ? file_type::directory : file_type::regular);
}

}  // namespace

file_status status(const Path& path, std::error_code& ec) { return status_of(path, true, ec); }

file_status symlink_status(const Path& path, std::error_code& ec) { return status_of(path, false, ec); }

bool exists(const Path& path, std::error_code& ec) {
    const file_status s = status(path, ec);
    if (s.type() == file_type::not_found) ec.clear();
    return exists(s);
}

bool is_directory(const Path& path, std::error_code& ec) { return is_directory(status(path, ec)); }

bool is_regular_file(const Path& path, std::error_code& ec) { return is_regular_file(status(path, ec)); }

uintmax_t file_size(const Path& path, std::error_code& ec) {
    Attributes a;
    if (!read_attributes(path, true, a, ec)) return static_cast<uintmax_t>(-1);
    // The attribute query succeeds for folders too, so they have to be turned away here.
    if (a.flags & FILE_ATTRIBUTE_DIRECTORY) {
        ec = std::make_error_code(std::errc::is_a_directory);
        return static_cast<uintmax_t>(-1);
    }
    return a.size;
}

bool create_directories(const Path& path, std::error_code& ec) {
    if (path.empty()) {
        ec = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    const file_status s = status(path, ec);
    if (is_directory(s)) {
        ec.clear();
        return false;
    }
    if (exists(s)) {
        ec = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    const Path parent = path.parent_path();
    // Missing folders are made from the top down: for "a\b\c" with only "a" there, the inner call
    // makes "a\b" before this one makes "c". The recursion ends at a root or at a name with no
    // parent.
    if (parent != path && path.has_relative_path() && !parent.empty()) {
        create_directories(parent, ec);
        // The result of the inner call is no guide, since false also means the parent was there
        // already; only ec tells failure.
        if (ec) return false;
    }
    if (CreateDirectoryW(path.c_str(), nullptr)) {
        ec.clear();
        return true;
    }
    // Saved first, because the status call below overwrites both ec and the last error. That check
    // also accepts a folder another program made in the meantime.
    const DWORD error = GetLastError();
    // "a\b\" names the folder just made by way of its parent "a\b".
    if (error == ERROR_ALREADY_EXISTS && is_directory(status(path, ec))) {
        ec.clear();
        return false;
    }
    ec = system_error(error);
    return false;
}

bool remove(const Path& path, std::error_code& ec) {
    const file_status s = symlink_status(path, ec);
    if (s.type() == file_type::not_found) {
        ec.clear();
        return false;
    }
    if (ec) return false;
    // A link to a folder carries the directory flag as well, and RemoveDirectoryW then takes away
    // the link, not what it points to.
    if (!(is_directory(s) ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str()))) {
        ec = system_error(GetLastError());
        return false;
    }
    ec.clear();
    return true;
}

// Owns the find handle and closes it when the iterator ends or is destroyed. Each step overwrites
// data, so the current path is copied into entry_.
struct directory_iterator::State {
    Path folder;
    HANDLE find = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW data;

    ~State() {
        if (find != INVALID_HANDLE_VALUE) FindClose(find);
    }
};

namespace {

bool is_dot_or_dot_dot(const wchar_t* name) {
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

}  // namespace

directory_iterator::directory_iterator() noexcept = default;
directory_iterator::directory_iterator(directory_iterator&& other) noexcept = default;
directory_iterator& directory_iterator::operator=(directory_iterator&& other) noexcept = default;
directory_iterator::~directory_iterator() = default;

directory_iterator::directory_iterator(const Path& folder, std::error_code& ec) {
    auto state = std::make_unique<State>();
    // Find data holds bare names, so the folder is kept to build full paths.
    state->folder = folder;
    state->find = FindFirstFileExW((folder / L"*").c_str(), FindExInfoBasic, &state->data, FindExSearchNameMatch,
                                   nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (state->find == INVALID_HANDLE_VALUE) {
        ec = system_error(GetLastError());
        return;
    }
    ec.clear();
    // Must come before increment, which does nothing while state_ is null.
    state_ = std::move(state);
    // The search has already delivered its first item. If that is "." it is skipped by stepping
    // on; a drive's root has no such entries, and its first item is used directly.
    if (is_dot_or_dot_dot(state_->data.cFileName)) {
        increment(ec);
    } else {
        entry_ = directory_entry(state_->folder / state_->data.cFileName);
    }
}

directory_iterator& directory_iterator::increment(std::error_code& ec) {
    ec.clear();
    if (!state_) return *this;
    do {
        if (!FindNextFileW(state_->find, &state_->data)) {
            const DWORD error = GetLastError();
            // Running out of items is the normal end and leaves ec clear; any other failure ends
            // the walk too, but with ec set.
            if (error != ERROR_NO_MORE_FILES) ec = system_error(error);
            state_.reset();
            entry_ = directory_entry();
            return *this;
        }
    } while (is_dot_or_dot_dot(state_->data.cFileName));
    entry_ = directory_entry(state_->folder / state_->data.cFileName);
    return *this;
}

}  // namespace qmr::files
