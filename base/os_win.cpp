/*
 * Implements the system services with the wide-character Win32 calls. Handles used within one
 * function sit in a UniqueHandle, so every early return closes them, while an InputFile keeps its
 * handle as an integer and closes it through the same HandleCloser. Where a function reports
 * failures, GetLastError() is turned into the system's text by system_message(), and this must
 * happen before another call can change the code. Calls that take 32-bit sizes are given large
 * buffers in pieces, and calls that fill a text buffer of unknown length are repeated with a
 * larger one.
 */
#include "base/os.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "base/utf16.h"

namespace qmr::os {

namespace {

// Closes a Win32 handle when it goes out of scope.
struct HandleCloser {
    void operator()(HANDLE h) const {
        // unique_ptr takes only null for empty, but CreateFileW reports failure with
        // INVALID_HANDLE_VALUE, so the closer has to pass over both.
        if (h && h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

std::string system_message(DWORD code) {
    wchar_t* buffer = nullptr;
    // The system allocates the text itself, which is why the pointer's address is passed as the
    // buffer and LocalFree() releases it. Inserts such as %1 are left as they are, since no
    // arguments are given to fill them.
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = n ? std::wstring(buffer, n) : std::wstring();
    if (buffer) LocalFree(buffer);
    // System messages end with a line break, which would spoil a message built around them.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    // A code the system has no text for still gives something to show: 1234567 becomes "Error
    // 1234567".
    if (text.empty()) return "Error " + std::to_string(code);
    return narrow(text);
}

// To be called right after the failed call. In a return statement it runs before the local handles
// are closed, so their closing cannot change the code.
Error last_error() { return Error{system_message(GetLastError())}; }

}  // namespace

std::optional<Path> env_path(const char* name) {
    const std::wstring wname = widen(name);
    // A result of 0 is told apart by the last error alone, so a code left by an earlier call must
    // not be there to mislead.
    SetLastError(ERROR_SUCCESS);
    DWORD n = GetEnvironmentVariableW(wname.c_str(), nullptr, 0);
    if (n == 0) {
        if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
        return Path();
    }
    // The first call counts the ending null and the second does not: for "abc" they return 4 and
    // 3, and the resize drops the spare character.
    std::wstring value(n, L'\0');
    n = GetEnvironmentVariableW(wname.c_str(), value.data(), n);
    value.resize(n);
    return Path(value);
}

void set_env(const char* name, const std::optional<Path>& value) {
    SetEnvironmentVariableW(widen(name).c_str(), value ? value->c_str() : nullptr);
}

Path executable_path() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        // A path that does not fit is cut and fills the whole buffer, so only a smaller count
        // proves that it is complete.
        if (n < buffer.size()) {
            buffer.resize(n);
            return Path(buffer);
        }
        // Doubling from 260 goes through 16640 to 33280, which is past the longest path Windows
        // allows; if that does not fit either, it gives up.
        if (buffer.size() >= 32768) return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string error_text(const std::error_code& ec) {
    // Only codes of the system category are Win32 error codes; the numbers of other categories
    // mean something else and keep their own text.
    if (ec.category() == std::system_category()) return system_message(static_cast<DWORD>(ec.value()));
    return ec.message();
}

Result<std::optional<std::string>> read_file(const Path& path) {
    // Sharing all three kinds of access lets other programs go on writing, renaming or deleting
    // the file while it is read.
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return std::optional<std::string>();
        return Error{system_message(err)};
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) return last_error();
        // Success with no bytes is how ReadFile tells the end of a file.
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    return std::optional<std::string>(std::move(bytes));
}

Result<std::optional<std::string>> read_file_start(const Path& path, size_t max_bytes) {
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return std::optional<std::string>();
        return Error{system_message(err)};
    }
    // Grown as it is read, so a generous limit costs nothing for small files.
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < max_bytes) {
        // The buffer's size bounds this, so the cast to 32 bits loses nothing whatever max_bytes
        // is.
        const DWORD want = static_cast<DWORD>(std::min(sizeof buffer, max_bytes - bytes.size()));
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, want, &got, nullptr)) return last_error();
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    return std::optional<std::string>(std::move(bytes));
}

Result<std::optional<InputFile>> InputFile::open(const Path& path) {
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder cannot be opened, so it comes back as an error
    // and never as an InputFile.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return std::optional<InputFile>();
        return Error{system_message(err)};
    }
    return std::optional<InputFile>(InputFile(reinterpret_cast<intptr_t>(h)));
}

