// A stand-in for qmr.exe in the launcher's tests. Started with --launcher it
// behaves like the game as far as the launcher can see: it writes the running
// marker with its pid, one session folder with a log and, if asked, a crash
// file, stays alive as long as told, and exits with the chosen code.
//
// What to do comes from stand-in.txt beside the executable (key = value):
//   local_dir = folder of running.txt     logs_dir = folder of the sessions
//   session = session folder name         exit_code = decimal or 0x... code
//   log = text of qmr.log ("\n" escapes)  crash = text of crash.txt
//   stay_ms = how long to run             keep_marker = yes to leave running.txt
//   setting = key=value: written into settings.txt beside running.txt, as the
//             game's own settings menu does (may be given more than once)
// It also records its command line and working folder in stand-in-seen.txt.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/os.h"
#include "base/path.h"
#include "base/utf16.h"
#include "config/kv.h"

namespace {

std::string unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    namespace fs = std::filesystem;
    const fs::path here = qmr::os::executable_path().parent_path();
    std::string local_dir, logs_dir, session = "2025-01-01_00-00-00", log, crash;
    unsigned long exit_code = 0, stay_ms = 0;
    bool keep_marker = false;
    std::vector<std::pair<std::string, std::string>> settings;
    if (auto doc = qmr::read_document(here / "stand-in.txt")) {
        for (const std::string& line : doc->lines) {
            auto pair = qmr::parse_pair(line);
            if (!pair) continue;
            if (pair->key == "local_dir") local_dir = pair->value;
            if (pair->key == "logs_dir") logs_dir = pair->value;
            if (pair->key == "session") session = pair->value;
            if (pair->key == "exit_code") exit_code = std::strtoul(pair->value.c_str(), nullptr, 0);
            if (pair->key == "stay_ms") stay_ms = std::strtoul(pair->value.c_str(), nullptr, 0);
            if (pair->key == "log") log = unescape(pair->value);
            if (pair->key == "crash") crash = unescape(pair->value);
            if (pair->key == "keep_marker") keep_marker = pair->value == "yes";
            if (const size_t eq = pair->value.find('='); pair->key == "setting" && eq != std::string::npos)
                settings.emplace_back(pair->value.substr(0, eq), pair->value.substr(eq + 1));
        }
    }

    wchar_t cwd[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, cwd);
    (void)qmr::write_atomically(here / "stand-in-seen.txt",
                                "command = " + qmr::narrow(GetCommandLineW()) + "\r\ncwd = " + qmr::narrow(cwd) + "\r\n");

    fs::path marker;
    if (!local_dir.empty()) {
        marker = qmr::path_from_utf8(local_dir) / "running.txt";
        (void)qmr::write_atomically(marker, "pid " + std::to_string(GetCurrentProcessId()) + "\r\n");
    }
    if (!settings.empty() && !local_dir.empty()) {
        const fs::path file = qmr::path_from_utf8(local_dir) / "settings.txt";
        if (auto doc = qmr::read_document(file)) {
            for (const auto& [key, value] : settings) qmr::set_value(*doc, key, value);
            (void)qmr::write_atomically(file, qmr::document_text(*doc));
        }
    }
    if (!logs_dir.empty()) {
        const fs::path folder = qmr::path_from_utf8(logs_dir) / qmr::path_from_utf8(session);
        (void)qmr::write_atomically(folder / "qmr.log", log);
        if (!crash.empty()) (void)qmr::write_atomically(folder / "crash.txt", crash);
    }
    Sleep(stay_ms);
    if (!marker.empty() && !keep_marker) {
        std::error_code ec;
        fs::remove(marker, ec);
    }
    return static_cast<int>(exit_code);
}
