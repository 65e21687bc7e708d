// DutchDerivations: the ending of each token position classified into an
// ending code and tested against the position's dictionary entry.
#include <gtest/gtest.h>

#include <string>

#include "core/dictionary/analysis_buffers.h"
#include "core/base/range_error.h"
#include "core/run/word_lookup.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/dutch_derivations.h"
#include "core/nl_words/english_degree_forms.h"
#include "nlderiv/nlderiv_fixture.h"
#include "support/sentence_builder.h"

namespace zr::test {
namespace {

// Entries of the shipped inflection table's records: blijven (record 103 at
// 3: blijf, bleef, bleven, gebleven), groot (record 35 at 3: grote).
constexpr std::string_view kWerk = "werk [v | - | - H - #119 | 01]";  // werkt, werkte, werkten, gewerkt
constexpr std::string_view kBlijv = "blijv [v | - | - S - #73 | 01 | #3#103]";
constexpr std::string_view kBel = "bel [v | - | - H - #35 | 01]";  // belde, gebeld
constexpr std::string_view kHond = "hond [n | 1 | a - D]";
constexpr std::string_view kMooi = "mooi [a | - | #5]";  // mooier, mooist

TEST(ClassifyEnding, EndingTableByClass) {
  struct Row {
    std::int16_t cls;
    std::string_view ending;
    std::int16_t code;
  };
  const Row rows[] = {
      {1, "s", 2},
      {1, "'s", 3},
      {1, "tjes", 6},
      {1, "sgewijs", 7},
      {2, "te", 22},
      {2, "de", 235},
      {2, "ere", 24},
      {2, "skunde", 26},
      {2, "ende", 27},
      {3, "sst", 35},
      {3, "getint", 39},
      {4, "eringen", 442},
      {4, "ingen", 443},
      {4, "fingen", 444},
      {4, "tingen", 445},
      {4, "\xEBn", 431},
      {4, "an", 44},
      {4, "n", 45},
      {5, "sbaar", 53},
      {5, "ser", 54},
      {6, "end", 62},
      {6, "d", 61},
      {7, "i", 71},
      // an ending its class does not list keeps the class; no ending is 0
      {1, "x", 1},
      {4, "enen", 4},
      {0, "s", 0},
      {23, "e", 23},
      {4, "", 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ClassifyEnding(row.cls, row.ending), row.code) << row.cls << " " << row.ending;
  }
}

TEST(DerivationHelpers, DoubledVowelAndCodeBits) {
  EXPECT_FALSE(NotDoubledVowelEnding("boom"));
  EXPECT_FALSE(NotDoubledVowelEnding("deel"));
  EXPECT_FALSE(NotDoubledVowelEnding("maan"));
  EXPECT_TRUE(NotDoubledVowelEnding("zee"));    // ends in the vowel
  EXPECT_TRUE(NotDoubledVowelEnding("paard"));  // the doubled vowel is not last but one
  EXPECT_TRUE(NotDoubledVowelEnding("grot"));
  EXPECT_TRUE(NotDoubledVowelEnding("oo"));  // at most 2 characters
  EXPECT_TRUE(NotDoubledVowelEnding("baa'"));
  // "w" (119): present "t", past "te", past plural "ten", participle "t"
  EXPECT_EQ(LowBit(119), 1);
  EXPECT_EQ(PastClassBits(119), 3);
  EXPECT_EQ(ParticipleClassBits(119), 2);
  EXPECT_EQ(PastClassBits(35), 1);
}

class DerivationTest : public NlDerivTest {
 protected:
  struct Case {
    std::string_view entry;
    std::string_view typed;  // token 1 as typed
    std::string_view word;   // the word looked up
    std::string_view stem;
    std::int16_t endingClass;
    bool pass;
    std::int16_t code;
    std::string_view before = {};  // the sentence so far
    std::uint8_t ge = 0;
    std::uint8_t particle = 0;
    std::uint8_t nounEnding = 0;
    std::int16_t category = 0;
  };

