// Test helpers for the core's dictionary layer: dictionaries compiled from a
// small source with the builder's library and written where the core opens
// them, an index held in a memory stream, and the context's WorkBlock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/dictionary/dictionary_index.h"
#include "core/dictionary/dictionary_set.h"
#include "core/text/streams_memory.h"

namespace zr::test {

// A folder of its own under the tests' output folder, emptied.
std::string FreshFolder(const std::string& name);
void WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Compiles the source (direction "EH" or "HE") and writes base + letters +
// ".dic" and ".NDI"; fails the test when the source has an error.
void WriteDictionary(const std::string& base, std::string_view source, std::uint8_t direction);

// An index file held in a memory stream, with its tree set up.
class MemoryIndex {
 public:
  explicit MemoryIndex(const std::vector<std::uint8_t>& bytes);
  TIndexTree& Tree() { return tree_; }
  TStream& Stream() { return *stream_; }
  // The hits of SearchIndex, with room for `room`.
  std::vector<std::uint32_t> Search(std::string_view word, std::size_t room = 41);

 private:
  std::unique_ptr<TGlobalMemoryStream> stream_;
  TIndexTree tree_;
};

// Allocates the WorkBlock for the test's life and takes it away afterwards.
class WorkBlockScope {
 public:
  WorkBlockScope();
  ~WorkBlockScope();
  WorkBlockScope(const WorkBlockScope&) = delete;
  WorkBlockScope& operator=(const WorkBlockScope&) = delete;

 private:
  std::vector<std::uint8_t> block_;
};

// A name list of the given names, the rest empty.
DictionaryNameList Names(const std::vector<std::string>& names);

}  // namespace zr::test
