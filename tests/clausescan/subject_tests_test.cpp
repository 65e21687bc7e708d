/*
 * Tests the subject and verb scans over a sentence table that ScopedSentence fills from a literal:
 * words are split by " | ", readings by " ; " and the parts of a reading by " + ", each part
 * written as text/grammar code/class code. Each case builds a fresh sentence, calls one scan with
 * a 1-based word number and checks the returned bool or word number; some cases also check how the
 * scan rewrote a word, through DescribeWord or PartAt. Word numbers are range-checked against the
 * table, not the sentence: 0 and 101 throw RangeError, while a number past the sentence's last
 * word gives a false or 0 result.
 */
#include "core/model/subject_tests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::ScopedSentence;

// Word literals shared by the cases below; each expands to a single word, so a literal's position
// among the " | " separators is its word number.
#define HIJ "hij : he/n/1"
#define ZIJ "zij : she/n/3"
#define DE "de : the/t"
#define MAN "man : man/n/1"
#define VROUW "vrouw : woman/n/3"
#define ZEGT "zegt : says/v"
#define KOMT "komt : comes/v"
#define EN "en : and/c"
#define COMMA ", : ,/**"
#define END ". : ./!!"

// One boolean case: the sentence to build, the scan to run on it, and the result it must give.
struct Case {
  const char* literal;
  std::function<bool()> test;
  bool expected;
};

// Each case gets its own ScopedSentence, so a scan that rewrites readings in one case cannot
// affect the next; SCOPED_TRACE names the failing literal.
void RunCases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(c.test(), c.expected);
  }
}

// ---- IsDutchSubjectPronoun ---------------------------------------------------------

TEST(IsDutchSubjectPronoun, ThePronounsAsTyped) {
  // Each form is built as a single-word sentence with a noun reading, so only the form's text
  // decides the result; "we", "ze" and "je" count alongside the full forms.
  for (const char* form : {"ik", "jij", "u", "hij", "zij", "je", "wij", "ze", "jullie", "we"}) {
    ScopedSentence s(std::string(form) + " : x/n | " END);
    EXPECT_TRUE(IsDutchSubjectPronoun(1)) << form;
  }
  // Object pronouns, "'t" and a form that only starts with "ik" must all be rejected, so the match
  // is on the whole first word, not a prefix.
  for (const char* form : {"hen", "hem", "mij", "jou", "zich", "'t", "ikzelf"}) {
    ScopedSentence s(std::string(form) + " : x/n | " END);
    EXPECT_FALSE(IsDutchSubjectPronoun(1)) << form;
  }
  // Typed capitals and quote marks are undone; the first word of a
  // multi-word form counts.
  RunCases({
      {"dec=1 Hij : He/n/1 | " END, [] { return IsDutchSubjectPronoun(1); }, true},
      {"dec=2 WIJ : WE/n/6 | " END, [] { return IsDutchSubjectPronoun(1); }, true},
      {"dec=9 'ik' : I/n/5 | " END, [] { return IsDutchSubjectPronoun(1); }, true},
      {"\"ik ook\" : \"me too\"/n/5 | " END, [] { return IsDutchSubjectPronoun(1); }, true},
  });
  // Word 3 lies past this two-word sentence but inside the table, so it gives false rather than
  // throwing; 0 and 101 fall outside the table and throw.
  ScopedSentence s(HIJ " | " END);
  EXPECT_FALSE(IsDutchSubjectPronoun(3));
  EXPECT_THROW(IsDutchSubjectPronoun(0), RangeError);
  EXPECT_THROW(IsDutchSubjectPronoun(101), RangeError);
}

