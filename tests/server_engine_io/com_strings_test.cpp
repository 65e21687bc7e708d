// Strings of the automation layer: the length prefix, embedded NULs, null
// strings and failed allocations.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/com.h"

namespace zr::testing {
namespace {

using namespace platform;

// This reads the four bytes just before the first character, which hold the length prefix. memcpy
// avoids assumptions about alignment.
std::uint32_t BytePrefix(BSTR text) {
  std::uint32_t bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<const unsigned char*>(text) - sizeof(bytes), sizeof(bytes));
  return bytes;
}

TEST(ComStrings, CopyCarriesItsByteLengthAndEndsInNul) {
  BSTR text = SysAllocString(u"abc\x20AC");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text), u"abc\x20AC");
  EXPECT_EQ(SysStringLen(text), 4u);
  // Four units of two bytes make 8. The terminating NUL is not counted.
  EXPECT_EQ(BytePrefix(text), 8u);
  EXPECT_EQ(text[4], u'\0');
  SysFreeString(text);
}

TEST(ComStrings, LengthComesFromThePrefixNotTheFirstNul) {
  const char16_t units[] = {u'a', u'\0', u'b'};
  // The length is 3 even though a NUL sits at index 1.
  BSTR text = SysAllocStringLen(units, 3);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(SysStringLen(text), 3u);
  EXPECT_EQ(std::u16string(text, SysStringLen(text)), std::u16string(units, 3));
  EXPECT_EQ(text[3], u'\0');
  SysFreeString(text);

  // A null source with a length gives a zero-filled string of that length.
  BSTR zeros = SysAllocStringLen(nullptr, 2);
  ASSERT_NE(zeros, nullptr);
  EXPECT_EQ(SysStringLen(zeros), 2u);
  EXPECT_EQ(zeros[0], u'\0');
  EXPECT_EQ(zeros[1], u'\0');
  SysFreeString(zeros);

  // With length 0 the text is ignored, but a real string is still made.
  BSTR empty = SysAllocStringLen(u"ignored", 0);
  ASSERT_NE(empty, nullptr) << "an empty string is a string, not null";
  EXPECT_EQ(SysStringLen(empty), 0u);
  EXPECT_EQ(empty[0], u'\0');
  SysFreeString(empty);
}

TEST(ComStrings, NullIsAnEmptyStringEverywhere) {
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  SysFreeString(nullptr);
}

TEST(ComStrings, ALengthThePrefixCannotHoldIsRefused) {
  // 0x80000000 units would need 0x100000000 bytes, one more than a 32-bit prefix can hold, so both
  // requests are refused.
  EXPECT_EQ(SysAllocStringLen(nullptr, 0xFFFFFFFFu), nullptr);
  EXPECT_EQ(SysAllocStringLen(nullptr, 0x80000000u), nullptr);
}

TEST(ComStrings, AllocationFailureGivesNull) {
  // The switch is global. It is turned off again before the final allocation, which must then
  // succeed.
  platform::testing::SetStringAllocationFails(true);
  EXPECT_EQ(SysAllocString(u"x"), nullptr);
  EXPECT_EQ(SysAllocStringLen(u"x", 1), nullptr);
  platform::testing::SetStringAllocationFails(false);
  BSTR text = SysAllocString(u"x");
  EXPECT_NE(text, nullptr);
  SysFreeString(text);
}

}  // namespace
}  // namespace zr::testing
