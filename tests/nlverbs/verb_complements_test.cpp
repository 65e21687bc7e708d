// Verb complements and clause verb forms on hand-built Dutch-to-English
// sentences: the om ... te and posture-verb infinitives, the place of a verb
// whose subject follows a comma, the passives with worden, werden and zijn,
// "zij" after the verb, and the fallback to the auxiliary group.
#include "core/nl_en/verb_complements.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/range_error.h"
#include "core/model/word_table.h"
#include "tests/nlverbs/sentence_view.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeSentence;
using test::ExpectTexts;
using test::PairOf;
using test::ScopedSentence;
using test::SentenceCase;
using test::SentenceTexts;
using test::TextsOf;

// The rules on the clause's last word (the word before the full stop).
void VerbComplementsOnLastWord(std::initializer_list<SentenceCase> cases) {
  // The limit is exclusive, which the range test below shows. With eight words, start is 7 (lezen)
  // and limit is 8, so the rules start only from the clause's last word before the full stop.
  ExpectTexts(cases, [] { VerbComplementRules(0, 0, static_cast<std::int16_t>(WordCount - 1), WordCount); });
}

void VerbComplementsOverAll(std::initializer_list<SentenceCase> cases) {
  // The range runs from word 1 up to WordCount exclusive, so every word but the full stop can
  // start a rule.
  ExpectTexts(cases, [] { VerbComplementRules(0, 0, 1, WordCount); });
}

void ClauseVerbFormsOverAll(std::initializer_list<SentenceCase> cases) {
  // The same whole-clause range as above, for the clause verb form rules.
  ExpectTexts(cases, [] { ClauseVerbFormRules(0, 0, 1, WordCount); });
}

// The Role of the first word with the form.
std::string RoleOfForm(std::string_view form) {
  // Only the first word with the form is returned, so a later duplicate form is never seen. The
  // fallback text differs from every role these tests expect.
  for (std::int16_t w = 1; w <= WordCount; ++w) {
    if (FormAt(w) == form) return RoleAt(w).str();
  }
  return "(no such word)";
}

// ---- VerbComplementRules ----------------------------------------------------------

TEST(VerbComplementRules, TeInfinitives) {
  // When om drops out, its "in order" is written "*" in the expected texts, and te with its verb
  // moves in front of the object. A comma between om and te keeps "in order".
  VerbComplementsOnLastWord({
      {"om drops out and te with its verb follow it",
       "hij : he/n/1 | komt : comes/v | om : \"in order\"/2 | het : the/t | boek : book/n/4 | te : to/1 | "
       "lezen role=i : read/v | . : ./!!",
       "he | comes | * | to | read | the | book | ."},
      {"a te-infinitive marked z",
       "hij : he/n/1 | komt : comes/v | om : \"in order\"/2 | het : the/t | "
       "boek : book/n/4 | te : to/1 | lezen role=z : read/v | . : ./!!",
       "he | comes | * | to | read | the | book | ."},
      {"om right before te",
       "hij : he/n/1 | komt : comes/v | om : \"in order\"/2 | te : to/1 | "
       "lezen role=i : read/v | . : ./!!",
       "he | comes | * | to | read | ."},
      {"a comma that ends the group",
       "hij : he/n/1 | komt : comes/v | om : \"in order\"/2 | , : ,/, | "
       "te : to/1 | lezen role=i : read/v | . : ./!!",
       "he | comes | in order | , | to | read | ."},
      {"a verb before te ends the walk",
       "om : \"in order\"/2 | hij : he/n/1 | zegt : says/v | te : to/1 | "
       "komen role=i : come/v | . : ./!!",
       "in order | he | says | to | come | ."},
      {"liggen te: the -ing form",
       "hij : he/n/1 | ligt lemma=ligg : lies/v | te : to/1 | "
       "slapen role=i : sleep/v ; rest/v | . : ./!!",
       "he | lies | * | sleeping | ."},
      {"zitten te", "hij : he/n/1 | zit lemma=zitt : sits/v | te : to/1 | lezen role=i : read/v | . : ./!!",
       "he | sits | * | reading | ."},
      {"a past stem of its own", "hij : he/n/1 | zat lemma=zat : sat/v | te : to/1 | lezen role=i : read/v | . : ./!!",
       "he | sat | * | reading | ."},
      {"staan te keeps te",
       "hij : he/n/1 | staat lemma=sta : stands/v | te : to/1 | wachten role=i : wait/v | . "
       ": ./!!",
       "he | stands | to | wait | ."},
      {"no te before it", "hij : he/n/1 | ligt lemma=ligg : lies/v | slapen role=i : sleep/v | . : ./!!",
       "he | lies | sleep | ."},
  });
}

