// The RTF format (internal format 3, the registered clipboard format "Rich
// Text Format"): documents are translated in place.
//
// The reader hands the sentence loop the document's text and turns every
// control word, control symbol and brace into a mark, so that the writer
// (rtf_writer.h) puts the formatting back around the translated words. On the
// way it adjusts document settings (the code page, the default and per-run
// language, Unicode skip counts), copies whole destinations that hold no
// body text unchanged (pictures, objects, font and colour tables, every
// "\*" group), copies hidden text (\v) unchanged, and converts the quotation
// marks and dashes of an ANSI document so that the loop sees apostrophes and
// hyphens while the marks restore the originals.
//
// A footnote, annotation, header, footer or table-of-contents entry (tc)
// that begins between sentences is read and translated in place. One that
// begins inside a sentence is carried past it untranslated as raw marks; the
// writer then diverts the rest of the sentence into a side stream, and after
// the sentence the group's content is read back from that stream, translated
// and spliced into the output in document order ("deferred destinations").
//
// Between sentences (AtEndOfInput) the reader takes the marks that follow
// the sentence and writes them itself, and holds the first text character
// back for the loop, so the layout between sentences stays where it was.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/text/marks.h"
#include "core/base/short_string.h"
#include "core/text/text_io.h"

namespace zr {

class TStream;

// Mark classes of the format. Raw marks carry copied input whose first byte is
// the class (9, 10, 13 and 32..255), so '\', '{' and '}' name copied control
// words, braces and copied groups alike.
constexpr std::uint8_t kRtfMarkDeferred = 1;   // first word of a deferred destination
constexpr std::uint8_t kRtfMarkStructure = 2;  // \par, \tab, \row, \sect, \cell, "\" before CR or LF
constexpr std::uint8_t kRtfMarkQuote = 3;      // a quotation mark: kind 1..4 or the byte
constexpr std::uint8_t kRtfMarkWordQuote = 4;  // the quotation that preceded a word (kMarkClassQuote)
constexpr std::uint8_t kRtfMarkDash = 5;       // a dash: 'm', 'n' or the byte 0x96 / 0x97
// Copied input whose first byte cannot be a class of its own (a control
// byte): the payload is the whole text.
constexpr std::uint8_t kRtfMarkRawBytes = 6;
constexpr std::uint8_t kRtfMarkControl = '\\';
constexpr std::uint8_t kRtfMarkOpen = '{';
constexpr std::uint8_t kRtfMarkClose = '}';

// Quotation kinds of the control words.
constexpr std::uint8_t kQuoteLeftSingle = 1;   // \lquote
constexpr std::uint8_t kQuoteLeftDouble = 2;   // \ldblquote
constexpr std::uint8_t kQuoteRightSingle = 3;  // \rquote
constexpr std::uint8_t kQuoteRightDouble = 4;  // \rdblquote

constexpr std::int32_t kRtfSideStreamSize = 5120;
constexpr std::size_t kUcStackSize = 255;
// Deferred destinations translated per sentence; later ones stay untranslated.
constexpr std::uint8_t kMaxDeferredGroups = 10;

// The reader's state that a deferred destination sets aside while its
// content is read back from the side stream.
struct RtfSavedReader {
  std::int32_t GroupDepth = 0;
  std::uint8_t UcCount = 1;
  std::uint16_t UcStackSize = 0;
  std::int32_t UcOverflow = 0;
  std::uint8_t UcSkip = 0;
  bool Hidden = false;
  std::int32_t HiddenDepth = 0;
  std::uint8_t PendingQuote = 0;
  bool Ended = false;
  GetCharProc GetChar = nullptr;
  GetCharProc FormatGetChar = nullptr;
  int HeldToken = -1;
  std::array<std::uint8_t, 8> Follow{};
  std::uint8_t FollowCount = 0;
  std::int32_t CopyDepth = 0;
  bool CopyEscaped = false;
  bool CopyDropping = false;
  std::int64_t CopyBinaryLeft = 0;
  TMark* SavedMarks = nullptr;
  // The sentence writer's end of the previous sentence and the writer's
  // last character, which decide the capital of what follows.
  ShortString<1> PreviousSentenceEnd;
  std::uint8_t LastTextChar = 0;
};

// The process-wide state of the format, reset by SetupRtf.
struct RtfReaderState {
  // The brace nesting depth (negative after an unbalanced closing brace).
  std::int32_t GroupDepth = 0;
  // The last token was '{': the next control word is the first of a group.
  bool GroupStart = false;
  // Fallback characters after a \u value, and the values of the enclosing
  // groups, restored at '}'. Groups nested deeper than the stack are counted
  // in UcOverflow and keep the current value.
  std::uint8_t UcCount = 1;
  std::array<std::uint8_t, kUcStackSize> UcStack{};
  std::uint16_t UcStackSize = 0;
  std::int32_t UcOverflow = 0;
  // Fallback tokens still to be dropped after a \u value.
  std::uint8_t UcSkip = 0;
  // \ansi was read: bytes 128..191 that are quotation marks or dashes are
  // converted.
  bool AnsiText = false;
  // Inside text hidden with \v; HiddenDepth counts the braces since.
  bool Hidden = false;
  std::int32_t HiddenDepth = 0;
  // Hidden text cut a sentence short: the words after it take no capital.
  bool KeepSentence = false;
  // The last text byte read was part of a word (no blank or structure
  // since): a copied group read now would land inside that word.
  bool InWord = false;
  // A quotation waiting to be attached to the next token.
  std::uint8_t PendingQuote = 0;
  // Deferred texts are being read back from the side stream.
  bool DeferredActive = false;
  // The writer writes into the side stream (from the first deferred word of
  // a sentence until the sentence is over).
  bool Collecting = false;
  // The other stream of an exchange: the side stream itself, or, while the
  // side stream is the writer's output or the reader's input, the stream it
  // stands in for. FreeRtfSideStream frees it.
  TStream* SideStream = nullptr;
  std::uint8_t Direction = 0;

