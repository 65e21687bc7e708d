/*
 * Round-trip tests for the article coding. PackArticle writes a TArticle of 1-based entries as a
 * flag byte, optional header-code bytes, half-byte texts and one code block per entry.
 * UnpackArticle reads it back and returns the position after it. The tests check the exact bytes,
 * that every byte value and every mix of header codes survives, and that short or malformed input
 * throws DictionaryFormatError or RangeError instead of reading past the end. They also check how
 * PackHeadRecord lays out a head record after StartDictionaryRecord, with its size words and group
 * counts, and where it stops at the size limit or at 255 members.
 */
#include "core/dictionary/article_coding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zr {
namespace {

using ByteVec = std::vector<std::uint8_t>;

// Entries are 1-based: the count is raised first, so the first text lands in Entries[1].
TArticle MakeArticle(std::initializer_list<std::string_view> texts) {
  TArticle a;
  for (std::string_view t : texts) {
    ++a.EntryCount;
    a.Entries[a.EntryCount].Text = t;
  }
  return a;
}

// PackedArticleSize sizes the buffer, and packing from position 0 must return exactly that size,
// so the predicted and written lengths agree.
ByteVec Pack(const TArticle& a, std::uint8_t kind = 0) {
  ByteVec out(PackedArticleSize(a));
  EXPECT_EQ(PackArticle(0, kind, a, out, 0), out.size());
  return out;
}

// Unpacks from position 0; when end is given it receives the position just after the article, so a
// test can check that reading used the whole record.
TArticle Unpack(const ByteVec& bytes, std::size_t* end = nullptr) {
  TArticle a;
  const std::size_t pos = UnpackArticle(0, a, bytes, 0);
  if (end) *end = pos;
  return a;
}

// The texts of a one-article stream: flag byte, texts, one 00 code block per
// entry (no codes).
struct TextCase {
  // One text per entry, in entry order.
  std::vector<std::string_view> texts;
  // Only the text bytes; the test adds the flag byte before them and the code blocks after them.
  ByteVec text_bytes;
};

TEST(ArticleCoding, TextsCodeAsHalfBytes) {
  const std::vector<TextCase> cases = {
      {{"abc"}, {0xE0, 0xD5, 0x70}},        // 14, 0 13, 5, end 7
      {{"A"}, {0x00, 0x41, 0x70}},          // outside the alphabet: 0, 0, 4, 1
      {{"e", "a"}, {0xF7, 0xE7}},           // the second text starts in the same byte
      {{"ee", "a"}, {0xFF, 0x7E, 0x70}},    // ... or in the low half of one
      {{","}, {0x01, 0x70}},                // last alphabet position: 0 then 1
      {{"h"}, {0x0F, 0x70}},                // position 15: 0 then 15
      {{"m"}, {0x17}},                      // position 14: 1
      {{""}, {0x70}},                       // an empty text is its end mark alone
      {{"a b"}, {0xE0, 0x02, 0x00, 0xD7}},  // a blank takes the long form, not the end mark
      {{"\xEB"}, {0x00, 0xEB, 0x70}},       // e-diaeresis
  };
  for (const TextCase& c : cases) {
    TArticle a;
    for (std::string_view t : c.texts) {
      ++a.EntryCount;
      a.Entries[a.EntryCount].Text = t;
    }
    const ByteVec packed = Pack(a);
    // With kind 0 and no header codes, the flag byte is just the entry count minus one, for
    // example 1 for the two texts of {"e", "a"}.
    ByteVec expected{static_cast<std::uint8_t>(a.EntryCount - 1)};
    expected.insert(expected.end(), c.text_bytes.begin(), c.text_bytes.end());
    // Each entry without codes adds one 00 byte, so two entries end in 00 00.
    expected.insert(expected.end(), a.EntryCount, 0x00);
    EXPECT_EQ(packed, expected) << c.texts.front();
    const TArticle back = Unpack(packed);
    ASSERT_EQ(back.EntryCount, a.EntryCount);
    // Checks the round trip as well as the bytes.
    for (int i = 1; i <= a.EntryCount; ++i) EXPECT_EQ(back.Entries[i].Text, a.Entries[i].Text);
  }
}

TEST(ArticleCoding, EveryByteValueSurvivesTheTextCode) {
  std::string all;
  // A string of all 256 byte values, 0 to 255.
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  // Each article takes up to eight slices of 29 bytes, 232 bytes in all: the first article holds
  // bytes 0 to 231 in eight texts, and the second holds one 24-byte text, because substr stops at
  // the end of the string.
  for (std::size_t start = 0; start < all.size(); start += 29 * 8) {
    TArticle a;
    for (std::size_t p = start; p < all.size() && p < start + 29 * 8; p += 29) {
      ++a.EntryCount;
      a.Entries[a.EntryCount].Text = std::string_view(all).substr(p, 29);
    }
    std::size_t end = 0;
    const ByteVec packed = Pack(a);
    const TArticle back = Unpack(packed, &end);
    // The reader must stop exactly at the end of what was packed, whatever form the texts took.
    EXPECT_EQ(end, packed.size());
    for (int i = 1; i <= a.EntryCount; ++i) EXPECT_EQ(back.Entries[i].Text, a.Entries[i].Text);
  }
}

TEST(ArticleCoding, CodeBlocks) {
  TArticleEntry none;
  // Filled with 0xEE so the written 00 cannot be mistaken for a byte the buffer already held.
  ByteVec out(16, 0xEE);
  EXPECT_EQ(PackCodes(std::span(&none, 1), out, 0), 1u);
  EXPECT_EQ(out[0], 0x00);  // an entry without codes packs to the single byte 00

  TArticleEntry full;
  full.GrammarChar = 'v';
  full.ParticleNumber = 115;
  full.FeatureChars[1] = 't';
  full.FeatureChars[2] = 'H';
  full.FeatureChars[4] = 35;
  full.EntryCode1 = "01";
  full.EntryCode2 = std::string_view("\x03\x67", 2);
  // Flag, grammar, particle, the three set feature bytes (position 3 is left out) and two two-byte
  // codes: 1 + 1 + 1 + 3 + 2 + 2 = 10.
  EXPECT_EQ(CodeBlockSize(full), 10u);
  EXPECT_EQ(PackCodes(std::span(&full, 1), out, 0), 10u);
  EXPECT_EQ(ByteVec(out.begin(), out.begin() + 10), (ByteVec{0xEF, 'v', 115, 't', 'H', 35, '0', '1', 0x03, 0x67}));

  TArticleEntry back;
  back.EntryCode1 = "xy";  // absent codes must come back empty, their bytes 0
  back.EntryCode2 = "zz";
  back.Spare = {1, 2, 3, 4};
  // Flag 0x01 with only the grammar byte: two bytes are read, and every other coded field is
  // reset.
  EXPECT_EQ(UnpackHeadCodes(back, ByteVec{0x01, 'n'}, 0), 2u);
  EXPECT_EQ(back.GrammarChar, 'n');
  EXPECT_EQ(back.ParticleNumber, 0);
  EXPECT_TRUE(back.EntryCode1.Empty());
  EXPECT_EQ(back.EntryCode1.Byte(1), 0);
  EXPECT_EQ(back.EntryCode1.Byte(2), 0);
  EXPECT_TRUE(back.EntryCode2.Empty());
  EXPECT_EQ(back.Spare, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));  // not coded, left alone

