// The rule groups A to E, each run alone for one word of a hand-built
// sentence. The readings carry the codes the general dictionary gives the
// words (a noun "n" with its gender or person class, a verb "v" of class
// "0" with its auxiliary kind, determiners "a" of class 1, numbers "u").
#include "core/en_nl/rules_before_selection.h"

#include <gtest/gtest.h>

#include "core/model/word_table.h"
#include "tests/enrules/rule_cases.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::AllTexts;
using test::DescribeWord;
using test::RunRuleCases;
using test::ScopedSentence;

void GroupB(std::int16_t i) { PreSelectionGroupB(i); }
void GroupD(std::int16_t i) { PreSelectionGroupD(i); }

// ---- Group A -------------------------------------------------------------------

TEST(PreSelectionGroupA, AdjectiveAtPhraseStartBeforeANoun) {
  RunRuleCases(
      {
          // After a subordinator, an article, a preposition's last part, or
          // at the sentence start, before a plain noun: the adjective.
          {"because : omdat/2 | open : open/a ; open/r/e ; open/v/0 | doors : deuren/n/2 | . : ./!!", 2,
           "omdat | open | deuren | ."},
          {"open : open/a ; geopend/r/e ; open/v/0 | doors : deuren/n/2 | close : sluiten/v | . : ./!!", 1,
           "open | deuren | sluiten | ."},
          {"through : door/p/4 | open : open/a ; geopend/r/e ; open/v/0 | doors : deuren/n/2 | . : ./!!", 2,
           "door | open | deuren | ."},
          // After a verb, before a noun/verb word, or without all three
          // codes: nothing.
          {"they : zij/n/2 | open : open/a ; geopend/r/e ; open/v/0 | doors : deuren/n/2 | . : ./!!", 2,
           "zij | open ; geopend ; open | deuren | ."},
          {"open : open/a ; geopend/r/e ; open/v/0 | doors : deuren/n/2 ; deurt/v | . : ./!!", 1,
           "open ; geopend ; open | deuren ; deurt | ."},
          {"open : open/a ; open/v/0 | doors : deuren/n/2 | . : ./!!", 1, "open ; open | deuren | ."},
          // The noun must not be the sentence's last word but one's neighbour
          // at the edge: "i < WC - 1".
          {"open : open/a ; geopend/r/e ; open/v/0 | doors : deuren/n/2", 1, "open ; geopend ; open | deuren"},
      },
      PreSelectionGroupA);
}

TEST(PreSelectionGroupA, ThatBeforeASubjectPronounIsTheSubordinator) {
  RunRuleCases(
      {
          {"i : ik/n/5 | know : weet/v/0 | that : die/a/\\x01 ; dat/2 | he : hij/n/1 | . : ./!!", 3,
           "ik | weet | dat | hij | ."},
          {"i : ik/n/5 | know : weet/v/0 | that : die/a/\\x01 ; dat/2 | man : man/n/1 | . : ./!!", 3,
           "ik | weet | die ; dat | man | ."},
          // The general dictionary gives "that" the conjunction code "6":
          // that reading is kept, not the pronoun or the relative "die".
          {"i : ik/n/5 | know : weet/v/0 | that : die/a/\\x01 ; dat/n/4 ; dat/6 ; die/r | he : hij/n/1 | . : ./!!", 3,
           "ik | weet | dat | hij | ."},
          // Without either reading nothing is narrowed.
          {"i : ik/n/5 | know : weet/v/0 | that : die/a/\\x01 ; dat/n/4 ; die/r | he : hij/n/1 | . : ./!!", 3,
           "ik | weet | die ; dat ; die | hij | ."},
      },
      PreSelectionGroupA);
}

// "to", adverbs in -ly, and a word with a verb reading: the infinitive's
// "to" and the verb; before an adjective nothing is narrowed.
TEST(PreSelectionGroupA, ASplitInfinitiveKeepsToAndItsVerb) {
  RunRuleCases(
      {
          {"he : hij/n/1 | tries : probeert/v/0 | to : naar/p ; te/1 | quickly : snel/d | sell : verkoop/v/0 ;"
           " verkoop/n/1 | it : het/n/4 | . : ./!!",
           3, "hij | probeert | te | snel | verkoop | het | ."},
          {"he : hij/n/1 | goes : gaat/v/0 | to : naar/p ; te/1 | really : echt/d | old : oud/a | places :"
           " plaatsen/n/2 | . : ./!!",
           3, "hij | gaat | naar ; te | echt | oud | plaatsen | ."},
      },
      PreSelectionGroupA);
}

// "to" after the object of a verb of means is the infinitive's, and the
// noun/verb word after it the verb, even before a bare noun; after a verb
// that sends its object somewhere, or past a preposition, nothing changes.
TEST(PreSelectionGroupA, APurposeToAfterAVerbsObject) {
#define ZR_PURPOSE_TAIL \
  " | to : naar/p ; te/1 | gain : winst/n/1 ; verkrijg/v/0 | root : root/n/1 | privileges : rechten/n/2 | . : ./!!"
  RunRuleCases(
      {
          {"use lemma=use : gebruik/v/0 | the : de/t | command : opdracht/n/1" ZR_PURPOSE_TAIL, 4,
           "gebruik | de | opdracht | te | verkrijg | root | rechten | ."},
          {"add lemma=add : voeg/v/0 | the : de/t | command : opdracht/n/1" ZR_PURPOSE_TAIL, 4,
           "voeg | de | opdracht | naar ; te | winst ; verkrijg | root | rechten | ."},
          {"use lemma=use : gebruik/v/0 | keys : toetsen/n/2 | in : in/p | boxes : dozen/n/2" ZR_PURPOSE_TAIL, 5,
           "gebruik | toetsen | in | dozen | naar ; te | winst ; verkrijg | root | rechten | ."},
      },
      PreSelectionGroupA);
#undef ZR_PURPOSE_TAIL
}

