#include "launcher/win32/window/carry_over_window.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <system_error>
#include <thread>

#include "base/path.h"
#include "launcher/files/move_folder.h"
#include "launcher/win32/system/app_messages.h"
#include "launcher/win32/controls/controls.h"
#include "launcher/win32/system/display_language.h"
#include "launcher/win32/system/scoped_win.h"
#include "launcher/win32/controls/system_theme.h"
#include "launcher/win32/controls/theme_painter.h"
#include "texts/texts.h"

namespace qmr::win32 {

namespace {

constexpr uint32_t PROGRESS_STEPS = 1000;
// How often a launcher that waits for another looks for its window.
constexpr DWORD LOOK_FOR_HOLDER_MS = 100;

// No close box: a copy stopped halfway would leave half a file behind.
constexpr DWORD PROGRESS_STYLE = WS_OVERLAPPED | WS_CAPTION;
constexpr Rect96 PROGRESS_CLIENT_96{0, 0, 440, 100};
// Three lines: a long folder name wraps.
constexpr Rect96 PROGRESS_TEXT_96{16, 12, 408, 48};
constexpr Rect96 PROGRESS_BAR_96{16, 66, 408, 18};

// Dispatches what is queued. A WM_QUIT is kept for the caller to post again
// once start-up can act on it.
void pump_messages(std::optional<int>& quit) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quit = static_cast<int>(msg.wParam);
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

uint32_t progress_steps(uint64_t copied, uint64_t total) {
    if (total == 0 || copied >= total) return PROGRESS_STEPS;
    return static_cast<uint32_t>(static_cast<long double>(copied) * PROGRESS_STEPS / total);
}

// The lock, as a named mutex rather than a lock file in the user folder:
// the system releases it when its holder ends in any way (a crashed launcher
// leaves it abandoned, and the next one takes it), it needs no write access,
// and it leaves nothing behind in folders that a fresh start looks at.
class CarryOverLock {
public:
    explicit CarryOverLock(const std::wstring& name) : name_(name), mutex_(CreateMutexW(nullptr, FALSE, name.c_str())) {}
    ~CarryOverLock() {
        if (held_) ReleaseMutex(mutex_.get());
    }
    CarryOverLock(const CarryOverLock&) = delete;
    CarryOverLock& operator=(const CarryOverLock&) = delete;

    // Waits as long as another launcher holds it, with the messages of this
    // thread pumped; the holder's progress window, once it shows, is brought
    // to the front, as the player who started this launcher is looking for it.
    void take(std::optional<int>& quit) {
        if (!mutex_) return;  // no lock to be had: carry on as before there was one
        HANDLE handle = mutex_.get();
        bool brought = false;
        for (;;) {
            const DWORD r = MsgWaitForMultipleObjects(1, &handle, FALSE, LOOK_FOR_HOLDER_MS, QS_ALLINPUT);
            if (r == WAIT_OBJECT_0 || r == WAIT_ABANDONED_0) break;
            if (r == WAIT_FAILED) return;
            if (r == WAIT_OBJECT_0 + 1) pump_messages(quit);
            if (!brought) brought = bring_holder_to_front();
        }
        held_ = true;
    }

    const std::wstring& name() const { return name_; }

private:
    bool bring_holder_to_front() const {
        for (HWND w = nullptr; (w = FindWindowExW(nullptr, w, CARRY_OVER_CLASS, nullptr));) {
            if (!GetPropW(w, name_.c_str()) || !IsWindowVisible(w)) continue;
            SetForegroundWindow(w);
            return true;
        }
        return false;
    }

