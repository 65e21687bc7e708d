// The index dictbuild writes, checked on its bytes: whole pages, a root
// always, prefix counts, interior keys, and leaf boundaries that never hide a
// prefix key from a word that needs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary/core_dictionary.h"
#include "core/dictionary/dictionary_index.h"
#include "dictionary/file_probe.h"
#include "tools/dictbuild/build.h"

namespace {

using dictbuild::CompiledDictionary;
using dictbuild::Diagnostic;
using zr::test::FindPrefixKeys;
using zr::test::InspectIndex;
using zr::test::PrefixHit;

CompiledDictionary Compile(const std::string& source, std::vector<Diagnostic>* diags_out = nullptr) {
  CompiledDictionary out;
  std::vector<Diagnostic> diags;
  EXPECT_TRUE(dictbuild::CompileSource(source, "t.src", dictbuild::Direction::EH, out, diags));
  if (diags_out) *diags_out = diags;
  return out;
}

std::string SourceOfKeys(const std::vector<std::string>& keys) {
  std::string s;
  for (const std::string& k : keys) s += "key " + k + "\n reading [n]\n  translation x" + k + "\n";
  return s;
}

// The key stored at a record address (length word, count byte, key).
std::string KeyAt(const CompiledDictionary& d, std::uint32_t address) {
  return std::string(reinterpret_cast<const char*>(d.data.data() + address + 4), d.data[address + 3]);
}

std::vector<std::string> Found(const CompiledDictionary& d, const std::string& word) {
  std::vector<std::string> keys;
  for (const PrefixHit& h : FindPrefixKeys(d.index, word)) {
    keys.push_back(KeyAt(d, h.address));
    EXPECT_EQ(keys.back().size(), h.length);
  }
  return keys;
}

std::string Letters(std::size_t n, std::size_t width) {
  std::string s(width, 'a');
  for (std::size_t i = width; i-- > 0; n /= 26) s[i] = static_cast<char>('a' + n % 26);
  return s;
}

TEST(DictbuildIndex, EmptyDictionaryHasAnEmptyLeafRoot) {
  const CompiledDictionary d = Compile("direction EH\n# nothing yet\n");
  EXPECT_TRUE(d.data.empty());
  ASSERT_EQ(d.index.size(), 4096u);
  EXPECT_EQ(d.index[6] | (d.index[7] << 8), 1);
  EXPECT_EQ(d.index[2048], 5);
  EXPECT_EQ(d.index[2048 + 3] | (d.index[2048 + 4] << 8), 6);
  EXPECT_EQ(d.index[2048 + 5], 0);
  const auto view = InspectIndex(d.index);
  EXPECT_TRUE(view.problems.empty());
  EXPECT_TRUE(FindPrefixKeys(d.index, "walk").empty());
}

TEST(DictbuildIndex, FixtureFindsTheKeysThatBeginAWord) {
  const CompiledDictionary d{.data = zr::test::ReadBinaryFile(ZR_DICT_FIXTURES "/sample_EH.dic"),
                             .index = zr::test::ReadBinaryFile(ZR_DICT_FIXTURES "/sample_EH.NDI")};
  EXPECT_TRUE(InspectIndex(d.index).problems.empty());
  EXPECT_EQ(Found(d, "walking"), (std::vector<std::string>{"walking", "walk"}));
  EXPECT_EQ(Found(d, "walks"), (std::vector<std::string>{"walk"}));
  EXPECT_EQ(Found(d, "walkers"), (std::vector<std::string>{"walker", "walk"}));
  EXPECT_TRUE(Found(d, "wal").empty());
  EXPECT_EQ(Found(d, "london"), (std::vector<std::string>{"london"}));  // stored as the tokenizer delivers it

  const CompiledDictionary he{.data = zr::test::ReadBinaryFile(ZR_DICT_FIXTURES "/sample_HE.dic"),
                              .index = zr::test::ReadBinaryFile(ZR_DICT_FIXTURES "/sample_HE.NDI")};
  EXPECT_EQ(Found(he,
                  "\xFC"
                  "ber"),
            (std::vector<std::string>{"\xFC"
                                      "ber"}));
  EXPECT_EQ(Found(he, "\xE9\xE9n"), (std::vector<std::string>{"\xE9\xE9n"}));
}

TEST(DictbuildIndex, PagesAreWholeAndPrefixCountsShareWithThePreviousKey) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < 3000; ++i) keys.push_back(Letters(i * 7919 % 17576, 3) + Letters(i, 3));
  const CompiledDictionary d = Compile(SourceOfKeys(keys));
  ASSERT_EQ(d.index.size() % 2048, 0u);
  const auto view = InspectIndex(d.index);
  for (const std::string& p : view.problems) ADD_FAILURE() << p;
  EXPECT_GE(view.depth, 2u);
  EXPECT_EQ(view.leaves.size(), d.leaf_pages);
  std::size_t total = 0;
  for (const auto& leaf : view.leaves) {
    total += leaf.entries.size();
    ASSERT_FALSE(leaf.entries.empty());
    EXPECT_EQ(leaf.entries.front().prefix, 0);
    for (const auto& e : leaf.entries) EXPECT_EQ(KeyAt(d, e.value), e.key);
  }
  EXPECT_EQ(total, keys.size());
  for (std::size_t i = 0; i < keys.size(); i += 97) {
    std::vector<std::uint16_t> path;
    const auto hits = FindPrefixKeys(d.index, keys[i], &path);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(KeyAt(d, hits.front().address), keys[i]);
    EXPECT_EQ(path.size(), view.depth);  // a descent through the interior pages
  }
}

