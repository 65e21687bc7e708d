// What the plain-text and UTF-16 formats share. Both read a document whose
// only formatting is its line layout, and write it back in the same layout:
//
// - the marks that carry that layout (paragraph starts, indentation, rules,
//   quotation marks) from the reader past the translation to the writer;
// - the line-start analysis, which decides at every line break whether a
//   paragraph begins (blank lines, a rule, a list item, a change of
//   indentation) or the line goes on (one blank), and the joining of a word
//   broken after a hyphen at a line end. Both read characters through a
//   LayoutReader, so one analysis serves bytes and UTF-16 units alike;
// - the writer (TLayoutWriter): blanks and indentation, quotation marks
//   restored around words, alternatives in brackets or control characters,
//   target word positions, and (for plain text) word wrapping. A format's
//   writer only says how characters are put into its output;
// - the three character sets both install, the set-up steps and the tail
//   with the word positions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/text/marks.h"
#include "core/base/short_string.h"
#include "core/text/text_io.h"

namespace zr {

class TStream;

// A paragraph start: the line breaks before it, the new line's indentation,
// and the run of one repeated character (a rule or a bullet) that opened it.
constexpr std::uint8_t kMarkClassParagraph = 1;
// The indentation of a paragraph's second line, where it differs.
constexpr std::uint8_t kMarkClassLineIndent = 3;
// A no-break space stood after the word: the blank written after it is one.
constexpr std::uint8_t kMarkClassNoBreak = 6;
// The run of blanks between an option's names and its description
// ("-a, --all      list all files"): payload the number of blanks (low
// byte) and of tabs (high byte), written back as the source had them.
constexpr std::uint8_t kMarkClassColumnGap = 8;
// The no-break space of the code page (and U+00A0).
constexpr std::uint8_t kNoBreakSpace = 0xA0;
constexpr std::uint16_t kFigureSpace = 0x2007;
constexpr std::uint16_t kNarrowNoBreakSpace = 0x202F;

// The payload of a paragraph mark, four 16-bit little-endian values.
struct ParagraphLayout {
  std::uint16_t BreakCount = 0;  // line breaks beyond the first
  std::uint16_t Indent = 0;      // indentation of the new line
  std::uint16_t RunLength = 0;   // length of the run that opened the line
  std::uint16_t RunChar = 0;     // the run's character (a UTF-16 unit or a byte)
};

void SetParagraphLayout(TMark& mark, const ParagraphLayout& layout);
ParagraphLayout ParagraphLayoutOf(const TMark& mark);

// The 16-bit value at the start of a payload: the indentation of a class-3
// mark, the character a class-4 mark replaced.
void SetMarkWord(TMark& mark, std::uint16_t value);
std::uint16_t MarkWord(const TMark& mark);

// The delimiters of an alternatives group for callers that parse them.
constexpr std::uint8_t kMarkedAltOpen = 3;
constexpr std::uint8_t kMarkedAltClose = 4;

// The writers' blank and indentation widths: at most 100 blanks.
constexpr std::uint16_t kMaxIndentWidth = 100;

// The word-break, flush and sentence-end sets of both text formats.
void InstallTextCharSets();

// A text before which a writer puts no blank: one or more of the closing
// punctuation characters ! % ' ) + , . / : ; = ? \ ] | } and the straight
// double quotation mark (",", ".'", "...").
bool IsNoBlankBefore(const Str255& text);
// A one-character text after which no blank follows: ( + / = [ \ ` { |
bool IsNoBlankAfter(const Str255& text);

// The word's opening and closing quotation characters in the writer's text,
// chosen from the class-4 marks the reader left: for the first character the
// first class-4 mark (the second when the text is one character long), for
// the last character the second (or the last one found); 0 when none.
std::uint16_t OpeningQuoteMark(const TMark* marks, std::size_t textLength);
std::uint16_t ClosingQuoteMark(const TMark* marks);

// The id in the first word-span mark of the list, 0 when there is none.
std::int32_t FirstSpanId(const TMark* marks);

// ---- Line layout of the reader -------------------------------------------------

// How a text format's output lines end: as the input's first line end, or
// CR LF when it had none (Unknown).
enum class LineEndKind : std::uint8_t { Unknown, CrLf, Lf, Cr };

// The reader state of the line-start analysis; each format keeps its own.
struct LineLayoutState {
  // 0 at the start of a call, -1 after a rule line.
  std::int16_t LastIndent = 0;
  // Lines read since the last paragraph mark.
  std::int16_t LineCount = 1;
  // The last paragraph mark raised, until the writer writes it. Only ever
  // compared, never followed: the mark belongs to the sentence loop and the
  // writer once it is delivered.
  TMark* LastParagraphMark = nullptr;
  // The indentation mark of a paragraph's second line, held here and applied
  // when the writer writes the paragraph mark it belongs to (the owner, also
  // only compared).
  TMark* ParagraphIndentMark = nullptr;
  TMark* ParagraphIndentOwner = nullptr;
  // The line opened with an option's name ("-a, --all  list all files",
  // "-c FILE   FILE exists"): the reader is among its names until a run of
  // blanks ends them, or too many words show a line of prose.
  bool InOptionNames = false;
  std::uint8_t OptionWords = 0;
  // The indentation of the line the option names opened.
  std::int32_t OptionIndent = 0;
};

// Frees the held indentation mark and forgets its owner.
void ForgetParagraphIndent(LineLayoutState& state);

// How the line-start analysis and the hyphen joining read a format's input:
// one character at a time as a 16-bit value (a UTF-16 unit, or a byte), 26
// at the end of the input text.
struct LayoutReader {
  std::uint16_t (*Read)();
  // The character is read again next. The end (26) is put back only where
  // the format's end can be passed (plain text resumes after a stretch it
  // copied); elsewhere every later read gives it anyway.
  void (*PutBack)(std::uint16_t c);
  // The character offset places after the next one, not read; -1 when the
  // input holds no such character.
  int (*Peek)(int offset);
  // The characters that form a rule line (or a bullet) at a line start.
  bool (*IsRuleChar)(std::uint16_t c);
  // Whether every line break starts a paragraph at the moment; null: never.
  bool (*EveryLineIsParagraph)();
  // The format's line-start analysis, which the hyphen joining runs at the
  // line break after a hyphen.
  std::uint8_t (*LineBreak)();
};

struct LineStart {
  // 26 when the paragraph ends the sentence before it, else a blank.
  std::uint8_t Result = ' ';
  // The new line is a list item ("1.", "a)", "12)").
  bool ListItem = false;
};

// The analysis after a CR (and once at the start of the input): skips one
// LF, counts blank lines and the new line's indentation, and raises the
// paragraph mark (class 1) or, on a paragraph's second line, the
// indentation mark (class 3).
LineStart AnalyseLineStart(LineLayoutState& state, const LayoutReader& reader);

// A reader's blank or tab c, read among an option line's names: a run of two
// or more blanks, or a tab, ends the names. The names then form a sentence of
// their own, kept as typed, and the description after the run one of its
// own (an instruction or a statement, translated as such): the run is read,
// a column-gap mark keeps it for the writer, and the reader returns 26 for
// the sentence end. False (c is an ordinary blank) otherwise, and at a run
// that ends the line: the names then go on to the next line, where a deeper
// indentation starts the description (the layout of a manual page,
// "-a, --all" over an indented "List all files.").
bool EndsOptionNames(LineLayoutState& state, const LayoutReader& reader, std::uint16_t c);

// What follows a hyphen: the blanks and tabs after it are skipped; at a line
// end inside a paragraph the hyphen and the line break are dropped
// (kHyphenJoined: the word goes on with the next character); at a paragraph
// end the hyphen is dropped (26); otherwise the hyphen stays ('-'), with one
// blank put back when blanks or tabs followed it. afterBlank: the hyphen
// stands after a blank, so it is a dash and never joins.
constexpr int kHyphenJoined = -1;
int JoinHyphen(const LayoutReader& reader, bool afterBlank);

// ---- Writer ----------------------------------------------------------------------

// The writer of both text formats. Positions, lengths and columns count
// characters of the output: UTF-16 units or bytes.
class TLayoutWriter : public TTextWriter {
 public:
  // layout: the reader state whose paragraph marks this writer writes.
  // wrapsLines: words that would end beyond LineWidth start a new line.
  TLayoutWriter(TStream* output, LineLayoutState* layout, bool markedAlternatives, bool wrapsLines);
  // The end of the call: the reader's references to paragraph marks end too.
  ~TLayoutWriter() override;

