// The few operating-system services beyond the std::filesystem operations of
// base/files.h, with one implementation for Windows (os_win.cpp) and one for
// POSIX (os_posix.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/path.h"
#include "base/result.h"

namespace qmr::os {

// The value of an environment variable, or nothing when it is unset. An empty
// value is returned as such: some callers treat it differently from unset.
std::optional<Path> env_path(const char* name);

// Sets or, with nothing, removes an environment variable of this process.
void set_env(const char* name, const std::optional<Path>& value);

// The running executable's full path, or empty when it cannot be found.
Path executable_path();

// The system's own text for an error, for messages shown to the player.
std::string error_text(const std::error_code& ec);

// The whole file; nothing when it does not exist. Other failures (no
// access, a folder in the way) carry the system's text.
Result<std::optional<std::string>> read_file(const Path& path);

// At most max_bytes from the start of a file, read without touching the rest
// (for signatures of large files); nothing when it does not exist.
Result<std::optional<std::string>> read_file_start(const Path& path, size_t max_bytes);

// A file open for reading, closed when it goes out of scope. Files the game
// or the player leave behind are read through one of these a piece at a
// time: their size is not ours to choose.
class InputFile {
public:
    // Nothing when the file does not exist; other failures carry the
    // system's text. Others may go on writing or deleting the file.
    static Result<std::optional<InputFile>> open(const Path& path);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // Up to size bytes from the current position; 0 at the end.
    Result<size_t> read(char* buffer, size_t size);
    // Up to size bytes from offset, fewer only at the end of the file. A
    // file is read either at offsets or from its current position, not both.
    Result<size_t> read_at(uint64_t offset, char* buffer, size_t size);
    // The file's size now.
    Result<uint64_t> size();

private:
    explicit InputFile(intptr_t handle) : handle_(handle) {}
    intptr_t handle_;  // a file descriptor, or a Windows HANDLE
};

// Creates or truncates the file, writes all bytes (retrying interrupted
// writes), flushes them to the disk and closes it.
Status write_file_flushed(const Path& path, std::string_view bytes);

// Asks the system to put a file's bytes on the disk now, before the file is
// renamed into place: after a power cut the name then holds the whole file,
// not a file of the right size with nothing in it. Best effort: a file that
// cannot be opened for writing (a read-only one) is left to the system.
void flush_file(const Path& path);

// Renames from over to, replacing an existing file in one step.
Status replace_file(const Path& from, const Path& to);

// Renames a file or folder within one drive. Fails when to exists: nothing
// is replaced, and nothing is copied across drives.
Status rename_no_replace(const Path& from, const Path& to);

// The bytes of one file copied so far, told on the copying thread as the
// copy goes, where the system tells them: Windows does after each piece of a
// large file, Wine 8 and the POSIX build do not at all.
using CopiedBytes = std::function<void(uint64_t copied)>;

// Copies a file with its contents and attributes; an existing target is replaced.
Status copy_file(const Path& from, const Path& to, const CopiedBytes& copied = {});

// A symbolic link, or on Windows a junction or other name-surrogate reparse
// point; examined without following it. False when it cannot be examined.
bool is_link(const Path& path);

// What tells one file or folder from every other on this machine: two paths
// with equal ids name the same item, whatever links lie on the way.
struct FileId {
    uint64_t volume = 0;
    uint64_t index = 0;
    bool operator==(const FileId&) const = default;
};

// The id of what the path names, following links; nothing when it cannot be
// examined or the file system keeps no ids.
std::optional<FileId> file_id(const Path& path);

// Modification time in 100-ns units since 1601-01-01 (UTC), following links.
std::optional<uint64_t> modification_time(const Path& path);

// The system's canonical form (links resolved, absolute); on Windows the
// extended-length form. Nothing when the path cannot be resolved.
std::optional<Path> canonicalize(const Path& path);

// Whether a process with this id is still running.
bool process_alive(uint32_t pid);

// When the process with this id started, in 100-ns units since 1601 (the
// unit of modification_time); nothing when that cannot be had.
std::optional<uint64_t> process_start_time(uint32_t pid);

// The folder for temporary files of tests and tools.
Path temp_dir();

}  // namespace qmr::os
