#include "core/dictionary/user_dictionary.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/api/zeroruv.h"
#include "core/dictionary/article_coding.h"
#include "core/base/chars.h"
#include "core/dictionary/context_state.h"

namespace zr {

TUserDictionary UserDictionary;

namespace {

using Page = std::span<const std::uint8_t>;
using PageBuffer = std::array<std::uint8_t, kIndexPageSize>;

[[noreturn]] void Corrupt(const char* what) { throw IndexAbort(kIndexReadAbort, what); }
[[noreturn]] void CannotWrite(const char* what) { throw IndexAbort(kIndexWriteAbort, what); }

std::uint16_t U16(Page page, std::size_t at) { return static_cast<std::uint16_t>(page[at] | (page[at + 1] << 8)); }

void PutU16(std::span<std::uint8_t> page, std::size_t at, std::uint16_t value) {
  page[at] = static_cast<std::uint8_t>(value & 0xFF);
  page[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::size_t CommonPrefix(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// Unsigned bytes, a prefix sorting first.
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

int CompareKeyAndValue(std::string_view a, std::uint32_t va, std::string_view b, std::uint32_t vb) {
  const int order = CompareKeys(a, b);
  if (order != 0) return order;
  if (va == vb) return 0;
  return va < vb ? -1 : 1;
}

// The used size of a page as read: the header's own bytes up to a whole page.
std::uint16_t UsedSize(Page page) {
  const std::uint16_t used = U16(page, 3);
  if (used < kIndexFirstEntry || used > kIndexPageSize) Corrupt("index page used size out of range");
  return used;
}

// The number a page appended now receives: the pages the file holds, page 0
// being the file header. A number that is not past every page the insertion
// knows of means the file is shorter than its own tree.
std::uint16_t AppendedPageNumber(TStream& stream, std::uint16_t in_use, std::uint16_t root) {
  stream.Reset();
  const std::int64_t size = stream.GetSize();
  constexpr auto kPage = static_cast<std::int64_t>(kIndexPageSize);
  std::int64_t number = (size + kPage - 1) / kPage;
  number = std::max<std::int64_t>(number, 1);
  // 0xFFFF stands for "no page".
  if (number >= kNoRootPage) CannotWrite("index file has no page number left");
  if (number <= in_use || (root != kNoRootPage && number <= root)) Corrupt("index file is shorter than its tree");
  return static_cast<std::uint16_t>(number);
}

void WriteRootWord(TStream& stream, std::uint16_t position, std::uint16_t root) {
  const std::uint8_t word[2] = {static_cast<std::uint8_t>(root & 0xFF), static_cast<std::uint8_t>(root >> 8)};
  stream.Reset();
  stream.Seek(position);
  stream.Write(word, 2);
  if (stream.Status != StreamOk) {
    stream.Reset();
    CannotWrite("index root word cannot be written");
  }
}

std::span<std::uint8_t> WorkPage() {
  if (!AllocIndexPageBuffers()) CannotWrite("no index page buffer");
  return InsertPageBuffer();
}

// ---------------------------------------------------------------------------
// ".NDI" pages, decoded into whole keys and coded back with the prefix each
// key shares with the one before it.

struct NdiEntry {
  std::string key;
  std::uint32_t value = 0;  // leaf: record address; interior: child page and the comparison byte
  std::uint16_t position = 0;
};

struct NdiPage {
  std::uint8_t level = 0;
  std::vector<NdiEntry> entries;
};

NdiPage DecodeNdiPage(Page page) {
  const std::uint16_t used = UsedSize(page);
  NdiPage decoded;
  decoded.level = page[5];
  std::string previous;
  for (std::uint16_t pos = kIndexFirstEntry; pos < used;) {
    const std::uint8_t n = page[pos];
    if (n < 4 || pos + 1u + n > used) Corrupt("index entry length breaks the page");
    const std::uint8_t prefix = page[pos + 4];
    if (prefix > previous.size()) Corrupt("index prefix count longer than the previous key");
    NdiEntry e;
    e.position = pos;
    e.value = static_cast<std::uint32_t>(page[pos + 1] | (page[pos + 2] << 8) | (page[pos + 3] << 16));
    e.key.assign(previous, 0, prefix);
    e.key.append(reinterpret_cast<const char*>(page.data() + pos + 5), n - 4u);
    if (e.key.size() > 255) Corrupt("index key longer than 255 characters");
    previous = e.key;
    decoded.entries.push_back(std::move(e));
    pos = static_cast<std::uint16_t>(pos + 1 + n);
  }
  return decoded;
}

std::size_t NdiEntryBytes(const std::string& key, const std::string* previous) {
  return 5 + key.size() - (previous != nullptr ? CommonPrefix(*previous, key) : 0);
}

// The used size of the entries [first, last) coded as one page.
std::size_t NdiPageBytes(const std::vector<NdiEntry>& entries, std::size_t first, std::size_t last) {
  std::size_t used = kIndexFirstEntry;
  for (std::size_t i = first; i < last; ++i) {
    used += NdiEntryBytes(entries[i].key, i > first ? &entries[i - 1].key : nullptr);
  }
  return used;
}

void EncodeNdiPage(std::uint8_t level, const std::vector<NdiEntry>& entries, std::size_t first, std::size_t last,
                   PageBuffer& out) {
  out.fill(0);
  out[0] = 5;
  out[5] = level;
  std::size_t pos = kIndexFirstEntry;
  for (std::size_t i = first; i < last; ++i) {
    const std::string& key = entries[i].key;
    const std::size_t shared = i > first ? CommonPrefix(entries[i - 1].key, key) : 0;
    const std::size_t suffix = key.size() - shared;
    // The length byte counts the three value bytes, the prefix count and the
    // suffix.
    if (4 + suffix > 255) CannotWrite("index key too long for its entry");
    if (pos + 5 + suffix > out.size()) CannotWrite("index entries do not fit their page");
    out[pos] = static_cast<std::uint8_t>(4 + suffix);
    out[pos + 1] = static_cast<std::uint8_t>(entries[i].value & 0xFF);
    out[pos + 2] = static_cast<std::uint8_t>((entries[i].value >> 8) & 0xFF);
    out[pos + 3] = static_cast<std::uint8_t>((entries[i].value >> 16) & 0xFF);
    out[pos + 4] = static_cast<std::uint8_t>(shared);
    std::copy(key.begin() + static_cast<std::ptrdiff_t>(shared), key.end(),
              out.begin() + static_cast<std::ptrdiff_t>(pos + 5));
    pos += 5 + suffix;
  }
  PutU16(out, 3, static_cast<std::uint16_t>(pos));
}

// The index of the entry that starts at the position.
std::size_t NdiEntryAt(const NdiPage& page, std::uint16_t position) {
  for (std::size_t i = 0; i < page.entries.size(); ++i) {
    if (page.entries[i].position == position) return i;
  }
  Corrupt("index path position is not an entry of its page");
}

void WriteNdiPage(TIndexTree& tree, const NdiPage& page, std::size_t first, std::size_t last, std::uint16_t number,
                  std::uint8_t depth) {
  PageBuffer out;
  EncodeNdiPage(page.level, page.entries, first, last, out);
  PutPageCached(*tree.Stream, out, number, depth);
}

void MakeNdiRoot(TIndexTree& tree) {
  NdiPage empty;
  const std::uint16_t number = AppendedPageNumber(*tree.Stream, 0, kNoRootPage);
  WriteNdiPage(tree, empty, 0, 0, number, 0);
  WriteRootWord(*tree.Stream, tree.RootWordPosition, number);
  tree.RootPage = number;
}

// Writes the page back, splitting it while it does not fit: the entries from
// the first one that starts at or beyond half of the used size move to a new
// page appended to the file, and the key of the first of them goes up to the
// parent as the new page's entry.
void StoreNdiPage(TIndexTree& tree, TPagePath& path, std::uint16_t number, NdiPage page) {
  for (;;) {
    const std::size_t used = NdiPageBytes(page.entries, 0, page.entries.size());
    if (used <= kIndexPageSize) {
      WriteNdiPage(tree, page, 0, page.entries.size(), number, path.Depth);
      return;
    }
    std::size_t split = 0;
    std::size_t offset = kIndexFirstEntry;
    for (; split < page.entries.size(); ++split) {
      if (offset >= used / 2) break;
      offset += NdiEntryBytes(page.entries[split].key, split > 0 ? &page.entries[split - 1].key : nullptr);
    }
    const std::size_t count = page.entries.size();
    if (split == 0 || split >= count) Corrupt("index page cannot be split");
    const std::uint16_t right = AppendedPageNumber(*tree.Stream, number, tree.RootPage);
    WriteNdiPage(tree, page, split, count, right, path.Depth);
    WriteNdiPage(tree, page, 0, split, number, path.Depth);
    NdiEntry separator{page.entries[split].key, right, 0};
    const std::string first_key = page.entries.front().key;

    std::uint16_t parent = 0;
    std::uint16_t position = 0;
    if (!PopPath(path, parent, position)) {
      // The root split: a new root above the two halves, its first entry
      // leading to the old root.
      NdiPage root;
      root.level = 1;
      root.entries.push_back(NdiEntry{first_key, number, 0});
      root.entries.push_back(std::move(separator));
      const std::uint16_t root_number = AppendedPageNumber(*tree.Stream, right, tree.RootPage);
      WriteNdiPage(tree, root, 0, root.entries.size(), root_number, 0);
      WriteRootWord(*tree.Stream, tree.RootWordPosition, root_number);
      tree.RootPage = root_number;
      return;
    }
    const std::span<std::uint8_t> buffer = WorkPage();
    GetIndexPage(tree, buffer, parent, path.Depth);
    page = DecodeNdiPage(buffer);
    if (page.level == 0) Corrupt("index path leads through a leaf");
    const std::size_t at = NdiEntryAt(page, position) + 1;
    // A word smaller than every entry of a page descends through the first
    // entry, so the first child can hold keys below the first entry's key,
    // and its separator may be one of them. The first entry then takes the
    // split page's first key, which is below the separator, so that the page
    // stays in order and later descents still find the new page.
    if (at == 1 && CompareKeys(separator.key, page.entries.front().key) < 0) page.entries.front().key = first_key;
    page.entries.insert(page.entries.begin() + static_cast<std::ptrdiff_t>(at), std::move(separator));
    number = parent;
  }
}

// ---------------------------------------------------------------------------
// ".NDX" pages.

struct NdxEntry {
  std::string key;
  std::uint16_t child = kNoChildPage;
  std::uint32_t address = 0;
  std::uint16_t position = 0;
};

struct NdxPage {
  std::uint16_t leftmost = kNoChildPage;
  std::vector<NdxEntry> entries;
  bool Leaf() const { return leftmost == kNoChildPage; }
};

std::uint16_t CheckedChild(std::uint16_t child, bool leaf) {
  if (leaf != (child == kNoChildPage) || child == 0) Corrupt("sort index child does not fit its page");
  return child;
}

NdxPage DecodeNdxPage(Page page) {
  if (page[0] != 5 || page[5] != 5) Corrupt("sort index page header is broken");
  const std::uint16_t used = UsedSize(page);
  NdxPage decoded;
  decoded.leftmost = U16(page, 1);
  const bool leaf = decoded.Leaf();
  if (!leaf) CheckedChild(decoded.leftmost, false);
  std::string previous;
  for (std::uint16_t pos = kIndexFirstEntry; pos < used;) {
    const std::uint8_t n = page[pos];
    // The entry's n + 1 bytes end with n again.
    if (n < 8 || pos + 1u + n > used || page[pos + n] != n) Corrupt("sort index entry length breaks the page");
    const std::uint8_t prefix = page[pos + 7];
    if (prefix > previous.size()) Corrupt("sort index prefix count longer than the previous key");
    NdxEntry e;
    e.position = pos;
    e.child = CheckedChild(U16(page, pos + 1u), leaf);
    e.address = static_cast<std::uint32_t>(page[pos + 3]) | (static_cast<std::uint32_t>(page[pos + 4]) << 8) |
                (static_cast<std::uint32_t>(page[pos + 5]) << 16) | (static_cast<std::uint32_t>(page[pos + 6]) << 24);
    e.key.assign(previous, 0, prefix);
    e.key.append(reinterpret_cast<const char*>(page.data() + pos + 8), n - 8u);
    if (e.key.size() > 255) Corrupt("sort index key longer than 255 characters");
    previous = e.key;
    decoded.entries.push_back(std::move(e));
    pos = static_cast<std::uint16_t>(pos + 1 + n);
  }
  return decoded;
}

std::size_t NdxEntryBytes(const std::string& key, const std::string* previous) {
  return 9 + key.size() - (previous != nullptr ? CommonPrefix(*previous, key) : 0);
}

std::size_t NdxPageBytes(const std::vector<NdxEntry>& entries, std::size_t first, std::size_t last) {
  std::size_t used = kIndexFirstEntry;
  for (std::size_t i = first; i < last; ++i) {
    used += NdxEntryBytes(entries[i].key, i > first ? &entries[i - 1].key : nullptr);
  }
  return used;
}

void EncodeNdxPage(std::uint16_t leftmost, const std::vector<NdxEntry>& entries, std::size_t first, std::size_t last,
                   PageBuffer& out) {
  out.fill(0);
  out[0] = 5;
  PutU16(out, 1, leftmost);
  out[5] = 5;
  std::size_t pos = kIndexFirstEntry;
  for (std::size_t i = first; i < last; ++i) {
    const NdxEntry& e = entries[i];
    const std::size_t shared = i > first ? CommonPrefix(entries[i - 1].key, e.key) : 0;
    const std::size_t n = 8 + e.key.size() - shared;
    if (n > 255) CannotWrite("sort key too long for its entry");
    if (pos + n + 1 > out.size()) CannotWrite("sort index entries do not fit their page");
    out[pos] = static_cast<std::uint8_t>(n);
    PutU16(out, pos + 1, e.child);
    for (int b = 0; b < 4; ++b) out[pos + 3 + b] = static_cast<std::uint8_t>((e.address >> (8 * b)) & 0xFF);
    out[pos + 7] = static_cast<std::uint8_t>(shared);
    std::copy(e.key.begin() + static_cast<std::ptrdiff_t>(shared), e.key.end(),
              out.begin() + static_cast<std::ptrdiff_t>(pos + 8));
    out[pos + n] = static_cast<std::uint8_t>(n);
    pos += n + 1;
  }
  PutU16(out, 3, static_cast<std::uint16_t>(pos));
}

void WriteNdxPage(TSortIndexTree& tree, std::uint16_t leftmost, const std::vector<NdxEntry>& entries, std::size_t first,
                  std::size_t last, std::uint16_t number, std::uint8_t depth) {
  PageBuffer out;
  EncodeNdxPage(leftmost, entries, first, last, out);
  PutPageCached(*tree.Stream, out, number, depth);
}

void ReadNdxPage(TSortIndexTree& tree, std::span<std::uint8_t> buffer, std::uint16_t number, std::uint8_t depth) {
  if (tree.Stream == nullptr) Corrupt("sort index is not open");
  GetPageCached(*tree.Stream, buffer, number, depth);
}

void MakeNdxRoot(TSortIndexTree& tree) {
  const std::uint16_t number = AppendedPageNumber(*tree.Stream, 0, kNoRootPage);
  WriteNdxPage(tree, kNoChildPage, {}, 0, 0, number, 0);
  WriteRootWord(*tree.Stream, tree.RootWordPosition, number);
  tree.RootPage = number;
}

}  // namespace

std::string SortIndexFileName(std::string_view base, std::uint8_t direction) {
  std::string name(base);
  name += DirectionLetters(direction);
  name += ".NDX";
  return name;
}

bool InitSortIndexTree(TSortIndexTree& tree, TStream* stream, int k) {
  tree = TSortIndexTree{};
  if (stream == nullptr || k < 0 || 6 + 2 * static_cast<std::size_t>(k) + 2 > kIndexPageSize) return false;
  tree.RootWordPosition = static_cast<std::uint16_t>(6 + 2 * k);
  std::uint8_t word[2] = {0, 0};
  stream->Reset();
  stream->Seek(tree.RootWordPosition);
  stream->Read(word, 2);
  if (stream->Status != StreamOk) {
    stream->Reset();
    return false;
  }
  tree.Stream = stream;
  tree.RootPage = static_cast<std::uint16_t>(word[0] | (word[1] << 8));
  return true;
}

bool OpenUserDictionary(TUserDictionary& dictionary, const DictionaryNameList& names, std::uint8_t number,
                        const TDictionarySet& set) {
  CloseUserDictionary(dictionary);
  if (number == 0) return true;
  const auto fail = [&dictionary](std::uint32_t status) {
    CloseUserDictionary(dictionary);
    Context.StatusCode = FullStatus(status);
    return false;
  };
  if (number > kMaxDictionaries || names[number].Empty()) return fail(StatusUserDictionaryError);
  const std::string_view base = names[number].view();
  const std::uint8_t side = set.Side;

  if (OpenDictionaryFile(dictionary.DataFile, base, side, kUserDictionaryDataMode) != kDictionaryFileOpen) {
    return fail(StatusUserDictionaryError);
  }
  dictionary.IndexFile = std::make_unique<TFileStream>(IndexFileName(base, side), kUserIndexOpenMode);
  if (dictionary.IndexFile->Status != StreamOk || !InitIndexTree(dictionary.IndexTree, dictionary.IndexFile.get(), 0)) {
    return fail(StatusUserDictionaryError);
  }
  dictionary.SortIndexFile = std::make_unique<TFileStream>(SortIndexFileName(base, side), kUserIndexOpenMode);
  if (dictionary.SortIndexFile->Status != StreamOk) {
    const bool missing =
        dictionary.SortIndexFile->ErrorInfo == static_cast<std::int16_t>(platform::ERROR_FILE_NOT_FOUND);
    return fail(missing ? StatusUserDictionaryMissing : StatusUserDictionaryError);
  }
  if (!InitSortIndexTree(dictionary.SortIndexTree, dictionary.SortIndexFile.get(), 0)) {
    return fail(StatusUserDictionaryError);
  }
  dictionary.Side = side;
  dictionary.AbortCode = 0;
  dictionary.Open = 1;
  return true;
}

void CloseUserDictionary(TUserDictionary& dictionary) {
  CloseDictionaryFile(dictionary.DataFile);
  for (TFileStream* stream : {dictionary.IndexFile.get(), dictionary.SortIndexFile.get()}) {
    if (stream == nullptr) continue;
    try {
      FlushPageCache(*stream);
    } catch (const IndexAbort&) {
      // The dictionary is being closed; a page that cannot be written back
      // is lost with it, and the close itself must go on.
    }
  }
  dictionary.IndexFile.reset();
  dictionary.SortIndexFile.reset();
  dictionary.IndexTree = TIndexTree{};
  dictionary.SortIndexTree = TSortIndexTree{};
  dictionary.Open = 0;
}

void InsertIndexKey(TIndexTree& tree, std::string_view key, std::uint32_t address) {
  if (tree.Stream == nullptr) Corrupt("index is not open");
  if (key.size() > kMaxUserWordLength) CannotWrite("index key too long for its entry");
  address &= 0xFFFFFF;
  if (tree.RootPage == kNoRootPage) MakeNdiRoot(tree);
  const std::span<std::uint8_t> buffer = WorkPage();
  TPagePath path;
  std::uint16_t leaf = 0;
  DescendToLeaf(tree, buffer, address, path, leaf, key);
  std::uint16_t position = 0;
  if (FindInPage(position, buffer, key, address)) return;  // already indexed
  NdiPage page = DecodeNdiPage(buffer);
  std::size_t at = page.entries.size();
  for (std::size_t i = 0; i < page.entries.size(); ++i) {
    if (page.entries[i].position == position) {
      at = i;
      break;
    }
  }
  page.entries.insert(page.entries.begin() + static_cast<std::ptrdiff_t>(at), NdiEntry{std::string(key), address, 0});
  // A key is admitted once: AddUserWord inserts only a key the index does
  // not hold, so the leaves after this one hold no entry that equals it and
  // need nothing.
  StoreNdiPage(tree, path, leaf, std::move(page));
}

void InsertSortKey(TSortIndexTree& tree, const TSortEntry& entry) {
  if (tree.Stream == nullptr) Corrupt("sort index is not open");
  if (tree.RootPage == kNoRootPage) MakeNdxRoot(tree);
  const std::span<std::uint8_t> buffer = WorkPage();
  const std::string key(entry.Key.view());

  // 1: down from the root, following in each page the last entry not
  // greater than the key (the header, with the leftmost child, before the
  // first entry).
  TPagePath path;
  std::uint16_t number = tree.RootPage;
  NdxPage page;
  std::size_t at = 0;
  for (;;) {
    ReadNdxPage(tree, buffer, number, path.Depth);
    page = DecodeNdxPage(buffer);
    at = 0;
    while (at < page.entries.size() &&
           CompareKeyAndValue(page.entries[at].key, page.entries[at].address, key, entry.Address) <= 0) {
      ++at;
    }
    if (page.Leaf()) break;
    PushPath(path, number, at == 0 ? 0 : page.entries[at - 1].position);
    number = at == 0 ? page.leftmost : page.entries[at - 1].child;
  }

  // 2: the new entry after the one taken in the leaf.
  page.entries.insert(page.entries.begin() + static_cast<std::ptrdiff_t>(at),
                      NdxEntry{key, kNoChildPage, entry.Address, 0});

  // 3 and 4: write back, splitting while the page does not fit; the entry
  // where the page splits moves up to the parent.
  for (;;) {
    const std::size_t used = NdxPageBytes(page.entries, 0, page.entries.size());
    if (used <= kIndexPageSize) {
      WriteNdxPage(tree, page.leftmost, page.entries, 0, page.entries.size(), number, path.Depth);
      return;
    }
    std::size_t split = 0;
    std::size_t offset = kIndexFirstEntry;
    for (; split < page.entries.size(); ++split) {
      if (offset >= used / 2) break;
      offset += NdxEntryBytes(page.entries[split].key, split > 0 ? &page.entries[split - 1].key : nullptr);
    }
    if (split == 0 || split >= page.entries.size()) Corrupt("sort index page cannot be split");
    const std::size_t count = page.entries.size();
    const std::uint16_t right = AppendedPageNumber(*tree.Stream, number, tree.RootPage);
    WriteNdxPage(tree, page.entries[split].child, page.entries, split + 1, count, right, path.Depth);
    WriteNdxPage(tree, page.leftmost, page.entries, 0, split, number, path.Depth);
    NdxEntry separator = page.entries[split];
    separator.child = right;

    std::uint16_t parent = 0;
    std::uint16_t position = 0;
    if (!PopPath(path, parent, position)) {
      // The root split: a new root that leads from its header to the old
      // root and from the separator to the new page.
      const std::uint16_t root = AppendedPageNumber(*tree.Stream, right, tree.RootPage);
      WriteNdxPage(tree, number, {separator}, 0, 1, root, 0);
      WriteRootWord(*tree.Stream, tree.RootWordPosition, root);
      tree.RootPage = root;
      return;
    }
    ReadNdxPage(tree, buffer, parent, path.Depth);
    page = DecodeNdxPage(buffer);
    if (page.Leaf()) Corrupt("sort index path leads through a leaf");
    // Position 0 is the header: the separator becomes the first entry.
    std::size_t after = 0;
    if (position != 0) {
      while (after < page.entries.size() && page.entries[after].position != position) ++after;
      if (after == page.entries.size()) Corrupt("sort index path position is not an entry of its page");
      ++after;
    }
    page.entries.insert(page.entries.begin() + static_cast<std::ptrdiff_t>(after), std::move(separator));
    number = parent;
  }
}

namespace {

// The letters a user-dictionary word may hold after its first character.
bool IsUserWordLetter(std::uint8_t c, std::uint8_t side) {
  if (c == '"' || c == '\'' || c == '-' || IsAsciiUpper(c) || IsAsciiLower(c)) return true;
  return side == kDutchToEnglish && c >= 0xC0;
}

}  // namespace

void AddUserWord(TUserDictionary& dictionary, std::string_view word) {
  // 1 and 2
  if (dictionary.Open == 0 || dictionary.AbortCode != 0) return;
  if (word.empty() || word.size() > kMaxUserWordLength) return;
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (!IsUserWordLetter(static_cast<std::uint8_t>(word[i]), dictionary.Side)) return;
  }
  // 3
  Str255 key(word);
  LowerLatin1(key);
  key[1] = '?';
  // 4
  if (!AllocIndexPageBuffers()) return;
  std::array<std::uint32_t, 41> hits{};
  const std::uint16_t found = SearchIndex(dictionary.IndexTree, key.view(), hits);
  if (IndexLayer.LastAbortCode != 0) {
    dictionary.AbortCode = IndexLayer.LastAbortCode;
    return;
  }
  if (found > 0 && HitLength(hits[0]) == key.Length()) return;
  // 5: the record is built in a buffer of its own, so that the record the
  // dictionary set last loaded into the WorkBlock stays as it was.
  std::array<std::uint8_t, 1024> record{};
  StartDictionaryRecord(record, key.view());
  TArticle article;
  article.EntryCount = 1;
  article.Entries[1].Text = key;
  TArticleList list;
  if (!MakeArticleList(article, list, 0)) return;
  PackHeadRecord(record, list, dictionary.Side);
  // 6
  const std::size_t length = static_cast<std::size_t>(RecordLengthWord(record)) + 2;
  const std::int32_t address = AppendDictionaryRecord(dictionary.DataFile, std::span(record.data(), length));
  if (address < 0) return;
  // 7 and 8
  try {
    InsertIndexKey(dictionary.IndexTree, key.view(), static_cast<std::uint32_t>(address));
    TSortEntry entry;
    entry.Address = static_cast<std::uint32_t>(address);
    Str255 sort_key;
    MakeSortKey(sort_key, key.view().substr(0, kSortKeyLength));
    entry.Key = sort_key;
    InsertSortKey(dictionary.SortIndexTree, entry);
  } catch (const IndexAbort& abort) {
    dictionary.AbortCode = abort.Code;
  }
}

}  // namespace zr
