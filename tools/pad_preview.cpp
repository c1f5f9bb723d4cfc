// Shows the launcher as a player with a game pad sees it, on a machine with
// no pad (a screenshot under Wine, say): the launcher's window in this
// process and a made-up pad that presses the named pad buttons one after
// another, 300 ms apart. The window stays until it is closed.
//   pad_preview.exe [--page N] [down|up|left|right|a|b|lb|rb|start]...
#include <windows.h>
#include <xinput.h>

#include <map>
#include <string>
#include <vector>

#include "launcher/win32/window/app.h"
#include "launcher/win32/window/window_slot.h"

namespace {

const std::map<std::string, WORD> BUTTONS = {
    {"down", XINPUT_GAMEPAD_DPAD_DOWN}, {"up", XINPUT_GAMEPAD_DPAD_UP},
    {"left", XINPUT_GAMEPAD_DPAD_LEFT}, {"right", XINPUT_GAMEPAD_DPAD_RIGHT},
    {"a", XINPUT_GAMEPAD_A},            {"b", XINPUT_GAMEPAD_B},
    {"lb", XINPUT_GAMEPAD_LEFT_SHOULDER}, {"rb", XINPUT_GAMEPAD_RIGHT_SHOULDER},
    {"start", XINPUT_GAMEPAD_START},
};

struct Preview {
    qmr::win32::Gamepad* pad = nullptr;
    std::vector<WORD> steps;
    size_t next = 0;
    WORD held = 0;
} preview;

void read_pad_state(WORD buttons) {
    preview.held = buttons;
    preview.pad->poll(GetTickCount64());
}

void CALLBACK next_step(HWND, UINT, UINT_PTR timer, DWORD) {
    if (preview.next >= preview.steps.size()) {
        KillTimer(nullptr, timer);
        return;
    }
    read_pad_state(preview.steps[preview.next++]);
    read_pad_state(0);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    std::vector<std::string> launcher_args;
    for (const std::string& arg : qmr::win32::command_line_args()) {
        const auto button = BUTTONS.find(arg);
        if (button != BUTTONS.end())
            preview.steps.push_back(button->second);
        else
            launcher_args.push_back(arg);
    }
    auto session = qmr::win32::start_launcher(instance, launcher_args);
    if (!session) return 1;
    preview.pad = session->slot().pad.get();
    preview.pad->use_reader([](DWORD slot, XINPUT_STATE& state) -> DWORD {
        if (slot != 0) return ERROR_DEVICE_NOT_CONNECTED;
        state = XINPUT_STATE{};
        state.Gamepad.wButtons = preview.held;
        return ERROR_SUCCESS;
    });
    read_pad_state(0);
    SetTimer(nullptr, 0, 300, next_step);
    return qmr::win32::run_message_loop(session->window());
}
