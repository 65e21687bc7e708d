// The English-to-Dutch rules that run after the homograph matrix.
//
// The matrix rates each reading against its direct neighbours only; these
// rules settle what it leaves open or decides by wider context:
//   - participle, adjective or finite verb ("the man who left", another verb
//     in the clause, "said", a word in "-ed");
//   - noun or verb after "I", "we", "you" (a verb) or a possessive "'s" (a
//     noun), adjective or noun at the start of a phrase;
//   - particle verbs with or without an object ("turn off the light" keeps
//     the particle, "the light turns off" writes it nowhere);
//   - imperatives at the start of a statement (auxiliary kind "i"), "would
//     be", "will be", compass points before a place name, "day" after a
//     number, "before", "by", "some" and "about".
//
// For each word i from 1 to WordCount - 1 the rules run in this order:
//   CompassPointRule, DayAfterNumberRule, IngNounRule, TwoWordSentenceRule,
//   WillBeRule, SoBeforeParticipleRule, ParticipleOrAdjectiveRule,
//   IngAfterCommaRule, WouldBeRule, ParticipleOrVerbRule, PreferVerbRule,
//   ParticleBeforeArticleRule, ImperativeRule (which may move i forward;
//   the later rules and the loop go on from there), DoAuxiliaryRule,
//   AfterDoNotRule, then ParticleVerbRule or else AdjectiveOrNounRule, then
//   NounAfterPrepositionRule or else AdjectiveBeforeAdjectiveRule, then
//   VerbOrNounRule or else PrepositionChoiceRules. After the last word
//   ClosingPostSelectionRules runs once.
//
// The rules read the table through the rule notation (rule_notation.h): a
// neighbour outside the sentence has no form and no code and is never
// written. No rule inserts or removes a word, and none reports anything.
#pragma once

#include <cstdint>

namespace zr {

// The whole rule set over the sentence word table, ending with
// ClosingPostSelectionRules.
void EnglishPostSelectionRules();

// Rules for word i; each may be run alone on a hand-built sentence. Those
// that are one of two alternatives return whether their entry condition
// held (the other is then not tried).

// P1: a compass point before a place name is the noun ("North Holland").
void CompassPointRule(std::int16_t i);
// P2: "day" after a number other than "1" is the plural class.
void DayAfterNumberRule(std::int16_t i);
// P3: "-ing" between a preposition and an article is the noun.
void IngNounRule(std::int16_t i);
// P4: a noun/verb word alone before the end is the noun.
void TwoWordSentenceRule(std::int16_t i);
// P5: "will" before "be" is the verb.
void WillBeRule(std::int16_t i);
// P6: "so" before a passive participle is no subordinator.
void SoBeforeParticipleRule(std::int16_t i);
// P7: a participle/"-ing" adjective before a noun is the participle.
void ParticipleOrAdjectiveRule(std::int16_t i);
// P8: "-ing" after a verb and a comma, with no verb after it, is the
// adjectival "-ing" form.
void IngAfterCommaRule(std::int16_t i);
// P9: "would be" before a word that is no verb: the plain verb readings of
// "be" take the class "2".
void WouldBeRule(std::int16_t i);
// P10: participle, adjective or finite verb.
void ParticipleOrVerbRule(std::int16_t i);
// P11: a participle/verb word still open prefers its verb reading.
void PreferVerbRule(std::int16_t i);
// P12: a participle whose trailing particle part (NUL, class "4") stands
// before an article becomes a preposition part.
void ParticleBeforeArticleRule(std::int16_t i);
// P13: an imperative at the start of a statement; may move i forward.
void ImperativeRule(std::int16_t& i);
// P14: a do-auxiliary reading before a noun phrase is dropped.
void DoAuxiliaryRule(std::int16_t i);
// P15: after "do not" the verb.
void AfterDoNotRule(std::int16_t i);
// P16 (true when its entry condition held): particle verbs with or without
// an object.
bool ParticleVerbRule(std::int16_t i);
// P17: adjective or noun at the start of a phrase.
void AdjectiveOrNounRule(std::int16_t i);
// P18 (true when its entry condition held): after a preposition and before
// a boundary, a participle/adjective/noun word is the noun.
bool NounAfterPrepositionRule(std::int16_t i);
// P19: an adjective/noun word at a phrase start before an adjective is the
// adjective.
void AdjectiveBeforeAdjectiveRule(std::int16_t i);
// P20 (true when its entry condition held): verb or noun.
bool VerbOrNounRule(std::int16_t i);

// "before", "by", "some" and "about" by the words after them (the first
// rule whose form matches).
void PrepositionChoiceRules(std::int16_t i);

// An article stands before word a, past adverbs: from word a - 1 at its
// first reading's last allocated part, the walk back past parts of code "d"
// ends on a part of code "t". False for a = 1.
bool ArticleBefore(std::int16_t a);

}  // namespace zr
