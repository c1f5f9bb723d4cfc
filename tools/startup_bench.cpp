// Times process start to visible main window for the launcher and for the
// minimal one-window program, alternating them in one run, and prints the
// medians and their ratio. Run under Wine by scripts/bench.
//   startup_bench.exe [rounds] [--without-vulkan]
// With --without-vulkan a copy of the launcher for which Wine's per-program
// override hides vulkan-1.dll joins the alternation, so that the cost of the
// Vulkan probe is measured under the same load as the rest (Wine only: on
// Windows the copy finds Vulkan as well).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/os.h"
#include "tools/bench_timing.h"

namespace {

using namespace qmr::bench;

constexpr wchar_t NO_VULKAN_NAME[] = L"qmr-launcher-without-vulkan.exe";
constexpr wchar_t NO_VULKAN_KEY[] = L"Software\\Wine\\AppDefaults\\qmr-launcher-without-vulkan.exe";

// The launcher's copy and Wine's override for it, removed again at the end.
struct LauncherWithoutVulkan {
    explicit LauncherWithoutVulkan(const std::filesystem::path& launcher) {
        exe = qmr::os::temp_dir() / NO_VULKAN_NAME;
        const std::wstring key = std::wstring(NO_VULKAN_KEY) + L"\\DllOverrides";
        const wchar_t disabled[] = L"";
        ok = qmr::os::copy_file(launcher, exe).ok() &&
             RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"vulkan-1", REG_SZ, disabled, sizeof disabled) ==
                 ERROR_SUCCESS;
    }
    ~LauncherWithoutVulkan() {
        RegDeleteTreeW(HKEY_CURRENT_USER, NO_VULKAN_KEY);
        RegDeleteKeyW(HKEY_CURRENT_USER, NO_VULKAN_KEY);
        std::error_code ec;
        std::filesystem::remove(exe, ec);
    }
    std::filesystem::path exe;
    bool ok = false;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int rounds = argc > 1 ? std::max(1, _wtoi(argv[1])) : 15;
    const bool without_vulkan = argc > 2 && wcscmp(argv[2], L"--without-vulkan") == 0;
    const auto dir = qmr::os::executable_path().parent_path();
    const std::wstring launcher = (dir / L"qmr-launcher.exe").native();
    const std::wstring minimal = (dir / L"minimal_window.exe").native();
    std::vector<double> a, b, c;
    time_to_window(minimal, L"qmr_minimal");  // warm the caches once
    time_to_window(launcher, L"qmr_launcher");
    if (without_vulkan) {
        const LauncherWithoutVulkan copy(dir / L"qmr-launcher.exe");
        if (!copy.ok) {
            std::printf("could not prepare %ls\n", NO_VULKAN_NAME);
            return 1;
        }
        time_to_window(copy.exe.native(), L"qmr_launcher");
        for (int i = 0; i < rounds; ++i) {
            a.push_back(time_to_window(launcher, L"qmr_launcher"));
            c.push_back(time_to_window(copy.exe.native(), L"qmr_launcher"));
            b.push_back(time_to_window(minimal, L"qmr_minimal"));
        }
        std::printf("start-up to visible window, median of %d (ms): launcher %.1f, without Vulkan %.1f, "
                    "minimal window %.1f; with/without Vulkan %.2f, launcher/minimal %.2f\n",
                    rounds, median(a), median(c), median(b), median(a) / median(c), median(a) / median(b));
        return 0;
    }
    for (int i = 0; i < rounds; ++i) {
        a.push_back(time_to_window(launcher, L"qmr_launcher"));
        b.push_back(time_to_window(minimal, L"qmr_minimal"));
    }
    std::printf("start-up to visible window, median of %d (ms): launcher %.1f, minimal window %.1f, ratio %.2f\n",
                rounds, median(a), median(b), median(a) / median(b));
    return 0;
}
