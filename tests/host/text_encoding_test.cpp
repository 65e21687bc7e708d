#include "host/text_encoding.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(TextEncoding, LineEnds) {
  EXPECT_EQ(ToCrLf(u"a\nb\r\nc\n\n"), u"a\r\nb\r\nc\r\n\r\n");
  EXPECT_EQ(ToCrLf(u"\n"), u"\r\n");
  EXPECT_EQ(ToLf("a\r\nb\rc\r\n"), "a\nb\rc\n");
}

}  // namespace
}  // namespace host
