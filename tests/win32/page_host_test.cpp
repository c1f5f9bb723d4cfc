// A page needs nothing of the main window but its host: the Controls page
// built on a plain window through a host of the test's own, its rows'
// handlers run as the window routes them, and what they asked of the host
// read back.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/win32/pages/controls_page.h"
#include "launcher/win32/pages/display_page.h"
#include "launcher/win32/pages/game_files_page.h"
#include "launcher/win32/pages/page_host.h"
#include "texts/texts.h"

namespace qmr::win32 {
namespace {

constexpr wchar_t PARENT_CLASS[] = L"qmr_page_host_test";

// Keeps what the page asked for; message boxes get the test's answer.
class RecordingHost final : public PageHost {
public:
    // A host is built for each case, so from the second one on RegisterClassW fails because the
    // class exists. That result is ignored, as the first registration stays valid for the process.
    // DefWindowProcW does nothing with the controls' WM_COMMAND messages, so a row's handler runs
    // only when a test calls command().
    RecordingHost() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = PARENT_CLASS;
        RegisterClassW(&wc);
        parent_ = CreateWindowExW(0, PARENT_CLASS, L"", WS_OVERLAPPEDWINDOW, 0, 0, 800, 640, nullptr, nullptr,
                                  wc.hInstance, nullptr);
        // Starts from the defaults, so a test has to change something before a reset can show.
        bindings_ = default_bindings();
    }
    // Destroying the parent also destroys the child controls made in build_rows.
    ~RecordingHost() override { DestroyWindow(parent_); }

    // Handlers get references to the host's own members, so their edits are in place when a test
    // reads the same accessor afterwards.
    Settings& settings() override { return settings_; }
    InputConfig& bindings() override { return bindings_; }
    const FolderLayout& layout() const override { return layout_; }
    uint32_t current_page() const override { return CONTROLS_PAGE; }
    uint32_t dpi() const override { return 96; }
    HWND owner() const override { return parent_; }

    void set_status(std::string_view text) override { statuses.emplace_back(text); }
    // Counts the call and reports success without touching a file, so the handlers run here as
    // after a save that worked.
    bool store_settings() override {
        ++settings_saves;
        return true;
    }
    bool store_bindings() override {
        ++bindings_saves;
        return true;
    }
    void files_checked(bool) override {}
    // Returns at once instead of opening a modal box, so the answer must be set before the command
    // runs.
    int message_box(std::string_view text, UINT) override {
        questions.emplace_back(text);
        return answer;
    }
    void refresh_tooltips() override {}
    // Creates the controls at 96 dpi, the value dpi() gives, and uses an empty string for a row
    // without text. A row's label gets no control here.
    void build_rows(int, std::span<const ControlRow> rows) override {
        for (const ControlRow& row : rows)
            create_control({parent_, nullptr, 96}, window_class_of(row.kind), row.text ? text(*row.text) : "",
                           row.style, 0, row.rect, row.id);
    }

    // The handler of the row with this id, as the window calls it.
    void command(int id, int code) {
        // An id that no row has runs nothing, so a case that expects no effect would pass with a
        // wrong id too.
        for (const ControlRow& row : controls_page_rows())
            if (row.id == id) row.on_command(*this, id, code);
    }

    ControlsPage controls;
    int answer = IDOK;
    std::vector<std::string> questions;
    std::vector<std::string> statuses;
    int settings_saves = 0;
    int bindings_saves = 0;

protected:
    GameFilesPage& game_files_page() override { return game_files_; }
    DisplayPage& display_page() override { return display_; }
    // Hands out the same public object the tests pass to build_controls_page, so code that reaches
    // the page through the host finds the one that was built.
    ControlsPage& controls_page() override { return controls; }

private:
    HWND parent_ = nullptr;
    Settings settings_;
    InputConfig bindings_;
    FolderLayout layout_;
    GameFilesPage game_files_;
    DisplayPage display_;
};

TEST(PageHost, ResetBindingsAsksAndSavesThroughTheHost) {
    struct Case {
        const char* name;
        int code;
        int answer;
        bool asked;
        bool reset;
    };
    // The third case would answer OK, so only the notification code can keep its question from
    // being asked.
    const Case cases[] = {
        {"confirmed", BN_CLICKED, IDOK, true, true},
        {"cancelled", BN_CLICKED, IDCANCEL, true, false},
        {"not a click", BN_SETFOCUS, IDOK, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        // Makes the bindings differ from the defaults; otherwise a reset and a cancelled reset
        // would leave the same values. The page is built after this, so its check box starts from
        // the changed value and a confirmed reset must update it.
        host.bindings().mouse_look = !host.bindings().mouse_look;
        build_controls_page(host, host.controls);
        const InputConfig changed = host.bindings();
        host.answer = c.answer;

        host.command(ID_RESET_BINDINGS, c.code);

        EXPECT_EQ(host.questions, c.asked ? std::vector<std::string>{std::string(text(Text::reset_bindings_question))}
                                          : std::vector<std::string>{});
        EXPECT_EQ(host.bindings(), c.reset ? default_bindings() : changed);
        EXPECT_EQ(host.bindings_saves, c.reset ? 1 : 0);
        EXPECT_EQ(host.statuses, c.reset ? std::vector<std::string>{std::string(text(Text::bindings_reset))}
                                         : std::vector<std::string>{});
        EXPECT_EQ(host.settings_saves, 0);
        // The page shows what the host holds.
        EXPECT_EQ(SendMessageW(host.control(ID_MOUSE_LOOK), BM_GETCHECK, 0, 0) == BST_CHECKED,
                  host.bindings().mouse_look);
    }
}

// A handler that reads its control's id gets it from the row.
TEST(PageHost, SensitivityEditsStoreOnlyNumbersInRange) {
    struct Case {
        int id;
        const char* typed;
        bool stored;
    };
    const Case cases[] = {
        {ID_SENSITIVITY_X, "2.5", true},
        {ID_SENSITIVITY_Y, "2.5", true},
        {ID_SENSITIVITY_X, "fast", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
        RecordingHost host;
        build_controls_page(host, host.controls);
        const InputConfig before = host.bindings();
        // Setting the text stores nothing by itself, as the parent ignores the edit's
        // notifications. The EN_KILLFOCUS below makes the handler read it.
        set_window_text(host.control(c.id), c.typed);

        host.command(c.id, EN_KILLFOCUS);

        InputConfig expected = before;
        // The conditional picks the field itself, so the assignment changes just one axis.
        // Comparing the whole config then also catches a value stored in the other axis. 2.5 is
        // exact in binary, so plain equality works.
        if (c.stored) (c.id == ID_SENSITIVITY_X ? expected.mouse_sensitivity_x : expected.mouse_sensitivity_y) = 2.5f;
        EXPECT_EQ(host.bindings(), expected);
        EXPECT_EQ(host.bindings_saves, c.stored ? 1 : 0);
        EXPECT_EQ(host.statuses, c.stored ? std::vector<std::string>{}
                                          : std::vector<std::string>{std::string(text(Text::sensitivity_range))});
        // The edit shows what is stored, in the file's own form.
        const InputConfig& now = host.bindings();
        // For "fast" this means the typed text is gone and the old number is back in the edit.
        EXPECT_EQ(window_text(host.control(c.id)),
                  sensitivity_text(c.id == ID_SENSITIVITY_X ? now.mouse_sensitivity_x : now.mouse_sensitivity_y));
    }
}

}  // namespace
}  // namespace qmr::win32
