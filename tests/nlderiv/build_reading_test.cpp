// BuildDutchReading: one reading of CandidateReadings from the head article
// (the Dutch codes of each part) and the translation article (the English
// text of each part).
#include <gtest/gtest.h>

#include <string>

#include "core/dictionary/analysis_buffers.h"
#include "core/run/word_lookup.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/english_degree_forms.h"
#include "nlderiv/nlderiv_fixture.h"
#include "support/sentence_builder.h"

namespace zr::test {
namespace {

// The three flags of the analysis that the builder takes.
struct Flags {
  std::uint8_t multiToken = 0;
  std::uint8_t second = 0;
  std::uint8_t infinitive = 0;
};

class BuildReadingTest : public NlDerivTest {
 protected:
  // Builds with the typed tokens and the head's entry count as it stands;
  // returns the description of the reading built.
  static std::string Build(std::initializer_list<std::string_view> tokens, Flags flags = {}) {
    SetTokens(tokens);
    SourceNumber = 1;
    BuildDutchReading(EndingCodes, HeadArticle.EntryCount, DutchAnalysis.TypedTokens, flags.multiToken, flags.second,
                      flags.infinitive);
    const TReading* r = CandidateReadings;
    while (r->Next != nullptr) r = r->Next;
    return DescribeReading(*r);
  }
};

TEST_F(BuildReadingTest, PartsFromBothArticles) {
  Head({"blijv [v | - | - S - #73 | 01 | #3#103]"});
  Member({"stay [v | - | - - - - | xy]"});
  ExpressionText = "blijv";
  EndingCodes[1] = 43;
  InflectionForms[1] = 4;
  InflectionForms[2] = 5;
  // codes from the Dutch entry, the text and first entry code from the
  // English one, the second entry code from the Dutch one
  EXPECT_EQ(Build({"bleven"}), "bleven lemma=blijv fc=4,5 : stay/v/\\0 f=\\0S\\0I sem=43 e1=xy e2=\\x03g");
}

TEST_F(BuildReadingTest, TransitiveVerbGetsTheObjectsPlace) {
  Head({"ruim [v | - | t H - #35 | 01]"});
  Member({"clean [v | - | 4]"});
  ExpressionText = "ruim";
  const std::string reading = Build({"ruim"});
  EXPECT_EQ(HeadArticle.EntryCount, 2);
  EXPECT_EQ(DescribeEntry(HeadArticle.Entries[2]), "* [p | 4 | - - - - | - | -]");
  EXPECT_EQ(DescribeEntry(MemberArticle.Entries[2]), "* [p | 4 | - - - - | - | -]");
  EXPECT_EQ(reading, "ruim lemma=ruim : clean/v/\\0 f=tH\\0# + */p/4 pn=52");
  // a second reading of the same articles adds no second place
  Build({"ruim"});
  EXPECT_EQ(HeadArticle.EntryCount, 2);
  EXPECT_EQ(MemberArticle.EntryCount, 2);
}

TEST_F(BuildReadingTest, FormOfTheTokensCovered) {
  Head({"zet [v]", "* [p | 4]", "in [p]", "elkaar [d]"});
  Member({"put [v]", "* [p]", "together [d]", "* [d]"});
  ExpressionText = "zet * in elkaar";
  // the placeholder entry takes no token; an empty token adds nothing
  Build({"zet", "het", "in", ""});
  EXPECT_EQ(CandidateReadings->Form, "zet in");
  // a phrase whose words may stand apart has the phrase as its Form
  ResetState();
  Head({"zet [v]", "in [p]", "elkaar [d]"}, "h3=*");
  Member({"put [v]", "together [d]"});
  ExpressionText = "zet in elkaar";
  Build({"zet", "het", "in", "elkaar"});
  EXPECT_EQ(CandidateReadings->Form, "zet in elkaar");
  EXPECT_EQ(CandidateReadings->Mark, "*");
}

TEST_F(BuildReadingTest, MarksFromTheHeaderCodes) {
  struct Row {
    std::string_view member;
    std::string_view head;
    std::string_view mark;
    std::string_view nounMark;
  };
  const Row rows[] = {
      {"h2=n", "", "n", "n"},           // a name
      {"h2=l h3=t", "h3=*", "t", "l"},  // the translation's third code first
      {"h2=#163", "h3=&", "&", " "},    // then the head's third
      {"h2=#163", "", "\xA3", " "},     // then the translation's second
      {"", "", " ", " "},
  };
  for (const Row& row : rows) {
    ResetState();
    Head({"x [d]"}, row.head);
    Member({"x [d]"}, row.member);
    Build({"x"});
    EXPECT_EQ(CandidateReadings->Mark, row.mark) << row.member << " / " << row.head;
    EXPECT_EQ(CandidateReadings->NounMark, row.nounMark) << row.member << " / " << row.head;
  }
  // an animate noun, on either side, marks the reading "o"
  ResetState();
  Head({"kind [n | 4 | a]"}, "h3=t");
  Member({"child [n | 4]"});
  Build({"kind"});
  EXPECT_EQ(CandidateReadings->Mark, "o");
  ResetState();
  Head({"kind [n | 4]"});
  Member({"child [n | 4 | a]"}, "h2=t");
  Build({"kind"});
  EXPECT_EQ(CandidateReadings->Mark, "o");
}

TEST_F(BuildReadingTest, RolesOfMultiTokenPhrases) {
  Head({"rode [a]", "kruis [n | 4]"});
  Member({"red [a]", "cross [n | 4]"});
  ExpressionText = "rode kruis";
  // the words of a phrase that modify its head
  EXPECT_EQ(Build({"rode", "kruis"}, {.multiToken = 1}),
            "\"rode kruis\" lemma=\"rode kruis\" role=d : red/a/\\0 + cross/n/4 tp=24 pn=52");
  // the second word of a phrase is its head
  EXPECT_EQ(Build({"rode", "kruis"}, {.multiToken = 1, .second = 1}),
            "\"rode kruis\" lemma=\"rode kruis\" role=D : red/a/\\0 + cross/n/4 pn=52");
  // a head reading of Role "d" makes the later ones "D"
  FreeReadingChain(CandidateReadings);
  CandidateReadings = BuildReadings("rode role=d : red/a");
  Head({"rood [a]"});
  Member({"red [a]"});
  ExpressionText = "rood";
  EXPECT_EQ(Build({"rode"}), "rode lemma=rood role=D : red/a/\\0");
}

TEST_F(BuildReadingTest, InfinitiveAfterTe) {
  Head({"werk [v | - | - H - #119 | 01]"});
  Member({"work [v]"});
  ExpressionText = "werk";
  EndingCodes[1] = 43;
  EXPECT_EQ(Build({"werken"}, {.infinitive = 1}), "werken lemma=werk role=z : work/v/\\0 f=\\0H\\0w tp=00 sem=43");
}

TEST_F(BuildReadingTest, ParticipleKind) {
  struct Row {
    std::string_view token;
    std::uint8_t f4;
    std::int16_t code;
    std::uint8_t ge;
    char kind;
  };
  const Row rows[] = {
      {"werk", 35, 0, 1, 'g'},  // the word carried "ge"
      {"werk", 35, 0, 0, '\0'},
      {"verlies", 200, 0, 0, '\0'},  // a participle without "ge": only in a participle
                                     // form
      {"verloren", 200, 0, 0, 'G'},
      {"verliest", 200, 0, 0, 'G'},
      {"verliezend", 200, 0, 0, 'G'},
      {"verlies", 200, 22, 0, 'G'},
      {"verlies", 200, 43, 0, 'G'},
      {"verlies", 200, 23, 1, 'g'},
  };
  for (const Row& row : rows) {
    ResetState();
    TArticleEntry entry = ParseEntry("x [v | - | - H 7]");
    entry.FeatureChars[4] = row.f4;
    HeadArticle.Entries[1] = entry;
    HeadArticle.EntryCount = 1;
    Member({"lose [v]"});
    EndingCodes[1] = row.code;
    GePrefix[1] = row.ge;
    Build({row.token});
    EXPECT_EQ(CandidateReadings->Parts[1].ParticipleKind(), row.kind) << row.token << " " << row.code;
  }
}

TEST_F(BuildReadingTest, ClassCodesOfAdjectives) {
  struct Row {
    std::string_view entry;
    std::string_view classCode;
  };
  // The class byte of an adjective: 1 a possessive-like word ("1" with the
  // first feature 1, else "2"), 2 a numeral ("3").
  const Row rows[] = {
      {"mijn [a | #1 | #1]", "1"},
      {"welk [a | #1 | #5]", "2"},
      {"twee [a | #2]", "3"},
      {"mooi [a | 7]", "7"},
      {"mooi [a]", std::string_view("\0", 1)},
      {"huis [n | #1]", "\x01"},  // the conversion is for adjectives only
  };
  for (const Row& row : rows) {
    ResetState();
    Head({row.entry});
    Member({"x [a]"});
    Build({"x"});
    EXPECT_EQ(CandidateReadings->Parts[1].ClassCode, row.classCode) << row.entry;
  }
}

TEST_F(BuildReadingTest, ArticlesOfDifferentLength) {
  // more English words than Dutch entries: the parts beyond have lost their
  // grammar class
  Head({"brandweerman [n | 1 | a]"});
  Member({"fire [n | 1]", "man [n | 1]"});
  ExpressionText = "brandweerman";
  EXPECT_EQ(Build({"brandweerman"}),
            "brandweerman lemma=brandweerman mark=o used=1 : fire/n/1 f1=a pn=49 + man g=\\0 og=n c=\"\" oc=1");
  // more Dutch entries: the parts beyond are written as nothing
  ResetState();
  Head({"op [p | 4]", "tijd [n | 3]"});
  Member({"timely [d]"});
  ExpressionText = "op tijd";
  EXPECT_EQ(Build({"op", "tijd"}),
            "\"op tijd\" lemma=\"op tijd\" found=1 : timely g=p og=d c=4 oc=\\0 pn=52 + * g=n og=\"\" c=3 oc=\"\" "
            "dt=\"\" pn=51");
}

TEST_F(BuildReadingTest, PluralEnglishNounGivesItsOwnNumber) {
  Head({"mensen [n | 2]"});
  Member({"people [n | 2 | - - - 3]"});
  ExpressionText = "mensen";
  Build({"mensen"});
  EXPECT_EQ(CandidateReadings->Parts[1].ParticleNumber, '3');
}

TEST_F(BuildReadingTest, FillsAnEmptyLastReadingElseAppends) {
  Head({"x [d]"});
  Member({"x [d]"});
  ExpressionText = "x";
  Build({"x"});
  Build({"x"});
  ASSERT_NE(CandidateReadings->Next, nullptr);
  EXPECT_EQ(CandidateReadings->Next->Prev, CandidateReadings);
  EXPECT_EQ(CandidateReadings->Next->Next, nullptr);
  // a last reading without Form is filled, not followed
  CandidateReadings->Next->Form.Clear();
  Build({"x"});
  EXPECT_EQ(CandidateReadings->Next->Next, nullptr);
  EXPECT_EQ(CandidateReadings->Next->Form, "x");
}

TEST_F(BuildReadingTest, NineEntriesGiveEightParts) {
  Head({"a [d]", "b [d]", "c [d]", "d [d]", "e [d]", "f [d]", "g [d]", "h [d]", "i [d]"});
  Member({"a [d]", "b [d]", "c [d]", "d [d]", "e [d]", "f [d]", "g [d]", "h [d]", "i [d]"});
  ExpressionText = "a b c d e f g h i";
  Build({"a", "b", "c", "d", "e", "f", "g", "h"});
  EXPECT_EQ(CandidateReadings->PartsAllocated, 8);
  EXPECT_EQ(CandidateReadings->PartsUsed, 8);
  EXPECT_EQ(CandidateReadings->PartsFound, 8);
  EXPECT_EQ(CandidateReadings->Form, "a b c d e f g h");
  EXPECT_EQ(CandidateReadings->Parts[8].Text, "h");
}

}  // namespace
}  // namespace zr::test
