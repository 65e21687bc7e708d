// The negation pass on hand-built Dutch-to-English sentences: where "niet",
// "geen" and "nog niet" go and what English words they become, and the
// reading choices of the pass's other rules.
#include "core/nl_en/negation_pass.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/word_table.h"
#include "tests/nlpasses1/pass_helpers.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;
using test::SentenceTexts;
using test::TextsOf;

// One sentence and the texts of all its words after a single run of NegationPass. Words are joined
// by " | ", and the parts of one word by "+".
struct SentenceCase {
  const char* what;
  const char* literal;
  const char* expected;  // SentenceTexts() after the pass
};

// Besides comparing the texts, every word must still have a first reading after the pass. The pass
// drops readings, but it must never leave a word with none.
void ExpectAfterPass(std::initializer_list<SentenceCase> cases) {
  for (const SentenceCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.literal);
    ScopedSentence s(c.literal, 1);
    NegationPass();
    EXPECT_EQ(SentenceTexts(), c.expected);
    // Words are numbered from 1 up to and including WordCount.
    for (std::int16_t w = 1; w <= WordCount; ++w) EXPECT_NE(FirstReadingOf(w), nullptr) << "word " << w;
  }
}

// The three do-support cases differ only in the verb's tp and give "does not", "did not" and "do
// not", followed by the verb's dt text. Four words go in and four come out. "geen" after
// do-support becomes "*" before a plural or substance noun and "an" before "apple". With hebben,
// "has no" is kept unless a participle follows; then it becomes "has | not | a | car | bought".
TEST(NegationPass, DoSupportBeforeAMainVerb) {
  ExpectAfterPass({
      {"third person", R"(hij : he/n/1 | komt lemma=kom : comes/v tp=31 dt=come | niet : not/d | . : ./!!)",
       "he | does not | come | ."},
      {"past", R"(hij : he/n/1 | kwam lemma=kom : came/v tp=01 dt=come | niet : not/d | . : ./!!)",
       "he | did not | come | ."},
      {"plural", R"(zij : they/n/2 | komen lemma=kom : come/v tp=32 | niet : not/d | . : ./!!)",
       "they | do not | come | ."},
      {"a future form gets no do",
       R"(hij : he/n/1 | komt lemma=kom : "will come"/v f3=f tp=31 | niet : not/d | . : ./!!)",
       "he | not | will come | ."},
      {"geen before a plural noun has no article",
       R"(hij : he/n/1 | koopt lemma=koop : buys/v tp=31 dt=buy | geen : no/t | boeken : books/n/2 | . : ./!!)",
       "he | does not | buy | * | books | ."},
      {"geen before a vowel",
       R"(hij : he/n/1 | koopt lemma=koop : buys/v tp=31 dt=buy | geen : no/t | appel : apple/n/1 | . : ./!!)",
       "he | does not | buy | an | apple | ."},
      {"hebben geen is has no",
       R"(hij : he/n/1 | heeft lemma=hebb : has/v tp=31 | geen : no/t | tijd : time/n/3 | . : ./!!)",
       "he | has | no | time | ."},
      {"geen before a noun of substance has no article",
       R"(zij : she/n/3 | drinkt lemma=drink : drinks/v tp=31 dt=drink | geen : no/t | koffie : coffee/n/1 | . : ./!!)",
       "she | does not | drink | * | coffee | ."},
      {"the auxiliary hebben as the main verb says no",
       R"(zij : they/n/2 | hebben lemma=hebb : have/v f2=h tp=32 | geen : no/t | kinderen : children/n/2 | . : ./!!)",
       "they | have | no | children | ."},
      {"the auxiliary hebben before its participle is negated itself",
       R"(hij : he/n/1 | heeft lemma=hebb : has/v f2=h tp=31 | geen : no/t | auto : car/n/1 | gekocht : bought/v | . : ./!!)",
       "he | has | not | a | car | bought | ."},
  });
}

