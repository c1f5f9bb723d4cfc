// The "Change binding" dialog, opened in this process over a plain owner
// window and fed keys and clicks through its own message loop.
#include <windows.h>

#include <gtest/gtest.h>

#include "launcher/win32/pages/capture_dialog.h"
#include "launcher/win32/controls/controls.h"
#include "tests/win32/capture_driver.h"
#include "tests/win32/ui_driver.h"

namespace qmr::win32 {
namespace {

using test::CaptureDriver;
using test::CaptureStep;

constexpr char PROMPT[] = "Jump\n(primary input)\n\nPress a key, click a mouse button here or turn the wheel.";

// Each test gets its own visible, enabled owner window, so that the dialog's disabling and
// centring can be measured against it. The ASSERT macros cannot be used in a constructor, so the
// handle is checked in WindowAndButtons.
class CaptureDialogTest : public ::testing::Test {
protected:
    CaptureDialogTest() {
        owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 800, 640,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~CaptureDialogTest() override { DestroyWindow(owner); }

    // Opens the dialog and plays one script in it.
    std::optional<Binding> capture(std::vector<CaptureStep> script, bool mouse_allowed = true) {
        driver.reset();  // one driver at a time: it owns the thread's timer
        driver = std::make_unique<CaptureDriver>(std::vector<std::vector<CaptureStep>>{std::move(script)});
        // Returns only when the dialog has closed; the script runs inside this call, from timer
        // ticks in the dialog's message loop. The driver is kept afterwards so that tests can read
        // driver->seen.
        return capture_input(owner, PROMPT, mouse_allowed);
    }

    HWND owner = nullptr;
    std::unique_ptr<CaptureDriver> driver;
};

TEST_F(CaptureDialogTest, WindowAndButtons) {
    ASSERT_NE(owner, nullptr);
    // Copies taken while the dialog is open; by the time capture() returns, the window is gone and
    // its handle can no longer be asked.
    struct Seen {
        std::wstring title;
        DWORD style = 0, ex_style = 0;
        UINT class_style = 0;
        RECT rect{};
        RECT cancel{}, clear{};
        HFONT dialog_font = nullptr, cancel_font = nullptr;
        HCURSOR cursor = nullptr;
        ULONG_PTR brush = 0;
        bool focused = false;
    } seen;
    const auto look = [&](HWND dialog) {
        wchar_t title[64] = {};
        GetWindowTextW(dialog, title, 64);
        seen.title = title;
        seen.style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE));
        seen.ex_style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE));
        seen.class_style = static_cast<UINT>(GetClassLongPtrW(dialog, GCL_STYLE));
        seen.cursor = reinterpret_cast<HCURSOR>(GetClassLongPtrW(dialog, GCLP_HCURSOR));
        seen.brush = GetClassLongPtrW(dialog, GCLP_HBRBACKGROUND);
        GetWindowRect(dialog, &seen.rect);
        seen.cancel = test::child_rect(GetDlgItem(dialog, ID_CAPTURE_CANCEL));
        seen.clear = test::child_rect(GetDlgItem(dialog, ID_CAPTURE_CLEAR));
        seen.dialog_font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
        seen.cancel_font =
            reinterpret_cast<HFONT>(SendMessageW(GetDlgItem(dialog, ID_CAPTURE_CANCEL), WM_GETFONT, 0, 0));
        seen.focused = GetFocus() == dialog;
        // The prompt paints without trouble.
        UpdateWindow(dialog);
    };
    EXPECT_EQ(capture({look, test::click_button(ID_CAPTURE_CANCEL)}), std::nullopt);
    ASSERT_EQ(driver->seen.size(), 1u);
    EXPECT_EQ(driver->seen[0].prompt, PROMPT);
    EXPECT_TRUE(driver->seen[0].has_clear);
    EXPECT_TRUE(driver->seen[0].owner_disabled);
    // The owner was disabled while the dialog was up and has to be enabled again, or it would take
    // no more input.
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(test::find_capture_dialog(), nullptr);
    EXPECT_FALSE(capture_state().result);
    EXPECT_EQ(capture_state().prompt, "");

    EXPECT_EQ(seen.title, L"Change binding");
    // WS_POPUPWINDOW brings WS_BORDER, which together with WS_DLGFRAME makes WS_CAPTION, the title
    // bar. The mask leaves out bits such as WS_VISIBLE that this check does not care about.
    EXPECT_EQ(seen.style & (WS_POPUPWINDOW | WS_DLGFRAME), static_cast<DWORD>(WS_POPUPWINDOW | WS_DLGFRAME));
    EXPECT_TRUE(seen.ex_style & WS_EX_DLGMODALFRAME);
    EXPECT_EQ(seen.class_style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(seen.cursor, LoadCursorW(nullptr, IDC_HAND));
    // Window classes name a system colour as its index plus one, so that index 0 is not taken for
    // a null brush.
    EXPECT_EQ(seen.brush, static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    EXPECT_TRUE(seen.focused);

    // Scaled to the owner's DPI and centred on it.
    const uint32_t dpi = std::max<UINT>(GetDpiForWindow(owner), 96);
    const int width = scale_to_dpi(420, dpi), height = scale_to_dpi(220, dpi);
    RECT owner_rect;
    GetWindowRect(owner, &owner_rect);
    EXPECT_EQ(seen.rect.right - seen.rect.left, width);
    EXPECT_EQ(seen.rect.bottom - seen.rect.top, height);
    // With a width of 420 and a height of 220, an owner at (100, 80) of 800 by 640 gives 100 +
    // (800 - 420) / 2 = 290 and 80 + (640 - 220) / 2 = 290.
    EXPECT_EQ(seen.rect.left, owner_rect.left + (owner_rect.right - owner_rect.left - width) / 2);
    EXPECT_EQ(seen.rect.top, owner_rect.top + (owner_rect.bottom - owner_rect.top - height) / 2);
    EXPECT_EQ(seen.cancel.left, scale_to_dpi(210, dpi));
    EXPECT_EQ(seen.cancel.top, scale_to_dpi(150, dpi));
    EXPECT_EQ(seen.cancel.right - seen.cancel.left, scale_to_dpi(90, dpi));
    EXPECT_EQ(seen.cancel.bottom - seen.cancel.top, scale_to_dpi(28, dpi));
    EXPECT_EQ(seen.clear.left, scale_to_dpi(110, dpi));

    // The message font of that DPI, a tenth taller, on the dialog and its buttons.
    ASSERT_NE(seen.dialog_font, nullptr);
    EXPECT_EQ(seen.cancel_font, seen.dialog_font);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    // Five LOGFONTW of 92 bytes and eleven four-byte integers make 460 + 44 = 504, the size that
    // includes iPaddedBorderWidth.
    EXPECT_EQ(sizeof metrics, 504u);
    // The font was deleted with the dialog; its height is checked on a fresh one.
    EXPECT_EQ(GetObjectW(seen.dialog_font, 0, nullptr), 0);
    HFONT probe = nullptr;
    capture({[&](HWND dialog) {
                 probe = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
                 LOGFONTW font{};
                 GetObjectW(probe, sizeof font, &font);
                 // lfHeight is negative when it gives a character height, and the integer division
                 // drops the fraction: -12 becomes -1320 / 100 = -13.
                 EXPECT_EQ(font.lfHeight, metrics.lfMessageFont.lfHeight * 110 / 100);
             },
             test::click_button(ID_CAPTURE_CANCEL)});
    EXPECT_NE(probe, nullptr);
}

TEST_F(CaptureDialogTest, KeysMouseAndWheel) {
    struct Case {
        const char* name;
        CaptureStep step;
        std::optional<Binding> result;
    };
    // Both shifts arrive as VK_SHIFT and differ only in scan code, 0x2A or 0x36. Left and right
    // Ctrl share scan code 0x1D, and both Alts 0x38, so there only the extended flag tells them
    // apart. Side buttons and wheel travel in the high word of wParam: -WHEEL_DELTA is -120,
    // stored as 0xFF88 and read back as a signed number.
    const Case cases[] = {
        {"letter", test::press_key('A', 0x1E), Binding::key('A')},
        {"left shift", test::press_key(VK_SHIFT, 0x2A), Binding::key(vk::left_shift)},
        {"right shift", test::press_key(VK_SHIFT, 0x36), Binding::key(vk::right_shift)},
        {"left ctrl", test::press_key(VK_CONTROL, 0x1D), Binding::key(vk::left_control)},
        {"right ctrl", test::press_key(VK_CONTROL, 0x1D, true), Binding::key(vk::right_control)},
        {"left alt", test::press_key(VK_MENU, 0x38), Binding::key(vk::left_alt)},
        {"right alt", test::press_key(VK_MENU, 0x38, true), Binding::key(vk::right_alt)},
        {"escape is a key", test::press_key(VK_ESCAPE, 0x01), Binding::key(vk::escape)},
        {"tab is a key", test::press_key(VK_TAB, 0x0F), Binding::key(vk::tab)},
        {"enter is a key", test::press_key(VK_RETURN, 0x1C), Binding::key(vk::enter)},
        {"F10 is a key", test::press_key(VK_F10, 0x44), Binding::key(0x79)},
        {"left button", test::post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20)),
         Binding::mouse_button(mouse::left)},
        {"right button", test::post(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20)),
         Binding::mouse_button(mouse::right)},
        {"middle button", test::post(WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(20, 20)),
         Binding::mouse_button(mouse::middle)},
        {"side button 1", test::post(WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1)), Binding::mouse_button(mouse::x1)},
        {"side button 2", test::post(WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON2)), Binding::mouse_button(mouse::x2)},
        {"wheel up", test::post(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA)), Binding::wheel_up()},
        {"wheel down", test::post(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA))),
         Binding::wheel_down()},
        {"clear", test::click_button(ID_CAPTURE_CLEAR), Binding::clear()},
        {"cancel", test::click_button(ID_CAPTURE_CANCEL), std::nullopt},
        {"closed", test::post(WM_CLOSE, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One step per dialog. A step that the dialog ignored would be followed by the driver's
        // WM_CLOSE, so it shows up as a missing result and not as a hang.
        const std::optional<Binding> result = capture({c.step});
        // Has to stop here on a mismatch: inside the if below, c.result is read without a check of
        // its own.
        ASSERT_EQ(result.has_value(), c.result.has_value());
        if (result) {
            EXPECT_EQ(result->kind, c.result->kind);
            EXPECT_EQ(result->code, c.result->code);
        }
        EXPECT_FALSE(capture_state().result);  // back to cancelled
        EXPECT_TRUE(IsWindowEnabled(owner));
    }
}

