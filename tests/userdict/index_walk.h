// Test-side readers of the user dictionary's two index files, written from
// the file formats and independent of the core's code: each walks the whole
// tree from the root word, checks every page rule it meets, and returns the
// keys in the order the tree holds them.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace zr::test {

std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

struct KeyAt {
  std::string key;
  std::uint32_t address = 0;
  bool operator==(const KeyAt&) const = default;
};
void PrintTo(const KeyAt& k, std::ostream* os);

struct TreeWalk {
  std::uint16_t root = 0xFFFF;
  std::size_t depth = 0;              // 0 = no root, 1 = the root is a leaf
  std::size_t pages = 0;              // pages reached from the root
  std::vector<KeyAt> keys;            // in tree order
  std::vector<std::string> problems;  // every rule broken; empty when sound
};

// ".NDI": whole pages; header byte 0 is 5; used size 6..2048 and zeros after
// it; entries fill the used size exactly; each prefix count is the whole
// common prefix with the previous key (0 first); every leaf at one depth;
// (key, address) strictly increasing over the leaves; every key of a child
// not below its own entry's key (except under the first entry) and below the
// next entry's key.
TreeWalk WalkNdi(const std::vector<std::uint8_t>& file);

// ".NDX": as above with the sort-key layout (header 5, leftmost child, used
// size, 5; entries ending with their own length; children 0xFFFF exactly in
// leaves), keys read in order (leftmost subtree, entry, its subtree, ...),
// strictly increasing by (key, address), pages other than the root not
// empty.
TreeWalk WalkNdx(const std::vector<std::uint8_t>& file);

// A user dictionary's index file holding only its header page, no root.
std::vector<std::uint8_t> EmptyIndexFile();

}  // namespace zr::test
