/*
 * Tests the English word-form builders for the -ing, -s and -ed forms, the search in the
 * irregular-forms table, and small checks on vowels, weekdays, subject pronouns and singular noun
 * phrases. The builder tables all go through RunFormCases, which pre-fills each result so that a
 * builder which leaves it unset fails. IrregularTable puts an in-memory table into the global
 * IrregularForms and IrregularFormCount and clears both when destroyed; the ShippedIrregularForms
 * fixture loads the installed file instead. The sentence checks read a sentence that
 * ScopedSentence builds from a literal for the length of its scope.
 */
#include "core/model/english_morphology.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dictionary/data_tables.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ScopedSentence;

// One builder case: the text passed in and the exact text the builder must write.
struct FormCase {
  const char* source;
  const char* expected;
};

using Builder = void (*)(std::string_view, Str255&);

// Runs build on every case and compares the result. SCOPED_TRACE puts the source into each failure
// message, because the loop alone would not show which row failed.
void RunFormCases(Builder build, std::initializer_list<FormCase> cases) {
  for (const FormCase& c : cases) {
    SCOPED_TRACE(std::string("source \"") + c.source + "\"");
    // Starting from a non-empty value means a builder that writes nothing, or appends instead of
    // overwriting, leaves "left over" in the text and the case fails.
    Str255 result = "left over";
    build(c.source, result);
    EXPECT_EQ(result, c.expected);
  }
}

// The rows cover "ie" becoming "y" (lie, lying), a final e dropped (make, making) but kept after
// "ee" and "ye", and a doubled final consonant only for the verbs listed as stressed. Only the
// first word of a phrase is inflected. An empty source or a lone "e" gives the bare suffix.
TEST(MakeIngForm, TableOfForms) {
  RunFormCases(MakeIngForm, {
                                {"be", "being"},
                                {"lie", "lying"},
                                {"die", "dying"},
                                {"agree", "agreeing"},
                                {"see", "seeing"},
                                {"dye", "dyeing"},
                                {"make", "making"},
                                {"argue", "arguing"},
                                {"enter", "entering"},
                                {"go", "going"},
                                {"run", "running"},
                                {"stop", "stopping"},
                                {"admit", "admitting"},
                                {"visit", "visiting"},
                                {"open", "opening"},
                                // Stressed on the last syllable, as listed.
                                {"begin", "beginning"},
                                {"refer", "referring"},
                                {"omit", "omitting"},
                                {"deter", "deterring"},
                                {"give up", "giving up"},
                                {"", "ing"},
                                {"e", "ing"},
                            });
}

// "be" is matched only as a whole first word: "bed" goes through the ordinary doubling rule and
// becomes "bedding", not a form of "be".
TEST(MakeIngForm, BeIsRecognisedAsTheFirstWordOfAPhrase) {
  EXPECT_EQ(MakeIngForm("be afraid"), "being afraid");
  EXPECT_EQ(MakeIngForm("bed"), "bedding");
}

// Irregular forms (be, have, man, phenomenon) come first. A y after a consonant becomes "ies" but
// stays after a vowel (key, day). Sibilant endings take "es". Words in -o are split between "oes"
// (go, echo) and a plain "s".
TEST(MakeSForm, TableOfForms) {
  RunFormCases(MakeSForm, {
                              {"be", "is"},
                              {"have", "has"},
                              {"man", "men"},
                              {"woman", "women"},
                              {"phenomenon", "phenomena"},
                              {"have to", "has to"},
                              {"key", "keys"},
                              {"day", "days"},
                              {"fly", "flies"},
                              {"box", "boxes"},
                              {"potato", "potatoes"},
                              {"go", "goes"},
                              {"undo", "undoes"},
                              {"echo", "echoes"},
                              {"go on", "goes on"},
                              // most words in -o take a plain -s
                              {"euro", "euros"},
                              {"photo", "photos"},
                              {"kilo", "kilos"},
                              {"memo", "memos"},
                              {"radio", "radios"},
                              {"video", "videos"},
                              {"logo", "logos"},
                              {"bus", "buses"},
                              {"watch", "watches"},
                              {"wish", "wishes"},
                              {"walk", "walks"},
                              {"look after", "looks after"},
                              {"", "s"},
                          });
}

// The rows cover doubling (stop, stopped), a plain "ed" after y following a vowel (play), "ied"
// after y following a consonant (carry), a single l kept (travel, traveled), and the placement
// expected in hyphenated words.
TEST(MakeEdForm, TableOfForms) {
  RunFormCases(MakeEdForm, {
                               {"look", "looked"},
                               {"look up", "looked up"},
                               {"stop", "stopped"},
                               {"admit", "admitted"},
                               {"visit", "visited"},
                               {"open", "opened"},
                               {"travel", "traveled"},
                               {"play", "played"},
                               {"carry", "carried"},
                               {"like", "liked"},
                               {"x-ray", "x-rayed"},
                               {"re-enter", "re-entered"},
                               {"re-stop", "re-stopped"},
                               {"non-install", "non-installed"},
                               {"cross-check", "crossed-check"},
                               {"", "ed"},
                           });
}

