// The small vocabulary that the agreement rule sets of the conjugation
// classes share beyond the pair writes of subject_verb_agreement.h: reading
// the verb and the walk position, starting and stepping the subject walk,
// and giving a subject pronoun its English form.
//
// Every read of a word goes through the table's neutral accessors, so a
// walk position or neighbour outside 1..WordCount reads as a word without
// readings; a part number outside 1..8 is a RangeError.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/word_table.h"
#include "core/nl_en/subject_verb_agreement.h"

namespace zr::agreement {

bool IsOneOf(std::string_view s, std::initializer_list<std::string_view> words);

// The verb's first reading, or an empty reading when the verb has none.
const TReading& VerbReadingOf(const AgreementContext& c);
// Part k of the verb's first reading (an empty part when there is none).
const TTranslationPart& VerbPartOf(const AgreementContext& c);

// The part at the walk position, on the walk word's first reading.
const TTranslationPart& WalkPartOf(const AgreementContext& c);
const TTranslationPart& SecondWalkPartOf(const AgreementContext& c);

// The first word of a word's Form with its typing undone, cut at 29.
ShortString<29> PlainFirstWord(std::int16_t w);

// "Form code 4": a past plural form among the verb's first three form codes.
bool HasFormCode4(const AgreementContext& c);

// The search runs only when there is a word on the searched side that can
// be a subject: a word before the verb in mode "l"; in mode "r" a word after
// it that is not the sentence's last (its closing punctuation).
bool SearchCanStart(const AgreementContext& c);

// The walk's start beside the verb: mode "l" the last used part of word
// a - 1, mode "r" part 1 of word a + 1; WalkStatus 0, no subject found yet.
void StartWalkBesideVerb(AgreementContext& c);

// One step of the walk, and of the second walk, with the context's Step.
void StepWalk(AgreementContext& c);
void StepSecondWalk(AgreementContext& c);

// TensePairCount of the verb part goes up by one (saturating at 255) and
// PairIndex follows it, without writing a pair.
void RaisePairCountOnly(AgreementContext& c);

// Part 1 of word w's first reading gets the text, with w's capitals and
// quote marks; a word without a part 1 is left alone.
void SetPronounText(std::int16_t w, std::string_view text);
// The pronoun a rule's "she" for word w becomes where the pre-pass found
// that "ze" stands for a thing: "it", and classCode "4". Any other text
// comes back as it was.
std::string_view PronounTheAnalysisChose(std::int16_t w, std::string_view text, char& classCode);
// Part 1 of word w's first reading gets the class code, and the original
// class code too when alsoOriginal.
void SetPronounClass(std::int16_t w, char classCode, bool alsoOriginal);

}  // namespace zr::agreement
