/*
 * Builds game and update folders from small layers: write_bytes creates the parent folder and
 * replaces the file, write_sparse and write_executable stretch the result to a size, and the
 * release writers combine these with a param.sfo made by game_sfo. The region picks the title id
 * and the archive list. A later write to the same path replaces the earlier one, so the order of
 * calls inside the release writers matters.
 */
#include "tests/support/game_fixtures.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "base/path.h"
#include "tests/support/sfo_writer.h"

namespace qmr::test {

namespace {

std::string_view title_of(Region region) { return region == Region::EU ? EU_TITLE_ID : US_TITLE_ID; }

void write_eu_languages(const fs::path& folder, std::string_view suffix) {
    // With suffix "" this makes velko_ene.psarc, with "p" it makes velko_enep.psarc.
    for (std::string_view code : {"ene", "frf"})
        write_sparse(folder / path_from_utf8("velko_" + std::string(code) + std::string(suffix) + ".psarc"), EU_ARCHIVE_SIZE);
}

}  // namespace

void write_bytes(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open shows here too: its failbit stays set and the write does nothing.
    if (!out) throw std::runtime_error("cannot write fixture file");
}

void write_sparse(const fs::path& path, uint64_t size) {
    // Emptying the file first drops older content, so the resize adds nothing but zeros.
    write_bytes(path, "");
    fs::resize_file(path, size);
}

void write_executable(const fs::path& path, std::string_view first_bytes, uint64_t size) {
    write_bytes(path, first_bytes);
    // Only ever grows the file, since a smaller size would cut into first_bytes. Four bytes and a
    // size of 4096 leave 4092 zeros behind the signature.
    if (size > first_bytes.size()) fs::resize_file(path, size);
}

void write_param_sfo(const fs::path& folder, std::string_view title_id, std::string_view app_ver,
                     std::string_view category) {
    write_bytes(folder / "sce_sys" / "param.sfo", game_sfo(title_id, app_ver, category));
}

void write_executables(const fs::path& folder) {
    write_executable(folder / "eboot.bin");
    write_executable(folder / "sce_module" / "libc.prx", ELF_SIGNATURE);
    write_executable(folder / "sce_module" / "libSceFios2.prx");
}

void write_archives(const fs::path& folder, std::span<const ArchiveEntry> archives) {
    for (const ArchiveEntry& archive : archives)
        write_sparse(folder / path_from_utf8(archive.name), archive.size ? archive.size : EU_ARCHIVE_SIZE);
}

void write_game(const fs::path& folder, Region region) {
    write_param_sfo(folder, title_of(region), GAME_VERSION, GAME_CATEGORY);
    write_executables(folder);
    if (region == Region::EU) {
        write_archives(folder, EU_BASE_ARCHIVES);
        write_eu_languages(folder, "");
    } else {
        write_archives(folder, US_BASE_ARCHIVES);
    }
}

void write_update(const fs::path& folder, Region region) {
    write_param_sfo(folder, title_of(region), UPDATE_VERSION, UPDATE_CATEGORY);
    write_executables(folder);
    // Replaces the default-sized eboot.bin that write_executables has just made, so it must come
    // after that call.
    write_executable(folder / "eboot.bin", SELF_SIGNATURE, UPDATE_EBOOT_SIZE);
    if (region == Region::EU) {
        write_archives(folder, EU_UPDATE_ARCHIVES);
        write_eu_languages(folder, "p");
    } else {
        write_archives(folder, US_UPDATE_ARCHIVES);
    }
}

void write_game_with_update(const fs::path& folder, Region region) {
    // What a player gets by copying the update over the game: the game's
    // param.sfo stays, the update's eboot.bin and archives join it.
    write_game(folder, region);
    write_update(folder, region);
    // write_update has put the update's version and category into param.sfo, so the game's are
    // written again last.
    write_param_sfo(folder, title_of(region), GAME_VERSION, GAME_CATEGORY);
}

}  // namespace qmr::test
