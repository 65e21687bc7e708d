#include "core/dictionary/dictionary_index.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <limits>
#include <new>
#include <thread>
#include <typeinfo>

#include "core/dictionary/mapped_view.h"
#include "core/text/streams_memory.h"
#include "platform/file_sets.h"
#include "platform/files.h"
#include "platform/memory.h"

namespace zr {

IndexGlobals IndexLayer;
std::uint8_t SkipIndexLock = 0;

namespace {

using Page = std::span<const std::uint8_t>;

[[noreturn]] void CorruptPage(const char* what) { throw IndexAbort(kIndexReadAbort, what); }

std::uint16_t U16(Page page, std::size_t at) { return static_cast<std::uint16_t>(page[at] | (page[at + 1] << 8)); }

// The used size, checked against the page buffer and the header.
std::uint16_t CheckedUsedSize(Page page) {
  if (page.size() < kIndexFirstEntry) CorruptPage("index page buffer too small");
  const std::uint16_t used = U16(page, 3);
  if (used < kIndexFirstEntry || used > page.size()) CorruptPage("index page used size out of range");
  return used;
}

// One entry as it lies in the page.
struct EntryView {
  std::uint16_t position = 0;
  std::uint16_t next = 0;
  std::uint8_t prefix = 0;
  std::string_view suffix;
};

EntryView ViewEntry(Page page, std::uint16_t position, std::uint16_t used) {
  if (position + 1u > used) CorruptPage("index entry outside the used size");
  const std::uint8_t n = page[position];
  if (n < 4 || position + 1u + n > used) CorruptPage("index entry length breaks the page");
  EntryView e;
  e.position = position;
  e.next = static_cast<std::uint16_t>(position + 1 + n);
  e.prefix = page[position + 4];
  e.suffix = std::string_view(reinterpret_cast<const char*>(page.data() + position + 5), n - 4u);
  return e;
}

// A full key rebuilt entry by entry: the first p characters of the previous
// key, then the suffix.
class KeyBuilder {
 public:
  void Apply(const EntryView& e) {
    if (e.prefix > length_) CorruptPage("index prefix count longer than the previous key");
    if (e.prefix + e.suffix.size() > sizeof(chars_)) CorruptPage("index key longer than 255 characters");
    std::memcpy(chars_ + e.prefix, e.suffix.data(), e.suffix.size());
    length_ = e.prefix + e.suffix.size();
  }
  std::string_view view() const { return std::string_view(chars_, length_); }

