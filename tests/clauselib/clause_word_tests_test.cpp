/*
 * Tests the word predicates and reading filters of the clause library against small sentences
 * written as literals. Words are separated by '|', readings by ';' and parts by '+'. A part is
 * written as text/class/number with options such as fN= features, and mark=, alloc= or src= go
 * before the colon. ScopedSentence builds a literal into the global Sentence table while it is in
 * scope, so each case starts from a fresh sentence. Predicates are checked for their result, and
 * filters for the texts left, the two-way links of the chain and the number of readings freed,
 * measured through LiveReadingCount.
 */
#include "core/model/clause_word_tests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::BuildReadings;
using test::DescribeSentence;
using test::ScopedSentence;
using test::TextsOf;

// test reads word 1 through the global Sentence, so its result means something only while the
// case's ScopedSentence is alive.
struct WordCase {
  const char* literal;  // word 1 is the word under test
  std::function<bool()> test;
  bool expected;
};

// The ScopedSentence lives inside the loop body, so one case's readings are gone before the next
// literal is built; SCOPED_TRACE tags each failure with the predicate name and the literal.
void RunCases(const char* name, std::initializer_list<WordCase> cases) {
  for (const WordCase& c : cases) {
    SCOPED_TRACE(std::string(name) + ": " + c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(c.test(), c.expected);
  }
}

// The chain of word a is linked both ways and ReadingCount follows it.
void ExpectConsistentChain(long a) {
  // n counts the readings walked. Only the head may have a null Prev and each Next must point
  // back, so a filter that unlinks a reading without patching both neighbours fails here.
  int n = 0;
  for (TReading* r = Sentence[a].FirstReading; r != nullptr; r = r->Next, ++n) {
    EXPECT_EQ(r->Prev == nullptr, r == Sentence[a].FirstReading);
    if (r->Next != nullptr) {
      EXPECT_EQ(r->Next->Prev, r);
    }
  }
  EXPECT_EQ(Sentence[a].ReadingCount, n);
}

TEST(ClauseWordTests, ClassAndVerbKindTests) {
  // IsNeuterNoun needs class n with number 4 on part 1 of some reading; the second case shows a
  // later reading is enough, while class nn or a noun in part 2 is not.
  RunCases("IsNeuterNoun", {
                               {"huis : house/n/4", [] { return IsNeuterNoun(1); }, true},
                               {"x : go/v ; house/n/4", [] { return IsNeuterNoun(1); }, true},
                               {"x : man/n/1", [] { return IsNeuterNoun(1); }, false},
                               // Part 1 only, and the whole code.
                               {"x : big/a + house/n/4", [] { return IsNeuterNoun(1); }, false},
                               {"x : house/nn/4", [] { return IsNeuterNoun(1); }, false},
                           });
  auto classZero = [] { return IsVerbOfClassZero(1); };
  // Class zero needs class v with digit 0 and an f2 code of none, '&', 'h' or 's' in some reading.
  // The codes 'w', 'm' and uppercase 'S' are refused, so the letter case matters.
  RunCases("IsVerbOfClassZero", {
                                    {"x : go/v/0", classZero, true},
                                    {"x : go/v/0 f2=&", classZero, true},
                                    {"x : have/v/0 f2=h", classZero, true},
                                    {"x : be/v/0 f2=s", classZero, true},
                                    {"x : house/n ; be/v/0 f2=s", classZero, true},
                                    {"x : become/v/0 f2=w", classZero, false},
                                    {"x : can/v/0 f2=m", classZero, false},
                                    {"x : go/v/0 f2=S", classZero, false},
                                    {"x : go/v/1", classZero, false},
                                    {"x : go/w/0", classZero, false},
                                });
  // IsGeVerbAt(a, k) asks for f3 'g' or 'G' on a class-v part k. In the two-reading cases the
  // second reading supplies part 2, and part 1 there is not a verb.
  RunCases("IsGeVerbAt", {
                             {"x : gone/v f3=g", [] { return IsGeVerbAt(1, 1); }, true},
                             {"x : gone/v f3=G", [] { return IsGeVerbAt(1, 1); }, true},
                             {"x : will/v f3=f", [] { return IsGeVerbAt(1, 1); }, false},
                             {"x : gone/r f3=g", [] { return IsGeVerbAt(1, 1); }, false},
                             {"x : a/n ; b/d + gone/v f3=g", [] { return IsGeVerbAt(1, 2); }, true},
                             {"x : a/n ; b/d + gone/v f3=g", [] { return IsGeVerbAt(1, 1); }, false},
                             // A reading with fewer than k parts has no part k.
                             {"x alloc=1 : b/d + gone/v f3=g", [] { return IsGeVerbAt(1, 2); }, false},
                         });
  // HasVerbPartAt accepts a class-v part k whose f2 is none, 'f', 'H' or 'S', and refuses 'h', 's'
  // and 'm'. This is the reverse of IsVerbOfClassZero, which accepts 'h' and 's' but refuses 'S'.
  RunCases("HasVerbPartAt", {
                                {"x : go/v", [] { return HasVerbPartAt(1, 1); }, true},
                                {"x : go/v f2=f", [] { return HasVerbPartAt(1, 1); }, true},
                                {"x : go/v f2=H", [] { return HasVerbPartAt(1, 1); }, true},
                                {"x : go/v f2=S", [] { return HasVerbPartAt(1, 1); }, true},
                                // Auxiliary uses are not main-verb parts.
                                {"x : have/v f2=h ; be/v f2=s ; can/v f2=m", [] { return HasVerbPartAt(1, 1); }, false},
                                {"x : go/w", [] { return HasVerbPartAt(1, 1); }, false},
                                {"x : a/n ; b/d + go/v f2=S", [] { return HasVerbPartAt(1, 2); }, true},
                                {"x : a/n ; b/d + go/v f2=S", [] { return HasVerbPartAt(1, 1); }, false},
                            });
  // The cases expect f1 's' on a verb part of class v or r; a noun with f1 's', or a verb with 's'
  // only in f2, gives false.
  auto reflexive = [] { return HasReflexiveVerbPart(1); };
  RunCases("HasReflexiveVerbPart", {
                                       {"x : wash/v f1=s", reflexive, true},
                                       {"x : a/n ; b/d + washed/r f1=s", reflexive, true},
                                       // Every allocated part counts, used or not.
                                       {"x used=1 : a/d + wash/v f1=s", reflexive, true},
                                       {"x alloc=1 : a/d + wash/v f1=s", reflexive, false},
                                       {"x : wash/v", reflexive, false},
                                       {"x : wash/v f2=s", reflexive, false},
                                       {"x : self/n f1=s", reflexive, false},
                                   });
  auto modal = [] { return HasUnmarkedModalReading(1); };
  // A reading counts when part 1 is class v with f2 'm' and its mark is none of '^', '*' or '&'. A
  // blank or 'd' mark passes, and a modal only in part 2 does not.
  RunCases("HasUnmarkedModalReading", {
                                          {"x : can/v f2=m", modal, true},
                                          {"x mark=d : can/v f2=m", modal, true},
                                          // Readings of expressions and merged phrases do not count.
                                          {"x mark=^ : can/v f2=m", modal, false},
                                          {"x mark=* : can/v f2=m", modal, false},
                                          {"x mark=& : can/v f2=m", modal, false},
                                          {"x mark=^ : can/v f2=m ; x : tin/n", modal, false},
                                          {"x mark=^ : a/n ; x : can/v f2=m", modal, true},
                                          {"x : a/d + can/v f2=m", modal, false},
                                      });
  // Each case pairs readings at part k of class 33. True is expected exactly when one of the two
  // has number 2 and the other does not; 2 against 2, or 1 against 3, gives false.
  RunCases("IsPluralClassCode", {
                                    {"x : a/33/1 ; b/33/2", [] { return IsPluralClassCode(1, 1); }, true},
                                    {"x : a/33/2 ; b/33/1", [] { return IsPluralClassCode(1, 1); }, true},
                                    // Against a plural first reading any other class differs, also none.
                                    {"x : a/33/2 ; b/33", [] { return IsPluralClassCode(1, 1); }, true},
                                    {"x : a/33/2 ; b/33/2", [] { return IsPluralClassCode(1, 1); }, false},
                                    {"x : a/33/1 ; b/33/3", [] { return IsPluralClassCode(1, 1); }, false},
                                    {"x : a/n/1 ; b/n/2", [] { return IsPluralClassCode(1, 1); }, false},
                                    {"x : a/33/2", [] { return IsPluralClassCode(1, 1); }, false},
                                    {"x : a/d + b/33/1 ; c/d + d/33/2", [] { return IsPluralClassCode(1, 2); }, true},
                                    // The first reading without a part k is not plural there.
                                    {"x : a/n ; c/d + d/33/2", [] { return IsPluralClassCode(1, 2); }, true},
                                });
}

TEST(ClauseWordTests, MarkTests) {
  struct MarkCase {
    const char* literal;
    const char* mark;
    bool expected;
  };
  // Any reading may supply the match: in the third case only the second reading carries '^'. The
  // last case shows that a byte above 127 is compared like any other.
  const MarkCase cases[] = {
      {"x mark=^ : a", "^", true},
      {"x : a", "^", false},
      {"x : a ; x mark=^ : b", "^", true},
      // The default mark is a blank.
      {"x : a", " ", true},
      // The empty mark matches only an empty Mark.
      {"x mark=\"\" : a", "", true},
      {"x : a ; x mark=^ : b", "", false},
      // Only the first character of a longer mark counts.
      {"x mark=^ : a", "^x", true},
      {"x mark=\\xA3 : a", "\xA3", true},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(std::string(c.literal) + " / '" + c.mark + "'");
    ScopedSentence s(c.literal);
    EXPECT_EQ(AnyReadingMarked(1, c.mark), c.expected);
  }
}

TEST(ClauseWordTests, FormsOfMarkedAndReorderedReadings) {
  struct FormCase {
    const char* word;     // word 1
    const char* reading;  // the reading r
    bool marked;          // HasMarkedReadingOfForm (r, 1)
    bool reordered;       // IsReorderedForm (r, 1)
  };
  // reordered is expected when r's form, with its first word moved to the end, equals the form of
  // word 1's first reading. For example, "op de hoogte houden" becomes "de hoogte houden op".
  const FormCase cases[] = {
      {"houden mark=^ : a", "houden : x", true, false},
      {"houden : a", "houden : x", false, false},
      {"houden : a ; hou mark=^ : b", "houden : x", false, false},
      {"houden : a ; houden mark=^ : b", "houden : x", true, false},
      // Forms are compared byte by byte.
      {"Houden mark=^ : a", "houden : x", false, false},
      // The first word moves to the end.
      {"\"houden op\" : a", "\"op houden\" : x", false, true},
      {"\"de hoogte houden op\" : a", "\"op de hoogte houden\" : x", false, true},
      {"\"op houden\" mark=^ : a", "\"op houden\" : x", true, false},
      // Only the first reading's form is compared.
      {"y : a ; \"houden op\" : b", "\"op houden\" : x", false, false},
      // A form without a blank becomes the form and one blank.
      {"\"houden \" : a", "houden : x", false, true},
      {"houden : a", "houden : x", false, false},
      {"\"houden \" : a", "\" houden\" : x", false, true},
      // A 40-character form without a blank turns into 41 characters, which
      // no form can equal, not even the form cut to 40.
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx : a", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx : x", false, false},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " / " + c.reading);
    ScopedSentence s(c.word);
    TReading* r = BuildReadings(c.reading);
    EXPECT_EQ(HasMarkedReadingOfForm(*r, 1), c.marked);
    EXPECT_EQ(IsReorderedForm(*r, 1), c.reordered);
    // The chain built for r is freed at the end of each case.
    FreeReadingChain(r);
  }
}

