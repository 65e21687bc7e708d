#include "core/model/reflexives.h"

#include <bitset>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/base/chars.h"
#include "core/dictionary/inflection_tables.h"
#include "core/base/range_error.h"
#include "core/model/clause_word_tests.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/reading_compare.h"
#include "core/model/reading_tests.h"
#include "core/model/word_table.h"

namespace zr {

using grammar::CheckPartNumber;
using grammar::IsCode;
using grammar::IsOneOf;
using grammar::ReadingsOf;

namespace {

void CheckWordNumber(long a) {
  if (a < 1 || a > kMaxWords) ThrowRangeError("word number", a, 1, kMaxWords);
}

// A person character equals a class code only when the code is that one
// character.
bool IsPersonOf(char tense, const ShortString<1>& classCode) { return IsCode(classCode, tense); }

// Some used pair of the part has the class code as its tense character.
bool HasPersonCharacter(const TTranslationPart& part, const ShortString<1>& classCode) {
  for (long i = 1; i <= part.TensePairCount; ++i) {
    if (IsPersonOf(part.TensePairs[i].Tense, classCode)) return true;
  }
  return false;
}

// The part a person test examines: part `wanted` of the word's first
// reading as it stands; of another reading, the same part when it is in use
// and of the code, else the reading's first used part of the code, else 0
// (the reading is passed over).
int TestedPart(const TReading& r, bool isFirst, std::int16_t wanted, char code) {
  if (isFirst) return wanted;
  if (r.PartsUsed >= wanted && IsCode(r.Parts[wanted].GrammarCode, code)) return wanted;
  for (int j = 1; j <= r.PartsUsed; ++j) {
    if (IsCode(r.Parts[j].GrammarCode, code)) return j;
  }
  return 0;
}

// The separable particle of a part; empty when its number names none (0,
// 255) or its slot of the particle table is empty.
ParticleText ParticleOf(const TTranslationPart& part) {
  if (part.ParticleNumber < 1 || part.ParticleNumber > 254) return {};
  return ParticleSlotText(part.ParticleNumber);
}

// The verb parts that can have a separable particle: a finite verb, a
// participle, an auxiliary.
bool IsParticleVerbCode(const TTranslationPart& part) { return IsOneOf(part.GrammarCode, {"v", "r", "w"}); }

// The first blank-separated word of a text.
std::string_view FirstWordOf(std::string_view text) {
  const std::size_t blank = text.find(' ');
  return blank == std::string_view::npos ? text : text.substr(0, blank);
}

// Segment j of a multi-word form: the forms of an expression's words go
// with its parts in order, and the last word also goes with every later
// part ("houd op": part 1 "houd", parts 2.. "op").
std::string_view FormSegment(std::string_view form, int j) {
  for (int i = 1; i < j; ++i) {
    const std::size_t blank = form.find(' ');
    if (blank == std::string_view::npos) break;
    form.remove_prefix(blank + 1);
  }
  return FirstWordOf(form);
}

// ---- FindWordThrough's walk ------------------------------------------------

// The decision of the walk at a position that holds no reflexive pronoun:
// true to step on, false to stop there.
bool StepsOnPast(std::int16_t a, std::int16_t k, std::int16_t w, std::int16_t kw) {
  const ShortString<2>& code = GrammarCodeAt(w, kw);
  // 1. A subordinator closes the clause, unless its word is not certain to
  // be one and no comma stands before it: then the next tests decide.
  if (IsCode(code, '2')) {
    const bool uncertain = !ReadingsMatchFirst(w) && w > 1 && FormAt(w - 1) != ",";
    if (!uncertain) return false;
  }
  // 2. Punctuation and brackets close it.
  if (IsOneOf(code, {"**", "()"})) return false;
  // 3. Anything but a verb is walked past.
  if (!IsCode(code, 'v')) return true;
  // 4. So is a modal: "hij wil zich wassen".
  if (PartAt(w, kw).AuxiliaryKind() == 'm') return true;
  // 5. Another verb closes the walk, except the auxiliary of a participle:
  // "hij heeft zich gewassen".
  const char participle = PartAt(a, k).ParticipleKind();
  return (participle == 'g' || participle == 'G') && IsAuxiliaryVerbAt(w, kw);
}

ShortString<29> PlainFirstWord(std::int16_t w) {
  Str255 t;
  GetPlainFirstWord(w, t);
  return ShortString<29>(t.view());
}

// ---- SettleAdjectiveNounRun ------------------------------------------------

// Some reading of word a has the character as the class code of its part b.
bool IsClassCodeOfPart(std::int16_t a, std::int16_t b, char c) {
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    if (IsPersonOf(c, r->Parts[b].ClassCode)) return true;
  }
  return false;
}

// Keeps the used pairs of the part whose tense character is a class code of
// part b of word a, packed to the front in their order; the places they
// leave become blanks. Returns the number kept.
int KeepPairsOfClass(TTranslationPart& part, std::int16_t a, std::int16_t b) {
  const int count = part.TensePairCount;
  CheckedArray<TTensePair, 1, kMaxTensePairs> kept;
  int m = 0;
  for (int i = 1; i <= count; ++i) {
    if (IsClassCodeOfPart(a, b, part.TensePairs[i].Tense)) kept[++m] = part.TensePairs[i];
  }
  for (int i = 1; i <= m; ++i) part.TensePairs[i] = kept[i];
  for (int i = m + 1; i <= count; ++i) part.TensePairs[i].SetBlank();
  part.TensePairCount = static_cast<std::uint8_t>(m);
  return m;
}

}  // namespace

