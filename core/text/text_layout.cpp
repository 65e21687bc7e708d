#include "core/text/text_layout.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/text/text_io.h"
#include "core/text/run_state.h"
#include "core/text/unicode_text.h"

namespace zr {

namespace {

void PutWord(TMark& mark, std::uint32_t offset, std::uint16_t value) {
  if (offset + 2 > mark.PayloadSize()) return;
  mark.Payload()[offset] = static_cast<std::uint8_t>(value & 0xFF);
  mark.Payload()[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t GetWord(const TMark& mark, std::uint32_t offset) {
  if (offset + 2 > mark.PayloadSize()) return 0;
  return static_cast<std::uint16_t>(mark.Payload()[offset] | (mark.Payload()[offset + 1] << 8));
}

bool IsOneOf(const Str255& text, std::string_view set) {
  return text.Length() == 1 && set.find(text.data()[0]) != std::string_view::npos;
}

// The nth class-4 mark of the list (1-based), or the last one found when
// there are fewer; null when there is none.
const TMark* QuoteMark(const TMark* marks, int nth) {
  const TMark* found = nullptr;
  int seen = 0;
  for (const TMark* m = marks; m != nullptr; m = m->Next) {
    if (m->Class() != kMarkClassQuote) continue;
    found = m;
    if (++seen == nth) break;
  }
  return found;
}

}  // namespace

void SetParagraphLayout(TMark& mark, const ParagraphLayout& layout) {
  PutWord(mark, 0, layout.BreakCount);
  PutWord(mark, 2, layout.Indent);
  PutWord(mark, 4, layout.RunLength);
  PutWord(mark, 6, layout.RunChar);
}

ParagraphLayout ParagraphLayoutOf(const TMark& mark) {
  return ParagraphLayout{GetWord(mark, 0), GetWord(mark, 2), GetWord(mark, 4), GetWord(mark, 6)};
}

void SetMarkWord(TMark& mark, std::uint16_t value) { PutWord(mark, 0, value); }
std::uint16_t MarkWord(const TMark& mark) { return GetWord(mark, 0); }

void InstallTextCharSets() {
  TextIoState& t = TextIo;
  t.WordBreakChars.reset();
  for (int c : std::initializer_list<int>{0,   9,   13,  22,  26,  32,  '!', '(',  ')', ',', '.',
                                          '/', ':', ';', '<', '>', '?', '[', '\\', ']', '|', 133}) {
    t.WordBreakChars.set(static_cast<std::size_t>(c));
  }
  t.FlushChars = t.WordBreakChars;
  t.FlushChars.reset(13);
  t.FlushChars.reset(32);
  t.SentenceEndChars.reset();
  for (int c : std::initializer_list<int>{0, 9, 22, 26, '!', '.', ':', ';', '?', '|', 133})
    t.SentenceEndChars.set(static_cast<std::size_t>(c));
}

bool IsNoBlankBefore(const Str255& text) {
  // The tokenizer keeps a closing quote or a second full stop with a full
  // stop (".'", "..", "..."), so closing punctuation comes in runs too.
  // The ellipsis (133) closes like the full stops it stands for.
  static constexpr std::string_view kClosing = "!%')+,./:;=?\\]}\"\x85";
  if (text.empty() || IsQuotedSymbol(text)) return false;
  for (std::size_t i = 1; i <= text.Length(); ++i) {
    if (kClosing.find(text[i]) == std::string_view::npos) return false;
  }
  return true;
}
// A "|" is written between blanks, as it mostly stands in documents
// ("Home | About"), like any word.
bool IsNoBlankAfter(const Str255& text) { return IsOneOf(text, "(+/=[\\`{"); }

std::uint16_t OpeningQuoteMark(const TMark* marks, std::size_t textLength) {
  const TMark* m = QuoteMark(marks, textLength == 1 ? 2 : 1);
  return m != nullptr ? MarkWord(*m) : 0;
}

std::uint16_t ClosingQuoteMark(const TMark* marks) {
  const TMark* m = QuoteMark(marks, 2);
  return m != nullptr ? MarkWord(*m) : 0;
}

std::int32_t FirstSpanId(const TMark* marks) {
  for (const TMark* m = marks; m != nullptr; m = m->Next) {
    if (m->Class() == kMarkClassWordSpan) return MarkSpanId(*m);
  }
  return 0;
}

// ---- Line layout of the reader -------------------------------------------------

namespace {

constexpr std::uint16_t kEnd = kEndOfText;
constexpr std::uint16_t kCR = 13;
constexpr std::uint16_t kLF = 10;
constexpr std::uint16_t kTab = 9;
constexpr std::uint16_t kBlank = ' ';
constexpr std::int16_t kMaxSigned16 = 0x7FFF;
constexpr std::uint32_t kMaxUnsigned16 = 0xFFFF;

std::int16_t Saturated16(std::int32_t value) {
  return static_cast<std::int16_t>(std::min<std::int32_t>(value, kMaxSigned16));
}

bool IsDigitChar(int c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetterChar(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiLetterOrDigitChar(int c) { return IsDigitChar(c) || IsAsciiLetterChar(c); }
bool IsListCloser(int c) { return c == ')' || c == '.'; }

// A list item at the line's first character: "a)", "1.", "12)" ... The
// three characters are looked at, not read.
bool ListItemAhead(const LayoutReader& reader) {
  const int c = reader.Peek(0);
  const int n1 = reader.Peek(1);
  if ((IsDigitChar(c) || IsAsciiLetterChar(c)) && IsListCloser(n1)) return true;
  return c >= '1' && c <= '9' && IsDigitChar(n1) && IsListCloser(reader.Peek(2));
}

}  // namespace

void ForgetParagraphIndent(LineLayoutState& state) {
  if (state.ParagraphIndentMark != nullptr) FreeMark(state.ParagraphIndentMark);
  state.ParagraphIndentMark = nullptr;
  state.ParagraphIndentOwner = nullptr;
}

LineStart AnalyseLineStart(LineLayoutState& state, const LayoutReader& reader) {
  // 1. Blank lines and the new line's indentation.
  std::uint32_t breaks = 0;
  std::int32_t indent = 0;
  std::uint16_t c = 0;
  for (;;) {
    indent = 0;
    c = reader.Read();
    if (c == kLF) c = reader.Read();
    while (c == kBlank || c == kTab) {
      indent = c == kBlank ? std::min<std::int32_t>(indent + 1, kMaxSigned16) : (indent | 7);
      c = reader.Read();
    }
    if (c != kCR) break;
    breaks = std::min(breaks + 1, kMaxUnsigned16);
  }

  // 2.
  FreeMarks(TextIo.PendingMarks);
  // The line before ended among an option's names.
  const bool namesGoOn = state.InOptionNames;
  state.InOptionNames = false;
  state.OptionWords = 0;

  ParagraphLayout layout;
  layout.BreakCount = static_cast<std::uint16_t>(breaks);
  layout.Indent = static_cast<std::uint16_t>(indent);
  LineStart start;

  // The end (26) read here is the analysis's own result: it is never put
  // back, so that it is not delivered twice.
  // A hyphen or two right before a letter or digit open an option's name
  // ("-a, --all  list all files"), which stays as typed: no rule line, but
  // like a list item it starts a paragraph of its own.
  const bool optionName = c == '-' && (IsAsciiLetterOrDigitChar(reader.Peek(0)) ||
                                       (reader.Peek(0) == '-' && IsAsciiLetterOrDigitChar(reader.Peek(1))));
  if (optionName) {
    state.InOptionNames = true;
    state.OptionIndent = indent;
  }
  if (c != kEnd && !optionName && reader.IsRuleChar(c)) {
    // 3. A rule line: a run of one character that the writer reproduces.
    std::uint32_t run = 1;
    std::uint16_t next = reader.Read();
    while (next == c) {
      run = std::min(run + 1, kMaxUnsigned16);
      next = reader.Read();
    }
    if (next != kEnd) reader.PutBack(next);
    state.LineCount = Saturated16(state.LineCount + 1);
    state.LastIndent = -1;
    layout.RunLength = static_cast<std::uint16_t>(run);
    layout.RunChar = c;
    start.Result = kEndOfText;
  } else {
    if (c != kEnd) reader.PutBack(c);
    if (c != kEnd && (optionName || ListItemAhead(reader))) {
      start.Result = kEndOfText;  // 4. a list item
      start.ListItem = true;
    } else if (namesGoOn && c != kEnd && indent > state.OptionIndent) {
      // The description under its option's names starts a paragraph.
      start.Result = kEndOfText;
    } else if (breaks > 0 || c == kEnd || (reader.EveryLineIsParagraph != nullptr && reader.EveryLineIsParagraph())) {
      // 5. A blank line before, or a format that makes every line a
      // paragraph; or the input ends after a line break, which the writer
      // then reproduces.
      start.Result = kEndOfText;
    } else if (indent != state.LastIndent && state.LineCount != 0) {
      start.Result = kBlank;  // 6. changed indentation
    } else {
      // 7. A continuation line: the line break is one blank inside the paragraph.
      if (indent != state.LastIndent) {
        if (state.LastParagraphMark != nullptr) {
          TMark* mark = NewMark(kMarkClassLineIndent);
          SetMarkWord(*mark, static_cast<std::uint16_t>(indent));
          // It belongs to the paragraph mark not yet written: held here and
          // applied when the writer writes that mark.
          ForgetParagraphIndent(state);
          state.ParagraphIndentMark = mark;
          state.ParagraphIndentOwner = state.LastParagraphMark;
          state.LastParagraphMark = nullptr;
        } else {
          SetMarkWord(*RaiseMark(kMarkClassLineIndent), static_cast<std::uint16_t>(indent));
        }
      }
      state.LineCount = Saturated16(state.LineCount + 1);
      start.Result = kBlank;
      return start;
    }
  }

  // 8. A paragraph.
  TMark* mark = RaiseMark(kMarkClassParagraph);
  SetParagraphLayout(*mark, layout);
  if (layout.RunLength <= 1) state.LineCount = 0;
  state.LastParagraphMark = mark;
  return start;
}

namespace {

bool IsWordEnd(int c) { return c < 0 || c == kBlank || c == kTab || c == kCR || c == kLF || c == kEnd; }

// Whether the word after a single blank among option names is one of them:
// another name ("--all", "-SIGNAL"), an argument in brackets ("<arch>",
// "[=WHEN]", "{a,b}") or in capitals ("FILE", "KEY SEQUENCE"); after the
// first name (firstWord) also one argument in small letters that a run of
// blanks or a tab ends ("-d delim  Use DELIM ..."). Looked at, not read.
bool OptionWordAhead(const LayoutReader& reader, bool firstWord) {
  constexpr int kLongestWord = 40;
  const int first = reader.Peek(0);
  if (first == '-' || first == '<' || first == '[' || first == '{') return true;
  bool small = false;
  int at = 0;
  for (; at < kLongestWord && !IsWordEnd(reader.Peek(at)); ++at)
    small = small || (reader.Peek(at) >= 'a' && reader.Peek(at) <= 'z');
  if (!small) return true;
  if (!firstWord || at == kLongestWord) return false;
  const int after = reader.Peek(at);
  return after == kTab || (after == kBlank && (reader.Peek(at + 1) == kBlank || reader.Peek(at + 1) == kTab));
}

}  // namespace

bool EndsOptionNames(LineLayoutState& state, const LayoutReader& reader, std::uint16_t c) {
  // An option line's names hold a few words: "-s, --signal=SIGNAL, -SIGNAL",
  // "-d delim", "--by-package=<package>". More show a line of prose that
  // opened with an option.
  constexpr std::uint8_t kMaxOptionWords = 5;
  if (!state.InOptionNames || (c != kBlank && c != kTab)) return false;
  const int next = reader.Peek(0);
  if (c == kBlank && next != kBlank && next != kTab) {
    if (++state.OptionWords > kMaxOptionWords || !OptionWordAhead(reader, state.OptionWords == 1)) {
      state.InOptionNames = false;
    }
    return false;
  }
  std::uint16_t blanks = c == kBlank ? 1 : 0;
  std::uint16_t tabs = c == kTab ? 1 : 0;
  for (int after = reader.Peek(0); after == kBlank || after == kTab; after = reader.Peek(0)) {
    reader.Read();
    if (after == kBlank) {
      blanks = static_cast<std::uint16_t>(std::min<std::uint32_t>(blanks + 1u, 255u));
    } else {
      tabs = static_cast<std::uint16_t>(std::min<std::uint32_t>(tabs + 1u, 255u));
    }
  }
  const int after = reader.Peek(0);
  // Blanks at the line's end: the names go on to the next line.
  if (after == kCR || after == kLF || after < 0 || after == kEnd) return false;
  state.InOptionNames = false;
  SetMarkWord(*RaiseMark(kMarkClassColumnGap), static_cast<std::uint16_t>(blanks | (tabs << 8)));
  return true;
}

int JoinHyphen(const LayoutReader& reader, bool afterBlank) {
  std::uint16_t lastSkipped = 0;
  for (;;) {
    const std::uint16_t c = reader.Read();
    if (c == kBlank || c == kTab) {
      lastSkipped = c;
      continue;
    }
    if (c == kCR) {
      // A dash standing between blanks is punctuation, not a broken word:
      // it stays, and the line break is read as usual.
      if (afterBlank) {
        reader.PutBack(c);
        return '-';
      }
      return reader.LineBreak() == kEndOfText ? kEndOfText : kHyphenJoined;
    }
    if (c == kEnd) {
      // The end still ends the text after the hyphen.
      reader.PutBack(kEnd);
      return '-';
    }
    reader.PutBack(c);
    // The blank (or tab) skipped keeps the hyphen apart from what follows.
    if (lastSkipped != 0) reader.PutBack(kBlank);
    return '-';
  }
}

// ---- Writer ----------------------------------------------------------------------

namespace {

// A text that stands for no text: the sentence writer still passes an empty
// part (or its "*") when an alternatives group must open or close there.
bool IsPlaceholder(const Str255& text, std::uint16_t flags) {
  return text.Length() == 0 || (text == "*" && (flags & (2 | 8)) != 0);
}

// The unit a quote mark writes: the one the reader found (a typographic
// quote of a UTF-16 text is wider than a byte), an apostrophe where none.
std::uint16_t QuoteUnit(std::uint16_t mark) { return mark != 0 ? mark : '\''; }


// The text with the quote units chosen for its positions (0: the text's own
// character): a unit of a byte's width as that byte, a wider one (a
// typographic quote a UTF-16 text brought) as the escape that spells it,
// which only the UTF-16 writer reads back, as only its reader raises such
// marks.
Str255 WithQuoteUnits(const Str255& text, const std::array<std::uint16_t, 256>& unitAt) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  Str255 out;
  for (std::size_t i = 1; i <= text.Length(); ++i) {
    const std::uint16_t unit = unitAt[i];
    if (unit == 0) {
      out += text[i];
    } else if (unit < 0x100) {
      out += static_cast<char>(unit);
    } else {
      const char escape[5] = {static_cast<char>(kEscapeLead), kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF],
                              kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
      out += std::string_view(escape, 5);
    }
  }
  return out;
}

}  // namespace

TLayoutWriter::TLayoutWriter(TStream* output, LineLayoutState* layout, bool markedAlternatives, bool wrapsLines)
    : TTextWriter(output), Layout(layout), WrapsLines(wrapsLines) {
  MarkClasses.set(kMarkClassQuote);
  MarkClasses.set(kMarkClassWordSpan);
  MarkedAlternatives = markedAlternatives ? 1 : 0;
  CloseDelimiter = markedAlternatives ? kMarkedAltClose : ']';
  OpenDelimiter = markedAlternatives ? kMarkedAltOpen : '[';
}

TLayoutWriter::~TLayoutWriter() {
  if (Layout != nullptr) {
    ForgetParagraphIndent(*Layout);
    Layout->LastParagraphMark = nullptr;
  }
}

void TLayoutWriter::AddColumns(std::size_t count) {
  Column = static_cast<std::uint16_t>(std::min<std::size_t>(Column + count, kMaxUnsigned16));
}

void TLayoutWriter::WriteChars(std::uint16_t c, std::size_t count) {
  if (count == 0) return;
  PutChars(c, count);
  Started = true;
  AddColumns(count);
}

void TLayoutWriter::WriteNewLine() {
  PutNewLine();
  Column = 0;
  Started = true;
}

void TLayoutWriter::WriteIndentation() {
  Column = 0;
  WriteChars(kBlank, std::min(IndentWidth, kMaxIndentWidth));
}

void TLayoutWriter::WriteText(const Str255& text, TMark* marks, std::uint16_t flags) {
  // 1. A new word outside a group starts with plain apostrophes.
  if ((flags & 6) == 4 && !GroupOpen()) QuoteChars = {'\'', '\''};
  // 2. The rest of an alternative whose first part was not written.
  const bool silent = GroupOpen() && (flags & 4) == 0 && AltOpened == 0;
  // 3. The group opens; its delimiter waits for its first text.
  if ((flags & 2) != 0) {
    State = 1;
    AltOpened = 0;
  }

  if (!silent && !IsPlaceholder(text, flags)) {
    // 4.
    if ((flags & 4) != 0) SpanId = GroupOpen() ? 0 : FirstSpanId(marks);

    // 7. Quotation marks around the word, as the reader found them. (Chosen
    // before anything is written, because a line break may take the word's
    // leading hyphen; nothing written before the text depends on them.)
    const std::size_t length = text.Length();
    // Most words hold no apostrophe at all: they are written as they stand,
    // without a table of quote units to fill and read.
    const bool apostrophe = text.view().find('\'') != std::string_view::npos;
    std::array<std::uint16_t, 256> unitAt;
    if (apostrophe) unitAt.fill(0);
    if (apostrophe && text[1] == '\'') {
      if (!GroupOpen()) QuoteChars[0] = QuoteUnit(OpeningQuoteMark(marks, length));
      unitAt[1] = QuoteChars[0];
    }
    if (apostrophe && text[length] == '\'') {
      if (!GroupOpen()) QuoteChars[1] = QuoteUnit(ClosingQuoteMark(marks));
      unitAt[length] = QuoteChars[1];
    }
    // Apostrophes inside the text too ("John’s", "van de “man”"): when the
    // word brought a quote mark for each, they take the marks in order and
    // the last one the last mark (a mark whose apostrophe the translation
    // dropped, as that of a possessive "’s", is left out).
    if (apostrophe && !GroupOpen() && length >= 3) {
      std::size_t apostrophes = 0;
      bool inside = false;
      for (std::size_t i = 1; i <= length; ++i) {
        if (text[i] != '\'') continue;
        ++apostrophes;
        inside = inside || (i > 1 && i < length);
      }
      std::size_t quoteMarks = 0;
      const TMark* lastQuote = nullptr;
      for (const TMark* m = marks; m != nullptr; m = m->Next) {
        if (m->Class() != kMarkClassQuote) continue;
        ++quoteMarks;
        lastQuote = m;
      }
      if (inside && apostrophes <= quoteMarks) {
        std::size_t seen = 0;
        for (std::size_t i = 1; i <= length; ++i) {
          if (text[i] != '\'') continue;
          ++seen;
          const TMark* m = seen == apostrophes ? lastQuote : QuoteMark(marks, static_cast<int>(seen));
          unitAt[i] = QuoteUnit(MarkWord(*m));
        }
      }
    }
    Str255 out = apostrophe ? WithQuoteUnits(text, unitAt) : text;

    // 5. Blanks, line breaks, indentation and delimiters before the text.
    const bool punctuation = IsNoBlankBefore(text);
    // The source's spacing, where the sentence writer passes it, wins over
    // the rules for punctuation; a blank that formatting wrote is not
    // doubled (NoBlankAfter 1).
    const bool joined = (flags & kWriteJoinedText) != 0 && !GroupOpen();
    const bool sourceBlank = (flags & kWriteBlankInSource) != 0 && !GroupOpen() && NoBlankAfter != 1;
    const std::uint16_t blank = NoBreakNext != 0 ? NoBreakNext : kBlank;
    NoBreakNext = 0;
    if (punctuation && sourceBlank && Column > 0) WriteChars(blank, 1);
    if (!punctuation) {
      int blanks = joined ? 0 : 1;
      if (GroupOpen() && (flags & 4) != 0 && AltOpened == 1) {
        WriteChars('|', 1);
        blanks = 0;
      }
      if (length >= 2 && text[1] == '-' && !sourceBlank) blanks = 0;
      // A word that would end beyond the line width starts a new line; a
      // leading hyphen stays at the end of the line it joins. A line holding
      // nothing yet is never broken: the word is longer than any line.
      if (WrapsLines && !joined && blank == kBlank && Column > 0 && Column + blanks + out.Length() > LineWidth) {
        if (out[1] == '-') {
          if (blanks == 1 && NoBlankAfter == 0) WriteChars(kBlank, 1);
          WriteChars('-', 1);
          out.Delete(1, 1);
        }
        WriteNewLine();
        IndentWidth = LineIndent;
      }
      if (GroupOpen() && AltOpened == 0) {
        if (Column == 0) WriteIndentation();
        const std::int32_t here = CharPosition();
        AltStart = AltStart == -1 ? 0 : here - AltStart;
        WriteChars(OpenDelimiter, 1);
        // The length of the translation the alternatives belong to.
        if (MarkedAlternatives != 0) WriteChars(static_cast<std::uint16_t>(AltStart & 0xFFFF), 1);
        AltStart = -1;
        AltOpened = 1;
      } else if (Column == 0) {
        WriteIndentation();
      } else if (blanks == 1 && (NoBlankAfter == 0 || sourceBlank)) {
        WriteChars(blank, 1);
      }
    }

    // 8. (2: by the text's own rule, which the source's spacing may overrule)
    const bool noBlankAfter = IsNoBlankAfter(text);
    NoBlankAfter = noBlankAfter ? 2 : 0;

    // 9, 10.
    const std::int32_t start = CharPosition();
    if ((flags & 4) != 0) AltStart = CurrentRun.AlternativesFlag != 0 && (flags & 16) != 0 ? start : -1;

    // 11.
    const std::size_t written = PutText(out);
    if (written > 0) Started = true;
    AddColumns(written);

    // 12. A word written before it had a span id (none yet) pairs with no source word.
    if (!GroupOpen() && !punctuation && !noBlankAfter && written > 0) {
      AddSpan(TextIo.TargetSpans, start, CharPosition() - start, std::max<std::int32_t>(SpanId, 0));
    }
  }

  // 13. A group closes; it has a closing delimiter only when it was opened.
  if ((flags & 8) != 0) {
    if (GroupOpen() && AltOpened == 1) WriteChars(CloseDelimiter, 1);
    State = 0;
    AltOpened = 0;
  }

  // 14.
  if (marks != nullptr) WriteMarks(marks);
}

void TLayoutWriter::WriteMarks(TMark* marks) {
  // Every mark is handled and freed, those after a word mark too: a
  // paragraph that starts after a word is in that word's list behind its
  // span mark.
  for (TMark* m = marks; m != nullptr;) {
    TMark* next = m->Next;
    if (m->Class() == kMarkClassParagraph) {
      const ParagraphLayout layout = ParagraphLayoutOf(*m);
      IndentWidth = std::min(layout.Indent, kMaxIndentWidth);
      // The first line break stands for the CR that ended the line before;
      // the text's first line has none.
      const std::uint32_t lines = layout.BreakCount + (Started ? 1u : 0u);
      for (std::uint32_t i = 0; i < lines; ++i) WriteNewLine();
      if (layout.RunLength > 0) {
        WriteIndentation();
        WriteChars(layout.RunChar, layout.RunLength);
        // One "_" opening a line is a label's keyboard accelerator
        // ("_Open", "_Save as..."): it stays on the translation's first
        // word, with no blank between ("_Openen").
        if (layout.RunChar == '_' && layout.RunLength == 1) NoBlankAfter = 1;
      }
      if (Layout != nullptr) {
        if (m == Layout->LastParagraphMark) Layout->LastParagraphMark = nullptr;
        if (m == Layout->ParagraphIndentOwner && Layout->ParagraphIndentMark != nullptr) {
          LineIndent = std::min(MarkWord(*Layout->ParagraphIndentMark), kMaxIndentWidth);
          ForgetParagraphIndent(*Layout);
        }
      }
    } else if (m->Class() == kMarkClassColumnGap) {
      // The names' column gap as typed; the description's first word
      // adds no blank of its own.
      const std::uint16_t gap = MarkWord(*m);
      WriteChars(kBlank, gap & 0xFFu);
      WriteChars(kTab, gap >> 8);
      NoBlankAfter = 1;
    } else if (m->Class() == kMarkClassLineIndent) {
      LineIndent = std::min(MarkWord(*m), kMaxIndentWidth);
    } else if (m->Class() == kMarkClassNoBreak) {
      // The mark holds the character when it was another than U+00A0.
      const std::uint16_t unit = MarkWord(*m);
      NoBreakNext = unit != 0 ? unit : kNoBreakSpace;
    }
    FreeMark(m);
    m = next;
  }
}

// ---- Set-up and tail --------------------------------------------------------------

bool OpenTextFormat(TStream* input, TLayoutWriter& writer, std::size_t reserve, bool wordPositions) {
  TextIoState& t = TextIo;
  t.InputStream = input;
  if (!OpenInputWindow(reserve) || !writer.AllocateBuffer(kWriterBufferSize)) {
    AbandonTextFormat();
    return false;
  }
  if (wordPositions) {
    InitSpanTable(t.SourceSpans);
    InitSpanTable(t.TargetSpans);
    if (t.SourceSpans.Rows == nullptr || t.TargetSpans.Rows == nullptr) {
      AbandonTextFormat();
      return false;
    }
  } else {
    EmptySpanTable(t.SourceSpans);
    EmptySpanTable(t.TargetSpans);
  }
  return true;
}

void AbandonTextFormat() {
  CloseInputWindow();
  ClearSpanTable(TextIo.SourceSpans);
  ClearSpanTable(TextIo.TargetSpans);
}

void InstallTextHooks(GetCharProc firstChar, GetCharProc getChar, AtEndProc atEnd, FinishOutputProc finish,
                      bool wordPositions, std::uint16_t divisor) {
  TextIoState& t = TextIo;
  t.GetChar = firstChar;
  t.FormatGetChar = getChar;
  t.AtEndOfInput = atEnd;
  t.FinishOutput = finish;
  t.InputPosition = StreamInputPosition;
  t.TokenFilter = AcceptAllTokens;
  t.PeekText = nullptr;
  t.InputSize = t.InputStream != nullptr ? InputSizeOf(*t.InputStream) : 1;
  if (wordPositions) {
    t.OpenVariant = OpenVariantSpan;
    t.CloseVariant = CloseVariantSpan;
  } else {
    t.OpenVariant = NoWordSpan;
    t.CloseVariant = NoSpanEnd;
  }
  t.MarkSignalChar = kMarkSignal;
  FreeMarks(t.PendingMarks);
  InitTracker(divisor);
  InstallTextCharSets();
}

void FinishTextFormat(bool aborted, bool wordPositions, TStream* output, std::int32_t zeroBytes,
                      LineLayoutState& layout) {
  TextIoState& t = TextIo;
  if (!aborted && wordPositions && output != nullptr) {
    static constexpr std::uint8_t kZeros[2] = {0, 0};
    bool failed = false;
    output->Write(kZeros, std::clamp<std::int32_t>(zeroBytes, 0, 2));
    failed |= output->Status != StreamOk;
    WriteSpanTable(t.SourceSpans, *output);
    failed |= output->Status != StreamOk;
    WriteSpanTable(t.TargetSpans, *output);
    failed |= output->Status != StreamOk;
    if (failed) t.IOErrorFlag = kWriteFailed;
  }
  ClearSpanTable(t.SourceSpans);
  ClearSpanTable(t.TargetSpans);
  ForgetParagraphIndent(layout);
  layout.LastParagraphMark = nullptr;
}

}  // namespace zr
