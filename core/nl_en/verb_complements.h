// Verb complements and clause verb forms: the two rule sets the Dutch
// sentence transfer runs on each clause after the clause transfer (and once
// over the whole sentence when no clause was transferred).
//
// VerbComplementRules walks the clause's verbs from left to right and
// settles what hangs on each verb: its agreement with the subject (and its
// place after a subject that follows a comma: ", zei de man" -> ", the man
// said"), an adjective-or-verb word closing the clause after an auxiliary
// (the verb reading wins), an om ... te infinitive ("om" is not written and
// "te" with its verb moves up to it: "om het boek te lezen" -> "to read the
// book"), and a te-infinitive after liggen or zitten, which English gives
// as the -ing form ("ligt te slapen" -> "is sleeping").
//
// ClauseVerbFormRules walks the clause's verbs from right to left and gives
// each participle or infinitive its English verb group: "zij" after the
// verb as "she", passives with worden, werden and zijn ("be" + participle),
// a modal with a passive infinitive ("moet gedaan worden" -> "must be
// done"), and otherwise the auxiliary group (auxiliary_groups.h), sought to
// the right of the verb first and then to the left. A verb it handled
// carries the Role "+" and is never handled again, also not by a later call.
//
// Both sets keep no state beyond one call. Word numbers are 1..100 and part
// numbers 1..8; a word beyond the sentence reads as a word without readings,
// and a rule that writes part k of every reading of a word writes only the
// readings that have a part k.
#pragma once

#include <cstdint>

namespace zr {

// Over the words start .. limit - 1; clauseCode and previousCode are not read.
void VerbComplementRules(std::int16_t clauseCode, std::int16_t previousCode, std::int16_t start, std::int16_t limit);

// Over the words limit - 1 down to start; clauseCode and previousCode are not
// read.
void ClauseVerbFormRules(std::int16_t clauseCode, std::int16_t previousCode, std::int16_t start, std::int16_t limit);

// Some reading of word w has at least k parts and its part k is a verb ("v")
// of no auxiliary kind (a plain main verb).
bool HasPlainVerbReading(std::int16_t w, std::int16_t k);

}  // namespace zr
