/*
 * Reads the system's version record, maps it to one of the kind codes and builds a display text
 * from the service-pack string, the processor name and, for NT 6.x, the edition name.
 * DescribeSystem fills the record and appends the text pieces. It then dispatches on the platform
 * id to ChooseNtCode or ChooseWindowsCode, which map major and minor numbers to codes. SystemName
 * pairs DescribeSystem with SystemNameOf, while GetSystemKind keeps only the code and works it out
 * once. EditionName and ProcessorName index fixed tables and fall back to an empty or unknown name
 * outside them.
 */
#include "server/support/system_description.h"

#include <cstring>
#include <iterator>

namespace zr {

namespace {

// Edition names by product type, 0 to 28.
constexpr const char* kEditionNames[] = {
    "An unknown product",
    "Ultimate Edition",
    "Home Basic Edition",
    "Home Premium Edition",
    "Enterprise Edition",
    "Home Basic Edition (N)",
    "Business Edition",
    "Server Standard Edition (full installation)",
    "Server Datacenter Edition (full installation)",
    "Small Business Server",
    "Server Enterprise Edition (full installation)",
    "Starter Edition",
    "Server Datacenter Edition (core installation)",
    "Server Standard Edition (core installation)",
    "Server Enterprise Edition (core installation)",
    "Server Enterprise Edition for Itanium-based Systems",
    "Business Edition (N)",
    "Web Server Edition",
    "Cluster Server Edition",
    "Home Server Edition",
    "Storage Server Express Edition",
    "Storage Server Standard Edition",
    "Storage Server Workgroup Edition",
    "Storage Server Enterprise Edition",
    "Server for Small Business Edition",
    "Small Business Server Premium Edition",
    "Home Premium Edition (N)",
    "Enterprise Edition (N)",
    "Ultimate Edition (N)",
};

// Processor names by architecture number, 0 to 10.
constexpr const char* kProcessorNames[] = {
    "[Intel 32 bit]", "[MIPS]",       "[Alpha 32 bit]",      "[PPC]",
    "[SHX]",          "[ARM]",        "[Intel 64 bit]",      "[Alpha 64 bit]",
    "[MSIL]",         "[AMD 64 bit]", "[Intel 32 on Win64]",
};

// Any other product type counts as a server edition in ChooseNtCode.
bool IsWorkstation(const platform::OSVERSIONINFOEXA& version) {
  return version.wProductType == platform::VER_NT_WORKSTATION;
}

// For 5.1, 6.0 and 6.1 the product type splits workstation from server. For example, 6.1 gives
// kSystemWindows7 on a workstation and kSystemServer2008R2 otherwise, while 5.2 or 6.2 give
// kSystemUnknown.
int ChooseNtCode(const platform::OSVERSIONINFOEXA& version) {
  switch (version.dwMajorVersion) {
    case 3: return kSystemNT351;
    case 4: return kSystemNT40;
    case 5:
      if (version.dwMinorVersion == 0) return kSystemWin2000;
      if (version.dwMinorVersion == 1) return IsWorkstation(version) ? kSystemWinXP : kSystemServer2003;
      return kSystemUnknown;
    case 6:
      if (version.dwMinorVersion == 0) return IsWorkstation(version) ? kSystemVista : kSystemServer2008;
      if (version.dwMinorVersion == 1) return IsWorkstation(version) ? kSystemWindows7 : kSystemServer2008R2;
      return kSystemUnknown;
    default: return kSystemUnknown;
  }
}

// Only minor versions 0, 10 and 90 have codes; any other minor number is unknown.
int ChooseWindowsCode(const platform::OSVERSIONINFOEXA& version) {
  switch (version.dwMinorVersion) {
    case 0: return kSystemWin95;
    case 10: return kSystemWin98;
    case 90: return kSystemWinME;
    default: return kSystemUnknown;
  }
}

}  // namespace

int DescribeSystem(std::string& text) {
  platform::OSVERSIONINFOEXA version;
  // Zeroing first leaves any field the call does not fill at zero, and the size field tells the
  // call which form of the record to fill.
  std::memset(&version, 0, sizeof version);
  version.dwOSVersionInfoSize = sizeof version;
  if (!platform::GetVersionExA(&version)) {
    // A record the system did not fill names no platform; zeros would read
    // as Win32s.
    text = "-- ()";
    return kSystemUnknown;
  }
  // Forcing a zero at the array's end keeps the appends below from reading past the record.
  version.szCSDVersion[sizeof version.szCSDVersion - 1] = '\0';

  text = "-- (";
  text += version.szCSDVersion;
  text += ")";
  // For example, service-pack text "Service Pack 1" gives "-- (Service Pack 1)", and for major 6
  // or more "  [AMD 64 bit]" may follow.
  if (version.dwMajorVersion >= 6) {
    text += "  ";
    text += ProcessorName();
  }

  switch (version.dwPlatformId) {
    case platform::VER_PLATFORM_WIN32s: return kSystemWin32s;
    case platform::VER_PLATFORM_WIN32_WINDOWS: return ChooseWindowsCode(version);
    case platform::VER_PLATFORM_WIN32_NT:
      // Only NT 6.x gets the edition in front; the Win32s and Windows branches return with the
      // text as built.
      if (version.dwMajorVersion == 6) text = EditionName(version) + text;
      return ChooseNtCode(version);
    default: return kSystemUnknown;
  }
}

int GetSystemKind() {
  // The lambda runs only on the first call; the language makes this initialisation happen once
  // even when threads race, and the text it builds is discarded.
  static const int kind = [] {
    std::string text;
    return DescribeSystem(text);
  }();
  return kind;
}

// For example, kSystemVista with "-- ()" gives "Vista -- ()". Any value outside 0 to 12, such as
// -1 or 14, falls to "Unknown".
std::string SystemNameOf(int code, std::string_view text) {
  const char* prefix = nullptr;
  switch (code) {
    case kSystemWin32s: return "Win32S";
    case kSystemNT351: return "NT3.51";
    case kSystemNT40: return "NT4.0";
    case kSystemWin95: return "Win95";
    case kSystemWin98: return "Win98";
    case kSystemWinME: return "WinME";
    case kSystemWin2000: return "Win2000";
    case kSystemWinXP: prefix = "WinXP "; break;
    case kSystemServer2003: prefix = "Windows Server 2003 "; break;
    case kSystemVista: prefix = "Vista "; break;
    case kSystemServer2008: prefix = "Windows 2008 Server "; break;
    case kSystemWindows7: prefix = "Windows 7 "; break;
    case kSystemServer2008R2: prefix = "Windows 2008 Server R2 "; break;
    default: return "Unknown";
  }
  std::string name(prefix);
  name += text;
  return name;
}

std::string SystemName() {
  std::string text;
  const int code = DescribeSystem(text);
  return SystemNameOf(code, text);
}

std::string EditionName(const platform::OSVERSIONINFOEXA& version) {
  std::uint32_t productType = 0;
  // The service-pack numbers passed are zero, and a failed query yields an empty name.
  if (!platform::GetProductInfo(version.dwMajorVersion, version.dwMinorVersion, 0, 0, &productType)) return {};
  // The unlicensed type is tested before the table, which covers types 0 to 28 only; any larger
  // type gives an empty name.
  if (productType == platform::PRODUCT_UNLICENSED) return "Not activated product";
  if (productType < std::size(kEditionNames)) return kEditionNames[productType];
  return {};
}

std::string ProcessorName() {
  platform::SYSTEM_INFO info;
  std::memset(&info, 0, sizeof info);
  platform::GetNativeSystemInfo(&info);
  // Architectures 0 to 10 index the table: 9 gives "[AMD 64 bit]", 12 gives "[Unknown Processor]".
  if (info.wProcessorArchitecture < std::size(kProcessorNames)) return kProcessorNames[info.wProcessorArchitecture];
  return "[Unknown Processor]";
}

}  // namespace zr
