// Testing a trophy key against the game's trophy file before it is saved.
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "base/os.h"
#include "base/path.h"
#include "config/trophy.h"
#include "config/trophy_container.h"

namespace qmr {

namespace {

namespace fs = std::filesystem;

constexpr size_t NP_ID_SIZE = 12;
constexpr size_t GENERATED_IDS = 100000;
// Candidates handed to the cipher at once: enough for the hardware engine to
// overlap them, small enough to stay on the stack.
constexpr size_t BATCH = 64;

const char* const NO_TROPHY_FILE = "No trophy file in the game folders (sce_sys\\trophy\\trophy00.trp).";
const char* const KEY_DOES_NOT_OPEN = "This key does not open the game's trophies.";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_np_id(const char* p) {
    return std::memcmp(p, "NPWR", 4) == 0 && is_digit(p[4]) && is_digit(p[5]) && is_digit(p[6]) &&
           is_digit(p[7]) && is_digit(p[8]) && p[9] == '_' && is_digit(p[10]) && is_digit(p[11]);
}

// The id's 12 ASCII bytes and four zero bytes: what the entry key encrypts.
AesBlock id_block(std::string_view id) {
    AesBlock b{};
    std::memcpy(b.data(), id.data(), std::min(id.size(), NP_ID_SIZE));
    return b;
}

// The configuration is XML; its first block shows one of three openings.
bool is_config_opening(const AesBlock& plain) {
    const auto* p = reinterpret_cast<const char*>(plain.data());
    if (p[0] != '<') return false;
    return std::memcmp(p, "<!--Sce-Np-Troph", 16) == 0 || std::memcmp(p, "<?xml", 5) == 0 ||
           std::memcmp(p, "<trophyconf", 11) == 0;
}

// The first encrypted block of the entry and the one before it, which CBC
// adds to its decryption (the initialisation vector).
struct FirstBlock {
    AesBlock iv;
    AesBlock cipher;
};

std::optional<FirstBlock> first_block(std::string_view data) {
    if (data.size() < 32) return std::nullopt;
    FirstBlock b;
    std::memcpy(b.iv.data(), data.data(), 16);
    std::memcpy(b.cipher.data(), data.data() + 16, 16);
    return b;
}

bool opens(const AesBlock& decrypted, const AesBlock& iv) {
    AesBlock plain;
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = decrypted[i] ^ iv[i];
    return is_config_opening(plain);
}

// Counts "NPWR00000_00" up to "NPWR99999_00" in place.
void next_generated_id(AesBlock& id) {
    for (int i = 8; i >= 4; --i) {
        if (id[i] != '9') {
            ++id[i];
            return;
        }
        id[i] = '0';
    }
}

bool any_generated_id_opens(const TrophyKey& key, const FirstBlock& block, AesEngine engine) {
    AesBlock sources[BATCH];
    AesBlock decrypted[BATCH];
    AesBlock id = id_block("NPWR00000_00");
    for (size_t done = 0; done < GENERATED_IDS;) {
        const size_t n = std::min(BATCH, GENERATED_IDS - done);
        for (size_t i = 0; i < n; ++i) {
            sources[i] = id;
            next_generated_id(id);
        }
        aes_decrypt_under_derived_keys(key, sources, n, block.cipher, decrypted, engine);
        for (size_t i = 0; i < n; ++i) {
            if (opens(decrypted[i], block.iv)) return true;
        }
        done += n;
    }
    return false;
}

// The first file of that name that can be read, in the folders' order.
std::optional<std::pair<fs::path, std::string>> read_first(const std::vector<fs::path>& folders,
                                                           const fs::path& name) {
    for (const fs::path& folder : folders) {
        fs::path path = folder / name;
        auto bytes = os::read_file(path);
        if (bytes.ok() && bytes->has_value()) return std::pair{std::move(path), std::move(**bytes)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> find_np_communication_id(std::string_view bytes) {
    for (size_t i = 0; i + NP_ID_SIZE <= bytes.size(); ++i) {
        if (is_np_id(bytes.data() + i)) return std::string(bytes.substr(i, NP_ID_SIZE));
    }
    return std::nullopt;
}

bool trophy_key_opens(const TrophyKey& key, std::string_view np_id, std::string_view config_data,
                      AesEngine engine) {
    const std::optional<FirstBlock> block = first_block(config_data);
    if (!block) return false;
    const AesBlock source = id_block(np_id);
    AesBlock decrypted;
    aes_decrypt_under_derived_keys(key, &source, 1, block->cipher, &decrypted, engine);
    return opens(decrypted, block->iv);
}

Status verify_trophy_key(const std::vector<fs::path>& folders, const TrophyKey& key, AesEngine engine) {
    const auto trophy_file = read_first(folders, fs::path("sce_sys") / "trophy" / "trophy00.trp");
    if (!trophy_file) return Error{NO_TROPHY_FILE};
    const std::vector<TrophyEntry> entries = read_trophy_container(trophy_file->second);
    if (entries.empty()) return Error{display_path(trophy_file->first) + " is not a trophy file"};

    std::optional<std::string> np_id;
    if (const auto npbind = read_first(folders, fs::path("sce_sys") / "npbind.dat")) {
        np_id = find_np_communication_id(npbind->second);
    }

    const TrophyEntry* config = trophy_config_entry(entries);
    // Without a whole first block no id can pass: refuse at once rather
    // than after 100000 tests that cannot succeed.
    const std::optional<FirstBlock> block = config ? first_block(config->data) : std::nullopt;
    if (!block) return Error{KEY_DOES_NOT_OPEN};

    if (np_id && trophy_key_opens(key, *np_id, config->data, engine)) return {};
    // Titles whose npbind.dat lacks the id (or names another one) still
    // have their own id among the generated ones when its suffix is 00.
    if (any_generated_id_opens(key, *block, engine)) return {};
    return Error{KEY_DOES_NOT_OPEN};
}

}  // namespace qmr
