/*
 * Asks CPUID for the brand text, then for the feature bits, and fills one CpuInfo whose empty and
 * false defaults stand for whatever stays unanswered. Built for other processors, it returns just
 * those defaults.
 */
#include "base/cpu_info.h"

#include <cstdint>
#include <cstring>

#include "base/text.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#define QMR_X86 1
#endif

namespace qmr {

#ifdef QMR_X86

namespace {

// XCR0, which says which register states the system saves on a switch.
uint64_t read_xcr0() {
    uint32_t low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (static_cast<uint64_t>(high) << 32) | low;
}

}  // namespace

CpuInfo read_cpu_info() {
    CpuInfo info;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(0x80000000, &eax, &ebx, &ecx, &edx) && eax >= 0x80000004) {
        // Three leaves of 16 bytes fill 48; the 49th stays zero, so strlen always finds an end.
        char brand[49] = {};
        for (unsigned leaf = 0; leaf < 3; ++leaf) {
            unsigned regs[4] = {};
            __get_cpuid(0x80000002 + leaf, &regs[0], &regs[1], &regs[2], &regs[3]);
            std::memcpy(brand + 16 * leaf, regs, sizeof regs);
        }
        info.brand = sanitize_utf8(trim_white_space(std::string_view(brand, std::strlen(brand))));
    }
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return info;
    info.sse42 = (ecx & bit_SSE4_2) != 0;
    // The order matters: xgetbv faults unless OSXSAVE is set. Mask 0x6 asks for both the SSE and
    // the AVX state.
    const bool os_saves_avx = (ecx & bit_OSXSAVE) != 0 && (read_xcr0() & 0x6) == 0x6;
    info.avx = os_saves_avx && (ecx & bit_AVX) != 0;
    if (info.avx && __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) info.avx2 = (ebx & bit_AVX2) != 0;
    return info;
}

#else

CpuInfo read_cpu_info() { return {}; }

#endif

}  // namespace qmr
