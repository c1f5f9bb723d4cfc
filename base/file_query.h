// What is at a path, asked without exceptions. Each question says how it
// treats links and items that cannot be examined, since callers differ.
#pragma once

#include "base/path.h"

namespace qmr {

// Follow links; anything that cannot be examined counts as absent.
bool is_file_at(const Path& path);
bool is_dir_at(const Path& path);
// Follows links: something whose metadata can be read.
bool exists_at(const Path& path);

// Without following links. Anything that cannot be examined for a reason
// other than its absence counts as there: it must not be replaced.
bool anything_at(const Path& path);

}  // namespace qmr
