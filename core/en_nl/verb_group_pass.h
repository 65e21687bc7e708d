// English verb-group pass, English-to-Dutch: the second stage of a
// sentence, after the homograph pass. By then most words have one reading;
// this pass settles the noun, verb, adjective and relative-word choices that
// depend on the clause around a word, gives every noun phrase a case number
// and has the Dutch forms of nouns, pronouns, adjectives and participles
// built from the dictionary's base forms ("huizen", "grote", "gebouwde").
// It ends with the verb-group rules (verb_group_rules.h), which build the
// Dutch verb forms and move the verbs to their Dutch places.
//
// The steps, in order:
//   1. ToMustRule: a noun followed by "to" and a verb ("the man to see")
//      reads "moet";
//   2. PreferNounReadingsPass;
//   3. EnglishRelativeRules: "that", "who" and words that are a noun or a
//      verb;
//   4. NounGroupWalk: the sentence is cut into noun groups; each noun and
//      adjective part gets its group's case number (1 subject, 2 after a
//      case-raising preposition such as "of", 3 and 4 objects, or the digit
//      of the preposition before the group) as the tense character of its
//      first tense pair, and the Dutch forms are built. A noun is handled in
//      nine steps: (1) a word that is a noun or a verb is settled by the
//      subject before it, (2) the group counts it, (3) pronouns and "who"
//      name their case, (4) the case number is stored, (5) the word after
//      it is taken as verb or participle, (6) a passive after a person
//      noun, (7) the noun's Dutch forms, (8) the adjectives before it, (9)
//      the step past it, which tells whether the group goes on;
//   5. ParticipleSweep: participles that no noun group reached;
//   6. EnglishVerbGroupRules.
//
// Case numbers stay in the table: the verb-group rules take a noun part with
// case number 1 as a subject, and the Dutch output passes read them too.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/en_nl/dutch_forms.h"
#include "core/model/word_table.h"

namespace zr {

// The state of one run of the noun-group walk; nothing in it outlives the
// run. Tests may set it and call the walk's steps directly.
struct VerbGroupPassState {
  // The current position (word, part of its first reading) and the status
  // of the last cursor step: 0 moved, 1 onto an unknown word, 2 the end.
  std::int16_t Word = 1;
  std::int16_t Part = 1;
  std::int16_t Status = 0;
  // 1 to 7; written into noun and adjective parts as a digit.
  std::int16_t CaseNumber = 1;

  // The group at hand.
  std::int16_t GroupStartWord = 1;
  std::int16_t GroupStartPart = 1;
  bool GoesOn = false;
  // A case-raising preposition ("of") inside the group saves the case
  // number while the noun after it takes case 2.
  bool CaseSaved = false;
  std::int16_t SavedCase = 1;
  bool AdjectiveSeen = false;
  bool NounSeen = false;
  int NounCount = 0;

  // The class code of the noun at hand, which the adjectives before it
  // agree with.
  char NounClass = 0;

  // The form builder leaves an ending here; it is appended to the part that
  // was built and emptied again.
  PendingEndingText PendingEnding;
};
extern VerbGroupPassState VerbGroupWalk;

// Dutch texts of the words whose rules fix a text that the dictionary does
// not give: "after that" reads "daarna" (and "that" is absorbed); "who" as
// the subject of a passive reads "die".
inline constexpr std::string_view kAfterThatText = "daarna";
inline constexpr std::string_view kThatAfterAfterText = "*";
inline constexpr std::string_view kPassiveWhoText = "die";

// The whole pass (steps 1 to 6).
void EnglishVerbGroupPass();

// Step 1: a noun (Mark "o" or NounMark "n") followed by "to" and a verb,
// with no verb before the noun: the first reading of "to" becomes the modal
// "must", Dutch "moet".
void ToMustRule();

// Step 3: reading choices for "that", "who" and words that are a noun or a
// verb, for words 1 to WordCount - 1 while they have more than one reading.
void EnglishRelativeRules();

// Step 4: the noun-group walk over the sentence. Sets VerbGroupBuilt to 0.
void NounGroupWalk();

// Step 5: participles whose first tense character is still blank get their
// Dutch form as if no noun followed.
void ParticipleSweep();

// Appends VerbGroupWalk.PendingEnding to the part's text, a part of word
// `word`: in capitals when the word was typed in all capitals, before a
// closing "'", cut at 29 characters; the pending ending is emptied.
void AppendPendingEnding(std::int16_t word, TTranslationPart& part);

}  // namespace zr
