// The seam between the sentence loop, which knows nothing of document
// formats, and the format adapters, which know nothing of sentences.
//
// The loop pulls characters one at a time through process-wide hooks that a
// format's set-up installs, and pushes translated text out through the
// format's writer (a TTextWriter). Between the two travel format marks
// (TMark lists) that carry formatting and word identities past the
// translation, and the span tables that collect word positions.
//
// Character protocol: GetChar gives the next character; 26 ends the current
// input text (the loop then finishes its sentence and asks AtEndOfInput); 3
// is no character but the signal that marks wait: the loop takes them with
// TakePendingMarks and calls GetChar again. A format raises marks with
// RaiseMark: its own GetChar returns a character that stands for what it
// consumed, and the next GetChar reaches DeliverPendingMarks, which returns
// MarkSignalChar (3) and puts the format's function back.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/text/marks.h"
#include "core/base/short_string.h"
#include "core/text/streams.h"

namespace zr {

using CharSet = std::bitset<256>;

constexpr std::size_t kInputWindowSize = 10240;
constexpr std::size_t kWriterBufferSize = 10240;
constexpr std::uint8_t kEndOfText = 26;
constexpr std::uint8_t kMarkSignal = 3;
// Word-span marks and the replaced-quotation marks, shared by several formats.
constexpr std::uint8_t kMarkClassQuote = 4;
constexpr std::uint8_t kMarkClassWordSpan = 5;
// An inline element kept as typed (code, a command, a file name) that stands
// in the sentence as one word: the loop reads the element's text, kept as
// typed, as that word, and the mark, which follows it and moves with it, holds
// the text's length (one byte), the text and the element's bytes. The writer
// writes the element in the word's place.
constexpr std::uint8_t kMarkClassCodeWord = 7;
// IOErrorFlag values.
constexpr std::int16_t kReadFailed = 1;
constexpr std::int16_t kWriteFailed = 2;
// The input declares a character set no reader of the core can read.
constexpr std::int16_t kInputRefused = 3;

// ---- Span tables ------------------------------------------------------------

struct TSpanRow {
  std::int32_t Position;
  std::int32_t Length;
  std::int32_t Id;
};
static_assert(sizeof(TSpanRow) == 12, "span rows are written to the output as they lie in memory");

// Rows grow 32 at a time; a table holds at most 65,504 rows (its capacity is
// a 16-bit count), and further spans are not recorded.
constexpr std::uint16_t kSpanGrowth = 32;
constexpr std::uint16_t kMaxSpanRows = 65504;

struct TSpanTable {
  std::uint16_t Count = 0;     // rows in use
  std::uint16_t Capacity = 0;  // rows allocated
  std::int32_t NextId = 1;     // the id the next automatic row gets
  TSpanRow* Rows = nullptr;
};

// 32 zeroed rows (no storage when they cannot be allocated), no row used, ids from 1.
void InitSpanTable(TSpanTable& table);
// A table without storage: it records nothing.
void EmptySpanTable(TSpanTable& table);
// Adds the row (position, length, id) and returns its id; id -1 takes NextId.
// A position inside the last row's span belongs to it: nothing is added and
// the last row's id is the result. 0 when the table has no storage or is full.
std::int32_t AddSpan(TSpanTable& table, std::int32_t position, std::int32_t length, std::int32_t id);
// Gives the last row its length when it has none yet.
void CloseSpan(TSpanTable& table, std::int32_t end);
// Writes Count (2 bytes) and the rows (12 bytes each, little-endian), then
// sets Count to 0; the rows and NextId stay.
void WriteSpanTable(TSpanTable& table, TStream& stream);
// Frees the rows: no storage, no rows.
void ClearSpanTable(TSpanTable& table);

// The id of a word-span mark travels in its payload as 32 bits, little-endian
// (the first two bytes are the 16-bit id), so a source row and its target row
// keep equal ids past 32,767 words.
void SetMarkSpanId(TMark& mark, std::int32_t id);
std::int32_t MarkSpanId(const TMark& mark);

// ---- Writer -------------------------------------------------------------------

// The writer base type; every format derives its writer from it.
// Flags of WriteText for a text written as typed right after the text that
// preceded it in the source: the source had no blank between them (or the
// text continues a word longer than a token holds), or it had one. The
// writer then spaces them so, whatever its own rules for punctuation say;
// blanks that formatting between them already wrote are not doubled.
constexpr std::uint16_t kWriteJoinedText = 64;
constexpr std::uint16_t kWriteBlankInSource = 128;

class TTextWriter {
 public:
  explicit TTextWriter(TStream* output) : Output(output) {}
  // Frees the buffer; Done is called before.
  virtual ~TTextWriter();
  TTextWriter(const TTextWriter&) = delete;
  TTextWriter& operator=(const TTextWriter&) = delete;

