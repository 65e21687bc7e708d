// The English verb-phrase rules: tag questions, the front auxiliary of a
// question and its copy before the main verb, statement auxiliaries and the
// verbs coordinated with their main verb.
#include "core/en_nl/verb_phrase_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/reading_tests.h"
#include "core/model/word_table.h"
#include "tests/enrules2/rule_table.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::DescribeWord;
using test::Fillers;
using test::KindOf;
using test::RunRows;
using test::RunSentenceRows;
using test::ScopedSentence;
using test::SentenceTexts;

void RunRules() { EnglishVerbPhraseRules(); }

// ---- Small tests ----------------------------------------------------------------------

TEST(CompatibleVerbClasses, EqualClassesAndTheTwoPairs) {
  const struct {
    const char* x;
    const char* y;
    bool compatible;
  } cases[] = {
      {"0", "0", true}, {"1", "3", true},  {"3", "1", true},  {"2", "4", true},  {"4", "2", true},
      {" ", " ", true}, {"0", "2", false}, {"1", "2", false}, {"3", "4", false}, {"4", "0", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompatibleVerbClasses(c.x, c.y), c.compatible) << c.x << "/" << c.y;
  }
}

TEST(CopulaBeforeAdjective, AVerbWithPerfectAuxiliaryBeforeAPredicativeAdjective) {
  const struct {
    const char* literal;
    std::int16_t word;
    bool copula;
  } cases[] = {
      {"he : hij/n/1 | looks : kijkt/v/\\  f2=H | tired : moe/s | . : ./!!", 2, true},
      // One adverb may stand between.
      {"he : hij/n/1 | looks : kijkt/v/\\  f2=H | very : zeer/d | tired : moe/s | . : ./!!", 2, true},
      {"he : hij/n/1 | became : werd/v/4 f2=S | very : zeer/d | tired : moe/s | . : ./!!", 2, true},
      {"he : hij/n/1 | stays : blijft/v/\\  f2=& | tired : moe/s | . : ./!!", 2, true},
      // The adjective must stand before the last word.
      {"he : hij/n/1 | looks : kijkt/v/\\  f2=H | tired : moe/s", 2, false},
      {"he : hij/n/1 | looks : kijkt/v/\\  f2=H | very : zeer/d | tired : moe/s", 2, false},
      // An auxiliary or a plain verb is no such copula; nor is a plain adjective.
      {"he : hij/n/1 | has : heeft/v/1 f2=h | tired : moe/s | . : ./!!", 2, false},
      {"he : hij/n/1 | looks : kijkt/v/\\  | tired : moe/s | . : ./!!", 2, false},
      {"he : hij/n/1 | looks : kijkt/v/\\  f2=H | tired : moe/a | . : ./!!", 2, false},
      {"he : hij/n/1 | looks : kijkt/v/\\  f2=H | very : zeer/d | much : veel/d | tired : moe/s | . : ./!!", 2, false},
      // Outside the sentence: no word.
      {"he : hij/n/1 | . : ./!!", 7, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(CopulaBeforeAdjective(c.word), c.copula);
  }
}

// ---- Tag questions ---------------------------------------------------------------------

TEST(VerbPhraseQuestions, ThreeWordTagQuestionIsTranslatedWhole) {
  RunSentenceRows(
      {
          {R"("do not" lemma="do not" : doe/v/2 f2=d + niet/d ; doe/v/2 f2=H + niet/d | you : jullie/n/8 | ? : ?/())",
           0, "is + * | \"het niet\" | ?"},
          {R"("does not" lemma="does not" : doet/v/1 f2=d + niet/d | he : hij/n/1 | ? : ?/())", 0,
           "is + * | \"het niet\" | ?"},
          {R"("did not" lemma="do not" : deed/v/3 f2=d + niet/d | they : zij/n/2 | ? : ?/())", 0,
           "was + * | \"het niet\" | ?"},
          {R"("was not" lemma="be not" : was/v/3 f2=s + niet/d | it : het/n/4 | ? : ?/())", 0,
           "was + * | \"het niet\" | ?"},
          {R"("are not" lemma="be not" : zijn/v/2 f2=s + niet/d | we : wij/n/6 ; ons/n/6 | ? : ?/())", 0,
           "is + * | \"het niet\" | ?"},
          // The capital of the question stays on its first word.
          {R"(dec=1 "were not" lemma="be not" : waren/v/2 f2=s + niet/d | you : jullie/n/8 | ? : ?/())", 0,
           "Was + * | \"het niet\" | ?"},
          // Not a subject pronoun, not a question, or longer than three words:
          // left to the question rules.
          {R"("do not" lemma="do not" : doe/v/2 f2=d + niet/d | john src=0 : John | ? : ?/())", 0,
           "doe + niet | John | ?"},
          {R"("do not" lemma="do not" : doe/v/2 f2=d + niet/d | you : jullie/n/8 | ! : !/!!)", 0,
           "doe + niet | jullie | !"},
          {R"("do not" lemma="do not" : doe/v/2 f2=d + niet/d | you : jullie/n/8 | really : echt/d | ? : ?/())", 0,
           "doe + niet | jullie | echt | ?"},
      },
      RunRules);

  // Both words keep one reading, every part an adverb written as nothing but
  // for part 1.
  ScopedSentence s(R"("do not" lemma="do not" : doe/v/2 f2=d + niet/d ; doe/v/2 f2=H | you : jullie/n/8 | ? : ?/())");
  EXPECT_TRUE(ShortNegativeQuestion(1));
  EXPECT_EQ(DescribeWord(1), R"("do not" lemma="do not" : is g=d og=v c=2 dt=doe f2=d + */d dt=niet)");
  EXPECT_EQ(DescribeWord(2), R"(you : "het niet" g=d og=n c=8 dt=jullie)");
}

TEST(VerbPhraseQuestions, ShortNegativeQuestionNeedsLemmaPronounAndQuestionMark) {
  RunRows(
      {
          {R"(so : dus/d | "do not" lemma="do not" : doe/v/2 f2=d + niet/d | she : zij/n/3 | ? : ?/())", 2,
           "dus | is + * | \"het niet\" | ?"},
          {R"("do not" lemma="do" : doe/v/2 f2=d + niet/d | she : zij/n/3 | ? : ?/())", 1, "doe + niet | zij | ?"},
          {R"("do not" lemma="do not" : doe/v/2 f2=d + niet/d | she : zij/n/3 | ? : ?/())", 2, "doe + niet | zij | ?"},
      },
      [](std::int16_t a) { ShortNegativeQuestion(a); });
}

// ---- The front auxiliary and its copy -------------------------------------------------

TEST(VerbPhraseQuestions, CopyOfTheFrontAuxiliaryBeforeTheMainVerb) {
  ScopedSentence s(
      "has lemma=have : heb/v/1 f2=h ; hebben/v/1 ; bezit/v/1 f2=H | he : hij/n/1 | seen : gezien/v/4 f2=H | "
      "it : het/n/4 | ? : ?/()");
  EnglishVerbPhraseRules();
  // The verb readings without a kind go, "have" keeps the perfect auxiliary.
  EXPECT_EQ(SentenceTexts(), "heb | hij | heb | gezien | het | ?");
  EXPECT_EQ(PartAt(4, 1).LinkedWord, 1);
  EXPECT_EQ(PartAt(3, 1).LinkedWord, 0);
  EXPECT_EQ(test::TextsOf(3), "heb");
  EXPECT_EQ(KindOf(3), 'h');
}

TEST(VerbPhraseQuestions, SubjectMainVerbAndTheWordsAfterIt) {
  RunSentenceRows(
      {
          // After the main verb a noun/verb word is the noun ...
          {"has lemma=have : heb/v/1 f2=h | he : hij/n/1 | seen : gezien/v/4 f2=H | john src=0 : John | "
           "walk : wandeling/n/3 ; wandel/v/0 | ? : ?/()",
           0, "heb | hij | heb | gezien | John | wandeling | ?"},
          // ... until a comma starts a new subject, whose verb gets a copy too.
          {"has lemma=have : heb/v/1 f2=h | he : hij/n/1 | seen : gezien/v/4 f2=H | it : het/n/4 | , : ,/** | "
           "they : zij/n/2 | sleep : slaap/v/0 | ? : ?/()",
           0, "heb | hij | heb | gezien | het | , | zij | heb | slaap | ?"},
          // A noun/verb word is a main verb after a noun, not after an article,
          // a preposition, "to" or a plain adjective; after "do" or a modal
          // and its subject it keeps only its verb readings.
          {"does lemma=do : doet/v/1 f2=d | the : de/t | cook : kok/n/1 ; kook/v/0 | work : werk/n/4 ; werk/v/0 | "
           "? : ?/()",
           0, "doet | de | kok ; kook | doet | werk | ?"},
          {"can : kan/v/0 f2=m | the : de/t | children : kinderen/n/2 | play : toneelstuk/n/4 ; speel/v/0 | ? : ?/()",
           0, "kan | de | kinderen | kan | speel | ?"},
          // After a copula an adjective/verb word is the adjective, without a
          // copy of the copula.
          {"is lemma=be : is/v/1 f2=s | the : de/t | shop : winkel/n/1 | open : open/v/0 ; open/a | ? : ?/()", 0,
           "is | de | winkel | open | ?"},
          {"does lemma=do : doet/v/1 f2=d | he : hij/n/1 | want : wil/v/0 | to : te/1 | cook : kok/n/1 ; "
           "kook/v/0 | ? : ?/()",
           0, "doet | hij | doet | wil | te | kok ; kook | ?"},
          {"does lemma=do : doet/v/1 f2=d | it : het/n/4 | in : in/p/4 | love : liefde/n/3 ; hou/v/0 | ? : ?/()", 0,
           "doet | het | in | liefde ; hou | ?"},
          {"does lemma=do : doet/v/1 f2=d | red : rood/a | love : liefde/n/3 ; hou/v/0 | ? : ?/()", 0,
           "doet | rood | liefde ; hou | ?"},
          // "please" is never the main verb.
          {"will : zal/v/0 f2=m | you : jullie/n/8 | please : alsjeblieft/d ; behaag/v/0 | come : kom/v/0 | "
           "? : ?/()",
           0, "zal | jullie | alsjeblieft ; behaag | zal | kom | ?"},
          // A modal after the subject ends the rule set without a copy.
          {"has lemma=have : heb/v/1 f2=h | he : hij/n/1 | must : moet/v/0 f2=m | walk : wandeling/n/3 ; "
           "wandel/v/0 | ? : ?/()",
           0, "heb | hij | moet | wandeling ; wandel | ?"},
          // No main verb: nothing but the auxiliary's readings.
          {"is lemma=be : ben/v/1 f2=s ; word/v/1 f2=w | he : hij/n/1 | ? : ?/()", 0, "ben ; word | hij | ?"},
      },
      RunRules);
}

TEST(VerbPhraseQuestions, TheAuxiliaryReadingsAreSettled) {
  RunSentenceRows(
      {
          // "will" as the modal, not the noun.
          {"will lemma=will : wil/n/3 ; zull/v/0 f2=m | he : hij/n/1 | come : kom/v/0 f2=S | ? : ?/()", 0,
           "zull | hij | zull | kom | ?"},
          {"can lemma=can : kan/v/0 f2=m ; blik/n/1 | he : hij/n/1 | come : kom/v/0 f2=S | ? : ?/()", 0,
           "kan | hij | kan | kom | ?"},
          // "do" as the do-auxiliary.
          {"do lemma=do : doe/v/0 f2=H ; doe/v/0 f2=d | you : jullie/n/8 | like : houd/v/0 | it : het/n/4 | "
           "? : ?/()",
           0, "doe | jullie | doe | houd | het | ?"},
          // "have" after a noun keeps its kinds; its passive reading goes, and
          // the copy drops the main-verb reading.
          {"people : mensen/n/2 | have lemma=have : heb/v/0 f2=h ; hebt/v/0 f2=H ; gehad/w/4 | you : jullie/n/8 | "
           "seen : gezien/v/4 f2=H | ? : ?/()",
           0, "mensen | heb | jullie | heb | gezien | ?"},
          // An expression of "be" (mark "*") keeps its readings.
          {"\"is about\" lemma=\"be about\" mark=* : gaat/v/1 f2=S + over/p/4 ; is/v/1 + ongeveer/d | it : het/n/4 | "
           "? : ?/()",
           0, "gaat + over ; is + ongeveer | het | ?"},
      },
      RunRules);
}

TEST(VerbPhraseQuestions, FiniteAuxiliaryKinds) {
  RunSentenceRows(
      {
          // A modal opens the question, the past "could" too; "would" does not.
          {"must : moet/v/0 f2=m | we : wij/n/6 | go : ga/v/0 f2=S | ? : ?/()", 0, "moet | wij | moet | ga | ?"},
          {"could : kon/v/2 f2=m | we : wij/n/6 | go : ga/v/0 f2=S | ? : ?/()", 0, "kon | wij | kon | ga | ?"},
          {"\"would not\" : zou/v/2 f2=m + niet/d | we : wij/n/6 | go : ga/v/0 f2=S | ? : ?/()", 0,
           "zou + niet | wij | ga | ?"},
          // Readings that cover an auxiliary kind and a main verb.
          {"is lemma=be : ben/v/1 ; ben/v/1 f2=s | he : hij/n/1 | sleeping : slapend/v/1 | ? : ?/()", 0,
           "ben | hij | ben | slapend | ?"},
          {"did lemma=do : deed/v/3 f2=H ; deed/v/3 f2=d | he : hij/n/1 | go : ga/v/0 f2=S | ? : ?/()", 0,
           "deed | hij | deed | ga | ?"},
          // A plain verb is no auxiliary: nothing happens.
          {"walks : wandelt/v/\\  f2=H | he : hij/n/1 | ? : ?/()", 0, "wandelt | hij | ?"},
      },
      RunRules);
}

TEST(VerbPhraseQuestions, PastAuxiliaryMakesTheMainVerbAPastForm) {
  ScopedSentence s(
      "had lemma=have : had/v/3 f2=h | she : zij/n/3 | eaten : eet/v/0 ; gegeten/w/3 ; etend/r/e | ? : ?/()");
  EnglishVerbPhraseRules();
  EXPECT_EQ(SentenceTexts(), "had | zij | had | eet ; gegeten ; etend | ?");
  const TReading* r = Sentence[4].FirstReading;
  EXPECT_EQ(r->Parts[1].ClassCode, "2");
  EXPECT_EQ(r->Parts[1].OriginalClassCode, "0");
  EXPECT_EQ(r->Next->Parts[1].ClassCode, "4");
  EXPECT_EQ(r->Next->Next->Parts[1].ClassCode, "e");
  for (const TReading* x = r; x != nullptr; x = x->Next) EXPECT_EQ(x->Parts[1].LinkedWord, 1);
}

// "did" makes the main verb a past form like "had"; a past modal does not:
// "could" takes the infinitive.
TEST(VerbPhraseQuestions, DidMakesTheMainVerbAPastFormCouldDoesNot) {
  {
    ScopedSentence s("did lemma=do : deed/v/2 f2=d | she : zij/n/3 | come : kom/v/0 | ? : ?/()");
    EnglishVerbPhraseRules();
    ASSERT_EQ(WordCount, 5);
    EXPECT_EQ(Sentence[4].FirstReading->Parts[1].ClassCode, "2");
  }
  {
    ScopedSentence s("could : kon/v/3 f2=m | she : zij/n/3 | come : kom/v/0 | ? : ?/()");
    EnglishVerbPhraseRules();
    ASSERT_EQ(WordCount, 5);
    EXPECT_EQ(Sentence[4].FirstReading->Parts[1].ClassCode, "0");
  }
}

TEST(VerbPhraseQuestions, IsTheOpeningBecomesThePlainCopula) {
  ScopedSentence s(
      "\"is the\" lemma=\"be the\" : is/v/1 f2=H sem=5 + de/t | dog : hond/n/1 | eating : etend/y/4 ; eet/v/1 | "
      "? : ?/()");
  EnglishVerbPhraseRules();
  EXPECT_EQ(DescribeWord(1), R"("is the" lemma="be the" : ""/v/1 dt=is f2=s + de g=\0 og=t)");
  EXPECT_EQ(test::TextsOf(3), test::TextsOf(1));
  EXPECT_EQ(GrammarCodeAt(3, 2), kNulCode);
  EXPECT_EQ(PartAt(4, 1).LinkedWord, 1);
  EXPECT_EQ(WordCount, 5);
}

TEST(VerbPhraseQuestions, OpeningWordsBeforeTheAuxiliary) {
  RunSentenceRows(
      {
          // "well" loses its noun readings; the comma after it is passed.
          {"well : goed/d ; bron/n/3 | , : ,/** | has : heb/v/1 f2=h | he : hij/n/1 | slept : geslapen/v/4 f2=H | "
           "? : ?/()",
           0, "goed | , | heb | hij | heb | geslapen | ?"},
          {"and : en/c | has : heb/v/1 f2=h | he : hij/n/1 | slept : geslapen/v/4 f2=H | ? : ?/()", 0,
           "en | heb | hij | heb | geslapen | ?"},
          // "what" before a verb is the plain "wat".
          {"dec=1 what : wat/n/4 ; welk/a | is : is/v/1 f2=s | it : het/n/4 | ? : ?/()", 0, "Wat | is | het | ?"},
          {"so : dus/d | , : ,/** | what : wat/n/4 | has : heeft/v/1 f2=h | he : hij/n/1 | done : gedaan/v/4 f2=H | "
           "? : ?/()",
           0, "dus | , | wat | heeft | hij | heeft | gedaan | ?"},
          // "what" before a noun stays.
          {"what : wat/n/4 ; welk/a | time : tijd/n/1 | is : is/v/1 f2=s | it : het/n/4 | ? : ?/()", 0,
           "wat ; welk | tijd | is | het | ?"},
      },
      RunRules);
  ScopedSentence s("what : wat/n/4 spare=3 ; welk/a | is : is/v/1 f2=s | it : het/n/4 | ? : ?/()");
  EnglishVerbPhraseRules();
  EXPECT_EQ(GrammarCodeAt(1), kNulCode);
  EXPECT_EQ(PartAt(1, 1).Spare, 0);
  EXPECT_EQ(ReadingCountAt(1), 1);
}

TEST(VerbPhraseQuestions, ItIsWithAQuestionMarkIsAStatement) {
  const char* tail =
      " | is lemma=be : is/v/1 f2=s | eaten : gegeten/w/4 | and : en/c | drunk : gedronken/w/4 | ? : ?/()";
  RunSentenceRows(
      {
          // A statement: the coordinated participle gets its copy.
          {std::string("it : het/n/4") + tail, 0, "het | is | gegeten | en | is | gedronken | ?"},
          // A question: the copy goes before the first participle.
          {std::string("he : hij/n/1") + tail, 0, "hij | is | is | gegeten | en | gedronken | ?"},
      },
      RunRules);
}

TEST(VerbPhraseQuestions, FullSentenceGetsNoCopy) {
  // 100 words: the copy is refused, the main verb is still tied to the
  // auxiliary and the rule set goes on to the end.
  ScopedSentence s("has lemma=have : heb/v/1 f2=h | he : hij/n/1 | " + Fillers(96) +
                   "seen : gezien/v/4 f2=H | ? : ?/()");
  ASSERT_EQ(WordCount, 100);
  EnglishVerbPhraseRules();
  EXPECT_EQ(WordCount, 100);
  EXPECT_EQ(FormAt(99), "seen");
  EXPECT_EQ(PartAt(99, 1).LinkedWord, 1);
}

// ---- Statements --------------------------------------------------------------------------

TEST(VerbPhraseStatements, CoordinatedVerbsGetACopyOfTheAuxiliary) {
  RunSentenceRows(
      {
          {"he : hij/n/1 | has : heeft/v/1 f2=h | eaten : gegeten/v/4 f2=H | bread : brood/n/4 | and : en/c | "
           "drunk : gedronken/v/4 f2=H | milk : melk/n/3 | . : ./!!",
           0, "hij | heeft | gegeten | brood | en | heeft | gedronken | melk | ."},
          // Adverbs after the conjunction are passed over.
          {"he : hij/n/1 | has : heeft/v/1 f2=h | eaten : gegeten/v/4 f2=H | and : en/c | then : dan/d | "
           "drunk : gedronken/v/4 f2=H | . : ./!!",
           0, "hij | heeft | gegeten | en | dan | heeft | gedronken | ."},
          // A comma or a dash (and an adverb) coordinates as well.
          {"he : hij/n/1 | has : heeft/v/1 f2=h | eaten : gegeten/v/4 f2=H | , : ,/** | drunk : gedronken/v/4 "
           "f2=H | and : en/c | slept : geslapen/v/4 f2=H | . : ./!!",
           0, "hij | heeft | gegeten | , | heeft | gedronken | en | heeft | geslapen | ."},
          {"he : hij/n/1 | has : heeft/v/1 f2=h | eaten : gegeten/v/4 f2=H | - : -/** | often : vaak/d | "
           "drunk : gedronken/v/4 f2=H | . : ./!!",
           0, "hij | heeft | gegeten | - | vaak | heeft | gedronken | ."},
          // Classes "1" and "3", "2" and "4" go together; others do not.
          {"he : hij/n/1 | is lemma=be : is/v/1 f2=s | sleeping : slaapt/v/1 | and : en/c | dreaming : droomt/v/3 "
           "| . : ./!!",
           0, "hij | is | slaapt | en | is | droomt | ."},
          {"he : hij/n/1 | has : heeft/v/1 f2=h | worked : gewerkt/v/2 f2=H | and : en/c | slept : geslapen/v/4 "
           "f2=H | . : ./!!",
           0, "hij | heeft | gewerkt | en | heeft | geslapen | ."},
          {"he : hij/n/1 | has : heeft/v/1 f2=h | eaten : gegeten/v/4 f2=H | and : en/c | sleeps : slaapt/v/\\  "
           "| . : ./!!",
           0, "hij | heeft | gegeten | en | slaapt | ."},
          // A noun after the conjunction ends the group.
          {"he : hij/n/1 | has : heeft/v/1 f2=h | eaten : gegeten/v/4 f2=H | and : en/c | she : zij/n/3 | "
           "drunk : gedronken/v/4 f2=H | . : ./!!",
           0, "hij | heeft | gegeten | en | zij | gedronken | ."},
          // After a group ends the search goes on to the next auxiliary.
          {"he : hij/n/1 | has : heeft/v/1 f2=h | eaten : gegeten/v/4 f2=H | but : maar/c | she : zij/n/3 | "
           "has : heeft/v/1 f2=h | slept : geslapen/v/4 f2=H | and : en/c | dreamt : gedroomd/v/4 f2=H | . : ./!!",
           0, "hij | heeft | gegeten | maar | zij | heeft | geslapen | en | heeft | gedroomd | ."},
          // "be" after a comma is never given a copy.
          {"he : hij/n/1 | has : heeft/v/1 f2=h | eaten : gegeten/v/4 f2=H | , : ,/** | be lemma=be : "
           "geweest/v/4 f2=s | . : ./!!",
           0, "hij | heeft | gegeten | , | geweest | ."},
          // No auxiliary: nothing changes.
          {"he : hij/n/1 | walks : wandelt/v/\\  f2=H | and : en/c | talks : praat/v/\\  f2=H | . : ./!!", 0,
           "hij | wandelt | en | praat | ."},
          {"the : de/t | dog : hond/n/1 | . : ./!!", 0, "de | hond | ."},
      },
      RunRules);
}

TEST(VerbPhraseStatements, AdjectivesAfterACopula) {
  RunSentenceRows(
      {
          // "looks tired and hungry": the second adjective gets its copula,
          // and keeps only its predicative reading.
          {"he : hij/n/1 | looks : kijkt/v/\\  f2=H | tired : moe/s | and : en/c | hungry : hongerig/s ; "
           "hongerig/a | . : ./!!",
           0, "hij | kijkt | moe | en | kijkt | hongerig | ."},
          // A copula before an adverb and an adjective.
          {"he : hij/n/1 | looks : kijkt/v/\\  f2=H | very : zeer/d | tired : moe/s | , : ,/** | hungry : "
           "hongerig/s ; hongerig/a | . : ./!!",
           0, "hij | kijkt | zeer | moe | , | kijkt | hongerig | ."},
          // An adjective reading first is passed like any adjective.
          {"he : hij/n/1 | looks : kijkt/v/\\  f2=H | tired : moe/s | , : ,/** | hungry : hongerig/a ; "
           "hongerig/s | . : ./!!",
           0, "hij | kijkt | moe | , | hongerig ; hongerig | ."},
      },
      RunRules);
}

TEST(VerbPhraseStatements, AfterAModalOrBeGoingToTheSecondVerbIsABareInfinitive) {
  ScopedSentence s(
      "he : hij/n/1 | will : zal/v/0 f2=m | eat : eet/v/0 | and : en/c | drink : drink/v/0 ; drank/n/3 | "
      ". : ./!!");
  EnglishVerbPhraseRules();
  EXPECT_EQ(SentenceTexts(), "hij | zal | eet | en | drink ; drank | .");
  EXPECT_EQ(KindOf(5), 'i');
  EXPECT_EQ(Sentence[5].FirstReading->Next->Parts[1].AuxiliaryKind(), '\0');

  ScopedSentence going(
      "he : hij/n/1 | \"is going to\" lemma=\"be going to\" : gaat/v/1 f2=S | eat : eten/v/0 | and : en/c | "
      "drink : drinken/v/0 | . : ./!!");
  EnglishVerbPhraseRules();
  EXPECT_EQ(WordCount, 6);
  EXPECT_EQ(KindOf(5), 'i');
  EXPECT_EQ(KindOf(3), '\0');
}

TEST(VerbPhraseStatements, BareBeAfterAModalLosesItsDictionaryInfinitive) {
  ScopedSentence s(
      "he : hij/n/1 | will : zal/v/0 f2=m | go : ga/v/0 f2=S | and : en/c | be : werden/v/0 e1=01 | "
      "happy : blij/a | . : ./!!");
  EnglishVerbPhraseRules();
  EXPECT_EQ(DescribeWord(5), R"(be : ""/v/0 dt=werden f2=i)");
  // Any other text stays.
  ScopedSentence other(
      "he : hij/n/1 | will : zal/v/0 f2=m | go : ga/v/0 f2=S | and : en/c | be : zijn/v/0 e1=01 | "
      "happy : blij/a | . : ./!!");
  EnglishVerbPhraseRules();
  EXPECT_EQ(DescribeWord(5), "be : zijn/v/0 f2=i e1=01");
}

TEST(VerbPhraseStatements, FullSentenceGoesOnWithoutTheCopy) {
  ScopedSentence s(
      "he : hij/n/1 | has : heeft/v/1 f2=h | eaten : gegeten/v/4 f2=H | and : en/c | "
      "drunk : gedronken/v/4 f2=H | , : ,/** | slept : geslapen/v/4 f2=H | " +
      Fillers(92) + ". : ./!!");
  ASSERT_EQ(WordCount, 100);
  EnglishVerbPhraseRules();
  EXPECT_EQ(WordCount, 100);
  EXPECT_EQ(FormAt(5), "drunk");
  EXPECT_EQ(FormAt(7), "slept");
  EXPECT_EQ(FormAt(8), "very");
}

TEST(VerbPhraseRules, DegenerateSentences) {
  ScopedSentence empty;
  EnglishVerbPhraseRules();
  EXPECT_EQ(WordCount, 0);
  RunSentenceRows(
      {
          {"? : ?/()", 0, "?"},
          {"has : heeft/v/1 f2=h | ? : ?/()", 0, "heeft | ?"},
          {"has : heeft/v/1 f2=h", 0, "heeft"},
          {"he : hij/n/1 | has : heeft/v/1 f2=h", 0, "hij | heeft"},
          {"he : hij/n/1 | has : heeft/v/1 f2=h | eaten : gegeten/v/4 f2=H", 0, "hij | heeft | gegeten"},
          {"he : hij/n/1 | has : heeft/v/1 f2=h | eaten : gegeten/v/4 f2=H | and : en/c", 0,
           "hij | heeft | gegeten | en"},
      },
      RunRules);
}

}  // namespace
}  // namespace zr
