#include <gtest/gtest.h>

#include "base/path.h"
#include "launcher/model/game_files_model.h"
#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

// The folder picker opens where the edit points, when that is a folder.
TEST(PickerStart, TheEditsFolderWhenThereIsOne) {
    test::TempDir dir;
    const fs::path folder = dir / "dump";
    fs::create_directories(folder);
    test::write_file(dir / "eboot.bin", "x");
    EXPECT_EQ(picker_start_folder(display_path(folder)), folder);
    // As Check reads it: spaces and quotes around the path.
    EXPECT_EQ(picker_start_folder("  \"" + display_path(folder) + "\" "), folder);
    EXPECT_EQ(picker_start_folder(""), std::nullopt);
    EXPECT_EQ(picker_start_folder("   "), std::nullopt);
    EXPECT_EQ(picker_start_folder(display_path(dir / "missing")), std::nullopt);
    EXPECT_EQ(picker_start_folder(display_path(dir / "eboot.bin")), std::nullopt);  // a file
}

}  // namespace
}  // namespace qmr
