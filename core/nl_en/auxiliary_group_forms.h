// The second half of an auxiliary group's transfer: what follows once the
// auxiliary's table row has given it its English text and the verb its
// (tense, person) pair. The group steps mark the Dutch verb as belonging to
// the group, build its English form, handle the groups with moeten, kunnen
// and the posture verbs liggen and zitten, and move the words of the group
// into English order: auxiliary and verb together ("heeft ... gelezen" ->
// "has read ..."), the verb beside the auxiliary that a verb-final clause
// put after it ("dat hij het boek gelezen heeft" -> "that he has read the
// book"), "niet" kept with the verb.
//
// Everything works on the AuxiliaryGroupCall of one TransferAuxiliaryGroup
// call (auxiliary_groups.h). "Word b after word a" is MoveWordAfter(a, b),
// "word b before word a" MoveWordBefore(a, b). A text given directly is
// stored into the part's Text as it stands; every other text goes through
// SetPartText and so takes the word's capitals and quotes.
#pragma once

#include <cstdint>

#include "core/nl_en/auxiliary_groups.h"

namespace zr {

// The group steps, in order, after the table rows of one accepted group.
// The moeten groups and a participle found beyond the auxiliary end them
// early.
void AuxiliaryGroupSteps(AuxiliaryGroupCall& call);

// The steps one by one (each as the group steps run it).
void ClearParticipleMark(AuxiliaryGroupCall& call);    // G1
void AuxiliaryMarking(AuxiliaryGroupCall& call);       // G2
bool EnglishVerbForm(AuxiliaryGroupCall& call);        // G3; true when the verb was inflected
void KunnenAndPostureVerbs(AuxiliaryGroupCall& call);  // G4
// "had kunnen/moeten" + infinitive -> "could/should have" + participle;
// true when it applied.
bool CounterfactualModal(AuxiliaryGroupCall& call);
bool MoetenGroups(AuxiliaryGroupCall& call);  // G5; true when a row matched
// G6: where the scan stopped and with which status (2 = end of sentence).
struct ParticipleScanResult {
  std::int16_t Word = 0;
  std::int16_t Part = 0;
  std::int16_t Status = 0;
};
ParticipleScanResult ParticipleScan(const AuxiliaryGroupCall& call);
void ModalWithInfinitive(AuxiliaryGroupCall& call);  // G7
void WordOrder(AuxiliaryGroupCall& call);            // G9
void Commas(const AuxiliaryGroupCall& call);         // G10

// ---- Group routines -------------------------------------------------------

// "zullen" with hebben or zijn and a participle ("zal ... gelezen hebben" ->
// "will have read"): word x (the hebben or zijn) becomes the adverb-like
// "have", the verb a future participle and the auxiliary "will" or "would".
void FutureHave(AuxiliaryGroupCall& call, std::int16_t x);

// "zullen" with zijn or worden and the verb ("zal gelezen worden" -> "will be
// read", "zal gegaan zijn" -> "will have been gone").
void FutureOfInfinitive(AuxiliaryGroupCall& call);

// kunnen as the group's verb: "heeft ... kunnen" -> "has been able to".
void BeenAbleTo(std::int16_t x);

// A verb reading whose translation ends in a particle part that the verb
// itself matches: the particle part loses its class (NUL code, no class
// code), since the auxiliary group's verb carries it.
void ReleaseParticlePart(const AuxiliaryGroupCall& call, TReading& r);

}  // namespace zr
