#include "core/dictionary/dictionary_set.h"

#include <algorithm>
#include <array>
#include <typeinfo>
#include <vector>

#include "core/api/zeroruv.h"
#include "core/dictionary/mapped_view.h"

namespace zr {
namespace {

TDictionarySet DictionarySetStorage;

std::size_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at + 2 > bytes.size()) throw DictionaryFormatError("dictionary record ends inside a size word");
  return static_cast<std::size_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint8_t ByteAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at >= bytes.size()) throw DictionaryFormatError("dictionary record ends inside a count byte");
  return bytes[at];
}

// The first head record: after the length word, the count byte and the key.
std::size_t FirstHeadPosition(std::span<const std::uint8_t> record) { return 4 + static_cast<std::size_t>(record[3]); }

// Nothing to deliver until the next successful load.
void ClearWalk(TDictionarySet& set) {
  set.EntriesLeft = 0;
  set.ReadPosition = 0;
  set.NextHeadPosition = 0;
  set.NextGroupPosition = 0;
  set.RecordEnd = 0;
  set.GroupEnd = 0;
  set.LoadedBlock = nullptr;
  set.LoadedWorkBlock = nullptr;
  set.CachedHandle = nullptr;
}

// The index is served from a view: neither it nor the data view changes
// while the dictionary is open, so what was found in them may be kept.
bool ServedFromViews(const TDictionaryHandle& handle) {
  const TStream* stream = handle.Tree.Stream;
  return stream != nullptr && typeid(*stream) == typeid(TViewStream);
}

// UnpackArticle for the walk: an article of a record of the data view is
// decoded once and copied from the handle's cache afterwards, field by field
// as the decoder writes them (a text's bytes past its length are left as
// they were).
std::size_t UnpackWalkArticle(TDictionarySet& set, TArticle& article, std::span<const std::uint8_t> in,
                              std::size_t pos, int first_entry = 1) {
  TDictionaryHandle* handle = set.CachedHandle;
  if (handle == nullptr || pos > 0xFFFFFF) return UnpackArticle(set.Side, article, in, pos, first_entry);
  const std::uint64_t key = TArticleCache::KeyOf(set.CachedAddress, set.Side, pos);
  const TArticleCache::Article* decoded = handle->ArticleCache.Find(key);
  if (decoded == nullptr) {
    const std::size_t end = UnpackArticle(set.Side, article, in, pos, first_entry);
    if (handle->ArticleCache.Size() >= kArticleCacheEntries) handle->ArticleCache.Clear();
    handle->ArticleCache.Insert(key, article, first_entry, end);
    return end;
  }
  // A shorter bound than the one it was decoded in, or entries that do not
  // fit from first_entry on: the decoder gives its error.
  if (decoded->End > in.size() || first_entry < 1 || first_entry + decoded->Count - 1 > kMaxArticleEntries) {
    return UnpackArticle(set.Side, article, in, pos, first_entry);
  }
  article.HeaderCodes = decoded->HeaderCodes;
  article.EntryCount = decoded->Count;
  const TArticleEntry* entries = handle->ArticleCache.EntriesOf(*decoded);
  for (int i = 0; i < decoded->Count; ++i) {
    const TArticleEntry& from = entries[i];
    TArticleEntry& to = article.Entries[first_entry + i];
    std::copy_n(from.Text.data(), from.Text.Length(), to.Text.data());
    to.Text.SetLength(from.Text.Length());
    to.GrammarChar = from.GrammarChar;
    to.ParticleNumber = from.ParticleNumber;
    to.FeatureChars = from.FeatureChars;
    to.EntryCode1 = from.EntryCode1;
    to.EntryCode2 = from.EntryCode2;
  }
  return decoded->End;
}

// The record the walk reads, up to its end; empty when the context it was
// loaded in is gone.
std::span<const std::uint8_t> LoadedRecord(const TDictionarySet& set) {
  if (set.LoadedBlock == nullptr || set.LoadedWorkBlock != WorkBlock) return {};
  return {set.LoadedBlock, set.RecordEnd};
}

