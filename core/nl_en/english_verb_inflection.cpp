#include "core/nl_en/english_verb_inflection.h"

#include <initializer_list>

#include "core/dictionary/data_tables.h"
#include "core/base/range_error.h"
#include "core/model/clause_word_tests.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/english_morphology.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/reading_tests.h"
#include "core/model/reflexives.h"
#include "core/model/subject_tests.h"
#include "core/model/word_edits.h"

namespace zr {

using grammar::CheckPartNumber;
using grammar::IsCode;

namespace {

void CheckWordNumber(long a) {
  if (a < 1 || a > kMaxWords) ThrowRangeError("word number", a, 1, kMaxWords);
}

void CheckFormSelector(long selector) {
  if (selector < 1 || selector > 3) ThrowRangeError("form selector", selector, 1, 3);
}

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> words) {
  return IsListedText(std::string_view(s), words);
}

bool IsVerbOrParticiple(const TTranslationPart& part) {
  return IsCode(part.GrammarCode, 'v') || IsCode(part.GrammarCode, 'r');
}

// A pair that no rule has written yet: two blanks, or the zeroed storage of
// a part that was never given pairs.
bool IsUnsetPair(const TTensePair& pair) {
  return (pair.Tense == ' ' && pair.Person == ' ') || (pair.Tense == 0 && pair.Person == 0);
}

// ---- InflectEnglishVerb's steps ----------------------------------------------

// The particles of English phrasal verbs: a translation that ends in one is
// inflected on the verb before it (*give up* -> *gave up*).
bool IsTrailingParticle(std::int16_t a, const TTranslationPart& part) {
  return PartTextIsOneOf(
      a, part.Text.view(),
      {"on", "to", "for", "from", "together", "of", "up", "off", "by", "at", "under", "with", "in", "away"});
}

// Step 1: the part that carries the verb, or 0 when the reading has no such
// part (no part filled, or more than a reading holds).
int ChooseTargetPart(std::int16_t a, const TReading& r, std::int16_t k) {
  Str255 s = GetPartText(a, r.Parts[k]);
  if (k > 1 && PartTextIs(a, r.Parts[1].Text.view(), "be")) s = "be";

  int n = r.PartsFound;
  // "be" and "have" are inflected in part 1 ("had been"); "er zijn", "er
  // is", "er was" and "er waren" translate as "there" + "be", whose verb is
  // the last part.
  if ((s == "be" || s == "have" || k == 1) && !r.Form.StartsWith("er ")) n = 1;

  int f = n;
  if (n > 1 && n <= kMaxParts && IsTrailingParticle(a, r.Parts[n])) f = n - 1;
  if (f < 1 || f > kMaxParts) return 0;
  return f;
}

// Step 2: the forms of "be". Returns false when the pair names no form.
bool FormOfBe(const TReading& r, std::int16_t formSelector, std::int16_t k, int f, char T, char P, Str255& result) {
  switch (T) {
    case '0':
      if (r.Form == "zijn") {
        result = "be";
      } else if (formSelector == 2) {
        if (P == '2' && r.Form == "zijn er") {
          result = "there were";
        } else {
          result = P == '2' ? "were" : "was";
        }
      } else {
        // The participle of a "be" in part 1 of a longer translation stands
        // after the auxiliary it needs.
        result = (k > 1 && f == 1) ? "had been" : "been";
      }
      return true;
    case '1': result = P == '1' ? "am" : "are"; return true;
    case '2': result = "are"; return true;
    case '3':
      // Persons "1", "3" and "4" are all third person singular: "he", "she"
      // and "it" (a masculine, feminine or neuter noun) all take "is".
      result = (P == '1' || P == '3' || P == '4') ? "is" : "are";
      return true;
    default: return false;
  }
}

// Step 3: the third person singular present takes -s, except on the English
// modals, which have no -s form, and on a text that is already "is".
bool IsThirdPersonSingular(char T, char P) { return T == '3' && (P == '1' || P == '3' || P == '4'); }

bool TakesThirdPersonS(std::string_view s) {
  return !IsOneOf(s, {"will", "can", "must", "may", "shall", "ought", "should", "would", "could", "is"});
}

// Step 4: a past form is wanted for a past pair ("would" is already one), and
// always for an auxiliary or modal part.
bool WantsPastForm(const TTranslationPart& part, char T, char P, std::string_view s) {
  return (T == '0' && P != '0' && s != "would") || IsCode(part.GrammarCode, 'w');
}

// Step 5.2: the form from the irregular-forms table. Returns false when t is
// not in the table (or is "lay" or "lie", whose table records belong to
// "lie" in its other sense); a table verb without the form wanted leaves the
// result empty.
bool IrregularPastForm(std::string_view t, std::int16_t formSelector, Str255& result) {
  if (t == "lay" || t == "lie") return false;
  const std::uint16_t i = FindIrregularForm(t);
  if (i == 0 || i > IrregularFormCount || i > kMaxIrregularForms) return false;
  const std::uint16_t j = IrregularForms[i].FormSlots[formSelector];
  // A slot naming no record of the table is no form.
  if (j != 0 && j <= IrregularFormCount && j <= kMaxIrregularForms) result = IrregularForms[j].Text();
  return true;
}

// Step 5.3: verbs the table does not hold or whose regular form the -ed
// builder spells wrong (it doubles by spelling alone: "gather", "threaten";
// it leaves "refer", "prefer" undoubled). First value for the simple past,
// second for any other selector; one value for both.
struct TPastFormRow {
  std::string_view Verb;
  std::string_view SimplePast;
  std::string_view Participle;
};

constexpr TPastFormRow kPastFormList[] = {
    {"must", "had to", "had to"},
    {"should", "had to", "had to"},
    {"ought", "had", "had"},
    {"shall", "should", "should"},
    {"will", "would", "would"},
    {"drink", "drank", "drunk"},
    {"shed", "shed", "shed"},
    {"undergo", "underwent", "undergone"},
    {"overthrow", "overthrew", "overthrown"},
    {"upbuild", "upbuilt", "upbuilt"},
    {"flee", "fled", "fled"},
    {"overtake", "overtook", "overtaken"},
    {"undertake", "undertook", "undertaken"},
    {"stir", "stirred", "stirred"},
    {"incur", "incurred", "incurred"},
    {"refer", "referred", "referred"},
    {"transfer", "transferred", "transferred"},
    {"prefer", "preferred", "preferred"},
    {"concur", "concurred", "concurred"},
    {"feed", "fed", "fed"},
    {"gather", "gathered", "gathered"},
    {"withhold", "withheld", "withheld"},
    {"foretell", "foretold", "foretold"},
    {"kidnap", "kidnapped", "kidnapped"},
    {"lay", "laid", "laid"},
    {"lie", "lied", "lied"},
    {"threaten", "threatened", "threatened"},
};

bool ListedPastForm(std::string_view t, std::int16_t formSelector, Str255& result) {
  for (const TPastFormRow& row : kPastFormList) {
    if (row.Verb == t) {
      result = formSelector == 2 ? row.SimplePast : row.Participle;
      return true;
    }
  }
  return false;
}

// Step 5.3b: "lie" in the sense of lying down or being somewhere ("liggen",
// whose stem shows as the key "ligg", "lig" or "lag"; "zich bevinden", keys
// "bevind" and "bevond") is strong: "lay", "lain". The list above keeps
// "lied" for the other "lie".
bool PostureLieForm(const TReading& r, std::string_view t, std::int16_t formSelector, Str255& result) {
  if (t != "lie") return false;
  // (An idiom's reading may carry the typed form as its lemma: "bevonden".)
  const std::string_view lemma = r.Lemma.view();
  if (!IsOneOf(lemma, {"ligg", "lig", "lag"}) && !lemma.starts_with("bevind") && !lemma.starts_with("bevond")) {
    return false;
  }
  result = formSelector == 2 ? "lay" : "lain";
  return true;
}

// Step 5.4: a regular verb.
void RegularPastForm(std::int16_t a, const TReading& r, std::int16_t k, int f, Str255 t, Str255& result) {
  // A participle the analyser already gave its -ed stays as it is; a verb
  // whose own dictionary form ends in "eed" (exceed, proceed) still takes one.
  if (r.Parts[k].ParticipleKind() == 'G' && t.EndsWith("ed")) {
    Str255 d = GetPartText(a, r.Parts[f].DictionaryText.view());
    if (d.StartsWith("-")) d.Delete(1, 1);
    if (!(t.EndsWith("eed") && d == t)) return;
  }
  if (t.EndsWith("s")) {
    // The text already carries a present-tense ending (*walks*): build the
    // past from the verb as the dictionary gave it. A dictionary text of its
    // own is needed for that; without one the text is all there is. Its
    // leading hyphen goes like the text's, so that only one is put back.
    Str255 d = GetPartText(a, r.Parts[f].DictionaryText.view());
    if (d.StartsWith("-")) d.Delete(1, 1);
    if (!d.Empty()) t = d;
  }
  result = MakeEdForm(t.view());
}

// Step 5: the simple past or participle of s.
void PastForm(std::int16_t a, const TReading& r, std::int16_t formSelector, std::int16_t k, int f, const Str255& s,
              Str255& result) {
  const bool hyphen = s.StartsWith("-");
  Str255 t = s;
  if (hyphen) t.Delete(1, 1);
  // "non-write" (from "niet-geschreven"): the verb after "non-" is inflected.
  const bool non = t.Length() > 4 && t.StartsWith("non-");
  if (non) t.Delete(1, 4);

  if (!IrregularPastForm(t.view(), formSelector, result) && !PostureLieForm(r, t.view(), formSelector, result) &&
      !ListedPastForm(t.view(), formSelector, result)) {
    RegularPastForm(a, r, k, f, t, result);
  }
  if (non && !result.Empty()) result = "non-" + result;
  if (hyphen && !result.Empty()) result = "-" + result;
}

}  // namespace