  // Allocates the 10,240-byte buffer; false when it cannot.
  bool AllocateBuffer(std::size_t size = kWriterBufferSize);

  virtual void Done(bool aborted) { (void)aborted; }
  // Writes one translation part (the sentence writer decides text and flags).
  virtual void WriteText(const Str255& text, TMark* marks, std::uint16_t flags) = 0;
  // Writes the formatting a list of marks stands for when no text goes with it.
  virtual void WriteMarks(TMark* marks) = 0;
  // Exchanges the word marks of two lists (the base: MergeWriterMarks).
  virtual void MergeMarks(TMark*& a, TMark*& b);
  // The base: FlushWriter.
  virtual void Flush();
  // Around the writing of one translated sentence (the base does nothing): a
  // format whose markup must stay balanced whatever the word order holds the
  // sentence until it ends.
  virtual void BeginSentence() {}
  virtual void EndSentence() {}
  // Whether the mark opens an element that its text goes inside (the base:
  // none does); a word written in parts keeps such marks after a quotation
  // mark that opens it with its first part.
  virtual bool OpensElement(const TMark& mark) const {
    (void)mark;
    return false;
  }
  // Whether closing closes the element that opening opens (the base: never).
  virtual bool ClosesElement(const TMark& closing, const TMark& opening) const {
    (void)closing;
    (void)opening;
    return false;
  }

  std::uint8_t* BufferPos = nullptr;
  std::uint8_t* BufferStart = nullptr;
  std::uint8_t* BufferEnd = nullptr;
  TStream* Output = nullptr;
  std::uint8_t State = 0;
  // Mark classes that belong to a word and move with it when words are
  // reordered; the others are formatting and stay in place.
  CharSet MarkClasses;
};

// Copies count bytes into the buffer, flushing whenever it fills, so any
// count is accepted.
void WriteBytes(TTextWriter& writer, const void* buffer, std::uint16_t count);
void WriteShortString(TTextWriter& writer, const Str255& s);
// Writes the buffered bytes to Output with one Write and empties the buffer;
// a failed write sets IOErrorFlag := 2.
void FlushWriter(TTextWriter& writer);
// The output position of the next byte written.
std::int32_t OutputPosition(TTextWriter& writer);
// Whether some character of s is 128 or above.
bool HasHighChar(const Str255& s);
// A mark or symbol in quotation marks ("'+'", "')'", "'/...'"): a word of
// its own, spaced as a word, though every character of it is one that
// punctuation is joined by.
bool IsQuotedSymbol(const Str255& text);

// ---- Mark lists ----------------------------------------------------------------

// Appends marks (one mark or a whole list) at the end of list.
void AppendMark(TMark*& list, TMark* marks);
// Frees every record of list and sets it to nil.
void FreeMarks(TMark*& list);
// Splits keep: the marks of the writer's classes stay in keep in their
// order; the others are appended, in their order, to other. Marks other held
// are kept (replacing them would lose them); when other still names the list
// being split, it starts empty.
void TakeWriterMarks(const TTextWriter& writer, TMark*& keep, TMark*& other);
// The base MergeMarks: takes the writer-class marks out of a and b (the other
// marks stay, in order) and appends b's to a and a's to b.
void MergeWriterMarks(const TTextWriter& writer, TMark*& a, TMark*& b);

// ---- Hooks and reader state -------------------------------------------------------

using GetCharProc = std::uint8_t (*)();
using AtEndProc = bool (*)();
using FinishOutputProc = void (*)(bool aborted, TStream* output);
using OpenVariantProc = void (*)(TMark*& marks);
using CloseVariantProc = void (*)();
using TokenFilterProc = bool (*)(TMark* marks);
using InputPositionProc = std::int32_t (*)();
// Up to limit characters the reader will give next, looked at without
// reading them: only text that stands in the input as it is read, ending
// before the first character that would change what the reader does (empty
// when the reader cannot tell). Where marks of formatting alone come between
// two characters, kPeekFormatting stands between them.
using PeekTextProc = std::string (*)(std::size_t limit);
constexpr char kPeekFormatting = 1;

struct WordBoundaryTracker {
  std::uint16_t Divisor = 1;   // bytes per character of the input
  std::int32_t WordEnd = 0;    // the first separator after the latest word
  std::int32_t WordStart = 0;  // the first character of the latest word
  std::int32_t Last = 0;       // the character noted last
};

std::uint8_t EndOfTextChar();
bool AlwaysAtEnd();
void NoFinishOutput(bool aborted, TStream* output);
void NoWordSpan(TMark*& marks);
void NoSpanEnd();
bool AcceptAllTokens(TMark* marks);
std::int32_t StreamInputPosition();

// The process-wide state of the reader, the hooks and the span tables. A
// format set-up installs every hook; the defaults read nothing.
struct TextIoState {
  TStream* InputStream = nullptr;
  // The input window: one buffer of kInputWindowSize bytes whose first
  // Reserve bytes may hold a character looked at or put back before
  // WindowStart.
  std::uint8_t* WindowBuffer = nullptr;
  std::uint8_t* WindowStart = nullptr;
  std::uint8_t* WindowCursor = nullptr;
  std::uint8_t* WindowEnd = nullptr;
  TMark* PendingMarks = nullptr;
  std::uint8_t MarkSignalChar = kMarkSignal;
  bool Ended = false;
  std::int16_t IOErrorFlag = 0;
  CharSet WordBreakChars;
  CharSet FlushChars;
  CharSet SentenceEndChars;
  WordBoundaryTracker Tracker;
  TSpanTable SourceSpans;
  TSpanTable TargetSpans;
  std::int32_t InputSize = 1;

