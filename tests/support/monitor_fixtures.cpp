/*
 * Builds a fixed pair of monitors whose mode lists pass through usable_modes and whose order comes
 * from order_monitors, so both functions shape what the tests receive.
 */
#include "tests/support/monitor_fixtures.h"

namespace qmr::test {

std::vector<MonitorInfo> two_monitors() {
    MonitorInfo wide;
    wide.device_name = "\\\\.\\DISPLAY1";
    wide.modes = usable_modes({{32, 2560, 1080, 60}, {32, 1920, 1080, 60}});
    wide.work_width = 2560;
    wide.work_height = 1080;
    wide.desktop_width = 2560;
    wide.desktop_height = 1080;
    wide.desktop_refresh = 60;

    MonitorInfo main;
    main.device_name = "\\\\.\\DISPLAY2";
    main.monitor_name = "Generic PnP Monitor";
    main.modes = usable_modes({{32, 1920, 1080, 60}, {32, 1920, 1080, 144}, {32, 1280, 720, 60}});
    main.work_width = 1920;
    main.work_height = 1040;
    main.desktop_width = 1920;
    main.desktop_height = 1080;
    main.desktop_refresh = 144;
    main.is_primary = true;

    // The primary monitor goes in second, so the returned order depends on the sort below.
    std::vector<MonitorInfo> monitors{wide, main};
    order_monitors(monitors);
    return monitors;
}

}  // namespace qmr::test
