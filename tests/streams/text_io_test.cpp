/*
 * Tests the text reader and writer that share the process-wide TextIo state. On the reading side,
 * an input window is refilled from InputStream. A format's GetChar can raise marks, which the loop
 * receives as a signal after the character. Word spans are recorded in a span table as characters
 * are noted. On the writing side, a TTextWriter buffers output and flushes it to its stream, while
 * TakeWriterMarks and MergeMarks sort mark lists by the writer's MarkClasses.
 */
#include "core/text/text_io.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/text/streams_memory.h"
#include "support/scratch_folder.h"

namespace zr {
namespace {

// Walks a mark list through Next and returns each mark's class in order; a null list gives an
// empty vector.
std::vector<int> Classes(const TMark* list) {
  std::vector<int> classes;
  for (; list != nullptr; list = list->Next) classes.push_back(list->Class());
  return classes;
}

// Builds a list by appending a new mark of each given class in order, so Classes of the result
// returns the same numbers.
TMark* List(std::initializer_list<int> classes) {
  TMark* list = nullptr;
  for (int c : classes) AppendMark(list, NewMark(static_cast<std::uint8_t>(c)));
  return list;
}

// A memory stream holding the given bytes, positioned at 0.
std::unique_ptr<TGlobalMemoryStream> Input(const std::string& bytes) {
  // The stream is sized to the bytes so the write fills it exactly, then rewound so a reader
  // starts at the first byte.
  auto s = std::make_unique<TGlobalMemoryStream>(platform::GMEM_MOVEABLE, static_cast<std::int32_t>(bytes.size()));
  s->Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  s->Seek(0);
  return s;
}

// Resets the process-wide reader state around each test.
class TextIoTest : public ::testing::Test {
 protected:
  // TextIo is global, so each test starts from a freshly constructed state.
  void SetUp() override { TextIo = TextIoState(); }
  // The window is closed and both span tables released before the state is reset, so nothing they
  // allocated is lost when TextIo is overwritten.
  void TearDown() override {
    CloseInputWindow();
    ClearSpanTable(TextIo.SourceSpans);
    ClearSpanTable(TextIo.TargetSpans);
    TextIo = TextIoState();
  }
};

using Reader = TextIoTest;

TEST_F(Reader, RefillsFollowTheWindowSize) {
  auto input = Input(std::string(25000, 'x'));
  TextIo.InputStream = input.get();
  // With argument 2, each full refill yields 10238 bytes. 25000 bytes therefore arrive as 10238 +
  // 10238 + 4524, and a fourth refill returns no bytes.
  ASSERT_TRUE(OpenInputWindow(2));
  EXPECT_EQ(TextIo.WindowCursor, TextIo.WindowEnd);  // empty: the first read refills
  std::vector<std::ptrdiff_t> sizes;
  for (int i = 0; i < 4; ++i) {
    std::uint8_t* end = RefillInput();
    sizes.push_back(end - TextIo.WindowStart);
    // Moving the cursor to the returned end marks the whole window as consumed, so the next refill
    // keeps nothing from it.
    TextIo.WindowCursor = end;  // everything consumed
  }
  EXPECT_EQ(sizes, (std::vector<std::ptrdiff_t>{10238, 10238, 4524, 0}));
  EXPECT_EQ(TextIo.IOErrorFlag, 0);
  // Once the stream is drained and the window consumed, the input position equals the stream's
  // length.
  EXPECT_EQ(StreamInputPosition(), 25000);
}

TEST_F(Reader, UnreadBytesMoveToTheStart) {
  std::string text;
  for (int i = 0; i < 12000; ++i) text += static_cast<char>('a' + i % 26);
  auto input = Input(text);
  TextIo.InputStream = input.get();
  // With argument 1 the first refill yields 10239 bytes.
  ASSERT_TRUE(OpenInputWindow(1));
  RefillInput();
  TextIo.WindowCursor = TextIo.WindowEnd - 5;  // five bytes left unread
  // The input position counts bytes the reader has consumed: the stream has delivered 10239, but 5
  // remain in the window, giving 10234.
  EXPECT_EQ(StreamInputPosition(), 10239 - 5);
  // The refill moves the 5 unread bytes to WindowStart and appends the 12000 - 10239 = 1761
  // remaining. The window therefore ends 1766 bytes after its start and still begins with text
  // from offset 10234.
  std::uint8_t* end = RefillInput();
  EXPECT_EQ(end - TextIo.WindowStart, 5 + (12000 - 10239));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(TextIo.WindowStart), 7), text.substr(10234, 7));
  EXPECT_EQ(StreamInputPosition(), 10234);
}

