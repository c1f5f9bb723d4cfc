#include "launcher/files/game_files.h"

#include <span>
#include <system_error>

#include "base/file_query.h"
#include "base/files.h"
#include "base/os.h"
#include "base/path.h"
#include "config/languages.h"
#include "texts/texts.h"
#include "launcher/files/param_sfo.h"

namespace qmr {

namespace {

// A real param.sfo is a few kilobytes. Anything this large is not one, and
// reading it whole could exhaust the memory of the launcher.
constexpr size_t PARAM_SFO_READ_LIMIT = 1u << 20;

constexpr std::string_view PARAM_SFO_NAME = "sce_sys\\param.sfo";

// Joins a name written with forward slashes one part at a time, so the result
// stays valid under a \\?\ prefix, where Windows does not turn / into \.
Path join(const Path& folder, std::string_view relative) {
    Path result = folder;
    while (!relative.empty()) {
        const size_t slash = relative.find('/');
        result /= path_from_utf8(relative.substr(0, slash));
        if (slash == std::string_view::npos) break;
        relative.remove_prefix(slash + 1);
    }
    return result;
}

// A file's size; nothing when it cannot be measured (missing, unreadable, a folder).
std::optional<uint64_t> measured_size(const Path& path) {
    std::error_code ec;
    const uintmax_t size = files::file_size(path, ec);
    if (ec) return std::nullopt;
    return static_cast<uint64_t>(size);
}

bool is_executable_signature(std::string_view first) {
    // A fake-signed SELF as the dumping tools leave it, or a plain ELF.
    return first == std::string_view("\x4F\x15\x3D\x1D", 4) || first == std::string_view("\x7F" "ELF", 4);
}

void check_executables(const Path& folder, std::vector<Message>& problems) {
    for (std::string_view name : EXECUTABLES) {
        // Any failure to open counts as missing, as the player can do the same about both.
        const auto first = os::read_file_start(join(folder, name), 4);
        if (!first || !*first || (*first)->size() < 4) {
            problems.push_back({Text::file_missing, {{"name", std::string(name)}}});
        } else if (!is_executable_signature(**first)) {
            problems.push_back({Text::not_decrypted, {{"name", std::string(name)}}});
        }
    }
}

void check_archives(const Path& folder, std::span<const ArchiveEntry> archives, std::vector<Message>& problems) {
    for (const ArchiveEntry& archive : archives) {
        const std::string_view name = archive.name;
        const std::optional<uint64_t> size = measured_size(folder / path_from_utf8(archive.name));
        if (!size) {
            problems.push_back({Text::file_missing, {{"name", std::string(name)}}});
        } else if (archive.size != 0 && *size != archive.size) {
            problems.push_back({Text::archive_wrong_size,
                                {{"name", std::string(name)},
                                 {"size", std::to_string(*size)},
                                 {"expected", std::to_string(archive.size)}},
                                *size});
        } else if (archive.size == 0 && *size == 0) {
            problems.push_back({Text::archive_empty, {{"name", std::string(name)}, {"size", "0"}}, *size});
        }
    }
}

Message not_quillmoor() {
    return {Text::not_quillmoor,
            {{"version", std::string(GAME_VERSION)},
             {"update", std::string(UPDATE_VERSION)},
             {"us_title", std::string(US_TITLE_ID)},
             {"eu_title", std::string(EU_TITLE_ID)}}};
}

// The kind from the version keys, for a folder of one of the two titles.
FolderKind kind_from_version(const Path& folder, std::string_view version, std::string_view category) {
    if (version == GAME_VERSION && category == GAME_CATEGORY) {
        const bool update_copied_over = measured_size(folder / "eboot.bin") == UPDATE_EBOOT_SIZE &&
                                        exists_at(folder / "velko_bootp.psarc");
        return update_copied_over ? FolderKind::GameWithUpdate : FolderKind::BaseGame;
    }
    if (version == UPDATE_VERSION && category == UPDATE_CATEGORY)
        return exists_at(folder / "velko_boot.psarc") ? FolderKind::GameWithUpdate : FolderKind::UpdateOnly;
    return FolderKind::NotRecognised;
}

}  // namespace

std::string_view region_name(Region region) {
    switch (region) {
        case Region::US: return "US";
        case Region::EU: return "EU";
        case Region::None: break;
    }
    return {};
}

std::vector<LanguageFound> languages_present(const Path& folder, std::string_view suffix) {
    std::vector<LanguageFound> found;
    for (size_t index = 0; index < LANGUAGES.size(); ++index) {
        const Language& language = LANGUAGES[index];
        for (uint8_t i = 0; i < language.code_count; ++i) {
            const std::string_view code = language.codes[i].code;
            const std::string name = "velko_" + std::string(code) + std::string(suffix) + ".psarc";
            if (exists_at(folder / path_from_utf8(name))) {
                found.push_back(LanguageFound{index, code});
                break;
            }
        }
    }
    return found;
}

namespace {

// The parameter file says what the folder holds. Without one, an eboot.bin
// still shows that the player meant this as a game folder, and says so.
std::optional<std::vector<SfoPair>> read_parameters(const Path& folder, GameCheck& check) {
    const auto sfo = os::read_file_start(folder / "sce_sys" / "param.sfo", PARAM_SFO_READ_LIMIT + 1);
    if (!sfo || !*sfo) {
        if (exists_at(folder / "eboot.bin")) {
            check.kind = FolderKind::NotRecognised;
            check.problems.push_back({Text::file_missing, {{"name", std::string(PARAM_SFO_NAME)}}});
        }
        return std::nullopt;
    }
    const std::string& bytes = **sfo;
    auto pairs = bytes.size() > PARAM_SFO_READ_LIMIT ? Result<std::vector<SfoPair>>(Error{"too large"})
                                                      : read_param_sfo(bytes);
    if (!pairs) {
        check.kind = FolderKind::NotRecognised;
        check.problems.push_back({Text::param_sfo_unreadable, {{"name", std::string(PARAM_SFO_NAME)}}});
        return std::nullopt;
    }
    return std::move(*pairs);
}

// The title tells the region, the version game from update. A folder of
// another title is named by what is wanted, not by what was found: the
// player needs the former.
void recognise(const Path& folder, const std::vector<SfoPair>& pairs, GameCheck& check) {
    const std::string_view title = sfo_value(pairs, "TITLE_ID");
    if (title == US_TITLE_ID) check.region = Region::US;
    if (title == EU_TITLE_ID) check.region = Region::EU;
    check.kind = check.region == Region::None
                     ? FolderKind::NotRecognised
                     : kind_from_version(folder, sfo_value(pairs, "APP_VER"), sfo_value(pairs, "CATEGORY"));
    if (check.kind == FolderKind::NotRecognised) check.problems.push_back(not_quillmoor());
}

// An EU disc carries only some of the languages; it needs at least one.
void check_eu_languages(const Path& folder, bool has_base, GameCheck& check) {
    const std::string_view suffix = has_base ? "" : "p";
    if (languages_present(folder, suffix).empty())
        check.problems.push_back({Text::no_language_archive, {{"suffix", std::string(suffix)}}});
}

// The archives of what the folder holds, by their sizes only.
void check_all_archives(const Path& folder, bool has_base, bool has_update, GameCheck& check) {
    const bool us = check.region == Region::US;
    using Table = std::span<const ArchiveEntry>;
    if (has_base) check_archives(folder, us ? Table(US_BASE_ARCHIVES) : Table(EU_BASE_ARCHIVES), check.problems);
    if (has_update)
        check_archives(folder, us ? Table(US_UPDATE_ARCHIVES) : Table(EU_UPDATE_ARCHIVES), check.problems);
}

}  // namespace

GameCheck inspect_folder(const Path& folder) {
    GameCheck check;
    const auto pairs = read_parameters(folder, check);
    if (!pairs) return check;
    recognise(folder, *pairs, check);
    if (check.kind == FolderKind::NotRecognised) return check;

    const bool has_base = check.kind == FolderKind::BaseGame || check.kind == FolderKind::GameWithUpdate;
    const bool has_update = check.kind == FolderKind::UpdateOnly || check.kind == FolderKind::GameWithUpdate;
    if (check.region == Region::EU) check_eu_languages(folder, has_base, check);
    // The executables, by their first four bytes only.
    check_executables(folder, check.problems);
    check_all_archives(folder, has_base, has_update, check);
    return check;
}

FolderStatus folder_status(const Path& game_folder, const std::optional<Path>& update_folder) {
    const std::string update(UPDATE_VERSION);
    const std::string version(GAME_VERSION);
    std::vector<Message> lines;

    const GameCheck game = inspect_folder(game_folder);
    for (const Message& problem : game.problems) lines.push_back(wrapped(Text::game_folder_problem, "problem", problem));

    switch (game.kind) {
        case FolderKind::BaseGame:
            if (!update_folder) lines.push_back({Text::update_choose_folder, {{"update", update}}});
            break;
        case FolderKind::UpdateOnly:
            lines.push_back({Text::game_folder_holds_update, {{"update", update}, {"version", version}}});
            break;
        case FolderKind::GameWithUpdate:
            if (update_folder) lines.push_back({Text::update_folder_not_needed});
            break;
        case FolderKind::NotRecognised:
            break;
        case FolderKind::NoGameFiles:
            lines.insert(lines.begin(), {Text::game_folder_no_files});
            break;
    }

    // Only a plain game folder needs the update folder, so only then is it looked at.
    if (game.kind == FolderKind::BaseGame && update_folder) {
        const GameCheck patch = inspect_folder(*update_folder);
        for (const Message& problem : patch.problems)
            lines.push_back(wrapped(Text::update_folder_problem, "problem", problem));
        if (patch.kind == FolderKind::BaseGame || patch.kind == FolderKind::GameWithUpdate)
            lines.push_back({Text::update_folder_holds_game, {{"update", update}}});
        else if (patch.kind == FolderKind::NoGameFiles)
            lines.push_back({Text::update_folder_no_files});
        if (game.region != Region::None && patch.region != Region::None && game.region != patch.region)
            lines.push_back({Text::update_other_region,
                             {{"update_region", std::string(region_name(patch.region))},
                              {"game_region", std::string(region_name(game.region))}}});
    }

    FolderStatus status;
    status.complete = lines.empty();
    if (status.complete)
        lines.push_back({Text::folder_ok,
                         {{"region", std::string(region_name(game.region))}, {"version", version}, {"update", update}}});
    status.lines = std::move(lines);
    status.text = worded_lines(status.lines);
    return status;
}

std::string worded_lines(const std::vector<Message>& lines) {
    std::string text;
    for (const Message& line : lines) {
        if (!text.empty()) text += '\n';
        text += words(line);
    }
    return text;
}

}  // namespace qmr
