// The auxiliary and modal cascade (its texts, the cascade verb, agreement
// and word order) and the ability rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/model/word_table.h"
#include "core/nl_en/clause_transfer.h"
#include "core/nl_en/transfer_stages.h"
#include "tests/clausetransfer/clause_fixture.h"
#include "tests/support/sentence_builder.h"

namespace zr {
namespace {

using test::ClauseCells;
using test::English;
using test::Forms;
using test::kDutchToEnglish;
using test::ScopedSentence;
using test::TextsOf;
using test::WordOf;

// One AuxiliaryVerbRules call.
struct CascadeRun {
  // The cells AuxiliaryVerbRules writes through the ClauseWork that Run builds over them; Cascade
  // sets the subject word and start, and the tests read skip back, which is 1 wherever a cascade
  // rule has applied.
  ClauseCells cells;
  // Clause code handed to the rules; the inverted-clause tests set kInvertedClause so the cluster
  // goes behind the subject that follows the finite verb.
  std::uint8_t code = kMainClause;
  std::int16_t finite = 0;
  // Left at zero by every test in this file, so Run always passes the finite verb's word in this
  // place.
  std::int16_t context = 0;
  // Run hands this field itself to AuxiliaryVerbRules, which can rewrite it when words move: the
  // participle test starts at 4 and reads 6 once "hebben kunnen" has gone in front of "het
  // gelezen".
  std::int16_t closing = 0;
  // Part of the closing verb's reading that holds the verb; the "opbellen" test sets 2 because its
  // first reading is "up/d + call/v".
  std::int16_t closingPart = 1;

