#include "core/nl_en/pronoun_subject_rules.h"

#include <initializer_list>
#include <string_view>

#include "core/model/dutch_words.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/reading_tests.h"

namespace zr {

using grammar::IsCode;

namespace {

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> words) {
  return IsListedText(std::string_view(s), words);
}

const TReading& VerbReadingOf(const AgreementContext& c) {
  return c.VerbReading != nullptr ? *c.VerbReading : EmptyReading();
}

// "hij", "je", "jij", "u": a modal agrees in the present ("hij kan" -> "can"
// of the third person); a verb followed by "je"/"jij" is inverted and so
// present too ("werkt jij"); any other verb that reaches these rules is a
// past form ("hij werkte"). P is "1" for "hij", else "2".
void HijJeJijURule(AgreementContext& c) {
  const char p = c.SubjectText == "hij" ? '1' : '2';
  const std::int16_t a = c.VerbWord;
  if (IsModalVerb(c)) {
    WritePair(c, PastOr(c, '3'), p);
  } else if (a < WordCount && (FormAt(a + 1) == "je" || FormAt(a + 1) == "jij")) {
    WritePair(c, '3', p);
  } else {
    WritePair(c, '0', p);
  }
}

void IkRule(AgreementContext& c) { WritePair(c, PastOr(c, '1'), '1'); }

// Before the "zij"/"ze" rows: an ambiguous pronoun is settled by the verb
// form; "zijn" and "waren" are plural, so the pronoun is "they", any other
// form singular, "she".
void SettleZijZeSubject(AgreementContext& c) {
  const std::int16_t s = c.SubjectWord;
  if (!HasSeveralReadings(s)) return;
  KeepFirstReading(s);
  TReading& subject = *FirstReadingOf(s);
  const ShortString<40>& verbForm = VerbReadingOf(c).Form;
  if (verbForm == "zijn" || verbForm == "waren") {
    subject.Parts[1].ClassCode = "2";
    SetPartText(s, 1, subject, "they");
  } else if (!IsCode(subject.Parts[1].ClassCode, '3')) {
    subject.Parts[1].ClassCode = "3";
    SetPartText(s, 1, subject, "she");
  }
}

void ZijZeRule(AgreementContext& c) {
  SettleZijZeSubject(c);
  const ShortString<40>& verbForm = VerbReadingOf(c).Form;
  if (IsModalVerb(c)) {
    WritePair(c, PastOr(c, '3'), '1');
  } else if (verbForm == "zijn") {
    WritePair(c, '3', '2');
  } else if (verbForm == "waren") {
    WritePair(c, '0', '2');
  } else {
    WritePair(c, '0', '3');
  }
}

// "het": a plain class-0 form of the first or no form code at the head of
// the sentence gets the pair "00", which leaves it uninflected; otherwise
// "het" is a third person singular.
void HetRule(AgreementContext& c) {
  const TReading& r = VerbReadingOf(c);
  const std::int16_t k = c.VerbPart;
  if (IsModalVerb(c)) {
    WritePair(c, PastOr(c, '3'), '1');
  } else if (c.VerbWord == 1 && r.Parts[k].SemanticNumber == 0 &&
             (c.VerbFormCodes[1] == 0 || c.VerbFormCodes[1] == 1)) {
    WritePair(c, '0', '0');
  } else {
    WritePair(c, '0', '4');
  }
}

void WijWeRule(AgreementContext& c) {
  if (IsModalVerb(c) || c.DutchForm == "zijn") {
    WritePair(c, '1', '2');
  } else {
    WritePair(c, '0', '2');
  }
}

void JullieRule(AgreementContext& c) {
  if (c.DutchForm == "zijn") {
    WritePair(c, '2', '2');
  } else {
    WritePair(c, '0', '2');
  }
}

// The pronoun rows; false when the subject is no subject pronoun.
bool SubjectPronounRules(AgreementContext& c) {
  const std::string_view s = c.SubjectText.view();
  if (IsOneOf(s, {"hij", "je", "jij", "u"})) {
    HijJeJijURule(c);
  } else if (s == "ik") {
    IkRule(c);
  } else if (s == "zij" || s == "ze") {
    ZijZeRule(c);
  } else if (s == "het") {
    HetRule(c);
  } else if (s == "wij" || s == "we") {
    WijWeRule(c);
  } else if (s == "jullie") {
    JullieRule(c);
  } else {
    return false;
  }
  c.SubjectFound = true;
  return true;
}

// Any other subject: a noun (or "hoeveel") that has not been given another
// tense, whose class code is its person and number.
void NounSubjectRule(AgreementContext& c) {
  // 1.
  if (c.WalkStatus == kStepAtEdge) return;
  // 2.
  const TTranslationPart& subject = PartAt(c.WalkWord, c.WalkPart);
  const char tense = subject.TensePairs[1].Tense;
  const bool nounOfNoOtherTense =
      IsCode(subject.GrammarCode, 'n') && (tense == '1' || (IsBlankTense(tense) && subject.EntryCode1.Empty()));
  if (!nounOfNoOtherTense && FormAt(c.SubjectWord) != "hoeveel") return;
  // "Hoeveel distributies zijn er?": "hoeveel" before its noun counts as
  // that noun (How many distributions are there?).
  const TTranslationPart& counted = PartAt(static_cast<std::int16_t>(c.WalkWord + 1), 1);
  const bool countedNoun = FormAt(c.SubjectWord) == "hoeveel" && c.WalkWord < WordCount &&
                           IsCode(counted.GrammarCode, 'n') &&
                           grammar::IsOneOf(counted.ClassCode, {"1", "2", "3", "4"});
  if (!grammar::IsOneOf(subject.ClassCode, {"1", "2", "3", "4"}) && !countedNoun) return;
  const char classChar = countedNoun && !grammar::IsOneOf(subject.ClassCode, {"1", "2", "3", "4"})
                             ? counted.ClassCode[1]
                             : subject.ClassCode[1];

  const TReading& r = VerbReadingOf(c);
  const std::int16_t a = c.VerbWord;
  if (IsModalVerb(c)) {
    // 3.
    WritePair(c, PastOr(c, '3'), classChar);
  } else if (c.VerbFormCodes[1] == 1) {
    // 4.
    WritePair(c, '1', '1');
  } else if (r.Parts[c.VerbPart].Text == "be" &&
             (r.Form == "zijn" || r.Form == "er zijn" || r.Form.StartsWith("zijn ")) && c.DutchForm != "waren") {
    WritePair(c, '1', '2');
  } else {
    char p = classChar;
    const bool imperative = FormAt(a - 1) == "," && FormAt(WordCount) == "!";
    // "Er waren veel mensen": a sentence that opens with "er" and its verb is
    // no imperative.
    const bool erFirst = r.Form.StartsWith("er ");
    if ((a == 1 && !erFirst) || imperative) {
      p = '0';
    } else if (c.DutchForm == "waren" || c.DutchForm == "er waren") {
      p = '2';
    }
    WritePair(c, '0', p);
  }
  // 5.
  c.SubjectFound = true;
}

}  // namespace

