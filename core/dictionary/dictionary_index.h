// The dictionary index: a B-tree of 2048-byte pages that maps each key (the
// headword of a data-file record) and the record's address to that record.
//
// File layout, little-endian: page n starts at byte n x 2048. Page 0 is the
// file header, of which only the root words are used (tree k's root page
// number is the u16 at byte 6 + 2k; 0xFFFF = no root). Every other page:
//   0      the value 5: the header reads as a pseudo-entry of length 5
//   1-2    unused
//   3-4    u16 used size, header included (6..2048)
//   5      level flag: 0 leaf, else interior
//   6..    entries: length n (4 + suffix length); three value bytes (leaf:
//          the 24-bit record address; interior: the u16 child page and a
//          byte that only takes part in comparisons); prefix count p (the
//          characters shared with the previous entry's key in the page, 0 for
//          the first); the suffix. The full key is the first p characters of
//          the previous full key followed by the suffix.
// Entries are sorted by key (unsigned bytes, a prefix first), then by their
// 24-bit value. An interior page leads to the child of the last entry not
// greater than the word, or of its first entry when the word is smaller than
// all.
//
// The word analysers never ask for one key: they ask for every key that
// begins a word (walking finds walk and walking), and they look for them in
// the one leaf the word descends to. The builder therefore never places a
// leaf boundary between a key and later keys that it begins.
//
// An index is read into memory whole when it is opened, so searching touches
// no file. Whatever the file holds is checked as it is read: a page that
// cannot be read or does not make sense aborts the operation with code 100
// (a page that cannot be written: 101), and a search that is aborted finds
// nothing; it never reads outside the page.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/checked_array.h"
#include "core/base/large_pages.h"
#include "core/dictionary/article_coding.h"
#include "core/dictionary/dictionary_file.h"
#include "core/dictionary/mapped_view.h"
#include "core/base/short_string.h"
#include "core/text/streams.h"

namespace zr {

inline constexpr std::size_t kIndexPageSize = 2048;
// Room for a page that has grown past 2048 bytes before it is split.
inline constexpr std::size_t kInsertPageSize = 4096;
inline constexpr std::uint16_t kIndexFirstEntry = 6;
inline constexpr std::uint16_t kNoRootPage = 0xFFFF;
// Greater than every record address: a search descends past all entries of
// a key equal to the word.
inline constexpr std::uint32_t kSearchAddress = 0xFFFFFF;
inline constexpr int kMaxPathDepth = 16;
// Hits are counted in a byte; the analysers give room for 41.
inline constexpr std::size_t kMaxIndexHits = 255;

// The abort codes of the page I/O.
inline constexpr std::uint16_t kIndexReadAbort = 100;
inline constexpr std::uint16_t kIndexWriteAbort = 101;

// Results of OpenDictionaryIndex.
inline constexpr std::int16_t kIndexOpen = 0;
inline constexpr std::int16_t kIndexNotOpened = 2;
inline constexpr std::int16_t kIndexNotLocked = 3;

// A page that cannot be read or written, or that breaks the page layout (a
// corrupt index): the operation goes no further.
class IndexAbort : public std::runtime_error {
 public:
  IndexAbort(std::uint16_t code, const char* what) : std::runtime_error(what), Code(code) {}
  std::uint16_t Code;
};

struct TIndexTree {
  TStream* Stream = nullptr;  // the pages are read from it
  std::uint16_t RootWordPosition = 6;
  std::uint16_t RootPage = kNoRootPage;
  std::int32_t LockCount = 0;
};

struct TPathStep {
  std::uint16_t Page = 0;
  std::uint16_t Position = 0;
};

// The interior pages passed on the way down, with the entry taken in each.
struct TPagePath {
  CheckedArray<TPathStep, 1, kMaxPathDepth> Steps;
  std::uint8_t Depth = 0;
};

struct TPageCacheSlot {
  std::uint16_t Page = 0;
  TStream* Stream = nullptr;  // null: the slot is free
  std::array<std::uint8_t, kIndexPageSize> Buffer{};
  std::uint16_t Weight = 0;
  std::uint8_t Dirty = 0;
};

// A cache of index pages. The process's cache has no slots (SlotCount 0), so
// every page read goes to the index stream and every write to the file at
// once; the slots serve a caller that sets a count.
struct TPageCache {
  static constexpr std::uint16_t kSlots = 6;
  std::uint16_t SlotCount = 0;
  std::array<TPageCacheSlot, kSlots> Slots{};
};

// Hashes a word as its text, so that a word is looked up in the stem cache
// without being copied into a string first.
// The hits of each word looked up, in one flat table: the lookup of a word
// touches one slot (or a few next to it) and one run of the pool, where a
// node-based map chased a bucket, a node, the key's text and the hits'
// vector, each a cache miss of its own on a table of thousands of words.
// Open addressing with linear probing, at most half full; the slot keeps
// part of the word's hash, so that a probe seldom reads the pool.
class TStemCache {
 public:
  // The longest word and the most hits a word keeps.
  static constexpr std::size_t kMaxWord = 255;
  static constexpr std::size_t kMaxHits = kMaxIndexHits;