// The same words are checked in both -ed and -ing forms, so the stress rule must agree across both
// builders: transfer, transferred and transferring.
TEST(MakeEdForm, AnUnstressedLastSyllableKeepsItsSingleConsonant) {
  RunFormCases(MakeEdForm, {
                               {"answer", "answered"},
                               {"listen", "listened"},
                               {"happen", "happened"},
                               {"order", "ordered"},
                               {"offer", "offered"},
                               {"differ", "differed"},
                               {"reckon", "reckoned"},
                               {"blossom", "blossomed"},
                               // a stressed last syllable still doubles
                               {"transfer", "transferred"},
                               {"admit", "admitted"},
                               {"refer", "referred"},
                               {"omit", "omitted"},
                               {"deter", "deterred"},
                           });
  RunFormCases(MakeIngForm, {
                                {"listen", "listening"},
                                {"happen", "happening"},
                                {"answer", "answering"},
                                {"differ", "differing"},
                                {"offer", "offering"},
                                {"suffer", "suffering"},
                                {"prefer", "preferring"},
                                {"transfer", "transferring"},
                            });
}

TEST(MakeEdForm, EnterKeepsItsSingleRAsInTheIngForm) {
  // The letters of "enter" look like those of "admit", but its stress is on
  // the first syllable.
  EXPECT_EQ(MakeEdForm("enter"), "entered");
  // In a phrase the rule is applied to the first word only, and the rest is copied unchanged.
  EXPECT_EQ(MakeEdForm("enter into"), "entered into");
}

// The text after the first word is cut to 80 characters. For 100 x's that gives "giving " followed
// by 80 x's.
TEST(Builders, TailsAndResultsAreCutAtEightyCharacters) {
  const std::string tail(100, 'x');
  const std::string cut_tail(80, 'x');
  EXPECT_EQ(MakeIngForm("give " + tail), "giving " + cut_tail);
  EXPECT_EQ(MakeSForm("give " + tail), "gives " + cut_tail);
  const Str255 ed = MakeEdForm("look " + tail);
  // The -ed builder also cuts the whole result to 80 characters: "looked " is 7 characters, so
  // only 73 x's remain.
  EXPECT_EQ(ed, ("looked " + cut_tail).substr(0, 80));
  // A single 100-letter word also yields exactly 80 characters from the -ed builder.
  EXPECT_EQ(MakeEdForm(std::string(100, 'k')).Length(), 80u);
  // A long first word is kept whole by the -ing and -s builders.
  const std::string long_word(200, 'k');
  // The -ing builder keeps a 200-letter first word whole, giving 203 characters.
  EXPECT_EQ(MakeIngForm(long_word), long_word + "ing");
}

// Passing one Str255 as both source and result must still work, so the builders have to finish
// reading the source before they write the result.
TEST(Builders, ResultMayBeTheSourceVariable) {
  Str255 text = "give up";
  MakeIngForm(text, text);
  EXPECT_EQ(text, "giving up");
  text = "re-enter";
  MakeEdForm(text, text);
  EXPECT_EQ(text, "re-entered");
}

// A table of irregular forms made in memory, in the loader's layout: each
// record's form is a length-prefixed string.
class IrregularTable {
 public:
  // Each form is stored with a single leading length byte. The pointers are taken only after every
  // push_back, because growing pool_ may move its strings, and short strings would then move their
  // characters too. Records are numbered from 1.
  explicit IrregularTable(const std::vector<std::string>& forms) {
    for (const auto& f : forms) pool_.push_back(static_cast<char>(f.size()) + f);
    for (std::size_t i = 0; i < pool_.size(); ++i) {
      IrregularForms[static_cast<long>(i + 1)].Form = reinterpret_cast<const std::uint8_t*>(pool_[i].data());
    }
    // The count is set last, after every record points into pool_.
    IrregularFormCount = static_cast<std::int16_t>(forms.size());
  }
  // Clears the global count and records so that no later test reads pointers into the destroyed
  // pool_.
  ~IrregularTable() {
    IrregularFormCount = 0;
    IrregularForms.Fill(TIrregularForm());
  }

 private:
  // Owns the text of every record; the global table only holds pointers into it.
  std::vector<std::string> pool_;
};