// For "het" the result depends on its readings and position: an article-only reading is never a
// subject, a pronoun reading within the first three words is, and later the verbs around "en"
// decide.
TEST(IsDutchSubjectPronoun, Het) {
  RunCases({
      // Only the article.
      {"het : the/t | boek : book/n/4 | " END, [] { return IsDutchSubjectPronoun(1); }, false},
      {"ik : I/n/5 | zag : saw/v | niet : not/d | het : the/t | boek : book/n/4 | " END,
       [] { return IsDutchSubjectPronoun(4); }, false},
      // Among the first three words.
      {"het : the/t ; it/n/4 | regent : rains/v | " END, [] { return IsDutchSubjectPronoun(1); }, true},
      {"nu : now/d | regent : rains/v | het : it/n/4 | " END, [] { return IsDutchSubjectPronoun(3); }, true},
      // "zag en pakte het op": the object of two verbs joined by "en".
      {"ik : I/n/5 | zag : saw/v sem=22 | " EN " | pakte : took/v sem=22 + up/p | het : it/n/4 | " END,
       [] { return IsDutchSubjectPronoun(5); }, false},
      // Numbers that do not agree, or no particle part: a subject.
      {"ik : I/n/5 | zag : saw/v sem=38 | " EN " | pakte : took/v sem=22 + up/p | het : it/n/4 | " END,
       [] { return IsDutchSubjectPronoun(5); }, true},
      {"ik : I/n/5 | zag : saw/v sem=22 | " EN " | pakte : took/v sem=22 | het : it/n/4 | " END,
       [] { return IsDutchSubjectPronoun(5); }, true},
      {"ik : I/n/5 | zag : saw/v sem=22 | of : or/c | pakte : took/v sem=22 + up/p | het : it/n/4 | " END,
       [] { return IsDutchSubjectPronoun(5); }, true},
  });
}

// ---- IsSubjectCandidate ------------------------------------------------------------

TEST(IsSubjectCandidate, BetweenTwoVerbs) {
  // A word between two verbs is a candidate only when the verbs' sem codes match as in these
  // cases: 22 then 22 or 235 gives true, 22 then 43 gives false, and no second verb gives false.
  RunCases({
      {"zei : said/v sem=22 | " HIJ " | kwam : came/v sem=22 | " END, [] { return IsSubjectCandidate(2); }, true},
      {"zei : said/v sem=22 | " HIJ " | kwam : came/v sem=235 | " END, [] { return IsSubjectCandidate(2); }, true},
      {"zei : said/v sem=22 | " HIJ " | komen : come/v sem=43 | " END, [] { return IsSubjectCandidate(2); }, false},
      {"zei : said/v sem=22 | " HIJ " | " END, [] { return IsSubjectCandidate(2); }, false},
      // Between two infinitive markers before a verb.
      {"x : x/d | te : to/1 | gaan : go/v | " HIJ " | te : to/1 | zwemmen : swim/v | " END,
       [] { return IsSubjectCandidate(4); }, true},
      {"x : x/d | nu : now/d | gaan : go/v | " HIJ " | te : to/1 | zwemmen : swim/v | " END,
       [] { return IsSubjectCandidate(4); }, false},
  });
}

// The scan walks back from the word past the noun's modifiers (article, adjective) to a verb and
// compares its sem code with the verb after; a preposition in that walk, as in "met", makes it
// false.
TEST(IsSubjectCandidate, AfterANounBeforeAVerb) {
  RunCases({
      // Back past the noun's modifiers to a verb of the same number.
      {"ziet : sees/v sem=38 | " DE " | oude : old/a | " MAN " | nu : now/d | loopt : walks/v sem=38 | " END,
       [] { return IsSubjectCandidate(5); }, true},
      {"ziet : sees/v sem=38 | " DE " | oude : old/a | " MAN " | nu : now/d | lopen : walk/v sem=43 | " END,
       [] { return IsSubjectCandidate(5); }, false},
      {"ziet : sees/v sem=38 | met : with/p | " VROUW " | " MAN " | nu : now/d | loopt : walks/v sem=38 | " END,
       [] { return IsSubjectCandidate(5); }, false},
      {"met : with/p | " MAN " | nu : now/d | loopt : walks/v sem=38 | " END, [] { return IsSubjectCandidate(3); },
       false},
      // Not after a noun or a verb.
      {DE " | nu : now/d | loopt : walks/v | " END, [] { return IsSubjectCandidate(2); }, false},
      {"nu : now/d | " END, [] { return IsSubjectCandidate(1); }, false},
  });
}

