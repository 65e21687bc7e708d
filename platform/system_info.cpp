/*
 * Fills Windows-shaped version, edition, processor and code-page records from uname, os-release
 * and sysconf. Every query first copies its override from one mutex-guarded, process-wide
 * SystemInfoOverrides, which the testing setters write, and asks the live system only when none is
 * set. SystemVersion builds the version record: TakeNumber splits the kernel release into numbers,
 * and DistributionName's unquoted text is turned from UTF-8 into the ANSI code page by CopyAsAnsi.
 * Code-page enumeration walks a fixed ascending table, probing each page through
 * MultiByteToWideChar when only installed pages are asked for.
 */
#include "platform/system_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/code_pages.h"
#include "platform/files.h"

namespace platform {

namespace {

// What tests put in place of the system's answers.
struct SystemInfoOverrides {
  // Guards all three overrides; readers and setters hold it only while copying a value in or out.
  std::mutex lock;
  // An empty optional means the live system answers that query.
  std::optional<OSVERSIONINFOEXA> version;
  std::optional<std::uint32_t> productType;
  std::optional<std::uint16_t> nativeArchitecture;
};

// Constructed on first use, thread-safely, so tests can set overrides before any query runs.
SystemInfoOverrides& Overrides() {
  static SystemInfoOverrides overrides;
  return overrides;
}

// The code-page numbers the system knows: the Windows code pages of text
// that a conversion may be asked for.
constexpr std::uint32_t kKnownCodePages[] = {
    37,    437,   500,   708,   720,   737,   775,   850,   852,   855,   857,   858,   860,   861,   862,   863,
    864,   865,   866,   869,   870,   874,   875,   932,   936,   949,   950,   1026,  1047,  1140,  1141,  1142,
    1143,  1144,  1145,  1146,  1147,  1148,  1149,  1200,  1201,  1250,  1251,  1252,  1253,  1254,  1255,  1256,
    1257,  1258,  1361,  10000, 10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10010, 10017, 10021, 10029,
    10079, 10081, 10082, 12000, 12001, 20127, 20866, 20932, 20936, 21866, 28591, 28592, 28593, 28594, 28595, 28596,
    28597, 28598, 28599, 28603, 28605, 50220, 50221, 50222, 51932, 51936, 51949, 54936, 65000, 65001,
};

// Converts one "A" asking only for the length; a positive length means the page converts. The
// caller's last error is put back so probing a page that fails leaves no error behind.
bool CanConvertCodePage(std::uint32_t codePage) {
  const std::uint32_t savedError = GetLastError();
  const bool converts = MultiByteToWideChar(codePage, 0, "A", 1, nullptr, 0) > 0;
  SetLastError(savedError);
  return converts;
}

// The leading decimal number of text, and the rest after it and one ".".
std::uint32_t TakeNumber(std::string_view& text) {
  std::uint64_t value = 0;
  std::size_t i = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    // Accumulates in 64 bits and clamps at UINT32_MAX on each digit, so an overlong run of digits
    // saturates instead of wrapping.
    value = std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(text[i] - '0'), UINT32_MAX);
    ++i;
  }
  // Only one '.' is consumed: "6.8.0-45-generic" gives 6, 8 and 0 on three calls, and a fourth
  // call would see "-45-generic" and give 0.
  text.remove_prefix(i);
  if (!text.empty() && text.front() == '.') text.remove_prefix(1);
  return static_cast<std::uint32_t>(value);
}

// The value of an os-release line, without its shell quoting.
std::string Unquote(std::string_view value) {
  std::string out;
  if (value.empty()) return out;
  const char quote = value.front();
  // An unquoted value is taken whole, including any trailing text.
  if (quote != '"' && quote != '\'') return std::string(value);
  // Reading stops at the first matching quote and drops what follows; an unclosed quote takes the
  // rest of the line.
  for (std::size_t i = 1; i < value.size(); ++i) {
    const char c = value[i];
    if (c == quote) break;
    // Only double quotes honour backslash escapes, which take the next character literally: "a\"b"
    // gives a"b. A trailing backslash with nothing after it is kept.
    if (quote == '"' && c == '\\' && i + 1 < value.size()) {
      out.push_back(value[++i]);
      continue;
    }
    out.push_back(c);
  }
  return out;
}

// The distribution's name from os-release: PRETTY_NAME, else NAME; empty
// when neither file says.
std::string DistributionName() {
  // The first file that opens decides even if it names nothing; the second is read only when the
  // first cannot be opened.
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream file(path);
    if (!file) continue;
    std::string prettyName;
    std::string name;
    std::string line;
    while (std::getline(file, line)) {
      const std::string_view view(line);
      // A later line with the same key replaces an earlier one; substr(12) and substr(5) skip the
      // key and its '='.
      if (view.starts_with("PRETTY_NAME=")) prettyName = Unquote(view.substr(12));
      if (view.starts_with("NAME=")) name = Unquote(view.substr(5));
    }
    return prettyName.empty() ? name : prettyName;
  }
  return {};
}

