// What the processor says about itself through CPUID: its name and the
// instruction sets the game's code may use. Asked the same way on every
// system; elsewhere than on x86 the answer is empty.
#pragma once

#include <string>

namespace qmr {

struct CpuInfo {
    std::string brand;  // "Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz", trimmed; empty when unknown
    bool sse42 = false;
    // Only when the system also saves the wide registers (OSXSAVE and XCR0):
    // a processor with AVX under a system that does not is no AVX machine.
    bool avx = false;
    bool avx2 = false;
};

CpuInfo read_cpu_info();

}  // namespace qmr
