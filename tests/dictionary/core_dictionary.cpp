/*
 * Builds test fixtures for the dictionary layer: compiled dictionaries written out as data and
 * index files, an index held in a moveable global memory stream and searched through its tree, a
 * WorkBlock that lives exactly as long as its scope object, and 1-based name lists.
 */
#include "dictionary/core_dictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tools/dictbuild/build.h"

namespace zr::test {

std::string FreshFolder(const std::string& name) {
  const std::string dir = std::string(ZR_TEST_OUTPUT) + "/" + name;
  // The folder is removed first, so files from an earlier run never remain in it.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

void WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

void WriteDictionary(const std::string& base, std::string_view source, std::uint8_t direction) {
  // Direction 0 means EH; any other value means HE.
  const auto dir = direction == 0 ? dictbuild::Direction::EH : dictbuild::Direction::HE;
  dictbuild::CompiledDictionary out;
  std::vector<dictbuild::Diagnostic> diags;
  const bool ok = dictbuild::CompileSource(source, "test.src", dir, out, diags);
  for (const auto& d : diags) {
    // Warnings are allowed; only errors fail the test.
    if (!d.warning) ADD_FAILURE() << d.Format();
  }
  ASSERT_TRUE(ok);
  WriteBinaryFile(dictbuild::DataFileName(base, dir), out.data);
  WriteBinaryFile(dictbuild::IndexFileName(base, dir), out.index);
}

MemoryIndex::MemoryIndex(const std::vector<std::uint8_t>& bytes)
    : stream_(std::make_unique<TGlobalMemoryStream>(platform::GMEM_MOVEABLE, static_cast<std::int32_t>(bytes.size()))) {
  // The stream is created at the full size and then filled, and the tree is set up from offset 0
  // of it.
  stream_->Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  EXPECT_EQ(stream_->Status, StreamOk);
  EXPECT_TRUE(InitIndexTree(tree_, stream_.get(), 0));
}

std::vector<std::uint32_t> MemoryIndex::Search(std::string_view word, std::size_t room) {
  std::vector<std::uint32_t> hits(room);
  // SearchIndex returns how many hits it filled, so the vector shrinks to that count.
  hits.resize(SearchIndex(tree_, word, hits));
  return hits;
}

// The global WorkBlock points at this object's buffer until the destructor clears it, so the scope
// must outlive every use of WorkBlock.
WorkBlockScope::WorkBlockScope() : block_(kWorkBlockSize) { WorkBlock = block_.data(); }
WorkBlockScope::~WorkBlockScope() { WorkBlock = nullptr; }

DictionaryNameList Names(const std::vector<std::string>& names) {
  DictionaryNameList list;
  for (std::size_t i = 0; i < names.size() && i < static_cast<std::size_t>(kMaxDictionaries); ++i) {
    // Names are placed from index 1 on; any names past kMaxDictionaries are dropped.
    list[static_cast<long>(i) + 1] = names[i];
  }
  return list;
}

}  // namespace zr::test