// UTF-8 text as NUL-terminated text of the ANSI code page in the room given,
// cut before a character that does not fit whole.
void CopyAsAnsi(const std::string& utf8, char* out, std::size_t room) {
  // out always gets at least a terminating NUL, so room must be at least 1; below 2 nothing else
  // fits.
  out[0] = '\0';
  if (utf8.empty() || room < 2) return;
  // At most 4096 bytes are converted. UTF-8 never needs more UTF-16 units than it has bytes, so a
  // wide buffer of that length is enough.
  const int length = static_cast<int>(std::min<std::size_t>(utf8.size(), 4096));
  std::u16string wide(static_cast<std::size_t>(length), u'\0');
  const int units = MultiByteToWideChar(65001, 0, utf8.data(), length, wide.data(), length);
  if (units <= 0) return;
  wide.resize(static_cast<std::size_t>(units));
  std::string bytes;
  // Drops one UTF-16 unit at a time from the end until the converted text and its NUL fit; with
  // room 128 at most 127 bytes remain. If nothing fits, out stays empty.
  while (!wide.empty()) {
    const int needed =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    if (needed > 0 && static_cast<std::size_t>(needed) < room) {
      bytes.assign(static_cast<std::size_t>(needed), '\0');
      WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(), needed, nullptr,
                          nullptr);
      break;
    }
    wide.pop_back();
    // A high surrogate left at the end is dropped too, so a character outside the BMP is never
    // split in half.
    if (!wide.empty() && wide.back() >= 0xD800 && wide.back() <= 0xDBFF) wide.pop_back();
  }
  std::memcpy(out, bytes.data(), bytes.size());
  out[bytes.size()] = '\0';
}

// Platform and product type are fixed; the three version numbers stay 0 when uname fails.
OSVERSIONINFOEXA SystemVersion() {
  OSVERSIONINFOEXA info{};
  info.dwOSVersionInfoSize = sizeof info;
  info.dwPlatformId = VER_PLATFORM_LINUX;
  info.wProductType = VER_NT_WORKSTATION;
  utsname names{};
  if (uname(&names) == 0) {
    std::string_view release(names.release);
    info.dwMajorVersion = TakeNumber(release);
    info.dwMinorVersion = TakeNumber(release);
    info.dwBuildNumber = TakeNumber(release);
  }
  CopyAsAnsi(DistributionName(), info.szCSDVersion, sizeof info.szCSDVersion);
  return info;
}

// Chosen at compile time from the compiler's target macros; GetSystemInfo always uses it, and
// GetNativeSystemInfo falls back to it when uname fails.
std::uint16_t BuildArchitecture() {
#if defined(__x86_64__)
  return PROCESSOR_ARCHITECTURE_AMD64;
#elif defined(__i386__)
  return PROCESSOR_ARCHITECTURE_INTEL;
#elif defined(__aarch64__)
  return PROCESSOR_ARCHITECTURE_ARM64;
#elif defined(__arm__)
  return PROCESSOR_ARCHITECTURE_ARM;
#elif defined(__ia64__)
  return PROCESSOR_ARCHITECTURE_IA64;
#elif defined(__mips__)
  return PROCESSOR_ARCHITECTURE_MIPS;
#elif defined(__powerpc__)
  return PROCESSOR_ARCHITECTURE_PPC;
#elif defined(__alpha__)
  return PROCESSOR_ARCHITECTURE_ALPHA64;
#elif defined(__sh__)
  return PROCESSOR_ARCHITECTURE_SHX;
#else
  return PROCESSOR_ARCHITECTURE_UNKNOWN;
#endif
}

void FillSystemInfo(SYSTEM_INFO* info, std::uint16_t architecture) {
  if (info == nullptr) return;
  *info = SYSTEM_INFO{};
  info->wProcessorArchitecture = architecture;
  const long pageSize = sysconf(_SC_PAGESIZE);
  info->dwPageSize = pageSize > 0 ? static_cast<std::uint32_t>(pageSize) : 4096;
  const long processors = sysconf(_SC_NPROCESSORS_ONLN);
  info->dwNumberOfProcessors = processors > 0 ? static_cast<std::uint32_t>(processors) : 1;
}

}  // namespace

bool GetVersionExA(OSVERSIONINFOEXA* info) {
  // Only the two sizes are accepted; the size also decides how many bytes are copied out, so a
  // 148-byte caller, five 4-byte fields plus the 128-byte text, never has bytes past szCSDVersion
  // written.
  if (info == nullptr ||
      (info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEXA) && info->dwOSVersionInfoSize != kOsVersionInfoSize)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  OSVERSIONINFOEXA version;
  {
    SystemInfoOverrides& overrides = Overrides();
    std::lock_guard<std::mutex> guard(overrides.lock);
    // The override, or the live record, is taken while the lock is held.
    version = overrides.version ? *overrides.version : SystemVersion();
  }
  const std::uint32_t size = info->dwOSVersionInfoSize;
  // The returned record names the size the caller asked with, not the full record size.
  version.dwOSVersionInfoSize = size;
  // Forces termination so an override whose text fills all 128 bytes still reaches the caller
  // NUL-terminated.
  version.szCSDVersion[sizeof version.szCSDVersion - 1] = '\0';
  std::memcpy(info, &version, size);
  SetLastError(0);
  return true;
}

