/*
 * Turns the files:: queries into plain yes or no answers, folding the error code into the result.
 */
#include "base/file_query.h"

#include <system_error>

#include "base/files.h"

namespace qmr {

bool is_file_at(const Path& path) {
    std::error_code ec;
    return files::is_regular_file(path, ec);
}

bool is_dir_at(const Path& path) {
    std::error_code ec;
    return files::is_directory(path, ec);
}

bool exists_at(const Path& path) {
    std::error_code ec;
    const files::file_status status = files::status(path, ec);
    return !ec && files::exists(status);
}

bool anything_at(const Path& path) {
    std::error_code ec;
    // A refused lookup gives none rather than not_found, and so counts as there.
    return files::symlink_status(path, ec).type() != files::file_type::not_found;
}

}  // namespace qmr
