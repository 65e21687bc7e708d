// Dutch auxiliary groups onto English tense, aspect and voice.
//
// A Dutch verb group puts its auxiliary (hebben, zijn, worden, zullen, their
// forms, or gaan) apart from the participle or infinitive it governs: "hij
// heeft het boek gelezen", "dat het boek gelezen wordt". TransferAuxiliaryGroup
// takes the verb of such a group, finds its auxiliary on one side of it, and
// turns the pair into English: the auxiliary gets its English text ("has",
// "were", "will have" ...), the verb part gets the (tense, person) pair from
// which its English form is built, a subject pronoun met on the way gets its
// English text ("you", "she", "they" ...), and the words of the group are put
// into English order (auxiliary_group_forms.h holds that second half).
//
// Positions are (word, part) pairs over the first reading of each word.
// Word numbers are 1..100 and part numbers 1..8; a part number outside 1..8
// is a RangeError. A word beyond the sentence reads as a word without
// readings: every test on it fails and nothing is written to it.
#pragma once

#include <cstdint>

#include "core/base/short_string.h"
#include "core/model/cursor.h"
#include "core/model/word_table.h"

namespace zr {

// The parameters and working state of one TransferAuxiliaryGroup call. The
// rule body and the group steps that follow it all work on this one record;
// nothing survives the call.
struct AuxiliaryGroupCall {
  AuxiliaryGroupCall(std::int16_t lastWord, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                     std::uint8_t subjectPart, std::int16_t& groupWord, std::int16_t groupPart, std::int16_t anchorWord,
                     std::int16_t& verbWord, std::int16_t verbPart, char side, PositionStep step,
                     std::uint8_t& notFound)
      : LastWord(lastWord),
        SubjectWord(subjectWord),
        SubjectStart(subjectStart),
        SubjectPart(subjectPart),
        GroupWord(groupWord),
        GroupPart(groupPart),
        AnchorWord(anchorWord),
        VerbWord(verbWord),
        VerbPart(verbPart),
        Side(side),
        Step(step),
        NotFound(notFound) {}

  // ---- Parameters ----
  // Last word of the range the group may use (WordCount, or the clause end).
  std::int16_t LastWord;
  // The subject's head word and the first word of its phrase (0 = none);
  // kept pointing at the same words when the group's words move.
  std::uint8_t& SubjectWord;
  std::uint8_t& SubjectStart;
  std::uint8_t SubjectPart;
  // A known auxiliary (used without a search when a subject is known too);
  // out: the auxiliary's new word when the word order puts it before the verb.
  std::int16_t& GroupWord;
  std::int16_t GroupPart;
  // The word after which the verb group is placed (0 = none).
  std::int16_t AnchorWord;
  // The verb; VerbWord follows the verb when it moves.
  std::int16_t& VerbWord;
  std::int16_t VerbPart;
  // 'l': the auxiliary stands left of the verb; 'r': right of it.
  char Side;
  // PrevPosition with 'l', NextPosition with 'r'.
  PositionStep Step;
  // 1 until a group is accepted.
  std::uint8_t& NotFound;

  // ---- Working state ----
  std::int16_t AuxWord = 0;
  std::int16_t AuxPart = 0;
  // Status of the last step of the auxiliary search; 2 = end reached.
  std::int16_t CursorStatus = 0;
  // The auxiliary's form and that of VerbWord + 1 up to the first blank,
  // as typed but with quotes and capitals undone.
  ShortString<29> AuxiliaryText;
  ShortString<29> NextText;
  // The position the subject searches walk and the plain first word there.
  std::int16_t SubjectAtWord = 0;
  std::int16_t SubjectAtPart = 0;
  std::int16_t SubjectStatus = 0;
  ShortString<29> SubjectText;

  // The verb reading: the first reading of VerbWord (null beyond the sentence).
  TReading* VerbReading() const { return FirstReadingOf(VerbWord); }
  // Part VerbPart of the verb reading; call only while the verb reading exists.
  TTranslationPart& VerbPartOf() const { return VerbReading()->Parts[VerbPart]; }
  // The verb kind (auxiliary kind of the verb part) and its participle mark.
  char VerbKind() const { return VerbPartOf().AuxiliaryKind(); }
  char ParticipleMark() const { return VerbPartOf().ParticipleKind(); }
};

// Finds the auxiliary that belongs to the verb at (verbWord, verbPart) and,
// when the group is accepted, gives the group its English texts, tense pairs
// and word order. The first argument is not read. notFound is set to 1 on
// entry and to 0 once a group is accepted. verbWord, groupWord, subjectWord
// and subjectStart follow the words when they move; verbPart is not written.
void TransferAuxiliaryGroup(std::uint8_t ignored, std::int16_t lastWord, std::uint8_t& subjectWord,
                            std::uint8_t& subjectStart, std::uint8_t subjectPart, std::int16_t& groupWord,
                            std::int16_t groupPart, std::int16_t anchorWord, std::int16_t& verbWord,
                            std::int16_t verbPart, char side, PositionStep step, std::uint8_t& notFound);

// The rule body on the auxiliary (call.AuxWord, call.AuxPart): the entry
// tests, the tables that map the Dutch auxiliary onto English text, tense and
// person, then the group steps of auxiliary_group_forms.h. A failed entry
// test changes nothing.
void AuxiliaryTenseRules(AuxiliaryGroupCall& call);

// Keeps the readings of word w whose part k is a verb ("v") that forms tenses
// (auxiliary kind "h", "s" or "w", or the lemma "zull" or "ga"); the others
// are deleted, the word's last reading always staying.
void DropNonAuxiliaryReadings(std::int16_t w, std::int16_t k);

}  // namespace zr
