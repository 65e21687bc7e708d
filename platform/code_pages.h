// Code pages: the ANSI code page of the process and the system's conversions
// between bytes of a code page and UTF-16, for the code pages that callers do
// not convert with tables of their own. The conversions run on the C
// library's iconv; the code-page numbers, the arguments and the results are
// those of the facility the servers were written against, so a caller can
// ask for the size first (a capacity of 0) and learns failures from the
// result 0 and GetLastError (files.h).
#pragma once

#include <cstdint>

namespace platform {

// Code pages that stand for another one.
inline constexpr std::uint32_t CP_ACP = 0;         // the ANSI code page
inline constexpr std::uint32_t CP_OEMCP = 1;       // the OEM code page, 437 here
inline constexpr std::uint32_t CP_MACCP = 2;       // the Macintosh code page, 10000 here
inline constexpr std::uint32_t CP_THREAD_ACP = 3;  // the ANSI code page

inline constexpr std::uint32_t ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr std::uint32_t ERROR_INVALID_FLAGS = 1004;

// The ANSI code page: 1252 unless the environment variable ZR_ANSI_CODE_PAGE
// names another code page that can be converted (read once, at the first
// call), or a test has set one.
std::uint32_t GetACP();

// Converts byteCount bytes of the code page (-1: up to and with the
// terminating NUL) into at most unitCapacity UTF-16 units and returns how
// many were written. With a capacity of 0 nothing is written and the result
// is the number of units the conversion needs. A byte sequence the code page
// does not hold becomes U+FFFD. 0 on failure: ERROR_INVALID_PARAMETER (no
// input, a negative count or capacity, a code page that cannot be
// converted), ERROR_INVALID_FLAGS (flags other than 0), ERROR_INSUFFICIENT_BUFFER
// (the result does not fit; what fitted may have been written).
int MultiByteToWideChar(std::uint32_t codePage, std::uint32_t flags, const char* bytes, int byteCount, char16_t* units,
                        int unitCapacity);

// Converts unitCount UTF-16 units (-1: up to and with the terminating NUL)
// into at most byteCapacity bytes of the code page and returns how many were
// written; a capacity of 0 asks for the size, as above. A character the code
// page does not hold, an unpaired surrogate included, becomes defaultChar (a
// NUL-terminated byte string of the code page; "?" when null) and sets
// *usedDefaultChar when that is not null. There is no best-fit mapping to a
// similar character. Failures as above.
int WideCharToMultiByte(std::uint32_t codePage, std::uint32_t flags, const char16_t* units, int unitCount, char* bytes,
                        int byteCapacity, const char* defaultChar, bool* usedDefaultChar);

namespace testing {
// Makes GetACP report this code page; 0 goes back to the setting.
void SetAnsiCodePage(std::uint32_t codePage);
}  // namespace testing

}  // namespace platform
