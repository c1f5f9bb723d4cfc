/*
 * Opens the launcher's main window inside the test process and drives it. A start first drops the
 * old session and any leftover quit message, then keeps the new session, through which the window
 * and its controls are reached. Commands and tab changes are sent straight to the window
 * procedure, while keys enter the system's input queue and need the pump to arrive. The free
 * functions at the end read tooltips and positions back from the live controls.
 */
#include "tests/win32/canned_launcher.h"
#include "tests/win32/launcher_fixture.h"

#include <commctrl.h>

#include "base/path.h"
#include "base/utf16.h"
#include "launcher/win32/pages/game_files_page.h"
#include "tests/support/game_fixtures.h"
#include "tests/win32/ui_driver.h"
#include "tests/win32/win32_support.h"

namespace qmr::test {

// Resource 1 is where an executable carries its manifest. The cookie stays 0 unless activation
// succeeds, so the destructor can tell a context that was only created from one that is also
// active.
ScopedLauncherManifest::ScopedLauncherManifest() {
    const std::wstring exe = launcher_exe().wstring();
    ACTCTXW context{};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = exe.c_str();
    context.lpResourceName = MAKEINTRESOURCEW(1);
    context_ = CreateActCtxW(&context);
    if (context_ != INVALID_HANDLE_VALUE && !ActivateActCtx(context_, &cookie_)) cookie_ = 0;
}

ScopedLauncherManifest::~ScopedLauncherManifest() {
    if (cookie_) DeactivateActCtx(0, cookie_);
    if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
}

LauncherTest::LauncherTest() { env.set("QMR_HOME", home.path()); }

// The window goes first, so that a quit message posted as it is destroyed is still there to be
// discarded and cannot end a later test's loop.
LauncherTest::~LauncherTest() {
    session.reset();
    discard_quit();
}

void LauncherTest::start(std::vector<std::string> args) {
    // The old window is gone before the new one is made, but the user folder stays: a second start
    // in one test reads what the first one saved.
    session.reset();
    discard_quit();
    start_with(start_launcher_canned(args));
}

void LauncherTest::start_with(std::unique_ptr<win32::LauncherSession> started) {
    session = std::move(started);
    ASSERT_TRUE(session);
}

void LauncherFixture::start(std::vector<std::string> args) {
    // A failed ASSERT returns only from its own function, so without this wrapper the code would
    // go on and call main() on an empty session.
    ASSERT_NO_FATAL_FAILURE(LauncherTest::start(std::move(args)));
    SetForegroundWindow(main());
    // Keys go to the focused control of the window in front.
    ASSERT_TRUE(pump_until([&] { return GetForegroundWindow() == main() && focused_id() != 0; }));
}

void LauncherTest::command(int id, int code) {
    SendMessageW(main(), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control(id)));
}

void LauncherTest::show_tab(int page) {
    // TCM_SETCURSEL moves the selection without notifying the parent, so the TCN_SELCHANGE that
    // switches the page is sent by hand.
    SendMessageW(control(win32::ID_TABS), TCM_SETCURSEL, page, 0);
    NMHDR header{control(win32::ID_TABS), win32::ID_TABS, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(main(), WM_NOTIFY, win32::ID_TABS, reinterpret_cast<LPARAM>(&header));
}

void LauncherTest::add_complete_game() {
    const fs::path game = dir / "CUSA90001", update = dir / "CUSA90001-patch";
    write_game(game, Region::US);
    write_update(update, Region::US);
    win32::set_window_text(control(win32::ID_GAME_FOLDER), display_path(game));
    win32::set_window_text(control(win32::ID_UPDATE_FOLDER), display_path(update));
    command(win32::ID_CHECK);
    ASSERT_TRUE(IsWindowEnabled(control(win32::ID_PLAY)));
}

bool LauncherTest::pump_until(const std::function<bool()>& done, DWORD milliseconds) {
    return test::pump_until(done, milliseconds, [this](MSG& msg) {
        if (msg.message != WM_QUIT) win32::dispatch_launcher_message(main(), msg);
    });
}

void LauncherFixture::press(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    const auto key = [](WORD vk, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
        // The navigation keys of their own block.
        const bool extended = vk == VK_PRIOR || vk == VK_NEXT || vk == VK_LEFT || vk == VK_RIGHT ||
                              vk == VK_UP || vk == VK_DOWN || vk == VK_HOME || vk == VK_END;
        input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
        return input;
    };
    // One batch, so no other input can come between: Ctrl, Shift, Tab becomes three downs, then
    // Tab, Shift and Ctrl up, six inputs in all.
    for (WORD vk : keys) inputs.push_back(key(vk, false));
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) inputs.push_back(key(*it, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // Until the keys have come through the queue (a key that opens a dialog
    // returns only when the dialog has gone).
    pump(20);
    // The high word tells which kinds of input are in the queue now; 0 means the keys have been
    // taken out.
    pump_until([] { return HIWORD(GetQueueStatus(QS_INPUT)) == 0; }, 1000);
    pump(20);
}

int LauncherFixture::focused_id() const {
    HWND focus = GetFocus();
    // The main window is not its own child, so focus on the window itself also gives 0.
    return focus && IsChild(main(), focus) ? GetDlgCtrlID(focus) : 0;
}

std::optional<std::string> tool_text(HWND tooltip, HWND owner, UINT_PTR id) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = owner;
    info.uId = id;
    // With no text buffer set yet, this call only asks whether the tool exists and fills in the
    // rest of info for the next one.
    if (!SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) return std::nullopt;
    std::wstring text(4096, L'\0');
    info.lpszText = text.data();
    SendMessageW(tooltip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&info));
    // Going through c_str() ends the text at its terminator and leaves out the unused part of the
    // buffer.
    return narrow(text.c_str());
}

std::optional<std::string> tool_text_at(HWND tooltip, HWND window, POINT point) {
    TTHITTESTINFOW hit{};
    hit.hwnd = window;
    hit.pt = point;
    hit.ti.cbSize = sizeof hit.ti;
    if (!SendMessageW(tooltip, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit))) return std::nullopt;
    return tool_text(tooltip, hit.ti.hwnd, hit.ti.uId);
}

POINT centre_in_parent(HWND control) {
    const RECT rect = child_rect(control);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace qmr::test
