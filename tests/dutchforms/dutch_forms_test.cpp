// The nominal modes of the Dutch form builder ("33" nouns and pronouns, "22"
// adjectives, "20" participles before a noun), its stem changes and the
// builder's entry checks.
#include "core/en_nl/dutch_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/range_error.h"
#include "tests/dutchforms/forms_fixture.h"

namespace zr {
namespace {

using test::ScopedSentence;

class DutchNominalForms : public test::DutchFormsTest {};

// ---- The builder's entry ---------------------------------------------------------

TEST_F(DutchNominalForms, OtherDirectionUnknownModeAndBadPositions) {
  ScopedSentence s("houses : huis/n/2 f3=D " E2_HUIS " | . : ./!!");
  TReading& r = *FirstReadingOf(1);
  PendingEndingText ending = "stale";

  // Dutch-to-English: nothing changes and the ending is empty.
  BuildDutchVerbGroup(1, r, 1, 1, "33", '2', 1, ending);
  EXPECT_EQ(ending, "");
  EXPECT_EQ(RawTexts(1), "huis");

  // A mode other than the six does nothing; the mode is at most 2
  // characters, so "33x" is mode "33".
  for (const char* mode : {"3", "34", "", "4", "W"}) {
    ending = "stale";
    BuildDutchVerbGroup(0, r, 1, 1, mode, '2', 1, ending);
    EXPECT_EQ(ending, "") << mode;
    EXPECT_EQ(RawTexts(1), "huis") << mode;
  }
  BuildDutchVerbGroup(0, r, 1, 1, "33x", '2', 1, ending);
  EXPECT_EQ(RawTexts(1), "huizen");

  EXPECT_THROW(BuildDutchVerbGroup(0, r, 1, 0, "33", '2', 1, ending), RangeError);
  EXPECT_THROW(BuildDutchVerbGroup(0, r, 1, 9, "33", '2', 1, ending), RangeError);
  EXPECT_THROW(BuildDutchVerbGroup(0, r, 0, 1, "33", '2', 1, ending), RangeError);
  EXPECT_THROW(BuildDutchVerbGroup(0, r, 101, 1, "33", '2', 1, ending), RangeError);
}

// ---- StemChange, GetPlainForm, InIndefiniteContext -------------------------------

TEST_F(DutchNominalForms, StemChangeByFormWithHyphenAndBadData) {
  struct Case {
    const char* text;
    const char* entryCode2;  // raw bytes
    int form;
    const char* expected;
  };
  const Case cases[] = {
      {"lop", "\x02\x66", 1, "loop"},     // ik loop
      {"lop", "\x02\x66", 3, "liep"},     // past singular
      {"lop", "\x02\x66", 5, "lop"},      // gelopen: form 5 keeps the stem
      {"blijv", "\x03\x67", 4, "blev"},   // bleven
      {"zijn", "\x01\xA5", 1, "ben"},     // all four characters replaced
      {"-stad", "\x03\xD3", 1, "-sted"},  // counted after the hyphen, which stays
      {"lop", "", 1, "lop"},              // no stem change
      {"lop", "\x09\x66", 1, "lop"},      // a position past the text
      {"lop", "\x02\xE2", 1, "lop"},      // a record the table does not hold (226)
      {"lop", "\x02\x01", 1, "lop"},      // an unused record
      {"lop", "\x02\x66", 9, "lop"},      // no such form
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TTranslationPart part;
    part.EntryCode2 = c.entryCode2;
    EXPECT_EQ(StemChange(c.text, part, c.form), c.expected);
  }
  // Results are cut at 29 characters.
  TTranslationPart part;
  part.EntryCode2 = "\x02\x66";
  EXPECT_EQ(StemChange("lopaaaaaaaaaaaaaaaaaaaaaaaaaaaa", part, 1).Length(), 29u);
}

TEST_F(DutchNominalForms, PlainFormUndoesTheDecoration) {
  struct Case {
    const char* literal;
    const char* expected;
  };
  const Case cases[] = {
      {"dec=1 Them : hen/n/2", "them"},   {"dec=2 THEM : hen/n/2", "them"},
      {"dec=4 'Them : hen/n/2", "them"},  // capital after a leading quote
      {"dec=6 them' : hen/n/2", "them"},  {"dec=11 'THEM' : hen/n/2", "them"},
      {"dec=3 them : hen/n/2", "them"},  // no quote to remove
      {"dec=100 ThEm : hen/n/2", "ThEm"}, {"them : hen/n/2", "them"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(GetPlainForm(1), c.expected);
  }
  EXPECT_EQ(GetPlainForm(5), "");  // outside the sentence
}

TEST_F(DutchNominalForms, IndefiniteContext) {
  struct Case {
    const char* literal;
    std::int16_t word;
    bool expected;
  };
  const Case cases[] = {
      {"huis : huis/n/4", 1, true},
      {"een : een/t | huis : huis/n/4", 2, true},
      {"het : het/t | huis : huis/n/4", 2, false},
      {"the : de/t | huis : huis/n/4", 2, false},
      {"dec=1 the : De/t | huis : huis/n/4", 2, false},
      {"dec=1 It : Het/n/4 | huis : huis/n/4", 2, false},  // the text, without its capital
      // Over adjectives and conjunctions to the article.
      {"the : het/t | big : groot/a | and : en/c | nice : mooi/a | huis : huis/n/4", 5, false},
      {"a : een/t | big : groot/a | and : en/c | nice : mooi/a | huis : huis/n/4", 5, true},
      // And over a participle before the adjective: "het gegenereerde nieuwe item".
      {"the : het/t | generated : gegenereerd/r/e | new : nieuw/a | item : item/n/4", 4, false},
      {"a : een/t | generated : gegenereerd/r/e | new : nieuw/a | item : item/n/4", 4, true},
      // To the start: indefinite.
      {"big : groot/a | huis : huis/n/4", 2, true},
      // "geen" stops the walk and is indefinite, as "een" is.
      {"no : geen/a/\\x01 | big : groot/a | huis : huis/n/4", 3, true},
      {"the : het/t | no : geen/a/\\x01 | huis : huis/n/4", 3, true},
      // Any other word before: indefinite.
      {"sees : zie/v/0 | huis : huis/n/4", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(InIndefiniteContext(c.word), c.expected);
  }
}

// ---- Mode "33" -------------------------------------------------------------------

TEST_F(DutchNominalForms, ObjectPronouns) {
  struct Case {
    const char* literal;
    std::int16_t number;
    const char* expected;  // the texts afterwards
  };
  const Case cases[] = {
      {"me : mij/n/5 f1=a ; me : ik/n/5", 3, "mij"},
      {"him : hem/n/1 ; him : hij/n/1", 4, "hem"},
      {"them : zij/n/2", 4, "hen"},
      {"them : zij/n/2", 1, "hen"},  // always
      {"us : wij/n/6", 2, "ons"},
      {"her : zij/n/3 ; her : haar/a/\\x01", 4, "haar"},
      // "you" is "jullie" only as the subject (case 1).
      {"you : je/n/7 ; you : u/n/7", 1, "jullie"},
      {"you : je/n/7 ; you : u/n/7", 4, "je ; u"},
      // The decoration goes onto the Dutch text.
      {"dec=1 them : Zij/n/2", 1, "Hen"},
      {"dec=2 them : ZIJ/n/2", 4, "HEN"},
      {"dec=10 them : 'Zij'/n/2", 4, "'Hen'"},
      // Other words keep their text.
      {"they : zij/n/2", 4, "zij"},
      {"\"them all\" : zij/n/2", 4, "zij"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(Build(1, 1, "33", '4', c.number), "");
    EXPECT_EQ(RawTexts(1), c.expected);
  }
}

TEST_F(DutchNominalForms, PronounOnAFurtherPartOrReadingWritesPartOneOfTheFirst) {
  ScopedSentence s("them : zij/n/2 ; them : x/d + zij/n/2");
  Build(1, 2, "33", '2', 4, 2);  // frees the reading it was called with
  EXPECT_EQ(RawTexts(1), "hen");
  EXPECT_EQ(ReadingCountAt(1), 1);
}

TEST_F(DutchNominalForms, PluralNouns) {
  struct Case {
    const char* literal;
    char classChar;
    const char* expected;
  };
  const Case cases[] = {
      {"houses : huis/n/2 f3=D " E2_HUIS, '2', "huizen"},
      {"rooms : kamer/n/2 f3=R", '2', "kamers"},  // no stem change: only the ending
      {"cities : stad/n/2 f3=D " E2_STAD, '2', "steden"},
      {"children : kind/n/2 f3=E", '2', "kinderen"},
      {"x : kind/n/2 f3=W", '2', "kind"},  // W: no ending
      {"x : kind/n/2 f3=#", '2', "kind"},  // a letter outside the table: none
      // The stem change is counted from the word after the first blank.
      {"\"old towns\" : \"oude stad\"/n/2 f3=D " E2_STAD, '2', "oude steden"},
      // Singular nouns keep their text.
      {"house : huis/n/4 f3=D " E2_HUIS, '4', "huis"},
      {"dec=2 HOUSES : HUIS/n/2 f3=D " E2_HUIS, '2', "HUIZEN"},
      {"dec=6 houses' : huis'/n/2 f3=D " E2_HUIS, '2', "huizen'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(Build(1, 1, "33", c.classChar, 4), "");
    EXPECT_EQ(RawTexts(1), c.expected);
  }
  // A plural on a further part of a further reading.
  ScopedSentence s("houses : huis/n/4 ; houses : x/a + huis/n/2 f3=D " E2_HUIS);
  Build(1, 2, "33", '2', 4, 2);
  EXPECT_EQ(RawTexts(1), "huis ; x + huizen");
}

// ---- Mode "22" -------------------------------------------------------------------

TEST_F(DutchNominalForms, AdjectiveEndings) {
  struct Case {
    const char* literal;  // the adjective is word 2, before a noun of the class given
    char classChar;
    const char* ending;
    const char* texts;  // of the adjective afterwards
  };
  const Case cases[] = {
      {"the : de/t | white : wit/a", '1', "te", "wit"},  // one short vowel: the consonant doubles
      {"the : de/t | thick : dik/a", '1', "ke", "dik"},
      {"the : de/t | nice : mooi/a", '1', "e", "mooi"},
      {"the : de/t | big : groot/a " E2_GROOT, '1', "e", "grot"},  // the stem change shortens the vowel
      {"the : de/t | high : hoog/a e2=\\x02\\x23", '1', "e", "hog"},
      {"the : de/t | expensive : duur/a e2=\\x02\\x24", '1', "e", "dur"},
      {"the : de/t | green : groen/a", '1', "e", "groen"},
      {"the : de/t | new : nieuw/a", '1', "e", "nieuw"},
      // "ij" and "uw" are diphthongs: their last letter never doubles.
      {"the : de/t | free : vrij/a", '1', "e", "vrij"},
      {"the : de/t | rough : ruw/a", '1', "e", "ruw"},
      // Unstressed "-en" stays bare.
      {"the : de/t | open : open/a", '1', "", "open"},
      {"the : de/t | golden : gouden/a", '1', "", "gouden"},
      // A stem change decides the stem: no doubled consonant after it.
      {"the : de/t | coarse : grof/a " E2_F_TO_V, '1', "e", "grov"},
      // No ending.
      {"the : de/t | no : geen/a", '1', "", "geen"},
      {"the : de/t | a : een/a", '1', "", "een"},
      {"the : de/t | one : \xE9\xE9n/a", '1', "", "\xE9\xE9n"},
      {"the : de/t | tired : moe/a", '1', "", "moe"},
      // A final vowel other than "e", or an accented one, stays bare.
      {"the : de/t | extra : extra/a", '1', "", "extra"},
      {"the : de/t | private : priv\xE9/a", '1', "", "priv\xE9"},
      {"the : de/t | my : mijn/a/\\x01", '1', "", "mijn"},
      {"the : de/t | two : twee/a/\\x02", '1', "", "twee"},
      {"the : de/t | x : rood/a pn=1", '1', "", "rood"},
      // Short texts never double.
      {"the : de/t | x : ok/a", '1', "e", "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(Build(2, 1, "22", c.classChar, 4), c.ending);
    EXPECT_EQ(RawTexts(2), c.texts);
  }
}

TEST_F(DutchNominalForms, AdjectiveBeforeANeuterNoun) {
  struct Case {
    const char* literal;  // the adjective is word 2
    const char* ending;
    const char* texts;
  };
  const Case cases[] = {
      {"a : een/t | big : groot/a " E2_GROOT, "", "groot"},  // een groot huis
      {"the : het/t | big : groot/a " E2_GROOT, "e", "grot"},
      {"the : de/t | big : groot/a " E2_GROOT, "e", "grot"},         // "the": definite whatever its text
      {"no : geen/a/\\x01 | big : groot/a " E2_GROOT, "", "groot"},  // geen groot huis
      {"my : mijn/a/\\x01 | big : groot/a " E2_GROOT, "e", "grot"},  // after a possessive
      {"very : zeer/d | white : wit/a", "", "wit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(Build(2, 1, "22", '4', 4), c.ending);
    EXPECT_EQ(RawTexts(2), c.texts);
  }
  // The first word of the sentence is in an indefinite context.
  ScopedSentence s("white : wit/a | house : huis/n/4");
  EXPECT_EQ(Build(1, 1, "22", '4', 1), "");
  EXPECT_EQ(Build(1, 1, "22", '1', 1), "te");
}

TEST_F(DutchNominalForms, AdjectivePartOfANounReading) {
  // The adjective on part 1 of an adjective-noun reading; its decoration
  // is kept when its text is rewritten.
  ScopedSentence s("the : de/t | dec=1 \"big house\" : Groot/a " E2_GROOT " + huis/n/4");
  EXPECT_EQ(Build(2, 1, "22", '4', 4), "e");
  EXPECT_EQ(RawTexts(2), "Grot + huis");
}

// ---- Mode "20" -------------------------------------------------------------------

TEST_F(DutchNominalForms, PresentParticiples) {
  struct Case {
    const char* literal;  // the participle is word 2
    char classChar;
    const char* ending;
    const char* texts;
  };
  const Case cases[] = {
      {"the : het/t | running : lop/r/i e1=01 " E2_LOP, '4', "ende", "lop"},  // het lopende water
      {"the : de/t | going : ga/r/i e1=02", '1', "ande", "ga"},
      {"the : de/t | being : zijn/r/i", '1', "de", "zijn"},  // zijnde: no second "e"
      {"the : de/t | swimming : zwem/r/i e1=17", '1', "ende", "zwemm"},
      {"the : de/t | x : lop/r/i e1=2", '1', "ende", "lopp"},       // "2" lies between "11" and "22"
      {"the : de/t | x : lop/r/i e1=1", '1', "ende", "lop"},        // "1" sorts before "11"
      {"a : een/t | running : lop/r/i e1=01", '4', "end", "lop"},   // neuter indefinite
      {"the : de/t | running : lop/r/i e1=01", '0', "end", "lop"},  // no noun
      {"the : de/t | x : kome/r/i", '1', "end", "kome"},            // the text ends in "e"
      {"dec=2 the : DE/t | dec=2 RUNNING : LOP/r/i e1=01", '1', "ende", "LOP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(Build(2, 1, "20", c.classChar, 4), c.ending);
    EXPECT_EQ(RawTexts(2), c.texts);
  }
}

TEST_F(DutchNominalForms, PastParticiplesBeforeANoun) {
  struct Case {
    const char* literal;  // the participle is word 2
    char classChar;
    const char* ending;
    const char* texts;
  };
  const Case cases[] = {
      {"the : de/t | worked : werk/r/e f3=g f4=\\x77", '1', "e", "gewerkt"},
      {"the : de/t | tidied : ruim/r/e pn=115 f3=g f4=\\x23", '1', "e", "opgeruimd"},
      {"a : een/t | worked : werk/r/e f3=g f4=\\x77", '4', "", "gewerkt"},
      {"a : een/t | worked : werk/r/e f3=g f4=\\x77", '1', "e", "gewerkt"},
      {"the : het/t | worked : werk/r/e f3=g f4=\\x77", '0', "", "gewerkt"},
      // A participle in unstressed "-en" stays bare: "de gebleven gasten".
      {"the : de/t | stayed : blijv/r/e f3=g f4=\\x49 " E2_BLIJV, '1', "", "gebleven"},
      {"the : de/t | run : lop/r/e f3=g f4=\\x49 " E2_LOP, '2', "", "gelopen"},
      {"the : de/t | gone : ga/r/e f3=g f4=\\x09 " E2_GA, '1', "e", "gegaan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    ScopedSentence s(c.literal);
    EXPECT_EQ(Build(2, 1, "20", c.classChar, 4), c.ending);
    EXPECT_EQ(RawTexts(2), c.texts);
  }
}

}  // namespace
}  // namespace zr
