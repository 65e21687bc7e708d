#include "core/model/dutch_words.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "core/dictionary/inflection_tables.h"
#include "core/model/grammar_access.h"
#include "core/model/reading_tests.h"

namespace zr {

bool OpensDutchCondition(std::string_view form) {
  static constexpr std::array<std::string_view, 9> kWords{"als",   "indien", "wanneer", "zodra", "mocht",
                                                          "moest", "nadat",  "voordat", "tenzij"};
  return std::find(kWords.begin(), kWords.end(), form) != kWords.end();
}

using grammar::CheckPartNumber;
using grammar::HasPart;
using grammar::IsCode;
using grammar::ReadingsOf;

namespace {

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> words) {
  return IsListedText(std::string_view(s), words);
}

// Walks the readings in chain order to the first whose part k is a verb
// ("v") meeting the test.
template <typename Test>
bool SomeVerbReadingAt(std::int16_t a, std::int16_t k, Test test) {
  CheckPartNumber(k);
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    if (HasPart(*r, k) && IsCode(r->Parts[k].GrammarCode, 'v') && test(*r, r->Parts[k])) return true;
  }
  return false;
}

bool IsZullenGaanBehoevenLemma(const ShortString<40>& lemma) { return IsOneOf(lemma.view(), {"zull", "ga", "behoev"}); }

}  // namespace

// ---- Verb classes --------------------------------------------------------

bool IsBareInfinitiveVerb(std::int16_t a) {
  return IsOneOf(LemmaAt(a).view(), {"blijv", "ga", "lat", "ler", "do", "help", "kom"});
}

bool IsWillenLemma(std::string_view lemma) { return lemma == "will" || lemma == "wil"; }

bool IsPerceptionVerb(std::int16_t a) { return IsOneOf(LemmaAt(a).view(), {"hor", "zi", "voel"}); }

bool IsPostureVerb(std::int16_t a) {
  // "zitten op" is a multi-word form: its first word, not its lemma, is
  // the verb as it stands.
  const ShortString<40>& form = FormAt(a);
  const std::size_t blank = form.Pos(" ");
  const std::string_view w = blank != 0 ? form.view().substr(0, blank - 1) : LemmaAt(a).view();
  // The dictionary finds a changed stem through a key of its own, which is
  // the lemma of the word found ("ligt" lig, "lag" lag, "staat" staa, "zat"
  // zat): every key of the three verbs counts.
  return IsOneOf(w, {"ligg", "lig", "lag", "zitt", "zit", "zat", "sta", "staa", "stond"});
}

bool IsTeInfinitiveVerb(std::int16_t a) {
  // A lemma is the infinitive's stem; a strong verb's past has keys of its
  // own ("vergat", "besloot", "begon"), each of which is a lemma too.
  return IsOneOf(LemmaAt(a).view(), {"prober", "probeer", "belov", "dreig", "tracht", "pog", "besliss", "beslis",
                                     "besluit", "besloot", "beslot", "verget", "vergeet", "vergat",
                                     "weiger", "durv", "durf", "beginn", "begin", "begon", "begonn", "hop", "wens"});
}

bool IsModalLikeVerb(std::int16_t a, std::int16_t k) {
  return SomeVerbReadingAt(a, k, [](const TReading& r, const TTranslationPart& part) {
    return part.AuxiliaryKind() == 'w' || IsZullenGaanBehoevenLemma(r.Lemma);
  });
}

bool IsZullenGaanBehoeven(std::int16_t a, std::int16_t k) {
  return SomeVerbReadingAt(a, k, [](const TReading& r, const TTranslationPart&) {
    return IsZullenGaanBehoevenLemma(r.Lemma);
  });
}

// ---- Numbers and dates ---------------------------------------------------

bool IsDutchSmallNumber(std::string_view s) {
  if (s.find(' ') == std::string_view::npos) return false;
  for (std::string_view n : {"twee ", "drie ", "vier ", "vijf ", "zes ", "zeven ", "acht ", "negen ", "tien"}) {
    if (s.find(n) != std::string_view::npos) return true;
  }
  return false;
}

bool IsDutchWeekday(std::string_view s) {
  // Every day's name starts with one of these letters and has six or more.
  if (s.size() < 6 || std::string_view("mdwvz").find(s.front()) == std::string_view::npos) return false;
  for (std::string_view day : {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"}) {
    if (s.starts_with(day)) return true;
  }
  return false;
}

bool IsDutchNumberOrMonth(std::string_view s) {
  return IsOneOf(s, {"honderd", "duizend", "miljoen", "miljard", "biljoen", "miljoenen", "januari", "februari", "maart",
                     "april", "mei", "juni", "juli", "augustus", "september", "oktober", "november", "december"});
}

// ---- Separable verbs and "te" --------------------------------------------

bool IsSeparablePartOf(std::int16_t a, std::int16_t b) {
  const ShortString<40>& lemma = LemmaAt(a);
  ShortString<40> verbLemma;
  if (HasPartOfClass(a, "v")) {
    for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
      if (r->Form.Pos(" ") == 0 && IsCode(r->Parts[1].GrammarCode, 'v')) {
        verbLemma = r->Lemma;
        break;
      }
    }
  }
  const Str255 lemmaEnd = " " + lemma;
  const Str255 verbEnd = " " + verbLemma;
  for (const TReading* r = ReadingsOf(b); r != nullptr; r = r->Next) {
    if (!IsCode(r->Mark, '^')) continue;
    if (r->Form.EndsWith(lemmaEnd.view())) return true;
    if (!verbLemma.Empty() && r->Form.EndsWith(verbEnd.view())) return true;
  }
  return false;
}

