// Every text of the main window fits its control, in every language of the
// launcher and at 96 and 144 DPI: labels and list entries on one line,
// buttons and check boxes beside their frames, tabs in their strip, column
// headers in their columns, and the texts of the status lines in the lines.
// Every name of a key, mouse button and wheel direction fits wherever the
// Controls page shows it. A translation that does not fit is shortened,
// never the English.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/utf16.h"
#include "config/languages.h"
#include "config/pad_controls.h"
#include "config/input_names.h"
#include "launcher/model/controls_page_model.h"
#include "launcher/model/help_texts.h"
#include "launcher/win32/pages/capture_dialog.h"
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/pages/controls_page.h"
#include "launcher/win32/controls/list_cell_tips.h"
#include "launcher/win32/pages/display_page.h"
#include "launcher/win32/pages/game_files_page.h"
#include "tests/win32/capture_driver.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"
#include "texts/texts.h"

namespace qmr {
namespace {

using win32::scale_to_dpi;

// Texts the status line under the pages shows, without the paths and file
// names some others carry (those are as long as the player's folders).
constexpr Text STATUS_LINE_TEXTS[] = {
    Text::saved,          Text::settings_reset,     Text::game_running,       Text::game_unwatched,
    Text::last_session_abnormal, Text::key_removed, Text::paste_key,          Text::not_a_key,
    Text::key_saved_tested, Text::key_saved_untested, Text::select_action_first, Text::bindings_reset,
    Text::sensitivity_range, Text::overlays_off,
};

std::string class_of(HWND control) {
    wchar_t name[64]{};
    GetClassNameW(control, name, 64);
    return ascii_lower(narrow(name));
}

// Measures texts in a control's own font.
class Ruler {
public:
    explicit Ruler(HWND control) : dc_(GetDC(control)), control_(control) {
        old_ = SelectObject(dc_, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    }
    ~Ruler() {
        SelectObject(dc_, old_);
        ReleaseDC(control_, dc_);
    }
    Ruler(const Ruler&) = delete;
    Ruler& operator=(const Ruler&) = delete;

    int width(const std::string& text) const {
        const std::wstring wide = widen(text);
        RECT r{0, 0, 0, 0};
        DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        return r.right;
    }
    // The size the text takes when it wraps at that width (wider when a
    // word cannot be broken).
    SIZE wrapped(const std::string& text, int wrap_width) const {
        const std::wstring wide = widen(text);
        RECT r{0, 0, wrap_width, 0};
        DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        return {r.right, r.bottom};
    }
    int height(const std::string& text, int wrap_width) const { return wrapped(text, wrap_width).cy; }

private:
    HDC dc_;
    HWND control_;
    HGDIOBJ old_;
};

RECT client(HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    return r;
}

// Every input a binding can hold: the keys by code, the mouse buttons and
// both wheel directions.
std::vector<Binding> every_input() {
    std::vector<Binding> inputs;
    for (int code = 1; code <= 255; ++code) inputs.push_back(Binding::key(static_cast<uint8_t>(code)));
    for (uint8_t button = mouse::left; button <= mouse::x2; ++button) inputs.push_back(Binding::mouse_button(button));
    inputs.push_back(Binding::wheel_up());
    inputs.push_back(Binding::wheel_down());
    return inputs;
}

// What a list view keeps free beside a cell's text, at 96 DPI.
constexpr int CELL_MARGINS_96 = 12;
// Wine draws the lists in its Tahoma 8 pt (scripts/test puts it in the
// prefix), Windows in Segoe UI 9 pt: the names a review saw cut on Windows
// take 93 % of their column and more as Wine measures them, the names it
// did not report 91 % and less. A key name takes at most 92 %.
constexpr int KEY_NAME_SHARE_PERCENT = 92;

class EveryTextFitsTest : public test::LauncherFixture {
protected:
    // The next tests' own texts are English.
    ~EveryTextFitsTest() override { set_ui_language(0); }

