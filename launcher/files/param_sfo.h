// The PS4 parameter file (sce_sys/param.sfo): the text entries of its index,
// which tell which title, version and kind of package a folder holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace qmr {

struct SfoPair {
    std::string key;    // UTF-8, ill-formed bytes replaced by U+FFFD
    std::string value;  // the text up to its first NUL, sanitised the same way
};

// More entries than this are never examined, so a bogus count cannot make us
// walk millions of index entries.
inline constexpr size_t SFO_MAX_ENTRIES = 256;

// The text entries (formats 0x0004 and 0x0204) in file order; other formats
// are skipped. Fails as a whole when the header, an index entry, a key or a
// text value does not lie inside the bytes. Pure: no file access.
Result<std::vector<SfoPair>> read_param_sfo(std::string_view bytes);

// The value of the first pair whose key matches exactly; empty when none does.
std::string_view sfo_value(const std::vector<SfoPair>& pairs, std::string_view key);

}  // namespace qmr
