#include "base/files.h"

#include <vector>

#include "base/os.h"

namespace qmr::files {

uintmax_t remove_all(const Path& path, std::error_code& ec) {
    constexpr uintmax_t FAILED = static_cast<uintmax_t>(-1);
    const file_status s = symlink_status(path, ec);
    if (s.type() == file_type::not_found) {
        ec.clear();
        return 0;
    }
    if (ec) return FAILED;
    uintmax_t count = 0;
    // Windows reports a link to a folder as a folder: os::is_link keeps the
    // walk from going through it into someone else's files.
    if (is_directory(s) && !os::is_link(path)) {
        // The names are gathered first: deleting while a folder is being
        // read may skip items on some file systems.
        std::vector<Path> items;
        for (directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) items.push_back(it->path());
        if (ec) return FAILED;
        for (const Path& item : items) {
            const uintmax_t removed = remove_all(item, ec);
            if (ec) return FAILED;
            count += removed;
        }
    }
    if (!remove(path, ec)) return ec ? FAILED : count;
    return count + 1;
}

}  // namespace qmr::files
