// The entry of the Win32 tests. Like the launcher's own exe, this program
// answers --probe: the launcher windows these tests make start their
// graphics probe as a process of the running program.
#include <windows.h>

#include <gtest/gtest.h>

#include "launcher/win32/probe_process.h"

int main(int argc, char** argv) {
    if (qmr::win32::probe_requested(GetCommandLineW())) qmr::win32::run_probe_process();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