  // The hits stored for word (count of them in count), or nullptr.
  const std::uint32_t* Find(std::string_view word, std::size_t& count) const;
  // Stores word's hits; a word already stored keeps its first hits. A word
  // or a hit list longer than the limits above is not stored.
  void Insert(std::string_view word, std::span<const std::uint32_t> hits);
  std::size_t Size() const { return Used; }
  // Forgets every word; the table keeps its size.
  void Clear();

 private:
  struct Slot {
    std::uint32_t Tag = 0;  // 0: empty
    std::uint32_t At = 0;   // the word's run in Pool: its hits, then its text
    std::uint8_t Length = 0;
    std::uint8_t Hits = 0;
  };
  static std::uint64_t HashOf(std::string_view word);
  static std::uint32_t TagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32) | 1u; }
  std::string_view WordAt(const Slot& slot) const {
    return {reinterpret_cast<const char*>(Pool.data() + slot.At + slot.Hits), slot.Length};
  }
  void Place(const Slot& slot, std::uint64_t hash);
  void Grow();

  // The tables come from large pages once they are large (their pages are
  // all written: the slots when the table grows, the pool as it fills).
  std::vector<Slot, LargePageAllocator<Slot>> Slots;  // a power of two in size, or empty
  std::vector<std::uint32_t, LargePageAllocator<std::uint32_t>> Pool;
  std::size_t Used = 0;
};

// The articles the walk decoded, in one flat table keyed by where the
// article lies (the record's address, the side, the position in the record):
// a slot holds what the decoder gave besides the entries (header codes,
// entry count, the position after the article) and where its entries begin
// in one pool, so that a lookup touches one slot (or a few next to it) and
// one run of the pool, where a node-based map chased a bucket, a node and
// the entries' own vector. Open addressing with linear probing, at most
// half full.
class TArticleCache {
 public:
  struct Article {
    std::uint64_t Key = 0;
    std::uint32_t End = 0;  // the position after the article
    std::uint32_t At = 0;   // its first entry in the pool
    CheckedArray<std::uint8_t, 1, 3> HeaderCodes;
    std::uint8_t Count = 0;  // 0: the slot is empty
  };

  // The key of the article at position pos of the record at address, read
  // for side.
  static std::uint64_t KeyOf(std::uint32_t address, std::uint8_t side, std::size_t pos) {
    return (std::uint64_t{address} << 32) | (std::uint64_t{side} << 24) | (pos & 0xFFFFFF);
  }
  // The article stored under key, or nullptr.
  const Article* Find(std::uint64_t key) const;
  // Its entries, Count of them (valid until the next Insert or Clear).
  const TArticleEntry* EntriesOf(const Article& article) const { return Pool.data() + article.At; }
  // Stores the decoded article under key: its header codes, its EntryCount
  // entries from first_entry on, and end. A key already stored keeps its
  // first article; an article of no entry, or of more than fit in an
  // article, or an end past 32 bits, is not stored.
  void Insert(std::uint64_t key, const TArticle& article, int first_entry, std::size_t end);
  std::size_t Size() const { return Used; }
  // Forgets every article; the table keeps its size.
  void Clear();

 private:
  static std::uint64_t SlotOf(std::uint64_t key);
  void Place(const Article& article);
  void Grow();