    std::wstring name_;
    ScopedHandle mutex_;
    bool held_ = false;
};

}  // namespace

// The small window shown while data is carried over. It is created hidden,
// before the copy starts (the worker posts to it), and shows itself when the
// copy is not done within CARRY_OVER_SHOW_MS.
class CarryOverWindow {
public:
    CarryOverWindow(HINSTANCE instance, HWND anchor, const std::string& text, const std::wstring& lock_name)
        : lock_name_(lock_name) {
        if (!register_class(instance)) return;
        window_ = CreateWindowExW(mirrored_layout(), CARRY_OVER_CLASS, APP_CAPTION, PROGRESS_STYLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                  PROGRESS_CLIENT_96.width, PROGRESS_CLIENT_96.height, nullptr, nullptr, instance,
                                  this);
        if (!window_) return;
        // A waiting launcher knows the window by the lock it stands for.
        SetPropW(window_, lock_name_.c_str(), reinterpret_cast<HANDLE>(1));
        dpi_ = std::max<UINT>(GetDpiForWindow(window_), 96);
        font_ = message_font(dpi_);
        const ControlParent parent{window_, font_.get(), dpi_};
        text_ = create_control(parent, WC_STATICW, text, SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, 0, PROGRESS_TEXT_96, 1);
        bar_ = create_control(parent, PROGRESS_CLASSW, "", 0, 0, PROGRESS_BAR_96, 2);
        SendMessageW(bar_, PBM_SETRANGE32, 0, PROGRESS_STEPS);
        if (painter_.dark()) {
            SendMessageW(bar_, PBM_SETBKCOLOR, 0, colorref(dark_palette().surface));
            SendMessageW(bar_, PBM_SETBARCOLOR, 0, colorref(dark_palette().accent));
        }
        apply_system_theme(window_, painter_.theme());
        painter_.apply(window_);
        place_over(anchor);
        SetTimer(window_, CARRY_OVER_SHOW_TIMER, CARRY_OVER_SHOW_MS, nullptr);
    }
    ~CarryOverWindow() {
        if (!window_) return;
        RemovePropW(window_, lock_name_.c_str());
        DestroyWindow(window_);
    }
    CarryOverWindow(const CarryOverWindow&) = delete;
    CarryOverWindow& operator=(const CarryOverWindow&) = delete;

    HWND window() const { return window_; }
    bool done() const { return done_; }
    bool shown() const { return window_ && IsWindowVisible(window_); }

private:
    static bool register_class(HINSTANCE instance) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = window_proc;
        wc.hInstance = instance;
        wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
        wc.hCursor = LoadCursorW(nullptr, IDC_APPSTARTING);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = CARRY_OVER_CLASS;
        return RegisterClassExW(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }

    // Centred on where the main window will appear, inside its monitor's work area.
    void place_over(HWND anchor) {
        RECT size{0, 0, scale_to_dpi(PROGRESS_CLIENT_96.width, dpi_), scale_to_dpi(PROGRESS_CLIENT_96.height, dpi_)};
        AdjustWindowRectExForDpi(&size, PROGRESS_STYLE, FALSE, 0, dpi_);
        const int width = size.right - size.left;
        const int height = size.bottom - size.top;
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(anchor ? anchor : window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
        RECT around = monitor.rcWork;
        if (anchor) GetWindowRect(anchor, &around);
        const RECT& work = monitor.rcWork;
        const int x = std::clamp<int>((around.left + around.right - width) / 2, work.left,
                                      std::max<int>(work.left, work.right - width));
        const int y = std::clamp<int>((around.top + around.bottom - height) / 2, work.top,
                                      std::max<int>(work.top, work.bottom - height));
        SetWindowPos(window_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void on_dpi_changed(uint32_t dpi, const RECT& suggested) {
        SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOACTIVATE | SWP_NOZORDER);
        dpi_ = dpi;
        font_ = message_font(dpi_);
        for (auto [control, rect] : {std::pair{text_, PROGRESS_TEXT_96}, std::pair{bar_, PROGRESS_BAR_96}}) {
            SetWindowPos(control, nullptr, scale_to_dpi(rect.x, dpi), scale_to_dpi(rect.y, dpi),
                         scale_to_dpi(rect.width, dpi), scale_to_dpi(rect.height, dpi),
                         SWP_NOACTIVATE | SWP_NOZORDER);
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
        }
    }

    static LRESULT CALLBACK window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_NCCREATE)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
        auto* self = reinterpret_cast<CarryOverWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
        switch (msg) {
            case WM_CTLCOLORSTATIC:
                if (HBRUSH brush = self->painter_.control_colors(msg, reinterpret_cast<HDC>(wp),
                                                                 reinterpret_cast<HWND>(lp)))
                    return reinterpret_cast<LRESULT>(brush);
                break;
            case WM_ERASEBKGND:
                if (self->painter_.erase_background(hwnd, reinterpret_cast<HDC>(wp))) return 1;
                break;
            case WM_APP_COPY_PROGRESS:
                SendMessageW(self->bar_, PBM_SETPOS, wp, 0);
                return 0;
            case WM_APP_COPY_DONE:
                self->done_ = true;
                KillTimer(hwnd, CARRY_OVER_SHOW_TIMER);
                SendMessageW(self->bar_, PBM_SETPOS, PROGRESS_STEPS, 0);
                return 0;
            case WM_TIMER:
                if (wp != CARRY_OVER_SHOW_TIMER) break;
                KillTimer(hwnd, CARRY_OVER_SHOW_TIMER);
                ShowWindow(hwnd, SW_SHOW);
                UpdateWindow(hwnd);
                return 0;
            case WM_CLOSE:
                return 0;  // the copy cannot be stopped halfway
            case WM_DPICHANGED:
                self->on_dpi_changed(LOWORD(wp), *reinterpret_cast<const RECT*>(lp));
                return 0;
            case WM_NCDESTROY:
                SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
                break;
            default:
                break;
        }
        return DefWindowProcW(hwnd, msg, wp, lp);
    }

