/*
 * Builds each drop-down list of the Display page from Settings and the machine's monitors and
 * cards, and turns a chosen position back into a setting. The two directions meet only in list
 * positions: the functions ending in _choices put entries in a certain order, and
 * apply_display_choice reads a position by that same order from DisplayLists. A change to the
 * order or to the leading entry of a list therefore has to be made on both sides. Plain options
 * avoid this by using one ValueTable for both. After a choice, the returned DisplayRefresh names
 * the lists that no longer fit the settings and must be filled again.
 */
#include "launcher/model/display_model.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "config/size_rules.h"
#include "texts/texts.h"

namespace qmr {

namespace {

// The window sizes worth offering when the work area holds them.
constexpr std::array<PixelSize, 7> WINDOW_PRESETS{{
    {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3200, 1800}, {3840, 2160}}};

// The 16:9 render sizes; render_size_for_aspect widens them for other screens.
constexpr std::array<PixelSize, 6> RENDER_PRESETS{{
    {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3200, 1800}, {3840, 2160}}};

// The HDR white levels offered besides the file's own.
constexpr std::array<uint32_t, 7> HDR_WHITES{0, 100, 150, 200, 250, 300, 400};

std::string spaced_size(uint32_t width, uint32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// A value that is not in the list gives 0, the same as a match on the first entry, so callers put
// their neutral entry (automatic, desktop, same as display) first.
template <class T>
size_t position_of(const std::vector<T>& entries, const T& wanted) {
    const auto it = std::find(entries.begin(), entries.end(), wanted);
    return it == entries.end() ? 0 : static_cast<size_t>(it - entries.begin());
}

// A position in one of the fixed lists; no selection counts as the first.
size_t clamped(long long p) { return p < 0 ? 0 : static_cast<size_t>(p); }

// The entry behind position p of a list whose first entry stands apart (the
// desktop, primary or automatic entry): nothing for that entry, for no
// selection and for a position beyond the list.
template <class T>
const T* after_first(const std::vector<T>& entries, long long p) {
    // Positions count from 1 here because the first entry is not in the vector: with three
    // entries, 3 is the last one and 4 is beyond the list. That is why the test is > and not >=.
    if (p <= 0 || static_cast<size_t>(p) > entries.size()) return nullptr;
    return &entries[static_cast<size_t>(p) - 1];
}

// For lists whose vector holds the first entry too, so position 0 is entries[0]. Unlike
// after_first, no selection gives the first entry; only a position beyond the list, or an empty
// list, gives nullptr. The pointer is valid only while the vector stays unchanged.
template <class T>
const T* at(const std::vector<T>& entries, long long p) {
    const size_t i = clamped(p);
    return i < entries.size() ? &entries[i] : nullptr;
}

// A list with fixed entries, each a value of the setting and its text, in
// the order the page shows them: the one place that order is written.
template <class V, size_t N>
struct ValueTable {
    struct Entry {
        V value;
        Text label;
    };
    std::array<Entry, N> entries;
    // What a position past the end stands for: the last entry, or the first.
    bool past_end_is_last;

    // A current value that is missing from the table leaves selected at 0, the first entry.
    ChoiceList choices(V current) const {
        ChoiceList list;
        for (const Entry& entry : entries) list.labels.emplace_back(text(entry.label));
        for (size_t i = 0; i < N; ++i)
            if (entries[i].value == current) list.selected = i;
        return list;
    }
    // No selection is the first entry.
    V at(long long p) const {
        // clamped has already turned a negative position into 0, so only positions of N and above
        // reach past_end_is_last.
        const size_t i = clamped(p);
        if (i < N) return entries[i].value;
        return past_end_is_last ? entries[N - 1].value : entries[0].value;
    }
};

constexpr ValueTable<WindowMode, 3> DISPLAY_MODES{
    {{{WindowMode::windowed, Text::windowed}, {WindowMode::borderless, Text::borderless},
      {WindowMode::fullscreen, Text::fullscreen}}},
    true};
constexpr ValueTable<Vsync, 3> VSYNC_MODES{
    {{{Vsync::on, Text::vsync_on}, {Vsync::off, Text::vsync_off}, {Vsync::fast, Text::vsync_fast}}}, true};
// A position past the end gives the first entry, FrameCap::game, where the two tables above give
// their last one.
constexpr ValueTable<FrameCap, 3> FRAME_CAPS{
    {{{FrameCap::game, Text::frame_cap_30}, {FrameCap::fps60, Text::frame_cap_60}, {FrameCap::off, Text::frame_cap_off}}},
    false};
constexpr ValueTable<NewShaders, 2> SHADER_MODES{
    {{{NewShaders::wait, Text::shaders_wait}, {NewShaders::skip, Text::shaders_draw}}}, false};

}  // namespace

ChoiceList display_mode_choices(const Settings& settings) { return DISPLAY_MODES.choices(settings.display_mode); }

ChoiceList monitor_choices(const std::vector<MonitorInfo>& monitors, const Settings& settings) {
    // The result of monitor_index is used as the list position as it is: 0 is the primary entry
    // and monitor i stands at i + 1. apply_display_choice reads positions back by the same count.
    ChoiceList list{{std::string(text(Text::primary_monitor))}, monitor_index(monitors, settings.monitor)};
    for (const MonitorInfo& monitor : monitors) list.labels.push_back(monitor_label(monitor));
    return list;
}

namespace {

// The list of the setting that member is, with its value table.
template <auto Member, const auto& Table>
constexpr SettingList setting_list() {
    // The lambdas capture nothing, since the member and the table are template arguments. Only so
    // can they convert to the plain function pointers that SettingList holds. Table has to be an
    // object with static storage, as the constexpr tables above are.
    return {[](const Settings& s) { return Table.choices(s.*Member); },
            [](Settings& s, long long position) { s.*Member = Table.at(position); }};
}

}  // namespace

const SettingList VSYNC_LIST = setting_list<&Settings::vsync, VSYNC_MODES>();
const SettingList FRAME_CAP_LIST = setting_list<&Settings::frame_cap, FRAME_CAPS>();
const SettingList NEW_SHADERS_LIST = setting_list<&Settings::new_shaders, SHADER_MODES>();

ChoiceList vsync_choices(const Settings& settings) { return VSYNC_MODES.choices(settings.vsync); }

ChoiceList frame_cap_choices(const Settings& settings) { return FRAME_CAPS.choices(settings.frame_cap); }

ChoiceList new_shaders_choices(const Settings& settings) { return SHADER_MODES.choices(settings.new_shaders); }

ChoiceList gpu_choices(const std::vector<std::string>& gpu_names, const Settings& settings) {
    // Automatic is selected until a card matches, so a setting that names a card this machine
    // lacks shows Automatic while the setting itself stays as it is.
    ChoiceList list{{std::string(text(Text::automatic))}, 0};
    list.labels.insert(list.labels.end(), gpu_names.begin(), gpu_names.end());
    // The game picks the first card whose name holds the setting, so the list
    // shows that card.
    if (!ascii_iequal(settings.gpu, "auto")) {
        const std::string wanted = ascii_lower(settings.gpu);
        for (size_t i = 0; i < gpu_names.size(); ++i) {
            // Case is ignored and a part of the name is enough. With the names "Card A" and "Card
            // B", the setting "card b" matches at i = 1 and selects position 2, since Automatic
            // takes position 0.
            if (ascii_lower(gpu_names[i]).find(wanted) != std::string::npos) {
                list.selected = i + 1;
                break;
            }
        }
    }
    return list;
}

// hdr_list_choices relies on this order: off first, the game's own HDR last. For white 200 there
// are 9 entries, with 200 at position 4. For white 180 there are 10, with 180 at position 8 and
// the game's HDR at 9. The level in the off and game entries is only a filler, which
// apply_display_choice does not store.
std::vector<HdrChoice> hdr_choices(uint32_t white) {
    std::vector<HdrChoice> entries{{HdrMode::off, white}};
    for (uint32_t level : HDR_WHITES) entries.push_back({HdrMode::automatic, level});
    // A level set by hand in the file stays choosable.
    if (std::find(HDR_WHITES.begin(), HDR_WHITES.end(), white) == HDR_WHITES.end())
        entries.push_back({HdrMode::automatic, white});
    entries.push_back({HdrMode::game, white});
    return entries;
}

std::string hdr_label(const HdrChoice& choice) {
    switch (choice.mode) {
        case HdrMode::off: return std::string(text(Text::hdr_off));
        case HdrMode::game: return std::string(text(Text::hdr_game));
        // Only automatic entries go on to be worded by their level; 0 and 200 have texts of their
        // own, and other levels show their number.
        case HdrMode::automatic: break;
    }
    if (choice.white == 0) return std::string(text(Text::hdr_auto_sdr));
    if (choice.white == 200) return std::string(text(Text::hdr_auto_default));
    return counted_text(Text::hdr_auto_nits, choice.white, {{"nits", std::to_string(choice.white)}});
}

ChoiceList hdr_list_choices(const std::vector<HdrChoice>& entries, const Settings& settings) {
    ChoiceList list;
    for (const HdrChoice& entry : entries) list.labels.push_back(hdr_label(entry));
    // Found by its place and not by value: the game entry carries the level hdr_choices was called
    // with, which need not equal the current hdr_white. Off needs no branch, as selected starts at
    // 0.
    if (settings.hdr == HdrMode::game) {
        list.selected = entries.empty() ? 0 : entries.size() - 1;
    } else if (settings.hdr == HdrMode::automatic) {
        // Mode and level both have to match. Entries built by hdr_choices from the current
        // hdr_white always hold such an entry; with entries built from another level the match can
        // fail and position 0 is shown.
        list.selected = position_of(entries, HdrChoice{HdrMode::automatic, settings.hdr_white});
    }
    return list;
}

std::string volume_text(uint32_t volume) { return text(Text::volume_value, {{"volume", std::to_string(volume)}}); }

uint32_t slider_volume(long long position) {
    // Clamped while still signed, because a negative position cast to uint32_t would become a very
    // large volume.
    return static_cast<uint32_t>(std::clamp<long long>(position, 0, 100));
}

WindowSizeChoices window_size_choices(const MonitorInfo& monitor, const Settings& settings) {
    WindowSizeChoices choices;
    choices.sizes.push_back({0, 0});
    for (const PixelSize& size : WINDOW_PRESETS) {
        // Both sides have to fit. A work area of 1920 x 1040 drops 1920 x 1080 for its height
        // alone, so 1600 x 900 is the largest preset offered.
        if (size.width <= monitor.work_width && size.height <= monitor.work_height) choices.sizes.push_back(size);
    }
    const PixelSize set{settings.window_width, settings.window_height};
    // A size from the settings that isn't listed yet goes to the end, even when it is larger than
    // the work area; otherwise the list would show Automatic for it. Width 0 means automatic,
    // which the first entry covers already.
    if (set.width != 0 && std::find(choices.sizes.begin(), choices.sizes.end(), set) == choices.sizes.end())
        choices.sizes.push_back(set);
    for (const PixelSize& size : choices.sizes)
        choices.list.labels.push_back(size.width == 0 ? std::string(text(Text::automatic))
                                                      : spaced_size(size.width, size.height));
    // sizes and labels have the same length and order, so a position in one is valid in the other.
    choices.list.selected = position_of(choices.sizes, set);
    return choices;
}

FullscreenChoices fullscreen_choices(const MonitorInfo& monitor, const Settings& settings) {
    FullscreenChoices choices;
    choices.sizes.push_back(std::nullopt);
    choices.list.labels.push_back(text(Text::desktop_size, {{"width", std::to_string(monitor.desktop_width)},
                                                           {"height", std::to_string(monitor.desktop_height)}}));
    // Each mode adds one size and one label together, which keeps position n of the list on
    // sizes[n]; the desktop entry above did the same for position 0.
    for (const ModeSize& size : mode_sizes(monitor)) {
        choices.sizes.push_back(PixelSize{size.width, size.height});
        choices.list.labels.push_back(spaced_size(size.width, size.height));
    }
    // A size the monitor does not offer shows the desktop entry; the file
    // keeps it until the player picks another.
    if (settings.resolution) choices.list.selected = position_of(choices.sizes, settings.resolution);
    return choices;
}

RefreshChoices refresh_choices(const MonitorInfo& monitor, const Settings& settings) {
    // Rates belong to one size, so they are looked up for the chosen resolution, or for the
    // desktop's size when none is set.
    const ModeSize size = settings.resolution ? ModeSize{settings.resolution->width, settings.resolution->height}
                                              : ModeSize{monitor.desktop_width, monitor.desktop_height};
    RefreshChoices choices;
    choices.rates = refresh_rates(monitor, size);
    choices.list.labels.push_back(text(Text::desktop_refresh, {{"rate", std::to_string(monitor.desktop_refresh)}}));
    for (uint32_t rate : choices.rates)
        choices.list.labels.push_back(text(Text::refresh_rate_entry, {{"rate", std::to_string(rate)}}));
    // A rate the monitor lacks at this size shows the desktop entry. rates leaves that entry out,
    // hence the 1 +: with rates 60 and 120, a setting of 120 selects position 2, and after_first
    // turns 2 back into rates[1].
    if (settings.refresh_rate != 0) {
        const auto it = std::find(choices.rates.begin(), choices.rates.end(), settings.refresh_rate);
        if (it != choices.rates.end()) choices.list.selected = 1 + static_cast<size_t>(it - choices.rates.begin());
    }
    return choices;
}

// Borderless fills the whole desktop, and so does fullscreen without a resolution of its own. A
// resolution kept in the settings counts only in fullscreen mode.
PixelSize picture_size(const MonitorInfo& monitor, const Settings& settings) {
    if (settings.display_mode == WindowMode::windowed)
        return auto_window_size(settings, monitor.work_width, monitor.work_height);
    if (settings.display_mode == WindowMode::fullscreen && settings.resolution) return *settings.resolution;
    return {monitor.desktop_width, monitor.desktop_height};
}

// The labels depend on the picture size and the aspect ratio, so a change of display mode,
// monitor, window size or fullscreen size can make them out of date.
RenderChoices render_choices(const MonitorInfo& monitor, const Settings& settings) {
    const PixelSize display = picture_size(monitor, settings);
    const std::optional<AspectRatio> aspect = game_aspect_ratio(settings);
    RenderChoices choices;
    choices.sizes.push_back(std::nullopt);
    for (const PixelSize& size : RENDER_PRESETS) choices.sizes.push_back(size);
    // A render size that is not one of the presets is added at the end, so the list can show and
    // keep it.
    if (settings.render_resolution &&
        std::find(RENDER_PRESETS.begin(), RENDER_PRESETS.end(), *settings.render_resolution) == RENDER_PRESETS.end())
        choices.sizes.push_back(settings.render_resolution);

    for (const std::optional<PixelSize>& size : choices.sizes) {
        if (!size) {
            const PixelSize rendered = display_render_size(display.width, display.height, aspect);
            choices.list.labels.push_back(
                text(Text::same_as_display, {{"size", spaced_size(rendered.width, rendered.height)}}));
        } else {
            // Only the label gets the fitted size. The entry in sizes stays as it was, so the
            // setting doesn't change with each monitor or window it is shown for.
            const PixelSize rendered =
                render_size_for_aspect(size->width, size->height, aspect, display.width, display.height);
            choices.list.labels.push_back(spaced_size(rendered.width, rendered.height));
        }
    }
    // Compares the stored sizes and not the fitted ones. Without a render resolution the empty
    // optional matches the first entry, the display's own size.
    choices.list.selected = position_of(choices.sizes, settings.render_resolution);
    return choices;
}

ModeListsEnabled mode_lists_enabled(const Settings& settings) {
    const bool fullscreen = settings.display_mode == WindowMode::fullscreen;
    // In field order: window size, fullscreen size, refresh rate. Borderless turns off all three,
    // as it uses the desktop as it is.
    return {settings.display_mode == WindowMode::windowed, fullscreen, fullscreen};
}

// lists must be the entries the page's controls were filled from; with newer or older ones a
// position would stand for another entry. Settings change at once, but lists is const here:
// filling the lists named by the result is left to the caller.
DisplayRefresh apply_display_choice(const DisplayLists& lists, Settings& settings, DisplayList list, long long p) {
    switch (list) {
        case DisplayList::display_mode:
            settings.display_mode = DISPLAY_MODES.at(p);
            return DisplayRefresh::rate_choices;
        case DisplayList::monitor: {
            // Nothing comes back for position 0, for no selection and for a position beyond the
            // list, and all three mean the primary monitor.
            const MonitorInfo* monitor = after_first(lists.monitors, p);
            settings.monitor = monitor ? monitor->device_name : "primary";
            // The modes of one monitor mean nothing on another.
            settings.resolution.reset();
            settings.refresh_rate = 0;
            return DisplayRefresh::monitor_choices;
        }
        case DisplayList::window_size: {
            // The first entry is (0, 0), so Automatic needs no branch of its own; a position
            // beyond the list stores the same zeros.
            const PixelSize* size = at(lists.window_sizes, p);
            settings.window_width = size ? size->width : 0;
            settings.window_height = size ? size->height : 0;
            return DisplayRefresh::render_choices;
        }
        case DisplayList::fullscreen: {
            // Two kinds of nothing meet here: a null pointer is a position without an entry, an
            // empty optional is the desktop entry. Both clear the resolution.
            const std::optional<PixelSize>* size = at(lists.fullscreen_sizes, p);
            settings.resolution = size ? *size : std::nullopt;
            // The old rate may not exist at the new size.
            settings.refresh_rate = 0;
            return DisplayRefresh::rate_choices;
        }
        case DisplayList::refresh_rate: {
            const uint32_t* rate = after_first(lists.refresh_list, p);
            settings.refresh_rate = rate ? *rate : 0;
            return DisplayRefresh::nothing;
        }
        case DisplayList::render: {
            const std::optional<PixelSize>* size = at(lists.render_sizes, p);
            settings.render_resolution = size ? *size : std::nullopt;
            return DisplayRefresh::nothing;
        }
        case DisplayList::vsync: VSYNC_LIST.choose(settings, p); return DisplayRefresh::nothing;
        case DisplayList::frame_cap: FRAME_CAP_LIST.choose(settings, p); return DisplayRefresh::nothing;
        case DisplayList::new_shaders: NEW_SHADERS_LIST.choose(settings, p); return DisplayRefresh::nothing;
        // A position beyond the list changes neither hdr setting, where the other lists fall back
        // to a default. No selection still counts as the first entry, off.
        case DisplayList::hdr:
            // off and the game's own HDR keep the white level for a later auto.
            if (const HdrChoice* entry = at(lists.hdr_list, p)) {
                settings.hdr = entry->mode;
                if (entry->mode == HdrMode::automatic) settings.hdr_white = entry->white;
            }
            return DisplayRefresh::nothing;
        case DisplayList::gpu: {
            const std::string* name = after_first(lists.gpu_names, p);
            // The card's full name is stored, not its position, so the choice still fits when the
            // cards are listed in another order.
            settings.gpu = name ? *name : "auto";
            return DisplayRefresh::nothing;
        }
    }
    return DisplayRefresh::nothing;
}

}  // namespace qmr