 private:
  char chars_[255] = {};
  std::size_t length_ = 0;
};

int CompareKeys(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<std::uint8_t>(a[i]);
    const auto cb = static_cast<std::uint8_t>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Every key of the leaf that equals the word or begins it, shortest first.
// m counts the leading characters of the word matched so far; an entry that
// shares more than m characters with its predecessor continues a key known
// not to match, one that shares fewer sorts after the word.
std::size_t CollectPrefixKeys(Page page, std::string_view word, std::span<std::uint32_t> hits) {
  const std::uint16_t used = CheckedUsedSize(page);
  std::size_t count = 0;
  std::size_t m = 0;
  std::size_t previous_length = 0;
  for (std::uint16_t pos = kIndexFirstEntry; pos < used;) {
    const EntryView e = ViewEntry(page, pos, used);
    pos = e.next;
    if (e.prefix > previous_length) CorruptPage("index prefix count longer than the previous key");
    previous_length = e.prefix + e.suffix.size();
    if (e.prefix > m) continue;
    if (e.prefix < m) break;
    const std::size_t rest = word.size() - m;
    const std::size_t n = std::min(e.suffix.size(), rest);
    std::size_t i = 0;
    while (i < n && e.suffix[i] == word[m + i]) ++i;
    if (i < n) {
      if (static_cast<std::uint8_t>(e.suffix[i]) > static_cast<std::uint8_t>(word[m + i])) break;
      m += i;
      continue;
    }
    if (e.suffix.size() > rest) break;  // the key is longer than the word
    m += e.suffix.size();
    if (count < hits.size()) hits[count++] = MakeIndexHit(EntryAddress(page, e.position), m);
  }
  return count;
}

TPageCacheSlot* FindSlot(TPageCache& cache, const TStream& stream, std::uint16_t page) {
  for (std::uint16_t i = 0; i < cache.SlotCount && i < TPageCache::kSlots; ++i) {
    TPageCacheSlot& slot = cache.Slots[i];
    if (slot.Stream == &stream && slot.Page == page) return &slot;
  }
  return nullptr;
}

// The slot with the smallest use weight (the first on ties), written back
// first when it is dirty.
TPageCacheSlot& ClaimSlot(TPageCache& cache, TStream& stream, std::uint16_t page) {
  const std::uint16_t count = std::min<std::uint16_t>(cache.SlotCount, TPageCache::kSlots);
  TPageCacheSlot* best = &cache.Slots[0];
  for (std::uint16_t i = 1; i < count; ++i) {
    if (cache.Slots[i].Weight < best->Weight) best = &cache.Slots[i];
  }
  if (best->Stream != nullptr && best->Dirty != 0) {
    WriteIndexPage(*best->Stream, best->Buffer, best->Page, PageUsedSize(best->Buffer));
  }
  best->Stream = &stream;
  best->Page = page;
  best->Weight = 0;
  best->Dirty = 0;
  return *best;
}

void Touch(TPageCacheSlot& slot, std::uint8_t depth) {
  if (depth <= 8) slot.Weight = static_cast<std::uint16_t>(slot.Weight + (1u << (8 - depth)));
}

}  // namespace

bool AllocIndexPageBuffers() {
  if (!IndexLayer.IndexPageBuffer) IndexLayer.IndexPageBuffer.reset(new (std::nothrow) std::uint8_t[kIndexPageSize]());
  if (!IndexLayer.InsertPageBuffer) {
    IndexLayer.InsertPageBuffer.reset(new (std::nothrow) std::uint8_t[kInsertPageSize]());
  }
  return IndexLayer.IndexPageBuffer && IndexLayer.InsertPageBuffer;
}

std::span<std::uint8_t> IndexPageBuffer() {
  if (!IndexLayer.IndexPageBuffer) return {};
  return {IndexLayer.IndexPageBuffer.get(), kIndexPageSize};
}

std::span<std::uint8_t> InsertPageBuffer() {
  if (!IndexLayer.InsertPageBuffer) return {};
  return {IndexLayer.InsertPageBuffer.get(), kInsertPageSize};
}

std::string IndexFileName(std::string_view base, std::uint8_t direction) {
  std::string name(base);
  name += DirectionLetters(direction);
  name += ".NDI";
  return name;
}

bool InitIndexTree(TIndexTree& tree, TStream* stream, int k) {
  tree = TIndexTree{};
  // The root words lie in page 0.
  if (stream == nullptr || k < 0 || 6 + 2 * static_cast<std::size_t>(k) + 2 > kIndexPageSize) return false;
  tree.Stream = stream;
  tree.RootWordPosition = static_cast<std::uint16_t>(6 + 2 * k);
  std::uint8_t word[2] = {0, 0};
  stream->Reset();
  stream->Seek(tree.RootWordPosition);
  stream->Read(word, 2);
  if (stream->Status != StreamOk) {
    stream->Reset();
    tree.Stream = nullptr;
    return false;
  }
  tree.RootPage = static_cast<std::uint16_t>(word[0] | (word[1] << 8));
  return true;
}

namespace {

// Another process opening the same dictionary holds the index's lock only
// while it copies the index, a matter of milliseconds: wait for it (up to
// about a second) rather than fail a translation that merely started at the
// same moment.
bool LockForCopy(TFileStream& file) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (file.Lock()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace

std::int16_t OpenDictionaryIndex(TDictionaryHandle& handle, std::string_view base, std::uint8_t direction) {
  handle.Tree = TIndexTree{};
  handle.IndexStream.reset();
  std::unique_ptr<TFileStream> file(new (std::nothrow)
                                        TFileStream(IndexFileName(base, direction), kDictionaryOpenMode));
  if (!file || file->Status != StreamOk) return kIndexNotOpened;
  const bool locking = SkipIndexLock == 0;
  if (locking && !LockForCopy(*file)) return kIndexNotLocked;

  // The index is served from a view of the file: mapping it costs the same
  // whatever its size. Without a view it is copied into memory, and without
  // the memory for that its pages are read from the file.
  MappedView view;
  if (view.Map(*file)) {
    std::unique_ptr<TViewStream> mapped(new (std::nothrow) TViewStream(std::move(view)));
    if (mapped) {
      if (locking) file->Unlock();
      file.reset();
      handle.IndexStream = std::move(mapped);
    }
  }
  if (!handle.IndexStream) {
    const std::int32_t size = file->GetSize();
    std::unique_ptr<TGlobalMemoryStream> copy(new (std::nothrow) TGlobalMemoryStream(platform::GMEM_MOVEABLE, size));
    if (copy && copy->Status == StreamOk) {
      file->Seek(0);
      copy->CopyFrom(*file, size);
      if (file->Status != StreamOk || copy->Status != StreamOk) {
        file->Reset();
        if (locking) file->Unlock();
        return kIndexNotOpened;
      }
      if (locking) file->Unlock();
      file.reset();
      handle.IndexStream = std::move(copy);
    } else {
      // No memory for the copy: the pages are read from the file, which stays
      // locked until the dictionary is closed.
      copy.reset();
      handle.IndexStream = std::move(file);
    }
  }
  bool sound = InitIndexTree(handle.Tree, handle.IndexStream.get(), 0);
  if (sound) {
    // A file that is no index (damaged, cut short, the data file under the
    // index's name) is refused here, not read as one in which no word is
    // ever found: whole pages, a root page inside the file, a path from the
    // root down to a leaf.
    const std::int32_t indexSize = handle.IndexStream->GetSize();
    const std::uint16_t root = handle.Tree.RootPage;
    sound = indexSize > 0 && indexSize % static_cast<std::int32_t>(kIndexPageSize) == 0 &&
            (root == kNoRootPage ||
             (static_cast<std::int32_t>(root) + 1) * static_cast<std::int32_t>(kIndexPageSize) <= indexSize);
    if (sound && root != kNoRootPage) {
      std::array<std::uint32_t, 4> hits{};
      SearchIndex(handle.Tree, "a", hits);
      sound = IndexLayer.LastAbortCode == 0;
    }
  }
  if (!sound) {
    if (locking) handle.IndexStream->Unlock();
    handle.IndexStream.reset();
    handle.Tree = TIndexTree{};
    return kIndexNotOpened;
  }
  if (locking) handle.Tree.LockCount = 1;
  return kIndexOpen;
}

std::int16_t OpenDictionary(TDictionaryHandle& handle, std::string_view base, std::uint8_t direction) {
  // The dictionary editor replaces a data file and its index as one set
  // under the folder's writing lock: opening both under its reading lock
  // never pairs a data file with another version's index (each stays open
  // on the version it found).
  const platform::FolderLock pair(platform::ToNativePath(DictionaryFileName(base, direction)),
                                  platform::FolderLock::kReading);
  handle.DataView.Reset();
  ClearLookupCaches(handle);
  const std::uint16_t data = OpenDictionaryFile(handle.DataFile, base, direction, kDictionaryOpenMode);
  if (data != kDictionaryFileOpen) return static_cast<std::int16_t>(data);
  // Without a view (an empty file, no address space) records are read from
  // the file.
  handle.DataView.Map(*handle.DataFile);
  const std::int16_t index = OpenDictionaryIndex(handle, base, direction);
  if (index != kIndexOpen) {
    CloseDictionaryFile(handle.DataFile);
    handle.DataView.Reset();
    return static_cast<std::int16_t>(-index);
  }
  return 0;
}

bool ReadHandleRecord(TDictionaryHandle& handle, std::int32_t address, std::span<std::uint8_t> buffer) {
  const std::span<const std::uint8_t> view = handle.DataView.Bytes();
  if (address >= 0 && static_cast<std::size_t>(address) + 2 <= view.size()) {
    const auto at = static_cast<std::size_t>(address);
    const auto word = static_cast<std::int16_t>(view[at] | (view[at + 1] << 8));
    const std::size_t length = static_cast<std::size_t>(word < 0 ? -static_cast<std::int32_t>(word) : word);
    if (at + 2 + length <= view.size()) return ReadDictionaryRecord(view, address, buffer);
  }
  // Past the view: a record added after the file was mapped, or none.
  return ReadDictionaryRecord(handle.DataFile, address, buffer);
}

void ReleaseIndexLock(TIndexTree& tree) {
  if (tree.LockCount <= 0) return;
  if (--tree.LockCount == 0 && tree.Stream != nullptr) tree.Stream->Unlock();
}

void CloseDictionaryIndex(TDictionaryHandle& handle) {
  ReleaseIndexLock(handle.Tree);
  if (handle.IndexStream) {
    try {
      FlushPageCache(*handle.IndexStream);
    } catch (const IndexAbort&) {
      // The index is being closed; a page that cannot be written back is
      // lost with it, and the close itself must go on.
    }
  }
  handle.IndexStream.reset();
  handle.Tree = TIndexTree{};
}

std::uint64_t TStemCache::HashOf(std::string_view word) {
  // Eight bytes at a time, then the rest, each folded in with a multiply;
  // a final mix spreads every byte over the whole value: the slot comes
  // from the low bits, the tag from the high ones.
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  const char* p = word.data();
  std::size_t left = word.size();
  std::uint64_t h = 0xcbf29ce484222325ull ^ left;
  for (; left >= 8; left -= 8, p += 8) {
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, p, 8);
    h = (h ^ chunk) * kMultiplier;
    h ^= h >> 29;
  }
  if (left != 0) {
    std::uint64_t chunk = 0;
    for (std::size_t i = 0; i < left; ++i) chunk |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    h = (h ^ chunk) * kMultiplier;
  }
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h;
}

const std::uint32_t* TStemCache::Find(std::string_view word, std::size_t& count) const {
  if (Slots.empty() || word.size() > kMaxWord) return nullptr;
  const std::uint64_t hash = HashOf(word);
  const std::uint32_t tag = TagOf(hash);
  const std::size_t mask = Slots.size() - 1;
  // At most half the slots are used: an empty one ends every probe.
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = Slots[i];
    if (slot.Tag == 0) return nullptr;
    if (slot.Tag == tag && slot.Length == word.size() && WordAt(slot) == word) {
      count = slot.Hits;
      return Pool.data() + slot.At;
    }
  }
}

namespace {

// Doubles an open-addressing table of the lookup caches (256 slots when it
// has none yet) and places its used slots again.
template <typename Table, typename Used, typename PlaceAgain>
void GrowTable(Table& slots, Used used, PlaceAgain place) {
  using Slot = typename Table::value_type;
  Table old = std::move(slots);
  slots.assign(old.empty() ? 256 : old.size() * 2, Slot{});
  for (const Slot& slot : old) {
    if (used(slot)) place(slot);
  }
}

// Room in a lookup cache's pool for `more` items. A pool starts small, on
// the heap: a short text stores a few hundred words and articles, and a
// pool in large pages would have the system clear a whole 2 MB for each
// (about a third of the start-up of a one-line text). Past that it takes
// room for the cache at its bound at once, in large pages, which only what
// is stored touches: the pool grows by one copy of its small start, not by
// copies of itself.
template <typename Pool>
void ReservePool(Pool& pool, std::size_t more, std::size_t bound) {
  if (pool.size() + more <= pool.capacity()) return;
  using Item = typename Pool::value_type;
  constexpr std::size_t kSmallItems = kLargeAllocationBytes / 4 / sizeof(Item);
  pool.reserve(pool.capacity() == 0 ? kSmallItems : std::max(bound, pool.capacity() * 2));
}

}  // namespace

void TStemCache::Place(const Slot& slot, std::uint64_t hash) {
  const std::size_t mask = Slots.size() - 1;
  std::size_t i = hash & mask;
  while (Slots[i].Tag != 0) i = (i + 1) & mask;
  Slots[i] = slot;
}

void TStemCache::Grow() {
  GrowTable(Slots, [](const Slot& slot) { return slot.Tag != 0; },
            [this](const Slot& slot) { Place(slot, HashOf(WordAt(slot))); });
}

void TStemCache::Insert(std::string_view word, std::span<const std::uint32_t> hits) {
  if (word.size() > kMaxWord || hits.size() > kMaxHits) return;
  std::size_t known = 0;
  if (Find(word, known) != nullptr) return;
  if ((Used + 1) * 2 > Slots.size()) Grow();
  ReservePool(Pool, hits.size() + (word.size() + 3) / 4, kStemCacheWords * 8);
  Slot slot;
  slot.At = static_cast<std::uint32_t>(Pool.size());
  slot.Length = static_cast<std::uint8_t>(word.size());
  slot.Hits = static_cast<std::uint8_t>(hits.size());
  const std::uint64_t hash = HashOf(word);
  slot.Tag = TagOf(hash);
  Pool.insert(Pool.end(), hits.begin(), hits.end());
  const std::size_t textAt = Pool.size();
  Pool.resize(textAt + (word.size() + 3) / 4, 0);
  if (!word.empty()) std::memcpy(Pool.data() + textAt, word.data(), word.size());
  Place(slot, hash);
  ++Used;
}

void TStemCache::Clear() {
  std::fill(Slots.begin(), Slots.end(), Slot{});
  Pool.clear();
  Used = 0;
}

std::uint64_t TArticleCache::SlotOf(std::uint64_t key) {
  // The record and side, mixed, pick where the record's articles go; the
  // position moves each article on from there, so that the articles of one
  // record, which one walk reads one after the other, share cache lines.
  std::uint64_t record = key >> 24;
  record ^= record >> 33;
  record *= 0xff51afd7ed558ccdull;
  record ^= record >> 33;
  record *= 0xc4ceb9fe1a85ec53ull;
  record ^= record >> 33;
  return record + ((key & 0xFFFFFF) >> 3);
}

const TArticleCache::Article* TArticleCache::Find(std::uint64_t key) const {
  if (Slots.empty()) return nullptr;
  const std::size_t mask = Slots.size() - 1;
  // At most half the slots are used: an empty one ends every probe.
  for (std::size_t i = SlotOf(key) & mask;; i = (i + 1) & mask) {
    const Article& slot = Slots[i];
    if (slot.Count == 0) return nullptr;
    if (slot.Key == key) return &slot;
  }
}

void TArticleCache::Place(const Article& article) {
  const std::size_t mask = Slots.size() - 1;
  std::size_t i = SlotOf(article.Key) & mask;
  while (Slots[i].Count != 0) i = (i + 1) & mask;
  Slots[i] = article;
}

void TArticleCache::Grow() {
  GrowTable(Slots, [](const Article& slot) { return slot.Count != 0; }, [this](const Article& slot) { Place(slot); });
}

void TArticleCache::Insert(std::uint64_t key, const TArticle& article, int first_entry, std::size_t end) {
  const int count = article.EntryCount;
  if (count < 1 || first_entry < 1 || first_entry + count - 1 > kMaxArticleEntries) return;
  if (end > std::numeric_limits<std::uint32_t>::max()) return;
  if (Find(key) != nullptr) return;
  if ((Used + 1) * 2 > Slots.size()) Grow();
  ReservePool(Pool, static_cast<std::size_t>(count), kArticleCacheEntries * kMaxArticleEntries);
  Article stored;
  stored.Key = key;
  stored.End = static_cast<std::uint32_t>(end);
  stored.At = static_cast<std::uint32_t>(Pool.size());
  stored.HeaderCodes = article.HeaderCodes;
  stored.Count = static_cast<std::uint8_t>(count);
  for (int i = 0; i < count; ++i) Pool.push_back(article.Entries[first_entry + i]);
  Place(stored);
  ++Used;
}

void TArticleCache::Clear() {
  std::fill(Slots.begin(), Slots.end(), Article{});
  Pool.clear();
  Used = 0;
}

void ClearLookupCaches(TDictionaryHandle& handle) {
  handle.StemCache = {};
  handle.RecordChecked = {};
  handle.ArticleCache = {};
}

void CloseDictionary(TDictionaryHandle& handle) {
  CloseDictionaryFile(handle.DataFile);
  handle.DataView.Reset();
  ClearLookupCaches(handle);
  CloseDictionaryIndex(handle);
}

namespace {

// The page of an index served from a view, where it lies: a search reads
// it in place rather than copy it (as ReadIndexPage would) into the page
// buffer. The same checks: a page past the view cannot be read, and its
// used size must fit it.
Page PageInView(std::span<const std::uint8_t> bytes, std::uint16_t page) {
  const std::size_t at = std::size_t{page} * kIndexPageSize;
  if (at + kIndexPageSize > bytes.size()) throw IndexAbort(kIndexReadAbort, "index page cannot be read");
  const Page found = bytes.subspan(at, kIndexPageSize);
  CheckedUsedSize(found);
  return found;
}

// DescendToLeaf for a search, over the pages where they lie in the view:
// the same entries taken, the same depth allowed.
Page LeafInView(std::span<const std::uint8_t> bytes, std::uint16_t root, std::string_view key) {
  Page page = PageInView(bytes, root);
  int depth = 0;
  while (page[5] != 0) {
    std::uint16_t position = 0;
    const bool equal = FindInPage(position, page, key, kSearchAddress);
    if (!equal && position > kIndexFirstEntry) position = IndexLayer.PreviousEntryPosition;
    if (position >= CheckedUsedSize(page)) CorruptPage("interior index page without entries");
    if (depth >= kMaxPathDepth) CorruptPage("index tree deeper than 16 levels");
    ++depth;
    page = PageInView(bytes, EntryChild(page, position));
  }
  return page;
}

}  // namespace

std::uint16_t SearchIndex(TIndexTree& tree, std::string_view word, std::span<std::uint32_t> results) {
  IndexLayer.LastAbortCode = 0;
  if (word.empty() || results.empty() || tree.Stream == nullptr || tree.RootPage == kNoRootPage) return 0;
  // A hit counts the characters it covers in a byte.
  if (word.size() > 255) word = word.substr(0, 255);
  if (!AllocIndexPageBuffers()) return 0;
  // A leaf of 2048 bytes holds at most (2048 - 6) / 5 entries.
  // Only the first count entries are read: the table is not cleared.
  std::array<std::uint32_t, (kIndexPageSize - kIndexFirstEntry) / 5 + 1> found;
  std::size_t count = 0;
  try {
    const auto* view = typeid(*tree.Stream) == typeid(TViewStream) ? static_cast<const TViewStream*>(tree.Stream)
                                                                   : nullptr;
    if (view != nullptr && IndexLayer.PageCache.SlotCount == 0) {
      count = CollectPrefixKeys(LeafInView(view->Bytes(), tree.RootPage, word), word, found);
    } else {
      TPagePath path;
      std::uint16_t leaf = 0;
      const std::span<std::uint8_t> page = IndexPageBuffer();
      DescendToLeaf(tree, page, kSearchAddress, path, leaf, word);
      count = CollectPrefixKeys(page, word, found);
    }
  } catch (const IndexAbort& abort) {
    IndexLayer.LastAbortCode = abort.Code;
    return 0;
  }
  // The last hit found is the longest key; when the caller's table is too
  // small, the shortest keys are the ones left out.
  const std::size_t stored = std::min({count, results.size(), kMaxIndexHits});
  for (std::size_t i = 0; i < stored; ++i) results[i] = found[count - 1 - i];
  return static_cast<std::uint16_t>(stored);
}

void DescendToLeaf(TIndexTree& tree, std::span<std::uint8_t> page, std::uint32_t address, TPagePath& path,
                   std::uint16_t& page_number, std::string_view key) {
  ClearPath(path);
  if (tree.Stream == nullptr || tree.RootPage == kNoRootPage)
    throw IndexAbort(kIndexReadAbort, "index has no root page");
  std::uint16_t current = tree.RootPage;
  GetIndexPage(tree, page, current, 0);
  while (page[5] != 0) {
    std::uint16_t position = 0;
    const bool equal = FindInPage(position, page, key, address);
    if (!equal && position > kIndexFirstEntry) position = IndexLayer.PreviousEntryPosition;
    if (position >= CheckedUsedSize(page)) CorruptPage("interior index page without entries");
    PushPath(path, current, position);
    current = EntryChild(page, position);
    GetIndexPage(tree, page, current, path.Depth);
  }
  page_number = current;
}

bool FindInPage(std::uint16_t& position, std::span<const std::uint8_t> page, std::string_view key,
                std::uint32_t address) {
  const std::uint16_t used = CheckedUsedSize(page);
  std::uint16_t previous = 0;
  // The characters the current key shares with the one searched for. A key
  // that shares more of its front with the key before it than that one
  // shared with the searched key differs from it where that one did, and
  // the same way: it sorts before it too. Any other key shares its first
  // prefix-count characters with the searched key, so it is compared from
  // there on through its suffix alone, and no key is ever rebuilt.
  std::size_t shared = 0;
  std::size_t previous_length = 0;
  for (std::uint16_t pos = kIndexFirstEntry; pos < used;) {
    const EntryView e = ViewEntry(page, pos, used);
    if (e.prefix > previous_length) CorruptPage("index prefix count longer than the previous key");
    previous_length = e.prefix + e.suffix.size();
    if (previous_length > 255) CorruptPage("index key longer than 255 characters");
    int order = -1;
    if (e.prefix <= shared) {
      const std::string_view rest = key.substr(e.prefix);
      const std::size_t n = std::min(e.suffix.size(), rest.size());
      std::size_t i = 0;
      while (i < n && e.suffix[i] == rest[i]) ++i;
      shared = e.prefix + i;
      order = CompareKeys(e.suffix.substr(i), rest.substr(i));
    }
    if (order == 0) {
      const std::uint32_t value = EntryAddress(page, pos);
      order = value == address ? 0 : (value < address ? -1 : 1);
    }
    if (order >= 0) {
      position = pos;
      IndexLayer.PreviousEntryPosition = previous;
      return order == 0;
    }
    previous = pos;
    pos = e.next;
  }
  position = used;
  IndexLayer.PreviousEntryPosition = previous;
  return false;
}

std::uint16_t PageUsedSize(std::span<const std::uint8_t> page) {
  if (page.size() < kIndexFirstEntry) CorruptPage("index page buffer too small");
  return U16(page, 3);
}

void SetPageUsedSize(std::span<std::uint8_t> page, std::uint16_t size) {
  if (page.size() < kIndexFirstEntry) CorruptPage("index page buffer too small");
  page[3] = static_cast<std::uint8_t>(size & 0xFF);
  page[4] = static_cast<std::uint8_t>(size >> 8);
}

std::uint16_t NextEntryPosition(std::span<const std::uint8_t> page, std::uint16_t position) {
  if (position >= page.size()) CorruptPage("index entry outside the page");
  return static_cast<std::uint16_t>(position + page[position] + 1);
}

std::uint32_t EntryAddress(std::span<const std::uint8_t> page, std::uint16_t position) {
  if (position + 4u > page.size()) CorruptPage("index entry outside the page");
  return static_cast<std::uint32_t>(page[position + 1] | (page[position + 2] << 8) | (page[position + 3] << 16));
}

std::uint16_t EntryChild(std::span<const std::uint8_t> page, std::uint16_t position) {
  if (position + 3u > page.size()) CorruptPage("index entry outside the page");
  return U16(page, position + 1u);
}

Str255 ExpandEntryKey(std::span<const std::uint8_t> page, std::uint16_t position) {
  const std::uint16_t used = CheckedUsedSize(page);
  KeyBuilder key;
  for (std::uint16_t pos = kIndexFirstEntry; pos < position && pos < used;) {
    const EntryView e = ViewEntry(page, pos, used);
    key.Apply(e);
    pos = e.next;
  }
  return Str255(key.view());
}

void ReadIndexEntry(std::span<const std::uint8_t> page, std::uint16_t position, Str255& key, std::uint32_t& address) {
  const std::uint16_t used = CheckedUsedSize(page);
  if (position < kIndexFirstEntry || position >= used) CorruptPage("index entry outside the used size");
  key = ExpandEntryKey(page, static_cast<std::uint16_t>(position + 1));
  address = EntryAddress(page, position);
}

void ReadIndexPage(TStream& stream, std::span<std::uint8_t> buffer, std::uint16_t page) {
  if (buffer.size() < kIndexPageSize) CorruptPage("index page buffer too small");
  stream.Reset();
  stream.Seek(static_cast<std::int32_t>(page) * static_cast<std::int32_t>(kIndexPageSize));
  stream.Read(buffer.data(), kIndexPageSize);
  if (stream.Status != StreamOk) {
    stream.Reset();
    throw IndexAbort(kIndexReadAbort, "index page cannot be read");
  }
  CheckedUsedSize(buffer.first(kIndexPageSize));
}

void WriteIndexPage(TStream& stream, std::span<const std::uint8_t> buffer, std::uint16_t page, std::uint16_t size) {
  // A page that has grown past 2048 bytes must be split first; writing it
  // would overwrite the next page.
  if (size > kIndexPageSize || size > buffer.size())
    throw IndexAbort(kIndexWriteAbort, "index page too large to write");
  std::array<std::uint8_t, kIndexPageSize> whole{};
  std::copy_n(buffer.begin(), size, whole.begin());
  stream.Reset();
  stream.Seek(static_cast<std::int32_t>(page) * static_cast<std::int32_t>(kIndexPageSize));
  stream.Write(whole.data(), kIndexPageSize);
  if (stream.Status != StreamOk) {
    stream.Reset();
    throw IndexAbort(kIndexWriteAbort, "index page cannot be written");
  }
}

void GetPageCached(TStream& stream, std::span<std::uint8_t> buffer, std::uint16_t page, std::uint8_t depth) {
  TPageCache& cache = IndexLayer.PageCache;
  if (cache.SlotCount == 0) {
    ReadIndexPage(stream, buffer, page);
    return;
  }
  if (buffer.size() < kIndexPageSize) CorruptPage("index page buffer too small");
  TPageCacheSlot* slot = FindSlot(cache, stream, page);
  if (slot == nullptr) {
    slot = &ClaimSlot(cache, stream, page);
    try {
      ReadIndexPage(stream, slot->Buffer, page);
    } catch (const IndexAbort&) {
      slot->Stream = nullptr;  // it holds no page
      throw;
    }
  }
  Touch(*slot, depth);
  std::copy(slot->Buffer.begin(), slot->Buffer.end(), buffer.begin());
}

void PutPageCached(TStream& stream, std::span<const std::uint8_t> buffer, std::uint16_t page, std::uint8_t depth) {
  TPageCache& cache = IndexLayer.PageCache;
  const std::uint16_t used = PageUsedSize(buffer);
  if (cache.SlotCount == 0) {
    WriteIndexPage(stream, buffer, page, used);
    return;
  }
  if (used > kIndexPageSize || used > buffer.size())
    throw IndexAbort(kIndexWriteAbort, "index page too large to write");
  TPageCacheSlot* slot = FindSlot(cache, stream, page);
  if (slot == nullptr) slot = &ClaimSlot(cache, stream, page);
  slot->Buffer.fill(0);
  std::copy_n(buffer.begin(), used, slot->Buffer.begin());
  slot->Dirty = 1;
  Touch(*slot, depth);
}

void FlushPageCache(TStream& stream) {
  TPageCache& cache = IndexLayer.PageCache;
  for (std::uint16_t i = 0; i < cache.SlotCount && i < TPageCache::kSlots; ++i) {
    TPageCacheSlot& slot = cache.Slots[i];
    if (slot.Stream != &stream) continue;
    const bool dirty = slot.Dirty != 0;
    slot.Stream = nullptr;
    slot.Dirty = 0;
    if (dirty) WriteIndexPage(stream, slot.Buffer, slot.Page, PageUsedSize(slot.Buffer));
  }
}

void GetIndexPage(TIndexTree& tree, std::span<std::uint8_t> buffer, std::uint16_t page, std::uint8_t depth) {
  if (tree.Stream == nullptr) throw IndexAbort(kIndexReadAbort, "index is not open");
  GetPageCached(*tree.Stream, buffer, page, depth);
}

void ClearPath(TPagePath& path) { path.Depth = 0; }

void PushPath(TPagePath& path, std::uint16_t page, std::uint16_t position) {
  if (path.Depth >= kMaxPathDepth) CorruptPage("index tree deeper than 16 levels");
  ++path.Depth;
  path.Steps[path.Depth] = TPathStep{page, position};
}

bool PopPath(TPagePath& path, std::uint16_t& page, std::uint16_t& position) {
  if (path.Depth == 0) return false;
  page = path.Steps[path.Depth].Page;
  position = path.Steps[path.Depth].Position;
  --path.Depth;
  return true;
}

bool EntryStartsWith(int mode, std::string_view key, std::uint16_t position) {
  Str255 entry_key;
  std::uint32_t address = 0;
  ReadIndexEntry(InsertPageBuffer(), position, entry_key, address);
  const std::string_view k = entry_key.view();
  if (mode == 0) return k == key;
  return k.size() > key.size() && k.starts_with(key);
}

bool NextLeafWithPrefix(TIndexTree& tree, std::uint16_t& page_number, TPagePath& path, int mode, std::string_view key) {
  if (!AllocIndexPageBuffers()) return false;
  const std::span<std::uint8_t> page = InsertPageBuffer();
  std::uint16_t current = 0;
  std::uint16_t position = 0;
  while (PopPath(path, current, position)) {
    GetIndexPage(tree, page, current, path.Depth);
    const std::uint16_t used = CheckedUsedSize(page);
    const std::uint16_t next = ViewEntry(page, position, used).next;
    if (next >= used) continue;
    if (!EntryStartsWith(mode, key, next)) return false;
    PushPath(path, current, next);
    current = EntryChild(page, next);
    GetIndexPage(tree, page, current, path.Depth);
    while (page[5] != 0) {
      if (CheckedUsedSize(page) <= kIndexFirstEntry) CorruptPage("interior index page without entries");
      PushPath(path, current, kIndexFirstEntry);
      current = EntryChild(page, kIndexFirstEntry);
      GetIndexPage(tree, page, current, path.Depth);
    }
    page_number = current;
    return true;
  }
  return false;
}

}  // namespace zr