TEST_F(Reader, AFailedReadSetsTheErrorFlagAndEndsTheInput) {
  zr_test::ScratchFolder dir("refill-error");
  const std::string path = dir.Write("in.txt", "readable text");
  // The file is opened for writing only, so the reader's read fails.
  TFileStream writeOnly(path, kFileOpenWrite | kFileShareRead);  // cannot be read
  ASSERT_EQ(writeOnly.Status, StreamOk);
  TextIo.InputStream = &writeOnly;
  ASSERT_TRUE(OpenInputWindow(2));
  // The refill returns WindowStart, an empty window, which ends the input, and records kReadFailed
  // in IOErrorFlag.
  EXPECT_EQ(RefillInput(), TextIo.WindowStart);
  EXPECT_EQ(TextIo.IOErrorFlag, kReadFailed);
}

TEST_F(Reader, InputSizeIsNeverZero) {
  auto empty = Input("");
  auto some = Input("abc");
  // An empty stream is reported as 1 byte rather than 0; any other stream reports its real size.
  EXPECT_EQ(InputSizeOf(*empty), 1);
  EXPECT_EQ(InputSizeOf(*some), 3);
}

// A format in miniature: a double quote is replaced by an apostrophe and
// raises a class-4 mark holding it.
std::string formatText;
// Read position in formatText; tests set it back to 0 together with the text.
std::size_t formatAt = 0;
// Returns kEndOfText once the text is used up. A double quote raises the mark before the
// apostrophe is returned, so the mark is pending when the reader receives that character.
std::uint8_t QuoteFormatGetChar() {
  if (formatAt >= formatText.size()) return kEndOfText;
  const char c = formatText[formatAt++];
  if (c == '"') {
    RaiseMark(kMarkClassQuote)->Payload()[0] = '"';
    return '\'';
  }
  return static_cast<std::uint8_t>(c);
}

TEST_F(Reader, RaisedMarksReachTheLoopAfterTheirCharacter) {
  formatText = "a\"b";
  formatAt = 0;
  TextIo.GetChar = TextIo.FormatGetChar = QuoteFormatGetChar;
  std::string chars;
  std::vector<std::vector<int>> delivered;
  // After the apostrophe whose read raised a mark, the next GetChar yields kMarkSignal. The loop
  // then takes the pending marks and frees them, recorded here as '|'.
  for (std::uint8_t c = TextIo.GetChar(); c != kEndOfText; c = TextIo.GetChar()) {
    if (c == kMarkSignal) {
      TMark* marks = TakePendingMarks();
      delivered.push_back(Classes(marks));
      EXPECT_EQ(marks->Payload()[0], '"');
      FreeMarks(marks);
      chars += '|';
    } else {
      chars += static_cast<char>(c);
    }
  }
  EXPECT_EQ(chars, "a'|b");
  EXPECT_EQ(delivered, (std::vector<std::vector<int>>{{4}}));
  // Delivering the signal redirects GetChar only briefly: once the signal has been given, GetChar
  // is the format's function again.
  EXPECT_EQ(TextIo.GetChar, QuoteFormatGetChar);
  EXPECT_EQ(TakePendingMarks(), nullptr);
}

TEST_F(Reader, AHeldBackCharacterCanStandInForTheSignal) {
  TextIo.FormatGetChar = QuoteFormatGetChar;
  RaiseMark(1);
  RaiseMark(2);  // replaces the first list, which is freed
  TextIo.MarkSignalChar = 'x';
  // With MarkSignalChar set, GetChar returns that character in place of kMarkSignal. Afterwards
  // GetChar is FormatGetChar, even though this test never assigned GetChar.
  EXPECT_EQ(TextIo.GetChar(), 'x');
  EXPECT_EQ(TextIo.GetChar, QuoteFormatGetChar);
  // Only the class-2 mark is pending, since the second RaiseMark replaced the first list.
  TMark* marks = TakePendingMarks();
  EXPECT_EQ(Classes(marks), (std::vector<int>{2}));
  FreeMarks(marks);
  // FreeMarks takes the pointer by reference and sets it to null.
  EXPECT_EQ(marks, nullptr);
}

