#include "core/model/sentence_passes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/range_error.h"
#include "core/model/reading_tests.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;
using test::TextsOf;

// The texts of every word, words joined by " | ".
std::string AllTexts() {
  std::string out;
  for (long a = 1; a <= WordCount; ++a) out += (a > 1 ? " | " : "") + TextsOf(a);
  return out;
}

void ExpectConsistentChain(long a) {
  int n = 0;
  for (TReading* r = Sentence[a].FirstReading; r != nullptr; r = r->Next, ++n) {
    EXPECT_EQ(r->Prev == nullptr, r == Sentence[a].FirstReading);
    if (r->Next != nullptr) {
      EXPECT_EQ(r->Next->Prev, r);
    }
  }
  // A word no dictionary knew is stored with the count 0.
  const bool unknown = n == 1 && Sentence[a].FirstReading->Source == 0;
  EXPECT_EQ(Sentence[a].ReadingCount, unknown ? 0 : n);
}

struct PassCase {
  const char* literal;
  const char* after;  // AllTexts() after the pass
};

// ---- ProperNamePass -------------------------------------------------------

TEST(ProperNamePass, TableOfNameRuns) {
  const PassCase cases[] = {
      // Two capitalised one-word entries: written as typed; the left one
      // writes nothing for its other parts, the right one keeps them.
      {"i : ik | dec=1 peter : pieter/n/4 + x/p ; pieteren/v | dec=1 smith : smid/n/4 + y/p ; z/v | . : ./!!",
       "ik | Peter + * | Smith + y | ."},
      // Word 1 is never a name; a lone capitalised word is left alone.
      {"dec=1 peter : pieter/n ; p2/v | dec=1 smith : smid/n ; s2/v | . : ./!!", "pieter ; p2 | smid ; s2 | ."},
      {"i : ik | dec=1 smith : smid/n ; s2/v | . : ./!!", "ik | smid ; s2 | ."},
      {"i : ik | the : de/t ; het/t | dec=1 smith : smid/n ; s2/v | . : ./!!", "ik | de ; het | smid ; s2 | ."},
      // "the" typed with a capital is a capitalised neighbour: the word is a
      // name, and "the" keeps its capital when it has no quote marks.
      {"i : ik | dec=1 the : de/t ; het/t | dec=1 smith : smid/n ; s2/v | . : ./!!", "ik | The | Smith | ."},
      {"i : ik | dec=4 the : 'de/t ; 'het/t | dec=1 smith : smid/n | . : ./!!", "ik | 'de ; 'het | Smith | ."},
      {"dec=1 the : de/t | dec=1 smith : smid/n | . : ./!!", "de | smid | ."},
      {"i : ik | dec=1 the : de/t ; het/t | dec=1 rolling : rollend/a ; rol/v | dec=1 stones : stenen/n | . : ./!!",
       "ik | The | Rolling | Stones | ."},
      // The last word is never looked at.
      {"i : ik | dec=1 anna : anna/n ; a2/v | dec=1 smith : smid/n ; s2/v", "ik | anna ; a2 | smid ; s2"},
      // A possessive "'s" at the end of the run goes, with role "s" only.
      {"i : ik | dec=1 john : jan/n | dec=1 smith's role=s : smid/n | . : ./!!", "ik | John | Smith | ."},
      {"i : ik | dec=1 john : jan/n | dec=1 smith's : smid/n | . : ./!!", "ik | John | Smith's | ."},
      // A word without dictionary entry is not changed and does not end the
      // run; a multi-word expression does.
      {"i : ik | dec=1 anna : anna/n + q/v | dec=1 zork src=0 : Zork | dec=1 smith : smid/n + y/p | . : ./!!",
       "ik | Anna + * | Zork | Smith + y | ."},
      {"i : ik | dec=1 anna : anna/n + q/v | dec=1 zork src=0 : Zork | . : ./!!", "ik | Anna + * | Zork | ."},
      {"i : ik | dec=1 new : nieuw/a | dec=1 \"big apple\" src=2 : grote/a + appel/n | dec=1 smith : smid/n | . : ./!!",
       "ik | nieuw | grote + appel | smid | ."},
      // "De" or "het" typed with a capital after a word in lower case does
      // not let the next word end a run; after a capitalised word it does.
      {"mr : meneer/n | dec=1 de : de/t | dec=1 gaulle : gaulle/n ; g2/v | . : ./!!", "meneer | de | gaulle ; g2 | ."},
      {"mr : meneer/n | dec=1 van : van/p | dec=1 gaulle : gaulle/n ; g2/v | . : ./!!", "meneer | Van | Gaulle | ."},
      {"i : ik | dec=1 jan : jan/n | dec=1 de : de/t | dec=1 vries : vries/n | . : ./!!", "ik | Jan | De | Vries | ."},
      // Marks "n" and 0xA3 keep a word out of a name.
      {"i : ik | dec=1 anna mark=n : anna/n | dec=1 smith : smid/n ; s/v | . : ./!!", "ik | anna | smid ; s | ."},
      {"i : ik | dec=1 anna mark=\\xA3 : anna/n | dec=1 smith : smid/n ; s/v | . : ./!!", "ik | anna | smid ; s | ."},
      {"i : ik | dec=1 anna : anna/n | dec=1 smith mark=n : smid/n ; s/v | . : ./!!", "ik | anna | smid ; s | ."},
      // A name is written with the word's capital and quote marks.
      {"i : ik | dec=4 peter : 'pieter/n | dec=7 smith : smid'/n | . : ./!!", "ik | 'Peter | Smith' | ."},
      // Only capitalised words, with or without quote marks, make a run.
      {"i : ik | dec=2 USA : vs/n | dec=1 smith : smid/n | . : ./!!", "ik | vs | smid | ."},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    ProperNamePass();
    EXPECT_EQ(AllTexts(), c.after);
    for (long a = 1; a <= WordCount; ++a) ExpectConsistentChain(a);
  }
}

