// The user dictionary: opening the three files and the two failure codes,
// adding words (the letter sets, duplicates, the sort-key order of ".NDX"),
// reading them back through the dictionary lookup, page and root splits in
// both trees, and files that are corrupt.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/api/zeroruv.h"
#include "core/base/chars.h"
#include "core/run/context.h"
#include "core/dictionary/dictionary_set.h"
#include "core/dictionary/user_dictionary.h"
#include "support/scratch_folder.h"
#include "lib/dictwriter/index_writer.h"
#include "userdict/index_walk.h"

namespace zr::test {
namespace {

namespace fs = std::filesystem;

// A word as the sentence loop offers it: the character 4 in front.
std::string Offered(const std::string& word) { return "\x04" + word; }

TSortEntry SortEntry(std::uint32_t address, std::string_view key) {
  TSortEntry e;
  e.Address = address;
  e.Key = key;
  return e;
}

std::vector<std::string> KeysOf(const std::vector<KeyAt>& keys) {
  std::vector<std::string> out;
  for (const KeyAt& k : keys) out.push_back(k.key);
  return out;
}

// Deterministic words of lower-case letters.
class WordMaker {
 public:
  explicit WordMaker(std::uint32_t seed) : state_(seed) {}
  std::string Next(std::size_t min_length, std::size_t max_length) {
    const std::size_t n = min_length + Draw() % (max_length - min_length + 1);
    std::string w;
    for (std::size_t i = 0; i < n; ++i) w += static_cast<char>('a' + Draw() % 26);
    return w;
  }

 private:
  std::uint32_t Draw() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  std::uint32_t state_;
};

std::vector<std::string> DistinctWords(std::size_t count, std::uint32_t seed, std::size_t min_length,
                                       std::size_t max_length) {
  WordMaker maker(seed);
  std::set<std::string> seen;
  std::vector<std::string> words;
  while (words.size() < count) {
    std::string w = maker.Next(min_length, max_length);
    if (seen.insert(w).second) words.push_back(w);
  }
  return words;
}

class UserDictionaryTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(AllocIndexPageBuffers());
    Context.StatusCode = 0;
  }
  void TearDown() override {
    CloseUserDictionary(dict_);
    Context.StatusCode = 0;
  }

  std::string Base() const { return folder_.Native("user_"); }
  std::string File(std::uint8_t side, const std::string& ext) const { return Base() + (side == 0 ? "EH" : "HE") + ext; }
  // An empty user dictionary: an empty data file and two index files that
  // hold only their header page.
  void Create(std::uint8_t side) {
    WriteFileBytes(File(side, ".dic"), {});
    WriteFileBytes(File(side, ".NDI"), EmptyIndexFile());
    WriteFileBytes(File(side, ".NDX"), EmptyIndexFile());
  }
  bool Open(std::uint8_t side, std::uint8_t number = 1) {
    DictionaryNameList names;
    names[1] = Base();
    set_.Side = side;
    return OpenUserDictionary(dict_, names, number, set_);
  }
  void Reopen(std::uint8_t side) {
    CloseUserDictionary(dict_);
    ASSERT_TRUE(Open(side));
  }
  std::uintmax_t DataSize(std::uint8_t side) const { return fs::file_size(File(side, ".dic")); }
  TreeWalk Ndi(std::uint8_t side) const { return WalkNdi(ReadFileBytes(File(side, ".NDI"))); }
  TreeWalk Ndx(std::uint8_t side) const { return WalkNdx(ReadFileBytes(File(side, ".NDX"))); }

  // True when nothing holds the file: it opens exclusively.
  static bool Free(const std::string& path) {
    TFileStream probe(path, kUserIndexOpenMode);
    return probe.Status == StreamOk;
  }

  zr_test::ScratchFolder folder_{"userdict"};
  TUserDictionary dict_;
  TDictionarySet set_;
};

