// Reading and part tests: the questions the rules of both directions ask of
// one word of the sentence word table again and again (does a reading start
// with a verb, does any part carry a code, do the readings between them cover
// two given codes), and three routines that look at single readings or
// dictionary entries.
//
// Conventions shared by the family:
//  - The readings of word a are its chain from FirstReading along Next; a
//    word outside 1..WordCount has none (the neutral read of the table).
//  - The used parts of a reading are 1..PartsUsed, its parts 1..PartsAllocated.
//  - A one-character argument (a code, a mark, an auxiliary kind) is compared
//    with the whole field: a two-character field never equals it, nor does
//    an empty one.
//  - A reading with fewer than k parts never satisfies a test on its part k.
//  - A part number outside 1..8 is a RangeError.
//
// Nothing here changes the table. The tests documented as walking with
// CurrentReading use that shared pointer as their loop variable and leave it
// at the reading that decided, or null when the walk ran off the chain, so a
// caller can take the reading a true HasVerbReading or HasReadingOfClass
// found from CurrentReading.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/dictionary/article_coding.h"
#include "core/base/short_string.h"
#include "core/model/word_table.h"

namespace zr {

// The grammar code a part gets when it has no grammar class of its own (its
// translation moved to another word); distinct from the empty code.
inline constexpr std::string_view kNulCode{"\0", 1};

// Do the readings of word a, at their checked part, carry only the given
// codes, and each of the first `mode` codes at least once? Mode 2 looks at
// A and B (C is not consulted), mode 3 at all three. The checked part is k,
// except that on part 1 an adverb (or NUL) before a verb is looked through
// when one code is "v", an adjective before a noun when one code is "n", and
// that a one-part reading is checked at part 1 whatever k is. It compares
// grammar codes, not texts.
bool ReadingsCoverCodes(int mode, std::int16_t a, std::int16_t k, std::string_view codeA, std::string_view codeB,
                        std::string_view codeC = {});

// The same over auxiliary kinds of verb readings: every reading's part k must
// be a verb ("v") of one of the kinds. Walks with CurrentReading.
bool VerbReadingsCoverKinds(int mode, std::int16_t a, std::int16_t k, char kind1, char kind2, char kind3 = 0);

// Part 1 of some reading is a verb. Walks with CurrentReading.
bool HasVerbReading(std::int16_t a);
// Part 1 of some reading has the code. Walks with CurrentReading.
bool HasReadingOfClass(std::int16_t a, std::string_view code);
// Some used part of some reading has the code.
bool HasPartOfClass(std::int16_t a, std::string_view code);
// Some used part of some reading is a verb ("v") of the auxiliary kind.
bool HasVerbOfKind(std::int16_t a, char kind);
bool HasReadingMark(std::int16_t a, char mark);
bool HasReadingMarkD(std::int16_t a);
// Some reading is marked as a name or noun: Mark 0xA3 or NounMark "n".
bool HasNounMarkedReading(std::int16_t a);
// One reading is a noun made from an adjective (part 1 "n" with fourth
// feature "a") and another reading is not.
bool HasNounAndOtherReading(std::int16_t a);
// A verb reading ends in a separable-particle part (last allocated part "p"
// of class "4").
bool HasVerbWithParticlePart(std::int16_t a);
// The first reading whose part k is a verb decides: its Lemma is lemma.
bool LemmaAtVerbPart(std::int16_t a, std::int16_t k, std::string_view lemma);
// Some reading's part k is a verb that forms tenses: kind "h", "s" or "w",
// the lemma "zull" or "ga", or the form "zijn er".
bool IsAuxiliaryVerbAt(std::int16_t a, std::int16_t k);
// Some reading's part k is a verb of kind "h", "s" or "w".
bool IsAuxiliaryKindAt(std::int16_t a, std::int16_t k);
// Every reading's part k is a verb whose first feature is "s"; true for a
// word without readings.
bool AllReadingsVerbWithFeatureS(std::int16_t a, std::int16_t k);
// Every reading's part 1 is verbal ("v", "w", "r", "s", "y") and one is "v".
// Walks with CurrentReading.
bool IsOnlyVerbal(std::int16_t a);
// No reading is an adjective (part 1 "a") with further parts.
bool NoAmbiguousAdjective(std::int16_t a);
// Some used part of some reading has the text (compared without the word's
// quote marks, in lower case). Walks with CurrentReading.
bool HasPartText(std::int16_t a, std::string_view text);
// No used part of any reading was a verb originally. Walks with CurrentReading.
bool HasNoOriginalVerb(std::int16_t a);
// In the first reading, the first used verb part ("v" or "w") has the first
// tense pair ("0", "0").
bool VerbPartHasZeroPair(std::int16_t a);

// The first reading whose Mark is not "*", "&" or "^" (a reading of the word
// itself rather than of an expression or a merged phrase), or null.
TReading* FirstUnmarkedReading(std::int16_t a);

// The number (1..PartsAllocated) of the first part of the reading whose
// original code matches the current code of part k, or 0. Matching: equal;
// the NUL code against an empty original; and the pairs adjective /
// participle, verb / auxiliary that the rules convert into each other.
int FindMatchingPart(const TReading& reading, std::int16_t k);

// The number of the first entry of member whose grammar character equals
// that of entry n of head (a verb entry also answers a participle), or 0.
// The word analysis passes its head and member article buffers.
int FindEntryOfSameClass(const TArticle& head, const TArticle& member, int n);
// The same over the shared analysis buffers HeadArticle and MemberArticle.
int FindEntryOfSameClass(int n);

// The first word of the Form of word a's first reading with the typing of
// the slot's Decoration undone: its quote marks removed and typed capitals
// lowered.
void GetPlainFirstWord(std::int16_t a, Str255& result);

// A separable verb's reading ("overeenkomen") whose second part is a
// preposition the dictionary wrote ("komt overeen met"): the verb's fixed
// preposition, not the empty part that holds its particle's place.
bool HasFixedPrepositionAfterSeparableVerb(const TReading& reading);

}  // namespace zr
