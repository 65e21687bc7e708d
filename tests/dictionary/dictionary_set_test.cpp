// The dictionary set: opening up to 8 dictionaries with the context's status
// for the one that fails, and the lookup walk through a record's head
// records, expressions and translations, which never delivers a record that
// failed to load or does not hold together.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/api/zeroruv.h"
#include "core/dictionary/dictionary_set.h"
#include "dictionary/core_dictionary.h"
#include "dictionary/file_probe.h"

namespace {

using zr::TArticle;
using zr::TDictionarySet;
using zr::test::Names;

class DictionarySet : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(zr::AllocIndexPageBuffers());
    zr::ResetDictionarySet(set_);
  }
  void TearDown() override { zr::CloseDictionarySet(set_); }

  void Open(const std::vector<std::string>& names, std::uint8_t direction = 0) {
    std::int16_t code = 0;
    ASSERT_TRUE(zr::OpenDictionarySet(set_, Names(names), 0, direction, code)) << code;
  }

  // Looks the word up in dictionary 1 and loads the hit whose key is the
  // whole word.
  void Load(const std::string& word) {
    std::uint32_t hits[41];
    const std::uint16_t n = zr::LookupStems(set_, word, 1, hits);
    ASSERT_GE(n, 1) << word;
    ASSERT_EQ(zr::HitLength(hits[0]), word.size()) << word;
    ASSERT_EQ(zr::LoadArticle(set_, zr::HitAddress(hits[0]), 1), 0) << word;
  }

  TDictionarySet set_;
  zr::test::WorkBlockScope block_;
};

std::string Texts(const TArticle& a) {
  std::string s;
  for (int i = 1; i <= a.EntryCount; ++i) s += (i > 1 ? " " : "") + a.Entries[i].Text.str();
  return s;
}

TEST_F(DictionarySet, WalksHeadRecordsTranslationsAndExpressions) {
  Open({ZR_DICT_FIXTURES "/sample_"});
  ASSERT_EQ(set_.Count, 1);
  Load("look");
  TArticle a;
  ASSERT_EQ(zr::NextHeadRecord(set_, a), 0);
  EXPECT_EQ(Texts(a), "look");
  EXPECT_EQ(a.Entries[1].GrammarChar, 'v');
  EXPECT_EQ(a.HeaderCodes[3], 0);

  ASSERT_EQ(zr::NextGroupEntry(set_, a), 0);  // kijk [v | - | - H - #35 | 01]
  EXPECT_EQ(Texts(a), "kijk");
  EXPECT_EQ(a.Entries[1].FeatureChars[2], 'H');
  EXPECT_EQ(a.Entries[1].FeatureChars[4], 35);
  EXPECT_EQ(a.Entries[1].EntryCode1.str(), "01");
  EXPECT_EQ(zr::NextGroupEntry(set_, a), 1);

  // The marked expression first, the others in the order of their words.
  ASSERT_EQ(zr::NextEntryGroup(set_, a), 0);
  EXPECT_EQ(Texts(a), "look up");
  EXPECT_EQ(a.HeaderCodes[3], '&');
  EXPECT_EQ(a.Entries[1].GrammarChar, 'v');  // the head entry, with its codes
  ASSERT_EQ(zr::NextGroupEntry(set_, a), 0);
  EXPECT_EQ(Texts(a), "zoek");
  EXPECT_EQ(a.Entries[1].ParticleNumber, 115);
  EXPECT_EQ(zr::NextGroupEntry(set_, a), 1);

  ASSERT_EQ(zr::NextEntryGroup(set_, a), 0);
  EXPECT_EQ(Texts(a), "look after");
  ASSERT_EQ(zr::NextGroupEntry(set_, a), 0);
  EXPECT_EQ(Texts(a), "zorg voor");
  EXPECT_EQ(a.Entries[2].GrammarChar, 'p');

  ASSERT_EQ(zr::NextEntryGroup(set_, a), 0);  // "at", its translation left unread
  EXPECT_EQ(Texts(a), "look at");
  EXPECT_EQ(zr::NextEntryGroup(set_, a), 1);
  EXPECT_EQ(zr::NextGroupEntry(set_, a), 1);  // what was left unread is skipped
  EXPECT_EQ(zr::NextHeadRecord(set_, a), 1);
  EXPECT_EQ(zr::NextHeadRecord(set_, a), 1);

  // Two readings of walk, their translations skipped.
  Load("walk");
  ASSERT_EQ(zr::NextHeadRecord(set_, a), 0);
  EXPECT_EQ(a.Entries[1].GrammarChar, 'v');
  ASSERT_EQ(zr::NextHeadRecord(set_, a), 0);
  EXPECT_EQ(a.Entries[1].GrammarChar, 'n');
  ASSERT_EQ(zr::NextGroupEntry(set_, a), 0);
  EXPECT_EQ(Texts(a), "wandeling");
  EXPECT_EQ(zr::NextHeadRecord(set_, a), 1);
}

