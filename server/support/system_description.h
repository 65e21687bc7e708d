// A description of the system the server runs on, for display: a code for
// the kind of Windows system (0 to 13) and a short text with the service
// pack, the edition and the processor. Nothing the servers decide depends on
// it. On Linux the version record names no Windows platform, so the code is
// 13 ("Unknown") and the text carries the distribution's name and, for a
// kernel of major version 6 or more, the processor (platform/system_info.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system_info.h"

namespace zr {

// The kinds of system, with the name SystemName gives each.
inline constexpr int kSystemWin32s = 0;         // "Win32S"
inline constexpr int kSystemNT351 = 1;          // "NT3.51"
inline constexpr int kSystemNT40 = 2;           // "NT4.0"
inline constexpr int kSystemWin95 = 3;          // "Win95"
inline constexpr int kSystemWin98 = 4;          // "Win98"
inline constexpr int kSystemWinME = 5;          // "WinME"
inline constexpr int kSystemWin2000 = 6;        // "Win2000"
inline constexpr int kSystemWinXP = 7;          // "WinXP " and the text
inline constexpr int kSystemServer2003 = 8;     // "Windows Server 2003 " and the text
inline constexpr int kSystemVista = 9;          // "Vista " and the text
inline constexpr int kSystemServer2008 = 10;    // "Windows 2008 Server " and the text
inline constexpr int kSystemWindows7 = 11;      // "Windows 7 " and the text
inline constexpr int kSystemServer2008R2 = 12;  // "Windows 2008 Server R2 " and the text
inline constexpr int kSystemUnknown = 13;       // "Unknown"

// The code of the system's version record. text becomes "-- (" service-pack
// text ")", followed for major version 6 and above by two blanks and
// ProcessorName; for platform NT 6.x the edition name stands in front of it.
int DescribeSystem(std::string& text);

// DescribeSystem's code, worked out once per process.
int GetSystemKind();

// The display name of the running system (DescribeSystem, then
// SystemNameOf).
std::string SystemName();
// The display name of a code and its description text: the fixed name of
// codes 0 to 6 and 13, the name, a blank and the text for codes 7 to 12.
std::string SystemNameOf(int code, std::string_view text);

// The edition name of the product type the system reports for the record's
// version; empty when it reports none or one without a name.
std::string EditionName(const platform::OSVERSIONINFOEXA& version);
// The bracketed name of the machine's processor architecture, such as
// "[AMD 64 bit]"; "[Unknown Processor]" for one without a name.
std::string ProcessorName();

}  // namespace zr
