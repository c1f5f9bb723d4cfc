// The real files from other people's projects, kept beside the project. A
// developer without them skips the tests that read them; CI has them, so
// there a missing folder is a failure, never a quiet skip.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "base/path.h"

#define QMR_REQUIRE_REAL_DATA(path)                                                               \
    do {                                                                                          \
        if (!std::filesystem::exists(path)) {                                                     \
            if (std::getenv("CI")) FAIL() << "no real test files at " << qmr::display_path(path); \
            GTEST_SKIP() << "no real test files at " << qmr::display_path(path);                  \
        }                                                                                         \
    } while (false)
