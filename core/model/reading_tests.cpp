/*
 * Answers yes/no questions about a word's readings for the rules: whether the readings together
 * cover two or three codes or verb kinds at a part, and whether any reading has a given class,
 * mark, verb kind or part text. It also gives a few lookups on a single reading, a dictionary
 * article or a word's plain first word. ReadingsCoverCodes and ReadingsCoverCodeKeys share
 * CoverWalk, reached with code texts or with ready keys. FirstOfEnoughReadings turns away words
 * with too few readings before any key is computed. The tests that walk with the shared
 * CurrentReading leave it on the reading that matched or failed, or null when the walk ran out;
 * the others use a local pointer and leave CurrentReading alone.
 */
#include "core/model/reading_tests.h"

#include "core/base/chars.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/inflection_tables.h"
#include "core/model/code_cover.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"

namespace zr {

using grammar::CheckPartNumber;
using grammar::HasPart;
using grammar::IsCode;
using grammar::IsOneOf;
using grammar::UsedParts;

namespace {

// The head of word a's reading chain, null outside the sentence, as
// grammar::ReadingsOf gives it, read in line (these tests run on every
// word many times a sentence).
TReading* ReadingsOf(long a) { return IsWordInSentence(a) ? SentenceModel.Sentence[a].FirstReading : nullptr; }

// Mode 3 needs all three codes seen, any other mode only the first two, and allOk must hold in
// both; for example, mode 2 with readings showing A, B and A again gives true.
bool CoverResult(int mode, bool seenA, bool seenB, bool seenC, bool allOk) {
  return mode == 3 ? seenA && seenB && seenC && allOk : seenA && seenB && allOk;
}

}  // namespace

namespace {

std::uint32_t StoredCodeKey(const ShortString<2>& code) { return CodeKey(code.view()); }

// The key keeps 1 in its low byte and the character's byte above it; the walk compares these keys
// with StoredCodeKey values of stored one-character codes.
constexpr std::uint32_t OneCharKey(char c) { return 1u | static_cast<std::uint32_t>(static_cast<std::uint8_t>(c)) << 8; }

// The first reading of word a when it has enough readings to cover the
// codes, else null: each reading can show at most one of the codes, so a
// word with fewer readings than the codes asked for never covers them (most
// words the rules ask about have one reading left; they are answered before
// the codes are turned into numbers).
const TReading* FirstOfEnoughReadings(int mode, std::int16_t a) {
  const TReading* first = ReadingsOf(a);
  // Mode 3 needs at least three readings and the other modes at least two, so a word with one
  // reading, or none, gets null here and the cover test is false.
  if (first == nullptr || first->Next == nullptr || (mode == 3 && first->Next->Next == nullptr)) return nullptr;
  return first;
}

// The walk of both entry points, in line in each (the English rules ask
// with texts, the Dutch pre-pass with numbers, both very often).
[[gnu::always_inline]] inline bool CoverWalk(int mode, const TReading* first, std::int16_t k, std::uint32_t keyA,
                                             std::uint32_t keyB, std::uint32_t keyC) {
  constexpr std::uint32_t kVerb = OneCharKey('v');
  constexpr std::uint32_t kNoun = OneCharKey('n');
  constexpr std::uint32_t kAdverb = OneCharKey('d');
  constexpr std::uint32_t kAdjective = OneCharKey('a');
  const std::uint32_t kNul = CodeKey(kNulCode);
  const bool hasVerb = keyA == kVerb || keyB == kVerb || keyC == kVerb;
  const bool hasNoun = keyA == kNoun || keyB == kNoun || keyC == kNoun;
  bool allOk = true;
  bool seenA = false;
  bool seenB = false;
  bool seenC = false;
  // The loop stops at the first reading that fails, so one stray reading makes the whole test
  // false.
  for (const TReading* r = first; r != nullptr && allOk; r = r->Next) {
    int p = k;
    // The look-through applies only when part 1 is asked about, the reading has a second part, and
    // a verb or noun code is among the codes asked for.
    if (k == 1 && r->PartsAllocated >= 2 && (hasVerb || hasNoun)) {
      const std::uint32_t first1 = StoredCodeKey(r->Parts[1].GrammarCode);
      const std::uint32_t second = StoredCodeKey(r->Parts[2].GrammarCode);
      if (hasVerb && (first1 == kAdverb || first1 == kNul) && second == kVerb) {
        // An adverb before the verb is looked through: "always goes" is a verb.
        p = 2;
      } else if (hasNoun && first1 == kAdjective && second == kNoun) {
        // An adjective before the noun is looked through.
        p = 2;
      }
    } else if (k > 1 && r->PartsAllocated == 1) {
      p = 1;
    }
    // A reading lacking the part asked about fails the whole test.
    if (p > r->PartsAllocated) {
      allOk = false;
      break;
    }
    const std::uint32_t code = StoredCodeKey(r->Parts[p].GrammarCode);
    // Each reading must show one of the codes. A code equal to both keyA and keyB counts as A.
    // Outside mode 3 keyC is never tested, so with codes "v", "n" and readings v, n, a, the third
    // reading fails and the result is false.
    if (code == keyA) {
      seenA = true;
    } else if (code == keyB) {
      seenB = true;
    } else if (mode != 3) {
      allOk = false;
    } else if (code == keyC) {
      seenC = true;
    } else {
      allOk = false;
    }
  }
  return CoverResult(mode, seenA, seenB, seenC, allOk);
}

}  // namespace

// The three texts are turned into keys even when the mode makes codeC unused.
bool ReadingsCoverCodes(int mode, std::int16_t a, std::int16_t k, std::string_view codeA, std::string_view codeB,
                        std::string_view codeC) {
  CheckPartNumber(k);
  const TReading* first = FirstOfEnoughReadings(mode, a);
  return first != nullptr && CoverWalk(mode, first, k, CodeKey(codeA), CodeKey(codeB), CodeKey(codeC));
}

bool ReadingsCoverCodeKeys(int mode, std::int16_t a, std::int16_t k, std::uint32_t keyA, std::uint32_t keyB,
                           std::uint32_t keyC) {
  CheckPartNumber(k);
  const TReading* first = FirstOfEnoughReadings(mode, a);
  return first != nullptr && CoverWalk(mode, first, k, keyA, keyB, keyC);
}

// Unlike the code tests, no reading count is checked first. Every reading must have part k coded
// "v", and a word with one verb reading of kind1 still fails, because seen2 stays false.
bool VerbReadingsCoverKinds(int mode, std::int16_t a, std::int16_t k, char kind1, char kind2, char kind3) {
  CheckPartNumber(k);
  bool allOk = true;
  bool seen1 = false;
  bool seen2 = false;
  bool seen3 = false;
  CurrentReading = ReadingsOf(a);
  while (CurrentReading != nullptr) {
    const TReading& r = *CurrentReading;
    if (!HasPart(r, k) || !IsCode(r.Parts[k].GrammarCode, 'v')) {
      allOk = false;
    } else {
      const char kind = r.Parts[k].AuxiliaryKind();
      if (kind == kind1) {
        seen1 = true;
      } else if (kind == kind2) {
        seen2 = true;
      } else if (mode == 3 && kind == kind3) {
        seen3 = true;
      } else {
        allOk = false;
      }
    }
    if (!allOk) break;  // CurrentReading stays on the reading that failed
    CurrentReading = CurrentReading->Next;
  }
  return CoverResult(mode, seen1, seen2, seen3, allOk);
}

bool HasVerbReading(std::int16_t a) { return HasReadingOfClass(a, "v"); }

bool HasReadingOfClass(std::int16_t a, std::string_view code) {
  for (CurrentReading = ReadingsOf(a); CurrentReading != nullptr; CurrentReading = CurrentReading->Next) {
    // The whole code is compared with the text, so "v" does not match a two-character code; a
    // reading with no parts is passed over.
    if (CurrentReading->PartsAllocated >= 1 && CurrentReading->Parts[1].GrammarCode == code) return true;
  }
  return false;
}

bool HasPartOfClass(std::int16_t a, std::string_view code) { return HasPartOfClassKey(a, CodeKey(code)); }

bool HasPartOfClassKey(std::int16_t a, std::uint32_t key) {
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    // Used parts are walked from last to first, and only whether any part matches the key decides
    // the result.
    for (int j = UsedParts(*r); j >= 1; --j) {
      if (StoredCodeKey(r->Parts[j].GrammarCode) == key) return true;
    }
  }
  return false;
}