TEST_F(DictionarySet, HeadRecordWithoutTranslationsAndAnExpressionOfEightWords) {
  const std::string dir = zr::test::FreshFolder("dictionary_set_edges");
  zr::test::WriteDictionary(dir + "/e_",
                            "key bare\n reading [n]\n"
                            "key long\n reading [a]\n  expression w1 w2 w3 w4 w5 w6 w7 w8\n   translation lang [a]\n"
                            "key abcdefghijklmnopqrstuvwxyzabcdefgh\n reading\n",
                            0);
  Open({dir + "/e_"});
  TArticle a;
  Load("bare");
  ASSERT_EQ(zr::NextHeadRecord(set_, a), 0);
  EXPECT_EQ(zr::NextGroupEntry(set_, a), 1);
  EXPECT_EQ(zr::NextEntryGroup(set_, a), 1);

  Load("long");
  ASSERT_EQ(zr::NextHeadRecord(set_, a), 0);
  ASSERT_EQ(zr::NextEntryGroup(set_, a), 0);
  EXPECT_EQ(a.EntryCount, 9);
  EXPECT_EQ(Texts(a), "long w1 w2 w3 w4 w5 w6 w7 w8");
  ASSERT_EQ(zr::NextGroupEntry(set_, a), 0);
  EXPECT_EQ(Texts(a), "lang");

  // The head entry's text is the key cut to 29 characters.
  Load("abcdefghijklmnopqrstuvwxyzabcdefgh");
  ASSERT_EQ(zr::NextHeadRecord(set_, a), 0);
  EXPECT_EQ(Texts(a), "abcdefghijklmnopqrstuvwxyzabc");
}

