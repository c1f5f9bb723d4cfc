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

// The path as one line of UTF-8 text that path_from_line turns back into the
// very same path, for files the launcher writes for itself: '%', control
// characters and whatever is not Unicode (a byte on POSIX, an unpaired
// surrogate on Windows) are written as %XX or %uXXXX.
std::string path_to_line(const fs::path& path);
fs::path path_from_line(std::string_view line);

}  // namespace qmr