TEST_F(UserDictionaryTest, NumberZeroOpensNothingAndAddsNothing) {
  Create(0);
  EXPECT_TRUE(Open(0, 0));
  EXPECT_EQ(dict_.Open, 0);
  EXPECT_EQ(Context.StatusCode, 0u);
  AddUserWord(dict_, Offered("zorbly"));
  EXPECT_EQ(DataSize(0), 0u);
  for (const char* ext : {".dic", ".NDI", ".NDX"}) EXPECT_TRUE(Free(File(0, ext))) << ext;
}

TEST_F(UserDictionaryTest, OpenTakesAllThreeFilesForItself) {
  Create(1);
  ASSERT_TRUE(Open(1));
  EXPECT_EQ(dict_.Open, 1);
  EXPECT_EQ(dict_.IndexTree.RootPage, kNoRootPage);
  EXPECT_EQ(dict_.SortIndexTree.RootPage, kNoRootPage);
  // Others may read the data file but not write it; the indexes are closed
  // to everyone.
  EXPECT_EQ(TFileStream(File(1, ".dic"), kModeReadShareAll).Status, StreamOk);
  EXPECT_NE(TFileStream(File(1, ".dic"), kUserDictionaryDataMode).Status, StreamOk);
  EXPECT_NE(TFileStream(File(1, ".NDI"), kModeReadShareAll).Status, StreamOk);
  EXPECT_NE(TFileStream(File(1, ".NDX"), kModeReadShareAll).Status, StreamOk);
  CloseUserDictionary(dict_);
  EXPECT_EQ(dict_.Open, 0);
  for (const char* ext : {".dic", ".NDI", ".NDX"}) EXPECT_TRUE(Free(File(1, ext))) << ext;
}

TEST_F(UserDictionaryTest, FailedOpensSetTheirCodeAndLeaveNothingOpen) {
  struct Case {
    const char* name;
    std::function<void(UserDictionaryTest&)> spoil;
    std::uint8_t number;
    std::uint32_t status;
  };
  const std::vector<Case> cases = {
      {"sort index missing", [](UserDictionaryTest& t) { fs::remove(t.File(0, ".NDX")); }, 1, 0x80041001},
      {"index missing", [](UserDictionaryTest& t) { fs::remove(t.File(0, ".NDI")); }, 1, 0x80041009},
      {"data file missing", [](UserDictionaryTest& t) { fs::remove(t.File(0, ".dic")); }, 1, 0x80041009},
      {"both indexes missing",
       [](UserDictionaryTest& t) {
         fs::remove(t.File(0, ".NDI"));
         fs::remove(t.File(0, ".NDX"));
       },
       1, 0x80041009},
      {"sort index without a root word",
       [](UserDictionaryTest& t) {
         WriteFileBytes(t.File(0, ".NDX"), {5, 0, 0});
       },
       1, 0x80041009},
      {"index without a root word", [](UserDictionaryTest& t) { WriteFileBytes(t.File(0, ".NDI"), {}); }, 1,
       0x80041009},
      {"number above 8", [](UserDictionaryTest&) {}, 9, 0x80041009},
      {"number naming no dictionary", [](UserDictionaryTest&) {}, 2, 0x80041009},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Create(0);
    c.spoil(*this);
    Context.StatusCode = 0;
    EXPECT_FALSE(Open(0, c.number));
    EXPECT_EQ(Context.StatusCode, c.status);
    EXPECT_EQ(dict_.Open, 0);
    for (const char* ext : {".dic", ".NDI", ".NDX"}) {
      if (fs::exists(File(0, ext))) {
        EXPECT_TRUE(Free(File(0, ext))) << ext;
      }
    }
  }
}

TEST_F(UserDictionaryTest, SortIndexHeldByAnotherOpenerIsAnError) {
  Create(0);
  TFileStream holder(File(0, ".NDX"), kModeReadShareAll);
  ASSERT_EQ(holder.Status, StreamOk);
  EXPECT_FALSE(Open(0));
  EXPECT_EQ(Context.StatusCode, 0x80041009u);
  EXPECT_TRUE(Free(File(0, ".NDI")));
}

