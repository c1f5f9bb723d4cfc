// Paths stay in the platform's own form (wide on Windows) so names that are
// not valid Unicode survive; these are the only crossings to and from UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qmr {

namespace fs = std::filesystem;

// A path from UTF-8 text. With MinGW, path(std::string) would use the ANSI
// code page, so every conversion from text goes through here.
fs::path path_from_utf8(std::string_view text);

// The path as the player sees it: UTF-8, with anything that is not valid
// Unicode replaced by U+FFFD.
std::string display_path(const fs::path& path);

}  // namespace qmr