// Inside brackets with no verb, the negation stays where it is. After a question's "does" before
// the subject, "niet" goes before the main verb and "geen" stays "no".
TEST(NegationPass, NegationsThatNeedNoDoOfTheirOwn) {
  ExpectAfterPass({
      {"inside brackets without a verb it stays there",
       R"(de : the/t | waarde : value/n/3 | is lemma=zijn : is/v f2=s tp=31 | false : false/a | ( : (/() | niet : not/d | waar : true/a | ) : )/() | . : ./!!)",
       "the | value | is | false | ( | not | true | ) | ."},
      {"geen inside brackets is no",
       R"(de : the/t | lijst : list/n/3 | ( : (/() | geen : no/t | bestand : file/n/4 | ) : )/() | is lemma=zijn : is/v f2=s tp=31 | leeg : empty/a | . : ./!!)",
       "the | list | ( | no | file | ) | is | empty | ."},
      {"a question with its do before the subject: not before the verb",
       R"(waarom : why/d | "" : does/d | hij : he/n/1 | werkt lemma=werk : work/v tp=31 | niet : not/d | ? : ?/!!)",
       "why | does | he | not | work | ?"},
      {"and geen there is no",
       R"(waarom : why/d | "" : does/d | hij : he/n/1 | ziet lemma=zie : see/v tp=31 | geen : no/t | man : man/n/1 | ? : ?/!!)",
       "why | does | he | see | no | man | ?"},
  });
}

// Word 2 is the slot that now writes "does not". It keeps "v" as its part 1 code and takes role
// "+".
TEST(NegationPass, TheDoSupportWordIsAVerbAndTheNegationIsHandled) {
  ScopedSentence s(R"(hij : he/n/1 | komt lemma=kom : comes/v tp=31 dt=come | niet : not/d + x/d | . : ./!!)", 1);
  NegationPass();
  EXPECT_EQ(GrammarCodeAt(2, 1), "v");
  EXPECT_EQ(RoleAt(2), "+");
  // Emptied from part 2: the part writes nothing and passes as an adverbial.
  EXPECT_EQ(PartAt(2, 2).GrammarCode, std::string_view("\0", 1));
}

// The capital moves with word 1: "Did not" keeps dec=1, and "see", now at word 2, has no
// decoration.
TEST(NegationPass, ASentenceInitialVerbPassesItsCapitalToTheInsertedWord) {
  ScopedSentence s(
      R"(dec=1 zag lemma=zie : Saw/v tp=01 dt=see | hij : he/n/1 | geen : no/t | man : man/n/1 | . : ./!!)", 1);
  NegationPass();
  EXPECT_EQ(SentenceTexts(), "Did not | see | he | a | man | .");
  EXPECT_EQ(DecorationAt(1), 1);
  EXPECT_EQ(DecorationAt(2), 0);
}

// The negation comes straight after the copula, except after "het". A two-part "nog niet" becomes
// "not+yet". With "has been", the negation goes inside ("has not been"), and "geen" becomes "a"
// while "niet" writes "*". After a modal, "geen" that ends the clause stays "no"; further away it
// becomes "not" after the modal, and the noun gets "a".
TEST(NegationPass, AuxiliariesAreNegatedThemselves) {
  ExpectAfterPass({
      {"the negation moves next to the copula",
       R"(hij : he/n/1 | is lemma=zijn : is/v f2=s | vandaag : today/d | niet : not/d | ziek : ill/a | . : ./!!)",
       "he | is | not | today | ill | ."},
      {"niet after het is not moved",
       R"(hij : he/n/1 | is lemma=zijn : is/v f2=s | het : it/n/4 | niet : not/d | . : ./!!)",
       "he | is | it | not | ."},
      {"nog niet of two parts gets yet",
       R"(hij : he/n/1 | is lemma=zijn : is/v f2=s | vandaag : today/d | "nog niet" : not/d + yet/d | klaar : ready/a | . : ./!!)",
       "he | is | not+yet | today | ready | ."},
      {"has been",
       R"(hij : he/n/1 | "is geweest" lemma=zijn : "has been"/v f2=s | geen : no/t | dokter : doctor/n/1 | . : ./!!)",
       "he | has not been | a | doctor | ."},
      {"has been, niet",
       R"(hij : he/n/1 | "is geweest" lemma=zijn : "has been"/v f2=s | niet : not/d | ziek : ill/a | . : ./!!)",
       "he | has not been | * | ill | ."},
      {"geen right after a modal at the end of its clause",
       R"(hij : he/n/1 | kan lemma=kunn : can/v f2=m | geen : no/t | . : ./!!)", "he | can | no | ."},
      {"geen further from the modal: not after it",
       R"(hij : he/n/1 | kan lemma=kunn : can/v f2=m | morgen : tomorrow/d | geen : no/t | auto : car/n/1 | kopen : buy/v | . : ./!!)",
       "he | can | not | tomorrow | a | car | buy | ."},
  });
}

