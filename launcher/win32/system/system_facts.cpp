/*
 * Gathers facts about the machine from Win32 calls and hands them back by value; nothing is
 * cached, so a second call asks the system again. The public readers are independent of one
 * another and may be called in any order. They lean on the helpers in the unnamed namespace, which
 * turn a failed system call into an empty string, a zero or a null pointer, so a missing fact
 * leaves a gap in the result and does not stop the rest. Entry points that may be absent are
 * looked up at run time and tested before use.
 */
#include "launcher/win32/system/system_facts.h"

#include <windows.h>

#include <shlobj.h>

#include <cstring>
#include <cwchar>
#include <vector>

#include "base/cpu_info.h"
#include "base/utf16.h"
#include "launcher/win32/system/scoped_win.h"

namespace qmr::win32 {

namespace {

// Exported by ntdll: RtlGetVersion everywhere (GetVersionEx answers what the
// manifest claims, not what runs), the two wine_ ones only under Wine.
using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
using WineGetVersionFn = const char*(CDECL*)();
using WineGetHostVersionFn = void(CDECL*)(const char** sysname, const char** release);

// F must match the export's real signature and calling convention, since the casts check nothing.
// Null means the export is absent, which callers use as the test for Wine.
template <class F>
F ntdll_export(const char* name) {
    // ntdll is in every process for its whole life: no reference to hold.
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(ntdll, name))) : nullptr;
}

// A std::string must not be built from a null pointer, so null becomes empty here.
std::string text_of(const char* s) { return s ? std::string(s) : std::string(); }

std::string ui_language() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0) <= 0) return {};
    return narrow(name);
}

// Counts one record per physical core, whatever its number of hardware threads: 8 cores running 16
// threads give 8. Zero means the count could not be read.
uint32_t physical_cores() {
    DWORD size = 0;
    // This call is meant to fail: with no buffer it only stores the needed size, and any other
    // error ends the attempt.
    GetLogicalProcessorInformationEx(RelationProcessorCore, nullptr, &size);
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0) return 0;
    std::vector<char> buffer(size);
    auto* first = reinterpret_cast<SYSTEM_LOGICAL_PROCESSOR_INFORMATION_EX*>(buffer.data());
    if (!GetLogicalProcessorInformationEx(RelationProcessorCore, first, &size)) return 0;
    uint32_t cores = 0;
    for (DWORD at = 0; at < size;) {
        const auto* entry = reinterpret_cast<const SYSTEM_LOGICAL_PROCESSOR_INFORMATION_EX*>(buffer.data() + at);
        // Records vary in length, so the walk steps by their own Size; a zero would keep it on the
        // same record for ever.
        if (entry->Size == 0) break;
        if (entry->Relationship == RelationProcessorCore) ++cores;
        at += entry->Size;
    }
    return cores;
}

std::string known_folder(REFKNOWNFOLDERID id) {
    wchar_t* path = nullptr;
    // The flag asks for the path without checking that the folder exists.
    const HRESULT hr = SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path);
    std::string text = SUCCEEDED(hr) && path ? narrow(path) : std::string();
    // The buffer is freed after failure too, as the API asks; null is allowed.
    CoTaskMemFree(path);
    return text;
}

std::string environment(const wchar_t* name) {
    // This size counts the terminating null, the later result does not: for "abc" size is 4 and
    // got is 3. If the value grew in between, got is at least size and the answer is empty.
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return {};
    std::wstring value(size, L'\0');
    const DWORD got = GetEnvironmentVariableW(name, value.data(), size);
    if (got == 0 || got >= size) return {};
    value.resize(got);
    return narrow(value);
}

using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int MDT_EFFECTIVE_DPI_VALUE = 0;

// Carried through EnumDisplayMonitors as its LPARAM; get_dpi stays null when the system has no
// such function.
struct DpiSearch {
    GetDpiForMonitorFn get_dpi;
    std::map<std::string, uint32_t> dpis;
};

// Returns TRUE even for a monitor it cannot describe, because FALSE would end the enumeration and
// lose the remaining ones.
BOOL CALLBACK note_dpi(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto& search = *reinterpret_cast<DpiSearch*>(data);
    MONITORINFOEXW info{};
    // The size tells the call that this is the extended structure, the one with room for szDevice.
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    UINT x = 0, y = 0;
    // Without per-monitor DPIs (Wine 8 has one for all) the system's counts.
    uint32_t dpi = GetDpiForSystem();
    if (search.get_dpi && SUCCEEDED(search.get_dpi(monitor, MDT_EFFECTIVE_DPI_VALUE, &x, &y)) && x) dpi = x;
    search.dpis[narrow(std::wstring_view(info.szDevice, wcsnlen(info.szDevice, CCHDEVICENAME)))] = dpi;
    return TRUE;
}

}  // namespace