TEST(ProperNamePass, NamesBecomeNounsOfClassOneMarkedO) {
  ScopedSentence s(
      "i : ik | dec=1 peter : pieter/v/4 + x/p ; pieteren/v | dec=1 smith's role=s : smid/a/4 + y/p ; z/v | . : ./!!");
  ProperNamePass();
  for (long a : {2, 3}) {
    SCOPED_TRACE(a);
    const TReading& r = *Sentence[a].FirstReading;
    EXPECT_EQ(Sentence[a].ReadingCount, 1);
    EXPECT_EQ(r.Parts[1].GrammarCode, "n");
    EXPECT_EQ(r.Parts[1].ClassCode, "1");
    EXPECT_EQ(r.Mark, "o");
    // What the dictionary gave stays on record.
    EXPECT_EQ(r.Parts[1].OriginalClassCode, "4");
  }
  // Inside the run the other parts are emptied; at its end they stay.
  EXPECT_EQ(Sentence[2].FirstReading->Parts[2].GrammarCode, kNulCode);
  EXPECT_EQ(Sentence[3].FirstReading->Parts[2].GrammarCode, "p");
  EXPECT_EQ(Sentence[3].FirstReading->Form, "smith");
  EXPECT_EQ(Sentence[2].FirstReading->Form, "peter");
}

TEST(ProperNamePass, EmptyAndShortSentences) {
  const long before = LiveReadingCount();
  {
    ScopedSentence s;
    ProperNamePass();
    test::BuildSentence(". : ./!!");
    ProperNamePass();
    test::BuildSentence("dec=1 smith : smid/n | . : ./!!");
    ProperNamePass();
    EXPECT_EQ(AllTexts(), "smid | .");
    test::BuildSentence("i : ik | dec=1 peter : pieter/n ; x/v ; y/a | dec=1 smith : smid/n ; z/v | . : ./!!");
    ProperNamePass();
  }
  // The readings dropped were freed.
  EXPECT_EQ(LiveReadingCount(), before);
}

// ---- PreferNounReadingsPass -----------------------------------------------

TEST(PreferNounReadingsPass, TableOfChains) {
  const PassCase cases[] = {
      {"x : go/v ; house/n | . : ./!!", "house ; go | ."},
      {"x : house/n ; go/v | . : ./!!", "house ; go | ."},
      {"x : big/a ; house/n | . : ./!!", "house ; big | ."},
      {"x : always/d + go/v ; house/n | . : ./!!", "house ; always + go | ."},
      // Each noun moved forward takes the place of the first reading behind
      // the nouns, which moves to where the noun stood.
      {"x : a1/a ; d/d ; n1/n ; a2/a ; n2/n | . : ./!!", "n1 ; n2 ; a1 ; a2 ; d | ."},
      {"x : n1/n ; v/v ; n2/n | . : ./!!", "n1 ; n2 ; v | ."},
      {"x : v1/v ; v2/v ; n1/n ; n2/n | . : ./!!", "n1 ; n2 ; v1 ; v2 | ."},
      // A preposition among the readings: not a noun-or-verb word.
      {"x : go/v ; house/n ; up/p | . : ./!!", "go ; house ; up | ."},
      // An adjective-noun reading covers "n" but is not a noun reading.
      {"x : go/v ; big/a + house/n | . : ./!!", "go ; big + house | ."},
      // Every word but the last; a word counted as one reading is skipped.
      {"y : z/n | x : go/v ; house/n", "z | go ; house"},
      {"x : go/v ; house/n | y : walk/v ; path/n | . : ./!!", "house ; go | path ; walk | ."},
      {"count=1 x : go/v ; house/n | . : ./!!", "go ; house | ."},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    CurrentReading = Sentence[1].FirstReading;
    PreferNounReadingsPass();
    EXPECT_EQ(AllTexts(), c.after);
    EXPECT_EQ(CurrentReading, nullptr);
    for (long a = 1; a <= WordCount; ++a) {
      if (Sentence[a].ReadingCount > 1) ExpectConsistentChain(a);
    }
  }
}

