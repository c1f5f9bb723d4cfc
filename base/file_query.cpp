#include "base/file_query.h"

#include <system_error>

namespace qmr {

bool is_file_at(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool is_dir_at(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool exists_at(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && fs::exists(status);
}

bool anything_at(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

}  // namespace qmr
