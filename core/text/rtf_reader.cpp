#include "core/text/rtf_reader.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "core/base/chars.h"
#include "core/text/rtf_writer.h"
#include "core/text/streams.h"
#include "core/text/streams_memory.h"
#include "core/text/unicode_text.h"
#include "core/text/run_state.h"
#include "platform/memory.h"

namespace zr {

RtfReaderState Rtf;

namespace {

constexpr std::uint8_t kEnd = kEndOfText;
constexpr std::uint8_t kCR = 13;
constexpr std::uint8_t kLF = 10;
// The window's data area starts one byte into the buffer.
constexpr std::size_t kWindowReserve = 1;
// A parameter of more digits than this is no number (RTF's are 32-bit).
constexpr std::size_t kMaxParameterDigits = 10;

constexpr bool IsDigitByte(std::uint8_t c) { return c >= '0' && c <= '9'; }

TRtfWriter* Writer() { return dynamic_cast<TRtfWriter*>(CurrentRun.Writer); }

// ---- The input window ------------------------------------------------------------

std::ptrdiff_t Unread() { return TextIo.WindowEnd - TextIo.WindowCursor; }

// Refills the window when fewer than count bytes are unread; true when count
// bytes are there afterwards.
bool EnsureUnread(std::ptrdiff_t count) {
  if (TextIo.WindowCursor == nullptr) return false;
  if (Unread() < count) RefillInput();
  return Unread() >= count;
}

// The window holds nothing: the next read refills it from the stream's position.
void EmptyWindow() {
  TextIo.WindowCursor = WindowBufferEnd();
  TextIo.WindowEnd = WindowBufferEnd();
}

// ---- Tokens waiting ahead of the input ------------------------------------------

// Makes fn the function that reads the input; tokens that wait go first.
void SetScanner(GetCharProc fn) {
  TextIo.FormatGetChar = fn;
  if (TextIo.GetChar != RtfFollowChar) TextIo.GetChar = fn;
}

// Ahead of the tokens already waiting (after a held-back token).
void QueueFollowFirst(std::uint8_t c) {
  RtfReaderState& r = Rtf;
  if (r.FollowCount < r.Follow.size()) {
    std::move_backward(r.Follow.begin(), r.Follow.begin() + r.FollowCount, r.Follow.begin() + r.FollowCount + 1);
    r.Follow[0] = c;
    ++r.FollowCount;
  }
  if (TextIo.GetChar != RtfFollowChar) {
    TextIo.FormatGetChar = TextIo.GetChar;
    TextIo.GetChar = RtfFollowChar;
  }
}

void QueueFollow(std::uint8_t c) {
  RtfReaderState& r = Rtf;
  if (r.FollowCount < r.Follow.size()) r.Follow[r.FollowCount++] = c;
  if (TextIo.GetChar != RtfFollowChar) {
    TextIo.FormatGetChar = TextIo.GetChar;
    TextIo.GetChar = RtfFollowChar;
  }
}

// The token is returned now and the next one follows it.
std::uint8_t Followed(std::uint8_t first, std::uint8_t then) {
  QueueFollow(then);
  return first;
}

// A text token taken between sentences goes to the loop next, before any
// token that was to follow it.
void HoldBack(std::uint8_t c) {
  Rtf.HeldToken = c;
  if (TextIo.GetChar != RtfFollowChar) {
    TextIo.FormatGetChar = TextIo.GetChar;
    TextIo.GetChar = RtfFollowChar;
  }
}

void ClearFollow() {
  Rtf.HeldToken = -1;
  Rtf.FollowCount = 0;
  Rtf.BlankDelivered = false;
  if (TextIo.GetChar == RtfFollowChar) TextIo.GetChar = TextIo.FormatGetChar;
}

std::uint8_t EscapedChar(std::uint32_t unit);

// ---- Marks ---------------------------------------------------------------------------

std::uint8_t RaiseMarks(TMark* marks) {
  AppendMark(TextIo.PendingMarks, marks);
  return kMarkSignal;
}

// The loop folds a blank into the separator it writes before the next word,
// so a blank right before a closing brace or a structure word ("Sunday. }",
// "a \\tab b") would be lost at the end of a sentence or written after the
// mark. It goes into the output with the mark instead, and the writer adds
// no blank of its own after it.
void CarryBlankBefore() {
  RtfReaderState& r = Rtf;
  if (!r.BlankDelivered) return;
  r.BlankDelivered = false;
  RaiseMarks(NewRtfMark(kRtfMarkRawBytes, " "));
}

TMark* ByteMark(std::uint8_t cls, std::uint8_t value) {
  TMark* m = NewMarkOfSize(cls, 2);
  m->Payload()[0] = value;
  return m;
}

// ---- Groups and \uc values ---------------------------------------------------------

void PushUc() {
  RtfReaderState& r = Rtf;
  if (r.UcStackSize < kUcStackSize) {
    r.UcStack[r.UcStackSize++] = r.UcCount;
  } else {
    ++r.UcOverflow;
  }
}

void PopUc() {
  RtfReaderState& r = Rtf;
  if (r.UcOverflow > 0) {
    --r.UcOverflow;
  } else if (r.UcStackSize > 0) {
    r.UcCount = r.UcStack[--r.UcStackSize];
  }
}

void OpenGroup() {
  RtfReaderState& r = Rtf;
  ++r.GroupDepth;
  PushUc();
  if (r.Hidden) ++r.HiddenDepth;
}

// A closing brace; true when it ends the deferred text being read back.
bool CloseGroup() {
  RtfReaderState& r = Rtf;
  --r.GroupDepth;
  PopUc();
  if (r.Hidden && --r.HiddenDepth < 0) {
    // The group that hid the text has closed, and with it the hiding.
    r.Hidden = false;
  }
  return r.DeferredActive && r.GroupDepth <= 0;
}

// ---- The scanner ---------------------------------------------------------------------

std::uint8_t EndOfInput() {
  TextIo.Ended = true;
  return kEnd;
}

bool IsQuoteByte(std::uint8_t c) {
  switch (c) {
    case 0x82:
    case 0x84:
    case 0x8B:
    case 0x91:
    case 0x92:
    case 0x93:
    case 0x94:
    case 0x9B:
    case 0xAB:
    case 0xBB: return true;
    default: return false;
  }
}

// A quotation mark: the loop sees an apostrophe, which takes the quotation
// along to the word it begins (RtfOpenVariant).
std::uint8_t Quotation(std::uint8_t kind) {
  Rtf.PendingQuote = kind;
  RaiseMarks(ByteMark(kRtfMarkQuote, kind));
  return Followed(kMarkSignal, '\'');
}

// A text byte, from the input or from a \'hh escape.
std::uint8_t TextByte(std::uint8_t b) {
  const RtfReaderState& r = Rtf;
  if (b == kEscapeLead) return EscapedChar(b);
  if (b >= 128 && b < 192 && r.AnsiText && !r.Hidden) {
    if (IsQuoteByte(b)) return Quotation(b);
    if (b == 0x96 || b == 0x97) {
      RaiseMarks(ByteMark(kRtfMarkDash, b));
      return Followed('-', kMarkSignal);
    }
  }
  return b;
}

// The Windows-1252 byte 0x80..0x9F of a Unicode character, or 0.
std::uint8_t Cp1252ByteOf(std::uint32_t unit) {
  if (unit < 0x100) return 0;
  for (int b = 0x80; b < 0xA0; ++b) {
    if (Cp1252CodePoint(static_cast<std::uint8_t>(b)) == unit) return static_cast<std::uint8_t>(b);
  }
  return 0;
}

int HexValue(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A control word as read: its letters, its parameter and the blank after it.
struct ControlWord {
  std::string Letters;
  std::string Parameter;  // '-' and digits as written
  bool HasNumber = false;
  std::int64_t Number = 0;
  bool Blank = false;
  std::string Text() const { return Letters + Parameter + (Blank ? " " : ""); }
};

void SetNumber(ControlWord& w) {
  std::string_view digits = w.Parameter;
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.remove_prefix(1);
  w.HasNumber = !digits.empty() && digits.size() <= kMaxParameterDigits;
  if (!w.HasNumber) return;
  std::int64_t value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  w.Number = negative ? -value : value;
}

// Reads the letters after the backslash (at the cursor), the parameter and
// the one blank that belongs to the word.
ControlWord ReadControlWord() {
  TextIoState& t = TextIo;
  ControlWord w;
  while (EnsureUnread(1) && IsAsciiLower(*t.WindowCursor)) w.Letters += static_cast<char>(*t.WindowCursor++);
  if (EnsureUnread(2) && t.WindowCursor[0] == '-' && IsDigitByte(t.WindowCursor[1])) {
    w.Parameter += '-';
    ++t.WindowCursor;
  }
  while (EnsureUnread(1) && IsDigitByte(*t.WindowCursor)) w.Parameter += static_cast<char>(*t.WindowCursor++);
  if (EnsureUnread(1) && *t.WindowCursor == ' ') {
    w.Blank = true;
    ++t.WindowCursor;
  }
  SetNumber(w);
  return w;
}

// A fallback token after a \u value is read and dropped: a byte, a \'hh
// escape, a control symbol or a control word.
void SkipToken() {
  TextIoState& t = TextIo;
  if (*t.WindowCursor != '\\') {
    ++t.WindowCursor;
    return;
  }
  ++t.WindowCursor;
  if (!EnsureUnread(1)) return;
  const std::uint8_t c = *t.WindowCursor;
  if (IsAsciiLower(c)) {
    ReadControlWord();
    return;
  }
  ++t.WindowCursor;
  if (c == '\'') {
    for (int i = 0; i < 2 && EnsureUnread(1) && HexValue(*t.WindowCursor) >= 0; ++i) ++t.WindowCursor;
  }
}

std::uint8_t Copy(std::string_view text) { return RaiseMarks(NewRtfMark(kRtfMarkControl, text)); }

// A control word whose value the loop cannot carry (no number, or a
// character the loop reads as a signal) is copied with its fallback dropped,
// in a group of its own with \uc0, so that no reader of the output skips
// text after it and the setting ends with the group.
std::uint8_t CopyUnicodeWord(const ControlWord& w) {
  return RaiseMarks(NewRtfMark(kRtfMarkOpen, "\\uc0 \\" + w.Text() + "}"));
}

// A character without a byte of the code page (or the byte that starts an
// escape) goes to the loop as the escape the Unicode text reader makes: the
// lead byte and four hex digits, which the tokenizer keeps inside the word
// and the writer turns back into the character. As a mark it would be
// written after the word's blank or after the whole word ("in \u321?\u243?dz"
// came back as "in\u321? \u243?dz", "Wroc\u322?aw" as "Wrocaw\u322?").
std::uint8_t EscapedChar(std::uint32_t unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (int i = 0; i < 4; ++i) QueueFollow(static_cast<std::uint8_t>(kHex[(unit >> (12 - 4 * i)) & 0xF]));
  return kEscapeLead;
}

bool IsStructureWord(std::string_view w) {
  return w == "par" || w == "tab" || w == "row" || w == "sect" || w == "cell";
}

// Destinations without body text: the whole group is copied unchanged.
bool IsCopiedDestination(std::string_view w) {
  static constexpr std::string_view kWords[] = {"*", "pn", "pict", "do", "xe", "ftncn", "atnid", "pgnhn", "nextfile",
                                                "template", "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "aftncn",
                                                "pnseclvl", "pntxta", "pntxtb", "bmkstart", "bmkend", "object",
                                                "filetbl",
                                                // The document's tables: their names and separators are never body
                                                // text, even where the header was cut short by stray text before them.
                                                "fonttbl", "colortbl", "stylesheet", "info"};
  return std::find(std::begin(kWords), std::end(kWords), w) != std::end(kWords);
}

bool IsDocumentTable(std::string_view w) {
  return w == "fonttbl" || w == "colortbl" || w == "stylesheet" || w == "info";
}

bool IsDeferredDestination(std::string_view w) {
  if (w == "footnote" || w == "annotation") return true;
  for (std::string_view base : {std::string_view("header"), std::string_view("footer")}) {
    if (w == base) return true;
    if (w.size() == base.size() + 1 && w.starts_with(base) && (w.back() == 'f' || w.back() == 'l' || w.back() == 'r')) {
      return true;
    }
  }
  return false;
}

bool IsLanguageWord(std::string_view w) {
  return w == "lang" || w == "langfe" || w == "langnp" || w == "langfenp" || w == "deflang";
}

void StartGroupCopy(bool dropping) {
  RtfReaderState& r = Rtf;
  r.CopyDepth = 1;
  r.CopyEscaped = false;
  r.CopyDropping = dropping;
  r.CopyBinaryLeft = 0;
  SetScanner(RtfGroupCopier);
}

std::uint8_t DispatchControlWord(ControlWord w) {
  RtfReaderState& r = Rtf;
  const bool first = r.GroupStart;
  r.GroupStart = false;
  const std::string_view word = w.Letters;

  // \binN: N bytes of binary data follow (a blank after the number was its
  // delimiter); they are copied as they stand, never read as text, also
  // inside hidden text.
  if (word == "bin" && w.HasNumber && w.Number > 0) {
    TextIoState& t = TextIo;
    std::string copied = w.Text();
    std::int64_t left = w.Number;
    while (left > 0 && EnsureUnread(1)) {
      const std::int64_t n = std::min<std::int64_t>(left, Unread());
      copied.append(reinterpret_cast<const char*>(t.WindowCursor), static_cast<std::size_t>(n));
      t.WindowCursor += n;
      left -= n;
    }
    return Copy(copied);
  }

  if (r.Hidden) {
    if (((word == "v" && w.HasNumber && w.Number == 0) || word == "plain") && r.HiddenDepth <= 0) r.Hidden = false;
    return Copy(w.Text());
  }
  if (word == "u") {
    r.UcSkip = r.UcCount;
    if (!w.HasNumber || w.Number < -32768 || w.Number > 65535) return CopyUnicodeWord(w);
    const auto unit = static_cast<std::uint32_t>(w.Number < 0 ? w.Number + 65536 : w.Number);
    if (unit == 0 || unit == kMarkSignal || unit == kEnd) return CopyUnicodeWord(w);
    if (unit == kEscapeLead) return EscapedChar(unit);
    if (unit <= 127) return static_cast<std::uint8_t>(unit);
    const std::uint8_t narrow = NarrowChar(static_cast<char16_t>(unit));
    // A typographic quotation mark or dash keeps its kind: as the plain
    // character it stands for, it would come back as a different one.
    if ((narrow == '"' || narrow == '\'' || narrow == '-') && r.AnsiText && !r.Hidden) {
      const std::uint8_t b = unit < 0x100 ? static_cast<std::uint8_t>(unit) : Cp1252ByteOf(unit);
      if (IsQuoteByte(b) || b == 0x96 || b == 0x97) return TextByte(b);
    }
    if (narrow != '_' || unit == '_') return narrow;
    // A character of the code page's typographic range (the euro sign, an
    // en dash) is read as its byte; one the core cannot hold travels as an
    // escape inside its word, where it was typed.
    if (const std::uint8_t b = Cp1252ByteOf(unit); b != 0) return TextByte(b);
    return EscapedChar(unit);
  }
  if (word == "uc" && w.HasNumber) {
    r.UcCount = static_cast<std::uint8_t>(std::clamp<std::int64_t>(w.Number, 0, 255));
    return Copy(w.Text());
  }
  if (IsStructureWord(word)) {
    r.InWord = false;
    CarryBlankBefore();
    RaiseMarks(NewRtfMark(kRtfMarkStructure, w.Text()));
    return Followed(kEnd, kMarkSignal);
  }
  if (word == "v" && !(w.HasNumber && w.Number == 0)) {
    r.Hidden = true;
    r.HiddenDepth = 0;
    Copy(w.Text());
    return Followed(kMarkSignal, kEnd);
  }
  if (word == "line") {
    Copy(w.Text());
    return Followed(kMarkSignal, ' ');
  }
  if (first && IsCopiedDestination(word)) {
    StartGroupCopy(false);
    Copy(w.Text());
    // A document table after stray text (a header broken by a damaged
    // control word), or any copied group right after a word's letters,
    // ends that text: read as formatting inside a word, the group would be
    // written after the word, and the text after the group (the first
    // heading's word) before it. The text after it goes on with the
    // sentence, without a capital.
    if (IsDocumentTable(word) || r.InWord) {
      if (r.InWord) r.KeepSentence = true;
      r.InWord = false;
      return Followed(kEnd, kMarkSignal);
    }
    return kMarkSignal;
  }
  if ((first && IsDeferredDestination(word)) || word == "tc") {
    StartGroupCopy(false);
    return RaiseMarks(NewRtfMark(kRtfMarkDeferred, w.Text()));
  }
  if (word == "lquote") return Quotation(kQuoteLeftSingle);
  if (word == "ldblquote") return Quotation(kQuoteLeftDouble);
  if (word == "rquote") return Quotation(kQuoteRightSingle);
  if (word == "rdblquote") return Quotation(kQuoteRightDouble);
  if (word == "emdash" || word == "endash") {
    RaiseMarks(ByteMark(kRtfMarkDash, word == "emdash" ? 'm' : 'n'));
    return Followed('-', kMarkSignal);
  }
  if (IsLanguageWord(word) && w.HasNumber && w.Number == RtfSourcePrimaryLanguage(r.Direction)) {
    w.Parameter = std::to_string(RtfTargetLanguage(r.Direction));
  }
  return Copy(w.Text());
}

// After a backslash (taken): a \'hh escape, a control symbol or a control word.
std::uint8_t ReadEscape() {
  RtfReaderState& r = Rtf;
  TextIoState& t = TextIo;
  if (!EnsureUnread(1)) {
    // A backslash at the very end stays with the document.
    r.GroupStart = false;
    return Copy("");
  }
  const std::uint8_t c = *t.WindowCursor;
  if (c == 0) {
    // The text ends right after the backslash, which stays with the document.
    r.GroupStart = false;
    return Copy("");
  }
  if (IsAsciiLower(c)) return DispatchControlWord(ReadControlWord());
  if (c == '*') {
    ++t.WindowCursor;
    ControlWord star;
    star.Letters = "*";
    return DispatchControlWord(star);
  }
  r.GroupStart = false;
  if (c == '\'' && EnsureUnread(3) && HexValue(t.WindowCursor[1]) >= 0 && HexValue(t.WindowCursor[2]) >= 0) {
    const auto b = static_cast<std::uint8_t>(HexValue(t.WindowCursor[1]) * 16 + HexValue(t.WindowCursor[2]));
    const std::string text(reinterpret_cast<const char*>(t.WindowCursor), 3);
    t.WindowCursor += 3;
    // Bytes that mean something else to the loop stay escaped.
    if (b == 0 || b == kMarkSignal || b == kEnd) return Copy(text);
    return TextByte(b);
  }
  ++t.WindowCursor;
  if (c == kCR || c == kLF) {
    if (r.Hidden) return Copy(std::string(1, static_cast<char>(c)));
    CarryBlankBefore();
    RaiseMarks(NewRtfMark(kRtfMarkStructure, std::string(1, static_cast<char>(c))));
    return Followed(kEnd, kMarkSignal);
  }
  // Inside hidden text, and for a byte the loop would read as a signal, the
  // symbol is copied as it stands.
  if (r.Hidden || c == kMarkSignal || c == kEnd) return Copy(std::string(1, static_cast<char>(c)));
  switch (c) {
    case '-': return 0;  // an optional hyphen: dropped (0 asks for the next token)
    case '_': return '-';
    case '~':
      // A non-breaking space stays one; the loop sees a blank between the words.
      Copy("~");
      return Followed(kMarkSignal, ' ');
    default: return c;
  }
}

std::uint8_t ScanToken() {
  RtfReaderState& r = Rtf;
  TextIoState& t = TextIo;
  for (;;) {
    if (!EnsureUnread(1)) return EndOfInput();
    const std::uint8_t b = *t.WindowCursor;
    // A byte 0 ends the text; it stays unread, so every later read ends too.
    if (b == 0) return EndOfInput();
    if (b == kCR || b == kLF) {
      ++t.WindowCursor;
      continue;
    }
    if (r.UcSkip > 0) {
      if (b != '{' && b != '}') {
        SkipToken();
        --r.UcSkip;
        continue;
      }
      r.UcSkip = 0;
    }
    ++t.WindowCursor;
    if (b == '{') {
      r.GroupStart = true;
      OpenGroup();
      return RaiseMarks(NewRtfMark(kRtfMarkOpen, ""));
    }
    if (b == '}') {
      r.GroupStart = false;
      const bool deferredEnds = CloseGroup();
      CarryBlankBefore();
      RaiseMarks(NewRtfMark(kRtfMarkClose, ""));
      // The deferred text being read back ends with its group.
      return deferredEnds ? Followed(kMarkSignal, kEnd) : kMarkSignal;
    }
    if (b == '\\') {
      const std::uint8_t c = ReadEscape();
      if (c == 0) continue;
      return c;
    }
    r.GroupStart = false;
    r.InWord = b > ' ' && !r.Hidden;
    if (b == '"' && !r.Hidden) return Quotation('"');
    // Control bytes that mean something else to the loop are copied as they are.
    if (b == kMarkSignal || b == kEnd)
      return RaiseMarks(NewRtfRawMark(std::string_view(reinterpret_cast<const char*>(&b), 1)));
    return TextByte(b);
  }
}

// ---- Between sentences --------------------------------------------------------------

void WriteLoopLeftovers() {
  TMark* marks = TakeLoopLeftovers();
  WriteOutMarks(marks);
}

void WriteCollected(TMark*& collected) {
  if (collected == nullptr) return;
  TMark* marks = collected;
  collected = nullptr;
  if (TRtfWriter* w = Writer(); w != nullptr) {
    w->WriteMarks(marks);
  } else {
    FreeMarks(marks);
  }
}

// Writes hidden text (and its marks) as it stands until the hiding ends or
// the input does.
void CopyHiddenText() {
  RtfReaderState& r = Rtf;
  TRtfWriter* w = Writer();
  std::string text;
  auto flushText = [&] {
    if (w != nullptr && !text.empty()) w->WriteHiddenText(text);
    text.clear();
  };
  while (r.Hidden) {
    const std::uint8_t c = TextIo.GetChar();
    if (c == kMarkSignal) {
      flushText();
      TMark* marks = TakePendingMarks();
      WriteCollected(marks);
      continue;
    }
    if (c == kEnd) {
      if (TextIo.Ended) break;
      continue;
    }
    text += static_cast<char>(c);
  }
  flushText();
}

// Hidden text ends the text before it, so that it can be copied; where that
// cut a sentence short (the last text written is no sentence punctuation),
// the words after the hidden text go on with the sentence and take no
// capital.
void KeepSentenceGoing() {
  const TRtfWriter* w = Writer();
  static constexpr std::string_view kSentenceEnds = ".!?:;|";
  if (w == nullptr || w->LastTextChar == 0 ||
      kSentenceEnds.find(static_cast<char>(w->LastTextChar)) != std::string_view::npos) {
    return;
  }
  SentenceWriter.PreviousSentenceEnd = "|";
  // A text end the loop still holds may make an empty sentence before the
  // words do; the mark is set again then (RtfAtEnd) until text is written.
  Rtf.KeepSentence = true;
}

// The control word a mark stands for, or an empty word.
ControlWord WordOfMark(const TMark& m) {
  ControlWord w;
  if (m.Class() != kRtfMarkControl) return w;
  std::string_view p(reinterpret_cast<const char*>(m.Payload()), m.PayloadSize());
  std::size_t i = 0;
  while (i < p.size() && IsAsciiLower(static_cast<std::uint8_t>(p[i]))) ++i;
  w.Letters = p.substr(0, i);
  std::size_t j = i;
  if (j < p.size() && p[j] == '-') ++j;
  while (j < p.size() && IsDigitByte(static_cast<std::uint8_t>(p[j]))) ++j;
  w.Parameter = p.substr(i, j - i);
  w.Blank = j < p.size() && p[j] == ' ';
  SetNumber(w);
  return w;
}

TMark* Replaced(TMark* m, std::string_view payload) {
  TMark* n = NewRtfMark(kRtfMarkControl, payload);
  FreeMark(m);
  return n;
}

// A deferred destination met between sentences is read in place: its word
// becomes an ordinary copied word and the copier stops.
TMark* InPlace(TMark* m) {
  m->SetClass(kRtfMarkControl);
  if (TextIo.FormatGetChar == RtfGroupCopier) SetScanner(RtfGetChar);
  return m;
}

// The words of the document header; the result replaces the mark (null: dropped).
TMark* HeaderMark(TMark* m) {
  RtfReaderState& r = Rtf;
  const ControlWord w = WordOfMark(*m);
  const std::string_view word = w.Letters;
  if (word == "ansi") {
    r.AnsiText = true;
    // One code page serves both directions.
    return Replaced(m, "ansicpg1252\\uc1 ");
  }
  if (word == "ascii") {
    r.AnsiText = false;
    return m;
  }
  if (word == "ansicpg") {
    FreeMark(m);
    return nullptr;
  }
  if (word == "deflang" && w.HasNumber) {
    return Replaced(m, "deflangfe" + std::to_string(RtfTargetLanguage(r.Direction)) + (w.Blank ? " " : ""));
  }
  if (word == "colortbl" || word == "stylesheet" || word == "info" || word == "fonttbl") {
    if (TextIo.FormatGetChar != RtfGroupCopier) StartGroupCopy(false);
    return m;
  }
  if (word == "userprops") {
    // The user properties are left out: their group is emptied and its
    // closing brace takes the word's place.
    StartGroupCopy(true);
    FreeMark(m);
    return nullptr;
  }
  return m;
}

enum class Between { TextHeld, DeferredTextEnds };

// Takes the marks that follow a sentence (or, for the header, precede the
// first one) and writes them, copying hidden text on the way, until a text
// token, which is held back for the loop, or the end of a deferred text.
Between TakeMarksBetweenSentences(bool header) {
  RtfReaderState& r = Rtf;
  TextIoState& t = TextIo;
  TMark* collected = TakeLoopLeftovers();
  bool wrote = collected != nullptr;
  // The end of what was collected: a long run of marks (thousands of empty
  // groups) is appended to in constant time, not by walking it each time.
  TMark* tail = LastMark(collected);
  auto collect = [&](TMark* m) {
    if (collected == nullptr) {
      collected = m;
    } else {
      tail->Next = m;
    }
    tail = LastMark(m);
  };
  for (;;) {
    if (r.Hidden && !t.Ended) {
      wrote = true;
      WriteCollected(collected);
      KeepSentenceGoing();
      CopyHiddenText();
      continue;
    }
    const std::uint8_t c = t.GetChar();
    if (c == kMarkSignal) {
      TMark* marks = TakePendingMarks();
      MarkChainsRelinked();
      for (TMark* m = marks; m != nullptr;) {
        TMark* next = m->Next;
        m->Next = nullptr;
        if (m->Class() == kRtfMarkDeferred) m = InPlace(m);
        if (header && m != nullptr) m = HeaderMark(m);
        if (m != nullptr) collect(m);
        m = next;
      }
      wrote = wrote || collected != nullptr;
      continue;
    }
    if (c == kEnd && !t.Ended) {
      if (r.DeferredActive && r.GroupDepth <= 0) {
        WriteCollected(collected);
        return Between::DeferredTextEnds;
      }
      // A structure word between sentences ends nothing more.
      continue;
    }
    WriteCollected(collected);
    // The layout between the sentences was written as it stood: text right
    // after it had no blank before it.
    if (wrote && c != ' ' && c != kEnd) {
      if (TRtfWriter* w = Writer(); w != nullptr) w->NoBlankAfter = 1;
    }
    HoldBack(c);
    return Between::TextHeld;
  }
}

// ---- Deferred destinations -------------------------------------------------------------

// The reader as it starts on a group read back from the side stream.
void ResetForDeferredGroup() {
  RtfReaderState& r = Rtf;
  r.GroupDepth = 1;
  r.GroupStart = false;
  r.UcCount = r.Saved.UcCount;
  r.UcStackSize = r.Saved.UcStackSize;
  r.UcOverflow = r.Saved.UcOverflow;
  r.UcSkip = 0;
  r.Hidden = false;
  r.HiddenDepth = 0;
  r.PendingQuote = 0;
  ClearFollow();
  TextIo.FormatGetChar = RtfGetChar;
  TextIo.GetChar = RtfGetChar;
}

// Copies the side stream's bytes from the reader's position up to target to
// the writer unchanged: the sentence's text between one group and the next.
void CopySideStreamTo(std::int32_t target) {
  TextIoState& t = TextIo;
  TRtfWriter* w = Writer();
  while (StreamInputPosition() < target && EnsureUnread(1)) {
    const std::ptrdiff_t n = std::min<std::ptrdiff_t>(Unread(), target - StreamInputPosition());
    if (w != nullptr) WriteBytes(*w, t.WindowCursor, static_cast<std::uint16_t>(std::min<std::ptrdiff_t>(n, 0xFFFF)));
    t.WindowCursor += std::min<std::ptrdiff_t>(n, 0xFFFF);
  }
}

// The deferred texts are done: the document is read and written again where
// it was left.
void FinishDeferred() {
  RtfReaderState& r = Rtf;
  TextIoState& t = TextIo;
  RtfSavedReader& s = r.Saved;
  r.DeferredActive = false;
  std::swap(t.InputStream, r.SideStream);
  EmptyWindow();
  if (r.SideStream != nullptr) {
    r.SideStream->Seek(0);
    r.SideStream->Truncate();
  }
  r.GroupDepth = s.GroupDepth;
  r.GroupStart = false;
  r.UcCount = s.UcCount;
  r.UcStackSize = s.UcStackSize;
  r.UcOverflow = s.UcOverflow;
  r.UcSkip = s.UcSkip;
  r.Hidden = s.Hidden;
  r.HiddenDepth = s.HiddenDepth;
  r.PendingQuote = s.PendingQuote;
  r.CopyDepth = s.CopyDepth;
  r.CopyEscaped = s.CopyEscaped;
  r.CopyDropping = s.CopyDropping;
  r.CopyBinaryLeft = s.CopyBinaryLeft;
  t.Ended = s.Ended;
  t.GetChar = s.GetChar;
  t.FormatGetChar = s.FormatGetChar;
  r.HeldToken = s.HeldToken;
  r.Follow = s.Follow;
  r.FollowCount = s.FollowCount;
  FreeMarks(t.PendingMarks);
  if (s.SavedMarks != nullptr) {
    // The marks that waited when the sentence ended reach the loop with the
    // next character.
    t.PendingMarks = s.SavedMarks;
    s.SavedMarks = nullptr;
    const bool signalled =
        std::find(r.Follow.begin(), r.Follow.begin() + r.FollowCount, kMarkSignal) != r.Follow.begin() + r.FollowCount;
    if (!signalled) QueueFollowFirst(kMarkSignal);
  }
  SentenceWriter.PreviousSentenceEnd = s.PreviousSentenceEnd;
  t.AtEndOfInput = RtfAtEnd;
  if (TRtfWriter* w = Writer(); w != nullptr) {
    w->NoBlankAfter = w->SavedNoBlankAfter;
    w->LastTextChar = s.LastTextChar;
  }
}

}  // namespace

// ---- Marks ----------------------------------------------------------------------------------

TMark* NewRtfMark(std::uint8_t cls, std::string_view payload) {
  TMark* m = NewMarkOfSize(cls, static_cast<std::uint32_t>(payload.size() + 1));
  if (!payload.empty()) std::copy(payload.begin(), payload.end(), m->Payload());
  return m;
}

TMark* NewRtfRawMark(std::string_view text) {
  if (text.empty()) return NewRtfMark(kRtfMarkRawBytes, "");
  const auto first = static_cast<std::uint8_t>(text[0]);
  // Copied bytes that begin with a backslash are no control word of their
  // own: as one they would be read again ("\userprops" inside a copied
  // "{\*...}" group would drop the rest of the document).
  if (first == '\\') return NewRtfMark(kRtfMarkRawBytes, text);
  if (first == 9 || first == kLF || first == kCR || first >= 32) return NewRtfMark(first, text.substr(1));
  return NewRtfMark(kRtfMarkRawBytes, text);
}

// ---- Hooks ------------------------------------------------------------------------------------

std::uint8_t RtfGetChar() {
  const std::uint8_t c = ScanToken();
  if (c != kMarkSignal) Rtf.BlankDelivered = c == ' ';
  return c;
}

std::uint8_t RtfFollowChar() {
  RtfReaderState& r = Rtf;
  TextIoState& t = TextIo;
  if (r.HeldToken >= 0) {
    const auto c = static_cast<std::uint8_t>(r.HeldToken);
    r.HeldToken = -1;
    if (r.FollowCount == 0) t.GetChar = t.FormatGetChar;
    return c;
  }
  if (r.FollowCount > 0) {
    const std::uint8_t c = r.Follow[0];
    // A blank that follows a token stands for layout the mark carries.
    if (c != kMarkSignal) r.BlankDelivered = false;
    std::move(r.Follow.begin() + 1, r.Follow.begin() + r.FollowCount, r.Follow.begin());
    --r.FollowCount;
    if (r.FollowCount == 0) t.GetChar = t.FormatGetChar;
    return c;
  }
  t.GetChar = t.FormatGetChar;
  return t.GetChar();
}

namespace {

// Character formatting: it changes how the text looks, not what the reader
// does with the text after it, so a look ahead may pass it.
bool IsCharacterFormatting(std::string_view w) {
  static constexpr std::string_view kWords[] = {
      "b",     "i",      "ul",     "ulnone", "uld",    "ulw",   "uldb",     "strike",   "striked",    "f",
      "fs",    "cf",     "cb",     "chcbpat", "highlight", "plain", "super", "sub",      "nosupersub", "up",
      "dn",    "caps",   "scaps",  "outl",   "shad",   "embo",  "impr",     "lang",     "langnp",     "langfe",
      "langfenp", "noproof", "loch", "hich",  "dbch",   "cs",    "charscalex", "expnd",  "expndtw",    "kerning"};
  return std::find(std::begin(kWords), std::end(kWords), w) != std::end(kWords);
}

}  // namespace

std::string RtfPeekText(std::size_t limit) {
  const RtfReaderState& r = Rtf;
  TextIoState& t = TextIo;
  std::string text;
  // Tokens waiting, marks not yet delivered, fallback characters to drop or
  // hidden text: what comes next is not plain input.
  if (t.GetChar != RtfGetChar || t.FormatGetChar != RtfGetChar || r.HeldToken >= 0 || r.FollowCount > 0 ||
      r.UcSkip > 0 || r.Hidden || t.PendingMarks != nullptr) {
    return text;
  }
  // Offsets from the cursor: a refill moves the window's bytes.
  std::ptrdiff_t at = 0;
  std::int32_t depth = r.GroupDepth;
  auto byteAt = [&](std::ptrdiff_t i) { return EnsureUnread(i + 1) ? static_cast<int>(t.WindowCursor[i]) : -1; };
  auto formattingPassed = [&] {
    if (!text.empty() && text.back() != kPeekFormatting) text += kPeekFormatting;
  };
  while (text.size() < limit) {
    const int b = byteAt(at);
    if (b < 0) break;
    if (b == kCR || b == kLF) {
      // Line ends in RTF are no text (ScanToken steps over them).
      ++at;
      continue;
    }
    if (b == '{' || b == '}') {
      // A group is passed, unless its brace may end the document or the
      // deferred text being read back.
      if (b == '}' && (r.DeferredActive || depth <= 1)) break;
      depth += b == '{' ? 1 : -1;
      ++at;
      formattingPassed();
      continue;
    }
    if (b == '\\') {
      const int c = byteAt(at + 1);
      if (c == '\\') {
        // An escaped backslash is a character as it stands.
        at += 2;
        text += '\\';
        continue;
      }
      if (c < 'a' || c > 'z') break;
      // A control word: passed when it is character formatting; every other
      // one is a mark of its own kind or changes the reader's state.
      std::ptrdiff_t end = at + 1;
      std::string letters;
      while (byteAt(end) >= 'a' && byteAt(end) <= 'z' && letters.size() < 32) letters += static_cast<char>(byteAt(end++));
      if (!IsCharacterFormatting(letters)) break;
      if (byteAt(end) == '-') ++end;
      while (byteAt(end) >= '0' && byteAt(end) <= '9') ++end;
      if (byteAt(end) == ' ') ++end;
      at = end;
      formattingPassed();
      continue;
    }
    // Quotation marks and the bytes the reader converts or copies.
    if (b == 0 || b == '"' || b == kMarkSignal || b == kEnd || b == kEscapeLead || b == kPeekFormatting) break;
    const auto byte = static_cast<std::uint8_t>(b);
    if (byte >= 128 && byte < 192 && r.AnsiText && (IsQuoteByte(byte) || byte == 0x96 || byte == 0x97)) break;
    text += static_cast<char>(byte);
    ++at;
  }
  while (!text.empty() && text.back() == kPeekFormatting) text.pop_back();
  return text;
}

// "\binN" (N above 0) at p, just after a backslash, wholly in the window:
// the bytes it takes (the blank after the number included); 0 for anything else.
std::size_t BinaryWordAt(const std::uint8_t* p, const std::uint8_t* end, std::int64_t& count) {
  if (end - p < 4 || p[0] != 'b' || p[1] != 'i' || p[2] != 'n' || !IsDigitByte(p[3])) return 0;
  const std::uint8_t* q = p + 3;
  std::int64_t n = 0;
  while (q < end && IsDigitByte(*q)) {
    if (n < (std::int64_t{1} << 40)) n = n * 10 + (*q - '0');
    ++q;
  }
  if (q == end || n == 0) return 0;
  if (*q == ' ') ++q;
  count = n;
  return static_cast<std::size_t>(q - p);
}

std::uint8_t RtfGroupCopier() {
  RtfReaderState& r = Rtf;
  TextIoState& t = TextIo;
  // Enough unread bytes to see a "\binN " whole.
  constexpr std::ptrdiff_t kBinaryLook = 24;
  for (;;) {
    if (!EnsureUnread(1) || (r.CopyBinaryLeft == 0 && *t.WindowCursor == 0)) {
      // The end of the input ends the copy.
      SetScanner(RtfGetChar);
      return EndOfInput();
    }
    EnsureUnread(kBinaryLook);
    const std::uint8_t* start = t.WindowCursor;
    const std::uint8_t* p = start;
    bool closed = false;
    while (p < t.WindowEnd) {
      if (r.CopyBinaryLeft > 0) {
        // Binary data: any byte, braces and backslashes included.
        const std::int64_t n = std::min<std::int64_t>(r.CopyBinaryLeft, t.WindowEnd - p);
        p += n;
        r.CopyBinaryLeft -= n;
        continue;
      }
      if (*p == 0) break;
      const std::uint8_t c = *p++;
      if (c == '\\') {
        if (!r.CopyEscaped) {
          std::int64_t count = 0;
          if (const std::size_t taken = BinaryWordAt(p, t.WindowEnd, count)) {
            p += taken;
            r.CopyBinaryLeft = count;
            continue;
          }
          // A control word cut by the window's end is looked at again whole
          // (a window that does not fill its buffer holds the rest of the
          // input).
          if (t.WindowEnd - p < kBinaryLook && p - 1 > start && t.WindowEnd == WindowBufferEnd()) {
            --p;
            break;
          }
        }
        r.CopyEscaped = !r.CopyEscaped;
        continue;
      }
      if (!r.CopyEscaped) {
        if (c == '{') ++r.CopyDepth;
        if (c == '}' && --r.CopyDepth == 0) {
          closed = true;
          break;
        }
      }
      r.CopyEscaped = false;
    }
    t.WindowCursor = const_cast<std::uint8_t*>(p);
    const std::string_view bytes(reinterpret_cast<const char*>(start), static_cast<std::size_t>(p - start));
    if (!closed) {
      if (r.CopyDropping || bytes.empty()) continue;
      return RaiseMarks(NewRtfRawMark(bytes));
    }
    SetScanner(RtfGetChar);
    const bool deferredEnds = CloseGroup();
    RaiseMarks(r.CopyDropping ? NewRtfMark(kRtfMarkClose, "") : NewRtfRawMark(bytes));
    r.CopyDropping = false;
    return deferredEnds ? Followed(kMarkSignal, kEnd) : kMarkSignal;
  }
}

void RtfOpenVariant(TMark*& marks) {
  RtfReaderState& r = Rtf;
  if (r.PendingQuote == 0) return;
  // The quotation mark that preceded a word travels with the word.
  AppendMark(marks, ByteMark(kRtfMarkWordQuote, r.PendingQuote));
  r.PendingQuote = 0;
}

bool RtfHeader() {
  if (Rtf.HeldToken < 0) TakeMarksBetweenSentences(true);
  if (TextIo.AtEndOfInput == RtfHeader) TextIo.AtEndOfInput = RtfAtEnd;
  return false;
}

bool RtfAtEnd() {
  if (Rtf.HeldToken < 0) {
    TakeMarksBetweenSentences(false);
  } else if (Rtf.KeepSentence) {
    SentenceWriter.PreviousSentenceEnd = "|";
  }
  return TextIo.Ended;
}

bool DeferredStart() {
  RtfReaderState& r = Rtf;
  TextIoState& t = TextIo;
  TRtfWriter* w = Writer();
  if (w == nullptr || !r.Collecting) {
    t.AtEndOfInput = RtfAtEnd;
    return RtfAtEnd();
  }
  // 1. What the loop still holds belongs to the sentence, before its end.
  WriteLoopLeftovers();
  RecordDeferredPosition(*w);
  // 2. The writer writes to the document again, right after the first
  // deferred word.
  w->SavedNoBlankAfter = w->NoBlankAfter;
  w->NoBlankAfter = 1;
  w->Flush();
  std::swap(w->Output, r.SideStream);
  r.Collecting = false;
  // 3. The document's reader is set aside; the side stream is read from its start.
  RtfSavedReader& s = r.Saved;
  FreeMarks(s.SavedMarks);
  s = RtfSavedReader{};
  s.GroupDepth = r.GroupDepth;
  s.UcCount = r.UcCount;
  s.UcStackSize = r.UcStackSize;
  s.UcOverflow = r.UcOverflow;
  s.UcSkip = r.UcSkip;
  s.Hidden = r.Hidden;
  s.HiddenDepth = r.HiddenDepth;
  s.PendingQuote = r.PendingQuote;
  s.Ended = t.Ended;
  s.GetChar = t.GetChar;
  s.FormatGetChar = t.FormatGetChar;
  s.HeldToken = r.HeldToken;
  s.Follow = r.Follow;
  s.FollowCount = r.FollowCount;
  s.CopyDepth = r.CopyDepth;
  s.CopyEscaped = r.CopyEscaped;
  s.CopyDropping = r.CopyDropping;
  s.SavedMarks = TakePendingMarks();
  // The deferred text is a text of its own: its first sentence takes a
  // capital, and the document's sentence goes on afterwards as it was.
  s.PreviousSentenceEnd = SentenceWriter.PreviousSentenceEnd;
  s.LastTextChar = w->LastTextChar;
  SentenceWriter.PreviousSentenceEnd.Clear();
  if (t.InputStream != nullptr) t.InputStream->Seek(StreamInputPosition());
  EmptyWindow();
  r.SideStream->Seek(0);
  std::swap(t.InputStream, r.SideStream);
  // 4.
  ResetForDeferredGroup();
  t.Ended = false;
  r.DeferredIndex = 1;
  r.DeferredActive = true;
  t.AtEndOfInput = DeferredNext;
  return DeferredNext();
}

bool DeferredNext() {
  RtfReaderState& r = Rtf;
  TextIoState& t = TextIo;
  if (!r.DeferredActive) {
    t.AtEndOfInput = RtfAtEnd;
    return RtfAtEnd();
  }
  if (!t.Ended) {
    if (r.HeldToken >= 0) return false;
    if (r.GroupDepth > 0 && TakeMarksBetweenSentences(false) == Between::TextHeld) {
      if (!t.Ended) return false;
    }
  }
  // The group's content is done (or the side stream ended before its brace):
  // the sentence's text up to the next group, or to its end, follows.
  TMark* pending = TakeLoopLeftovers();
  AppendMark(pending, TakePendingMarks());
  WriteCollected(pending);
  ClearFollow();
  while (r.DeferredIndex <= r.DeferredCount) {
    CopySideStreamTo(r.DeferredPositions[r.DeferredIndex]);
    ++r.DeferredIndex;
    if (r.DeferredIndex <= r.DeferredCount && !t.Ended) {
      // The next group's content follows its first word, as the first's did.
      ResetForDeferredGroup();
      if (TRtfWriter* w = Writer(); w != nullptr) w->NoBlankAfter = 1;
      return false;
    }
  }
  FinishDeferred();
  bool rr = RtfAtEnd();
  return rr;
}

// ---- Set-up and finish ----------------------------------------------------------------------

std::uint8_t SetupRtf(TStream* input, TStream* output, std::uint8_t direction, std::uint16_t optionBits) {
  RtfReaderState& r = Rtf;
  TextIoState& t = TextIo;
  FreeRtfSideStream();
  FreeMarks(r.Saved.SavedMarks);
  r = RtfReaderState();
  r.Direction = direction;

  // 1.
  auto side = std::make_unique<TGrowingMemoryStream>(platform::GMEM_FIXED, kRtfSideStreamSize);
  if (side->Status != StreamOk) return kSetupCode4;

  // 2.
  t.InputStream = input;
  std::unique_ptr<TRtfWriter> writer(new (std::nothrow) TRtfWriter(output, RtfOptionsOf(optionBits, direction)));
  if (writer == nullptr || !writer->AllocateBuffer() || !OpenInputWindow(kWindowReserve)) {
    CloseInputWindow();
    return kSetupNoMemory;
  }
  r.SideStream = side.release();

  // 3.
  t.GetChar = RtfGetChar;
  t.FormatGetChar = RtfGetChar;
  t.AtEndOfInput = RtfHeader;
  t.FinishOutput = FinishRtf;
  t.OpenVariant = RtfOpenVariant;
  t.CloseVariant = NoSpanEnd;
  t.TokenFilter = AcceptAllTokens;
  t.PeekText = RtfPeekText;
  t.InputPosition = StreamInputPosition;
  t.InputSize = input != nullptr ? InputSizeOf(*input) : 1;
  FreeMarks(t.PendingMarks);
  t.MarkSignalChar = kMarkSignal;
  t.Ended = false;
  EmptySpanTable(t.SourceSpans);
  EmptySpanTable(t.TargetSpans);

  // 4. (The writer took its options.) One fallback character by default.
  r.UcCount = 1;
  r.UcStackSize = 0;

  // 5. TAB is in none of the sets: it stays inside a token.
  t.WordBreakChars.reset();
  for (int c : std::initializer_list<int>{0,   13,  22,  26,  32,  '!', '(',  ')', ',', '.', '/',
                                          ':', ';', '<', '>', '?', '[', '\\', ']', '|', 133}) {
    t.WordBreakChars.set(static_cast<std::size_t>(c));
  }
  t.FlushChars = t.WordBreakChars;
  t.FlushChars.reset(32);
  t.SentenceEndChars.reset();
  for (int c : std::initializer_list<int>{0, 13, 22, 26, '!', '.', ':', ';', '?', '|', 133}) {
    t.SentenceEndChars.set(static_cast<std::size_t>(c));
  }

  CurrentRun.Writer = writer.release();
  return kSetupOk;
}

void FreeRtfSideStream() {
  RtfReaderState& r = Rtf;
  // While the writer writes into the side stream, the variable holds the
  // document's output: give it back first (the run frees that one itself).
  if (r.Collecting) {
    if (auto* w = dynamic_cast<TRtfWriter*>(CurrentRun.Writer); w != nullptr) std::swap(w->Output, r.SideStream);
    r.Collecting = false;
  }
  delete r.SideStream;
  r.SideStream = nullptr;
  r.DeferredActive = false;
  FreeMarks(r.Saved.SavedMarks);
}

void FinishRtf(bool aborted, TStream* output) {
  RtfReaderState& r = Rtf;
  TRtfWriter* w = Writer();
  if (aborted || output == nullptr || w == nullptr) return;
  if (r.Collecting) {
    // The loop stopped before the sentence's deferred texts could be read
    // back: they go out untranslated rather than being lost.
    w->Flush();
    std::swap(w->Output, r.SideStream);
    r.Collecting = false;
    TStream* side = r.SideStream;
    const std::int32_t size = side->GetSize();
    side->Seek(0);
    std::uint8_t buffer[1024];
    for (std::int32_t done = 0; done < size;) {
      const std::int32_t n = std::min<std::int32_t>(size - done, sizeof buffer);
      side->Read(buffer, n);
      if (side->Status != StreamOk) break;
      WriteBytes(*w, buffer, static_cast<std::uint16_t>(n));
      done += n;
    }
    side->Seek(0);
    side->Truncate();
  } else if (r.DeferredActive) {
    // Stopped while a group was read back: the rest of it and of its
    // sentence follow untranslated.
    CopySideStreamTo(TextIo.InputStream != nullptr ? TextIo.InputStream->GetSize() : 0);
  }
  w->Flush();
}

}  // namespace zr