bool HasVerbOfKind(std::int16_t a, char kind) {
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    for (int j = 1; j <= UsedParts(*r); ++j) {
      const TTranslationPart& part = r->Parts[j];
      if (IsCode(part.GrammarCode, 'v') && part.AuxiliaryKind() == kind) return true;
    }
  }
  return false;
}

bool HasReadingMark(std::int16_t a, char mark) {
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    if (IsCode(r->Mark, mark)) return true;
  }
  return false;
}

bool HasReadingMarkD(std::int16_t a) { return HasReadingMark(a, 'd'); }

bool HasNounMarkedReading(std::int16_t a) {
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    if (IsCode(r->Mark, '\xA3') || IsCode(r->NounMark, 'n')) return true;
  }
  return false;
}

bool HasNounAndOtherReading(std::int16_t a) {
  bool adjectiveNoun = false;
  bool other = false;
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    // Each reading lands on exactly one side, so the result needs one reading whose part 1 is a
    // noun with feature 'a' and one reading that is not; a word with one reading gives false.
    const bool isAdjectiveNoun =
        r->PartsAllocated >= 1 && IsCode(r->Parts[1].GrammarCode, 'n') && r->Parts[1].NounFeature() == 'a';
    (isAdjectiveNoun ? adjectiveNoun : other) = true;
  }
  return adjectiveNoun && other;
}

