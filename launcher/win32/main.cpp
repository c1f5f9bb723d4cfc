// Entry point of qmr-launcher.exe.
#include <windows.h>

#include "launcher/win32/window/app.h"
#include "launcher/win32/system/probe_process.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // The launcher's own graphics probe: no window, nothing else loaded.
    if (qmr::win32::probe_requested(GetCommandLineW())) qmr::win32::run_probe_process();
    return qmr::win32::run_launcher(instance, show);
}