TEST(ClauseWordTests, GetMarkedLemma) {
  // Word 1 has an unmarked reading with lemma a, then marked readings with lemmas b and c, so the
  // first marked one supplies b. Word 2 has no marked reading, and word 3 lies past the two-word
  // sentence; both clear the lemma instead of leaving "junk".
  ScopedSentence s("x lemma=a : a ; x mark=^ lemma=b : b ; x mark=^ lemma=c : c | y lemma=y : y");
  ShortString<40> lemma = "junk";
  GetMarkedLemma(1, lemma);
  EXPECT_EQ(lemma.view(), "b");
  lemma = "junk";
  GetMarkedLemma(2, lemma);
  EXPECT_EQ(lemma.view(), "");
  lemma = "junk";
  GetMarkedLemma(3, lemma);
  EXPECT_EQ(lemma.view(), "");
}

TEST(ClauseWordTests, VowelLetters) {
  // Only the ten ASCII vowels count. y, digits, blank, punctuation, bytes above 127 and NUL are
  // all refused.
  for (char c : std::string("AEIOUaeiou")) {
    EXPECT_TRUE(IsVowelLetter(c)) << c;
  }
  for (char c : std::string("yYbBzZ1 .\xEB\xC9\xFF")) {
    EXPECT_FALSE(IsVowelLetter(c)) << static_cast<int>(static_cast<unsigned char>(c));
  }
  EXPECT_FALSE(IsVowelLetter('\0'));
}

