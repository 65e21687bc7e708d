// The core's B-tree index: the prefix search and its descent, the locking of
// the index while it is copied, the page primitives the user dictionary's
// insert uses, and indexes whose pages do not hold together.
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/dictionary/dictionary_index.h"
#include "core/dictionary/mapped_view.h"
#include "dictionary/core_dictionary.h"
#include "dictionary/file_probe.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "tools/dictbuild/build.h"
#include "lib/dictwriter/index_writer.h"

namespace {

namespace fs = std::filesystem;
using zr::test::MemoryIndex;

struct Hit {
  std::string key;
  std::size_t length;
  bool operator==(const Hit&) const = default;
};

void PrintTo(const Hit& h, std::ostream* os) { *os << "(" << h.key << ", " << h.length << ")"; }

// An index over the keys (in order), each key's record address its
// position in the list times 10.
std::vector<std::uint8_t> IndexOf(const std::vector<std::string>& keys) {
  std::vector<dictbuild::IndexKey> index_keys;
  for (std::size_t i = 0; i < keys.size(); ++i) index_keys.push_back({keys[i], static_cast<std::uint32_t>(i * 10)});
  return dictbuild::BuildIndex(index_keys).bytes;
}

std::vector<Hit> Search(MemoryIndex& index, const std::vector<std::string>& keys, std::string_view word,
                        std::size_t room = 41) {
  std::vector<Hit> hits;
  for (std::uint32_t h : index.Search(word, room)) {
    const std::size_t at = zr::HitAddress(h) / 10;
    hits.push_back({at < keys.size() ? keys[at] : "?", zr::HitLength(h)});
  }
  return hits;
}

std::string Letters(std::size_t n, std::size_t width) {
  std::string s(width, 'a');
  for (std::size_t i = width; i-- > 0; n /= 26) s[i] = static_cast<char>('a' + n % 26);
  return s;
}

class DictionaryIndex : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(zr::AllocIndexPageBuffers()); }
  void TearDown() override {
    zr::SkipIndexLock = 0;
    platform::testing::SetGlobalMemoryLimit(0);
  }
};