TEST_F(Reader, WordSpansFollowTheCharacters) {
  auto input = Input("ab  cd.");
  TextIo.InputStream = input.get();
  ASSERT_TRUE(OpenInputWindow(2));
  // InitTracker and InitSpanTable prepare the source span table before the window is filled, so
  // spans can be opened from the first character.
  InitTracker(1);
  InitSpanTable(TextIo.SourceSpans);
  RefillInput();
  // What a plain-text reader and the loop do: note each character before
  // moving past it, open a span at a word's first letter, close it at the
  // first separator after it.
  std::vector<TMark*> words;
  bool inWord = false;
  while (TextIo.WindowCursor < TextIo.WindowEnd) {
    const bool letter = *TextIo.WindowCursor >= 'a' && *TextIo.WindowCursor <= 'z';
    // Each character is noted before the cursor moves past it, so a span opened next starts at
    // that character's position.
    NoteChar(letter ? 1 : 0);
    ++TextIo.WindowCursor;
    if (letter && !inWord) {
      TMark* marks = nullptr;
      OpenVariantSpan(marks);
      words.push_back(marks);
    }
    // The span is closed at the first separator, so its length runs up to but not including the
    // separator.
    if (!letter && inWord) CloseVariantSpan();
    inWord = letter;
  }
  const TSpanTable& t = TextIo.SourceSpans;
  // "ab  cd." gives two words: "ab" at 0 and "cd" at 4, each of length 2, with ids 1 and 2 taken
  // in order from the table's id sequence.
  ASSERT_EQ(t.Count, 2);
  EXPECT_EQ((std::vector<std::int32_t>{t.Rows[0].Position, t.Rows[0].Length, t.Rows[0].Id}),
            (std::vector<std::int32_t>{0, 2, 1}));
  EXPECT_EQ((std::vector<std::int32_t>{t.Rows[1].Position, t.Rows[1].Length, t.Rows[1].Id}),
            (std::vector<std::int32_t>{4, 2, 2}));
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[1]->Class(), kMarkClassWordSpan);
  // OpenVariantSpan also appends a word-span mark to the given list, holding the id of the row it
  // opened.
  EXPECT_EQ(MarkSpanId(*words[1]), 2);
  for (TMark* m : words) FreeMarks(m);
}

TEST_F(Reader, WithoutWordPositionsNoMarkIsAdded) {
  TMark* marks = List({4});
  NoWordSpan(marks);
  EXPECT_EQ(Classes(marks), (std::vector<int>{4}));  // what the list held stays
  EmptySpanTable(TextIo.SourceSpans);
  OpenVariantSpan(marks);  // a table without storage gives the mark id 0
  EXPECT_EQ(Classes(marks), (std::vector<int>{4, 5}));
  EXPECT_EQ(MarkSpanId(*marks->Next), 0);
  // Nothing is added to the table when it has no storage.
  EXPECT_EQ(TextIo.SourceSpans.Count, 0);
  FreeMarks(marks);
}

TEST(SpanTable, AddAndCloseRules) {
  TSpanTable t;
  InitSpanTable(t);
  // A fresh table has room for 32 rows.
  EXPECT_EQ(t.Capacity, 32);
  // An explicit id is used as given and does not advance NextId, which is why the test sets NextId
  // to 8 by hand.
  EXPECT_EQ(AddSpan(t, 10, 5, 7), 7);
  t.NextId = 8;
  // Position 12 lies in the last span [10, 15), so no row is added and that span's id 7 is
  // returned. Position 15 is the span's end and already outside it, so the next call adds row id 8
  // and advances NextId to 9.
  EXPECT_EQ(AddSpan(t, 12, 0, -1), 7);  // inside the last span: it belongs to it
  EXPECT_EQ(t.Count, 1);
  EXPECT_EQ(AddSpan(t, 15, 0, -1), 8);
  EXPECT_EQ(t.Count, 2);
  EXPECT_EQ(t.NextId, 9);
  // Closing at 19 sets the last row's length to 19 - 15 = 4, since the row was added with length
  // 0.
  CloseSpan(t, 19);
  EXPECT_EQ(t.Rows[1].Length, 4);
  CloseSpan(t, 30);  // a length already set stays
  EXPECT_EQ(t.Rows[1].Length, 4);
  ClearSpanTable(t);
  EXPECT_EQ(t.Rows, nullptr);
  EXPECT_EQ(AddSpan(t, 0, 1, -1), 0);  // no storage, no row
  CloseSpan(t, 5);
}