// The record at `at` when it lies whole in the data view (inView), read in
// place with the checks ReadHandleRecord makes when it copies it from there:
// null when it is deleted or longer than the WorkBlock would take. A record
// the view does not hold whole (inView false) is read from the file.
const std::uint8_t* RecordInView(const TDictionaryHandle& handle, std::uint32_t at, std::size_t& end, bool& inView) {
  const std::span<const std::uint8_t> view = handle.DataView.Bytes();
  inView = false;
  if (static_cast<std::size_t>(at) + 2 > view.size()) return nullptr;
  const auto word = static_cast<std::int16_t>(view[at] | (view[at + 1] << 8));
  const std::size_t length = static_cast<std::size_t>(word < 0 ? -static_cast<std::int32_t>(word) : word);
  if (at + 2 + length > view.size()) return nullptr;
  inView = true;
  if (word < 0 || length + 2 > kWorkBlockSize) return nullptr;
  end = length + 2;
  return view.data() + at;
}

// Walks every head record, group and article of the record exactly as the
// walk will, and tells whether every size lands inside what contains it and
// every article decodes inside its group.
bool RecordHoldsTogether(std::span<const std::uint8_t> record, std::uint8_t side) {
  if (record.size() < 4) return false;
  const std::size_t end = record.size();
  std::size_t head = FirstHeadPosition(record);
  if (head > end) return false;
  TArticle scratch;
  try {
    while (head < end) {
      if (head + 6 > end) return false;
      const std::size_t head_end = head + 2 + U16(record, head);
      const std::size_t group0_end = head + 4 + U16(record, head + 2);
      if (head_end > end || group0_end < head + 6 || group0_end > head_end) return false;
      const auto group0 = record.first(group0_end);
      std::size_t pos = UnpackHeadCodes(scratch.Entries[1], group0, head + 6);
      for (int i = 0; i < record[head + 4]; ++i) pos = UnpackArticle(side, scratch, group0, pos);
      for (std::size_t group = group0_end; group < head_end;) {
        if (group + 3 > head_end) return false;
        const std::size_t group_end = group + 2 + U16(record, group);
        if (group_end < group + 3 || group_end > head_end) return false;
        const auto bytes = record.first(group_end);
        pos = UnpackArticle(side, scratch, bytes, group + 3, 2);
        for (int i = 0; i < record[group + 2]; ++i) pos = UnpackArticle(side, scratch, bytes, pos);
        group = group_end;
      }
      head = head_end;
    }
  } catch (const RangeError&) {
    return false;
  }
  return true;
}

// Whether the data file holds the record the index's first key leads to,
// whole and under that key. A data file that is empty, cut short, damaged or
// another dictionary's would otherwise be read as one in which no word is
// ever found. An index without keys needs no records.
bool DataFileMatchesIndex(TDictionaryHandle& handle, std::uint8_t side) {
  TIndexTree& tree = handle.Tree;
  if (tree.RootPage == kNoRootPage) return true;
  std::vector<std::uint8_t> page(kIndexPageSize);
  Str255 key;
  std::uint32_t address = 0;
  try {
    // Down the first entries to the leftmost leaf.
    std::uint16_t number = tree.RootPage;
    for (std::uint8_t depth = 1;; ++depth) {
      if (depth > kMaxPathDepth) return false;
      GetIndexPage(tree, page, number, depth);
      // A root without entries: a dictionary without a single key.
      if (PageUsedSize(page) <= FirstEntry()) return depth == 1;
      if (page[5] == 0) break;
      number = EntryChild(page, FirstEntry());
    }
    ReadIndexEntry(page, FirstEntry(), key, address);
  } catch (const IndexAbort&) {
    return false;
  }
  std::vector<std::uint8_t> record(kWorkBlockSize);
  const auto at = static_cast<std::int32_t>(address & 0xFFFFFF);
  if (!ReadHandleRecord(handle, at, record)) {
    // A deleted record (negative length word) reads as absent, as it always
    // has; anything else that cannot be read is damage.
    std::uint8_t word[2] = {0, 0};
    TFileStream& file = *handle.DataFile;
    file.Reset();
    file.Seek(at);
    file.Read(word, 2);
    const bool readable = file.Status == StreamOk;
    file.Reset();
    return readable && (word[1] & 0x80) != 0;
  }
  const std::size_t end = 2 + static_cast<std::size_t>(RecordLengthWord(record));
  const auto whole = std::span<const std::uint8_t>(record).first(std::min(end, record.size()));
  if (whole.size() < 4 || static_cast<std::size_t>(whole[3]) + 4 > whole.size()) return false;
  const std::string_view recordKey(reinterpret_cast<const char*>(whole.data() + 4), whole[3]);
  return recordKey == key.view() && RecordHoldsTogether(whole, side);
}

}  // namespace