TEST_F(DictionaryIndex, FindsTheKeysThatBeginTheWordLongestFirst) {
  const std::vector<std::string> keys = {"a", "wal", "walk", "walked", "walker", "walking", "walkings", "x"};
  MemoryIndex index(IndexOf(keys));
  struct Case {
    const char* word;
    std::vector<Hit> hits;
  };
  const Case cases[] = {
      {"walking", {{"walking", 7}, {"walk", 4}, {"wal", 3}}},
      {"walks", {{"walk", 4}, {"wal", 3}}},
      {"walkers", {{"walker", 6}, {"walk", 4}, {"wal", 3}}},
      {"wa", {}},
      {"w", {}},
      {"", {}},
      {"zebra", {}},
      {"ab", {{"a", 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Search(index, keys, c.word), c.hits) << c.word;
}

TEST_F(DictionaryIndex, FixtureWordsFindTheirStems) {
  std::vector<std::uint8_t> ndi = zr::test::ReadBinaryFile(ZR_DICT_FIXTURES "/sample_EH.NDI");
  std::vector<std::uint8_t> dic = zr::test::ReadBinaryFile(ZR_DICT_FIXTURES "/sample_EH.dic");
  MemoryIndex index(ndi);
  auto keys_of = [&](std::string_view word) {
    std::vector<Hit> hits;
    for (std::uint32_t h : index.Search(word)) {
      const std::uint32_t a = zr::HitAddress(h);
      hits.push_back({std::string(reinterpret_cast<const char*>(&dic[a + 4]), dic[a + 3]), zr::HitLength(h)});
    }
    return hits;
  };
  EXPECT_EQ(keys_of("walking"), (std::vector<Hit>{{"walking", 7}, {"walk", 4}}));
  EXPECT_EQ(keys_of("walks"), (std::vector<Hit>{{"walk", 4}}));
  EXPECT_TRUE(keys_of("wal").empty());
}

TEST_F(DictionaryIndex, DuplicateKeysComeBackHigherAddressFirst) {
  std::vector<dictbuild::IndexKey> keys = {{"walk", 30}, {"walk", 70}, {"walking", 50}};
  MemoryIndex index(dictbuild::BuildIndex(keys).bytes);
  const auto hits = index.Search("walking");
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0], zr::MakeIndexHit(50, 7));
  EXPECT_EQ(hits[1], zr::MakeIndexHit(70, 4));
  EXPECT_EQ(hits[2], zr::MakeIndexHit(30, 4));
}

TEST_F(DictionaryIndex, MoreHitsThanTheTableHoldsKeepTheLongest) {
  std::vector<std::string> keys;
  for (std::size_t n = 1; n <= 40; ++n) keys.push_back(std::string(n, 'o'));
  MemoryIndex index(IndexOf(keys));
  const auto hits = Search(index, keys, std::string(45, 'o'), 3);
  EXPECT_EQ(hits, (std::vector<Hit>{{keys[39], 40}, {keys[38], 39}, {keys[37], 38}}));
  EXPECT_EQ(Search(index, keys, std::string(45, 'o')).size(), 40u);
}

TEST_F(DictionaryIndex, DescendsThroughInteriorPages) {
  // Keys that share little, so that the tree has two interior levels.
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < 40000; ++i) keys.push_back("k" + Letters(i, 4) + Letters(i * 7919 % 308915776u, 6));
  const auto built = IndexOf(keys);
  const auto view = zr::test::InspectIndex(built);
  ASSERT_TRUE(view.problems.empty());
  ASSERT_EQ(view.depth, 3u);
  MemoryIndex index(built);

  for (std::size_t i = 0; i < keys.size(); i += 997) {
    zr::TPagePath path;
    std::uint16_t leaf = 0;
    zr::DescendToLeaf(index.Tree(), zr::IndexPageBuffer(), zr::kSearchAddress, path, leaf, keys[i]);
    EXPECT_EQ(path.Depth, 2);
    EXPECT_EQ(path.Steps[1].Page, index.Tree().RootPage);
    EXPECT_EQ(Search(index, keys, keys[i] + "s"), (std::vector<Hit>{{keys[i], keys[i].size()}})) << keys[i];
  }
  // A word smaller than every key goes down the first entries.
  zr::TPagePath path;
  std::uint16_t leaf = 0;
  zr::DescendToLeaf(index.Tree(), zr::IndexPageBuffer(), zr::kSearchAddress, path, leaf, "a");
  ASSERT_EQ(path.Depth, 2);
  EXPECT_EQ(path.Steps[1].Position, zr::FirstEntry());
  EXPECT_EQ(path.Steps[2].Position, zr::FirstEntry());
  EXPECT_TRUE(Search(index, keys, "a").empty());
  EXPECT_EQ(zr::IndexLayer.LastAbortCode, 0);
}

TEST_F(DictionaryIndex, AKeyBeginningMoreKeysThanAPageHoldsIsFoundFromLaterLeaves) {
  // More keys begin with "a" than a page holds: the later leaves carry a copy
  // of "a", since the search covers one leaf only.
  std::vector<std::string> keys = {"a"};
  for (std::size_t i = 0; i < 600; ++i) keys.push_back("a" + Letters(i, 3));
  MemoryIndex index(IndexOf(keys));
  EXPECT_EQ(Search(index, keys, "aaab").back(), (Hit{"a", 1}));
  EXPECT_EQ(Search(index, keys, keys.back() + "s"), (std::vector<Hit>{{keys.back(), 4}, {"a", 1}}));
  EXPECT_EQ(Search(index, keys, "a"), (std::vector<Hit>{{"a", 1}}));
}