TEST_F(UserDictionaryTest, AddedWordsAreFoundThroughTheDictionaryLookup) {
  Create(0);
  ASSERT_TRUE(Open(0));
  for (const char* w : {"Zorbly", "flimmed", "wug"}) AddUserWord(dict_, Offered(w));
  CloseUserDictionary(dict_);

  const TreeWalk ndi = Ndi(0);
  EXPECT_TRUE(ndi.problems.empty()) << ndi.problems.front();
  EXPECT_EQ(KeysOf(ndi.keys), (std::vector<std::string>{"?flimmed", "?wug", "?zorbly"}));
  const TreeWalk ndx = Ndx(0);
  EXPECT_TRUE(ndx.problems.empty()) << ndx.problems.front();
  std::map<std::string, std::uint32_t> address;
  for (const KeyAt& k : ndi.keys) address[k.key] = k.address;
  EXPECT_EQ(ndx.keys, (std::vector<KeyAt>{{"?GMJNNED", address["?flimmed"]},
                                          {"?XVH", address["?wug"]},
                                          {"?[PSBMZ", address["?zorbly"]}}));
  EXPECT_EQ(address["?zorbly"], 0u);  // the first record of an empty file

  // The data file and ".NDI" are an ordinary dictionary: the word's record
  // has one head record whose entry is the key, with no code and no
  // translation.
  std::vector<std::uint8_t> block(kWorkBlockSize);
  std::uint8_t* saved = WorkBlock;
  WorkBlock = block.data();
  TDictionarySet set;
  DictionaryNameList names;
  names[1] = Base();
  std::int16_t code = 0;
  ASSERT_TRUE(OpenDictionarySet(set, names, 0, 0, code)) << code;
  for (const char* key : {"?flimmed", "?wug", "?zorbly"}) {
    SCOPED_TRACE(key);
    std::array<std::uint32_t, 41> hits{};
    ASSERT_EQ(LookupStems(set, key, 1, hits), 1);
    EXPECT_EQ(HitLength(hits[0]), std::string_view(key).size());
    ASSERT_EQ(LoadArticle(set, HitAddress(hits[0]), 1), 0);
    TArticle article;
    ASSERT_EQ(NextHeadRecord(set, article), 0);
    EXPECT_EQ(article.Entries[1].Text, key);
    EXPECT_EQ(article.Entries[1].GrammarChar, 0);
    EXPECT_TRUE(article.Entries[1].EntryCode1.empty());
    EXPECT_EQ(NextGroupEntry(set, article), 1);
    EXPECT_EQ(NextEntryGroup(set, article), 1);
    EXPECT_EQ(NextHeadRecord(set, article), 1);
  }
  CloseDictionarySet(set);
  WorkBlock = saved;
}

