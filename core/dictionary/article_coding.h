// Dictionary article coding: the unpacked article in which the word analysers
// see dictionary entries, and the packed form in which a data-file record
// stores them (flag bytes, 4-bit coded texts, code blocks, head records).
//
// Packed layout, all multi-byte numbers little-endian:
//   code block   flag byte; bits 0..5: code byte 0..5 follows; bit 6: the two
//                bytes of EntryCode1 follow; bit 7: the two bytes of EntryCode2
//   article      flag byte (bits 0..2 EntryCount - 1, bits 3..4 Kind, bits
//                5..7 header code 1..3 present), the present header codes, the
//                texts as one stream of half-bytes (high half first), then one
//                code block per entry
//   record body  head-record count, key (length byte + characters), head records
//   head record  u16 bytes after this word; u16 bytes of group 0 after this
//                word; member count of group 0; number of further groups; the
//                head code block; the members of group 0; then per further
//                group: u16 bytes after this word, member count, the group
//                article (Kind 1), its members
//
// The readers take the bytes as a span and never read past it: a record that
// ends early or whose sizes point outside it raises DictionaryFormatError, so a
// corrupt dictionary is reported instead of read out of bounds. The packers
// raise RangeError rather than write past their output span.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "core/base/checked_array.h"
#include "core/base/range_error.h"
#include "core/base/short_string.h"

namespace zr {

inline constexpr std::size_t kArticleTextCapacity = 29;
// A packed article holds 1 to 8 entries; the article NextEntryGroup delivers
// has the head entry in front of a group's 8 words, so buffers hold 9.
inline constexpr int kMaxPackedEntries = 8;
inline constexpr int kMaxArticleEntries = 9;
inline constexpr int kMaxArticleKind = 3;

// The context's WorkBlock, into which a record is read whole.
inline constexpr std::size_t kWorkBlockSize = 20480;
// A record read into the WorkBlock holds at most this many bytes after its
// length word.
inline constexpr std::size_t kMaxRecordBody = kWorkBlockSize - 2;
// PackHeadRecord adds no further article once the record reaches this size.
inline constexpr std::size_t kRecordPackLimit = kWorkBlockSize - 100;

// The 30 characters of the 4-bit text code, most frequent first. A character
// at position k < 15 is the half-byte 15 - k (the blank, position 8, is 7, the
// end mark); at k >= 15 it is 0 followed by 30 - k; any other byte is 0, 0,
// its high half, its low half.
inline constexpr std::string_view kCodeAlphabet = "eatirnos lcudpmhgbfyvwkx-zqj',";
inline constexpr std::uint8_t kTextEndHalfByte = 7;

class DictionaryFormatError : public RangeError {
 public:
  using RangeError::RangeError;
};

struct TArticleEntry {
  ShortString<29> Text;
  std::uint8_t GrammarChar = 0;
  std::uint8_t ParticleNumber = 0;
  CheckedArray<std::uint8_t, 1, 4> FeatureChars;
  ShortString<2> EntryCode1;
  ShortString<2> EntryCode2;
  // Not coded: unpacking leaves whatever they held.
  std::array<std::uint8_t, 4> Spare{};

  // Code bytes 0..5 of the code area: GrammarChar, ParticleNumber, then the
  // four feature characters.
  std::uint8_t CodeByte(int index) const;
  void SetCodeByte(int index, std::uint8_t value);
};
static_assert(sizeof(TArticleEntry) == 46, "an entry is 46 bytes, as ArticleSize counts it");

struct TArticle {
  CheckedArray<std::uint8_t, 1, 3> HeaderCodes;
  std::uint8_t EntryCount = 0;
  CheckedArray<TArticleEntry, 1, kMaxArticleEntries> Entries;
};

// The bytes an article of its EntryCount occupies: 4 + 46 x EntryCount.
std::uint16_t ArticleSize(const TArticle& article);

// Allocates an article with room for n entries (0..9); false, and a null
// variable, when memory is short.
bool AllocArticle(std::unique_ptr<TArticle>& article, int n);

// The list that feeds PackHeadRecord. The first node's entry 1 gives the head
// code block; a node of Kind 1 opens a further entry group (its article is the
// group article), any other Kind adds a member article to the current group.
struct TArticleNode {
  std::unique_ptr<TArticle> Article;
  std::unique_ptr<TArticleNode> Next;
  std::uint8_t Kind = 0;
};

struct TArticleList {
  TArticleList() = default;
  TArticleList(const TArticleList&) = delete;
  TArticleList& operator=(const TArticleList&) = delete;
  // Unlinks the nodes one by one, so a long list does not recurse deeply.
  ~TArticleList();