// The forms are given already in byte order, as the search expects. A hit returns the number of
// the first record equal to the text; anything not present returns 0, including "b", which sorts
// just before "be".
TEST(FindIrregularForm, LowerBoundSearchInByteOrder) {
  IrregularTable table({"be", "been", "been", "did", "do", "go", "gone", "went", "went"});
  EXPECT_EQ(FindIrregularForm("be"), 1);    // a prefix sorts before the longer form
  EXPECT_EQ(FindIrregularForm("been"), 2);  // the first of equal forms
  EXPECT_EQ(FindIrregularForm("went"), 8);
  EXPECT_EQ(FindIrregularForm("go"), 6);
  EXPECT_EQ(FindIrregularForm("b"), 0);
  EXPECT_EQ(FindIrregularForm("a"), 0);      // below every form
  EXPECT_EQ(FindIrregularForm("zebra"), 0);  // above every form
  EXPECT_EQ(FindIrregularForm(""), 0);
}

// With a count of 0 nothing is found. With one record, only that exact text matches, and a longer
// text starting with it does not.
TEST(FindIrregularForm, EmptyOrSingleRecordTable) {
  {
    IrregularTable table({});
    EXPECT_EQ(FindIrregularForm("go"), 0);
  }
  IrregularTable table({"go"});
  EXPECT_EQ(FindIrregularForm("go"), 1);
  EXPECT_EQ(FindIrregularForm("gone"), 0);
}

class ShippedIrregularForms : public ::testing::Test {
 protected:
  // Loads the shipped file from the installation folder. Requiring more than 150 records stops the
  // tests from passing on an empty or partial load.
  void SetUp() override {
    DataTables.DataFolder = ZR_DIST;
    DataTables.DataFolder += '/';
    LoadIrregularForms();
    ASSERT_GT(IrregularFormCount, 150);
  }
  // Frees what the load allocated and clears the global table, so that other tests start from an
  // empty table.
  void TearDown() override {
    FreeContextBlocks();
    IrregularFormCount = 0;
    IrregularForms.Fill(TIrregularForm());
  }
  // FormSlots holds record numbers of related forms, and 0 means there is none, which gives an
  // empty text. In the tests below, slot 1 of "went" is "go" and slot 3 is "gone".
  static Str255 SlotText(std::uint16_t record, int slot) {
    const std::uint16_t target = IrregularForms[record].FormSlots[slot];
    return target == 0 ? Str255() : IrregularForms[target].Text();
  }
};

TEST_F(ShippedIrregularForms, FindsFormsAndTheirVerb) {
  const std::uint16_t went = FindIrregularForm("went");
  ASSERT_NE(went, 0);
  EXPECT_EQ(IrregularForms[went].Text(), "went");
  EXPECT_EQ(SlotText(went, 1), "go");
  EXPECT_EQ(SlotText(went, 3), "gone");

  const std::uint16_t be = FindIrregularForm("be");
  ASSERT_NE(be, 0);
  EXPECT_EQ(IrregularForms[be].Text(), "be");
  EXPECT_EQ(SlotText(be, 2), "was");
  EXPECT_EQ(SlotText(be, 3), "been");

  EXPECT_EQ(FindIrregularForm("walked"), 0);
  EXPECT_EQ(FindIrregularForm("aaa"), 0);
  EXPECT_EQ(FindIrregularForm("zzz"), 0);
}

TEST_F(ShippedIrregularForms, EveryRecordIsFoundAtItsOwnNumber) {
  // The builder's order must be the search's: a record out of order would
  // be unreachable.
  for (int i = 1; i <= IrregularFormCount; ++i) {
    // Because the search returns the first equal record, this also requires the shipped table to
    // hold no two records with the same text.
    EXPECT_EQ(FindIrregularForm(IrregularForms[i].Text()), i) << IrregularForms[i].Text();
  }
}

// The cases show that the characters before 1-based position n are checked for a lower-case a, e,
// i, o, u or y. For example, "strip" at 5 checks "stri" and finds i. A position past the end
// checks the whole text, and n = 0 gives false.
TEST(HasNoVowelBefore, Cases) {
  EXPECT_TRUE(HasNoVowelBefore("strip", 4));
  EXPECT_FALSE(HasNoVowelBefore("strip", 5));
  EXPECT_FALSE(HasNoVowelBefore("dry", 4));  // y is a vowel
  EXPECT_TRUE(HasNoVowelBefore("dry", 3));
  EXPECT_TRUE(HasNoVowelBefore("abc", 1));
  EXPECT_FALSE(HasNoVowelBefore("abc", 0));
  EXPECT_TRUE(HasNoVowelBefore("", 1));
  EXPECT_TRUE(HasNoVowelBefore("bAt", 4));  // a capital is no vowel
  EXPECT_TRUE(HasNoVowelBefore("st", 9));   // past the end: no vowel
}