// ---- InflectEnglishVerb -------------------------------------------------------

void InflectEnglishVerb(std::int16_t a, std::int16_t formSelector, TReading* r, std::int16_t k) {
  CheckWordNumber(a);
  CheckFormSelector(formSelector);
  CheckPartNumber(k);
  if (r == nullptr) return;

  const TTranslationPart& verb = r->Parts[k];
  const char T = verb.TensePairs[1].Tense;
  const char P = verb.TensePairs[1].Person;

  // 1. The target part f and its text s.
  const int f = ChooseTargetPart(a, *r, k);
  if (f == 0) return;
  const Str255 s = GetPartText(a, r->Parts[f]);
  Str255 result;

  if (s == "be" && !(T == '0' && P == '0')) {
    // 2. Forms of "be".
    if (!FormOfBe(*r, formSelector, k, f, T, P, result)) return;
  } else if (s.StartsWith("be ") && !(T == '0' && P == '0')) {
    // A group that begins with "be" ("be going to", "be able to") agrees
    // through its "be": "they are going to", "I am able to".
    if (!FormOfBe(*r, formSelector, k, f, T, P, result)) return;
    result += s.view().substr(2);
  } else if (IsThirdPersonSingular(T, P) && !IsCode(verb.GrammarCode, 'w') && TakesThirdPersonS(s.view())) {
    // 3. Third person singular ("have" gives "has"). A verb that a group
    // joined to the same finite verb has inflected already ("wil lezen en
    // schrijven") keeps its form: "wants", never "wantses".
    Str255 d = GetPartText(a, r->Parts[f].DictionaryText.view());
    if (d.StartsWith("-")) d.Delete(1, 1);
    const bool hyphen = s.StartsWith("-");
    Str255 bare = s;
    if (hyphen) bare.Delete(1, 1);
    if (!d.Empty() && bare != d && bare == MakeSForm(d.view())) return;
    result = MakeSForm(s.view());
  } else if (WantsPastForm(verb, T, P, s.view())) {
    // 4 and 5. The past form the selector asks for.
    PastForm(a, *r, formSelector, k, f, s, result);
  } else {
    return;
  }

  // 6. The tense pairs stay as they are.
  if (!result.Empty()) SetPartText(a, static_cast<std::int16_t>(f), *r, result.view());
}

