// What the system tells about itself: its version record, its edition, its
// processor and the code pages it can convert.
//
// The records keep the layout and the numbers of the facility the servers
// were written against, filled from the nearest facts Linux has:
// - the version record: the kernel release of uname as major, minor and
//   build number, the platform VER_PLATFORM_LINUX (no Windows platform, so a
//   classifier of Windows versions sees an unknown system), the
//   distribution's name from os-release (PRETTY_NAME) where the service-pack
//   text stands, and product type workstation;
// - the edition: Linux has no licensed product type, so GetProductInfo
//   answers false;
// - the processor: the machine of uname (GetNativeSystemInfo) or the
//   architecture this program was built for (GetSystemInfo), as Windows
//   numbers them; x86-64 is PROCESSOR_ARCHITECTURE_AMD64 there whoever made
//   the processor;
// - the installed code pages: those that MultiByteToWideChar (code_pages.h)
//   can convert.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

inline constexpr std::uint32_t VER_PLATFORM_WIN32s = 0;
inline constexpr std::uint32_t VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr std::uint32_t VER_PLATFORM_WIN32_NT = 2;
// Windows uses 0 to 3; Linux takes a number of its own.
inline constexpr std::uint32_t VER_PLATFORM_LINUX = 0x4C58;

inline constexpr std::uint8_t VER_NT_WORKSTATION = 1;
inline constexpr std::uint8_t VER_NT_DOMAIN_CONTROLLER = 2;
inline constexpr std::uint8_t VER_NT_SERVER = 3;

struct OSVERSIONINFOEXA {
  std::uint32_t dwOSVersionInfoSize;
  std::uint32_t dwMajorVersion;
  std::uint32_t dwMinorVersion;
  std::uint32_t dwBuildNumber;
  std::uint32_t dwPlatformId;
  char szCSDVersion[128];  // NUL-terminated, in the ANSI code page
  std::uint16_t wServicePackMajor;
  std::uint16_t wServicePackMinor;
  std::uint16_t wSuiteMask;
  std::uint8_t wProductType;
  std::uint8_t wReserved;
};
static_assert(sizeof(OSVERSIONINFOEXA) == 156, "the record keeps its size");

// The size of the record without its extended fields (up to szCSDVersion).
inline constexpr std::uint32_t kOsVersionInfoSize = 148;

// Fills the record up to the size its first field names: 156 for the whole
// record, 148 for the part before wServicePackMajor. false with
// ERROR_INVALID_PARAMETER for a null record or another size.
bool GetVersionExA(OSVERSIONINFOEXA* info);

inline constexpr std::uint32_t PRODUCT_UNDEFINED = 0;
inline constexpr std::uint32_t PRODUCT_UNLICENSED = 0xABCDABCD;

// The product type of the edition. Linux has none: false, and the type 0.
bool GetProductInfo(std::uint32_t osMajorVersion, std::uint32_t osMinorVersion, std::uint32_t spMajorVersion,
                    std::uint32_t spMinorVersion, std::uint32_t* productType);

inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_INTEL = 0;
inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_MIPS = 1;
inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_ALPHA = 2;
inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_PPC = 3;
inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_SHX = 4;
inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_ARM = 5;
inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_IA64 = 6;
inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_ALPHA64 = 7;
inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_MSIL = 8;
inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_AMD64 = 9;
inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_IA32_ON_WIN64 = 10;
inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_ARM64 = 12;
inline constexpr std::uint16_t PROCESSOR_ARCHITECTURE_UNKNOWN = 0xFFFF;

struct SYSTEM_INFO {
  std::uint16_t wProcessorArchitecture;
  std::uint16_t wReserved;
  std::uint32_t dwPageSize;
  std::uint32_t dwNumberOfProcessors;
};

// The processor of the machine.
void GetNativeSystemInfo(SYSTEM_INFO* info);
// The processor this program runs as (a 32-bit build on a 64-bit machine
// reports the 32-bit architecture).
void GetSystemInfo(SYSTEM_INFO* info);

// The Windows architecture number of a uname machine name ("x86_64",
// "i686", "aarch64"); PROCESSOR_ARCHITECTURE_UNKNOWN for one it does not know.
std::uint16_t ProcessorArchitectureFromMachine(const char* machine);

inline constexpr std::uint32_t CP_INSTALLED = 1;
inline constexpr std::uint32_t CP_SUPPORTED = 2;

// Receives each code page as NUL-terminated decimal text; false stops the
// enumeration.
using CODEPAGE_ENUMPROCA = bool (*)(char* codePage);

// Calls the procedure for each code page that the system knows by number
// (CP_SUPPORTED) or can convert (CP_INSTALLED), ascending. false with
// ERROR_INVALID_PARAMETER for a null procedure, ERROR_INVALID_FLAGS for other
// flags.
bool EnumSystemCodePagesA(CODEPAGE_ENUMPROCA procedure, std::uint32_t flags);

namespace testing {
// Each replaces what the system reports, or (nothing) goes back to it.
void SetVersionInfo(const std::optional<OSVERSIONINFOEXA>& info);
// A product type makes GetProductInfo answer true with it.
void SetProductType(std::optional<std::uint32_t> productType);
void SetNativeProcessorArchitecture(std::optional<std::uint16_t> architecture);
}  // namespace testing

}  // namespace platform