// Indexes of the keys below whose pages do not hold together, by what is
// wrong with them.
const std::vector<std::string> kSpoiledKeys = {"walk", "walked", "walker", "walking"};
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> SpoiledIndexes() {
  const std::vector<std::uint8_t> good = IndexOf(kSpoiledKeys);
  const std::size_t root = 2048;  // the one page, a leaf
  struct Case {
    const char* name;
    void (*spoil)(std::vector<std::uint8_t>&);
  };
  const Case cases[] = {
      {"root page outside the file", [](auto& b) { b[6] = 9; }},
      {"root is the header page", [](auto& b) { b[6] = 0; }},
      {"used size over a page",
       [](auto& b) {
         b[root + 3] = 0x01;
         b[root + 4] = 0x09;
       }},
      {"used size below the header",
       [](auto& b) {
         b[root + 3] = 2;
         b[root + 4] = 0;
       }},
      {"entry length past the used size", [](auto& b) { b[root + 6] = 200; }},
      {"entry length below 4", [](auto& b) { b[root + 6] = 2; }},
      {"prefix count longer than the previous key", [](auto& b) { b[root + 6 + 9 + 4] = 30; }},
      {"interior page leading to itself",
       [](auto& b) {
         b[root + 5] = 1;
         for (std::size_t pos = root + 6; pos < root + 6 + 28; pos += b[pos] + 1u) {
           b[pos + 1] = 1;
           b[pos + 2] = b[pos + 3] = 0;
         }
       }},
      {"file cut inside the root page", [](auto& b) { b.resize(3000); }},
  };
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> spoiled;
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    c.spoil(bytes);
    spoiled.emplace_back(c.name, std::move(bytes));
  }
  return spoiled;
}

TEST_F(DictionaryIndex, PagesThatDoNotHoldTogetherAbortTheSearch) {
  const std::vector<std::uint8_t> good = IndexOf(kSpoiledKeys);
  for (const auto& [name, bytes] : SpoiledIndexes()) {
    SCOPED_TRACE(name);
    MemoryIndex index(bytes);
    EXPECT_TRUE(index.Search("walking").empty());
    EXPECT_EQ(zr::IndexLayer.LastAbortCode, zr::kIndexReadAbort);
  }
  MemoryIndex sound(good);
  EXPECT_EQ(sound.Search("walking").size(), 2u);
  EXPECT_EQ(zr::IndexLayer.LastAbortCode, 0);

  // No root written: nothing to find, and nothing wrong.
  std::vector<std::uint8_t> rootless = good;
  rootless[6] = rootless[7] = 0xFF;
  MemoryIndex empty(rootless);
  EXPECT_TRUE(empty.Search("walking").empty());
  EXPECT_EQ(zr::IndexLayer.LastAbortCode, 0);
}

// An index served from a view of its file, searched where its pages lie.
class ViewIndex {
 public:
  ViewIndex(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    zr::TFileStream file(path, zr::kDictionaryOpenMode);
    zr::MappedView view;
    EXPECT_TRUE(view.Map(file));
    stream_ = std::make_unique<zr::TViewStream>(std::move(view));
    EXPECT_TRUE(zr::InitIndexTree(tree_, stream_.get(), 0));
  }
  std::vector<std::uint32_t> Search(std::string_view word) {
    std::vector<std::uint32_t> hits(41);
    hits.resize(zr::SearchIndex(tree_, word, hits));
    return hits;
  }

 private:
  std::unique_ptr<zr::TViewStream> stream_;
  zr::TIndexTree tree_;
};

