/*
 * Holds the process-wide reader state TextIo and the operations on it. RefillInput slides and
 * fills the input window from InputStream. RaiseMark hands marks to the loop by swapping GetChar
 * to DeliverPendingMarks for exactly one call. NoteChar tracks word boundaries, and
 * OpenVariantSpan and CloseVariantSpan turn those boundaries into rows of the source span table.
 * On the output side, TTextWriter buffers bytes and pushes them through FlushWriter, recording any
 * failure in IOErrorFlag. SplitOff separates a writer's word-class marks from formatting marks, so
 * reordered words carry their own marks.
 */
#include "core/text/text_io.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

namespace zr {

TextIoState TextIo;

// ---- Default hooks ----------------------------------------------------------

std::uint8_t EndOfTextChar() { return kEndOfText; }
bool AlwaysAtEnd() { return true; }
void NoFinishOutput(bool, TStream*) {}
// A format without word positions adds no mark; the list keeps what it has.
void NoWordSpan(TMark*&) {}
void NoSpanEnd() {}
bool AcceptAllTokens(TMark*) { return true; }

std::int32_t StreamInputPosition() {
  TextIoState& t = TextIo;
  if (t.InputStream == nullptr) return 0;
  // The stream has already read the bytes still waiting in the window, so those are subtracted.
  // For example, a stream at 4096 with 100 unread bytes gives 3996, the position of the next
  // character.
  return t.InputStream->GetPos() - static_cast<std::int32_t>(t.WindowEnd - t.WindowCursor);
}

// ---- Input window -----------------------------------------------------------

std::uint8_t* WindowBufferEnd() {
  return TextIo.WindowBuffer == nullptr ? nullptr : TextIo.WindowBuffer + kInputWindowSize;
}

bool OpenInputWindow(std::size_t reserve) {
  TextIoState& t = TextIo;
  if (t.WindowBuffer == nullptr) t.WindowBuffer = new (std::nothrow) std::uint8_t[kInputWindowSize]();
  if (t.WindowBuffer == nullptr) return false;
  // Reserve is clamped to the buffer. Reserve 16 leaves 16 bytes before WindowStart, where a
  // character can be put back.
  t.WindowStart = t.WindowBuffer + std::min(reserve, kInputWindowSize);
  // Cursor equal to End means an empty window, so the first read calls RefillInput.
  t.WindowCursor = WindowBufferEnd();
  t.WindowEnd = WindowBufferEnd();
  return true;
}

void CloseInputWindow() {
  TextIoState& t = TextIo;
  delete[] t.WindowBuffer;
  // With every pointer null, WindowBufferEnd and RefillInput return null until the window is
  // opened again.
  t.WindowBuffer = t.WindowStart = t.WindowCursor = t.WindowEnd = nullptr;
  FreeMarks(t.PendingMarks);
}

std::uint8_t* RefillInput() {
  TextIoState& t = TextIo;
  if (t.WindowBuffer == nullptr) return nullptr;
  const std::ptrdiff_t unread = t.WindowEnd - t.WindowCursor;
  // The unread tail and WindowStart can overlap, which is why memmove is used and not memcpy.
  if (unread > 0) std::memmove(t.WindowStart, t.WindowCursor, static_cast<std::size_t>(unread));
  t.WindowCursor = t.WindowStart;
  t.WindowEnd = t.WindowStart + std::max<std::ptrdiff_t>(unread, 0);
  if (t.InputStream == nullptr) return t.WindowEnd;

  // For example, with reserve 16 and 100 bytes unread, room is 10240-16-100 = 10124. If the stream
  // has 50 bytes left, wanted is 50.
  const std::int64_t room = WindowBufferEnd() - t.WindowEnd;
  const std::int64_t remaining = static_cast<std::int64_t>(t.InputStream->GetSize()) - t.InputStream->GetPos();
  const std::int64_t wanted = std::max<std::int64_t>(0, std::min(room, remaining));
  if (wanted > 0) {
    const std::int32_t before = t.InputStream->GetPos();
    t.InputStream->Read(t.WindowEnd, static_cast<std::int32_t>(wanted));
    std::int64_t delivered = wanted;
    if (t.InputStream->Status != StreamOk) {
      t.IOErrorFlag = kReadFailed;
      // Only what the stream delivered counts: the position tells.
      delivered = std::clamp<std::int64_t>(static_cast<std::int64_t>(t.InputStream->GetPos()) - before, 0, wanted);
    }
    t.WindowEnd += delivered;
  }
  return t.WindowEnd;
}

std::int32_t InputSizeOf(TStream& stream) {
  const std::int32_t size = stream.GetSize();
  // A zero or negative size becomes 1, so InputSize is never below 1.
  return size > 0 ? size : 1;
}

// ---- Marks protocol ---------------------------------------------------------

TMark* TakePendingMarks() {
  TMark* marks = TextIo.PendingMarks;
  TextIo.PendingMarks = nullptr;
  return marks;
}

std::uint8_t DeliverPendingMarks() {
  // Restoring the format's GetChar here makes the signal character come exactly once per
  // RaiseMark.
  TextIo.GetChar = TextIo.FormatGetChar;
  return TextIo.MarkSignalChar;
}

TMark* RaiseMark(std::uint8_t cls) {
  TMark* mark = NewMark(cls);
  // Only one list is pending at a time: the older one is freed before the new mark replaces it.
  FreeMarks(TextIo.PendingMarks);
  TextIo.PendingMarks = mark;
  TextIo.GetChar = DeliverPendingMarks;
  return mark;
}

// ---- Word positions ---------------------------------------------------------

void InitTracker(std::uint16_t divisor) {
  TextIo.Tracker.Divisor = divisor;
  TextIo.Tracker.WordStart = 0;
  TextIo.Tracker.WordEnd = 0;
}

void NoteChar(std::uint8_t kind) {
  WordBoundaryTracker& w = TextIo.Tracker;
  // A divisor of 0 counts as 1. With divisor 2, byte position 20 is character 10.
  const std::int32_t divisor = w.Divisor == 0 ? 1 : w.Divisor;
  const std::int32_t here = StreamInputPosition() / divisor;
  w.Last = here;
  // WordStart moves only after the previous word has closed, and WordEnd moves only while a word
  // is open. Trace from 0/0: a letter at 5 sets WordStart=5, a letter at 6 changes nothing, a
  // separator at 7 sets WordEnd=7, and a separator at 8 changes nothing.
  if (kind == 1) {
    if (w.WordEnd >= w.WordStart) w.WordStart = std::max(w.WordStart, here);
  } else {
    if (w.WordStart >= w.WordEnd) w.WordEnd = std::max(w.WordEnd, here);
  }
}

void NoteCharPutBack() {
  WordBoundaryTracker& w = TextIo.Tracker;
  const std::int32_t divisor = w.Divisor == 0 ? 1 : w.Divisor;
  // The put-back character will be noted again when it is re-read, so Last steps back one
  // character.
  w.Last = StreamInputPosition() / divisor - 1;
}

void OpenVariantSpan(TMark*& marks) {
  TMark* mark = NewMark(kMarkClassWordSpan);
  // Length 0 and id -1 take a fresh id and leave the length for CloseSpan. A WordStart inside the
  // previous row's span reuses that row's id instead.
  SetMarkSpanId(*mark, AddSpan(TextIo.SourceSpans, TextIo.Tracker.WordStart, 0, -1));
  AppendMark(marks, mark);
}

void CloseVariantSpan() { CloseSpan(TextIo.SourceSpans, TextIo.Tracker.WordEnd); }

// ---- Span tables --------------------------------------------------------------

void InitSpanTable(TSpanTable& table) {
  ClearSpanTable(table);
  table.Rows = static_cast<TSpanRow*>(std::calloc(kSpanGrowth, sizeof(TSpanRow)));
  table.Capacity = table.Rows != nullptr ? kSpanGrowth : 0;
  table.Count = 0;
  table.NextId = 1;
}

void EmptySpanTable(TSpanTable& table) {
  ClearSpanTable(table);
  table.NextId = 1;
}

std::int32_t AddSpan(TSpanTable& table, std::int32_t position, std::int32_t length, std::int32_t id) {
  if (table.Rows == nullptr) return 0;
  if (table.Count > 0) {
    const TSpanRow& last = table.Rows[table.Count - 1];
    // The sum is computed in 64 bits so that Position+Length cannot overflow int32.
    if (static_cast<std::int64_t>(position) < static_cast<std::int64_t>(last.Position) + last.Length) return last.Id;
  }
  if (table.Count == table.Capacity) {
    // Past 65,504 rows the 16-bit capacity would overflow, so the span is dropped and 0 returned.
    if (table.Capacity >= kMaxSpanRows) return 0;
    const std::uint16_t capacity = static_cast<std::uint16_t>(table.Capacity + kSpanGrowth);
    auto* rows = static_cast<TSpanRow*>(std::realloc(table.Rows, capacity * sizeof(TSpanRow)));
    if (rows == nullptr) return 0;
    // New rows are zeroed, matching the calloc in InitSpanTable.
    std::memset(rows + table.Capacity, 0, kSpanGrowth * sizeof(TSpanRow));
    table.Rows = rows;
    table.Capacity = capacity;
  }
  if (id == -1) {
    id = table.NextId;
    // NextId stops at INT32_MAX rather than wrapping to negative ids, so ids repeat there.
    if (table.NextId < INT32_MAX) ++table.NextId;
  }
  table.Rows[table.Count++] = TSpanRow{position, length, id};
  return id;
}

void CloseSpan(TSpanTable& table, std::int32_t end) {
  if (table.Rows == nullptr || table.Count == 0) return;
  TSpanRow& last = table.Rows[table.Count - 1];
  // Only a row still of length 0 is closed, so a second CloseSpan keeps the first length.
  if (last.Length == 0) last.Length = end - last.Position;
}

void WriteSpanTable(TSpanTable& table, TStream& stream) {
  static_assert(std::endian::native == std::endian::little, "span rows are written as they lie in memory");
  const std::uint16_t count = table.Count;
  stream.Write(&count, 2);
  // 12 is sizeof(TSpanRow), checked in the header. Count is reset but the storage stays, so the
  // table can be filled again.
  if (count > 0) stream.Write(table.Rows, static_cast<std::int32_t>(count) * 12);
  table.Count = 0;
}

void ClearSpanTable(TSpanTable& table) {
  std::free(table.Rows);
  table.Rows = nullptr;
  table.Count = 0;
  table.Capacity = 0;
}

void SetMarkSpanId(TMark& mark, std::int32_t id) {
  const auto value = static_cast<std::uint32_t>(id);
  // At most 4 bytes are stored, fewer if the payload is smaller. MarkSpanId reads the same bytes
  // back, so a 2-byte payload round-trips only the low 16 bits.
  for (int i = 0; i < 4 && static_cast<std::uint32_t>(i) < mark.PayloadSize(); ++i) {
    mark.Payload()[i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

std::int32_t MarkSpanId(const TMark& mark) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4 && static_cast<std::uint32_t>(i) < mark.PayloadSize(); ++i) {
    value |= static_cast<std::uint32_t>(mark.Payload()[i]) << (8 * i);
  }
  return static_cast<std::int32_t>(value);
}

// ---- Writer -------------------------------------------------------------------

TTextWriter::~TTextWriter() { delete[] BufferStart; }

bool TTextWriter::AllocateBuffer(std::size_t size) {
  delete[] BufferStart;
  // The old buffer is freed first. On failure all three pointers are null and WriteBytes writes
  // straight to Output.
  BufferStart = new (std::nothrow) std::uint8_t[size];
  BufferPos = BufferStart;
  BufferEnd = BufferStart == nullptr ? nullptr : BufferStart + size;
  return BufferStart != nullptr;
}

void TTextWriter::MergeMarks(TMark*& a, TMark*& b) { MergeWriterMarks(*this, a, b); }

void TTextWriter::Flush() { FlushWriter(*this); }

void FlushWriter(TTextWriter& writer) {
  const std::int32_t count = static_cast<std::int32_t>(writer.BufferPos - writer.BufferStart);
  // The buffer is emptied even when the write fails or there is no Output, so those bytes are
  // dropped.
  writer.BufferPos = writer.BufferStart;
  if (writer.Output == nullptr) {
    if (count > 0) TextIo.IOErrorFlag = kWriteFailed;
    return;
  }
  writer.Output->Write(writer.BufferStart, count);
  if (writer.Output->Status != StreamOk) TextIo.IOErrorFlag = kWriteFailed;
}

void WriteBytes(TTextWriter& writer, const void* buffer, std::uint16_t count) {
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  std::size_t left = count;
  if (writer.BufferStart == nullptr) {
    // No buffer: the bytes go straight out.
    if (writer.Output == nullptr) {
      if (left > 0) TextIo.IOErrorFlag = kWriteFailed;
      return;
    }
    writer.Output->Write(bytes, static_cast<std::int32_t>(left));
    if (writer.Output->Status != StreamOk) TextIo.IOErrorFlag = kWriteFailed;
    return;
  }
  // Each pass fills the buffer to the end, then flushes. For example, 25 bytes with 10 free copy
  // 10, flush, then copy the remaining 15.
  while (left > 0) {
    const std::size_t room = static_cast<std::size_t>(writer.BufferEnd - writer.BufferPos);
    if (left <= room) {
      std::memcpy(writer.BufferPos, bytes, left);
      writer.BufferPos += left;
      return;
    }
    std::memcpy(writer.BufferPos, bytes, room);
    writer.BufferPos += room;
    bytes += room;
    left -= room;
    // This is the virtual Flush, so a derived writer's own flushing runs here.
    writer.Flush();
    // A writer whose own Flush kept the buffer full would loop for ever.
    if (writer.BufferPos == writer.BufferEnd) FlushWriter(writer);
  }
}

void WriteShortString(TTextWriter& writer, const Str255& s) {
  WriteBytes(writer, s.data(), static_cast<std::uint16_t>(s.Length()));
}

std::int32_t OutputPosition(TTextWriter& writer) {
  const std::int32_t buffered = static_cast<std::int32_t>(writer.BufferPos - writer.BufferStart);
  // The buffered bytes are not yet in Output, so they are added to its position.
  return (writer.Output != nullptr ? writer.Output->GetPos() : 0) + buffered;
}

bool HasHighChar(const Str255& s) {
  for (std::size_t i = 0; i < s.Length(); ++i) {
    if (static_cast<std::uint8_t>(s.data()[i]) >= 128) return true;
  }
  return false;
}

bool IsQuotedSymbol(const Str255& text) {
  // Indexing is 1-based to Length. "'+'" has length 3 and apostrophes at 1 and 3.
  return text.Length() >= 3 && text[1] == '\'' && text[text.Length()] == '\'';
}

// ---- Mark lists -----------------------------------------------------------------

void AppendMark(TMark*& list, TMark* marks) { AppendMarks(list, marks); }

void FreeMarks(TMark*& list) { FreeMarkList(list); }

namespace {

// Splits list into the marks of the writer's classes (left in list) and the
// others (returned), both in their order.
TMark* SplitOff(const CharSet& classes, TMark*& list) {
  MarkChainsRelinked();
  TMark* others = nullptr;
  TMark** keepTail = &list;
  TMark** otherTail = &others;
  // Marks are relinked in place with tail pointers, so nothing is allocated and each list keeps
  // its order.
  for (TMark* m = list; m != nullptr;) {
    TMark* next = m->Next;
    m->Next = nullptr;
    if (classes.test(m->Class())) {
      *keepTail = m;
      keepTail = &m->Next;
    } else {
      *otherTail = m;
      otherTail = &m->Next;
    }
    m = next;
  }
  *keepTail = nullptr;
  return others;
}

}  // namespace

void TakeWriterMarks(const TTextWriter& writer, TMark*& keep, TMark*& other) {
  // other may still name the list being split (a caller that handed the list
  // on and splits it back): then it holds nothing of its own.
  for (const TMark* m = keep; m != nullptr && other != nullptr; m = m->Next) {
    if (m == other) other = nullptr;
  }
  TMark* others = SplitOff(writer.MarkClasses, keep);
  AppendMarks(other, others);
}

void MergeWriterMarks(const TTextWriter& writer, TMark*& a, TMark*& b) {
  // Splitting the same list twice would lose its word marks, so one list is left as it is.
  if (a == b) return;  // one list: nothing to exchange
  // SplitOff leaves the writer's marks in place; here they are what moves.
  TMark* aRest = SplitOff(writer.MarkClasses, a);
  TMark* bRest = SplitOff(writer.MarkClasses, b);
  TMark* aWord = a;
  TMark* bWord = b;
  a = aRest;
  b = bRest;
  // b's word marks go to a and a's to b, each after the formatting marks that stayed.
  AppendMarks(a, bWord);
  AppendMarks(b, aWord);
}

}  // namespace zr
