// Dutch form generation, English-to-Dutch: the dictionaries give the Dutch
// side of an entry in one base form (a noun singular, an adjective bare, a
// verb as its stem: "zull", "hebb", "moet") with codes that say how it
// inflects. BuildDutchVerbGroup turns such a base form into the form the
// sentence needs, on one part of one reading. The mode says what is built:
//
//   "33"  the object form of an English pronoun, or the plural of a noun
//   "22"  the inflected adjective before a noun (its ending)
//   "20"  the participle used before a noun
//   "47"  a modal verb, "4 " any other verb, "w" the passive with "worden"
//         (the verbal modes live in dutch_verb_forms.h)
//
// The routine writes the part's text (with the word's decoration, through
// SetPartText), may write other words' texts, and leaves in the caller's
// pending ending the ending the caller appends to the part. It sets
// VerbGroupBuilt to 1 when it built a verb form that the caller must move to
// its Dutch place.
//
// The stem-change reference of a Dutch part is its EntryCode2: the code of
// its first character is the position where the change starts, the code of
// its second a record of the inflection table, which gives for each of five
// stem forms (1 present singular, 2 present third person, 3 past singular,
// 4 past plural, 5 past participle) the text that replaces the record's n
// characters.
//
// Robustness: a record number, an ending number or a position that the
// tables do not hold means "no stem change"; reads of words outside the
// sentence are neutral; a part number outside 1..8 or a word number outside
// 1..100 is a RangeError.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/word_table.h"

namespace zr {

// The caller's string that receives the ending.
using PendingEndingText = ShortString<20>;

// The byte the English-to-Dutch verb-group pass shares with its verb-group
// rules and with this builder: the pass clears it before it builds, the
// builder only ever sets it to 1, and the rules move the verb when it is 1.
struct VerbGroupShared {
  std::uint8_t VerbGroupBuilt = 0;
  // The subject the verb group agrees with is the reader addressed as "u":
  // the present takes the forms of "u" where they differ from the third
  // person ("u bent", "u hebt", "u kunt", "u zult", "u wilt"). Set by the
  // verb-group rules with the form code, read by the verbal modes.
  bool PoliteSubject = false;
};
extern VerbGroupShared VerbGroupState;
inline std::uint8_t& VerbGroupBuilt = VerbGroupState.VerbGroupBuilt;

// Builds the form the mode asks for on part `part` of `reading`, a reading
// of word `word`. direction other than 0 (Dutch-to-English) does nothing.
// classChar is the class of the noun the form agrees with ("0" when none);
// number is the case number for modes "33", "22" and "20", the form code for
// the verbal modes. A mode other than the six does nothing. pendingEnding is
// emptied on entry and holds the ending on return.
//
// Mode "33" on a pronoun keeps only the word's first reading: a reading
// passed in that is not the word's first is freed then.
void BuildDutchVerbGroup(std::uint8_t direction, TReading& reading, std::int16_t word, std::int16_t part,
                         std::string_view mode, char classChar, std::int16_t number, PendingEndingText& pendingEnding);

// ---- The nominal modes -------------------------------------------------------

// Mode "33": an English object pronoun gets its Dutch text ("me" "mij",
// "him" "hem", "her" "haar", "us" "ons", "them" "hen", and "you" "jullie" in
// case 1); otherwise a plural noun (class "2") gets its stem change and the
// plural ending of its class letter (the third feature character).
void BuildNounOrPronounForm(TReading& reading, std::int16_t word, std::int16_t part, char classChar,
                            std::int16_t number);

// Mode "22": the ending of an adjective before a noun ("e", or the doubled
// last consonant and "e"), and the adjective's stem change.
void BuildAdjectiveForm(TReading& reading, std::int16_t word, std::int16_t part, char classChar,
                        PendingEndingText& pendingEnding);

// Mode "20": a participle before a noun; a present participle (class "i")
// gets "end", "and" or "de", a past participle its full form, and both an
// "e" where the noun asks for one.
void BuildParticipleForm(TReading& reading, std::int16_t word, std::int16_t part, char classChar,
                         PendingEndingText& pendingEnding);

// ---- Helpers ---------------------------------------------------------------

// Form `form` (1..5) of text under the part's stem change: unchanged when the
// part has no EntryCode2 or its record gives the form no ending; otherwise
// the text before the position, the record's ending (at most 4 characters)
// and the text after the replaced characters. A text beginning with "-"
// counts the position after the hyphen and keeps it. Cut at 29 characters.
Str255 StemChange(std::string_view text, const TTranslationPart& part, int form);

// The Form of word a's first reading without the quote marks and capitals
// its Decoration records.
Str255 GetPlainForm(std::int16_t a);

// Does the word stand in an indefinite noun phrase: the first word, or
// reached from the words before over adjectives and conjunctions without
// meeting "het" or an English "the"? ("een", "geen" and the start count as
// indefinite.)
bool InIndefiniteContext(std::int16_t a);

}  // namespace zr
