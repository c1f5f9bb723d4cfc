// The line layer shared by settings.txt and input.txt: a file is its list of
// lines; pairs are derived on demand so every other line survives a rewrite.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/path.h"
#include "base/result.h"

namespace qmr {

struct KvDocument {
    std::vector<std::string> lines;  // UTF-8, without line terminators
};

struct KvPair {
    std::string key;    // A-Z lower-cased
    std::string value;  // case kept
};

// No settings.txt or input.txt the launcher or the game wrote comes near
// this: the launcher reads no larger one into memory, nor writes over it.
inline constexpr uint64_t MAX_DOCUMENT_BYTES = uint64_t{16} << 20;

// The whole file as lines. A missing file is an empty document; bytes that
// are not UTF-8 give the not_utf8 text ("stream did not contain valid UTF-8"),
// a file larger than max_bytes the too_large text, unread.
Result<KvDocument> read_document(const Path& path, uint64_t max_bytes = UINT64_MAX);

// Splits text held in the program (the templates) by the same rule.
KvDocument document_from_text(std::string_view text);

std::optional<KvPair> parse_pair(std::string_view line);

bool has_pairs(const KvDocument& doc);

// Rewrites the key's first line as "key = value" and drops its other lines;
// appends the line when the key is absent.
void set_value(KvDocument& doc, std::string_view key, std::string_view value);

void remove_key(KvDocument& doc, std::string_view key);

// What a save wants of one key: this value on its line, or no line at all.
struct KvValue {
    std::string key;
    std::optional<std::string> value;  // nothing: remove the key

    bool operator==(const KvValue&) const = default;
};

// The same as set_value (or remove_key, for an entry without a value) for
// each entry in turn, done in one pass over the lines: a save costs one
// reading of the file however many duplicate or long lines it holds.
void set_values(KvDocument& doc, const std::vector<KvValue>& values);

// Lines joined with CR LF, plus a final CR LF.
std::string document_text(const KvDocument& doc);

// Writes path + ".tmp", flushes it, and renames it over the file, so a reader
// (the game at its start) never sees half a file.
Status write_atomically(const Path& path, std::string_view bytes);

}  // namespace qmr