  // Reads the ten-byte block packed above into the same entry, replacing what the short block
  // left.
  EXPECT_EQ(UnpackHeadCodes(back, out, 0), 10u);
  EXPECT_EQ(back.GrammarChar, 'v');
  EXPECT_EQ(back.ParticleNumber, 115);
  EXPECT_EQ(back.FeatureChars[1], 't');
  // Feature position 3 was never set, so it stays out of the block and unpacks as 0.
  EXPECT_EQ(back.FeatureChars[3], 0);
  EXPECT_EQ(back.FeatureChars[4], 35);
  EXPECT_EQ(back.EntryCode1, "01");
  EXPECT_EQ(back.EntryCode2, std::string_view("\x03\x67", 2));
}

TEST(ArticleCoding, OneLetterEntryCodeComesBackWithLengthTwo) {
  TArticleEntry e;
  e.EntryCode1 = "v";
  ByteVec out(8);
  // Flag 0x40, the letter and one more byte: a one-letter code takes three bytes.
  EXPECT_EQ(PackCodes(std::span(&e, 1), out, 0), 3u);
  EXPECT_EQ(out[0], 0x40);
  EXPECT_EQ(out[1], 'v');
  TArticleEntry back;
  UnpackHeadCodes(back, out, 0);
  // The code comes back two long, with the letter first and a zero second.
  EXPECT_EQ(back.EntryCode1.Length(), 2u);
  EXPECT_EQ(back.EntryCode1[1], 'v');
  EXPECT_EQ(back.EntryCode1[2], '\0');
}