InputFile::InputFile(InputFile&& other) noexcept : handle_(other.handle_) {
    // The object moved from is left with a handle that HandleCloser passes over, so its destructor
    // closes nothing.
    other.handle_ = reinterpret_cast<intptr_t>(INVALID_HANDLE_VALUE);
}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
    if (this != &other) {
        // The handle held until now is closed before it is overwritten, or it would stay open
        // until the process ends.
        HandleCloser{}(reinterpret_cast<HANDLE>(handle_));
        handle_ = other.handle_;
        other.handle_ = reinterpret_cast<intptr_t>(INVALID_HANDLE_VALUE);
    }
    return *this;
}

InputFile::~InputFile() { HandleCloser{}(reinterpret_cast<HANDLE>(handle_)); }

Result<size_t> InputFile::read(char* buffer, size_t size) {
    DWORD got = 0;
    // ReadFile takes a 32-bit count. Without the limit, a size of exactly 4 GiB would be cast to 0
    // and the empty read would look like the end of the file.
    const DWORD want = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
    if (!ReadFile(reinterpret_cast<HANDLE>(handle_), buffer, want, &got, nullptr)) return last_error();
    return static_cast<size_t>(got);
}

Result<size_t> InputFile::read_at(uint64_t offset, char* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        if (offset + done > static_cast<uint64_t>(INT64_MAX)) break;  // beyond any file
        OVERLAPPED at{};
        // The offset goes in as two 32-bit halves: 5 GiB, 0x140000000, becomes Offset 0x40000000
        // and OffsetHigh 1. On a handle opened for plain synchronous use, ReadFile starts there
        // and also moves the current position, so read() would not go on from where it was.
        at.Offset = static_cast<DWORD>(offset + done);
        at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
        DWORD got = 0;
        const DWORD want = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 30));
        if (!ReadFile(reinterpret_cast<HANDLE>(handle_), buffer + done, want, &got, &at)) {
            // With an offset given, reading at or past the end fails with this code instead of
            // succeeding with no bytes. It ends the loop like a read of 0, and what was read
            // before is still returned.
            if (GetLastError() == ERROR_HANDLE_EOF) break;
            return last_error();
        }
        if (got == 0) break;
        done += got;
    }
    return done;
}

Result<uint64_t> InputFile::size() {
    LARGE_INTEGER n{};
    if (!GetFileSizeEx(reinterpret_cast<HANDLE>(handle_), &n)) return last_error();
    return static_cast<uint64_t>(n.QuadPart);
}

Status write_file_flushed(const Path& path, std::string_view bytes) {
    // Sharing nothing keeps other programs from opening the file while it is half written.
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) return last_error();
    size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file.get(), bytes.data() + done, chunk, &written, nullptr)) return last_error();
        // A write that succeeds without taking bytes would repeat forever, so it is made an error.
        if (written == 0) return Error{system_message(ERROR_WRITE_FAULT)};
        done += written;
    }
    if (!FlushFileBuffers(file.get())) return last_error();
    // Released from its owner so that the result of closing can be checked; the owner would ignore
    // it, and must not close the handle a second time.
    HANDLE h = file.release();
    if (!CloseHandle(h)) return last_error();
    return {};
}

void flush_file(const Path& path) {
    // FlushFileBuffers needs a handle with write access, so a read-only file is passed over here.
    // OPEN_EXISTING keeps a missing file from being created.
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() != INVALID_HANDLE_VALUE) FlushFileBuffers(file.get());
}

Status replace_file(const Path& from, const Path& to) {
    // Without MOVEFILE_COPY_ALLOWED a target on another drive is an error, not a slow copy
    // followed by a delete.
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return last_error();
    return {};
}

Status rename_no_replace(const Path& from, const Path& to) {
    // No MOVEFILE_REPLACE_EXISTING and no MOVEFILE_COPY_ALLOWED.
    if (!MoveFileExW(from.c_str(), to.c_str(), 0)) return last_error();
    return {};
}

namespace {

// Called by CopyFileExW with the running total for the file, not the size of the last piece. The
// last argument is the address of the caller's CopiedBytes, which stays valid because the copy
// ends before copy_file() returns.
DWORD CALLBACK tell_copied(LARGE_INTEGER, LARGE_INTEGER transferred, LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD,
                           HANDLE, HANDLE, LPVOID data) {
    (*static_cast<const CopiedBytes*>(data))(static_cast<uint64_t>(transferred.QuadPart));
    // Any other answer would stop the copy or the reports.
    return PROGRESS_CONTINUE;
}

}  // namespace

