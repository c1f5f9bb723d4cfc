#include "launcher/win32/system/probe_process.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <string>

#include "launcher/win32/system/child_process.h"
#include "launcher/win32/system/scoped_win.h"
#include "launcher/win32/system/vulkan_probe.h"

namespace qmr::win32 {

namespace {

// Room for every line a probe writes (a few hundred bytes a card), so that it
// never waits for the launcher to read; what is beyond is not an answer.
constexpr DWORD PIPE_BYTES = 64 * 1024;
constexpr size_t MAX_ANSWER_BYTES = 1024 * 1024;

// Wine starts its debugger on a crash whatever the error mode says; the
// launcher wants the exception's code as the exit code, at once.
LONG WINAPI end_with_exception_code(EXCEPTION_POINTERS* exception) {
    TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

void write_all(HANDLE out, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
        if (!WriteFile(out, bytes.data() + done, chunk, &written, nullptr) || written == 0) return;
        done += written;
    }
}

// A job whose end (the launcher's, however it ends) ends the probe too.
ScopedHandle make_job() {
    ScopedHandle job(CreateJobObjectW(nullptr, nullptr));
    if (!job) return job;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits)) return {};
    return job;
}

// Whatever the ended probe left in the pipe. Reads only what is there: a
// process the driver started may hold the pipe's other end open for ever.
std::string drain(HANDLE pipe) {
    std::string bytes;
    for (;;) {
        DWORD available = 0;
        if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) || available == 0) break;
        const size_t start = bytes.size();
        if (start + available > MAX_ANSWER_BYTES) break;
        bytes.resize(start + available);
        DWORD read = 0;
        if (!ReadFile(pipe, bytes.data() + start, available, &read, nullptr)) read = 0;
        bytes.resize(start + read);
        if (read == 0) break;
    }
    return bytes;
}

DWORD milliseconds_until(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<DWORD>(std::clamp<long long>(left.count(), 0, 24 * 60 * 60 * 1000));
}

bool file_exists(const Path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool probe_requested(const wchar_t* command_line) {
    int count = 0;
    const ScopedLocal<wchar_t*> argv(CommandLineToArgvW(command_line, &count));
    if (!argv) return false;
    for (int i = 1; i < count; ++i)
        if (argv.get()[i] == PROBE_ARGUMENT) return true;
    return false;
}

void run_probe_process() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(end_with_exception_code);
    write_all(GetStdHandle(STD_OUTPUT_HANDLE), write_probe_lines(read_vulkan(VULKAN_LOADER)));
    // The answer is out; nothing of the driver's may hold the end.
    TerminateProcess(GetCurrentProcess(), 0);
    ExitProcess(0);
}

ProbeRun run_probe(const Path& program, std::chrono::steady_clock::time_point deadline) {
    ProbeRun run;
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &inheritable, PIPE_BYTES)) {
        run.started = false;
        return run;
    }
    const ScopedHandle reader(read_end);
    ScopedHandle writer(write_end);
    SetHandleInformation(reader.get(), HANDLE_FLAG_INHERIT, 0);

    ChildStart start;
    start.program = program;
    start.arguments = std::wstring(PROBE_ARGUMENT);
    start.inherit = {writer.get()};
    start.std_output = writer.get();
    // Suspended until it is in the job; no console for a test program.
    start.flags = CREATE_SUSPENDED | CREATE_NO_WINDOW;
    std::optional<ChildProcess> child = start_child(start);
    if (!child) {
        run.started = false;
        return run;
    }
    writer.reset();  // the probe's is now the only writing end
    const ScopedHandle job = make_job();
    if (job) AssignProcessToJobObject(job.get(), child->process.get());
    ResumeThread(child->main_thread.get());

    if (WaitForSingleObject(child->process.get(), milliseconds_until(deadline)) != WAIT_OBJECT_0) {
        TerminateProcess(child->process.get(), 1);
        run.outcome = ProbeOutcome::hung;
        return run;
    }
    DWORD code = 0;
    if (!GetExitCodeProcess(child->process.get(), &code)) code = GetLastError();
    run.exit_code = code;
    run.findings = parse_probe_lines(drain(reader.get()));
    run.outcome = run.findings ? ProbeOutcome::answered : ProbeOutcome::crashed;
    return run;
}

bool vulkan_loader_installed(const Path& program) {
    // Where LoadLibraryExW with LOAD_LIBRARY_SEARCH_DEFAULT_DIRS looks: the
    // program's folder and the system folder.
    if (file_exists(program.parent_path() / VULKAN_LOADER)) return true;
    std::wstring system(MAX_PATH, L'\0');
    const UINT n = GetSystemDirectoryW(system.data(), static_cast<UINT>(system.size()));
    if (n == 0 || n >= system.size()) return true;  // cannot tell: let the probe look
    system.resize(n);
    return file_exists(Path(system) / VULKAN_LOADER);
}

}  // namespace qmr::win32
