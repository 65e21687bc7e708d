// The last Dutch-to-English stage, after the English clean-up (see
// english_word_order.cpp): a fronted object goes behind the verbs and its
// subject pronoun to the front ("Dat huis heb ik gekocht": I have bought
// that house), a relative clause on the subject loses the comma before the
// main verb, a perfect with a finished past time becomes the simple past,
// and an adverb of frequency or focus ("never", "also", "currently") takes
// its English place before the main verb or after the first auxiliary.
#pragma once

namespace zr {

void EnglishWordOrderPass();

// "de op de server geinstalleerde programma's": the article at a opens an
// attribute with its own prepositional phrase (or "ermee", "daarin"); the
// noun moves behind the article and the attribute behind the noun ("the
// programs installed on the server"). Returns whether it moved anything.
// The English clean-up calls it before it drops an article that stands
// before a preposition.
bool MoveAttributeWithPhraseBehindNoun(long a);

}  // namespace zr
