// The sentence writer on hand-built sentences: which readings and parts
// reach the format's writer, with which flags and which marks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run/context.h"
#include "core/run/sentence_writer.h"
#include "core/run/translation_run.h"
#include "loop/loop_harness.h"
#include "support/sentence_builder.h"

namespace zr::test {
namespace {

using ::testing::ElementsAre;

// Writes the sentence and returns the writer's calls as "text/flags[marks]"
// ("<marks>[..]" for WriteMarks).
class SentenceWriterTest : public ::testing::Test {
 protected:
  ~SentenceWriterTest() override {
    CurrentRun.AlternativesFlag = 1;
    SentenceWriter.PreviousSentenceEnd.Clear();
  }

  std::vector<std::string> Write(std::string_view literal, std::uint8_t direction = 0, bool alternatives = false) {
    ScopedSentence sentence(literal, direction, MarkClasses());
    CurrentRun.Writer = &writer_;
    CurrentRun.AlternativesFlag = alternatives ? 1 : 0;
    WriteSentence();
    std::vector<std::string> calls;
    for (const auto& e : writer_.events) {
      std::string call = e.isText ? e.text + "/" + std::to_string(e.flags) : "<marks>";
      if (!e.marks.empty()) call += "[" + e.marks + "]";
      calls.push_back(call);
    }
    writer_.events.clear();
    return calls;
  }

  static std::bitset<256> MarkClasses() {
    std::bitset<256> classes;
    classes.set(4);
    classes.set(5);
    return classes;
  }