// ---- InheritTenseAndPerson ------------------------------------------------------

void InheritTenseAndPerson(std::int16_t a, std::int16_t k, std::int16_t b, std::int16_t c) {
  CheckWordNumber(a);
  CheckPartNumber(k);
  CheckWordNumber(b);
  CheckPartNumber(c);
  for (TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    // Read afresh for every reading: b may be a itself.
    const TTensePair source = PartAt(b, c).TensePairs[1];
    TTranslationPart& part = r->Parts[k];
    part.TensePairs[1] = source;
    // A pair written into an unused slot must be counted, or the pair tests
    // and filters that run later never see the tense it carries.
    const bool unset = (source.Tense == ' ' || source.Tense == 0) && (source.Person == ' ' || source.Person == 0);
    if (part.TensePairCount == 0 && !unset) part.TensePairCount = 1;
    InflectEnglishVerb(a, 2, r, k);
  }
}

// ---- SetVerbTranslation -----------------------------------------------------------

void SetVerbTranslation(std::int16_t a, std::string_view text) {
  CheckWordNumber(a);
  KeepFirstReading(a);
  TReading* r = FirstReadingOf(a);
  if (r == nullptr) return;
  r->Parts[1].GrammarCode = "v";
  for (int j = 2; j <= r->PartsAllocated && j <= kMaxParts; ++j) {
    r->Parts[j].Text = "*";
    r->Parts[j].GrammarCode = "d";
  }
  SetPartText(a, 1, *r, text);
}

// ---- ResolveVerbOrParticiple ----------------------------------------------------