// ---- TranslateReflexives -----------------------------------------------------

void TranslateReflexives(std::int16_t ref, std::uint8_t from, std::uint8_t to) {
  if (to < from) return;
  CheckWordNumber(from);
  CheckWordNumber(to);
  if (ref < from || ref > to) return;

  // The subject's person and gender is the class code of its last noun
  // part ("de oude man" ends in the noun).
  const TReading& subject = ReadingAt(ref);
  int d = 0;
  for (int j = 1; j <= subject.PartsAllocated; ++j) {
    if (IsCode(subject.Parts[j].GrammarCode, 'n')) d = j;
  }
  if (d == 0) return;
  std::string_view text;
  switch (subject.Parts[d].ClassCode.Length() == 1 ? subject.Parts[d].ClassCode[1] : '\0') {
    case '1': text = "himself"; break;
    case '2': text = "themselves"; break;
    case '3': text = "herself"; break;
    case '4': text = "itself"; break;
    case '5': text = "myself"; break;
    case '6': text = "ourselves"; break;
    case '7':
    case '8': text = "yourself"; break;
    default: return;
  }

  for (std::int16_t i = from; i <= to; ++i) {
    if (FormAt(i) != "zich") continue;
    KeepFirstReading(i);
    SetPartText(i, 1, *FirstReadingOf(i), text);
  }
}

// ---- Reflexive pronouns ------------------------------------------------------

bool IsReflexiveForm(std::string_view t) {
  return t == "zich" || t == "mij" || t == "me" || t == "je" || t == "u" || t == "ons";
}

bool HasPoliteU() {
  for (std::int16_t x = 1; x <= WordCount; ++x) {
    const int wordCase = DecorationAt(x) % 3;
    if (FormAt(x) == "u" && (wordCase == kDecorationCaseCapitalised || wordCase == kDecorationCaseAllCapitals)) {
      return true;
    }
  }
  return false;
}

bool ReflexiveAgrees(std::int16_t a, std::string_view t, const ShortString<2>& code, char tense, char person) {
  // 1. "zich" with a third person or a past form of a verb.
  if (IsCode(code, 'v') && t == "zich" && (tense == '3' || tense == '0' || (tense == '2' && person == '2'))) {
    return true;
  }
  // 2. First person singular.
  if ((t == "mij" || t == "me") && ((tense == '1' && person == '1') || tense == '0')) return true;
  // 3. Second person singular.
  if (t == "je" && ((tense == '2' && person == '1') || tense == '0')) return true;
  // 4. First person plural.
  if (t == "ons" && person == '2' && (tense == '1' || tense == '0')) return true;
  // 5. Third person plural, or the polite "u".
  if ((t == "zich" || (t == "u" && HasPoliteU())) && person == '2' && (tense == '2' || tense == '0')) return true;
  // 6. A participle, or an infinitive governed by a modal, agrees with any
  // reflexive.
  if (IsCode(code, 'r') || (tense == '0' && person == '0' && IsCode(RoleAt(a), 'm'))) {
    return t == "zich" || t == "mij" || t == "je" || t == "ons" || (t == "u" && HasPoliteU());
  }
  return false;
}

// ---- FindWordThrough ---------------------------------------------------------