// Before or after the participle, the negation ends up right after the f2=h auxiliary. In the
// "geen" case a word is inserted: six words in, seven out ("not" and "a").
TEST(NegationPass, PerfectAuxiliaries) {
  ExpectAfterPass({
      {"the verb of kind h",
       R"(hij : he/n/1 | heeft lemma=hebb : has/v f2=h | het : it/n/4 | niet : not/d | gezien lemma=zie : seen/v | . : ./!!)",
       "he | has | not | it | seen | ."},
      {"after the auxiliary, niet",
       R"(hij : he/n/1 | heeft lemma=hebb : has/v f2=h | gezien lemma=zie : seen/v | niet : not/d | . : ./!!)",
       "he | has | not | seen | ."},
      {"after the auxiliary, geen",
       R"(hij : he/n/1 | heeft lemma=hebb : has/v f2=h | gekocht lemma=koop : bought/v | geen : no/t | auto : car/n/1 | . : ./!!)",
       "he | has | not | bought | a | car | ."},
  });
}

// With no verb before it, the negation looks forward to the first verb. Do-support takes the
// capital at word 1. With "to be", the old slot becomes "_" and the verb reads "is not". "nog
// niet" moves after "is" in lower case, and "niet" moves after any other verb. "geen" that opens
// the clause, or follows a subordinator or a clause-closing particle verb, stays "no".
TEST(NegationPass, WithoutAVerbBeforeItTheNegationLooksForward) {
  ExpectAfterPass({
      {"do-support at word 1",
       R"(dec=1 niet : Not/d | iedereen : everyone/n/1 | komt lemma=kom : comes/v tp=31 dt=come | . : ./!!)",
       "Does not | everyone | come | ."},
      {"to be takes not itself",
       R"(dec=1 niet : Not/d | iedereen : everyone/n/1 | is lemma=zijn : is/v f2=s dt=be | hier : here/d | . : ./!!)",
       "_ | everyone | is not | here | ."},
      {"geen that opens the clause begins the subject: no, the verb as it is",
       R"(dec=1 geen : No/t | man : man/n/1 | is lemma=zijn : is/v f2=s dt=be | hier : here/d | . : ./!!)",
       "No | man | is | here | ."},
      {"geen right after a subordinator",
       R"(als : if/2 | geen : no/t | pakket : package/n/4 | komt lemma=kom : comes/v tp=31 dt=come | . : ./!!)",
       "if | no | package | comes | ."},
      {"nog niet after to be",
       R"(dec=1 "nog niet" : "Not yet"/d | klaar : ready/a | is lemma=zijn : is/v f2=s dt=be | . : ./!!)",
       "ready | is | not yet | ."},
      {"any other verb: after it",
       R"(dec=1 niet : Not/d | iedereen : everyone/n/1 | wordt lemma=word : becomes/v f2=w | rijk : rich/a | . : ./!!)",
       "everyone | becomes | not | rich | ."},
      {"geen before a clause-final verb",
       R"(dat : that/2 | hij : he/n/1 | geen : no/t | geld : money/n/4 | uitgeeft lemma=geef : spends/v tp=31 dt=spend | . : ./!!)",
       "that | he | does not | spend | money | ."},
      {"geen before a particle verb that closes its clause stays",
       R"(dat : that/2 | hij : he/n/1 | geen : no/t | geld : money/n/4 | uitgeeft : spends/v + out/p/4 | , : ,/** | zegt : says/v | zij : she/n/3 | . : ./!!)",
       "that | he | no | money | spends+out | , | says | she | ."},
      {"nothing after it", R"(niet : not/d | . : ./!!)", "not | ."},
  });
}

