// The index writer: a B-tree of 2048-byte pages over the sorted keys.
//
// Page 0 holds the root page number at byte 6. Every other page starts with a
// six-byte header (5, two unused bytes, u16 used size, level flag: 0 leaf) and
// holds entries of: length n (4 + suffix length), three value bytes (leaf: the
// 24-bit record address; interior: the u16 child page and a 0), the prefix
// count shared with the previous entry's key in the same page, the suffix.
// An interior entry carries the first key of its child's subtree.
//
// Every page is written whole, the last one too, because the index is read
// page by page. The search looks for the keys that begin a word in one leaf
// only, the leaf the word descends to; so a leaf boundary is placed only where
// no earlier key is a prefix of the next leaf's first key. When more keys
// share a prefix key than one page holds, the next leaf starts with copies of
// the keys that begin its first key (same record addresses), so no key is
// hidden from the words of a later leaf.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dictbuild {

inline constexpr std::size_t kIndexPageSize = 2048;
inline constexpr std::size_t kPageHeaderSize = 6;
inline constexpr std::uint32_t kMaxRecordAddress = 0xFFFFFF;

struct IndexKey {
  std::string key;
  std::uint32_t address = 0;
};

struct IndexFile {
  std::vector<std::uint8_t> bytes;
  std::size_t leaf_pages = 0;
  std::size_t levels = 0;  // 1 = the root is a leaf
  std::uint16_t root = 0;
  std::size_t carried_keys = 0;  // copies of prefix keys at the start of later leaves
};

// Builds the index over keys sorted by unsigned bytes, all different. Throws
// std::length_error when the tree needs more pages than a u16 can number.
IndexFile BuildIndex(const std::vector<IndexKey>& keys);

}  // namespace dictbuild
