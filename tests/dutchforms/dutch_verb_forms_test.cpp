// The verbal modes of the Dutch form builder ("47" modal verbs, "4 " other
// verbs, "w" the passive), their endings, the participle, the particle
// placement and the pronoun scan, on real Dutch stems of the shipped tables.
#include "core/en_nl/dutch_verb_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/range_error.h"
#include "tests/dutchforms/forms_fixture.h"

namespace zr {
namespace {

using test::ScopedSentence;

// Real entries of the sample dictionary, as verb parts of class "0".
#define WERK "werk/v/0 f2=H f4=\\x77 e1=01"  // werken: werkt, werkte, werkten, gewerkt
#define LOP "lop/v/0 f2=& f4=\\x49 e1=01 " E2_LOP
#define BLIJV "blijv/v/0 f2=S f4=\\x49 e1=01 " E2_BLIJV
#define GA "ga/v/0 f2=S f4=\\x09 e1=02 " E2_GA
#define HEBB "hebb/v/0 f2=h f4=\\x09 e1=01 " E2_HEBB
#define ZIJN "zijn/v/0 f2=s f4=\\x69 " E2_ZIJN
#define ZET "zet/v/0 f2=H f4=\\x16 e1=22"                // zetten: zet, zette, zetten, gezet
#define REN "ren/v/0 f2=& f4=\\x23 e1=18"                // rennen
#define RUIM "ruim/v/0 pn=115 f1=t f2=H f4=\\x23 e1=01"  // opruimen
#define WAS "was/v/0 f1=s f2=H f4=\\x23 e1=21"           // zich wassen

class DutchVerbForms : public test::DutchFormsTest {};

// ---- Endings and the participle --------------------------------------------------

TEST_F(DutchVerbForms, EndingTables) {
  struct Case {
    const char* entryCode1;
    const char* expected;
  };
  const Case infinitives[] = {{"02", "an"},  {"11", "ben"}, {"12", "den"}, {"13", "fen"}, {"14", "gen"}, {"15", "ken"},
                              {"16", "len"}, {"17", "men"}, {"18", "nen"}, {"19", "pen"}, {"20", "ren"}, {"21", "sen"},
                              {"22", "ten"}, {"01", "en"},  {"10", "en"},  {"23", "en"},  {"x", "en"},   {"", "kept"}};
  for (const Case& c : infinitives) {
    TTranslationPart part;
    part.EntryCode1 = c.entryCode1;
    PendingEndingText ending = "kept";
    InfinitiveEnding(part, ending);
    EXPECT_EQ(ending, c.expected) << c.entryCode1;
  }
  // werken 0x77, blijven 0x49, opruimen 0x23, zetten 0x16.
  EXPECT_EQ(PresentThirdEnding(0x77), "t");
  EXPECT_EQ(PresentThirdEnding(0x16), "");
  EXPECT_EQ(PastSingularEnding(0x77), "te");
  EXPECT_EQ(PastSingularEnding(0x49), "");
  EXPECT_EQ(PastSingularEnding(0x23), "de");
  EXPECT_EQ(PastSingularEnding(0x04), "t");
  EXPECT_EQ(PastPluralEnding(0x77), "ten");
  EXPECT_EQ(PastPluralEnding(0x49), "en");
  EXPECT_EQ(PastPluralEnding(0x23), "den");
  EXPECT_EQ(PastPluralEnding(0x18), "");
}

TEST_F(DutchVerbForms, PastParticiple) {
  struct Case {
    const char* literal;
    std::int16_t part;
    const char* expected;
  };
  const Case cases[] = {
      {"x : werk/v/2 f3=g f4=\\x77", 1, "gewerkt"},
      {"x : lop/v/2 f3=g f4=\\x49 " E2_LOP, 1, "gelopen"},
      {"x : blijv/v/2 f3=g f4=\\x49 " E2_BLIJV, 1, "gebleven"},
      {"x : eindig/v/2 f3=g f4=\\x20", 1, "ge\xEBindigd"},
      {"x : ruim/v/2 pn=115 f3=g f4=\\x23", 1, "opgeruimd"},
      {"x : herhaal/v/2 f4=\\x23", 1, "herhaald"},         // no "ge"
      {"dec=1 X : Werk/v/2 f3=g f4=\\x77", 1, "gewerkt"},  // from the text without its capital
      {"x : niet/d + werk/v/2 f3=g f4=\\x77", 2, "gewerkt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(PastParticiple(1, c.part, *FirstReadingOf(1)), c.expected);
  }
  ScopedSentence s("x : werk/v/2");
  EXPECT_THROW(PastParticiple(1, 9, *FirstReadingOf(1)), RangeError);
}

// ---- The pronoun scan and the particle word ----------------------------------------

TEST_F(DutchVerbForms, PronounInClause) {
  struct Case {
    const char* literal;
    int p;
    std::int16_t word;
    bool expected;
  };
  const Case cases[] = {
      {"i : ik/n/5 | often : vaak/d | wash : was/v/0 | . : ./!!", 1, 3, true},
      {"we : wij/n/6 | wash : was/v/0 | . : ./!!", 4, 2, true},
      {"we : wij/n/6 | wash : was/v/0 | . : ./!!", 1, 2, false},
      {"you : je/n/7 | wash : was/v/0 | . : ./!!", 2, 2, true},
      {"you : je/n/7 | wash : was/v/0 | . : ./!!", 3, 2, true},
      {"you : je/n/7 | wash : was/v/0 | . : ./!!", 5, 2, false},  // no such pronoun
      // A subordinating word closes the clause behind the word.
      {"i : ik/n/5 | know : weet/v/0 | that : dat/2 | he : hij/n/1 | washes : was/v/0 | . : ./!!", 1, 5, false},
      // Ahead: the pronoun after the verb.
      {"often : vaak/d | wash : was/v/0 | i : ik/n/5 | me : mij/n/5 | . : ./!!", 1, 2, true},
      // Ahead only when the word stands before the last two.
      {"often : vaak/d | wash : was/v/0 | i : ik/n/5", 1, 2, false},
      {"often : vaak/d | wash : was/v/0 | that : dat/2 | i : ik/n/5 | x : x/d | . : ./!!", 1, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(HasPronounInClause(c.p, c.word), c.expected);
  }
}

TEST_F(DutchVerbForms, InsertParticleWordIsAnAdverbWord) {
  {
    ScopedSentence s("he : hij/n/1 | . : ./!!");
    InsertParticleWord(2, "op");
    EXPECT_EQ(WordCount, 3);
    EXPECT_EQ(RawTexts(2), "op");
    EXPECT_EQ(GrammarCodeAt(2), "d");
    EXPECT_EQ(PartAt(2, 1).OriginalGrammarCode, "d");
    EXPECT_THROW(InsertParticleWord(9, "op"), RangeError);
  }
  std::string full = "x : x/d";
  for (int i = 2; i <= kMaxWords; ++i) full += " | x : x/d";
  ScopedSentence s(full);
  InsertParticleWord(2, "op");  // a full sentence takes no word
  EXPECT_EQ(WordCount, kMaxWords);
  EXPECT_EQ(RawTexts(2), "x");
}

// ---- Mode "47" -------------------------------------------------------------------

TEST_F(DutchVerbForms, ModalVerbs) {
  struct Case {
    const char* literal;
    std::int16_t code;
    const char* ending;
    const char* texts;
  };
  const Case cases[] = {
      {"can : kunn/v/0 f2=m f4=\\x20 e1=01 " E2_KUNN, 1, "", "kan"},
      {"can : kunn/v/0 f2=m f4=\\x20 e1=01 " E2_KUNN, 5, "", "kan"},
      {"can : kunn/v/0 f2=m f4=\\x20 e1=01 " E2_KUNN, 2, "en", "kunn"},
      {"can : kunn/v/0 f2=m f4=\\x20 e1=01 " E2_KUNN, 8, "en", "kunn"},
      {"could : kunn/v/2 f2=m f4=\\x20 e1=01 " E2_KUNN, 4, "", "kon"},
      {"could : kunn/v/2 f2=m f4=\\x20 e1=01 " E2_KUNN, 6, "den", "kon"},
      {"must : moet/v/0 f2=m f4=\\x48 e1=01 " E2_MOET, 3, "", "moet"},
      {"must : moet/v/2 f2=m f4=\\x48 e1=01 " E2_MOET, 3, "", "moest"},
      {"must : moet/v/2 f2=m f4=\\x48 e1=01 " E2_MOET, 7, "en", "moest"},
      // "would" with "zull": "zou" / "zouden".
      {"would : zull/v/2 f2=m f4=\\x08 e1=01 " E2_ZULL, 2, "en", "zoud"},
      {"would : zull/v/2 f2=m f4=\\x08 e1=01 " E2_ZULL, 3, "", "zou"},
      {"would : zull/v/0 f2=m f4=\\x08 e1=01 " E2_ZULL, 8, "en", "zoud"},
      {"will : zull/v/0 f2=m f4=\\x08 e1=01 " E2_ZULL, 1, "", "zal"},
      // Without "01" the plural ending is "an"; without a stem change the
      // singular keeps its text.
      {"x : moet/v/0 f2=m", 2, "an", "moet"},
      {"x : moet/v/0 f2=m", 3, "", "moet"},
      // Other codes build nothing.
      {"can : kunn/v/0 f2=m e1=01 " E2_KUNN, 9, "", "kunn"},
      {"can : kunn/v/0 f2=m e1=01 " E2_KUNN, 0, "", "kunn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(Build(1, 1, "47", '0', c.code), c.ending);
    EXPECT_EQ(RawTexts(1), c.texts);
    EXPECT_EQ(VerbGroupBuilt, 0);
  }
}

// ---- Mode "4 ": the infinitive ---------------------------------------------------

TEST_F(DutchVerbForms, Infinitives) {
  struct Case {
    const char* literal;
    std::int16_t word;
    const char* ending;
    const char* texts;  // of the whole sentence
    int built;
  };
  const Case cases[] = {
      {"work : " WERK, 1, "en", "werk", 0},
      {"put : " ZET, 1, "ten", "zet", 0},
      {"go : " GA, 1, "an", "ga", 0},
      {"x : werk/v/0", 1, "", "werk", 0},  // no infinitive class: no ending
      // After "to": "te", and the infinitive goes to the end of its clause.
      {"to : te/1 | work : " WERK, 2, "en", "* | te werk", 1},
      {"to : te/1 | not : niet/d | work : " WERK, 3, "en", "* | niet | te werk", 1},
      {"will : zull/v/0 f2=m | work : " WERK " link=1", 2, "en", "zull | werk", 1},
      {"\"have to\" lemma=\"have to\" : moet/v/0 f2=m | work : " WERK, 2, "en", "moet | werk", 1},
      // The separable particle.
      {"to : te/1 | tidy : " RUIM, 2, "en", "* | op te ruim", 1},
      {"can : kunn/v/0 f2=m | tidy : " RUIM, 2, "en", "kunn | opruim", 0},
      // A gerund is an infinitive with "het": "het lopen", "het opruimen".
      {"the : de/t | walking : lop/v/1 e1=01", 2, "en", "het | lop", 0},
      {"dec=1 the : De/t | tidying : ruim/v/1 pn=115 e1=01", 2, "en", "Het | opruim", 0},
      {"by : door/p | tidying : ruim/v/1 pn=115 e1=01", 2, "en", "door | het opruim", 0},
      {"by : door/p | \"giving up\" : gev/v/1 pn=115 e1=01", 2, "en", "door | het opgev", 0},
      {"by : door/p | walking : lop/v/1 e1=01", 2, "en", "door | het lop", 0},
      // Reflexive verbs: "zich wassen", "zich te wassen".
      {"i : ik/n/5 | wash : " WAS, 2, "sen", "ik | zich was", 0},
      {"to : te/1 | wash : " WAS, 2, "sen", "* | zich te was", 1},
      {"x : te/p | wash : " WAS, 2, "sen", "* | zich te was", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    VerbGroupBuilt = 0;
    EXPECT_EQ(Build(c.word, 1, "4 ", '0', 1), c.ending);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(VerbGroupBuilt, c.built);
  }
}

TEST_F(DutchVerbForms, ReflexiveInfinitiveOnAFurtherReadingKeepsASharedTe) {
  // Another reading of the verb is not reflexive: the "te" stays for it.
  ScopedSentence s("x : te/p | wash : was/v/0 e1=21 ; wash : " WAS);
  EXPECT_EQ(Build(2, 1, "4 ", '0', 1, 2), "sen");
  EXPECT_EQ(Texts(), "te | was ; zich te was");
  // The first reading empties it.
  ScopedSentence t("x : te/p | wash : " WAS " ; wash : was/v/0 e1=21");
  Build(2, 1, "4 ", '0', 1);
  EXPECT_EQ(Texts(), "* | zich te was ; was");
}

// ---- Mode "4 ": present tense -------------------------------------------------------

TEST_F(DutchVerbForms, PresentTense) {
  struct Case {
    const char* verb;
    std::int16_t code;
    const char* ending;
    const char* text;
  };
  const Case cases[] = {
      {WERK, 3, "t", "werk"},
      {LOP, 3, "t", "loop"},
      {BLIJV, 3, "t", "blijf"},
      {GA, 3, "t", "gaa"},
      {ZIJN, 3, "", "is"},
      {HEBB, 3, "", "heeft"},
      {ZET, 3, "", "zet"},
      {WERK, 8, "", "werk"},
      {LOP, 8, "", "loop"},
      {BLIJV, 8, "", "blijf"},
      {HEBB, 8, "", "heb"},
      {ZIJN, 8, "", "ben"},
      {WERK, 2, "en", "werk"},
      {LOP, 9, "en", "lop"},
      {GA, 10, "an", "ga"},
      {ZET, 11, "ten", "zet"},
      {REN, 2, "nen", "ren"},
      {"zou/v/0 e1=02", 2, "den", "zou"},
      // "-uer" stems: "ueer" outside the plural.
      {"fluer/v/0 f4=\\x01", 3, "t", "flueer"},
      {"fluer/v/0 f4=\\x01", 2, "en", "fluer"},
  };
  for (const Case& c : cases) {
    const std::string literal = std::string("x : ") + c.verb;
    SCOPED_TRACE(literal + " code " + std::to_string(c.code));
    ScopedSentence s(literal);
    EXPECT_EQ(Build(1, 1, "4 ", '0', c.code), c.ending);
    EXPECT_EQ(RawTexts(1), c.text);
    EXPECT_EQ(VerbGroupBuilt, 0);
  }
}

TEST_F(DutchVerbForms, PresentTenseClasses) {
  struct Case {
    const char* literal;
    std::int16_t code;
    const char* ending;
    const char* text;
  };
  const Case cases[] = {
      {"x : werk/v/1 f4=\\x77 e1=01", 3, "t", "werk"},
      {"x : \"werk\"/v/\" \" f4=\\x77 e1=01", 3, "t", "werk"},  // class " " only for code 3
      {"x : \"werk\"/v/\" \" f4=\\x77 e1=01", 2, "", "werk"},
      {"x : werk/v/2 f4=\\x77 e1=01", 3, "", "werk"},  // a past class: no present form
      {"x : werk/v/2 f4=\\x77 e1=01", 9, "", "werk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(Build(1, 1, "4 ", '0', c.code), c.ending);
    EXPECT_EQ(RawTexts(1), c.text);
  }
}

TEST_F(DutchVerbForms, Future) {
  struct Case {
    const char* literal;  // the verb is word 2, linked to word 1
    std::int16_t code;
    const char* ending;
    const char* texts;
    int built;
  };
  const Case cases[] = {
      {"will : zull/v/0 f2=m | work role=w : " WERK " link=1 | . : ./!!", 3, "en", "zal | werk | .", 1},
      {"will : zull/v/0 f2=m | work role=w : " WERK " link=1 | . : ./!!", 9, "en", "zullen | werk | .", 1},
      {"shall : zull/v/0 f2=m | work role=w : " WERK " link=1 | . : ./!!", 8, "en", "zal | werk | .", 1},
      // "will not": "niet" before the verb.
      {"\"will not\" : zull/v/0 f2=m + niet/d | work role=w : " WERK " link=1 | . : ./!!", 2, "en",
       "zullen + niet | niet werk | .", 1},
      // The infinitive's own ending: "zal gaan", "zal zetten"; "-n" after "e".
      {"will : zull/v/0 f2=m | go role=w : " GA " link=1 | . : ./!!", 3, "an", "zal | ga | .", 1},
      {"will : zull/v/0 f2=m | put role=w : " ZET " link=1 | . : ./!!", 3, "ten", "zal | zet | .", 1},
      {"will : zull/v/0 f2=m | see role=w : zie/v/0 link=1 | . : ./!!", 3, "n", "zal | zie | .", 1},
      // A linked word of another form keeps its text.
      {"must : moet/v/0 f2=m | work role=w : " WERK " link=1 | . : ./!!", 3, "en", "moet | werk | .", 1},
      {"will : zull/v/0 f2=m | work role=w : " WERK " | . : ./!!", 3, "en", "zull | werk | .", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    VerbGroupBuilt = 0;
    EXPECT_EQ(Build(2, 1, "4 ", '0', c.code), c.ending);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(VerbGroupBuilt, c.built);
  }
  // On a further reading the group is not moved.
  ScopedSentence s("will : zull/v/0 f2=m | work : werk/n/1 ; work role=w : " WERK " link=1 | . : ./!!");
  Build(2, 1, "4 ", '0', 3, 2);
  EXPECT_EQ(Texts(), "zal | werk ; werk | .");
  EXPECT_EQ(VerbGroupBuilt, 0);
}

// ---- The separable particle ---------------------------------------------------------

TEST_F(DutchVerbForms, SeparableParticleInAMainClause) {
  struct Case {
    const char* literal;
    const char* texts;
    int built;
    std::int16_t word = 2;  // the verb
  };
  const Case cases[] = {
      // No later verb: the particle closes the clause as a word of its own.
      {"he : hij/n/1 | tidies : " RUIM " | the : de/t | room : kamer/n/3 | . : ./!!",
       "hij | ruim | de | kamer | op | .", 0},
      {"he : hij/n/1 | tidies : " RUIM " | . : ./!!", "hij | ruim | op | .", 0},
      {"he : hij/n/1 | tidies : " RUIM, "hij | ruim | op", 0},
      {"he : hij/n/1 | tidies : " RUIM " | , : ,/** | laughing : lachend/y | . : ./!!",
       "hij | ruim | op | , | lachend | .", 0},
      // A subordinate clause: the particle joins the verb.
      {"because : omdat/2 | he : hij/n/1 tp=11 | tidies : " RUIM " | . : ./!!", "omdat | hij | opruim | .", 1, 3},
      // A later verb: the particle goes before the clause boundary ...
      {"he : hij/n/1 | tidies : " RUIM " | up : x/d | and : en/c | sings : zing/v/0 | . : ./!!",
       "hij | ruim | x | op | en | zing | .", 0},
      // ... or, with none before it, before a clause on the object that
      // has no pronoun, else at the clause's end: a main clause's verb
      // never carries it.
      {"he : hij/n/1 | tidies : " RUIM " | the : de/t | room : kamer/n/3 | you : u/n/7 | like : houd/v/0 | . : ./!!",
       "hij | ruim | de | kamer | op | u | houd | .", 0},
      {"he : hij/n/1 | tidies : " RUIM " | sings : zing/v/0 | . : ./!!", "hij | ruim | zing | op | .", 0},
      // A second noun phrase before the verb: a relative clause's verb
      // keeps its particle joined.
      {"the : de/t | way : manier/n/3 | he : hij/n/1 | tidies : " RUIM " | is : is/v/0 | . : ./!!",
       "de | manier | hij | opruim | is | .", 0, 4},
      // "ver" is never separable: a verb coded with it as its particle
      // keeps it as its prefix.
      {"he : hij/n/1 | represents : beeld/v/0 pn=176 f1=t f2=H f4=\\x23 e1=01 | the : de/t | values : waarde/n/3 | "
       ". : ./!!",
       "hij | verbeeld | de | waarde | .", 0},
      // A later infinitive of the ("0", "0") pair: nothing is placed.
      {"he : hij/n/1 | tidies : " RUIM " | dancing : dans/v/0 tp=00 | . : ./!!", "hij | ruim | dans | .", 0},
      // An opening stem is an instruction, its particle at the clause's end
      // ...
      {"tidy : " RUIM " | the : de/t | room : kamer/n/3 | . : ./!!", "ruim | de | kamer | op | .", 0, 1},
      // ... unless a noun and the sentence's finite verb follow: it names
      // the noun's kind and keeps its particle ("Subtract mode will ...").
      {"tidy : " RUIM " | mode : modus/n/3 | will : zal/v/0 | stop : stop/v/0 | . : ./!!",
       "opruim | modus | zal | stop | .", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    VerbGroupBuilt = 0;
    EXPECT_EQ(Build(c.word, 1, "4 ", '0', 3), "t");
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(VerbGroupBuilt, c.built);
  }
}

TEST_F(DutchVerbForms, SeparableParticleInAFullSentence) {
  std::string literal = "he : hij/n/1 | tidies : " RUIM;
  for (int i = 3; i < kMaxWords; ++i) literal += " | x : x/d";
  literal += " | . : ./!!";
  ScopedSentence s(literal);
  EXPECT_EQ(Build(2, 1, "4 ", '0', 3), "t");
  EXPECT_EQ(WordCount, kMaxWords);
  EXPECT_EQ(RawTexts(2), "ruim");
}

TEST_F(DutchVerbForms, SeparableParticleOnAFurtherReading) {
  struct Case {
    const char* literal;  // the verb is reading 2 of word 2
    std::int16_t code;
    const char* texts;
    int built;
  };
  const Case cases[] = {
      {"he : hij/n/1 | tidies : ruim/n/1 ; tidies : " RUIM " | . : ./!!", 3, "hij | ruim ; opruim | .", 0},
      {"to : te/1 | tidy : ruim/n/1 ; tidy : " RUIM " | . : ./!!", 1, "* | ruim ; op te ruim | .", 1},
      {"om : om/1 | tidy : ruim/n/1 ; tidy : " RUIM " | . : ./!!", 1, "om | ruim ; op te ruim | .", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    VerbGroupBuilt = 0;
    Build(2, 1, "4 ", '0', c.code, 2);
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(VerbGroupBuilt, c.built);
  }
}

// ---- Mode "4 ": past and perfect ----------------------------------------------------

TEST_F(DutchVerbForms, SimplePast) {
  struct Case {
    const char* verb;
    std::int16_t code;
    const char* ending;
    const char* text;
  };
  const Case cases[] = {
      {WERK, 4, "te", "werk"}, {WERK, 5, "ten", "werk"}, {LOP, 4, "", "liep"},  {LOP, 5, "en", "liep"},
      {BLIJV, 6, "", "bleef"}, {BLIJV, 5, "en", "blev"}, {ZIJN, 7, "", "was"},  {ZIJN, 5, "en", "war"},
      {HEBB, 4, "", "had"},    {HEBB, 5, "en", "hadd"},  {ZET, 4, "te", "zet"}, {GA, 5, "en", "ging"},
  };
  for (const Case& c : cases) {
    const std::string literal = std::string("x : ") + c.verb;
    SCOPED_TRACE(literal + " code " + std::to_string(c.code));
    ScopedSentence s(literal);
    EXPECT_EQ(Build(1, 1, "4 ", '0', c.code), c.ending);
    EXPECT_EQ(RawTexts(1), c.text);
  }
  // With a separable particle: "Hij ruimde de kamer op."
  ScopedSentence s("he : hij/n/1 | tidied : " RUIM " | the : de/t | room : kamer/n/3 | . : ./!!");
  EXPECT_EQ(Build(2, 1, "4 ", '0', 4), "de");
  EXPECT_EQ(Texts(), "hij | ruim | de | kamer | op | .");
}

TEST_F(DutchVerbForms, Perfect) {
  struct Case {
    const char* literal;  // the participle is word 3, its auxiliary word 2
    std::int16_t code;
    const char* texts;
    bool perfect = true;
  };
  const Case cases[] = {
      {"he : hij/n/1 | has : hebb/v/1 f2=h | worked : werk/v/2 f2=H f3=g f4=\\x77 link=2 | . : ./!!", 4,
       "hij | heeft | gewerkt | ."},
      {"he : hij/n/1 | has : hebb/v/1 f2=h | stayed : blijv/v/2 f2=S f3=g f4=\\x49 " E2_BLIJV " link=2 | . : ./!!", 4,
       "hij | is | gebleven | ."},
      // "has" is singular whatever the code: the auxiliary is never lost
      // ("Zij heeft gewerkt", not "Zij gewerkt").
      {"he : hij/n/1 | has : hebb/v/1 f2=h | worked : werk/v/2 f2=H f3=g f4=\\x77 link=2 | . : ./!!", 5,
       "hij | heeft | gewerkt | ."},
      // "have": "ben" / "heb" with "ik" in the clause, else "zijn" / "hebben".
      {"i : ik/n/5 | have : hebb/v/0 f2=h | gone : ga/v/2 f2=S f3=g f4=\\x09 " E2_GA " link=2 | . : ./!!", 4,
       "ik | ben | gegaan | ."},
      {"they : zij/n/2 | have : hebb/v/0 f2=h | gone : ga/v/2 f2=S f3=g f4=\\x09 " E2_GA " link=2 | . : ./!!", 4,
       "zij | zijn | gegaan | ."},
      {"i : ik/n/5 | have : hebb/v/0 f2=h | worked : werk/v/2 f2=H f3=g f4=\\x77 link=2 | . : ./!!", 4,
       "ik | heb | gewerkt | ."},
      {"i : ik/n/5 | have : hebb/v/0 f2=h | worked : werk/v/2 f2=H f3=g f4=\\x77 link=2 | . : ./!!", 5,
       "ik | hebben | gewerkt | ."},
      {"we : wij/n/6 | had : hebb/v/3 f2=h | gone : ga/v/2 f2=S f3=g f4=\\x09 " E2_GA " link=2 | . : ./!!", 5,
       "wij | waren | gegaan | ."},
      {"we : wij/n/6 | had : hebb/v/3 f2=h | worked : werk/v/2 f2=H f3=g f4=\\x77 link=2 | . : ./!!", 5,
       "wij | hadden | gewerkt | ."},
      {"he : hij/n/1 | had : hebb/v/3 f2=h | worked : werk/v/2 f2=H f3=g f4=\\x77 link=2 | . : ./!!", 6,
       "hij | had | gewerkt | ."},
      {"he : hij/n/1 | \"has been\" : zijn/v/3 f2=s | staying : blijv/v/2 f2=S f3=g f4=\\x49 " E2_BLIJV
       " link=2 | . : ./!!",
       7, "hij | is | gebleven | ."},
      {"he : hij/n/1 | \"'s\" : hebb/v/1 f2=h | worked : werk/v/2 f2=H f3=g f4=\\x77 link=2 | . : ./!!", 4,
       "hij |  | gewerkt | ."},
      // The auxiliary "do" and a copula with a class-1 verb make a simple past.
      {"he : hij/n/1 | did : do/v/3 f2=d | work : werk/v/2 f4=\\x77 link=2 | . : ./!!", 4, "hij | do | werk | .",
       false},
      {"it : het/n/4 | is : zijn/v/1 f2=s | done : werk/v/1 f4=\\x77 link=2 | . : ./!!", 4, "het | zijn | werk | .",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    VerbGroupBuilt = 0;
    const std::string ending = Build(3, 1, "4 ", '0', c.code);
    EXPECT_EQ(Texts(), c.texts);
    // A perfect's participle closes its clause, so the group is placed.
    EXPECT_EQ(VerbGroupBuilt, c.perfect ? 1 : 0);
    EXPECT_EQ(RoleAt(3), c.perfect ? "w" : "");
    EXPECT_EQ(ending, c.perfect ? "" : "te");
  }
}

TEST_F(DutchVerbForms, PerfectOnALaterPartAndTheGroupMove) {
  // Not part 1: the auxiliary joins the participle's part, the English
  // auxiliary is written as nothing and keeps one reading.
  {
    ScopedSentence s(
        "he : hij/n/1 | has : hebb/v/1 f2=h ; has : x/n/1 | "
        "worked : nu/d + werk/v/2 f2=H f3=g f4=\\x77 link=2 | . : ./!!");
    EXPECT_EQ(Build(3, 2, "4 ", '0', 4), "");
    EXPECT_EQ(Texts(), "hij | * | nu + heeft gewerkt | .");
    EXPECT_EQ(ReadingCountAt(2), 1);
    EXPECT_EQ(VerbGroupBuilt, 0);
  }
  {
    // No Dutch auxiliary for the form: the participle alone, no blank.
    // ("has" names the singular itself and is always "heeft".)
    ScopedSentence s(
        "they : zij/n/2 | is : hebb/v/1 f2=h | worked : nu/d + werk/v/2 f2=H f3=g f4=\\x77 link=2 | . : ./!!");
    Build(3, 2, "4 ", '0', 5);
    EXPECT_EQ(Texts(), "zij | * | nu + gewerkt | .");
  }
  // A reading of 3 parts with a preposition part: the group moves.
  struct Case {
    const char* verb;
    int built;
  };
  const Case cases[] = {
      {"zorg/v/2 f2=H f3=g f4=\\x23 link=2 + voor/p + x/d", 1},
      {"zorg/v/2 f2=H f3=g f4=\\x23 link=2 + */p + x/d", 0},
      {"zorg/v/2 f2=H f3=g f4=\\x23 link=2 + voor/d + x/d", 0},
      {"zorg/v/2 f2=H f3=g f4=\\x23 link=2 + voor/p", 0},  // two parts never ask for it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    ScopedSentence s(std::string("he : hij/n/1 | has : hebb/v/1 f2=h | \"looked after\" : ") + c.verb + " | . : ./!!");
    VerbGroupBuilt = 0;
    Build(3, 1, "4 ", '0', 4);
    EXPECT_EQ(RawTexts(3).substr(0, 8), "gezorgd ");
    EXPECT_EQ(VerbGroupBuilt, c.built);
  }
  // On a further reading: built, but never moved.
  ScopedSentence s(
      "he : hij/n/1 | has : hebb/v/1 f2=h | x : x/n/1 ; x : zorg/v/2 f2=H f3=g f4=\\x23 link=2 + "
      "voor/p + x/d | . : ./!!");
  Build(3, 1, "4 ", '0', 4, 2);
  EXPECT_EQ(RawTexts(3), "x ; gezorgd + voor + x");
  EXPECT_EQ(VerbGroupBuilt, 0);
}

TEST_F(DutchVerbForms, WouldRuleModalKindAndReflexives) {
  struct Case {
    const char* literal;  // the verb is word 2
    std::int16_t code;
    const char* ending;
    int built;
  };
  const Case cases[] = {
      // Under "would" the verb is an infinitive, without a reflexive pronoun.
      {"would : zull/v/2 f2=m | work role=k : " WERK " link=1 | . : ./!!", 4, "en", 1},
      {"would : zull/v/2 f2=m | wash role=k : " WAS " link=1 | . : ./!!", 5, "sen", 1},
      {"would : zull/v/2 f2=m | work role=k : " WERK " | . : ./!!", 4, "en", 0},
      // A verb of the modal kind built as an ordinary verb.
      {"you : je/n/7 | could : kon/v/2 f2=m | . : ./!!", 4, "test", 0},
      {"he : hij/n/1 | could : kon/v/2 f2=m | . : ./!!", 6, "te", 0},
      {"you : je/n/7 | could : kon/v/2 f2=m | . : ./!!", 5, "tet", 0},
      {"they : zij/n/2 | could : kon/v/2 f2=m | . : ./!!", 5, "ten", 0},
      // The reflexive pronoun of the subject.
      {"i : ik/n/5 | wash : " WAS " | . : ./!!", 8, " mij", 0},
      {"he : hij/n/1 | washes : " WAS " | . : ./!!", 3, "t zich", 0},
      {"we : wij/n/6 | wash : " WAS " | . : ./!!", 9, "sen ons", 0},
      {"you : je/n/7 | wash : " WAS " | . : ./!!", 2, "sen zich", 0},
      {"he : hij/n/1 | washed : " WAS " | . : ./!!", 4, "de zich", 0},
      {"x : x/d | wash : " WAS " | . : ./!!", 0, " zich", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    VerbGroupBuilt = 0;
    EXPECT_EQ(Build(2, 1, "4 ", '0', c.code), c.ending);
    EXPECT_EQ(VerbGroupBuilt, c.built);
  }
}

// ---- Mode "w" --------------------------------------------------------------------

TEST_F(DutchVerbForms, Passive) {
  struct Case {
    const char* literal;  // the participle is the last word before ".", linked to its auxiliary
    std::int16_t word;
    std::int16_t code;
    const char* texts;
    int built;
  };
#define MADE "mak/w/2 f3=g f4=\\x77 " E2_MAK
  const Case cases[] = {
      {"it : het/n/4 | was : zijn/v/3 f2=s | made : " MADE " link=2 | . : ./!!", 3, 4, "het | werd | gemaakt | .", 1},
      {"they : zij/n/2 | were : zijn/v/2 f2=s | made : " MADE " link=2 | . : ./!!", 3, 5, "zij | werden | gemaakt | .",
       1},
      {"i : ik/n/5 | am : zijn/v/5 f2=s | made : " MADE " link=2 | . : ./!!", 3, 8, "ik | word | gemaakt | .", 1},
      {"it : het/n/4 | is : zijn/v/1 f2=s | made : " MADE " link=2 | . : ./!!", 3, 3, "het | wordt | gemaakt | .", 1},
      {"we : wij/n/6 | are : zijn/v/0 f2=s | made : " MADE " link=2 | . : ./!!", 3, 2, "wij | worden | gemaakt | .", 1},
      {"it : het/n/4 | \"has been\" : zijn/v/3 f2=s | made : " MADE " link=2 | . : ./!!", 3, 4,
       "het | is | gemaakt | .", 1},
      {"it : het/n/4 | \"had been\" : zijn/v/3 f2=s | made : " MADE " link=2 | . : ./!!", 3, 4,
       "het | was | gemaakt | .", 1},
      {"they : zij/n/2 | \"had been\" : zijn/v/3 f2=s | made : " MADE " link=2 | . : ./!!", 3, 5,
       "zij | waren | gemaakt | .", 1},
      {"to : te/1 | be : zijn/v/0 f2=s | made : " MADE " link=2 | . : ./!!", 3, 1, "te | worden | gemaakt | .", 1},
      {"it : het/n/4 | being : zijn/v/0 f2=s | made : " MADE " link=2 | . : ./!!", 3, 4, "het |  | gemaakt | .", 1},
      // "have been": "ben" after "ik", else "is" in the singular past, else "zijn".
      {"i : ik/n/5 | \"have been\" : zijn/v/3 f2=s | made : " MADE " link=2 | . : ./!!", 3, 4, "ik | ben | gemaakt | .",
       1},
      {"he : hij/n/1 | \"have been\" : zijn/v/3 f2=s | made : " MADE " link=2 | . : ./!!", 3, 4,
       "hij | is | gemaakt | .", 1},
      {"we : wij/n/6 | \"have been\" : zijn/v/3 f2=s | made : " MADE " link=2 | . : ./!!", 3, 2,
       "wij | zijn | gemaakt | .", 1},
      // After a modal: "moet gemaakt zijn".
      {"it : het/n/4 | must : moet/v/0 f2=m | \"have been\" : zijn/v/3 f2=s ; x : x/d | made : " MADE
       " link=3 | . : ./!!",
       4, 4, "het | moet |  | gemaakt zijn | .", 1},
      {"it : het/n/4 | must : moet/v/0 f2=m | not : niet/d | \"have been\" : zijn/v/3 f2=s | made : " MADE
       " link=4 | . : ./!!",
       5, 4, "het | moet | niet |  | gemaakt zijn | .", 1},
      // Coordinated with a following participle: built, not moved.
      {"it : het/n/4 | was : zijn/v/3 f2=s | made : " MADE " link=2 | and : en/c | sold : verkoop/w/2 | . : ./!!", 3, 4,
       "het | werd | gemaakt | en | verkoop | .", 0},
      // No auxiliary linked: only the participle.
      {"it : het/n/4 | was : zijn/v/3 f2=s | made : " MADE " | . : ./!!", 3, 4, "het | zijn | gemaakt | .", 0},
      {"it : het/n/4 | was : zijn/v/3 f2=s | made : " MADE " link=9 | . : ./!!", 3, 4, "het | zijn | gemaakt | .", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    VerbGroupBuilt = 0;
    EXPECT_EQ(Build(c.word, 1, "w", '0', c.code), "");
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(VerbGroupBuilt, c.built);
  }
}

TEST_F(DutchVerbForms, PassiveAfterWill) {
  struct Case {
    const char* auxiliary;
    std::int16_t code;
    const char* texts;
    const char* willCode;  // the grammar code of "will" afterwards
  };
  const Case cases[] = {
      {"be : zijn/v/0 f2=s ; be : x/d", 3, "het | zal |  | gemaakt worden | .", "d"},
      {"be : zijn/v/0 f2=s ; be : x/d", 2, "het | zullen |  | gemaakt worden | .", "d"},
      {"\"have been\" : zijn/v/3 f2=s ; x : x/d", 5, "het | zal |  | gemaakt zijn | .", "v"},
      {"\"have been\" : zijn/v/3 f2=s ; x : x/d", 9, "het | zullen |  | gemaakt zijn | .", "v"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.auxiliary);
    ScopedSentence s(std::string("it : het/n/4 | will : zull/v/0 f2=m ; will : wil/n/1 | ") + c.auxiliary +
                     " | made : " MADE " link=3 | . : ./!!");
    EXPECT_EQ(Build(4, 1, "w", '0', c.code), "");
    EXPECT_EQ(Texts(), c.texts);
    EXPECT_EQ(GrammarCodeAt(2), c.willCode);
    EXPECT_EQ(PartAt(2, 1).OriginalGrammarCode, "v");
    EXPECT_EQ(ReadingCountAt(2), 1);
    EXPECT_EQ(ReadingCountAt(3), 1);
    EXPECT_EQ(VerbGroupBuilt, 1);
  }
  // On a further reading only the participle is built.
  ScopedSentence s("it : het/n/4 | was : zijn/v/3 f2=s | made : x/a ; made : " MADE " link=2 | . : ./!!");
  VerbGroupBuilt = 0;
  Build(3, 1, "w", '0', 4, 2);
  EXPECT_EQ(Texts(), "het | zijn | x ; gemaakt | .");
  EXPECT_EQ(VerbGroupBuilt, 0);
#undef MADE
}

// An -ing word opening the sentence is a gerund subject when a singular
// verb follows its own words, with no comma or clause between.
TEST_F(DutchVerbForms, GerundSubject) {
  struct Case {
    const char* literal;
    bool subject;
  };
  const Case cases[] = {
      {"reading : lezen/v/1 | books : boek/n/2 | is : is/v/1 | healthy : gezond/a | . : ./!!", true},
      {"swimming : zwemmen/v/1 | is : is/v/1 | healthy : gezond/a | . : ./!!", true},
      {"pressing : drukken/v/1 | q : q/n/1 | will : zal/v/0 | open : open/a | it : het/n/4 | . : ./!!", true},
      // A verb in -s after the object; a plural verb makes it an adjective.
      {"installing : installeren/v/1 | the : het/t | package : pakket/n/4 | takes : neemt/v/0 | time : tijd/n/1"
       " | . : ./!!",
       true},
      {"running : lopend/a ; running : lopen/v/1 | programs : programma/n/2 | are : zijn/v/1 | slow : traag/a"
       " | . : ./!!",
       false},
      // A comma makes it a participle clause; a relative clause hides the verb.
      {"using : gebruiken/v/1 | it : het/n/4 | , : ,/** | you : u/n/7 | can : kunt/v/0 | stop : stoppen/v/0"
       " | . : ./!!",
       false},
      {"reading : lezen/v/1 | books : boek/n/2 | that : die/r | are : zijn/v/1 | old : oud/a | is : is/v/1"
       " | . : ./!!",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(IsGerundSubject(1), c.subject);
    EXPECT_FALSE(IsGerundSubject(2));
  }
}

// "to" after "would like" (adverbs between) takes the bare infinitive
// "would" governs; after "like" alone it does not.
TEST_F(DutchVerbForms, WouldLikeTo) {
  struct Case {
    const char* literal;
    bool wish;
  };
  const Case cases[] = {
      {"i : ik/n/5 | would : zou/v/0 | like : graag/d | to : te/1 | come : komen/v/0 | . : ./!!", true},
      {"i : ik/n/5 | would : zou/v/0 | really : echt/d | like : graag/d | to : te/1 | come : komen/v/0 | . : ./!!",
       true},
      {"i : ik/n/5 | like : houd/v/0 | to : te/1 | come : komen/v/0 | . : ./!!", false},
      {"i : ik/n/5 | would : zou/v/0 | go : gaan/v/0 | to : naar/p | paris : Parijs/n/1 | . : ./!!", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    std::int16_t to = 0;
    for (std::int16_t x = 1; x <= WordCount; ++x) {
      if (FormAt(x) == "to") to = x;
    }
    EXPECT_EQ(IsWouldLikeTo(to), c.wish);
    EXPECT_EQ(BareInfinitiveAfterTo(to), c.wish);
  }
}

}  // namespace
}  // namespace zr