// With a at a comma after a noun phrase, the outcome rests on what closes the next noun phrase: a
// comma before another phrase, a participle marked f3=g (not f3=G), a sem=43 verb before "en", or
// a subordinator that opens a real clause.
TEST(IsSubjectCandidate, TheNounPhraseAtTheWord) {
  RunCases({
      // The phrase ends in a comma before another noun phrase.
      {DE " | " MAN " | " COMMA " | " DE " | " VROUW " | " COMMA " | het : the/t | kind : child/n/4 | " END,
       [] { return IsSubjectCandidate(3); }, true},
      // ... or in a participle or plural verb that closes the clause.
      {DE " | " MAN " | " COMMA " | " DE " | " VROUW " | gezien : seen/v f3=g | " END,
       [] { return IsSubjectCandidate(3); }, true},
      {DE " | " MAN " | " COMMA " | " DE " | " VROUW " | gezien : seen/v f3=G | " END,
       [] { return IsSubjectCandidate(3); }, false},
      {DE " | " MAN " | " COMMA " | " DE " | " VROUW " | lopen : walk/v sem=43 | " EN " | " END,
       [] { return IsSubjectCandidate(3); }, true},
      {DE " | " MAN " | " COMMA " | " DE " | " VROUW " | lopen : walk/v sem=43 | nu : now/d | " END,
       [] { return IsSubjectCandidate(3); }, false},
      {DE " | " MAN " | " COMMA " | " DE " | " VROUW " | loopt : walks/v sem=38 | " END,
       [] { return IsSubjectCandidate(3); }, false},
      // ... or in a subordinator that opens a clause.
      {DE " | " MAN " | " COMMA " | " DE " | " VROUW " | dat : that/2 | " HIJ " | " KOMT " | " END,
       [] { return IsSubjectCandidate(3); }, true},
      {DE " | " MAN " | " COMMA " | " DE " | " VROUW " | dat : that/2 | " END, [] { return IsSubjectCandidate(3); },
       false},
      // No noun phrase.
      {DE " | " MAN " | " COMMA " | snel : fast/d | " END, [] { return IsSubjectCandidate(3); }, false},
      // A prepositional phrase after a noun governed by a preposition.
      {"met : with/p | oude : old/a | mannen : men/n/2 | zelf : self/d | van : of/p | " DE
       " | stad : city/n/3 | gezien : seen/v f3=g | " END,
       [] { return IsSubjectCandidate(4); }, true},
      {"met : with/p | oude : old/a | mannen : men/n/2 | zelf : self/d | vanmiddag : this/p + afternoon/n/3 | "
       "gezien : seen/v f3=g | " END,
       [] { return IsSubjectCandidate(4); }, true},
      {DE " | oude : old/a | mannen : men/n/2 | zelf : self/d | van : of/p | " DE
          " | stad : city/n/3 | gezien : seen/v f3=g | " END,
       [] { return IsSubjectCandidate(4); }, false},
  });
}

// ---- NounAfterPreposition ----------------------------------------------------------

