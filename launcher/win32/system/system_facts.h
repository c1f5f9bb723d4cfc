// What Windows tells about the player's machine for the support report:
// the real Windows version (and Wine's, under Wine or Proton), the
// processor and memory, the names that must be kept out of the report, the
// launcher's own version resource and each monitor's DPI. Each answer is
// quick, and none needs the window thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "launcher/model/support_report.h"

namespace qmr::win32 {

WindowsFacts read_windows_facts();
ProcessorFacts read_processor_facts();

// The user name, profile folder and computer name; the trophy key is the
// caller's to add.
PrivateNames read_private_names();

// "0.8.2.0" from this executable's version resource; empty without one.
std::string executable_file_version();

// The effective DPI of each monitor, by its GDI device name (\\.\DISPLAY1).
std::map<std::string, uint32_t> monitor_dpis();

}  // namespace qmr::win32