TEST(ArticleCoding, FlagByteCarriesCountKindAndHeaders) {
  TArticle eight = MakeArticle({"a", "b", "c", "d", "e", "f", "g", "h"});
  eight.HeaderCodes[2] = '*';
  eight.HeaderCodes[3] = '&';
  const ByteVec packed = Pack(eight, 3);
  // Eight entries put 7 in the low three bits, kind 3 adds 3 << 3, and the two set header codes
  // add 0x40 and 0x80; their bytes follow the flag in order.
  EXPECT_EQ(packed[0], 0x07 | (3 << 3) | 0x40 | 0x80);
  EXPECT_EQ(packed[1], '*');
  EXPECT_EQ(packed[2], '&');
  // The kind is read from the flag byte alone.
  EXPECT_EQ(PackedArticleKind(packed[0]), 3);

  TArticle back;
  back.HeaderCodes[1] = 'x';  // absent header codes unpack as 0
  UnpackArticle(1, back, packed, 0);
  EXPECT_EQ(back.EntryCount, 8);
  EXPECT_EQ(back.HeaderCodes[1], 0);
  EXPECT_EQ(back.HeaderCodes[2], '*');
  EXPECT_EQ(back.HeaderCodes[3], '&');
  EXPECT_EQ(back.Entries[8].Text, "h");

  // Behind a head entry, eight words make the nine entries of an expression.
  TArticle group;
  // Starting at entry 2 puts the eight words at entries 2 to 9; starting at 3 would need entry 10,
  // which throws.
  UnpackArticle(0, group, packed, 0, 2);
  EXPECT_EQ(group.Entries[9].Text, "h");
  EXPECT_THROW(UnpackArticle(0, group, packed, 0, 3), RangeError);

  TArticle nine = MakeArticle({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
  ByteVec out(256);
  // Nine entries do not fit the flag's count.
  EXPECT_THROW(PackArticle(0, 0, nine, out, 0), RangeError);
  // Kind 4 is out of range.
  EXPECT_THROW(PackArticle(0, 4, eight, out, 0), RangeError);
  // An article without entries cannot be packed.
  EXPECT_THROW(PackArticle(0, 0, TArticle{}, out, 0), RangeError);
  ByteVec small(3);
  EXPECT_THROW(PackArticle(0, 0, eight, small, 0), RangeError);  // never past the output
}

TEST(ArticleCoding, HeaderCodeIsReadWithoutUnpackingAsUnpackingGivesIt) {
  // Loops over the eight mixes of present header codes, with bit h - 1 standing for code h.
  for (int present = 0; present < 8; ++present) {
    TArticle a = MakeArticle({"uit", "gaan"});
    for (int h = 1; h <= 3; ++h) {
      if (present & (1 << (h - 1))) a.HeaderCodes[h] = static_cast<std::uint8_t>('0' + h);
    }
    const ByteVec packed = Pack(a);
    const TArticle back = Unpack(packed);
    for (int h = 1; h <= 3; ++h) {
      EXPECT_EQ(PackedArticleHeaderCode(packed, 0, h), back.HeaderCodes[h]) << "codes " << present << ", h " << h;
    }
  }
  const ByteVec marked = Pack([] {
    TArticle a = MakeArticle({"x"});
    a.HeaderCodes[1] = 7;
    a.HeaderCodes[2] = '*';
    return a;
  }());
  // The two bytes hold only the flag and header code 1, so code 2 lies past the end.
  EXPECT_THROW(PackedArticleHeaderCode(ByteVec(marked.begin(), marked.begin() + 2), 0, 2), DictionaryFormatError);
  EXPECT_THROW(PackedArticleHeaderCode(ByteVec{}, 0, 1), DictionaryFormatError);
  // Header codes run from 1 to 3.
  EXPECT_THROW(PackedArticleHeaderCode(marked, 0, 4), RangeError);
}

TEST(ArticleCoding, CutRecordsAreFormatErrorsNotOverreads) {
  TArticle a = MakeArticle({"walking", "\xEBx"});
  a.Entries[1].GrammarChar = 'v';
  a.Entries[2].EntryCode2 = "ab";
  a.HeaderCodes[1] = 7;
  const ByteVec packed = Pack(a);
  // Every prefix, from empty up to one byte short, must fail as a format error rather than read
  // past its end.
  for (std::size_t n = 0; n < packed.size(); ++n) {
    const ByteVec cut(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(n));
    TArticle back;
    EXPECT_THROW(UnpackArticle(0, back, cut, 0), DictionaryFormatError) << "cut at " << n;
  }
  // A text whose end mark never comes runs into the end of the record.
  TArticle back;
  EXPECT_THROW(UnpackArticle(0, back, ByteVec{0x00, 0xEE, 0xEE}, 0), DictionaryFormatError);
}

TEST(ArticleCoding, OverlongTextIsCutAndReadingStaysInStep) {
  ByteVec bytes{0x01};                                 // two entries
  for (int i = 0; i < 16; ++i) bytes.push_back(0xFF);  // 32 times "e"
  bytes.push_back(0x7E);                               // end, then "a"
  bytes.push_back(0x70);                               // end of the second text
  bytes.push_back(0x01);                               // code block: grammar 'n'
  bytes.push_back('n');
  bytes.push_back(0x00);
  TArticle a;
  // The whole record is read even though the first text is cut, so the second text and the code
  // block are found where they lie.
  EXPECT_EQ(UnpackArticle(0, a, bytes, 0), bytes.size());
  // The 32 letters are kept to 29.
  EXPECT_EQ(a.Entries[1].Text, std::string(29, 'e'));
  EXPECT_EQ(a.Entries[2].Text, "a");
  EXPECT_EQ(a.Entries[1].GrammarChar, 'n');
}

TEST(ArticleCoding, SizesAndLists) {
  TArticle a = MakeArticle({"x", "y", "z"});
  // Three entries give 4 + 138 = 142.
  EXPECT_EQ(ArticleSize(a), 4 + 46 * 3);
  std::unique_ptr<TArticle> p;
  EXPECT_TRUE(AllocArticle(p, 9));
  EXPECT_NE(p, nullptr);

  a.HeaderCodes[3] = '*';
  a.Entries[1].GrammarChar = 'n';
  TArticleList list;
  // The list starts with a single node that holds only the first entry as its head article, along
  // with the header codes and that entry's codes.
  ASSERT_TRUE(MakeArticleList(a, list, 0xDEADBEEF));
  ASSERT_NE(list.First, nullptr);
  EXPECT_EQ(list.First->Next, nullptr);
  EXPECT_EQ(list.First->Kind, 0);
  EXPECT_EQ(list.First->Article->EntryCount, 1);
  EXPECT_EQ(list.First->Article->HeaderCodes[3], '*');
  EXPECT_EQ(list.First->Article->Entries[1].Text, "x");
  EXPECT_EQ(list.First->Article->Entries[1].GrammarChar, 'n');
  EXPECT_EQ(list.Bookkeeping1, 1);
  EXPECT_EQ(list.Bookkeeping2, 0);
  EXPECT_EQ(list.Bookkeeping3, 0xDEADBEEFu);
  EXPECT_EQ(list.Bookkeeping4, 255);
}

// A little-endian 16-bit word, low byte first.
std::uint16_t U16At(const ByteVec& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }

TEST(ArticleCoding, HeadRecordLayout) {
  ByteVec block(kWorkBlockSize);
  StartDictionaryRecord(block, "look");
  // The length word counts the count byte, the key-length byte and the four letters, 6 in all, so
  // the record ends at 2 + 6 = 8, where the head record begins.
  EXPECT_EQ(RecordLengthWord(block), 6);
  EXPECT_EQ(block[2], 0);
  EXPECT_EQ(block[3], 4);

  TArticle head = MakeArticle({"look"});
  head.Entries[1].GrammarChar = 'v';
  TArticleList list;
  ASSERT_TRUE(MakeArticleList(head, list, 0));
  TArticle kijk = MakeArticle({"kijk"});
  TArticle staar = MakeArticle({"staar"});
  TArticle after = MakeArticle({"after"});
  after.HeaderCodes[3] = '&';
  TArticle zorg = MakeArticle({"zorg", "voor"});
  ASSERT_TRUE(AppendArticleNode(list, kijk, 0));
  ASSERT_TRUE(AppendArticleNode(list, staar, 2));
  ASSERT_TRUE(AppendArticleNode(list, after, 1));
  ASSERT_TRUE(AppendArticleNode(list, zorg, 0));
  // The head record is packed after the key. At h sits a size word, at h + 2 the size word of
  // group 0, then its member count, the count of further groups and the head's code block.
  PackHeadRecord(block, list, 0);

  const std::size_t end = 2 + static_cast<std::size_t>(RecordLengthWord(block));
  EXPECT_EQ(block[2], 1);  // one head record
  const std::size_t h = 8;
  // The first size word counts every byte after it up to the record's end.
  EXPECT_EQ(h + 2 + U16At(block, h), end);
  EXPECT_EQ(block[h + 4], 2);  // members of group 0
  EXPECT_EQ(block[h + 5], 1);  // further groups
  TArticleEntry head_entry;
  std::size_t pos = UnpackHeadCodes(head_entry, block, h + 6);
  EXPECT_EQ(head_entry.GrammarChar, 'v');
  TArticle m;
  pos = UnpackArticle(0, m, block, pos);
  EXPECT_EQ(m.Entries[1].Text, "kijk");
  EXPECT_EQ(PackedArticleKind(block[pos]), 2);
  pos = UnpackArticle(0, m, block, pos);
  EXPECT_EQ(m.Entries[1].Text, "staar");
  EXPECT_EQ(pos, h + 4 + U16At(block, h + 2));  // group 0 ends at its size
  // The further group begins here, with a size word and a byte, followed by its articles from g +
  // 3.
  const std::size_t g = pos;
  EXPECT_EQ(g + 2 + U16At(block, g), end);
  EXPECT_EQ(block[g + 2], 1);
  EXPECT_EQ(PackedArticleKind(block[g + 3]), 1);
  pos = UnpackArticle(0, m, block, g + 3);
  EXPECT_EQ(m.Entries[1].Text, "after");
  EXPECT_EQ(m.HeaderCodes[3], '&');
  pos = UnpackArticle(0, m, block, pos);
  EXPECT_EQ(m.EntryCount, 2);
  EXPECT_EQ(m.Entries[2].Text, "voor");
  EXPECT_EQ(pos, end);

  // A second head record follows the first; the count and length grow.
  TArticleList second;
  ASSERT_TRUE(MakeArticleList(MakeArticle({"look"}), second, 0));
  PackHeadRecord(block, second, 0);
  EXPECT_EQ(block[2], 2);
  const std::size_t end2 = 2 + static_cast<std::size_t>(RecordLengthWord(block));
  EXPECT_EQ(end2, end + 7);  // six-byte prefix and a 00 head code block
  // The new size word counts the 5 bytes after it: the group size word, two count bytes and the
  // code block.
  EXPECT_EQ(U16At(block, end), 5);
  // Group 0's size counts its two count bytes and the 00 code block, 3 in all.
  EXPECT_EQ(U16At(block, end + 2), 3);
}

TEST(ArticleCoding, HeadRecordStopsAtTheSizeLimit) {
  struct Case {
    std::string_view text;
    int nodes;
  };
  // Large articles reach the 20,380-byte limit; tiny ones the member count's
  // byte first.
  for (const Case c : {Case{"abcdefghijklmnopqrstuvwxyzabc", 400}, Case{"e", 400}}) {
    ByteVec block(kWorkBlockSize);
    // With a one-letter key the head record starts at 5, so its member count is at 5 + 4 and its
    // code block at 5 + 6.
    StartDictionaryRecord(block, "w");
    TArticleList list;
    ASSERT_TRUE(MakeArticleList(MakeArticle({"w"}), list, 0));
    TArticle big;
    for (int i = 1; i <= 8; ++i) {
      ++big.EntryCount;
      big.Entries[i].Text = c.text;
      big.Entries[i].EntryCode1 = "01";
    }
    // 400 nodes are more than either limit lets in, so PackHeadRecord must stop early.
    for (int i = 0; i < c.nodes; ++i) ASSERT_TRUE(AppendArticleNode(list, big, 0));
    PackHeadRecord(block, list, 1);
    const std::size_t end = 2 + static_cast<std::size_t>(RecordLengthWord(block));
    EXPECT_LE(end, kWorkBlockSize);
    const int members = block[5 + 4];
    EXPECT_LE(members, 255);
    TArticleEntry head;
    std::size_t pos = UnpackHeadCodes(head, block, 5 + 6);
    TArticle m;
    // Reading is bounded at the record's end, so any article packed past it would throw.
    for (int i = 0; i < members; ++i) pos = UnpackArticle(1, m, std::span<const std::uint8_t>(block).first(end), pos);
    EXPECT_EQ(pos, end);
    if (c.text.size() > 1) {
      // Stopped by the limit, or by the next article not fitting the block.
      EXPECT_GT(end + PackedArticleSize(big), kRecordPackLimit);
      EXPECT_LT(members, c.nodes);
    } else {
      // The member count is one byte, so 255 tiny articles fit before that count would overflow.
      EXPECT_EQ(members, 255);
    }
  }
}

}  // namespace
}  // namespace zr