TEST(DictbuildIndex, DeepTreeKeepsEveryKeyReachable) {
  std::vector<std::string> keys;
  // Keys that share little, so few fit a page and the tree grows a level.
  for (std::size_t i = 0; i < 40000; ++i)
    keys.push_back("k" + Letters(i, 4) + Letters(i * 2654435761u % 308915776u, 6));
  const CompiledDictionary d = Compile(SourceOfKeys(keys));
  const auto view = InspectIndex(d.index);
  for (const std::string& p : view.problems) ADD_FAILURE() << p;
  EXPECT_EQ(view.depth, 3u);
  for (std::size_t i = 0; i < keys.size(); i += 1013) EXPECT_EQ(Found(d, keys[i] + "s").front(), keys[i]);
}

// Fillers that end a page exactly where a builder filling pages to the brim
// would cut between walk and walked, leaving walk in the earlier leaf.
TEST(DictbuildIndex, LeafBoundaryNeverSeparatesAPrefixKeyFromWordsThatNeedIt) {
  const std::vector<std::string> family = {"walk", "walked", "walker", "walking"};
  std::vector<std::string> keys;
  std::size_t fillers = 0;
  for (std::size_t n = 1; n < 600 && fillers == 0; ++n) {
    std::vector<std::string> trial;
    for (std::size_t i = 0; i < n; ++i) trial.push_back("b" + Letters(i, 3));
    trial.insert(trial.end(), family.begin(), family.end());
    // Bytes a brim-full first page takes: entries of 5 + suffix bytes.
    std::size_t used = 0;
    std::size_t fit = 0;
    for (std::size_t i = 0; i < trial.size(); ++i) {
      std::size_t shared = 0;
      if (i > 0) {
        while (shared < trial[i].size() && shared < trial[i - 1].size() && trial[i][shared] == trial[i - 1][shared])
          ++shared;
      }
      if (used + 5 + trial[i].size() - shared > 2042) break;
      used += 5 + trial[i].size() - shared;
      ++fit;
    }
    if (fit == n + 1) {  // the brim-full page would end right after walk
      fillers = n;
      keys = trial;
    }
  }
  ASSERT_GT(fillers, 0u);
  keys.push_back("zebra");
  const CompiledDictionary d = Compile(SourceOfKeys(keys));
  const auto view = InspectIndex(d.index);
  ASSERT_TRUE(view.problems.empty());
  ASSERT_EQ(view.leaves.size(), 2u);
  EXPECT_EQ(view.leaves[1].entries.front().key, "walk");  // the boundary moved before walk

  EXPECT_EQ(Found(d, "walking"), (std::vector<std::string>{"walking", "walk"}));
  EXPECT_EQ(Found(d, "walkers"), (std::vector<std::string>{"walker", "walk"}));
  EXPECT_EQ(Found(d, "walks"), (std::vector<std::string>{"walk"}));
  EXPECT_EQ(Found(d, "walked"), (std::vector<std::string>{"walked", "walk"}));
  EXPECT_TRUE(Found(d, "wal").empty());

  // The core's own search finds walk beside walking across that boundary.
  ASSERT_TRUE(zr::AllocIndexPageBuffers());
  zr::test::MemoryIndex index(d.index);
  std::vector<std::string> core_found;
  for (std::uint32_t h : index.Search("walking")) core_found.push_back(KeyAt(d, zr::HitAddress(h)));
  EXPECT_EQ(core_found, (std::vector<std::string>{"walking", "walk"}));
}

TEST(DictbuildIndex, APrefixKeyOfMoreKeysThanAPageHoldsIsFoundFromEveryLeaf) {
  // Thousands of keys begin with "a" and hundreds with "ab": the later leaves
  // start with copies of the keys that begin their first key.
  std::vector<std::string> keys = {"a"};
  for (std::size_t i = 0; i < 300; ++i) keys.push_back("a" + Letters(i, 3));
  keys.push_back("ab");
  for (std::size_t i = 0; i < 1500; ++i) keys.push_back("ab" + Letters(i, 3));
  for (std::size_t i = 0; i < 300; ++i) keys.push_back("ac" + Letters(i, 3));
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  std::vector<Diagnostic> diags;
  const CompiledDictionary d = Compile("direction EH\n" + SourceOfKeys(keys), &diags);
  EXPECT_TRUE(diags.empty());
  const auto view = InspectIndex(d.index);
  EXPECT_TRUE(view.problems.empty()) << view.problems.front();
  ASSERT_GT(view.leaves.size(), 5u);
  std::size_t carried = 0;
  for (const auto& leaf : view.leaves) carried += leaf.carried;
  EXPECT_GT(carried, 0u);

  ASSERT_TRUE(zr::AllocIndexPageBuffers());
  zr::test::MemoryIndex index(d.index);
  for (std::size_t i = 0; i < keys.size(); i += 37) {
    // Every key is found by its own word plus an ending, with all the keys
    // that begin it, longest first, in the probe's and the core's search.
    const std::string word = keys[i] + "s";
    std::vector<std::string> want;
    for (std::size_t len = word.size(); len > 0; --len) {
      if (std::binary_search(keys.begin(), keys.end(), word.substr(0, len))) want.push_back(word.substr(0, len));
    }
    EXPECT_EQ(Found(d, word), want) << word;
    std::vector<std::string> core_found;
    for (std::uint32_t h : index.Search(word)) core_found.push_back(KeyAt(d, zr::HitAddress(h)));
    EXPECT_EQ(core_found, want) << word;
  }
  // The exact key still leads to its own record.
  EXPECT_EQ(Found(d, "a"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(Found(d, "ab"), (std::vector<std::string>{"ab", "a"}));
}

}  // namespace