void FindWordThrough(std::uint8_t a, std::uint8_t k, const TReading& r, PositionStep step, std::uint8_t& found) {
  found = 0;
  CheckWordNumber(a);
  CheckPartNumber(k);
  const auto verbWord = static_cast<std::int16_t>(a);
  const auto verbPart = static_cast<std::int16_t>(k);

  std::int16_t w = verbWord;
  std::int16_t kw = verbPart;
  std::int16_t status = kStepMoved;
  step(w, kw, status);
  ShortString<29> t = PlainFirstWord(w);
  while (status != kStepAtEdge && !IsReflexiveForm(t.view())) {
    if (!StepsOnPast(verbWord, verbPart, w, kw)) break;
    step(w, kw, status);
    if (status != kStepAtEdge) t = PlainFirstWord(w);
  }

  if (status == kStepAtEdge) return;
  // "U" opening the sentence is its subject.
  if (t == "u" && w == 1) return;
  const TTranslationPart& verb = r.Parts[k];
  if (!ReflexiveAgrees(verbWord, t.view(), verb.GrammarCode, verb.TensePairs[1].Tense, verb.TensePairs[1].Person)) {
    return;
  }
  found = 1;
  // English drops the pronoun: the word becomes an empty adverb.
  KeepFirstReading(w);
  TReading* pronoun = FirstReadingOf(w);
  if (pronoun == nullptr) return;
  pronoun->Form = "";
  pronoun->Parts[1].Text = "";
  pronoun->Parts[1].GrammarCode = "d";
  pronoun->Parts[1].OriginalGrammarCode = "d";
}

// ---- Separable particles -----------------------------------------------------

bool FindParticleForVerb(std::int16_t a, const TReading* r) {
  CheckWordNumber(a);
  // The tests below read the sentence only, through the particle's text:
  // a particle number already tried (the verb's readings mostly share one)
  // answers the same again, save that the walk of step 2 depends on the
  // reading as well, so it is remembered apart.
  std::bitset<256> tried;
  std::bitset<256> walked;
  for (const TReading* R = r; R != nullptr; R = R->Next) {
    for (int j = 1; j <= R->PartsAllocated; ++j) {
      const TTranslationPart& part = R->Parts[j];
      // The particle number first: nearly every part names none.
      const std::uint8_t n = part.ParticleNumber;
      if (n < 1 || n > 254 || !IsParticleVerbCode(part)) continue;
      if (tried[n] && walked[n]) continue;
      const ParticleText p = ParticleWordOf(n);
      if (p.Empty()) continue;
      const bool joined = R->Form.StartsWith(p.view()) || R->Lemma.StartsWith(p.view());
      if (tried[n] && joined) continue;

      // 1. The particle "op" right before the verb.
      if (!tried[n] && a > 1 && LemmaAt(a - 1) == "op" && FormAt(a - 1) == p) return true;
      // A particle that is no preposition right before the verb ("tegemoet
      // komt", "ongedaan maken").
      if (!tried[n] && a > 1 && FormAt(a - 1) == p && !IsCode(GrammarCodeAt(a - 1), 'p') &&
          !HasReadingOfClass(static_cast<std::int16_t>(a - 1), "p")) {
        return true;
      }

      // 2. The particle later in the sentence, when the reading is not
      // already the joined form ("opbellen").
      if (!joined && !walked[n]) {
        // Every word from the next one to the sentence's last (the next
        // one even past the end, where it reads as an empty word).
        for (long w = a + 1;; ++w) {
          if (FormAt(w) == p) return true;
          if (w >= WordCount) break;
        }
        walked[n] = true;
      }

      // 3. An infinitive after "te" or a modal, with the particle before
      // them: "om het op te bellen", "hij zal het op moeten bellen".
      if (!tried[n] && a > 2 &&
          (LemmaAt(a - 1) == "te" || (IsCode(GrammarCodeAt(a - 1), 'v') && PartAt(a - 1, 1).AuxiliaryKind() == 'm') ||
           HasUnmarkedModalReading(static_cast<std::int16_t>(a - 1)))) {
        if (FormAt(a - 2) == p) return true;
        if (IsOneOf(MarkAt(a - 2), {"*", "&"}) && FirstWordOf(FormAt(a - 2).view()) == p.view()) return true;
      }
      tried[n] = true;
    }
  }
  return false;
}

