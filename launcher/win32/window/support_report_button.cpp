#include "launcher/win32/window/support_report_button.h"

#include <commctrl.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "config/kv.h"
#include "config/trophy.h"
#include "launcher/model/game_files_model.h"
#include "launcher/model/support_report.h"
#include "launcher/win32/system/clipboard.h"
#include "launcher/win32/system/implicit_layers.h"
#include "launcher/win32/window/launcher_window.h"
#include "launcher/win32/system/probe_thread.h"
#include "launcher/win32/system/scoped_win.h"
#include "launcher/win32/system/system_facts.h"
#include "qmr_version.h"

namespace qmr::win32 {

// What the report's thread hands back; the window thread takes it once.
struct ReportJob {
    std::mutex mutex;
    bool done = false;
    std::string text;
    Path file;
    std::optional<Error> save_error;
};

namespace {

// Everything the thread needs, copied from the window's state so that the
// two threads share nothing but the job.
struct ReportInput {
    std::shared_ptr<ReportJob> job;
    HWND window = nullptr;
    ReportFacts facts;  // the parts the window knows, filled in
    Settings settings;
    InputConfig bindings;
    GameFilesStatus game_files_status;  // the page's status, worded in English here
    // The cards from the probe made at start-up, worded in English here:
    // asking the driver again could take seconds, or hang.
    std::shared_ptr<ProbeThread> gpu_probe;
    std::optional<uint32_t> last_exit_code;
    std::optional<uint32_t> running_game;
    std::function<void()> before_making;
};

// The slow half: the disk and the system, then the text, then the file.
void make_report(ReportInput& in) {
    // The report is English whatever the launcher's language, and so is
    // every text made for it on this thread.
    const ScopedTextLanguage english(lang::english);
    if (in.before_making) in.before_making();
    ReportFacts& f = in.facts;
    const FolderLayout& layout = f.launcher.layout;
    f.private_names = read_private_names();
    if (const auto key = load_trophy_key(layout.user_dir)) f.private_names.trophy_key = trophy_key_text(*key);
    f.launcher.file_version = executable_file_version();
    f.windows = read_windows_facts();
    f.processor = read_processor_facts();
    if (in.gpu_probe) f.vulkan = in.gpu_probe->facts();
    // Read again: an overlay installed or removed since the start counts.
    f.vulkan.implicit_layers = read_implicit_layers();
    const auto dpis = monitor_dpis();
    for (MonitorFacts& m : f.monitors)
        if (const auto dpi = dpis.find(m.monitor.device_name); dpi != dpis.end()) m.dpi = dpi->second;
    f.game_files = read_game_files_facts(in.settings, layout, game_files_status(in.game_files_status));
    f.changed_settings = changed_settings(in.settings);
    f.changed_bindings = changed_bindings(in.bindings);
    f.session = read_session_facts(layout);
    f.session.last_exit_code = in.last_exit_code;
    f.session.running_game = in.running_game;

    std::string text = support_report(f);
    const Path file = logs_dir(layout) / SUPPORT_REPORT_FILE;
    const Status saved = write_atomically(file, text);
    {
        std::lock_guard lock(in.job->mutex);
        in.job->text = std::move(text);
        in.job->file = file;
        if (!saved) in.job->save_error = saved.error();
        in.job->done = true;
    }
    // Fails quietly when the launcher has been closed meanwhile.
    PostMessageW(in.window, WM_APP_REPORT_READY, 0, 0);
}

DWORD WINAPI report_thread(void* param) {
    const std::unique_ptr<ReportInput> input(static_cast<ReportInput*>(param));
    make_report(*input);
    return 0;
}

}  // namespace

void copy_support_report(LauncherWindow& w) {
    if (w.support_report.job) {
        set_status(w, text(Text::report_busy));
        return;
    }
    auto input = std::make_unique<ReportInput>();
    input->job = std::make_shared<ReportJob>();
    input->window = w.main_window;
    ReportFacts& f = input->facts;
    f.launcher.product = "Quillmoor PC port " QMR_VERSION_TEXT;
    f.launcher.layout = w.layout;
    input->gpu_probe = start_up_probe(w.display);
    for (const MonitorInfo& monitor : listed_monitors(w.display)) f.monitors.push_back({monitor, 0});
    input->settings = w.settings;
    input->bindings = w.bindings;
    input->game_files_status = shown_status(w.game_files);
    input->last_exit_code = w.last_exit_code;
    input->running_game = w.running_game;
    input->before_making = w.support_report.before_making;

    w.support_report.job = input->job;
    SetTimer(w.main_window, REPORT_TIMER, static_cast<UINT>(w.support_report.patience.count()), nullptr);
    const ScopedHandle thread(CreateThread(nullptr, 0, report_thread, input.get(), 0, nullptr));
    if (thread) {
        input.release();  // the thread owns it now
    } else {
        // No thread to be had: made here, as on a machine with one.
        make_report(*input);
    }
}

void support_report_ready(LauncherWindow& w) {
    const std::shared_ptr<ReportJob> job = w.support_report.job;
    if (!job) return;
    std::string text;
    Path file;
    std::optional<Error> save_error;
    {
        std::lock_guard lock(job->mutex);
        if (!job->done) return;
        text = std::move(job->text);
        file = std::move(job->file);
        save_error = std::move(job->save_error);
    }
    w.support_report.job.reset();
    KillTimer(w.main_window, REPORT_TIMER);
    const bool copied = copy_to_clipboard(w.main_window, text);
    set_status(w, report_status_text(copied, file, save_error));
}

void support_report_timed_out(LauncherWindow& w) {
    KillTimer(w.main_window, REPORT_TIMER);
    const std::shared_ptr<ReportJob> job = w.support_report.job;
    if (!job) return;
    {
        // Made just in time: its message is on the way.
        std::lock_guard lock(job->mutex);
        if (job->done) return;
    }
    w.support_report.job.reset();
    set_status(w, text(Text::report_timeout));
}

}  // namespace qmr::win32
