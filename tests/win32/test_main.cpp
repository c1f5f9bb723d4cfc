// The entry of the Win32 tests. Like the launcher's own exe, this program
// answers --probe: the launcher windows these tests make start their
// graphics probe as a process of the running program.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "launcher/win32/system/probe_process.h"

int main(int argc, char** argv) {
    if (qmr::win32::probe_requested(GetCommandLineW())) qmr::win32::run_probe_process();
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // Threads the tests left behind (a watcher, a report that was given up)
    // may still run; an ordinary exit would wait for the loader lock one of
    // them may hold. Everything worth keeping has been written.
    std::fflush(stdout);
    std::fflush(stderr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(failed));
    return failed;
}
