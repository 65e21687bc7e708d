#include "core/nl_words/dutch_derivations.h"

#include <array>
#include <string>

#include "core/dictionary/analysis_buffers.h"
#include "core/base/chars.h"
#include "core/dictionary/inflection_tables.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/model/dutch_words.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/dutch_word_memo.h"

namespace zr {

namespace {

// Only the first characters of an ending tell its class apart.
constexpr std::size_t kEndingLimit = 7;

struct EndingRow {
  std::string_view Ending;
  std::int16_t Code;
};

// The endings of each class, tried in this order; the first equal one wins.
// Endings are compared whole: "fingen" is 444, not the 443 of "ingen".
constexpr std::array<EndingRow, 7> kClass1 = {
    {{"s", 2}, {"'s", 3}, {"es", 4}, {"des", 5}, {"tjes", 6}, {"gewijs", 7}, {"sgewijs", 7}}};
constexpr std::array<EndingRow, 8> kClass2 = {
    {{"te", 22}, {"e", 23}, {"ere", 24}, {"de", 235}, {"ste", 25}, {"kunde", 26}, {"skunde", 26}, {"ende", 27}}};
constexpr std::array<EndingRow, 5> kClass3 = {{{"st", 34}, {"sst", 35}, {"t", 38}, {"getint", 39}, {"sgetint", 39}}};
constexpr std::array<EndingRow, 23> kClass4 = {
    {{"ten", 42},   {"ben", 421},   {"en", 43},       {"\xEBn", 431}, {"den", 432},    {"gen", 433},
     {"ien", 434},  {"ken", 435},   {"len", 436},     {"pen", 437},   {"ren", 438},    {"sen", 439},
     {"eren", 440}, {"deren", 441}, {"eringen", 442}, {"ingen", 443}, {"fingen", 444}, {"tingen", 445},
     {"nen", 446},  {"men", 447},   {"fen", 448},     {"an", 44},     {"n", 45}}};
constexpr std::array<EndingRow, 5> kClass5 = {{{"er", 51}, {"der", 52}, {"baar", 53}, {"sbaar", 53}, {"ser", 54}}};
constexpr std::array<EndingRow, 2> kClass6 = {{{"end", 62}, {"d", 61}}};
constexpr std::array<EndingRow, 1> kClass7 = {{{"i", 71}}};

template <std::size_t N>
bool FindEnding(const std::array<EndingRow, N>& rows, std::string_view ending, std::int16_t& code) {
  for (const EndingRow& row : rows) {
    if (row.Ending == ending) {
      code = row.Code;
      return true;
    }
  }
  return false;
}

bool IsVowelOrY(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

bool IsLetter(char c) {
  const auto b = static_cast<Byte>(c);
  return IsLowerLetter(b) || IsUpperLetter(b);
}

// A record's form k is present when its ending number names an ending of
// the table; 0, or a number the table does not hold, is no form.
bool RecordFormPresent(unsigned record, int k) {
  const std::uint8_t number = InflectionEndingNumber(record, k);
  return number != 0 && number <= MorphologyTables.InflectionEndingsPresent;
}

// The test of one position either settles it or goes on with the next test
// of its block; a block that runs out fails the position.
enum class Outcome { Pass, Fail, Next };

// What the tests read of position i and its entry E.
struct Position {
  int I = 0;
  const TArticleEntry* E = nullptr;
  std::uint8_t G = 0;   // grammar character
  std::uint8_t F1 = 0;  // first feature
  std::uint8_t F2 = 0;  // second feature
  std::uint8_t F3 = 0;  // third feature: a noun's plural class letter
  std::uint8_t F4 = 0;  // fourth feature: a verb's conjugation bits
  ShortString<2> Ec1;
  bool HasEc2 = false;
  unsigned Q = 0;   // stem-change position of E
  unsigned R = 0;   // inflection record of E
  unsigned Q1 = 0;  // position and record of entry 1's stem change
  unsigned R1 = 0;
  std::int16_t C = 0;  // the ending code
  TokenText80 T;       // the working token i
  TokenText80 T0;      // token i as passed
  std::uint8_t Gp = 0;

  bool TextIs(std::string_view s) const { return E->Text == s; }
  bool TextIsStem() const { return E->Text.view() == DutchAnalysis.Stem.view(); }
  // A verb whose participle is formed without "ge".
  bool ParticipleWithoutGe() const { return F4 >= 128; }
};

// Form k of E: its text with form k of its inflection record applied at its
// own position, or with the first part cut at firstPart. An absent record
// or form, or a position outside the text, leaves the text.
Str255 FormOfEntry(const Position& p, int k, unsigned firstPart) {
  const std::string_view text = p.E->Text.view();
  const Str255 unchanged(text);
  if (!p.HasEc2) return unchanged;
  const std::size_t count = InflectionReplacedCount(p.R);
  if (count == 0 || !RecordFormPresent(p.R, k)) return unchanged;
  if (p.Q < 1 || p.Q > text.size() || firstPart < 1 || firstPart > text.size() + 1) return unchanged;
  Str255 form(text.substr(0, firstPart - 1));
  form += InflectionEnding(InflectionEndingNumber(p.R, k));
  const std::size_t rest = p.Q - 1 + count;
  if (rest < text.size()) form += text.substr(rest);
  return form;
}

Str255 FormOfEntry(const Position& p, int k) { return FormOfEntry(p, k, p.Q); }

Str255 WithoutLastTwo(const TokenText80& t) { return Str255(t.view().substr(0, t.Length() >= 2 ? t.Length() - 2 : 0)); }

// The Form of the last word stored so far.
std::string_view PreviousWord() {
  NoteDutchAnalysisReadsWordsBefore();
  return FormAt(WordCount).view();
}

// ---- 1. The ending ----------------------------------------------------------

// The ending that separates the token at position i from the form it was
// found by; false when the position has nothing to test.
bool PositionEnding(int i, DutchWord& ending) {
  if (i == 1) {
    ending = DutchAnalysis.Ending.Copy(1, kEndingLimit);
    return true;
  }
  const WordAnalysisState& wa = WordAnalysis;
  if (wa.FormsDerived[i] == 0 || wa.ChosenForm[i] == wa.TypedForm[i]) return false;
  const ShortString<40>& f = wa.WordForms[i][wa.ChosenForm[i]];
  const TokenText80& token = DutchAnalysis.Token(i);
  std::size_t cut = f.Length();
  // A "ge" prefix stands in the token in front of the form, unless the form
  // itself begins with "ge" and the token has no second "ge".
  if (GePrefix[i] == 1 && !(f.StartsWith("ge") && !token.StartsWith("gege"))) cut += 2;
  ending = token.Copy(cut + 1, kEndingLimit);
  return true;
}

// ---- 3. The tests by grammar character -----------------------------------

// Noun: the plural and case endings its class letter allows.
Outcome NounTests(const Position& p) {
  if (p.Gp != 0 || DutchAnalysis.Search.ParticleFlag != 0) return Outcome::Fail;
  // 1: a noun found by its own key must be that key
  if (p.I == 1 && !p.HasEc2 && !p.TextIsStem()) return Outcome::Fail;
  // 2: "zijn", or a form the analysis reads as "zijn" ("is", "ben")
  if (p.C == 0 && (p.T == "zijn" || p.T0 == "zijn") && (!p.HasEc2 || p.TextIsStem())) return Outcome::Pass;
  // A noun without ending is the noun itself (at position 1 test 1 has made
  // sure it is the key it was found by, or names its stem change); without
  // this no singular noun, and no compound of nouns, would ever be found.
  if (p.C == 0 && !(p.T == "zijn" || p.T0 == "zijn")) return Outcome::Pass;
  // 3, 4
  if (p.C == 2 && (p.F3 == 'R' || p.F2 == 1 || DutchAnalysis.NounEndingFlag != 0)) return Outcome::Pass;
  if (p.C == 23 && DutchAnalysis.NounEndingFlag != 0) return Outcome::Pass;
  // A noun in "-e" whose plural is "-n" takes "-s" as well ("mechanismen",
  // "mechanismes"; "ziekten", "ziektes").
  if (p.C == 2 && p.F3 == 'O' && p.E->Text.view().ends_with('e')) return Outcome::Pass;
  // A noun in "-ie" or "-ee" whose plural is "-s" takes "-ën" as well
  // ("kopieën", "kopies"), as the nouns of class H do ("categorieën").
  if (p.C == 431 && p.F3 == 'R' && (p.E->Text.view().ends_with("ie") || p.E->Text.view().ends_with("ee"))) {
    return Outcome::Pass;
  }
  // 5: the plural class letter fits the ending
  static constexpr std::array<std::pair<std::int16_t, char>, 25> kPluralClass = {
      {{3, 'S'},   {4, 'G'},   {5, 'C'},   {6, 'X'},   {42, 'U'},  {43, 'D'},  {431, 'H'}, {432, 'A'}, {433, 'J'},
       {434, 'K'}, {435, 'M'}, {436, 'N'}, {437, 'P'}, {438, 'Q'}, {439, 'T'}, {440, 'E'}, {441, 'B'}, {442, 'F'},
       {443, 'L'}, {444, 'I'}, {445, 'V'}, {446, 'Z'}, {447, 'a'}, {448, 'c'}, {45, 'O'}}};
  for (const auto& [code, letter] : kPluralClass) {
    if (p.C == code && p.F3 == static_cast<std::uint8_t>(letter)) return Outcome::Pass;
  }
  // 6: derivational endings by the word's category
  const std::int16_t category = DutchAnalysis.WordCategory;
  if ((p.C == 26 && category == 7) || (p.C == 7 && (category == 3 || category == 5)) || (p.C == 53 && category == 2) ||
      (p.C == 39 && category == 4) || (p.C == kLessEndingCode && category == 13)) {
    return Outcome::Pass;
  }
  return Outcome::Fail;
}

// Verb test 9: the ending "en" of an infinitive, a present plural or a past
// plural.
Outcome VerbEnTest(const Position& p) {
  if (p.C != 43) return Outcome::Next;
  const bool ec1Is01 = p.Ec1 == "01";
  const bool ec1Is02 = p.Ec1 == "02";
  auto formFiveFound = [&p] {
    return (InflectionForms[1] == 5 || InflectionForms[2] == 5 || InflectionForms[3] == 5) &&
           (p.Gp == 1 || p.ParticipleWithoutGe());
  };
  const bool formFourFound = InflectionForms[1] == 4 || InflectionForms[2] == 4;
  // A strong participle of a verb whose stem does not change, also when its
  // past is weak ("gescheiden", "uitgevouwen": scheidde, vouwde).
  if (p.Gp == 1 && !p.HasEc2 && PerfectParticipleBits(p.F4) == 2 && p.TextIsStem()) return Outcome::Pass;
  // 1 to 3: whether the plain stem is to be compared (step 4)
  if (p.Gp == 1 && !p.HasEc2) return Outcome::Next;
  if (!(ec1Is01 && p.TextIsStem())) {
    // A verb that doubles its consonant before "en" ("heffen") shows a
    // single one in a strong participle its record gives ("geheven").
    if (!ec1Is01 && !ec1Is02 && !formFiveFound()) return Outcome::Next;
    if (!p.HasEc2) return Outcome::Next;
    if (!formFourFound && !formFiveFound()) return Outcome::Next;
  }
  // 4: the stem plus "en"
  const Str255 bare = WithoutLastTwo(p.T);
  if (bare.view() == p.E->Text.view() || DutchAnalysis.Stem.view() == p.E->Text.view()) return Outcome::Pass;
  if (!p.HasEc2) return Outcome::Next;
  bool pastPlural = false;
  if (formFourFound && RecordFormPresent(p.R1, 4)) {
    pastPlural = bare == FormOfEntry(p, 4, p.Q1) || DutchAnalysis.Stem.view() == FormOfEntry(p, 4).view();
  }
  // 5, 6
  if (!pastPlural && !formFiveFound()) return Outcome::Next;
  // 7: a past plural or a participle does not follow "te"
  NoteDutchAnalysisReadsWordsBefore();
  if (WordCount == 0 || PreviousWord() != "te") return Outcome::Pass;
  return Outcome::Next;
}

// The token less the separable particle the analysis stripped from its
// front ("afsluit": "sluit"); the token itself when none was.
Str255 WithoutStrippedParticle(const TokenText80& t) {
  if (DutchAnalysis.Search.ParticleFlag == 0) return Str255(t.view());
  const std::size_t at = t.Pos(DutchAnalysis.Word().view());
  if (at <= 1) return Str255(t.view());
  return Str255(t.view().substr(at - 1));
}

// Verb test 15: a verb form without ending (a present stem, an imperative,
// a strong past singular or participle).
Outcome VerbBareStemTest(const Position& p) {
  if (p.C != 0) return Outcome::Next;
  const std::uint8_t if1 = InflectionForms[1];
  Str255 degree;
  DegreeEndingFromCode(p.F4, degree);
  enum Step { Step7, Step8, Step9 };
  Step step = Step9;
  // 2 ("kunt", which the analysis reads as "kan", is that entry's second
  // person: "U kunt ..." is "You can ...", so it is not refused here)
  if (!p.HasEc2 && p.Gp == 1 && !p.ParticipleWithoutGe() && !p.E->Text.EndsWith("t") && !p.E->Text.EndsWith("d")) {
    return Outcome::Next;
  }
  if (!p.HasEc2) {
    step = Step9;  // 3
  } else if (if1 != 0) {
    step = Step7;  // 4
  } else {
    // 5: the present stem, also joined to its separable particle in a
    // subordinate clause ("als u het programma afsluit")
    const bool form1 = RecordFormPresent(p.R1, 1);
    const Str255 bare = WithoutStrippedParticle(p.T);
    if ((form1 && FormOfEntry(p, 1).view() == bare.view()) || (!form1 && p.E->Text.view() == bare.view())) {
      step = Step8;
    } else if (!degree.empty()) {
      step = Step7;  // 6
    } else {
      const bool form5 = RecordFormPresent(p.R1, 5);
      const Str255 participleStem = form5 ? FormOfEntry(p, 5) : Str255(p.E->Text.view());
      step = Step7;
      if (p.Gp == 1) {
        if (("ge" + participleStem).view() == p.T.view()) step = Step8;
      } else if (!p.ParticipleWithoutGe()) {
        if (participleStem.view() == p.T.view()) step = Step8;
      }
    }
  }
  // 7
  if (step == Step7) {
    if (if1 == 1 || if1 == 3 || (if1 == 5 && degree.empty())) {
      step = Step8;
    } else {
      return Outcome::Next;
    }
  }
  // 8
  if (step == Step8 && if1 == 5 && !p.ParticipleWithoutGe() && p.Gp == 0) return Outcome::Next;
  // 9: a bare verb stem does not follow an article
  NoteDutchAnalysisReadsWordsBefore();
  if (WordCount == 0) return Outcome::Pass;
  const std::string_view previous = PreviousWord();
  // After "het" a bare stem is a verb only as a modal's singular ("maar het
  // zal werken", "dat het kon") or the like singular of "weten" ("zonder dat
  // u het weet"): no neuter noun is written like those, so "het" is the
  // subject or the object there and not the article.
  // A stem in "-t" is its own third person singular ("laat", "zet",
  // "bevat"): where "het" opens a clause after a comma or a conjunction
  // ("..., het laat u toe", "en het bevat") it may be the subject as at the
  // sentence's start, so the verb stays a reading beside any noun. Not a
  // verb whose participle has no "ge-" ("bevat" is its participle too, which
  // the clause rules would take for a passive's).
  // The word before "het" is read too, which the memo's key does not hold.
  if (previous == "het" && WordCount > 1 && WordCount - 1 <= DutchAnalysis.WordCountAtStart) {
    NoteDutchAnalysisReadsGroup();
  }
  const std::string_view opener = WordCount > 1 ? FormAt(WordCount - 1).view() : std::string_view();
  const bool clauseOpeningHet = p.T.view().ends_with('t') && !p.ParticipleWithoutGe() &&
                                (opener == "," || opener == ";" || opener == "en" || opener == "maar" ||
                                 opener == "of" || opener == "want" || opener == "dus");
  if (previous == "het" && WordCount > 1 && !clauseOpeningHet) {
    static constexpr std::array<std::string_view, 8> kModalSingulars = {"zal", "zou", "kan", "kon",
                                                                        "wil", "mag", "moet", "weet"};
    bool modal = false;
    for (const std::string_view m : kModalSingulars) modal = modal || p.T.view() == m;
    if (!modal) return Outcome::Next;
  }
  if (previous == "de" || previous == "een" || previous == "geen") return Outcome::Next;
  return Outcome::Pass;
}

// Verb: the conjugation endings its bits and stem changes allow.
Outcome VerbTests(const Position& p) {
  const std::uint8_t f4 = p.F4;
  const bool geOrNoGe = p.Gp == 1 || p.ParticipleWithoutGe();
  // 1: a verb without a particle of its own takes a stripped particle only
  // when it is "terug"
  if (DutchAnalysis.Search.ParticleFlag != 0 && p.E->ParticleNumber == 0) {
    const std::size_t at = p.T.Pos(DutchAnalysis.Word().view());
    if (!(p.T.Copy(1, at == 0 ? 0 : at - 1) == "terug")) return Outcome::Fail;
  }
  // 2, 3: past singular "te"
  if (p.C == 22 && PastClassBits(f4) == 3) return Outcome::Pass;
  if (p.C == 22 && LowBit(f4) == 1 && (!p.HasEc2 || HasInflectionForm(5)) && geOrNoGe) return Outcome::Pass;
  // 4: past singular "de"
  if (p.C == 235 && PastClassBits(f4) == 1) return Outcome::Pass;
  // An inflected participle in "-de" of a verb whose past is strong or
  // irregular but whose participle is weak ("de gevraagde pakketten":
  // vroeg, gevraagd); the stem before "de" is the participle's.
  if (p.C == 235 && p.Gp == 1 && PerfectParticipleBits(f4) == 1 &&
      (p.TextIsStem() || (p.HasEc2 && RecordFormPresent(p.R, 5) &&
                          FormOfEntry(p, 5).view() == DutchAnalysis.Stem.view()))) {
    return Outcome::Pass;
  }
  // 5: an inflected participle in "-te" or "-de", also of a verb whose
  // participle has no "ge" ("de vermelde pakketten": its past is "vermeldde")
  if (p.C == 23 && (p.E->Text.EndsWith("t") || p.E->Text.EndsWith("d")) && geOrNoGe &&
      (!p.HasEc2 || HasInflectionForm(5) || !RecordFormPresent(p.R, 5) ||
       DoubledVowelForm(static_cast<std::int16_t>(p.I)))) {
    return Outcome::Pass;
  }
  // 6, 7: past plural "ten", "den"
  if (p.C == 42 && ParticipleClassBits(f4) == 2) return Outcome::Pass;
  // A stem-changing verb shows its record's past stem before "den"
  // ("leerden"); the unchanged key with "den" is no past of it ("werden"
  // is no past of "weren": its past is "weerden").
  if (p.C == 432 && (!p.HasEc2 || !RecordFormPresent(p.R, 4) || HasInflectionForm(4))) return Outcome::Pass;
  // 8: an infinitive with the doubled consonant of the entry's consonant class
  static constexpr std::array<std::pair<std::int16_t, std::string_view>, 11> kConsonantClass = {{{436, "16"},
                                                                                                 {446, "18"},
                                                                                                 {435, "15"},
                                                                                                 {447, "17"},
                                                                                                 {439, "21"},
                                                                                                 {437, "19"},
                                                                                                 {421, "11"},
                                                                                                 {432, "12"},
                                                                                                 {448, "13"},
                                                                                                 {433, "14"},
                                                                                                 {438, "20"}}};
  for (const auto& [code, ec1] : kConsonantClass) {
    if (p.C == code && p.Ec1 == ec1) return Outcome::Pass;
  }
  // 9
  if (const Outcome en = VerbEnTest(p); en != Outcome::Next) return en;
  // 10, 11: "gaan", "staan"; the "n" of "doen", "zien", "staan", never
  // after a bare "i": "zin" (sentence) is no form of "zien".
  if (p.C == 44 && p.Ec1 == "02") return Outcome::Pass;
  if (p.C == 45 && !DutchAnalysis.Stem.EndsWith("i")) return Outcome::Pass;
  // 12: a participle in "d"
  if (p.C == 61 && geOrNoGe && (f4 / 32 == 1 || f4 / 32 == 5)) return Outcome::Pass;
  // 13: "-baar", "-end", "-ende"
  if (p.C == 53 || p.C == 62 || p.C == 27) return Outcome::Pass;
  // 14
  if (p.T == "zijn") return Outcome::Pass;
  // 15
  if (const Outcome bare = VerbBareStemTest(p); bare != Outcome::Next) return bare;
  // 16: present third person, or a participle in "t"
  if (p.C == 38) {
    const std::uint8_t if1 = InflectionForms[1];
    if (!p.HasEc2 || if1 == 2 || InflectionForms[2] == 2 || (if1 == 3 && p.Gp == 0) ||
        (if1 == 0 && !RecordFormPresent(p.R, 2))) {
      return Outcome::Pass;
    }
    if (geOrNoGe && (f4 / 32 == 3 || f4 / 32 == 7)) return Outcome::Pass;
  }
  return Outcome::Fail;
}

// Adjective: the inflection and degree endings.
Outcome AdjectiveTests(const Position& p) {
  if (p.Gp != 0) return Outcome::Fail;
  const DutchWord& stem = DutchAnalysis.Stem;
  // 1: no ending
  if (p.C == 0) {
    // A stem-change adjective ("groot", "grot-e") is not its changed stem
    // without an ending.
    if (p.HasEc2 && DutchAnalysis.Ending.empty() && NotDoubledVowelEnding(stem.view()) &&
        static_cast<long>(p.Q) == static_cast<long>(stem.Length()) - 1) {
      return Outcome::Fail;
    }
    if (!p.HasEc2 && !p.TextIsStem()) return Outcome::Fail;
    if (DutchAnalysis.Token(1) == "zijn") return DutchAnalysis.TypedToken(1) == "zijn" ? Outcome::Pass : Outcome::Fail;
    return p.TextIs("zijn") ? Outcome::Fail : Outcome::Pass;
  }
  // 2 to 6
  if (p.C == 23 || p.C == 25 || p.C == 24 || p.C == 34 || p.C == 35 || p.C == 54) return Outcome::Pass;
  if (p.C == 43 && !stem.EndsWith("e")) return Outcome::Pass;
  if (p.C == 51 && p.E->ParticleNumber != 1) return Outcome::Pass;
  if (p.C == 52) {
    Str255 degree;
    DutchDegreeEnding(p.F1, degree);
    if (degree == "der") return Outcome::Pass;
  }
  if (p.C == 2 && !(p.T == "als")) return Outcome::Pass;
  return Outcome::Fail;
}

// Participle: the endings of an inflected or plain participle.
Outcome ParticipleTests(const Position& p) {
  static constexpr std::array<std::int16_t, 9> kCodes = {231, 232, 21, 41, 22, 42, 431, 432, 0};
  for (std::int16_t code : kCodes) {
    if (p.C == code) return Outcome::Pass;
  }
  return Outcome::Fail;
}

// The word classes that take no ending: the word must be the key itself.
Outcome OtherTests(const Position& p) {
  if (p.C == 0 && p.Gp == 0 && p.TextIsStem() && DutchAnalysis.WordCategory == 0 &&
      DutchAnalysis.Search.ParticleFlag == 0) {
    return Outcome::Pass;
  }
  return Outcome::Fail;
}

bool IsUninflectedClass(std::uint8_t g) {
  return g == 0 || std::string_view("pt5342c16ud").find(static_cast<char>(g)) != std::string_view::npos;
}

// ---- One position ----------------------------------------------------------

bool TestPosition(int i) {
  // Its forms, ending code and token.
  NoteDutchAnalysisReadsPosition(i);
  // 1
  DutchWord ending;
  if (!PositionEnding(i, ending)) return true;
  // 2
  const std::int16_t code = ClassifyEnding(EndingCodes[i], ending.view());
  EndingCodes[i] = code;
  // 3
  Position p;
  p.I = i;
  p.E = &HeadArticle.Entries[i];
  p.G = p.E->GrammarChar;
  p.F1 = p.E->FeatureChars[1];
  p.F2 = p.E->FeatureChars[2];
  p.F3 = p.E->FeatureChars[3];
  p.F4 = p.E->FeatureChars[4];
  p.Ec1 = p.E->EntryCode1;
  p.HasEc2 = DecodeEntryCode2(p.E->EntryCode2, p.Q, p.R);
  if (!DecodeEntryCode2(HeadArticle.Entries[1].EntryCode2, p.Q1, p.R1)) {
    p.Q1 = 0;
    p.R1 = 0;
  }
  p.C = code;
  p.T = DutchAnalysis.Token(i);
  p.T0 = DutchAnalysis.TypedToken(i);
  p.Gp = GePrefix[i];
  Outcome outcome = Outcome::Fail;
  switch (p.G) {
    case 'n': outcome = NounTests(p); break;
    case 'v': outcome = VerbTests(p); break;
    case 'a': outcome = AdjectiveTests(p); break;
    case 'r': outcome = ParticipleTests(p); break;
    default: outcome = IsUninflectedClass(p.G) ? OtherTests(p) : Outcome::Fail; break;
  }
  return outcome == Outcome::Pass;
}

}  // namespace

std::int16_t ClassifyEnding(std::int16_t endingClass, std::string_view ending) {
  if (ending.empty()) return 0;
  std::int16_t code = endingClass;
  switch (endingClass) {
    case 1: FindEnding(kClass1, ending, code); break;
    case 2: FindEnding(kClass2, ending, code); break;
    case 3: FindEnding(kClass3, ending, code); break;
    case 4: FindEnding(kClass4, ending, code); break;
    case 5: FindEnding(kClass5, ending, code); break;
    case 6: FindEnding(kClass6, ending, code); break;
    case 7: FindEnding(kClass7, ending, code); break;
    default: break;
  }
  return code;
}

bool NotDoubledVowelEnding(std::string_view word) {
  const std::size_t n = word.size();
  if (n <= 2) return true;
  const char a = word[n - 3];
  const char b = word[n - 2];
  const char last = word[n - 1];
  return !(a == b && IsVowelOrY(a) && IsLetter(last) && !IsVowelOrY(last));
}

bool DoubledVowelForm(std::int16_t position) {
  const TArticleEntry& entry = HeadArticle.Entries[position];
  unsigned q = 0;
  unsigned r = 0;
  if (!DecodeEntryCode2(entry.EntryCode2, q, r) || !RecordFormPresent(r, 5)) return false;
  const InflectionEndingText ending = InflectionEnding(InflectionEndingNumber(r, 5));
  return ending.Length() == 2 && ending[1] == ending[2] && !entry.Text.empty() && entry.Text.Last() == ending[1];
}

bool DutchDerivations(std::int16_t n) {
  if (n > 8) ThrowRangeError("positions to check", n, 1, 8);
  bool result = false;
  for (int i = 1; i <= n; ++i) {
    result = TestPosition(i);
    if (!result) break;
  }
  return result;
}

}  // namespace zr