    std::wstring lock_name_;
    HWND window_ = nullptr;
    HWND text_ = nullptr;
    HWND bar_ = nullptr;
    ScopedFont font_;
    ThemePainter painter_{current_theme()};
    uint32_t dpi_ = 96;
    bool done_ = false;
};

std::wstring carry_over_lock_name(const Path& install_dir) {
    // One name for every spelling of the folder: canonical, then case-folded
    // as Windows compares names, then hashed (FNV-1a) to fit a mutex name.
    std::wstring folder = canonical_path(install_dir).native();
    if (!folder.empty()) CharLowerBuffW(folder.data(), static_cast<DWORD>(folder.size()));
    uint64_t hash = 14695981039346656037ULL;
    for (wchar_t c : folder) {
        hash ^= static_cast<uint16_t>(c);
        hash *= 1099511628211ULL;
    }
    std::wstring name = L"Local\\qmr-carry-over-";
    for (int shift = 60; shift >= 0; shift -= 4) name += L"0123456789abcdef"[(hash >> shift) & 0xF];
    return name;
}

ShownStartupFolders prepare_folders_shown(HINSTANCE instance, HWND main_window) {
    const Path executable = os::executable_path();
    // Carry-over only ever writes into this install's own user folder, so
    // the install folder names what the lock guards. Every start takes it,
    // not only a fresh one: once the first launcher has put its first item
    // in place the folder may no longer look fresh, yet the rest is still on
    // its way (and a second launcher must not take it for a cut-short one).
    std::optional<int> quit;
    CarryOverLock lock(carry_over_lock_name(layout_for_executable(executable).install_dir));
    lock.take(quit);

    ShownStartupFolders shown;
    CarryOverPlan plan = plan_carry_over(executable);
    if (!plan.source) {
        shown.layout = std::move(plan.layout);
    } else {
        const CarryOverSource& source = *plan.source;
        auto window = std::make_shared<CarryOverWindow>(
            instance, main_window, text(Text::carrying_over, {{"path", display_path(source.install_dir)}}),
            lock.name());
        std::optional<Result<CarryOverResult>> result;
        if (HWND target = window->window()) {
            try {
                std::thread worker([&, target] {
                    uint32_t told = PROGRESS_STEPS + 1;
                    result = carry_over(plan.layout, source, [&](uint64_t copied, uint64_t total) {
                        const uint32_t steps = progress_steps(copied, total);
                        if (steps == told) return;
                        told = steps;
                        PostMessageW(target, WM_APP_COPY_PROGRESS, steps, 0);
                    });
                    PostMessageW(target, WM_APP_COPY_DONE, 0, 0);
                });
                // The window thread stays responsive while the worker copies.
                for (pump_messages(quit); !window->done(); pump_messages(quit)) WaitMessage();
                worker.join();
            } catch (const std::system_error&) {
                // No thread to be had: copy here, as before there was a window.
            }
        }
        if (!result) result = carry_over(plan.layout, source);
        static_cast<StartupFolders&>(shown) = carry_over_outcome(executable, source, std::move(*result));
        if (window->shown()) shown.progress_window = std::move(window);
    }
    if (quit) PostQuitMessage(*quit);
    return shown;
}

}  // namespace qmr::win32
