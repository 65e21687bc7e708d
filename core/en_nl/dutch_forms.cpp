#include "core/en_nl/dutch_forms.h"

#include "core/en_nl/dutch_verb_forms.h"
#include "core/base/chars.h"
#include "core/dictionary/inflection_tables.h"
#include "core/base/range_error.h"
#include "core/model/cursor.h"
#include "core/model/dutch_words.h"
#include "core/model/english_morphology.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"

namespace zr {

VerbGroupShared VerbGroupState;

using grammar::CheckPartNumber;
using grammar::IsCode;

namespace {

constexpr std::size_t kPartTextLength = 29;

void CheckWordNumber(long a) {
  if (a < 1 || a > kMaxWords) ThrowRangeError("word number", a, 1, kMaxWords);
}

void CutToPartText(Str255& s) {
  if (s.Length() > kPartTextLength) s.SetLength(kPartTextLength);
}

// An attribute or participle in unstressed "-en" after a consonant is not
// inflected in Dutch: "een open deur", "het gebroken raam", "de gouden
// ring". A vowel before "en" makes it a stressed syllable that does take
// the ending ("groen", "gemeen").
bool HasUninflectedEnEnding(const Str255& t) {
  const std::size_t n = t.Length();
  return n >= 3 && t.EndsWith("en") && !IsEnglishVowel(t[n - 2]);
}

// Step 4 of the adjective: the last consonant doubles after one short vowel
// that no other vowel precedes ("wit" gives "witte", "dik" "dikke"). A final
// j or w closes a diphthong (ij, uw) rather than following a short vowel, so
// it never doubles ("vrije", "ruwe").
bool DoublesLastConsonant(const Str255& t) {
  const std::size_t n = t.Length();
  if (n <= 2) return false;
  const char last = t[n];
  if (IsEnglishVowel(last) || !IsEnglishVowel(t[n - 1])) return false;
  if (last == 'j' || last == 'w') return false;
  return HasNoVowelBefore(t.view(), static_cast<std::uint8_t>(n - 1));
}

// A stem change that shortens "iee" before a last consonant ("potentieel"
// to "potentiel") leaves an "e" that opens a syllable of its own once the
// ending follows; Dutch marks it with a diaeresis so that "ie" is not read
// as one vowel: "potentiële", "officiële", "financiële".
void MarkSyllableAfterIe(std::string_view text, Str255& changed) {
  const std::size_t n = changed.Length();
  if (n < 3 || text.size() != n + 1 || !text.ends_with(changed.view().substr(n - 1))) return;
  if (text.substr(n - 3, 3) != "iee" || IsEnglishVowel(changed[n])) return;
  if (changed.view().substr(0, n - 1) != text.substr(0, n - 1)) return;
  changed[n - 1] = '\xEB';
}

}  // namespace

// ---- Helpers -----------------------------------------------------------------

Str255 StemChange(std::string_view text, const TTranslationPart& part, int form) {
  Str255 result(text);
  unsigned position = 0;
  unsigned record = 0;
  // An ending number above 200 names no ending: the form keeps the stem.
  if (DecodeEntryCode2(part.EntryCode2, position, record) && position >= 1 &&
      InflectionEndingNumber(record, form) <= 200) {
    // A stem written with a leading hyphen ("-achtig") counts the position
    // after the hyphen and keeps it.
    if (text.starts_with("-")) ++position;
    StemChange(text, position, record, form, result, 4);
    MarkSyllableAfterIe(text, result);
  }
  CutToPartText(result);
  return result;
}

Str255 GetPlainForm(std::int16_t a) {
  Str255 result(ReadingAt(a).Form.view());
  const int d = DecorationAt(a);
  // Codes of 100 or more are texts typed in a shape the decoration does not
  // describe; they stay as they are.
  if (d > 11) return result;
  const int quote = d / 3;
  if ((quote == 1 || quote == 3) && result.StartsWith("'")) result.Delete(1, 1);
  if ((quote == 2 || quote == 3) && result.EndsWith("'")) result.SetLength(result.Length() - 1);
  if (result.Empty()) return result;
  const int wordCase = d % 3;
  if (wordCase == kDecorationCaseCapitalised) {
    result[1] = static_cast<char>(LoCaseAscii(static_cast<Byte>(result[1])));
  } else if (wordCase == kDecorationCaseAllCapitals) {
    for (std::size_t i = 1; i <= result.Length(); ++i) {
      result[i] = static_cast<char>(LoCaseChar(static_cast<Byte>(result[i])));
    }
  }
  return result;
}

bool InIndefiniteContext(std::int16_t a) {
  if (a <= 1) return true;
  std::int16_t w = static_cast<std::int16_t>(a - 1);
  std::int16_t k = 1;
  std::int16_t status = kStepMoved;
  // Adjectives, participles, conjunctions and the adverbs that grade them
  // between the article and the noun are looked through ("een groot en mooi
  // huis", "het momenteel geselecteerde pakket", "het gegenereerde nieuwe
  // item"); "geen" is an article here.
  for (;;) {
    const TTranslationPart& p = PartAt(w, k);
    const bool adjective =
        (IsCode(p.GrammarCode, 'a') || IsCode(p.GrammarCode, 'r')) && GetPartText(w, p) != "geen";
    if (!adjective && !IsCode(p.GrammarCode, 'c') && !IsCode(p.GrammarCode, 'd')) break;
    PrevPosition(w, k, status);
    if (status == kStepAtEdge) return true;
  }
  // "geen" stops the walk but, like "een", leaves a neuter noun's adjective
  // bare: "geen groot huis".
  return !(GetPartText(w, PartAt(w, k)) == "het" || FormAt(w) == "the");
}

// ---- Mode "33": nouns and pronouns -------------------------------------------

void BuildNounOrPronounForm(TReading& reading, std::int16_t word, std::int16_t part, char classChar,
                            std::int16_t number) {
  CheckPartNumber(part);
  const Str255 e = GetPlainForm(word);

  // English object pronouns take their Dutch object form. "you" as the
  // subject of the clause (case 1) is "u" (class "7", the reader) or
  // "jullie" (class "8", several people); in any other case the text the
  // rules gave it stays.
  std::string_view dutch;
  if (e == "you") {
    if (number != 1) return;
    dutch = classChar == '7' ? "u" : "jullie";
  } else if (e == "me") {
    dutch = "mij";
  } else if (e == "him") {
    dutch = "hem";
  } else if (e == "her") {
    dutch = "haar";
  } else if (e == "us") {
    dutch = "ons";
  } else if (e == "them") {
    dutch = "hen";
  }
  if (!dutch.empty()) {
    KeepFirstReading(word);
    if (TReading* first = FirstReadingOf(word)) SetPartText(word, 1, *first, dutch);
    return;
  }

  // A plural noun: the stem before the plural ending, then the ending of its
  // class letter ("huis" "huizen", "kamer" "kamers"). In a text of several
  // words the head is the word after the first blank.
  // The plural of an abbreviation no dictionary knows is written as typed
  // ("NICs").
  if (classChar != '2' || (reading.Source == 0 && (IsAcronymPlural(reading.Form.view()) ||
                                                   IsAcronymPlural(reading.Parts[part].Text.view())))) {
    return;
  }
  TTranslationPart& p = reading.Parts[part];
  const Str255 t = GetPartText(word, p);
  Str255 result;
  const std::size_t blank = t.Pos(" ");
  if (blank != 0) {
    result = t.view().substr(0, blank);
    result += StemChange(t.view().substr(blank), p, 1);
  } else {
    result = StemChange(t.view(), p, 1);
  }
  result += DutchNounEnding(p.FeatureChars[3]);
  // The part's text is read in lower case; a capital it was written with (a
  // name joined into a compound: "LTSP-server") stays in the plural.
  const std::string_view raw = p.Text.view();
  const std::size_t quote = !raw.empty() && (raw[0] == '"' || raw[0] == '\'') ? 1 : 0;
  char* r = result.data();
  for (std::size_t i = 0; i < result.Length() && i + quote < raw.size(); ++i) {
    const auto typed = static_cast<Byte>(raw[i + quote]);
    if (LoCaseAscii(typed) != static_cast<Byte>(r[i])) break;
    r[i] = static_cast<char>(typed);
  }
  SetPartText(word, part, reading, result);
}

// ---- Mode "22": adjectives before a noun --------------------------------------

void BuildAdjectiveForm(TReading& reading, std::int16_t word, std::int16_t part, char classChar,
                        PendingEndingText& pendingEnding) {
  CheckPartNumber(part);
  TTranslationPart& p = reading.Parts[part];
  const Str255 t = GetPartText(word, p);

  // 1. Articles, possessives and numerals keep their form.
  if (t == "geen" || t == "een" || t == "\xE9\xE9n") return;
  if (IsCode(p.ClassCode, '\x01') || IsCode(p.ClassCode, '\x02')) {
    // Two determiners inflect as adjectives do: bare before a neuter noun in
    // the singular ("ons pakket", "zulk gedrag"), with "-e" before any other
    // ("onze pakketten", "onze server", "zulke gevallen").
    if (classChar != '4' && (t == "ons" || t == "zulk")) {
      SetPartText(word, part, reading, t == "ons" ? Str255("onze") : Str255("zulke"));
    }
    return;
  }

  // 2. Before a neuter noun in an indefinite noun phrase the adjective stays
  // bare ("een groot huis", "geen groot huis"), but after a possessive or
  // demonstrative it is inflected ("mijn grote huis").
  // A superlative takes the ending there too: "een laatste poging", "een
  // laatste type" ("last", "latest", "best", "largest").
  const std::string_view english = FormAt(word).view();
  const bool superlative = t.EndsWith("st") && (english == "last" || english == "best" || english == "worst" ||
                                                english == "least" || english.ends_with("est"));
  if (classChar == '4' && InIndefiniteContext(word) && !superlative) {
    // An adverb may grade the adjective: "dit zeer grote huis".
    auto d = static_cast<std::int16_t>(word - 1);
    while (d > 1 && IsCode(PartAt(d, 1).GrammarCode, 'd')) --d;
    const TTranslationPart& before = PartAt(d, 1);
    // "geen", "elk", "ieder" and "welk" leave it bare, as "een" does: "elk
    // groot huis", "welk groot archief".
    const Str255 determiner = GetPartText(d, before);
    const bool determinerBefore = d >= 1 && d < word && IsCode(before.GrammarCode, 'a') &&
                                  IsCode(before.ClassCode, '\x01') &&
                                  !(determiner == "geen" || determiner == "elk" || determiner == "ieder" ||
                                    determiner == "enig" || determiner == "welk" || determiner == "Welk");
    if (!determinerBefore) return;
  }

  // 3. Already inflected, or a possessive.
  if (t.EndsWith("e") || p.ParticleNumber == 1) return;
  if (HasUninflectedEnEnding(t)) return;
  // A few adjectives never take the ending: "de standaard opstelling", "gratis
  // software", "online documentatie".
  if (t == "standaard" || t == "gratis" || t == "online" || t == "offline" || t == "plastic") return;
  // An adjective ending in a single vowel other than "e" stays bare
  // ("extra", "prima", "lila", "retro"): "extra controles"; after another
  // vowel the ending is written ("mooi": mooie, "fraai": fraaie). A final
  // accented e (byte E9) never takes it either: "een priv\xE9 sleutel".
  if (t.EndsWith("\xE9")) return;
  if (t.Length() >= 2) {
    auto vowel = [](char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; };
    const char last = static_cast<char>(t.Byte(t.Length()));
    const char before = static_cast<char>(t.Byte(t.Length() - 1));
    if (vowel(last) && !vowel(before)) return;
  }

  // 5 before 4: a stem change names the stem the ending goes on ("groot"
  // "grote", "grof" "grove"); the consonant of the unchanged stem then does
  // not double.
  bool stemChanged = false;
  Str255 changed;
  if (!p.EntryCode2.Empty()) {
    changed = StemChange(t.view(), p, 1);
    stemChanged = changed != t;
  }

  // 4. The ending.
  if (!stemChanged && DoublesLastConsonant(t)) {
    pendingEnding = t.Last();
    pendingEnding += 'e';
  } else {
    pendingEnding = "e";
  }

  // 5. The changed stem becomes the part's text.
  if (!p.EntryCode2.Empty()) SetPartText(word, part, reading, changed);
}

// ---- Mode "20": participles before a noun -------------------------------------

void BuildParticipleForm(TReading& reading, std::int16_t word, std::int16_t part, char classChar,
                         PendingEndingText& pendingEnding) {
  CheckPartNumber(part);
  TTranslationPart& p = reading.Parts[part];
  bool keepsBare = false;

  if (IsCode(p.ClassCode, 'i')) {
    // 1. The present participle: "lopend", "gaand", "zijnde"; a last
    // consonant that doubles in the infinitive doubles here too
    // ("zwemmend").
    Str255 t = GetPartText(word, p);
    const bool zijn = t == "zijn";
    if (p.EntryCode1 >= "11" && p.EntryCode1 <= "22" && !t.Empty()) {
      t += t.Last();
      CutToPartText(t);
    }
    if (p.EntryCode1 == "02") {
      pendingEnding = "and";
    } else if (zijn) {
      pendingEnding = "de";
    } else {
      pendingEnding = "end";
    }
    // A participle that ends in "e" already ("zijnde") takes no other.
    keepsBare = t.EndsWith("e") || pendingEnding.EndsWith("e");
    PlaceParticle(word, part, reading, t);
    SetPartText(word, part, reading, t);
  } else {
    // 2. The past participle.
    const Str255 participle = PastParticiple(word, part, reading);
    SetPartText(word, part, reading, participle);
    keepsBare = HasUninflectedEnEnding(participle);
  }

  // 3. The attributive "e", except where a neuter noun in an indefinite
  // phrase or no noun at all follows.
  if (classChar == '0' || (classChar == '4' && InIndefiniteContext(word)) || keepsBare) return;
  pendingEnding += 'e';
}

// ---- The builder ---------------------------------------------------------------

void BuildDutchVerbGroup(std::uint8_t direction, TReading& reading, std::int16_t word, std::int16_t part,
                         std::string_view mode, char classChar, std::int16_t number, PendingEndingText& pendingEnding) {
  pendingEnding.Clear();
  if (direction != 0) return;
  CheckWordNumber(word);
  CheckPartNumber(part);
  const ShortString<2> m(mode);
  if (m == "33") {
    BuildNounOrPronounForm(reading, word, part, classChar, number);
  } else if (m == "22") {
    BuildAdjectiveForm(reading, word, part, classChar, pendingEnding);
  } else if (m == "20") {
    BuildParticipleForm(reading, word, part, classChar, pendingEnding);
  } else if (m == "47") {
    BuildModalVerbForm(reading, word, part, number, pendingEnding);
  } else if (m == "4 ") {
    BuildVerbForm(reading, word, part, number, pendingEnding);
  } else if (m == "w") {
    BuildPassiveForm(reading, word, part, number);
  }
}

}  // namespace zr