TEST_F(UserDictionaryTest, OnlyWordsOfTheDirectionsLettersAreAdded) {
  struct Case {
    std::uint8_t side;
    std::string word;
    bool added;
  };
  const std::vector<Case> cases = {
      {0, "ab1", false},
      {0, "two words", false},
      {0, "caf\xE9", false},
      {1, "caf\xE9", true},
      {1, "\xC9\xE9\xFF", true},
      {1, "a\xBF", false},
      {0, "rock'n'roll", true},
      {0, "\"quoted\"", true},
      {0, "well-known", true},
      {0, "Capital", true},
      {0, std::string(250, 'a'), true},  // 251 characters with the character 4
      {0, std::string(251, 'a'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word.substr(0, 20) + " direction " + std::to_string(c.side));
    CloseUserDictionary(dict_);
    Create(c.side);
    ASSERT_TRUE(Open(c.side));
    AddUserWord(dict_, Offered(c.word));
    CloseUserDictionary(dict_);
    EXPECT_EQ(DataSize(c.side) > 0, c.added);
    EXPECT_EQ(Ndi(c.side).keys.size(), c.added ? 1u : 0u);
    EXPECT_EQ(Ndx(c.side).keys.size(), c.added ? 1u : 0u);
  }
}

TEST_F(UserDictionaryTest, TheFirstCharacterBecomesAQuestionMarkAndCapitalsGoLowerCase) {
  Create(1);
  ASSERT_TRUE(Open(1));
  AddUserWord(dict_, "1\xC9TAT");
  CloseUserDictionary(dict_);
  EXPECT_EQ(KeysOf(Ndi(1).keys), std::vector<std::string>{"?\xE9tat"});
}

TEST_F(UserDictionaryTest, AWordIsStoredOnceWhateverItsCapitals) {
  Create(0);
  ASSERT_TRUE(Open(0));
  AddUserWord(dict_, Offered("walk"));
  const std::uintmax_t once = DataSize(0);
  AddUserWord(dict_, Offered("Walk"));
  AddUserWord(dict_, Offered("WALK"));
  Reopen(0);
  AddUserWord(dict_, Offered("walk"));
  // A word that begins with a stored one is a word of its own.
  AddUserWord(dict_, Offered("walking"));
  CloseUserDictionary(dict_);
  EXPECT_GT(DataSize(0), once);
  EXPECT_EQ(KeysOf(Ndi(0).keys), (std::vector<std::string>{"?walk", "?walking"}));
  EXPECT_EQ(KeysOf(Ndx(0).keys), (std::vector<std::string>{"?XAML", "?XAMLJOH"}));
}

TEST_F(UserDictionaryTest, SortIndexIsInSortKeyOrder) {
  // Bytes 7B..DF all become F, between E and G; F itself becomes G. So the
  // multiplication sign sorts before f in ".NDX" and after it in ".NDI",
  // and two words can share a sort key (then the earlier record comes
  // first). Keys are cut to 40 characters.
  Create(1);
  ASSERT_TRUE(Open(1));
  const std::string stem(39, 'k');
  for (const std::string& w : {std::string("fez"), std::string("a\xDF"), std::string("af"), std::string("a\xD7"),
                               std::string("ae"), std::string("abc"), stem + "b", stem + "a"}) {
    AddUserWord(dict_, Offered(w));
  }
  CloseUserDictionary(dict_);
  const TreeWalk ndi = Ndi(1);
  ASSERT_TRUE(ndi.problems.empty()) << ndi.problems.front();
  EXPECT_EQ(KeysOf(ndi.keys), (std::vector<std::string>{"?abc", "?ae", "?af", "?a\xD7", "?a\xDF", "?fez",
                                                        "?" + stem + "a", "?" + stem + "b"}));
  std::map<std::string, std::uint32_t> address;
  for (const KeyAt& k : ndi.keys) address[k.key] = k.address;
  const std::string cut = "?" + std::string(39, 'L');
  const TreeWalk ndx = Ndx(1);
  ASSERT_TRUE(ndx.problems.empty()) << ndx.problems.front();
  EXPECT_EQ(ndx.keys, (std::vector<KeyAt>{{"?ABC", address["?abc"]},
                                          {"?AE", address["?ae"]},
                                          {"?AF", address["?a\xDF"]},
                                          {"?AF", address["?a\xD7"]},
                                          {"?AG", address["?af"]},
                                          {"?GE\x5B", address["?fez"]},
                                          {cut, address["?" + stem + "b"]},
                                          {cut, address["?" + stem + "a"]}}));
}

TEST_F(UserDictionaryTest, ManyWordsSplitPagesAndRootsInBothTrees) {
  Create(0);
  ASSERT_TRUE(Open(0));
  // Long words of random letters share few characters, so pages fill fast
  // and both trees grow to three levels.
  const std::vector<std::string> words = DistinctWords(3000, 7, 30, 60);
  for (const std::string& w : words) AddUserWord(dict_, Offered(w));
  EXPECT_EQ(dict_.AbortCode, 0);

  // Every word can be found again while the dictionary is open, and adding
  // it again stores nothing.
  const std::uintmax_t size = DataSize(0);
  for (std::size_t i = 0; i < words.size(); i += 7) {
    const std::string key = "?" + words[i];
    std::array<std::uint32_t, 41> hits{};
    ASSERT_GE(SearchIndex(dict_.IndexTree, key, hits), 1) << key;
    EXPECT_EQ(HitLength(hits[0]), key.size()) << key;
    AddUserWord(dict_, Offered(words[i]));
  }
  EXPECT_EQ(DataSize(0), size);
  CloseUserDictionary(dict_);

  const TreeWalk ndi = Ndi(0);
  ASSERT_TRUE(ndi.problems.empty()) << ndi.problems.front();
  EXPECT_GE(ndi.depth, 3u);
  EXPECT_EQ(ndi.pages * 2048 + 2048, fs::file_size(File(0, ".NDI")));
  std::vector<std::string> expected;
  for (const std::string& w : words) expected.push_back("?" + w);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(KeysOf(ndi.keys), expected);

  // Each ".NDX" entry carries the sort key of the record it points to.
  const std::vector<std::uint8_t> data = ReadFileBytes(File(0, ".dic"));
  std::vector<KeyAt> sorted;
  for (const KeyAt& k : ndi.keys) {
    ASSERT_LT(k.address + 4 + k.key.size(), data.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.data() + k.address + 4), data[k.address + 3]), k.key);
    Str255 sort_key;
    MakeSortKey(sort_key, std::string_view(k.key).substr(0, 40));
    sorted.push_back({sort_key.str(), k.address});
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const KeyAt& a, const KeyAt& b) { return a.key != b.key ? a.key < b.key : a.address < b.address; });
  const TreeWalk ndx = Ndx(0);
  ASSERT_TRUE(ndx.problems.empty()) << ndx.problems.front();
  EXPECT_GE(ndx.depth, 3u);
  EXPECT_EQ(ndx.pages * 2048 + 2048, fs::file_size(File(0, ".NDX")));
  EXPECT_EQ(ndx.keys, sorted);
}