// Only the exact lower-case names pass: capitalised, short, plural and empty texts all fail.
TEST(IsEnglishWeekday, OnlyTheLowerCaseNames) {
  for (const char* day : {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"}) {
    EXPECT_TRUE(IsEnglishWeekday(day)) << day;
  }
  for (const char* other : {"Monday", "mon", "mondays", "", "weekday"}) {
    EXPECT_FALSE(IsEnglishWeekday(other)) << other;
  }
}

// The argument is a word position. Positions 1 to 6 hold i, you, he, she, we and they and pass.
// Position 7 ("it"), 8 ("them") and 9 (capital "I") fail, as do "." and the positions 0, 11 and
// 100, which hold no word.
TEST(IsEnglishSubjectPronoun, FormOfTheFirstReading) {
  ScopedSentence s(R"(i : ik/n/5 | you : jij/n/7 | he : hij/n/1 | she : zij/n/3 | we : wij/n/6 | they : zij/n/2
                      | it : het/n/4 | them : hen/n/2 | I : ik/n/5 | . : .)");
  for (std::int16_t a = 1; a <= 6; ++a) EXPECT_TRUE(IsEnglishSubjectPronoun(a)) << a;
  for (std::int16_t a : {7, 8, 9, 10, 0, 11, 100}) EXPECT_FALSE(IsEnglishSubjectPronoun(a)) << a;
}

// after is the position of the word the phrase must follow. Plural nouns, pronouns, an article, a
// possessive directly after that word, a lone adverb or conjunction, and a sentence that ends
// among the adjectives all give false.
TEST(IsSingularNounPhraseAfter, TableOfSentences) {
  struct Case {
    const char* literal;
    std::int16_t after;
    bool expected;
  };
  // Position 0 looks at the sentence from its first word. A negative position, or one with no
  // words after it, gives false.
  const Case cases[] = {
      // that big dog
      {"that : dat/c | big : groot/a | dog : hond/n/1 | . : .", 1, true},
      {"that : dat/c | big : groot/a | dogs : honden/n/2 | . : .", 1, false},
      {"that : dat/c | dog : hond/n/3 | . : .", 1, true},
      {"that : dat/c | house : huis/n/4 | . : .", 1, true},
      // that very big and old house
      {"that : dat/c | very : zeer/d | big : groot/a | and : en/c | old : oud/a | house : huis/n/4 | . : .", 1, true},
      {"that : dat/c | big : groot/a | , : , | old : oud/a | house : huis/n/4 | . : .", 1, true},
      // A conjunction must join two adjectives.
      {"that : dat/c | big : groot/a | and : en/c | house : huis/n/4 | . : .", 1, false},
      {"that : dat/c | big : groot/a | for : voor/p | old : oud/a | house : huis/n/4 | . : .", 1, false},
      // An adverb must qualify an adjective.
      {"that : dat/c | very : zeer/d | house : huis/n/4 | . : .", 1, false},
      // An article, or a possessive right after the word, is no bare noun phrase.
      {"that : dat/c | the : de/t | house : huis/n/4 | . : .", 1, false},
      {"after : na/p | his : zijn/a/\\x01 | dog : hond/n/1 | . : .", 1, false},
      {"after : na/p | very : zeer/d | his : zijn/a/\\x01 | dog : hond/n/1 | . : .", 1, true},
      // that he
      {"that : dat/c | he : hij/n/1 | . : .", 1, false},
      {"that : dat/c | it : het/n/4 | . : .", 1, false},
      // "that" as the next-to-last word
      {"see : zie/v | that : dat/c | . : .", 2, false},
      // The sentence ends inside the adjectives.
      {"that : dat/c | big : groot/a | old : oud/a", 1, false},
      {"that : dat/c | very : zeer/d | big : groot/a", 1, false},
      // A two-part word is walked part by part.
      {"that : dat/c | \"big old\" src=2 : groot/a + oud/a | dog : hond/n/1 | . : .", 1, true},
      // Positions without words after them.
      {"that : dat/c | dog : hond/n/1 | . : .", 3, false},
      {"that : dat/c | dog : hond/n/1 | . : .", 50, false},
      {"dog : hond/n/1 | . : .", 0, true},
      {"dog : hond/n/1 | . : .", -1, false},
  };
  // Each case builds its own sentence, which ScopedSentence removes at the end of the iteration.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.literal) + " after " + std::to_string(c.after));
    ScopedSentence s(c.literal);
    EXPECT_EQ(IsSingularNounPhraseAfter(c.after), c.expected);
  }
}

}  // namespace
}  // namespace zr