  // Every run starts the clause at word 1 with previous code 0, so the sentences are built with
  // the finite verb at the word given to Cascade.
  void Run() {
    ClauseWork work = cells.Work(1, 0);
    AuxiliaryVerbRules(work, code, cells.subjectWord, cells.subjectStart, 1, finite, 1, context != 0 ? context : finite,
                       closing, closingPart);
  }
};

// Builds a run whose subject word and subject start are the same word; the default 1 fits
// sentences that begin with kHij, where the finite verb is then word 2.
CascadeRun Cascade(std::int16_t finite, std::int16_t closing, std::uint8_t subject = 1) {
  CascadeRun r;
  r.finite = finite;
  r.closing = closing;
  r.cells.subjectWord = r.cells.subjectStart = subject;
  return r;
}

class ModalCascadeTest : public test::ShippedIrregularFormsTest {};

// Prefix that makes "hij" word 1 of each sentence it opens.
const char* const kHij = "hij lemma=hij : he/n/1 | ";

TEST_F(ModalCascadeTest, ZouReadsWouldAndGaReadsBeGoingToUnlessItsStemVariantIs3) {
  struct Case {
    const char* finite;
    const char* text;
  } const cases[] = {
      {"zou lemma=zull : should/v f2=m tp=01", "would"},
      {"zouden lemma=zull : should/v f2=m tp=02", "would"},
      // "gaan" with an infinitive is the near future, agreed through "be".
      {"gaat lemma=ga : goes/v tp=31", "\"is going to\""},
      {"ging lemma=ga fc=3,0,0,0,0 : went/v tp=01", "went"},
  };
  for (const Case& c : cases) {
    ScopedSentence s(std::string(kHij) + c.finite + " | komen lemma=kom : come/v sem=43 | . : ./!!", kDutchToEnglish);
    // Finite verb at word 2 and closing infinitive "komen" at word 3 in every case; the fc stem
    // variant on "ging" is what keeps it "went".
    CascadeRun r = Cascade(2, 3);
    r.Run();
    EXPECT_EQ(TextsOf(2), c.text) << c.finite;
    EXPECT_EQ(r.cells.skip, 1);
  }
}

TEST_F(ModalCascadeTest, ZouMoetenWithAVerbReadsShould) {
  // hij zou het boek moeten lezen: "should", "moeten" written as nothing,
  // and the infinitive comes along behind the finite verb.
  ScopedSentence s(std::string(kHij) +
                       "zou lemma=zull : would/v f2=m tp=01 | het : the/t | boek : book/n/4 | "
                       "moeten lemma=moet : must/v f2=m sem=43 | lezen lemma=lees : read/v sem=43 | . : ./!!",
                   kDutchToEnglish);
  // Closing word 5 is "moeten"; after the move it and "lezen" sit at words 3 and 4, so TextsOf(3)
  // checks that "moeten" is written as nothing.
  CascadeRun r = Cascade(2, 5);
  r.Run();
  EXPECT_EQ(TextsOf(2), "should");
  EXPECT_EQ(Forms(), "hij zou moeten lezen het boek .");
  EXPECT_EQ(TextsOf(3), "*");
}

TEST_F(ModalCascadeTest, ClosingVerbAfterTe) {
  {
    ScopedSentence s(std::string(kHij) +
                         "probeert lemma=probeer : tries/v tp=31 | te : to/1 | kunnen : can/v f2=m sem=43 | . : ./!!",
                     kDutchToEnglish);
    // Words are hij 1, probeert 2, te 3, kunnen 4: the closing verb is the one after "te".
    CascadeRun r = Cascade(2, 4);
    r.Run();
    EXPECT_EQ(TextsOf(WordOf("kunnen")), "\"be able to\"");
  }
  {
    // "gaan" after "te" reads "be going to" and the cascade goes on to the
    // verb after it.
    ScopedSentence s(std::string(kHij) +
                         "probeert lemma=probeer : tries/v tp=31 | te : to/1 | gaan lemma=ga : go/v sem=43 | "
                         "werken lemma=werk : work/v sem=43 | . : ./!!",
                     kDutchToEnglish);
    CascadeRun r = Cascade(2, 4);
    r.Run();
    EXPECT_EQ(TextsOf(WordOf("gaan")), "\"be going to\"");
    // "werken" is word 5, the verb after "gaan"; its tense pair shows the cascade went on to it.
    EXPECT_EQ(test::PairOf(WordOf("werken")), "00/1");
  }
}

TEST_F(ModalCascadeTest, ParticipleBeforeKunnenWorden) {
  ScopedSentence s(
      "het : it/n/4 | moet lemma=moet : must/v f2=m tp=31 | gelezen lemma=lez : read/v f3=g | "
      "kunnen : can/v f2=m sem=43 | worden lemma=word : become/v f2=w sem=43 | . : ./!!",
      kDutchToEnglish);
  // Subject is "het" at word 1 and the closing verb is the participle "gelezen" at word 3;
  // "worden" and "kunnen" behind it take the English texts.
  CascadeRun r = Cascade(2, 3);
  r.Run();
  EXPECT_EQ(TextsOf(WordOf("worden")), "be");
  EXPECT_EQ(TextsOf(WordOf("kunnen")), "\"be able to\"");
  EXPECT_EQ(r.cells.skip, 1);
}

TEST_F(ModalCascadeTest, ParticipleBeforeKunnenHebbenMovesBehindTheFiniteVerb) {
  ScopedSentence s(std::string(kHij) +
                       "moet lemma=moet : must/v f2=m tp=31 | het : it/n/4 | gelezen lemma=lez : read/v f3=g | "
                       "kunnen : can/v f2=m sem=43 | hebben lemma=hebb : have/v f2=h sem=43 | . : ./!!",
                   kDutchToEnglish);
  // Before the run: hij 1, moet 2, het 3, gelezen 4, kunnen 5, hebben 6. After it hebben is word 3
  // and kunnen word 4, so texts 3 and 4 read "have" and "been able to", and the closing cell
  // follows "gelezen" to 6.
  CascadeRun r = Cascade(2, 4);
  r.Run();
  EXPECT_EQ(Forms(), "hij moet hebben kunnen het gelezen .");
  EXPECT_EQ(TextsOf(3), "have");
  EXPECT_EQ(TextsOf(4), "\"been able to\"");
  EXPECT_EQ(r.closing, 6);
  EXPECT_EQ(r.cells.skip, 1);
}

TEST_F(ModalCascadeTest, BlijvenWithAVerbReadsKeepAndTheIngForm) {
  ScopedSentence s(std::string(kHij) +
                       "wil lemma=will : wants/v f2=m tp=31 | blijven lemma=blijf : stay/v sem=43 | "
                       "werken lemma=werk : work/v sem=43 | . : ./!!",
                   kDutchToEnglish);
  // Closing word 3 is "blijven"; "werken" after it gets the -ing form.
  CascadeRun r = Cascade(2, 3);
  r.Run();
  EXPECT_EQ(TextsOf(WordOf("blijven")), "keep");
  EXPECT_EQ(TextsOf(WordOf("werken")), "working");
}

TEST_F(ModalCascadeTest, CascadeVerbPassesOverReadingsWithoutTheVerbPart) {
  ScopedSentence s(std::string(kHij) +
                       "wil lemma=will : wants/v f2=m tp=31 | opbellen lemma=opbel : up/d + call/v sem=43 ; "
                       "ring/v sem=43 | . : ./!!",
                   kDutchToEnglish);
  CascadeRun r = Cascade(2, 3);
  r.closingPart = 2;
  // The second reading "ring/v" has its verb in part 1 and no part 2, so the checks below expect
  // it to get no role and no tense pair while the first reading gets role "m" in part 2.
  r.Run();
  // Held by reference, so first.Next walks to the second reading of the same word.
  const TReading& first = ReadingAt(3);
  EXPECT_EQ(first.Role, "m");
  EXPECT_EQ(first.Parts[2].TensePairCount, 1);
  EXPECT_EQ(first.Next->Role, "");
  EXPECT_EQ(first.Next->Parts[1].TensePairCount, 0);
}

TEST_F(ModalCascadeTest, PostureVerbWithTeTakesItsEnglishFiniteForm) {
  struct Case {
    const char* subject;
    const char* finite;
    const char* text;
  } const cases[] = {
      {"ik lemma=ik : I/n/1", "zit lemma=zitt : sit/v", "am"},
      {"hij lemma=hij : he/n/1", "zit lemma=zitt : sits/v", "is"},
      {"zij lemma=zij : they/n/2", "zitten lemma=zitt : sit/v sem=43", "are"},
  };
  for (const Case& c : cases) {
    ScopedSentence s(std::string(c.subject) + " | " + c.finite +
                         " | te : to/1 | lezen lemma=lez : read/v sem=43 | . : ./!!",
                     kDutchToEnglish);
    // Word 2 is the posture verb and word 4 the verb after "te"; the English finite form follows
    // the subject: "I" gives "am", "he" gives "is", "they" gives "are".
    CascadeRun r = Cascade(2, 4);
    r.Run();
    EXPECT_EQ(TextsOf(2), c.text) << c.finite;
    EXPECT_EQ(TextsOf(WordOf("lezen")), "reading") << c.finite;
  }
}

TEST_F(ModalCascadeTest, ClosingVerbMovesWithNiet) {
  ScopedSentence s(std::string(kHij) +
                       "wil lemma=will : wants/v f2=m tp=31 | het : it/n/4 | niet : not/d | "
                       "lezen lemma=lez : read/v sem=43 | . : ./!!",
                   kDutchToEnglish);
  // hij 1, wil 2, het 3, niet 4, lezen 5: "niet" and "lezen" move in front of "het" to words 3 and
  // 4, and the closing cell ends at 4.
  CascadeRun r = Cascade(2, 5);
  r.Run();
  EXPECT_EQ(Forms(), "hij wil niet lezen het .");
  EXPECT_EQ(r.closing, 4);
  EXPECT_EQ(r.cells.skip, 1);
}

// In an inverted clause the cluster goes behind the subject that follows
// the finite verb, "niet" with it; the subject keeps its place and cells.
TEST_F(ModalCascadeTest, InAnInvertedClauseNietAndTheClusterGoBehindTheSubject) {
  ScopedSentence s(
      "morgen : tomorrow/d | wil lemma=will : wants/v f2=m tp=31 | hij lemma=hij : he/n/1 | "
      "niet : not/d | lezen lemma=lez : read/v sem=43 | . : ./!!",
      kDutchToEnglish);
  // Subject "hij" is word 3, right after the finite verb; the order is unchanged since "niet
  // lezen" already follows it.
  CascadeRun r = Cascade(2, 5, 3);
  r.code = kInvertedClause;
  r.Run();
  EXPECT_EQ(Forms(), "morgen wil hij niet lezen .");
  EXPECT_EQ(r.cells.subjectWord, 3);
  EXPECT_EQ(r.cells.subjectStart, 3);
}

// A subject of several words: the closing verb goes behind all of it
// ("dan zal een boek gestuurd worden": then a book will be sent).
TEST_F(ModalCascadeTest, InAnInvertedClauseTheClusterGoesBehindALongerSubject) {
  ScopedSentence s(
      "dan : then/d | zal lemma=zull : will/v f2=m tp=31 | een : a/t | boek lemma=boek : book/n/4 tp=10 | "
      "lezen lemma=lez : read/v sem=43 | . : ./!!",
      kDutchToEnglish);
  CascadeRun r = Cascade(2, 5, 4);
  // The subject runs from "een" at word 3 to "boek" at word 4, and the closing verb at 5 already
  // follows all of it.
  r.cells.subjectStart = 3;
  r.code = kInvertedClause;
  r.Run();
  EXPECT_EQ(Forms(), "dan zal een boek lezen .");
  EXPECT_EQ(r.cells.subjectWord, 4);
}

TEST_F(ModalCascadeTest, InAQuestionTheClosingVerbFollowsTheSubject) {
  ScopedSentence s(
      "wil lemma=will : want/v f2=m tp=21 | jij lemma=jij : you/n/1 | het : it/n/4 | "
      "lezen lemma=lez : read/v sem=43 | ? : ?/!!",
      kDutchToEnglish);
  // Finite verb "wil" at word 1 and subject "jij" at 2; "lezen" moves from 4 to 3, in front of
  // "het", and the closing cell follows it.
  CascadeRun r = Cascade(1, 4, 2);
  r.code = kInvertedClause;
  r.Run();
  EXPECT_EQ(Forms(), "wil jij lezen het ?");
  EXPECT_EQ(r.closing, 3);
}

// ---- Ability rules ----------------------------------------------------------------------

struct AbilityRun {
  ClauseCells cells;
  std::int16_t finalPart = 1;
  std::int16_t after = 0;
  std::uint8_t code = kMainClause;