// ---------------------------------------------------------------------------
// The two insertions one page at a time: a page of exactly 2048 bytes stays
// whole, one of 2049 splits, and the root split adds a level and rewrites
// the root word.

class PageSplit : public UserDictionaryTest {
 protected:
  void SetUp() override {
    UserDictionaryTest::SetUp();
    Create(0);
  }
  // The root page's used size and its entries, read from the file.
  std::uint16_t RootUsed(const std::string& ext) {
    const std::vector<std::uint8_t> f = ReadFileBytes(File(0, ext));
    const std::size_t root = f[6] | (f[7] << 8);
    return static_cast<std::uint16_t>(f[root * 2048 + 3] | (f[root * 2048 + 4] << 8));
  }
};

// Keys whose entries all cost the same after the first: "A", a distinct
// byte, then the tail; the first key's tail makes the total come out right.
std::vector<std::string> EvenKeys(std::size_t count, const std::string& first_tail, const std::string& tail) {
  std::vector<std::string> keys{std::string("A\x01") + first_tail};
  for (std::size_t b = 2; keys.size() < count; ++b) keys.push_back("A" + std::string(1, static_cast<char>(b)) + tail);
  return keys;
}

TEST_F(PageSplit, SortIndexLeafSplitsAt2049Bytes) {
  // Entry bytes: 9 + key length - shared prefix. 6 + (9 + 3) + 203 x 10 =
  // 2048.
  {
    TFileStream file(File(0, ".NDX"), kUserIndexOpenMode);
    TSortIndexTree tree;
    ASSERT_TRUE(InitSortIndexTree(tree, &file));
    std::uint32_t address = 100;
    for (const std::string& k : EvenKeys(204, "\x01", "")) InsertSortKey(tree, SortEntry(address++, k));
  }
  EXPECT_EQ(RootUsed(".NDX"), 2048);
  EXPECT_EQ(Ndx(0).pages, 1u);

  // 6 + (9 + 4) + 202 x 10 = 2039, and one more entry of 10 makes 2049.
  Create(0);
  TFileStream file(File(0, ".NDX"), kUserIndexOpenMode);
  TSortIndexTree tree;
  ASSERT_TRUE(InitSortIndexTree(tree, &file));
  const std::vector<std::string> keys = EvenKeys(204, "\x01\x01", "");
  for (std::size_t i = 0; i < 203; ++i) InsertSortKey(tree, SortEntry(static_cast<std::uint32_t>(i), keys[i]));
  EXPECT_EQ(RootUsed(".NDX"), 2039);
  const std::uint16_t old_root = tree.RootPage;
  InsertSortKey(tree, SortEntry(203, keys[203]));
  EXPECT_NE(tree.RootPage, old_root);

  const TreeWalk ndx = Ndx(0);
  ASSERT_TRUE(ndx.problems.empty()) << ndx.problems.front();
  EXPECT_EQ(ndx.root, tree.RootPage);
  EXPECT_EQ(ndx.depth, 2u);
  EXPECT_EQ(ndx.pages, 3u);
  EXPECT_EQ(KeysOf(ndx.keys), keys);
  // The first entry starting at or past half of 2049 bytes (offset 1029,
  // entry 103) moved up alone; the new root leads from its header to the old
  // root.
  const std::vector<std::uint8_t> f = ReadFileBytes(File(0, ".NDX"));
  const std::uint8_t* root = f.data() + tree.RootPage * 2048;
  EXPECT_EQ(root[1] | (root[2] << 8), old_root);
  EXPECT_EQ(root[3] | (root[4] << 8), 6 + 9 + 2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(root + 14), 2), keys[102]);
  EXPECT_EQ(root[9] | (root[10] << 8), 102);
  // The left leaf ends where the entry that moved up began.
  EXPECT_EQ(f[old_root * 2048 + 3] | (f[old_root * 2048 + 4] << 8), 1029);
}