bool HasVerbWithParticlePart(std::int16_t a) {
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    if (r->PartsAllocated < 2 || !IsCode(r->Parts[1].GrammarCode, 'v')) continue;
    // Only the last allocated part is checked, and only in readings of two or more parts whose
    // part 1 is a verb.
    const TTranslationPart& last = r->Parts[r->PartsAllocated];
    if (IsCode(last.GrammarCode, 'p') && IsCode(last.ClassCode, '4')) return true;
  }
  return false;
}

bool LemmaAtVerbPart(std::int16_t a, std::int16_t k, std::string_view lemma) {
  CheckPartNumber(k);
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    // The first verb reading decides, even when a later one would match.
    if (HasPart(*r, k) && IsCode(r->Parts[k].GrammarCode, 'v')) return r->Lemma.view() == lemma;
  }
  return false;
}

namespace {

bool IsTenseAuxiliaryKind(char kind) { return kind == 'h' || kind == 's' || kind == 'w'; }

}  // namespace

bool IsAuxiliaryVerbAt(std::int16_t a, std::int16_t k) {
  CheckPartNumber(k);
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    if (!HasPart(*r, k) || !IsCode(r->Parts[k].GrammarCode, 'v')) continue;
    // A verb part counts by its tense auxiliary kind, or by the reading's Lemma or Form text,
    // which IsAuxiliaryKindAt does not accept.
    if (IsTenseAuxiliaryKind(r->Parts[k].AuxiliaryKind()) || r->Lemma == "zull" || r->Lemma == "ga" ||
        r->Form == "zijn er") {
      return true;
    }
  }
  return false;
}

bool IsAuxiliaryKindAt(std::int16_t a, std::int16_t k) {
  CheckPartNumber(k);
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    if (HasPart(*r, k) && IsCode(r->Parts[k].GrammarCode, 'v') && IsTenseAuxiliaryKind(r->Parts[k].AuxiliaryKind())) {
      return true;
    }
  }
  return false;
}

