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

// ---- Headings in title case ------------------------------------------------

// The first of the pending tokens (each "word" or "Word", its capital its
// decoration) looked up with the readings given, after the words of the
// literal, at the line's end (flush 10) or while the line goes on (0):
// whether it was stored as a word of a heading in title case, its capital
// dropped.
bool LoweredInHeading(std::string_view previous, std::string_view readings, const std::vector<std::string>& tokens,
                      std::uint8_t direction = 0, std::uint8_t flush = 10) {
  ScopedSentence sentence(previous, direction);
  ResetLoop();
  FlushChar = flush;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const int k = static_cast<int>(i + 1);
    std::string lower = tokens[i];
    if (!lower.empty() && lower[0] >= 'A' && lower[0] <= 'Z') lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    Loop.PendingTokens[k] = lower;
    WordAnalysis.TokenDecoration[k] = lower == tokens[i] ? 0 : 1;
  }
  Loop.TokenCount = static_cast<std::int16_t>(tokens.size());
  CandidateReadings = BuildReadings(readings);
  AnalyzeTokenGroup(kWholeGroup);
  FlushChar = 0;
  const bool lowered = Sentence[WordCount].TitleCaseLowered;
  EXPECT_EQ(DecorationAt(WordCount) % 3 == 0, lowered);
  ResetLoop();
  return lowered;
}

// A line in title case is a heading: its capitalised dictionary words are
// words, in lower case; a lower-case word that is no small word ends that,
// and so does a name: one no dictionary knows opening the line, a single
// capital before the word, a product named by a word. Title-case words
// while the line goes on may be a label inside a sentence ("The Aspect
// Ratio Slider in the Tool Options Dialog must ...").
TEST(TitleCaseHeading, CapitalisedWordsAreReadAsWords) {
  const std::vector<std::string> heading{"System", "for", "Another", "Language", "and", "the", "Local", "Keyboard"};
  const std::string opening = "dec=1 configuring : configureren/v | the : de/t";
  EXPECT_TRUE(LoweredInHeading(opening, "system : systeem/n", heading));
  EXPECT_FALSE(LoweredInHeading(opening, "system : systeem/n", heading, 0, 0));
  std::vector<std::string> sentence = heading;
  sentence[4] = "works";
  EXPECT_FALSE(LoweredInHeading(opening, "system : systeem/n", sentence));
  EXPECT_FALSE(LoweredInHeading("dec=1 debian src=0 : Debian", "system : systeem/n", heading));
  EXPECT_FALSE(LoweredInHeading("the : de/t | dec=1 x src=0 : X", "system : systeem/n", heading));
  std::vector<std::string> product = heading;
  product[0] = "Windows";
  EXPECT_FALSE(LoweredInHeading(opening, "windows : vensters/n", product));
  // Dutch: "Het Netwerk Configureren voor een Andere Taal en de Server".
  EXPECT_TRUE(LoweredInHeading("dec=1 het : the/t", "netwerk : network/n",
                               {"Netwerk", "Configureren", "voor", "een", "Andere", "Taal", "en", "Server"}, 1));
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