TDictionarySet* Dictionaries = &DictionarySetStorage;
std::uint8_t* WorkBlock = nullptr;

void ResetDictionarySet(TDictionarySet& set) {
  set.Count = 0;
  ++set.Generation;
  for (TDictionaryHandle& handle : set.Handles) {
    ClearDictionaryFile(handle.DataFile);
    handle.DataView.Reset();
    ClearLookupCaches(handle);
    handle.IndexStream.reset();
    handle.Tree = TIndexTree{};
  }
  ClearWalk(set);
}

bool OpenDictionarySet(TDictionarySet& set, const DictionaryNameList& names, std::uint8_t /*selected*/,
                       std::uint8_t direction, std::int16_t& code) {
  // Dictionaries still open from an earlier open would be left unreachable.
  CloseDictionarySet(set);
  ++set.Generation;
  set.Side = direction;
  for (int k = 1; k <= kMaxDictionaries; ++k) {
    if (names[k].Empty()) break;
    const std::int16_t result = OpenDictionary(set.Handles[k], names[k].view(), set.Side);
    if (result != 0) {
      code = result;
      return false;
    }
    if (!DataFileMatchesIndex(set.Handles[k], set.Side)) {
      CloseDictionary(set.Handles[k]);
      code = static_cast<std::int16_t>(kDictionaryFileNotOpened);
      return false;
    }
    set.Count = static_cast<std::uint8_t>(k);
  }
  return true;
}

void CloseDictionarySet(TDictionarySet& set) {
  // Every handle, not only 1..Count: closing a closed one does nothing.
  for (TDictionaryHandle& handle : set.Handles) CloseDictionary(handle);
  set.Count = 0;
  ++set.Generation;
  ClearWalk(set);
}

std::uint32_t DictionaryOpenStatus(std::int16_t code, std::uint8_t opened) {
  std::uint32_t base = 0;
  if (code == 0) return 0;
  if (code == 5) {
    base = StatusDictionaryAccessDenied;
  } else if (code == -3) {
    base = StatusIndexLocked;
  } else if (code < 0) {
    base = StatusIndexOpenFailed;
  } else {
    base = StatusDictionaryOpenFailed;
  }
  return ZR_STATUS_FACILITY | (base + opened);
}

bool IsUnchangingDictionary(const TDictionarySet& set, int number) {
  return number >= 1 && number <= set.Count && ServedFromViews(set.Handles[number]);
}

std::uint16_t LookupStems(TDictionarySet& set, std::string_view word, int number, std::span<std::uint32_t> results) {
  TDictionaryHandle& handle = set.Handles[number];
  // Only an index served from a view is sure not to change while it is open.
  if (!ServedFromViews(handle)) return SearchIndex(handle.Tree, word, results);
  const std::string_view key = word.substr(0, std::min<std::size_t>(word.size(), TStemCache::kMaxWord));
  std::size_t count = 0;
  const std::uint32_t* found = handle.StemCache.Find(key, count);
  // Every hit the search can give, longest first, as SearchIndex stores
  // them: a caller's shorter table takes the first ones, as it would.
  std::array<std::uint32_t, kMaxIndexHits> hits;
  if (found == nullptr) {
    count = SearchIndex(handle.Tree, key, hits);
    // An aborted search is not kept: the next one meets the page again.
    if (IndexLayer.LastAbortCode != 0) return 0;
    if (handle.StemCache.Size() >= kStemCacheWords) handle.StemCache.Clear();
    handle.StemCache.Insert(key, std::span<const std::uint32_t>(hits.data(), count));
    found = hits.data();
  }
  IndexLayer.LastAbortCode = 0;
  const std::size_t stored = std::min(count, results.size());
  std::copy_n(found, stored, results.begin());
  return static_cast<std::uint16_t>(stored);
}