// The capitalized verb readings become "Sleeping ; Resting" and keep the capital. The noun reading
// "slaap" is left as it is.
TEST(VerbComplementRules, TheIngFormReachesEveryVerbReading) {
  ScopedSentence s(
      "hij : he/n/1 | ligt lemma=ligg : lies/v | te : to/1 | dec=1 slapen role=i : Sleep/v ; "
      "rest/v ; slaap/n | . : ./!!",
      1);
  // Starting at word 3 (te) still reaches the infinitive at word 4 and changes all of its verb
  // readings.
  VerbComplementRules(0, 0, 3, WordCount);
  EXPECT_EQ(TextsOf(4), "Sleeping ; Resting ; slaap");
  // te is not split into further readings by the rule.
  EXPECT_EQ(ReadingCountAt(3), 1);
}

TEST(VerbComplementRules, NothingIsVisitedOutsideTheRange) {
  const char* literal =
      "hij : he/n/1 | komt : comes/v | om : \"in order\"/2 | het : the/t | boek : book/n/4 | te : to/1 | "
      "lezen role=i : read/v | . : ./!!";
  // A start equal to the limit ({7,7}) and a start above it ({8,7}, {5,1}) must leave the whole
  // sentence unchanged, so neither visits any word.
  for (const auto& [start, limit] : {std::pair{7, 7}, std::pair{8, 7}, std::pair{5, 1}}) {
    SCOPED_TRACE(std::to_string(start) + ".." + std::to_string(limit));
    ScopedSentence s(literal, 1);
    const std::string before = DescribeSentence();
    VerbComplementRules(0, 0, static_cast<std::int16_t>(start), static_cast<std::int16_t>(limit));
    EXPECT_EQ(DescribeSentence(), before);
  }
}

TEST(VerbComplementRules, UnknownWordsAreSkipped) {
  // With src=0 on lezen, the whole description must stay the same, so om and te are not rewritten
  // either.
  ScopedSentence s("om : \"in order\"/2 | te : to/1 | lezen src=0 role=i : lezen/v | . : ./!!", 1);
  const std::string before = DescribeSentence();
  VerbComplementRules(0, 0, 1, WordCount);
  EXPECT_EQ(DescribeSentence(), before);
}

TEST(VerbComplementRules, APassiveParticipleBesideWordenIsLeftToTheVerbForms) {
  for (const char* literal : {
           "het : it/n/4 | wordt lemma=word : is/v f2=w | gedaan : done/v f3=G | . : ./!!",
           "het : it/n/4 | gedaan : done/v f3=G | wordt lemma=word : is/v f2=w | . : ./!!",
           "om : \"in order\"/2 | gedaan : done/v f3=G | te : to/1 | worden lemma=word : become/v f2=w | x : x/d | "
           ". : ./!!",
       }) {
    SCOPED_TRACE(literal);
    ScopedSentence s(literal, 1);
    // The participle is word 2 in the first and third literals and word 3 in the second. The rules
    // start at it, and only that word's description is compared.
    const std::int16_t participle = FormAt(2) == "gedaan" ? 2 : 3;
    const std::string before = test::DescribeWord(participle);
    VerbComplementRules(0, 0, participle, WordCount);
    EXPECT_EQ(test::DescribeWord(participle), before);
  }
}

TEST(VerbComplementRules, AnAdjectiveOrVerbClosingTheClauseAfterAnAuxiliaryIsTheVerb) {
  const char* literal = "het : it/n/4 | is lemma=zijn : is/v f2=s | gesloten : closed/a ; closed/v f3=g | . : ./!!";
  {
    ScopedSentence s(literal, 1);
    // The sentence has four words, so limit 4 makes gesloten the last word in range. Its adjective
    // reading is dropped, leaving the single "v" reading.
    VerbComplementRules(0, 0, 1, 4);
    EXPECT_EQ(ReadingCountAt(3), 1);
    EXPECT_EQ(GrammarCodeAt(3, 1), "v");
  }
  {
    // Not the clause's last word: both readings stay.
    ScopedSentence s(literal, 1);
    // Limit 5 reaches past the full stop, so gesloten is not the clause's last word and keeps both
    // readings.
    VerbComplementRules(0, 0, 1, 5);
    EXPECT_EQ(ReadingCountAt(3), 2);
  }
}

