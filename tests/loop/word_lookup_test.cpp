// Word lookup: unknown words, the decoration of found readings, the marks a
// stored word takes, and the forced end of a long sentence.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run/tokenizer.h"
#include "core/run/translation_run.h"
#include "core/run/word_lookup.h"
#include "loop/loop_harness.h"
#include "support/sentence_builder.h"

namespace zr::test {
namespace {

// One pending token looked up after the words of the literal.
std::string LookUpAfter(std::string_view previous, std::string_view token, std::uint8_t decoration,
                        std::uint8_t direction = 0) {
  ScopedSentence sentence(previous, direction);
  ResetLoop();
  Loop.PendingTokens[1] = token;
  WordAnalysis.TokenDecoration[1] = decoration;
  Loop.TokenCount = 1;
  Loop.CurrentChar = ' ';
  LookupTokenGroups();
  const std::string described = DescribeWord(WordCount);
  ResetLoop();
  return described;
}

struct UnknownCase {
  const char* previous;
  const char* token;
  std::uint8_t decoration;
  const char* word;
};

class UnknownWord : public ::testing::TestWithParam<UnknownCase> {};

TEST_P(UnknownWord, IsWrittenAsTypedWithCodesFromItsNeighbour) {
  const UnknownCase& c = GetParam();
  EXPECT_EQ(LookUpAfter(c.previous, c.token, c.decoration), c.word);
}

// A name inside the sentence is taken as a noun, plural after a number
// other than 1; the first word of a sentence and lower-case words are not.
const UnknownCase kUnknownCases[] = {
    {"", "smith", 1, R"(dec=1 Smith nm="" src=0 : Smith dt="")"},
    {"went : ging/v", "smith", 1, R"(dec=1 Smith nm="" src=0 : Smith/n/1 dt="")"},
    {"went : ging/v", "smith", 0, R"(smith nm="" src=0 : smith dt="")"},
    {"2 : 2/01", "smiths", 1, R"(dec=1 Smiths nm="" src=0 : Smiths/n c=2 oc=1 dt="")"},
    {"1 : 1/01", "smith", 1, R"(dec=1 Smith nm="" src=0 : Smith/n/1 dt="")"},
    // In capitals only after an article or a noun typed in lower case.
    {"the : de/t", "tv", 2, R"(dec=2 TV nm="" src=0 : TV/n/1 dt="")"},
    {"house : huis/n", "tv", 2, R"(dec=2 TV nm="" src=0 : TV/n/1 dt="")"},
    {"dec=1 House : Huis/n", "tv", 2, R"(dec=2 TV nm="" src=0 : TV dt="")"},
    {"went : ging/v", "-5", 0, R"(-5 nm="" src=0 : -5/a/\x02 dt="")"},
    {"went : ging/v", "hello", 9, R"(dec=9 'hello' nm="" src=0 : 'hello' dt="")"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnknownWord, ::testing::ValuesIn(kUnknownCases));

TEST(WordLookup, PossessiveIsLookedUpWithoutItsEnding) {
  EXPECT_EQ(LookUpAfter("went : ging/v", "peter's", 1), R"(dec=1 Peter nm="" role=s src=0 : Peter/n/1 dt="")");
}

// ---- Decoration of found readings ------------------------------------------

struct DecorationCase {
  const char* reading;
  std::vector<std::uint8_t> tokens;  // the decorations of the tokens covered
  const char* texts;
};

class FoundReading : public ::testing::TestWithParam<DecorationCase> {};

TEST_P(FoundReading, CarriesTheTypedCapitalsAndQuotes) {
  const DecorationCase& c = GetParam();
  ScopedSentence sentence;
  ResetLoop();
  for (std::size_t i = 0; i < c.tokens.size(); ++i) WordAnalysis.TokenDecoration[static_cast<int>(i + 1)] = c.tokens[i];
  TReading* r = BuildReadings(c.reading);
  DecorateReadingParts(*r, r->Source);
  std::string texts;
  for (int p = 1; p <= r->PartsAllocated; ++p) texts += (p > 1 ? " + " : "") + r->Parts[p].Text.str();
  FreeReadingChain(r);
  ResetLoop();
  EXPECT_EQ(texts, c.texts);
}

const DecorationCase kDecorationCases[] = {
    {"house : huis/n", {1}, "Huis"},
    {"house : huis/n", {2}, "HUIS"},
    {"house : huis/n", {9}, "'huis'"},
    {"i : ik/n", {1}, "ik"},  // the capital of "I" is not carried to "ik"
    {"a : een/t", {2}, "Een"},
    {"dog : de/t + hond/n", {4}, "'De + hond"},  // the leading quote once
    {"dog : de/t + hond/n", {7}, "De + hond'"},
    {R"("look out" src=2 : kijk/v + goed/d + uit/p)", {1, 0}, "Kijk + goed + uit"},
    {R"("new york" src=2 : new/n + york/n)", {1, 1}, "New + York"},
    {R"("vincent van gogh" src=3 : vincent/n + van/n + gogh/n)", {1, 1, 1}, "Vincent + van + Gogh"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FoundReading, ::testing::ValuesIn(kDecorationCases));

TEST(FoundReading, ANameAfterATitleWithoutFullStopIsNotTranslated) {
  ScopedSentence sentence("mr : meneer/n");
  ResetLoop();
  WordAnalysis.TokenDecoration[1] = 1;
  TReading* r = BuildReadings("smith : smid/n");
  DecorateReadingParts(*r, 1);
  EXPECT_EQ(DescribeReading(*r), "smith : Smith/d dt=smid");
  FreeReadingChain(r);
  ResetLoop();
}

// Dutch-to-English: a found word stored with the capitals English writes.
std::string StoreFound(std::string_view previous, std::string_view readings, std::uint8_t decoration,
                       std::string_view token = "woord") {
  ScopedSentence sentence(previous, 1);
  ResetLoop();
  Loop.PendingTokens[1] = token;
  WordAnalysis.TokenDecoration[1] = decoration;
  Loop.TokenCount = 1;
  CandidateReadings = BuildReadings(readings);
  AnalyzeTokenGroup(kWholeGroup);
  const std::string texts = TextsOf(WordCount);
  ResetLoop();
  return texts;
}

TEST(FoundReading, EnglishCapitalsForDutchWords) {
  EXPECT_EQ(StoreFound("", "maandag : monday/n", 0), "Monday");
  EXPECT_EQ(StoreFound("", "ik : I/p", 0), "I");
  EXPECT_EQ(StoreFound("", "jan lemma=jan mark=l : john/n", 0), "John");
  // The polite pronoun written with a capital inside a sentence.
  EXPECT_EQ(StoreFound("ziet : see/v", "u : you/p", 1), "you");
  EXPECT_EQ(StoreFound("", "u : you/p", 1), "You");
  EXPECT_EQ(StoreFound("", "huis : house/n", 9), "'house'");
}

TEST(FoundReading, OneLetterQuotedAloneStaysAsTyped) {
  // A key or a value ("wanneer TYPE 'b' of 'u' is"), not the pronoun.
  EXPECT_EQ(StoreFound("", "u : you/p", 9, "u"), "'u'");
  EXPECT_EQ(StoreFound("", "u : you/p", 1, "u"), "You");
}

// ---- Storing words ---------------------------------------------------------

TEST(StoreWord, EveryCoveredTokenGivesItsMarks) {
  ScopedSentence sentence;
  ResetLoop();
  Loop.TokenMarks[1] = NewMark(5);
  Loop.TokenMarks[2] = NewMark(1);
  Loop.TokenMarks[3] = NewMark(3);
  Loop.TokenCount = 3;
  CandidateReadings = BuildReadings(R"("kick the bucket" src=3 : sneuvelen/v)");
  StoreWord(2, kWholeGroup);
  ASSERT_EQ(WordCount, 1);
  EXPECT_EQ(Sentence[1].ReadingCount, 1);
  EXPECT_EQ(CandidateReadings, nullptr);
  EXPECT_EQ(MarkClassesOf(Sentence[1].Marks[1]), "5");
  EXPECT_EQ(MarkClassesOf(Sentence[1].Marks[2]), "1");
  EXPECT_EQ(MarkClassesOf(Sentence[1].Marks[3]), "3");
  for (TMark* list : Loop.TokenMarks) EXPECT_EQ(list, nullptr);
}

TEST(StoreWord, FirstPieceOfASplitTokenLeavesTheFormattingToTheRest) {
  std::bitset<256> writerClasses;
  writerClasses.set(5);
  ScopedSentence sentence({}, 0, writerClasses);
  ResetLoop();
  Loop.TokenMarks[1] = NewMark(5);
  AppendMark(Loop.TokenMarks[1], NewMark(1));
  Loop.TokenCount = 1;
  CandidateReadings = BuildReadings("well src=0 : well");
  StoreWord(1, kFirstCompoundPiece);
  EXPECT_EQ(Sentence[1].ReadingCount, 0);
  EXPECT_EQ(MarkClassesOf(Sentence[1].Marks[1]), "5");
  EXPECT_EQ(MarkClassesOf(Loop.TokenMarks[1]), "1");
}

// ---- Sentence ends ---------------------------------------------------------

std::string Words(int n) {
  std::string literal;
  for (int i = 1; i <= n; ++i) literal += (i > 1 ? " | w" : "w") + std::to_string(i) + " : t" + std::to_string(i);
  return literal;
}

TEST(SentenceEnd, TheNinetyNinthWordEndsTheSentence) {
  ScopedSentence sentence(Words(98));
  RecordingWriter writer;
  CurrentRun.Writer = &writer;
  CurrentRun.AlternativesFlag = 0;
  ResetLoop();
  Loop.PendingTokens[1] = "last";
  Loop.TokenCount = 1;
  Loop.CurrentChar = ' ';
  LookupTokenGroups();
  EXPECT_EQ(WordCount, 0);
  EXPECT_EQ(writer.events.size(), 99u);  // the closing "*" word writes nothing
  EXPECT_EQ(writer.events.back().text, "last");
}

TEST(SentenceEnd, AWordAfterNinetyNineStartsTheNextSentence) {
  ScopedSentence sentence(Words(99));
  RecordingWriter writer;
  CurrentRun.Writer = &writer;
  CurrentRun.AlternativesFlag = 0;
  ResetLoop();
  Loop.PendingTokens[1] = "next";
  Loop.TokenCount = 1;
  Loop.CurrentChar = ' ';
  LookupTokenGroups();
  EXPECT_EQ(writer.events.size(), 99u);
  ASSERT_EQ(WordCount, 1);
  EXPECT_EQ(FormAt(1), "next");
}

}  // namespace
}  // namespace zr::test
