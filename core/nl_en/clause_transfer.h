// The clause transfer of a Dutch sentence: ClauseTransferPass (declared with
// the other stages in transfer_stages.h) opens one clause, decides what kind
// of clause it is and hands it to a rule set that brings its verbs into
// English order and form. This header holds what the clause rule sets share:
// the working record of one clause, the module-wide clause state, the small
// routines they all use, and the rule sets themselves.
//
// Positions are word numbers 1..WordCount and parts 1..8 of a word's first
// reading. Clause codes are those of transfer_stages.h.
#pragma once

#include <cstdint>

namespace zr {

// The working record of one clause; it lives for one ClauseTransferPass call.
// The result cells are the driver's, reached through references.
struct ClauseWork {
  ClauseWork(std::uint8_t start, std::uint8_t& subjectWord, std::uint8_t& subjectStart, std::int16_t& verbWord,
             std::int16_t& verbPart, std::int16_t& finalVerbWord, std::uint8_t& nextStart, std::uint8_t previousCode,
             std::uint8_t& skip)
      : Start(start),
        SubjectWord(subjectWord),
        SubjectStart(subjectStart),
        VerbWord(verbWord),
        VerbPart(verbPart),
        FinalVerbWord(finalVerbWord),
        NextStart(nextStart),
        PreviousCode(previousCode),
        Skip(skip) {}

  std::uint8_t Start;
  std::int16_t Cursor = 0;
  std::int16_t CursorPart = 1;
  // Head of the last noun phrase scanned: the subject candidate.
  std::int16_t HeadWord = 0;
  std::int16_t HeadPart = 0;
  std::uint8_t ClauseCode = 0;
  // 1: the clause begins with a fronted adverbial.
  std::uint8_t Fronted = 0;
  // The subordinator that opened the clause; 0 after om te ... of.
  std::int16_t SubordinatorWord = 0;
  std::uint8_t GroupFound = 0;