std::int16_t LoadArticle(TDictionarySet& set, std::uint32_t address, int number) {
  TDictionaryHandle& handle = set.Handles[number];
  ClearWalk(set);
  if (WorkBlock == nullptr) return -1;
  const std::uint32_t at = address & 0xFFFFFF;
  std::size_t end = 0;
  bool viewed = false;
  const std::uint8_t* bytes = RecordInView(handle, at, end, viewed);
  if (viewed && bytes == nullptr) return -1;
  if (!viewed) {
    const std::span<std::uint8_t> block(WorkBlock, kWorkBlockSize);
    if (!ReadHandleRecord(handle, static_cast<std::int32_t>(at), block)) return -1;
    end = 2 + static_cast<std::size_t>(RecordLengthWord(block));
    bytes = WorkBlock;
  }
  const std::span<const std::uint8_t> record(bytes, end);
  // A record of the view is checked once: the view does not change.
  const std::size_t viewSize = handle.DataView.Bytes().size();
  const bool inView = at + end <= viewSize;
  if (inView && handle.RecordChecked.empty()) handle.RecordChecked.assign(viewSize / 64 + 1, 0);
  const auto bit = std::uint64_t{1} << (at % 64);
  if (!inView || (handle.RecordChecked[at / 64] & bit) == 0) {
    if (!RecordHoldsTogether(record, set.Side)) return -1;
    if (inView) handle.RecordChecked[at / 64] |= bit;
  }
  set.LoadedBlock = bytes;
  set.LoadedWorkBlock = WorkBlock;
  set.RecordEnd = end;
  if (inView && ServedFromViews(handle)) {
    set.CachedHandle = &handle;
    set.CachedAddress = at;
  }
  set.NextHeadPosition = FirstHeadPosition(record);
  set.NextGroupPosition = set.NextHeadPosition;
  set.GroupEnd = set.NextHeadPosition;
  return 0;
}

int NextHeadRecord(TDictionarySet& set, TArticle& article) {
  const auto record = LoadedRecord(set);
  set.ReadPosition = set.NextHeadPosition;
  if (record.empty() || set.ReadPosition >= record.size()) {
    // The reading position has left the group: members not yet read are
    // skipped, never read from whatever follows.
    set.EntriesLeft = 0;
    return 1;
  }
  const std::size_t head = set.ReadPosition;
  article.HeaderCodes.Fill(0);
  article.EntryCount = 1;
  TArticleEntry& entry = article.Entries[1];
  entry.Text.Assign(std::string_view(reinterpret_cast<const char*>(record.data() + 4), record[3]));
  set.NextHeadPosition = std::min(head + U16(record, head) + 2, record.size());
  set.NextGroupPosition = std::min(head + U16(record, head + 2) + 4, set.NextHeadPosition);
  set.GroupEnd = set.NextGroupPosition;
  set.EntriesLeft = ByteAt(record, head + 4);
  set.ReadPosition = UnpackHeadCodes(entry, record.first(set.GroupEnd), head + 6);
  set.HeadEntry = entry;
  return 0;
}

int NextEntryGroup(TDictionarySet& set, TArticle& article) {
  const auto record = LoadedRecord(set);
  set.ReadPosition = set.NextGroupPosition;
  if (record.empty() || set.ReadPosition >= set.NextHeadPosition) {
    set.EntriesLeft = 0;  // as in NextHeadRecord
    return 1;
  }
  const std::size_t group = set.ReadPosition;
  set.NextGroupPosition = std::min(group + U16(record, group) + 2, set.NextHeadPosition);
  set.GroupEnd = set.NextGroupPosition;
  set.EntriesLeft = ByteAt(record, group + 2);
  set.ReadPosition = UnpackWalkArticle(set, article, record.first(set.GroupEnd), group + 3, 2);
  article.EntryCount = static_cast<std::uint8_t>(article.EntryCount + 1);
  article.Entries[1] = set.HeadEntry;
  return 0;
}

int NextGroupEntry(TDictionarySet& set, TArticle& article) {
  const auto record = LoadedRecord(set);
  if (record.empty() || set.EntriesLeft == 0) return 1;
  --set.EntriesLeft;
  set.ReadPosition = UnpackWalkArticle(set, article, record.first(std::min(set.GroupEnd, record.size())), set.ReadPosition);
  return 0;
}

bool PeekGroupEntryHeaderCode(const TDictionarySet& set, int h, std::uint8_t& code) {
  const auto record = LoadedRecord(set);
  if (record.empty() || set.EntriesLeft == 0) return false;
  code = PackedArticleHeaderCode(record.first(std::min(set.GroupEnd, record.size())), set.ReadPosition, h);
  return true;
}

}  // namespace zr
