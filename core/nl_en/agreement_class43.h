// The agreement rules of verb classes 43 and 45: the Dutch plural and
// infinitive forms (*lezen*). Such a form is an infinitive after "te",
// after a modal or a verb that takes a bare infinitive, or after a future
// auxiliary ("zullen", "gaan"): it then gets the pair "00" or becomes the
// main verb of a future (MakeFutureForm). Otherwise it is a plural finite
// verb whose subject ("wij", "zij", "jullie", a plural noun) gives the pair.
//
// AgreeClass43 (agreement_classes.h) runs Class43SubjectRules when the
// caller gave the subject. The three tests below look at the tense pairs a
// subject noun carries: a noun the earlier rules left undecided between the
// first person plural ("wij en de kinderen") and another person is settled
// as first person plural.
#pragma once

#include <cstdint>

#include "core/nl_en/subject_verb_agreement.h"

namespace zr {

// The rules for a subject the caller gave: AgreeClass43 has set SubjectText
// (its plain first word), WalkWord and WalkPart before it runs them.
void Class43SubjectRules(AgreementContext& c);

// Part p of word w's first reading has pairs of both numbers: some used
// pair's person is "2" (plural) while pair 1's is not, or the other way
// round. Pairs beyond the six stored are not read.
bool HasMixedNumberPairs(std::int16_t w, std::int16_t p);

// Some used pair of part p of word w's first reading is ("1", "2").
bool HasFirstPersonPluralPair(std::int16_t w, std::int16_t p);

// Part p of word w's first reading becomes a first person plural: pair 1
// ("1", "2"), one pair in use, ClassCode "2"; the part whose original code
// matches it (FindMatchingPart) gets OriginalClassCode "2" and EntryCode1
// := its EntryCode2. A word without readings, or a reading without part p,
// is left alone.
void MakeFirstPersonPlural(std::int16_t w, std::int16_t p);

}  // namespace zr