TEST_F(DictionarySet, ARecordThatFailsToLoadLeavesNothingToDeliver) {
  const std::string dir = zr::test::FreshFolder("dictionary_set_corrupt");
  // The record damaged below is the second: the first key's record is
  // checked when the dictionary opens, and a damaged one refuses it.
  zr::test::WriteDictionary(dir + "/c",
                            "key a\n reading [n]\n  translation b [n]\n"
                            "key k\n reading [n]\n  translation x [n]\n  expression y\n   translation z\n",
                            0);
  const std::vector<std::uint8_t> good = zr::test::ReadBinaryFile(dir + "/cEH.dic");
  const std::vector<std::uint8_t> index = zr::test::ReadBinaryFile(dir + "/cEH.NDI");
  // Record "a" at 0; record "k" after it: length word, count, key "k", the
  // head record 5 bytes in.
  const std::size_t k = 2 + (good[0] | (good[1] << 8));
  ASSERT_LT(k + 5, good.size());
  ASSERT_EQ(good[k + 3], 1);
  ASSERT_EQ(good[k + 4], 'k');
  const std::size_t head = k + 5;
  const std::size_t group1 = head + 4 + (good[head + 2] | (good[head + 3] << 8));
  ASSERT_LT(group1, good.size());
  struct Case {
    const char* name;
    std::vector<std::pair<std::size_t, std::uint8_t>> patch;
    std::size_t cut = 0;  // bytes taken off the file's end
  };
  ASSERT_EQ(good[k + 1], 0);  // a record shorter than 256 bytes
  const std::uint8_t length = good[k];
  const auto deleted = static_cast<std::uint16_t>(-static_cast<std::int16_t>(length));
  const std::vector<Case> cases = {
      {"deleted (negative length word)", {{k, deleted & 0xFF}, {k + 1, deleted >> 8}}},
      {"length word shorter than the key", {{k, 1}}},
      {"key longer than the record", {{k + 3, 200}}},
      {"length word ends inside the head record", {{k, static_cast<std::uint8_t>(length - 3)}}},
      {"head record past the record's end", {{head, 0xF0}}},
      {"group 0 shorter than its own prefix", {{head + 2, 0}}},
      {"more members than group 0 holds", {{head + 4, 5}}},
      {"expression group past its head record", {{group1, 0xF0}}},
      {"record cut off by the end of the file", {}, 2},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    std::vector<std::uint8_t> bytes = good;
    for (const auto& [at, value] : cases[i].patch) bytes[at] = value;
    bytes.resize(bytes.size() - cases[i].cut);
    const std::string base = dir + "/bad" + std::to_string(i);
    zr::test::WriteBinaryFile(base + "EH.dic", bytes);
    zr::test::WriteBinaryFile(base + "EH.NDI", index);
    zr::CloseDictionarySet(set_);
    Open({dir + "/c", base});

    // The good record first, so the WorkBlock holds something to go stale.
    TArticle a;
    ASSERT_EQ(zr::LoadArticle(set_, static_cast<std::uint32_t>(k), 1), 0);
    EXPECT_EQ(zr::LoadArticle(set_, static_cast<std::uint32_t>(k), 2), -1);
    EXPECT_EQ(zr::NextHeadRecord(set_, a), 1);
    EXPECT_EQ(zr::NextEntryGroup(set_, a), 1);
    EXPECT_EQ(zr::NextGroupEntry(set_, a), 1);
  }

  // A data file whose first key's record is damaged, empty or missing its
  // records is refused when the dictionary opens.
  std::vector<std::uint8_t> shifted(good.size() + 3, 'x');
  std::copy(good.begin(), good.end(), shifted.begin() + 3);
  for (const auto& bytes :
       {std::vector<std::uint8_t>{}, shifted, std::vector<std::uint8_t>(good.begin(), good.begin() + 4)}) {
    zr::test::WriteBinaryFile(dir + "/refusedEH.dic", bytes);
    zr::test::WriteBinaryFile(dir + "/refusedEH.NDI", index);
    zr::CloseDictionarySet(set_);
    std::int16_t code = 0;
    EXPECT_FALSE(zr::OpenDictionarySet(set_, Names({dir + "/c", dir + "/refused"}), 0, 0, code));
    EXPECT_EQ(code, 2);
    EXPECT_EQ(zr::DictionaryOpenStatus(code, set_.Count), ZR_STATUS_FACILITY | (StatusDictionaryOpenFailed + 1));
  }
  zr::CloseDictionarySet(set_);
  Open({dir + "/c"});

  // A load that is not a record start, past the end, or with no WorkBlock.
  TArticle a;
  EXPECT_EQ(zr::LoadArticle(set_, 1, 1), -1);
  EXPECT_EQ(zr::LoadArticle(set_, 100000, 1), -1);
  EXPECT_EQ(zr::NextHeadRecord(set_, a), 1);
  ASSERT_EQ(zr::LoadArticle(set_, 0, 1), 0);
  zr::WorkBlock = nullptr;
  EXPECT_EQ(zr::NextHeadRecord(set_, a), 1);  // the block it was loaded into is gone
  EXPECT_EQ(zr::LoadArticle(set_, 0, 1), -1);
}