// A search of an index served from a view reads the pages in place: it
// finds what the search of a copy finds, through interior pages too, and
// aborts on the same broken pages.
TEST_F(DictionaryIndex, AnIndexServedFromAViewIsSearchedAlike) {
  const std::string dir = zr::test::FreshFolder("dictionary_index_in_view");
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < 40000; ++i) keys.push_back("k" + Letters(i, 4) + Letters(i * 7919 % 308915776u, 6));
  for (std::size_t i = 0; i < 300; ++i) keys.push_back("w" + Letters(i, 2));
  std::sort(keys.begin(), keys.end());
  const auto built = IndexOf(keys);
  ASSERT_EQ(zr::test::InspectIndex(built).depth, 3u);
  MemoryIndex copy(built);
  ViewIndex viewed(dir + "/deep.NDI", built);
  std::vector<std::string> words = {"a", "k", "waa", "wzz", "wba", "x", ""};
  for (std::size_t i = 0; i < keys.size(); i += 499) {
    words.push_back(keys[i]);
    words.push_back(keys[i] + "s");
    words.push_back(keys[i].substr(0, 6));
  }
  for (const std::string& word : words) {
    EXPECT_EQ(viewed.Search(word), copy.Search(word)) << word;
    EXPECT_EQ(zr::IndexLayer.LastAbortCode, 0) << word;
  }
  EXPECT_FALSE(viewed.Search(keys[1000] + "s").empty());

  int n = 0;
  for (const auto& [name, bytes] : SpoiledIndexes()) {
    SCOPED_TRACE(name);
    ViewIndex spoiled(dir + "/spoiled" + std::to_string(n++) + ".NDI", bytes);
    EXPECT_TRUE(spoiled.Search("walking").empty());
    EXPECT_EQ(zr::IndexLayer.LastAbortCode, zr::kIndexReadAbort);
  }
}

TEST_F(DictionaryIndex, OpenLocksTheIndexWhileItIsCopied) {
  const std::string dir = zr::test::FreshFolder("dictionary_index_lock");
  zr::test::WriteDictionary(dir + "/d", "key walk\n reading [v]\nkey walking\n reading [n]\n", 0);
  zr::test::WriteBinaryFile(dir + "/brokenEH.NDI", {1, 2, 3});  // no root word

  zr::TDictionaryHandle handle;
  EXPECT_EQ(zr::OpenDictionary(handle, dir + "/missing", 0), zr::kDictionaryFileNotOpened);
  zr::test::WriteBinaryFile(dir + "/noindexEH.dic", {});
  EXPECT_EQ(zr::OpenDictionary(handle, dir + "/noindex", 0), -zr::kIndexNotOpened);
  EXPECT_EQ(handle.DataFile, nullptr);  // the data file is closed again
  zr::test::WriteBinaryFile(dir + "/brokenEH.dic", {});
  EXPECT_EQ(zr::OpenDictionary(handle, dir + "/broken", 0), -zr::kIndexNotOpened);

  // Another opener holds the lock: the open fails, unless locking is skipped.
  zr::TFileStream holder(dir + "/dEH.NDI", zr::kDictionaryOpenMode);
  ASSERT_TRUE(holder.Lock());
  EXPECT_EQ(zr::OpenDictionary(handle, dir + "/d", 0), -zr::kIndexNotLocked);
  EXPECT_EQ(handle.DataFile, nullptr);
  zr::SkipIndexLock = 1;
  ASSERT_EQ(zr::OpenDictionary(handle, dir + "/d", 0), 0);
  EXPECT_EQ(handle.Tree.LockCount, 0);
  std::uint32_t hits[4];
  EXPECT_EQ(zr::SearchIndex(handle.Tree, "walking", hits), 2);
  zr::CloseDictionary(handle);
  zr::SkipIndexLock = 0;
  ASSERT_TRUE(holder.Unlock());

  // Another opener that is copying the index at this moment holds the lock
  // only briefly: the open waits for it instead of failing.
  ASSERT_TRUE(holder.Lock());
  std::thread release([&holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    holder.Unlock();
  });
  EXPECT_EQ(zr::OpenDictionary(handle, dir + "/d", 0), 0);
  release.join();
  zr::CloseDictionary(handle);

  // Locked only while copied: afterwards the file is free again.
  ASSERT_EQ(zr::OpenDictionary(handle, dir + "/d", 0), 0);
  EXPECT_TRUE(holder.Lock());
  ASSERT_TRUE(holder.Unlock());
  zr::CloseDictionary(handle);
}