TEST(PreferNounReadingsPass, MovesReadingsWithoutCopying) {
  const long before = LiveReadingCount();
  {
    ScopedSentence s("x : go/v ; house/n | . : ./!!");
    TReading* const go = Sentence[1].FirstReading;
    TReading* const house = go->Next;
    PreferNounReadingsPass();
    EXPECT_EQ(Sentence[1].FirstReading, house);
    EXPECT_EQ(house->Prev, nullptr);
    EXPECT_EQ(house->Next, go);
    EXPECT_EQ(go->Prev, house);
    EXPECT_EQ(go->Next, nullptr);
    EXPECT_EQ(Sentence[1].ReadingCount, 2);
  }
  EXPECT_EQ(LiveReadingCount(), before);
}

// ---- Adjective or adjective + noun ----------------------------------------

TEST(AdjectiveNounReadings, IsAdjectiveNounAmbiguous) {
  struct AmbiguityCase {
    const char* literal;
    bool expected;
  };
  const AmbiguityCase cases[] = {
      {"x : big/a ; big/a + dog/n", true},
      {"x : big/a + dog/n ; big/a ; red/a", true},
      // A third reading of any other shape.
      {"x : big/a ; big/a + dog/n ; go/v", false},
      {"x : big/a ; big/a + dog/n ; big/a + dog/n + x/p", false},
      {"x : go/v ; big/a ; big/a + dog/n", false},
      {"x : big/a ; big/aa + dog/n", false},
      // Both kinds must occur.
      {"x : big/a", false},
      {"x : big/a ; red/a", false},
      {"x : big/a + dog/n", false},
  };
  for (const AmbiguityCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(IsAdjectiveNounAmbiguous(1), c.expected);
  }
}

TEST(AdjectiveNounReadings, DropFilters) {
  struct DropCase {
    const char* literal;
    std::function<void()> filter;
    const char* left;
  };
  const DropCase cases[] = {
      {"x : big/a ; big/a + dog/n ; go/v ; red/a + cat/n", [] { DropAdjectiveNounPairs(1); }, "big ; go"},
      {"x : big/a ; big/a + dog/n ; go/v ; red/a", [] { DropSingleAdjectiveReadings(1); }, "big + dog ; go"},
      // The only reading left stays.
      {"x : big/a", [] { DropSingleAdjectiveReadings(1); }, "big"},
      {"x : big/a ; red/a", [] { DropSingleAdjectiveReadings(1); }, "red"},
      {"x : big/a + dog/n ; red/a + cat/n", [] { DropAdjectiveNounPairs(1); }, "red + cat"},
      // Only the exact shapes go.
      {"x : big/a + dog/n + x/p ; big/a + dog/v ; big/n", [] { DropAdjectiveNounPairs(1); },
       "big + dog + x ; big + dog ; big"},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    c.filter();
    EXPECT_EQ(TextsOf(1), c.left);
    ExpectConsistentChain(1);
  }
}

TEST(AdjectiveNounReadings, WordPositions) {
  ScopedSentence s("x : big/a ; big/a + dog/n | . : ./!!");
  // Past the end of the sentence: a word without readings.
  EXPECT_FALSE(IsAdjectiveNounAmbiguous(50));
  DropAdjectiveNounPairs(100);
  DropSingleAdjectiveReadings(3);
  EXPECT_EQ(AllTexts(), "big ; big + dog | .");
  // Outside the table: the caller's error.
  EXPECT_THROW(IsAdjectiveNounAmbiguous(0), RangeError);
  EXPECT_THROW(IsAdjectiveNounAmbiguous(101), RangeError);
  EXPECT_THROW(DropAdjectiveNounPairs(-1), RangeError);
  EXPECT_THROW(DropSingleAdjectiveReadings(101), RangeError);
}

}  // namespace
}  // namespace zr
