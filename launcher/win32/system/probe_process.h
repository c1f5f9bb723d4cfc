// The graphics probe in a process of its own. A graphics driver, or a Vulkan
// layer another program installed, may wait for ever in its DllMain, which
// holds the loader lock of the whole process, or crash: either would take the
// launcher down with it. The launcher's own exe, started with --probe, loads
// the driver, writes what it found to a pipe and ends; the launcher reads the
// answer, and ends the probe when it takes longer than the launcher waits.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/path.h"
#include "launcher/graphics/probe_lines.h"

namespace qmr::win32 {

// The argument that makes the launcher's exe the probe.
inline constexpr std::wstring_view PROBE_ARGUMENT = L"--probe";

// Whether the command line asks for the probe.
bool probe_requested(const wchar_t* command_line);

// The probe process's whole life: the findings to standard output, then the
// end. Shows no window and no error box; a crash ends it with the
// exception's code. Never returns.
[[noreturn]] void run_probe_process();

// What a probe process gave.
struct ProbeRun {
    ProbeOutcome outcome = ProbeOutcome::running;
    uint32_t exit_code = 0;                // the crash's code (an exception's, 0xC0000005, or the exit code)
    std::optional<ProbeFindings> findings;  // when it answered
    bool started = true;                   // false: no process could be made
};

// Starts `program --probe` with nothing of the launcher's but its pipe, in a
// job that ends it with the launcher, and waits for it until the deadline; a
// probe still running then is ended (hung).
ProbeRun run_probe(const Path& program, std::chrono::steady_clock::time_point deadline);

// Whether a Vulkan loader is where the probe would load it from, found
// without loading it: none means no process need be started at all.
bool vulkan_loader_installed(const Path& program);

}  // namespace qmr::win32