  // One position: the analysis' state for token 1, the head entry, its
  // inflection forms found in the word, then the test.
  static void Check(const Case& c) {
    SCOPED_TRACE(std::string(c.entry) + " / " + std::string(c.typed) + " after '" + std::string(c.before) + "'");
    ClearSentence();
    if (!c.before.empty()) BuildSentence(c.before);
    ResetDutchAnalysisState();
    SetTokens({c.typed});
    SetWord(c.word, c.stem);
    DutchAnalysis.Search.ParticleFlag = c.particle;
    DutchAnalysis.NounEndingFlag = c.nounEnding;
    DutchAnalysis.WordCategory = c.category;
    GePrefix[1] = c.ge;
    Head({c.entry});
    MatchInflectionForms();
    EndingCodes[1] = c.endingClass;
    EXPECT_EQ(DutchDerivations(1), c.pass);
    EXPECT_EQ(EndingCodes[1], c.code);
  }
};

TEST_F(DerivationTest, Nouns) {
  const Case cases[] = {
      {kHond, "honden", "honden", "hond", 4, true, 43},
      // the plural class letter must fit: "tjes" takes class X
      {"stoel [n | 1 | - - X]", "stoeltjes", "stoeltjes", "stoel", 1, true, 6},
      {"stoel [n | 1 | - - S]", "stoeltjes", "stoeltjes", "stoel", 1, false, 6},
      // a noun without ending is the noun itself
      {kHond, "hond", "hond", "hond", 0, true, 0},
      {"zijn [n | 4]", "zijn", "zijn", "zijn", 0, true, 0},
      {"zijn [n | 4]", "is", "zijn", "zijn", 0, true, 0},
      // an entry without stem change must be the key it was found by
      {kHond, "honden", "honden", "hon", 4, false, 432},
      // no "ge" and no separable particle on a noun
      {kHond, "honden", "honden", "hond", 4, false, 43, {}, 1},
      {kHond, "honden", "honden", "hond", 4, false, 43, {}, 0, 1},
      // "-s": class R, a genitive noun, or the noun-ending flag
      {"vader [n | 1 | a - R]", "vaders", "vaders", "vader", 1, true, 2},
      {"vader [n | 1 | a #1 D]", "vaders", "vaders", "vader", 1, true, 2},
      {"vader [n | 1 | a - D]", "vaders", "vaders", "vader", 1, false, 2},
      {"vader [n | 1 | a - D]", "vaders", "vaders", "vader", 1, true, 2, {}, 0, 0, 1},
      // "-e" only with the noun-ending flag
      {kHond, "honde", "honde", "hond", 2, false, 23},
      {kHond, "honde", "honde", "hond", 2, true, 23, {}, 0, 0, 1},
      // derivational endings by the word's category
      {"natuur [n | 3]", "natuurkunde", "natuurkunde", "natuur", 2, true, 26, {}, 0, 0, 0, 7},
      {"natuur [n | 3]", "natuurkunde", "natuurkunde", "natuur", 2, false, 26},
      {"stap [n | 1]", "stapsgewijs", "stapsgewijs", "stap", 1, true, 7, {}, 0, 0, 0, 5},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(DerivationTest, RegularVerbs) {
  const Case cases[] = {
      {kWerk, "werkte", "werkte", "werk", 2, true, 22},
      {kWerk, "werkten", "werkten", "werk", 4, true, 42},
      {kWerk, "werkt", "werkt", "werk", 3, true, 38},
      {kWerk, "werken", "werken", "werk", 4, true, 43},
      {kWerk, "werken", "werken", "werk", 4, true, 43, "te : to/1"},
      // "-de" is not this verb's past
      {kWerk, "werkde", "werkde", "werk", 2, false, 235},
      {kBel, "belde", "belde", "bel", 2, true, 235},
      // a participle in "d" needs its "ge"
      {kBel, "gebeld", "beld", "bel", 6, true, 61, {}, 1},
      {kBel, "beld", "beld", "bel", 6, false, 61},
      // a bare stem is no verb after an article; after "het" only when "het"
      // begins the sentence (there it is the subject)
      {kWerk, "werk", "werk", "werk", 0, true, 0},
      {kWerk, "werk", "werk", "werk", 0, false, 0, "de : the/t"},
      {kWerk, "werk", "werk", "werk", 0, false, 0, "geen : no/a"},
      {kWerk, "werk", "werk", "werk", 0, true, 0, "het : it/n/4"},
      {kWerk, "werk", "werk", "werk", 0, false, 0, "ik : I/n/5 | het : it/n/4"},
      {kWerk, "werk", "werk", "werk", 0, true, 0, "ik : I/n/5"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(DerivationTest, StemChangeVerbs) {
  const Case cases[] = {
      // the past plural stem (form 4 of the record) plus "en"
      {kBlijv, "bleven", "bleven", "blev", 4, true, 43},
      // ... which does not follow "te", and nothing else takes it
      {kBlijv, "bleven", "bleven", "blev", 4, false, 43, "te : to/1"},
      // the infinitive after "te" is fine
      {kBlijv, "blijven", "blijven", "blijv", 4, true, 43, "te : to/1"},
      // the past singular (form 3) without ending
      {kBlijv, "bleef", "bleef", "bleef", 0, true, 0},
      {kBlijv, "bleef", "bleef", "bleef", 0, false, 0, "de : the/t"},
      // the third person: form 2 found
      {kBlijv, "blijft", "blijft", "blijf", 3, true, 38},
      // "kunt" is read as "kan", the second person of the same verb
      {"kan [v | - | - - - - | 01]", "kunt", "kan", "kan", 0, true, 0},
      {"kan [v | - | - - - - | 01]", "kunt", "kan", "kan", 0, false, 0, "de : the/t"},
      {"kan [v | - | - - - - | 01]", "kan", "kan", "kan", 0, true, 0},
  };
  for (const Case& c : cases) Check(c);
}

// Participles whose form the conjugation bits and stem changes give apart
// from the past: a strong "-en" participle beside a weak past, a weak "-d"
// participle inflected with "-e" beside a strong past, and a single
// consonant in the participle of a verb that doubles it before "en".
TEST_F(DerivationTest, ParticiplesApartFromThePast) {
  constexpr std::string_view kScheid = "scheid [v | - | - H - #67 | 01]";
  constexpr std::string_view kVraag = "vraag [v | - | - H - #41 | 01 | #3#140]";
  constexpr std::string_view kHef = "hef [v | #115 | - H - #73 | 13 | #2#81]";
  const Case cases[] = {
      {kScheid, "gescheiden", "scheiden", "scheid", 4, true, 43, {}, 1},
      // a weak participle ("-d") takes no "-en"
      {"vouw [v | - | - H - #35 | 01]", "gevouwen", "vouwen", "vouw", 4, false, 43, {}, 1},
      {kVraag, "gevraagde", "vraagde", "vraag", 2, true, 235, {}, 1},
      // the stem key of the record finds the participle's stem too
      {"vrag [v | - | - H - #41 | 01 | #3#140]", "gevraagde", "vraagde", "vraag", 2, true, 235, {}, 1},
      // without "ge" it is no past of this verb (vroeg)
      {kVraag, "vraagde", "vraagde", "vraag", 2, false, 235},
      // a verb whose participle is "-t" or "-en" has no "-de" participle
      {"zoek [v | - | - H - #73 | 01]", "gezoekde", "zoekde", "zoek", 2, false, 235, {}, 1},
      {kHef, "geheven", "heven", "hev", 4, true, 43, {}, 1},
      {kHef, "heven", "heven", "hev", 4, false, 43},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(DerivationTest, VerbWithStrippedParticle) {
  // The verb has no particle of its own: of the particles only "terug" may
  // have stood in front of it.
  const Case cases[] = {
      {"kom [v | - | - S - #65 | 01 | #2#89]", "terugkomen", "komen", "kom", 4, true, 43, {}, 0, 1},
      {"kom [v | - | - S - #65 | 01 | #2#89]", "opkomen", "komen", "kom", 4, false, 43, {}, 0, 1},
      {"kom [v | #115 | - S - #65 | 01 | #2#89]", "opkomen", "komen", "kom", 4, true, 43, {}, 0, 1},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(DerivationTest, Adjectives) {
  const Case cases[] = {
      {kMooi, "mooi", "mooi", "mooi", 0, true, 0},
      {kMooi, "mooie", "mooie", "mooi", 2, true, 23},
      {kMooi, "mooier", "mooier", "mooi", 5, true, 51},
      {kMooi, "mooist", "mooist", "mooi", 3, true, 34},
      {kMooi, "mooiste", "mooiste", "mooi", 2, true, 25},
      {kMooi, "mooien", "mooien", "mooi", 4, true, 43},
      {kMooi, "moois", "moois", "mooi", 1, true, 2},
      {kMooi, "mooie", "mooie", "mooi", 2, false, 23, {}, 1},  // no "ge" on an adjective
      {"moe [a]", "moeen", "moeen", "moe", 4, false, 43},
      {"al [a]", "als", "als", "al", 1, false, 2},
      // "-der" only with the "d" of the degree bits (lekkerder)
      {"lekker [a | - | #17]", "lekkerder", "lekkerder", "lekker", 5, true, 52},
      {"lekker [a | - | #1]", "lekkerder", "lekkerder", "lekker", 5, false, 52},
      // a possessive (class byte 1) has no comparative
      {"mijn [a | #1]", "mijner", "mijner", "mijn", 5, false, 51},
      // a stem-change adjective is not its changed stem without an ending
      {"groot [a | - | #5 | - | #3#35]", "grot", "grot", "grot", 0, false, 0},
      {"groot [a | - | #5 | - | #3#35]", "groot", "groot", "groot", 0, true, 0},
      // an adjective read from a form of "zijn" is refused
      {"zijn [a | #1]", "is", "zijn", "zijn", 0, false, 0},
      {"zijn [a | #1]", "zijn", "zijn", "zijn", 0, true, 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(DerivationTest, ParticiplesAndUninflectedWords) {
  const Case cases[] = {
      {"gebroken [r]", "gebroken", "gebroken", "gebroken", 0, true, 0},
      {"gebroken [r]", "gebrokene", "gebrokene", "gebroken", 2, false, 23},
      {"vaak [d]", "vaak", "vaak", "vaak", 0, true, 0},
      {"en [c]", "en", "en", "en", 0, true, 0},
      {"vaak [d]", "vaaks", "vaaks", "vaak", 1, false, 2},
      {"vaak [d]", "vaak", "vaak", "vaak", 0, false, 0, {}, 0, 0, 0, 3},
      {"vaak [d]", "vaak", "vaak", "vaak", 0, false, 0, {}, 0, 1},
      {"vaak [d]", "vaak", "vaak", "va", 0, false, 0},
      {"oh [x]", "oh", "oh", "oh", 0, false, 0},  // an unknown grammar character
  };
  for (const Case& c : cases) Check(c);
}

// Positions after the first: the ending is what the token has beyond the
// candidate form that was chosen for it.
TEST_F(DerivationTest, FurtherPositionsUseTheChosenForm) {
  SetTokens({"grote", "honden"});
  SetWord("grote", "grot");
  Head({"groot [a | - | #5 | - | #3#35]", kHond});
  EndingCodes[1] = 2;
  EndingCodes[2] = 4;
  WordAnalysisState& wa = WordAnalysis;
  wa.WordForms[2][1] = "honden";
  wa.WordForms[2][2] = "hond";
  wa.TypedForm[2] = 1;
  // not derived, or the typed token chosen: nothing to test
  wa.FormsDerived[2] = 0;
  wa.ChosenForm[2] = 2;
  EXPECT_TRUE(DutchDerivations(2));
  EXPECT_EQ(EndingCodes[2], 4);
  wa.FormsDerived[2] = 1;
  wa.ChosenForm[2] = 1;
  EXPECT_TRUE(DutchDerivations(2));
  EXPECT_EQ(EndingCodes[2], 4);
  // the derived form "hond": ending "en"
  wa.ChosenForm[2] = 2;
  EXPECT_TRUE(DutchDerivations(2));
  EXPECT_EQ(EndingCodes[1], 23);
  EXPECT_EQ(EndingCodes[2], 43);
}

TEST_F(DerivationTest, FirstFailingPositionEndsTheLoop) {
  // "honds": a noun of plural class D takes no "-s"
  SetTokens({"honds", "honden"});
  SetWord("honds", "hond");
  Head({kHond, kHond});
  EndingCodes[1] = 1;
  EndingCodes[2] = 4;
  WordAnalysis.WordForms[2][1] = "hond";
  WordAnalysis.FormsDerived[2] = 1;
  WordAnalysis.ChosenForm[2] = 1;
  WordAnalysis.TypedForm[2] = 2;
  EXPECT_FALSE(DutchDerivations(2));
  EXPECT_EQ(EndingCodes[2], 4) << "position 2 was not classified";
  // the other way round: a passing position does not save a failing one
  SetTokens({"honden", "hond"});
  SetWord("honden", "hond");
  EndingCodes[1] = 4;
  WordAnalysis.WordForms[2][1] = "hon";
  EndingCodes[2] = 6;
  EXPECT_FALSE(DutchDerivations(2));
  EXPECT_EQ(EndingCodes[1], 43);
  EXPECT_EQ(EndingCodes[2], 61);
}

TEST_F(DerivationTest, GePrefixOfFurtherPositions) {
  struct Row {
    std::string_view token;
    std::string_view form;
    std::int16_t endingClass;
    std::int16_t code;
  };
  // The "ge" stands in front of the form, unless the form begins with "ge"
  // itself and the token has no second "ge".
  const Row rows[] = {
      {"gewerkt", "werk", 3, 38},
      {"gebeurt", "gebeur", 3, 38},
      {"gegeven", "geven", 4, 0},
      {"gegeven", "gev", 4, 43},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.token);
    SetTokens({"x", row.token});
    WordAnalysis.WordForms[2][1] = row.form;
    WordAnalysis.FormsDerived[2] = 1;
    WordAnalysis.ChosenForm[2] = 1;
    WordAnalysis.TypedForm[2] = 2;
    GePrefix[2] = 1;
    EndingCodes[2] = row.endingClass;
    SetWord("x", "x");
    EndingCodes[1] = 0;
    Head({"x [d]", "werk [v]"});
    DutchDerivations(2);
    EXPECT_EQ(EndingCodes[2], row.code);
  }
}

TEST_F(DerivationTest, DoubledVowelForm) {
  // record 129 gives form 5 "aa"; record 103 gives "ev"
  Head({"ga [v | - | - - - - | 01 | #1#129]", "mak [v | - | - - - - | 01 | #2#129]", kBlijv, "x [v]"});
  EXPECT_TRUE(DoubledVowelForm(1));
  EXPECT_FALSE(DoubledVowelForm(2));
  EXPECT_FALSE(DoubledVowelForm(3));
  EXPECT_FALSE(DoubledVowelForm(4));
}

TEST_F(DerivationTest, PositionCountOutOfRange) {
  SetTokens({"vaak"});
  SetWord("vaak", "vaak");
  Head({"vaak [d]"});
  EXPECT_FALSE(DutchDerivations(0));
  EXPECT_THROW(DutchDerivations(9), RangeError);
}

}  // namespace
}  // namespace zr::test