TEST(NounAfterPreposition, BackPastTheNounGroupToAPreposition) {
  // Starting from the word after the noun group, the scan walks back past at most one adverb and
  // any adjectives to a preposition; an article, a second adverb, a missing noun or an unknown
  // word (src=0) stops it with false.
  RunCases({
      {"met : with/p | grote : big/a | steden : cities/n/2 | " EN " | " END, [] { return NounAfterPreposition(4); },
       true},
      {"met : with/p | zeer : very/d | oude : old/a | mannen : men/n/2 | " EN " | " END,
       [] { return NounAfterPreposition(5); }, true},
      {"met : with/p | mannen : men/n/2 | " EN " | " END, [] { return NounAfterPreposition(3); }, true},
      // A head noun of Role "D" with modifying nouns before it.
      {"met : with/p | oude : old/a | stenen role=d : stone/n/4 | muren role=D : walls/n/2 | " EN " | " END,
       [] { return NounAfterPreposition(5); }, true},
      // An article is not passed; nor is a second adverb.
      {"in : in/p | " DE " | stad : city/n/3 | " EN " | " END, [] { return NounAfterPreposition(4); }, false},
      {"met : with/p | zeer : very/d | zeer : very/d | oude : old/a | mannen : men/n/2 | " EN " | " END,
       [] { return NounAfterPreposition(6); }, false},
      // No noun before a, or an unknown word.
      {"met : with/p | grote : big/a | " EN " | " END, [] { return NounAfterPreposition(3); }, false},
      {"met : with/p | Xyz src=0 : Xyz/n/1 | " EN " | " END, [] { return NounAfterPreposition(3); }, false},
      {"mannen : men/n/2 | " EN " | " END, [] { return NounAfterPreposition(2); }, false},
      {EN " | " END, [] { return NounAfterPreposition(1); }, false},
  });
}

// ---- FindClauseComma ---------------------------------------------------------------

TEST(FindClauseComma, TheCommaBetweenTwoClauses) {
  // a is the word number passed to FindClauseComma, expected the comma's word number, with 0 for
  // no comma found.
  struct CommaCase {
    const char* literal;
    std::int16_t a;
    std::int16_t expected;
  };
  // In the first sentence the comma is word 3 and "komt" is word 5: only a = 5 finds it, while a =
  // 4 (the second subject) and a = 2 (the first verb) give 0.
  const CommaCase cases[] = {
      {HIJ " | " ZEGT " | " COMMA " | " ZIJ " | " KOMT " | " END, 5, 3},
      {HIJ " | " ZEGT " | " COMMA " | " ZIJ " | " KOMT " | " END, 4, 0},
      {HIJ " | " ZEGT " | " COMMA " | " ZIJ " | " KOMT " | " END, 2, 0},
      // Past the next verb of the first clause's verb group.
      {HIJ " | heeft : has/v f2=h | gelezen : read/v f3=g | " COMMA " | " ZIJ " | " KOMT " | " END, 6, 4},
      // A single clause.
      {HIJ " | loopt : walks/v | " END, 2, 0},
      // Each clause must open with a subject.
      {"boeken : books/n/2 | lezen : read/v | " COMMA " | " ZIJ " | " KOMT " | " END, 5, 0},
      {"boeken : books/n/2 tp=11 | lezen : read/v | " COMMA " | " ZIJ " | " KOMT " | " END, 5, 3},
      {HIJ " | " ZEGT " | " COMMA " | boeken : books/n/2 | komen : come/v | " END, 5, 0},
  };
  // Each case is checked on a freshly built sentence, as FindClauseComma may depend on subject
  // marks that earlier scans set.
  for (const CommaCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(FindClauseComma(c.a), c.expected);
  }
}

// ---- NoOtherPersonBefore -----------------------------------------------------------

