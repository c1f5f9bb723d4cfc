// A made-up vulkan-1.dll that never returns from its DllMain, as a driver or
// layer stuck in its own start does. While it waits, it holds the loader
// lock of whatever process loaded it: no library loads and no thread starts
// there any more.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) Sleep(INFINITE);
    return TRUE;
}

extern "C" __declspec(dllexport) void* vkGetInstanceProcAddr(void*, const char*) { return nullptr; }
