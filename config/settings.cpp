/*
 * Turns the lines of settings.txt into a Settings value and back. A table pairs each launcher key
 * with a reader and a writer, while game settings are checked against a pattern and kept as text.
 * Loading starts from the defaults and applies the lines in file order, so the last accepted line
 * for a key wins and a rejected one only adds a message. Saving reads the file again, puts the new
 * values into its lines and writes the result atomically. Nothing is kept between calls: the
 * tables are constant and all else travels through arguments.
 */
#include "config/settings.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "base/number.h"
#include "base/path.h"
#include "base/text.h"
#include "config/size_rules.h"
#include "config/value_words.h"

namespace qmr {

namespace {

// A value as read from its line: the text with the player's case, and a copy
// with A-Z folded for matching words, sizes and suffixes. Both have the same
// length, so positions found in one hold in the other.
struct Value {
    // Both are views of strings that live for one turn of the loop in parse_settings, so a reader
    // must copy what it keeps.
    std::string_view text;
    std::string_view lower;
};

// "1920x1080", "1920 x 1080" or "1920X1080" (given lower-cased).
std::optional<PixelSize> parse_size(std::string_view lower) {
    // Folding the case beforehand lets one search find both "x" and "X". Only the form is checked
    // here; each caller applies its own limits to the size.
    const size_t x = lower.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    // The trimming is what admits spaces around the "x": "1920 x 1080" splits into "1920 " and "
    // 1080".
    const auto width = parse_u32(trim_white_space(lower.substr(0, x)));
    const auto height = parse_u32(trim_white_space(lower.substr(x + 1)));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

// "144 Hz" and "300 nits": the unit may be repeated, and spaced off.
std::string_view strip_unit(std::string_view lower, std::string_view unit) {
    // Peels the unit off the end, then the space before it: "144 hz" becomes "144 " and then
    // "144". The unit must not be empty, or the loop would never end.
    while (lower.size() >= unit.size() && lower.substr(lower.size() - unit.size()) == unit)
        lower.remove_suffix(unit.size());
    return trim_white_space(lower);
}

// The field changes only on a match, so a rejected word keeps the earlier value. T is deduced from
// the field alone, which lets callers write the word list as bare braces. Several words may share
// one meaning.
template <class T>
bool read_word(std::string_view lower, T& field, std::initializer_list<std::pair<std::string_view, T>> words) {
    for (const auto& [word, meaning] : words) {
        if (lower == word) {
            field = meaning;
            return true;
        }
    }
    return false;
}

// As in read_word, the field is written only once the text has parsed.
bool read_switch(std::string_view lower, bool& field) {
    const auto on = parse_switch(lower);
    if (on) field = *on;
    return on.has_value();
}

// Applies no range of its own; rows with limits, such as volume, parse into a local first and
// check that.
bool read_number(std::string_view text, uint32_t& field) {
    const auto number = parse_u32(text);
    if (number) field = *number;
    return number.has_value();
}

// An empty value is a valid answer meaning no folder, and whether the folder exists is not
// checked, so this reader rejects nothing.
bool read_folder(std::string_view text, std::optional<Path>& field) {
    if (text.empty())
        field.reset();
    else
        field = path_from_utf8(text);
    return true;
}

// An unset folder becomes an empty value, which read_folder turns back into no folder.
std::string folder_text(const std::optional<Path>& folder) {
    return folder ? display_path(*folder) : std::string();
}

// One row per launcher key, in the order the file is written.
struct LauncherKey {
    std::string_view key;
    bool inline_comments;  // false where a "#" may belong to the value
    // Ends the message for a rejected value; empty in rows whose reader accepts everything.
    std::string_view want;
    // On false the field must be as it was before the call: parse_settings adds a message but
    // restores nothing.
    bool (*read)(Settings&, Value);
    // Gives one fixed spelling per choice, so a save replaces an accepted alias such as "window"
    // with "windowed".
    std::string (*write)(const Settings&);
};

// Change the array size together with the rows. Too small a size does not compile, but too large a
// one leaves a last row with null functions, which settings_values would call.
const std::array<LauncherKey, 21> LAUNCHER_KEYS{{
    {"display_mode", true, "windowed, borderless or fullscreen",
     [](Settings& s, Value v) {
         return read_word(v.lower, s.display_mode,
                          {{"windowed", WindowMode::windowed}, {"window", WindowMode::windowed},
                           {"borderless", WindowMode::borderless},
                           {"fullscreen", WindowMode::fullscreen}, {"exclusive", WindowMode::fullscreen}});
     },
     [](const Settings& s) -> std::string {
         switch (s.display_mode) {
             case WindowMode::borderless: return "borderless";
             case WindowMode::fullscreen: return "fullscreen";
             default: return "windowed";
         }
     }},
    {"monitor", false, "",
     [](Settings& s, Value v) {
         // "monitor =" with nothing after it means the default, so reading never stores an empty
         // name.
         s.monitor = v.text.empty() ? "primary" : std::string(v.text);
         return true;
     },
     [](const Settings& s) { return s.monitor; }},
    {"window_width", true, "a number of pixels",
     [](Settings& s, Value v) { return read_number(v.text, s.window_width); },
     [](const Settings& s) { return std::to_string(s.window_width); }},
    {"window_height", true, "a number of pixels",
     [](Settings& s, Value v) { return read_number(v.text, s.window_height); },
     [](const Settings& s) { return std::to_string(s.window_height); }},
    {"resolution", true, "WIDTHxHEIGHT or desktop",
     [](Settings& s, Value v) {
         if (v.lower.empty() || v.lower == "desktop") {
             s.resolution.reset();
             return true;
         }
         const auto size = parse_size(v.lower);
         // The minimum holds for each side: 320x200 passes, 320x199 does not. There is no upper
         // limit here.
         if (!size || size->width < 320 || size->height < 200) return false;
         s.resolution = size;
         return true;
     },
     [](const Settings& s) { return s.resolution ? size_text(*s.resolution) : std::string("desktop"); }},
    {"refresh_rate", true, "a rate in Hz or desktop",
     [](Settings& s, Value v) {
         // 0 stands for the desktop's rate in both directions: the writer turns it back into
         // "desktop".
         if (v.lower.empty() || v.lower == "desktop") {
             s.refresh_rate = 0;
             return true;
         }
         return read_number(strip_unit(v.lower, "hz"), s.refresh_rate);
     },
     [](const Settings& s) { return s.refresh_rate ? std::to_string(s.refresh_rate) : std::string("desktop"); }},
    {"render_resolution", true,
     "WIDTHxHEIGHT (640x360 to 7680x2160, at most 3840x2160's pixels) or display",
     [](Settings& s, Value v) {
         if (v.lower.empty() || v.lower == "auto" || v.lower == "display") {
             s.render_resolution.reset();
             return true;
         }
         const auto size = parse_size(v.lower);
         // Each side has its range and the product has its own limit. By the numbers in the text
         // above, 7680x1080 is exactly 3840x2160's 8,294,400 pixels and passes, while 5120x2160
         // has both sides in range but 11,059,200 pixels and fails. The product is taken in 64
         // bits so that it cannot wrap.
         if (!size || size->width < RENDER_WIDTH_MIN || size->width > RENDER_WIDTH_MAX ||
             size->height < RENDER_HEIGHT_MIN || size->height > RENDER_HEIGHT_MAX ||
             uint64_t{size->width} * size->height > PIXEL_BUDGET)
             return false;
         s.render_resolution = size;
         return true;
     },
     [](const Settings& s) {
         return s.render_resolution ? size_text(*s.render_resolution) : std::string("display");
     }},
    {"vsync", true, "on, off or fast",
     [](Settings& s, Value v) {
         // fifo, immediate and mailbox are Vulkan's names for present modes; a save writes them
         // back as on, off and fast.
         return read_word(v.lower, s.vsync,
                          {{"on", Vsync::on}, {"fifo", Vsync::on}, {"off", Vsync::off},
                           {"immediate", Vsync::off}, {"fast", Vsync::fast}, {"mailbox", Vsync::fast}});
     },
     [](const Settings& s) -> std::string {
         switch (s.vsync) {
             case Vsync::off: return "off";
             case Vsync::fast: return "fast";
             default: return "on";
         }
     }},
    {"scaling", true, "fit or stretch",
     [](Settings& s, Value v) {
         return read_word(v.lower, s.scaling, {{"fit", Scaling::fit}, {"stretch", Scaling::stretch}});
     },
     [](const Settings& s) -> std::string { return s.scaling == Scaling::stretch ? "stretch" : "fit"; }},
    {"filter", true, "smooth or sharp",
     [](Settings& s, Value v) {
         return read_word(v.lower, s.filter,
                          {{"smooth", Filter::smooth}, {"linear", Filter::smooth},
                           {"sharp", Filter::sharp}, {"nearest", Filter::sharp}});
     },
     [](const Settings& s) -> std::string { return s.filter == Filter::sharp ? "sharp" : "smooth"; }},
    {"hdr", true, "auto, game or off",
     [](Settings& s, Value v) {
         return read_word(v.lower, s.hdr,
                          {{"auto", HdrMode::automatic}, {"on", HdrMode::automatic},
                           {"game", HdrMode::game}, {"off", HdrMode::off}});
     },
     [](const Settings& s) -> std::string {
         switch (s.hdr) {
             case HdrMode::game: return "game";
             case HdrMode::off: return "off";
             default: return "auto";
         }
     }},
    {"hdr_white", true, "a brightness in nits, 80-1000, or 0 (Windows' SDR content brightness)",
     [](Settings& s, Value v) {
         const auto nits = parse_u32(strip_unit(v.lower, "nits"));
         // 0 needs its own exception because it lies below the range: 0, 80 and 1000 pass, 79 and
         // 1001 do not.
         if (!nits || (*nits != 0 && (*nits < 80 || *nits > 1000))) return false;
         s.hdr_white = *nits;
         return true;
     },
     [](const Settings& s) { return std::to_string(s.hdr_white); }},
    {"frame_cap", true, "game or 60 (other limits are not tested yet)",
     [](Settings& s, Value v) {
         // The numbers are matched as words, so "60" is accepted but "45" and "060" are not.
         return read_word(v.lower, s.frame_cap,
                          {{"game", FrameCap::game}, {"30", FrameCap::game}, {"60", FrameCap::fps60},
                           {"off", FrameCap::off}, {"0", FrameCap::off}, {"uncapped", FrameCap::off}});
     },
     [](const Settings& s) -> std::string {
         switch (s.frame_cap) {
             case FrameCap::fps60: return "60";
             case FrameCap::off: return "off";
             default: return "game";
         }
     }},
    {"new_shaders", true, "wait or skip",
     [](Settings& s, Value v) {
         return read_word(v.lower, s.new_shaders, {{"wait", NewShaders::wait}, {"skip", NewShaders::skip}});
     },
     [](const Settings& s) -> std::string { return s.new_shaders == NewShaders::skip ? "skip" : "wait"; }},
    {"gpu", true, "",
     [](Settings& s, Value v) {
         s.gpu = v.text.empty() ? "auto" : std::string(v.text);
         return true;
     },
     [](const Settings& s) { return s.gpu; }},
    {"volume", true, "0-100",
     [](Settings& s, Value v) {
         const auto volume = parse_u32(v.text);
         // Too large a value is rejected, not clamped: "150" leaves the earlier volume in place.
         if (!volume || *volume > 100) return false;
         s.volume = *volume;
         return true;
     },
     [](const Settings& s) { return std::to_string(s.volume); }},
    {"language", true, "english, spanish, french, portuguese, german, italian, japanese, ... (see the launcher)",
     [](Settings& s, Value v) {
         // The short names count too: "sp" gives index 1, which the writer stores as "spanish".
         const auto index = language_from_setting(v.lower);
         if (index) s.language = *index;
         return index.has_value();
     },
     [](const Settings& s) {
         // An index past the table is written as the first language, so it cannot read beyond the
         // array.
         return std::string(LANGUAGES[s.language < LANGUAGES.size() ? s.language : 0].setting_name);
     }},
    {"game_dir", false, "",
     [](Settings& s, Value v) { return read_folder(v.text, s.game_dir); },
     [](const Settings& s) { return folder_text(s.game_dir); }},
    {"update_dir", false, "",
     [](Settings& s, Value v) { return read_folder(v.text, s.update_dir); },
     [](const Settings& s) { return folder_text(s.update_dir); }},
    {"close_launcher", true, "on or off",
     [](Settings& s, Value v) { return read_switch(v.lower, s.close_launcher); },
     [](const Settings& s) { return std::string(switch_text(s.close_launcher)); }},
    {"overlays", true, "on or off",
     [](Settings& s, Value v) { return read_switch(v.lower, s.overlays); },
     [](const Settings& s) { return std::string(switch_text(s.overlays)); }},
}};

std::string want_message(std::string_view key, std::string_view value, std::string_view what) {
    std::string message = "settings.txt: '";
    message += key;
    message += " = ";
    message += value;
    message += "': want ";
    message += what;
    return message;
}

}  // namespace

// Written without spaces, in the form parse_size reads back.
std::string size_text(PixelSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The launcher keys get their defaults from the member initializers of Settings; the game settings
// live in a map, which starts empty and has to be filled from the rules.
Settings default_settings() {
    Settings settings;
    for (const GameSettingRule& row : GAME_SETTING_RULES)
        settings.game_settings.emplace(row.key, row.default_value);
    return settings;
}

LoadedSettings load_settings(const Path& path) {
    auto doc = read_document(path);
    // A missing file does not come this way: it arrives as an empty document and parses to the
    // plain defaults.
    if (!doc) return {default_settings(), {display_path(path) + ": " + words(doc.error())}};
    return parse_settings(*doc);
}

LoadedSettings parse_settings(const KvDocument& doc) {
    LoadedSettings loaded{default_settings(), {}};
    for (const std::string& line : doc.lines) {
        const auto pair = parse_pair(line);
        // Comments, blank lines and lines without "=" mean nothing here.
        if (!pair) continue;

        const LauncherKey* launcher_key = nullptr;
        // The keys in the table are distinct, so running on after a match changes nothing.
        for (const LauncherKey& row : LAUNCHER_KEYS)
            if (row.key == pair->key) launcher_key = &row;
        // Launcher keys are looked up first and would win over a game setting of the same name.
        const GameSettingRule* game_setting = launcher_key ? nullptr : find_game_setting(pair->key);
        if (!launcher_key && !game_setting) {
            loaded.messages.push_back("settings.txt: unknown setting '" + pair->key + "'");
            continue;
        }

        // The pattern "*" stands for free text, where a "#" may be part of the value, so nothing
        // is cut from it.
        const bool inline_comments = launcher_key ? launcher_key->inline_comments : game_setting->allowed != "*";
        const std::string_view text =
            inline_comments ? cut_inline_comment(pair->value) : std::string_view(pair->value);
        // A named string because Value holds only a view of it, which has to stay valid during the
        // read call.
        const std::string lower = ascii_lower(text);

        // A launcher key: a value the row rejects keeps the earlier one.
        if (launcher_key) {
            if (!launcher_key->read(loaded.settings, Value{text, lower}))
                loaded.messages.push_back(want_message(pair->key, text, launcher_key->want));
            continue;
        }

        // A game setting: checked against its pattern, stored as text.
        std::string candidate = game_setting->allowed == "*" ? std::string(text) : lower;
        // The swap comes before the check, so the pattern is asked about "high", and that is the
        // word stored and later saved.
        if (game_setting->key == "shadows" && candidate == "ultra") candidate = "high";
        // A rejected value leaves the default or an earlier accepted line in the map. The message
        // quotes text, not candidate, so players see their own spelling.
        if (value_allowed(game_setting->allowed, candidate))
            loaded.settings.game_settings[std::string(game_setting->key)] = std::move(candidate);
        else
            loaded.messages.push_back(want_message(pair->key, text, allowed_text(game_setting->allowed)));
    }
    return loaded;
}

// Every entry carries a value, so a save made from this list removes no key outright; an unset
// folder is an empty value instead.
std::vector<KvValue> settings_values(const Settings& settings) {
    std::vector<KvValue> values;
    values.reserve(LAUNCHER_KEYS.size() + settings.game_settings.size());
    for (const LauncherKey& row : LAUNCHER_KEYS) {
        const std::string value = row.write(settings);
        // Must mirror the reading side: only rows whose values lose inline comments on reading go
        // through commented_value_text.
        values.push_back({std::string(row.key), row.inline_comments ? commented_value_text(value) : value});
    }
    for (const auto& [key, value] : settings.game_settings) values.push_back({key, value});
    return values;
}

void write_settings(KvDocument& doc, const Settings& settings) { set_values(doc, settings_values(settings)); }

// Takes the document by value because it is edited, and perhaps replaced, on the way to the text.
std::string settings_file_text(KvDocument current, const Settings& settings) {
    // A file with no setting in it (missing, empty, only comments) gets the
    // commented template, so the player sees what each setting does.
    if (!has_pairs(current)) current = document_from_text(SETTINGS_TEMPLATE);
    // Comes after the choice of template, so the given settings replace the values that the
    // template holds.
    write_settings(current, settings);
    return document_text(current);
}

// Works on the file as it is now, not as it was loaded, so comments and unknown lines added in
// between are kept.
Status save_settings(const Path& path, const Settings& settings) {
    auto current = read_document(path);
    // Stops before any write: going on with an empty document would put the template over a file
    // that merely could not be read.
    if (!current) return current.error();
    return write_atomically(path, settings_file_text(std::move(*current), settings));
}

}  // namespace qmr
