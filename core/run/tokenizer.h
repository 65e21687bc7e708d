// The sentence loop: the core's only consumer of input text.
//
// RunSentenceLoop pulls characters one at a time through the format's
// hooks (TextIo), collects them into tokens (lower case, with the shape of
// their capitals remembered as a decoration), gathers up to 8 tokens into a
// pending token group, has the group looked up into the words of the
// sentence (word_lookup.h), recognises numbers, abbreviations, contractions
// and punctuation on the way (sentence_bounds.h), and at every sentence end
// has the sentence translated and written.
//
// Format marks that arrive between characters are held where they belong:
// before the first word of the sentence, with the token they arrived in or
// after, or with the last word, and travel with the words to the writer.
//
// A token keeps at most 80 characters in its fixed fields (what the
// dictionaries are searched with); beside them the loop keeps the token
// whole and as typed (up to 255 characters), so that a word no dictionary
// knows (a URL, a long compound, a name with inner capitals) is written
// back complete. A longer run of characters is cut into tokens of at most
// 255 characters, each after the first joined to the one before it.
//
// Every token and punctuation mark is numbered in reading order and keeps
// whether blanks stood before it, so that the writer can space words that
// went through untranslated as the source spaced them ("f(x) = y").
#pragma once

#include <cstdint>

#include "core/run/loop_state.h"

namespace zr {

// Translates the whole input of the call: runs until the input is exhausted
// or the progress hook asks to stop. Whatever the loop holds is released on
// the way out, also when an error ends the call.
void RunSentenceLoop();

// Ends the token in progress and stores it as the next pending token, with
// the number continuation, contractions, clitics and spaced capitals.
void FinishToken();

}  // namespace zr