TEST_F(CaptureDialogTest, KeyOnAFocusedButtonGoesToTheDialog) {
    // Space on a focused Cancel would press it; the dialog takes it as a key.
    const auto focus_and_press = [](HWND dialog) {
        HWND cancel = GetDlgItem(dialog, ID_CAPTURE_CANCEL);
        SetFocus(cancel);
        // Posted to the button, as Windows addresses keys to the focused window; the dialog gets
        // it only if it is taken before the button acts on it.
        PostMessageW(cancel, WM_KEYDOWN, VK_SPACE, test::key_lparam(0x39));
        // Bits 30 and 31 say that the key was down and is now going up, as in a real WM_KEYUP.
        PostMessageW(cancel, WM_KEYUP, VK_SPACE, test::key_lparam(0x39) | (3u << 30));
    };
    const std::optional<Binding> result = capture({focus_and_press});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->kind, BindingKind::key);
    EXPECT_EQ(result->code, vk::space);
}

TEST_F(CaptureDialogTest, KeysOnlyDialogIgnoresTheMouse) {
    bool still_open = false;
    // Only posts; the dialog's loop handles these before the next tick, because WM_TIMER is
    // delivered only when no posted messages are waiting. The next step therefore sees their
    // effect.
    const auto click_everywhere = [](HWND dialog) {
        PostMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 30));
        PostMessageW(dialog, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(30, 30));
        PostMessageW(dialog, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(30, 30));
        PostMessageW(dialog, WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1), MAKELPARAM(30, 30));
        PostMessageW(dialog, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    };
    // done is checked as well as visibility, to catch a click that ended the capture while the
    // window had not gone yet.
    const auto check_open = [&](HWND dialog) { still_open = IsWindowVisible(dialog) && !capture_state().done; };
    EXPECT_EQ(capture({click_everywhere, check_open, test::click_button(ID_CAPTURE_CANCEL)}, false), std::nullopt);
    EXPECT_TRUE(still_open);
    ASSERT_EQ(driver->seen.size(), 1u);
    EXPECT_FALSE(driver->seen[0].has_clear);

    // A key still counts.
    const std::optional<Binding> key = capture({click_everywhere, test::press_key(VK_F2, 0x3C)}, false);
    ASSERT_TRUE(key);
    // The code is the virtual key of F2, not the scan code 0x3C sent with it.
    EXPECT_EQ(key->code, 0x71);
}

TEST_F(CaptureDialogTest, FailedCreationIsCancel) {
    // An owner that is gone: the dialog cannot be created.
    HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
    DestroyWindow(gone);
    // No driver here: creation fails before any message loop that would need steps, and the
    // failure comes back as the same nullopt as Cancel.
    EXPECT_EQ(capture_input(gone, PROMPT, true), std::nullopt);
    EXPECT_FALSE(capture_state().result);
}

}  // namespace
}  // namespace qmr::win32