// The index and the data file are served from views of the files: no copy,
// no lock held, and a file renamed over them (as the dictionary editor
// replaces a dictionary) leaves what the open dictionary reads as it was.
TEST_F(DictionaryIndex, FilesAreServedFromViewsThatOutliveAReplacement) {
  const std::string dir = zr::test::FreshFolder("dictionary_index_view");
  zr::test::WriteDictionary(dir + "/d", "key walk\n reading [v]\nkey walking\n reading [n]\n", 0);
  zr::test::WriteDictionary(dir + "/n", "key house\n reading [n]\n", 0);
  platform::testing::SetGlobalMemoryLimit(1000);  // less than the 4096-byte index
  zr::TDictionaryHandle handle;
  ASSERT_EQ(zr::OpenDictionary(handle, dir + "/d", 0), 0);
  platform::testing::SetGlobalMemoryLimit(0);
  EXPECT_NE(dynamic_cast<zr::TViewStream*>(handle.IndexStream.get()), nullptr);
  EXPECT_FALSE(handle.DataView.Empty());
  zr::TFileStream other(dir + "/dEH.NDI", zr::kDictionaryOpenMode);
  EXPECT_TRUE(other.Lock());
  other.Unlock();

  for (const char* extension : {"EH.dic", "EH.NDI"}) {
    fs::rename(dir + "/n" + extension, dir + "/d" + extension);
  }
  std::uint32_t hits[4];
  ASSERT_EQ(zr::SearchIndex(handle.Tree, "walking", hits), 2);
  std::vector<std::uint8_t> record(zr::kWorkBlockSize);
  EXPECT_TRUE(zr::ReadHandleRecord(handle, static_cast<std::int32_t>(zr::HitAddress(hits[0])), record));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data() + 4), record[3]), "walking");
  zr::CloseDictionary(handle);
  EXPECT_TRUE(handle.DataView.Empty());
}

TEST_F(DictionaryIndex, WithoutViewOrMemoryForTheCopyTheFileIsSearchedAndStaysLocked) {
  const std::string dir = zr::test::FreshFolder("dictionary_index_nocopy");
  zr::test::WriteDictionary(dir + "/d", "key walk\n reading [v]\nkey walking\n reading [n]\n", 0);
  platform::RefuseFileViewsForTesting(true);
  platform::testing::SetGlobalMemoryLimit(1000);  // less than the 4096-byte index
  zr::TDictionaryHandle handle;
  ASSERT_EQ(zr::OpenDictionary(handle, dir + "/d", 0), 0);
  platform::testing::SetGlobalMemoryLimit(0);
  platform::RefuseFileViewsForTesting(false);
  EXPECT_TRUE(handle.DataView.Empty());
  EXPECT_NE(dynamic_cast<zr::TFileStream*>(handle.IndexStream.get()), nullptr);
  std::uint32_t hits[4];
  EXPECT_EQ(zr::SearchIndex(handle.Tree, "walking", hits), 2);

  zr::TFileStream other(dir + "/dEH.NDI", zr::kDictionaryOpenMode);
  EXPECT_FALSE(other.Lock());
  zr::CloseDictionary(handle);
  EXPECT_TRUE(other.Lock());
  other.Unlock();
}

TEST_F(DictionaryIndex, NextLeafWithPrefixFollowsKeysIntoTheNextLeaf) {
  // Many keys beginning with "walk" (but not "walk" itself), so that leaf
  // boundaries fall among them.
  std::vector<std::string> keys = {"abc"};
  for (std::size_t i = 0; i < 900; ++i) keys.push_back("walk" + Letters(i, 3));
  keys.push_back("zebra");
  MemoryIndex index(IndexOf(keys));
  const std::span<std::uint8_t> page = zr::InsertPageBuffer();

  zr::TPagePath path;
  std::uint16_t leaf = 0;
  zr::DescendToLeaf(index.Tree(), page, 0, path, leaf, "walkaaa");
  std::uint16_t position = 0;
  ASSERT_TRUE(zr::FindInPage(position, page, "walkaaa", 10));
  EXPECT_TRUE(zr::EntryStartsWith(0, "walkaaa", position));
  EXPECT_TRUE(zr::EntryStartsWith(1, "walk", position));
  EXPECT_FALSE(zr::EntryStartsWith(1, "walkaaa", position));

  std::size_t leaves = 1;
  std::uint16_t last_leaf = leaf;
  while (zr::NextLeafWithPrefix(index.Tree(), leaf, path, 1, "walk")) {
    EXPECT_NE(leaf, last_leaf);
    last_leaf = leaf;
    zr::Str255 key;
    std::uint32_t address = 0;
    zr::ReadIndexEntry(page, zr::FirstEntry(), key, address);
    EXPECT_TRUE(key.view().starts_with("walk")) << key.str();
    EXPECT_EQ(keys[address / 10], key.str());
    ++leaves;
  }
  EXPECT_GE(leaves, 3u);
}

