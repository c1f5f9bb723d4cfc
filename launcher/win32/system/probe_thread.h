// The Vulkan probe, watched from a thread of its own. Loading a graphics
// driver takes a noticeable part of the start-up, and a broken one (an entry
// left behind by a removed card, an overlay layer) can hang or crash in it;
// the launcher starts the probe process first of all, builds its window
// meanwhile, and the Display page waits for the answer only a limited time.
// The answer arrives as facts; the texts are made by whoever takes it, in
// that thread's language.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "base/result.h"
#include "launcher/graphics/gpu_requirements.h"
#include "launcher/model/support_report.h"
#include "launcher/graphics/vulkan_layers.h"
#include "launcher/win32/system/app_messages.h"
#include "launcher/win32/system/vulkan_probe.h"
#include "texts/texts.h"

namespace qmr::win32 {

using ProbeAnswer = Result<std::vector<GpuInfo>>;

// How long, from the probe's start, the Display page waits for it.
inline constexpr std::chrono::milliseconds PROBE_PATIENCE{5000};

inline constexpr std::string_view PROBE_TIMEOUT_TEXT = english_text(Text::probe_timeout);

// What the player reads when the probe process crashed: the code, and the
// overlays that may have caused it.
Message probe_crash(uint32_t exit_code, const std::vector<ImplicitLayer>& layers);

class ProbeThread {
public:
    using Probe = std::function<ProbeAnswer()>;
    using Survey = std::function<VulkanSurvey()>;
    using LayerReader = std::function<std::vector<ImplicitLayer>()>;

    // Starts the probe at once, and beside it a reader of the installed
    // implicit layers (the registry's, unless told otherwise): they are known
    // even when the driver hangs, which one of them may well be causing.
    // When no thread can be made the work runs here and now, as it would on
    // a machine with a single thread. A made-up probe (a test's) runs in
    // this process.
    static std::shared_ptr<ProbeThread> start(Probe probe, std::chrono::milliseconds patience = PROBE_PATIENCE);
    static std::shared_ptr<ProbeThread> start(Survey survey, LayerReader layers,
                                              std::chrono::milliseconds patience = PROBE_PATIENCE);
    // The system's Vulkan loader, asked by `program --probe` (this very
    // program unless told otherwise), and the registry's layers.
    static std::shared_ptr<ProbeThread> start();
    static std::shared_ptr<ProbeThread> start_process(Path program,
                                                      std::chrono::milliseconds patience = PROBE_PATIENCE);

    // Waits for the answer until the patience, counted from the start, has
    // run out; takes it when it came. Empty after a time-out (or when the
    // answer has been taken already).
    std::optional<ProbeAnswer> wait();

    // After a time-out (or while the layers are still being read): posts
    // `message` to the window when the answer or the layers come, at once
    // when an answer is already waiting.
    void post_when_answered(HWND window, UINT message = WM_APP_GPUS_PROBED);

    // The answer, once; empty while the probe is still running.
    std::optional<ProbeAnswer> take();

    // Whether the probe has returned (the thread then only posts and ends).
    bool answered() const;

    // What the probe learnt, for the support report; kept after the answer
    // has been taken. Not answered (and no cards) while it runs. Its texts
    // are in the language texts are made in on the calling thread.
    VulkanFacts facts() const;

    // The implicit layers; nothing until they have been read.
    std::optional<std::vector<ImplicitLayer>> implicit_layers() const;

    struct Channel;
    explicit ProbeThread(std::shared_ptr<Channel> channel, std::chrono::steady_clock::time_point deadline);

private:
    std::shared_ptr<Channel> channel_;
    std::chrono::steady_clock::time_point deadline_;
};

}  // namespace qmr::win32
