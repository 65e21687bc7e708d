// The sentence word table: the one process-wide table in which a sentence
// lives from the lookup of its first word until it has been written.
//
// A slot holds a word's decoration (capitals and quote marks as typed), the
// format marks that travel with it and a doubly linked chain of readings,
// the word's alternative analyses. A reading carries its source form and
// lemma, the marks the analysers and rules set, and its translation: up to 8
// translation parts, the target words in output order.
//
// The records are plain data that every subsystem reads and writes directly.
// Reading nodes are stable: rules keep pointers to readings and compare them,
// and a walk that deletes readings relies on how DeleteReading advances its
// variable. Nodes come from a pool, so the readings made and freed for every
// sentence cost no heap traffic once the pool has grown.
//
// Robustness: reads of a word outside 1..WordCount (a neighbour test at the
// sentence edge) through the accessors below give neutral values (an empty
// form, lemma and code, no readings); slots above WordCount are kept cleared;
// every reading has storage for all 8 parts, so a part beyond PartsAllocated
// reads as an empty part. Writes outside the table throw RangeError.
#pragma once

#include <cstdint>

#include "core/base/checked_array.h"
#include "core/text/marks.h"
#include "core/base/short_string.h"

namespace zr {

constexpr int kMaxWords = 100;
constexpr int kMaxParts = 8;
constexpr int kMaxTensePairs = 6;

// Decoration of a word as typed: case + 3 * quote. Case 0 as typed, 1
// Capitalised, 2 ALL CAPITALS; quote 0 none, 1 leading, 2 trailing, 3 both.
// A code of 100 or more leaves a decorated text unchanged.
constexpr int kDecorationCaseCapitalised = 1;
constexpr int kDecorationCaseAllCapitals = 2;
constexpr int kDecorationUnchanged = 100;

// One (tense, person) pair of a verb part; two blanks when unset, both NUL
// in storage that no one has written.
struct TTensePair {
  char Tense = 0;
  char Person = 0;

  bool Is(char tense, char person) const { return Tense == tense && Person == person; }
  void Set(char tense, char person) {
    Tense = tense;
    Person = person;
  }
  void SetBlank() { Set(' ', ' '); }
};

// One target word of a reading's translation, written out in part order.
struct TTranslationPart {
  ShortString<29> Text;            // as written, with the word's decoration; "*" = written as nothing
  ShortString<29> DictionaryText;  // as the dictionary gave it
  ShortString<1> OriginalClassCode;
  ShortString<1> ClassCode;
  std::uint8_t ParticleNumber = 0;  // separable particle; 0 or 255 = none
  // 1 reflexive mark, 2 auxiliary kind, 3 participle kind, 4 noun feature or
  // adjective degree bits.
  CheckedArray<char, 1, 4> FeatureChars;
  ShortString<2> OriginalGrammarCode;
  ShortString<2> GrammarCode;  // may be the one-character NUL code
  // Refining decimal class of the form (42 and 421 ...); Dutch-to-English:
  // the ending code of the Dutch word at the part's entry position.
  std::int16_t SemanticNumber = 0;
  std::uint8_t Spare = 0;
  ShortString<2> EntryCode1;
  ShortString<2> EntryCode2;
  std::uint8_t TensePairCount = 0;
  std::uint8_t MatrixRow = 0;     // homograph matrix row, 0 = none
  std::uint8_t MatrixColumn = 0;  // homograph matrix column, 0 = none
  std::uint8_t LinkedWord = 0;    // position of a word the part is tied to, 0 = none
  ShortString<1> AgreementMark;   // "1": subject noun and the adjectives before it
  CheckedArray<TTensePair, 1, 6> TensePairs;

