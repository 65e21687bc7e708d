// Sentence-wide passes of the grammar library, and three routines that
// settle a word that is either an adjective or an adjective followed by a
// noun.
//
// ProperNamePass takes runs of capitalised words inside a sentence as proper
// names: each one-word dictionary entry of such a run keeps one reading and
// is written as typed, a possessive "'s" at the end of the run is dropped,
// and a capitalised "the" in front of the run stays "The". The English-to-
// Dutch homograph stage runs it once per sentence, before the homograph
// matrix is consulted.
//
// PreferNounReadingsPass moves the noun readings of a word that is a noun or
// a verb, a noun or an adjective, or a noun, an adjective or an adverb to the
// head of its chain, where the cursor, the rules and the writer look first.
// It deletes nothing and leaves CurrentReading null.
//
// Neither pass looks at the last word (the closing punctuation), nor keeps
// state between calls. A word position outside 1..100 given to one of the
// word routines is a RangeError; a position past WordCount has no readings.
#pragma once

#include <cstdint>
#include <string_view>

namespace zr {

// The menu arrow as the reader hands it over (the escape of U+2192), in a
// path such as "Actions → Mark Upgradable (U)".
inline constexpr std::string_view kMenuArrowForm = "\x7f" "2192";
inline bool IsMenuArrow(std::string_view form) { return form == kMenuArrowForm; }
// A word typed as an ellipsis: "..", "...", the ellipsis of code page 1252
// or the escape of U+2026.
inline bool IsEllipsisForm(std::string_view f) {
  return f == ".." || f == "..." || f == "\x85" || f == "\x7f" "2026";
}
// Word w is a label of a menu path: the word or the one after it comes
// right before an arrow, or an arrow stands within the four words before it
// with no punctuation between. Its capital marks a label, not a name.
bool IsMenuPathWord(std::int16_t w);
// Word w is punctuation: a mark, a sentence end or a bracket.
bool IsPunctuationWord(long w);
// An arrow stands among the span words before word w (w may be the word
// being looked up, one past the sentence so far), with no punctuation
// between.
bool MenuArrowBefore(long w, int span);
// The small words English title case writes in lower case ("Obsolete and
// Locally Created Packages").
bool IsTitleCaseSmallWord(std::string_view form);
// Word w belongs to a label in title case inside the sentence, between
// brackets, quotes or dashes (See Section 2, "Layer Modes").
bool IsWordOfTitleCaseLabel(std::int16_t w);

void ProperNamePass();
void PreferNounReadingsPass();

// The readings of the word are only single adjectives (one part "a") and
// adjective-noun pairs (parts "a", "n"), and each kind occurs.
bool IsAdjectiveNounAmbiguous(std::int16_t word);
// Deletes the adjective-noun pairs (the next word is the noun).
void DropAdjectiveNounPairs(std::int16_t word);
// Deletes the single-adjective readings (the word carries its own noun).
void DropSingleAdjectiveReadings(std::int16_t word);

}  // namespace zr
