#include "launcher/win32/probe_thread.h"

#include <condition_variable>
#include <mutex>

#include "launcher/win32/implicit_layers.h"
#include "launcher/win32/scoped_win.h"
#include "launcher/win32/vulkan_probe.h"

namespace qmr::win32 {

// What the probe's two threads (the driver's, the layers') and the window
// thread share, and nothing else: each thread owns a reference, so the
// answer outlives whichever side goes first.
struct ProbeThread::Channel {
    Survey survey;
    LayerReader read_layers;
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<ProbeAnswer> answer;
    bool done = false;
    VulkanFacts facts;  // a copy of the answer and more, never taken
    std::optional<std::vector<ImplicitLayer>> layers;
    HWND window = nullptr;  // set when the page waits for more: told of each arrival
    UINT message = 0;
};

namespace {

VulkanFacts facts_of(const VulkanSurvey& survey) {
    VulkanFacts facts;
    facts.answered = true;
    facts.loader_version = survey.loader_version;
    if (!survey.gpus) {
        facts.error = survey.english_error.value_or(survey.gpus.error().text);
        return facts;
    }
    for (size_t i = 0; i < survey.gpus->size(); ++i) {
        const GpuInfo& gpu = (*survey.gpus)[i];
        const GpuIdentity id = i < survey.identities.size() ? survey.identities[i] : GpuIdentity{};
        const std::optional<std::string> problem =
            i < survey.english_problems.size() ? survey.english_problems[i] : gpu.problem;
        facts.cards.push_back({gpu.name, problem, id.vendor_id, id.device_id, id.driver_version, id.api_version});
    }
    return facts;
}

using SharedChannel = std::shared_ptr<ProbeThread::Channel>;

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

void deliver(ProbeThread::Channel& channel, VulkanSurvey survey) {
    {
        std::lock_guard lock(channel.mutex);
        channel.facts = facts_of(survey);
        channel.answer = std::move(survey.gpus);
        channel.done = true;
    }
    channel.answered.notify_all();
    tell_window(channel);
}

void ask_driver(ProbeThread::Channel& channel) { deliver(channel, channel.survey()); }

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

// Runs the task on a thread of its own, never joined and never ended from
// outside: a hung driver keeps its thread, which the process leaves behind
// when it ends. False when no thread can be made.
bool start_thread(const SharedChannel& channel, Task task) {
    auto start = std::make_unique<TaskStart>(TaskStart{channel, task});
    const ScopedHandle handle(CreateThread(nullptr, 0, run_task, start.get(), 0, nullptr));
    if (!handle) return false;
    start.release();  // the thread owns it now
    return true;
}

}  // namespace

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
    auto thread = std::make_shared<ProbeThread>(channel, std::chrono::steady_clock::now() + patience);
    // The driver first; the layers on a thread of their own, so that a
    // manifest on a drive that does not answer never holds up the cards,
    // nor a hanging driver the layers.
    if (!start_thread(channel, ask_driver)) ask_driver(*channel);
    if (!start_thread(channel, note_layers)) note_layers(*channel);
    return thread;
}

std::shared_ptr<ProbeThread> ProbeThread::start() { return start(survey_vulkan, read_implicit_layers); }

std::optional<ProbeAnswer> ProbeThread::wait() {
    std::unique_lock lock(channel_->mutex);
    channel_->answered.wait_until(lock, deadline_, [&] { return channel_->done; });
    std::optional<ProbeAnswer> answer = std::move(channel_->answer);
    channel_->answer.reset();
    return answer;
}

void ProbeThread::post_when_answered(HWND window, UINT message) {
    bool waiting = false;
    {
        std::lock_guard lock(channel_->mutex);
        channel_->window = window;
        channel_->message = message;
        waiting = channel_->answer.has_value();
    }
    if (waiting) PostMessageW(window, message, 0, 0);
}

std::optional<ProbeAnswer> ProbeThread::take() {
    std::lock_guard lock(channel_->mutex);
    std::optional<ProbeAnswer> answer = std::move(channel_->answer);
    channel_->answer.reset();
    return answer;
}

bool ProbeThread::answered() const {
    std::lock_guard lock(channel_->mutex);
    return channel_->done;
}

VulkanFacts ProbeThread::facts() const {
    std::lock_guard lock(channel_->mutex);
    VulkanFacts facts = channel_->facts;
    facts.implicit_layers = channel_->layers.value_or(std::vector<ImplicitLayer>{});
    return facts;
}

std::optional<std::vector<ImplicitLayer>> ProbeThread::implicit_layers() const {
    std::lock_guard lock(channel_->mutex);
    return channel_->layers;
}

void end_process_if_probe_hangs(const ProbeThread& probe, int exit_code) {
    if (!probe.answered()) TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exit_code));
}

}  // namespace qmr::win32
