// The pre-pass sub-rule sets: joining the pieces of a Dutch expression or
// separable verb that the sentence spreads out.
//
// The dictionary gives a word multi-word readings ("rekening houden", "houden
// van", "opbellen"), but in a Dutch sentence the verb of such an expression
// often stands elsewhere ("... dat hij er rekening mee houdt"), and the
// particle of a separable verb moves to the end of the clause ("hij belt haar
// op"). The Dutch pre-pass calls three procedures that bring such pieces
// together:
//
//  - MergeDetachedVerb: for a multi-word reading of word i, finds the
//    detached verb (the form's last word), gives the reading the verb's
//    actual form and inflection, and empties the verb's own word;
//  - MergeDetachedPhraseWord: for a multi-word reading that starts at word i,
//    finds the form's next word elsewhere in the sentence and empties that
//    word into the reading;
//  - MergeSeparableParticle: for a verb of word i whose readings carry a
//    separable-particle number, finds the detached particle at the end of
//    the clause or just before the verb and empties it into the verb, then
//    drops the readings of word i that no longer fit.
//
// An emptied word stays in the sentence with one reading whose Form (and
// Lemma, where said) is empty and whose parts have the grammar code " " and
// an empty Text or the Text "*"; it writes nothing.
//
// The reading being merged is CurrentReading, which must be a reading of word
// i. The two merges move CurrentReading along the chain over the following
// readings of the same lemma (it is left on the first reading of another
// lemma, or null); when they end early it is left where it was. A caller that
// needs the reading afterwards saves it first.
//
// Nothing is reported. A walk that reaches the edge of the sentence, a stop
// on a word that does not match, or a partial match ends a procedure with no
// change beyond the reading choice its walk made. Deleting readings never
// removes a word's last reading; forms are cut to 40 characters and texts to
// 29. The word carrying the merged reading is never emptied, so the reading
// the caller holds stays valid.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/short_string.h"
#include "core/model/cursor.h"

namespace zr {

// S is the word of the reading's form being sought (the caller cuts it out
// of the form); i the word carrying the reading and k the number of the
// reading's verb part, neither changed. (w, p) is the walking position, set
// by the caller to the start and left where the walk stopped; step is
// NextPosition or PrevPosition. found is cleared by the caller before its
// first call; when it is already set, the words of the reading's form are
// not matched against the sentence again, and only the merge into the
// reading and the emptying of the verb's word take place. Set when the
// verb was merged.
void MergeDetachedVerb(const ShortString<29>& S, std::int16_t i, std::int16_t k, std::int16_t& w, std::int16_t& p,
                       PositionStep step, bool& found);

// The same arguments; counter is the caller's count of matched words, which
// the caller sets to 0 before its first call (it saturates at 32767).
void MergeDetachedPhraseWord(const ShortString<29>& S, std::int16_t i, std::int16_t k, std::int16_t& w, std::int16_t& p,
                             PositionStep step, bool& found, std::int16_t& counter);

// Joins the separated particle of word i's particle verb readings, or drops
// the particle readings whose particle stands nowhere.
void MergeSeparableParticle(std::int16_t i);

// ---- Matching a multi-word form word by word ---------------------------------
//
// To match a multi-word form against sentence words, the form after a given
// point is split into a head (the word being matched) and a rest (the words
// after it). Advancing moves to the next word; widening lets one sentence
// word whose form holds several words ("aan de hand") match several words of
// the reading's form.
struct FormHeadAndRest {
  Str255 Head;
  Str255 Rest;

  // Head := text up to its first blank, Rest := what follows that blank.
  // Without a blank the head is the whole text, and so is the rest when
  // wholeAsRest is set (otherwise the rest is empty).
  static FormHeadAndRest Split(std::string_view text, bool wholeAsRest);

  // Head := the rest's first word, Rest := what follows that word's blank
  // (empty when the rest holds no blank).
  void Advance();

  // While the head sorts before the target, the target holds a blank and the
  // rest holds a blank: append a blank and the rest's first word to the head
  // and shorten the rest.
  void Widen(std::string_view target);

  // The head stands at the first position of text (an empty head never does).
  bool HeadBegins(std::string_view text) const;
};

}  // namespace zr
