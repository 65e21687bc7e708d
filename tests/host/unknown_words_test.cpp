/*
 * Checks the scan for starred words: VisibleText turns RTF, HTML or plain text into readable
 * UTF-8, MarkedWords counts the starred words, and UnknownWordList lists them.
 */
#include "host/unknown_words.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(UnknownWords, VisibleTextOfEachFormat) {
  // RTF: control words, tables and optional destinations are no text; the
  // escapes of a character are the character.
  EXPECT_EQ(VisibleText("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial*x;}}{\\*\\generator *gen;}De *caf\\'e9 en "
                        "{\\b *na\\u239?ef}.\\par}",
                        "rtf"),
            "De *caf\xC3\xA9 en *na\xC3\xAF"
            "ef. ");
  EXPECT_EQ(VisibleText("<p title=\"*no\">Het *ding &amp; *r&#233;sum&#xE9;<!-- *weg --></p>", "html"),
            " Het *ding & *r\xC3\xA9sum\xC3\xA9  ");
  EXPECT_EQ(VisibleText("a *b", "text"), "a *b");
}

TEST(UnknownWords, MarkedWordsAndTheirList) {
  // A star must touch a letter ("2 * 3" gives nothing, "**x" gives x); case keeps Gizmo and gizmo
  // apart, and a trailing hyphen is cut.
  const auto words = MarkedWords("*Gizmo en *gizmo, *gizmo's *e-mail. 2 * 3 **x *caf\xC3\xA9-");
  const std::map<std::string, int> expected = {{"Gizmo", 1},  {"gizmo", 1}, {"gizmo's", 1},
                                               {"e-mail", 1}, {"x", 1},     {"caf\xC3\xA9", 1}};
  EXPECT_EQ(words, expected);
  // b, marked twice, comes before a, marked once; each line is count, tab, word.
  EXPECT_EQ(UnknownWordList(MarkedWords("*b *a *b")), "2\tb\n1\ta\n");
  EXPECT_EQ(UnknownWordList({}), "");
}

}  // namespace
}  // namespace host
