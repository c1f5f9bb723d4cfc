// The monitors Windows knows, with their usable fullscreen modes.
#pragma once

#include <vector>

#include "launcher/graphics/monitors.h"

namespace qmr::win32 {

// Primary monitor first; empty when Windows reports none. A monitor whose
// information cannot be read is left out.
std::vector<MonitorInfo> enumerate_monitors();

}  // namespace qmr::win32