  char ReflexiveMark() const { return FeatureChars[1]; }
  char AuxiliaryKind() const { return FeatureChars[2]; }
  char ParticipleKind() const { return FeatureChars[3]; }
  char NounFeature() const { return FeatureChars[4]; }
};

// One analysis of a word.
struct TReading {
  // Tokens the dictionary entry covers (1..8); 0 = found in no dictionary.
  std::int16_t Source = 0;
  std::uint8_t PartsUsed = 0;   // the cursor walks parts 1..PartsUsed
  std::uint8_t PartsFound = 0;  // parts the analyser filled
  ShortString<40> Form;         // a multi-word entry holds its words separated by blanks
  ShortString<40> Lemma;
  ShortString<1> Mark;  // " " when none
  ShortString<1> NounMark;
  ShortString<2> Role;
  // Form codes of a Dutch word (the inflection forms found), 0 = none.
  CheckedArray<std::uint8_t, 1, 5> FormCodes;
  std::uint8_t PartsAllocated = 0;  // 1..8; 0 only while the reading is being built
  // Storage for all 8 parts is always there: parts beyond PartsAllocated
  // read as empty parts instead of unowned memory.
  CheckedArray<TTranslationPart, 1, 8> Parts;
  TReading* Prev = nullptr;
  TReading* Next = nullptr;
};

// The Role of a key's name kept as typed (the text of a keycap or kbd
// element): a noun whose element writes it, which joins no compound and
// takes no article.
inline constexpr std::string_view kRoleKeyName = "K";

struct TWordSlot {
  // Readings in the chain; a word no dictionary knew is stored with 0
  // although its chain holds its one reading.
  std::int16_t ReadingCount = 0;
  std::uint8_t Decoration = 0;
  // The word was typed with a capital only because its line is a heading in
  // title case: it was read, and is written, as the word in lower case.
  bool TitleCaseLowered = false;
  CheckedArray<TMark*, 1, 8> Marks;  // format marks that travel with the word; empty = null
  TReading* FirstReading = nullptr;
};

using SentenceTable = CheckedArray<TWordSlot, 1, 100>;

// The process-wide state of the sentence model.
struct SentenceState {
  SentenceTable Sentence;
  std::int16_t WordCount = 0;  // slots 1..WordCount are in use, the rest are cleared
  // The chain a word analyser builds for the current token group before the
  // sentence loop stores it in a slot.
  TReading* CandidateReadings = nullptr;
  // Walking pointer shared by the reading filters and tests, the word
  // analysers, the homograph pass and the sentence loop; no meaning between calls.
  TReading* CurrentReading = nullptr;
  // Loop variable of reading walks that delete readings (passed to DeleteReading).
  TReading* WalkReading = nullptr;
};

extern SentenceState SentenceModel;

// The state under the names the rules use.
inline SentenceTable& Sentence = SentenceModel.Sentence;
inline std::int16_t& WordCount = SentenceModel.WordCount;
inline TReading*& CandidateReadings = SentenceModel.CandidateReadings;
inline TReading*& CurrentReading = SentenceModel.CurrentReading;
inline TReading*& WalkReading = SentenceModel.WalkReading;

// ---- Reading life cycle -------------------------------------------------

// A zeroed reading node from the pool (no parts, Prev and Next null). The
// caller sets Prev, runs InitReading and gives it parts.
TReading* NewReading();
// Returns a node (with its parts) to the pool; null is ignored. The pool
// hands its nodes out again, so what a layer above keeps about a reading by
// its address must go with it: ReadingFreedHook, when set, is told first.
void FreeReading(TReading* reading);
using ReadingFreedProc = void (*)(const TReading* reading);
extern ReadingFreedProc ReadingFreedHook;
// Allocate + Prev + InitReading in one step.
TReading* MakeReading(TReading* prev = nullptr);
// Readings handed out and not yet freed (leak checks of the tests).
long LiveReadingCount();

// Source 0, PartsUsed, PartsFound, PartsAllocated 0, Mark " ", Form, Lemma
// and Role empty, no parts, Next null. Prev is left to the caller.
void InitReading(TReading& reading);
// Gives the reading count fresh, empty parts (1..8), replacing any it had.
void AllocateParts(TReading& reading, int count);
// Drops the reading's parts (PartsAllocated 0, all part storage emptied).
void FreeParts(TReading& reading);

// Removes r, a reading of word a, from a's chain and frees it; r becomes
// the reading that followed it (null at the end), so a walk goes on from
// there. A word never loses its last reading: when r is the only reading of
// its chain (no Prev, no Next) nothing changes and r becomes null.
// Whether r is the last reading is read from the chain links, since a word
// no dictionary knew has ReadingCount 0.
void DeleteReading(std::int16_t a, TReading*& r);
// The same for a chain given by its head variable; no ReadingCount kept.
void DeleteReadingFromList(TReading*& head, TReading*& r);
// Frees every reading after the first; ReadingCount 1.
void KeepFirstReading(std::int16_t a);
// Frees every reading after the head of CandidateReadings.
void FreeCandidateReadings();
// Frees a whole chain and sets the head variable to null.
void FreeReadingChain(TReading*& head);

// True when r is the only reading of its chain.
inline bool IsOnlyReading(const TReading* r) { return r != nullptr && r->Prev == nullptr && r->Next == nullptr; }

// End of a sentence: every slot's chain and the mark lists still held by
// the slots are freed, all slots are cleared and WordCount becomes 0.
// Marks handed to the writer must have been taken out of the slot first.
void ClearSentence();
// Sets the eight mark lists of a slot to empty without freeing them.
void ClearSlotMarks(TWordSlot& slot);

// ---- Neutral reads ------------------------------------------------------
// A word position outside 1..WordCount reads as a word without readings:
// empty form, lemma, mark, role and codes, decoration 0, count 0. A part
// number outside 1..8 is a RangeError.

// WordCount never exceeds kMaxWords (whatever raises it tests that first);
// the test states the bound as well, so that the compiler knows a word that
// passes it lies inside the table and leaves out the table's own range test
// in the reads below (one test where there were two, on every read).
inline bool IsWordInSentence(long a) { return a >= 1 && a <= kMaxWords && a <= SentenceModel.WordCount; }

// An empty part and an empty reading, for callers that need the neutral value.
const TTranslationPart& EmptyPart();
const TReading& EmptyReading();

// The reads below are in line: the rules call them millions of times.

// The word's first reading, null outside the sentence: `for (TReading* r =
// FirstReadingOf(a); r; r = r->Next)` walks no readings there.
// (Out of line: callers write through it after their own null test.)
TReading* FirstReadingOf(long a);
// The word's first reading, or an empty reading outside the sentence.
inline const TReading& ReadingAt(long a) {
  const TReading* r = IsWordInSentence(a) ? SentenceModel.Sentence[a].FirstReading : nullptr;
  return r != nullptr ? *r : EmptyReading();
}
// Part k of the word's first reading (empty outside the sentence).
inline const TTranslationPart& PartAt(long a, long k) { return ReadingAt(a).Parts[k]; }

inline const ShortString<40>& FormAt(long a) { return ReadingAt(a).Form; }
inline const ShortString<40>& LemmaAt(long a) { return ReadingAt(a).Lemma; }
inline const ShortString<1>& MarkAt(long a) { return ReadingAt(a).Mark; }
inline const ShortString<2>& RoleAt(long a) { return ReadingAt(a).Role; }
inline const ShortString<2>& GrammarCodeAt(long a, long k = 1) { return PartAt(a, k).GrammarCode; }
inline const ShortString<1>& ClassCodeAt(long a, long k = 1) { return PartAt(a, k).ClassCode; }
inline std::uint8_t DecorationAt(long a) { return IsWordInSentence(a) ? SentenceModel.Sentence[a].Decoration : 0; }

// A word in quotation marks of its own is named, not used: "edit" in
// whose name contains "edit" is no verb of the clause.
inline bool IsQuotedAlone(long x) { return DecorationAt(x) < kDecorationUnchanged && DecorationAt(x) / 3 == 3; }
inline std::int16_t ReadingCountAt(long a) { return IsWordInSentence(a) ? SentenceModel.Sentence[a].ReadingCount : 0; }

}  // namespace zr