TEST_F(PageSplit, IndexLeafSplitsAt2049Bytes) {
  // Entry bytes: 5 + key length - shared prefix; each key after the first
  // shares "A" and costs 10. 6 + (5 + 7) + 203 x 10 = 2048.
  {
    TFileStream file(File(0, ".NDI"), kUserIndexOpenMode);
    TIndexTree tree;
    ASSERT_TRUE(InitIndexTree(tree, &file));
    std::uint32_t address = 0;
    for (const std::string& k : EvenKeys(204, "zzzzz", "zzzz")) InsertIndexKey(tree, k, address++);
  }
  EXPECT_EQ(RootUsed(".NDI"), 2048);
  EXPECT_EQ(Ndi(0).pages, 1u);

  Create(0);
  TFileStream file(File(0, ".NDI"), kUserIndexOpenMode);
  TIndexTree tree;
  ASSERT_TRUE(InitIndexTree(tree, &file));
  const std::vector<std::string> keys = EvenKeys(204, "zzzzzz", "zzzz");
  // Inserted backwards, so every key goes in front and re-codes the one
  // after it.
  for (std::size_t i = 203; i-- > 0;) InsertIndexKey(tree, keys[i], static_cast<std::uint32_t>(i));
  InsertIndexKey(tree, keys[5], 5);  // that very entry again: nothing changes
  EXPECT_EQ(RootUsed(".NDI"), 2039);
  const std::uint16_t old_root = tree.RootPage;
  InsertIndexKey(tree, keys[203], 203);

  const TreeWalk ndi = Ndi(0);
  ASSERT_TRUE(ndi.problems.empty()) << ndi.problems.front();
  EXPECT_EQ(ndi.root, tree.RootPage);
  EXPECT_NE(tree.RootPage, old_root);
  EXPECT_EQ(ndi.depth, 2u);
  EXPECT_EQ(ndi.pages, 3u);
  EXPECT_EQ(KeysOf(ndi.keys), keys);
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(ndi.keys[i].address, i);
  // The entry at offset 1029 starts the right page with its key in full; the
  // root's first entry leads to the old root, its second to the new page.
  const std::vector<std::uint8_t> f = ReadFileBytes(File(0, ".NDI"));
  EXPECT_EQ(f[old_root * 2048 + 3] | (f[old_root * 2048 + 4] << 8), 1029);
  const std::uint8_t* root = f.data() + tree.RootPage * 2048;
  EXPECT_NE(root[5], 0);
  EXPECT_EQ(root[7] | (root[8] << 8), old_root);
  const std::size_t second = 6 + 1 + root[6];
  const std::uint16_t right = static_cast<std::uint16_t>(root[second + 1] | (root[second + 2] << 8));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data() + right * 2048 + 11), 6), keys[102]);
  EXPECT_EQ(f[right * 2048 + 10], 0);  // prefix count of the first entry

  // Every key is found by the prefix search again.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::array<std::uint32_t, 41> hits{};
    ASSERT_GE(SearchIndex(tree, keys[i], hits), 1) << i;
    EXPECT_EQ(HitAddress(hits[0]), i);
  }
}

