// Entry point of qmr-launcher.exe.
#include <windows.h>

#include "launcher/win32/app.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    return qmr::win32::run_launcher(instance, show);
}
