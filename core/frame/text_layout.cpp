/*
 * Packs and reads 16-bit little-endian values in mark payloads, fills the three character sets
 * both text formats share, and answers the writers' questions about blanks, quotation marks and
 * word spans. Mark lists are walked through Next: class-4 marks are chosen by their position in
 * the list, word-span marks by first occurrence.
 */
#include "core/frame/text_layout.h"

#include <initializer_list>
#include <string_view>

#include "core/frame/text_io.h"

namespace zr {

namespace {

// Writes the low byte first. A payload too short for both bytes is left unchanged, so a write at
// offset 6 needs a payload of at least 8 bytes.
void PutWord(TMark& mark, std::uint32_t offset, std::uint16_t value) {
  if (offset + 2 > mark.PayloadSize()) return;
  mark.Payload()[offset] = static_cast<std::uint8_t>(value & 0xFF);
  mark.Payload()[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Returns 0 rather than read past a payload shorter than offset + 2.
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
  // The set was cleared just before, so each call leaves exactly these codes set.
  for (int c : std::initializer_list<int>{0, 9, 13, 22, 26, 32, '!', '(', ')', ',', '.', '/', ':', ';', '<', '>', '?', '[', '\\', ']', '|', 133}) {
    t.WordBreakChars.set(static_cast<std::size_t>(c));
  }
  // The flush set is the word-break set without 13 and 32.
  t.FlushChars = t.WordBreakChars;
  t.FlushChars.reset(13);
  t.FlushChars.reset(32);
  t.SentenceEndChars.reset();
  for (int c : std::initializer_list<int>{0, 9, 22, 26, '!', '.', ':', ';', '?', '|', 133}) t.SentenceEndChars.set(static_cast<std::size_t>(c));
}

bool IsNoBlankBefore(const Str255& text) {
  // The tokenizer keeps a closing quote or a second full stop with a full
  // stop (".'", "..", "..."), so closing punctuation comes in runs too.
  static constexpr std::string_view kClosing = "!%')+,./:;=?\\]|}\"";
  if (text.empty()) return false;
  // Str255 indexes from 1, so i runs from 1 to Length: ".'" passes, "a." fails at its first
  // character.
  for (std::size_t i = 1; i <= text.Length(); ++i) {
    if (kClosing.find(text[i]) == std::string_view::npos) return false;
  }
  return true;
}
bool IsNoBlankAfter(const Str255& text) { return IsOneOf(text, "(+/=[\\`{|"); }

std::uint16_t OpeningQuoteMark(const TMark* marks, std::size_t textLength) {
  // A one-character text asks for the second class-4 mark, and QuoteMark falls back to the first
  // when there is only one.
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

}  // namespace zr