// An empty callback must not reach tell_copied(), since calling an empty std::function throws;
// that case takes the plain call, whose FALSE allows an existing target to be replaced.
Status copy_file(const Path& from, const Path& to, const CopiedBytes& copied) {
    // Without flags CopyFileExW replaces the target as CopyFileW does; the
    // system calls back after each piece of a large file.
    const BOOL ok = copied ? CopyFileExW(from.c_str(), to.c_str(), tell_copied,
                                         const_cast<CopiedBytes*>(&copied), nullptr, 0)
                           : CopyFileW(from.c_str(), to.c_str(), FALSE);
    if (!ok) return last_error();
    return {};
}

bool is_link(const Path& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return false;
    // Most items end here, without the directory search that is needed to learn the kind of
    // reparse point.
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
    WIN32_FIND_DATAW find;
    HANDLE h = FindFirstFileW(path.c_str(), &find);
    if (h == INVALID_HANDLE_VALUE) return false;
    // Search handles are closed with FindClose(), not CloseHandle(), so this one is not put in a
    // UniqueHandle. The data in find stays readable afterwards.
    FindClose(h);
    // Symbolic links and junctions are name surrogates; other reparse points
    // (deduplicated or cloud files) are ordinary files for us.
    return IsReparseTagNameSurrogate(find.dwReserved0);
}

std::optional<FileId> file_id(const Path& path) {
    // Opened without access rights, following links; folders need backup semantics.
    UniqueHandle h(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (h.get() == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(h.get(), &info)) return std::nullopt;
    const uint64_t index = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    if (index == 0) return std::nullopt;  // a file system without ids
    // The index is unique only within its volume, so the serial number has to go with it.
    return FileId{info.dwVolumeSerialNumber, index};
}

std::optional<uint64_t> modification_time(const Path& path) {
    // Opening the item follows links, as the time of what a link points to counts.
    UniqueHandle h(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (h.get() == INVALID_HANDLE_VALUE) return std::nullopt;
    FILETIME written;
    if (!GetFileTime(h.get(), nullptr, nullptr, &written)) return std::nullopt;
    // A FILETIME already counts 100-ns units since 1601, so joining its two halves is all the
    // conversion there is.
    return (static_cast<uint64_t>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
}

std::optional<Path> canonicalize(const Path& path) {
    UniqueHandle h(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (h.get() == INVALID_HANDLE_VALUE) return std::nullopt;
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        // The handle was opened through the links, so this names the item they lead to. Flags of 0
        // ask for the normalized name with a drive letter.
        const DWORD n = GetFinalPathNameByHandleW(h.get(), buffer.data(),
                                                  static_cast<DWORD>(buffer.size()), 0);
        if (n == 0) return std::nullopt;
        if (n < buffer.size()) {
            buffer.resize(n);
            return Path(buffer);
        }
        // When the buffer is too small, n is the size needed, ending null included, so the next
        // round normally succeeds.
        buffer.resize(n + 1);
    }
}

bool process_alive(uint32_t pid) {
    if (pid == 0) return false;
    // SYNCHRONIZE is the right the wait below needs; the other one is for reading the exit code.
    UniqueHandle h(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, pid));
    if (!h) return false;
    DWORD code = 0;
    if (!GetExitCodeProcess(h.get(), &code)) return false;
    // STILL_ACTIVE is an ordinary number, 259, that a process may also exit with. The wait settles
    // it: a timeout of 0 returns at once, and WAIT_TIMEOUT means that the process has not ended.
    return code == STILL_ACTIVE && WaitForSingleObject(h.get(), 0) == WAIT_TIMEOUT;
}

std::optional<uint64_t> process_start_time(uint32_t pid) {
    if (pid == 0) return std::nullopt;
    UniqueHandle h(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (!h) return std::nullopt;
    // GetProcessTimes needs a place for all four times, though only the first is used.
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(h.get(), &created, &exited, &kernel, &user)) return std::nullopt;
    return (static_cast<uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

Path temp_dir() {
    wchar_t buffer[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, buffer);
    // The count leaves out the ending null, so it is the length of the path itself; 0 means
    // failure, and the current folder is used instead.
    return n ? Path(std::wstring(buffer, n)) : Path(L".");
}

}  // namespace qmr::os
