// Graphics card identities as the Vulkan driver reports them: the vendor's
// name, the packed API version, and the driver version, which each vendor
// packs its own way into the same 32 bits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qmr {

inline constexpr uint32_t VENDOR_AMD = 0x1002;
inline constexpr uint32_t VENDOR_NVIDIA = 0x10DE;
inline constexpr uint32_t VENDOR_INTEL = 0x8086;

// "NVIDIA", "AMD", "Intel", ...; empty for an id the table does not know.
std::string_view vendor_name(uint32_t vendor_id);

// Where the driver comes from: Intel's Windows driver packs its version
// differently from Intel's drivers elsewhere (which Wine and Proton use).
enum class DriverHost { windows, other };

// "566.36" for NVIDIA ("major.minor", with ".patch.build" when not zero),
// "101.5762" for Intel on Windows, "major.minor.patch" for everyone else.
std::string driver_version_text(uint32_t vendor_id, uint32_t driver_version, DriverHost host);

// A packed Vulkan version (API or loader): "1.3.280", with the variant in
// front when it is not 0 ("variant 1, 1.2.0").
std::string vulkan_version_text(uint32_t packed);

}  // namespace qmr
