// The files the build makes from the shipped sources under data/tables: their
// sizes, their sort orders, and that they say what the core's rules expect.
// They are read here byte by byte, independently of the core's readers.
#include <dlfcn.h>
#include <link.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/dictionary/inflection_tables.h"
#include "platform/resources.h"
#include "tools/tablebuild/tables.h"

namespace {

// EXPECT rather than ASSERT: a missing file records a failure and returns an empty vector, and the
// test goes on.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Compares as unsigned bytes through memcmp, and on an equal prefix the shorter string sorts
// first, so "go" sorts before "gone".
bool ByteLess(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  return c != 0 ? c < 0 : a.size() < b.size();
}

// irve0.dat as the core's loader sees it.
struct IrregularFile {
  struct Record {
    std::string form;
    // Index 0 is unused so that slot numbers k = 1..3 index the array directly.
    int slot[4] = {0, 0, 0, 0};  // slots 1..3
  };
  std::vector<Record> records;  // record i + 1

  // Layout: a 2-byte little-endian record count n, then n records of 10 bytes whose bytes 4 to 9
  // hold slots 1 to 3 as 2-byte little-endian record numbers, then a pool of length-prefixed forms
  // in record order; at() throws on a file that is too short.
  explicit IrregularFile(const std::vector<std::uint8_t>& b) {
    const int n = b.at(0) | b.at(1) << 8;
    std::size_t pool = 2 + static_cast<std::size_t>(n) * 10;
    for (int i = 0; i < n; ++i) {
      Record r;
      const std::size_t at = 2 + static_cast<std::size_t>(i) * 10;
      for (int k = 1; k <= 3; ++k) r.slot[k] = b.at(at + 2 + 2 * k) | b.at(at + 3 + 2 * k) << 8;
      const std::size_t length = b.at(pool);
      r.form.assign(b.begin() + static_cast<long>(pool) + 1, b.begin() + static_cast<long>(pool + 1 + length));
      pool += 1 + length;
      records.push_back(r);
    }
    EXPECT_EQ(pool, b.size()) << "the pool ends with the file";
  }

