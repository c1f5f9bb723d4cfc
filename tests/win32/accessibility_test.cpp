// What a screen reader learns from the real main window and the capture
// dialog, read the way screen readers read it (AccessibleObjectFromWindow),
// and the capture dialog's prompt in a high-contrast scheme.
#include <windows.h>
#include <oleacc.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "base/utf16.h"
#include "launcher/model/help_texts.h"
#include "launcher/win32/pages/capture_dialog.h"
#include "launcher/win32/system/scoped_win.h"
#include "tests/win32/capture_driver.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"

namespace qmr::win32 {
namespace {

struct Accessible {
    std::optional<std::string> name;
    std::optional<std::string> description;
};

Accessible accessible_of(HWND window) {
    ComPtr<IAccessible> object;
    Accessible result;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(object.out()))) ||
        !object)
        return result;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (object->get_accName(self, &text) == S_OK && text) result.name = narrow(text);
    SysFreeString(text);
    text = nullptr;
    if (object->get_accDescription(self, &text) == S_OK && text) result.description = narrow(text);
    SysFreeString(text);
    return result;
}

class AccessibilityTest : public test::LauncherFixture {};

TEST_F(AccessibilityTest, InputsAreNamedByTheirLabelsWords) {
    start();
    struct Case {
        int id;
        const char* name;
        HelpTopic topic;
    };
    const Case cases[] = {
        {ID_GAME_FOLDER, "Game folder", HelpTopic::game_folder},
        {ID_UPDATE_FOLDER, "Update folder", HelpTopic::update_folder},
        {ID_LANGUAGE, "Language", HelpTopic::language},
        {ID_TROPHY_KEY, "Trophy key", HelpTopic::trophy_key},
        {ID_DISPLAY_MODE_LIST, "Display mode", HelpTopic::display_mode},
        {ID_FRAME_CAP_LIST, "Frame-rate limit", HelpTopic::frame_cap},
        {ID_GPU_LIST, "Graphics card", HelpTopic::gpu},
        {ID_VOLUME_SLIDER, "Volume", HelpTopic::volume},
        {ID_BINDINGS_LIST, "Key bindings", HelpTopic::bindings_list},
        {ID_SENSITIVITY_X, "Sensitivity X", HelpTopic::sensitivity_x},
        {ID_SENSITIVITY_Y, "Sensitivity Y", HelpTopic::sensitivity_y},
        {ID_CHANGE_RELEASE_KEY, "Release the mouse", HelpTopic::change_release_key},
    };
    for (const Case& c : cases) {
        const Accessible a = accessible_of(control(c.id));
        EXPECT_EQ(a.name, c.name) << c.id;
        EXPECT_EQ(a.description, std::string(help_text(c.topic))) << c.id;
    }
    // Every Display list has its label's words: the label before it.
    const std::vector<ControlEntry>& entries = w().controls;
    int lists = 0;
    for (size_t i = 1; i < entries.size(); ++i) {
        const int id = GetDlgCtrlID(entries[i].window);
        if (id < 201 || id > 218 || id == ID_GPU_STATUS || id == ID_VOLUME_SLIDER || id == ID_VOLUME_VALUE) continue;
        std::string label = window_text(entries[i - 1].window);
        ASSERT_EQ(label.back(), ':');
        label.pop_back();
        EXPECT_EQ(accessible_of(entries[i].window).name, label);
        ++lists;
    }
    EXPECT_EQ(lists, 11);
    // A button keeps its own text as its name, and is described.
    EXPECT_EQ(accessible_of(control(ID_CHECK)).description, std::string(help_text(HelpTopic::check)));
}

// Screen readers listen for this event; the status lines raise it when
// their text changes.
std::vector<HWND>* live_changes = nullptr;
void CALLBACK on_win_event(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (live_changes && event == EVENT_OBJECT_LIVEREGIONCHANGED && object == OBJID_CLIENT && child == CHILDID_SELF)
        live_changes->push_back(window);
}

TEST_F(AccessibilityTest, StatusChangesAreAnnounced) {
    start();
    std::vector<HWND> changes;
    live_changes = &changes;
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                                         on_win_event, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    command(ID_CHECK);  // no game folder: the page's status line says so
    show_tab(CONTROLS_PAGE);
    command(ID_CHANGE_PRIMARY);  // no row selected: the window's status line says so
    pump_until([&] { return changes.size() >= 2; }, 2000);
    UnhookWinEvent(hook);
    live_changes = nullptr;
    EXPECT_NE(std::find(changes.begin(), changes.end(), control(ID_GAME_STATUS)), changes.end());
    EXPECT_NE(std::find(changes.begin(), changes.end(), control(ID_STATUS)), changes.end());
}

// A scheme with white text on black, as the high-contrast ones have; the
// old colours come back at the end.
class ScopedDarkScheme {
public:
    ScopedDarkScheme() {
        const INT elements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT};
        for (int i = 0; i < 2; ++i) old_[i] = GetSysColor(elements[i]);
        const COLORREF dark[] = {RGB(0, 0, 0), RGB(255, 255, 255)};
        SetSysColors(2, elements, dark);
    }
    ~ScopedDarkScheme() {
        const INT elements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT};
        SetSysColors(2, elements, old_);
    }

private:
    COLORREF old_[2]{};
};

// The prompt's pixels as the screen shows them.
struct PromptPixels {
    size_t text = 0;        // the text colour
    size_t background = 0;  // the window colour
};

PromptPixels prompt_pixels(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    client.bottom -= client.bottom / 4;  // the prompt's part
    MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const ScopedWindowDc screen(nullptr);
    PromptPixels pixels;
    for (LONG y = client.top; y < client.bottom; y += 2)
        for (LONG x = client.left; x < client.right; x += 2) {
            const COLORREF c = GetPixel(screen.get(), x, y);
            if (c == GetSysColor(COLOR_WINDOWTEXT)) ++pixels.text;
            if (c == GetSysColor(COLOR_WINDOW)) ++pixels.background;
        }
    return pixels;
}

TEST_F(AccessibilityTest, CapturePromptIsReadAndShownInADarkScheme) {
    start({"qmr-launcher.exe", "--page", "2"});
    ScopedDarkScheme dark;
    std::optional<std::string> name;
    PromptPixels pixels;
    test::CaptureDriver driver({{[&](HWND dialog) {
                                     name = accessible_of(dialog).name;
                                     RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
                                     test::pump_messages(100);
                                     pixels = prompt_pixels(dialog);
                                 },
                                 test::click_button(ID_CAPTURE_CANCEL)}});
    command(ID_CHANGE_RELEASE_KEY);
    ASSERT_EQ(driver.seen.size(), 1u);
    EXPECT_EQ(name, driver.seen[0].prompt);
    // White text on black: the prompt shows.
    EXPECT_GT(pixels.background, 100u);
    EXPECT_GT(pixels.text, 10u);
}

}  // namespace
}  // namespace qmr::win32