    void set_dpi(UINT dpi) {
        if (w().dpi == dpi) return;
        RECT suggested;
        GetWindowRect(main(), &suggested);
        SendMessageW(main(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        ASSERT_EQ(w().dpi, dpi);
    }

    // A new window in each language at 96 and at 144 DPI, checked by check
    // (the language, and where it is for the messages).
    void in_every_language_and_dpi(const std::function<void(size_t, const std::string&)>& check) {
        for (size_t language = 0; language < LANGUAGES.size(); ++language) {
            const std::string name(LANGUAGES[language].setting_name);
            for (const UINT dpi : {96u, 144u}) {
                start({"qmr-launcher.exe", "--language", name});
                set_dpi(dpi);
                check(language, name + " at " + std::to_string(dpi) + " DPI");
            }
        }
    }

    // Every control of the window, on every page, as it is now.
    void expect_controls_fit(const std::string& where) {
        const UINT dpi = w().dpi;
        for (HWND c = GetWindow(main(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            const std::string kind = class_of(c);
            const std::string text = win32::window_text(c);
            const LONG style = GetWindowLongW(c, GWL_STYLE);
            const RECT r = client(c);
            const Ruler ruler(c);
            const std::string what = where + " " + kind + " " + std::to_string(GetDlgCtrlID(c)) + ": " + text;
            if (kind == "button" && !text.empty()) {
                const LONG type = style & BS_TYPEMASK;
                // The frame, the focus rectangle; a check box's box; a group's corner.
                const int frame = type == BS_AUTOCHECKBOX || type == BS_CHECKBOX ? 20 : type == BS_GROUPBOX ? 16 : 8;
                EXPECT_LE(ruler.width(text), r.right - scale_to_dpi(frame, dpi)) << what;
            } else if (kind == "static" && !text.empty() && !(style & SS_ENDELLIPSIS)) {
                const int line = ruler.height("Ag", r.right);
                if (r.bottom < 2 * line) {
                    EXPECT_LE(ruler.width(text), r.right) << what;
                } else {
                    const SIZE size = ruler.wrapped(text, r.right);
                    EXPECT_LE(size.cy, r.bottom) << what;
                    EXPECT_LE(size.cx, r.right) << what;
                }
            } else if (kind == "combobox") {
                const int margins = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi) + 6;
                const LRESULT shown = SendMessageW(c, CB_GETCURSEL, 0, 0);
                const std::vector<std::string> entries = test::combo_items(c);
                if (shown >= 0 && static_cast<size_t>(shown) < entries.size()) {
                    EXPECT_LE(ruler.width(entries[static_cast<size_t>(shown)]), r.right - margins) << what;
                }
                const int dropped = static_cast<int>(SendMessageW(c, CB_GETDROPPEDWIDTH, 0, 0));
                for (const std::string& entry : entries)
                    EXPECT_LE(ruler.width(entry), std::max<int>(dropped, r.right) - margins) << what << entry;
            } else if (kind == "edit") {
                wchar_t cue[256]{};
                SendMessageW(c, EM_GETCUEBANNER, reinterpret_cast<WPARAM>(cue), 256);
                if (cue[0]) {
                    EXPECT_LE(ruler.width(narrow(cue)), r.right - scale_to_dpi(4, dpi)) << what << narrow(cue);
                }
            } else if (kind == "systabcontrol32") {
                const LRESULT count = SendMessageW(c, TCM_GETITEMCOUNT, 0, 0);
                RECT last{};
                SendMessageW(c, TCM_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(&last));
                EXPECT_LE(last.right, r.right) << what;
                EXPECT_EQ(SendMessageW(c, TCM_GETROWCOUNT, 0, 0), 1) << what;
            } else if (kind == "syslistview32") {
                HWND header = reinterpret_cast<HWND>(SendMessageW(c, LVM_GETHEADER, 0, 0));
                const Ruler header_ruler(header);
                const int columns = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
                for (int i = 0; i < columns; ++i) {
                    wchar_t name[128]{};
                    HDITEMW item{};
                    item.mask = HDI_TEXT | HDI_WIDTH;
                    item.pszText = name;
                    item.cchTextMax = 128;
                    SendMessageW(header, HDM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
                    EXPECT_LE(header_ruler.width(narrow(name)), item.cxy - scale_to_dpi(12, dpi)) << what << narrow(name);
                }
            }
        }
    }

    // Every key, mouse-button and wheel name where the Controls page shows
    // it: both bindings columns, the status line after a change (with the
    // widest action beside it) and the release-key text, which shows the
    // names input.txt holds. The notes are expect_cut_cells_show_whole's.
    void expect_key_names_fit(const std::string& where) {
        const UINT dpi = w().dpi;
        HWND list = control(win32::ID_BINDINGS_LIST);
        const Ruler cells(list);
        const auto room = [&](int column) {
            return static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0)) -
                   scale_to_dpi(CELL_MARGINS_96, dpi);
        };
        HWND status = control(win32::ID_STATUS);
        const Ruler status_ruler(status);
        PadControl widest = PadControl::ls_up;
        for (const PadControlRow& row : CONTROLS)
            if (status_ruler.width(std::string(text(row.label_text))) >
                status_ruler.width(std::string(text(control_row(widest).label_text))))
                widest = row.control;
        for (const Binding& input : every_input()) {
            const std::string name = input_display_name(input);
            EXPECT_LE(cells.width(name) * 100, room(1) * KEY_NAME_SHARE_PERCENT) << where << ", Primary: " << name;
            EXPECT_LE(cells.width(name) * 100, room(2) * KEY_NAME_SHARE_PERCENT) << where << ", Secondary: " << name;
            const std::string saved = binding_saved_text(widest, input);
            EXPECT_LE(status_ruler.width(saved), client(status).right) << where << ", status line: " << saved;
        }
        HWND release = control(win32::ID_RELEASE_KEY);
        const Ruler release_ruler(release);
        for (int code = 1; code <= 255; ++code) {
            const std::string name = key_file_name(static_cast<uint8_t>(code));
            EXPECT_LE(release_ruler.width(name), client(release).right) << where << ", release key: " << name;
        }
    }

    // The notes: one naming the longest key and the actions that share it
    // is wider than its column in most languages, "+2 more" in some. A note
    // that does not fit shows whole in a tip when pointed at; a cell that
    // fits keeps the list's own tip, its help. Returns how many notes were
    // cut.
    size_t expect_cut_cells_show_whole(const std::string& where) {
        show_tab(2);
        Binding longest = Binding::wheel_up();
        const Ruler cells(control(win32::ID_BINDINGS_LIST));
        for (const Binding& input : every_input())
            if (cells.width(input_display_name(input)) > cells.width(input_display_name(longest))) longest = input;
        const auto inputs_of = [&](PadControl control) -> std::vector<Binding>& {
            return w().bindings.controls[static_cast<size_t>(control)].inputs;
        };
        for (const PadControl shared : {PadControl::cross, PadControl::circle, PadControl::square})
            inputs_of(shared) = {longest};
        inputs_of(PadControl::touchpad) = {Binding::key(vk::f1 + 12), Binding::key(vk::f1 + 13),
                                           Binding::key(vk::f1 + 14), Binding::key(vk::f1 + 15)};
        win32::refresh_controls_page(w());

        HWND list = control(win32::ID_BINDINGS_LIST);
        const std::string help(help_text(HelpTopic::bindings_list));
        size_t cut_notes = 0;
        struct Cell {
            PadControl row;
            int column;
        };
        for (const Cell c : {Cell{PadControl::cross, 1}, Cell{PadControl::cross, 3}, Cell{PadControl::touchpad, 3}}) {
            const int row = static_cast<int>(c.row);
            SendMessageW(list, LVM_ENSUREVISIBLE, row, FALSE);
            RECT cell{};
            cell.top = c.column;
            cell.left = LVIR_BOUNDS;
            SendMessageW(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
            const POINT middle{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
            SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(middle.x, middle.y));
            const std::optional<std::string> cut = win32::cut_cell_text(list, row, c.column, w().dpi);
            const std::optional<std::string> tip = test::tool_text_at(w().tooltips.window, list, middle);
            const std::string what = where + ", row " + std::to_string(row) + " column " + std::to_string(c.column);
            if (c.column == 1) {
                EXPECT_FALSE(cut) << what << ": " << *cut;
            }
            EXPECT_EQ(tip, cut ? *cut : help) << what;
            cut_notes += cut ? 1 : 0;
        }
        return cut_notes;
    }

    void expect_status_texts_fit(size_t language, const std::string& where) {
        HWND line = control(win32::ID_STATUS);
        const Ruler ruler(line);
        for (const Text id : STATUS_LINE_TEXTS)
            EXPECT_LE(ruler.width(std::string(text_in(language, id))), client(line).right)
                << where << " status line: " << text_in(language, id);
    }
};

TEST_F(EveryTextFitsTest, InEveryLanguageAt96And144Dpi) {
    in_every_language_and_dpi([&](size_t language, const std::string& where) {
        expect_controls_fit(where + ", first start");
        add_complete_game();
        expect_controls_fit(where + ", game checked");
        expect_status_texts_fit(language, where);
    });
}

// The bindings list's columns grow and shrink with the font when the window
// moves to a monitor of another DPI, and come back to their widths.
TEST_F(EveryTextFitsTest, ListColumnsFollowTheDpi) {
    start();
    HWND list = control(win32::ID_BINDINGS_LIST);
    const int widths_96[] = {300, 150, 150, 126};
    for (const UINT dpi : {144u, 120u, 96u}) {
        set_dpi(dpi);
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0), scale_to_dpi(widths_96[column], dpi))
                << column << " at " << dpi;
    }
}

TEST_F(EveryTextFitsTest, EveryKeyNameInEveryLanguageAt96And144Dpi) {
    size_t cut_notes = 0;
    in_every_language_and_dpi([&](size_t, const std::string& where) {
        expect_key_names_fit(where);
        cut_notes += expect_cut_cells_show_whole(where);
    });
    // Most notes of a long key are cut: the tips were shown, not only the help.
    EXPECT_GE(cut_notes, 2u);
}

// The capture dialog: every prompt in the upper three quarters above the
// buttons, no word wider than the dialog, and its buttons' words.
TEST(EveryCaptureTextFits, InEveryLanguage) {
    test::ScopedLauncherManifest manifest;
    HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 800, 640, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(owner, nullptr);
    for (size_t language = 0; language < LANGUAGES.size(); ++language) {
        const ScopedTextLanguage speaking(language);
        const std::string name(LANGUAGES[language].setting_name);
        std::vector<std::string> prompts{std::string(text(Text::release_key_prompt))};
        for (size_t row = 0; row < PAD_CONTROL_COUNT; ++row)
            for (size_t slot = 0; slot < 2; ++slot) prompts.push_back(capture_prompt(static_cast<PadControl>(row), slot));
        bool measured = false;
        test::CaptureDriver driver({{[&](HWND dialog) {
            measured = true;
            // Mirrored like the main window in a right-to-left language.
            EXPECT_EQ((GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, is_right_to_left(language)) << name;
            RECT area{};
            GetClientRect(dialog, &area);
            const int room = area.bottom - area.bottom / 4;
            const Ruler ruler(dialog);
            for (const std::string& prompt : prompts) {
                const SIZE size = ruler.wrapped(prompt, area.right);
                EXPECT_LE(size.cy, room) << name << ": " << prompt;
                EXPECT_LE(size.cx, area.right) << name << ": " << prompt;
            }
            for (const int id : {win32::ID_CAPTURE_CLEAR, win32::ID_CAPTURE_CANCEL}) {
                HWND button = GetDlgItem(dialog, id);
                const Ruler button_ruler(button);
                EXPECT_LE(button_ruler.width(win32::window_text(button)), client(button).right - scale_to_dpi(8, 96))
                    << name << ": " << win32::window_text(button);
            }
        }}});
        win32::capture_input(owner, prompts[1], true);
        EXPECT_TRUE(measured) << name;
    }
    DestroyWindow(owner);
}

}  // namespace
}  // namespace qmr