  // The lower-bound binary search the word analysis makes: record number or 0.
  int Find(const std::string& form) const {
    // Narrows [lo, hi] to the first record whose form is not less than the one sought and returns
    // it only on an exact match. Example: for records "a", "b", "c" and the form "b", mid 2 sets
    // hi = 2, then mid 1 sets lo = 2, and record 2 matches.
    int lo = 1;
    int hi = static_cast<int>(records.size());
    if (hi == 0) return 0;
    while (hi > lo) {
      const int mid = (lo + hi) / 2;
      if (!ByteLess(records[mid - 1].form, form)) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return records[hi - 1].form == form ? hi : 0;
  }

  // A slot holds a record number, with 0 for none; the form of the named record is returned, or ""
  // for none.
  std::string Slot(int record, int k) const {
    const int target = records.at(record - 1).slot[k];
    return target == 0 ? "" : records.at(target - 1).form;
  }
};

TEST(ShippedTables, ResourceSizesAndTheCoreSeesTheSameBytes) {
  const auto particles = ReadFile(std::string(ZR_GENERATED) + "/rcdata53.bin");
  const auto inflection = ReadFile(std::string(ZR_GENERATED) + "/rcdata54.bin");
  // 3302 = 254 slots of 12 bytes plus a 254-byte sort index at offset 3048; 2087 = 2 + 1350 record
  // bytes + 735 ending bytes.
  EXPECT_EQ(particles.size(), 3302u);
  EXPECT_EQ(inflection.size(), 2087u);

  // The resources embedded in the core are these files.
  zr::InitMorphologyTables();
  ASSERT_NE(zr::InflectionTable, nullptr);
  // The core's tables start after the file's 2-byte length; the slots and the sort index are
  // indexed from 1.
  EXPECT_EQ(std::memcmp(zr::InflectionTable, inflection.data() + 2, 1350), 0);
  EXPECT_EQ(std::memcmp(zr::InflectionEndings, inflection.data() + 1352, 735), 0);
  ASSERT_NE(zr::ParticleTable, nullptr);
  for (long slot = 1; slot <= 254; ++slot) {
    EXPECT_EQ(std::memcmp(zr::ParticleTable->ParticleSlots[slot].data(), particles.data() + (slot - 1) * 12, 12), 0);
    EXPECT_EQ(zr::ParticleTable->ParticleSortIndex[slot], particles[3048 + slot - 1]);
  }
}

TEST(ShippedTables, TheCoreLibraryCarriesBothTables) {
  // dlinfo's link map gives the library's load base (l_addr), which is passed as the module handle
  // to the platform resource calls for resources 53 and 54.
  void* core = dlopen((std::string(ZR_DIST) + "/libzeroruv.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(core, nullptr) << dlerror();
  link_map* map = nullptr;
  ASSERT_EQ(dlinfo(core, RTLD_DI_LINKMAP, &map), 0);
  const auto module = reinterpret_cast<platform::HMODULE>(map->l_addr);
  for (const auto& [name, file] : {std::pair<std::uint16_t, const char*>{53, "/rcdata53.bin"}, {54, "/rcdata54.bin"}}) {
    const auto expected = ReadFile(std::string(ZR_GENERATED) + file);
    const platform::HRSRC resource = platform::FindResource(module, name, platform::RT_RCDATA);
    ASSERT_NE(resource, nullptr) << name;
    ASSERT_EQ(platform::SizeofResource(module, resource), expected.size()) << name;
    const void* bytes = platform::LockResource(platform::LoadResource(module, resource));
    EXPECT_EQ(std::memcmp(bytes, expected.data(), expected.size()), 0) << name;
  }
  dlclose(core);
}

// Rebuilding each table from its text source must give exactly the bytes the build installed.
TEST(ShippedTables, SourcesBuildWhatTheBuildInstalled) {
  const std::string sources = ZR_TABLE_SOURCES;
  EXPECT_EQ(tablebuild::BuildParticleTable(tablebuild::ReadSourceFile(sources + "/particles.txt")),
            ReadFile(std::string(ZR_GENERATED) + "/rcdata53.bin"));
  EXPECT_EQ(tablebuild::BuildInflectionTable(tablebuild::ReadSourceFile(sources + "/inflection.txt")),
            ReadFile(std::string(ZR_GENERATED) + "/rcdata54.bin"));
  EXPECT_EQ(tablebuild::BuildIrregularForms(tablebuild::ReadSourceFile(sources + "/irregular_verbs.txt")),
            ReadFile(std::string(ZR_DIST) + "/irve0.dat"));
}

TEST(ShippedTables, IrregularFormsSortedForTheSearch) {
  const IrregularFile file(ReadFile(std::string(ZR_DIST) + "/irve0.dat"));
  const int n = static_cast<int>(file.records.size());
  ASSERT_GT(n, 0);
  ASSERT_LE(n, 500);
  int bases = 0;
  // The forms must be strictly ascending under ByteLess, which also rules out duplicates; Find
  // must return each record's own number, and every slot must be 0 or another record's number.
  for (int i = 1; i <= n; ++i) {
    const auto& r = file.records[i - 1];
    if (i > 1) {
      EXPECT_TRUE(ByteLess(file.records[i - 2].form, r.form)) << r.form;
    }
    for (int k = 1; k <= 3; ++k) {
      EXPECT_GE(r.slot[k], 0);
      EXPECT_LE(r.slot[k], n) << r.form;
      EXPECT_NE(r.slot[k], i) << r.form << " names itself";
    }
    EXPECT_EQ(file.Find(r.form), i) << r.form;
    // A record without a slot 1 counts as a base form.
    if (r.slot[1] == 0) ++bases;
  }
  EXPECT_GE(bases, 150) << "the common irregular verbs";
}

TEST(ShippedTables, IrregularFormsOfCommonVerbs) {
  const IrregularFile file(ReadFile(std::string(ZR_DIST) + "/irve0.dat"));
  struct Case {
    const char* form;
    const char* base;        // slot 1
    const char* past;        // slot 2
    const char* participle;  // slot 3
  };
  const std::vector<Case> cases = {
      {"went", "go", "", "gone"},
      {"go", "", "went", "gone"},
      {"gone", "go", "went", ""},
      {"be", "", "was", "been"},
      {"am", "be", "was", "been"},
      {"is", "be", "was", "been"},
      {"were", "be", "", "been"},
      {"been", "be", "was", ""},
      {"has", "have", "had", "had"},
      {"had", "have", "", ""},
      {"did", "do", "", "done"},
      {"done", "do", "did", ""},
      {"put", "", "", ""},
      {"come", "", "came", ""},
      {"give", "", "gave", "given"},
      {"lay", "lie", "", "lain"},
      {"laid", "lay", "", ""},
      {"could", "can", "", ""},
      {"written", "write", "wrote", ""},
      {"drink", "", "drank", "drunk"},
  };
  for (const Case& c : cases) {
    const int record = file.Find(c.form);
    ASSERT_NE(record, 0) << c.form;
    EXPECT_EQ(file.Slot(record, 1), c.base) << c.form;
    EXPECT_EQ(file.Slot(record, 2), c.past) << c.form;
    EXPECT_EQ(file.Slot(record, 3), c.participle) << c.form;
  }
  // The empty form and forms not in the file must give 0.
  for (const char* absent : {"walk", "", "a", "zzz", "goes", "does", "must", "will", "shall"}) {
    EXPECT_EQ(file.Find(absent), 0) << absent;
  }
}

}  // namespace