namespace {

// The number of the first allocated part of r that is a verb or participle
// (with the reflexive mark when `reflexive`), or 0.
int FirstVerbPart(const TReading& r, bool reflexiveOnly) {
  for (int j = 1; j <= r.PartsAllocated && j <= kMaxParts; ++j) {
    const TTranslationPart& part = r.Parts[j];
    if (IsVerbOrParticiple(part) && (!reflexiveOnly || part.ReflexiveMark() == 's')) return j;
  }
  return 0;
}

}  // namespace

void ResolveVerbOrParticiple(std::int16_t a, std::int16_t /*unused*/) {
  CheckWordNumber(a);
  // 1. Only a word with a reflexive verb reading has anything to settle.
  if (!HasReflexiveVerbPart(a)) return;

  // 2. The first reflexive verb part of the first reading that has one.
  TReading* r = FirstReadingOf(a);
  int b = 0;
  for (; r != nullptr; r = r->Next) {
    b = FirstVerbPart(*r, true);
    if (b != 0) break;
  }
  if (r == nullptr) return;

  // 3. A reflexive pronoun after the verb ("hij wast zich"), else before it
  // ("als hij zich wast").
  const auto word = static_cast<std::uint8_t>(a);
  const auto part = static_cast<std::uint8_t>(b);
  std::uint8_t status = 0;
  FindWordThrough(word, part, *r, NextPosition, status);
  if (status == 0) FindWordThrough(word, part, *r, PrevPosition, status);

  TReading* walk = FirstReadingOf(a);
  if (status == 1) {
    // 4. The pronoun belongs to the verb: the plain verb readings go.
    while (walk != nullptr) {
      const int j = FirstVerbPart(*walk, false);
      if (j != 0 && walk->Parts[j].ReflexiveMark() != 's') {
        DeleteReading(a, walk);
      } else {
        walk = walk->Next;
      }
    }
  } else {
    // 5. No pronoun for it: the reflexive readings go.
    while (walk != nullptr) {
      if (FirstVerbPart(*walk, true) != 0) {
        DeleteReading(a, walk);
      } else {
        walk = walk->Next;
      }
    }
  }
}

// ---- MakeFutureForm -------------------------------------------------------------

void MakeFutureForm(std::int16_t v, std::uint8_t& subject, std::uint8_t& flag, std::uint8_t /*unusedByte*/,
                    TReading*& reading, std::int16_t p, std::int16_t pairIndex, std::int16_t w, std::int16_t q) {
  CheckWordNumber(v);
  CheckWordNumber(w);
  CheckPartNumber(p);
  CheckPartNumber(q);

  // 1. The main verb becomes an infinitive: one more pair, "00".
  if (reading != nullptr) {
    TTranslationPart& verb = reading->Parts[p];
    // The count saturates instead of wrapping to 0.
    if (verb.TensePairCount < 255) ++verb.TensePairCount;
    if (pairIndex <= kMaxTensePairs) verb.TensePairs[pairIndex].Set('0', '0');
  }

  // 2. A modal, or a verb taking a bare infinitive, governs the main verb.
  const TReading& aux = ReadingAt(w);
  const bool modal = aux.Parts[q].AuxiliaryKind() == 'm';
  const bool bareInfinitive = IsBareInfinitiveVerb(w);
  if ((modal || bareInfinitive) && reading != nullptr) reading->Role = "m";

  // 3. Only "zullen" and "gaan" (in its present forms) make a future;
  // "behoeven" and the other verbs with a bare infinitive do not.
  const bool futureGaan = aux.Lemma == "ga" && aux.FormCodes[1] <= 2;
  if (modal || aux.Lemma == "behoev" || (bareInfinitive && !futureGaan)) return;

  // 4. The participle kind "f" marks a verb made future.
  if (reading != nullptr) reading->Parts[p].FeatureChars[3] = 'f';

  // 5.
  BuildFutureAuxiliary(reading, subject, flag, v, p, w, q);
}

// ---- BuildFutureAuxiliary ---------------------------------------------------------

