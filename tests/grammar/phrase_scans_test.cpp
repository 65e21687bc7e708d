/*
 * Tests the phrase-level scans, which find noun phrases, clause openers, verbs, infinitive markers
 * and subject patterns, against small sentences written in the literal notation of the test
 * sentence builder. Each case builds its sentence through a ScopedSentence and then calls a scan
 * with word positions. Most tests hand RunCases a table of literals, lambdas and expected
 * booleans. ScanNounPhrase has its own table because it also reports the word and part where it
 * stopped. The scans take only positions, so each lambda must run while its case's ScopedSentence
 * is alive.
 */
#include "core/model/phrase_scans.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;

// One table row: a sentence literal, a deferred check on that sentence, and the boolean the check
// must return.
struct ScanCase {
  const char* literal;
  // Deferred as a std::function so the scan runs only inside RunCases, after the literal's
  // sentence is built; called any earlier, it would read whatever sentence was current then.
  std::function<bool()> test;
  bool expected;
};

// Builds each case's sentence in turn and compares the lambda's result with the expected value.
// The direction argument is handed to ScopedSentence; it is 0 unless a caller gives another, as
// the second NoFirstPersonBefore table does with 1.
void RunCases(std::initializer_list<ScanCase> cases, std::uint8_t direction = 0) {
  for (const ScanCase& c : cases) {
    // Labels any failure with the literal, so a failing row can be found in the table.
    SCOPED_TRACE(c.literal);
    // Scoped to the loop body, so each case's sentence is torn down before the next one is built.
    ScopedSentence s(c.literal, direction);
    EXPECT_EQ(c.test(), c.expected);
  }
}