TEST(NoOtherPersonBefore, BackToTheVerb) {
  // A first- or second-person pronoun, a plural pronoun or a plural noun before the verb makes the
  // result false; reaching a verb or the sentence start first makes it true, and at word 1 only
  // the word itself is tested.
  RunCases({
      {"ik : I/n/5 | nu : now/d | " END, [] { return NoOtherPersonBefore(2); }, false},
      {"zag : saw/v | mannen : men/n/2 | nu : now/d | " END, [] { return NoOtherPersonBefore(3); }, false},
      {"zag : saw/v | " MAN " | nu : now/d | " END, [] { return NoOtherPersonBefore(3); }, true},
      {"wij : we/n/6 | zagen : saw/v | hem : him/n/1 | " END, [] { return NoOtherPersonBefore(3); }, true},
      {"loopt : walks/v | nu : now/d | " END, [] { return NoOtherPersonBefore(2); }, true},
      // The start of the sentence, and word a itself.
      {"nu : now/d | " END, [] { return NoOtherPersonBefore(1); }, true},
      {"ze : they/n/2 | " END, [] { return NoOtherPersonBefore(1); }, false},
      {"jullie : you/n/7 | " END, [] { return NoOtherPersonBefore(1); }, false},
      {"u : you/n/8 | " END, [] { return NoOtherPersonBefore(1); }, false},
      {"het : it/n/4 | " END, [] { return NoOtherPersonBefore(1); }, true},
  });
}

// ---- Role scans --------------------------------------------------------------------

TEST(SkipDeterminers, AndNextNounClassCode) {
  // skip is the expected result of SkipDeterminers(1), code the class code NextNounClassCode(1)
  // should write.
  struct RoleCase {
    const char* literal;
    std::int16_t skip;
    const char* code;
  };
  // "de stenen muur" gives 3: the role=d modifier at word 2 is passed and the role=D head at word
  // 3 is returned, with its class code "3". When no head is found, SkipDeterminers gives 0 and the
  // code becomes "1".
  const RoleCase cases[] = {
      {DE " | stenen role=d : stone/n/4 | muur role=D : wall/n/3 | " END, 3, "3"},
      {DE " | muur role=D : wall/n/3 | " END, 2, "3"},
      // The modifiers run to the end of the sentence.
      {DE " | stenen role=d : stone/n/4 | " END, 0, "1"},
      // The first word past them has another Role.
      {DE " | stenen role=d : stone/n/4 | muur role=m : wall/n/3 | " END, 0, "1"},
      {DE " | muur : wall/n/3 | " END, 0, "1"},
      // A head of Role "D" that is no noun.
      {DE " | mooie role=D : beautiful/a | " END, 2, "1"},
  };
  for (const RoleCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(SkipDeterminers(1), c.skip);
    // The code is preset to "x" so that an expected "1" shows the call wrote the value and did not
    // leave it untouched.
    ShortString<1> code = "x";
    NextNounClassCode(1, code);
    EXPECT_EQ(code, c.code);
  }
  // In "de ." word 2 is the closing mark and word 100 is past the sentence, and both give 0; only
  // word 0 is outside the table and throws.
  ScopedSentence s(DE " | " END);
  EXPECT_EQ(SkipDeterminers(2), 0);
  EXPECT_EQ(SkipDeterminers(100), 0);
  EXPECT_THROW(SkipDeterminers(0), RangeError);
}

// ---- Noun-phrase tests -------------------------------------------------------------

TEST(NounPhraseTests, NounFollowedByVerb) {
  // Word 2 is "en"; the result is true only with a noun both before and after it and a verb right
  // after the second noun, so an article at word 1 or a missing second noun gives false.
  auto test = [] { return NounFollowedByVerb(2); };
  RunCases({
      {"jan : Jan/n/1 | " EN " | piet : Piet/n/1 | lopen : walk/v | " END, test, true},
      {"jan : Jan/n/1 | " EN " | piet : Piet/n/1 | morgen : tomorrow/d | " END, test, false},
      {"jan : Jan/n/1 | " EN " | lopen : walk/v | " END, test, false},
      {DE " | " EN " | piet : Piet/n/1 | lopen : walk/v | " END, test, false},
  });
}

// From "om", a noun phrase then a comma must be followed by a word that opens a clause, here "er
// is"; an adverb after the comma or no comma at all gives false.
TEST(NounPhraseTests, NounPhraseThenClause) {
  auto test = [] { return NounPhraseThenClause(1); };
  RunCases({
      {"om : for/2 | " DE " | " MAN " | " COMMA " | \"er is\" : \"there is\"/v | " END, test, true},
      {"om : for/2 | " DE " | " MAN " | " COMMA " | snel : fast/d | " END, test, false},
      {"om : for/2 | " DE " | " MAN " | " END, test, false},
  });
}

