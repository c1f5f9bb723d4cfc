// Using the launcher with a game pad: what a reading of the pad means (which
// pad buttons were just pressed, which direction is held and when it
// repeats), and what each of those does to the control that has the focus.
// The reading itself comes from the Windows layer; everything decided here
// is plain data.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace qmr {

// The pad buttons, as bits of PadState::buttons (the values XInput uses).
namespace pad_button {
inline constexpr uint16_t dpad_up = 0x0001;
inline constexpr uint16_t dpad_down = 0x0002;
inline constexpr uint16_t dpad_left = 0x0004;
inline constexpr uint16_t dpad_right = 0x0008;
inline constexpr uint16_t start = 0x0010;
inline constexpr uint16_t left_shoulder = 0x0100;
inline constexpr uint16_t right_shoulder = 0x0200;
inline constexpr uint16_t a = 0x1000;
inline constexpr uint16_t b = 0x2000;
}  // namespace pad_button

// One reading of a pad: its buttons and the left stick (right and up are
// positive).
struct PadState {
    uint16_t buttons = 0;
    int16_t left_x = 0;
    int16_t left_y = 0;
};

// A stick nearer the middle than this is at rest: worn sticks never quite
// return to 0. The figure pads are made to (and XInput recommends).
inline constexpr int32_t STICK_DEAD_ZONE = 7849;

// A held direction repeats like a held key: once on the press, again after
// this long, then at this pace.
inline constexpr uint64_t REPEAT_DELAY_MS = 400;
inline constexpr uint64_t REPEAT_INTERVAL_MS = 80;

// What the player did with the pad, one step at a time.
enum class PadInput { up, down, left, right, a, b, previous_tab, next_tab, start };

// The direction the pad points in, D-pad before stick; up and down win over
// left and right. The stick counts outside the dead zone, along its longer
// axis.
std::optional<PadInput> pad_direction(const PadState& state);

// Turns readings into inputs: a pad button counts once when it goes down,
// a direction when it starts and then as it repeats. Whatever is held when
// the reader starts or is reset counts only after it has been let go, so a
// button still down from the game or from another window does nothing here.
class PadReader {
public:
    // now_ms: any clock in milliseconds that does not go back.
    std::vector<PadInput> read(const PadState& state, uint64_t now_ms);
    void reset();

private:
    bool fresh_ = true;
    uint16_t held_ = 0;  // pad buttons down at the last reading
    std::optional<PadInput> direction_;
    uint64_t next_repeat_ms_ = 0;
};

// Which of the launcher's windows has the player's attention.
enum class PadWindow {
    main,         // the launcher's window
    message_box,  // one of its message boxes (or another standard dialog)
    capture,      // the "Change binding" dialog
};

// What kind of control has the focus.
enum class FocusKind { none, button, check_box, combo, open_combo, list, bindings_list, slider, edit, tab_strip };

struct PadContext {
    PadWindow window = PadWindow::main;
    FocusKind focus = FocusKind::none;
    bool play_enabled = false;
};

enum class NavAction {
    none,
    focus_previous,  // like Shift+Tab
    focus_next,      // like Tab
    item_previous,   // the entry above in a list or an open combo
    item_next,
    value_down,      // a slider one step left
    value_up,
    press,           // the focused button or check box, as a click
    open_choices,    // drops a combo down
    confirm_choice,  // closes it and takes the entry shown
    cancel_choice,   // closes it and keeps the entry it had
    change_binding,  // the capture dialog for the selected row
    cancel,          // Cancel (else No) of a message box; Cancel of the capture dialog
    previous_tab,
    next_tab,
    play,
};

// What one input does to the focused control.
NavAction nav_action(PadInput input, const PadContext& context);

// How often to read the pad: nothing while the window is not in use (hidden,
// minimised, or another program's in front); often while a pad is there;
// once a second to notice one otherwise.
inline constexpr uint32_t PAD_READ_MS = 16;
inline constexpr uint32_t PAD_LOOK_MS = 1000;
std::optional<uint32_t> pad_read_interval(bool window_in_use, bool pad_connected);

// Keys Windows may make from a pad (0xC3 to 0xDA): not keys of a keyboard
// the game could be bound to.
bool is_pad_key(uint32_t virtual_key);

}  // namespace qmr