TEST_F(PageSplit, IndexWrittenByTheBuilderTakesNewKeys) {
  // The builder's index (its interior entries carry the first key of each
  // child) grows under the insertion like one the insertion made.
  std::vector<std::string> built;
  for (int i = 0; i < 1500; ++i) built.push_back("w" + std::to_string(10000 + i * 2));
  std::vector<dictbuild::IndexKey> index_keys;
  for (std::size_t i = 0; i < built.size(); ++i) index_keys.push_back({built[i], static_cast<std::uint32_t>(i)});
  WriteFileBytes(File(0, ".NDI"), dictbuild::BuildIndex(index_keys).bytes);
  ASSERT_GE(Ndi(0).depth, 2u);

  TFileStream file(File(0, ".NDI"), kUserIndexOpenMode);
  TIndexTree tree;
  ASSERT_TRUE(InitIndexTree(tree, &file));
  std::vector<std::string> all = built;
  for (int i = 0; i < 1500; i += 3) {
    const std::string key = "w" + std::to_string(10000 + i * 2 + 1);
    InsertIndexKey(tree, key, 5000 + i);
    all.push_back(key);
  }
  // Keys below every key the builder wrote descend through first entries
  // and split the first leaf again and again.
  for (int i = 0; i < 400; ++i) {
    const std::string key = "v" + std::to_string(10000 + i);
    InsertIndexKey(tree, key, 6000 + i);
    all.push_back(key);
  }
  InsertIndexKey(tree, "z", 9001);  // after every key
  all.push_back("z");
  std::sort(all.begin(), all.end());

  const TreeWalk ndi = Ndi(0);
  ASSERT_TRUE(ndi.problems.empty()) << ndi.problems.front();
  EXPECT_EQ(KeysOf(ndi.keys), all);
  for (const std::string& k : all) {
    std::array<std::uint32_t, 41> hits{};
    ASSERT_GE(SearchIndex(tree, k, hits), 1) << k;
    EXPECT_EQ(HitLength(hits[0]), k.size()) << k;
  }
}

// ---------------------------------------------------------------------------
// Corrupt files: an insertion that meets a page breaking its layout is
// aborted with code 100, never reads outside the page, and the dictionary
// takes no further word.

struct Spoiler {
  const char* name;
  bool in_index;  // the ".NDI" file, else ".NDX"
  std::function<void(std::vector<std::uint8_t>&)> spoil;
};

std::uint16_t RootOf(const std::vector<std::uint8_t>& f) { return static_cast<std::uint16_t>(f[6] | (f[7] << 8)); }
std::uint8_t* PageOf(std::vector<std::uint8_t>& f, std::size_t n) { return f.data() + n * 2048; }
void Put16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v & 0xFF);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
// ".NDI": the child of the root's first entry; ".NDX": the root's leftmost
// child.
std::uint16_t FirstChildNdi(std::vector<std::uint8_t>& f) {
  const std::uint8_t* r = PageOf(f, RootOf(f));
  return static_cast<std::uint16_t>(r[7] | (r[8] << 8));
}
std::uint16_t FirstChildNdx(std::vector<std::uint8_t>& f) {
  const std::uint8_t* r = PageOf(f, RootOf(f));
  return static_cast<std::uint16_t>(r[1] | (r[2] << 8));
}