  // The group copier: depth inside the copied group, whether the byte before
  // ended a run of an odd number of backslashes, and whether the group's
  // content is dropped rather than copied; the bytes of binary data (\binN)
  // still to be copied without a look at them.
  std::int32_t CopyDepth = 0;
  bool CopyEscaped = false;
  bool CopyDropping = false;
  std::int64_t CopyBinaryLeft = 0;

  // Tokens waiting for the loop ahead of the input: a text token held back
  // between sentences, then the characters that follow a token (a mark
  // signal after a dash, an apostrophe after a quotation mark, ...).
  int HeldToken = -1;
  std::array<std::uint8_t, 8> Follow{};
  std::uint8_t FollowCount = 0;
  // The last text token the input gave the loop was a blank.
  bool BlankDelivered = false;

  // Deferred destinations of the current sentence.
  std::array<std::int32_t, kMaxDeferredGroups + 1> DeferredPositions{};  // 1-based
  std::uint8_t DeferredCount = 0;
  std::uint8_t DeferredIndex = 0;
  std::int32_t DeferredBaseUcStack = 0;
  RtfSavedReader Saved;
};

extern RtfReaderState Rtf;

// Installs the format: the side stream, the input window, the writer
// (CurrentRun.Writer), the hooks and the character sets. Returns 0; 4 when
// the side stream cannot be made; 3 when memory runs out.
std::uint8_t SetupRtf(TStream* input, TStream* output, std::uint8_t direction, std::uint16_t optionBits);
// Frees the side stream (and whatever stream it stands in for at the end of
// an interrupted call, so that every stream is freed exactly once).
void FreeRtfSideStream();
// FinishOutput: nothing, unless the loop stopped while deferred texts were
// still in the side stream: they are written out untranslated.
void FinishRtf(bool aborted, TStream* output);

// The hooks.
std::uint8_t RtfGetChar();
// GetChar while a group is copied unchanged.
std::uint8_t RtfGroupCopier();
// GetChar while tokens wait ahead of the input.
std::uint8_t RtfFollowChar();
// PeekText: the plain bytes ahead of the cursor, while the reader is in
// plain text with nothing waiting; "\\" is a backslash, braces and
// character formatting ("\b", "\i0", "\f2") are passed, any other control
// word or symbol ends the text.
std::string RtfPeekText(std::size_t limit);
bool RtfHeader();
bool RtfAtEnd();
bool DeferredStart();
bool DeferredNext();
void RtfOpenVariant(TMark*& marks);

// The writer's output position becomes the next deferred position (the
// start of a further group's content, or the end of the sentence).
void RecordDeferredPosition(TTextWriter& writer);

// A raw mark of the text: the class is its first byte, the payload the rest.
TMark* NewRtfRawMark(std::string_view text);
// A mark of the class with the payload.
TMark* NewRtfMark(std::uint8_t cls, std::string_view payload);

// The target language's number (1043 Dutch, 1033 English) and the source
// language's primary number (9 English, 19 Dutch) of a direction.
constexpr std::int32_t RtfTargetLanguage(std::uint8_t direction) { return direction == 0 ? 1043 : 1033; }
constexpr std::int32_t RtfSourcePrimaryLanguage(std::uint8_t direction) { return direction == 0 ? 9 : 19; }
// The source language's number, which tags untranslated words.
constexpr std::int32_t RtfSourceLanguage(std::uint8_t direction) { return direction == 0 ? 1033 : 1043; }

}  // namespace zr
