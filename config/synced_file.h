// settings.txt and input.txt are written by more than the launcher: the
// game's own PC Settings menu, the player's editor, a second launcher. The
// launcher therefore remembers the values it last read from or wrote to a
// file, and every save applies only what it changed since then to the file
// as it is at that moment, so that nobody else's values are written back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "base/result.h"
#include "config/kv.h"

namespace qmr {

// Enough to tell that a file changed on disk: whether it exists, its size
// and its modification time.
struct FileStamp {
    bool exists = false;
    uint64_t size = 0;
    uint64_t modified = 0;  // 100-ns units since 1601

    bool operator==(const FileStamp&) const = default;
};

// Nothing when the file cannot be examined.
std::optional<FileStamp> file_stamp(const Path& path);

// "Could not read {path}: {error}. Changes are saved when it can be read again."
Message unreadable_file(const Path& path, const Error& error);

// The values of `wanted` that differ from `before` (the launcher's changes);
// every other key takes its value from `there` (the file as it is now).
std::vector<KvValue> merged_values(std::vector<KvValue> wanted, const std::vector<KvValue>& before,
                                   const std::vector<KvValue>& there);

// A format is a struct with
//   using Values = ...;                             the values the launcher holds
//   static Values parse(const KvDocument&);         a document's values over the defaults
//   static std::vector<KvValue> values(const Values&);   what a save writes, key by key
//   static std::string_view template_text();        a fresh file
template <class Format>
class SyncedFile {
public:
    using Values = typename Format::Values;

    struct Loaded {
        Values values;
        // Set when the file exists but could not be read: the values are the
        // defaults, and the file is protected until it can be read again.
        std::optional<Message> problem;
    };

    explicit SyncedFile(Path path = {}) : path_(std::move(path)), base_(Format::parse({})) {}

    const Path& path() const { return path_; }

    // The values at start-up. A missing file gives the defaults silently.
    Loaded load() {
        const auto stamp = file_stamp(path_);
        auto doc = read_document(path_, MAX_DOCUMENT_BYTES);
        if (!doc) {
            stamp_.reset();
            base_ = Format::parse({});
            return {base_, unreadable_file(path_, doc.error())};
        }
        stamp_ = stamp;
        base_ = Format::parse(*doc);
        return {base_, std::nullopt};
    }

    // Writes the launcher's changes into the file as it is now. On success
    // `mine` becomes the file's values; on failure nothing is written and
    // `mine` keeps the changes for the next save.
    Status save(Values& mine) {
        auto doc = read_document(path_, MAX_DOCUMENT_BYTES);
        if (!doc) return doc.error();
        const Values there = Format::parse(*doc);
        const KvDocument merged = merged_document(std::move(*doc), there, mine);
        if (Status written = write_atomically(path_, document_text(merged)); !written) return written;
        stamp_ = file_stamp(path_);
        base_ = Format::parse(merged);
        mine = base_;
        return {};
    }

    // Reads the file again when it changed since it was last read or written
    // (or could not be read then), keeping the changes not yet saved. True
    // when `mine` changed. Nothing is written.
    bool reload(Values& mine) {
        const auto stamp = file_stamp(path_);
        if (stamp_ && stamp == stamp_) return false;
        auto doc = read_document(path_, MAX_DOCUMENT_BYTES);
        if (!doc) return false;
        const Values there = Format::parse(*doc);
        Values merged = Format::parse(merged_document(std::move(*doc), there, mine));
        stamp_ = stamp;
        base_ = there;
        const bool changed = !(merged == mine);
        mine = std::move(merged);
        return changed;
    }

    // The file was moved away (kept as a backup): it now reads as missing.
    void moved_away() {
        stamp_ = file_stamp(path_);
        base_ = Format::parse({});
    }

private:
    // The document a save writes over `disk` (whose values are `there`): the
    // template for a file with no setting in it, then the merged values.
    KvDocument merged_document(KvDocument disk, const Values& there, const Values& mine) const {
        std::vector<KvValue> values = merged_values(Format::values(mine), Format::values(base_), Format::values(there));
        if (!has_pairs(disk)) disk = document_from_text(Format::template_text());
        set_values(disk, values);
        return disk;
    }

    Path path_;
    Values base_;                     // the values last read from or written to the file
    std::optional<FileStamp> stamp_;  // nothing: never read successfully
};

}  // namespace qmr