TEST_F(DictionaryIndex, PagesAreWrittenWholeAndCachedPagesWrittenBack) {
  zr::TGrowingMemoryStream file(platform::GMEM_MOVEABLE, 0);
  std::vector<std::uint8_t> page(zr::kInsertPageSize, 0xAB);
  page[0] = 5;
  zr::SetPageUsedSize(page, 6);
  page[5] = 0;
  zr::WriteIndexPage(file, page, 2, 6);  // appended: pages 0 and 1 are a gap
  EXPECT_EQ(file.GetSize(), 3 * 2048);
  std::vector<std::uint8_t> back(2048);
  zr::ReadIndexPage(file, back, 2);
  EXPECT_EQ(back[6], 0);  // the unused part is zeros, not what the buffer held
  zr::SetPageUsedSize(page, 2100);
  EXPECT_THROW(zr::WriteIndexPage(file, page, 2, 2100), zr::IndexAbort);

  // A cache with one slot keeps a written page until the slot is needed.
  zr::IndexLayer.PageCache.SlotCount = 1;
  zr::SetPageUsedSize(page, 7);
  page[6] = 0x42;
  zr::PutPageCached(file, page, 1);
  EXPECT_EQ(file.Data[2048 + 6], 0);    // the file still holds the gap
  zr::GetPageCached(file, back, 1, 0);  // through the cache: the page written
  EXPECT_EQ(back[6], 0x42);
  zr::GetPageCached(file, back, 2, 0);  // takes the slot, writing page 1 back
  EXPECT_EQ(file.Data[2048 + 6], 0x42);
  zr::FlushPageCache(file);
  zr::IndexLayer.PageCache = zr::TPageCache{};
}

}  // namespace

// The flat table of the stem cache: words that share a slot, the empty word
// and the longest one, a word stored twice, words past the limits, growing
// past its first size and starting again.
TEST(StemCache, FindsEveryStoredWordWithItsHits) {
  zr::TStemCache cache;
  std::size_t count = 99;
  EXPECT_EQ(cache.Find("huis", count), nullptr);
  std::vector<std::string> words{"", std::string(zr::TStemCache::kMaxWord, 'x')};
  for (int i = 0; i < 3000; ++i) words.push_back("w" + std::to_string(i));
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::vector<std::uint32_t> hits(i % 5, static_cast<std::uint32_t>(i));
    cache.Insert(words[i], hits);
  }
  EXPECT_EQ(cache.Size(), words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::uint32_t* hits = cache.Find(words[i], count);
    ASSERT_NE(hits, nullptr) << words[i];
    ASSERT_EQ(count, i % 5) << words[i];
    for (std::size_t k = 0; k < count; ++k) EXPECT_EQ(hits[k], i);
  }
  EXPECT_EQ(cache.Find("w3000", count), nullptr);
  EXPECT_EQ(cache.Find(std::string_view("w1\0", 3), count), nullptr);

  // A word stored again keeps its first hits; words past the limits are not kept.
  const std::vector<std::uint32_t> other{7, 8};
  cache.Insert("w1", other);
  ASSERT_NE(cache.Find("w1", count), nullptr);
  EXPECT_EQ(count, 3u);  // "w1" is words[3]
  cache.Insert(std::string(zr::TStemCache::kMaxWord + 1, 'x'), other);
  cache.Insert("many", std::vector<std::uint32_t>(zr::TStemCache::kMaxHits + 1, 1));
  EXPECT_EQ(cache.Find(std::string(zr::TStemCache::kMaxWord + 1, 'x'), count), nullptr);
  EXPECT_EQ(cache.Find("many", count), nullptr);
  EXPECT_EQ(cache.Size(), words.size());

  cache.Clear();
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(cache.Find("w1", count), nullptr);
  cache.Insert("w1", other);
  ASSERT_NE(cache.Find("w1", count), nullptr);
  EXPECT_EQ(count, 2u);
}

