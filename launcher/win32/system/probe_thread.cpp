#include "launcher/win32/system/probe_thread.h"

#include <condition_variable>
#include <mutex>

#include "base/os.h"
#include "launcher/files/game_session.h"
#include "launcher/win32/system/implicit_layers.h"
#include "launcher/win32/system/probe_process.h"
#include "launcher/win32/system/scoped_win.h"

namespace qmr::win32 {

// What the probe's two threads (the driver's, the layers') and the window
// thread share, and nothing else: each thread owns a reference, so the
// answer outlives whichever side goes first.
struct ProbeThread::Channel {
    Survey survey;                 // a made-up probe's; none: the probe process
    Path program;  // the probe process's program
    std::chrono::steady_clock::time_point deadline;
    LayerReader read_layers;
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    bool answer_waiting = false;  // done, and not taken yet
    // What came back: a made-up survey, or the probe process's run.
    std::optional<VulkanSurvey> made_up;
    ProbeRun run;
    std::optional<std::vector<ImplicitLayer>> layers;
    HWND window = nullptr;  // set when the page waits for more: told of each arrival
    UINT message = 0;
};

namespace {

using SharedChannel = std::shared_ptr<ProbeThread::Channel>;

// The cards (their verdicts worded in the calling thread's language) or what
// made the probe fail.
ProbeAnswer answer_of(const ProbeThread::Channel& channel) {
    if (channel.made_up) return channel.made_up->gpus;
    switch (channel.run.outcome) {
    case ProbeOutcome::answered: return gpus_of(*channel.run.findings);
    case ProbeOutcome::crashed:
        return Error{probe_crash(channel.run.exit_code, channel.layers.value_or(std::vector<ImplicitLayer>{}))};
    case ProbeOutcome::running:
    case ProbeOutcome::hung: break;
    }
    return Error{Message{Text::probe_timeout}};
}

// The facts for the support report, worded in the language of the thread
// that asks: the report's own thread asks in English.
VulkanFacts facts_of(const ProbeThread::Channel& channel) {
    VulkanFacts facts;
    if (!channel.done) return facts;
    facts.probe = channel.made_up ? ProbeOutcome::answered : channel.run.outcome;
    facts.probe_exit_code = channel.run.exit_code;
    if (channel.made_up) {
        const VulkanSurvey& survey = *channel.made_up;
        facts.answered = true;
        facts.loader_version = survey.loader_version;
        if (!survey.gpus) {
            facts.error = survey.gpus.error().message;
            return facts;
        }
        for (size_t i = 0; i < survey.gpus->size(); ++i) {
            const GpuInfo& gpu = (*survey.gpus)[i];
            const GpuIdentity id = i < survey.identities.size() ? survey.identities[i] : GpuIdentity{};
            facts.cards.push_back({gpu.name, gpu.problem, id.vendor_id, id.device_id, id.driver_version, id.api_version});
        }
        return facts;
    }
    if (channel.run.outcome != ProbeOutcome::answered) return facts;
    const ProbeFindings& findings = *channel.run.findings;
    facts.answered = true;
    facts.loader_version = findings.loader_version;
    const ProbeAnswer gpus = gpus_of(findings);
    if (!gpus) facts.error = gpus.error().message;
    for (const CardFindings& card : findings.cards) {
        const GpuIdentity& id = card.identity;
        facts.cards.push_back({card.name, device_problem(card.support), id.vendor_id, id.device_id,
                               id.driver_version, id.api_version});
    }
    return facts;
}

// Tells the window, when it asked to be told, that something came.
void tell_window(ProbeThread::Channel& channel) {
    HWND window = nullptr;
    UINT message = 0;
    {
        std::lock_guard lock(channel.mutex);
        window = channel.window;
        message = channel.message;
    }
    // Fails quietly when the launcher has been closed meanwhile.
    if (window) PostMessageW(window, message, 0, 0);
}

void note_layers(ProbeThread::Channel& channel) {
    std::vector<ImplicitLayer> layers = channel.read_layers ? channel.read_layers() : std::vector<ImplicitLayer>{};
    {
        std::lock_guard lock(channel.mutex);
        channel.layers = std::move(layers);
    }
    tell_window(channel);
}

// A machine without a loader needs no process to learn that.
ProbeRun run_without_loader() {
    ProbeRun run;
    run.outcome = ProbeOutcome::answered;
    run.findings = ProbeFindings{};
    run.findings->loader_failure = LoaderFailure::load_failed;
    return run;
}

void ask_driver(ProbeThread::Channel& channel) {
    std::optional<VulkanSurvey> made_up;
    ProbeRun run;
    if (channel.survey)
        made_up = channel.survey();
    else if (!vulkan_loader_installed(channel.program))
        run = run_without_loader();
    else
        run = run_probe(channel.program, channel.deadline);
    if (!run.started) {
        // No process could be made: ask here, as before there was one.
        run.findings = read_vulkan(VULKAN_LOADER);
        run.outcome = ProbeOutcome::answered;
    }
    {
        std::lock_guard lock(channel.mutex);
        channel.made_up = std::move(made_up);
        channel.run = std::move(run);
        channel.done = true;
        channel.answer_waiting = true;
    }
    channel.answered.notify_all();
    tell_window(channel);
}

using Task = void (*)(ProbeThread::Channel&);

struct TaskStart {
    SharedChannel channel;  // the thread's own reference
    Task task;
};

DWORD WINAPI run_task(void* param) {
    const std::unique_ptr<TaskStart> start(static_cast<TaskStart*>(param));
    start->task(*start->channel);
    return 0;
}

// Runs the task on a thread of its own, never joined: the driver's thread
// ends when the probe process has answered or been ended, the layers' when a
// slow drive has answered. False when no thread can be made.
bool start_thread(const SharedChannel& channel, Task task) {
    auto start = std::make_unique<TaskStart>(TaskStart{channel, task});
    const ScopedHandle handle(CreateThread(nullptr, 0, run_task, start.get(), 0, nullptr));
    if (!handle) return false;
    start.release();  // the thread owns it now
    return true;
}

std::shared_ptr<ProbeThread> start_channel(std::shared_ptr<ProbeThread::Channel> channel,
                                           std::chrono::milliseconds patience) {
    channel->deadline = std::chrono::steady_clock::now() + patience;
    auto thread = std::make_shared<ProbeThread>(channel, channel->deadline);
    // The driver first; the layers on a thread of their own, so that a
    // manifest on a drive that does not answer never holds up the cards,
    // nor a hanging driver the layers.
    if (!start_thread(channel, ask_driver)) ask_driver(*channel);
    if (!start_thread(channel, note_layers)) note_layers(*channel);
    return thread;
}

}  // namespace

Message probe_crash(uint32_t exit_code, const std::vector<ImplicitLayer>& layers) {
    const std::vector<std::string> overlays = overlays_of(layers);
    Message crash{overlays.empty() ? Text::probe_crashed : Text::probe_crashed_overlays,
                  {{"code", exit_code_text(exit_code)}}, std::nullopt, "overlays"};
    for (const std::string& name : overlays) crash.inner.push_back(verbatim(name));
    return crash;
}

ProbeThread::ProbeThread(std::shared_ptr<Channel> channel, std::chrono::steady_clock::time_point deadline)
    : channel_(std::move(channel)), deadline_(deadline) {}

std::shared_ptr<ProbeThread> ProbeThread::start(Probe probe, std::chrono::milliseconds patience) {
    // A probe of its own (a test's) tells the cards alone.
    Survey survey = [probe = std::move(probe)] { return VulkanSurvey{probe(), {}, std::nullopt}; };
    return start(std::move(survey), read_implicit_layers, patience);
}

std::shared_ptr<ProbeThread> ProbeThread::start(Survey survey, LayerReader layers, std::chrono::milliseconds patience) {
    auto channel = std::make_shared<Channel>();
    channel->survey = std::move(survey);
    channel->read_layers = std::move(layers);
    return start_channel(std::move(channel), patience);
}

std::shared_ptr<ProbeThread> ProbeThread::start() { return start_process(os::executable_path()); }

std::shared_ptr<ProbeThread> ProbeThread::start_process(Path program,
                                                        std::chrono::milliseconds patience) {
    auto channel = std::make_shared<Channel>();
    channel->program = std::move(program);
    channel->read_layers = read_implicit_layers;
    return start_channel(std::move(channel), patience);
}

std::optional<ProbeAnswer> ProbeThread::wait() {
    std::unique_lock lock(channel_->mutex);
    channel_->answered.wait_until(lock, deadline_, [&] { return channel_->done; });
    if (!std::exchange(channel_->answer_waiting, false)) return std::nullopt;
    return answer_of(*channel_);
}

void ProbeThread::post_when_answered(HWND window, UINT message) {
    bool waiting = false;
    {
        std::lock_guard lock(channel_->mutex);
        channel_->window = window;
        channel_->message = message;
        waiting = channel_->answer_waiting;
    }
    if (waiting) PostMessageW(window, message, 0, 0);
}

std::optional<ProbeAnswer> ProbeThread::take() {
    std::lock_guard lock(channel_->mutex);
    if (!std::exchange(channel_->answer_waiting, false)) return std::nullopt;
    return answer_of(*channel_);
}

bool ProbeThread::answered() const {
    std::lock_guard lock(channel_->mutex);
    return channel_->done;
}

VulkanFacts ProbeThread::facts() const {
    std::lock_guard lock(channel_->mutex);
    VulkanFacts facts = facts_of(*channel_);
    facts.implicit_layers = channel_->layers.value_or(std::vector<ImplicitLayer>{});
    return facts;
}

std::optional<std::vector<ImplicitLayer>> ProbeThread::implicit_layers() const {
    std::lock_guard lock(channel_->mutex);
    return channel_->layers;
}

}  // namespace qmr::win32
