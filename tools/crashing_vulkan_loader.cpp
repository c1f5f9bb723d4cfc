// A made-up vulkan-1.dll that crashes with an access violation when asked for
// its first entry point, as old overlay layers are known to.
#include <windows.h>

#include <cstdint>

extern "C" __declspec(dllexport) void* vkGetInstanceProcAddr(void*, const char*) {
    // An address the compiler cannot see is null, so the write really happens.
    volatile uintptr_t address = 8;
    *reinterpret_cast<volatile int*>(address) = 1;
    return nullptr;
}