// Besides its result, NounPhraseBeforeVerb settles "om": a true result keeps only the preposition
// reading, a false one leaves both readings.
TEST(NounPhraseTests, NounPhraseBeforeVerbKeepsThePreposition) {
  struct VerbCase {
    const char* literal;
    bool expected;
    const char* om;
  };
  // A role=m word inside the phrase breaks it, as does a missing comma before the verb or an
  // adverb in place of the verb; each of these gives false and leaves "om" as it was.
  const VerbCase cases[] = {
      {"om : for/2 ; around/p | " DE " | " MAN " | " COMMA " | zag : saw/v | " HIJ " | " END, true, "om : around/p"},
      {"om : for/2 ; around/p | " DE " | stenen role=d : stone/n/4 | muur role=D : wall/n/3 | " COMMA
       " | zag : saw/v | " HIJ " | " END,
       true, "om : around/p"},
      {"om : for/2 ; around/p | " DE " | stenen role=d : stone/n/4 | muur role=m : wall/n/3 | " COMMA
       " | zag : saw/v | " HIJ " | " END,
       false, "om : for/2 ; around/p"},
      {"om : for/2 ; around/p | " DE " | " MAN " | zag : saw/v | " HIJ " | " END, false, "om : for/2 ; around/p"},
      {"om : for/2 ; around/p | " DE " | " MAN " | " COMMA " | snel : fast/d | " HIJ " | " END, false,
       "om : for/2 ; around/p"},
  };
  for (const VerbCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(NounPhraseBeforeVerb(1), c.expected);
    EXPECT_EQ(DescribeWord(1), c.om);
  }
}

// a is the word before the phrase that is tested, usually "en"; a relative after the phrase, found
// past role=d words or a prepositional phrase, gives true, and word 1 or a word with nothing after
// it gives false.
TEST(NounPhraseTests, IsNounBeforeRelative) {
  RunCases({
      // The noun phrase after a is followed by a subordinator or "wier".
      {DE " | " MAN " | " EN " | " DE " | " VROUW " | die : who/2 | " KOMT " | " END,
       [] { return IsNounBeforeRelative(3); }, true},
      {DE " | " MAN " | " EN " | " DE " | " VROUW " | wier : whose/d | " END, [] { return IsNounBeforeRelative(3); },
       true},
      {DE " | " MAN " | " EN " | " DE " | " VROUW " | ook role=d : also/d | die : who/2 | " KOMT " | " END,
       [] { return IsNounBeforeRelative(3); }, true},
      {DE " | " MAN " | " EN " | " DE " | " VROUW " | met : with/p | " DE " | hoed : hat/n/1 | die : who/2 | " KOMT
          " | " END,
       [] { return IsNounBeforeRelative(3); }, true},
      // After "zich" or an unknown word after "en".
      {DE " | " MAN " | zich : himself/d | " EN " | " DE " | " VROUW " | die : who/2 | " KOMT " | " END,
       [] { return IsNounBeforeRelative(4); }, true},
      {DE " | " MAN " | zelf : self/d | " EN " | " DE " | " VROUW " | die : who/2 | " KOMT " | " END,
       [] { return IsNounBeforeRelative(4); }, false},
      {DE " | " MAN " | " EN " | xyz src=0 : xyz | snel : fast/d | " END, [] { return IsNounBeforeRelative(5); }, true},
      {DE " | " MAN " | " EN " | xyz : xyz | snel : fast/d | " END, [] { return IsNounBeforeRelative(5); }, false},
      // Otherwise: true when no subordinate clause opens at a.
      {DE " | " MAN " | " EN " | snel : fast/d | " END, [] { return IsNounBeforeRelative(3); }, true},
      {DE " | " MAN " | die : who/2 | " KOMT " | " END, [] { return IsNounBeforeRelative(3); }, false},
      // At the edges.
      {DE " | " MAN " | " END, [] { return IsNounBeforeRelative(1); }, false},
      {DE " | " MAN " | " EN " | " END, [] { return IsNounBeforeRelative(4); }, false},
  });
}