bool EndsWithTe(std::int16_t n) {
  int w = n;
  while (w > 0 && FormAt(w).Empty()) --w;
  return w > 0 && (FormAt(w) == "te" || FormAt(w).EndsWith(" te"));
}

// ---- Endings ---------------------------------------------------------------

void DutchNounEnding(char letter, Str255& ending) {
  static constexpr std::array<std::string_view, 26> kEndings = {
      "den", "deren", "des", "en",  "eren", "eringen", "es",  "\xEBn", "fingen", "gen", "ien",  "ingen", "ken",
      "len", "n",     "pen", "ren", "s",    "'s",      "sen", "ten",   "tingen", "",    "tjes", "i",     "nen"};
  if (letter >= 'A' && letter <= 'Z') {
    ending = kEndings[static_cast<std::size_t>(letter - 'A')];
  } else if (letter == 'a') {
    ending = "men";
  } else {
    ending.Clear();
  }
}

void DegreeEndingFromCode(std::uint8_t code, Str255& ending) {
  static constexpr std::array<std::string_view, 4> kEndings = {"", "d", "en", "t"};
  ending = kEndings[(code >> 5) & 3];
}

void DutchDegreeEnding(std::uint8_t code, Str255& ending) {
  if (code & 0x01) {
    ending = "er";
  } else if (code & 0x02) {
    ending = "meer";
  } else {
    ending.Clear();
  }
  // Adjectives ending in r take "der": "zwaar" gives "zwaarder".
  if (code & 0x10) ending.Insert("d", 1);
}

void PrefixSeparableParticle(const TReading& reading, std::int16_t k, Str255& s) {
  CheckPartNumber(k);
  const std::uint8_t n = reading.Parts[k].ParticleNumber;
  if (n < 1 || n > 254) return;
  const ParticleText slot = ParticleSlotText(n);
  const std::string_view particle = slot.view().substr(0, 10);
  if (particle.empty()) return;  // an empty slot names no particle
  if (s.StartsWith("-")) {
    s.Insert(particle, 2);
  } else {
    s.Insert(particle, 1);
  }
}

namespace {

// Step 1 of the participle: the stem with the past-participle stem change of
// the entry's inflection record (form 5), or the stem as it is.
Str255 ParticipleStem(const TTranslationPart& part, std::string_view stem) {
  Str255 result(stem);
  const ShortString<2>& code = part.EntryCode2;
  // A code that is not two characters names no record.
  if (code.Length() != 2) return result;
  const unsigned record = code.Byte(2);
  const unsigned e = InflectionEndingNumber(record, 5);
  const unsigned m = InflectionReplacedCount(record);
  if (e == 0 || e > 200) return result;
  // An ending number the table does not hold changes nothing either.
  if (e > static_cast<unsigned>(MorphologyTables.InflectionEndingsPresent)) return result;
  const InflectionEndingText stored = InflectionEnding(e);
  const std::string_view ending = stored.view().substr(0, 4);
  const std::size_t p = code.Byte(1);
  // A stem written with a leading hyphen counts the position after it.
  const std::size_t before = stem.starts_with("-") ? p : p - 1;
  // A position outside the stem changes nothing.
  if (p < 1 || before >= stem.size()) return result;
  result = stem.substr(0, before);
  result.Append(ending);
  if (before + m < stem.size()) result.Append(stem.substr(before + m));
  return result;
}

}  // namespace

void BuildDutchParticiple(std::int16_t k, const TReading& reading, std::string_view stem, Str255& result) {
  CheckPartNumber(k);
  const TTranslationPart& part = reading.Parts[k];
  result = ParticipleStem(part, stem);

  Str255 ending;
  DegreeEndingFromCode(static_cast<std::uint8_t>(part.FeatureChars[4]), ending);
  result.Append(ending.view());

  if (part.FeatureChars[3] == 'g') {
    // "ge" before a vowel e or i is written with a diaeresis: geëindigd,
    // geïnstalleerd (but "ij" stays: geijkt); after the hyphen of a
    // compound's piece as well (half-geïnstalleerd).
    const std::size_t first = result.StartsWith("-") ? 2 : 1;
    if (result.Length() >= first) {
      const char c = result[first];
      const bool ij = c == 'i' && result.Length() > first && result[first + 1] == 'j';
      if (c == 'e') result[first] = '\xEB';
      if (c == 'i' && !ij) result[first] = '\xEF';
    }
    if (result.StartsWith("-")) {
      result.Insert("ge", 2);
    } else {
      result.Insert("ge", 1);
    }
  }
  PrefixSeparableParticle(reading, k, result);
}

bool IsCopulaForm(std::string_view form) {
  static constexpr std::string_view kCopulas[] = {"is",    "ben",    "bent",  "zijn",   "was",    "waren",
                                                  "wordt", "worden", "werd",  "werden", "blijft", "blijven",
                                                  "bleef", "bleven", "lijkt", "lijken"};
  return std::find(std::begin(kCopulas), std::end(kCopulas), form) != std::end(kCopulas);
}

}  // namespace zr