// "to" after a predicate adjective, a participle of purpose, a noun or a
// comma, before a verb whose object follows at once, is the infinitive's;
// after a word of direction, or before a compound's plural after a noun,
// nothing changes.
TEST(PreSelectionGroupA, ToBeforeAVerbWithItsObject) {
#define ZR_MIRROR " | to : naar/p ; te/1 | mirror : spiegelserver/n/1 ; spiegel/v/0"
  RunRuleCases(
      {
          {"necessary : noodzakelijk/a" ZR_MIRROR " | all : al/a | . : ./!!", 2,
           "noodzakelijk | te | spiegel | al | ."},
          {"no : geen/a | attempt : poging/n/1 ; probeer/v/0 | to : naar/p ; te/1 | fix : oplossing/n/1 ;"
           " repareer/v/0 | them : ze/n/2 | . : ./!!",
           3, "geen | poging ; probeer | te | repareer | ze | ."},
          {"the : de/t | tool : hulpmiddel/n/4" ZR_MIRROR " | up : op/d | the : de/t | disk : schijf/n/1 | . : ./!!", 3,
           "de | hulpmiddel | te | spiegel | op | de | schijf | ."},
          {"used : gebruikt/r/e" ZR_MIRROR " | daemons lemma=daemon : daemons/n/2 | . : ./!!", 2,
           "gebruikt | te | spiegel | daemons | ."},
          {"changed : gewijzigd/r/e" ZR_MIRROR " | the : de/t | disk : schijf/n/1 | . : ./!!", 2,
           "gewijzigd | naar ; te | spiegelserver ; spiegel | de | schijf | ."},
          {"files : bestanden/n/2" ZR_MIRROR " | lists lemma=list : lijsten/n/2 | . : ./!!", 2,
           "bestanden | naar ; te | spiegelserver ; spiegel | lijsten | ."},
      },
      PreSelectionGroupA);
#undef ZR_MIRROR
}

// "to" before an inflected -ing word with its object is the gerund's
// preposition; a lone -ing word (an adjective) or a base form that ends in
// "ing" is left.
TEST(PreSelectionGroupA, ToBeforeAGerundWithItsObject) {
  RunRuleCases(
      {
          {"dedicated : toegewijd/a | to : naar/p ; te/1 | searching lemma=search : zoekend/a ; zoeken/v/1 |"
           " the : de/t | files : bestanden/n/2 | . : ./!!",
           3, "toegewijd | naar | zoeken | de | bestanden | ."},
          // After an adjective of likeness the preposition is "aan".
          {"equivalent : gelijkwaardig/a | to : naar/p ; te/1 | searching lemma=search : zoekend/a ; zoeken/v/1 |"
           " the : de/t | files : bestanden/n/2 | . : ./!!",
           3, "gelijkwaardig | aan | zoeken | de | bestanden | ."},
          {"limited : beperkt/r/e | to : naar/p ; te/1 | existing lemma=exist : bestaand/a ; bestaan/v/1 | packages :"
           " pakketten/n/2 | . : ./!!",
           3, "beperkt | naar ; te | bestaand ; bestaan | pakketten | ."},
          {"attempt : poging/n/1 | to : naar/p ; te/1 | bring lemma=bring : breng/v/0 | the : de/t | files :"
           " bestanden/n/2 | . : ./!!",
           3, "poging | naar ; te | breng | de | bestanden | ."},
      },
      PreSelectionGroupA);
}

// An adverb in "-ly" between "without" and an -ing word: the gerund clause's
// verb and the adverb keep their readings.
TEST(PreSelectionGroupA, AnAdverbBetweenWithoutAndItsGerund) {
  RunRuleCases(
      {
          {"without : zonder/p | quickly : snel/d ; vlug/a | reading : lezend/a ; lezen/v/1 | it : het/n/4 | . :"
           " ./!!",
           3, "zonder | snel | lezen | het | ."},
      },
      PreSelectionGroupA);
}

// An -ing word opening the sentence as the subject of a singular verb keeps
// its verb reading.
TEST(PreSelectionGroupA, AGerundSubjectKeepsItsVerbReading) {
  RunRuleCases(
      {
          {"reading : lezend/a ; lezen/v/1 | books : boeken/n/2 | is : is/v/1 | healthy : gezond/a | . : ./!!", 1,
           "lezen | boeken | is | gezond | ."},
          {"running : lopend/a ; lopen/v/1 | cars : auto's/n/2 | are : zijn/v/1 | fast : snel/a | . : ./!!", 1,
           "lopend ; lopen | auto's | zijn | snel | ."},
      },
      PreSelectionGroupA);
}

// ---- Group B -------------------------------------------------------------------

TEST(PreSelectionGroupB, FixedWords) {
  RunRuleCases(
      {
          // "you" is the reader, "u", in the word's case; "jullie" where
          // several people are addressed.
          {"dec=1 you : je/n/7 ; u/n/7 | come : komen/v/0 | . : ./!!", 1, "U | komen | ."},
          {"dec=1 you : je/n/7 | all : alle/a | come : komen/v/0 | . : ./!!", 1, "Jullie | alle | komen | ."},
          {"each : elk/a | of : van/p/2 | you : je/n/7 | comes : komt/v/0 | . : ./!!", 3,
           "elk | van | jullie | komt | ."},
          {"laughs : lachen/n/2 ; lacht/v/0 | . : ./!!", 1, "lacht | ."},
          {"its : zijn/a/\\x01 ; het/n/4 | roof : dak/n/4 | . : ./!!", 1, "zijn | dak | ."},
          // After "the" and before a plain noun: the adjective.
          {"the : de/t | light : licht/a ; licht/n/4 | rain : regen/n/1 | . : ./!!", 2, "de | licht | regen | ."},
          {"the : de/t | light : licht/a ; licht/n/4 | rain : regen/n/1 ; regent/v/0 | . : ./!!", 2,
           "de | licht ; licht | regen ; regent | ."},
          // "about" before a sum of money is the adverb.
          {"about : over/p/4 ; ongeveer/d | $50 mark=d : $50/u | . : ./!!", 1, "ongeveer | $50 | ."},
          {"about : over/p/4 ; ongeveer/d | $50 : $50/u | . : ./!!", 1, "over ; ongeveer | $50 | ."},
      },
      GroupB);
}

TEST(PreSelectionGroupB, YouGetsTheSingularOrThePluralPersonClass) {
  ScopedSentence s("you : je/n/7 | . : ./!!");
  EXPECT_TRUE(PreSelectionGroupB(1));
  EXPECT_EQ(DescribeWord(1), "you : u/n/7 dt=je");
  ScopedSentence both("you : je/n/7 | both : beide/a | . : ./!!");
  EXPECT_TRUE(PreSelectionGroupB(1));
  EXPECT_EQ(DescribeWord(1), "you : jullie/n c=8 oc=7 dt=je");
}