// The scan may also rewrite word 1, so each case checks the result, the subject mark and the
// word's readings afterwards.
TEST(NounPhraseTests, NextVerbBeforeNounMakesASubject) {
  struct SubjectCase {
    const char* literal;
    bool expected;
    const char* word1;  // word 1 afterwards
    bool marked;        // part 1 of word 1 carries the subject mark "1"
  };
  // A true result with a noun reading keeps only that reading and marks it, shown as tp="1 "
  // tpc=0; "wie" with no noun reading gives true but stays unchanged and unmarked.
  const SubjectCase cases[] = {
      // The verb right after a ends the sentence.
      {"wat : which/2 ; what/n/4 | gebeurt : happens/v | " END, true, "wat : what/n/4 tp=\"1 \" tpc=0", true},
      // Without a noun reading nothing changes.
      {"wie : who/2 | " KOMT " | " END, true, "wie : who/2", false},
      // A noun phrase, then a verb ending in its particle.
      {"wie : who/2 ; who/n/1 | " DE " | " MAN " | pakte : took/v + up/p | " END, true, "wie : who/n/1 tp=\"1 \" tpc=0",
       true},
      {"wie : who/2 ; who/n/1 | " DE " | " MAN " | pakte : took/v | " END, false, "wie : who/2 ; who/n/1", false},
      {"wie : who/2 ; who/n/1 | " KOMT " | morgen : tomorrow/d | " END, false, "wie : who/2 ; who/n/1", false},
      // Something else verbal first, or no verb.
      {"wie : who/2 ; who/n/1 | is : is/w | " END, false, "wie : who/2 ; who/n/1", false},
      {"wie : who/2 ; who/n/1 | groot : big/s | " END, false, "wie : who/2 ; who/n/1", false},
      {"wie : who/2 ; who/n/1 | " END, false, "wie : who/2 ; who/n/1", false},
  };
  for (const SubjectCase& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(NextVerbBeforeNoun(1), c.expected);
    // The subject mark is the tense field of the first tense pair of part 1; only the marked cases
    // may carry '1' there.
    EXPECT_EQ(PartAt(1, 1).TensePairs[1].Tense == '1', c.marked);
    EXPECT_EQ(DescribeWord(1), c.word1);
  }
}

// ---- Verb scans --------------------------------------------------------------------

TEST(VerbScans, ForwardToTheNextVerb) {
  // These scans look only at words after a: NoFiniteVerbAfter(2) is true although word 2 is
  // "komt", because only word 3, the closing mark, is tested.
  RunCases({
      {"x : x/d | " EN " | " KOMT " | " END, [] { return VerbsJoinedByEn(1); }, true},
      {"x : x/d | " KOMT " | " EN " | " END, [] { return VerbsJoinedByEn(1); }, false},
      {"x : x/d | y : y/d | " END, [] { return VerbsJoinedByEn(1); }, false},
      {"x : x/d | " KOMT " | " END, [] { return HasVerbAfter(1); }, true},
      {"x : x/d | is : is/w | " END, [] { return HasVerbAfter(1); }, true},
      {"x : x/d | groot : big/s | " END, [] { return HasVerbAfter(1); }, false},
      // A verb reached by stepping onto an unknown word.
      {"x : x/d | y : y/d | zzz src=0 : zzz/v | " END, [] { return HasVerbAfter(1); }, false},
      {"x : x/d | nu : now/d | " END, [] { return NoFiniteVerbAfter(1); }, true},
      {"x : x/d | werk : work/n/4 ; works/v | " END, [] { return NoFiniteVerbAfter(1); }, false},
      {"x : x/d | groot : big/s | " END, [] { return NoFiniteVerbAfter(1); }, false},
      {"x : x/d | " KOMT " | " END, [] { return NoFiniteVerbAfter(2); }, true},
      {"x : x/d | kan : can/v f2=w | gaan : go/v | " END, [] { return NoModalFollows(1); }, false},
      {"x : x/d | kan : can/w f2=w | " END, [] { return NoModalFollows(1); }, true},
      {"x : x/d | gaat : goes/v | " END, [] { return NoModalFollows(1); }, true},
  });
  // The last two words.
  ScopedSentence s("x : x/d | kan : can/v f2=w | kan : can/v f2=w | " END);
  // With "kan" at words 2 and 3, word 1 sees a modal next, word 3 sees only the closing mark, and
  // word 4, the last word, has nothing after it.
  EXPECT_FALSE(NoModalFollows(1));
  EXPECT_TRUE(NoModalFollows(3));
  EXPECT_TRUE(NoModalFollows(4));
}