WindowsFacts read_windows_facts() {
    WindowsFacts facts;
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    // Zero is the success status; otherwise the version fields keep their initial values.
    if (const auto get = ntdll_export<RtlGetVersionFn>("RtlGetVersion"); get && get(&version) == 0) {
        facts.major = version.dwMajorVersion;
        facts.minor = version.dwMinorVersion;
        facts.build = version.dwBuildNumber;
    }
    // This program is 64-bit, so Windows is too.
    facts.is_64bit = sizeof(void*) == 8;
    facts.ui_language = ui_language();
    if (const auto wine = ntdll_export<WineGetVersionFn>("wine_get_version")) {
        facts.wine_version = text_of(wine());
        if (const auto host = ntdll_export<WineGetHostVersionFn>("wine_get_host_version")) {
            const char* sysname = nullptr;
            const char* release = nullptr;
            host(&sysname, &release);
            std::string host_text = text_of(sysname);
            // Joined as "Linux 6.1.0" from "Linux" and "6.1.0"; a null release adds nothing.
            if (release) host_text.append(" ").append(release);
            facts.wine_host = std::move(host_text);
        }
    }
    return facts;
}

ProcessorFacts read_processor_facts() {
    ProcessorFacts facts;
    const CpuInfo cpu = read_cpu_info();
    facts.brand = cpu.brand;
    facts.sse42 = cpu.sse42;
    facts.avx = cpu.avx;
    facts.avx2 = cpu.avx2;
    facts.cores = physical_cores();
    // Counts across all processor groups, as a single group holds at most 64 logical processors.
    facts.logical_processors = GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
    MEMORYSTATUSEX memory{};
    memory.dwLength = sizeof memory;
    if (GlobalMemoryStatusEx(&memory)) {
        facts.memory_total = memory.ullTotalPhys;
        facts.memory_free = memory.ullAvailPhys;
    }
    return facts;
}

PrivateNames read_private_names() {
    PrivateNames names;
    wchar_t user[256 + 1] = {};
    DWORD user_size = static_cast<DWORD>(std::size(user));
    if (GetUserNameW(user, &user_size)) names.user_name = narrow(user);
    // The environment is only a fallback, since a parent process can change it.
    if (names.user_name.empty()) names.user_name = environment(L"USERNAME");
    names.profile_dir = known_folder(FOLDERID_Profile);
    if (names.profile_dir.empty()) names.profile_dir = environment(L"USERPROFILE");
    // The host name as the network knows it; its short NetBIOS form differs
    // only in case (or by being cut), which the replacement ignores.
    wchar_t computer[256] = {};
    DWORD computer_size = static_cast<DWORD>(std::size(computer));
    if (GetComputerNameExW(ComputerNameDnsHostname, computer, &computer_size)) {
        names.computer_name = narrow(computer);
    } else {
        // The failed call may have overwritten the size, so it is set again for the same buffer.
        computer_size = static_cast<DWORD>(std::size(computer));
        if (GetComputerNameW(computer, &computer_size)) names.computer_name = narrow(computer);
    }
    return names;
}

std::string executable_file_version() {
    // The resource of the running program, read where it is mapped: no file
    // access, and no version.dll for one number.
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    if (!found) return {};
    const HGLOBAL loaded = LoadResource(nullptr, found);
    const auto* data = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    const DWORD size = SizeofResource(nullptr, found);
    if (!data) return {};
    // VS_FIXEDFILEINFO lies on a 4-byte boundary, opened by its signature.
    for (DWORD at = 0; at + sizeof(VS_FIXEDFILEINFO) <= size; at += 4) {
        VS_FIXEDFILEINFO info;
        // Copied out, so the structure is not read through a cast pointer; the loop condition
        // keeps the copy inside the resource.
        std::memcpy(&info, data + at, sizeof info);
        if (info.dwSignature != 0xFEEF04BD) continue;
        return std::to_string(HIWORD(info.dwFileVersionMS)) + "." + std::to_string(LOWORD(info.dwFileVersionMS)) +
               "." + std::to_string(HIWORD(info.dwFileVersionLS)) + "." + std::to_string(LOWORD(info.dwFileVersionLS));
    }
    return {};
}

std::map<std::string, uint32_t> monitor_dpis() {
    // Must stay loaded until the enumeration returns, because get_dpi points into it.
    const ScopedModule shcore(LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    DpiSearch search{nullptr, {}};
    if (shcore)
        search.get_dpi = reinterpret_cast<GetDpiForMonitorFn>(
            reinterpret_cast<void*>(GetProcAddress(shcore.get(), "GetDpiForMonitor")));
    EnumDisplayMonitors(nullptr, nullptr, note_dpi, reinterpret_cast<LPARAM>(&search));
    // A member of a local is not moved implicitly, so without std::move the map would be copied.
    return std::move(search.dpis);
}

}  // namespace qmr::win32