TEST(VerbComplementRules, AVerbWhoseSubjectFollowsTheCommaGoesBehindIt) {
  // The verb after the comma moves behind its subject and is inflected ("call" becomes "called").
  // Without the comma it stays in place but is still inflected.
  VerbComplementsOverAll({
      {"after a quotation", "ja : yes/d | , : ,/, | riep : call/v sem=22 | de : the/t | man : man/n/1 | . : ./!!",
       "yes | , | the | man | called | ."},
      // A plural past form finds no subject before it and looks after it;
      // that walk takes coordinated subjects along.
      {"a plural form after its subject",
       "ja : yes/d | , : ,/, | riepen : call/v sem=42 | de : the/t | "
       "man : man/n/1 | . : ./!!",
       "yes | , | the | man | called | ."},
      {"a coordinated subject",
       "ja : yes/d | , : ,/, | riepen : call/v sem=42 | de : the/t | man : man/n/1 | "
       "en : and/c | de : the/t | vrouw : woman/n/3 | . : ./!!",
       "yes | , | the | man | and | the | woman | called | ."},
      {"no comma before the verb", "ja : yes/d | riep : call/v sem=22 | de : the/t | man : man/n/1 | . : ./!!",
       "yes | called | the | man | ."},
  });
}

TEST(HasPlainVerbReading, LooksAtEveryReadingsPartK) {
  // Word 1 has "puts/v f2=h" and a second reading "put/d + on/v", so only part 2 of the second
  // reading is a plain verb. The f2=h code rules out part 1, as it also does for heeft.
  ScopedSentence s("zet : puts/v f2=h ; put/d + on/v | heeft : has/v f2=h | . : ./!!", 1);
  EXPECT_FALSE(HasPlainVerbReading(1, 1));
  EXPECT_TRUE(HasPlainVerbReading(1, 2));
  EXPECT_FALSE(HasPlainVerbReading(1, 3));
  EXPECT_FALSE(HasPlainVerbReading(2, 1));
  // Word 9 lies outside the sentence and simply gives false. Part 9 is out of range for word 1 and
  // throws RangeError.
  EXPECT_FALSE(HasPlainVerbReading(9, 1));
  EXPECT_THROW(HasPlainVerbReading(1, 9), RangeError);
}

// ---- ClauseVerbFormRules -------------------------------------------------------------

TEST(ClauseVerbFormRules, ZijAfterTheVerbIsShe) {
  // Pairs a literal with the text expected on zij (word 3) after the rules ran.
  struct Case {
    const char* literal;
    const char* zij;
  };
  for (const Case& c : {
           Case{"toen : then/d | kwam : came/v | zij : they/n/2 ; she/n/3 | . : ./!!", "she"},
           Case{"toen : then/d | kwam : came/v | dec=1 zij : They/n/2 ; She/n/3 | . : ./!!", "She"},
           // One reading: its text stays; the verb still gets its pair.
           Case{"toen : then/d | kwam : came/v | zij : they/n/2 | . : ./!!", "they"},
           Case{"toen : then/d | kwam : came/v | zij : She/n/3 ; they/n/2 | . : ./!!", "She"},
       }) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal, 1);
    ClauseVerbFormRules(0, 0, 1, WordCount);
    EXPECT_EQ(TextsOf(3), c.zij);
    // The class code follows the chosen reading: "2" for they and "3" for she.
    EXPECT_EQ(ClassCodeAt(3, 1), std::string(c.zij) == "they" ? "2" : "3");
    // kwam gets a single (tense, person) pair of '0' and '3', shown as "03/1", and its role
    // becomes "+".
    EXPECT_EQ(PairOf(2, 1), "03/1");
    EXPECT_EQ(RoleAt(2), "+");
  }
}

