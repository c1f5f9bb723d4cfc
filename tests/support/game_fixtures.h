// Game and update folders on disk as the port expects them, for tests and
// benchmarks. The multi-gigabyte archives are sparse files of their exact
// sizes, so a complete release costs a few kilobytes of disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "launcher/files/game_files.h"

namespace qmr::test {

namespace fs = std::filesystem;

inline constexpr std::string_view SELF_SIGNATURE{"\x4F\x15\x3D\x1D", 4};
inline constexpr std::string_view ELF_SIGNATURE{"\x7F" "ELF", 4};

// Size given to archives that have no expected size (the EU ones).
inline constexpr uint64_t EU_ARCHIVE_SIZE = 65536;

// Writes bytes to a file, creating its folder.
void write_bytes(const fs::path& path, std::string_view bytes);

// A file of exactly this size holding no data (a hole), creating its folder.
void write_sparse(const fs::path& path, uint64_t size);

// An executable: the signature, then a hole up to size (when larger).
void write_executable(const fs::path& path, std::string_view first_bytes = SELF_SIGNATURE, uint64_t size = 4096);

// sce_sys/param.sfo of the folder.
void write_param_sfo(const fs::path& folder, std::string_view title_id, std::string_view app_ver,
                     std::string_view category);

// The three executables the port loads.
void write_executables(const fs::path& folder);

// Each archive at its expected size (EU_ARCHIVE_SIZE when it has none).
void write_archives(const fs::path& folder, std::span<const ArchiveEntry> archives);

// Complete folders of a release, with no problem to report. EU folders get
// the English (UK) and French language archives.
void write_game(const fs::path& folder, Region region);
void write_update(const fs::path& folder, Region region);
void write_game_with_update(const fs::path& folder, Region region);

}  // namespace qmr::test