  // Work is built as in CascadeRun, then its clause code is overwritten with this run's code
  // before AbilityRules reads it.
  void Run() {
    ClauseWork work = cells.Work(1, 0);
    work.ClauseCode = code;
    AbilityRules(work, finalPart, after);
  }
};

// Puts the finite verb in verbWord with verbPart 1 and the closing verb in finalVerbWord; the
// participle test reads these cells back after the run to see them swapped.
AbilityRun Ability(std::int16_t finite, std::int16_t closing, std::int16_t after) {
  AbilityRun r;
  r.cells.verbWord = finite;
  r.cells.verbPart = 1;
  r.cells.finalVerbWord = closing;
  r.after = after;
  return r;
}

TEST_F(ModalCascadeTest, AbilityTeKunnenReadsBeAbleTo) {
  ScopedSentence s(
      "te : to/1 | kunnen : can/v f2=m + x/d | komen lemma=kom : come/v sem=43 | , : ,/** | zei : said/v | . : ./!!",
      kDutchToEnglish);
  // "kunnen" at word 2 has a second part "x/d", written as nothing; "komen" at word 3 gets tense
  // pair "00/1" and role "m".
  AbilityRun r = Ability(2, 3, 3);
  r.Run();
  EXPECT_EQ(TextsOf(2), "\"be able to\" + *");
  EXPECT_EQ(test::PairOf(3), "00/1");
  EXPECT_EQ(ReadingAt(3).Role, "m");
  EXPECT_EQ(r.cells.skip, 1);
}

TEST_F(ModalCascadeTest, AbilityParticipleBeforeAClosingAuxiliarySwapsTheRoles) {
  ScopedSentence s(
      "dat : that/2 | het : it/n/4 | gelezen lemma=lez : read/v f3=g | wordt lemma=word : is/v f2=w tp=31 | . : ./!!",
      kDutchToEnglish);
  // verbWord starts at "gelezen", word 3, and finalVerbWord at "wordt", word 4; after the run the
  // two cells name each other's words.
  AbilityRun r = Ability(3, 4, 4);
  r.Run();
  EXPECT_EQ(FormAt(r.cells.verbWord).str(), "wordt");
  EXPECT_EQ(FormAt(r.cells.finalVerbWord).str(), "gelezen");
  EXPECT_EQ(r.cells.skip, 1);
}

TEST_F(ModalCascadeTest, AbilityHadWithAModalAndItsInfinitiveIsACounterfactual) {
  struct Case {
    const char* clause;
    const char* texts;  // of "had", the modal and the infinitive
  };
  const Case cases[] = {
      {"had lemma=had : had/v f2=h tp=01 | kunnen : can/v f2=m | komen lemma=kom : come/v f3=G sem=43",
       "could | have | come"},
      {"hadden lemma=hadd : had/v f2=h tp=02 | moeten : must/v f2=m | werken lemma=werk : work/v sem=43",
       "should | have | worked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clause);
    ScopedSentence s(std::string("omdat : because/2 | hij : he/n/1 | ") + c.clause +
                         " | , : ,/** | zei : said/v | . : ./!!",
                     kDutchToEnglish);
    // Words 3, 4 and 5 are the past "had(den)", the modal and the infinitive, and each takes its
    // own text.
    AbilityRun r = Ability(3, 4, 4);
    r.Run();
    EXPECT_EQ(TextsOf(3) + " | " + TextsOf(4) + " | " + TextsOf(5), c.texts);
    EXPECT_EQ(r.cells.skip, 1);
  }
  // With the present "heeft" it is no counterfactual.
  ScopedSentence s(
      "omdat : because/2 | hij : he/n/1 | heeft lemma=hebb : has/v f2=h tp=31 | kunnen : can/v f2=m | "
      "komen lemma=kom : come/v sem=43 | , : ,/** | zei : said/v | . : ./!!",
      kDutchToEnglish);
  // Same positions with present "heeft", which keeps its own text "has".
  AbilityRun r = Ability(3, 4, 4);
  r.Run();
  EXPECT_EQ(TextsOf(3), "has");
}

TEST_F(ModalCascadeTest, AbilityParticipleAfterWordenReadsBeen) {
  ScopedSentence s(
      "het : it/n/4 | is lemma=zijn : is/v f2=s tp=31 | worden lemma=word : become/v f2=w | "
      "gebouwd lemma=bouw : built/v f3=g | . : ./!!",
      kDutchToEnglish);
  // het 1, is 2, worden 3, gebouwd 4: finite word 2, closing word 4, and the word after is 3.
  AbilityRun r = Ability(2, 4, 3);
  r.Run();
  EXPECT_EQ(TextsOf(WordOf("gebouwd")), "been");
  EXPECT_EQ(r.cells.skip, 1);
}

TEST_F(ModalCascadeTest, AbilityNothingWhenTheClosingVerbIsTheLastWord) {
  // There is no full stop, so the closing verb "komen" at word 3 ends the sentence.
  ScopedSentence s("te : to/1 | kunnen : can/v f2=m | komen : come/v sem=43", kDutchToEnglish);
  // Snapshot of the whole sentence, so the check below shows the run changed no word, and skip
  // stays 0.
  const std::string before = test::DescribeSentence();
  AbilityRun r = Ability(2, 3, 3);
  r.Run();
  EXPECT_EQ(test::DescribeSentence(), before);
  EXPECT_EQ(r.cells.skip, 0);
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

// The word after a be-group that ends the sentence does not exist: the
// cascade moves the words it has and no more.
TEST_F(ModalCascadeTest, BeGroupAtTheSentenceEndMovesOnlyWordsThatExist) {
  // No full stop: "worden" at word 6 is the last word, and "beter" at word 3 moves behind it to
  // the end.
  ScopedSentence s(std::string(kHij) +
                       "probeert lemma=probeer : tries/v tp=31 | beter : better/a | niet : not/d | te : to/1 | "
                       "worden lemma=word : become/v f2=w sem=43",
                   kDutchToEnglish);
  CascadeRun r = Cascade(2, 6);
  ASSERT_NO_THROW(r.Run());
  EXPECT_EQ(Forms(), "hij probeert niet te worden beter");
  EXPECT_EQ(TextsOf(WordOf("worden")), "be");
  EXPECT_EQ(r.cells.skip, 1);
}

}  // namespace
}  // namespace zr