TEST(SpanTable, GrowsBy32AndSaturatesWhenFull) {
  TSpanTable t;
  InitSpanTable(t);
  // 40 rows overflow the first 32, and the table grows by 32 to a capacity of 64. Ids run from 1,
  // so row 39 has id 40, and earlier rows keep their positions.
  for (std::int32_t i = 0; i < 40; ++i) AddSpan(t, i * 10, 5, -1);
  EXPECT_EQ(t.Count, 40);
  EXPECT_EQ(t.Capacity, 64);
  EXPECT_EQ(t.Rows[39].Id, 40);
  EXPECT_EQ(t.Rows[0].Position, 0);
  for (std::int32_t i = 40; i < kMaxSpanRows; ++i) AddSpan(t, i * 10, 5, -1);
  EXPECT_EQ(t.Count, kMaxSpanRows);
  // Once Count reaches kMaxSpanRows, AddSpan returns 0 and records nothing.
  EXPECT_EQ(AddSpan(t, kMaxSpanRows * 10, 5, -1), 0);  // full: not recorded
  EXPECT_EQ(t.Count, kMaxSpanRows);
  // Ids past 32,767 keep all their bits in the mark.
  TMark* mark = NewMark(kMarkClassWordSpan);
  SetMarkSpanId(*mark, t.Rows[kMaxSpanRows - 1].Id);
  // The last row's id is 65504, beyond the 16-bit signed range, and the mark returns it whole.
  EXPECT_EQ(MarkSpanId(*mark), 65504);
  FreeMark(mark);
  ClearSpanTable(t);
}

TEST(SpanTable, WrittenAsCountAndRows) {
  TSpanTable t;
  InitSpanTable(t);
  TGrowingMemoryStream out(platform::GMEM_MOVEABLE, 16);
  WriteSpanTable(t, out);
  // An empty table is written as a two-byte count of zero and no rows.
  EXPECT_EQ(out.GetSize(), 2);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out.Data), 2), std::string("\0\0", 2));

  AddSpan(t, 3, 4, -1);
  AddSpan(t, 0x01020304, 0x10, 0x7FFF0001);
  out.Truncate();
  WriteSpanTable(t, out);
  // The count is two little-endian bytes, and each row is 12 bytes: position, length and id as
  // four-byte little-endian words. The first row took id 1 from the sequence; the second carries
  // its explicit id 0x7FFF0001.
  const std::string expected = std::string("\x02\x00", 2) + std::string("\x03\0\0\0\x04\0\0\0\x01\0\0\0", 12) +
                               std::string("\x04\x03\x02\x01\x10\0\0\0\x01\0\xFF\x7F", 12);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out.Data), out.GetSize()), expected);
  // Writing empties the table's count while NextId stays 2, so ids written earlier are not reused.
  EXPECT_EQ(t.Count, 0);   // written rows are gone from the count,
  EXPECT_EQ(t.NextId, 2);  // not from the id sequence
  ClearSpanTable(t);
}

// A writer whose texts are written as they are.
class RawWriter : public TTextWriter {
 public:
  using TTextWriter::TTextWriter;
  // Passes the text to WriteShortString unchanged and ignores the marks and the third argument.
  void WriteText(const Str255& text, TMark*, std::uint16_t) override { WriteShortString(*this, text); }
  void WriteMarks(TMark*) override {}
  void Flush() override {
    // Records how many bytes were in the buffer at each flush, before FlushWriter empties it.
    flushes.push_back(BufferPos - BufferStart);
    FlushWriter(*this);
  }
  std::vector<std::ptrdiff_t> flushes;
};

using Writer = TextIoTest;

TEST_F(Writer, WriteBytesFlushesWhenTheBufferFills) {
  TGrowingMemoryStream out(platform::GMEM_MOVEABLE, 100);
  RawWriter w(&out);
  ASSERT_TRUE(w.AllocateBuffer());
  std::string bytes;
  for (int i = 0; i < 65535; ++i) bytes += static_cast<char>(i % 251);
  // 15000 bytes pass through a 10240-byte buffer, which is flushed once when full. 15000 - 10240 =
  // 4760 bytes remain buffered, while OutputPosition counts all 15000.
  WriteBytes(w, bytes.data(), 15000);
  EXPECT_EQ(w.flushes, (std::vector<std::ptrdiff_t>{10240}));
  EXPECT_EQ(w.BufferPos - w.BufferStart, 4760);
  EXPECT_EQ(OutputPosition(w), 15000);
  // 65535 bytes, more than the buffer holds, still reach the stream whole and in order after what
  // was already buffered.
  WriteBytes(w, bytes.data(), 65535);
  w.Flush();
  EXPECT_EQ(out.GetSize(), 15000 + 65535);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out.Data), 15000), bytes.substr(0, 15000));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out.Data) + 15000, 65535), bytes);
  EXPECT_EQ(TextIo.IOErrorFlag, 0);
}