  RecordingWriter writer_;
};

TEST_F(SentenceWriterTest, CapitalGoesToTheFirstWordWithText) {
  EXPECT_THAT(Write(R"(the : "*"/t | house : huis/n/4 | . : ./!!)"), ElementsAre("Huis/36", "./36"));
}

TEST_F(SentenceWriterTest, NoCapitalAfterABar) {
  SentenceWriter.PreviousSentenceEnd = "|";
  EXPECT_THAT(Write(R"(house : huis/n/4)"), ElementsAre("huis/36"));
}

// A bar typed in the document is written (it was lost before); the next
// sentence still takes no capital after it.
TEST_F(SentenceWriterTest, ABarEndingASentenceIsWrittenAndIsRemembered) {
  EXPECT_THAT(Write(R"(go : ga/v | "|" : "|"/!!)"), ElementsAre("Ga/36", "|/36"));
  EXPECT_EQ(SentenceWriter.PreviousSentenceEnd, "|");
}

// A "*" typed in the document is an unknown word of its own, not the text
// of a silent part; the capital goes on to the word after it.
TEST_F(SentenceWriterTest, ATypedStarIsWritten) {
  EXPECT_THAT(Write(R"("*" src=0 : "*" | house : huis/n/4)"), ElementsAre("*/36", "Huis/36"));
}

// Only a real sentence end forces a capital: not a sentence cut by the
// layout (its last word is no punctuation), nor one ended by ";".
TEST_F(SentenceWriterTest, NoCapitalAfterASentenceCutByTheLayoutOrASemicolon) {
  for (const char* end : {"l", ";", ":"}) {
    SentenceWriter.PreviousSentenceEnd = end;
    EXPECT_THAT(Write(R"(house : huis/n/4)"), ElementsAre("huis/36")) << end;
  }
  SentenceWriter.PreviousSentenceEnd = "?";
  EXPECT_THAT(Write(R"(house : huis/n/4)"), ElementsAre("Huis/36"));
}

// The closing quote or bracket of a sentence, left alone before the end of
// its paragraph, keeps the end the sentence had: the next paragraph takes a
// capital after "?" or "." but not after a cut by the layout.
TEST_F(SentenceWriterTest, ClosingMarksAloneBeforeTheParagraphEndKeepThePreviousEnd) {
  struct Case {
    const char* before;
    const char* marks;
    const char* next;
  };
  for (const Case& c : {Case{"?", R"(' : '/() | "" : "")", "Huis/36"},
                        Case{".", R"() : )/() | "" : "")", "Huis/36"},
                        Case{"|", R"(' : '/() | "" : "")", "huis/36"}}) {
    SentenceWriter.PreviousSentenceEnd = c.before;
    Write(c.marks);
    EXPECT_EQ(SentenceWriter.PreviousSentenceEnd, c.before) << c.marks;
    EXPECT_THAT(Write(R"(house : huis/n/4)"), ElementsAre(c.next)) << c.marks;
  }
  // A word before the end is a sentence of its own: it ends with the text.
  SentenceWriter.PreviousSentenceEnd = "?";
  Write(R"(house : huis/n/4 | "" : "")");
  EXPECT_EQ(SentenceWriter.PreviousSentenceEnd, "|");
}

TEST_F(SentenceWriterTest, ApostropheWordIsCapitalisedAtItsSecondCharacter) {
  EXPECT_THAT(Write(R"(hello : "'hallo"/d)"), ElementsAre("'Hallo/36"));
}

// Dutch keeps the "'s" of a time adverb small and raises the word after it.
TEST_F(SentenceWriterTest, TimeAdverbAfterApostropheSIsCapitalisedInsteadOfIt) {
  EXPECT_THAT(Write(R"("in the evening" src=3 : "'s"/d + avonds/d)"), ElementsAre("'s/36", "Avonds/32"));
}

TEST_F(SentenceWriterTest, EnglishOutputCapitalisesOnlyAsciiLetters) {
  EXPECT_THAT(Write("huis : house/n", 1), ElementsAre("House/36"));
  EXPECT_THAT(Write("\xFC : \xFC/n", 1), ElementsAre("\xFC/36"));
  SentenceWriter.PreviousSentenceEnd.Clear();
  EXPECT_THAT(Write("x : \xF6/n", 0), ElementsAre("\xD6/36"));
}

TEST_F(SentenceWriterTest, AlternativesOffWriteTheFirstReadingOnly) {
  EXPECT_THAT(Write("bank : bank/n/1 ; oever/n/1 ; zitbank/n/1"), ElementsAre("Bank/36"));
}

TEST_F(SentenceWriterTest, AlternativesOnFormOneGroup) {
  // Reading 1: first part + alternatives follow; reading 2 opens the group,
  // the last part of reading 3 closes it. Every reading gets the capital.
  EXPECT_THAT(Write("bank : bank/n/1 ; oever/n/1 ; zitbank/n/1", 0, true),
              ElementsAre("Bank/52", "Oever/38", "Zitbank/44"));
}

TEST_F(SentenceWriterTest, DuplicateTranslationsAreRemovedBeforeWriting) {
  // "huis" + "*" reads the same as "huis".
  EXPECT_THAT(Write(R"(house : huis/n + "*"/p ; huis/n ; woning/n)", 0, true), ElementsAre("Huis/52", "Woning/46"));
}

TEST_F(SentenceWriterTest, RemoveDuplicateTranslationsKeepsTheFirstOfEach) {
  ScopedSentence sentence(R"(x : a/n ; b/n + "*"/p ; a/n ; b/n ; c/n + d/n ; c/n + d/n)");
  RemoveDuplicateTranslations(1);
  EXPECT_EQ(TextsOf(1), "a ; b + * ; c + d");
}

TEST_F(SentenceWriterTest, UnknownAndKnownWordsAreFlagged) {
  EXPECT_THAT(Write("dec=1 Smith src=0 : Smith | went : ging/v | 42 src=0 : 42"),
              ElementsAre("Smith/5", "ging/36", "42/36"));
}

TEST_F(SentenceWriterTest, UnknownCapitalisedWordAnnouncesAlternativesAndKeepsItsLayout) {
  // Its own marks go with it; the formatting after it is still written.
  EXPECT_THAT(Write("m1=5,1 dec=1 Smith src=0 : Smith", 0, true), ElementsAre("Smith/21[5]", "<marks>[1]"));
}

TEST_F(SentenceWriterTest, FormattingAfterAWordWithAlternativesClosesTheGroup) {
  EXPECT_THAT(Write("m1=5,1 bank : bank/n/1 ; oever/n/1", 0, true), ElementsAre("Bank/52[5]", "Oever/46[1]"));
}

TEST_F(SentenceWriterTest, MarksAfterTheLastWrittenPartFollowTheWord) {
  // A three-token expression translated by one part.
  EXPECT_THAT(Write(R"(m1=5 m2=1 m3=3 "kick the bucket" src=3 : sneuvelen/v | . : ./!!)"),
              ElementsAre("Sneuvelen/36[5]", "<marks>[1]", "<marks>[3]", "./36"));
}

TEST_F(SentenceWriterTest, MarksOfTheLastCoveredTokenGoWithTheLastPart) {
  EXPECT_THAT(Write(R"(m1=5 m2=3 "look out" src=2 : kijk/v + goed/d + uit/p)"),
              ElementsAre("Kijk/36[5]", "goed/32", "uit/32[3]"));
}

TEST_F(SentenceWriterTest, SilentPartsWriteOnlyTheirMarks) {
  EXPECT_THAT(Write(R"(m1=1 om : "*"/p | m1=3 te : "*"/p | gaan : gaan/v)"),
              ElementsAre("<marks>[1]", "<marks>[3]", "Gaan/36"));
}

TEST_F(SentenceWriterTest, JoinedWordGetsAHyphen) {
  EXPECT_THAT(Write("x role=- : bijvoorbeeld/d | y : zin/n"), ElementsAre("Bijvoorbeeld-/36", "zin/36"));
}

TEST_F(SentenceWriterTest, WholeTextOfALongWordIsWritten) {
  const std::string word(45, 'w');
  ScopedSentence sentence("w : w");
  CurrentRun.Writer = &writer_;
  CurrentRun.AlternativesFlag = 0;
  Sentence[1].FirstReading->Parts[1].Text = word;
  KeepWholeText(Sentence[1].FirstReading, word);
  WriteSentence();
  ASSERT_EQ(writer_.events.size(), 1u);
  EXPECT_EQ(writer_.events[0].text, "W" + word.substr(1));
  ForgetWholeTexts();
}

TEST_F(SentenceWriterTest, ARewrittenPartWinsOverTheWholeText) {
  const std::string word(45, 'w');
  ScopedSentence sentence("w : w");
  CurrentRun.Writer = &writer_;
  CurrentRun.AlternativesFlag = 0;
  KeepWholeText(Sentence[1].FirstReading, word);
  Sentence[1].FirstReading->Parts[1].Text = "ander";
  WriteSentence();
  ASSERT_EQ(writer_.events.size(), 1u);
  EXPECT_EQ(writer_.events[0].text, "Ander");
  ForgetWholeTexts();
}

// The pool hands a freed node out again: the reading made in it must not
// write the whole text kept for the reading freed before it.
TEST_F(SentenceWriterTest, AFreedReadingTakesItsWholeTextAlong) {
  const std::string word(45, 'w');
  TReading* freed = MakeReading();
  KeepWholeText(freed, word);
  FreeReading(freed);
  EXPECT_EQ(KeptWholeTextOf(freed), nullptr);
  TReading* next = MakeReading();
  next->Parts[1].Text = std::string_view(word).substr(0, kPartTextCapacity);
  EXPECT_EQ(WholeTextOf(*next), nullptr);
  FreeReading(next);
  ForgetWholeTexts();
}

}  // namespace
}  // namespace zr::test