namespace {

// Step 3: every reading of v is the infinitive; a reading that reads the
// Dutch word as a past form (form code 3 or 4) cannot follow the auxiliary.
void MakeInfinitiveReadings(std::int16_t v) {
  TReading* r = FirstReadingOf(v);
  while (r != nullptr) {
    for (int j = 1; j <= r->PartsAllocated && j <= kMaxParts; ++j) {
      const ShortString<2>& code = r->Parts[j].GrammarCode;
      if (IsCode(code, 'v') || IsCode(code, 'w')) {
        r->Parts[j].TensePairs[1].Set('0', '0');
        break;
      }
    }
    if (r->Form == "sein") {
      r->Parts[1].Text = "";
      r->Parts[1].GrammarCode = "d";
    }
    if (r->FormCodes[1] == 3 || r->FormCodes[1] == 4) {
      DeleteReading(v, r);
    } else {
      r = r->Next;
    }
  }
}

// Step 5: "gaan" agrees with its subject, whose pronoun class its pair 1
// carries: "1", "3", "4" he, she, it; "5" I.
std::string_view FutureAuxiliaryText(const TReading& aux) {
  if (aux.Lemma != "ga") return "will";
  const char person = aux.Parts[1].TensePairs[1].Person;
  if (person == '1' || person == '3' || person == '4') return "is going to";
  if (person == '5') return "am going to";
  return "are going to";
}

// Step 7: the infinitive goes next to its auxiliary.
void PlaceInfinitive(std::uint8_t subject, std::int16_t v, std::int16_t w) {
  if (FormAt(WordCount) == "?") {
    // "Zal hij het boek lezen?": after the subject, which follows the
    // auxiliary. Without a known subject there is no place to go to: the
    // front of the sentence is not one.
    if (subject != 0 && v > w + 1 && v > subject + 1) MoveWordAfter(subject, v);
    return;
  }
  if (v <= w + 1) return;
  if (FormAt(w + 1) == "geen" || FormAt(w + 1) == "niet") {
    if (v > w + 2) MoveWordAfter(static_cast<std::int16_t>(w + 1), v);
  } else {
    MoveWordAfter(w, v);
  }
}

}  // namespace

void BuildFutureAuxiliary(TReading*& reading, std::uint8_t& subject, std::uint8_t& /*flag*/, std::int16_t v,
                          std::int16_t /*p*/, std::int16_t w, std::int16_t q) {
  CheckWordNumber(v);
  CheckWordNumber(w);
  CheckPartNumber(q);

  // 1. The auxiliary keeps its auxiliary readings.
  TReading* r = FirstReadingOf(w);
  if (r != nullptr && r->Next != nullptr) {
    while (r != nullptr) {
      if (q <= r->PartsAllocated && r->Parts[q].AuxiliaryKind() == 0) {
        DeleteReading(w, r);
      } else {
        r = r->Next;
      }
    }
  }

  // 2. A "zullen" that no agreement rule has reached yet.
  const TReading* aux = FirstReadingOf(w);
  if (aux != nullptr && IsUnsetPair(aux->Parts[q].TensePairs[1])) SetZullenTensePair(w);

  // 3.
  MakeInfinitiveReadings(v);

  // 4.
  reading = FirstReadingOf(v);
  KeepFirstReading(w);

  // 5 and 6. The auxiliary's English text; its further parts are written as
  // nothing.
  TReading* auxiliary = FirstReadingOf(w);
  if (auxiliary != nullptr) {
    SetPartText(w, 1, *auxiliary, FutureAuxiliaryText(*auxiliary));
    for (int j = 2; j <= auxiliary->PartsAllocated && j <= kMaxParts; ++j) auxiliary->Parts[j].Text = "*";
  }

  // 7.
  PlaceInfinitive(subject, v, w);
}

// ---- SetZullenTensePair -------------------------------------------------------------

namespace {

// The walk back from "zullen" stops at its subject: a subject pronoun, or a
// plural noun at the walk position.
bool IsZullenSubject(std::int16_t word, std::int16_t part) {
  if (IsDutchSubjectPronoun(word)) return true;
  const TTranslationPart& p = PartAt(word, part);
  return IsCode(p.GrammarCode, 'n') && p.TensePairs[1].Tense == '1' && p.ClassCode == '2';
}

}  // namespace

void SetZullenTensePair(std::int16_t w) {
  CheckWordNumber(w);
  TReading* aux = FirstReadingOf(w);
  if (aux == nullptr) return;
  Str255 t;
  GetPlainFirstWord(w, t);
  TTensePair& pair = aux->Parts[1].TensePairs[1];

  if (t == "zal") {
    pair.Set('1', '1');
  } else if (t == "zult") {
    pair.Set('2', '1');
  } else if (t == "zullen") {
    std::int16_t word = w;
    std::int16_t part = 1;
    std::int16_t status = kStepMoved;
    PrevPosition(word, part, status);
    while (status != kStepAtEdge && !IsZullenSubject(word, part)) PrevPosition(word, part, status);
    const bool we = status != kStepAtEdge && (LemmaAt(word) == "wij" || LemmaAt(word) == "we");
    pair.Set(we ? '2' : '3', '2');
  }
}

}  // namespace zr
