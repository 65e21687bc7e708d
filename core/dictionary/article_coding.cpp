/*
 * Packs dictionary articles into byte records and unpacks them again. An article is packed as a
 * flag byte, its nonzero header codes, the texts of all its entries as one run of half-bytes, and
 * then a code block per entry. A text is coded through an alphabet slot: a character at alphabet
 * position 0..14 takes one half-byte, one at 15..29 takes two, and any other byte takes four, with
 * an end mark after each text. PackedArticleSize counts exactly what PackArticle writes, so
 * PackHeadRecord can stop before the buffer runs out. PackHeadRecord appends one head record
 * behind a record StartDictionaryRecord began, then rewrites the lengths. A write past the output
 * raises RangeError, and a read past the input raises DictionaryFormatError.
 */
#include "core/dictionary/article_coding.h"

#include <algorithm>
#include <new>
#include <string>

namespace zr {
namespace {

using Out = std::span<std::uint8_t>;
using In = std::span<const std::uint8_t>;

// One alphabet slot of the encoder: the alphabet position of every byte, -1
// for bytes outside it.
struct EncodeSlot {
  // Signed, so -1 can mark a byte outside the alphabet.
  std::array<std::int8_t, 256> position{};
};

// If the alphabet repeats a byte, the later position wins, since each position overwrites the one
// before.
constexpr EncodeSlot MakeEncodeSlot(std::string_view alphabet) {
  EncodeSlot slot;
  // Every byte starts outside the alphabet; only the alphabet's own bytes get a position.
  for (auto& p : slot.position) p = -1;
  for (std::size_t k = 0; k < alphabet.size(); ++k) {
    slot.position[static_cast<std::uint8_t>(alphabet[k])] = static_cast<std::int8_t>(k);
  }
  return slot;
}

// One alphabet slot of the decoder, indexed by half-byte: the characters of
// the half-bytes 1..15, and of 0 followed by 1..15.
struct DecodeSlot {
  std::string_view single;
  std::string_view after_zero;
};

// Both slots are built from the same alphabet, so either slot codes a text to the same half-bytes.
constexpr std::array<EncodeSlot, 2> kEncodeSlots = {MakeEncodeSlot(kCodeAlphabet), MakeEncodeSlot(kCodeAlphabet)};
constexpr std::array<DecodeSlot, 2> kDecodeSlots = {
    DecodeSlot{"mpducl sonritae", ",'jqz-xkwvyfbgh"},
    DecodeSlot{"mpducl sonritae", ",'jqz-xkwvyfbgh"},
};

// The decoding tables must be the encoding alphabet read backwards.
constexpr bool DecodeSlotMatchesAlphabet(const DecodeSlot& slot) {
  for (std::size_t k = 0; k < kCodeAlphabet.size(); ++k) {
    const char expected = kCodeAlphabet[k];
    // Position k below 15 is coded as half-byte 15 - k and decoded from single[15 - k - 1];
    // positions 15..29 are coded as 0 then 30 - k. For k = 0 the half-byte is 15, read back from
    // single[14].
    const char got = k < 15 ? slot.single[15 - k - 1] : slot.after_zero[30 - k - 1];
    if (got != expected) return false;
  }
  // Each table holds exactly 15 characters, one per nonzero half-byte.
  return slot.single.size() == 15 && slot.after_zero.size() == 15;
}
static_assert(DecodeSlotMatchesAlphabet(kDecodeSlots[0]) && DecodeSlotMatchesAlphabet(kDecodeSlots[1]));

// The alphabet position that EncodeText and TextHalfBytes send through the four-half-byte escape
// instead of a single half-byte.
constexpr std::int8_t kBlankPosition = 8;

// Advances pos past the byte written; a position at or past the span's end raises RangeError
// instead of writing.
void PutByte(Out out, std::size_t& pos, std::uint8_t b) {
  if (pos >= out.size()) {
    ThrowRangeError("packed dictionary output position", static_cast<long>(pos), 0, static_cast<long>(out.size()) - 1);
  }
  out[pos++] = b;
}

// Writes little-endian, low byte first. pos is taken by value, so the caller's position does not
// move.
void PutU16(Out out, std::size_t pos, std::size_t value) {
  PutByte(out, pos, static_cast<std::uint8_t>(value & 0xFF));
  PutByte(out, pos, static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Marked cold and noinline, which keeps the throw out of GetByte's inlined body.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowRecordEndsInsideArticle() {
  throw DictionaryFormatError("dictionary record ends inside a packed article");
}

// In line: the unpacking reads every byte of an article through it.
inline std::uint8_t GetByte(In in, std::size_t& pos) {
  if (pos >= in.size()) ThrowRecordEndsInsideArticle();
  return in[pos++];
}

class HalfByteWriter {
 public:
  HalfByteWriter(Out out, std::size_t pos) : out_(out), pos_(pos) {}
  // The first half-byte of a pair is held as the high nibble; the second completes the byte and
  // writes it.
  void Put(std::uint8_t half) {
    if (!pending_) {
      byte_ = static_cast<std::uint8_t>(half << 4);
      pending_ = true;
    } else {
      PutByte(out_, pos_, static_cast<std::uint8_t>(byte_ | (half & 15)));
      pending_ = false;
    }
  }
  // A half-byte left over goes out with a low half of 0.
  std::size_t Finish() {
    if (pending_) PutByte(out_, pos_, byte_);
    pending_ = false;
    return pos_;
  }

 private:
  Out out_;
  std::size_t pos_;
  std::uint8_t byte_ = 0;
  bool pending_ = false;
};

class HalfByteReader {
 public:
  HalfByteReader(In in, std::size_t pos) : in_(in), pos_(pos) {}
  // Returns the high nibble of a fresh byte first, then the low nibble of the held byte, so
  // half-bytes come back in the order HalfByteWriter put them.
  std::uint8_t Next() {
    if (pending_) {
      pending_ = false;
      return static_cast<std::uint8_t>(byte_ & 15);
    }
    byte_ = GetByte(in_, pos_);
    pending_ = true;
    return static_cast<std::uint8_t>(byte_ >> 4);
  }
  // The position after the byte of the last half-byte read.
  std::size_t Position() const { return pos_; }

 private:
  In in_;
  std::size_t pos_;
  std::uint8_t byte_ = 0;
  bool pending_ = false;
};

// Counts the half-bytes EncodeText writes, end mark included: 1 per position 0..14, 2 per position
// 15..29, and 4 for the blank or an outside byte. Two one-half-byte characters and one outside
// byte give 1 + 1 + 1 + 4 = 7.
std::size_t TextHalfBytes(const EncodeSlot& slot, std::string_view text) {
  std::size_t n = 1;  // the end mark
  for (char ch : text) {
    const std::int8_t k = slot.position[static_cast<std::uint8_t>(ch)];
    if (k >= 0 && k != kBlankPosition) {
      n += k < 15 ? 1 : 2;
    } else {
      n += 4;
    }
  }
  return n;
}

void EncodeText(const EncodeSlot& slot, std::string_view text, HalfByteWriter& w) {
  for (char ch : text) {
    const auto c = static_cast<std::uint8_t>(ch);
    const std::int8_t k = slot.position[c];
    if (k >= 0 && k != kBlankPosition) {
      if (k < 15) {
        w.Put(static_cast<std::uint8_t>(15 - k));
      } else {
        w.Put(0);
        w.Put(static_cast<std::uint8_t>(30 - k));
      }
    } else {
      // Outside the alphabet, and the blank, whose own code is the end mark.
      w.Put(0);
      w.Put(0);
      // The escape carries the raw byte, high nibble first: byte 0xE9 goes out as 0, 0, 14, 9.
      w.Put(static_cast<std::uint8_t>(c >> 4));
      w.Put(static_cast<std::uint8_t>(c & 15));
    }
  }
  w.Put(kTextEndHalfByte);
}

// Mirrors EncodeText: a nonzero half-byte indexes single, 0 followed by a nonzero half-byte
// indexes after_zero, and 0 followed by 0 takes a raw byte from the next two half-bytes.
void DecodeText(const DecodeSlot& slot, HalfByteReader& r, ShortString<29>& text) {
  static_assert(ShortString<29>::Capacity() == kArticleTextCapacity);
  // Decoded straight into the field: its bytes past the text's length are
  // left as they were, as an assignment leaves them.
  char* chars = text.data();
  std::size_t n = 0;
  for (;;) {
    const std::uint8_t h = r.Next();
    // Only a leading half-byte is tested against the end mark; the second half-byte of a pair and
    // the escape's halves are taken as data.
    if (h == kTextEndHalfByte) break;
    char c;
    if (h != 0) {
      c = slot.single[h - 1];
    } else {
      const std::uint8_t h2 = r.Next();
      if (h2 != 0) {
        c = slot.after_zero[h2 - 1];
      } else {
        const std::uint8_t high = r.Next();
        const std::uint8_t low = r.Next();
        c = static_cast<char>(high * 16 + low);
      }
    }
    // A text longer than the field is cut; the rest is still read so the
    // next text starts in the right place.
    if (n < kArticleTextCapacity) chars[n] = c;
    ++n;
  }
  // SetLength leaves stored bytes as they are. A text of 35 characters therefore ends with length
  // 29, and the last 6 characters read are dropped.
  text.SetLength(std::min(n, kArticleTextCapacity));
}

// Writes a flag byte whose bits 0..5 mark the nonzero code bytes and whose bits 6 and 7 mark the
// nonempty entry codes, then the marked bytes in that order. An entry with only GrammarChar 5 and
// EntryCode1 set gives 0x41, then 5, then EntryCode1's two bytes.
void PackCodeBlock(const TArticleEntry& e, Out out, std::size_t& pos) {
  std::uint8_t flag = 0;
  for (int i = 0; i < 6; ++i) {
    if (e.CodeByte(i) != 0) flag = static_cast<std::uint8_t>(flag | (1u << i));
  }
  if (!e.EntryCode1.Empty()) flag |= 0x40;
  if (!e.EntryCode2.Empty()) flag |= 0x80;
  PutByte(out, pos, flag);
  for (int i = 0; i < 6; ++i) {
    if (e.CodeByte(i) != 0) PutByte(out, pos, e.CodeByte(i));
  }
  // The length is not stored: a one-character code goes out with whatever
  // its second byte holds and comes back with length 2.
  if (!e.EntryCode1.Empty()) {
    PutByte(out, pos, e.EntryCode1.Byte(1));
    PutByte(out, pos, e.EntryCode1.Byte(2));
  }
  if (!e.EntryCode2.Empty()) {
    PutByte(out, pos, e.EntryCode2.Byte(1));
    PutByte(out, pos, e.EntryCode2.Byte(2));
  }
}

// An absent code is stored as two NUL bytes with length 0, so its bytes past the length read as
// zeros afterwards rather than what the field held before.
void UnpackCodeString(In in, std::size_t& pos, bool present, ShortString<2>& code) {
  if (present) {
    const char chars[2] = {static_cast<char>(GetByte(in, pos)), static_cast<char>(GetByte(in, pos))};
    code.Assign(std::string_view(chars, 2));
  } else {
    code.Assign(std::string_view("\0\0", 2));
    code.SetLength(0);
  }
}

// Must read in PackCodeBlock's order. A code byte whose bit is clear comes back as 0, the same
// value that made packing leave it out.
void UnpackCodeBlock(TArticleEntry& e, In in, std::size_t& pos) {
  const std::uint8_t flag = GetByte(in, pos);
  // The code bytes in their order (CodeByte 0..5), each present when its flag bit is set.
  const auto next = [&](unsigned bit) -> std::uint8_t { return (flag & bit) != 0 ? GetByte(in, pos) : 0; };
  e.GrammarChar = next(0x01);
  e.ParticleNumber = next(0x02);
  e.FeatureChars[1] = next(0x04);
  e.FeatureChars[2] = next(0x08);
  e.FeatureChars[3] = next(0x10);
  e.FeatureChars[4] = next(0x20);
  UnpackCodeString(in, pos, (flag & 0x40) != 0, e.EntryCode1);
  UnpackCodeString(in, pos, (flag & 0x80) != 0, e.EntryCode2);
}

// The count is packed as EntryCount - 1 in the three low bits of the flag, which is why it must
// lie in 1..kMaxPackedEntries.
void CheckPackable(const TArticle& article) {
  if (article.EntryCount < 1 || article.EntryCount > kMaxPackedEntries) {
    ThrowRangeError("packed article entry count", article.EntryCount, 1, kMaxPackedEntries);
  }
}

// Covers the first EntryCount entries from the start of Entries, the entries that packing and size
// counting walk.
std::span<const TArticleEntry> EntriesOf(const TArticle& article) {
  return std::span<const TArticleEntry>(article.Entries.begin(), article.EntryCount);
}

}  // namespace

// Gives the six code bytes as one index range 0..5: GrammarChar, ParticleNumber, then FeatureChars
// 1..4. Any other index raises RangeError.
std::uint8_t TArticleEntry::CodeByte(int index) const {
  switch (index) {
    case 0: return GrammarChar;
    case 1: return ParticleNumber;
    case 2:
    case 3:
    case 4:
    case 5: return FeatureChars[index - 1];
    default: ThrowRangeError("entry code byte", index, 0, 5);
  }
}

// The writing twin of CodeByte, with the same index order.
void TArticleEntry::SetCodeByte(int index, std::uint8_t value) {
  switch (index) {
    case 0: GrammarChar = value; return;
    case 1: ParticleNumber = value; return;
    case 2:
    case 3:
    case 4:
    case 5: FeatureChars[index - 1] = value; return;
    default: ThrowRangeError("entry code byte", index, 0, 5);
  }
}

// A 4-byte header plus the entries in use: three entries of 40 bytes each would give 4 + 120 =
// 124.
std::uint16_t ArticleSize(const TArticle& article) {
  return static_cast<std::uint16_t>(4 + sizeof(TArticleEntry) * article.EntryCount);
}

// Checks n against 0..kMaxArticleEntries, then allocates a whole TArticle without throwing.
// Returns false, with article null, when the allocation fails.
bool AllocArticle(std::unique_ptr<TArticle>& article, int n) {
  if (n < 0 || n > kMaxArticleEntries) ThrowRangeError("article entries", n, 0, kMaxArticleEntries);
  article.reset(new (std::nothrow) TArticle());
  return article != nullptr;
}

// Frees the nodes in a loop, moving each Next out before its node goes, so no destructor recursion
// grows with the list's length.
TArticleList::~TArticleList() {
  std::unique_ptr<TArticleNode> node = std::move(First);
  while (node) node = std::move(node->Next);
}

// The list is emptied first, so after a false return it holds nothing. The new node carries
// source's header codes and only its first entry.
bool MakeArticleList(const TArticle& source, TArticleList& list, std::uint32_t value) {
  list.First.reset();
  std::unique_ptr<TArticleNode> node(new (std::nothrow) TArticleNode());
  if (!node || !AllocArticle(node->Article, 1)) return false;
  node->Article->HeaderCodes = source.HeaderCodes;
  node->Article->EntryCount = 1;
  node->Article->Entries[1] = source.Entries[1];
  list.First = std::move(node);
  list.Bookkeeping1 = 1;
  list.Bookkeeping2 = 0;
  list.Bookkeeping3 = value;
  list.Bookkeeping4 = 255;
  return true;
}

// Copies the whole article into a new node at the tail; the walk to the tail makes each append
// cost the length of the list. Returns false on allocation failure, leaving the list unchanged.
bool AppendArticleNode(TArticleList& list, const TArticle& article, std::uint8_t kind) {
  if (kind > kMaxArticleKind) ThrowRangeError("article kind", kind, 0, kMaxArticleKind);
  std::unique_ptr<TArticleNode> node(new (std::nothrow) TArticleNode());
  if (!node || !AllocArticle(node->Article, article.EntryCount)) return false;
  *node->Article = article;
  node->Kind = kind;
  std::unique_ptr<TArticleNode>* tail = &list.First;
  while (*tail) tail = &(*tail)->Next;
  *tail = std::move(node);
  return true;
}

// Must match PackCodeBlock's byte count: the flag, one byte per nonzero code byte, and two per
// nonempty entry code.
std::size_t CodeBlockSize(const TArticleEntry& entry) {
  std::size_t n = 1;
  for (int i = 0; i < 6; ++i) {
    if (entry.CodeByte(i) != 0) ++n;
  }
  if (!entry.EntryCode1.Empty()) n += 2;
  if (!entry.EntryCode2.Empty()) n += 2;
  return n;
}

std::size_t PackCodes(std::span<const TArticleEntry> entries, Out out, std::size_t pos) {
  for (const TArticleEntry& e : entries) PackCodeBlock(e, out, pos);
  return pos;
}

std::size_t PackHeadCodes(const TArticle& article, Out out, std::size_t pos) {
  PackCodeBlock(article.Entries[1], out, pos);
  return pos;
}

std::size_t UnpackCodes(In in, std::size_t pos, std::span<TArticleEntry> entries) {
  for (TArticleEntry& e : entries) UnpackCodeBlock(e, in, pos);
  return pos;
}

std::size_t UnpackHeadCodes(TArticleEntry& entry, In in, std::size_t pos) {
  UnpackCodeBlock(entry, in, pos);
  return pos;
}

// For a side other than 0, a group article takes slot 1 and any other article slot 0; side 0 swaps
// the two.
int PackerAlphabetSlot(bool group_article, std::uint8_t side) {
  const int slot = group_article ? 1 : 0;
  return side == 0 ? 1 - slot : slot;
}

// A kind below 2 gives 1 and any other kind gives 0, flipped when side is odd.
int UnpackerAlphabetSlot(std::uint8_t kind, std::uint8_t side) { return ((kind < 2) ? 1 : 0) ^ (side & 1); }

// Counts what PackArticle writes: the flag, the nonzero header codes, all texts as one half-byte
// run rounded up to whole bytes, and the code blocks. Counting with slot 0 is enough, since both
// slots share one alphabet.
std::size_t PackedArticleSize(const TArticle& article) {
  CheckPackable(article);
  std::size_t n = 1;
  for (int h = 1; h <= 3; ++h) {
    if (article.HeaderCodes[h] != 0) ++n;
  }
  std::size_t halves = 0;
  for (const TArticleEntry& e : EntriesOf(article)) halves += TextHalfBytes(kEncodeSlots[0], e.Text.view());
  // Texts share bytes across entries, so the half-bytes are summed before rounding: two texts of 3
  // half-bytes take 3 bytes, not 4.
  n += (halves + 1) / 2;
  for (const TArticleEntry& e : EntriesOf(article)) n += CodeBlockSize(e);
  return n;
}

std::size_t PackArticle(int slot, std::uint8_t kind, const TArticle& article, Out out, std::size_t pos) {
  if (slot < 0 || slot > 1) ThrowRangeError("alphabet slot", slot, 0, 1);
  if (kind > kMaxArticleKind) ThrowRangeError("article kind", kind, 0, kMaxArticleKind);
  CheckPackable(article);
  // Bits 0..2 hold EntryCount - 1, the kind starts at bit 3, and header codes 1..3 set 0x20, 0x40
  // and 0x80. Two entries of kind 1 with header codes 1 and 3 give 0x01 | 0x08 | 0x20 | 0x80 =
  // 0xA9.
  std::uint8_t flag = static_cast<std::uint8_t>((article.EntryCount - 1) | (kind << 3));
  for (int h = 1; h <= 3; ++h) {
    if (article.HeaderCodes[h] != 0) flag = static_cast<std::uint8_t>(flag | (0x10 << h));
  }
  PutByte(out, pos, flag);
  for (int h = 1; h <= 3; ++h) {
    if (article.HeaderCodes[h] != 0) PutByte(out, pos, article.HeaderCodes[h]);
  }
  // The texts run on without byte breaks between entries; only Finish pads the last byte.
  HalfByteWriter w(out, pos);
  for (const TArticleEntry& e : EntriesOf(article)) EncodeText(kEncodeSlots[slot], e.Text.view(), w);
  pos = w.Finish();
  return PackCodes(EntriesOf(article), out, pos);
}

// Unpacks into the entries from first_entry onward. The whole range is checked before anything is
// stored.
std::size_t UnpackArticle(std::uint8_t side, TArticle& article, In in, std::size_t pos, int first_entry) {
  const std::uint8_t flag = GetByte(in, pos);
  const int count = (flag & 7) + 1;
  const std::uint8_t kind = PackedArticleKind(flag);
  if (first_entry < 1 || first_entry + count - 1 > kMaxArticleEntries) {
    ThrowRangeError("article entry", first_entry + count - 1, 1, kMaxArticleEntries);
  }
  for (int h = 1; h <= 3; ++h) {
    article.HeaderCodes[h] = (flag & (0x10 << h)) ? GetByte(in, pos) : 0;
  }
  article.EntryCount = static_cast<std::uint8_t>(count);
  // side must be the one used when packing, or the texts are decoded through another slot.
  const DecodeSlot& slot = kDecodeSlots[UnpackerAlphabetSlot(kind, side)];
  HalfByteReader r(in, pos);
  for (int i = 0; i < count; ++i) DecodeText(slot, r, article.Entries[first_entry + i].Text);
  // Position lies past the byte of the last half-byte read, so a padding half-byte is skipped.
  pos = r.Position();
  return UnpackCodes(in, pos, std::span<TArticleEntry>(&article.Entries[first_entry], count));
}

// Reads one header code without unpacking the article; returns 0 when its flag bit is clear. With
// codes 1 and 3 present, asking for 3 skips the byte of code 1 and reads the byte behind it.
std::uint8_t PackedArticleHeaderCode(In in, std::size_t pos, int h) {
  if (h < 1 || h > 3) ThrowRangeError("article header code", h, 1, 3);
  const std::uint8_t flag = GetByte(in, pos);
  if ((flag & (0x10 << h)) == 0) return 0;
  // The codes present stand in order behind the flag.
  for (int before = 1; before < h; ++before) {
    if (flag & (0x10 << before)) ++pos;
  }
  return GetByte(in, pos);
}

// The first two bytes, read as a signed little-endian count of the record's bytes that follow
// them.
std::int16_t RecordLengthWord(std::span<const std::uint8_t> buffer) {
  if (buffer.size() < 2) throw DictionaryFormatError("dictionary record shorter than its length word");
  return static_cast<std::int16_t>(buffer[0] | (buffer[1] << 8));
}

// Writes a record holding only its key: a length word of key size + 2, a zero byte that
// PackHeadRecord counts in, the key length, then the key. Key ab gives 04 00 00 02 followed by the
// two key bytes.
void StartDictionaryRecord(Out buffer, std::string_view key) {
  if (key.size() > 255) ThrowRangeError("dictionary key length", static_cast<long>(key.size()), 0, 255);
  std::size_t pos = 0;
  PutU16(buffer, pos, key.size() + 2);
  pos = 2;
  PutByte(buffer, pos, 0);
  PutByte(buffer, pos, static_cast<std::uint8_t>(key.size()));
  for (char c : key) PutByte(buffer, pos, static_cast<std::uint8_t>(c));
}

// Appends the list's first article and those after it as one head record behind the record's
// current end, then rewrites every length it changed. An empty list, or a first node without an
// article, leaves the buffer untouched.
void PackHeadRecord(Out buffer, const TArticleList& list, std::uint8_t side) {
  const TArticleNode* first = list.First.get();
  if (first == nullptr || first->Article == nullptr) return;
  const std::int16_t length = RecordLengthWord(buffer);
  if (length < 3) throw DictionaryFormatError("record in the buffer has no key to add a head record to");
  // head is where the record now ends: after a 2-byte key, length 4 gives head 6. The head record
  // has its length word at head, group 0's byte count at head + 2, its member count at head + 4,
  // the count of further groups at head + 5, and its head codes from head + 6.
  const std::size_t head = 2 + static_cast<std::size_t>(length);
  std::size_t pos = head + 6;
  if (pos > buffer.size())
    ThrowRangeError("head record position", static_cast<long>(pos), 0, static_cast<long>(buffer.size()));
  pos = PackHeadCodes(*first->Article, buffer, pos);

  // Group 0's byte count is the word at head + 2 and covers its two count
  // bytes; a further group's word stands in front of its count byte.
  std::size_t group_word = head + 2;
  std::size_t group_count_at = head + 4;
  int members = 0;
  int further_groups = 0;
  // Stores the open group's byte count, measured from just after its word, and its member count
  // into the places reserved for them.
  auto close_group = [&] {
    PutU16(buffer, group_word, pos - (group_word + 2));
    buffer[group_count_at] = static_cast<std::uint8_t>(members);
  };

  for (const TArticleNode* node = first->Next.get(); node != nullptr && pos < kRecordPackLimit;
       node = node->Next.get()) {
    if (node->Article == nullptr) continue;
    // A node of kind 1 opens a new group behind a 3-byte header made of a byte-count word and a
    // member-count byte; any other node joins the open group.
    const bool opens_group = node->Kind == 1;
    const std::size_t need = PackedArticleSize(*node->Article) + (opens_group ? 3 : 0);
    // The limit leaves room for a usual article; one that would still run
    // past the buffer, or a count that no longer fits its byte, ends the walk
    // like the limit does.
    if (pos + need > buffer.size()) break;
    if (opens_group) {
      if (further_groups == 255) break;
      close_group();
      group_word = pos;
      group_count_at = pos + 2;
      members = 0;
      ++further_groups;
      pos += 3;
      // The opening article is packed with kind 1 and is not counted among the group's members.
      pos = PackArticle(PackerAlphabetSlot(true, side), 1, *node->Article, buffer, pos);
    } else {
      if (members == 255) break;
      pos = PackArticle(PackerAlphabetSlot(false, side), node->Kind, *node->Article, buffer, pos);
      ++members;
    }
  }
  // The last group is closed here, since the loop closes a group only when the next one opens.
  close_group();
  PutU16(buffer, head, pos - (head + 2));
  buffer[head + 5] = static_cast<std::uint8_t>(further_groups);
  // The record's length word now covers the head record too; byte 2 counts the head records added
  // and stops at 255.
  PutU16(buffer, 0, pos - 2);
  if (buffer[2] < 255) ++buffer[2];
}

}  // namespace zr