// After "om", the "x" part of "niet" writes "_" and the word takes role "+", so "not" stays before
// "te".
TEST(NegationPass, NietTeAfterOm) {
  ScopedSentence s(R"(om : "in order"/p | het : it/n/4 | niet : not/d + x/d | te : to/p | doen : do/v | . : ./!!)", 1);
  NegationPass();
  EXPECT_EQ(SentenceTexts(), "in order | it | not+_ | to | do | .");
  EXPECT_EQ(RoleAt(3), "+");
}

// A word already in role "+" is skipped, and so is everything on a second run: the description
// after it matches the one after the first run.
TEST(NegationPass, AWordHandledOnceIsNeverHandledAgain) {
  ExpectAfterPass({
      {"role +", R"(hij : he/n/1 | komt lemma=kom : comes/v tp=31 dt=come | niet role=+ : not/d | . : ./!!)",
       "he | comes | not | ."},
  });
  // The pass run twice changes nothing the second time.
  ScopedSentence s(R"(hij : he/n/1 | komt lemma=kom : comes/v tp=31 dt=come | niet : not/d | . : ./!!)", 1);
  NegationPass();
  const std::string once = test::DescribeSentence();
  NegationPass();
  EXPECT_EQ(test::DescribeSentence(), once);
}

// The literal has the 5 named words, kMaxWords - 6 fillers and the full stop, which makes exactly
// kMaxWords. The same words that gain an inserted word under PerfectAuxiliaries are left untouched
// here, with no room to insert one.
TEST(NegationPass, InAFullTableTheNegationIsKeptWhenNoWordCanBeInserted) {
  std::string literal =
      R"(hij : he/n/1 | heeft lemma=hebb : has/v f2=h | gekocht lemma=koop : bought/v | geen : no/t | auto : car/n/1)";
  for (int i = 6; i < kMaxWords; ++i) literal += " | x : y/d";
  literal += " | . : ./!!";
  ScopedSentence s(literal, 1);
  ASSERT_EQ(WordCount, kMaxWords);
  NegationPass();
  EXPECT_EQ(WordCount, kMaxWords);
  EXPECT_EQ(TextsOf(3), "bought");
  EXPECT_EQ(TextsOf(4), "no");
}

