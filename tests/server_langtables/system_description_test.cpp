/*
 * Checks how DescribeSystem turns a version record, a product type and a processor architecture
 * into a numeric system code and a text, and how SystemNameOf and SystemName turn a code back into
 * a name. All three inputs are injected through platform::testing setters, and the fixture clears
 * them after each test. The text is an optional edition, then "-- (" with the service-pack string
 * and ")", then for some records a bracketed processor tag. Other tests read the real record
 * through GetVersionExA and uname, check how GetVersionExA treats record sizes, and map uname
 * machine names to architecture constants.
 */
#include "server/support/system_description.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/system_info.h"

namespace zr {
namespace {

// Puts the system's own answers back after each test.
class SystemDescriptionTest : public ::testing::Test {
 protected:
  // All three setters are reset because any case may have set all three. The running-system test
  // compares the record with uname, so a fake left over from an earlier case would make it fail.
  void TearDown() override {
    platform::testing::SetVersionInfo(std::nullopt);
    platform::testing::SetProductType(std::nullopt);
    platform::testing::SetNativeProcessorArchitecture(std::nullopt);
  }
};

// Builds a record as GetVersionExA would fill it. It is value-initialised first, so fields not set
// here, such as the service-pack numbers, read as 0, and it is sized to the whole extended record.
platform::OSVERSIONINFOEXA Version(std::uint32_t platformId, std::uint32_t major, std::uint32_t minor,
                                   std::uint8_t productType, const char* servicePack) {
  platform::OSVERSIONINFOEXA version{};
  version.dwOSVersionInfoSize = sizeof version;
  version.dwPlatformId = platformId;
  version.dwMajorVersion = major;
  version.dwMinorVersion = minor;
  version.wProductType = productType;
  // At most one unit less than the buffer is copied, and the zeroed record keeps the last byte 0,
  // so an over-long service-pack string is cut rather than left unterminated.
  std::strncpy(version.szCSDVersion, servicePack, sizeof version.szCSDVersion - 1);
  return version;
}

constexpr std::uint32_t kNt = platform::VER_PLATFORM_WIN32_NT;
constexpr std::uint32_t kWindows = platform::VER_PLATFORM_WIN32_WINDOWS;
constexpr std::uint8_t kWorkstation = platform::VER_NT_WORKSTATION;
constexpr std::uint8_t kServer = platform::VER_NT_SERVER;

// One row of the classification table: the three injected inputs, plus the code and text
// DescribeSystem must give for them; what only labels the row in SCOPED_TRACE output.
struct SystemCase {
  const char* what;
  platform::OSVERSIONINFOEXA version;
  std::optional<std::uint32_t> productType;  // what GetProductInfo reports; none: it fails
  // Raw architecture value handed to SetNativeProcessorArchitecture.
  std::uint16_t architecture;
  int code;
  std::string text;
};

TEST_F(SystemDescriptionTest, ClassifiesVersionRecords) {
  // In these rows the bracketed processor tag appears exactly when the major version is 6 or more,
  // whatever the architecture value; XP and Linux 5.10 with value 9 get none. Edition text needs a
  // product type with a name and is not given to every version: Windows 10 with the same type 4 as
  // the Windows 8 row gets none, and Linux 6.1 with type 1 gets none though Vista with type 1 gets
  // Ultimate Edition.
  const std::vector<SystemCase> cases = {
      {"Windows 7 Professional x64 SP1", Version(kNt, 6, 1, kWorkstation, "Service Pack 1"), 48, 9, 11,
       "-- (Service Pack 1)  [AMD 64 bit]"},
      {"Vista Ultimate 32-bit", Version(kNt, 6, 0, kWorkstation, ""), 1, 0, 9, "Ultimate Edition-- ()  [Intel 32 bit]"},
      {"Windows 7 Ultimate SP1 on Intel 64", Version(kNt, 6, 1, kWorkstation, "Service Pack 1"), 1, 6, 11,
       "Ultimate Edition-- (Service Pack 1)  [Intel 64 bit]"},
      {"Windows XP SP3", Version(kNt, 5, 1, kWorkstation, "Service Pack 3"), 1, 9, 7, "-- (Service Pack 3)"},
      {"Windows Server 2003", Version(kNt, 5, 2, kServer, ""), std::nullopt, 9, 13, "-- ()"},
      {"Windows 2000", Version(kNt, 5, 0, kWorkstation, "Service Pack 4"), std::nullopt, 0, 6, "-- (Service Pack 4)"},
      {"XP on a server product", Version(kNt, 5, 1, kServer, ""), std::nullopt, 0, 8, "-- ()"},
      {"Server 2008", Version(kNt, 6, 0, kServer, ""), 8, 9, 10,
       "Server Datacenter Edition (full installation)-- ()  [AMD 64 bit]"},
      {"Server 2008 R2", Version(kNt, 6, 1, kServer, ""), 10, 9, 12,
       "Server Enterprise Edition (full installation)-- ()  [AMD 64 bit]"},
      {"NT 3.51", Version(kNt, 3, 51, kWorkstation, ""), std::nullopt, 0, 1, "-- ()"},
      {"NT 4.0", Version(kNt, 4, 0, kWorkstation, "Service Pack 6"), std::nullopt, 0, 2, "-- (Service Pack 6)"},
      {"Windows 8 keeps its edition but is unknown", Version(kNt, 6, 2, kWorkstation, ""), 4, 9, 13,
       "Enterprise Edition-- ()  [AMD 64 bit]"},
      {"Windows 10 gets no edition", Version(kNt, 10, 0, kWorkstation, ""), 4, 9, 13, "-- ()  [AMD 64 bit]"},
      {"unlicensed", Version(kNt, 6, 1, kWorkstation, ""), platform::PRODUCT_UNLICENSED, 9, 11,
       "Not activated product-- ()  [AMD 64 bit]"},
      {"no product information", Version(kNt, 6, 1, kWorkstation, ""), std::nullopt, 9, 11, "-- ()  [AMD 64 bit]"},
      {"product type 0", Version(kNt, 6, 0, kWorkstation, ""), 0, 10, 9,
       "An unknown product-- ()  [Intel 32 on Win64]"},
      {"processor without a name", Version(kNt, 6, 1, kWorkstation, ""), 28, 12, 11,
       "Ultimate Edition (N)-- ()  [Unknown Processor]"},
      {"Win32s", Version(platform::VER_PLATFORM_WIN32s, 3, 10, 0, ""), std::nullopt, 0, 0, "-- ()"},
      {"Windows 95", Version(kWindows, 4, 0, 0, " B"), std::nullopt, 0, 3, "-- ( B)"},
      {"Windows 98", Version(kWindows, 4, 10, 0, ""), std::nullopt, 0, 4, "-- ()"},
      {"Windows ME", Version(kWindows, 4, 90, 0, ""), std::nullopt, 0, 5, "-- ()"},
      {"another Windows minor version", Version(kWindows, 4, 3, 0, ""), std::nullopt, 0, 13, "-- ()"},
      {"Linux 6.1", Version(platform::VER_PLATFORM_LINUX, 6, 1, kWorkstation, "Debian GNU/Linux 12 (bookworm)"), 1, 9,
       13, "-- (Debian GNU/Linux 12 (bookworm))  [AMD 64 bit]"},
      {"Linux 5.10", Version(platform::VER_PLATFORM_LINUX, 5, 10, kWorkstation, "Debian"), std::nullopt, 9, 13,
       "-- (Debian)"},
  };
  for (const SystemCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform::testing::SetVersionInfo(c.version);
    platform::testing::SetProductType(c.productType);
    platform::testing::SetNativeProcessorArchitecture(c.architecture);
    // Pre-filled so that the text check also proves DescribeSystem replaces the text rather than
    // appending to it.
    std::string text = "left over";
    EXPECT_EQ(DescribeSystem(text), c.code);
    EXPECT_EQ(text, c.text);
  }
}

// Codes 0 to 6 give a bare name and drop the text, codes 7 to 12 append the text after a space,
// and anything outside 0 to 12 gives Unknown, including -1 and 14.
TEST_F(SystemDescriptionTest, NamesEachCode) {
  EXPECT_EQ(SystemNameOf(0, "-- ()"), "Win32S");
  EXPECT_EQ(SystemNameOf(1, "-- ()"), "NT3.51");
  EXPECT_EQ(SystemNameOf(2, "-- ()"), "NT4.0");
  EXPECT_EQ(SystemNameOf(3, "-- ()"), "Win95");
  EXPECT_EQ(SystemNameOf(4, "-- ()"), "Win98");
  EXPECT_EQ(SystemNameOf(5, "-- ()"), "WinME");
  EXPECT_EQ(SystemNameOf(6, "-- ()"), "Win2000");
  EXPECT_EQ(SystemNameOf(7, "-- (SP3)"), "WinXP -- (SP3)");
  EXPECT_EQ(SystemNameOf(8, "-- ()"), "Windows Server 2003 -- ()");
  EXPECT_EQ(SystemNameOf(9, "T"), "Vista T");
  EXPECT_EQ(SystemNameOf(10, "T"), "Windows 2008 Server T");
  EXPECT_EQ(SystemNameOf(11, "T"), "Windows 7 T");
  EXPECT_EQ(SystemNameOf(12, "T"), "Windows 2008 Server R2 T");
  EXPECT_EQ(SystemNameOf(13, "T"), "Unknown");
  EXPECT_EQ(SystemNameOf(-1, "T"), "Unknown");
  EXPECT_EQ(SystemNameOf(14, "T"), "Unknown");

  // SystemName takes no arguments, so it classifies the injected record itself; XP SP3 yields code
  // 7 here, as in the table row, and so the name carries its service-pack text.
  platform::testing::SetVersionInfo(Version(kNt, 5, 1, kWorkstation, "Service Pack 3"));
  EXPECT_EQ(SystemName(), "WinXP -- (Service Pack 3)");
}

// EditionName reads the injected product type, not only the record: with none set it is empty, 25
// gives a name, and 29 gives empty again, so not every type number has an edition.
TEST_F(SystemDescriptionTest, EditionNameNeedsTheProductInformation) {
  const platform::OSVERSIONINFOEXA version = Version(kNt, 6, 1, kWorkstation, "");
  EXPECT_EQ(EditionName(version), "");  // Linux has no product type
  platform::testing::SetProductType(25);
  EXPECT_EQ(EditionName(version), "Small Business Server Premium Edition");
  platform::testing::SetProductType(29);
  EXPECT_EQ(EditionName(version), "");
}

// The running system: a Linux version record, which no Windows code fits.
TEST_F(SystemDescriptionTest, DescribesTheRunningLinuxSystem) {
  // Reads the real record; its major and minor must equal the first two numbers of the uname
  // release.
  platform::OSVERSIONINFOEXA version{};
  version.dwOSVersionInfoSize = sizeof version;
  ASSERT_TRUE(platform::GetVersionExA(&version));
  EXPECT_EQ(version.dwPlatformId, platform::VER_PLATFORM_LINUX);
  utsname names{};
  ASSERT_EQ(uname(&names), 0);
  unsigned major = 0;
  unsigned minor = 0;
  ASSERT_EQ(std::sscanf(names.release, "%u.%u", &major, &minor), 2);
  EXPECT_EQ(version.dwMajorVersion, major);
  EXPECT_EQ(version.dwMinorVersion, minor);

  std::string text;
  EXPECT_EQ(DescribeSystem(text), kSystemUnknown);
  // rfind from position 0 only asks whether the text begins with the service-pack part, leaving
  // room for a processor tag after it.
  EXPECT_EQ(text.rfind(std::string("-- (") + version.szCSDVersion + ")", 0), 0u) << text;
  EXPECT_EQ(GetSystemKind(), kSystemUnknown);
  EXPECT_EQ(SystemName(), "Unknown");
  // The AMD 64 bit tag is checked only on x86_64 hosts, since other machines map to other
  // architecture values.
  if (std::string(names.machine) == "x86_64") {
    EXPECT_EQ(ProcessorName(), "[AMD 64 bit]");
  }
}

// With the size set to kOsVersionInfoSize, the marker placed past that size must survive the call.
// A size matching no record is refused with ERROR_INVALID_PARAMETER, and a null pointer fails.
TEST_F(SystemDescriptionTest, VersionRecordSizes) {
  platform::OSVERSIONINFOEXA version{};
  version.dwOSVersionInfoSize = platform::kOsVersionInfoSize;
  version.wServicePackMajor = 0x5A5A;
  ASSERT_TRUE(platform::GetVersionExA(&version));
  EXPECT_EQ(version.dwOSVersionInfoSize, platform::kOsVersionInfoSize);
  EXPECT_EQ(version.wServicePackMajor, 0x5A5A);  // beyond the record the caller sized

  version.dwOSVersionInfoSize = 100;
  EXPECT_FALSE(platform::GetVersionExA(&version));
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(platform::GetVersionExA(nullptr));
}

// Names missing from the mapping and a null pointer both give PROCESSOR_ARCHITECTURE_UNKNOWN.
TEST(ProcessorArchitecture, FromMachineNames) {
  EXPECT_EQ(platform::ProcessorArchitectureFromMachine("x86_64"), platform::PROCESSOR_ARCHITECTURE_AMD64);
  EXPECT_EQ(platform::ProcessorArchitectureFromMachine("i686"), platform::PROCESSOR_ARCHITECTURE_INTEL);
  EXPECT_EQ(platform::ProcessorArchitectureFromMachine("aarch64"), platform::PROCESSOR_ARCHITECTURE_ARM64);
  EXPECT_EQ(platform::ProcessorArchitectureFromMachine("armv7l"), platform::PROCESSOR_ARCHITECTURE_ARM);
  EXPECT_EQ(platform::ProcessorArchitectureFromMachine("ppc64le"), platform::PROCESSOR_ARCHITECTURE_PPC);
  EXPECT_EQ(platform::ProcessorArchitectureFromMachine("riscv64"), platform::PROCESSOR_ARCHITECTURE_UNKNOWN);
  EXPECT_EQ(platform::ProcessorArchitectureFromMachine(nullptr), platform::PROCESSOR_ARCHITECTURE_UNKNOWN);
}

}  // namespace
}  // namespace zr
