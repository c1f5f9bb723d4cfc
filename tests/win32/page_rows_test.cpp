// The pages' control tables, read as the builder, the help and the keyboard
// read them: a row that breaks one of these rules shows up here before a
// player meets it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "launcher/win32/pages/controls_page.h"
#include "launcher/win32/pages/display_page.h"
#include "launcher/win32/pages/game_files_page.h"

namespace qmr::win32 {
namespace {

struct PageRows {
    const char* name;
    std::span<const ControlRow> rows;
    IdRange ids;
};

const PageRows PAGES[] = {
    {"Game files", game_files_rows(), GAME_FILES_IDS},
    {"Display", display_rows(), DISPLAY_IDS},
    {"Controls", controls_page_rows(), CONTROLS_PAGE_IDS},
};

bool overlap(const Rect96& a, const Rect96& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(PageRows, EveryRowIsWhole) {
    std::set<int> ids;
    for (const PageRows& page : PAGES) {
        for (const ControlRow& row : page.rows) {
            SCOPED_TRACE(std::string(page.name) + ", id " + std::to_string(row.id));
            if (row.id != -1) {
                EXPECT_TRUE(page.ids.holds(row.id)) << "outside the page's ids";
                EXPECT_TRUE(ids.insert(row.id).second) << "id used twice";
            }
            // Inside the 780 x 600 client area, right of the page's margin.
            EXPECT_GE(row.rect.x, 12);
            EXPECT_LE(row.rect.x + row.rect.width, 780);
            EXPECT_LT(row.rect.y, 520) << "under the status line";
            // Whatever the player can reach or read a label for explains itself.
            if ((row.style & WS_TABSTOP) || row.label) {
                EXPECT_TRUE(row.topic);
            }
            if (row.label) {
                EXPECT_FALSE(overlap(row.label_rect, row.rect));
                EXPECT_LE(row.label_rect.x, row.rect.x) << "a label comes before what it names";
            }
            // Each list answers with its choices; an edit or button with its handler.
            if (row.kind == ControlKind::combo || row.kind == ControlKind::push_button ||
                row.kind == ControlKind::check_box) {
                EXPECT_NE(row.on_command, nullptr);
            }
        }
    }
}

// Every Display list is one setting's values or one of the page's own
// lists, never both, and each list is there once.
TEST(PageRows, DisplayListsAreEachListOnce) {
    std::set<int> lists;
    std::set<const SettingList*> settings;
    for (const ControlRow& row : display_rows()) {
        if (row.kind != ControlKind::combo) continue;
        EXPECT_NE(row.list >= 0, row.setting_list != nullptr) << row.id;
        if (row.list >= 0) {
            EXPECT_TRUE(lists.insert(row.list).second) << row.id;
        }
        if (row.setting_list) {
            EXPECT_TRUE(settings.insert(row.setting_list).second) << row.id;
        }
    }
    EXPECT_EQ(lists.size() + settings.size(), DISPLAY_LIST_COUNT);
}

}  // namespace
}  // namespace qmr::win32
