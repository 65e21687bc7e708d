// The state of the sentence loop and the character reader that fills it.
//
// The loop (tokenizer.h) and the recognisers it calls on the way
// (sentence_bounds.h: numbers, abbreviations, contractions, punctuation)
// both read characters through NextChar, put look-ahead back with
// PushBackFront and build the token in progress with AppendTokenChar; they
// share the process-wide LoopState below.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/base/checked_array.h"
#include "core/base/short_string.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/text/marks.h"
#include "core/text/text_io.h"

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
  // Word positions: a look ahead (LookAtRun) reads characters the reader
  // notes at once and puts them back. The word-position tracker's state after
  // each was read is kept for the last ReplayCount characters of PushBack
  // (from ReplayFirst on) and set again as each is taken, so that words keep
  // the positions the reader found them at.
  std::array<WordBoundaryTracker, Str255::Capacity() + 1> ReplayNotes{};
  std::uint16_t ReplayFirst = 0;
  std::uint16_t ReplayCount = 0;
  // The end of the text (26) that ends PushBack was read by a look ahead at
  // the characters of a token, which still begins a word.
  bool EndReadByLook = false;

  bool TokenInProgress = false;
  // The position the next character takes in the token (1..81).
  std::int16_t TokenLength = 1;
  // The token in lower case, blank-filled.
  ShortString<81> TokenText;
  // "0" lower case so far, "1" first letter capital, "2" first two letters
  // capital, "*" mixed.
  char TokenShape = '0';
  bool CharUpper = false;     // the last character was a capital
  bool FirstLetters = false;  // still inside the first letters of the token
  // Hexadecimal digits still to come of a non-Latin character's escape: they
  // spell a character, not letters, and leave the token's shape alone.
  int EscapeDigitsLeft = 0;
  // The token in progress as typed, whole.
  Str255 TypedText;
  // The last word read with its plural ending in brackets, as joined
  // ("oss") and as typed ("os(s)"): a joined word no dictionary knows is
  // written as typed.
  Str255 PluralJoined;
  Str255 PluralTyped;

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
  // ... and the run is the name of a key the document marked as one.
  CheckedArray<bool, 1, kMaxTokens> TokenKey;
  bool VerbatimKey = false;
  // Characters of the token in progress still to come as one run kept as
  // typed (break characters included).
  std::uint16_t VerbatimLeft = 0;
  // The run kept as typed is a command word that the run goes on past
  // ("\header-blok"): the word after it is a token of its own, joined to it.
  bool VerbatimCut = false;
  // Word positions: where the run kept as typed in progress ends.
  std::int32_t VerbatimEnd = 0;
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

// The next character: from PushBack, else through GetChar, taking the
// format marks that wait in the reader and holding them where they belong.
std::uint8_t NextChar();
// Puts characters back in front of what PushBack holds.
void PushBackFront(std::string_view chars);
// Takes the first character of PushBack (which may not be empty), noting
// its word position again when a look ahead read it.
std::uint8_t TakePushedBack();
// Numbers a token or punctuation mark read, noting whether blanks came
// before it; BlankBeforeSequence tells that of a recent number (1 or 0),
// -1 for one not noted or long past.
SourceSpacing NumberSourceItem();
int BlankBeforeSequence(std::uint32_t sequence);

// Whether c no longer fits in the token in progress as typed (255
// characters); a non-Latin character's escape (a lead and four digits) is
// never cut.
bool TokenIsFull(std::uint8_t c);
// Adds c to the token in progress (starting one when none is), keeping the
// token's shape.
void AppendTokenChar(std::uint8_t c);

// Where marks that arrive while the loop reads are held.
enum class MarkHolder {
  Reading,         // an ordinary read
  SkippingBlanks,  // blanks after a token: they go with the last word's first list
};

// The next character as NextChar reads it, with the marks that arrive before
// it appended to *target (when target is not null) or held by holder.
std::uint8_t ReadLoopChar(MarkHolder holder, TMark** target);
// Holds marks where they belong for the loop's position.
void HoldMarks(TMark* marks, MarkHolder holder);
// The position of the token in progress in the token arrays.
int NextTokenPosition();
// A character as the token of the current direction keeps it: lower case.
std::uint8_t LowerForToken(std::uint8_t c);
bool IsQuoteChar(char c);

// Empties the loop state; the mark lists it holds are freed.
void ResetLoop();

}  // namespace zr
