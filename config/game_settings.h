// The game-only settings of settings.txt. The game's PC Settings menu changes
// them; the launcher checks each value against its pattern and carries it
// through, so a player's hand edit that the game would reject is reported.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qmr {

struct GameSettingRule {
    std::string_view key;
    std::string_view default_value;
    // "*" (any one-line text), a range "low-high", or alternatives "a|b|c".
    std::string_view allowed;
};

// In the order of the template.
inline constexpr std::array<GameSettingRule, 27> GAME_SETTING_RULES{{
    {"upscaler", "off", "off|dlss|xess|fsr"},
    {"upscaling", "off", "off|quality|balanced|performance|ultra_performance"},
    {"sharpening", "100", "0-200"},
    {"shadows", "ps4", "low|ps4|high"},
    {"texture_filtering", "4x", "2x|4x|8x|16x"},
    {"ambient_occlusion", "half", "off|half|full"},
    {"reflections", "on", "on|off"},
    {"volumetric_fog", "on", "on|off"},
    {"light_shafts", "on", "on|off"},
    {"motion_blur", "on", "on|off"},
    {"depth_of_field", "on", "on|off"},
    {"bloom", "on", "on|off"},
    {"chromatic_aberration", "on", "on|off"},
    {"vignette", "on", "on|off"},
    {"aspect_ratio", "auto", "auto|16:9|16:10|21:9|32:9"},
    {"button_prompts", "auto", "auto|playstation|xbox|keyboard"},
    {"hud_size", "100", "50-150"},
    {"menu_pointer", "on", "on|off"},
    {"skip_intro", "off", "on|off"},
    {"speakers", "auto", "auto|stereo|5.1|7.1|headphones"},
    {"audio_device", "default", "*"},
    {"save_folder", "default", "*"},
    {"velko_drool", "off", "on|off"},
    {"cut_hints", "off", "on|off"},
    {"e3_slow_motion", "off", "on|off"},
    {"velko_play", "off", "on|off"},
    {"auto_settings", "pending", "pending|done"},
}};

// The row of a key (already lower-cased), or nullptr.
const GameSettingRule* find_game_setting(std::string_view key);

// Whether a value fits a pattern. A range reads the value as a signed 64-bit
// decimal (optional sign, then digits); alternatives compare exactly.
bool value_allowed(std::string_view allowed, std::string_view value);

// The pattern as players read it in a message: "off, dlss, xess, fsr".
std::string allowed_text(std::string_view allowed);

}  // namespace qmr