bool HasParticleVerb(const TReading* r) {
  for (const TReading* R = r; R != nullptr; R = R->Next) {
    for (int j = 1; j <= R->PartsAllocated; ++j) {
      const TTranslationPart& part = R->Parts[j];
      // The particle number first: nearly every part names none, and this
      // test runs for every reading of every Dutch word.
      if (part.ParticleNumber < 1 || part.ParticleNumber > 254 || !IsParticleVerbCode(part)) continue;
      const ParticleText p = ParticleOf(part);
      if (p.Empty()) continue;
      const std::string_view segment = FormSegment(R->Form.view(), j);
      if (segment.starts_with(p.view())) continue;
      // A form typed with a capital ("Opbellen") still holds its particle.
      Str255 lowered(segment);
      if (!lowered.Empty()) lowered[1] = static_cast<char>(LoCaseChar(static_cast<Byte>(lowered[1])));
      if (lowered.StartsWith(p.view())) continue;
      return true;
    }
  }
  return false;
}

// ---- Pronoun persons ---------------------------------------------------------

bool MatchesPronounPerson(std::int16_t a, std::int16_t k, std::int16_t b, std::int16_t c) {
  CheckWordNumber(a);
  CheckWordNumber(b);
  CheckPartNumber(k);
  CheckPartNumber(c);
  bool firstOfB = true;
  for (TReading* R = ReadingsOf(b); R != nullptr; R = R->Next, firstOfB = false) {
    const int d = TestedPart(*R, firstOfB, c, 'p');
    if (d == 0) continue;
    TTranslationPart& pronoun = R->Parts[d];
    // Class "7" is a pronoun of either gender ("zijn", "haar"): before a
    // name it is the feminine person, otherwise the neuter.
    if (IsCode(pronoun.ClassCode, '7')) pronoun.ClassCode = IsCode(MarkAt(a), 'o') ? "3" : "4";
    bool firstOfA = true;
    for (const TReading* P = ReadingsOf(a); P != nullptr; P = P->Next, firstOfA = false) {
      const int e = TestedPart(*P, firstOfA, k, 'n');
      if (e == 0) continue;
      if (HasPersonCharacter(P->Parts[e], pronoun.ClassCode)) return true;
    }
  }
  return false;
}

void AlignReadingParts(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
  CheckWordNumber(a);
  CheckWordNumber(c);
  CheckPartNumber(b);
  CheckPartNumber(d);
  const auto noun = static_cast<std::int16_t>(a);
  const auto word = static_cast<std::int16_t>(c);

  // Decided for every reading before any is deleted, so the answer does not
  // depend on the order of the chain. The readings are not counted against
  // a fixed table: a word read in several dictionaries can have more than
  // the 400 readings one dictionary gives it.
  std::vector<bool> matched;
  for (const TReading* R = ReadingsOf(word); R != nullptr; R = R->Next) {
    bool m = false;
    for (const TReading* P = ReadingsOf(noun); P != nullptr && !m; P = P->Next) {
      m = HasPersonCharacter(P->Parts[b], R->Parts[d].ClassCode);
    }
    matched.push_back(m);
  }
  std::size_t unmatched = 0;
  for (bool m : matched) unmatched += m ? 0 : 1;
  if (unmatched == 0 || unmatched >= matched.size()) return;

  std::size_t j = 0;
  TReading* R = ReadingsOf(word);
  while (R != nullptr && j < matched.size()) {
    if (matched[j]) {
      R = R->Next;
    } else {
      DeleteReading(word, R);
    }
    ++j;
  }
}

void SettleAdjectiveNounRun(std::uint8_t a, std::uint8_t b, std::uint8_t n) {
  CheckWordNumber(a);
  CheckPartNumber(b);
  CheckWordNumber(n);
  const auto determiner = static_cast<std::int16_t>(a);
  const auto part = static_cast<std::int16_t>(b);

  for (std::int16_t i = static_cast<std::int16_t>(a + 1); i <= n; ++i) {
    const TReading* head = ReadingsOf(i);
    if (head == nullptr) continue;
    const int used = head->PartsUsed;
    for (int j = 1; j <= used; ++j) {
      // A deleted first reading hands the tests to the one after it.
      const TReading& first = *ReadingsOf(i);
      if (!IsOneOf(first.Parts[j].GrammarCode, {"a", "n"})) continue;
      if (first.Parts[j].TensePairCount < 2 && IsOnlyReading(&first)) continue;
      TReading* V = ReadingsOf(i);
      while (V != nullptr) {
        const int kept = KeepPairsOfClass(V->Parts[j], determiner, part);
        if (kept == 0 && !IsOnlyReading(V)) {
          DeleteReading(i, V);
        } else {
          V = V->Next;
        }
      }
    }
  }
}

}  // namespace zr
