/*
 * Gives tests a folder and environment changes that undo themselves, plus helpers for raw file
 * bytes. TempDir makes its folder on construction and removes it on destruction. ScopedEnv saves a
 * variable's old value before each change and writes the saved values back when it is destroyed.
 */
#include "tests/support/temp_dir.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>

#include "base/os.h"
#include "base/path.h"

namespace qmr::test {

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // Test processes run side by side: a folder another one made is not ours.
    do {
        // create_directory returns false for a folder that exists, and the next round takes a new
        // counter value. Other errors throw, which ends the loop.
        path_ = os::temp_dir() / path_from_utf8("qmr-test-" + std::to_string(stamp) + "-" +
                                                std::to_string(counter++));
    } while (!fs::create_directory(path_));
}

TempDir::~TempDir() {
    // Errors go into ec because an exception leaving a destructor would end the test process.
    std::error_code ec;
    // Tests may leave read-only items behind; make them writable first.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    // The iterator visits what is inside the folder, not the folder itself.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

fs::path TempDir::operator/(std::string_view name) const { return path_ / path_from_utf8(name); }

ScopedEnv::~ScopedEnv() {
    // Newest first: a variable set twice has its original value saved first, so that one must be
    // restored last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) os::set_env(it->first.c_str(), it->second);
}

void ScopedEnv::remember(const char* name) { saved_.emplace_back(name, os::env_path(name)); }

void ScopedEnv::set(const char* name, const fs::path& value) {
    remember(name);
    os::set_env(name, value);
}

void ScopedEnv::unset(const char* name) {
    remember(name);
    os::set_env(name, std::nullopt);
}

void write_file(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void write_at(const fs::path& path, uint64_t offset, std::string_view bytes) {
    // Opening with in and out keeps the existing content; out alone would truncate it.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_file(const fs::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace qmr::test
