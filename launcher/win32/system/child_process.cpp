/*
 * Builds the command line and start-up block for CreateProcessW and returns the new process and
 * its first thread in owning handles. When the request names handles to inherit, they go into an
 * attribute list, and inheritance is switched on together with that list. A second function
 * gathers the launcher's own standard handles, in a form that can serve as that list of handles.
 */
#include "launcher/win32/system/child_process.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace qmr::win32 {

namespace {

struct AttributeListDeleter {
    // DeleteProcThreadAttributeList does not free the block it worked in, so the char array is
    // deleted here, and only afterwards.
    void operator()(LPPROC_THREAD_ATTRIBUTE_LIST list) const {
        DeleteProcThreadAttributeList(list);
        delete[] reinterpret_cast<char*>(list);
    }
};
using ScopedAttributeList = std::unique_ptr<std::remove_pointer_t<LPPROC_THREAD_ATTRIBUTE_LIST>, AttributeListDeleter>;

// A list naming the handles; the handles vector must outlive it.
ScopedAttributeList handle_list(std::vector<HANDLE>& handles) {
    SIZE_T size = 0;
    // This call is expected to fail: without a buffer it just writes the bytes that one attribute
    // needs into size.
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    auto* memory = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(new char[size]);
    if (!InitializeProcThreadAttributeList(memory, 1, 0, &size)) {
        // Nothing is initialised yet, so the bare array is freed; the deleter takes over only once
        // initialisation has succeeded.
        delete[] reinterpret_cast<char*>(memory);
        return nullptr;
    }
    ScopedAttributeList list(memory);
    if (!UpdateProcThreadAttribute(list.get(), 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles.data(),
                                   handles.size() * sizeof(HANDLE), nullptr, nullptr))
        return nullptr;
    return list;
}

}  // namespace

std::optional<ChildProcess> start_child(const ChildStart& start) {
    // CreateProcessW may write into the command line, hence a string of its own. The quotes keep a
    // path with spaces in one argument.
    std::wstring command = L"\"" + start.program.native() + L"\"";
    if (!start.arguments.empty()) command += L" " + start.arguments;
    // The attribute list keeps a pointer to this array, not its contents, so the copy must stay
    // unchanged until CreateProcessW has returned.
    std::vector<HANDLE> handles = start.inherit;
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    if (start.std_output) {
        startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        startup.StartupInfo.hStdOutput = start.std_output;
    }
    ScopedAttributeList list;
    if (!handles.empty()) {
        list = handle_list(handles);
        if (!list) return std::nullopt;
        // The larger size goes with EXTENDED_STARTUPINFO_PRESENT below; together they make
        // CreateProcessW look at lpAttributeList.
        startup.StartupInfo.cb = sizeof(STARTUPINFOEXW);
        startup.lpAttributeList = list.get();
    }
    PROCESS_INFORMATION info{};
    const DWORD flags = start.flags | (list ? EXTENDED_STARTUPINFO_PRESENT : 0);
    // Inheritance is on only with a list, which then names every handle the
    // child gets.
    if (!CreateProcessW(start.program.c_str(), command.data(), nullptr, nullptr, list ? TRUE : FALSE, flags, nullptr,
                        start.folder.empty() ? nullptr : start.folder.c_str(), &startup.StartupInfo, &info)) {
        // Why, for the caller, whatever freeing the list does to it.
        const DWORD error = GetLastError();
        list.reset();
        SetLastError(error);
        return std::nullopt;
    }
    return ChildProcess{ScopedHandle(info.hProcess), ScopedHandle(info.hThread), info.dwProcessId};
}

std::vector<HANDLE> inheritable_std_handles() {
    std::vector<HANDLE> handles;
    for (const DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        const HANDLE handle = GetStdHandle(which);
        DWORD flags = 0;
        if (!handle || handle == INVALID_HANDLE_VALUE || !GetHandleInformation(handle, &flags) ||
            !(flags & HANDLE_FLAG_INHERIT))
            continue;
        // Output and error often share one handle: input 0x50 with output and error both 0x54
        // gives two entries.
        if (std::find(handles.begin(), handles.end(), handle) == handles.end()) handles.push_back(handle);
    }
    return handles;
}

}  // namespace qmr::win32