  std::vector<Article, LargePageAllocator<Article>> Slots;  // a power of two in size, or empty
  std::vector<TArticleEntry, LargePageAllocator<TArticleEntry>> Pool;
  std::size_t Used = 0;
};

// One dictionary of the dictionary set.
struct TDictionaryHandle {
  TIndexTree Tree;
  DictionaryFile DataFile;
  // The data file as it was when it was opened; empty when it could not be
  // mapped.
  MappedView DataView;
  // A view of the ".NDI" file; a memory copy of it when no view could be
  // made, or the file itself when no copy could be made either.
  std::unique_ptr<TStream> IndexStream;
  // What lookups found before, kept while the dictionary is open (its
  // files, served from views, do not change under it): the hits of each
  // word looked up (at most kStemCacheWords words; then the cache starts
  // again), and one bit per byte of the data view for each record found
  // whole (RecordChecked).
  TStemCache StemCache;
  std::vector<std::uint64_t> RecordChecked;
  // The articles the walk decoded from records of the data view, by the
  // record's address, the article's position in it and the side (at most
  // kArticleCacheEntries; then the cache starts again). Kept only for a
  // dictionary whose index is served from a view too: nothing writes to it.
  TArticleCache ArticleCache;
};

inline constexpr std::size_t kStemCacheWords = 16384;
inline constexpr std::size_t kArticleCacheEntries = 8192;

// Empties the handle's lookup caches.
void ClearLookupCaches(TDictionaryHandle& handle);

struct IndexGlobals {
  // The page SearchIndex works on (2048 bytes), and the user dictionary's
  // insert page (4096 bytes); AllocIndexPageBuffers allocates them once.
  std::unique_ptr<std::uint8_t[]> IndexPageBuffer;
  std::unique_ptr<std::uint8_t[]> InsertPageBuffer;
  // The entry before the one FindInPage last returned (0, the header's
  // position, when that one was the first).
  std::uint16_t PreviousEntryPosition = 0;
  TPageCache PageCache;
  // The abort code (100 or 101) of the last search that was aborted, 0 when
  // the last search was not.
  std::uint16_t LastAbortCode = 0;
};
extern IndexGlobals IndexLayer;

// InitContext's stored argument: 0 = lock each index file while it is copied
// into memory. The context sets it after its dictionaries are open, so it
// governs the next context.
extern std::uint8_t SkipIndexLock;

// Allocates both page buffers unless they exist; false when memory is short.
bool AllocIndexPageBuffers();
std::span<std::uint8_t> IndexPageBuffer();
std::span<std::uint8_t> InsertPageBuffer();

// base + direction letters + ".NDI".
std::string IndexFileName(std::string_view base, std::uint8_t direction);

// Sets the tree up over the stream for tree k: reads its root word. False
// when the root word cannot be read.
bool InitIndexTree(TIndexTree& tree, TStream* stream, int k = 0);

// Opens the ".NDI" file (mode 320) and maps it (copies it into memory when it
// cannot be mapped), locking it meanwhile unless SkipIndexLock is set. 0 = open; 2 = the file
// cannot be opened, read or copied, or holds no root word; 3 = it cannot be
// locked. When no memory copy can be had, pages are read from the file,
// which stays locked (when locking) until the dictionary is closed.
std::int16_t OpenDictionaryIndex(TDictionaryHandle& handle, std::string_view base, std::uint8_t direction);
// Opens (and maps) the data file and the index: the data file's code (1, 2
// or 5) when it fails, else 0 or the index result negated (-2, -3). On
// failure every file this call opened is closed again.
std::int16_t OpenDictionary(TDictionaryHandle& handle, std::string_view base, std::uint8_t direction);
// ReadDictionaryRecord on the handle's data file: from its view, or from the
// file for a record the view does not hold whole.
bool ReadHandleRecord(TDictionaryHandle& handle, std::int32_t address, std::span<std::uint8_t> buffer);
void ReleaseIndexLock(TIndexTree& tree);
void CloseDictionaryIndex(TDictionaryHandle& handle);
void CloseDictionary(TDictionaryHandle& handle);

