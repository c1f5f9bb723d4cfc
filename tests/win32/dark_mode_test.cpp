// Dark mode as the screen shows it. Wine has no dark themes of its own, so
// what shows here is what the launcher paints: every page dark, every text
// readable against what is right behind it, and the switch with Windows.
#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/model/theme.h"
#include "launcher/win32/pages/capture_dialog.h"
#include "launcher/win32/controls/control_kind.h"
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/pages/controls_page.h"
#include "launcher/win32/controls/theme_painter.h"
#include "tests/win32/capture_driver.h"
#include "tests/win32/launcher_fixture.h"
#include "tests/win32/ui_driver.h"
#include "tests/win32/win32_support.h"

namespace qmr::win32 {
namespace {

Rgb rgb_of(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

// A rectangle of the screen, read in one go.
class ScreenPixels {
public:
    explicit ScreenPixels(RECT area) : area_(area) {
        const int width = area.right - area.left, height = area.bottom - area.top;
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        const ScopedWindowDc screen(nullptr);
        HDC memory = CreateCompatibleDC(screen.get());
        HBITMAP bitmap = CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY);
        GdiFlush();
        const auto* raw = static_cast<const uint32_t*>(bits);
        pixels_.reserve(static_cast<size_t>(width) * height);
        for (int i = 0; i < width * height; ++i)
            pixels_.push_back({static_cast<uint8_t>(raw[i] >> 16), static_cast<uint8_t>(raw[i] >> 8),
                               static_cast<uint8_t>(raw[i])});
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
    const std::vector<Rgb>& all() const { return pixels_; }
    Rgb at(POINT screen) const {
        const LONG width = area_.right - area_.left;
        return pixels_[static_cast<size_t>((screen.y - area_.top) * width + (screen.x - area_.left))];
    }

private:
    RECT area_;
    std::vector<Rgb> pixels_;
};

// The control's client area, where it draws its text; not its border.
RECT screen_rect(HWND window) {
    RECT rect;
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The colour most of a control shows, and the one that stands out most from
// it among colours seen a few times (a text's own colour, not the soft
// edges of its letters).
struct TextOnBackground {
    Rgb background;
    Rgb text;
    double contrast() const { return contrast_ratio(text, background); }
};

TextOnBackground text_on_background(const std::vector<Rgb>& pixels) {
    std::map<uint32_t, size_t> counts;
    for (const Rgb c : pixels) ++counts[(c.r << 16) | (c.g << 8) | c.b];
    const auto unpack = [](uint32_t v) { return Rgb{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; };
    uint32_t most = 0;
    size_t most_count = 0;
    for (const auto& [color, count] : counts)
        if (count > most_count) most = color, most_count = count;
    TextOnBackground found{unpack(most), unpack(most)};
    for (const auto& [color, count] : counts)
        if (count >= 3 && contrast_ratio(unpack(color), found.background) > found.contrast()) found.text = unpack(color);
    return found;
}

// What the player reads in a control: its caption, the list's rows, the
// tabs, the chosen entry.
bool shows_text(HWND control) {
    switch (classify(control)) {
        case ControlKind::combo: return SendMessageW(control, CB_GETCURSEL, 0, 0) >= 0;
        case ControlKind::list_view: return SendMessageW(control, LVM_GETITEMCOUNT, 0, 0) > 0;
        case ControlKind::tab_strip: return true;
        case ControlKind::slider: return false;
        case ControlKind::edit: {
            // Empty, it shows its cue.
            wchar_t cue[8] = {};
            return !window_text(control).empty() ||
                   SendMessageW(control, EM_GETCUEBANNER, reinterpret_cast<WPARAM>(cue), std::size(cue)) != 0;
        }
        default: return !window_text(control).empty();
    }
}

class DarkModeTest : public test::LauncherFixture {
protected:
    // Shows the page, painted anew, and waits until the screen shows it with
    // the background it should have (what reaches the screen lags a little
    // under Wine); the caller then checks what is there.
    void show_and_paint(int page, Rgb background) {
        show_tab(page);
        RedrawWindow(main(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        pump_until([&] { return page_background() == background; }, 5000);
    }
    // A point of the page with no control on it: between the page and the
    // bottom row, at the right.
    Rgb page_background() {
        RECT client;
        GetClientRect(main(), &client);
        POINT blank{client.right - 8, scale_to_dpi(540, w().dpi)};
        ClientToScreen(main(), &blank);
        return ScreenPixels({blank.x, blank.y, blank.x + 1, blank.y + 1}).all().front();
    }
};

// Every text shows on every page at 4.5:1 or more against what is right
// behind it, on dark surfaces.
TEST_F(DarkModeTest, EveryPageIsDarkAndEveryTextReads) {
    start({"qmr-launcher.exe", "--theme", "dark"});
    const Palette& p = dark_palette();
    size_t texts = 0;
    for (int page = 0; page < 3; ++page) {
        show_and_paint(page, p.background);
        SCOPED_TRACE("page " + std::to_string(page));
        EXPECT_EQ(page_background(), p.background);
        for (HWND child = GetWindow(main(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child) || !IsWindowEnabled(child)) continue;
            if (!shows_text(child)) continue;
            const TextOnBackground seen = text_on_background(ScreenPixels(screen_rect(child)).all());
            EXPECT_GE(seen.contrast(), TEXT_CONTRAST) << "control " << GetDlgCtrlID(child) << " " << window_text(child);
            ++texts;
        }
    }
    EXPECT_GT(texts, 40u);
}

// Personalize's AppsUseLightTheme for the length of a test; removed again
// after it, as a fresh prefix has none.
class ScopedAppMode {
public:
    void set(DWORD light) {
        RegSetKeyValueW(HKEY_CURRENT_USER, KEY, L"AppsUseLightTheme", REG_DWORD, &light, sizeof light);
    }
    ~ScopedAppMode() { RegDeleteKeyValueW(HKEY_CURRENT_USER, KEY, L"AppsUseLightTheme"); }

private:
    static constexpr wchar_t KEY[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
};

void announce_app_mode_change(HWND window) {
    SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"ImmersiveColorSet"));
}

// The launcher follows Windows while it runs: dark when the app mode turns
// dark, the system's colours again when it turns light.
TEST_F(DarkModeTest, FollowsTheAppModeLive) {
    ScopedAppMode mode;
    const Rgb light = rgb_of(GetSysColor(COLOR_BTNFACE));
    start();
    show_and_paint(1, light);
    EXPECT_EQ(page_background(), light);

    mode.set(0);
    announce_app_mode_change(main());
    show_and_paint(1, dark_palette().background);
    EXPECT_EQ(page_background(), dark_palette().background);

    mode.set(1);
    announce_app_mode_change(main());
    show_and_paint(1, light);
    EXPECT_EQ(page_background(), light);
}

// High contrast wins over dark mode, even one asked for by name: the
// system's colours stay exactly.
TEST_F(DarkModeTest, HighContrastKeepsTheSystemsColours) {
    HIGHCONTRASTW before{};
    before.cbSize = sizeof before;
    SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof before, &before, 0);
    HIGHCONTRASTW on = before;
    on.dwFlags |= HCF_HIGHCONTRASTON;
    if (!SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof on, &on, 0)) GTEST_SKIP() << "no high contrast here";
    HIGHCONTRASTW seen{};
    seen.cbSize = sizeof seen;
    SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof seen, &seen, 0);
    if (!(seen.dwFlags & HCF_HIGHCONTRASTON)) {
        SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof before, &before, 0);
        GTEST_SKIP() << "high contrast cannot be turned on here";
    }
    start({"qmr-launcher.exe", "--theme", "dark"});
    show_and_paint(0, rgb_of(GetSysColor(COLOR_BTNFACE)));
    const Rgb background = page_background();
    SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof before, &before, 0);
    EXPECT_EQ(background, rgb_of(GetSysColor(COLOR_BTNFACE)));
}

// The capture dialog is dark with the window: its prompt in the palette's
// text on the palette's background.
TEST_F(DarkModeTest, CaptureDialogIsDark) {
    start({"qmr-launcher.exe", "--page", "2", "--theme", "dark"});
    TextOnBackground prompt{};
    test::CaptureDriver driver({{[&](HWND dialog) {
                                     RedrawWindow(dialog, nullptr, nullptr,
                                                  RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                                     RECT client;
                                     GetClientRect(dialog, &client);
                                     client.bottom -= client.bottom / 4;  // the prompt's part
                                     MapWindowPoints(dialog, nullptr, reinterpret_cast<POINT*>(&client), 2);
                                     // Until the screen shows the painted dialog.
                                     test::pump_until(
                                         [&] {
                                             prompt = text_on_background(ScreenPixels(client).all());
                                             return prompt.background == dark_palette().background;
                                         },
                                         5000);
                                 },
                                 test::click_button(ID_CAPTURE_CANCEL)}});
    command(ID_CHANGE_RELEASE_KEY);
    ASSERT_EQ(driver.seen.size(), 1u);
    EXPECT_EQ(prompt.background, dark_palette().background);
    EXPECT_GE(prompt.contrast(), TEXT_CONTRAST);
}

}  // namespace
}  // namespace qmr::win32