  // Writes one translation part; the flags come from the sentence writer:
  // 2 opens an alternatives group, 4 marks the first part of a reading, 8
  // closes the group after this text, 16 (with 4) announces alternatives.
  // The writer owns the marks it is given and frees them all.
  void WriteText(const Str255& text, TMark* marks, std::uint16_t flags) override;
  // Writes paragraph starts and takes indentation from the list, and frees
  // every mark of it.
  void WriteMarks(TMark* marks) override;

  // The output position of the next character.
  virtual std::int32_t CharPosition() = 0;

  std::uint16_t LineIndent = 0;
  std::uint16_t LineWidth = 70;
  std::uint16_t Column = 0;  // characters written since the last line break
  std::uint16_t IndentWidth = 0;
  std::uint8_t AltOpened = 0;
  // No blank before the next text: 1 formatting wrote the separator, 2 the
  // last text takes none after it.
  std::uint8_t NoBlankAfter = 0;
  // The blank before the next text is this no-break space (a
  // kMarkClassNoBreak mark came after the text before it); 0 for a blank.
  std::uint16_t NoBreakNext = 0;
  std::int32_t SpanId = -1;
  std::int32_t AltStart = -1;
  std::uint8_t MarkedAlternatives = 0;
  std::uint8_t CloseDelimiter = ']';
  std::uint8_t OpenDelimiter = '[';
  // The characters that replace an apostrophe at the start and at the end of
  // the word being written, so that its alternatives get the same quotes.
  std::array<std::uint16_t, 2> QuoteChars{' ', ' '};
  // Something was written: a paragraph mark then starts with a line break.
  bool Started = false;

