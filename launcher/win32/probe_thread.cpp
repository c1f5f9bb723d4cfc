#include "launcher/win32/probe_thread.h"

#include <condition_variable>
#include <mutex>

#include "launcher/win32/implicit_layers.h"
#include "launcher/win32/scoped_win.h"
#include "launcher/win32/vulkan_probe.h"

namespace qmr::win32 {

// What the probe thread and the window thread share, and nothing else: the
// thread owns a reference, so the answer outlives whichever side goes first.
struct ProbeThread::Channel {
    Survey survey;
    LayerReader read_layers;
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<ProbeAnswer> answer;
    bool done = false;
    VulkanFacts facts;  // a copy of the answer and more, never taken
    std::optional<std::vector<ImplicitLayer>> layers;
    HWND window = nullptr;  // set after a time-out: told when the answer comes
    UINT message = 0;
};

namespace {

VulkanFacts facts_of(const VulkanSurvey& survey) {
    VulkanFacts facts;
    facts.answered = true;
    facts.loader_version = survey.loader_version;
    if (!survey.gpus) {
        facts.error = survey.gpus.error().text;
        return facts;
    }
    for (size_t i = 0; i < survey.gpus->size(); ++i) {
        const GpuInfo& gpu = (*survey.gpus)[i];
        const GpuIdentity id = i < survey.identities.size() ? survey.identities[i] : GpuIdentity{};
        facts.cards.push_back({gpu.name, gpu.problem, id.vendor_id, id.device_id, id.driver_version, id.api_version});
    }
    return facts;
}

void note_layers(ProbeThread::Channel& channel) {
    std::vector<ImplicitLayer> layers = channel.read_layers ? channel.read_layers() : std::vector<ImplicitLayer>{};
    std::lock_guard lock(channel.mutex);
    channel.layers = std::move(layers);
}

void deliver(ProbeThread::Channel& channel, VulkanSurvey survey) {
    HWND window = nullptr;
    UINT message = 0;
    {
        std::lock_guard lock(channel.mutex);
        channel.facts = facts_of(survey);
        channel.facts.implicit_layers = channel.layers.value_or(std::vector<ImplicitLayer>{});
        channel.answer = std::move(survey.gpus);
        channel.done = true;
        window = channel.window;
        message = channel.message;
    }
    channel.answered.notify_all();
    // Fails quietly when the launcher has been closed meanwhile.
    if (window) PostMessageW(window, message, 0, 0);
}

DWORD WINAPI run_probe(void* param) {
    using Shared = std::shared_ptr<ProbeThread::Channel>;
    const std::unique_ptr<Shared> owned(static_cast<Shared*>(param));
    ProbeThread::Channel& channel = **owned;
    note_layers(channel);
    deliver(channel, channel.survey());
    return 0;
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
    auto param = std::make_unique<std::shared_ptr<Channel>>(channel);
    // Never joined and never ended from outside: a hung driver keeps its
    // thread, which the process leaves behind when it ends.
    const ScopedHandle handle(CreateThread(nullptr, 0, run_probe, param.get(), 0, nullptr));
    if (handle) {
        param.release();  // the thread owns its reference now
    } else {
        note_layers(*channel);
        deliver(*channel, channel->survey());
    }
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
    {
        std::lock_guard lock(channel_->mutex);
        if (!channel_->done) {
            channel_->window = window;
            channel_->message = message;
            return;
        }
    }
    PostMessageW(window, message, 0, 0);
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
    return channel_->facts;
}

std::optional<std::vector<ImplicitLayer>> ProbeThread::implicit_layers() const {
    std::lock_guard lock(channel_->mutex);
    return channel_->layers;
}

void end_process_if_probe_hangs(const ProbeThread& probe, int exit_code) {
    if (!probe.answered()) TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exit_code));
}

}  // namespace qmr::win32
