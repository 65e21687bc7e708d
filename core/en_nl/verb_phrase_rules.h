// English verb-phrase rules, English-to-Dutch: the second rule set of the
// selection stage. They prepare the verb groups that the Dutch verb-group
// generation builds later, by giving every main verb an auxiliary of its
// own next to it.
//
//  - A question ("Has he seen it ?") opens with its finite auxiliary. The
//    rules settle the auxiliary's reading, find the main verb after the
//    subject and insert a copy of the auxiliary just before it ("has he has
//    seen"); the main verb's LinkedWord points back to the front auxiliary,
//    whose translation the later passes then move or absorb.
//  - In a statement every auxiliary is found with its main verb; a verb
//    coordinated with that main verb ("has eaten and drunk", "is ill - very
//    ill") gets a copy of the auxiliary of its own, and after a modal or "be
//    going to" the coordinated verb is marked as a bare infinitive (kind "i").
//  - A three-word tag question ("do not" + pronoun + "?") is translated whole.
//
// The rules read the sentence word table through the rule notation
// (rule_notation.h): neighbours outside the sentence read as words without
// readings, and every walk ends at the sentence edge. Inserted copies are
// ordinary words of the sentence from then on. A copy is refused when the
// sentence already holds 100 words; the rules then go on without it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"

namespace zr {

// The state of one run of the rules; nothing in it outlives the run.
struct VerbPhraseRulesState {
  // The walking position (word, part of its first reading) and the step
  // status of the cursor: 2 means the sentence edge was reached.
  std::int16_t Word = 0;
  std::int16_t Part = 0;
  std::int16_t Status = 0;
  // Where the auxiliary of the group at hand stands.
  std::int16_t AuxWord = 0;
  std::int16_t AuxPart = 0;
  // Questions: the first word is "is the", "is a" or "are the"; the words
  // walked over since the auxiliary (or the last comma) are the subject.
  bool QuestionWithIsThe = false;
  bool InSubject = false;
  // Statements: a verb group is open; its main verb (with the verb's class)
  // or a predicative adjective was found; the auxiliary is a copula before
  // an adjective.
  bool GroupActive = false;
  bool MainVerbFound = false;
  ShortString<1> MainClass;
  bool MainAdjectiveFound = false;
  bool AdjectiveAfterCopula = false;
};
extern VerbPhraseRulesState VerbPhraseRun;

// The whole rule set over the sentence word table.
void EnglishVerbPhraseRules();

// "do not you ?", "was not it ?": when Lemma(a) is "do not", "be not" or
// "does not", word a + 1 a subject pronoun and word a + 2 "?", the two words
// become "is"/"was" + "het niet" (every part written by the first) and true
// is returned; otherwise nothing changes and the result is false.
bool ShortNegativeQuestion(std::int16_t a);

// Word a is a verb whose perfect takes an auxiliary (kind "H", "S" or "&")
// standing before a predicative adjective ("s"), directly or after one
// adverb, within the sentence before its last word ("looks very tired").
bool CopulaBeforeAdjective(std::int16_t a);

// Two English verb-form classes may share an auxiliary: equal classes, or
// the pairs "1"/"3" (finite singular forms) and "2"/"4" (past forms).
bool CompatibleVerbClasses(std::string_view x, std::string_view y);

// ---- The steps, in the order the rule set runs them --------------------------
// They work on VerbPhraseRun, so a test may set the walking position and
// drive one step alone.

// Questions. The three-word tag question (true: the sentence was rewritten
// and the rule set ends). The opening words from (1, 1): "well" or "so" (and
// a comma after it) or a conjunction are passed over, and "what" before a
// verb becomes "wat". The finite auxiliary from the walking position (false:
// none before the edge, the rule set ends), its readings settled. From the
// auxiliary on, the subject, the main verb with its copy of the auxiliary,
// and the verbs after it, up to the end of the rule set.
bool TagQuestionRule();
void QuestionOpeningRule();
bool FiniteAuxiliaryRule();
void SubjectAndMainVerbRule();

// Statements. The next auxiliary from the walking position (false: the edge
// was reached). Its main verb after adverbs (false: the edge was reached;
// true: the search for the next auxiliary goes on from the walking
// position), which opens the group the coordination walk then follows
// while it is active (false: the edge was reached).
bool StatementAuxiliaryRule();
bool MainVerbRule();
bool CoordinationWalk();

}  // namespace zr
