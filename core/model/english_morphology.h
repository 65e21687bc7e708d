// English morphology and word lists: the regular -ing, -s and -ed forms that
// translation builds when the dictionary gives only the base form, the search
// of the irregular-forms table, a vowel test, and the small English word tests
// that rules of both directions share.
//
// The builders work on lower-case text and inflect only the first word of a
// multi-word text (*give up* gives *giving up*); the words after it are put
// back behind the new form. They are heuristics on spelling alone: without
// knowing where the stress falls they double a final consonant after a single
// short vowel (*stop*, *admit*) and leave it after two syllables whose first
// carries a vowel near the end (*visit*, *open*, *travel*).
//
// Every routine is a pure function of its arguments, the sentence word table
// and the irregular-forms table; none changes them.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"

namespace zr {

// A tail carried behind the inflected word, and the whole -ed form, hold at
// most this many characters; longer text is cut.
constexpr std::size_t kMorphologyTextLimit = 80;

// The -ing form: "be" gives "being", a final silent e is dropped (*make*,
// *argue*), "ie" becomes "y" (*die*), a final consonant after one short
// vowel is doubled (*run*, *stop*).
void MakeIngForm(std::string_view source, Str255& result);
// The -s form, third person singular of a verb or plural of a noun: "be"
// gives "is", "have" "has", "man" "men", "woman" "women", "phenomenon"
// "phenomena"; -es after s, o, ch, x and sh; a y after a consonant becomes
// "ies".
void MakeSForm(std::string_view source, Str255& result);
// The -ed form, at most 80 characters. A hyphenated word is inflected before
// its hyphen (*cross-check*), except after "re-" (*re-enter* gives
// *re-entered*); a hyphen at position 1 or 2 splits nothing (*x-ray*).
void MakeEdForm(std::string_view source, Str255& result);

// The same builders giving their result.
Str255 MakeIngForm(std::string_view source);
Str255 MakeSForm(std::string_view source);
Str255 MakeEdForm(std::string_view source);

// The number of the first IrregularForms record whose form equals form, or 0
// (also for an empty table). The table is sorted by form in byte order.
std::uint16_t FindIrregularForm(std::string_view form);

// A vowel of the builders: a, e, i, o, u or y, lower case only.
bool IsEnglishVowel(char c);
// True when none of characters 1 .. n-1 of s is a vowel: n = 1 gives true,
// n = 0 false. Positions past the end of s count as no vowel.
bool HasNoVowelBefore(std::string_view s, std::uint8_t n);

// The form of word a's first reading is "i", "you", "he", "she", "we" or
// "they", or the generic "one" before a modal (not after an article or an
// adjective). A word outside the sentence is none of them.
bool IsEnglishSubjectPronoun(std::int16_t a);
// A verb of saying, showing or knowing, by its lemma: "that" after it opens
// the clause told ("note that ...", "indicates that ..."), never a relative
// clause.
bool TakesThatClause(std::string_view lemma);
// A noun whose "that" opens the clause it stands for ("the fact that it is
// a library", "the possibility that the file is missing"), singular and in
// lower case; a relative clause after it is rare enough to be left.
bool NounTakesThatClause(std::string_view noun);
// s is exactly a weekday name in lower case ("sunday" .. "saturday").
bool IsEnglishWeekday(std::string_view s);
// The plural of an abbreviation as typed: two or more capitals or digits (at
// least one capital) and "s" or "'s" ("NICs", "GPUs", "NIC's"), after a
// hyphen too.
bool IsAcronymPlural(std::string_view typed);
// The words after a begin with a noun phrase without article whose head is a
// singular noun: optional adjectives (after at most one adverb, joined by
// "and"-like conjunctions or commas), then a noun of class "1", "3" or "4"
// that is not "he", "she" or "it". A possessive or determiner adjective right
// after a counts as an article. False when a is the next-to-last word.
bool IsSingularNounPhraseAfter(std::int16_t a);

}  // namespace zr
