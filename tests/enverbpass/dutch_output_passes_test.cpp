// The Dutch output passes on hand-built sentences: the question tag, the
// first loop of the fix-up (final "do", compass points, possessives,
// repeated "om"), the second loop (place names, question verbs, articles,
// negation, particle verbs, clause-final verbs) and the closing rule.
#include "core/en_nl/dutch_output_passes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/reading_tests.h"
#include "core/model/word_table.h"
#include "tests/enverbpass/pass_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::AppendWords;
using test::ScopedSentence;

class DutchOutput : public test::PassTest {};

// ---- The question tag -------------------------------------------------------------------------

TEST_F(DutchOutput, NegatedQuestionTags) {
  struct Case {
    const char* tag;    // the words before "?"
    const char* words;  // the whole sentence's part-1 texts afterwards
  };
  const Case cases[] = {
      // Form A: one negated word.
      {"\"do not\" lemma=\"do not\" : niet/v f2=d | you : jij/n/7", "ja | , | is | het niet | ?"},
      {"\"did not\" lemma=\"do not\" : niet/v f2=d | you : jij/n/7", "ja | , | was | het niet | ?"},
      {"\"is not\" lemma=\"be not\" : niet/v f2=s | it : het/n/4", "ja | , | is | het niet | ?"},
      // A form in neither list stays empty.
      {"\"done not\" lemma=\"do not\" : niet/v f2=d | you : jij/n/7", "ja | , | * | het niet | ?"},
      // Form B: "not" as a word of its own.
      {"do lemma=do : doe/v f2=d | not : niet/d | they : zij/n/2", "ja | , | is | het | niet | ?"},
      {"were lemma=be : waren/v f2=s | not : niet/d | they : zij/n/2", "ja | , | was | het | niet | ?"},
      {"does lemma=does : doet/v f2=d | not : niet/d | he : hij/n/1", "ja | , | is | het | niet | ?"},
      // No pronoun, or "?" further away: nothing changes.
      {"\"do not\" lemma=\"do not\" : niet/v f2=d | john : jan/n/1", "ja | , | niet | jan | ?"},
      {"\"do not\" lemma=\"do not\" : niet/v f2=d | you : jij/n/7 | now : nu/d", "ja | , | niet | jij | nu | ?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    ScopedSentence s(std::string("yes : ja/d | , : ,/** | ") + c.tag + " | ? : ?/!!");
    NegatedAuxiliaryPass();
    EXPECT_EQ(Words(), c.words);
  }
}

TEST_F(DutchOutput, TheTagWordsBecomeAdverbsWithOneReading) {
  ScopedSentence s("\"do not\" lemma=\"do not\" : niet/v f2=d ; x/n | you : jij/n/7 + y/p ; jou/n/7 | ? : ?/!!");
  NegatedAuxiliaryPass();
  EXPECT_EQ(Texts(1), "is");
  EXPECT_EQ(Texts(2), "het niet + *");
  for (long a : {1, 2}) {
    EXPECT_EQ(ReadingCountAt(a), 1);
    for (long k = 1; k <= ReadingAt(a).PartsAllocated; ++k) EXPECT_EQ(GrammarCodeAt(a, k), "d");
  }
}

// ---- First loop -------------------------------------------------------------------------------

TEST_F(DutchOutput, SentenceFinalDo) {
  struct Case {
    const char* literal;
    const char* words;
  };
  const Case cases[] = {
      {"i : ik/n/5 | like : houd/v/0 | it : het/n/4 | and : en/c | you : jij/n/7 | do lemma=do : doe/v f2=d | . : ./!!",
       "ik | houd | het | en | jij | dit doe | ."},
      {"i : ik/n/5 | like : houd/v/0 | it : het/n/4 | but : maar/c | you : jij/n/7 | do lemma=do : doe/v f2=d | "
       "not : niet/d | . : ./!!",
       "ik | houd | het | maar | jij | dit niet doe | * | ."},
      {"i : ik/n/5 | like : houd/v/0 | it : het/n/4 | but : maar/c | you : jij/n/7 | "
       "\"do not\" lemma=\"do not\" : doe/v f2=d | . : ./!!",
       "ik | houd | het | maar | jij | dit doe | ."},
      // No verb before a plain "do", or "do" not at the end.
      {"you : jij/n/7 | do lemma=do : doe/v f2=d | . : ./!!", "jij | doe | ."},
      {"i : ik/n/5 | like : houd/v/0 | what : wat/n/4 | you : jij/n/7 | do lemma=do : doe/v f2=d | now : nu/d | "
       ". : ./!!",
       "ik | houd | wat | jij | doe | nu | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    FixupFirstLoop();
    EXPECT_EQ(Words(), c.words);
  }
}

TEST_F(DutchOutput, CompassPointsJoinThePlaceName) {
  ScopedSentence s("in : in/p | north : noord/n/1 ; noorden/n/4 | holland mark=\\xA3 : holland/n/4 | . : ./!!");
  FixupFirstLoop();
  EXPECT_EQ(Texts(2), "Noord ; Noorden");
  EXPECT_EQ(Texts(3), "-Holland");
  EXPECT_EQ(MarkAt(2), "\xA3");

  // Typed with capitals, the texts are left as the decoration made them.
  ScopedSentence t("in : in/p | dec=1 north : noord/n/1 | dec=1 holland mark=\\xA3 : holland/n/4 | . : ./!!");
  FixupFirstLoop();
  EXPECT_EQ(Texts(2), "noord");
  EXPECT_EQ(Texts(3), "-holland");

  // Not after another word, and not before a word that is no place.
  ScopedSentence u("in : in/p | the : de/t | north : noorden/n/4 | wind : wind/n/1 | . : ./!!");
  FixupFirstLoop();
  EXPECT_EQ(Words(), "in | de | noorden | wind | .");
}

TEST_F(DutchOutput, PossessivesFollowTheirNoun) {
  struct Case {
    const char* literal;
    const char* words;
  };
  const Case cases[] = {
      {"the : de/t | man role=s : man/n/1 | dog : hond/n/1 | sleeps : slaapt/v/\\  | . : ./!!",
       "de | hond | van de man | slaapt | ."},
      {"the : de/t | child role=s : kind/n/4 | dog : hond/n/1 | sleeps : slaapt/v/\\  | . : ./!!",
       "de | hond | van het kind | slaapt | ."},
      // A name: "van" without an article; the noun, which had none before
      // the name, takes its Dutch article.
      {"he : hij/n/1 | sees : ziet/v/\\  | dec=1 john role=s : John/n/1 | dog : hond/n/1 | . : ./!!",
       "hij | ziet | de hond | van John | ."},
      {"he : hij/n/1 | sees : ziet/v/\\  | dec=1 john role=s : John/n/1 | house : huis/n/4 | . : ./!!",
       "hij | ziet | het huis | van John | ."},
      // A name after a determiner leaves the noun without an article of its own.
      {"he : hij/n/1 | sees : ziet/v/\\  | the : de/t | dec=1 john role=s : John/n/1 | dog : hond/n/1 | . : ./!!",
       "hij | ziet | de | hond | van John | ."},
      // A name of two words: both follow the head in their order.
      {"he : hij/n/1 | sees : ziet/v/\\  | dec=1 john : John/n/1 | dec=1 smith role=s : Smith/n/1 | "
       "car : auto/n/1 | . : ./!!",
       "hij | ziet | de auto | van John | Smith | ."},
      // A compound head at the end takes the possessor after its last noun.
      {"he : hij/n/1 | sees : ziet/v/\\  | the : de/t | man role=s : man/n/1 | car : auto/n/1 | key : sleutel/n/1 | "
       ". : ./!!",
       "hij | ziet | de | auto | sleutel | van de man | ."},
      // No noun phrase after it: after a form of "be" the possession reads
      // "van" before the possessor's noun phrase; after a preposition (a
      // place: "to the doctor's") or another verb the word stays.
      {"it : het/n/4 | is lemma=be : is/v | the : de/t | man role=s : man/n/1 | . : ./!!",
       "het | is | van de | man | ."},
      {"it : het/n/4 | is lemma=be : is/v | my : mijn/a/\\x01 | old : oude/a | sister role=s : zus/n/1 | . : ./!!",
       "het | is | van mijn | oude | zus | ."},
      {"it : het/n/4 | is lemma=be : is/v | dec=1 john role=s src=0 : John/n/1 | . : ./!!", "het | is | van John | ."},
      {"we : wij/n/2 | went : gingen/v | to : naar/p | the : de/t | doctor role=s : dokter/n/1 | . : ./!!",
       "wij | gingen | naar | de | dokter | ."},
      {"it : het/n/4 | is : is/v | the : de/t | man role=s : man/n/1 | . : ./!!", "het | is | de | man | ."},
      // A word no dictionary knows, typed small, after a known possessor is
      // its noun.
      {"the : de/t | man role=s : man/n/1 | gizmo src=0 : gizmo | is : is/v | . : ./!!",
       "de | gizmo | van de man | is | ."},
      // An unknown possessor with no noun after it that the rule knows keeps
      // its "'s", also where the word is longer than a part holds.
      {"i : ik/n/1 | saw : zag/v | dec=1 john role=s src=0 : John/n/1 | . : ./!!", "ik | zag | John's | ."},
      {"dec=1 john role=s src=0 : John/n/1 | gizmo src=0 : gizmo | is : is/v | . : ./!!", "John's | gizmo | is | ."},
      // The article of a name's noun opens the noun phrase, before its
      // adjectives and adverbs.
      {"he : hij/n/1 | sees : ziet/v/\\  | dec=1 john role=s : John/n/1 | very : erg/d | old : oude/a | "
       "car : auto/n/1 | . : ./!!",
       "hij | ziet | de erg | oude | auto | van John | ."},
      // A title goes with its name, and the name keeps its capital when the
      // title opened the sentence.
      {"dec=1 mr. : Mr. | dec=1 smith role=s : Smith/n/1 | car : auto/n/1 | is : is/v | . : ./!!",
       "de auto | van Mr. | Smith | is | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    FixupFirstLoop();
    EXPECT_EQ(Words(), c.words);
  }
}

TEST_F(DutchOutput, PossessiveRoleIsClearedOnlyWhenMoved) {
  ScopedSentence s("it : het/n/4 | is : is/v | the : de/t | man role=s : man/n/1 | . : ./!!");
  FixupFirstLoop();
  EXPECT_EQ(RoleAt(4), "s");

  ScopedSentence t("the : de/t | man role=s : man/n/1 ; man role=s : man/a | dog : hond/n/1 | . : ./!!");
  FixupFirstLoop();
  EXPECT_EQ(Texts(3), "van de man ; man");
  for (const TReading* r = FirstReadingOf(3); r != nullptr; r = r->Next) EXPECT_EQ(r->Role, "");
}

TEST_F(DutchOutput, RepeatedOmIsWrittenOnce) {
  ScopedSentence s("x : om/p | y : om/p | z : \"om te\"/1 | w : omdat/2 | v : om/p | . : ./!!");
  FixupFirstLoop();
  EXPECT_EQ(Words(), "om | * | te | omdat | om | .");

  // Within one reading's parts too.
  ScopedSentence t("x : om/p + om/p + \"om te\"/1 + gaan/v | . : ./!!");
  FixupFirstLoop();
  EXPECT_EQ(Texts(1), "om + * + te + gaan");
}

// ---- Second loop ------------------------------------------------------------------------------

TEST_F(DutchOutput, PlaceNamesBeforeANounFollowIt) {
  ScopedSentence s(
      "he : hij/n/1 | sees : ziet/v/\\  | dec=1 amsterdam mark=\\xA3 : Amsterdam/n/1 | "
      "station : station/n/4 | . : ./!!");
  FixupSecondLoop();
  EXPECT_EQ(Words(), "hij | ziet | station | in het | Amsterdam | .");
  EXPECT_EQ(RoleAt(5), "+");
  EXPECT_EQ(GrammarCodeAt(4, 1), "d");

  // A run of two: "in het" goes directly after the noun.
  ScopedSentence t(
      "he : hij/n/1 | sees : ziet/v/\\  | dec=1 new mark=\\xA3 : New/n/1 | "
      "dec=1 york mark=\\xA3 : York/n/1 | station : station/n/4 | . : ./!!");
  FixupSecondLoop();
  EXPECT_EQ(Words(), "hij | ziet | station | in het | New | York | .");

  // A noun that does not end the phrase, or typed with capitals: nothing.
  ScopedSentence u(
      "he : hij/n/1 | sees : ziet/v/\\  | dec=1 amsterdam mark=\\xA3 : Amsterdam/n/1 | "
      "dec=1 station : Station/n/4 | . : ./!!");
  FixupSecondLoop();
  EXPECT_EQ(Words(), "hij | ziet | Amsterdam | Station | .");
}

TEST_F(DutchOutput, PlaceNamesInAFullTableMoveWithoutTheLink) {
  ScopedSentence s("he : hij/n/1");
  for (int i = 0; i < 96; ++i) AppendWords("so : zo/d");
  AppendWords("dec=1 amsterdam mark=\\xA3 : Amsterdam/n/1 | station : station/n/4 | . : ./!!");
  ASSERT_EQ(WordCount, 100);
  FixupSecondLoop();
  EXPECT_EQ(WordCount, 100);
  EXPECT_EQ(Texts(98), "station");
  EXPECT_EQ(Texts(99), "Amsterdam");
  EXPECT_EQ(RoleAt(99), "+");
}

TEST_F(DutchOutput, QuestionVerbTakesItsAuxiliarysPlace) {
  struct Case {
    const char* literal;
    const char* words;
  };
  const Case cases[] = {
      {"does : doet/v f2=d | he : hij/n/1 | walk : loopt/v/0 link=1 | ? : ?/!!", "loopt | * | hij | ?"},
      {"is lemma=be : is/v f2=s | he : hij/n/1 | walking : loopt/v/0 link=1 | ? : ?/!!", "loopt | * | hij | ?"},
      {"x : x/d | is : wordt/v f2=w | it : het/n/4 | built : gebouwd/v/2 link=2 | ? : ?/!!",
       "x | gebouwd | * | het | ?"},
      // "have been", "will be" and a "have" auxiliary stay.
      {"has lemma=\"have been\" : heeft/v f2=s | he : hij/n/1 | walked : gelopen/v/2 link=1 | ? : ?/!!",
       "heeft | hij | gelopen | ?"},
      {"will : zal/v f2=m | be : zijn/v f2=s | he : hij/n/1 | walking : lopen/v/0 link=2 | ? : ?/!!",
       "zal | zijn | hij | lopen | ?"},
      {"has : heeft/v f2=h | he : hij/n/1 | walked : gelopen/v/2 link=1 | ? : ?/!!", "heeft | hij | gelopen | ?"},
      // Not a question, or no link.
      {"does : doet/v f2=d | he : hij/n/1 | walk : loopt/v/0 link=1 | . : ./!!", "doet | hij | loopt | ."},
      {"does : doet/v f2=d | he : hij/n/1 | walk : loopt/v/0 | ? : ?/!!", "doet | hij | loopt | ?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    FixupSecondLoop();
    EXPECT_EQ(Words(), c.words);
  }
}

TEST_F(DutchOutput, PassiveQuestionOpensWithTheDutchAuxiliary) {
  struct Case {
    const char* literal;
    const char* words;
  };
  const Case cases[] = {
      // The copy of "was" before its participle, or before a phrase that
      // stands before the participle, opens the question.
      {"was lemma=be : was/v f2=s | the : de/t | letter : brief/n/3 | was lemma=be : werd/d | "
       "written : geschreven/w/2 link=4 | ? : ?/!!",
       "werd | * | de | brief | geschreven | ?"},
      {"was lemma=be : was/v f2=s | she : zij/n/3 | was lemma=be : werd/d | in : in/p | 1980 : 1980/01 | "
       "born : geboren/w/2 link=3 | ? : ?/!!",
       "werd | * | zij | in | 1980 | geboren | ?"},
      // Not a question, or a participle that is not the copy's.
      {"was lemma=be : was/v f2=s | the : de/t | letter : brief/n/3 | was lemma=be : werd/d | "
       "written : geschreven/w/2 link=4 | . : ./!!",
       "was | de | brief | werd | geschreven | ."},
      {"was lemma=be : was/v f2=s | the : de/t | letter : brief/n/3 | was lemma=be : werd/d | "
       "written : geschreven/w/2 | ? : ?/!!",
       "was | de | brief | werd | geschreven | ?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    FixupSecondLoop();
    EXPECT_EQ(Words(), c.words);
  }
}

TEST_F(DutchOutput, ArticlesByTheNounsClass) {
  struct Case {
    const char* literal;
    const char* words;
  };
  const Case cases[] = {
      {"the : de/t ; het/t | house : huis/n/4 | . : ./!!", "het | huis | ."},
      {"the : het/t ; de/t | man : man/n/1 | . : ./!!", "de | man | ."},
      {"the : de/t ; het/t | old : oud/a | house : huis/n/4 | . : ./!!", "het | oud | huis | ."},
      // One reading left: "the" stays as it is.
      {"the : het/t | man : man/n/1 | . : ./!!", "het | man | ."},
      // After a one-word preposition a bare noun takes its article.
      {"he : hij/n/1 | goes : gaat/v/\\  | to : naar/p | school : school/n/3 | . : ./!!",
       "hij | gaat | naar | de school | ."},
      {"he : hij/n/1 | is : is/v | \"in the\" : in/p | house : huis/n/4 | . : ./!!", "hij | is | in | het huis | ."},
      {"he : hij/n/1 | is : is/v | \"in a\" : in/p | house : huis/n/4 | . : ./!!", "hij | is | in | huis | ."},
      // Not before a place, a time or a person, and not after a
      // preposition of two parts.
      {"he : hij/n/1 | is : is/v | in : in/p | holland mark=\\xA3 : Holland/n/4 | . : ./!!",
       "hij | is | in | Holland | ."},
      {"he : hij/n/1 | is : is/v | with : met/p | john mark=o : Jan/n/1 | . : ./!!", "hij | is | met | Jan | ."},
      {"he : hij/n/1 | is : is/v | in : in/p + x/p | house : huis/n/4 | . : ./!!", "hij | is | in | huis | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    FixupSecondLoop();
    EXPECT_EQ(Words(), c.words);
  }
}

TEST_F(DutchOutput, NotAndBeAroundAdjectives) {
  // "Is the man not tired?": "niet" before the adjective.
  ScopedSentence s("is lemma=be : is/v | not : niet/d | the : de/t | man : man/n/1 | tired : moe/a | ? : ?/!!");
  FixupSecondLoop();
  EXPECT_EQ(Words(), "is | de | man | niet | moe | ?");

  // "would be happy": "zijn" after the adjective, adverbs looked through.
  ScopedSentence t("he : hij/n/1 | would : zou/v f2=m | be : zijn/v f2=s | very : erg/d | happy : blij/a | . : ./!!");
  FixupSecondLoop();
  EXPECT_EQ(Words(), "hij | zou | erg | blij | zijn | .");
  ScopedSentence u(
      "he : hij/n/1 | would : zou/v f2=m | be : zijn/v f2=s | happy : blij/a | to : te/1 | "
      "go : gaan/v/0 | . : ./!!");
  FixupSecondLoop();
  EXPECT_EQ(Words(), "hij | zou | blij | zijn | te | gaan | .");
  ScopedSentence v("he : hij/n/1 | would : zou/v f2=m | be : zijn/v f2=s | happy : blij/a | now : nu/d | . : ./!!");
  FixupSecondLoop();
  EXPECT_EQ(Words(), "hij | zou | zijn | blij | nu | .");
}

TEST_F(DutchOutput, Negation) {
  struct Case {
    const char* literal;
    const char* words;
  };
  const Case cases[] = {
      // After a modal "not" goes into the article or "anything".
      {"he : hij/n/1 | will : zal/v f2=m | not : niet/d | a : een/t | car : auto/n/1 | buy : kopen/v/0 | . : ./!!",
       "hij | zal | * | geen | auto | kopen | ."},
      {"he : hij/n/1 | can : kan/v f2=m | not : niet/d | anything : iets/n/4 | see : zien/v/0 | . : ./!!",
       "hij | kan | * | niets | zien | ."},
      {"he : hij/n/1 | will : zal/v f2=m | not : niet/d | be : zijn/v f2=s | a : een/t | man : man/n/1 | "
       "become : worden/v/0 | . : ./!!",
       "hij | zal | * | zijn | geen | man | worden | ."},
      // ... but not into "the".
      {"he : hij/n/1 | will : zal/v f2=m | not : niet/d | the : de/a | car : auto/n/1 | buy : kopen/v/0 | . : ./!!",
       "hij | zal | niet | de | auto | kopen | ."},
      // A negated "do": "niet" after the verb, or after the closing adverb.
      {"she : zij/n/3 | \"does not\" lemma=\"do not\" : niet/d | mind : vindt/v/0 | . : ./!!",
       "zij | vindt | niet | ."},
      {"she : zij/n/3 | \"does not\" lemma=\"do not\" : niet/d | mind : vindt/v/0 | today : vandaag/d | . : ./!!",
       "zij | vindt | vandaag | niet | ."},
      // A translation that ends in an adverb takes "niet" before it.
      {"she : zij/n/3 | \"does not\" lemma=\"do not\" : niet/d | mind : vindt/v/0 + het/d + erg/d | . : ./!!",
       "zij | * | vindt | ."},
      // A particle verb: into the article of its object, else after it.
      {"she : zij/n/3 | \"does not\" lemma=\"do not\" : niet/d | pick : pakt/v/0 pn=115 + op/p/4 | a : een/t | "
       "book : boek/n/4 | . : ./!!",
       "zij | * | geen | boek | pakt | ."},  // the particle verb then follows its object
      {"she : zij/n/3 | \"does not\" lemma=\"do not\" : niet/d | give : geeft/v/0 pn=115 + op/p/4 | . : ./!!",
       "zij | geeft | niet | ."},
      // "did not" alone moves nothing.
      {"she : zij/n/3 | \"did not\" : niet/d | mind : vond/v/3 | . : ./!!", "zij | niet | vond | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    FixupSecondLoop();
    EXPECT_EQ(Words(), c.words);
  }
  ScopedSentence mind(
      "she : zij/n/3 | \"does not\" lemma=\"do not\" : niet/d | mind : vindt/v/0 + het/d + erg/d | . : ./!!");
  FixupSecondLoop();
  EXPECT_EQ(Texts(3), "vindt + het + niet erg");
}

TEST_F(DutchOutput, ParticleVerbsFollowTheirObject) {
  ScopedSentence s("he : hij/n/1 | picks : pakt/v/\\  pn=115 + op/p/4 | the : de/t | book : boek/n/4 | . : ./!!");
  FixupSecondLoop();
  EXPECT_EQ(Words(), "hij | de | boek | pakt | .");
  EXPECT_EQ(Texts(4), "pakt + op");
  EXPECT_EQ(RoleAt(4), "+");

  ScopedSentence t(
      "he : hij/n/1 | wants : wil/v/\\  | to : te/1 | pick : pakken/v/0 pn=115 + op/p/4 | the : de/t | "
      "book : boek/n/4 | . : ./!!");
  FixupSecondLoop();
  EXPECT_EQ(Words(), "hij | wil | de | boek | te | pakken | .");

  // The object does not end there.
  ScopedSentence u(
      "he : hij/n/1 | picks : pakt/v/\\  pn=115 + op/p/4 | the : de/t | book : boek/n/4 | "
      "quickly : snel/d | . : ./!!");
  FixupSecondLoop();
  EXPECT_EQ(Words(), "hij | pakt | de | boek | snel | .");

  // A verb with a fixed preposition and no separable particle keeps its
  // object after the preposition: "kijken naar het huis".
  ScopedSentence v("they : zij/n/2 | look : kijken/v/0 + naar/p/4 | the : de/t | house : huis/n/4 | . : ./!!");
  FixupSecondLoop();
  EXPECT_EQ(Words(), "zij | kijken | de | huis | .");
  EXPECT_EQ(RoleAt(2), "");
}

TEST_F(DutchOutput, TheFiniteVerbGoesBeforeTheAdverbAfterTheSubject) {
  struct Case {
    const char* literal;
    const char* words;
  };
  const Case cases[] = {
      {"she : zij/n/3 | always : altijd/d | reads : leest/v/\\  | . : ./!!", "zij | leest | altijd | ."},
      // An absorbed auxiliary before the adverb is passed over.
      {"the : de/t | children : kinderen/n/2 | were : */v f2=s | still : nog/d | sleeping : sliepen/v/1 | . : ./!!",
       "de | kinderen | sliepen | * | nog | ."},
      // A subordinate clause keeps its verb at the end.
      {"i : ik/n/5 | know : weet/v/0 | that : dat/2 | he : hij/n/1 | always : altijd/d | works : werkt/v/\\  | "
       ". : ./!!",
       "ik | weet | dat | hij | altijd | werkt | ."},
      // Only the first verb of the clause: an infinitive after a modal stays.
      {"she : zij/n/3 | will : zal/v f2=m | always : altijd/d | read : lezen/v/0 | . : ./!!",
       "zij | zal | altijd | lezen | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    FixupAdverbsBeforeVerbs();
    EXPECT_EQ(Words(), c.words);
  }
}

TEST_F(DutchOutput, ClauseFinalVerbs) {
  struct Case {
    const char* literal;
    const char* words;
  };
  const Case cases[] = {
      {"i : ik/n/5 | see : zie/v/0 | the : de/t | house : huis/n/4 | which : dat/r | stands : staat/v/\\  | "
       "there : daar/d | . : ./!!",
       "ik | zie | de | huis | dat | daar | staat | ."},
      {"i : ik/n/5 | know : weet/v/0 | that : dat/2 | he : hij/n/1 tp=11 | walks : loopt/v/\\  | home : thuis/d | "
       ". : ./!!",
       "ik | weet | dat | hij | thuis | loopt | ."},
      // The subject must carry case 1.
      {"i : ik/n/5 | know : weet/v/0 | that : dat/2 | he : hij/n/1 | walks : loopt/v/\\  | home : thuis/d | "
       ". : ./!!",
       "ik | weet | dat | hij | loopt | thuis | ."},
      // Another verb later: the clause goes on.
      {"i : ik/n/5 | know : weet/v/0 | that : dat/2 | he : hij/n/1 tp=11 | walks : loopt/v/\\  | and : en/c | "
       "sings : zingt/v/\\  | . : ./!!",
       "ik | weet | dat | hij | loopt | en | zingt | ."},
      // A second "that" clause after "and" ends the first one.
      {"i : ik/n/5 | know : weet/v/0 | that : dat/2 | he : hij/n/1 tp=11 | is : is/v/\\  | ill : ziek/a | "
       "and : en/c | that : dat/2 | she : zij/n/1 tp=11 | works : werkt/v/\\  | . : ./!!",
       "ik | weet | dat | hij | ziek | is | en | dat | zij | werkt | ."},
      // Adverbs, or a phrase, between the relative pronoun and its verb stay
      // before the clause's rest.
      {"i : ik/n/5 | see : zie/v/0 | the : de/t | house : huis/n/4 | which : dat/r | always : altijd/d | "
       "stands : staat/v/\\  | there : daar/d | . : ./!!",
       "ik | zie | de | huis | dat | altijd | daar | staat | ."},
      {"i : ik/n/5 | see : zie/v/0 | the : de/t | house : huis/n/4 | which : dat/r | under : onder/p | "
       "the : de/t | tree : boom/n/1 | holds : houdt/v/\\  | the : de/t | car : auto/n/1 | . : ./!!",
       "ik | zie | de | huis | dat | onder | de | boom | de | auto | houdt | ."},
      // Two verbs sharing the object after the second close the clause
      // together; a preposition after the second makes the object its own.
      {"i : ik/n/5 | see : zie/v/0 | the : de/t | man : man/n/1 | who : die/r | reads : leest/v/\\  | "
       "and : en/c | writes : schrijft/v/\\  | the : de/t | letter : brief/n/1 | . : ./!!",
       "ik | zie | de | man | die | de | brief | leest | en | schrijft | ."},
      {"i : ik/n/5 | see : zie/v/0 | the : de/t | man : man/n/1 | who : die/r | reads : leest/v/\\  | "
       "and : en/c | waits : wacht/v/\\  | for : op/p | the : de/t | bus : bus/n/1 | . : ./!!",
       "ik | zie | de | man | die | leest | en | wacht | op | de | bus | ."},
      // A word no dictionary knows before "that" and a verb is its noun; not
      // where a "to" follows, whose infinitive may hide the clause's end.
      {"i : ik/n/5 | see : zie/v/0 | a : een/t | snippet src=0 : snippet | that : dat/r | sets : stelt/v/\\  | "
       "the : de/t | car : auto/n/1 | . : ./!!",
       "ik | zie | een | snippet | dat | de | auto | stelt | ."},
      {"i : ik/n/5 | see : zie/v/0 | a : een/t | snippet src=0 : snippet | that : dat/r | sets : stelt/v/\\  | "
       "the : de/t | car : auto/n/1 | to : te/d | go : gaan/v/\\  | . : ./!!",
       "ik | zie | een | snippet | dat | stelt | de | auto | te | gaan | ."},
      // A question word after the verb's object opens a clause of its own.
      {"i : ik/n/5 | see : zie/v/0 | the : de/t | book : boek/n/4 | which : dat/r | shows : toont/v/\\  | "
       "the : de/t | man : man/n/1 | how : hoe/d | he : hij/n/1 | works : werkt/v/\\  | . : ./!!",
       "ik | zie | de | boek | dat | de | man | toont | hoe | hij | werkt | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    FixupSecondLoop();
    EXPECT_EQ(Words(), c.words);
  }

  // Already last: marked as settled, nothing moves.
  ScopedSentence s("i : ik/n/5 | know : weet/v/0 | that : dat/2 | he : hij/n/1 tp=11 | walks : loopt/v/\\  | . : ./!!");
  FixupSecondLoop();
  EXPECT_EQ(Words(), "ik | weet | dat | hij | loopt | .");
  EXPECT_EQ(RoleAt(5), "+");
}

// A subject pronoun right after a noun opens a relative clause without its
// pronoun: Dutch writes "die"/"dat" and puts the verb at the clause's end,
// unless the noun may close an opening phrase or a subordinate clause.
TEST_F(DutchOutput, ARelativeClauseWithoutItsPronounGetsOne) {
  struct Case {
    const char* literal;
    const char* words;
  };
  const Case cases[] = {
      // After the main verb; the clause's verb closes the sentence already.
      {"i : ik/n/5 | know : ken/v/0 | the : de/t | man : man/n/1 | you : u/n/7 | saw : zag/v/\\  | . : ./!!",
       "ik | ken | de | man | die | u | zag | ."},
      // Before the main verb, which a comma sets off; a neuter noun takes "dat".
      {"the : het/t | book : boek/n/4 | he : hij/n/1 | reads : leest/v/\\  | is : is/v/\\  | old : oud/a | "
       ". : ./!!",
       "het | boek | dat | hij | leest | , | is | oud | ."},
      // An opening phrase or a subordinate clause: nothing is written.
      {"at : bij/p | the : het/t | station : station/n/4 | we : wij/n/2 | wait : wachten/v/\\  | . : ./!!",
       "bij | het | station | wij | wachten | ."},
      {"when : als/2 | i : ik/n/5 | came : kwam/v/\\  | home : huis/n/4 | we : wij/n/2 | ate : aten/v/\\  | "
       ". : ./!!",
       "als | ik | kwam | huis | wij | aten | ."},
      // The main clause's infinitive went before the clause: the pronoun
      // agrees with the noun before it.
      {"he : hij/n/1 | will : zal/v/0 | the : het/t | house : huis/n/4 | sell : verkopen/v/0 | he : hij/n/1"
       " | bought : kocht/v/\\  | . : ./!!",
       "hij | zal | het | huis | verkopen | dat | hij | kocht | ."},
      // An object after the clause's verb: no relative clause.
      {"i : ik/n/5 | see : zie/v/0 | the : de/t | man : man/n/1 | you : u/n/7 | see : ziet/v/\\  | "
       "the : de/t | car : auto/n/1 | . : ./!!",
       "ik | zie | de | man | u | ziet | de | auto | ."},
      // A preposition left at the clause's end: "waar" + the preposition
      // opens it, with or without "that", and a main verb after it is set
      // off by a comma.
      {"the : het/t | file : bestand/n/4 | they : zij/n/2 tp=11 | write : schrijven/v/\\  | to : naar/p | "
       ". : ./!!",
       "het | bestand | waarnaar | zij | * | schrijven | ."},
      {"the : de/t | box : doos/n/1 | the : de/t | cat : kat/n/1 tp=11 | sleeps : slaapt/v/\\  | in : in/p | "
       "is : is/v/\\  | red : rood/a | . : ./!!",
       "de | doos | waarin | de | kat | * | slaapt | , | is | rood | ."},
      {"the : de/t | box : doos/n/1 | that : die/r | the : de/t | cat : kat/n/1 tp=11 | sleeps : slaapt/v/\\  | "
       "in : in/p | . : ./!!",
       "de | doos | waarin | de | kat | * | slaapt | ."},
      // After an opening phrase the words are the main clause's.
      {"in : in/p | the : de/t | morning : ochtend/n/1 | they : zij/n/2 tp=11 | get : staan/v/\\  | "
       "up : op/d | . : ./!!",
       "in | de | ochtend | zij | staan | op | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    FixupSecondLoop();
    EXPECT_EQ(Words(), c.words);
  }
}

TEST_F(DutchOutput, AnIdiomsNounStandsBeforeTheVerbThatClosesTheClause) {
  struct Case {
    const char* literal;
    const char* words;
  };
  const Case cases[] = {
      // Moved to the end of a subordinate clause.
      {"i : ik/n/5 | know : weet/v/0 | that : dat/2 | she : zij/n/3 tp=11 | "
       "\"is hungry\" lemma=\"be hungry\" : heeft/v/\\  + honger/n/1 | . : ./!!",
       "ik | weet | dat | zij | honger + heeft | ."},
      // The English infinitive and participle.
      {"she : zij/n/3 | will : zal/v f2=m | \"be hungry\" lemma=\"be hungry\" : hebben/v/0 + honger/n/1 | . : ./!!",
       "zij | zal | honger + hebben | ."},
      {"she : zij/n/3 | has : heeft/v f2=h | \"been hungry\" lemma=\"be hungry\" : gehad/v/2 + honger/n/1 | "
       ". : ./!!",
       "zij | heeft | honger + gehad | ."},
      // The finite verb of a main clause goes first.
      {"she : zij/n/3 | \"is hungry\" lemma=\"be hungry\" : heeft/v/\\  + honger/n/1 | . : ./!!",
       "zij | heeft + honger | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    FixupSecondLoop();
    std::string words;
    for (long a = 1; a <= WordCount; ++a) {
      words += a > 1 ? " | " : "";
      for (int k = 1; k <= ReadingAt(a).PartsUsed; ++k) words += (k > 1 ? " + " : "") + PartAt(a, k).Text.str();
    }
    EXPECT_EQ(words, c.words);
  }
}

// ---- Closing rule -------------------------------------------------------------------------------

TEST_F(DutchOutput, VerbSecondAfterAnOpeningAdverbOrClause) {
  struct Case {
    const char* literal;
    const char* words;
  };
  const Case cases[] = {
      // The verb goes before the whole subject phrase.
      {"yesterday : gisteren/d | the : het/t | weather : weer/n/4 tp=11 | was : was/v f2=s | bad : slecht/s | "
       ". : ./!!",
       "gisteren | was | het | weer | slecht | ."},
      {"then : dan/d | she : zij/n/3 tp=11 | waits : wacht/v/\\  | . : ./!!", "dan | wacht | zij | ."},
      // An emptied first word counts as an adverb.
      {"so : */\\0 | she : zij/n/3 tp=11 | waits : wacht/v/\\  | . : ./!!", "* | wacht | zij | ."},
      // A subordinate clause first: the main verb follows its comma.
      {"when : toen/2 | he : hij/n/1 tp=11 | came : kwam/v/3 | , : ,/** | the : de/t | man : man/n/1 tp=11 | "
       "smiled : glimlachte/v/2 | . : ./!!",
       "toen | hij | kwam | , | glimlachte | de | man | ."},
      // No subject of case 1: nothing.
      {"then : dan/d | she : zij/n/3 | waits : wacht/v/\\  | . : ./!!", "dan | zij | wacht | ."},
      // A second verb joined by "and" is no verb of the subject's group:
      // the first goes second all the same.
      {"then : dan/d | she : zij/n/3 tp=11 | waits : wacht/v/\\  | and : en/c | sings : zingt/v/\\  | . : ./!!",
       "dan | wacht | zij | en | zingt | ."},
      {"she : zij/n/3 tp=11 | waits : wacht/v/\\  | . : ./!!", "zij | wacht | ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    FixupClosingRule();
    EXPECT_EQ(Words(), c.words);
  }
}

TEST_F(DutchOutput, EveryRuleIsSafeOnShortAndOddSentences) {
  const char* literals[] = {
      ". : ./!!",
      "? : ?/!!",
      "not : niet/d | ? : ?/!!",
      "which : dat/r | go : ga/v/0 | ? : ?/!!",
      "x role=s : x/n/1 | . : ./!!",
      "om : om/p | . : ./!!",
      "dec=1 x mark=\\xA3 : X/n/1 | y : y/n/1",
      "when : toen/2 | . : ./!!",
      "\"do not\" lemma=\"do not\" : niet/d | ? : ?/!!",
  };
  for (const char* literal : literals) {
    SCOPED_TRACE(literal);
    ScopedSentence s(literal);
    NegatedAuxiliaryPass();
    DutchFixupPass();
  }
}

}  // namespace
}  // namespace zr
