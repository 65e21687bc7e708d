// The pronoun subject rules: the person and number of a verb from a subject
// the caller already knows, a Dutch subject pronoun ("hij", "je", "jij",
// "u", "ik", "zij", "ze", "het", "wij", "we", "jullie") or a subject noun.
//
// They run inside an AgreeVerbWithSubject call, on its AgreementContext,
// write one tense pair into the verb part and set SubjectFound when they
// did; for the ambiguous "zij" and "ze" they decide between "she" and
// "they" from the verb form. The subject noun phrase is settled in every
// case (SettleSubjectNounPhrase).
#pragma once

#include "core/nl_en/subject_verb_agreement.h"

namespace zr {

void PronounSubjectRules(AgreementContext& c);

// Whether the verb is the bare stem right after the comma of an opening
// condition ("Indien ..., verander dan het veld"): an instruction, whose
// noun phrase after it is its object.
bool InstructionAfterOpeningCondition(const AgreementContext& c);

}  // namespace zr
