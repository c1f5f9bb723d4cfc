// The one place where UTF-8 meets UTF-16 (Windows builds only).
#pragma once

#include <string>
#include <string_view>

namespace qmr {

// UTF-8 to UTF-16; ill-formed bytes become U+FFFD.
std::wstring widen(std::string_view utf8);

// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string narrow(std::wstring_view utf16);

}  // namespace qmr