TEST(ClauseVerbFormRules, ZijNeedsAPlainOrFutureVerb) {
  for (const char* literal : {
           "toen : then/d | is : is/v f2=s | zij : they/n/2 ; she/n/3 | . : ./!!",
           "kwam : came/v | zij : they/n/2 ; she/n/3",  // zij is the clause's last word
       }) {
    SCOPED_TRACE(literal);
    ScopedSentence s(literal, 1);
    // In the first literal the verb is "is" with f2=s. In the second the verb is word 1 and zij is
    // the last word, with no full stop. Neither rewrites zij nor gives the verb a pair: "__/0"
    // means a blank pair and no pair counted.
    const std::int16_t verb = FormAt(1) == "kwam" ? 1 : 2;
    ClauseVerbFormRules(0, 0, 1, WordCount);
    EXPECT_EQ(TextsOf(verb + 1), "they ; she");
    EXPECT_EQ(PairOf(verb, 1), "__/0");
  }
  // The f3=f reading lets zij become "she" even though the verb also carries f2=s.
  ScopedSentence s("toen : then/d | is : \"will come\"/v f2=s f3=f | zij : they/n/2 ; she/n/3 | . : ./!!", 1);
  ClauseVerbFormRules(0, 0, 1, WordCount);
  EXPECT_EQ(TextsOf(3), "she");
}

TEST(ClauseVerbFormRules, PassivesWithAModalBecomeBePlusParticiple) {
  // With a modal and worden, the words are moved to "must be painted". After "te", the "to" stays
  // in front of "be". A modal after zijn moves nothing and inflects nothing.
  ClauseVerbFormsOverAll({
      {"modal and worden after the participle",
       "het : it/n/4 | geverfd : paint/v f3=g | moet : must/v f2=m | worden : become/v | . : ./!!",
       "it | must | be | painted | ."},
      {"modal before the participle",
       "het : it/n/4 | moet : must/v f2=m | geverfd : paint/v f3=g | "
       "worden : become/v | . : ./!!",
       "it | must | be | painted | ."},
      {"modal before te worden",
       "het : it/n/4 | moet : must/v f2=m | geverfd : paint/v f3=g | te : to/1 | "
       "worden : become/v | . : ./!!",
       "it | must | to | be | painted | ."},
      {"a modal after zijn: no moves",
       "het : it/n/4 | geverfd : paint/v f3=g | zijn : be/v | moet : must/v f2=m | . : ./!!",
       "it | paint | be | must | ."},
  });
}

TEST(ClauseVerbFormRules, PassiveCodesAndForms) {
  {
    // worden: the participle part becomes "w"; "be" passes as an adverbial.
    ScopedSentence s(
        "het : it/n/4 | geverfd : paint/v f3=g ; paint/v f3=g | moet : must/v f2=m | "
        "worden : become/v ; get/v | . : ./!!",
        1);
    // After the moves the word order is it, must, be, painted, so word 4 is the participle and
    // word 3 is the former worden.
    ClauseVerbFormRules(0, 0, 1, WordCount);
    EXPECT_EQ(GrammarCodeAt(4, 1), "w");
    // The be word's current and original codes are both one NUL character. They are compared as a
    // one-byte view because a plain "" literal would have length zero.
    EXPECT_EQ(GrammarCodeAt(3, 1).view(), std::string_view("\0", 1));
    EXPECT_EQ(PartAt(3, 1).OriginalGrammarCode.view(), std::string_view("\0", 1));
    // The former worden keeps one reading; its second reading, "get", is gone.
    EXPECT_EQ(ReadingCountAt(3), 1);
    EXPECT_EQ(TextsOf(4), "painted ; painted");
    EXPECT_EQ(RoleAt(4), "+");
  }
  {
    // zijn: the participle part becomes "s"; a modal makes it its
    // infinitive.
    ScopedSentence s("het : it/n/4 | moet : must/v f2=m | geverfd : paint/v f3=g | zijn : be/v | . : ./!!", 1);
    ClauseVerbFormRules(0, 0, 1, WordCount);
    // With zijn, the participle keeps its base form "paint" after "be", its code becomes "s" and
    // its role "m".
    EXPECT_EQ(SentenceTexts(), "it | must | be | paint | .");
    EXPECT_EQ(GrammarCodeAt(4, 1), "s");
    EXPECT_EQ(RoleAt(4), "m");
  }
  {
    // A verb whose perfect takes zijn has no passive: "moet gereisd zijn"
    // is the perfect "must have traveled", not "must be travel".
    ScopedSentence s("hij : he/n/1 | moet : must/v f2=m | gereisd : travel/v f2=S f3=g | zijn : be/v f2=s | . : ./!!",
                     1);
    ClauseVerbFormRules(0, 0, 1, WordCount);
    // f2=S on gereisd keeps its code "v" and brings in "have" with the past form, instead of the
    // passive.
    EXPECT_EQ(GrammarCodeAt(3, 1), "v");
    EXPECT_EQ(SentenceTexts(), "he | must | have | traveled | .");
  }
}

