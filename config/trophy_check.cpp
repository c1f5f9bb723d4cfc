// Testing a trophy key against the game's trophy file before it is saved.
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "base/number.h"
#include "base/os.h"
#include "base/path.h"
#include "config/trophy.h"
#include "config/trophy_container.h"
#include "texts/texts.h"

namespace qmr {

namespace {

constexpr size_t NP_ID_SIZE = 12;
constexpr size_t GENERATED_IDS = 100000;
// Candidates handed to the cipher at once: enough for the hardware engine to
// overlap them, small enough to stay on the stack.
constexpr size_t BATCH = 64;

bool is_np_id(const char* p) {
    return std::memcmp(p, "NPWR", 4) == 0 && is_ascii_digit(p[4]) && is_ascii_digit(p[5]) && is_ascii_digit(p[6]) &&
           is_ascii_digit(p[7]) && is_ascii_digit(p[8]) && p[9] == '_' && is_ascii_digit(p[10]) && is_ascii_digit(p[11]);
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

// npbind.dat is scanned through a buffer of this size, a few bytes of each
// piece kept for an id that the next piece completes.
constexpr size_t SCAN_BUFFER = 64 * 1024;
// The game's npbind.dat is a few hundred bytes with the id near its start;
// past this much, a file is not scanned on (a huge one would hold up Save
// key for seconds) and counts as holding no id.
constexpr uint64_t NPBIND_SCAN_LIMIT = 1024 * 1024;

// What the key test needs of a trophy file: whether it is a container, and
// the start of its configuration entry's data (up to 32 bytes).
struct TrophyFileFacts {
    Path path;
    bool container = false;
    std::string config_start;
    bool has_config = false;
};

// The header, table and configuration block of a file; an error when the
// file cannot be read, nothing when it does not exist.
Result<std::optional<TrophyFileFacts>> read_trophy_facts(const Path& path) {
    auto opened = os::InputFile::open(path);
    if (!opened) return opened.error();
    if (!*opened) return std::optional<TrophyFileFacts>();
    os::InputFile& file = **opened;
    const auto entries = read_trophy_table(file);
    if (!entries) return entries.error();
    TrophyFileFacts facts;
    facts.path = path;
    facts.container = !entries->empty();
    if (const TrophyEntryPlace* config = trophy_config_entry(*entries)) {
        facts.has_config = true;
        facts.config_start.resize(static_cast<size_t>(std::min<uint64_t>(config->size, 32)));
        const Result<size_t> got = file.read_at(config->offset, facts.config_start.data(), facts.config_start.size());
        if (!got) return got.error();
        facts.config_start.resize(*got);  // shorter only when the file shrank meanwhile
    }
    return std::optional<TrophyFileFacts>(std::move(facts));
}

// The first trophy file that can be read, in the folders' order.
std::optional<TrophyFileFacts> first_trophy_file(const std::vector<Path>& folders) {
    for (const Path& folder : folders) {
        auto facts = read_trophy_facts(folder / "sce_sys" / "trophy" / "trophy00.trp");
        if (facts && *facts) return std::move(**facts);
    }
    return std::nullopt;
}

// The first id in the start of a file, scanned without holding it whole;
// an error when it cannot be read, nothing when it does not exist.
Result<std::optional<std::optional<std::string>>> np_id_in_file(const Path& path) {
    using Found = std::optional<std::optional<std::string>>;
    auto opened = os::InputFile::open(path);
    if (!opened) return opened.error();
    if (!*opened) return Found();
    const Result<uint64_t> size = (*opened)->size();
    if (!size) return size.error();
    // No larger than the file: a small file costs a small buffer.
    const size_t piece = static_cast<size_t>(std::clamp<uint64_t>(*size, 1, SCAN_BUFFER));
    std::unique_ptr<char[]> buffer(new char[NP_ID_SIZE - 1 + piece]);
    size_t kept = 0;  // the last bytes of the previous piece, at the buffer's start
    for (uint64_t scanned = 0;;) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(piece, NPBIND_SCAN_LIMIT - scanned));
        const Result<size_t> got = want ? (*opened)->read(buffer.get() + kept, want) : Result<size_t>(size_t{0});
        if (!got) return got.error();
        if (*got == 0) return Found(std::optional<std::string>());
        scanned += *got;
        const std::string_view piece(buffer.get(), kept + *got);
        if (auto id = find_np_communication_id(piece)) return Found(std::move(id));
        kept = std::min(piece.size(), NP_ID_SIZE - 1);
        std::memmove(buffer.get(), piece.data() + piece.size() - kept, kept);
    }
}

// The id of the first npbind.dat that can be read, in the folders' order.
std::optional<std::string> first_np_id(const std::vector<Path>& folders) {
    for (const Path& folder : folders) {
        auto found = np_id_in_file(folder / "sce_sys" / "npbind.dat");
        if (found && *found) return std::move(**found);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> find_np_communication_id(std::string_view bytes) {
    if (bytes.size() < NP_ID_SIZE) return std::nullopt;
    const char* const data = bytes.data();
    const size_t last = bytes.size() - NP_ID_SIZE;  // the last place an id can start
    for (size_t i = 0; i <= last; ++i) {
        // Jump to the next "N": files are mostly other bytes.
        const void* n = std::memchr(data + i, 'N', last - i + 1);
        if (!n) break;
        i = static_cast<size_t>(static_cast<const char*>(n) - data);
        if (is_np_id(data + i)) return std::string(bytes.substr(i, NP_ID_SIZE));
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

Status verify_trophy_key(const std::vector<Path>& folders, const TrophyKey& key, AesEngine engine) {
    const std::optional<TrophyFileFacts> trophy_file = first_trophy_file(folders);
    if (!trophy_file) return Error{Message{Text::no_trophy_file}};
    if (!trophy_file->container)
        return Error{Message{Text::not_a_trophy_file, {{"path", display_path(trophy_file->path)}}}};

    // Without a whole first block no id can pass: refuse at once rather
    // than after 100000 tests that cannot succeed.
    const std::optional<FirstBlock> block =
        trophy_file->has_config ? first_block(trophy_file->config_start) : std::nullopt;
    if (!block) return Error{Message{Text::key_does_not_open}};

    const std::optional<std::string> np_id = first_np_id(folders);

    if (np_id && trophy_key_opens(key, *np_id, trophy_file->config_start, engine)) return {};
    // Titles whose npbind.dat lacks the id (or names another one) still
    // have their own id among the generated ones when its suffix is 00.
    if (any_generated_id_opens(key, *block, engine)) return {};
    return Error{Message{Text::key_does_not_open}};
}

}  // namespace qmr