// ScanNounPhrase returns true when no phrase is found, and reports in w and k the word and part
// where the scan ended. For the first row, a=1: article at 2, adverb at 3, coordinated adjectives
// at 4 to 6, and noun at 7, giving false, w=7, k=1. The failing rows report the word that stopped
// the scan, such as the verb at 4.
TEST(ScanNounPhrase, StopsWhereTheContractSays) {
  struct Case {
    const char* literal;
    std::int16_t a;
    bool notFound;
    // The expected word and part where the scan ended; both are 0 when the scan never starts.
    std::int16_t w, k;
  };
  // The "de man" row is the one case with k=2: the scan ends on the noun part of word 1 itself,
  // because part 1 of that reading is taken as the article.
  const Case cases[] = {
      // Article, adverb, coordinated adjectives, head noun.
      {"see : zie/v | the : de/t | very : zeer/d | old : oud/a | and : en/c | rich : rijk/a | man : man/n | . : ./!!",
       1, false, 7, 1},
      // No noun after the adjectives: the scan stops at the verb.
      {"see : zie/v | the : de/t | old : oud/a | runs : loopt/v | . : ./!!", 1, true, 4, 1},
      // An adverb must lead to adjectives.
      {"see : zie/v | the : de/t | very : zeer/d | man : man/n | . : ./!!", 1, true, 4, 1},
      // Whole adverb words are passed; a number word starts the adjectives.
      {"the : de/t | very : zeer/d + erg/d | much : veel/d | 3 : 3/01 | men : mannen/n | . : ./!!", 0, false, 5, 1},
      // A bare noun after the article, or right after word a.
      {"see : zie/v | the : de/t | man : man/n | . : ./!!", 1, false, 3, 1},
      {"see : zie/v | men : mannen/n | . : ./!!", 1, false, 2, 1},
      {"see : zie/v | quickly : snel/d | . : ./!!", 1, true, 3, 1},
      // A multi-part reading whose form begins with "de " is an article.
      {"\"de man\" : the/\\0 + man/n | loopt : walks/v | . : ./!!", 0, false, 1, 2},
      {"\"het man\" : the/\\0 + man/n | loopt : walks/v | . : ./!!", 0, true, 1, 1},
      // Coordination: a comma; "and" then an adverb; a modifier noun (Role "d").
      {"old : oud/a | , : ,/** | rich : rijk/a | man : man/n | . : ./!!", 0, false, 4, 1},
      {"old : oud/a | and : en/c | very : zeer/d | rich : rijk/a | man : man/n | . : ./!!", 0, false, 5, 1},
      {"big : groot/a | and : en/c | stone role=d : steen/n | wall : muur/n | . : ./!!", 0, false, 4, 1},
      {"big : groot/a | and : en/c | stone : steen/n | wall : muur/n | . : ./!!", 0, true, 3, 1},
      {"big : groot/a | and : en/c | runs : loopt/v | . : ./!!", 0, true, 3, 1},
      // A word without a code before a hyphenated continuation coordinates.
      {"small : klein/a | x src=0 : x | y : -achtige/a | firms : bedrijven/n | . : ./!!", 0, false, 4, 1},
      {"small : klein/a | x src=0 : x | y : achtige/a | firms : bedrijven/n | . : ./!!", 0, true, 2, 1},
      // An uncoded word in capitals stands in for an adjective.
      {"the : de/t | dec=2 NATO src=0 : NATO | summit : top/n | . : ./!!", 0, false, 3, 1},
      {"the : de/t | NATO src=0 : NATO | summit : top/n | . : ./!!", 0, true, 2, 1},
      // The end of the sentence inside the phrase.
      {"x : x/v | the : de/t | old : oud/a | big : groot/a", 1, true, 4, 1},
      // Word a is the last but one or later.
      {"see : zie/v | man : man/n | . : ./!!", 2, true, 0, 0},
      {"see : zie/v | man : man/n | . : ./!!", 3, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    // Both outputs start at -1, so the test shows that the scan writes them on every path,
    // including the early return with 0 and 0.
    std::int16_t w = -1;
    std::int16_t k = -1;
    // The return value means "not found", so it is compared with notFound rather than with a found
    // flag.
    EXPECT_EQ(ScanNounPhrase(c.a, w, k), c.notFound);
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(k, c.k);
  }
}

// The rows compare this scan with ScanNounPhrase's rules. An article followed by an adverb and no
// adjective fails. A number word after an article fails, though it passes with no article. With
// a=2 in a three-word sentence the result is false.
TEST(IsNounPhraseAfter, LighterTwin) {
  RunCases({
      {"see : zie/v | the : de/t | big : groot/a | house : huis/n | . : ./!!", [] { return IsNounPhraseAfter(1); },
       true},
      {"see : zie/v | the : de/t | very : zeer/d | house : huis/n | . : ./!!", [] { return IsNounPhraseAfter(1); },
       false},
      {"see : zie/v | the : de/t | very : zeer/d | big : groot/a | house : huis/n | . : ./!!",
       [] { return IsNounPhraseAfter(1); }, true},
      {"see : zie/v | the : de/t | house : huis/n | . : ./!!", [] { return IsNounPhraseAfter(1); }, true},
      {"see : zie/v | house : huis/n | . : ./!!", [] { return IsNounPhraseAfter(1); }, true},
      // A number word starts the adjectives only without an article.
      {"see : zie/v | 3 : 3/01 | houses : huizen/n | . : ./!!", [] { return IsNounPhraseAfter(1); }, true},
      {"see : zie/v | the : de/t | 3 : 3/01 | houses : huizen/n | . : ./!!", [] { return IsNounPhraseAfter(1); },
       false},
      {"see : zie/v | the : de/t | big : groot/a | and : en/c | old : oud/a | house : huis/n | . : ./!!",
       [] { return IsNounPhraseAfter(1); }, true},
      {"see : zie/v | the : de/t | big : groot/a | runs : loopt/v | . : ./!!", [] { return IsNounPhraseAfter(1); },
       false},
      // No "de " forms and no capitals rule in the lighter twin.
      {"see : zie/v | \"de man\" : the/\\0 + man/n | . : ./!!", [] { return IsNounPhraseAfter(1); }, false},
      {"see : zie/v | house : huis/n | . : ./!!", [] { return IsNounPhraseAfter(2); }, false},
  });
}

// Each row checks the position returned for the range given by the two arguments, with 0 meaning
// none. The second row shows that a comma standing at the end position itself is not returned. The
// last row shows that a start past the end of the sentence gives 0.
TEST(FindClauseBoundary, FirstClauseOpener) {
  // The comma at 2 is returned, not the subordinator "that" at 3, because the comma is the first
  // opener met.
  RunCases({
      {"said : zei/v | , : ,/** | that : dat/2 | . : ./!!", [] { return FindClauseBoundary(1, 4) == 2; }, true},
      {"x : x/n | y : y/n | , : ,/** | z : z/n", [] { return FindClauseBoundary(1, 3) == 0; }, true},  // never b
      // "to" just before b opens a clause whatever its translation.
      {"want : wil/v | to : te/1 | go : gaan/v | . : ./!!", [] { return FindClauseBoundary(1, 3) == 2; }, true},
      {"want : wil/v | to : te/1 | go : gaan/v | . : ./!!", [] { return FindClauseBoundary(1, 4) == 0; }, true},
      {"came : kwam/v | to mark=m : om/1 | see : zien/v | . : ./!!", [] { return FindClauseBoundary(1, 4) == 2; },
       true},
      {"came : kwam/v | to : om/1 | see : zien/v | . : ./!!", [] { return FindClauseBoundary(1, 4) == 0; }, true},
      // A conjunction followed by a subordinator: the clause opens at the subordinator.
      {"x : x/v | and : en/c | because : omdat/2 | y : y/n | . : ./!!", [] { return FindClauseBoundary(1, 5) == 3; },
       true},
      {"x : x/v | and : en/c | y : y/n | z : z/n | . : ./!!", [] { return FindClauseBoundary(1, 5) == 2; }, true},
      {"x : x/v | and : en/c | y : y/n | because : omdat/2 | . : ./!!", [] { return FindClauseBoundary(1, 4) == 0; },
       true},
      {"x : x/v | \"in order to\" : om/1 | y : y/v | . : ./!!", [] { return FindClauseBoundary(1, 4) == 2; }, true},
      {"x : x/v | y : y/n | . : ./!!", [] { return FindClauseBoundary(3, 9) == 0; }, true},
  });
}

// The second argument is an inclusive limit: the verb at 3 is found with limit 3 and missed with
// limit 2. Besides "v", an "s" in a later part and a "y" reading also count. A participle ("r")
// counts only when the next word is an article.
TEST(FindVerbAfter, FirstVerbalPartUpToTheLimit) {
  RunCases({
      {"x : x/n | y : y/d | z : z/v | . : ./!!", [] { return FindVerbAfter(1, 3) == 3; }, true},
      {"x : x/n | y : y/d | z : z/v | . : ./!!", [] { return FindVerbAfter(1, 2) == 0; }, true},
      {"x : x/n | y : y/d + z/s | . : ./!!", [] { return FindVerbAfter(1, 3) == 2; }, true},
      {"x : x/n | y : y/y | . : ./!!", [] { return FindVerbAfter(1, 3) == 2; }, true},
      // A participle counts when an article follows it.
      {"x : x/n | seen : gezien/r | the : de/t | man : man/n | . : ./!!", [] { return FindVerbAfter(1, 5) == 2; },
       true},
      {"x : x/n | seen : gezien/r | man : man/n | . : ./!!", [] { return FindVerbAfter(1, 4) == 0; }, true},
      {"x : x/n | y : y/n", [] { return FindVerbAfter(1, 9) == 0; }, true},
  });
}

// The search looks back from the given position for "te" (a to/1 part, even as a second part) or
// for a verb with the f2=m or f3=f feature, passing adverbs on the way. A plain verb such as
// "loopt" gives 0, and so does position 1, which has nothing before it.
TEST(FindInfinitiveMarker, TeOrGoverningVerb) {
  RunCases({
      {"te : to/1 | gaan : go/v | . : ./!!", [] { return FindInfinitiveMarker(2) == 1; }, true},
      {"x : a/n + to/1 | gaan : go/v | . : ./!!", [] { return FindInfinitiveMarker(2) == 1; }, true},
      {"kan : can/v f2=m | lopen : walk/v | . : ./!!", [] { return FindInfinitiveMarker(2) == 1; }, true},
      {"wil : want/v f2=m | graag : gladly/d | lopen : walk/v | . : ./!!", [] { return FindInfinitiveMarker(3) == 1; },
       true},
      {"zal : will/v f3=f | x : x/d | lopen : walk/v | . : ./!!", [] { return FindInfinitiveMarker(3) == 1; }, true},
      {"x : lern/v | y : y/d | z : z/v", [] { return FindInfinitiveMarker(3) == 1; }, true},
      {"loopt : walks/v | snel : fast/d | x : x/v", [] { return FindInfinitiveMarker(3) == 0; }, true},
      {"x : x/n | y : y/d | z : z/v", [] { return FindInfinitiveMarker(3) == 0; }, true},
      {"te : to/1 | z : z/v", [] { return FindInfinitiveMarker(1) == 0; }, true},
  });
}

// Running out of words counts as a break, as the first and last rows show. A verb with lemma
// "zull" or feature f2=w does not count as a break, while a subordinator or an opening bracket
// does. Conjunctions and commas are passed over before the decision.
TEST(NextIsClauseBreak, MainVerbOrMarkerAfterConjunctions) {
  RunCases({
      {"x : x/n | y : y/n", [] { return NextIsClauseBreak(1); }, true},  // the next word is the last
      {"x : x/n | loopt : walks/v | . : ./!!", [] { return NextIsClauseBreak(1); }, true},
      {"x : x/n | zal lemma=zull : will/v | . : ./!!", [] { return NextIsClauseBreak(1); }, false},
      {"x : x/n | kan : can/v f2=w | . : ./!!", [] { return NextIsClauseBreak(1); }, false},
      {"x : x/n | and : en/c | , : ,/** | in : in/p | y : y/n | . : ./!!", [] { return NextIsClauseBreak(1); }, true},
      {"x : x/n | and : en/c | y : y/n | . : ./!!", [] { return NextIsClauseBreak(1); }, false},
      // An emptied word (no form, the NUL code) is passed over.
      {"x : x/n | \"\" : */\\0 | loopt : walks/v | . : ./!!", [] { return NextIsClauseBreak(1); }, true},
      {"x : x/n | \"\" : */d | loopt : walks/v | . : ./!!", [] { return NextIsClauseBreak(1); }, false},
      {"x : x/n | because : omdat/2 | y : y/n | . : ./!!", [] { return NextIsClauseBreak(1); }, true},
      {"x : x/n | \"(\" : \"(\"/() | y : y/n | . : ./!!", [] { return NextIsClauseBreak(1); }, true},
      {"x : x/n | and : en/c | , : ,/**", [] { return NextIsClauseBreak(1); }, true},  // the end
  });
}

// The decision rests on the word before the given position, or on there being none. When that word
// has several parts, only the last part's code decides: n+w gives true and w+n gives false.
TEST(IsPhraseStart, AfterVerbPrepositionOrMarker) {
  RunCases({
      {"the : de/t | house : huis/n", [] { return IsPhraseStart(1); }, true},
      {"go : ga/v | to : naar/p | the : de/t | house : huis/n", [] { return IsPhraseStart(4); }, true},
      {"is : is/v | very : zeer/d | big : groot/a", [] { return IsPhraseStart(3); }, true},
      {"in : in/p | the : de/t | very : zeer/d | house : huis/n", [] { return IsPhraseStart(4); }, true},
      {"the : de/t | house : huis/n", [] { return IsPhraseStart(2); }, true},  // the start of the sentence
      {"man : man/n | big : groot/a", [] { return IsPhraseStart(2); }, false},
      {"man : man/n | the : de/t | big : groot/a", [] { return IsPhraseStart(3); }, false},
      {"x : x/n + y/w | big : groot/a", [] { return IsPhraseStart(2); }, true},  // the last part counts
      {"x : x/w + y/n | big : groot/a", [] { return IsPhraseStart(2); }, false},
  });
}

// The second argument is passed as 1 in most rows. An intervening known word such as the adverb
// "really" stops the search with true, and unknown words (src=0) are skipped only while the word
// before them does not start a phrase.
TEST(NoFirstPersonBefore, OnlyTheKnownWordJustBefore) {
  RunCases({
      {"i : ik/n/5 | am : ben/v", [] { return NoFirstPersonBefore(2, 1); }, false},
      {"it : het/n/4 | is : is/v", [] { return NoFirstPersonBefore(2, 1); }, true},
      {"i : ik/n/5 | really : echt/d | am : ben/v", [] { return NoFirstPersonBefore(3, 1); }, true},
      // Unknown words between are passed over.
      {"i : ik/n/5 | xyz src=0 : xyz | am : ben/v", [] { return NoFirstPersonBefore(3, 1); }, false},
      // ... but not past a phrase start.
      {"i : ik/v | xyz src=0 : xyz | am : ben/v", [] { return NoFirstPersonBefore(3, 1); }, true},
      // Nothing before the first word.
      {"i : ik/n/5 | am : ben/v", [] { return NoFirstPersonBefore(1, 1); }, true},
      // "ik" counts in either direction.
      {"ik : i/n/5 | ben : am/v", [] { return NoFirstPersonBefore(2, 1); }, false},
  });
  // The same function with direction 1 passed to every ScopedSentence. Here the row "i : i/n" also
  // returns false, though its reading carries no /5 code.
  RunCases(
      {
          {"ik : i/n/5 | ben : am/v", [] { return NoFirstPersonBefore(2, 1); }, false},
          {"ik : i/n/5 | xyz src=0 : xyz | ben : am/v", [] { return NoFirstPersonBefore(3, 1); }, false},
          {"i : i/n | ben : am/v", [] { return NoFirstPersonBefore(2, 1); }, false},
          {"ik : i/n/5 | ben : am/v + x/d", [] { return NoFirstPersonBefore(2, 2); }, true},
      },
      1);
}

TEST(SimpleVerbScans, MirrorImagesAndBounds) {
  // Without verbs every scan finds none, everywhere.
  {
    // No reading part in this sentence has the code "v", so every position is a case where no verb
    // is found.
    ScopedSentence s("x : x/n | y : y/d + z/a | , : ,/** | w : w/n");
    // WordCount comes from the sentence just built, so the loop tries each of the four positions.
    for (std::int16_t a = 1; a <= WordCount; ++a) {
      EXPECT_TRUE(NoVerbPrecedes(a, 1)) << a;
      EXPECT_TRUE(NoVerbFollows(a, 1)) << a;
      EXPECT_FALSE(HasVerbBefore(a)) << a;
    }
  }
  // HasVerbBetween excludes both ends. For (1,4) the verb at 3 gives true, while (1,3) gives false
  // even though verbs sit at 1 and 3. NextStopIsComma likewise ignores a verb on the start word
  // itself. NextIsCommaBeforeVerb needs the comma directly after the start word and a verb right
  // after that comma.
  RunCases({
      {"x : x/v | y : y/n | z : z/n", [] { return NoVerbPrecedes(2, 1); }, false},
      {"x : x/v | y : y/n | z : z/n", [] { return NoVerbPrecedes(1, 1); }, true},  // the start position is not examined
      {"x : x/v | y : y/n | z : z/n", [] { return NoVerbFollows(1, 1); }, true},
      {"x : x/n + q/w | y : y/n", [] { return NoVerbFollows(1, 1); }, false},
      {"x : x/n + q/w | y : y/n", [] { return NoVerbPrecedes(1, 2); }, true},
      {"x : x/w | y : y/n", [] { return HasVerbBefore(2); }, false},  // only "v"
      {"x : x/v | y : y/n | z : z/n", [] { return HasVerbBefore(3); }, true},
      {"x : x/v | y : y/n | z : z/v | w : w/n", [] { return HasVerbBetween(1, 4); }, true},
      {"x : x/v | y : y/n | z : z/v | w : w/n", [] { return HasVerbBetween(3, 4); }, false},
      {"x : x/v | y : y/n | z : z/v | w : w/n", [] { return HasVerbBetween(1, 3); }, false},
      {"x : x/n | y : y/n | , : ,/** | z : z/v", [] { return NextStopIsComma(1); }, true},
      {"x : x/n | y : y/v | , : ,/** | z : z/v", [] { return NextStopIsComma(1); }, false},
      {"x : x/v | , : ,/** | z : z/v", [] { return NextStopIsComma(1); }, true},
      {"x : x/n | y : y/n", [] { return NextStopIsComma(1); }, false},
      {"x : x/n | , : ,/** | z : z/v", [] { return NextIsCommaBeforeVerb(1); }, true},
      {"x : x/n | z : z/v | , : ,/**", [] { return NextIsCommaBeforeVerb(1); }, false},
      {"x : x/n | z : z/n", [] { return NextIsCommaBeforeVerb(1); }, false},
  });
}

// Starting before the given word, the scan walks back over adjectives, nouns marked tp=10 and
// "and" until it reaches a subordinator. A noun marked tp=30, an article, a verb, or the start of
// the sentence ends the scan with false.
TEST(SubordinatorBeforeNounSubject, NounGroupsBackToTheSubordinator) {
  // From "walks" at 4 the scan passes "man" and "big" and meets "because" at 1, so the result is
  // true.
  RunCases({
      {"because : omdat/2 | big : groot/a | man : man/n tp=10 | walks : loopt/v",
       [] { return SubordinatorBeforeNounSubject(4, 1); }, true},
      {"because : omdat/2 | man : man/n tp=30 | walks : loopt/v", [] { return SubordinatorBeforeNounSubject(3, 1); },
       false},
      {"because : omdat/2 | man : man/n tp=10 | and : en/c | woman : vrouw/n tp=10 | walk : lopen/v",
       [] { return SubordinatorBeforeNounSubject(5, 1); }, true},
      // An article is not part of the groups this scan passes.
      {"because : omdat/2 | the : de/t | man : man/n tp=10 | walks : loopt/v",
       [] { return SubordinatorBeforeNounSubject(4, 1); }, false},
      // No noun, or the start of the sentence reached.
      {"because : omdat/2 | walks : loopt/v", [] { return SubordinatorBeforeNounSubject(2, 1); }, false},
      {"man : man/n tp=10 | walks : loopt/v", [] { return SubordinatorBeforeNounSubject(2, 1); }, false},
      {"said : zei/v | man : man/n tp=10 | walks : loopt/v", [] { return SubordinatorBeforeNounSubject(3, 1); }, false},
  });
}

// NextNounIsSingular looks past verbs to the next noun and answers from its /1 or /2 number code.
// An article in between, or no following word, gives false. HasModalAfter looks for an f2=w verb
// after the given position, passing adverbs; the word at the position itself is not examined.
TEST(PartZeroScans, NextNounIsSingularAndHasModalAfter) {
  RunCases({
      {"die : that/2 | man : man/n/1 | . : ./!!", [] { return NextNounIsSingular(1); }, true},
      {"die : that/2 | mannen : men/n/2 | . : ./!!", [] { return NextNounIsSingular(1); }, false},
      {"die : that/2 | is : is/v | man : man/n/1 | . : ./!!", [] { return NextNounIsSingular(1); }, true},
      {"die : that/2 | de : the/t | man : man/n/1 | . : ./!!", [] { return NextNounIsSingular(1); }, false},
      {"die : that/2", [] { return NextNounIsSingular(1); }, false},
      {"x : x/n | y : y/d | kan : can/v f2=w | . : ./!!", [] { return HasModalAfter(1); }, true},
      {"x : x/n | loopt : walks/v | . : ./!!", [] { return HasModalAfter(1); }, false},
      {"kan : can/v f2=w | x : x/n", [] { return HasModalAfter(1); }, false},
  });
}

}  // namespace
}  // namespace zr
