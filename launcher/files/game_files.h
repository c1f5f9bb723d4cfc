// Recognising and checking the player's PS4 game and update folders: which
// release and version a folder holds, and whether what the port needs from
// it (executables, data archives of the right sizes, a language) is there.
// Nothing here writes; archives are only measured, never opened.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "texts/message.h"

namespace qmr {

// The releases the port runs.
inline constexpr std::string_view US_TITLE_ID = "CUSA90001";
inline constexpr std::string_view EU_TITLE_ID = "CUSA90002";
inline constexpr std::string_view GAME_VERSION = "01.00";
inline constexpr std::string_view UPDATE_VERSION = "01.03";
inline constexpr std::string_view GAME_CATEGORY = "gd";
inline constexpr std::string_view UPDATE_CATEGORY = "gp";
// The update's eboot.bin; one of this size in a game folder means the update
// was copied over the game.
inline constexpr uint64_t UPDATE_EBOOT_SIZE = 93028655;

enum class Region { None, US, EU };

// "US", "EU", or empty for none.
std::string_view region_name(Region region);

enum class FolderKind {
    BaseGame,        // 01.00 without the update
    UpdateOnly,      // the 01.03 update's files alone
    GameWithUpdate,  // the game with the update copied into the same folder
    NotRecognised,   // another title or version, an unreadable param.sfo, or eboot.bin without it
    NoGameFiles,     // neither a readable param.sfo nor eboot.bin
};

// What one folder holds, and what is wrong with it.
struct GameCheck {
    std::vector<Message> problems;  // without any folder prefix
    FolderKind kind = FolderKind::NoGameFiles;
    Region region = Region::None;
};

// Relative to the folder, with a forward slash; the same text is shown.
inline constexpr std::array<std::string_view, 3> EXECUTABLES{
    "eboot.bin", "sce_module/libc.prx", "sce_module/libSceFios2.prx"};

struct ArchiveEntry {
    std::string_view name;
    uint64_t size;  // 0: no expected size
};

inline constexpr std::array<ArchiveEntry, 8> US_BASE_ARCHIVES{{
    {"velko_001.psarc", 6216761600},
    {"velko_002.psarc", 5743801247},
    {"velko_003.psarc", 7238353034},
    {"velko_boot.psarc", 2903783755},
    {"velko_enu.psarc", 296510720},
    {"velko_esl.psarc", 286613248},
    {"velko_frc.psarc", 288351232},
    {"velko_ptb.psarc", 288843008},
}};

inline constexpr std::array<ArchiveEntry, 8> US_UPDATE_ARCHIVES{{
    {"velko_001p.psarc", 270074112},
    {"velko_002p.psarc", 301924608},
    {"velko_003p.psarc", 528810240},
    {"velko_bootp.psarc", 547745304},
    {"velko_enup.psarc", 485213},
    {"velko_eslp.psarc", 275172},
    {"velko_frcp.psarc", 275172},
    {"velko_ptbp.psarc", 275172},
}};

// The EU discs differ in their languages, so their language archives are
// found by languages_present rather than listed, and no sizes are known.
inline constexpr std::array<ArchiveEntry, 4> EU_BASE_ARCHIVES{{
    {"velko_001.psarc", 0},
    {"velko_002.psarc", 0},
    {"velko_003.psarc", 0},
    {"velko_boot.psarc", 0},
}};

inline constexpr std::array<ArchiveEntry, 4> EU_UPDATE_ARCHIVES{{
    {"velko_001p.psarc", 0},
    {"velko_002p.psarc", 0},
    {"velko_003p.psarc", 0},
    {"velko_bootp.psarc", 0},
}};

struct LanguageFound {
    size_t language;        // index into LANGUAGES
    std::string_view code;  // the archive code whose file is there
};

// For each language in LANGUAGES order, the first of its codes for which
// folder/velko_{code}{suffix}.psarc exists; languages without one are left out.
// The suffix is "" for the game's archives and "p" for the update's.
std::vector<LanguageFound> languages_present(const Path& folder, std::string_view suffix);

// Never fails: every file problem becomes a problem text. A folder that does
// not exist is an empty folder.
GameCheck inspect_folder(const Path& folder);

struct FolderStatus {
    bool complete = false;  // true exactly when the one line is the summary
    // The summary, or one line per problem, to be worded in any language.
    std::vector<Message> lines;
    // The lines joined with "\n", worded when the check was made.
    std::string text;
};

// Both folders together: either "Quillmoor ({region}) 01.00 with update 01.03"
// or one line per problem. Pass no update folder when the player left it empty.
FolderStatus folder_status(const Path& game_folder, const std::optional<Path>& update_folder);

// The lines worded in text()'s language, joined with "\n".
std::string worded_lines(const std::vector<Message>& lines);

}  // namespace qmr