// "Indien u testing wilt gebruiken, verander dan het derde veld": the bare
// stem right after the comma of an opening condition is the instruction it
// leads to, and the noun phrase after it its object. A stem that is also the
// third person ("sluit", "zet") is one only with "dan" after it.
bool InstructionAfterOpeningCondition(const AgreementContext& c) {
  const std::int16_t a = c.VerbWord;
  if (a <= 3 || a >= WordCount || FormAt(a - 1) != "," || FormAt(WordCount) == "?") return false;
  if (!OpensDutchCondition(FormAt(1).view())) return false;
  const TTranslationPart& verb = VerbReadingOf(c).Parts[c.VerbPart];
  if (IsModalVerb(c) || verb.SemanticNumber != 0 || !(c.VerbFormCodes[1] == 0 || c.VerbFormCodes[1] == 1)) {
    return false;
  }
  // (The form of a verb with its particle, "wacht op", is read by its verb.)
  const std::string_view form = FormAt(a).view().substr(0, FormAt(a).view().find(' '));
  if (form.ends_with("en") || IsOneOf(form, {"is", "was", "heb", "had", "ben", "word", "werd", "laat", "kan", "kun",
                                             "zal", "wil", "mag", "ga"})) {
    return false;
  }
  // "houd u dan bij stable", "wendt u zich": the polite "u" is left to the
  // pronoun rules.
  const std::int16_t next =
      FormAt(a + 1) == "dan" ? static_cast<std::int16_t>(a + 2) : static_cast<std::int16_t>(a + 1);
  if (IsOneOf(FormAt(next).view(), {"u", "je", "jij", "ik", "we", "wij", "hij", "zij"})) return false;
  // "werkt het dan": a stem that is also the third person takes "het" or
  // "ze" alone after it for its subject; before a noun "het" is an article.
  const bool pronounAlone = IsOneOf(FormAt(next).view(), {"het", "ze"}) && next < WordCount &&
                            !IsCode(PartAt(static_cast<std::int16_t>(next + 1), 1).GrammarCode, 'n') &&
                            !IsCode(PartAt(static_cast<std::int16_t>(next + 1), 1).GrammarCode, 'a');
  if (form.ends_with("t") && pronounAlone) return false;
  return FormAt(a + 1) == "dan" || !form.ends_with("t");
}

void PronounSubjectRules(AgreementContext& c) {
  // 1.
  Str255 plain;
  GetPlainFirstWord(c.SubjectWord, plain);
  c.SubjectText = plain;
  c.WalkWord = c.SubjectWord;
  c.WalkPart = c.SubjectPart;
  // 2, 3.
  if (!SubjectPronounRules(c)) NounSubjectRule(c);
  // 4.
  SettleSubjectNounPhrase(c.SubjectWord, c.SubjectPart);
}

}  // namespace zr