bool AllReadingsVerbWithFeatureS(std::int16_t a, std::int16_t k) {
  CheckPartNumber(k);
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    // A reading lacking part k gives false, while a word with no readings gives true, since the
    // loop never runs.
    if (!HasPart(*r, k) || !IsCode(r->Parts[k].GrammarCode, 'v') || r->Parts[k].FeatureChars[1] != 's') return false;
  }
  return true;
}

bool IsOnlyVerbal(std::int16_t a) {
  bool seenVerb = false;
  for (CurrentReading = ReadingsOf(a); CurrentReading != nullptr; CurrentReading = CurrentReading->Next) {
    const ShortString<2>& code = CurrentReading->Parts[1].GrammarCode;
    // A reading with no parts gives false, and CurrentReading stays on the first reading outside
    // the five codes. When every reading passes, at least one must be "v", so a word of only "w"
    // readings gives false, as does a word with no readings.
    if (CurrentReading->PartsAllocated < 1 || !IsOneOf(code, {"v", "w", "r", "s", "y"})) return false;
    if (IsCode(code, 'v')) seenVerb = true;
  }
  return seenVerb;
}

bool NoAmbiguousAdjective(std::int16_t a) {
  for (const TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    // Only an adjective reading of more than one part counts; a one-part adjective reading leaves
    // the result true.
    if (r->PartsAllocated > 1 && IsCode(r->Parts[1].GrammarCode, 'a')) return false;
  }
  return true;
}

bool HasPartText(std::int16_t a, std::string_view text) {
  for (CurrentReading = ReadingsOf(a); CurrentReading != nullptr; CurrentReading = CurrentReading->Next) {
    for (int j = UsedParts(*CurrentReading); j >= 1; --j) {
      // A match ends the walk with CurrentReading on the reading whose part has the text.
      if (GetPartText(a, CurrentReading->Parts[j]).view() == text) return true;
    }
  }
  return false;
}

bool HasNoOriginalVerb(std::int16_t a) {
  for (CurrentReading = ReadingsOf(a); CurrentReading != nullptr; CurrentReading = CurrentReading->Next) {
    for (int j = 1; j <= UsedParts(*CurrentReading); ++j) {
      // True when no used part of any reading has original code "v", which includes a word with no
      // readings.
      if (IsCode(CurrentReading->Parts[j].OriginalGrammarCode, 'v')) return false;
    }
  }
  return true;
}

bool VerbPartHasZeroPair(std::int16_t a) {
  // Only the first reading is looked at, and its first used part coded "v" or "w" decides through
  // its first tense pair.
  const TReading* r = ReadingsOf(a);
  if (r == nullptr) return false;
  for (int j = 1; j <= UsedParts(*r); ++j) {
    const TTranslationPart& part = r->Parts[j];
    if (IsCode(part.GrammarCode, 'v') || IsCode(part.GrammarCode, 'w')) return part.TensePairs[1].Is('0', '0');
  }
  return false;
}

TReading* FirstUnmarkedReading(std::int16_t a) {
  for (TReading* r = ReadingsOf(a); r != nullptr; r = r->Next) {
    // Null when every reading carries one of the three marks or the word has no readings.
    if (!IsOneOf(r->Mark, {"*", "&", "^"})) return r;
  }
  return nullptr;
}

int FindMatchingPart(const TReading& reading, std::int16_t k) {
  CheckPartNumber(k);
  const ShortString<2>& g = reading.Parts[k].GrammarCode;
  for (int j = 1; j <= reading.PartsAllocated; ++j) {
    const ShortString<2>& o = reading.Parts[j].OriginalGrammarCode;
    // Part j matches when its original code equals part k's current code, or pairs NUL with an
    // empty original, "a" with "r" either way, "v" with an original "w", or "s" or "w" with an
    // original "v". For example, part 2 coded "v" and part 1 with original "w" gives 1. 0 means no
    // part matches, and j may be k itself.
    if (o == g || (g == kNulCode && o.Empty()) || (IsCode(g, 'a') && IsCode(o, 'r')) ||
        (IsCode(g, 'r') && IsCode(o, 'a')) || (IsCode(g, 'v') && IsCode(o, 'w')) ||
        (IsCode(g, 's') && IsCode(o, 'v')) || (IsCode(g, 'w') && IsCode(o, 'v'))) {
      return j;
    }
  }
  return 0;
}