  std::uint8_t& SubjectWord;
  std::uint8_t& SubjectStart;
  std::int16_t& VerbWord;
  std::int16_t& VerbPart;
  std::int16_t& FinalVerbWord;
  std::uint8_t& NextStart;
  const std::uint8_t PreviousCode;
  std::uint8_t& Skip;
};

// Clause state shared by the clause transfer and the clause scan; zero at
// load and never reset between sentences: every rule that reads a field sets
// it first in the same clause.
struct TClauseTransferState {
  // Found flag of noun-phrase scans (0 found, 1 not found), or the status of
  // a cursor walk (2 = end).
  std::int16_t ScanStatus = 0;
  // Status of the clause cursor's steps (0, 1 unknown word, 2 end).
  std::int16_t WalkStatus = 0;
  // Closing verb of the next coordinated verb group.
  std::int16_t NextGroupEnd = 0;
  std::int16_t NextGroupEndPart = 0;
  // Part of the subject head; 0 at each clause start.
  std::uint8_t SubjectPart = 0;
  // The conjunction that joins coordinated verb groups.
  std::uint8_t ConjunctionWord = 0;
  // 1 while a further coordinated verb group remains.
  std::uint8_t MoreGroups = 0;
};

extern TClauseTransferState ClauseTransferState;

// ---- Shared routines ------------------------------------------------------------

// The first part (1..PartsUsed) of the word's first reading whose grammar
// code is "v" or "w"; 0 when there is none.
std::int16_t FirstVerbPart(std::int16_t word);

// A clause that opened with its subject keeps it when the "u" after its
// finite verb at v is the verb's object ("Dit geeft u een lijst").
bool ObjectPronounAfterSubject(const ClauseWork& work, long v);

// A participle reading the analysis kept beside a plain past form: when part
// `part` of the first reading has semantic number 38 and no participle mark,
// the later readings whose part `part` is a "g" participle verb go.
void DropParticipleReadings(std::int16_t word, std::int16_t part);

// Agrees the clause verb with its subject: leftward for codes 1 and 5,
// rightward for 4; Skip := 1 when the agreement did not stop. Any other code
// runs no agreement and leaves Skip alone, so the driver's clause verb forms
// still give the verb its form.
void AgreeClauseVerb(ClauseWork& work, std::uint8_t code, std::uint8_t& subjectWord, std::uint8_t& subjectStart,
                     std::uint8_t subjectPart, std::int16_t verbWord, std::int16_t verbPart);
// The same with the clause's own code and subject cells.
void AgreeWithClauseSubject(ClauseWork& work, std::int16_t verbWord, std::int16_t verbPart);

// The end of the next joined verb group after the closing verb (0: none),
// with its first verb part, into NextGroupEnd and NextGroupEndPart.
void FindNextGroupEnd(ClauseWork& work, std::int16_t finalPart);

// The auxiliary-group transfer searching leftward from the verb; Skip := 1.
void TransferAuxiliaryGroupBack(ClauseWork& work, std::uint8_t code, std::uint8_t& subjectWord,
                                std::uint8_t subjectPart, std::int16_t& groupWord, std::int16_t groupPart,
                                std::int16_t anchorWord, std::int16_t& verbWord, std::int16_t verbPart);

// The auxiliary-group transfer searching from the verb toward the group word;
// Skip := 1.
void TransferAuxiliaryGroupToward(ClauseWork& work, std::uint8_t code, std::uint8_t& subjectWord,
                                  std::uint8_t& subjectStart, std::uint8_t subjectPart, std::int16_t& groupWord,
                                  std::int16_t groupPart, std::int16_t anchorWord, std::int16_t& verbWord,
                                  std::int16_t verbPart);

// A prepositional phrase after word `word` closes the clause: word + 1 is a
// preposition whose noun phrase ends at the last word but one or before a
// comma.
bool PrepPhraseEndsClause(std::int16_t word);

// "Daarom is het pakket nodig om de server te gebruiken", "Hier is het
// mogelijk om ... te installeren": the te-infinitive that "om" opens after
// "zijn" (word verb) at word last is the complement of the predicate, never
// the closing verb of "zijn" (the cluster rules refuse "is ... om ... te" as
// well): the clause has no closing verb, and its subject after "is" is set
// before it as in "Daarom is het pakket nodig".
bool OmGroupAfterZijn(long verb, long last, long subjectStart);

// ---- Rule sets ---------------------------------------------------------------------

// Clauses whose finite verb stands before its subject.
void ExistentialRules(ClauseWork& work);
// Clauses that begin with their subject or a relative or question word;
// `word` is the word before the subject.
void VerbPlacementRules(ClauseWork& work, std::int16_t word);

// Where the next clause starts, looking forward from (word, part); code is
// the current clause code. nextStart may be left unchanged (see the rules).
void ClauseBoundaryRules(std::int16_t word, std::int16_t part, std::int16_t code, std::uint8_t& nextStart);

// Judges the verb group (finite verb, closing verb) and rewrites it in
// English order and form. handled := 0 when no rule applied.
void VerbClusterRules(ClauseWork& work, std::uint8_t& subjectWord, std::uint8_t& subjectStart, std::uint8_t subjectPart,
                      std::int16_t& finiteWord, std::int16_t finitePart, std::int16_t context,
                      std::int16_t& closingWord, std::int16_t closingPart, std::uint8_t& handled, std::uint8_t& skip,
                      std::uint8_t& clauseCode, std::int16_t& resume);

// The auxiliary and modal cascade of a cluster whose finite verb takes an
// infinitive: English auxiliaries, the cascade verb's form, agreement and
// the cluster's English word order. Skip is 1 on return.
void AuxiliaryVerbRules(ClauseWork& work, std::uint8_t clauseCode, std::uint8_t& subjectWord,
                        std::uint8_t& subjectStart, std::uint8_t subjectPart, std::int16_t finiteWord,
                        std::int16_t finitePart, std::int16_t context, std::int16_t& closingWord,
                        std::int16_t& closingPart);

// The ability rules of the verb-placement rules: finalPart is their part of
// FinalVerbWord (rule 3 writes it), after their word after the finite verb.
void AbilityRules(ClauseWork& work, std::int16_t& finalPart, std::int16_t after);

}  // namespace zr