struct FilterCase {
  const char* literal;  // word 1 is filtered
  std::function<void()> filter;
  // left joins a reading's part texts with " + " and the readings with " ; ", the same way TextsOf
  // reports them.
  const char* left;  // the part texts of the readings left, in chain order
};

// Each row runs one filter on word 1, and in every row at least one reading survives. For
// KeepVerbReadingsAt, f2 's' and 'w' mark the auxiliaries. In the last row the first reading has
// no part 2, so it counts as a reading that is not a verb.
TEST(ClauseWordFilters, TableOfFilters) {
  // KeepReadingsByNumber keeps the readings whose number at part k matches. Numbers 1 and 4 both
  // match a request other than '2', such as '1' or 'x'. When nothing matches, as with '2' against
  // 1, 4 and 3, only the last reading stays. KeepMarkedReadings matches on the first character
  // asked, so "^*" acts as "^".
  const FilterCase cases[] = {
      {"x : a/n/1 ; b/n/2 ; c/n/2", [] { KeepReadingsByNumber(1, 1, '2'); }, "b ; c"},
      {"x : a/n/1 ; b/n/2 ; c/n/4", [] { KeepReadingsByNumber(1, 1, '1'); }, "a ; c"},
      {"x : a/n/2 ; b/n/1", [] { KeepReadingsByNumber(1, 1, 'x'); }, "b"},
      // All singular and "2" asked: only the last reading is left.
      {"x : a/n/1 ; b/n/4 ; c/n/3", [] { KeepReadingsByNumber(1, 1, '2'); }, "c"},
      {"x : a/d + b/n/2 ; c/d + d/n/1", [] { KeepReadingsByNumber(1, 2, '2'); }, "a + b"},

      {"x : a ; x mark=^ : b ; x mark=* : c", [] { KeepMarkedReadings(1, "^"); }, "b"},
      {"x : a ; x mark=^ : b ; x mark=* : c", [] { KeepMarkedReadings(1, "^*"); }, "b"},
      {"x : a ; x mark=^ : b ; x : c", [] { KeepMarkedReadings(1, " "); }, "a ; c"},
      // The empty mark keeps the readings with an empty Mark; failing that, the last.
      {"x mark=^ : a ; x mark=\"\" : b ; x : c", [] { KeepMarkedReadings(1, ""); }, "b"},
      {"x : a ; x mark=^ : b", [] { KeepMarkedReadings(1, ""); }, "b"},

      // Main verb and auxiliary readings: the auxiliaries go.
      {"x : be/v f2=S ; aux/v f2=s", [] { KeepVerbReadingsAt(1, 1); }, "be"},
      {"x : go/v ; become/w f2=w ; go2/v f2=&", [] { KeepVerbReadingsAt(1, 1); }, "go ; go2"},
      {"x : go/w ; aux/v f2=s", [] { KeepVerbReadingsAt(1, 1); }, "go"},
      // A kind of neither group stays and does not stop the filter.
      {"x : have/v f2=h ; go/v ; aux/v f2=s", [] { KeepVerbReadingsAt(1, 1); }, "have ; go"},
      {"x : a/d + go/v ; b/d + aux/v f2=s", [] { KeepVerbReadingsAt(1, 2); }, "a + go"},
      // No main verb, no auxiliary, or a reading that is not a verb: nothing.
      {"x : a/v f2=s ; b/v f2=w", [] { KeepVerbReadingsAt(1, 1); }, "a ; b"},
      {"x : a/v ; b/v f2=H", [] { KeepVerbReadingsAt(1, 1); }, "a ; b"},
      {"x : a/v ; b/v f2=s ; c/n", [] { KeepVerbReadingsAt(1, 1); }, "a ; b ; c"},
      {"x : go/v ; b/d + aux/v f2=s", [] { KeepVerbReadingsAt(1, 2); }, "go ; b + aux"},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    // live and before let the last check require that exactly the readings removed from word 1
    // were freed. For example, three readings filtered down to one must lower LiveReadingCount by
    // two.
    const long live = LiveReadingCount();
    const int before = Sentence[1].ReadingCount;
    c.filter();
    EXPECT_EQ(TextsOf(1), c.left);
    ExpectConsistentChain(1);
    // Deleted readings are freed.
    EXPECT_EQ(LiveReadingCount(), live - (before - Sentence[1].ReadingCount));
  }
}

