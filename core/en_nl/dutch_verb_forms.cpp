#include "core/en_nl/dutch_verb_forms.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/dictionary/inflection_tables.h"
#include "core/model/english_morphology.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_tests.h"
#include "core/model/sentence_passes.h"
#include "core/model/word_edits.h"

namespace zr {

using grammar::CheckPartNumber;
using grammar::IsCode;
using grammar::IsOneOf;

namespace {

constexpr std::size_t kParticleLength = 10;

bool IsFirstReadingOf(const TReading& reading, std::int16_t word) { return FirstReadingOf(word) == &reading; }

// The separable particle of the part: the text of its particle slot, at
// most 10 characters; empty when the part names none. A particle written
// apart from its verb ends in a blank ("nodig "), so that prefixed to a verb
// form it stays a word of its own ("nodig hebt").
ShortString<kParticleLength> ParticleTextOf(const TTranslationPart& part) {
  if (part.ParticleNumber < 1 || part.ParticleNumber > 254) return {};
  return ParticleSlotText(part.ParticleNumber).view().substr(0, kParticleLength);
}

// The particle as a word of its own: without the blank of one written apart.
std::string_view ParticleWord(std::string_view particle) {
  return particle.ends_with(' ') ? particle.substr(0, particle.size() - 1) : particle;
}

std::uint8_t EndingField(const TTranslationPart& part) { return static_cast<std::uint8_t>(part.FeatureChars[4]); }

// An infinitive class whose last consonant doubles ("stop" "stoppen").
bool IsDoublingClass(const ShortString<2>& entryCode1) { return entryCode1 >= "11" && entryCode1 <= "22"; }

// The first word of a form that may hold several.
std::string_view FirstWordOf(const ShortString<40>& form) {
  const std::size_t blank = form.Pos(" ");
  return blank == 0 ? form.view() : form.view().substr(0, blank - 1);
}

// A linked auxiliary word the rules may act on: a word of the sentence with
// a reading, and not the verb's own word.
bool IsLinkedWord(std::int16_t a, std::int16_t word) { return a != word && FirstReadingOf(a) != nullptr; }

bool IsModalAt(long x) {
  return IsWordInSentence(x) && IsCode(GrammarCodeAt(x, 1), 'v') && PartAt(x, 1).AuxiliaryKind() == 'm';
}

// The present form of "u" where it differs from the third person: "u
// bent", "u hebt", "u kunt", "u zult", "u wilt"; any other form as it is.
std::string_view PoliteForm(std::string_view third) {
  if (!VerbGroupState.PoliteSubject) return third;
  if (third == "is") return "bent";
  if (third == "heeft") return "hebt";
  if (third == "kan") return "kunt";
  if (third == "zal") return "zult";
  if (third == "wil") return "wilt";
  return third;
}

void MakePolite(std::int16_t word, std::int16_t part, TReading& reading) {
  const Str255 t = GetPartText(word, reading.Parts[part]);
  const std::string_view polite = PoliteForm(t.view());
  if (polite != t.view()) SetPartText(word, part, reading, polite);
}

Str255 Joined(std::initializer_list<std::string_view> pieces) {
  Str255 s;
  for (std::string_view piece : pieces) s += piece;
  return s;
}

// ---- The particle ------------------------------------------------------------

// The English infinitive marker "to" (grammar code "1").
bool IsInfinitiveTo(long x) { return IsWordInSentence(x) && FormAt(x) == "to" && IsCode(GrammarCodeAt(x, 1), '1'); }

// SharedInfinitiveTo (dutch_verb_forms.h).
std::int16_t SharedTo(std::int16_t word) {
  if (word < 4 || word >= WordCount || !IsOneOf(FormAt(word - 1), {"and", "or"}) || FormAt(word) != LemmaAt(word) ||
      !IsCode(GrammarCodeAt(word, 1), 'v')) {
    return 0;
  }
  // The verb of the opening instruction again is a second instruction:
  // "Click once to show all rows and click again to hide them".
  if (LemmaAt(word) == LemmaAt(1)) return 0;
  // Back over the first infinitive's object to its verb: no punctuation,
  // clause word or other verb between.
  for (auto x = static_cast<std::int16_t>(word - 2); x >= 2 && x >= word - 9; --x) {
    const auto& f = FormAt(x);
    if (IsOneOf(f, {",", ";", ":", "(", ")", "and", "or", "that", "which", "who"}) ||
        IsCode(GrammarCodeAt(x, 1), '2') || IsCode(GrammarCodeAt(x, 1), 'w')) {
      return 0;
    }
    if (!IsCode(GrammarCodeAt(x, 1), 'v')) continue;
    // The first verb with an object of its own: "to install or upgrade a
    // package" shares one, which these rules do not write.
    if (x == word - 2) return 0;
    if (IsInfinitiveTo(x - 1)) return static_cast<std::int16_t>(x - 1);
    if (x > 2 && ReadingAt(x - 1).PartsUsed == 1 && IsCode(GrammarCodeAt(x - 1, 1), 'd') && IsInfinitiveTo(x - 2)) {
      return static_cast<std::int16_t>(x - 2);
    }
    return 0;
  }
  return 0;
}

// The "to" of an infinitive right before the word, or before one adverb
// ("to tidy", "to quickly tidy"); 0 when there is none.
std::int16_t InfinitiveToBefore(std::int16_t word) {
  if (word > 1 && IsInfinitiveTo(word - 1)) return static_cast<std::int16_t>(word - 1);
  if (word > 2 && ReadingAt(word - 1).PartsUsed == 1 && IsCode(GrammarCodeAt(word - 1, 1), 'd') &&
      IsInfinitiveTo(word - 2)) {
    return static_cast<std::int16_t>(word - 2);
  }
  return SharedTo(word);
}

// The Dutch "te" takes the place of "to", which is written as nothing.
void EmptyToWord(std::int16_t to) {
  KeepFirstReading(to);
  if (TReading* r = FirstReadingOf(to)) r->Parts[1].Text = "*";
}

// An infinitive with a particle: "op te ruimen" after an infinitive marker,
// else the particle joined to the verb ("opruimen").
void ParticleBeforeInfinitive(std::int16_t word, std::string_view particle, Str255& text) {
  if (word > 1 && FormAt(word - 1) != "to" && IsCode(GrammarCodeAt(word - 1, 1), '1')) {
    text = Joined({ParticleWord(particle), " te ", text.view()});
    return;
  }
  if (const std::int16_t to = InfinitiveToBefore(word)) {
    EmptyToWord(to);
    // After "want" the bare infinitive keeps its particle joined, as after
    // a modal: "wilt u doorgaan?", not "door te gaan".
    if (BareInfinitiveAfterTo(to)) {
      text.Insert(particle, 1);
    } else {
      text = Joined({ParticleWord(particle), " te ", text.view()});
    }
    return;
  }
  text.Insert(particle, 1);
}

// ---- Mode "4 " steps ---------------------------------------------------------

// Step 1: the infinitive.
void BuildInfinitive(TReading& reading, std::int16_t word, std::int16_t part, PendingEndingText& ending) {
  TTranslationPart& p = reading.Parts[part];
  InfinitiveEnding(p, ending);
  Str255 t = GetPartText(word, p);

  const bool gerund = IsCode(p.ClassCode, '1') && FirstWordOf(reading.Form).ends_with("ing") && p.LinkedWord == 0;
  if (IsGerundClauseVerb(word) && p.LinkedWord == 0) {
    // "door op q te drukken", "zonder het te legen", "door het op te ruimen".
    const ShortString<kParticleLength> particle = ParticleTextOf(p);
    t = particle.Empty() ? Joined({"te ", t.view()}) : Joined({ParticleWord(particle.view()), " te ", t.view()});
    VerbGroupBuilt = 1;
  } else if ((gerund && IsGerundHeading(word)) || (p.LinkedWord == 0 && IsImperativeLabel(word))) {
    // A heading's gerund is the bare infinitive, which closes its phrase,
    // with a separable particle joined: "Een account uitschakelen"; so is
    // a label's verb ("Locatie invoeren").
    t.Insert(ParticleTextOf(p).view(), 1);
    VerbGroupBuilt = 1;
  } else if (gerund) {
    // An English gerund is a Dutch infinitive used as a noun, with "het":
    // "het lopen", and with a separable particle "het opruimen".
    const ShortString<kParticleLength> particle = ParticleTextOf(p);
    TReading* theWord = word > 1 && FormAt(word - 1) == "the" ? FirstReadingOf(word - 1) : nullptr;
    if (theWord != nullptr) {
      SetPartText(static_cast<std::int16_t>(word - 1), 1, *theWord, "het");
      t.Insert(particle.view(), 1);
    } else {
      t = Joined({"het ", particle.view(), t.view()});
    }
  } else {
    PlaceParticle(word, part, reading, t);
  }

  if (p.ReflexiveMark() == 's') {
    // "zich te wassen": the Dutch "te" goes after the reflexive pronoun, so
    // the word that reads "te" before the verb is written as nothing, unless
    // another reading of the verb still needs it.
    TReading* before = word > 1 ? FirstReadingOf(word - 1) : nullptr;
    TTranslationPart* last = nullptr;
    if (before != nullptr) {
      const int k = before->PartsUsed > 1 ? before->PartsUsed : 1;
      last = &before->Parts[k];
    }
    if (last != nullptr && GetPartText(static_cast<std::int16_t>(word - 1), *last) == "te") {
      if (AllReadingsVerbWithFeatureS(word, part) || IsFirstReadingOf(reading, word)) last->Text = "*";
      t.Insert("zich te ", 1);
    } else {
      t.Insert("zich ", 1);
    }
  }
  SetPartText(word, part, reading, t);

  // The infinitive goes to the end of its clause after an absorbed
  // auxiliary, after "to" and after "have to" or "need to".
  if (p.LinkedWord != 0 || (word > 1 && (FormAt(word - 1) == "to" || IsMoetenPhrase(LemmaAt(word - 1).view()))) ||
      (word > 2 && IsCode(GrammarCodeAt(word - 1, 1), 'd') && FormAt(word - 2) == "to") ||
      SharedTo(word) != 0) {
    VerbGroupBuilt = 1;
  }
}

// Step 2: a stem in "-uer" is spelt "-ueer" outside the plural, where its
// long vowel stands in a closed syllable. An entry with a stem change of its
// own ("evaluer" with the change e > ee) gets its long vowel from there:
// doubling it here too wrote "evalueeer".
void SpellLongUe(TReading& reading, std::int16_t word, std::int16_t part, std::int16_t code) {
  Str255 t = GetPartText(word, reading.Parts[part]);
  if (!t.EndsWith("uer") || code == 2 || code == 9 || code == 10 || code == 11) return;
  unsigned position = 0;
  unsigned record = 0;
  if (DecodeEntryCode2(reading.Parts[part].EntryCode2, position, record) && position >= 1) return;
  t.SetLength(t.Length() - 3);
  t += "ueer";
  SetPartText(word, part, reading, t);
}

bool IsPresentTenseCall(const TTranslationPart& p, std::int16_t code) {
  const bool presentClass =
      IsCode(p.ClassCode, '0') || IsCode(p.ClassCode, '1') || (IsCode(p.ClassCode, ' ') && code == 3);
  const bool presentCode = code == 2 || code == 3 || (code >= 8 && code <= 11);
  return presentClass && presentCode;
}

// Step 3, a future with "will" or "shall": Dutch "zal" / "zullen" and the
// infinitive.
void BuildFuture(TReading& reading, std::int16_t word, std::int16_t part, std::int16_t code,
                 PendingEndingText& ending) {
  TTranslationPart& p = reading.Parts[part];
  Str255 t = GetPartText(word, p);
  // The infinitive's own ending where its class names one ("gaan",
  // "stoppen"); otherwise "-en", or "-n" after an "e".
  if (p.EntryCode1 == "02" || IsDoublingClass(p.EntryCode1)) {
    InfinitiveEnding(p, ending);
  } else {
    ending = t.EndsWith("e") ? "n" : "en";
  }
  PlaceParticle(word, part, reading, t);
  SetPartText(word, part, reading, t);
  if (p.LinkedWord != 0 && IsFirstReadingOf(reading, word)) VerbGroupBuilt = 1;

  const std::int16_t a = p.LinkedWord;
  if (!IsLinkedWord(a, word)) return;
  const ShortString<40>& form = FormAt(a);
  if (IsOneOf(form, {"will", "will not", "shall", "shall not", "will be", "will not be", "will have", "will not have",
                     "will have been", "will not have been"})) {
    FirstReadingOf(a)->Parts[1].Text = code == 3 || code == 8 ? PoliteForm("zal") : "zullen";
  }
  if (form.Pos("not") != 0) {
    TTranslationPart& first = reading.Parts[1];
    first.Text = Joined({"niet ", first.Text.view()});
  }
}

// The auxiliary word aux of a perfect already built whose participle takes
// "zijn": the auxiliary may be formed after its participle (when a phrase
// stands between them), and must then not fall back to "heeft".
bool PerfectTakesZijn(std::int16_t aux) {
  for (std::int16_t w = 1; w < WordCount; ++w) {
    const TReading* r = w == aux ? nullptr : FirstReadingOf(w);
    if (r == nullptr || r->Role != "w") continue;
    for (int k = 1; k <= r->PartsAllocated; ++k) {
      const TTranslationPart& q = r->Parts[k];
      if (q.LinkedWord == aux && q.AuxiliaryKind() == 'S') return true;
    }
  }
  return false;
}

// Step 3: the present tense.
void BuildPresentTense(TReading& reading, std::int16_t word, std::int16_t part, std::int16_t code,
                       PendingEndingText& ending) {
  if (reading.Role == "w") {
    BuildFuture(reading, word, part, code, ending);
    return;
  }
  TTranslationPart& p = reading.Parts[part];
  const Str255 t = GetPartText(word, p);
  if (code == 8) {
    SetPartText(word, part, reading, StemChange(t.view(), p, 1));
  } else if (code == 3) {
    if (t == "zijn") {
      SetPartText(word, part, reading, PoliteForm("is"));
    } else if (t == "hebb") {
      SetPartText(word, part, reading, PoliteForm(PerfectTakesZijn(word) ? "is" : "heeft"));
    } else {
      SetPartText(word, part, reading, StemChange(t.view(), p, 2));
      ending = PresentThirdEnding(EndingField(p));
      if (ending.Empty()) MakePolite(word, part, reading);
    }
  } else if (t == "zou") {
    ending = "den";
  } else if (p.EntryCode1 == "02") {
    ending = "an";
  } else if (IsDoublingClass(p.EntryCode1)) {
    // The plural is the infinitive: "stoppen", "rennen".
    InfinitiveEnding(p, ending);
  } else {
    ending = "en";
  }
  Str255 u = GetPartText(word, p);
  PlaceParticle(word, part, reading, u);
  SetPartText(word, part, reading, u);
}

// A verb that tells a change of its subject as well as an act on an object
// takes "zijn" where no object follows: "Zodra de installatie is gestart",
// "Als het bestand is gewijzigd" (but "Ik heb het programma gestart"). Only
// adverbs stand between the auxiliary a and the participle at word (no
// object, no inverted subject), and no noun phrase follows.
bool ChangeOfStateWithoutObject(std::int16_t word, std::int16_t a, std::string_view participle) {
  constexpr std::array<std::string_view, 10> kParticiples = {"gestart",   "opgestart", "herstart", "gewijzigd",
                                                             "veranderd", "gestopt",   "gecrasht", "begonnen",
                                                             "verbeterd", "geslaagd"};
  if (std::find(kParticiples.begin(), kParticiples.end(), participle) == kParticiples.end()) return false;
  if (a <= 0 || a >= word || !IsWordInSentence(word)) return false;
  for (auto x = static_cast<std::int16_t>(a + 1); x < word; ++x) {
    if (!(IsCode(GrammarCodeAt(x, 1), 'd') || FormAt(x) == "not")) return false;
  }
  const auto next = static_cast<std::int16_t>(word + 1);
  if (next >= WordCount) return true;
  const ShortString<2>& g = GrammarCodeAt(next, 1);
  return !(IsCode(g, 't') || IsCode(g, 'n') || IsCode(g, 'a') || IsCode(g, 'o') || IsCode(g, 'u') || g.Empty());
}

// Step 4, a perfect: the Dutch participle with the Dutch form of the
// English auxiliary a.
void BuildPerfect(TReading& reading, std::int16_t word, std::int16_t part, std::int16_t code, std::int16_t a) {
  TTranslationPart& p = reading.Parts[part];
  const Str255 participle = PastParticiple(word, part, reading);
  SetPartText(word, part, reading, participle);

  // Verbs of kind "S" form their perfect with "zijn", the others with
  // "hebben".
  const bool withZijn = p.AuxiliaryKind() == 'S' || ChangeOfStateWithoutObject(word, a, participle.view());
  const bool singular = code != 5;
  const ShortString<40>& form = FormAt(a);
  std::string_view auxiliary;
  if (form == "have" || form == "have been") {
    if (singular && HasPronounInClause(1, word)) {
      auxiliary = withZijn ? "ben" : "heb";
    } else if (VerbGroupState.PoliteSubject || IsPoliteYouBeside(a)) {
      auxiliary = withZijn ? "bent" : "hebt";
    } else {
      auxiliary = withZijn ? "zijn" : "hebben";
    }
  } else if (form == "has" || form == "has been") {
    // "has" names the third person singular itself, whatever code the
    // agreement found, but for a noun that is a plural in Dutch.
    if (DutchPluralNounBefore(a)) {
      auxiliary = withZijn ? "zijn" : "hebben";
    } else {
      auxiliary = withZijn ? "is" : "heeft";
    }
  } else if (form == "had" || form == "had been") {
    // "u" takes the singular past as it takes "hebt": "als u het had gegeven".
    if (singular || VerbGroupState.PoliteSubject || IsPoliteYouBeside(a)) {
      auxiliary = withZijn ? "was" : "had";
    } else {
      auxiliary = withZijn ? "waren" : "hadden";
    }
  }

  if (part != 1) {
    // The auxiliary joins the participle's part; its English word goes.
    Str255 text(auxiliary);
    if (!auxiliary.empty()) text += ' ';
    text += participle;
    SetPartText(word, part, reading, text);
    KeepFirstReading(a);
    FirstReadingOf(a)->Parts[1].Text = "*";
  } else if (IsFirstReadingOf(reading, word)) {
    // Only the reading that is written chooses the auxiliary: "vertrekken"
    // (zijn) must not be overruled by a later reading "laten" (hebben).
    SetPartText(a, 1, *FirstReadingOf(a), auxiliary);
  }
  reading.Role = "w";
  // A participle standing alone closes its clause: "heeft de appel
  // gegeten". (One with a preposition part is placed by the rule below.)
  bool alone = part == 1 && IsFirstReadingOf(reading, word);
  for (int k = 2; alone && k <= reading.PartsAllocated; ++k) {
    const TTranslationPart& q = reading.Parts[k];
    alone = q.Text == "*" || q.Text.Empty() || q.GrammarCode == kNulCode;
  }
  if (alone) VerbGroupBuilt = 1;

  // A verb with a preposition or particle part after it ("gezorgd voor")
  // moves as a group. A reading of fewer than 3 parts never asks for it.
  if (IsFirstReadingOf(reading, word) && reading.PartsAllocated >= 3) {
    const TTranslationPart& second = reading.Parts[2];
    if (IsCode(second.GrammarCode, 'p') && second.Text != "*") VerbGroupBuilt = 1;
  }
}

// Step 4: past and perfect forms. False when the reflexive pronoun must not
// follow (the "would" rule).
bool BuildPastOrPerfect(TReading& reading, std::int16_t word, std::int16_t part, std::int16_t code,
                        PendingEndingText& ending) {
  TTranslationPart& p = reading.Parts[part];
  if (reading.Role == "k") {
    // Under "would" the verb is an infinitive after "zou" / "zouden".
    InfinitiveEnding(p, ending);
    if (IsWordInSentence(p.LinkedWord) && IsFirstReadingOf(reading, word)) VerbGroupBuilt = 1;
    return false;
  }
  if (p.AuxiliaryKind() == 'm') {
    if (code == 5) {
      ending = HasPronounInClause(3, word) ? "tet" : "ten";
    } else {
      ending = HasPronounInClause(2, word) ? "test" : "te";
    }
    return true;
  }
  const std::int16_t a = p.LinkedWord;
  if (IsLinkedWord(a, word)) {
    const char kind = PartAt(a, 1).AuxiliaryKind();
    if (kind != 'd' && !(IsCode(p.ClassCode, '1') && kind == 's')) {
      BuildPerfect(reading, word, part, code, a);
      return true;
    }
  }
  // The simple past.
  const Str255 t = GetPartText(word, p);
  if (code == 5) {
    SetPartText(word, part, reading, StemChange(t.view(), p, 4));
    ending = PastPluralEnding(EndingField(p));
  } else {
    SetPartText(word, part, reading, StemChange(t.view(), p, 3));
    ending = PastSingularEnding(EndingField(p));
  }
  Str255 u = GetPartText(word, p);
  PlaceParticle(word, part, reading, u);
  SetPartText(word, part, reading, u);
  return true;
}

// Step 5: the reflexive pronoun of the clause's subject.
void AppendReflexivePronoun(std::int16_t word, PendingEndingText& ending) {
  if (HasPronounInClause(1, word)) {
    ending += " mij";
  } else if (HasPronounInClause(2, word) || HasPronounInClause(3, word)) {
    ending += " zich";
  } else if (HasPronounInClause(4, word)) {
    ending += " ons";
  } else {
    ending += " zich";
  }
}

// The Dutch "zal" / "zullen" on the English "will" word before a passive
// auxiliary; both words keep their first reading.
void WillToZullen(std::int16_t will, std::int16_t a, std::int16_t code) {
  KeepFirstReading(will);
  KeepFirstReading(a);
  // "you will be asked": the reader addressed as "u" takes "zult", the
  // passive's agreement code alone would give the plural.
  if (IsPoliteYouBeside(will)) {
    FirstReadingOf(will)->Parts[1].Text = "zult";
    return;
  }
  // A word no dictionary knows right before "will" is a name, the subject
  // the agreement did not find, and one thing: "dpkg zal gebruikt worden".
  const auto before = static_cast<std::int16_t>(will - 1);
  if (code == 2 && before >= 1 && ReadingAt(before).Source == 0 && GrammarCodeAt(before, 1).Empty() &&
      !FormAt(before).EndsWith("s")) {
    FirstReadingOf(will)->Parts[1].Text = "zal";
    return;
  }
  FirstReadingOf(will)->Parts[1].Text = code == 3 || code == 5 || code == 8 ? PoliteForm("zal") : "zullen";
}

}  // namespace

bool EndsInNominalGerundPreposition(std::string_view form) {
  const std::size_t blank = form.rfind(' ');
  const std::string_view last = blank == std::string_view::npos ? form : form.substr(blank + 1);
  // "when" and "while" before an -ing word without a subject are the
  // prepositions "bij" and "tijdens" ("when invoking the program": "bij het
  // aanroepen van het programma").
  for (std::string_view p : {"of", "for", "before", "after", "about", "from", "at", "with", "on", "upon", "when",
                             "while"}) {
    if (last == p) return true;
  }
  // A preposition of several words ending in "to" takes a gerund as its
  // noun too: "prior to starting the installation" ("voorafgaand aan het
  // starten van de installatie"), unlike the infinitive's "to".
  for (std::string_view p :
       {"prior to", "in addition to", "as opposed to", "with regard to", "in regards to", "with respect to"}) {
    if (form == p) return true;
  }
  return false;
}

bool IsFailureNounForm(std::string_view form) {
  for (std::string_view n : {"error", "errors", "failure", "failures"}) {
    if (form == n) return true;
  }
  return false;
}

bool TakesGerundObject(std::string_view form) {
  for (std::string_view v : {"recommend", "recommends", "recommended", "suggest", "suggests", "suggested", "avoid",
                             "avoids", "avoided"}) {
    if (form == v) return true;
  }
  return false;
}

bool IsNominalGerund(std::int16_t word) {
  if (word <= 1 || word > WordCount || !FormAt(word).EndsWith("ing")) return false;
  // A further gerund of a list right after one: "before downloading,
  // installing or removing packages".
  const auto before = static_cast<std::int16_t>(word - 1);
  if (word > 3 && IsOneOf(FormAt(before), {",", "and", "or"}) &&
      FormAt(static_cast<std::int16_t>(word - 2)).EndsWith("ing")) {
    return IsNominalGerund(static_cast<std::int16_t>(word - 2));
  }
  if (IsFailureNounForm(FormAt(before).view())) return before == 1 || FormAt(before - 1) == ":";
  return EndsInNominalGerundPreposition(FormAt(before).view()) || TakesGerundObject(FormAt(before).view());
}

// The first clause boundary between a and b, past the commas of a list
// of gerunds ("voor het downloaden, installeren of verwijderen van
// pakketten"), which opens no clause.
std::int16_t ClauseBoundaryPastGerundList(std::int16_t a, std::int16_t b) {
  std::int16_t x = FindClauseBoundary(a, b);
  while (x != 0 && x < WordCount && FormAt(x) == "," && IsNominalGerund(static_cast<std::int16_t>(x + 1))) {
    x = FindClauseBoundary(x, b);
  }
  return x;
}

// Whether word opens the main clause after an opening subordinate clause
// and its comma: "If the file is missing, reading the manual will help".
bool OpensMainClauseAfterOpeningClause(std::int16_t word) {
  if (word < 4 || FormAt(static_cast<std::int16_t>(word - 1)) != "," ||
      !IsOneOf(FormAt(1), {"if", "when", "once", "because", "although", "though", "while", "since", "after",
                           "before", "unless", "whenever", "as soon as"})) {
    return false;
  }
  // The comma is the opening clause's own: no earlier one.
  for (std::int16_t x = 2; x < word - 1; ++x) {
    if (IsOneOf(FormAt(x), {",", ";", ":", "("})) return false;
  }
  return true;
}

// Whether word opens a clause after an opening adverb and its comma
// ("For example, pressing q ...", "... levels: however, setting X ..."):
// the adverb starts the sentence or follows a colon or semicolon.
bool FollowsOpeningAdverb(std::int16_t word) {
  if (word < 3 || FormAt(static_cast<std::int16_t>(word - 1)) != ",") return false;
  const auto adverb = static_cast<std::int16_t>(word - 2);
  if (adverb != 1 && !IsOneOf(FormAt(static_cast<std::int16_t>(adverb - 1)), {":", ";"})) return false;
  return HasPartOfClass(adverb, "d") && !HasPartOfClass(adverb, "v") && !HasPartOfClass(adverb, "n");
}

// Whether word opens a subordinate clause right after its conjunction:
// "if upgrading would need an extra package". After "when", "while" and
// "once" an -ing word is the clause's subject only with its finite verb
// right after it ("when logging is enabled"); otherwise "when" is the
// preposition of a gerund ("when invoking the program").
bool OpensClauseAfterConjunction(std::int16_t word) {
  if (word < 2) return false;
  const auto before = FormAt(static_cast<std::int16_t>(word - 1));
  if (IsOneOf(before, {"when", "while", "once"})) {
    return word < WordCount && IsOneOf(FormAt(static_cast<std::int16_t>(word + 1)),
                                       {"is",      "was",      "has",    "will",    "would",    "can",    "could",
                                        "may",     "might",    "must",   "should",  "does",     "did",    "is not",
                                        "was not", "will not", "cannot", "can not", "does not", "has not"});
  }
  return IsOneOf(before, {"if", "because", "although", "though", "unless", "whether", "since"});
}

bool IsGerundSubject(std::int16_t word) {
  if ((word != 1 && !OpensMainClauseAfterOpeningClause(word) && !FollowsOpeningAdverb(word) &&
       !OpensClauseAfterConjunction(word)) ||
      WordCount < word + 3 ||
      !FormAt(word).EndsWith("ing") || FormAt(word) == "being") {
    return false;
  }
  // The phrase after it holds no comma or clause word before the verb: with
  // a comma it is a participle clause ("Using this option, you can ...").
  for (std::int16_t x = static_cast<std::int16_t>(word + 1); x < WordCount && x <= word + 7; ++x) {
    const std::string_view f = FormAt(x).view();
    if (f == "," || f == ";" || f == ":" || f == "(" || f == "that" || f == "which" || f == "who") return false;
    for (std::string_view singular : {"is", "was", "will", "can", "may", "must", "should", "could", "would",
                                      "might", "has", "does", "is not", "was not", "will not", "cannot",
                                      "can not", "does not", "has not"}) {
      if (f == singular) return true;
    }
    if (f == "are" || f == "were" || f == "have" || f == "do" || f == "are not" || f == "were not") return false;
    // A verb in -s after the gerund's object ("Installing the package takes
    // a minute"); right after an article it is a noun, and right after the
    // gerund too ("Building packages is ..."), unless an article follows
    // it, which opens its object ("Booting takes a long time").
    // (The verb may open a phrase the dictionary holds whole: "Installing
    // the packages takes a while".)
    const std::string_view verb = f.substr(0, f.find(' '));
    const std::string_view before = FormAt(static_cast<std::int16_t>(x - 1)).view();
    const bool objectAfter = x < WordCount && IsCode(GrammarCodeAt(static_cast<std::int16_t>(x + 1)), 't');
    if ((x > word + 1 || objectAfter) && verb.size() > 3 && verb.ends_with("s") && !verb.ends_with("ss") &&
        before != "the" && before != "a" && before != "an") {
      for (const TReading* r = FirstReadingOf(x); r != nullptr; r = r->Next) {
        if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v") return true;
      }
    }
  }
  return false;
}

namespace {

// The word was typed with a capital or in capitals (a title-case label's
// words are read lowered).
bool TypedWithCapital(std::int16_t x) { return DecorationAt(x) % 3 != 0 || Sentence[x].TitleCaseLowered; }

// Every word of the sentence is capitalised but title case's small words
// ("Printing Sheets in Landscape Format").
bool IsTitleCaseHeading() {
  for (std::int16_t x = 1; x < WordCount; ++x) {
    if (DecorationAt(x) % 3 == kDecorationCaseCapitalised || Sentence[x].TitleCaseLowered) continue;
    if (x > 1 && IsTitleCaseSmallWord(FormAt(x).view())) continue;
    return false;
  }
  return true;
}

// The -ing word opens a heading: it has a verb reading, and what follows
// is its object or phrase. An -ing word the dictionary also knows as an
// adjective or a noun ("existing", "operating", "networking") is that word
// before a bare noun ("Existing projects"): a gerund only before an
// article, a determiner, a pronoun or a preposition.
bool OpensGerundHeading(std::int16_t word) {
  const std::string_view f = FormAt(word).view();
  if (!f.ends_with("ing") || f.size() < 5 || f == "being" || f == "having" || !HasPartOfClass(word, "v")) {
    return false;
  }
  // A label in capitals ("GOING FURTHER") is a fixed expression of its own.
  if (Sentence[word].Decoration % 3 == kDecorationCaseAllCapitals) return false;
  const auto next = static_cast<std::int16_t>(word + 1);
  const auto& n = FormAt(next);
  const bool opensPhrase =
      IsOneOf(n, {"a",     "an",       "the",     "this",  "that",  "these",    "those", "your",    "its",
                  "their", "our",      "my",      "his",   "her",   "some",     "all",   "any",     "each",
                  "every", "multiple", "several", "it",    "them",  "yourself", "up",    "down",    "out",
                  "in",    "to",       "from",    "with",  "for",   "on",       "into",  "between", "without",
                  "by",    "through",  "over",    "under", "about", "at",       "and",   "or"}) ||
      IsCode(GrammarCodeAt(next), 'p');
  if (opensPhrase) return true;
  // In a heading typed in title case, the -ing words of an action done to
  // a thing are gerunds before a bare noun too: "Editing Pivot Tables"
  // ("Draaitabellen bewerken"), "Moving Grouped Layers", "Opening Files";
  // "Existing Projects" and "Running Processes" stay modifiers.
  if (IsOneOf(FormAt(word), {"changing", "moving", "rotating", "editing", "printing", "closing", "opening", "drawing",
                             "painting", "recording", "building"}) &&
      IsTitleCaseHeading()) {
    return true;
  }
  // Before a bare noun, the -ing words of a state or an ongoing event are
  // adjectives: "Existing projects", "Running processes", "Missing files".
  return !IsOneOf(FormAt(word),
                  {"existing",  "missing",     "remaining",   "following",     "running",     "pending",     "working",
                   "operating", "upcoming",    "matching",    "corresponding", "leading",     "trailing",    "outgoing",
                   "incoming",  "interesting", "surrounding", "resulting",     "underlying",  "preceding",   "moving",
                   "changing",  "growing",     "living",      "floating",      "blinking",    "flashing",    "rotating",
                   "rolling",   "sliding",     "visiting",    "competing",     "conflicting", "overlapping", "nesting",
                   "repeating", "recurring",   "rising",      "falling",       "waiting",     "starting",    "ending",
                   "beginning", "closing",     "opening",     "coming",        "exciting",    "amazing",     "boring",
                   "breaking",  "supporting",  "interacting", "printing",      "networking",  "programming", "training",
                   "marketing", "engineering", "computing",   "accounting",    "shipping",    "editing",     "booking",
                   "setting",   "building",    "meeting",     "drawing",       "painting",    "recording",   "warning",
                   "heading",   "spelling",    "timing"});
}

}  // namespace

std::int16_t QuotedGerundTitleEnd(std::int16_t word) {
  // (A title of one gerund, or one that fills the whole sentence, is the
  // sentence's own heading.)
  constexpr std::int16_t kLongestTitle = 12;
  // A title is typed with a capital; a quoted -ing word typed small is an
  // expression of the sentence ("the "cutting edge" distribution").
  // (Two gerunds joined by "and" share the object after the second one,
  // which a title's capitals hide.)
  if (word <= 1 || word >= WordCount - 1 || DecorationAt(word) >= kDecorationUnchanged ||
      DecorationAt(word) != 3 + kDecorationCaseCapitalised || !OpensGerundHeading(word) ||
      IsOneOf(FormAt(static_cast<std::int16_t>(word + 1)), {"and", "or"})) {
    return 0;
  }
  for (std::int16_t x = static_cast<std::int16_t>(word + 1); x < WordCount && x <= word + kLongestTitle; ++x) {
    const int d = DecorationAt(x);
    if (d >= kDecorationUnchanged || d / 3 == 1 || d / 3 == 3) return 0;
    if (IsOneOf(FormAt(x), {",", ";", ":", "(", "that", "which", "who", "if", "when", "because", "while", "where",
                            "how", "?", "!", "."})) {
      return 0;
    }
    if (d / 3 == 2) return x;
  }
  return 0;
}

bool HasGerundHeadingShape(std::int16_t word) {
  if (QuotedGerundTitleEnd(word) != 0) return true;
  // A program's status line is a heading too, closed by its ellipsis
  // ("Unpacking %s ...", "Reading package lists...": "%s uitpakken ...").
  const bool status = IsEllipsisForm(FormAt(WordCount).view());
  // A heading of one gerund is the bare infinitive too ("Installing":
  // "Installeren").
  // A heading's colon before its name ends the sentence ("Configuring
  // Packages: debconf").
  const bool colon = FormAt(WordCount) == ":";
  if (WordCount < 2 || word < 1 || word >= WordCount || !(FormAt(WordCount).Empty() || status || colon)) return false;
  if (!OpensGerundHeading(1)) return false;
  // Before a colon, an -ing word before a bare singular noun typed small
  // describes it: "Filtering server: ..." is "Filterende server"
  // ("loading drivers:" and "Configuring Packages:" stay gerunds).
  if (colon && WordCount >= 3 && !IsTitleCaseHeading()) {
    const auto next = static_cast<std::int16_t>(2);
    if (HasPartOfClass(next, "n") && !FormAt(next).EndsWith("s") && !HasPartOfClass(next, "p") &&
        !HasPartOfClass(next, "t")) {
      return false;
    }
  }
  if (word != 1 &&
      !(word > 2 && IsOneOf(FormAt(static_cast<std::int16_t>(word - 1)), {"and", "or"}) && OpensGerundHeading(word))) {
    return false;
  }
  for (std::int16_t x = 2; x < WordCount; ++x) {
    // (A status line's version in brackets after its placeholder: "Setting
    // up %s (%s) ...".)
    if (status && FormAt(x) == "(" && x + 2 < WordCount && FormAt(static_cast<std::int16_t>(x + 1)).StartsWith("%") &&
        FormAt(static_cast<std::int16_t>(x + 2)) == ")") {
      x = static_cast<std::int16_t>(x + 2);
      continue;
    }
    // What a colon or a bracket adds after the gerund's phrase is a name
    // or a gloss of the heading's own ("Configuring Packages: debconf",
    // "Detecting Intrusion (IDS/NIDS)"); a comma in a heading typed in
    // title case joins the object's nouns ("Managing Recommendations,
    // Suggestions and Tasks", "Fighting Spam with SPF, DKIM and DMARC").
    if (x > 2 && word < x && x == GerundHeadingPhraseEnd() + 1) break;
    if (FormAt(x) == "," && x > 2 && x + 1 < WordCount && TypedWithCapital(static_cast<std::int16_t>(x - 1)) &&
        TypedWithCapital(static_cast<std::int16_t>(x + 1))) {
      continue;
    }
    if (IsOneOf(FormAt(x), {",", ";", ":", "(", "that", "which", "who", "if", "when", "because", "while", "where",
                            "how", "?", "!", "."})) {
      return false;
    }
  }
  return true;
}

std::int16_t GerundHeadingPhraseEnd() {
  for (std::int16_t x = 3; x < WordCount; ++x) {
    if (FormAt(x) == ":") return static_cast<std::int16_t>(x - 1);
    // A bracket that closes the heading: "Detecting Intrusion (IDS/NIDS)";
    // one inside it ("Integrating DomainKeys (DKIM) Signing") is part of
    // the phrase.
    // (A status line's bracketed placeholder stays before its verb:
    // "Triggers voor %s (%s) verwerken...".)
    if (FormAt(x) == "(" && FormAt(static_cast<std::int16_t>(WordCount - 1)) == ")" &&
        !IsEllipsisForm(FormAt(WordCount).view())) {
      return static_cast<std::int16_t>(x - 1);
    }
  }
  return static_cast<std::int16_t>(WordCount - 1);
}

std::int16_t GerundHeadingPhraseEnd(std::int16_t word) {
  const std::int16_t quoted = QuotedGerundTitleEnd(word);
  return quoted != 0 ? quoted : GerundHeadingPhraseEnd();
}

bool IsGerundHeading(std::int16_t word) {
  if (!HasGerundHeadingShape(word)) return false;
  // A second gerund after "and"/"or" is the heading's own, also once the
  // rules have put it at the end of its phrase.
  bool joined = false;
  const std::int16_t quoted = QuotedGerundTitleEnd(word);
  const std::int16_t end = quoted != 0 ? quoted : GerundHeadingPhraseEnd();
  for (auto x = static_cast<std::int16_t>(quoted != 0 ? word + 1 : 2); x <= end; ++x) {
    const ShortString<2>& g = GrammarCodeAt(x);
    if (IsOneOf(FormAt(x), {"and", "or"})) joined = true;
    if ((IsCode(g, 'v') || IsCode(g, 'w')) && !(joined && FormAt(x).EndsWith("ing"))) return false;
  }
  return true;
}

bool IsImperativeLabel(std::int16_t word) {
  // (Five words at most: a longer line is an instruction.)
  constexpr std::int16_t kLongestLabel = 5;
  // (A menu item that opens a dialog closes with an ellipsis: "Open
  // File...".)
  if (word != 1 || WordCount < 2 || WordCount - 1 > kLongestLabel ||
      !(FormAt(WordCount).Empty() || IsEllipsisForm(FormAt(WordCount).view()))) {
    return false;
  }
  if (Sentence[1].Decoration % 3 != kDecorationCaseCapitalised || !IsCode(GrammarCodeAt(1), 'v')) return false;
  const std::string_view f = FormAt(1).view();
  // (Words that open a request or a reference, not a command's name.)
  if (f.ends_with("ing") || f.ends_with("ed") ||
      IsOneOf(FormAt(1), {"be", "do", "let", "please", "see", "note", "need", "have", "make", "get", "go", "try"})) {
    return false;
  }
  // (A word alone that is also an adjective or a colour's noun is that:
  // "Purple"; the commands' own words are verbs there.)
  if (WordCount == 2 && HasPartOfClass(1, "a") && !IsOneOf(FormAt(1), {"open", "close", "clear", "empty"})) {
    return false;
  }
  // (The "Help" menu is "Help" in Dutch as well.)
  if (WordCount == 2 && FormAt(1) == "help") return false;
  // (The object ends in its noun: "Mark Upgradable" names no thing.)
  if (WordCount > 2) {
    const auto last = static_cast<std::int16_t>(WordCount - 1);
    if (IsCode(GrammarCodeAt(last), 'a') || IsCode(GrammarCodeAt(last), 'd')) return false;
  }
  for (std::int16_t x = 2; x < WordCount; ++x) {
    const ShortString<2>& g = GrammarCodeAt(x);
    if (IsCode(g, 'v') || IsCode(g, 'w') || IsCode(g, 'r') ||
        IsOneOf(FormAt(x), {",", ";", ":", "(", ")", "and", "or", "that", "which", "who", "if", "when", "because",
                            "while", "where", "how", "?", "!", "."})) {
      return false;
    }
  }
  return true;
}

bool IsParticipleClauseAfterNoun(std::int16_t word, bool anyReading) {
  // The form may hold the verb's fixed preposition: "corresponding to".
  const std::string_view first = FirstWordOf(FormAt(word));
  if (word <= 1 || word >= WordCount - 1 || !first.ends_with("ing")) return false;
  // "being" and "having" build passives and perfects of their own.
  if (first == "being" || first == "having" || QuotedGerundTitleEnd(word) != 0) return false;
  // These are prepositions after a noun: "all files including hidden ones".
  if (IsOneOf(FormAt(word), {"including", "excluding", "regarding"}) && HasPartOfClass(word, "p")) return false;
  // The gerund of a quoted title, already placed at its end, closes the
  // quotation: nothing after it is its object.
  if (DecorationAt(word) < kDecorationUnchanged && DecorationAt(word) / 3 == 2) return false;
  // A main clause's separable particle placed before the clause stays
  // before it: "geeft een reeks afhankelijkheden weer die ... leiden".
  auto n = static_cast<std::int16_t>(word - 1);
  if (n > 1 && FormAt(n).Empty() && IsCode(GrammarCodeAt(n, 1), 'd')) --n;
  const auto next = static_cast<std::int16_t>(word + 1);
  if (anyReading) {
    // An -ing word the dictionary knows as a noun of its own is that noun
    // ("the pattern grouping policy", "the meaning of").
    if (!HasPartOfClass(word, "v") || HasPartOfClass(word, "n") || !HasPartOfClass(n, "n")) return false;
    // A word that may be a verb too is the noun only after an article or
    // opening the sentence: not in "this means removing the file".
    if (HasPartOfClass(n, "v") && !(n == 1 || IsCode(GrammarCodeAt(n - 1), 't'))) return false;
  } else if (!IsCode(GrammarCodeAt(word), 'v') || !IsCode(GrammarCodeAt(n), 'n') ||
             PartAt(word, 1).LinkedWord != 0) {
    return false;
  }
  // A word no dictionary knows is no noun to hang a clause on: a capitalised
  // "When" read as a name ("DescriptionUp a When browsing ...").
  const TReading* noun = FirstReadingOf(n);
  if (noun == nullptr || noun->Source == 0) return false;
  // A pronoun before it is the subject or object of a verb of its own ("I
  // saw him reading").
  if (IsOneOf(FormAt(n), {"it", "them", "him", "her", "me", "us", "you", "this", "that", "these", "those",
                                 "one", "something", "nothing", "everything", "anything"})) {
    return false;
  }
  // The sentence has a verb of its own besides it: in "this means removing
  // the file" the -ing word is no clause of "means" read as a noun.
  bool otherVerb = false;
  for (std::int16_t x = 1; x <= WordCount && !otherVerb; ++x) {
    if (x == word || x == n || FormAt(x).EndsWith("ing")) continue;
    otherVerb = anyReading ? HasPartOfClass(x, "v") && !HasPartOfClass(x, "n")
                           : IsCode(GrammarCodeAt(x), 'v') || IsCode(GrammarCodeAt(x), 'w');
  }
  if (!otherVerb) return false;
  // Its object, or a phrase of its own, follows: "containing this element",
  // "leading to a conflict".
  // A singular noun right after it makes it a modifier rather ("the
  // instant messaging client"); "of" belongs to a noun ("the ordering of").
  const ShortString<2>& after = GrammarCodeAt(next);
  if (IsCode(after, 'n')) return ClassCodeAt(next) == "2";
  if (IsCode(after, 'p')) return FormAt(next) != "of";
  // "to" before a phrase is its preposition: "the entries corresponding to
  // the named packages".
  if (FormAt(next) == "to") {
    const ShortString<2>& then = GrammarCodeAt(static_cast<std::int16_t>(word + 2));
    return IsOneOf(then, {"t", "a", "01"}) || (IsCode(then, 'n') && !HasPartOfClass(word + 2, "v"));
  }
  return IsOneOf(after, {"t", "a", "01", "u"});
}

bool IsParticipleClauseAfterComma(std::int16_t word, bool anyReading) {
  const std::string_view first = FirstWordOf(FormAt(word));
  if (word <= 3 || word >= WordCount - 1 || !first.ends_with("ing") || first == "being" || first == "having" ||
      QuotedGerundTitleEnd(word) != 0) {
    return false;
  }
  const auto comma = static_cast<std::int16_t>(word - 1);
  if (FormAt(comma) != ",") return false;
  // A list of gerunds ("before downloading, installing or removing") and
  // the subject of a main clause after an opening clause are no such clause.
  if (FormAt(static_cast<std::int16_t>(comma - 1)).EndsWith("ing") || IsGerundSubject(word)) return false;
  // These -ing words are prepositions rather: "including the version" is
  // "inclusief de versie".
  if (IsOneOf(FormAt(word), {"including", "excluding", "according", "regarding", "concerning", "following",
                             "considering", "depending"})) {
    return false;
  }
  if (anyReading) {
    if (!HasPartOfClass(word, "v") || HasPartOfClass(word, "n")) return false;
  } else if (!IsCode(GrammarCodeAt(word), 'v') || PartAt(word, 1).LinkedWord != 0) {
    return false;
  } else {
    // Its object is a plain phrase up to the next comma, clause word or
    // relative clause: with a verb of its own read there the clause's end
    // is not known ("consuming hard drive space" with "drive" the verb).
    for (std::int16_t x = static_cast<std::int16_t>(word + 1); x < WordCount; ++x) {
      if (IsOneOf(FormAt(x), {",", ";", ":", "(", ")", "that", "which", "who", "whose"}) ||
          IsCode(GrammarCodeAt(x), '2') || IsCode(GrammarCodeAt(x), 'c')) {
        break;
      }
      if (IsCode(GrammarCodeAt(x), 'v') || IsCode(GrammarCodeAt(x), 'w')) return false;
    }
  }
  // The clause before the comma is a whole main clause: it opens with no
  // subordinating word or -ing word, stands in no brackets and holds a
  // finite verb of its own.
  if (FormAt(1).EndsWith("ing") || IsCode(GrammarCodeAt(1), '2')) return false;
  int depth = 0;
  for (std::int16_t x = 1; x < comma; ++x) {
    if (FormAt(x) == "(") ++depth;
    if (FormAt(x) == ")" && depth > 0) --depth;
  }
  if (depth > 0) return false;
  // Its tense is the main clause's: only a present one is written so far.
  bool verb = false;
  for (std::int16_t x = 1; x < comma && !verb; ++x) {
    if (FormAt(x).EndsWith("ing")) continue;
    verb = anyReading ? HasPartOfClass(x, "v") && !HasPartOfClass(x, "n")
                      : IsCode(GrammarCodeAt(x), 'v') || IsCode(GrammarCodeAt(x), 'w');
    for (const TReading* r = FirstReadingOf(x); verb && r != nullptr; r = r->Next) {
      const char cls = r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v" ? r->Parts[1].ClassCode.First() : '\0';
      if (cls == '2' || cls == '4') return false;
    }
  }
  if (!verb) return false;
  // Its object or a phrase of its own follows.
  const ShortString<2>& after = GrammarCodeAt(static_cast<std::int16_t>(word + 1));
  return IsOneOf(after, {"t", "a", "01", "u", "p", "n"}) && FormAt(static_cast<std::int16_t>(word + 1)) != "of";
}

std::int16_t FindClauseVerbAfter(std::int16_t a, std::int16_t limit) {
  std::int16_t v = FindVerbAfter(a, limit);
  while (v != 0 && IsNominalGerund(v)) v = FindVerbAfter(v, limit);
  return v;
}

bool FollowsCoordinatedGerundClause(std::int16_t word) {
  if (word <= 3 || word >= WordCount || !IsOneOf(FormAt(static_cast<std::int16_t>(word - 1)), {"and", "or"})) {
    return false;
  }
  // The first gerund has an object or phrase of its own: "by approving or
  // rejecting the actions" shares one, which the rules do not write yet.
  for (std::int16_t x = static_cast<std::int16_t>(word - 2); x >= 2 && x >= word - 10; --x) {
    const auto& f = FormAt(x);
    if (IsOneOf(f, {",", ";", ":", "(", ")", "and", "or"})) return false;
    if (f.EndsWith("ing") && FollowsGerundPreposition(x)) return x < word - 2;
  }
  return false;
}

bool FollowsGerundPreposition(std::int16_t word) {
  if (word <= 1 || word >= WordCount) return false;
  const auto& before = FormAt(static_cast<std::int16_t>(word - 1));
  if (IsOneOf(before, {"by", "without", "instead of", "rather than", "rather than"})) return true;
  // A second gerund clause joined to one: "door de actie te selecteren en
  // op r te drukken".
  if (FollowsCoordinatedGerundClause(word)) return true;
  return word > 2 && before.EndsWith("ly") && before.Length() > 3 &&
         IsCode(GrammarCodeAt(static_cast<std::int16_t>(word - 1), 1), 'd') &&
         IsOneOf(FormAt(static_cast<std::int16_t>(word - 2)),
                 {"by", "without", "instead of", "rather than", "rather than"});
}

bool IsGerundClauseVerb(std::int16_t word) {
  if (!(word > 1 && word < WordCount && FormAt(word).EndsWith("ing") && FollowsGerundPreposition(word))) {
    return false;
  }
  // A gerund alone stays the noun ("door het lopen"); one with an object
  // or a phrase of its own is the clause ("door de kamer op te ruimen").
  // A second one joined to a clause is a clause too: "door op q te drukken
  // en te wachten".
  if (FollowsCoordinatedGerundClause(word)) return true;
  const ShortString<2>& next = GrammarCodeAt(static_cast<std::int16_t>(word + 1), 1);
  return !(next == "!!" || next == "**" || next == "()" || IsCode(next, 'c') || IsCode(next, '2'));
}

// ---- Endings -------------------------------------------------------------------

void InfinitiveEnding(const TTranslationPart& part, PendingEndingText& ending) {
  static constexpr std::array<std::string_view, 12> kDoubled = {"ben", "den", "fen", "gen", "ken", "len",
                                                                "men", "nen", "pen", "ren", "sen", "ten"};
  const ShortString<2>& code = part.EntryCode1;
  if (code.Empty()) return;
  if (code == "02") {
    ending = "an";
    return;
  }
  if (code.Length() == 2 && (code[1] == '1' || code[1] == '2') && code[2] >= '0' && code[2] <= '9') {
    const int n = (code[1] - '0') * 10 + (code[2] - '0');
    if (n >= 11 && n <= 22) {
      ending = kDoubled[static_cast<std::size_t>(n - 11)];
      return;
    }
  }
  ending = "en";
}

Str255 DutchInfinitive(const TTranslationPart& part) {
  PendingEndingText ending;
  InfinitiveEnding(part, ending);
  const ShortString<kParticleLength> particle = ParticleTextOf(part);
  return Joined({particle.view(), part.DictionaryText.view(), ending.view()});
}

std::string_view PresentThirdEnding(std::uint8_t f) { return (f & 1) != 0 ? "t" : ""; }

std::string_view PastSingularEnding(std::uint8_t f) {
  static constexpr std::array<std::string_view, 4> kEndings = {"", "de", "t", "te"};
  return kEndings[(f >> 1) & 3];
}

std::string_view PastPluralEnding(std::uint8_t f) {
  static constexpr std::array<std::string_view, 4> kEndings = {"den", "en", "ten", ""};
  return kEndings[(f >> 3) & 3];
}

// ---- Forms and words -------------------------------------------------------

Str255 PastParticiple(std::int16_t word, std::int16_t part, const TReading& reading) {
  CheckPartNumber(part);
  const Str255 stem = GetPartText(word, reading.Parts[part]);
  Str255 result;
  BuildDutchParticiple(part, reading, stem.view(), result);
  return result;
}

bool IsPoliteYouBeside(std::int16_t word) {
  const auto isPoliteYou = [](long x) {
    return IsWordInSentence(x) && FormAt(static_cast<std::int16_t>(x)) == "you" &&
           IsCode(PartAt(static_cast<std::int16_t>(x), 1).ClassCode, '7');
  };
  long before = word - 1;
  while (before > 1 && IsCode(GrammarCodeAt(static_cast<std::int16_t>(before), 1), 'd')) --before;
  return isPoliteYou(before) || isPoliteYou(word + 1);
}

bool HasPronounInClause(int p, std::int16_t word) {
  std::string_view pronoun;
  switch (p) {
    case 1: pronoun = "i"; break;
    case 2:
    case 3: pronoun = "you"; break;
    case 4: pronoun = "we"; break;
    default: return false;
  }
  // The clause reaches back to the start or to a subordinating word, and
  // ahead to the end or the next one.
  const auto walk = [pronoun](std::int16_t w, PositionStep step) {
    if (!IsWordInSentence(w)) return false;
    std::int16_t k = 1;
    std::int16_t status = kStepMoved;
    for (;;) {
      if (FormAt(w) == pronoun) return true;
      if (IsCode(PartAt(w, k).OriginalGrammarCode, '2')) return false;
      step(w, k, status);
      if (status == kStepAtEdge) return false;
    }
  };
  if (walk(static_cast<std::int16_t>(word - 1), PrevPosition)) return true;
  return word < WordCount - 1 && walk(static_cast<std::int16_t>(word + 1), NextPosition);
}

void InsertParticleWord(std::int16_t position, std::string_view particle) {
  // A passive or a perfect after the particle still finds its auxiliary
  // ("de datum terug waarop het bestand werd opgeslagen").
  if (!InsertWordKeepingLinks(position)) return;
  TTranslationPart& p = Sentence[position].FirstReading->Parts[1];
  p.GrammarCode = "d";
  p.OriginalGrammarCode = "d";
  p.Text = ParticleWord(particle);
  KeepInsertedWordOutsideElement(position);
}

// "and"/"or" at x joins two noun phrases of the object before the later
// verb v ("a list of the files and directories that ..."): a noun stands
// before it, and after it a noun phrase (no subject pronoun) that a comma
// or a relative pronoun closes before v. A clause joined by it ("the light
// and the radio stops") has its verb right after that phrase. The word
// that closes the phrase; 0 when x joins no noun phrases.
static std::int16_t JoinsObjectNounPhrases(std::int16_t x, std::int16_t v) {
  if (x <= 2 || x >= v - 1 || !IsOneOf(FormAt(x), {"and", "or"})) return 0;
  const auto before = static_cast<std::int16_t>(x - 1);
  const std::uint8_t parts = ReadingAt(before).PartsAllocated;
  if (!IsCode(GrammarCodeAt(before, parts > 1 ? parts : 1), 'n')) return 0;
  bool noun = false;
  auto y = static_cast<std::int16_t>(x + 1);
  if (IsOneOf(FormAt(y), {"i", "you", "he", "she", "it", "we", "they"})) return 0;
  for (; y < v; ++y) {
    if (IsOneOf(FormAt(y), {",", "that", "which", "who", "whose"})) break;
    const ShortString<2>& code = GrammarCodeAt(y, 1);
    // An unknown word there is taken for a name ("the components removal
    // and canceled-actions, ...").
    if (IsCode(code, 'n') || code.Empty()) {
      noun = true;
    } else if (!(IsCode(code, 't') || IsCode(code, 'a') || code == "01")) {
      break;
    }
  }
  return noun && y < v && IsOneOf(FormAt(y), {",", "that", "which", "who", "whose"}) ? y : 0;
}

// The relative pronoun ("whose", "which", "who", "whom", or "that" read as
// the relative or right before the verb; with a preposition before it,
// that) that opens a clause between the verb at word and the later verb v,
// after at least one word of the verb's object; 0 when none.
static std::int16_t RelativeOpenerBefore(std::int16_t word, std::int16_t v) {
  // Only a finite verb of a main clause: one inside a relative clause or a
  // gerund keeps its place, and a bare form only opening the sentence or
  // the main clause after an opening's comma (an instruction) is taken for
  // one.
  const auto before = static_cast<std::int16_t>(word - 1);
  // A verb read with its fixed preposition ("depends on") is told by its
  // own word.
  const auto& form = FormAt(word);
  const std::size_t space = form.view().find(' ');
  const std::string_view verb = space == std::string_view::npos ? form.view() : form.view().substr(0, space);
  const bool instruction = word > 1 && FormAt(before) == "," && PartAt(word, 1).AuxiliaryKind() == 'i';
  if (verb.ends_with("ing") || !(word == 1 || instruction || verb.ends_with("s") || verb.ends_with("ed")) ||
      (word > 1 &&
       (IsOneOf(FormAt(before), {"which", "that", "who", "whom"}) || IsCode(GrammarCodeAt(before, 1), '2')))) {
    return 0;
  }
  for (std::int16_t x = static_cast<std::int16_t>(word + 1); x < v && x < WordCount; ++x) {
    const auto& form = FormAt(x);
    // The object between is a plain noun phrase (no unknown word, mark or
    // verb), so that the clause surely hangs on it.
    // A clause English writes without its pronoun opens with its subject
    // pronoun right before the verb, after a noun: "the method you use".
    // (A noun the dictionary knows: a word kept as typed may end a
    // sentence the splitter joined, "... recommends P. Clearly you".)
    const auto noun = static_cast<std::int16_t>(x - 1);
    if (x > word + 1 && x + 1 == v && IsEnglishSubjectPronoun(x) && IsCode(GrammarCodeAt(noun, 1), 'n') &&
        FormAt(noun).view().find_first_of(".ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos) {
      return x;
    }
    if (x == word + 1 || !IsOneOf(form, {"whose", "which", "who", "whom", "that"})) {
      if (JoinsObjectNounPhrases(x, v) != 0) continue;
      const ShortString<2>& code = GrammarCodeAt(x, 1);
      // (An adverb right after the verb grades the object: "Include only
      // packages for which ...".)
      if (x == word + 1 && IsCode(code, 'd') && IsOneOf(form, {"only", "also", "all"})) continue;
      if (!(code == "01" || IsCode(code, 't') || IsCode(code, 'a') || IsCode(code, 'n') || IsCode(code, 'p'))) return 0;
      continue;
    }
    if (IsOneOf(form, {"whose", "which", "who", "whom"})) {
      // A preposition before the pronoun opens the clause with it ("for
      // which").
      const auto p = static_cast<std::int16_t>(x - 1);
      return p > word + 1 && IsCode(GrammarCodeAt(p, 1), 'p') ? p : x;
    }
    // "that" before its clause's subject pronoun and verb is the relative
    // too: "Dit hangt af van de methode die u gebruikt".
    const bool subjectThenVerb = x + 2 == v && IsEnglishSubjectPronoun(static_cast<std::int16_t>(x + 1));
    if (form == "that" && (IsCode(GrammarCodeAt(x, 1), 'r') || x + 1 == v || subjectThenVerb)) return x;
  }
  return 0;
}

// The clause boundary that closes the object of the verb at word before
// the later verb v, past an "and"/"or" that only joins its noun phrases:
// "Geef de bestanden en mappen weer die ...", not "Geef de bestanden weer
// en mappen die ...".
static std::int16_t ObjectBoundary(std::int16_t word, std::int16_t v) {
  std::int16_t b = ClauseBoundaryPastGerundList(word, v);
  while (b != 0) {
    const std::int16_t closer = JoinsObjectNounPhrases(b, v);
    if (closer == 0) break;
    const std::int16_t next = ClauseBoundaryPastGerundList(b, v);
    if (next == 0 || next > closer) return closer;
    b = next;
  }
  return b;
}

// Whether the verb at word is the finite verb of a main clause that opens
// its sentence: a description or an instruction opening with it ("Returns
// the ...", "Add the ..."), or one after a plain subject ("The function
// returns the ..."). Such a verb stands second in Dutch and never carries
// its separable particle. A second noun phrase before the verb makes it a
// relative clause's ("The way the program handles errors is ...").
static bool OpensMainClause(std::int16_t word) {
  const auto& verb = FormAt(word);
  if (verb.EndsWith("ing")) return false;
  if (word == 1) {
    // A bare stem before a noun and the sentence's finite verb names the
    // noun's kind, no instruction: "Subtract mode will remove ...".
    if (verb.EndsWith("s") || WordCount <= 3 || !IsCode(GrammarCodeAt(2, 1), 'n')) return true;
    const std::string_view third = FormAt(3).view();
    const bool finiteThird = IsOneOf(FormAt(3), {"will", "can", "may", "must", "should", "would", "could", "is", "are",
                                                 "was", "were", "has", "have"}) ||
                             (IsCode(GrammarCodeAt(3, 1), 'v') && third.ends_with('s') && !third.ends_with("ss"));
    return !finiteThird;
  }
  if (!(verb.EndsWith("s") || verb.EndsWith("ed"))) return false;
  bool noun = false;
  for (std::int16_t x = 1; x < word; ++x) {
    const ShortString<2>& code = GrammarCodeAt(x, 1);
    if (IsOneOf(FormAt(x), {"that", "which", "who", "whom", "whose", "what", "where", "when", "how", "if"}) ||
        !(code == "01" || IsCode(code, 't') || IsCode(code, 'a') || IsCode(code, 'n')) ||
        (noun && (IsCode(code, 't') || IsCode(code, 'a')))) {
      return false;
    }
    if (IsCode(code, 'n')) {
      if (noun && IsOneOf(FormAt(x), {"i", "you", "he", "she", "it", "we", "they"})) return false;
      noun = true;
    }
  }
  return true;
}

// The word that opens a clause or a bracket between the verb at word and
// the later verb v: "that" or a subject pronoun right after the verb
// ("suppose that ...", "suppose you add ..."), a bracket, or after a noun a relative pronoun, a subject pronoun, an
// article or the participle v itself ("the circle that you want to use",
// "the cells you select", "the cell the cursor is in", "the dependencies
// leading to"); 0 when none.
static std::int16_t ObjectClauseStart(std::int16_t word, std::int16_t v) {
  // "that" or a clause's subject pronoun right after the verb opens its
  // object clause: "neem aan dat ...", "neem aan u voegt ...".
  const auto next = static_cast<std::int16_t>(word + 1);
  if (next < v && (FormAt(next) == "that" ||
                   (next + 1 == v && IsEnglishSubjectPronoun(next)))) {
    return next;
  }
  for (auto x = static_cast<std::int16_t>(word + 2); x <= v; ++x) {
    if (FormAt(x) == "(") return x;
    if (!IsCode(GrammarCodeAt(static_cast<std::int16_t>(x - 1), 1), 'n')) continue;
    if (x == v) return FormAt(v).EndsWith("ing") ? v : 0;
    if (IsOneOf(FormAt(x), {"that", "which", "who", "whom", "whose", "where", "i", "you", "he", "she", "it", "we",
                            "they", "the", "a", "an"})) {
      return x;
    }
  }
  return 0;
}

// The place of the separable particle of a main clause's verb whose later
// verb v opens no clause found: before a clause on its object, else at the clause's end, before a comma after v or the
// sentence's last word (v is then mostly a noun read as a verb: "Inserts a
// line break", "Turns on the automatic show feature").
static std::int16_t MainClauseParticlePlace(std::int16_t word, std::int16_t v) {
  if (const std::int16_t c = ObjectClauseStart(word, v)) return c;
  for (auto x = static_cast<std::int16_t>(v + 1); x < WordCount; ++x) {
    if (FormAt(x) == "," || FormAt(x) == ";") return x;
  }
  return WordCount;
}

void PlaceParticle(std::int16_t word, std::int16_t part, TReading& reading, Str255& text) {
  CheckPartNumber(part);
  const ShortString<kParticleLength> particle = ParticleTextOf(reading.Parts[part]);
  // "ver" and "her" are never separable in Dutch: a verb coded with one as
  // its particle keeps it as its prefix ("verbeeldt", "te verbeelden").
  const bool prefix = particle.view() == "ver" || particle.view() == "her";
  if (prefix) text.Insert(particle.view(), 1);

  // 1. No particle: an infinitive after "to" takes "te", except after
  // "want", whose Dutch "willen" takes the bare infinitive ("wil slapen").
  if (particle.Empty() || prefix) {
    if (const std::int16_t to = InfinitiveToBefore(word)) {
      EmptyToWord(to);
      if (!BareInfinitiveAfterTo(to)) text.Insert("te ", 1);
    }
    return;
  }

  // 2. A particle on a further reading: only the infinitive forms, which
  // change nothing around the word.
  if (!IsFirstReadingOf(reading, word)) {
    ParticleBeforeInfinitive(word, particle.view(), text);
    return;
  }

  // 3. A particle on the word's first reading.
  if (FindInfinitiveMarker(word) != 0 || SharedTo(word) != 0) {
    if (word > 1 && (FormAt(word - 1) == "te" || IsCode(GrammarCodeAt(word - 1, 1), '1') || SharedTo(word) != 0)) {
      VerbGroupBuilt = 1;
    }
    ParticleBeforeInfinitive(word, particle.view(), text);
    return;
  }
  // A gerund after a preposition is an infinitive used as a noun, written
  // with its particle: "bij het aanroepen van het programma".
  if (IsNominalGerund(word) && reading.Parts[part].LinkedWord == 0) {
    text.Insert(particle.view(), 1);
    return;
  }
  const std::int16_t v = FindClauseVerbAfter(word, WordCount);
  const bool commaBeforeIng = FormAt(word + 1) == "," && IsCode(GrammarCodeAt(word + 2, 1), 'y');
  if (v == 0 || commaBeforeIng) {
    if (v == 0 && SubordinatorBeforeNounSubject(word, part)) {
      // A subordinate clause ends in its verb, and the particle joins it:
      // "... dat hij de kamer opruimt".
      VerbGroupBuilt = 1;
      text.Insert(particle.view(), 1);
      return;
    }
    // A main clause: the particle closes the clause, before a comma that
    // follows the verb or before the sentence's last word ("Hij ruimt de
    // kamer op."); right after a verb that is itself the last word.
    std::int16_t position;
    if (FormAt(word + 1) == ",") {
      position = static_cast<std::int16_t>(word + 1);
    } else if (word < WordCount) {
      position = WordCount;
      // A conditional without a verb of its own after the object follows
      // the particle: "Druk het af indien opgegeven", "Voer de controles
      // uit indien weggelaten".
      for (auto x = static_cast<std::int16_t>(word + 2); x < WordCount && position == WordCount; ++x) {
        if (FormAt(x) == "(" || FormAt(x) == ",") break;
        if (IsOneOf(FormAt(x), {"if", "when", "unless"}) && IsCode(GrammarCodeAt(x, 1), '2')) position = x;
      }
    } else {
      position = static_cast<std::int16_t>(WordCount + 1);
    }
    InsertParticleWord(position, particle.view());
    return;
  }
  if (VerbPartHasZeroPair(v)) return;
  // A gerund clause after "by", "without" or "instead of" follows the main
  // clause, whose particle closes it before the preposition: "Hij slaat
  // geld op door te lopen".
  std::int16_t gerund = 0;
  if (FormAt(v).EndsWith("ing") && !SubordinatorBeforeNounSubject(word, part) &&
      !IsOneOf(FormAt(static_cast<std::int16_t>(word - 2)), {"which", "that", "who", "whom"})) {
    for (std::int16_t x = static_cast<std::int16_t>(word + 1); x < v && gerund == 0; ++x) {
      if (IsOneOf(FormAt(x), {"by", "without", "instead of", "rather than", "rather than"})) gerund = x;
    }
  }
  // A verb whose object is a clause opened by "that" or "whether" keeps its
  // particle before the clause: "Merk op dat ..."; so does one whose object
  // is a question word's clause or infinitive: "legt uit hoe ...", "maakt
  // niet uit welke versie ..." (not a
  // verb sharing an earlier modal after "and", whose infinitive keeps it).
  const std::int16_t next = static_cast<std::int16_t>(word + 1);
  const bool clauseObject =
      ((FormAt(next) == "that" || FormAt(next) == "whether") &&
       (IsCode(GrammarCodeAt(next, 1), '2') || IsCode(GrammarCodeAt(next, 1), '6'))) ||
      (IsOneOf(FormAt(next), {"how", "where", "why", "what", "when", "which", "who"}) &&
       !FormAt(word).EndsWith("ing") && !IsOneOf(FormAt(static_cast<std::int16_t>(word - 1)), {"and", "or"}) &&
       !HasFixedPrepositionAfterSeparableVerb(reading));
  // A clause that opens inside brackets follows the particle with its
  // bracket: "Voer de hook uit (tenzij -T wordt gegeven)", not "(uit
  // tenzij".
  const auto outsideBracket = [word](std::int16_t b) {
    return b > word + 2 && FormAt(static_cast<std::int16_t>(b - 1)) == "(" ? static_cast<std::int16_t>(b - 1) : b;
  };
  if (gerund != 0) {
    // A comma or an "either" before the preposition stays after the
    // particle: "Stel X als een filter in, door ...", not ", in door".
    while (gerund > word + 2 && IsOneOf(FormAt(static_cast<std::int16_t>(gerund - 1)), {",", "either"})) --gerund;
    InsertParticleWord(gerund, particle.view());
  } else if (clauseObject) {
    InsertParticleWord(next, particle.view());
  } else if (const std::int16_t b = ObjectBoundary(word, v)) {
    InsertParticleWord(outsideBracket(b), particle.view());
  } else if (const std::int16_t r = RelativeOpenerBefore(word, v)) {
    // The later verb belongs to a relative clause on the object, which
    // Dutch puts after the particle: "Komt met pakketten overeen waarvan
    // de versie ... bevat", not "Overeenkomt met pakketten waarvan ...".
    InsertParticleWord(r, particle.view());
  } else if (OpensMainClause(word) && !SubordinatorBeforeNounSubject(word, part)) {
    InsertParticleWord(outsideBracket(MainClauseParticlePlace(word, v)), particle.view());
  } else {
    text.Insert(particle.view(), 1);
  }
}

// ---- The verbal modes ------------------------------------------------------

namespace {

// "may" in documentation tells what can be or happen as often as what is
// allowed ("this may take some time", "the file may be removed", "you may
// cancel a hold by ..."): the present of "kunnen". A negated "may" forbids
// ("may not be used": "mag niet"), the terms of a licence permit ("the
// terms under which you may copy, modify, and distribute") and so does a
// person's "may" outside the reader's ("He may come"): "mogen".
bool MayOfPossibility(const TReading& reading, std::int16_t word) {
  if (reading.Form != "may") return false;
  if (IsWordInSentence(word + 1) && FormAt(word + 1) == "not") return false;
  if (word > 1 && IsOneOf(FormAt(word - 1), {"he", "she", "i", "we", "He", "She", "I", "We"})) return false;
  for (std::int16_t x = 1; x < WordCount; ++x) {
    if (IsOneOf(FormAt(x), {"copy", "modify", "distribute", "redistribute", "license", "licence", "licensed",
                            "permission", "permitted", "GPL"})) {
      return false;
    }
  }
  return true;
}

}  // namespace

void BuildModalVerbForm(TReading& reading, std::int16_t word, std::int16_t part, std::int16_t code,
                        PendingEndingText& ending) {
  CheckPartNumber(part);
  TTranslationPart& p = reading.Parts[part];
  const Str255 t = GetPartText(word, p);
  // "might" is no past of permission ("mocht") but a possibility: the present
  // of "kunnen" ("X might be a good choice": "X kan een goede keuze zijn"),
  // and so is "may" in "may or may not" ("kan al dan niet ... zijn").
  const bool eitherWay = reading.Form == "may" && IsWordInSentence(word + 1) && FormAt(word + 1) == "or may not";
  if ((reading.Form == "might" || eitherWay || MayOfPossibility(reading, word)) && t == "mog") {
    if (code == 2 || (code >= 6 && code <= 8)) {
      SetPartText(word, part, reading, "kunnen");
    } else if (code >= 1 && code <= 5) {
      SetPartText(word, part, reading, "kan");
      MakePolite(word, part, reading);
    }
    if (code >= 1 && code <= 8) return;
  }
  // A forbidding "must" ("must not", "must never") was given the stem of
  // "mogen" by the rules after selection; the entry's stem change is that of
  // "moet", so the forms are written here: "U mag ... niet", "Gebruikers
  // mogen ... niet".
  if (reading.Form == "must" && t == "mog") {
    if (code == 2 || (code >= 6 && code <= 8)) {
      SetPartText(word, part, reading, "mogen");
    } else if (code >= 1 && code <= 5) {
      SetPartText(word, part, reading, "mag");
    }
    if (code >= 1 && code <= 8) return;
  }
  // "would" is the past of "zullen" whatever reading reached it: "Het zou
  // verwijderd zijn", not "zal".
  const bool past = IsCode(p.ClassCode, '2') || (reading.Form == "would" && t == "zull");
  const bool stemChange = !p.EntryCode2.Empty();
  switch (code) {
    case 2:
    case 6:
    case 7:
    case 8:
      // 1. Plural subjects: "kunnen", "konden".
      if (stemChange && past) {
        SetPartText(word, part, reading, StemChange(t.view(), p, 4));
        ending = PastPluralEnding(EndingField(p));
      } else {
        ending = p.EntryCode1 == "01" ? "en" : "an";
      }
      if (reading.Form == "would" && t == "zull") SetPartText(word, part, reading, "zoud");
      break;
    case 1:
    case 3:
    case 4:
    case 5:
      // 2. Singular subjects: "kan", "kon".
      if (stemChange) SetPartText(word, part, reading, StemChange(t.view(), p, past ? 3 : 1));
      if (past) {
        ending = PastSingularEnding(EndingField(p));
      } else if ((reading.Form.EndsWith("s") || (code == 1 && VerbGroupState.PoliteSubject)) &&
                 !PresentThirdEnding(EndingField(p)).empty()) {
        // A verb read as a modal that is a full verb in Dutch keeps the
        // "-t" of the third person ("keeps") and of "u": "Het programma
        // blijft draaien", "U blijft typen".
        ending = PresentThirdEnding(EndingField(p));
      } else {
        MakePolite(word, part, reading);
      }
      break;
    default: break;
  }
}

void BuildVerbForm(TReading& reading, std::int16_t word, std::int16_t part, std::int16_t code,
                   PendingEndingText& ending) {
  CheckPartNumber(part);
  // After "by", "without" and "instead of" an -ing verb is never finite:
  // "door het lopen", "door op q te drukken".
  const bool afterPreposition = word > 1 && FormAt(word).EndsWith("ing") && FollowsGerundPreposition(word);
  if (code == 1 || (afterPreposition && reading.Parts[part].LinkedWord == 0)) {
    BuildInfinitive(reading, word, part, ending);
    return;
  }
  // A subject singular in English and plural in Dutch takes the plural:
  // "De gegevens bevatten fouten", "De gegevens waren verloren".
  if ((code == 3 || code == 4) && reading.Parts[part].AuxiliaryKind() != 'i' && DutchPluralNounBefore(word)) {
    code = code == 3 ? 2 : 5;
    // The plural present is built on the base form's class, not the third
    // person's.
    if (IsCode(reading.Parts[part].ClassCode, ' ')) reading.Parts[part].ClassCode = "0";
  }
  SpellLongUe(reading, word, part, code);
  const TTranslationPart& p = reading.Parts[part];
  // An instruction after an opening clause keeps the class of its "i"
  // reading; as the chosen reading it is still the imperative, with its
  // particle placed ("Als de lijst leeg is, voer de opdracht uit").
  // One addressed with "u" right after the comma takes the present of "u"
  // whatever class the English form has ("set": "stelt u ... in").
  const bool instruction = (code == 8 || code == 3) && p.AuxiliaryKind() == 'i' && IsFirstReadingOf(reading, word);
  if (IsPresentTenseCall(p, code) || instruction) BuildPresentTense(reading, word, part, code, ending);
  bool reflexiveFollows = true;
  if (code >= 4 && code <= 7) reflexiveFollows = BuildPastOrPerfect(reading, word, part, code, ending);
  if (reflexiveFollows && p.ReflexiveMark() == 's') AppendReflexivePronoun(word, ending);
}

namespace {

// A form of "be" or "have" opening a question (first, or after a question
// word) whose subject, right after it, is a noun singular in English and
// plural in Dutch: "Is the data correct?" is "Zijn de gegevens juist?".
bool DutchPluralNounAfterInQuestion(std::int16_t w) {
  if (!IsOneOf(FormAt(w), {"is", "was", "has", "has been", "is not", "was not"})) return false;
  if (w > 1 && !(w == 2 && IsOneOf(FormAt(1), {"where", "why", "how", "when", "what", "which"}))) return false;
  bool question = false;
  for (auto x = static_cast<std::int16_t>(w + 1); x <= WordCount && !question; ++x) question = FormAt(x) == "?";
  if (!question) return false;
  auto b = static_cast<std::int16_t>(w + 1);
  while (b < WordCount && (IsCode(GrammarCodeAt(b, 1), 't') || IsCode(GrammarCodeAt(b, 1), 'a'))) ++b;
  return b < WordCount && IsCode(GrammarCodeAt(b, 1), 'n') && ReadingAt(b).PartsAllocated == 1 &&
         PartAt(b, 1).ClassCode == "2" && !FormAt(b).EndsWith("s") && !IsCode(GrammarCodeAt(b + 1, 1), 'n');
}

}  // namespace

bool DutchPluralNounBefore(std::int16_t w) {
  if (DutchPluralNounAfterInQuestion(w)) return true;
  auto b = static_cast<std::int16_t>(w - 1);
  while (b > 1 && IsCode(GrammarCodeAt(b, 1), 'd')) --b;
  if (!(b >= 1 && IsCode(GrammarCodeAt(b, 1), 'n') && ReadingAt(b).PartsAllocated == 1 &&
        PartAt(b, 1).ClassCode == "2" && !FormAt(b).EndsWith("s"))) {
    return false;
  }
  // Inside a phrase of a preposition it is not the subject: "the
  // availability of all the data is".
  auto x = static_cast<std::int16_t>(b - 1);
  while (x >= 1 && b - x <= 4 && (IsCode(GrammarCodeAt(x, 1), 't') || IsCode(GrammarCodeAt(x, 1), 'a'))) --x;
  return x < 1 || !IsCode(GrammarCodeAt(x, 1), 'p');
}

void BuildPassiveForm(TReading& reading, std::int16_t word, std::int16_t part, std::int16_t code) {
  CheckPartNumber(part);
  Str255 t = PastParticiple(word, part, reading);
  const std::int16_t a = reading.Parts[part].LinkedWord;
  if (!IsLinkedWord(a, word) || !IsFirstReadingOf(reading, word)) {
    SetPartText(word, part, reading, t);
    return;
  }
  // A passive coordinated with a following one ("was washed and dried")
  // stays where it is.
  if (!(word < WordCount && FormAt(word + 1) == "and")) VerbGroupBuilt = 1;

  const ShortString<40>& form = FormAt(a);
  const bool afterWill = a > 1 && (FormAt(a - 1) == "will" || FormAt(a - 1) == "will not");
  const bool singularPast = code == 4 || code == 6 || code == 7;
  std::string_view auxiliary;
  if (form == "be") {
    if (afterWill) {
      // "zal gemaakt worden": "will" reads "zal", "be" nothing.
      WillToZullen(static_cast<std::int16_t>(a - 1), a, code);
      FirstReadingOf(a - 1)->Parts[1].GrammarCode = "d";
      t += " worden";
    } else {
      auxiliary = "worden";
    }
  } else if (form == "am") {
    auxiliary = "word";
  } else if (form == "is") {
    auxiliary = DutchPluralNounBefore(a) ? "worden" : "wordt";
  } else if (form == "has been") {
    auxiliary = DutchPluralNounBefore(a) ? "zijn" : PoliteForm("is");
  } else if (form == "are") {
    auxiliary = IsPoliteYouBeside(a) ? "wordt" : "worden";
  } else if (form == "have been") {
    if (afterWill) {
      WillToZullen(static_cast<std::int16_t>(a - 1), a, code);
      t += " zijn";
    } else if (IsModalAt(a - 1) || (a > 2 && FormAt(a - 1) == "not" && IsModalAt(a - 2))) {
      // "moet gemaakt zijn": the modal stays, "have been" reads nothing.
      KeepFirstReading(a);
      t += " zijn";
    } else if (singularPast) {
      auxiliary = NoFirstPersonBefore(a, 1) ? "is" : "ben";
    } else {
      auxiliary = "zijn";
    }
  } else if (form == "was") {
    auxiliary = DutchPluralNounBefore(a) ? "werden" : "werd";
  } else if (form == "were") {
    auxiliary = IsPoliteYouBeside(a) ? "werd" : "werden";
  } else if (form == "had been") {
    auxiliary = singularPast ? "was" : "waren";
  }
  SetPartText(a, 1, *FirstReadingOf(a), auxiliary);
  SetPartText(word, part, reading, t);
}

bool IsWouldLikeTo(std::int16_t to) {
  if (to < 3 || to > WordCount || FormAt(to) != "to" || FormAt(to - 1) != "like") return false;
  const std::string_view before = FormAt(static_cast<std::int16_t>(to - 2)).view();
  // Adverbs may stand between: "would really like to".
  std::int16_t x = static_cast<std::int16_t>(to - 2);
  while (x > 1 && FormAt(x).EndsWith("ly")) --x;
  const std::string_view modal = x == to - 2 ? before : FormAt(x).view();
  return modal == "would" || modal == "'d" || modal == "would not" || modal == "should";
}

// "be going to" before a verb: Dutch "gaan" takes the bare infinitive ("we
// gaan de termen uitleggen"), not "om ... te".
bool IsGoingTo(std::int16_t to) {
  // (A passive after it, "is going to be installed", is left as it was.)
  if (to < 3 || to >= WordCount || FormAt(to) != "to" || FormAt(to - 1) != "going" || FormAt(to + 1) == "be") {
    return false;
  }
  std::int16_t x = static_cast<std::int16_t>(to - 2);
  while (x > 1 && (FormAt(x).EndsWith("ly") || IsOneOf(FormAt(x), {"now", "also", "not", "still", "just", "then"}))) {
    --x;
  }
  return IsOneOf(FormAt(x), {"am", "is", "are", "was", "were", "'m", "'re", "'s", "be", "been"});
}

bool BareInfinitiveAfterTo(std::int16_t to) {
  return to > 1 && (LemmaAt(to - 1) == "want" || IsWouldLikeTo(to) || IsGoingTo(to));
}

std::int16_t SharedInfinitiveTo(std::int16_t word) { return SharedTo(word); }

}  // namespace zr