  std::unique_ptr<TArticleNode> First;
  // Bookkeeping that MakeArticleList fills (1, 0, the caller's value, 255)
  // and nothing reads.
  std::uint8_t Bookkeeping1 = 0;
  std::uint8_t Bookkeeping2 = 0;
  std::uint32_t Bookkeeping3 = 0;
  std::uint8_t Bookkeeping4 = 0;
};

// A one-node list whose article holds the source's header codes and its first
// entry; false when an allocation fails (the list is then left empty).
bool MakeArticleList(const TArticle& source, TArticleList& list, std::uint32_t value);
// Appends a node with a copy of the article; false when memory is short.
bool AppendArticleNode(TArticleList& list, const TArticle& article, std::uint8_t kind);

// Code blocks. Each returns the position after what it wrote or read.
std::size_t CodeBlockSize(const TArticleEntry& entry);
std::size_t PackCodes(std::span<const TArticleEntry> entries, std::span<std::uint8_t> out, std::size_t pos);
std::size_t PackHeadCodes(const TArticle& article, std::span<std::uint8_t> out, std::size_t pos);
std::size_t UnpackCodes(std::span<const std::uint8_t> in, std::size_t pos, std::span<TArticleEntry> entries);
std::size_t UnpackHeadCodes(TArticleEntry& entry, std::span<const std::uint8_t> in, std::size_t pos);

// The alphabet slot the packer uses for a side flag: members one slot, group
// articles the other, swapped when the flag is 0. The unpacker's slot depends
// on whether Kind is below 2, exclusive-or the dictionary side. Both slots of
// each pair hold kCodeAlphabet, so every choice codes alike.
int PackerAlphabetSlot(bool group_article, std::uint8_t side);
int UnpackerAlphabetSlot(std::uint8_t kind, std::uint8_t side);

// Packed articles. A text may hold any byte: a blank, whose own half-byte is
// the end mark, is written in the four-half-byte form so the article stays
// readable; an empty text is its end mark alone. Packing an article with an
// EntryCount outside 1..8 or a Kind above 3 is a RangeError.
std::size_t PackedArticleSize(const TArticle& article);
std::size_t PackArticle(int slot, std::uint8_t kind, const TArticle& article, std::span<std::uint8_t> out,
                        std::size_t pos);
// Unpacks into entries first_entry.. of the article; EntryCount becomes the
// packed count (NextEntryGroup puts the head entry in front and adds one).
// Texts longer than 29 characters are cut, reading stays in step.
std::size_t UnpackArticle(std::uint8_t side, TArticle& article, std::span<const std::uint8_t> in, std::size_t pos,
                          int first_entry = 1);
// Header code h (1..3) of the packed article at pos, read without unpacking
// the article; a position past the end is the same error UnpackArticle gives.
std::uint8_t PackedArticleHeaderCode(std::span<const std::uint8_t> in, std::size_t pos, int h);
// The Kind bits of a packed article's flag byte.
constexpr std::uint8_t PackedArticleKind(std::uint8_t flag) { return static_cast<std::uint8_t>((flag >> 3) & 3); }

// Records in a buffer (the WorkBlock): the i16 length word counts the bytes
// after it.
std::int16_t RecordLengthWord(std::span<const std::uint8_t> buffer);
// Writes the length word (key length + 2), head-record count 0 and the key.
void StartDictionaryRecord(std::span<std::uint8_t> buffer, std::string_view key);
// Appends one head record built from the list and updates the record's
// length word and head-record count. Nodes are added while the record stays
// below kRecordPackLimit, the article fits the buffer and the group counts
// fit their bytes; the rest are not stored. A list without nodes adds nothing.
void PackHeadRecord(std::span<std::uint8_t> buffer, const TArticleList& list, std::uint8_t side);

}  // namespace zr