// The four version numbers are ignored. Without an override PRODUCT_UNDEFINED is written and the
// result is false; true needs both an override and a non-null out pointer.
bool GetProductInfo(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t* productType) {
  std::optional<std::uint32_t> known;
  {
    SystemInfoOverrides& overrides = Overrides();
    std::lock_guard<std::mutex> guard(overrides.lock);
    known = overrides.productType;
  }
  if (productType != nullptr) *productType = known.value_or(PRODUCT_UNDEFINED);
  return known.has_value() && productType != nullptr;
}

// Exact names come before prefixes, so aarch64 and arm64 reach ARM64 before the "arm" prefix could
// claim them; armv7l gives ARM and sh4 gives SHX.
std::uint16_t ProcessorArchitectureFromMachine(const char* machine) {
  if (machine == nullptr) return PROCESSOR_ARCHITECTURE_UNKNOWN;
  const std::string_view name(machine);
  if (name == "x86_64" || name == "amd64") return PROCESSOR_ARCHITECTURE_AMD64;
  if (name == "i386" || name == "i486" || name == "i586" || name == "i686" || name == "x86")
    return PROCESSOR_ARCHITECTURE_INTEL;
  if (name == "aarch64" || name == "arm64") return PROCESSOR_ARCHITECTURE_ARM64;
  if (name.starts_with("arm")) return PROCESSOR_ARCHITECTURE_ARM;
  if (name == "ia64") return PROCESSOR_ARCHITECTURE_IA64;
  if (name.starts_with("mips")) return PROCESSOR_ARCHITECTURE_MIPS;
  if (name.starts_with("ppc") || name.starts_with("powerpc")) return PROCESSOR_ARCHITECTURE_PPC;
  if (name == "alpha") return PROCESSOR_ARCHITECTURE_ALPHA64;
  if (name.starts_with("sh")) return PROCESSOR_ARCHITECTURE_SHX;
  return PROCESSOR_ARCHITECTURE_UNKNOWN;
}

void GetNativeSystemInfo(SYSTEM_INFO* info) {
  std::optional<std::uint16_t> known;
  {
    SystemInfoOverrides& overrides = Overrides();
    std::lock_guard<std::mutex> guard(overrides.lock);
    known = overrides.nativeArchitecture;
  }
  // The override is copied out first so uname runs without the lock; the build architecture stands
  // in only when uname fails.
  if (!known) {
    utsname names{};
    known = uname(&names) == 0 ? ProcessorArchitectureFromMachine(names.machine) : BuildArchitecture();
  }
  FillSystemInfo(info, *known);
}

// Always the architecture the program was built for, whatever uname reports.
void GetSystemInfo(SYSTEM_INFO* info) { FillSystemInfo(info, BuildArchitecture()); }

bool EnumSystemCodePagesA(CODEPAGE_ENUMPROCA procedure, std::uint32_t flags) {
  if (procedure == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // Exactly one of the two flags is required; combining them is rejected.
  if (flags != CP_INSTALLED && flags != CP_SUPPORTED) {
    SetLastError(ERROR_INVALID_FLAGS);
    return false;
  }
  // The table is ascending, which gives the ascending order of the callbacks.
  for (const std::uint32_t codePage : kKnownCodePages) {
    if (flags == CP_INSTALLED && !CanConvertCodePage(codePage)) continue;
    // 16 bytes hold any 32-bit number in decimal: at most 10 digits and the NUL.
    char text[16];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(codePage));
    // A false return stops early, and the enumeration still counts as a success.
    if (!procedure(text)) break;
  }
  SetLastError(0);
  return true;
}

namespace testing {

// Each setter replaces one override under the lock; an empty optional hands that query back to the
// live system.
void SetVersionInfo(const std::optional<OSVERSIONINFOEXA>& info) {
  SystemInfoOverrides& overrides = Overrides();
  std::lock_guard<std::mutex> guard(overrides.lock);
  overrides.version = info;
}

void SetProductType(std::optional<std::uint32_t> productType) {
  SystemInfoOverrides& overrides = Overrides();
  std::lock_guard<std::mutex> guard(overrides.lock);
  overrides.productType = productType;
}

void SetNativeProcessorArchitecture(std::optional<std::uint16_t> architecture) {
  SystemInfoOverrides& overrides = Overrides();
  std::lock_guard<std::mutex> guard(overrides.lock);
  overrides.nativeArchitecture = architecture;
}

}  // namespace testing

}  // namespace platform
