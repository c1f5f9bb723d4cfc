// The support report: everything a helper in a forum asks first (which
// launcher, which Windows, which card and driver, which overlays, which
// settings, what the last session recorded), as one plain text the player
// pastes. The Win32 side gathers the facts; the words, the order and the
// privacy of the text are decided here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "base/result.h"
#include "config/bindings.h"
#include "config/kv.h"
#include "config/settings.h"
#include "launcher/files/folders.h"
#include "launcher/files/game_files.h"
#include "launcher/files/game_session.h"
#include "launcher/graphics/monitors.h"
#include "launcher/graphics/probe_lines.h"
#include "launcher/graphics/vulkan_layers.h"

namespace qmr {

// What identifies the player and must not leave the machine in a report.
struct PrivateNames {
    std::string user_name;      // the Windows user name
    std::string profile_dir;    // the user profile folder, C:\Users\{name}
    std::string computer_name;
    std::string trophy_key;     // 32 hex digits, or empty
};

inline constexpr std::string_view USER_NAME_MARK = "%USERNAME%";
inline constexpr std::string_view PROFILE_MARK = "%USERPROFILE%";
inline constexpr std::string_view COMPUTER_NAME_MARK = "%COMPUTERNAME%";
inline constexpr std::string_view TROPHY_KEY_MARK = "(trophy key)";

// The text with the profile folder (letters in any case, either slash),
// then the user name and the computer name (as whole words, letters in any
// case) and the trophy key replaced by their marks.
std::string without_private_names(std::string_view text, const PrivateNames& names);

struct LauncherFacts {
    std::string product;       // "Quillmoor PC port 0.8.2"
    std::string file_version;  // of the executable's version resource; empty when it has none
    FolderLayout layout;
};

struct WindowsFacts {
    uint32_t major = 0, minor = 0, build = 0;  // the real version, as RtlGetVersion tells it
    bool is_64bit = true;
    std::string ui_language;                   // "en-US"; empty when unknown
    std::optional<std::string> wine_version;   // under Wine or Proton
    std::optional<std::string> wine_host;      // "Linux 6.1.0-18-amd64"
};

struct ProcessorFacts {
    std::string brand;
    uint32_t cores = 0;                // 0 when unknown
    uint32_t logical_processors = 0;
    bool sse42 = false, avx = false, avx2 = false;
    uint64_t memory_total = 0;         // bytes; 0 when unknown
    uint64_t memory_free = 0;
};

// One graphics card as the start-up probe saw it.
struct CardFacts {
    std::string name;
    std::optional<std::string> problem;  // the Display page's verdict, in English; none: usable
    uint32_t vendor_id = 0;
    uint32_t device_id = 0;
    uint32_t driver_version = 0;         // packed the vendor's way
    uint32_t api_version = 0;            // packed
};

struct VulkanFacts {
    bool answered = false;               // false: the driver has not answered the probe yet
    std::optional<Message> error;        // why Vulkan could not be used
    std::vector<CardFacts> cards;
    std::optional<uint32_t> loader_version;  // none: a 1.0 loader, or none at all
    std::vector<ImplicitLayer> implicit_layers;
    // Why there is no answer: the probe is still running, or it was ended
    // after the launcher's patience, or it crashed with probe_exit_code.
    ProbeOutcome probe = ProbeOutcome::running;
    uint32_t probe_exit_code = 0;
};

struct MonitorFacts {
    MonitorInfo monitor;
    uint32_t dpi = 0;  // 0 when unknown
};

struct FolderFacts {
    Path folder;
    GameCheck check;
    std::vector<std::string> language_archives;  // the file names found
};

struct GameFilesFacts {
    std::string status;  // the Game files page's status text, as shown
    std::optional<FolderFacts> game;
    std::optional<FolderFacts> update;
    bool trophy_key_stored = false;
};

// The game folders the settings name, inspected.
GameFilesFacts read_game_files_facts(const Settings& settings, const FolderLayout& layout, std::string status);

struct RunningMarkerFacts {
    bool present = false;
    std::vector<std::string> lines;  // its first lines, as the game wrote them
    RunningMarker parsed;
    bool process_alive = false;
    // Alive, but started after the game wrote the marker: the game ended
    // without removing it, and its id now belongs to another program.
    bool id_reused = false;
};

struct SessionFacts {
    Path logs_dir;
    std::optional<std::string> session_name;  // the newest session folder's name
    bool crash_file = false;                  // crash.txt is there
    SessionDetails details;                   // as the exit report reads them
    RunningMarkerFacts running;
    std::optional<uint32_t> last_exit_code;   // of a game this launcher watched end
    std::optional<uint32_t> running_game;     // the process id of a game running now
};

// The logs and the running marker as they are now; the exit code and the
// running game are the window's to fill in.
SessionFacts read_session_facts(const FolderLayout& layout);

// "key = value" for each setting (or binding) whose value differs from the
// default, in the file's key order; a key without a value reads "key =".
std::vector<std::string> changed_settings(const Settings& settings);
std::vector<std::string> changed_bindings(const InputConfig& bindings);

struct ReportFacts {
    PrivateNames private_names;
    LauncherFacts launcher;
    WindowsFacts windows;
    ProcessorFacts processor;
    VulkanFacts vulkan;
    std::vector<MonitorFacts> monitors;
    GameFilesFacts game_files;
    std::vector<std::string> changed_settings;
    std::vector<std::string> changed_bindings;
    SessionFacts session;
};

// The whole report, CR LF line ends, ready for the clipboard and the file.
std::string support_report(const ReportFacts& facts);

inline constexpr std::string_view SUPPORT_REPORT_FILE = "support-report.txt";

// The status line after Copy report, for each way it can end.
std::string report_status_text(bool copied, const Path& file, const std::optional<Error>& save_error);

}  // namespace qmr