// A hit: bits 0-23 the record address, bits 24-31 the key's length.
constexpr std::uint32_t MakeIndexHit(std::uint32_t address, std::size_t length) {
  return (address & 0xFFFFFF) | (static_cast<std::uint32_t>(length & 0xFF) << 24);
}
constexpr std::uint32_t HitAddress(std::uint32_t hit) { return hit & 0xFFFFFF; }
constexpr std::size_t HitLength(std::uint32_t hit) { return hit >> 24; }

// Every key of the word's leaf that equals the word or begins it, longest
// first (equal keys: the higher address first). Returns the number stored in
// results; when more keys begin the word than results holds (or than 255),
// the longest are kept. An empty word, a tree without a root or an aborted
// search finds nothing (an abort leaves its code in LastAbortCode).
std::uint16_t SearchIndex(TIndexTree& tree, std::string_view word, std::span<std::uint32_t> results);

// Walks from the root to the leaf for (key, address), pushing one (page,
// entry position) pair per interior page; leaves the leaf in the page buffer
// and its number in page_number. Throws IndexAbort.
void DescendToLeaf(TIndexTree& tree, std::span<std::uint8_t> page, std::uint32_t address, TPagePath& path,
                   std::uint16_t& page_number, std::string_view key);
// The position of the first entry greater than (key, address), or the used
// size when there is none; true when an entry equal to (key, address) was met
// (the position is then that entry's). Sets PreviousEntryPosition.
bool FindInPage(std::uint16_t& position, std::span<const std::uint8_t> page, std::string_view key,
                std::uint32_t address);

// Page primitives. The readers check the entries against the used size and
// throw IndexAbort (code 100) for a page that breaks the layout.
std::uint16_t PageUsedSize(std::span<const std::uint8_t> page);
void SetPageUsedSize(std::span<std::uint8_t> page, std::uint16_t size);
constexpr std::uint16_t FirstEntry() { return kIndexFirstEntry; }
std::uint16_t NextEntryPosition(std::span<const std::uint8_t> page, std::uint16_t position);
std::uint32_t EntryAddress(std::span<const std::uint8_t> page, std::uint16_t position);
std::uint16_t EntryChild(std::span<const std::uint8_t> page, std::uint16_t position);
// The full key of the last entry that starts before the position.
Str255 ExpandEntryKey(std::span<const std::uint8_t> page, std::uint16_t position);
// The full key and the address of the entry at the position.
void ReadIndexEntry(std::span<const std::uint8_t> page, std::uint16_t position, Str255& key, std::uint32_t& address);

// Page I/O. Pages are always read and written whole (2048 bytes): a write
// puts the used part and zeros after it, so a page appended at the end of
// the file can be read back like any other.
void ReadIndexPage(TStream& stream, std::span<std::uint8_t> buffer, std::uint16_t page);
void WriteIndexPage(TStream& stream, std::span<const std::uint8_t> buffer, std::uint16_t page, std::uint16_t size);
void GetPageCached(TStream& stream, std::span<std::uint8_t> buffer, std::uint16_t page, std::uint8_t depth);
void PutPageCached(TStream& stream, std::span<const std::uint8_t> buffer, std::uint16_t page, std::uint8_t depth = 0);
// Writes the dirty slots of the stream back and frees its slots.
void FlushPageCache(TStream& stream);
void GetIndexPage(TIndexTree& tree, std::span<std::uint8_t> buffer, std::uint16_t page, std::uint8_t depth);

// Path primitives. PushPath throws IndexAbort past 16 levels (a deeper tree
// is an error of the index file); PopPath returns false on an empty path.
void ClearPath(TPagePath& path);
void PushPath(TPagePath& path, std::uint16_t page, std::uint16_t position);
bool PopPath(TPagePath& path, std::uint16_t& page, std::uint16_t& position);

// Tests the entry at the position of InsertPageBuffer: mode 0, its key
// equals the key; mode 1, its key is longer than the key and begins with it.
bool EntryStartsWith(int mode, std::string_view key, std::uint16_t position);
// Pops the path until a page has an entry after the popped position; if that
// entry passes EntryStartsWith, walks down its leftmost branch to a leaf in
// InsertPageBuffer (pushing the path), sets page_number and returns true.
bool NextLeafWithPrefix(TIndexTree& tree, std::uint16_t& page_number, TPagePath& path, int mode, std::string_view key);

}  // namespace zr
