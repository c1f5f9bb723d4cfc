// A made-up vulkan-1.dll whose vkCreateInstance never returns, as with a
// broken driver entry or overlay layer. Built into a folder of its own: put
// beside a copy of the launcher, it is the loader that copy finds first.
#include <windows.h>

#include <cstring>

extern "C" __declspec(dllexport) int vkCreateInstance(const void*, const void*, void**) {
    Sleep(INFINITE);
    return -3;  // VK_ERROR_INITIALIZATION_FAILED, never reached
}

// The only entry point the launcher resolves by name; the rest it asks for here.
extern "C" __declspec(dllexport) void (*vkGetInstanceProcAddr(void*, const char* name))() {
    if (name && std::strcmp(name, "vkCreateInstance") == 0) return reinterpret_cast<void (*)()>(&vkCreateInstance);
    return nullptr;
}
