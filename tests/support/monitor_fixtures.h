// Made-up monitors shared by the monitor, Display model and Display page tests.
#pragma once

#include <vector>

#include "launcher/graphics/monitors.h"

namespace qmr::test {

// Two monitors as Windows enumerates them: a 2560x1080 screen first, then the
// primary one, a 1920x1080 screen ("Generic PnP Monitor") whose task bar
// leaves a 1920x1040 work area, with modes at 60 and 144 Hz. Returned in the
// launcher's order (primary first).
std::vector<MonitorInfo> two_monitors();

}  // namespace qmr::test
