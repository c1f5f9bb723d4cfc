// The player's PS4 trophy key: how it is pasted, stored in trophy-key.txt
// (which the game reads at its start) and tested against the game's trophy
// file before it is saved.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "base/result.h"
#include "config/aes.h"

namespace qmr {

using TrophyKey = std::array<uint8_t, 16>;

// Finds a key in pasted text or in the key file: a list of sixteen 0xNN
// byte literals, or 32 hex digits, whole or in groups.
std::optional<TrophyKey> parse_trophy_key(std::string_view text);

// 32 upper-case hex digits.
std::string trophy_key_text(const TrophyKey& key);

// The key in user_dir's trophy-key.txt; nothing when the file is missing,
// unreadable, not UTF-8 or holds no key.
std::optional<TrophyKey> load_trophy_key(const Path& user_dir);

// Creates user_dir and writes trophy-key.txt whole: the 32 digits and CR LF,
// the plain form the game reads. A failure carries the system's error text.
Status save_trophy_key(const Path& user_dir, const TrophyKey& key);

// The first "NPWR" + 5 digits + "_" + 2 digits in the bytes (npbind.dat).
std::optional<std::string> find_np_communication_id(std::string_view bytes);

// Whether the key opens the encrypted trophy configuration for this NP
// communication id: its first block must decrypt to an XML opening.
bool trophy_key_opens(const TrophyKey& key, std::string_view np_id, std::string_view config_data,
                      AesEngine engine = aes_default_engine());

// Tests the key against the first readable sce_sys/trophy/trophy00.trp of
// the folders (the update folder comes before the game folder). The error is
// the reason the player is shown after "Trophy key not saved: ". Of the
// trophy file only the header, the entry table and the configuration's first
// block are read, and of npbind.dat its first MiB: files of any size cost
// the same.
Status verify_trophy_key(const std::vector<Path>& folders, const TrophyKey& key,
                         AesEngine engine = aes_default_engine());
// The same for folders held as std::filesystem paths (tests, tools).
template <StdPath P>
Status verify_trophy_key(const std::vector<P>& folders, const TrophyKey& key, AesEngine engine = aes_default_engine()) {
    return verify_trophy_key(std::vector<Path>(folders.begin(), folders.end()), key, engine);
}

}  // namespace qmr