TEST(KeepReadingAndSameForm, KeepsTheReadingAndLaterReadingsOfItsForm) {
  // r starts on b, which has form y. b and the later readings of form y (d and e) stay, while a
  // before it and c of form x go. Word 2 is untouched.
  ScopedSentence s("x : a ; y : b ; x : c ; y : d ; y : e | z : f");
  const long live = LiveReadingCount();
  // r is passed by reference and moved by the call, so b keeps the original pointer for the
  // checks.
  TReading* r = Sentence[1].FirstReading->Next;
  TReading* const b = r;
  KeepReadingAndSameForm(1, r);
  EXPECT_EQ(TextsOf(1), "b ; d ; e");
  EXPECT_EQ(Sentence[1].FirstReading, b);
  EXPECT_EQ(b->Prev, nullptr);
  // After the call r points at e, the last reading kept.
  EXPECT_EQ(r, b->Next->Next);
  EXPECT_EQ(r->Next, nullptr);
  ExpectConsistentChain(1);
  // Only a and c were removed, so exactly two readings were freed.
  EXPECT_EQ(LiveReadingCount(), live - 2);
  EXPECT_EQ(TextsOf(2), "f");
}

TEST(KeepReadingAndSameForm, EdgesOfTheChain) {
  struct Case {
    const char* literal;
    int index;  // of r in the chain, from 0
    const char* left;
    const char* last;  // text of the reading r is left on
  };
  // The rows put r at the head, in the middle and at the tail. In these rows every reading before
  // r goes, later ones stay only with r's form, and r ends on the last reading kept. For example,
  // "x : a ; x : b ; y : c" at index 2 leaves only c.
  const Case cases[] = {
      {"x : a", 0, "a", "a"},
      {"x : a ; y : b ; x : c", 0, "a ; c", "c"},
      {"x : a ; x : b ; y : c", 2, "c", "c"},
      {"x : a ; x : b ; x : c", 1, "b ; c", "c"},
      {"y : a ; x : b ; y : c", 1, "b", "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    TReading* r = Sentence[1].FirstReading;
    for (int i = 0; i < c.index; ++i) r = r->Next;
    KeepReadingAndSameForm(1, r);
    EXPECT_EQ(TextsOf(1), c.left);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Parts[1].Text.view(), c.last);
    EXPECT_EQ(r->Next, nullptr);
    ExpectConsistentChain(1);
  }
  // An unknown word counts 0 readings; keeping its one reading leaves it so.
  ScopedSentence s("zomaar src=0 : zomaar");
  // The word built with src=0 reports ReadingCount 0 though it holds one reading; the call must
  // keep that count and leave r at the head.
  TReading* r = Sentence[1].FirstReading;
  KeepReadingAndSameForm(1, r);
  EXPECT_EQ(Sentence[1].ReadingCount, 0);
  EXPECT_EQ(r, Sentence[1].FirstReading);
}