// The flat table of decoded articles: keys that differ only in the position
// or only in the record, articles of one to nine entries from either first
// entry, an article stored twice, articles that are not kept, growing past
// its first size and starting again.
TEST(ArticleCache, FindsEveryStoredArticleWithItsEntries) {
  zr::TArticleCache cache;
  EXPECT_EQ(cache.Find(0), nullptr);
  auto keyOf = [](std::uint64_t i) { return ((i / 7) << 32) | (std::uint64_t{i % 2} << 24) | (3 + i % 7); };
  auto articleOf = [](std::uint64_t i) {
    zr::TArticle article;
    article.EntryCount = static_cast<std::uint8_t>(1 + i % 8);
    for (int h = 1; h <= 3; ++h) article.HeaderCodes[h] = static_cast<std::uint8_t>(i + h);
    for (int e = 1; e <= zr::kMaxArticleEntries; ++e) {
      article.Entries[e].Text.Assign("w" + std::to_string(i) + "." + std::to_string(e));
      article.Entries[e].GrammarChar = static_cast<std::uint8_t>(e);
    }
    return article;
  };
  const std::uint64_t n = 3000;
  for (std::uint64_t i = 0; i < n; ++i) cache.Insert(keyOf(i), articleOf(i), 1 + static_cast<int>(i % 2), 100 + i);
  EXPECT_EQ(cache.Size(), n);
  for (std::uint64_t i = 0; i < n; ++i) {
    const zr::TArticleCache::Article* found = cache.Find(keyOf(i));
    ASSERT_NE(found, nullptr) << i;
    const zr::TArticle want = articleOf(i);
    EXPECT_EQ(found->End, 100 + i);
    ASSERT_EQ(found->Count, want.EntryCount);
    for (int h = 1; h <= 3; ++h) EXPECT_EQ(found->HeaderCodes[h], want.HeaderCodes[h]);
    const zr::TArticleEntry* entries = cache.EntriesOf(*found);
    const int first = 1 + static_cast<int>(i % 2);
    for (int e = 0; e < found->Count; ++e) {
      EXPECT_EQ(entries[e].Text.view(), want.Entries[first + e].Text.view()) << i;
      EXPECT_EQ(entries[e].GrammarChar, first + e);
    }
  }
  EXPECT_EQ(cache.Find(keyOf(n)), nullptr);

  // A key stored again keeps its first article; an article of no entry or of
  // entries past the ninth is not kept.
  cache.Insert(keyOf(1), articleOf(2), 1, 5);
  EXPECT_EQ(cache.Find(keyOf(1))->End, 101u);
  zr::TArticle empty = articleOf(0);
  empty.EntryCount = 0;
  cache.Insert(keyOf(n), empty, 1, 5);
  cache.Insert(keyOf(n + 1), articleOf(7), 3, 5);  // 8 entries from the third
  EXPECT_EQ(cache.Find(keyOf(n)), nullptr);
  EXPECT_EQ(cache.Find(keyOf(n + 1)), nullptr);
  EXPECT_EQ(cache.Size(), n);

  cache.Clear();
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(cache.Find(keyOf(1)), nullptr);
  cache.Insert(keyOf(1), articleOf(2), 1, 5);
  ASSERT_NE(cache.Find(keyOf(1)), nullptr);
  EXPECT_EQ(cache.Find(keyOf(1))->Count, 3);
}
