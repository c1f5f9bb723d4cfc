#include "launcher/win32/controls/system_theme.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <atomic>
#include <cwchar>

#include "launcher/win32/controls/control_kind.h"
#include "launcher/win32/system/scoped_win.h"

namespace qmr::win32 {

namespace {

// Written once at start-up, before any window; read by every window.
std::atomic<int> asked_theme{-1};

std::optional<uint32_t> apps_use_light_theme() {
    DWORD value = 0, size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

bool high_contrast_on() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

// The build number Windows really is, whatever the manifest says.
DWORD windows_build() {
    using RtlGetVersionCall = LONG(WINAPI*)(OSVERSIONINFOW*);
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto get_version =
        ntdll ? reinterpret_cast<RtlGetVersionCall>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
              : nullptr;
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!get_version || get_version(&info) != 0 || info.dwMajorVersion < 10) return 0;
    return info.dwBuildNumber;
}

// Dark mode for apps came with Windows 10 1809; its title bar attribute
// moved from 19 to 20 with 20H1.
constexpr DWORD FIRST_DARK_BUILD = 17763;
constexpr DWORD ATTRIBUTE_20_BUILD = 18985;

template <class Call>
Call system_call(const wchar_t* dll, const char* name) {
    HMODULE module = GetModuleHandleW(dll);
    if (!module) module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// The app-mode calls uxtheme has only by ordinal: 135 lets the process use
// dark menus and scroll bars (1903 and later: 1 = allow dark), 133 allows a
// window its dark theme, 104 reads the app mode again.
void allow_dark_mode(HWND window, bool dark, DWORD build) {
    using SetPreferredAppModeCall = int(WINAPI*)(int);
    using AllowDarkModeForWindowCall = BOOL(WINAPI*)(HWND, BOOL);
    using RefreshPolicyCall = void(WINAPI*)();
    const auto by_ordinal = [](WORD ordinal) { return system_call<void*>(L"uxtheme.dll", MAKEINTRESOURCEA(ordinal)); };
    if (build >= 18362) {
        if (auto set_mode = reinterpret_cast<SetPreferredAppModeCall>(by_ordinal(135))) set_mode(dark ? 1 : 0);
    }
    if (auto allow = reinterpret_cast<AllowDarkModeForWindowCall>(by_ordinal(133))) allow(window, dark);
    if (auto refresh = reinterpret_cast<RefreshPolicyCall>(by_ordinal(104))) refresh();
}

void set_dark_title_bar(HWND window, bool dark, DWORD build) {
    using SetAttributeCall = HRESULT(WINAPI*)(HWND, DWORD, const void*, DWORD);
    const auto set_attribute = system_call<SetAttributeCall>(L"dwmapi.dll", "DwmSetWindowAttribute");
    if (!set_attribute) return;
    const BOOL value = dark;
    set_attribute(window, build >= ATTRIBUTE_20_BUILD ? 20 : 19, &value, sizeof value);
}

// The system's dark theme for each control that has one.
BOOL CALLBACK theme_child(HWND child, LPARAM dark) {
    const wchar_t* name = nullptr;
    switch (classify(child)) {
        case ControlKind::list_view:
        case ControlKind::push_button: name = L"DarkMode_Explorer"; break;
        case ControlKind::combo:
        case ControlKind::edit: name = L"DarkMode_CFD"; break;
        case ControlKind::check_box:
        case ControlKind::group_box:
            // Their themed look ignores the text colour the window gives: in
            // dark mode they are drawn classic, in the palette.
            if (dark)
                SetWindowTheme(child, L"", L"");
            else
                SetWindowTheme(child, nullptr, nullptr);
            return TRUE;
        default: return TRUE;
    }
    SetWindowTheme(child, dark ? name : nullptr, nullptr);
    if (classify(child) == ControlKind::list_view) {
        HWND header = reinterpret_cast<HWND>(SendMessageW(child, LVM_GETHEADER, 0, 0));
        if (header) SetWindowTheme(header, dark ? L"DarkMode_ItemsView" : nullptr, nullptr);
    }
    return TRUE;
}

}  // namespace

void choose_theme_from_args(const std::vector<std::string>& args) {
    const std::optional<Theme> asked = theme_from_args(args);
    asked_theme = asked ? static_cast<int>(*asked) : -1;
}

Theme current_theme() {
    const int asked = asked_theme;
    return choose_theme(apps_use_light_theme(), high_contrast_on(),
                        asked < 0 ? std::nullopt : std::optional<Theme>(static_cast<Theme>(asked)));
}

bool is_theme_change(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_SYSCOLORCHANGE || msg == WM_THEMECHANGED) return true;
    if (msg != WM_SETTINGCHANGE) return false;
    if (wp == SPI_SETHIGHCONTRAST) return true;
    const auto* area = reinterpret_cast<const wchar_t*>(lp);
    return area && std::wcscmp(area, L"ImmersiveColorSet") == 0;
}

void apply_system_theme(HWND top_level, Theme theme) {
    const DWORD build = windows_build();
    if (build < FIRST_DARK_BUILD) return;
    const bool dark = theme == Theme::dark;
    allow_dark_mode(top_level, dark, build);
    set_dark_title_bar(top_level, dark, build);
    EnumChildWindows(top_level, theme_child, dark);
}

}  // namespace qmr::win32
