#include "lib/dictwriter/index_writer.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace dictbuild {
namespace {

constexpr std::size_t kEntryRoom = kIndexPageSize - kPageHeaderSize;
constexpr std::size_t kMaxPages = 0xFFFF;  // 0xFFFF itself means "no root"

std::size_t CommonPrefix(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

bool IsProperPrefix(std::string_view p, std::string_view s) { return p.size() < s.size() && s.starts_with(p); }

// Bytes of an entry in a page: length, three value bytes, prefix count, suffix.
std::size_t EntryBytes(std::string_view key, const std::string* previous) {
  const std::size_t shared = previous ? CommonPrefix(*previous, key) : 0;
  return 5 + key.size() - shared;
}

struct PageEntry {
  const std::string* key;
  std::uint32_t value;
};

class PageFile {
 public:
  PageFile() : bytes_(kIndexPageSize, 0) {}  // page 0, the file header

  std::uint16_t Add(bool interior, const std::vector<PageEntry>& entries) {
    const std::size_t number = bytes_.size() / kIndexPageSize;
    if (number >= kMaxPages) throw std::length_error("the index needs more pages than a 16-bit page number counts");
    const std::size_t start = bytes_.size();
    bytes_.resize(start + kIndexPageSize, 0);
    std::uint8_t* page = bytes_.data() + start;
    std::size_t pos = kPageHeaderSize;
    const std::string* previous = nullptr;
    for (const PageEntry& e : entries) {
      const std::size_t shared = previous ? CommonPrefix(*previous, *e.key) : 0;
      const std::size_t suffix = e.key->size() - shared;
      page[pos] = static_cast<std::uint8_t>(4 + suffix);
      page[pos + 1] = static_cast<std::uint8_t>(e.value & 0xFF);
      page[pos + 2] = static_cast<std::uint8_t>((e.value >> 8) & 0xFF);
      page[pos + 3] = static_cast<std::uint8_t>((e.value >> 16) & 0xFF);
      page[pos + 4] = static_cast<std::uint8_t>(shared);
      std::copy(e.key->begin() + static_cast<std::ptrdiff_t>(shared), e.key->end(), page + pos + 5);
      pos += 5 + suffix;
      previous = e.key;
    }
    page[0] = 5;  // the header reads as a pseudo-entry of length 5
    page[3] = static_cast<std::uint8_t>(pos & 0xFF);
    page[4] = static_cast<std::uint8_t>(pos >> 8);
    page[5] = interior ? 1 : 0;
    return static_cast<std::uint16_t>(number);
  }

  void SetRoot(std::uint16_t root) {
    bytes_[6] = static_cast<std::uint8_t>(root & 0xFF);
    bytes_[7] = static_cast<std::uint8_t>(root >> 8);
  }

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// For every key, the length of the longest earlier key that is a proper
// prefix of it (0 when none). In sorted order every such key is a prefix of
// the key just before, so a stack of the current prefix chain suffices.
std::vector<std::size_t> LongestEarlierPrefix(const std::vector<IndexKey>& keys) {
  std::vector<std::size_t> result(keys.size(), 0);
  std::vector<std::size_t> chain;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    while (!chain.empty() && !IsProperPrefix(keys[chain.back()].key, keys[i].key)) chain.pop_back();
    result[i] = chain.empty() ? 0 : keys[chain.back()].key.size();
    chain.push_back(i);
  }
  return result;
}

// The earlier keys that are prefixes of keys[b], shortest first.
std::vector<std::size_t> PrefixKeysOf(const std::vector<IndexKey>& keys, std::size_t b) {
  std::vector<std::size_t> found;
  const std::string& word = keys[b].key;
  for (std::size_t len = 1; len < word.size(); ++len) {
    const std::string_view p(word.data(), len);
    const auto it = std::lower_bound(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(b), p,
                                     [](const IndexKey& k, std::string_view v) { return std::string_view(k.key) < v; });
    if (it != keys.begin() + static_cast<std::ptrdiff_t>(b) && it->key == p) {
      found.push_back(static_cast<std::size_t>(it - keys.begin()));
    }
  }
  return found;
}

// One leaf: the keys [start, end), preceded by copies of the earlier keys
// that begin keys[start] when the leaf had to start inside their run.
struct Leaf {
  std::vector<std::size_t> carried;
  std::size_t start = 0;
  std::size_t end = 0;
};

std::vector<Leaf> SplitLeaves(const std::vector<IndexKey>& keys) {
  std::vector<Leaf> leaves;
  const std::vector<std::size_t> prefix_len = LongestEarlierPrefix(keys);
  std::vector<std::size_t> carried;
  std::size_t s = 0;
  while (s < keys.size()) {
    // e: one past the last key that still fits a page starting at s after
    // the carried keys.
    std::size_t used = 0;
    const std::string* previous = nullptr;
    for (std::size_t k : carried) {
      used += EntryBytes(keys[k].key, previous);
      previous = &keys[k].key;
    }
    std::size_t e = s;
    while (e < keys.size()) {
      const std::size_t n = EntryBytes(keys[e].key, previous);
      if (used + n > kEntryRoom) break;
      used += n;
      previous = &keys[e].key;
      ++e;
    }
    if (e == keys.size()) {
      leaves.push_back({std::move(carried), s, e});
      break;
    }
    if (e == s) throw std::length_error("an index key and the keys that begin it do not fit one page");
    // The next leaf starts at b, s < b <= e: the last place where no earlier
    // key begins the next leaf's first key, so every word descending there
    // finds all its prefix keys in that leaf.
    std::size_t b = 0;
    for (std::size_t c = e; c > s; --c) {
      if (prefix_len[c] == 0) {
        b = c;
        break;
      }
    }
    std::vector<std::size_t> next_carried;
    if (b == 0) {
      // More keys begin with one key than a page holds: the next leaf starts
      // with copies of the keys that begin its first key, since any word
      // descending there that one of them begins also begins that first key.
      b = e;
      next_carried = PrefixKeysOf(keys, b);
    }
    leaves.push_back({std::move(carried), s, b});
    carried = std::move(next_carried);
    s = b;
  }
  return leaves;
}

}  // namespace

IndexFile BuildIndex(const std::vector<IndexKey>& keys) {
  IndexFile index;
  PageFile file;

  struct Child {
    const std::string* first_key;
    std::uint16_t page;
  };
  std::vector<Child> level;

  if (keys.empty()) {
    // An empty dictionary still has a root: an empty leaf.
    level.push_back({nullptr, file.Add(false, {})});
  } else {
    for (const Leaf& leaf : SplitLeaves(keys)) {
      std::vector<PageEntry> entries;
      for (std::size_t i : leaf.carried) entries.push_back({&keys[i].key, keys[i].address});
      for (std::size_t i = leaf.start; i < leaf.end; ++i) entries.push_back({&keys[i].key, keys[i].address});
      index.carried_keys += leaf.carried.size();
      // The parent leads here by the leaf's own first key, so the words that
      // sort between a carried key and it still go to the earlier leaf.
      level.push_back({&keys[leaf.start].key, file.Add(false, entries)});
    }
  }
  index.leaf_pages = level.size();
  index.levels = 1;

  // Interior levels: each entry leads to a child and carries the first key of
  // the child's subtree; a search takes the last entry not greater than the
  // word, or the first entry when the word is smaller than all.
  while (level.size() > 1) {
    std::vector<Child> parents;
    std::size_t i = 0;
    while (i < level.size()) {
      std::vector<PageEntry> entries;
      std::size_t used = 0;
      const std::string* previous = nullptr;
      while (i < level.size()) {
        const std::size_t n = EntryBytes(*level[i].first_key, previous);
        if (used + n > kEntryRoom) break;
        used += n;
        entries.push_back({level[i].first_key, level[i].page});
        previous = level[i].first_key;
        ++i;
      }
      parents.push_back({entries.front().key, file.Add(true, entries)});
    }
    level = std::move(parents);
    ++index.levels;
  }
  index.root = level.front().page;
  file.SetRoot(index.root);
  index.bytes = file.Take();
  return index;
}

}  // namespace dictbuild
