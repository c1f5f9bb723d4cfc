/*
 * Implements the system services with POSIX calls, std::filesystem and, in a few places, means of
 * Linux itself (/proc, renameat2). Where a function reports failures, it hands back the system's
 * text for them; for the functions that open a file to read, a missing file is no failure but an
 * empty optional. Reads and writes interrupted by a signal are repeated. An InputFile owns its
 * descriptor, with -1 standing for none, so a move hands it over and just one object closes it.
 */
#include "base/os.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qmr::os {

namespace {

Error errno_error(int err) { return Error{std::strerror(err)}; }

// Seconds and nanoseconds since 1970 to 100-ns units since 1601.
constexpr uint64_t EPOCH_DIFFERENCE_100NS = 116444736000000000ULL;

}  // namespace

std::optional<Path> env_path(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return Path(value);
}

void set_env(const char* name, const std::optional<Path>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

Path executable_path() {
    std::error_code ec;
    // The kernel keeps this link pointing at the running program's file.
    Path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? Path() : p;
}

std::string error_text(const std::error_code& ec) { return ec.message(); }

Result<std::optional<std::string>> read_file(const Path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that something on the way to the file is not a folder, so the file cannot
        // exist: the same answer as for a missing one.
        if (errno == ENOENT || errno == ENOTDIR) return std::optional<std::string>();
        return errno_error(errno);
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first, since close() may change errno.
            const int err = errno;
            ::close(fd);
            return errno_error(err);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return std::optional<std::string>(std::move(bytes));
}

Result<std::optional<std::string>> read_file_start(const Path& path, size_t max_bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::optional<std::string>();
        return errno_error(errno);
    }
    // Grown as it is read, so a generous limit costs nothing for small files.
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < max_bytes) {
        // The last read asks only for what is still wanted: with max_bytes 70000, a full first
        // read of 65536 leaves 4464.
        const size_t want = std::min(sizeof buffer, max_bytes - bytes.size());
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return errno_error(err);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return std::optional<std::string>(std::move(bytes));
}

Result<std::optional<InputFile>> InputFile::open(const Path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::optional<InputFile>();
        return errno_error(errno);
    }
    // A folder opens here; on Windows it does not, and it is no file to read.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return errno_error(EISDIR);
    }
    return std::optional<InputFile>(InputFile(fd));
}

InputFile::InputFile(InputFile&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    // Assigning an object to itself must not close the descriptor it goes on using.
    if (this != &other) {
        if (handle_ >= 0) ::close(static_cast<int>(handle_));
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

InputFile::~InputFile() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

Result<size_t> InputFile::read(char* buffer, size_t size) {
    for (;;) {
        const ssize_t n = ::read(static_cast<int>(handle_), buffer, size);
        // One successful read is enough here: fewer bytes than asked for do not mean the end, only
        // 0 does.
        if (n >= 0) return static_cast<size_t>(n);
        if (errno != EINTR) return errno_error(errno);
    }
}

Result<size_t> InputFile::read_at(uint64_t offset, char* buffer, size_t size) {
    size_t done = 0;
    // pread() may give less than asked for, so the loop goes on until the buffer is full or the
    // file ends; this is what makes a short result mean the end. The descriptor's own position
    // does not move.
    while (done < size) {
        // Past this the signed offset would turn negative, and pread() would fail instead of
        // telling the end.
        if (offset + done > static_cast<uint64_t>(INT64_MAX)) break;  // beyond any file
        const ssize_t n = ::pread(static_cast<int>(handle_), buffer + done, size - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno_error(errno);
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

Result<uint64_t> InputFile::size() {
    struct stat st {};
    if (::fstat(static_cast<int>(handle_), &st) != 0) return errno_error(errno);
    return static_cast<uint64_t>(st.st_size);
}

Status write_file_flushed(const Path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return errno_error(errno);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes no bytes counts as an input/output error, as repeating it might never
        // end.
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            return errno_error(err);
        }
        done += static_cast<size_t>(n);
    }
    // write() may only have reached the system's cache, so a disk error can first show here.
    // close() can report a late one too, which is why its result is also checked.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return errno_error(err);
    }
    if (::close(fd) != 0) return errno_error(errno);
    return {};
}

void flush_file(const Path& path) {
    // fsync() needs no write access, so opening for reading is enough and a read-only file is
    // flushed too.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

Status replace_file(const Path& from, const Path& to) {
    // rename() changes what the name stands for in one step: others find the old file or the new
    // one, never a gap.
    if (::rename(from.c_str(), to.c_str()) != 0) return errno_error(errno);
    return {};
}

Status rename_no_replace(const Path& from, const Path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // These two codes can mean that the flag or the call is not supported; any other failure, an
    // existing target among them, is final.
    if (errno != EINVAL && errno != ENOSYS) return errno_error(errno);
    // A file system without the no-replace flag: rename() would replace an
    // empty folder or a file, so look first.
    struct stat st;
    // lstat() does not follow links, so a link that points nowhere also counts as existing.
    if (::lstat(to.c_str(), &st) == 0) return errno_error(EEXIST);
    if (::rename(from.c_str(), to.c_str()) != 0) return errno_error(errno);
    return {};
}

Status copy_file(const Path& from, const Path& to, const CopiedBytes&) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return Error{ec.message()};
    return {};
}

bool is_link(const Path& path) {
    std::error_code ec;
    // When the status cannot be had, its type is not that of a link, so a failure gives false
    // without a look at ec.
    return fs::is_symlink(fs::symlink_status(path, ec));
}

std::optional<FileId> file_id(const Path& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    // Inode numbers repeat from one device to another, so only the pair tells files apart.
    return FileId{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

std::optional<uint64_t> modification_time(const Path& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    const int64_t sec = st.st_mtim.tv_sec;
    const int64_t nsec = st.st_mtim.tv_nsec;
    // One second and 250 ns after 1970 makes 10000002 units, and 116444736010000002 once shifted
    // to 1601. The sum is signed so that times before 1970 come out right too.
    const int64_t units = sec * 10000000LL + nsec / 100;
    return static_cast<uint64_t>(units + static_cast<int64_t>(EPOCH_DIFFERENCE_100NS));
}

std::optional<Path> canonicalize(const Path& path) {
    std::error_code ec;
    // fs::canonical() fails for an item that does not exist, which gives nothing here.
    Path p = fs::canonical(path, ec);
    if (ec) return std::nullopt;
    return p;
}

// Only the Windows build starts or watches the game.
std::optional<uint64_t> process_start_time(uint32_t) { return std::nullopt; }

bool process_alive(uint32_t pid) {
    // Past the largest pid_t the id would turn negative, which kill() reads
    // as a process group (-1: every process), not as this process.
    if (pid == 0 || pid > static_cast<uint32_t>(std::numeric_limits<pid_t>::max())) return false;
    // Signal 0 is not delivered, only checked. EPERM means that the process exists but may not be
    // signalled by us.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

Path temp_dir() {
    std::error_code ec;
    Path p = fs::temp_directory_path(ec);
    return ec ? Path("/tmp") : p;
}

}  // namespace qmr::os