TEST_F(Writer, AnOutputThatCannotGrowSetsTheWriteErrorFlag) {
  TGlobalMemoryStream fixed(platform::GMEM_FIXED, 10);  // cannot grow
  RawWriter w(&fixed);
  ASSERT_TRUE(w.AllocateBuffer());
  // The 12-byte text only enters the buffer, so no error shows until Flush tries to write it into
  // the 10-byte fixed stream.
  w.WriteText("twelve bytes", nullptr, 0);
  EXPECT_EQ(TextIo.IOErrorFlag, 0);
  w.Flush();
  EXPECT_EQ(TextIo.IOErrorFlag, kWriteFailed);
}

TEST_F(Writer, HighCharacters) {
  // True when any byte is 0x80 or above; an empty string has none.
  EXPECT_FALSE(HasHighChar("plain ascii~"));
  EXPECT_TRUE(HasHighChar("caf\xE9"));
  EXPECT_TRUE(HasHighChar("\x80"));
  EXPECT_FALSE(HasHighChar(""));
}

TEST(WriterMarks, TakeWriterMarksSplitsWordMarksFromFormatting) {
  TGrowingMemoryStream out(platform::GMEM_MOVEABLE, 1);
  RawWriter w(&out);
  // Classes 4 and 5 are the writer's mark classes; every other class counts as formatting here.
  w.MarkClasses.set(4).set(5);
  struct Case {
    std::vector<int> keep, otherBefore, keepAfter, otherAfter;
  };
  // Marks of the writer's classes stay in keep, in their order. The others are moved to other,
  // appended after what other already held.
  const Case cases[] = {
      {{1, 5, 3, 4}, {}, {5, 4}, {1, 3}}, {{5, 4}, {}, {5, 4}, {}}, {{1, 3}, {}, {}, {1, 3}}, {{}, {}, {}, {}},
      {{2, 5}, {7}, {5}, {7, 2}},  // marks other held are kept, not lost
  };
  for (const Case& c : cases) {
    TMark* keep = nullptr;
    for (int k : c.keep) AppendMark(keep, NewMark(static_cast<std::uint8_t>(k)));
    TMark* other = nullptr;
    for (int k : c.otherBefore) AppendMark(other, NewMark(static_cast<std::uint8_t>(k)));
    TakeWriterMarks(w, keep, other);
    EXPECT_EQ(Classes(keep), c.keepAfter);
    EXPECT_EQ(Classes(other), c.otherAfter);
    FreeMarks(keep);
    FreeMarks(other);
  }
  // A caller that handed its list to a word and splits it back into the
  // variable it came from.
  TMark* tokenMarks = List({1, 5, 3});
  TMark* wordMarks = tokenMarks;
  // The two variables alias one list, and the split still leaves each mark in exactly one of them.
  TakeWriterMarks(w, wordMarks, tokenMarks);
  EXPECT_EQ(Classes(wordMarks), (std::vector<int>{5}));
  EXPECT_EQ(Classes(tokenMarks), (std::vector<int>{1, 3}));
  FreeMarks(wordMarks);
  FreeMarks(tokenMarks);
}

TEST(WriterMarks, MergeMarksExchangesTheWordMarks) {
  TGrowingMemoryStream out(platform::GMEM_MOVEABLE, 1);
  RawWriter w(&out);
  w.MarkClasses.set(4).set(5);
  TMark* a = List({1, 5, 3});
  TMark* b = List({4, 2, 5});
  // Each list keeps its own non-writer marks and takes the other's writer marks at its end. Here a
  // keeps 1 and 3 and gains 4 and 5 from b, while b keeps 2 and gains a's 5.
  w.MergeMarks(a, b);
  EXPECT_EQ(Classes(a), (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(Classes(b), (std::vector<int>{2, 5}));
  TMark* none = nullptr;
  // With an empty second list, a's writer marks 4 and 5 move into it and a is left with 1 and 3.
  w.MergeMarks(a, none);
  EXPECT_EQ(Classes(a), (std::vector<int>{1, 3}));
  EXPECT_EQ(Classes(none), (std::vector<int>{4, 5}));
  FreeMarks(a);
  FreeMarks(b);
  FreeMarks(none);
}

}  // namespace
}  // namespace zr
