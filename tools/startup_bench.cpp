// Times process start to visible main window for the launcher, for the bare
// skeleton of its window (the same controls with their texts, nothing else)
// and for the minimal one-window program, alternating them in one run, and
// prints the medians and their ratios. Run under Wine by scripts/bench.
//   startup_bench.exe [rounds] [--without-vulkan] [--dark] [--reference <exe>]
// With --without-vulkan a copy of the launcher for which Wine's per-program
// override hides vulkan-1.dll joins the alternation, so that the cost of the
// Vulkan probe is measured under the same load as the rest (Wine only: on
// Windows the copy finds Vulkan as well). With --reference another build of
// the launcher (an earlier one) joins it too, with and without Vulkan alike.
// With --dark the launcher in dark mode joins, for the cost of painting it.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/os.h"
#include "tools/bench_timing.h"

namespace {

using namespace qmr::bench;

constexpr wchar_t APP_DEFAULTS[] = L"Software\\Wine\\AppDefaults\\";

// A copy of a launcher under a name of its own and, when asked, Wine's
// override that hides vulkan-1.dll from it; removed again at the end.
struct LauncherCopy {
    LauncherCopy(const std::filesystem::path& launcher, const std::wstring& name, bool hide_vulkan) : name(name) {
        exe = qmr::os::temp_dir() / name;
        ok = qmr::os::copy_file(launcher, exe).ok();
        if (hide_vulkan) {
            const std::wstring key = APP_DEFAULTS + name + L"\\DllOverrides";
            const wchar_t disabled[] = L"";
            ok = ok && RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"vulkan-1", REG_SZ, disabled,
                                       sizeof disabled) == ERROR_SUCCESS;
        }
    }
    ~LauncherCopy() {
        const std::wstring key = APP_DEFAULTS + name;
        RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
        std::error_code ec;
        std::filesystem::remove(exe, ec);
    }
    LauncherCopy(const LauncherCopy&) = delete;
    LauncherCopy& operator=(const LauncherCopy&) = delete;
    std::wstring name;
    std::filesystem::path exe;
    bool ok = false;
};

struct Contestant {
    const char* label;
    std::wstring exe;
    const wchar_t* window_class;
    std::vector<double> times;
    std::wstring arguments = L"";
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int rounds = 15;
    bool without_vulkan = false;
    bool dark = false;
    std::filesystem::path reference;
    for (int i = 1; i < argc; ++i) {
        if (wcscmp(argv[i], L"--without-vulkan") == 0)
            without_vulkan = true;
        else if (wcscmp(argv[i], L"--dark") == 0)
            dark = true;
        else if (wcscmp(argv[i], L"--reference") == 0 && i + 1 < argc)
            reference = argv[++i];
        else
            rounds = std::max(1, _wtoi(argv[i]));
    }
    const auto dir = qmr::os::executable_path().parent_path();
    std::vector<std::unique_ptr<LauncherCopy>> copies;
    std::vector<Contestant> runs;
    runs.push_back({"launcher", (dir / L"qmr-launcher.exe").native(), L"qmr_launcher", {}});
    auto add_copy = [&](const char* label, const std::filesystem::path& exe, const wchar_t* name, bool hide) {
        copies.push_back(std::make_unique<LauncherCopy>(exe, name, hide));
        if (!copies.back()->ok) {
            std::printf("could not prepare %ls\n", name);
            return false;
        }
        runs.push_back({label, copies.back()->exe.native(), L"qmr_launcher", {}});
        return true;
    };
    if (without_vulkan && !add_copy("without Vulkan", dir / L"qmr-launcher.exe", L"qmr-launcher-without-vulkan.exe", true))
        return 1;
    if (!reference.empty()) {
        if (!add_copy("reference", reference, L"qmr-launcher-reference.exe", false)) return 1;
        if (without_vulkan &&
            !add_copy("reference without Vulkan", reference, L"qmr-launcher-reference-without-vulkan.exe", true))
            return 1;
    }
    // The launcher in dark mode, against the same launcher in light mode.
    if (dark) runs.push_back({"dark", (dir / L"qmr-launcher.exe").native(), L"qmr_launcher", {}, L"--theme dark"});
    runs.push_back({"skeleton", (dir / L"skeleton_window.exe").native(), L"qmr_skeleton", {}});
    runs.push_back({"minimal window", (dir / L"minimal_window.exe").native(), L"qmr_minimal", {}});

    for (Contestant& run : runs) time_to_window(run.exe, run.window_class, run.arguments);  // warm the caches once
    for (int i = 0; i < rounds; ++i)
        for (Contestant& run : runs) run.times.push_back(time_to_window(run.exe, run.window_class, run.arguments));

    std::printf("start-up to visible window, median of %d (ms):", rounds);
    for (const Contestant& run : runs) std::printf(" %s %.1f;", run.label, median(run.times));
    const double minimal = median(runs.back().times);
    const double skeleton = median(runs[runs.size() - 2].times);
    std::printf("\n  launcher/skeleton %.2f, launcher/minimal %.2f, skeleton/minimal %.2f", median(runs[0].times) / skeleton,
                median(runs[0].times) / minimal, skeleton / minimal);
    if (without_vulkan) std::printf(", launcher with/without Vulkan %.2f", median(runs[0].times) / median(runs[1].times));
    if (dark) std::printf(", dark/light %.2f", median(runs[runs.size() - 3].times) / median(runs[0].times));
    if (!reference.empty()) {
        const size_t ref = without_vulkan ? 2 : 1;
        std::printf(", reference/minimal %.2f, launcher/reference %.2f", median(runs[ref].times) / minimal,
                    median(runs[0].times) / median(runs[ref].times));
        if (without_vulkan)
            std::printf(", reference with/without Vulkan %.2f", median(runs[ref].times) / median(runs[ref + 1].times));
    }
    std::printf("\n");
    return 0;
}