// Compares with the global HeadArticle and MemberArticle.
int FindEntryOfSameClass(int n) { return FindEntryOfSameClass(HeadArticle, MemberArticle, n); }

int FindEntryOfSameClass(const TArticle& head, const TArticle& member, int n) {
  const std::uint8_t wanted = head.Entries[n].GrammarChar;
  // The member's entries are read up to kMaxArticleEntries. The first entry with the same grammar
  // character is returned, and a member entry "v" also answers a wanted "r"; 0 means none.
  const int count = member.EntryCount < kMaxArticleEntries ? member.EntryCount : kMaxArticleEntries;
  for (int i = 1; i <= count; ++i) {
    const std::uint8_t g = member.Entries[i].GrammarChar;
    if (g == wanted || (g == 'v' && wanted == 'r')) return i;
  }
  return 0;
}

void GetPlainFirstWord(std::int16_t a, Str255& result) {
  const ShortString<40>& form = ReadingAt(a).Form;
  // Pos counts from 1 and gives 0 when there is no blank, so for the Form "ab cd" blank is 3 and
  // substr keeps the 2 characters "ab".
  const std::size_t blank = form.Pos(" ");
  result = blank == 0 ? form.view() : form.view().substr(0, blank - 1);

  const int d = DecorationAt(a);
  // Quote marks first, so that a leading one does not hide the capital.
  if (d >= 3 && d <= 5) {
    if (result.StartsWith("'")) result.Delete(1, 1);
  } else if (d >= 6 && d <= 8) {
    if (result.EndsWith("'")) result.SetLength(result.Length() - 1);
  } else if (d >= 9 && d <= 11) {
    if (result.StartsWith("'") && result.EndsWith("'")) {
      result.Delete(1, 1);
      // A lone quote both starts and ends the text; after the first delete it is empty and nothing
      // more is cut.
      if (!result.Empty()) result.SetLength(result.Length() - 1);
    }
  }
  // Above 11 the word keeps its case.
  if (d > 11 || result.Empty()) return;
  const int wordCase = d % 3;
  const auto first = static_cast<Byte>(result[1]);
  if (wordCase == kDecorationCaseCapitalised) {
    // A capitalised word loses only its first capital; an all-capitals word is lowered whole, but
    // only when its first character is an upper-case letter.
    if (IsUpperLetter(first)) result[1] = static_cast<char>(LoCaseChar(first));
  } else if (wordCase == kDecorationCaseAllCapitals && IsUpperLetter(first)) {
    for (std::size_t i = 1; i <= result.Length(); ++i)
      result[i] = static_cast<char>(LoCaseChar(static_cast<Byte>(result[i])));
  }
}

bool HasFixedPrepositionAfterSeparableVerb(const TReading& reading) {
  if (reading.PartsAllocated < 2) return false;
  const TTranslationPart& preposition = reading.Parts[2];
  const std::uint8_t particle = reading.Parts[1].ParticleNumber;
  // Particle numbers 0 and 255 are turned away. Part 2 must have original code "p" and a
  // dictionary text that is neither empty nor "*".
  if (particle == 0 || particle == 255 || preposition.OriginalGrammarCode != "p" ||
      preposition.DictionaryText.Empty() || preposition.DictionaryText == "*") {
    return false;
  }
  // A part that spells the verb's own particle is that particle ("pakt op").
  const ParticleText own = ParticleSlotText(particle);
  // True only when the particle's own text is non-empty and differs from part 2's text.
  return !own.Empty() && own.view() != preposition.DictionaryText.view();
}

}  // namespace zr
