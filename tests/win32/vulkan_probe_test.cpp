#include "launcher/win32/system/vulkan_probe.h"

#include <gtest/gtest.h>

#include <iostream>

#include "base/os.h"
#include "tests/support/temp_dir.h"
#include "tests/win32/win32_support.h"

namespace qmr::win32 {
namespace {

constexpr char NO_LOADER_TEXT[] =
    "Vulkan is not available (LoadLibraryExW failed). Install or update the graphics driver";

// Mesa's software device answers under Wine; on Windows the machine's own cards do.
TEST(VulkanProbe, FindsTheMachinesCards) {
    const auto gpus = probe_gpus();
    ASSERT_TRUE(gpus.ok()) << words(gpus.error());
    ASSERT_FALSE(gpus->empty());
    for (const GpuInfo& gpu : *gpus) {
        std::cout << "[ card     ] " << gpu.name << ": " << gpu.problem.value_or("usable") << "\n";
        EXPECT_FALSE(gpu.name.empty());
        if (gpu.problem) {
            EXPECT_TRUE(gpu.problem->starts_with("lacks ") || gpu.problem->starts_with("Vulkan ")) << *gpu.problem;
        }
    }
    std::cout << "[ summary  ] \"" << gpu_problem_summary(*gpus) << "\"\n";
    if (os::env_path("WINEPREFIX")) {
        EXPECT_TRUE(gpus->front().name.starts_with("llvmpipe")) << gpus->front().name;
    }
}

TEST(VulkanProbe, LoaderFailures) {
    const auto missing = probe_gpus_from(L"qmr-no-such-loader.dll");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(words(missing.error()), NO_LOADER_TEXT);

    // A library that loads but is no Vulkan loader.
    const auto wrong = probe_gpus_from(L"version.dll");
    ASSERT_FALSE(wrong.ok());
    EXPECT_EQ(words(wrong.error()),
              "Vulkan is not available (Cannot load `vkGetInstanceProcAddr` symbol from library). "
              "Install or update the graphics driver");
}

TEST(VulkanProbe, LeavesTheThreadErrorModeAsItWas) {
    const DWORD before = GetThreadErrorMode();
    ASSERT_TRUE(SetThreadErrorMode(SEM_NOGPFAULTERRORBOX, nullptr));
    (void)probe_gpus_from(L"qmr-no-such-loader.dll");
    EXPECT_EQ(GetThreadErrorMode(), static_cast<DWORD>(SEM_NOGPFAULTERRORBOX));
    (void)probe_gpus();
    EXPECT_EQ(GetThreadErrorMode(), static_cast<DWORD>(SEM_NOGPFAULTERRORBOX));
    SetThreadErrorMode(before, nullptr);
}

// Runs in a child process started by the test below, for which Wine has
// been told that vulkan-1.dll does not exist; it writes what the probe said.
TEST(VulkanProbe, ChildWithoutLoader) {
    const auto out = os::env_path("QMR_PROBE_ANSWER_FILE");
    if (!out) GTEST_SKIP() << "run by MachineWithoutVulkan";
    const auto gpus = probe_gpus();
    test::write_file(*out, gpus.ok() ? "cards: " + std::to_string(gpus->size()) : words(gpus.error()));
}

// Wine takes WINEDLLOVERRIDES from the Unix environment it started with, so a
// variable set here never reaches a child's loader. Its per-program override
// key does the same job; the program gets a name of its own so that the key
// can touch nothing else.
constexpr wchar_t CHILD_NAME[] = L"qmr_probe_without_vulkan.exe";
constexpr wchar_t CHILD_APP_KEY[] = L"Software\\Wine\\AppDefaults\\qmr_probe_without_vulkan.exe";

struct ScopedWineOverride {
    ScopedWineOverride() {
        const std::wstring key = std::wstring(CHILD_APP_KEY) + L"\\DllOverrides";
        const wchar_t disabled[] = L"";
        ok = RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"vulkan-1", REG_SZ, disabled, sizeof disabled) ==
             ERROR_SUCCESS;
    }
    ~ScopedWineOverride() {
        RegDeleteTreeW(HKEY_CURRENT_USER, CHILD_APP_KEY);
        RegDeleteKeyW(HKEY_CURRENT_USER, CHILD_APP_KEY);
    }
    bool ok = false;
};

TEST(VulkanProbe, MachineWithoutVulkan) {
    if (!os::env_path("WINEPREFIX")) GTEST_SKIP() << "needs Wine's DLL overrides";
    test::TempDir dir;
    const test::fs::path child_exe = dir.path() / CHILD_NAME;
    const test::fs::path answer = dir / "answer.txt";
    std::error_code ec;
    test::fs::copy_file(os::executable_path(), child_exe, ec);
    ASSERT_FALSE(ec) << ec.message();
    {
        ScopedWineOverride override_vulkan;
        ASSERT_TRUE(override_vulkan.ok);
        test::ScopedEnv env;
        env.set("QMR_PROBE_ANSWER_FILE", answer);
        test::ScopedProcess child = test::start_process(child_exe, L"--gtest_filter=VulkanProbe.ChildWithoutLoader");
        ASSERT_TRUE(child);
        EXPECT_EQ(child.wait(60000), 0u);
    }
    EXPECT_EQ(test::read_file(answer), NO_LOADER_TEXT);
}

}  // namespace
}  // namespace qmr::win32
