#include "core/model/reading_tests.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/base/range_error.h"
#include "core/model/code_cover.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::BuildReadings;
using test::ScopedSentence;

struct WordCase {
  const char* literal;  // word 1 is the word under test
  std::function<bool()> test;
  bool expected;
};

void RunCases(const char* name, std::initializer_list<WordCase> cases) {
  for (const WordCase& c : cases) {
    SCOPED_TRACE(std::string(name) + ": " + c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(c.test(), c.expected);
  }
}

// The test with texts, and with the same codes as numbers (the form the
// Dutch pre-pass calls), which must agree with it.
bool CoverBothWays(int mode, std::int16_t a, std::int16_t k, const char* codeA, const char* codeB,
                   const char* codeC = "") {
  const bool byText = ReadingsCoverCodes(mode, a, k, codeA, codeB, codeC);
  EXPECT_EQ(ReadingsCoverCodeKeys(mode, a, k, CodeKey(codeA), CodeKey(codeB), CodeKey(codeC)), byText);
  return byText;
}

TEST(ReadingsCoverCodes, TableOfCases) {
  static_assert(CodeKey("") == 0 && CodeKey("v") != CodeKey("vv") && CodeKey("abc") == kNoStoredCode);
  auto cover2 = [](const char* a, const char* b) { return [=] { return CoverBothWays(2, 1, 1, a, b); }; };
  RunCases("ReadingsCoverCodes",
           {
               // An adverb before the verb is looked through; the noun reading gives "n".
               {"x : always/d + go/v ; house/n", cover2("v", "n"), true},
               {"x : always/d + go/v ; house/n", cover2("n", "v"), true},
               // A third reading of another code spoils the cover.
               {"x : always/d + go/v ; house/n ; big/a", cover2("v", "n"), false},
               // NUL before the verb is looked through like an adverb.
               {"x : */\\0 + go/v ; house/n", cover2("v", "n"), true},
               // Without a "v" among the codes the adverb is not looked through.
               {"x : always/d + go/v ; house/n", cover2("d", "n"), true},
               // An adjective before the noun is looked through when "n" is a code.
               {"x : big/a + house/n ; go/v", cover2("v", "n"), true},
               // Both codes must occur. A reading counts for the first code it
               // equals, so one reading never covers two codes, equal or not.
               {"x : go/v", cover2("v", "n"), false},
               {"x : go/v", cover2("v", "v"), false},
               {"x : go/v ; run/v", cover2("v", "v"), false},
               {"x : go/v ; walk/v", cover2("v", "n"), false},
               // A two-character code never equals a one-character one.
               {"x : go/vv ; house/n", cover2("v", "n"), false},
               // Mode 3: every code must occur; a one-part reading is checked at part 1.
               {"x : house/n ; a/d + go/v ; b/d + up/p", [] { return CoverBothWays(3, 1, 2, "v", "p", "n"); },
                true},
               {"x : house/n ; a/d + go/v", [] { return CoverBothWays(3, 1, 2, "v", "p", "n"); }, false},
               // Mode 2 does not consult the third code.
               {"x : house/n ; go/v ; up/p", [] { return CoverBothWays(2, 1, 1, "v", "n", "p"); }, false},
               // A reading with fewer parts (and more than one) fails a test on part k.
               {"x : a/n + b/v ; c/d + d/n + e/v", [] { return CoverBothWays(2, 1, 3, "v", "n"); }, false},
               // A word outside the sentence has no readings.
               {"x : go/v", [] { return CoverBothWays(2, 5, 1, "v", "v"); }, false},
           });
  ScopedSentence s("x : go/v");
  EXPECT_THROW(ReadingsCoverCodes(2, 1, 9, "v", "v"), RangeError);
}

TEST(VerbReadingsCoverKinds, KindsOfVerbReadings) {
  RunCases("VerbReadingsCoverKinds",
           {
               {"x : have/v f2=h ; be/v f2=s", [] { return VerbReadingsCoverKinds(2, 1, 1, 'h', 's'); }, true},
               {"x : have/v f2=h ; be/v f2=s ; house/n", [] { return VerbReadingsCoverKinds(2, 1, 1, 'h', 's'); },
                false},
               {"x : have/v f2=h ; be/v f2=s ; will/v f2=m", [] { return VerbReadingsCoverKinds(2, 1, 1, 'h', 's'); },
                false},
               {"x : have/v f2=h ; be/v f2=s ; will/v f2=m",
                [] { return VerbReadingsCoverKinds(3, 1, 1, 'h', 's', 'm'); }, true},
               {"x : have/v f2=h", [] { return VerbReadingsCoverKinds(2, 1, 2, 'h', 'h'); }, false},
           });
  // The walk stops on the reading that failed.
  ScopedSentence s("x : have/v f2=h ; house/n ; be/v f2=s");
  EXPECT_FALSE(VerbReadingsCoverKinds(2, 1, 1, 'h', 's'));
  EXPECT_EQ(CurrentReading, Sentence[1].FirstReading->Next);
}

TEST(ReadingTests, TableOfWordTests) {
  RunCases("word tests",
           {
               {"x : a/n ; b/v", [] { return HasVerbReading(1); }, true},
               {"x : a/n + b/v", [] { return HasVerbReading(1); }, false},  // only part 1 counts
               {"x : a/n ; b/vv", [] { return HasReadingOfClass(1, "v"); }, false},
               {"x : a/n ; b/\\0", [] { return HasReadingOfClass(1, kNulCode); }, true},
               {"x : a/n + b/v", [] { return HasPartOfClass(1, "v"); }, true},
               {"x used=1 : a/n + b/v", [] { return HasPartOfClass(1, "v"); }, false},  // beyond PartsUsed
               {"x : a/n + b/vv", [] { return HasPartOfClass(1, "v"); }, false},
               {"x : a/n ; b/d + c/v f2=h", [] { return HasVerbOfKind(1, 'h'); }, true},
               {"x : a/n f2=h ; b/v f2=s", [] { return HasVerbOfKind(1, 'h'); }, false},
               {"x : a ; x mark=d : b", [] { return HasReadingMark(1, 'd'); }, true},
               {"x mark=n : b", [] { return HasReadingMarkD(1); }, false},
               {"x mark=d : b", [] { return HasReadingMarkD(1); }, true},
               {"x : a ; x nm=n : b", [] { return HasNounMarkedReading(1); }, true},
               {"x : a ; x mark=\\xA3 : b", [] { return HasNounMarkedReading(1); }, true},
               {"x mark=n : a", [] { return HasNounMarkedReading(1); }, false},
               {"x : rich/n f4=a ; rich/a", [] { return HasNounAndOtherReading(1); }, true},
               {"x : rich/n f4=a", [] { return HasNounAndOtherReading(1); }, false},
               {"x : rich/n f4=a ; poor/n f4=a", [] { return HasNounAndOtherReading(1); }, false},
               {"x : ruim/v + */p/4", [] { return HasVerbWithParticlePart(1); }, true},
               {"x : ruim/v + */p/4 + */d", [] { return HasVerbWithParticlePart(1); }, false},  // not the last part
               {"x : ruim/v + */p/2", [] { return HasVerbWithParticlePart(1); }, false},
               {"x : bank/n + */p/4", [] { return HasVerbWithParticlePart(1); }, false},
               // The first verb reading decides, even when a later one would match.
               {"x lemma=loop : a/n ; x lemma=zull : b/v ; x lemma=ga : c/v",
                [] { return LemmaAtVerbPart(1, 1, "ga"); }, false},
               {"x lemma=loop : a/n ; x lemma=zull : b/v ; x lemma=ga : c/v",
                [] { return LemmaAtVerbPart(1, 1, "zull"); }, true},
               {"x lemma=ga : a/n", [] { return LemmaAtVerbPart(1, 1, "ga"); }, false},
               {"x : a/n ; b/v f2=w", [] { return IsAuxiliaryVerbAt(1, 1); }, true},
               {"x lemma=zull : a/v", [] { return IsAuxiliaryVerbAt(1, 1); }, true},
               {"\"zijn er\" : a/v", [] { return IsAuxiliaryVerbAt(1, 1); }, true},
               {"x : a/v f2=m", [] { return IsAuxiliaryVerbAt(1, 1); }, false},
               {"x lemma=zull : a/n + b/v f2=h", [] { return IsAuxiliaryVerbAt(1, 2); }, true},
               {"x lemma=zull : a/v", [] { return IsAuxiliaryKindAt(1, 1); }, false},
               {"x : a/d + b/v f2=s", [] { return IsAuxiliaryKindAt(1, 2); }, true},
               {"x : a/v f1=s ; b/v f1=s", [] { return AllReadingsVerbWithFeatureS(1, 1); }, true},
               {"x : a/v f1=s ; b/v", [] { return AllReadingsVerbWithFeatureS(1, 1); }, false},
               {"x : a/v f1=s", [] { return AllReadingsVerbWithFeatureS(1, 2); }, false},
               {"x : a/v", [] { return AllReadingsVerbWithFeatureS(7, 1); }, true},  // no readings
               {"x : a/v ; b/w ; c/r ; d/s ; e/y", [] { return IsOnlyVerbal(1); }, true},
               {"x : a/w ; b/r", [] { return IsOnlyVerbal(1); }, false},  // no "v"
               {"x : a/v ; b/n", [] { return IsOnlyVerbal(1); }, false},
               {"x : a/a + b/n", [] { return NoAmbiguousAdjective(1); }, false},
               {"x : a/a ; b/n + c/a", [] { return NoAmbiguousAdjective(1); }, true},
               {"dec=1 X : House/n", [] { return HasPartText(1, "house"); }, true},
               {"dec=6 x : stone/n + \"wall'\"/n", [] { return HasPartText(1, "wall"); }, true},
               {"x used=1 : stone/n + wall/n", [] { return HasPartText(1, "wall"); }, false},
               {"x : a/n + b/n og=v", [] { return HasNoOriginalVerb(1); }, false},
               {"x : a/v og=n", [] { return HasNoOriginalVerb(1); }, true},
               {"x : a/d + b/v tp=00 + c/w tp=01", [] { return VerbPartHasZeroPair(1); }, true},
               {"x : a/d + b/w tp=01 + c/v tp=00", [] { return VerbPartHasZeroPair(1); }, false},
               {"x : a/n tp=00 ; b/v tp=00", [] { return VerbPartHasZeroPair(1); }, false},  // first reading only
           });
}

TEST(ReadingTests, WalksWithCurrentReadingStopWhereTheyDecided) {
  ScopedSentence s("x : a/v ; b/n ; c/n | y : a/n ; b/a");
  TReading* const second = Sentence[1].FirstReading->Next;
  EXPECT_TRUE(HasReadingOfClass(1, "n"));
  EXPECT_EQ(CurrentReading, second);
  EXPECT_FALSE(HasReadingOfClass(1, "a"));
  EXPECT_EQ(CurrentReading, nullptr);
  EXPECT_TRUE(HasVerbReading(1));
  EXPECT_EQ(CurrentReading, Sentence[1].FirstReading);
  EXPECT_FALSE(IsOnlyVerbal(1));
  EXPECT_EQ(CurrentReading, second);
  EXPECT_TRUE(HasPartText(2, "b"));
  EXPECT_EQ(CurrentReading, Sentence[2].FirstReading->Next);
  EXPECT_TRUE(HasNoOriginalVerb(2));
  EXPECT_EQ(CurrentReading, nullptr);
}

TEST(FirstUnmarkedReading, SkipsExpressionAndMergedReadings) {
  ScopedSentence s("x mark=* : a ; x mark=& : b ; x mark=^ : c ; x : d | y mark=^ : e");
  EXPECT_EQ(FirstUnmarkedReading(1), Sentence[1].FirstReading->Next->Next->Next);
  EXPECT_EQ(FirstUnmarkedReading(2), nullptr);
  EXPECT_EQ(FirstUnmarkedReading(9), nullptr);
}

TEST(FindMatchingPart, OriginalCodeMatchesCurrentCode) {
  struct Case {
    const char* reading;
    std::int16_t k;
    int expected;
  };
  const Case cases[] = {
      {"x : a/n + b/v", 2, 2},
      {"x : a/v og=n + b/n og=w", 1, 2},  // a verb finds its auxiliary original
      {"x : a/w og=n + b/n og=v", 1, 2},
      {"x : a/s og=n + b/n og=v", 1, 2},
      {"x : a/a og=n + b/n og=r", 1, 2},
      {"x : a/r og=n + b/n og=a", 1, 2},
      {"x : a/\\0 og=n + b/n og=\"\"", 1, 2},  // NUL matches an empty original
      {"x : a/v og=n + b/n og=s", 1, 0},       // the pairs are not symmetric
      {"x : a/n og=d", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reading);
    TReading* r = BuildReadings(c.reading);
    EXPECT_EQ(FindMatchingPart(*r, c.k), c.expected);
    FreeReadingChain(r);
  }
}

TEST(FindEntryOfSameClass, MatchesGrammarCharacterAndVerbForParticiple) {
  TArticle head;
  TArticle member;
  head.EntryCount = 2;
  head.Entries[1].GrammarChar = 'n';
  head.Entries[2].GrammarChar = 'r';
  member.EntryCount = 3;
  member.Entries[1].GrammarChar = 'd';
  member.Entries[2].GrammarChar = 'v';
  member.Entries[3].GrammarChar = 'n';
  EXPECT_EQ(FindEntryOfSameClass(head, member, 1), 3);
  EXPECT_EQ(FindEntryOfSameClass(head, member, 2), 2);  // a verb entry answers a participle
  head.Entries[1].GrammarChar = 'p';
  EXPECT_EQ(FindEntryOfSameClass(head, member, 1), 0);
  // Entries beyond EntryCount are not looked at.
  member.Entries[4].GrammarChar = 'p';
  EXPECT_EQ(FindEntryOfSameClass(head, member, 1), 0);
}

TEST(GetPlainFirstWord, TypingIsUndone) {
  struct Case {
    const char* literal;
    const char* expected;
  };
  const Case cases[] = {
      {"dec=4 \"'hello\" : x", "hello"},   // leading quote, capitalised
      {"dec=2 \"THE HOUSE\" : x", "the"},  // all capitals, first word only
      {"dec=2 \"the HOUSE\" : x", "the"},
      {"dec=1 Hello : x", "hello"},
      {"dec=0 \"Hello world\" : x", "Hello"},  // as typed
      {"dec=7 \"Hello'\" : x", "hello"},       // trailing quote
      {"dec=9 \"'half\" : x", "'half"},        // both quotes wanted, only one there: neither removed
      {"dec=9 \"'whole'\" : x", "whole"},
      {"dec=5 \"'ABC\" : x", "abc"},
      {"dec=100 ABC : x", "ABC"},  // not a typing code
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    Str255 result("junk");
    GetPlainFirstWord(1, result);
    EXPECT_EQ(result, c.expected);
  }
}

}  // namespace
}  // namespace zr
