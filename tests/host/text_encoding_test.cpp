#include "host/text_encoding.h"

#include <gtest/gtest.h>

#include <string_view>

namespace host {
namespace {

TEST(TextEncoding, LineEnds) {
  // Each line end alone, at either edge, doubled, after a CR of its own, and
  // a text without any: the text between them comes through as it was.
  struct Case {
    std::u16string_view lf;
    std::u16string_view crlf;
  };
  const Case cases[] = {
      {u"a\nb\r\nc\n\n", u"a\r\nb\r\nc\r\n\r\n"},
      {u"\n", u"\r\n"},
      {u"", u""},
      {u"no line end", u"no line end"},
      {u"\nstart", u"\r\nstart"},
      {u"a\r\r\nb", u"a\r\r\nb"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToCrLf(c.lf), c.crlf) << "case " << (&c - cases);
  EXPECT_EQ(ToLf("a\r\nb\rc\r\n"), "a\nb\rc\n");
  EXPECT_EQ(ToLf("\r\n\r\r\nend\r"), "\n\r\nend\r");
  EXPECT_EQ(ToLf("no line end"), "no line end");
  EXPECT_EQ(ToLf(""), "");
}

}  // namespace
}  // namespace host