// Verb grammar codes w and s count, r does not; with used=1 only the first part of a reading is
// tested, so the later verb part is ignored.
TEST(VerbScans, AnyReadingHasVerbPart) {
  RunCases({
      {"werk : work/n/4 ; it/d + works/w", [] { return AnyReadingHasVerbPart(1); }, true},
      {"werk : work/n/4 ; big/s", [] { return AnyReadingHasVerbPart(1); }, true},
      // Only the used parts count.
      {"werk used=1 : work/n/4 + does/v", [] { return AnyReadingHasVerbPart(1); }, false},
      {"werk : work/n/4 ; worked/r", [] { return AnyReadingHasVerbPart(1); }, false},
  });
  // A one-word sentence: word 2 is past it and gives false, while 101 is outside the table and
  // throws.
  ScopedSentence s(KOMT);
  EXPECT_FALSE(AnyReadingHasVerbPart(2));
  EXPECT_THROW(AnyReadingHasVerbPart(101), RangeError);
}

// ---- Counts ------------------------------------------------------------------------

TEST(Counts, CommasAndQuotedWords) {
  // Words 2 and 4 are commas; word 3, written with dec=3, is the one word the quoted-word checks
  // find.
  ScopedSentence s("a : a/n | " COMMA " | dec=3 b : b/n | " COMMA " | c : c/n | " END);
  // CountCommas counts commas before its second word: (1, 2) is 0 although word 2 is a comma, (1,
  // 3) is 1 for word 2, and (1, 5) is 2 for words 2 and 4.
  EXPECT_EQ(CountCommas(1, 1), 0);
  EXPECT_EQ(CountCommas(1, 2), 0);
  EXPECT_EQ(CountCommas(1, 3), 1);
  EXPECT_EQ(CountCommas(1, 5), 2);
  EXPECT_EQ(CountCommas(4, 4), 0);
  // A start after the end gives 0, not an error.
  EXPECT_EQ(CountCommas(5, 1), 0);

  // The arguments run from high to low, and only words strictly between them count: (4, 1) and (4,
  // 2) include word 3, while (3, 2), (3, 3) and (6, 3) do not.
  EXPECT_TRUE(HasQuotedWordBetween(4, 1));
  EXPECT_TRUE(HasQuotedWordBetween(4, 2));
  EXPECT_FALSE(HasQuotedWordBetween(3, 2));
  EXPECT_FALSE(HasQuotedWordBetween(3, 3));
  EXPECT_FALSE(HasQuotedWordBetween(6, 3));
  EXPECT_FALSE(HasQuotedWordBetween(2, 1));

  // A zero word number on either side is outside the table and throws.
  EXPECT_THROW(CountCommas(0, 2), RangeError);
  EXPECT_THROW(HasQuotedWordBetween(2, 0), RangeError);
}

}  // namespace
}  // namespace zr