// "snel" becomes "fast" before a noun and "quickly" before a verb or an empty adverb. On its own
// it keeps both readings, with "quickly" first. "die" becomes "the" before a noun, while before a
// verb both readings stay.
TEST(NegationPass, AdjectiveOrAdverbAndArticleReadings) {
  struct Case {
    const char* literal;
    const char* firstWord;  // TextsOf(1) after the pass
  } cases[] = {
      {R"(snel : fast/a ; quickly/d | auto : car/n/1 | . : ./!!)", "fast"},
      {R"(snel : fast/a ; quickly/d | rijdt : drives/v | . : ./!!)", "quickly"},
      {R"(snel : fast/a ; quickly/d | . : ./!!)", "quickly ; fast"},
      {R"(snel : fast/a ; quickly/d | "" : */d | . : ./!!)", "quickly"},
      {R"(die : that/n/1 ; the/t | man : man/n/1 | . : ./!!)", "the"},
      {R"(die : that/n/1 ; the/t | komt : comes/v | . : ./!!)", "that ; the"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    NegationPass();
    EXPECT_EQ(TextsOf(1), c.firstWord);
  }
}

// Of readings f2=h and f2=H, only the H reading stays. When both readings are auxiliaries (h and
// s), both are kept.
TEST(NegationPass, AMainVerbReadingBeatsAnAuxiliaryReading) {
  {
    ScopedSentence s(R"(hij : he/n/1 | heeft lemma=hebb : has/v f2=h ; has/v f2=H | . : ./!!)", 1);
    NegationPass();
    EXPECT_EQ(ReadingCountAt(2), 1);
    EXPECT_EQ(PartAt(2, 1).AuxiliaryKind(), 'H');
  }
  // Only auxiliary readings: nothing to choose.
  ScopedSentence s(R"(hij : he/n/1 | heeft lemma=hebb : has/v f2=h ; has/v f2=s | . : ./!!)", 1);
  NegationPass();
  EXPECT_EQ(ReadingCountAt(2), 2);
}

// "is", or "te zijn", moves in front of the adjective only when the adjective follows "die" or
// "om" and "van" follows the verb. After "hij", or with no "van", the order stays as it is.
TEST(NegationPass, ZijnComesBeforeAPredicativeAdjectiveBeforeVan) {
  ExpectAfterPass({
      {"after die",
       R"(die : who/2 | duidelijk : clear/a | is lemma=zijn : is/v | van : of/p | belang : importance/n/4 | . : ./!!)",
       "who | is | clear | of | importance | ."},
      {"te zijn",
       R"(om : to/p | duidelijk : clear/a | te : to/p | zijn lemma=zijn : be/v | van : of/p | x : y/n | . : ./!!)",
       "to | to | be | clear | of | y | ."},
      {"no van", R"(die : who/2 | duidelijk : clear/a | is lemma=zijn : is/v | . : ./!!)", "who | clear | is | ."},
      {"not at a phrase start",
       R"(hij : he/n/1 | duidelijk : clear/a | is lemma=zijn : is/v | van : of/p | x : y/n | . : ./!!)",
       "he | clear | is | of | y | ."},
  });
}

// A reading without f4 is kept over duplicate readings with f4=1 or f4=4, and the different
// singular reading stays too. If only f4 readings exist, both remain.
TEST(NegationPass, ADictionaryPluralIsPreferredToAMadeOne) {
  {
    ScopedSentence s(R"(boeken : books/n/2 f4=1 ; books/n/2 ; book/n/1 ; books/n/2 f4=4 | . : ./!!)", 1);
    NegationPass();
    EXPECT_EQ(test::DescribeWord(1), "boeken : books/n/2 ; book/n/1");
  }
  ScopedSentence t(R"(boeken : books/n/2 f4=1 ; books/n/2 f4=4 | . : ./!!)", 1);
  NegationPass();
  EXPECT_EQ(ReadingCountAt(1), 2);
}

// True only when the verb's sole extra part is a class-4 particle and a full stop, comma or
// subordinator follows it. Each of these gives false: a class-3 particle, a further part after the
// particle, no particle, any word after the verb, an unknown noun, or a src=0 word between the
// noun and the verb.
TEST(ParticleVerbClosesClause, Cases) {
  struct Case {
    const char* literal;  // word 1 is the negation
    bool expected;
  } cases[] = {
      {R"(geen : no/t | geld : money/n | geeft : gives/v + up/p/4 | . : ./!!)", true},
      {R"(geen : no/t | geld : money/n | geeft : gives/v + up/p/4 | , : ,/** | x : y/n | . : ./!!)", true},
      {R"(geen : no/t | geld : money/n | geeft : gives/v + up/p/4 | omdat : because/2 | x : y/n | . : ./!!)", true},
      {R"(geen : no/t | geld : money/n | geeft : gives/v + up/p/4 | x : y/n | . : ./!!)", false},
      {R"(geen : no/t | geld : money/n | geeft : gives/v + up/p/3 | . : ./!!)", false},
      {R"(geen : no/t | geld : money/n | geeft : gives/v + up/p/4 + x/d | . : ./!!)", false},
      {R"(geen : no/t | geld : money/n | geeft : gives/v | . : ./!!)", false},
      {R"(geen : no/t | geld src=0 : geld | geeft : gives/v + up/p/4 | . : ./!!)", false},
      {R"(geen : no/t | geld : money/n | zomaar src=0 : zomaar | geeft : gives/v + up/p/4 | . : ./!!)", false},
      {R"(geen : no/t | geld : money/n | . : ./!!)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    EXPECT_EQ(ParticleVerbClosesClause(1), c.expected);
  }
}

}  // namespace
}  // namespace zr
