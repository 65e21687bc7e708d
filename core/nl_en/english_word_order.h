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

}  // namespace zr