TEST(ClauseVerbFormRules, AParticipleWithoutAuxiliaryIsAnEnglishPastParticiple) {
  // With no auxiliary, a participle takes the English past form only where the cases say so. After
  // te, or after a part such as "in order+to", it stays the base form.
  ClauseVerbFormsOverAll({
      {"ge- participle", "het : the/t | geverfd : paint/v f3=g | huis : house/n/4 | . : ./!!",
       "the | painted | house | ."},
      {"participle without ge- of a participle form",
       "het : the/t | bewerkt fc=2,5,0,0,0 : process/v f3=G | huis : house/n/4 | . : ./!!",
       "the | processed | house | ."},
      {"the fifth form alone, a t form and a present form",
       "het : the/t | bewerkt fc=1,2,3,4,5 : process/v f3=G | huis : house/n/4 | . : ./!!",
       "the | process | house | ."},
      {"without a participle form", "het : the/t | bewerkt fc=2,0,0,0,0 : process/v f3=G | huis : house/n/4 | . : ./!!",
       "the | process | house | ."},
      {"an -en form that is no participle", "het : the/t | gelopen : walk/v f3=G sem=43 | huis : house/n/4 | . : ./!!",
       "the | walk | house | ."},
      {"an -en participle",
       "het : the/t | gelopen fc=5,0,0,0,0 : walk/v f3=G sem=43 f4=\\x40 | huis : house/n/4 | . "
       ": ./!!",
       "the | walked | house | ."},
      {"after te", "om : \"in order\"/2 | te : to/1 | geverfd : paint/v f3=g | . : ./!!", "in order | to | paint | ."},
      {"after an infinitive marker part", "om : \"in order\"/2 + to/1 | geverfd : paint/v f3=g | . : ./!!",
       "in order+to | paint | ."},
      {"no participle", "het : the/t | verf : paint/v | huis : house/n/4 | . : ./!!", "the | paint | house | ."},
  });
}

TEST(ClauseVerbFormRules, AParticipleTakesItsAuxiliaryGroup) {
  // Whether the auxiliary comes before or after the participle, the output is "has worked".
  ClauseVerbFormsOverAll({
      {"auxiliary before the participle",
       "hij : he/n/1 | heeft lemma=hebb : has/v f2=h | gewerkt : work/v f3=g | . : ./!!", "he | has | worked | ."},
      {"auxiliary after the participle",
       "dat : that/2 | hij : he/n/1 | gewerkt : work/v f3=g | heeft lemma=hebb : has/v f2=h | . : ./!!",
       "that | he | has | worked | ."},
  });
  ScopedSentence s("hij : he/n/1 | heeft lemma=hebb : has/v f2=h | gewerkt : work/v f3=g | . : ./!!", 1);
  ClauseVerbFormRules(0, 0, 1, WordCount);
  // The auxiliary is marked "u" and the participle "+", the same handled mark used elsewhere in
  // these tests.
  EXPECT_EQ(RoleAt(2), "u");
  EXPECT_EQ(RoleAt(3), "+");
}

TEST(ClauseVerbFormRules, AnAuxiliaryBeforeTheParticipleAndEnServesBothVerbs) {
  struct Case {
    const char* conjunction;
    const char* roleOfHeeft;
    const char* roleOfIs;
  };
  // With "en" the auxiliary after it is not sought: it belongs to the second
  // verb. Another conjunction is stepped over by the search.
  for (const Case& c : {Case{"en : and/c", "u", "+"}, Case{"maar : but/c", "", "u"}}) {
    SCOPED_TRACE(c.conjunction);
    ScopedSentence s(std::string("hij : he/n/1 | heeft lemma=hebb : has/v f2=h | gewerkt : work/v f3=g | ") +
                         c.conjunction + " | is lemma=zijn : is/v f2=s | moe : tired/a | . : ./!!",
                     1);
    // The rules start at gewerkt (word 3). With en, heeft takes "u" and "is" takes "+". With maar,
    // heeft keeps an empty role and "is", found past the conjunction, takes "u".
    ClauseVerbFormRules(0, 0, 3, WordCount);
    // The group's moves may put the words elsewhere.
    EXPECT_EQ(RoleOfForm("heeft"), c.roleOfHeeft);
    EXPECT_EQ(RoleOfForm("is"), c.roleOfIs);
  }
}