  GetCharProc GetChar = EndOfTextChar;
  GetCharProc FormatGetChar = EndOfTextChar;
  AtEndProc AtEndOfInput = AlwaysAtEnd;
  FinishOutputProc FinishOutput = NoFinishOutput;
  OpenVariantProc OpenVariant = NoWordSpan;
  CloseVariantProc CloseVariant = NoSpanEnd;
  TokenFilterProc TokenFilter = AcceptAllTokens;
  InputPositionProc InputPosition = StreamInputPosition;
  // Set by a format whose reader changes its state as it reads (RTF: hidden
  // text, groups held back, line breaks): the loop looks ahead only through
  // it and never reads ahead there. Null: the loop reads ahead and puts back.
  PeekTextProc PeekText = nullptr;
  // The reader has begun to give the text of an element that stands as one
  // word (kMarkClassCodeWord): this many characters, from the one it gave
  // last, are one token kept as typed. The loop takes the count (0 again).
  std::uint16_t VerbatimAhead = 0;
  // The element of that word is a key (a keycap or kbd element): the word
  // is the key's name, a noun ("press <kbd>Enter</kbd>").
  bool VerbatimIsKey = false;
};

extern TextIoState TextIo;

// ---- Reader operations -------------------------------------------------------------

// Allocates the input window (once) and makes it empty: WindowStart after the
// reserve bytes, WindowCursor and WindowEnd at the buffer's end, so the first
// read refills it. False when the buffer cannot be allocated.
bool OpenInputWindow(std::size_t reserve);
// Frees the window and any marks not yet delivered; the end of a call.
void CloseInputWindow();
// The end of the buffer (the window cannot reach past it).
std::uint8_t* WindowBufferEnd();
// Moves the unread bytes to WindowStart and reads behind them as many bytes
// as fit or as remain in InputStream, whichever is less. A failed read sets
// IOErrorFlag := 1 and the window keeps what the stream delivered. Returns
// WindowEnd; WindowStart means the input is exhausted.
std::uint8_t* RefillInput();
// The size a set-up gives InputSize: the stream's size, or 1 when it is 0.
std::int32_t InputSizeOf(TStream& stream);

// Hands PendingMarks to the caller and empties it.
TMark* TakePendingMarks();
// The temporary GetChar: puts FormatGetChar back and returns MarkSignalChar.
std::uint8_t DeliverPendingMarks();
// A new mark of the class becomes PendingMarks and DeliverPendingMarks the
// GetChar. Marks still pending are freed, not leaked: the new list replaces them.
TMark* RaiseMark(std::uint8_t cls);

// Word positions.
void InitTracker(std::uint16_t divisor);
// kind 0: a character that separates words; 1: one inside a word. Called for
// every character taken from the window, before moving past it.
void NoteChar(std::uint8_t kind);
// After a character was put back in front of the cursor: the character noted
// last is the one before it (it is noted again when read again).
void NoteCharPutBack();
// The OpenVariant and CloseVariant of formats that record word positions: a
// new word-span mark (appended to marks) whose id is the new source row's,
// and the closing of that row.
void OpenVariantSpan(TMark*& marks);
void CloseVariantSpan();

}  // namespace zr
