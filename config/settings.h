// settings.txt: everything the game reads at its start besides the key
// bindings. The launcher owns the display part, the game folders and the
// language; the game-only settings are carried through as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "base/result.h"
#include "config/game_settings.h"
#include "config/kv.h"
#include "config/languages.h"
#include "config/settings_template.h"

namespace qmr {

// display_mode: how the game shows itself (DisplayMode is a monitor's mode).
enum class WindowMode { windowed, borderless, fullscreen };
enum class Vsync { on, off, fast };
enum class Scaling { fit, stretch };
enum class Filter { smooth, sharp };
enum class HdrMode { automatic, game, off };
enum class FrameCap { game, fps60, off };
enum class NewShaders { wait, skip };

struct PixelSize {
    uint32_t width = 0;
    uint32_t height = 0;
    bool operator==(const PixelSize&) const = default;
};

// One field per launcher key, named like the key. The defaults are the
// values of SETTINGS_TEMPLATE.
struct Settings {
    WindowMode display_mode = WindowMode::windowed;
    std::string monitor = "primary";  // or a device name such as \\.\DISPLAY2
    uint32_t window_width = 0;        // 0 = automatic (see auto_window_size)
    uint32_t window_height = 0;
    std::optional<PixelSize> resolution;         // nothing = the desktop mode
    uint32_t refresh_rate = 0;                   // Hz; 0 = the desktop's
    std::optional<PixelSize> render_resolution;  // nothing = the display's size
    Vsync vsync = Vsync::on;
    Scaling scaling = Scaling::fit;
    Filter filter = Filter::smooth;
    HdrMode hdr = HdrMode::automatic;
    uint32_t hdr_white = 200;  // nits; 0 = Windows' SDR content brightness
    FrameCap frame_cap = FrameCap::game;
    NewShaders new_shaders = NewShaders::wait;
    std::string gpu = "auto";  // or part of a graphics card's name
    uint32_t volume = 100;     // 0-100
    size_t language = 0;       // index into LANGUAGES
    std::optional<Path> game_dir;
    std::optional<Path> update_dir;
    bool close_launcher = false;
    bool overlays = true;
    // The 27 keys of GAME_SETTING_RULES with their values as the file holds them.
    std::map<std::string, std::string> game_settings;

    bool operator==(const Settings&) const = default;
};

struct LoadedSettings {
    Settings settings;
    // One text per bad line, naming the file "settings.txt"; the caller
    // decides whether to show them.
    std::vector<std::string> messages;
};

// Every default, no game folders, and every game setting at its default.
Settings default_settings();

// Reads settings.txt; never fails as a whole. A missing file gives the
// defaults and no message; an unreadable one (no access, not UTF-8) gives the
// defaults and the message "{path}: {error}".
LoadedSettings load_settings(const Path& path);

// The values of a document: defaults, overridden line by line by the values
// that are accepted, with one message for each line that is not.
LoadedSettings parse_settings(const KvDocument& doc);

// Rewrites settings.txt with these values, keeping the player's comments,
// blank lines and unknown lines. A file that cannot be read (other than a
// missing one) is left untouched and its read error returned; so are write
// errors. The error text is the system's, without the path.
Status save_settings(const Path& path, const Settings& settings);

// What a save writes for each key, in the file's key order: the launcher
// keys, then the game settings by key.
std::vector<KvValue> settings_values(const Settings& settings);

// The values written into a document in the file's key order: each known key
// keeps the place of its first line, its duplicates go, missing keys are
// appended.
void write_settings(KvDocument& doc, const Settings& settings);

// The bytes save_settings writes over a file that held this document: the
// template when the document has no pair line, then write_settings.
std::string settings_file_text(KvDocument current, const Settings& settings);

// settings.txt as a SyncedFile sees it.
struct SettingsFormat {
    using Values = Settings;
    static std::string_view template_text() { return SETTINGS_TEMPLATE; }
    static Settings parse(const KvDocument& doc) { return parse_settings(doc).settings; }
    static std::vector<KvValue> values(const Settings& settings) { return settings_values(settings); }
};

// A size as the file holds it: "1280x720".
std::string size_text(PixelSize size);

}  // namespace qmr