TEST(KeepReadingAndSameForm, AReadingOfAnotherWordIsACallerError) {
  ScopedSentence s("x : a ; y : b | y : c ; y : d");
  // A reading of word 2 passed with a = 1, a null r, and a word outside the sentence each raise
  // RangeError. The comparison with before shows the sentence is unchanged, and r keeps its value
  // after the first call.
  const std::string before = DescribeSentence();
  TReading* r = Sentence[2].FirstReading->Next;
  TReading* const d = r;
  EXPECT_THROW(KeepReadingAndSameForm(1, r), RangeError);
  EXPECT_EQ(r, d);
  r = nullptr;
  EXPECT_THROW(KeepReadingAndSameForm(1, r), RangeError);
  r = d;
  EXPECT_THROW(KeepReadingAndSameForm(5, r), RangeError);
  EXPECT_EQ(DescribeSentence(), before);
}

TEST(ClauseWordTests, WordsOutsideTheSentenceAndPartNumbers) {
  // Word numbers 0, 2, 100, 101 and -1 all lie outside this one-word sentence. Predicates return
  // false and filters return without touching a reading, as the comparison with before confirms.
  ScopedSentence s("x : a/v f2=s f3=g f1=s ; b/33/2 ; c/v f2=S");
  const std::string before = DescribeSentence();
  for (std::int16_t a : {0, 2, 100, 101, -1}) {
    SCOPED_TRACE(a);
    EXPECT_FALSE(IsNeuterNoun(a));
    EXPECT_FALSE(IsVerbOfClassZero(a));
    EXPECT_FALSE(IsGeVerbAt(a, 1));
    EXPECT_FALSE(HasVerbPartAt(a, 1));
    EXPECT_FALSE(HasReflexiveVerbPart(a));
    EXPECT_FALSE(HasUnmarkedModalReading(a));
    EXPECT_FALSE(AnyReadingMarked(a, " "));
    EXPECT_FALSE(IsPluralClassCode(a, 1));
    KeepReadingsByNumber(a, 1, '2');
    KeepMarkedReadings(a, "^");
    KeepVerbReadingsAt(a, 1);
  }
  EXPECT_EQ(DescribeSentence(), before);
  // Part number 1 is accepted while 0 and 9 raise RangeError, and the sentence stays as it was.
  EXPECT_THROW(IsGeVerbAt(1, 0), RangeError);
  EXPECT_THROW(HasVerbPartAt(1, 9), RangeError);
  EXPECT_THROW(IsPluralClassCode(1, 9), RangeError);
  EXPECT_THROW(KeepReadingsByNumber(1, 0, '2'), RangeError);
  EXPECT_THROW(KeepVerbReadingsAt(1, 9), RangeError);
  // A bad part number is an error even for a word without readings.
  EXPECT_THROW(KeepVerbReadingsAt(5, 9), RangeError);
  EXPECT_EQ(DescribeSentence(), before);
}

}  // namespace
}  // namespace zr