TEST(PreSelectionGroupB, LetAndAnObjectPronoun) {
  const struct {
    const char* pronoun;  // the word after "let", with its dictionary reading
    const char* let;      // "let" afterwards
    const char* after;    // the pronoun afterwards
  } cases[] = {
      {"us : ons/n/6", "let : laten g=d og=v c=0 dt=lat", "we : wij/n/6 dt=ons"},
      {"them : hen/n/2", "let : laten g=d og=v c=0 dt=lat", "they : zij/n/2 dt=hen"},
      {"me : mij/n/5", "let : laat g=d og=v c=0 dt=lat", "i : ik/n/5 dt=mij"},
      {"him : hem/n/1", "let : laat g=d og=v c=0 dt=lat", "he : hij/n/1 dt=hem"},
      // "her" is "she": class "3", the person of "zij" singular.
      {"her : haar/n/3 ; haar/a/\\x01", "let : laat g=d og=v c=0 dt=lat", "she : zij/n/3 dt=haar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pronoun);
    ScopedSentence s(std::string("let : lat/v/0 ; laat/v/0 | ") + c.pronoun + " | go : ga/v/0 | . : ./!!");
    EXPECT_TRUE(PreSelectionGroupB(1));
    EXPECT_EQ(DescribeWord(1), c.let);
    EXPECT_EQ(DescribeWord(2), c.after);
  }
}

TEST(PreSelectionGroupB, LetElsewhereIsLeftAloneButEndsTheGroup) {
  ScopedSentence s("dec=1 let : lat/v/0 | the : de/t | children : kinderen/n/2 | . : ./!!");
  EXPECT_TRUE(PreSelectionGroupB(1));
  EXPECT_EQ(AllTexts(), "lat | de | kinderen | .");
}

TEST(PreSelectionGroupB, OnlyTheFirstRuleWhoseEntryHoldsRuns) {
  // "let" after "the" and before a noun is settled as the adjective; the
  // "let" rule after it never runs, so "us" keeps its reading.
  ScopedSentence s("the : de/t | let : lat/a ; lat/n/4 | us : ons/n/6 | . : ./!!");
  EXPECT_TRUE(PreSelectionGroupB(2));
  EXPECT_EQ(AllTexts(), "de | lat | ons | .");
  EXPECT_EQ(FormAt(3), "us");
  EXPECT_FALSE(PreSelectionGroupB(3));
}

// ---- Group C -------------------------------------------------------------------

TEST(PreSelectionGroupC, LastWordIsNoPrepositionOrSubordinator) {
  RunRuleCases(
      {
          {"we : wij/n/6 | went : gingen/v/4 | in : in/p/4 ; binnen/d | . : ./!!", 3, "wij | gingen | binnen | ."},
          {"not : niet/d | since : sinds/p/4 ; sindsdien/d ; omdat/2 | . : ./!!", 2, "niet | sindsdien | ."},
          {"we : wij/n/6 | went : gingen/v/4 | in : in/p/4 ; */\\0 | . : ./!!", 3, "wij | gingen | * | ."},
          // Not the last word but one, or a first reading of two parts.
          {"in : in/p/4 ; binnen/d | we : wij/n/6 | went : gingen/v/4 | . : ./!!", 1, "in ; binnen | wij | gingen | ."},
          {"we : wij/n/6 | went : gingen/v/4 | in : in/p/4 + x/d ; binnen/d | . : ./!!", 3,
           "wij | gingen | in + x ; binnen | ."},
      },
      PreSelectionGroupC);
}

TEST(PreSelectionGroupC, Will) {
  RunRuleCases(
      {
          {"it : het/n/4 | will : zull/v/0 f2=m ; wil/n/1 | be : zijn/v/0 | . : ./!!", 2, "het | zull | zijn | ."},
          {"it : het/n/4 | will : zull/v/0 f2=m ; wil/n/1 | not : niet/d | have : hebb/v/0 | . : ./!!", 2,
           "het | zull | niet | hebb | ."},
          {"will : zull/v/0 f2=m ; wil/n/1 | you : je/n/7 | come : komen/v/0 | ? : ?/!!", 1, "zull | je | komen | ?"},
          // "the will is": the noun.
          {"the : de/t | will : zull/v/0 f2=m ; wil/n/1 | is lemma=be : is/v/1 | . : ./!!", 2, "de | wil | is | ."},
          {"he : hij/n/1 | will : zull/v/0 f2=m ; wil/n/1 | go : ga/v/0 | . : ./!!", 2, "hij | zull | ga | ."},
      },
      PreSelectionGroupC);
}

TEST(PreSelectionGroupC, DoesInAQuestion) {
  const char* does = "does : doet/v/1 ; hindes/n/2";
  auto sentence = [&](const char* before, const char* after) { return std::string(before) + does + after; };
  const struct {
    std::string literal;
    int word;
    const char* after;
  } cases[] = {
      // No "what" before it: the verb.
      {sentence("", " | he : hij/n/1 | know : weten/v/0 | ? : ?/!!"), 1, "doet | hij | weten | ?"},
      // "what" before it and "do" or "does" after it: the noun.
      {sentence("what : wat/2 | ", " | do : doen/v/0 | ? : ?/!!"), 2, "wat | hindes | doen | ?"},
      // "what" before it and no "do" after it: the verb.
      {sentence("what : wat/2 | ", " | he : hij/n/1 | know : weten/v/0 | ? : ?/!!"), 2, "wat | doet | hij | weten | ?"},
      // Not a question: nothing.
      {sentence("man : man/n/1 | ", " | . : ./!!"), 2, "man | doet ; hindes | ."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    PreSelectionGroupC(static_cast<std::int16_t>(c.word));
    EXPECT_EQ(AllTexts(), c.after);
  }
}

TEST(PreSelectionGroupC, SureWhatAndSuchAs) {
  RunRuleCases(
      {
          {"to : te/1 | be : zijn/v/0 | sure : zeker/a ; zeker/d | . : ./!!", 3, "te | zijn | zeker | ."},
          {"\"have been\" : geweest/v/2 | sure : zeker/a ; zeker/d | . : ./!!", 2, "geweest | zeker | ."},
          // An emptied word between: "be" two words back.
          {"be : zijn/v/0 | \"\" : */\\0 | sure : zeker/a ; zeker/d | . : ./!!", 3, "zijn | * | zeker | ."},
          {"is : is/v/1 | sure : zeker/a ; zeker/d | . : ./!!", 2, "is | zeker ; zeker | ."},
          // "what plans does ...": the noun.
          {"what : wat/2 | plans : plannen/n/2 ; plant/v/0 | does : doet/v/1 | he : hij/n/1 | ? : ?/!!", 2,
           "wat | plannen | doet | hij | ?"},
          {"what : wat/2 | plans : plannen/n/2 ; plant/v/0 | he : hij/n/1 | has : heeft/v/1 | ? : ?/!!", 2,
           "wat | plannen ; plant | hij | heeft | ?"},
          {"\"such as\" : zoals/2 | flies : vliegt/v/0 ; vliegen/n/2 | . : ./!!", 1, "zoals | vliegen | ."},
      },
      PreSelectionGroupC);
}

TEST(PreSelectionGroupC, NounOrVerbAfterItsNeighbour) {
  RunRuleCases(
      {
          // After "his": the noun.
          {"his : zijn/a/\\x01 | work : werk/n/4 ; werk/v/0 | . : ./!!", 2, "zijn | werk | ."},
          // After "have to": the verb.
          {"i : ik/n/5 | \"have to\" lemma=\"have to\" : moet/v/0 | work : werk/n/4 ; werken/v/0 | . : ./!!", 3,
           "ik | moet | werken | ."},
          // After a singular noun with no other person before it, a form
          // without "-s" cannot be its verb: the noun.
          {"the : de/t | dog : hond/n/1 | walk : wandeling/n/3 ; wandel/v/0 | . : ./!!", 3,
           "de | hond | wandeling | ."},
          // ... but a plural noun, a form in "-s", or "be" leave it.
          {"the : de/t | dogs : honden/n/2 | walk : wandeling/n/3 ; wandel/v/0 | . : ./!!", 3,
           "de | honden | wandeling ; wandel | ."},
          // A verb before the noun ends the walk back: "we say dog walk".
          {"we : wij/n/6 | say : zeggen/v/0 | dog : hond/n/1 | walk : wandeling/n/3 ; wandel/v/0 | . : ./!!", 4,
           "wij | zeggen | hond | wandeling | ."},
          {"the : de/t | dog : hond/n/1 | walks : wandelingen/n/2 ; wandelt/v/0 | . : ./!!", 3,
           "de | hond | wandelingen ; wandelt | ."},
          {"the : de/t | dog : hond/n/1 | be lemma=be : wezen/n/4 ; ben/v/0 | . : ./!!", 3,
           "de | hond | wezen ; ben | ."},
          // A base form after a singular noun that a bracket opens, or after
          // an article's noun before "to": the group's head.
          {"( : (/() | file : bestand/n/4 | list : lijst/n/1 ; vermeld/v/0 | , : ,/** | . : ./!!", 3,
           "( | bestand | lijst | , | ."},
          {"open : open/v/0 | the : de/t | file : bestand/n/4 ; archiveer/v/0 | list : lijst/n/1 ; vermeld/v/0 | "
           "to : naar/p/4 | . : ./!!",
           4, "open | de | bestand ; archiveer | lijst | naar | ."},
          // After "a" a noun in "-s" is singular too: "a Windows share".
          {"mount : koppel/v/0 | a : een/t | windows : vensters/n/2 | share : share/n/1 ; del/v/0 | . : ./!!", 4,
           "koppel | een | vensters | share | ."},
      },
      PreSelectionGroupC);
}

TEST(PreSelectionGroupC, AnotherPersonBeforeTheNounKeepsTheVerb) {
  // A plural noun before the singular one, with no verb between.
  ScopedSentence s("dogs : honden/n/2 | dog : hond/n/1 | walk : wandeling/n/3 ; wandel/v/0 | . : ./!!");
  PreSelectionGroupC(3);
  EXPECT_EQ(AllTexts(), "honden | hond | wandeling ; wandel | .");
}

TEST(PreSelectionGroupC, CapitalisedNames) {
  RunRuleCases(
      {
          // Inside the sentence a capitalised word with a name reading is the name.
          {"i : ik/n/5 | met : ontmoette/v/4 | dec=1 bill : Rekening/n/3 ; bill mark=n : Bill/n/1 | . : ./!!", 3,
           "ik | ontmoette | Bill | ."},
          {"dec=1 bill : Rekening/n/3 ; bill mark=n : Bill/n/1 | came : kwam/v/4 | . : ./!!", 1,
           "Rekening ; Bill | kwam | ."},
          // A name followed by a capitalised word that is not a name: the word
          // is written as typed.
          {"dec=1 john nm=n : Jan/n/1 | dec=1 smith : Smid/n/1 ; Smeed/v/0 | . : ./!!", 1, "Jan | Smith | ."},
          {"dec=1 john nm=n : Jan/n/1 | smith : smid/n/1 | . : ./!!", 1, "Jan | smid | ."},
          {"dec=1 john nm=n : Jan/n/1 | dec=1 paris nm=n : Parijs/n/4 | . : ./!!", 1, "Jan | Parijs | ."},
      },
      PreSelectionGroupC);
}

// A noun/verb word read from its neighbours: the noun after "to" and a
// determiner, an "-s" word opening the clause before a preposition (the
// plural subject of a later verb), the verb after a subject pronoun.
TEST(PreSelectionGroupC, NounOrVerbFromItsNeighbours) {
  RunRuleCases(
      {
          {"to : naar/p | some : sommige/a | predefined : voorgedefinieerd/r/e | groups lemma=group : groepen/n/2 ;"
           " groepeer/v/0 | . : ./!!",
           4, "naar | sommige | voorgedefinieerd | groepen | ."},
          {"fixes lemma=fix : oplossingen/n/2 ; repareer/v/0 | for : voor/p | packages : pakketten/n/2 | will :"
           " zal/v/0 | work : werken/v/0 | . : ./!!",
           1, "oplossingen | voor | pakketten | zal | werken | ."},
          {"fixes lemma=fix : oplossingen/n/2 ; repareer/v/0 | for : voor/p | packages : pakketten/n/2 | . : ./!!", 1,
           "oplossingen ; repareer | voor | pakketten | ."},
          {"it : het/n/4 | uses lemma=use : gebruiken/n/2 ; gebruik/v/0 | startpar : startpar/n/4 | . : ./!!", 2,
           "het | gebruik | startpar | ."},
          {"give : geef/v/0 | it : het/n/4 | votes lemma=vote : stemmen/n/2 ; stem/v/0 | . : ./!!", 3,
           "geef | het | stemmen ; stem | ."},
          // A number inside the noun group: "part of the version 8 release".
          {"of : van/p | the : de/t | version : versie/n/1 | 8 : 8/u | release : uitgave/n/1 ; breng/v/0 | . : ./!!",
           5, "van | de | versie | 8 | uitgave | ."},
      },
      PreSelectionGroupC);
}

// A noun/verb word heading a noun group: where the group opens the sentence
// with its determiner, past inner noun/verb words after a determiner or a
// singular noun, after "to" and a determiner; a plural or an irregular
// plural before a base form, and an "-s" form after a singular, may be a
// subject and its verb and are left.
TEST(PreSelectionGroupC, TheHeadOfANounGroup) {
#define ZR_NAME " | name : naam/n/1 ; noem/v/0 | . : ./!!"
  RunRuleCases(
      {
          {"the : de/t | package : pakket/n/4" ZR_NAME, 3, "de | pakket | naam | ."},
          {"the : de/t | dec=1 debian src=0 : Debian | cpu src=0 : cpu" ZR_NAME, 4, "de | Debian | cpu | naam | ."},
          {"( : (/() | the : de/t | package : pakket/n/4" ZR_NAME, 4, "( | de | pakket | naam | ."},
          {"the : de/t | users lemma=user : gebruikers/n/2" ZR_NAME, 3, "de | gebruikers | naam ; noem | ."},
          {"the : de/t | children : kinderen/n/2" ZR_NAME, 3, "de | kinderen | naam ; noem | ."},
          {"the : de/t | program : programma/n/4 | works lemma=work : werken/n/2 ; werk/v/0 | with : met/p | files"
           " lemma=file : bestanden/n/2 | . : ./!!",
           3, "de | programma | werken ; werk | met | bestanden | ."},
          {"set : stel/v/0 ; stelde/v/4 | the : de/t | host : gastheer/n/1 ; ontvang/v/0 | system : systeem/n/4 |"
           " type : type/n/4 ; typ/v/0 | . : ./!!",
           5, "stel ; stelde | de | gastheer ; ontvang | systeem | type | ."},
          {"to : naar/p | the : de/t | package : pakket/n/4 | reference : referentie/n/1 ; verwijs/v/0 | count :"
           " aantal/n/4 ; tel/v/0 | , : ,/** | . : ./!!",
           5, "naar | de | pakket | referentie ; verwijs | aantal | , | ."},
      },
      PreSelectionGroupC);
#undef ZR_NAME
}

// An "-s" noun/verb word joined by and/or to a plural noun of a noun phrase
// before the phrase's end is a plural noun; with an object after it, it
// may be a verb.
TEST(PreSelectionGroupC, APluralNounAfterAndOrOr) {
  RunRuleCases(
      {
          {"about : over/p | the : de/t | above : bovenstaand/a ; boven/p | states lemma=state : toestanden/n/2 ;"
           " vermeld/v/0 | and : en/c | flags lemma=flag : vlaggen/n/2 ; markeer/v/0 | . : ./!!",
           6, "over | de | bovenstaand ; boven | toestanden ; vermeld | en | vlaggen | ."},
          {"the : de/t | checks lemma=check : controles/n/2 ; controleer/v/0 | and : en/c | flags lemma=flag :"
           " vlaggen/n/2 ; markeer/v/0 | errors lemma=error : fouten/n/2 | . : ./!!",
           4, "de | controles ; controleer | en | vlaggen ; markeer | fouten | ."},
      },
      PreSelectionGroupC);
}

// An "-s" noun/verb word after and/or before an article or a name typed
// small is a second verb with its object; an "-s" word between a program's
// name typed small and "it" is the name's verb; a base form right after
// "to" before such a name is the infinitive's verb.
TEST(PreSelectionGroupC, AVerbBeforeItsObject) {
#define ZR_CALLS "calls lemma=call : aanroepen/n/2 ; roep/v/0 + aan/p"
  RunRuleCases(
      {
          {"it : het/n/4 | runs lemma=run : loopt/v/0 | the : de/t | hook : haak/n/1 | and : en/c | " ZR_CALLS
           " | dpkg-source src=0 : dpkg-source | . : ./!!",
           6, "het | loopt | de | haak | en | roep + aan | dpkg-source | ."},
          {"the : de/t | hook : haak/n/1 | and : en/c | " ZR_CALLS " | . : ./!!", 4,
           "de | haak | en | aanroepen ; roep + aan | ."},
          {"( : (/() | dpkg-buildpackage src=0 : dpkg-buildpackage | " ZR_CALLS " | it : het/n/4 | . : ./!!", 3,
           "( | dpkg-buildpackage | roep + aan | het | ."},
          {"to : naar/p ; te/1 | call : aanroep/n/1 ; bel/v/0 | dpkg src=0 : dpkg | . : ./!!", 2,
           "te | bel | dpkg | ."},
          {"to : naar/p ; te/1 | call : aanroep/n/1 ; bel/v/0 | dec=1 debian src=0 : Debian | . : ./!!", 2,
           "naar ; te | aanroep ; bel | Debian | ."},
      },
      PreSelectionGroupC);
#undef ZR_CALLS
}

// "if" right after a verb of checking opens an indirect question: "of";
// after another verb it stays the condition's "als".
TEST(PreSelectionGroupC, IfAfterAVerbOfChecking) {
  RunRuleCases(
      {
          {"check lemma=check : controleer/v/0 | if : als/2 | it : het/n/4 | . : ./!!", 2, "controleer | of | het | ."},
          {"determining lemma=determine : bepalen/v/0 | if : als/2 | it : het/n/4 | . : ./!!", 2,
           "bepalen | of | het | ."},
          {"ask lemma=ask : vraag/v/0 | if : als/2 | you : u/n/5 | . : ./!!", 2, "vraag | als | u | ."},
      },
      PreSelectionGroupC);
}

// "type" before what is typed opens an instruction; after a determiner, or
// before "of" or a colon, it is the noun.
TEST(PreSelectionGroupC, TypeBeforeWhatIsTyped) {
#define ZR_TYPE "type : type/n/4 ; typ/v/0"
  RunRuleCases(
      {
          {ZR_TYPE " | cd : cd/n/1 | . : ./!!", 1, "typ | cd | ."},
          {"or : of/c | " ZR_TYPE " | n : n/n/1 | . : ./!!", 2, "of | typ | n | ."},
          {ZR_TYPE " | of : van/p | attack : aanval/n/1 | . : ./!!", 1, "type ; typ | van | aanval | ."},
          {ZR_TYPE " | \":\" : \":\"/** | string : tekenreeks/n/1 | . : ./!!", 1,
           "type ; typ | \":\" | tekenreeks | ."},
          {"the : de/t | " ZR_TYPE " | . : ./!!", 2, "de | type ; typ | ."},
      },
      PreSelectionGroupC);
#undef ZR_TYPE
}

// An opening noun/verb word before "if" or "whether", or before a value no
// dictionary knows and a preposition, is the instruction's verb.
TEST(PreSelectionGroupC, AnInstructionBeforeItsClauseOrItsValue) {
#define ZR_SET "set : verzameling/n/3 ; stel/v/0"
  RunRuleCases(
      {
          {"check : controle/n/3 ; controleer/v/0 | if : als/2 | it : het/n/4 | . : ./!!", 1,
           "controleer | als | het | ."},
          {ZR_SET " | glob-pattern src=0 : glob-pattern | as : als/p | a : een/t | filter : filter/n/1 | . : ./!!", 1,
           "stel | glob-pattern | als | een | filter | ."},
          // A name typed with a capital, or a verb after the value: no instruction.
          {ZR_SET " | dec=1 debian src=0 : Debian | as : als/p | a : een/t | base : basis/n/1 | . : ./!!", 1,
           "verzameling ; stel | Debian | als | een | basis | ."},
          {ZR_SET " | foo src=0 : foo | in : in/p | it : het/n/4 | is : is/v/0 | big : groot/a | . : ./!!", 1,
           "verzameling ; stel | foo | in | het | is | groot | ."},
      },
      PreSelectionGroupC);
#undef ZR_SET
}

TEST(PreSelectionGroupC, NameSequenceKeepsTheWordsOwnQuotes) {
  ScopedSentence s("dec=4 john nm=n : 'Jan/n/1 | dec=7 smith src=0 : smith | . : ./!!");
  PreSelectionGroupC(1);
  EXPECT_EQ(DescribeWord(2), "dec=7 Smith' : Smith'/\\0 dt=smith");
  EXPECT_EQ(Sentence[2].FirstReading->Source, 1);
}

// ---- Group D -------------------------------------------------------------------

TEST(PreSelectionGroupD, FixedWords) {
  RunRuleCases(
      {
          // Roman "I".
          {"chapter : hoofdstuk/n/4 | i : ik/n/5 | \":\" : \":\"/** | . : ./!!", 2, "hoofdstuk | I | \":\" | ."},
          {"dec=1 henry : Henry/n/1 | i : ik/n/5 | . : ./!!", 2, "Henry | I | ."},
          {"i : ik/n/5 | go : ga/v/0 | . : ./!!", 1, "ik | ga | ."},
          // "fax" before a number or a colon: the noun.
          {"fax : fax/n/1 ; faxen/v/0 | 020 : 020/u | . : ./!!", 1, "fax | 020 | ."},
          {"fax : fax/n/1 ; faxen/v/0 | it : het/n/4 | . : ./!!", 1, "fax ; faxen | het | ."},
          {"besides : behalve/p/4 ; bovendien/d | him : hem/n/1 | . : ./!!", 1, "behalve | hem | ."},
          {"besides : behalve/p/4 ; bovendien/d | , : ,/** | he : hij/n/1 | . : ./!!", 1,
           "behalve ; bovendien | , | hij | ."},
          // "like" after "do not" or before "to": the verb.
          {"i : ik/n/5 | \"do not\" : niet/d | like : als/p/4 ; houd/v/0 + van/p/4 | it : het/n/4 | . : ./!!", 3,
           "ik | niet | houd + van | het | ."},
          {"like : als/p/4 ; houd/v/0 + van/p/4 | to : te/1 | swim : zwem/v/0 | . : ./!!", 1,
           "houd + van | te | zwem | ."},
          {"like : als/p/4 ; houd/v/0 + van/p/4 | him : hem/n/1 | . : ./!!", 1, "als ; houd + van | hem | ."},
          {"\"the most\" : meest/d | beautiful : mooi/a ; schoonheid/n/3 | car : auto/n/1 | . : ./!!", 1,
           "meest | mooi | auto | ."},
          {"most : meeste/a/\\x01 ; meest/d | beautiful : mooi/a | . : ./!!", 1, "meest | mooi | ."},
          {"most : meeste/a/\\x01 ; meest/d | cars : auto's/n/2 | . : ./!!", 1, "meeste ; meest | auto's | ."},
          // "just" before a person is not the adverb.
          {"just : net/d ; rechtvaardig/a | people mark=o : mensen/n/2 | . : ./!!", 1, "rechtvaardig | mensen | ."},
          {"just : net/d ; rechtvaardig/a | go : ga/v/0 | . : ./!!", 1, "net | ga | ."},
      },
      GroupD);
}

TEST(PreSelectionGroupD, No) {
  RunRuleCases(
      {
          // Before a noun phrase or an adjective: "geen", in the word's case.
          {"no : geen/a/\\x01 ; nee/d | money : geld/n/4 | . : ./!!", 1, "geen | geld | ."},
          {"dec=1 no : Geen/a/\\x01 ; Nee/d | new : nieuwe/a | ideas : idee\\xEBn/n/2 | . : ./!!", 1,
           "Geen | nieuwe | idee\\xEBn | ."},
          // An answer: "niet".
          {"no : geen/a/\\x01 ; nee/d | , : ,/** | thanks : bedankt/d | . : ./!!", 1, "niet | , | bedankt | ."},
          // Capitalised before a number inside the sentence, or "No" +
          // number as the whole sentence: "Nr", written without decoration.
          {"see : zie/v/0 | dec=1 no : Geen/a/\\x01 ; Nee/d | 5 : 5/u | . : ./!!", 2, "zie | Nr | 5 | ."},
          {"dec=2 no : GEEN/a/\\x01 ; NEE/d | 5 : 5/u | . : ./!!", 1, "Nr | 5 | ."},
          // Capitalised alone, inside the sentence or as the whole sentence:
          // the answer or the button "nee" ("choose No", "No.").
          {"choose : kies/v/0 | dec=1 no : Geen/a/\\x01 ; Nee/d | . : ./!!", 2, "kies | Nee | ."},
          {"dec=1 no : Geen/a/\\x01 ; Nee/d | . : ./!!", 1, "Nee | ."},
          // Anything else: "niet".
          {"i : ik/n/5 | said : zei/v/4 | no : geen/a/\\x01 ; nee/d | . : ./!!", 3, "ik | zei | niet | ."},
      },
      GroupD);
}

TEST(PreSelectionGroupD, NoCodes) {
  ScopedSentence s("see : zie/v/0 | dec=1 no : Geen/a/\\x01 ; Nee/d | 5 : 5/u | . : ./!!");
  EXPECT_TRUE(PreSelectionGroupD(2));
  EXPECT_EQ(DescribeWord(2), "dec=1 no : Nr g=d og=a c=\" \" oc=\\x01 dt=Geen");
}

TEST(PreSelectionGroupD, Us) {
  ScopedSentence caps("dec=2 us : ONS/n/6 ; VS/n/4 | . : ./!!");
  EXPECT_TRUE(PreSelectionGroupD(1));
  EXPECT_EQ(DescribeWord(1), "dec=2 us : USA/\\0/6 dt=ONS");
  {
    ScopedSentence plain("tell : vertel/v/0 | us : ons/n/6 ; VS/n/4 | . : ./!!");
    EXPECT_TRUE(PreSelectionGroupD(2));
    EXPECT_EQ(DescribeWord(2), "us mark=o : ons/n c=2 oc=6");
  }
  {
    // One reading: the group's entry does not hold.
    ScopedSentence one("tell : vertel/v/0 | dec=2 us : ONS/n/6 | . : ./!!");
    EXPECT_FALSE(PreSelectionGroupD(2));
    EXPECT_EQ(AllTexts(), "vertel | ONS | .");
  }
}

TEST(PreSelectionGroupD, MayAsAMonth) {
  const char* may = "may : mag/v/0 f2=m ; mei/n/1 ; mooi/a";
  const struct {
    std::string literal;
    int word;
    const char* after;
  } cases[] = {
      // Next to a number, after a preposition, in "5 of May", "May, 5":
      // the verb readings go.
      {std::string("in : in/p/4 | ") + may + " | . : ./!!", 2, "in | mei ; mooi | ."},
      {std::string("5 : 5/u | ") + may + " | . : ./!!", 2, "5 | mei ; mooi | ."},
      {std::string("5 : 5/u | of : van/p/2 | ") + may + " | . : ./!!", 3, "5 | van | mei ; mooi | ."},
      {std::string(may) + " | 5 : 5/u | . : ./!!", 1, "mei ; mooi | 5 | ."},
      {std::string(may) + " | , : ,/** | 5 : 5/u | . : ./!!", 1, "mei ; mooi | , | 5 | ."},
      // Elsewhere the noun and the adjective readings go.
      {std::string("you : je/n/7 | ") + may + " | go : ga/v/0 | . : ./!!", 2, "je | mag | ga | ."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_TRUE(PreSelectionGroupD(static_cast<std::int16_t>(c.word)));
    EXPECT_EQ(AllTexts(), c.after);
  }
}

TEST(PreSelectionGroupD, MarchAsAMonth) {
  RunRuleCases(
      {
          // Next to a number: the month's readings stay (also a compound
          // ending in it), whatever the word's case.
          {"5 : 5/u | march : marcheer/v/0 ; maart/n/1 ; -maart/n/1 | . : ./!!", 2, "5 | maart ; -maart | ."},
          {"dec=1 march : Marcheer/v/0 ; Maart/n/1 | 5 : 5/u | . : ./!!", 1, "Maart | 5 | ."},
          {"the : de/t | third : derde/a/\\x02 | of : van/p/2 | dec=1 march : Marcheer/v/0 ; Maart/n/1 | . : ./!!", 4,
           "de | derde | van | Maart | ."},
          {"5 : 5/u | march : marcheer/v/0 ; m\\xF5rz/n/1 | . : ./!!", 2, "5 | m\\xF5rz | ."},
          // After a preposition alone it is no date for "march" (unlike
          // "may"): the month goes, a compound ending in it stays.
          {"in : in/p/4 | march : maart/n/1 ; marcheer/v/0 ; -maart/n/1 | . : ./!!", 2, "in | marcheer ; -maart | ."},
          {"soldiers : soldaten/n/2 | march : maart/n/1 ; marcheer/v/0 | . : ./!!", 2, "soldaten | marcheer | ."},
          // The last reading always stays.
          {"5 : 5/u | march : marcheer/v/0 ; mars/n/1 | . : ./!!", 2, "5 | mars | ."},
      },
      GroupD);
}

TEST(PreSelectionGroupD, PossessiveIsANoun) {
  RunRuleCases(
      {
          {"man role=s : man/n/1 ; beman/v/0 | guard : wacht/n/1 ; bewaak/v/0 | . : ./!!", 1, "man | wacht | ."},
          {"man role=s : man/n/1 | light : licht/a ; lamp/n/4 | . : ./!!", 1, "man | lamp | ."},
          // An adjective reading with more parts keeps the adjective.
          {"man role=s : man/n/1 | light : licht/a + x/d ; lamp/n/4 | . : ./!!", 1, "man | licht + x ; lamp | ."},
      },
      GroupD);
}

TEST(PreSelectionGroupD, OnlyTheFirstRuleWhoseEntryHoldsRuns) {
  // An -ing word opens the "like" rule, which does nothing here; the
  // possessive rule after it never runs.
  ScopedSentence s("building role=s : gebouw/n/4 ; bouw/v/0 | . : ./!!");
  EXPECT_TRUE(PreSelectionGroupD(1));
  EXPECT_EQ(AllTexts(), "gebouw ; bouw | .");
  EXPECT_FALSE(PreSelectionGroupD(2));
}

// ---- Group E -------------------------------------------------------------------

TEST(PreSelectionGroupE, AlsoStillAndHyphens) {
  RunRuleCases(
      {
          {"it : het/n/4 | is lemma=be : is/v/1 f2=s | also : ook/d ; alsook/c | repaired : hersteld/v/2"
           " | . : ./!!",
           2, "het | is | ook | hersteld | ."},
          // A participle of an auxiliary kind does not count.
          {"it : het/n/4 | is lemma=be : is/v/1 f2=s | also : ook/d ; alsook/c | been : geweest/v/2 f2=s"
           " | . : ./!!",
           2, "het | is | ook ; alsook | geweest | ."},
          {"still : nog/d ; stilzet/v/0 | works : werkt/v/0 | . : ./!!", 1, "nog | werkt | ."},
          {"still : nog/d ; stilzet/v/0 | the : de/t | . : ./!!", 1, "nog ; stilzet | de | ."},
          {"dec=2 ibm : IBM/n/1 | based : -gebaseerd/v/2 ; -gebaseerd/w ; -gebaseerde/r/e | . : ./!!", 2,
           "IBM | -gebaseerde | ."},
          {"ibm : ibm/n/1 | based : -gebaseerd/v/2 ; -gebaseerd/w ; -gebaseerde/r/e | . : ./!!", 2,
           "ibm | -gebaseerd ; -gebaseerd ; -gebaseerde | ."},
      },
      PreSelectionGroupE);
}

TEST(PreSelectionGroupE, BeingBeforeAParticipleWritesNothing) {
  const char* being = "being lemma=be : zijnde/y/4 + x/n ; wordend/v/0";
  const char* participle = "repaired : hersteld/v/2 ; hersteld/r/e";
  const struct {
    std::string literal;
    int word;
    int being;  // the position of "being"; 0: nothing changes
  } cases[] = {
      {std::string("it : het/n/4 | is lemma=be : wordt/v/1 f2=w | ") + being + " | " + participle + " | . : ./!!", 2,
       3},
      {std::string("it : het/n/4 | \"is not\" lemma=\"be not\" : wordt/v/1 + niet/d | ") + being + " | " + participle +
           " | . : ./!!",
       2, 3},
      {std::string("it : het/n/4 | has lemma=have : heeft/v/1 | been : geweest/v/2 | ") + being + " | " + participle +
           " | . : ./!!",
       2, 4},
      {std::string("it : het/n/4 | has lemma=have : heeft/v/1 | not : niet/d | been : geweest/v/2 | ") + being + " | " +
           participle + " | . : ./!!",
       2, 5},
      // Adverbs and emptied words between "being" and the participle.
      {std::string("it : het/n/4 | is lemma=be : wordt/v/1 | ") + being + " | quickly : snel/d | \"\" : */\\0 | " +
           participle + " | . : ./!!",
       2, 3},
      // A verb of class "0" after it, or no verb: nothing.
      {std::string("it : het/n/4 | is lemma=be : is/v/1 | ") + being + " | repair : herstel/v/0 | . : ./!!", 2, 0},
      {std::string("he : hij/n/1 | is lemma=be : is/v/1 | ") + being + " | nice : aardig/a | . : ./!!", 2, 0},
      // The participle must not be the sentence's last word.
      {std::string("it : het/n/4 | is lemma=be : wordt/v/1 | ") + being + " | " + participle, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    const std::string before = test::DescribeSentence();
    PreSelectionGroupE(static_cast<std::int16_t>(c.word));
    if (c.being == 0) {
      EXPECT_EQ(test::DescribeSentence(), before);
      continue;
    }
    EXPECT_EQ(DescribeWord(c.being), "being lemma=be : */d/4 dt=zijnde + */d dt=x");
  }
}

// After a perfect auxiliary the participle keeps only its verb reading of
// the participle's class, and after a pronoun and "be" the -ing word its
// verb readings, whatever the next word would make the matrix choose.
TEST(PreSelectionGroupE, PerfectAndProgressiveKeepTheVerb) {
  const struct {
    std::string literal;
    int word;
    int verb;              // the word narrowed; 0: nothing changes
    const char* narrowed;  // its description afterwards
  } cases[] = {
      {"he : hij/n/1 | has lemma=have : heeft/v/1 | read : lees/v/0 ; lees/v/2 ; gelezen/r/e | is lemma=be : is/v/1 "
       "| . : ./!!",
       2, 3, "read : lees/v/2"},
      {"we : wij/n/6 | have lemma=have : heb/v/1 | not : niet/d | yet : nog/d | viewed : bekijk/v/2 ; bekeken/r/e | "
       ". : ./!!",
       2, 5, "viewed : bekijk/v/2"},
      {"he : hij/n/1 | is lemma=be : is/v/1 | reading : lees/v/1 ; lezend/a | is lemma=be : is/v/1 | . : ./!!", 2, 3,
       "reading : lees/v/1"},
      // "been" is the passive's; a noun before "be" or "being" makes no
      // progressive; "have" without a participle after it changes nothing.
      {"it : het/n/4 | has lemma=have : heeft/v/1 | been : geweest/v/2 ; geweest/r/e | . : ./!!", 2, 0, ""},
      {"the : de/t | man : man/n/1 | is lemma=be : is/v/1 | reading : lees/v/1 ; lezend/a | . : ./!!", 3, 0, ""},
      {"he : hij/n/1 | has lemma=have : heeft/v/1 | cars : auto/n/2 | . : ./!!", 2, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    const std::string before = test::DescribeSentence();
    PreSelectionGroupE(static_cast<std::int16_t>(c.word));
    if (c.verb == 0) {
      EXPECT_EQ(test::DescribeSentence(), before);
      continue;
    }
    EXPECT_EQ(DescribeWord(c.verb), c.narrowed);
  }
}

}  // namespace
}  // namespace zr