// A record the data view holds is walked where it lies; one added to the
// file after the view was made (an edit) is read from the file; and no walk
// outlives the context it was loaded in, wherever its record lies.
TEST_F(DictionarySet, RecordsOfTheViewAndAddedAfterItWalkAlike) {
  const std::string dir = zr::test::FreshFolder("dictionary_set_view");
  zr::test::WriteDictionary(dir + "/v", "key a\n reading [n]\n  translation b [n]\n", 0);
  const std::vector<std::uint8_t> record = zr::test::ReadBinaryFile(dir + "/vEH.dic");
  Open({dir + "/v"});
  // The same key's record with the translation "c", added behind the end
  // of the file the view was made of.
  zr::test::WriteDictionary(dir + "/w", "key a\n reading [n]\n  translation c [n]\n", 0);
  const std::vector<std::uint8_t> other = zr::test::ReadBinaryFile(dir + "/wEH.dic");
  {
    std::ofstream out(dir + "/vEH.dic", std::ios::binary | std::ios::app);
    out.write(reinterpret_cast<const char*>(other.data()), static_cast<std::streamsize>(other.size()));
  }
  const auto added = static_cast<std::uint32_t>(record.size());
  auto translation = [&](std::uint32_t address) {
    TArticle a;
    if (zr::LoadArticle(set_, address, 1) != 0 || zr::NextHeadRecord(set_, a) != 0) return std::string("-");
    if (zr::NextGroupEntry(set_, a) != 0) return std::string("-");
    return Texts(a);
  };
  // In turn, so that each load follows one of the other kind.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(translation(0), "b");
    EXPECT_EQ(translation(added), "c");
  }
  // A context ended after the load: nothing is walked, from the view either.
  TArticle a;
  for (const std::uint32_t address : {std::uint32_t{0}, added}) {
    ASSERT_EQ(zr::LoadArticle(set_, address, 1), 0);
    std::vector<std::uint8_t> next(zr::kWorkBlockSize);
    std::uint8_t* const saved = zr::WorkBlock;
    zr::WorkBlock = next.data();
    EXPECT_EQ(zr::NextHeadRecord(set_, a), 1) << address;
    EXPECT_EQ(zr::NextGroupEntry(set_, a), 1) << address;
    zr::WorkBlock = saved;
  }
}

TEST_F(DictionarySet, OpenFailureGivesTheStatusWithTheDictionaryPosition) {
  const std::string dir = zr::test::FreshFolder("dictionary_set_open");
  const std::string good = dir + "/good_";
  zr::test::WriteDictionary(good, "key walk\n reading [v]\n", 0);
  // Data file access denied: a folder stands where the file should be.
  std::filesystem::create_directory(dir + "/deniedEH.dic");
  std::filesystem::copy_file(good + "EH.NDI", dir + "/deniedEH.NDI");
  // Index missing.
  std::filesystem::copy_file(good + "EH.dic", dir + "/noindexEH.dic");
  // Index locked by another opener.
  std::filesystem::copy_file(good + "EH.dic", dir + "/lockedEH.dic");
  std::filesystem::copy_file(good + "EH.NDI", dir + "/lockedEH.NDI");
  zr::TFileStream holder(dir + "/lockedEH.NDI", zr::kDictionaryOpenMode);
  ASSERT_TRUE(holder.Lock());

  struct Case {
    const char* third;
    std::int16_t code;
    std::uint32_t status;
  };
  const Case cases[] = {
      {"denied", 5, 0x80041012},
      {"locked", -3, 0x80041042},
      {"noindex", -2, 0x80041022},
      {"missing", 2, 0x80041032},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.third);
    std::int16_t code = 0;
    EXPECT_FALSE(zr::OpenDictionarySet(set_, Names({good, good, dir + "/" + c.third}), 0, 0, code));
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(set_.Count, 2);  // the two before it stay open until the set is closed
    const std::uint32_t status = zr::DictionaryOpenStatus(code, set_.Count);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(status & 0xFFFF, (c.status & 0xFFFF));
    EXPECT_EQ(set_.Handles[3].DataFile, nullptr);  // the failing one's files are closed
    EXPECT_EQ(set_.Handles[3].IndexStream, nullptr);
    zr::CloseDictionarySet(set_);
    EXPECT_EQ(set_.Count, 0);
    for (const auto& h : set_.Handles) EXPECT_EQ(h.DataFile, nullptr);
  }
  EXPECT_EQ(zr::DictionaryOpenStatus(-3, 0) & 0xFFFF, static_cast<std::uint32_t>(StatusIndexLocked));
  holder.Unlock();

  // Eight names open all eight; an empty list opens none.
  Open(std::vector<std::string>(8, good));
  EXPECT_EQ(set_.Count, 8);
  std::uint32_t hits[2];
  EXPECT_EQ(zr::LookupStems(set_, "walks", 8, hits), 1);
  zr::CloseDictionarySet(set_);
  Open({});
  EXPECT_EQ(set_.Count, 0);
  EXPECT_EQ(zr::LookupStems(set_, "walks", 1, hits), 0);  // not open: nothing found
  EXPECT_THROW(zr::LookupStems(set_, "walks", 9, hits), zr::RangeError);
}

}  // namespace
