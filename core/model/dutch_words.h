// The Dutch side of the grammar library: the verb classes the clause rules
// care about, Dutch number, weekday and month words, separable verbs and
// "te", and the builders of Dutch endings (a noun's plural or case ending, an
// adjective's comparative, the participle ending, the whole past participle
// with its ge- prefix and separable particle).
//
// Dutch lemmas are stored as stems: "blijv" for blijven, "ga" for gaan,
// "zull" for zullen. The verb-class tests read word a's first reading, the
// modal tests every reading's part k. A word outside the sentence has no
// readings; a part number outside 1..8 is a RangeError.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/word_table.h"

namespace zr {

// ---- Verb classes --------------------------------------------------------

// A form with the ending of a Dutch infinitive: "-en", or "-aan" of gaan,
// staan, slaan and their compounds ("opslaan", "toestaan").
inline bool HasInfinitiveEnding(std::string_view form) {
  return form.size() > 3 && (form.ends_with("en") || form.ends_with("aan"));
}

// A finite form of a copula (zijn, worden, blijven, lijken), after which a
// word that is an adjective or an adverb is the predicate's adjective
// ("Dit is gelijk": this is equal).
bool IsCopulaForm(std::string_view form);
// A conjunction that opens a condition or a time the main clause after its
// comma answers ("als", "indien", "wanneer", "zodra", "mocht", "moest",
// "nadat", "voordat", "tenzij"), in lower case.
bool OpensDutchCondition(std::string_view form);

// Verbs that take a bare infinitive: blijven, gaan, laten, leren, doen,
// helpen, komen.
bool IsBareInfinitiveVerb(std::int16_t a);
// Verbs of perception: horen, zien, voelen.
bool IsPerceptionVerb(std::int16_t a);
// Verbs of posture (liggen, zitten, staan): the first word of a multi-word
// form, else the lemma.
bool IsPostureVerb(std::int16_t a);
// Verbs taking a te-infinitive as their object: proberen, trachten,
// beslissen, vergeten, weigeren, beginnen, ...
bool IsTeInfinitiveVerb(std::int16_t a);
// Some reading's part k is a verb of auxiliary kind "w" or one of zullen,
// gaan, behoeven.
bool IsModalLikeVerb(std::int16_t a, std::int16_t k);
// Some reading's part k is a verb whose lemma is "zull", "ga" or "behoev".
bool IsZullenGaanBehoeven(std::int16_t a, std::int16_t k);
// The lemma is willen's: "will", or "wil", the key of its own that finds the
// singular "wil" as typed (the stem change of "willen" gives no "wil").
bool IsWillenLemma(std::string_view lemma);

// ---- Numbers and dates ---------------------------------------------------

// A multi-word form holding a number word two to ten ("drie honderd").
bool IsDutchSmallNumber(std::string_view s);
// The text begins with a weekday (so "maandagavond" counts).
bool IsDutchWeekday(std::string_view s);
// The text is exactly a large number word or a month name.
bool IsDutchNumberOrMonth(std::string_view s);

// ---- Separable verbs and "te" --------------------------------------------

// Word b has a multi-word reading (Mark "^") whose form ends with word a's
// lemma, or with the lemma of a's single-word verb reading, after a blank.
bool IsSeparablePartOf(std::int16_t a, std::int16_t b);
// The last word at or before n whose form is not empty is "te" or ends
// with " te".
bool EndsWithTe(std::int16_t n);

// ---- Endings ---------------------------------------------------------------

// The plural or case ending of a Dutch noun from its inflection letter
// ("D" gives "en"); any letter outside the table gives the empty ending.
void DutchNounEnding(char letter, Str255& ending);
inline Str255 DutchNounEnding(char letter) {
  Str255 ending;
  DutchNounEnding(letter, ending);
  return ending;
}
// The participle ending from bits 5 and 6 of the code: "", "d", "en", "t".
void DegreeEndingFromCode(std::uint8_t code, Str255& ending);
// The comparative ending from bits 0 and 1 ("er", "meer"), with "d" in front
// when bit 4 is set ("der" for adjectives ending in r).
void DutchDegreeEnding(std::uint8_t code, Str255& ending);
// Puts the separable particle of part k of the reading in front of s (after
// a leading "-"); a particle number outside 1..254 or an empty slot leaves s
// unchanged.
void PrefixSeparableParticle(const TReading& reading, std::int16_t k, Str255& s);
// The past participle of the verb in part k of the reading, from its stem:
// the stem change of its inflection record, the participle ending, "ge"
// when the participle takes it and the separable particle.
void BuildDutchParticiple(std::int16_t k, const TReading& reading, std::string_view stem, Str255& result);

}  // namespace zr
