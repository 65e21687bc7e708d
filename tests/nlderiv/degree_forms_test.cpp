// EnglishDegreeForms: the English texts fitted to the inflected Dutch word,
// the precedence of readings covering more tokens, and compound elements
// stored as words of their own.
#include <gtest/gtest.h>

#include <string>

#include "core/dictionary/analysis_buffers.h"
#include "core/run/tokenizer.h"
#include "core/run/word_lookup.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/english_degree_forms.h"
#include "nlderiv/nlderiv_fixture.h"
#include "support/sentence_builder.h"

namespace zr::test {
namespace {

class DegreeFormsTest : public NlDerivTest {
 protected:
  // Token 1 found by the key `stem`, its entry and translation, the ending
  // code of position 1.
  static void Prepare(std::string_view token, std::string_view stem, std::initializer_list<std::string_view> head,
                      std::initializer_list<std::string_view> member, std::int16_t code,
                      std::string_view memberHeaders = {}) {
    SetTokens({token});
    SetWord(token, stem);
    Head(head);
    Member(member, memberHeaders);
    ExpressionText = HeadArticle.Entries[1].Text;
    EndingCodes[1] = code;
  }

  // The part texts of every candidate reading, readings joined by " ; ",
  // parts by " + ", each text followed by its grammar code.
  static std::string Texts() {
    std::string out;
    for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
      if (!out.empty()) out += " ; ";
      for (long k = 1; k <= r->PartsAllocated; ++k) {
        if (k > 1) out += " + ";
        out += r->Parts[k].Text.str() + "/" + r->Parts[k].GrammarCode.str();
      }
    }
    return out;
  }
};

TEST_F(DegreeFormsTest, PluralNounReading) {
  Prepare("honden", "hond", {"hond [n | 1 | a - D]"}, {"dog [n | 1 | a]"}, 43);
  EnglishDegreeForms(1);
  // The noun is plural now (class "2"), its own class moved to the fourth
  // feature; "o": a person or animal.
  EXPECT_EQ(Candidates(), "honden lemma=hond mark=o : dogs/n c=2 oc=1 f=a\\0\\01 sem=43 pn=50");
  EXPECT_EQ(DutchAnalysis.DoneFlag, 1);
  EXPECT_EQ(DutchAnalysis.BestSource, 1);
  EXPECT_EQ(ReadingsBuilt, 1);
}

TEST_F(DegreeFormsTest, PluralOfTheEnglishText) {
  struct Row {
    std::initializer_list<std::string_view> member;
    std::int16_t code;
    std::string_view texts;
  };
  const Row rows[] = {
      {{"fireman [n | 1]"}, 43, "firemen/n"},
      {{"box [n | 1]"}, 2, "boxes/n"},
      // several English words: the last is the head, unless "of" joins them
      {{"fire [n | 1]", "engine [n | 1]"}, 43, "fire/n + engines/\\0"},
      {{"cup [n | 1]", "of [p]", "tea [n | 1]"}, 43, "cups/n + of/\\0 + tea/\\0"},
      {{"cup [n | 1]", "of [p]", "tea [n | 1]"}, 0, "cup/n + of/\\0 + tea/\\0"},
  };
  for (const Row& row : rows) {
    ResetState();
    Prepare("x", "x", {"x [n | 1 | - - D]"}, row.member, row.code);
    EnglishDegreeForms(1);
    std::string texts = Texts();
    // the parts beyond the Dutch entry carry the NUL code
    for (std::size_t at = texts.find('\0'); at != std::string::npos; at = texts.find('\0')) texts.replace(at, 1, "\\0");
    EXPECT_EQ(texts, row.texts);
  }
}

TEST_F(DegreeFormsTest, GenitiveAndTokenPosition) {
  // "-s" on a noun that takes a genitive stays singular
  Prepare("vaders", "vader", {"vader [n | 1 | a #1 D]"}, {"father [n | 1 | a]"}, 2);
  EnglishDegreeForms(1);
  EXPECT_EQ(Texts(), "father/n");
  // the plural "i" at the token being analysed ("musici")
  ResetState();
  Prepare("musici", "music", {"musicus [n | 1 | a - G]"}, {"musician [n | 1 | a]"}, 0);
  EndingCodes[2] = 71;
  DutchAnalysis.TokenPosition = 2;
  EnglishDegreeForms(1);
  EXPECT_EQ(Texts(), "musicians/n");
}

TEST_F(DegreeFormsTest, VerbAndAdjectiveForms) {
  struct Row {
    std::string_view head;
    std::string_view member;
    std::int16_t code;
    std::string_view before;
    std::string_view texts;
  };
  const Row rows[] = {
      {"ren [v]", "run [v]", 5, {}, "running/r"},
      {"werk [v | - | - H - #119 | 01]", "work [v]", 62, {}, "working/r"},
      {"werk [v | - | - H - #119 | 01]", "work [v]", 38, {}, "work/v"},
      {"mooi [a | - | #5]", "beautiful [a]", 51, {}, "more beautiful/a"},
      {"groot [a | - | #5]", "big [a]", 24, {}, "bigger/a"},
      {"blij [a | - | #5]", "happy [a]", 34, {}, "happiest/a"},
      {"mooi [a | - | #5]", "beautiful [a]", 25, "de : the/t", "most beautiful/a"},
      {"mooi [a | - | #5]", "beautiful [a]", 23, {}, "beautiful/a"},
  };
  for (const Row& row : rows) {
    ResetState();
    if (!row.before.empty()) BuildSentence(row.before);
    Prepare("x", "x", {row.head}, {row.member}, row.code);
    EnglishDegreeForms(1);
    EXPECT_EQ(Texts(), row.texts) << row.head << " " << row.code;
  }
}

TEST_F(DegreeFormsTest, DerivationalSuffixes) {
  struct Row {
    std::string_view head;
    std::string_view member;
    std::int16_t suffix;
    std::string_view part;  // part 1 as the reading shows it
  };
  const Row rows[] = {
      // "hondachtig": an adjective "doglike"
      {"hond [n | 1 | a - D]", "dog [n | 1]", 1, "doglike g=a og=n c=1 f1=a pn=49"},
      // "-heid" keeps a noun a noun
      {"vriend [n | 1]", "friend [n | 1]", 12, "friendness/n/1 pn=49"},
      // an adjective in "-heid" becomes a noun of class 1
      {"vriendelijk [a]", "friendly [a]", 12, "friendlyness g=n og=a c=1 oc=\\0 pn=49"},
      {"hond [n | 1]", "dog [n | 1]", 0, "dog/n/1 pn=49"},
      // a verb in "-baar" is an adjective in "-able"
      {"drink [v]", "drink [v]", 2, "drinkable g=a og=v c=\\0"},
      {"gebruik [v]", "use [v]", 2, "usable g=a og=v c=\\0"},
      {"ga [v]", "go [v]", 2, "goable g=a og=v c=\\0"},
  };
  for (const Row& row : rows) {
    ResetState();
    Prepare("x", "x", {row.head}, {row.member}, 0);
    DutchAnalysis.SuffixClass = row.suffix;
    EnglishDegreeForms(1);
    std::string described = DescribeReading(*CandidateReadings);
    EXPECT_EQ(described.substr(described.find(": ") + 2), row.part) << row.head;
  }
}

TEST_F(DegreeFormsTest, ParticiplesOfVerbs) {
  struct Row {
    std::string_view head;
    std::string_view member;
    std::int16_t code;
    std::uint8_t ge;
    std::string_view texts;
    bool formFive = false;  // the word shows the participle stem
  };
  const Row rows[] = {
      // "gebeld": the verb reading first, then the participle
      {"bel [v | - | - H - #35 | 01]", "call [v]", 61, 1, "call/v ; called/r"},
      // irregular participles come from the irregular forms
      {"zwem [v | - | - H - #65 | 01]", "swim [v]", 43, 1, "swim/v ; swum/r"},
      {"lieg [v | - | - H - #65 | 01]", "lie [v]", 43, 1, "lie/v ; lied/r"},
      {"zet [v | - | - H - #65 | 01]", "put [v]", 43, 1, "put/v ; put/r"},
      // a participle without "ge" (fourth feature 128 or more)
      {"verlies [v | - | - H - #160 | 01]", "lose [v]", 22, 0, "lose/v ; lost/r"},
      // with "ge" the participle needs a participle code
      {"werk [v | - | - H - #119 | 01]", "work [v]", 38, 1, "work/v"},
      // a stem change becomes a participle only when the word shows its
      // participle stem
      {"blijv [v | - | - S - #201 | 01 | #3#103]", "stay [v]", 22, 0, "stay/v ; stay/v"},
      {"blijv [v | - | - S - #201 | 01 | #3#103]", "stay [v]", 22, 0, "stay/v ; stayed/r", true},
      // "ge" with a noun entry builds nothing
      {"hond [n | 1 | a - D]", "dog [n | 1]", 0, 1, ""},
  };
  for (const Row& row : rows) {
    ResetState();
    Prepare("x", "x", {row.head}, {row.member}, row.code);
    GePrefix[1] = row.ge;
    if (row.formFive) InflectionForms[1] = 5;
    EnglishDegreeForms(1);
    EXPECT_EQ(Texts(), row.texts) << row.head;
  }
}

TEST_F(DegreeFormsTest, GeOfTheStem) {
  // "gebeurde": the "ge" belongs to "gebeur", the word is no participle
  Prepare("gebeurde", "gebeur", {"gebeur [v | - | - S - #35 | 01]"}, {"happen [v]"}, 235);
  DutchAnalysis.Search.Word = "gebeurde";
  GePrefix[1] = 1;
  EnglishDegreeForms(1);
  EXPECT_EQ(GePrefix[1], 0);
  EXPECT_EQ(Texts(), "happen/v");
  // "gegeven": the word begins with "geg", the participle stays, also when
  // the word looked up has lost its "ge" by then, as it has in the analysis
  ResetState();
  Prepare("gegeven", "gev", {"geef [v | - | - H - #65 | 01]"}, {"give [v]"}, 43);
  DutchAnalysis.Search.Word = "geven";
  GePrefix[1] = 1;
  EnglishDegreeForms(1);
  EXPECT_EQ(GePrefix[1], 1);
  EXPECT_EQ(Texts(), "give/v ; given/r");
}

TEST_F(DegreeFormsTest, SeparableParticleTerug) {
  struct Row {
    std::string_view head;
    std::string_view member;
    std::uint8_t particle;
    std::string_view texts;
  };
  const Row rows[] = {
      {"kom [v]", "come [v]", 162, "come back/v"},
      {"betaalbaar [a]", "payable [a]", 162, "re-payable/a"},
      {"kom [v | #162]", "come [v]", 162, "come/v"},  // the verb has its own particle
      {"kom [v]", "come [v]", 115, "come/v"},         // another particle
  };
  for (const Row& row : rows) {
    ResetState();
    Prepare("x", "x", {row.head}, {row.member}, 0);
    DutchAnalysis.SeparableParticleFlag = 1;
    DutchAnalysis.Search.ParticleNumber = row.particle;
    EnglishDegreeForms(1);
    EXPECT_EQ(Texts(), row.texts) << row.head;
  }
}

TEST_F(DegreeFormsTest, LaterPositionsLoseTheirCodes) {
  SetTokens({"grote", "honden"});
  SetWord("grote", "grot");
  Head({"groot [a | - | #5]", "hond [n | 1 | a - D]"});
  Member({"big [a]", "dog [n | 1]"});
  ExpressionText = "groot hond";
  EndingCodes[1] = 23;
  EndingCodes[2] = 43;
  EnglishDegreeForms(2);
  EXPECT_EQ(Texts(), "big/a + dog/n");
  EXPECT_EQ(EndingCodes[2], 0);
  // with the keep-codes flag the second position keeps its plural
  ResetState();
  SetTokens({"grote", "honden"});
  SetWord("grote", "grot");
  Head({"groot [a | - | #5]", "hond [n | 1 | a - D]"});
  Member({"big [a]", "dog [n | 1]"});
  EndingCodes[1] = 23;
  EndingCodes[2] = 43;
  DutchAnalysis.KeepCodesFlag = 1;
  EnglishDegreeForms(2);
  EXPECT_EQ(Texts(), "big/a + dogs/n");
}

TEST_F(DegreeFormsTest, ReadingsCoveringMoreTokensWin) {
  Prepare("kijk", "kijk", {"kijk [v]"}, {"look [v]"}, 0);
  EnglishDegreeForms(1);
  Member({"watch [v]"});
  EnglishDegreeForms(1);  // as many tokens: added beside
  EXPECT_EQ(Texts(), "look/v ; watch/v");
  // an entry over two tokens replaces them
  SetTokens({"kijk", "uit"});
  Head({"kijk [v]", "uit [p]"});
  Member({"look [v]", "out [p]"});
  EnglishDegreeForms(2);
  EXPECT_EQ(Texts(), "look/v + out/p");
  EXPECT_EQ(DutchAnalysis.BestSource, 2);
  EXPECT_EQ(ReadingsBuilt, 1);
  EXPECT_EQ(CandidateReadings->Source, 2);
  EXPECT_EQ(CandidateReadings->Form, "kijk uit");
  // one that covers fewer builds nothing, and the call is done
  DutchAnalysis.DoneFlag = 0;
  Head({"kijk [v]"});
  Member({"look [v]"});
  EnglishDegreeForms(1);
  EXPECT_EQ(Texts(), "look/v + out/p");
  EXPECT_EQ(DutchAnalysis.DoneFlag, 1);
}

TEST_F(DegreeFormsTest, SeparableVerbsAreNotReplaced) {
  // the first reading, of a verb with particle "op", is kept beside an entry
  // over two tokens that itself begins with a particle verb
  Prepare("ruim", "ruim", {"ruim [v | #115]"}, {"clean [v]"}, 0);
  EnglishDegreeForms(1);
  SetTokens({"ruim", "op"});
  Head({"ruim [v | #115]", "op [p]"});
  Member({"clean [v]", "up [p]"});
  EnglishDegreeForms(2);
  EXPECT_EQ(Texts(), "clean/v ; clean/v + up/p");
  // with no best Source yet, a head reading that is a particle verb is
  // replaced by an entry over two tokens
  ResetState();
  FreeReadingChain(CandidateReadings);
  CandidateReadings = BuildReadings("ruim : clean/v pn=115");
  SetTokens({"ruim", "op"});
  Head({"ruim [v]", "op [p]"});
  Member({"clean [v]", "up [p]"});
  ExpressionText = "ruim op";
  EnglishDegreeForms(2);
  EXPECT_EQ(Texts(), "clean/v + up/p");
}

TEST_F(DegreeFormsTest, PhraseTranslationCountsOneToken) {
  SetTokens({"kijk", "naar"});
  SetWord("kijk", "kijk");
  Head({"kijk [v]", "naar [p]"});
  Member({"look [v]", "at [p]"}, "h2=*");
  EnglishDegreeForms(2);
  EXPECT_EQ(SourceNumber, 1);
  EXPECT_EQ(ExpressionText, "kijk naar");
  EXPECT_EQ(CandidateReadings->Source, 1);
  EXPECT_EQ(CandidateReadings->Lemma, "kijk naar");
  EXPECT_EQ(CandidateReadings->Mark, "*");
}

TEST_F(DegreeFormsTest, TranslationTiedToAMark) {
  Prepare("zij", "zij", {"zij [n | 2]"}, {"they [n | 2]"}, 0, "h2=2");
  EnglishDegreeForms(1);
  EXPECT_EQ(Texts(), "");
  EXPECT_EQ(DutchAnalysis.DoneFlag, 1);
  FreeReadingChain(CandidateReadings);
  CandidateReadings = BuildReadings("zij mark=2 : she/n/3");
  EnglishDegreeForms(1);
  EXPECT_EQ(Texts(), "she/n ; they/n");
}

TEST_F(DegreeFormsTest, AtMost400Readings) {
  Prepare("kijk", "kijk", {"kijk [v]"}, {"look [v]"}, 0);
  DutchAnalysis.BestSource = 1;
  ReadingsBuilt = 399;
  EnglishDegreeForms(1);
  EXPECT_EQ(Texts(), "look/v");
  EXPECT_EQ(ReadingsBuilt, 400);
  EnglishDegreeForms(1);
  EXPECT_EQ(Texts(), "look/v");
  EXPECT_EQ(ReadingsBuilt, 401);
}

// A compound: when the analysis moves on to the next element, the readings
// of the previous one become a word of the sentence.
TEST_F(DegreeFormsTest, CompoundElementBecomesAWord) {
  WordAnalysis.TokenDecoration[1] = 10;  // 'Capitalised, quoted'
  DutchAnalysis.MultiTokenFlag = 1;
  DutchAnalysis.MatchTokenCount = 1;
  Prepare("huisdeur", "huis", {"huis [n | 4]"}, {"house [n | 4]"}, 0);
  DutchAnalysis.Remainder = "deur";
  EnglishDegreeForms(1);
  EXPECT_EQ(WordCount, 0) << "the first element is still being analysed";
  EXPECT_EQ(DutchAnalysis.StoredTokenCount, 0);
  // the next element: "deur"
  DutchAnalysis.MatchTokenCount = 2;
  Head({"deur [n | 3]"});
  Member({"door [n | 3]"});
  EnglishDegreeForms(1);
  ASSERT_EQ(WordCount, 1);
  // it keeps the capital and the leading quote; the trailing one is left
  // for the last element
  // (a noun of a multi-token match modifies the head: Role "d", pair "2" + class)
  EXPECT_EQ(DescribeWord(1), "dec=4 huisdeur lemma=huis role=d : 'House/n/4 dt=house tp=24 pn=52");
  EXPECT_EQ(WordAnalysis.TokenDecoration[1], 6);
  EXPECT_EQ(DutchAnalysis.StoredTokenCount, 2);
  EXPECT_EQ(Texts(), "door/n");
  EXPECT_EQ(ReadingsBuilt, 1);
}

TEST_F(DegreeFormsTest, CompoundElementDecoration) {
  struct Row {
    std::uint8_t typed;
    std::int16_t tokens;
    std::string_view before;
    std::string_view mark;
    int decoration;
  };
  const Row rows[] = {
      {9, 1, {}, {}, 3},  // both quotes: the leading one stays
      {2, 2, {}, {}, 2},  // two tokens, the first word
      {5, 3, {}, {}, 2},  // three tokens keep only ALL CAPITALS
      {4, 3, {}, {}, 0},
      {0, 1, {}, "l", 1},                   // a nationality gets a capital
      {1, 2, "x : y", {}, 1},               // a new form after another word
      {1, 2, "nederlandsmeer : y", {}, 0},  // the same form as the word before
  };
  for (const Row& row : rows) {
    ResetState();
    if (!row.before.empty()) BuildSentence(row.before);
    WordAnalysis.TokenDecoration[1] = row.typed;
    DutchAnalysis.MultiTokenFlag = 1;
    DutchAnalysis.MatchTokenCount = 1;
    Prepare("nederlandsmeer", "nederlands", {"nederlands [a]"}, {"dutch [a]"}, 0,
            row.mark.empty() ? std::string_view() : "h3=l");
    EnglishDegreeForms(1);
    DutchAnalysis.MatchTokenCount = row.tokens;
    Head({"meer [n | 4]"});
    Member({"lake [n | 4]"});
    EnglishDegreeForms(1);
    ASSERT_EQ(WordCount, row.before.empty() ? 1 : 2);
    EXPECT_EQ(DecorationAt(WordCount), row.decoration) << int(row.typed) << " " << row.tokens;
  }
}

TEST_F(DegreeFormsTest, CompoundElementInAFullSentence) {
  std::string words;
  for (int i = 1; i <= 100; ++i) words += (i > 1 ? " | " : "") + std::string("w : w");
  BuildSentence(words);
  DutchAnalysis.MultiTokenFlag = 1;
  DutchAnalysis.MatchTokenCount = 1;
  Prepare("huisdeur", "huis", {"huis [n | 4]"}, {"house [n | 4]"}, 0);
  EnglishDegreeForms(1);
  DutchAnalysis.MatchTokenCount = 2;
  Head({"deur [n | 3]"});
  Member({"door [n | 3]"});
  EnglishDegreeForms(1);
  EXPECT_EQ(WordCount, 100);
  EXPECT_EQ(Texts(), "house/n ; door/n") << "the element's readings stay with the word";
}

}  // namespace
}  // namespace zr::test