 protected:
  // How the format puts characters into its output, without bookkeeping.
  virtual void PutChars(std::uint16_t c, std::size_t count) = 0;
  // Writes the text and returns the number of characters written.
  virtual std::size_t PutText(const Str255& text) = 0;
  virtual void PutNewLine() = 0;

  // With the column and Started kept.
  void WriteChars(std::uint16_t c, std::size_t count);
  void WriteNewLine();
  void WriteIndentation();
  void AddColumns(std::size_t count);
  bool GroupOpen() const { return State == 1; }

 private:
  LineLayoutState* Layout;
  bool WrapsLines;
};

// ---- Set-up and tail --------------------------------------------------------------

// The first steps of both set-ups: the input window (with room for
// characters put back before it), the writer's buffer, and both span tables,
// with storage when word positions are recorded (tables without it would
// record nothing and the caller would get empty tables for a text full of
// words). False when memory runs out; nothing of it is left then.
bool OpenTextFormat(TStream* input, TLayoutWriter& writer, std::size_t reserve, bool wordPositions);
// Undoes OpenTextFormat after a later step of a set-up failed.
void AbandonTextFormat();
// The hooks both formats install, the mark signal, the word-position
// tracker (divisor: bytes per character) and the character sets.
void InstallTextHooks(GetCharProc firstChar, GetCharProc getChar, AtEndProc atEnd, FinishOutputProc finish,
                      bool wordPositions, std::uint16_t divisor);
// The tail after the text: with word positions (and not aborted) the zero
// bytes, then the source and the target span table; a failed write sets
// IOErrorFlag := 2. The tables are cleared in every case, and the reader's
// references to paragraph marks end.
void FinishTextFormat(bool aborted, bool wordPositions, TStream* output, std::int32_t zeroBytes,
                      LineLayoutState& layout);

}  // namespace zr
