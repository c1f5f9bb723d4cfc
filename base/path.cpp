#include "base/path.h"

#include "base/text.h"
#ifdef _WIN32
#include "base/utf16.h"
#endif

namespace qmr {

fs::path path_from_utf8(std::string_view text) {
#ifdef _WIN32
    return fs::path(widen(text));
#else
    return fs::path(std::string(text));
#endif
}

std::string display_path(const fs::path& path) {
#ifdef _WIN32
    return narrow(path.native());
#else
    return sanitize_utf8(path.native());
#endif
}

}  // namespace qmr