TEST_F(UserDictionaryTest, CorruptIndexesAbortTheInsertion) {
  const std::vector<Spoiler> spoilers = {
      {"index root past the file", true, [](auto& f) { Put16(f.data() + 6, 999); }},
      {"index root is the header page", true, [](auto& f) { Put16(f.data() + 6, 0); }},
      {"index used size too large", true, [](auto& f) { Put16(PageOf(f, RootOf(f)) + 3, 0x1000); }},
      {"index entry longer than its page", true,
       [](auto& f) {
         std::uint8_t* leaf = PageOf(f, FirstChildNdi(f));
         leaf[6] = 250;
         Put16(leaf + 3, 20);
       }},
      {"index prefix past the previous key", true,
       [](auto& f) {
         std::uint8_t* leaf = PageOf(f, FirstChildNdi(f));
         leaf[6 + 1 + leaf[6] + 4] = 200;
       }},
      {"index interior page leading to itself", true,
       [](auto& f) {
         const std::uint16_t root = RootOf(f);
         std::uint8_t* r = PageOf(f, root);
         for (std::size_t pos = 6; pos < static_cast<std::size_t>(r[3] | (r[4] << 8)); pos += 1 + r[pos]) {
           Put16(r + pos + 1, root);
         }
       }},
      {"sort index root past the file", false, [](auto& f) { Put16(f.data() + 6, 999); }},
      {"sort index header without its closing 5", false, [](auto& f) { PageOf(f, RootOf(f))[5] = 7; }},
      {"sort index entry whose two lengths differ", false,
       [](auto& f) {
         std::uint8_t* leaf = PageOf(f, FirstChildNdx(f));
         leaf[6 + leaf[6]] ^= 1;
       }},
      {"sort index child 0", false, [](auto& f) { Put16(PageOf(f, RootOf(f)) + 1, 0); }},
      {"sort index interior page leading to itself", false,
       [](auto& f) {
         const std::uint16_t root = RootOf(f);
         std::uint8_t* r = PageOf(f, root);
         Put16(r + 1, root);
         for (std::size_t pos = 6; pos < static_cast<std::size_t>(r[3] | (r[4] << 8)); pos += 1 + r[pos]) {
           Put16(r + pos + 1, root);
         }
       }},
      {"sort index leaf entry with a child", false, [](auto& f) { Put16(PageOf(f, FirstChildNdx(f)) + 7, 3); }},
  };
  const std::vector<std::string> words = DistinctWords(400, 11, 6, 12);
  for (const Spoiler& s : spoilers) {
    SCOPED_TRACE(s.name);
    CloseUserDictionary(dict_);
    Create(0);
    ASSERT_TRUE(Open(0));
    for (const std::string& w : words) AddUserWord(dict_, Offered(w));
    CloseUserDictionary(dict_);
    ASSERT_GE(Ndi(0).depth, 2u);
    ASSERT_GE(Ndx(0).depth, 2u);

    const std::string path = File(0, s.in_index ? ".NDI" : ".NDX");
    std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    s.spoil(bytes);
    WriteFileBytes(path, bytes);
    ASSERT_TRUE(Open(0));
    const std::uintmax_t size = DataSize(0);
    // Words at both ends and in between, so every branch is taken.
    for (const char* w : {"aaaa", "mmmm", "zzzz", "hello", "world"}) AddUserWord(dict_, Offered(w));
    EXPECT_EQ(dict_.AbortCode, kIndexReadAbort);
    // The first word may have been appended before the abort (a corrupt
    // ".NDX" is met after the record and its ".NDI" entry were written), but
    // no word after it.
    EXPECT_LT(DataSize(0) - size, 32u);
  }
}

TEST_F(UserDictionaryTest, AFailedAppendLeavesBothIndexesUnchanged) {
  Create(0);
  ASSERT_TRUE(Open(0));
  AddUserWord(dict_, Offered("first"));
  CloseUserDictionary(dict_);
  // Records start below 16 MiB, where the index's 24-bit addresses reach.
  fs::resize_file(File(0, ".dic"), std::uintmax_t{1} << 24);
  const std::vector<std::uint8_t> ndi = ReadFileBytes(File(0, ".NDI"));
  const std::vector<std::uint8_t> ndx = ReadFileBytes(File(0, ".NDX"));
  ASSERT_TRUE(Open(0));
  AddUserWord(dict_, Offered("second"));
  EXPECT_EQ(dict_.AbortCode, 0);
  CloseUserDictionary(dict_);
  EXPECT_EQ(fs::file_size(File(0, ".dic")), std::uintmax_t{1} << 24);
  EXPECT_EQ(ReadFileBytes(File(0, ".NDI")), ndi);
  EXPECT_EQ(ReadFileBytes(File(0, ".NDX")), ndx);
}

}  // namespace
}  // namespace zr::test
