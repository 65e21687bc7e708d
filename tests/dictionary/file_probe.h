// Test-side readers of the dictionary files, written from the file formats
// for checking what dictbuild writes: an index walker that checks every page
// rule and a prefix search over the index, and a record walker that frames
// records by their size fields and decodes the articles with the core's
// unpackers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/dictionary/article_coding.h"

namespace zr::test {

std::vector<std::uint8_t> ReadBinaryFile(const std::string& path);
void WriteTextFile(const std::string& path, std::string_view text);

struct IndexEntryView {
  std::string key;      // the full key, prefix expanded
  std::uint32_t value;  // record address (leaf) or child page (interior)
  std::uint8_t prefix;  // stored prefix count
};

struct IndexPageView {
  std::uint16_t number = 0;
  std::uint16_t used = 0;
  bool interior = false;
  std::vector<IndexEntryView> entries;
  std::size_t carried = 0;  // leading copies of earlier keys that begin the leaf's own first key
};

struct IndexView {
  std::uint16_t root = 0;
  std::size_t pages = 0;
  std::vector<IndexPageView> leaves;  // in key order, as the tree leads to them
  std::size_t depth = 0;              // 1 = the root is a leaf
  std::vector<std::string> problems;  // every page rule broken, empty when sound
};

// Walks the whole tree from the root and checks: the file is whole pages;
// each page's header; entries fill the used size exactly; prefix counts equal
// the common prefix with the previous key (0 first); the bytes after the used
// size are zero; an interior entry's key is the first key of its child's
// subtree; all leaves at one depth; keys strictly increasing across leaves,
// except a leaf's leading copies of earlier keys (same address) that begin
// its own first key; the interior key is then that own first key.
IndexView InspectIndex(const std::vector<std::uint8_t>& ndi);

struct PrefixHit {
  std::uint32_t address;
  std::size_t length;
  bool operator==(const PrefixHit&) const = default;
};

// The keys that begin the word (or equal it), looked for in the one leaf the
// word descends to, longest first; path receives the pages visited.
std::vector<PrefixHit> FindPrefixKeys(const std::vector<std::uint8_t>& ndi, std::string_view word,
                                      std::vector<std::uint16_t>* path = nullptr);

struct GroupView {
  TArticle words;  // the group article
  std::uint8_t kind = 0;
  std::vector<TArticle> translations;
};

struct HeadView {
  TArticleEntry head;
  std::vector<TArticle> translations;
  std::vector<GroupView> groups;
};

struct RecordView {
  std::int16_t length = 0;
  std::uint8_t head_count = 0;
  std::string key;
  std::vector<HeadView> heads;
};

// Reads the record at the address. Every size field must land exactly on the
// end of what it counts, else DictionaryFormatError.
RecordView ReadRecord(const std::vector<std::uint8_t>& dic, std::uint32_t address, std::uint8_t side);

}  // namespace zr::test
