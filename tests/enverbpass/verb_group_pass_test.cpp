// The English verb-group pass on hand-built sentences: the "to" rule, the
// relative rules, the noun-group walk with its case numbers and Dutch noun
// and adjective forms, the participle sweep and the appending of endings.
#include "core/en_nl/verb_group_pass.h"

#include <gtest/gtest.h>

#include <string>

#include "core/en_nl/rule_notation.h"
#include "core/model/reading_tests.h"
#include "core/model/word_table.h"
#include "tests/dutchforms/forms_fixture.h"
#include "tests/enverbpass/pass_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;

class VerbGroupPass : public test::PassTest {};

// ---- Step 1: the "to" rule ----------------------------------------------------------------

TEST_F(VerbGroupPass, NounToVerbReadsMoet) {
  struct Case {
    const char* literal;
    int to;  // the word "to"
    bool must;
  };
  const Case cases[] = {
      {"man mark=o : man/n/1 | to : naar/p | go : ga/v/0 | . : ./!!", 2, true},
      {"plan nm=n : plan/n/4 | to : naar/p | go : ga/v/0 | . : ./!!", 2, true},
      // Neither a person nor a noun-marked word.
      {"plan : plan/n/4 | to : naar/p | go : ga/v/0 | . : ./!!", 2, false},
      // A verb earlier in the sentence: "to" is left.
      {"he : hij/n/1 | sees : zie/v/0 | man mark=o : man/n/1 | to : naar/p | go : ga/v/0 | . : ./!!", 4, false},
      // The verb's readings do not agree with its first.
      {"man mark=o : man/n/1 | to : naar/p | go : ga/v/0 ; gang/n/1 | . : ./!!", 2, false},
      // Too short: no word after "to" but the full stop.
      {"man mark=o : man/n/1 | to : naar/p | . : ./!!", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    ToMustRule();
    const TTranslationPart& p = PartAt(c.to, 1);
    if (!c.must) {
      EXPECT_EQ(FormAt(c.to), "to");
      EXPECT_EQ(p.Text, "naar");
      continue;
    }
    EXPECT_EQ(FormAt(c.to), "must");
    EXPECT_EQ(p.GrammarCode, "v");
    EXPECT_EQ(p.AuxiliaryKind(), 'm');
    EXPECT_EQ(p.Text, "moet");
    EXPECT_EQ(p.EntryCode1, "01");
    EXPECT_EQ(p.EntryCode2, std::string_view("\x02\x8B", 2));
    EXPECT_EQ(p.NounFeature(), 'H');
  }
}

TEST_F(VerbGroupPass, TheToRuleChangesOnlyTheFirstReading) {
  ScopedSentence s("man mark=o : man/n/1 | to : naar/p ; te/1 | go : ga/v/0 | . : ./!!");
  ToMustRule();
  EXPECT_EQ(Texts(2), "moet ; te");
}

// ---- Step 3: relative rules ----------------------------------------------------------------

TEST_F(VerbGroupPass, RelativeRulesChooseReadings) {
  struct Case {
    const char* literal;
    int word;
    const char* texts;  // the word's readings afterwards
  };
  const Case cases[] = {
      // "that" as the first word is no conjunction and no relative.
      {"that : dat6/6 ; datr/r ; data/a | is : is/v | . : ./!!", 1, "data"},
      // No singular noun phrase after "that": no determiner.
      {"i : ik/n/5 | know : weet/v/0 | that : dat6/6 ; data/a | he : hij/n/1 | . : ./!!", 3, "dat6"},
      // A noun phrase opening the sentence before "that": no conjunction.
      {"man : man/n/1 | that : dat6/6 ; datr/r | walks : loopt/v/\\  | . : ./!!", 2, "datr"},
      // A verbal word after "that" (looked ahead past an adverb).
      {"he : hij/n/1 | sees : ziet/v/\\  | house : huis/n/4 | that : dat6/6 ; datr/r ; data/a | "
       "often : vaak/d | stands : staat/4v | . : ./!!",
       4, "datr"},
      // After a preposition "that" is a pronoun or a determiner.
      {"the : de/t | book : boek/n/4 | of : van/p | that : dat6/6 ; datr/r ; data/a | man : man/n/1 | . : ./!!", 4,
       "data"},
      // "who" after a noun is the relative, elsewhere the question word.
      {"the : de/t | man : man/n/1 | who : wie/n/1 ; die/r | walks : loopt/v/\\  | . : ./!!", 3, "die"},
      {"who : wie/n/1 ; die/r | walks : loopt/v/\\  | ? : ?/!!", 1, "wie"},
      // A word that is a noun or a verb keeps its verb reading when no
      // other verb is in the sentence, and both otherwise.
      {"stop : halte/n/3 ; stop/v/0 | . : ./!!", 1, "stop"},
      {"he : hij/n/1 | sees : ziet/v/\\  | the : de/t | stop : halte/n/3 ; stop/v/0 | . : ./!!", 4, "halte ; stop"},
      {"the : de/t | stop : halte/n/3 ; stop/v/0 | which : welk/v | . : ./!!", 2, "stop"},
      // A word with one reading is left alone.
      {"that : dat6/6 | is : is/v | . : ./!!", 1, "dat6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EnglishRelativeRules();
    EXPECT_EQ(Texts(c.word), c.texts);
  }
}

TEST_F(VerbGroupPass, AfterThatIsOneAdverb) {
  ScopedSentence s("dec=1 after : na/p ; nadat/2 | that : dat6/6 ; data/a | . : ./!!");
  EnglishRelativeRules();
  EXPECT_EQ(Texts(1), std::string("Daarna"));
  EXPECT_EQ(Texts(2), "*");
  EXPECT_EQ(GrammarCodeAt(1, 1), kNulCode);
  EXPECT_EQ(GrammarCodeAt(2, 1), kNulCode);
}

// ---- Step 4: the noun-group walk -------------------------------------------------------------

TEST_F(VerbGroupPass, CaseNumbersOfNounGroups) {
  struct Case {
    const char* literal;
    int word;
    char caseNumber;
  };
  const Case cases[] = {
      {"the : de/t | man : man/n/1 | walks : loopt/v/\\  | . : ./!!", 2, '1'},
      // After a preposition the group takes its case digit.
      {"he : hij/n/1 | sat : zat/v/3 | with : met/p/3 | the : de/t | dog : hond/n/1 | . : ./!!", 5, '3'},
      // A case-raising preposition inside a group gives case 2 to its noun
      // and the group's case back after it ("and" goes on).
      {"the : de/t | roof : dak/n/4 | of : van/p/6 e1=0 | the : de/t | house : huis/n/4 | and : en/c | "
       "the : de/t | garden : tuin/n/1 | . : ./!!",
       2, '1'},
      {"the : de/t | roof : dak/n/4 | of : van/p/6 e1=0 | the : de/t | house : huis/n/4 | and : en/c | "
       "the : de/t | garden : tuin/n/1 | . : ./!!",
       5, '2'},
      {"the : de/t | roof : dak/n/4 | of : van/p/6 e1=0 | the : de/t | house : huis/n/4 | and : en/c | "
       "the : de/t | garden : tuin/n/1 | . : ./!!",
       8, '1'},
      // Case 7 is 3 for a person, 4 for a thing.
      {"he : hij/n/1 | gives : geeft/v/\\  | it : het/n/4 | to : aan/p/7 | the : de/t | man mark=o : man/n/1 | "
       ". : ./!!",
       6, '3'},
      {"he : hij/n/1 | goes : gaat/v/\\  | to : naar/p/7 | the : de/t | house : huis/n/4 | . : ./!!", 5, '4'},
      // A preposition whose next word opens no phrase leaves case 1.
      {"he : hij/n/1 | sat : zat/v/3 | with : met/p/3 | , : ,/** | dogs : honden/n/2 | . : ./!!", 5, '1'},
      // Subject pronouns after a preposition, and "you" after "before".
      {"he : hij/n/1 | sat : zat/v/3 | with : met/p/3 | they : zij/n/2 | . : ./!!", 4, '1'},
      {"he : hij/n/1 | sat : zat/v/3 | before : voor/p/3 | you : jij/n/7 | . : ./!!", 4, '1'},
      {"he : hij/n/1 | sat : zat/v/3 | with : met/p/3 | you : jou/n/7 | . : ./!!", 4, '3'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal + std::string(" word ") + std::to_string(c.word));
    ScopedSentence s(c.literal);
    NounGroupWalk();
    EXPECT_EQ(CaseOf(c.word), c.caseNumber);
  }
}

TEST_F(VerbGroupPass, PartsNoGroupReachedKeepABlankCase) {
  ScopedSentence s("he : hij/n/1 | walks : loopt/v/\\  | . : ./!!");
  VerbGroupBuilt = 1;
  NounGroupWalk();
  EXPECT_EQ(CaseOf(1), '1');
  EXPECT_EQ(CaseOf(2), ' ');
  EXPECT_EQ(VerbGroupBuilt, 0);
}

TEST_F(VerbGroupPass, NounsAndAdjectivesGetTheirDutchForms) {
  struct Case {
    const char* literal;
    const char* words;  // part 1 texts afterwards
  };
  const Case cases[] = {
      {"the : de/t | houses : huis/n/2 f3=D " E2_HUIS " | . : ./!!", "de | huizen | ."},
      {"the : de/t | big : groot/a " E2_GROOT " | man : man/n/1 | . : ./!!", "de | grote | man | ."},
      // Typed in all capitals, the ending is in capitals too.
      {"the : de/t | dec=2 big : GROOT/a " E2_GROOT " | man : man/n/1 | . : ./!!", "de | GROTE | man | ."},
      // A trailing quote stays last.
      {"the : de/t | dec=6 big' : groot'/a " E2_GROOT " | man : man/n/1 | . : ./!!", "de | grote' | man | ."},
      // An adjective before a plural pronoun agrees as plural; "both" too.
      {"both : beide/a | men : man/n/2 | . : ./!!", "beide | man | ."},
      // A participle before the noun.
      {"the : de/t | running : lop/r/i e1=01 | man : man/n/1 | . : ./!!", "de | lopende | man | ."},
      // An object pronoun gets its Dutch form.
      {"he : hij/n/1 | sees : ziet/v/\\  | him : hem/n/1 | . : ./!!", "hij | ziet | hem | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    NounGroupWalk();
    EXPECT_EQ(Words(), c.words);
  }
}

TEST_F(VerbGroupPass, AdjectivesAreMarkedWithTheCase) {
  ScopedSentence s("he : hij/n/1 | sat : zat/v/3 | in : in/p/6 | the : de/t | big : groot/a " E2_GROOT
                   " | house : huis/n/4 | . : ./!!");
  NounGroupWalk();
  EXPECT_EQ(CaseOf(5), '6');
  EXPECT_EQ(CaseOf(6), '6');
  EXPECT_EQ(Texts(5), "grote");
}

TEST_F(VerbGroupPass, FurtherNounReadingsAreBuiltAndOthersDropped) {
  // Readings that are no nouns go; a reading of adjective and noun gets
  // both forms.
  ScopedSentence s("the : de/t | houses : huis/n/2 f3=D " E2_HUIS " ; huisvest/v/\\  ; groot/a " E2_GROOT
                   " + huis/n/2 f3=D " E2_HUIS " | . : ./!!");
  NounGroupWalk();
  EXPECT_EQ(Texts(2), "huizen ; grote + huizen");
}

TEST_F(VerbGroupPass, SeveralCopiesTheReadingsRoleIntoItsEntryCode) {
  ScopedSentence s("several : enkele/a | book role=4x : boek/n/4 | . : ./!!");
  NounGroupWalk();
  EXPECT_EQ(PartAt(2, 1).EntryCode1, "4x");

  // Not before a plural.
  ScopedSentence t("several : enkele/a | books role=4x : boek/n/2 | . : ./!!");
  NounGroupWalk();
  EXPECT_EQ(PartAt(2, 1).EntryCode1, "");
}

TEST_F(VerbGroupPass, WhoAfterAPersonBeforeItsVerbReadsWelk) {
  const char* verbs[] = {"walks : loopt/v/\\ ", "often : vaak/d | walks : loopt/v/\\ ", "can : kan/v/0 f2=m"};
  for (const char* verb : verbs) {
    SCOPED_TRACE(verb);
    ScopedSentence s(std::string("the : de/t | woman mark=o : vrouw/n/3 | who : wie/n/1 | ") + verb + " | . : ./!!");
    NounGroupWalk();
    EXPECT_EQ(Texts(3), "welk");
    EXPECT_EQ(ClassCodeAt(3, 1), "3");
    EXPECT_EQ(CaseOf(3), '1');
  }
  // Not after a thing, and not before a noun.
  ScopedSentence t("the : de/t | house : huis/n/4 | who : wie/n/1 | walks : loopt/v/\\  | . : ./!!");
  NounGroupWalk();
  EXPECT_EQ(Texts(3), "wie");
  ScopedSentence u("the : de/t | woman mark=o : vrouw/n/3 | who : wie/n/1 | dogs : honden/n/2 | . : ./!!");
  NounGroupWalk();
  EXPECT_EQ(Texts(3), "wie");
}

TEST_F(VerbGroupPass, NounOrVerbAfterASubject) {
  // Before "to" a word that is a noun or a verb is the verb, unless its
  // verb reading did not agree with the subject; the readings left that are
  // no nouns go when the noun is built.
  struct Case {
    const char* literal;
    const char* texts;  // word 2
  };
  const Case cases[] = {
      {"he : hij/n/1 | walks : wandelingen/n/2 ; loop/v/\\  | to : te/1 | go : ga/v/0 | . : ./!!", "loop"},
      {"he : hij/n/1 | walk : wandeling/n/3 ; loop/v/0 | to : te/1 | go : ga/v/0 | . : ./!!", "wandeling"},
      {"they : zij/n/2 | walks : wandelingen/n/2 ; loop/v/\\  | to : te/1 | go : ga/v/0 | . : ./!!", "wandelingen"},
      {"we : wij/n/6 | walks : wandelingen/n/2 ; loop/v/\\  | to : te/1 | go : ga/v/0 | . : ./!!", "wandelingen"},
      {"they : zij/n/2 | need : nood/n/1 ; heb/v/0 | to : te/1 | go : ga/v/0 | . : ./!!", "heb"},
      // Adverbs before "to" are looked through.
      {"they : zij/n/2 | need : nood/n/1 ; heb/v/0 | really : echt/d | to : te/1 | go : ga/v/0 | . : ./!!", "heb"},
      // Without "to" the noun stays.
      {"they : zij/n/2 | need : nood/n/1 ; heb/v/0 | . : ./!!", "nood"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    NounGroupWalk();
    EXPECT_EQ(Texts(2), c.texts);
  }
}

TEST_F(VerbGroupPass, TheWordAfterANounIsVerbOrParticiple) {
  struct Case {
    const char* literal;
    int word;
    const char* texts;
  };
  const Case cases[] = {
      // A subject and a noun phrase after the word: the verb, whatever the
      // order of the readings.
      {"it : het/n/4 | rained : geregend/r/e ; regende/v/3 | all : alle/a | day : dag/n/1 | . : ./!!", 2, "regende"},
      {"it : het/n/4 | rained : regende/v/3 ; geregend/r/e | all : alle/a | day : dag/n/1 | . : ./!!", 2, "regende"},
      // Not a subject: the participle.
      {"he : hij/n/1 | sat : zat/v/3 | with : met/p/3 | the : de/t | man : man/n/1 | "
       "painted : schilderde/v/3 ; geschilderd/r/e | . : ./!!",
       6, "geschilderd"},
      // The word after a comma counts.
      {"he : hij/n/1 | sat : zat/v/3 | with : met/p/3 | the : de/t | man : man/n/1 | , : ,/** | "
       "painted : schilderde/v/3 ; geschilderd/r/e | . : ./!!",
       7, "geschilderd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    NounGroupWalk();
    EXPECT_EQ(Texts(c.word), c.texts);
  }
}

TEST_F(VerbGroupPass, PassiveAfterAPersonMakesWhoTheDutchRelative) {
  ScopedSentence s(
      "who mark=o : wie/n/1 | was : was/v f2=s | seen role=* : gezien/w | by : door/p | "
      "the : de/t | man mark=o : man/n/1 | . : ./!!");
  NounGroupWalk();
  EXPECT_EQ(Texts(1), "die");
  // Without the role nothing is fixed.
  ScopedSentence t("who mark=o : wie/n/1 | was : was/v f2=s | seen : gezien/w | . : ./!!");
  NounGroupWalk();
  EXPECT_EQ(Texts(1), "wie");
}

TEST_F(VerbGroupPass, TheWalkEndsOnEverySentence) {
  // Groups that end at once, a preposition at the end, unknown words and
  // parts past PartsUsed: the walk always reaches the end.
  const char* literals[] = {
      ". : ./!!",
      "x : x/p | . : ./!!",
      "of : van/p e1=0 | . : ./!!",
      "zomaar src=0 : zomaar | , : ,/** | . : ./!!",
      "a : een/a | b : x/n/1 + y/p/4 | c : c/** | d : d/c | e : e/n/1 | f : f/8x | g : g/4x | ( : (/() | . : ./!!",
      "the : de/t | man : man/n/1",
  };
  for (const char* literal : literals) {
    SCOPED_TRACE(literal);
    ScopedSentence s(literal);
    EnglishVerbGroupPass();
  }
}

// ---- Step 5: the participle sweep -------------------------------------------------------------

TEST_F(VerbGroupPass, ParticiplesNoGroupReachedAreBuiltBare) {
  ScopedSentence s("he : hij/n/1 | is : is/v f2=s | running : lop/r/i e1=01 | . : ./!!");
  ParticipleSweep();
  EXPECT_EQ(Texts(3), "lopend");

  // A noun group reached it: its case is set, so the sweep leaves it.
  ScopedSentence t("he : hij/n/1 | is : is/v f2=s | running : lop/r/i e1=01 tp=11 | . : ./!!");
  ParticipleSweep();
  EXPECT_EQ(Texts(3), "lop");

  // An "-ing" adjective keeps only readings like its first.
  ScopedSentence u("x : lopend/y ; loop/v/0 | . : ./!!");
  ParticipleSweep();
  EXPECT_EQ(Texts(1), "lopend");
}

// ---- Appending endings --------------------------------------------------------------------------

TEST_F(VerbGroupPass, AppendingTheEnding) {
  struct Case {
    const char* literal;
    const char* ending;
    const char* text;
  };
  const Case cases[] = {
      {"x : groot/a", "e", "groote"},
      {"dec=2 x : GROOT/a", "e", "GROOTE"},
      {"dec=6 x : groot'/a", "e", "groote'"},
      {"x : groot/a", "", "groot"},
      {"x : abcdefghijklmnopqrstuvwxyza/a", "end", "abcdefghijklmnopqrstuvwxyzaen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    VerbGroupWalk.PendingEnding = c.ending;
    AppendPendingEnding(1, FirstReadingOf(1)->Parts[1]);
    EXPECT_EQ(Texts(1), c.text);
    EXPECT_TRUE(VerbGroupWalk.PendingEnding.Empty());
  }
}

}  // namespace
}  // namespace zr
