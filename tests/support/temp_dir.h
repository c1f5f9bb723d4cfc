// Test scaffolding: a private folder that is removed afterwards, and
// environment variables restored when a test ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qmr::test {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(std::string_view name) const;

private:
    fs::path path_;
};

// Sets variables for one test and puts the old values back at its end.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void set(const char* name, const fs::path& value);
    void unset(const char* name);

private:
    void remember(const char* name);
    std::vector<std::pair<std::string, std::optional<fs::path>>> saved_;
};

// Writes bytes to a file, creating its folder.
void write_file(const fs::path& path, std::string_view bytes);
std::string read_file(const fs::path& path);
// Writes bytes into an existing file at an offset, past its end too: with
// resize_file, a huge file whose few real bytes lie where a test wants them.
void write_at(const fs::path& path, uint64_t offset, std::string_view bytes);

}  // namespace qmr::test
