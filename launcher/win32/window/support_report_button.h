// "Copy report": the support report on the clipboard and in the logs folder
// with one click. What the window holds (settings, the probe's answer, the
// monitors, the page texts) is taken on the window thread; everything that
// reads the disk or asks the system runs on a thread of its own, so the
// window never waits for a slow drive.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>

#include "launcher/win32/system/app_messages.h"
#include "launcher/win32/controls/controls.h"
#include "texts/texts.h"

namespace qmr::win32 {

struct LauncherWindow;
struct ReportJob;

enum SupportReportId : int {
    ID_COPY_REPORT = 910,
};

// In English; the status line shows text(Text::report_busy).
inline constexpr std::string_view REPORT_BUSY_TEXT = english_text(Text::report_busy);

// How long a report may take. A drive or a system call that does not answer
// must not leave the button waiting for the rest of the run.
inline constexpr std::chrono::milliseconds REPORT_PATIENCE{10000};

struct SupportReportButton {
    HWND button = nullptr;
    std::shared_ptr<ReportJob> job;  // while a report is being made
    std::chrono::milliseconds patience = REPORT_PATIENCE;
    // Runs on the report's thread before the report is made: nothing, unless
    // a test holds the report back.
    std::function<void()> before_making;
};

// The button's command: starts making the report.
void copy_support_report(LauncherWindow& w);

// WM_APP_REPORT_READY: the report onto the clipboard, and the status line
// says where the file is. Does nothing when no report is ready.
void support_report_ready(LauncherWindow& w);

// REPORT_TIMER: a report not made by now is given up (its thread may still
// finish, unheard); the status line says so and the button works again.
void support_report_timed_out(LauncherWindow& w);

}  // namespace qmr::win32
