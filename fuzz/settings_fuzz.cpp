// The settings reader must take any bytes: every value it keeps is one the
// game accepts, and the sizes derived from them stay within their limits.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "config/settings.h"
#include "config/size_rules.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

uint32_t read_u32(const uint8_t* data, size_t size, size_t at) {
    uint32_t value = 0;
    if (size >= at + 4) std::memcpy(&value, data + at, 4);
    return value;
}

void check_render_size(qmr::PixelSize size) {
    check(size.width >= qmr::RENDER_WIDTH_MIN && size.width <= qmr::RENDER_WIDTH_MAX && size.width % 16 == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Not only valid UTF-8: the reader must not depend on the file check before it.
    const qmr::KvDocument doc = qmr::document_from_text(text);
    const qmr::LoadedSettings loaded = qmr::parse_settings(doc);
    const qmr::Settings& s = loaded.settings;

    check(loaded.messages.size() <= doc.lines.size());
    check(s.volume <= 100);
    check(s.hdr_white == 0 || (s.hdr_white >= 80 && s.hdr_white <= 1000));
    check(s.language < qmr::LANGUAGES.size());
    check(!s.monitor.empty() && !s.gpu.empty());
    if (s.resolution) check(s.resolution->width >= 320 && s.resolution->height >= 200);
    if (s.render_resolution) {
        const qmr::PixelSize r = *s.render_resolution;
        check(r.width >= 640 && r.width <= 7680 && r.height >= 360 && r.height <= 2160);
        check(uint64_t{r.width} * r.height <= qmr::PIXEL_BUDGET);
    }
    check(s.game_settings.size() == qmr::GAME_SETTING_RULES.size());
    for (const qmr::GameSettingRule& row : qmr::GAME_SETTING_RULES) {
        const auto entry = s.game_settings.find(std::string(row.key));
        check(entry != s.game_settings.end() && qmr::value_allowed(row.allowed, entry->second));
    }

    // The size rules on what was read and on screens of any size.
    const uint32_t w = read_u32(data, size, 0), h = read_u32(data, size, 4);
    const qmr::PixelSize window = qmr::auto_window_size(s, w, h);
    check(window.width > 0 || w == 0);
    const auto aspect = qmr::game_aspect_ratio(s);
    const qmr::PixelSize display = qmr::display_render_size(w, h, aspect);
    check_render_size(display);
    check(display.height >= qmr::RENDER_HEIGHT_MIN && display.height <= qmr::RENDER_HEIGHT_MAX &&
          display.height % 2 == 0);
    const qmr::PixelSize adapted = qmr::render_size_for_aspect(w / 65536 * 16, w / 65536 * 9, aspect, w, h);
    if (adapted != qmr::PixelSize{w / 65536 * 16, w / 65536 * 9}) check_render_size(adapted);
    return 0;
}
