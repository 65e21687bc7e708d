// The data file: its name, how a record is read at an address (whole at the
// end of the file, absent when deleted, refused when it cannot be whole) and
// appended, and the codes of a failed open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/dictionary/dictionary_file.h"
#include "dictionary/core_dictionary.h"

namespace {

using zr::DictionaryFile;
using zr::test::FreshFolder;
using zr::test::WriteBinaryFile;

// A length word followed by `body` bytes 1, 2, 3, ... (whatever the word says).
std::vector<std::uint8_t> Record(std::int16_t length_word, std::size_t body) {
  std::vector<std::uint8_t> r = {static_cast<std::uint8_t>(length_word & 0xFF),
                                 static_cast<std::uint8_t>((length_word >> 8) & 0xFF)};
  for (std::size_t i = 0; i < body; ++i) r.push_back(static_cast<std::uint8_t>(1 + i % 250));
  return r;
}

DictionaryFile OpenData(const std::string& base, std::uint16_t mode = zr::kDictionaryOpenMode) {
  DictionaryFile file;
  EXPECT_EQ(zr::OpenDictionaryFile(file, base, 0, mode), zr::kDictionaryFileOpen);
  return file;
}

TEST(DictionaryFile, NamesTheFileFromTheBaseAndTheDirection) {
  struct Case {
    const char* base;
    std::uint8_t direction;
    const char* name;
  };
  const Case cases[] = {
      {"D:\\data\\main_", 0, "D:\\data\\main_EH.dic"},
      {"wordgram", 1, "wordgramHE.grd"},
      {"WORDGRAM", 1, "WORDGRAMHE.grd"},
      {"xgRaM", 0, "xgRaMEH.dic"},  // five characters: too short for ".grd"
      {"gram", 1, "gramHE.dic"},
      {"grammar", 0, "grammarEH.dic"},
  };
  for (const Case& c : cases) EXPECT_EQ(zr::DictionaryFileName(c.base, c.direction), c.name) << c.base;
}

TEST(DictionaryFile, OpenReportsWhyItFailed) {
  const std::string dir = FreshFolder("dictionary_file_open");
  WriteBinaryFile(dir + "/goodEH.dic", {});
  std::filesystem::create_directory(dir + "/folderEH.dic");  // opening a folder is refused access
  struct Case {
    std::string base;
    std::uint16_t code;
  };
  const Case cases[] = {
      {dir + "/good", zr::kDictionaryFileOpen},
      {dir + "/missing", zr::kDictionaryFileNotOpened},
      {dir + "/folder", zr::kDictionaryFileAccessDenied},
      {dir + "/" + std::string(260, 'x'), zr::kDictionaryFileNotOpened},  // never cut to a shorter name
  };
  for (const Case& c : cases) {
    DictionaryFile file;
    EXPECT_EQ(zr::OpenDictionaryFile(file, c.base, 0, zr::kDictionaryOpenMode), c.code) << c.base.substr(dir.size());
    EXPECT_EQ(file != nullptr, c.code == zr::kDictionaryFileOpen);
    zr::CloseDictionaryFile(file);
    EXPECT_EQ(file, nullptr);
  }
}

TEST(DictionaryFile, ReadsRecordsWholeWhereverTheyLie) {
  const std::string dir = FreshFolder("dictionary_file_read");
  // A long record, a deleted one, and a record of 100 bytes in all at the
  // very end of the file, shorter than the first read of 128 bytes.
  std::vector<std::uint8_t> file = Record(300, 300);
  const std::int32_t deleted_at = static_cast<std::int32_t>(file.size());
  const auto deleted = Record(-40, 40);
  file.insert(file.end(), deleted.begin(), deleted.end());
  const std::int32_t last_at = static_cast<std::int32_t>(file.size());
  const auto last = Record(98, 98);
  file.insert(file.end(), last.begin(), last.end());
  WriteBinaryFile(dir + "/dEH.dic", file);
  DictionaryFile data = OpenData(dir + "/d");

  std::vector<std::uint8_t> buffer(zr::kWorkBlockSize, 0xEE);
  ASSERT_TRUE(zr::ReadDictionaryRecord(data, 0, buffer));
  EXPECT_TRUE(std::equal(file.begin(), file.begin() + 302, buffer.begin()));

  std::fill(buffer.begin(), buffer.end(), 0xEE);
  ASSERT_TRUE(zr::ReadDictionaryRecord(data, last_at, buffer));
  EXPECT_TRUE(std::equal(last.begin(), last.end(), buffer.begin()));

  // Read, but absent; its length word reads as |L| afterwards.
  EXPECT_FALSE(zr::ReadDictionaryRecord(data, deleted_at, buffer));
  EXPECT_EQ(buffer[0] | (buffer[1] << 8), 40);
  EXPECT_EQ(buffer[2], 1);

  // The record after a failed read is read as usual.
  ASSERT_TRUE(zr::ReadDictionaryRecord(data, last_at, buffer));
}

TEST(DictionaryFile, RefusesARecordThatCannotBeWhole) {
  const std::string dir = FreshFolder("dictionary_file_refuse");
  std::vector<std::uint8_t> file = Record(20, 20);
  const auto huge = Record(30000, 200);  // longer than the WorkBlock can take
  file.insert(file.end(), huge.begin(), huge.end());
  const std::int32_t huge_at = 22;
  const auto cut = Record(60, 30);  // promises 60 bytes, the file ends after 30
  const std::int32_t cut_at = static_cast<std::int32_t>(file.size());
  file.insert(file.end(), cut.begin(), cut.end());
  WriteBinaryFile(dir + "/dEH.dic", file);
  DictionaryFile data = OpenData(dir + "/d");

  std::vector<std::uint8_t> buffer(zr::kWorkBlockSize + 64, 0xEE);
  const std::span<std::uint8_t> block(buffer.data(), zr::kWorkBlockSize);
  EXPECT_FALSE(zr::ReadDictionaryRecord(data, huge_at, block));
  EXPECT_TRUE(std::all_of(buffer.begin() + zr::kWorkBlockSize, buffer.end(), [](auto b) { return b == 0xEE; }));
  EXPECT_FALSE(zr::ReadDictionaryRecord(data, cut_at, block));
  EXPECT_FALSE(zr::ReadDictionaryRecord(data, static_cast<std::int32_t>(file.size()), block));  // past the end
  EXPECT_FALSE(zr::ReadDictionaryRecord(data, static_cast<std::int32_t>(file.size()) - 1, block));
  EXPECT_FALSE(zr::ReadDictionaryRecord(data, -1, block));
  DictionaryFile closed;
  EXPECT_FALSE(zr::ReadDictionaryRecord(closed, 0, block));
  EXPECT_TRUE(zr::ReadDictionaryRecord(data, 0, block));
}

TEST(DictionaryFile, AppendsAtTheEndAndReturnsTheAddress) {
  const std::string dir = FreshFolder("dictionary_file_append");
  WriteBinaryFile(dir + "/uEH.dic", {});
  DictionaryFile data = OpenData(dir + "/u", zr::kUserDictionaryDataMode);
  const auto first = Record(10, 10);
  const auto second = Record(200, 200);
  EXPECT_EQ(zr::AppendDictionaryRecord(data, first), 0);
  EXPECT_EQ(zr::AppendDictionaryRecord(data, second), 12);
  // A record that does not hold what its length word counts is not written.
  EXPECT_EQ(zr::AppendDictionaryRecord(data, std::span(second).first(100)), -1);

  std::vector<std::uint8_t> buffer(zr::kWorkBlockSize);
  ASSERT_TRUE(zr::ReadDictionaryRecord(data, 12, buffer));
  EXPECT_TRUE(std::equal(second.begin(), second.end(), buffer.begin()));
  EXPECT_EQ(data->GetSize(), 12 + 202);

  // A record must start where the index's 24-bit addresses reach.
  data.reset();
  std::filesystem::resize_file(dir + "/uEH.dic", (1 << 24) - 1);  // sparse: nothing is written
  data = OpenData(dir + "/u", zr::kUserDictionaryDataMode);
  EXPECT_EQ(zr::AppendDictionaryRecord(data, first), (1 << 24) - 1);
  EXPECT_EQ(zr::AppendDictionaryRecord(data, first), -1);
  EXPECT_EQ(data->GetSize(), (1 << 24) - 1 + 12);

  // A file opened for reading only cannot take a record.
  DictionaryFile reader = OpenData(dir + "/u");
  EXPECT_EQ(zr::AppendDictionaryRecord(reader, first), -1);
}

}  // namespace
