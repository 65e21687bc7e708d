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

#include "core/base/checked_array.h"
#include "core/text/marks.h"
#include "core/base/short_string.h"
#include "core/dictionary/analysis_buffers.h"

namespace zr {

// Where a token or punctuation mark stood in the source: its number in
// reading order (from 1; 0 for none) and whether a blank, a tab or a line
// end stood before it.
struct SourceSpacing {
  std::uint32_t Sequence = 0;
  bool BlankBefore = false;
  // The last number the word covers when it took in the punctuation after
  // it ("e.g.", "a)"); 0 when it is Sequence.
  std::uint32_t Through = 0;
};

// The process-wide state of the loop; reset at the start of every translate
// call.
struct LoopState {
  // The character being processed; 26 ends the input text.
  std::uint8_t CurrentChar = ' ';
  // Characters to be read again before the input goes on, front first.
  Str255 PushBack;

  bool TokenInProgress = false;
  // The position the next character takes in the token (1..81).
  std::int16_t TokenLength = 1;
  // The token in lower case, blank-filled.
  ShortString<81> TokenText;
  // "0" lower case so far, "1" first letter capital, "2" first two letters
  // capital, "*" mixed.
  char TokenShape = '0';
  bool CharUpper = false;    // the last character was a capital
  bool FirstLetters = false; // still inside the first letters of the token
  // Hexadecimal digits still to come of a non-Latin character's escape: they
  // spell a character, not letters, and leave the token's shape alone.
  int EscapeDigitsLeft = 0;
  // The token in progress as typed, whole.
  Str255 TypedText;

  TokenGroup PendingTokens;
  std::int16_t TokenCount = 0;
  CheckedArray<TMark*, 1, kMaxTokens> TokenMarks;
  // Each pending token whole and as typed (quote marks taken off like the
  // token's), or empty when the token was rewritten (a contraction, a
  // clitic, spaced capitals, a number's separators).
  CheckedArray<Str255, 1, kMaxTokens> WholeTokens;
  // Where each pending token stood in the source.
  CheckedArray<SourceSpacing, 1, kMaxTokens> TokenSpacing;
  // The token in progress, from its first character.
  SourceSpacing SpacingInProgress;
  // The last token or punctuation mark numbered.
  std::uint32_t LastSequence = 0;
  // Blanks were read since the last token or punctuation mark.
  bool BlankSeen = false;
  // The punctuation mark just read.
  SourceSpacing PunctuationSpacing;
  // The next token is the second word of a contraction ("not" of "won't"),
  // put back to be read: it stood nowhere in the source.
  bool NextTokenRewritten = false;

  // Each pending token is a run kept as typed (a path, a URL, an e-mail
  // address, an option, a file name): it is not translated.
  CheckedArray<bool, 1, kMaxTokens> TokenVerbatim;
  // Characters of the token in progress still to come as one run kept as
  // typed (break characters included).
  std::uint16_t VerbatimLeft = 0;
  // The character just read came right after marks.
  bool MarksBeforeChar = false;

  TMark* MarksBeforeFirstWord = nullptr;
  TMark* MarksAfterStop = nullptr;
  bool EndOfInput = false;

  // The group's readings are already made (the last token was a number, an
  // abbreviation or a special token and CandidateReadings holds its reading).
  bool ReadingsMade = false;
  // The tokens before a word of its own are being looked up first; that
  // token waits at position TokenCount + 1.
  bool TokenHeldBack = false;

  // Sentences translated in this call (tests and diagnostics).
  std::uint32_t SentencesTranslated = 0;
};

extern LoopState Loop;

// Translates the whole input of the call: runs until the input is exhausted
// or the progress hook asks to stop. Whatever the loop holds is released on
// the way out, also when an error ends the call.
void RunSentenceLoop();

// The next character: from PushBack, else through GetChar, taking the
// format marks that wait in the reader and holding them where they belong.
std::uint8_t NextChar();
// Puts characters back in front of what PushBack holds.
void PushBackFront(std::string_view chars);

// Whether c no longer fits in the token in progress as typed (255
// characters); a non-Latin character's escape (a lead and four digits) is
// never cut.
bool TokenIsFull(std::uint8_t c);
// Adds c to the token in progress (starting one when none is), keeping the
// token's shape.
void AppendTokenChar(std::uint8_t c);
// Ends the token in progress and stores it as the next pending token, with
// the number continuation, contractions, clitics and spaced capitals.
void FinishToken();

// Empties the loop state; the mark lists it holds are freed.
void ResetLoop();

}  // namespace zr
