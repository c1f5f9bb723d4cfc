// Starting another program with exactly the handles meant for it. A plain
// CreateProcess with inheritance on hands the child every inheritable handle
// the launcher holds at that moment (another thread's pipe, a file being
// saved); the list attribute limits it to the ones named.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "launcher/win32/system/scoped_win.h"

namespace qmr::win32 {

struct ChildProcess {
    ScopedHandle process;
    ScopedHandle main_thread;
    DWORD id = 0;
};

struct ChildStart {
    Path program;  // the full path: nothing on the search path can stand in
    std::wstring arguments;         // after the quoted program
    Path folder;   // the current folder; empty: the launcher's
    std::vector<HANDLE> inherit;    // inheritable handles, and only these, for the child
    HANDLE std_output = nullptr;    // with STARTF_USESTDHANDLES when set; must be in inherit
    DWORD flags = 0;                // creation flags
};

// The child, or nothing with GetLastError telling why.
std::optional<ChildProcess> start_child(const ChildStart& start);

// The launcher's own standard handles that a child may inherit (a console's,
// or the pipes a game store's client gave it), each once.
std::vector<HANDLE> inheritable_std_handles();

}  // namespace qmr::win32
