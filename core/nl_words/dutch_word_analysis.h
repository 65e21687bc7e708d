// Dutch word analysis: the first step of Dutch-to-English translation.
//
// AnalyzeDutchWord (declared in core/nl_words/entry_points.h)
// turns one token group of Dutch input into the
// candidate readings of one word, in CandidateReadings. It is a loop of
// attempts over one string, the lookup word (token 1 at first). Each attempt
// asks the dictionary for every key that begins the lookup word (a stem) and
// decides from the rest of the word (the ending) whether the word is an
// inflected form of the stem ("honden": "hond" + "en"), a compound that begins
// with the stem ("huisdeur": "huis" + "deur"), or neither. Between attempts
// the lookup word is rewritten: a separable particle ("opbellen": "bellen")
// or a "ge" prefix ("gewerkt": "werkt") is stripped, a compound's first
// element is cut off, a linking "s", "e", "en" or "er" is dropped
// ("stadsbus": "bus" after "stad"). For every head record it accepts, the
// entry reader (entry_readings.h) builds the readings.
//
// The elements of a compound before its last become words of the sentence
// of their own (the reading builder stores them when the next element
// begins); when the compound is given up they are removed again.
//
// Protocol (the word lookup of the sentence loop): called once per open
// dictionary with LookupDictionary 1, 2, ...; dictionary 1 starts a fresh
// chain, a later one adds to it and keeps the Source of the readings already
// there: a translation covering fewer tokens adds nothing, one covering more
// replaces them. A head reading whose Source is still 0 afterwards is a word
// without analysis.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/nl_words/entry_points.h"

namespace zr {

// The ending tests of one stem (step 4 of the attempt), on the analysis
// state's Stem and Ending; each sets what it finds as the analysis sets it.

// Ending is empty or one of the inflection endings ("s", "en", "te", "de",
// "ingen" ...): EndingCodes[1] := 0 for an empty ending, else by its last
// letter: s 1, e 2, t 3, n 4, r 5, d 6.
bool IsInflectionEnding();
// Ending is a doubled consonant + "e", "end" or "ende" after a single vowel
// ("dik" + "ke", "pas" + "send", "pas" + "sende"): EndingCodes[1] := 23,
// 62 (present participle) or 27 (its inflected form).
bool IsDoubledConsonantE();
// The present participle of a verb whose infinitive ends in a vowel and
// "n" ("ziende", "gaande"): EndingCodes[1] as for "-end"/"-ende".
bool IsVowelStemParticiple();
// Ending is a diminutive, with or without a plural "s" ("je", "tje", "pje",
// "kje", or the doubled consonant + "etje" of "balletje"): EndingCodes[1] :=
// 2 with the "s", else 23.
bool IsDiminutiveEnding();
// The class of a derivational suffix ending, with or without a linking "s":
// "achtig" 1, "baar" 2, "daags" 3, "getint" 4, "gewijs" 5, "kleurig" 6,
// "kunde" 7, "lijk" 8, "maal" 9, "malig" 10, "zuchtig" 11, "loos" and its
// inflected "loze" 13 (English "-less", on a noun only); "heid" 12 (no "s"
// form); 0 for any other ending.
std::int16_t DerivationSuffixClass(std::string_view ending);

}  // namespace zr
