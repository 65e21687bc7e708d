// Subject-verb agreement for Dutch-to-English translation.
//
// When the clause rules have found a finite Dutch verb they call
// AgreeVerbWithSubject for it. The routine finds the verb's subject (to the
// left of the verb first; the caller asks again to the right when the retry
// flag comes back set), records the subject's person and number in the verb
// part's tense pairs, gives subject pronouns their English form ("zij" is
// "she" or "they"; after a sentence-initial verb a pronoun is an object:
// "him", "them") and finally writes the English verb form of every reading.
//
// How the person and number are found depends on how the Dutch form is
// conjugated, which the dictionary records in the SemanticNumber of the verb
// part; one rule set per conjugation class does the work
// (agreement_classes.h). This file holds the frame they share: the
// agreement context, the choice of the rule set, the steps after every rule
// set, and the small pair-writing vocabulary the rule sets speak.
//
// Tense pairs written here, as InflectEnglishVerb reads them: "11" first
// person singular, "12" first person plural, "22" second person, "31"/"33"/
// "34" third person singular, "32" third person plural, "0x" a past form of
// person x, "00" an infinitive.
//
// Word numbers are 1..100 and part numbers 1..8; anything else is the
// caller's error and raises RangeError. A word inside that range but beyond
// WordCount reads as a word without readings and is left alone.
#pragma once

#include <cstdint>

#include "core/base/checked_array.h"
#include "core/base/short_string.h"
#include "core/model/cursor.h"
#include "core/model/word_table.h"

namespace zr {

// The state of one AgreeVerbWithSubject call, shared by the routine and the
// rule set it runs; nothing of it survives the call.
struct AgreementContext {
  AgreementContext(std::uint8_t& subjectWord, std::uint8_t& subjectStart, std::uint8_t& retry)
      : SubjectWord(subjectWord), SubjectStart(subjectStart), Retry(retry) {}

  std::int16_t VerbWord = 0;
  std::int16_t VerbPart = 0;
  // The verb word's first reading, after the readings of forms that cannot
  // be finite here were dropped.
  TReading* VerbReading = nullptr;
  // FormCodes of the verb's first reading as they were on entry.
  CheckedArray<std::uint8_t, 1, 5> VerbFormCodes;
  // The Dutch word that the verb part translates.
  ShortString<29> DutchForm;
  // The subject word as the rules read it (GetPlainFirstWord).
  ShortString<29> SubjectText;
  // The position the rule sets walk; after a rule set, where the subject was
  // found. The status is the cursor's: 2 = sentence edge reached.
  std::int16_t WalkWord = 0;
  std::int16_t WalkPart = 0;
  std::int16_t WalkStatus = 0;
  // A second walk position, for the rule sets that look past a first noun.
  std::int16_t SecondWalkWord = 0;
  std::int16_t SecondWalkPart = 0;
  std::int16_t SecondWalkStatus = 0;
  // The tense pair that a pair write fills.
  std::int16_t PairIndex = 1;
  bool SubjectFound = false;
  // The subject the caller gave (0 = none); read only, but MakeFutureForm
  // takes it by reference.
  std::uint8_t& SubjectWord;
  std::uint8_t SubjectPart = 0;
  // The caller's flag, handed on to MakeFutureForm and not otherwise used.
  std::uint8_t& SubjectStart;
  char SearchMode = 'l';  // "l" search left of the verb, "r" right of it
  PositionStep Step = PrevPosition;
  // The result: 1 when the caller is to try again in the other direction.
  std::uint8_t& Retry;
};

// Agrees the verb at (verbWord, verbPart) with its subject. `code` is not
// used; subjectStart is only handed on to MakeFutureForm. subjectWord and
// subjectPart name a subject the caller already knows (subjectWord 0 =
// none). searchMode "l" goes with PrevPosition, "r" with NextPosition.
// retry is written: 1 when the caller is to call again with "r" and
// NextPosition. Nothing is reported otherwise.
void AgreeVerbWithSubject(std::uint8_t code, std::int16_t verbWord, std::int16_t verbPart, std::uint8_t& subjectWord,
                          std::uint8_t& subjectStart, std::uint8_t subjectPart, char searchMode, PositionStep step,
                          std::uint8_t& retry);

// ---- The steps of AgreeVerbWithSubject --------------------------------------

// The Dutch word that part k of reading r translates: for part 1 the Form,
// or for a multi-word form its first word (the Lemma when the reading is
// marked "^"); for part k > 1 the k-th word of the Form. A form of fewer
// words gives its last word: one Dutch word may have a translation of
// several parts. Cut at 29 characters.
ShortString<29> DutchFormOf(const TReading& r, std::int16_t k);

// The SemanticNumber n of the verb part, or 38 when a class-0 form is
// really a present form in "t" after a subject other than "ik" (such forms
// agree like the regular present forms of class 37).
std::int16_t AgreementClassNumber(const AgreementContext& c, std::int16_t n);

// The common step after the rule set: every reading of the verb gets the
// first reading's pairs, role and participle settings, and its own English
// form.
void InflectAgreedReadings(AgreementContext& c);

// Placing the infinitive after its modal: a verb that a rule set found to be
// governed by a modal before it (Role "m") moves to just after the modal,
// bringing a "niet" before it, and an adverb after that "niet", along.
void PlaceInfinitiveAfterModal(AgreementContext& c);

// Marks the subject noun at (w, p): in every reading whose part p is a noun
// the part gets AgreementMark "1" and keeps only its first tense pair; so do
// the adjectives and participles of the noun phrase before it (first pair of
// tense "1" or "4"), across commas between them.
void SettleSubjectNounPhrase(std::int16_t w, std::int16_t p);

// ---- The vocabulary of the rule sets ----------------------------------------

// Part k of the verb's first reading is a modal (auxiliary kind "m").
bool IsModalVerb(const AgreementContext& c);

// *Past or t*: the tense digit "0" when the Dutch form is a past form
// (VerbFormCodes 1 is 3), else t.
char PastOr(const AgreementContext& c, char t);

// To write a pair: the verb part's TensePairCount goes up by one (it
// saturates at 255) and pair PairIndex becomes (t, p) when PairIndex is 1..6.
void WritePair(AgreementContext& c, char t, char p);

// To add a pair: TensePairCount goes up by one, PairIndex becomes the new
// count and that pair becomes (t, p) when it is at most 6.
void AddPair(AgreementContext& c, char t, char p);

// The word has more than one reading in its chain.
bool HasSeveralReadings(std::int16_t a);

// The tense character of a pair that no rule has set: a blank, or the zeroed
// storage of a part never given pairs.
inline bool IsBlankTense(char t) { return t == ' ' || t == '\0'; }

}  // namespace zr