TEST(ClauseVerbFormRules, AfterWerdenTheParticipleIsAnInfinitive) {
  ScopedSentence s("het : it/n/4 | geverfd : paint/v f3=g ; painted/v f3=g | werden : became/v | . : ./!!", 1);
  // After werden there are no auxiliary moves. The participle is marked instead: its code becomes
  // "w" and its pair count is zero.
  ClauseVerbFormRules(0, 0, 1, WordCount);
  EXPECT_EQ(PairOf(2, 1), "00/0");
  EXPECT_EQ(GrammarCodeAt(2, 1), "w");
  // Every reading of the participle gets tense '0' and person '0', not only the first one.
  for (TReading* r = FirstReadingOf(2); r != nullptr; r = r->Next) {
    EXPECT_EQ(r->Parts[1].TensePairs[1].Tense, '0');
    EXPECT_EQ(r->Parts[1].TensePairs[1].Person, '0');
  }
}

TEST(ClauseVerbFormRules, AHandledWordIsNotHandledAgain) {
  ScopedSentence s("het : the/t | geverfd : paint/v f3=g | huis : house/n/4 | . : ./!!", 1);
  ClauseVerbFormRules(0, 0, 1, WordCount);
  // The first pass marks geverfd "+" and inflects it.
  EXPECT_EQ(RoleAt(2), "+");
  // Back to the base form: a second pass that handled the word again would
  // inflect it again.
  FirstReadingOf(2)->Parts[1].Text = "paint";
  // Both the full-range pass and the pass over 2..3 must skip the "+" word. Otherwise the reset
  // text "paint" would become "painted" again.
  ClauseVerbFormRules(0, 0, 1, WordCount);
  ClauseVerbFormRules(0, 0, 2, 3);
  EXPECT_EQ(TextsOf(2), "paint");
}

TEST(ClauseVerbFormRules, OnlyOnePartOfAWordIsHandled) {
  ScopedSentence s("het : the/t | geverfd : paint/v f3=g + paint/v f3=g | huis : house/n/4 | . : ./!!", 1);
  ClauseVerbFormRules(0, 0, 1, WordCount);
  // Both parts are participle verb parts, but only one of them changes, here the second
  // ("paint+painted").
  EXPECT_EQ(SentenceTexts(), "the | paint+painted | house | .");
}

TEST(ClauseVerbFormRules, WordsAreLeftAloneOutsideTheRangeOrWhenNotVerbs) {
  // These four literals each leave the sentence unchanged: a word already marked "u", an unknown
  // word (src=0), an adjective reading, and a word marked "m" followed by "dat".
  for (const char* literal : {
           "het : the/t | geverfd role=u : paint/v f3=g | huis : house/n/4 | . : ./!!",
           "het : the/t | geverfd src=0 : paint/v f3=g | huis : house/n/4 | . : ./!!",
           "het : the/t | geverfd : paint/a f3=g | huis : house/n/4 | . : ./!!",
           "het : the/t | geverfd role=m : paint/v f3=g | dat : that/2 | . : ./!!",
       }) {
    SCOPED_TRACE(literal);
    ScopedSentence s(literal, 1);
    const std::string before = DescribeSentence();
    ClauseVerbFormRules(0, 0, 1, WordCount);
    EXPECT_EQ(DescribeSentence(), before);
  }
  ScopedSentence s("het : the/t | geverfd : paint/v f3=g | huis : house/n/4 | . : ./!!", 1);
  const std::string before = DescribeSentence();
  // The range 3..3 is empty and 3..2 is reversed, so neither pass reaches geverfd at word 2.
  ClauseVerbFormRules(0, 0, 3, 3);
  ClauseVerbFormRules(0, 0, 3, 2);
  EXPECT_EQ(DescribeSentence(), before);
}

}  // namespace
}  // namespace zr
