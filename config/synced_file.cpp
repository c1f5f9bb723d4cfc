#include "config/synced_file.h"

#include <system_error>
#include <unordered_map>

#include "base/files.h"
#include "base/os.h"
#include "base/path.h"
#include "texts/texts.h"

namespace qmr {

std::optional<FileStamp> file_stamp(const Path& path) {
    std::error_code ec;
    const files::file_status status = files::status(path, ec);
    if (status.type() == files::file_type::not_found) return FileStamp{};
    if (ec) return std::nullopt;
    FileStamp stamp{true, 0, 0};
    if (files::is_regular_file(status)) {
        stamp.size = files::file_size(path, ec);
        if (ec) return std::nullopt;
    }
    const auto modified = os::modification_time(path);
    if (!modified) return std::nullopt;
    stamp.modified = *modified;
    return stamp;
}

Message unreadable_file(const Path& path, const Error& error) {
    return with_field(wrapped(Text::read_failed, "error", error.message), "path", display_path(path));
}

std::vector<KvValue> merged_values(std::vector<KvValue> wanted, const std::vector<KvValue>& before,
                                   const std::vector<KvValue>& there) {
    std::unordered_map<std::string_view, const KvValue*> was;
    std::unordered_map<std::string_view, const KvValue*> now;
    for (const KvValue& entry : before) was.emplace(entry.key, &entry);
    for (const KvValue& entry : there) now.emplace(entry.key, &entry);
    for (KvValue& entry : wanted) {
        const auto old = was.find(entry.key);
        const auto current = now.find(entry.key);
        // Unchanged here: the file's value wins, whoever wrote it.
        if (old != was.end() && current != now.end() && old->second->value == entry.value)
            entry.value = current->second->value;
    }
    return wanted;
}

}  // namespace qmr
