/*
 * Implements the shared helpers that the agreement rule sets build on: reading the verb part and
 * the walk parts, the plain first word of a word, the form-code-4 test, where a subject search may
 * start, stepping both walks, and giving a subject pronoun its English text and class code. The
 * walk and the second walk each keep their own word, part and status in the context, and move only
 * through the context's Step. StartWalkBesideVerb must run before the first StepWalk, because it
 * resets WalkStatus and SubjectFound. SetPronounText sends its text through
 * PronounTheAnalysisChose, which may turn "she" into "it" with class code 4 before the text is
 * written.
 */
#include "core/nl_en/agreement_class_support.h"

#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/reading_tests.h"

namespace zr::agreement {

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> words) { return IsListedText(s, words); }

const TReading& VerbReadingOf(const AgreementContext& c) {
  // With no verb reading, EmptyReading stands in, so callers can read fields without a null check.
  return c.VerbReading != nullptr ? *c.VerbReading : EmptyReading();
}

const TTranslationPart& VerbPartOf(const AgreementContext& c) {
  grammar::CheckPartNumber(c.VerbPart);
  return VerbReadingOf(c).Parts[c.VerbPart];
}

const TTranslationPart& WalkPartOf(const AgreementContext& c) { return PartAt(c.WalkWord, c.WalkPart); }

const TTranslationPart& SecondWalkPartOf(const AgreementContext& c) {
  return PartAt(c.SecondWalkWord, c.SecondWalkPart);
}

ShortString<29> PlainFirstWord(std::int16_t w) {
  Str255 plain;
  GetPlainFirstWord(w, plain);
  return ShortString<29>(plain.view());
}

bool HasFormCode4(const AgreementContext& c) {
  // Only slots 1 to 3 are checked. For example, codes 0, 4, 0 in those slots give true.
  return c.VerbFormCodes[1] == 4 || c.VerbFormCodes[2] == 4 || c.VerbFormCodes[3] == 4;
}

bool SearchCanStart(const AgreementContext& c) {
  const std::int16_t a = c.VerbWord;
  // For example, with WordCount 6, mode "r" starts only for a verb at word 4 or before, since word
  // 6 is the closing punctuation.
  return (c.SearchMode == 'l' && a > 1) || (c.SearchMode == 'r' && a < WordCount - 1);
}

void StartWalkBesideVerb(AgreementContext& c) {
  const std::int16_t a = c.VerbWord;
  if (c.SearchMode == 'l') {
    c.WalkWord = static_cast<std::int16_t>(a - 1);
    // A reading that uses no part is walked at its part 1, as the cursor
    // does when it steps onto such a word.
    const std::uint8_t used = ReadingAt(c.WalkWord).PartsUsed;
    // A reading with 3 parts in use starts at part 3; one with 0 or 1 part starts at part 1.
    c.WalkPart = used > 1 ? used : 1;
  } else {
    c.WalkWord = static_cast<std::int16_t>(a + 1);
    c.WalkPart = 1;
  }
  c.WalkStatus = 0;
  c.SubjectFound = false;
}

void StepWalk(AgreementContext& c) { c.Step(c.WalkWord, c.WalkPart, c.WalkStatus); }

void StepSecondWalk(AgreementContext& c) { c.Step(c.SecondWalkWord, c.SecondWalkPart, c.SecondWalkStatus); }

void RaisePairCountOnly(AgreementContext& c) {
  if (c.VerbReading == nullptr || !grammar::HasPart(*c.VerbReading, c.VerbPart)) return;
  TTranslationPart& part = c.VerbReading->Parts[c.VerbPart];
  // The count stops at 255, so PairIndex stays 255 once it gets there.
  if (part.TensePairCount < 255) ++part.TensePairCount;
  c.PairIndex = part.TensePairCount;
}

void SetPronounText(std::int16_t w, std::string_view text) {
  TReading* r = FirstReadingOf(w);
  if (r == nullptr || !grammar::HasPart(*r, 1)) return;
  // An empty code reads as '\0', and only a nonzero code after the call is written back.
  char classCode = r->Parts[1].ClassCode.Empty() ? '\0' : r->Parts[1].ClassCode[1];
  text = PronounTheAnalysisChose(w, text, classCode);
  if (classCode != '\0') r->Parts[1].ClassCode = classCode;
  SetPartText(w, 1, *r, text);
}

std::string_view PronounTheAnalysisChose(std::int16_t w, std::string_view text, char& classCode) {
  const TReading* r = FirstReadingOf(w);
  // Only "she" on a word with readings is examined. Any other text comes back unchanged, and
  // classCode is left as it was.
  if (text != "she" || r == nullptr) return text;
  const std::string_view chosen = r->Parts[1].DictionaryText.view();
  // A "ze" that the pre-pass found to stand for a thing ("de beschrijving
  // ... wordt ze weergegeven") is "it".
  if (chosen == "it") {
    classCode = '4';
    return "it";
  }
  return text;
}

void SetPronounClass(std::int16_t w, char classCode, bool alsoOriginal) {
  TReading* r = FirstReadingOf(w);
  if (r == nullptr || !grammar::HasPart(*r, 1)) return;
  r->Parts[1].ClassCode = classCode;
  if (alsoOriginal) r->Parts[1].OriginalClassCode = classCode;
}

}  // namespace zr::agreement
