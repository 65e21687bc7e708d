/*
 * Reads a user-dictionary index file as raw 2048-byte pages and walks its B-tree from the root
 * page number at bytes 6–7 of page 0, noting each broken page rule as a text in TreeWalk::problems
 * rather than stopping. Walk chooses Ndi or Ndx, and both fetch pages through Page, which checks
 * bounds, refuses revisits and checks the used size. They then decode the prefix-compressed
 * entries and, at leaves, call Leaf to compare depths and Emit to check strict (key, address)
 * order. Each Walk builds a fresh Walker, so the visited set and the first leaf depth last for one
 * walk only.
 */
#include "userdict/index_walk.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

namespace zr::test {
namespace {

constexpr std::size_t kPage = 2048;

// Little-endian: bytes 0x34, 0x12 give 0x1234.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Counts leading equal bytes; "?walk" and "?walking" give 5.
std::size_t CommonPrefix(const std::string& a, const std::string& b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// As signed char, byte 0xE9 would sort before 'a'; compared unsigned it follows 'z'. Equal keys
// fall back to the address.
bool Less(const KeyAt& a, const KeyAt& b) {
  // std::string compares bytes as char; the format compares them unsigned.
  const auto ua = std::basic_string<unsigned char>(a.key.begin(), a.key.end());
  const auto ub = std::basic_string<unsigned char>(b.key.begin(), b.key.end());
  if (ua != ub) return ua < ub;
  return a.address < b.address;
}

// Both sides get address 0, so equal keys are not less and only the key decides.
bool KeyLess(const std::string& a, const std::string& b) { return Less({a, 0}, {b, 0}); }

// Bytes outside 0x20..0x7E become "\x" plus unpadded lower-case hex, so 0x05 prints as "\x5" and
// 0xE9 as "\xe9".
std::string Printable(const std::string& key) {
  std::string out;
  for (unsigned char c : key) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      std::ostringstream hex;
      hex << "\\x" << std::hex << int(c);
      out += hex.str();
    }
  }
  return out;
}

// visited_ makes any page reached twice (a cycle or a shared child) a problem, and leaf_depth_
// keeps the depth of the first leaf met so later leaves compare against it.
class Walker {
 public:
  Walker(const std::vector<std::uint8_t>& file, TreeWalk& walk) : file_(file), walk_(walk) {}

  void Problem(const std::string& what) { walk_.problems.push_back(what); }

  // The page's bytes, or null with a problem noted.
  const std::uint8_t* Page(std::uint16_t number, std::size_t depth) {
    // The root is depth 1, so depth 17 is still accepted: the root plus 16 levels under it.
    if (depth > 17) {
      Problem("deeper than 16 interior levels");
      return nullptr;
    }
    // Page 0 is the header, and page n must end inside the file; a 6144-byte file admits only
    // pages 1 and 2.
    if (number == 0 || (number + 1) * kPage > file_.size()) {
      Problem("page " + std::to_string(number) + " outside the file");
      return nullptr;
    }
    // A page is counted in walk_.pages only after it passes this check, so each page counts once.
    if (!visited_.insert(number).second) {
      Problem("page " + std::to_string(number) + " reached twice");
      return nullptr;
    }
    ++walk_.pages;
    const std::uint8_t* p = file_.data() + number * kPage;
    // The used size includes the 6 header bytes, so 6 means a page without entries.
    const std::uint16_t used = U16(p + 3);
    if (used < 6 || used > kPage) {
      Problem("page " + std::to_string(number) + " used size " + std::to_string(used));
      return nullptr;
    }
    // Reported once per page; the page is still returned and walked.
    for (std::size_t i = used; i < kPage; ++i) {
      if (p[i] != 0) {
        Problem("page " + std::to_string(number) + " has bytes after its used size");
        break;
      }
    }
    return p;
  }

  void Leaf(std::size_t depth) {
    if (leaf_depth_ && *leaf_depth_ != depth) Problem("leaves at different depths");
    leaf_depth_ = depth;
    if (depth > walk_.depth) walk_.depth = depth;
  }

  // Checks against the last key emitted anywhere in the walk, so a repeated (key, address) pair is
  // also reported.
  void Emit(const KeyAt& k) {
    if (!walk_.keys.empty() && !Less(walk_.keys.back(), k)) {
      Problem("key " + Printable(k.key) + " not after " + Printable(walk_.keys.back().key));
    }
    walk_.keys.push_back(k);
  }

  struct Entry {
    std::string key;
    std::uint32_t value = 0;  // NDI: bytes 1-3; NDX: the address
    std::uint16_t child = 0;  // NDX
  };

  // Entries of an ".NDI" page; false when they do not fill the used size.
  bool NdiEntries(const std::uint8_t* p, std::uint16_t number, std::vector<Entry>& out) {
    const std::uint16_t used = U16(p + 3);
    std::string previous;
    std::size_t pos = 6;
    while (pos < used) {
      const std::size_t n = p[pos];
      if (n < 4 || pos + 1 + n > used) {
        Problem("page " + std::to_string(number) + " entry at " + std::to_string(pos) + " breaks the page");
        return false;
      }
      const std::size_t prefix = p[pos + 4];
      if (prefix > previous.size()) {
        Problem("page " + std::to_string(number) + " prefix past the previous key");
        return false;
      }
      Entry e;
      e.key = previous.substr(0, prefix) + std::string(reinterpret_cast<const char*>(p + pos + 5), n - 4);
      e.value = static_cast<std::uint32_t>(p[pos + 1] | (p[pos + 2] << 8) | (p[pos + 3] << 16));
      // Each page starts a new prefix chain, and later prefix counts must equal the whole shared
      // prefix, not merely a shorter one.
      const std::size_t shared = out.empty() ? 0 : CommonPrefix(previous, e.key);
      if (prefix != shared) Problem("page " + std::to_string(number) + " prefix count is not the common prefix");
      previous = e.key;
      out.push_back(e);
      pos += 1 + n;
    }
    return true;
  }

  // Walks an ".NDI" subtree; its keys must lie in [low, high).
  void Ndi(std::uint16_t number, std::size_t depth, const std::string* low, const std::string* high) {
    const std::uint8_t* p = Page(number, depth);
    if (p == nullptr) return;
    if (p[0] != 5) Problem("page " + std::to_string(number) + " header byte 0 is not 5");
    std::vector<Entry> entries;
    if (!NdiEntries(p, number, entries)) return;
    for (const Entry& e : entries) {
      if (low != nullptr && KeyLess(e.key, *low)) Problem("key " + Printable(e.key) + " below its subtree's entry");
      if (high != nullptr && !KeyLess(e.key, *high)) Problem("key " + Printable(e.key) + " not below the next entry");
    }
    // Byte 5 is zero on leaves; on interior pages the low 16 bits of each entry's value name its
    // child page.
    if (p[5] == 0) {
      Leaf(depth);
      for (const Entry& e : entries) Emit({e.key, e.value});
      return;
    }
    if (entries.empty()) Problem("interior page " + std::to_string(number) + " without entries");
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // Child i gets [key i, key i+1); the first child keeps the parent's lower bound and the last
      // keeps its upper bound, so under the root the first child has no lower bound.
      const std::string* child_low = i == 0 ? low : &entries[i].key;
      const std::string* child_high = i + 1 < entries.size() ? &entries[i + 1].key : high;
      Ndi(static_cast<std::uint16_t>(entries[i].value & 0xFFFF), depth + 1, child_low, child_high);
    }
  }

  // Entry layout: length byte n, 2-byte child, 4-byte address, prefix byte, n - 8 key bytes, then
  // a last byte repeating n; leftmost child 0xFFFF marks a leaf.
  void Ndx(std::uint16_t number, std::size_t depth, bool root) {
    const std::uint8_t* p = Page(number, depth);
    if (p == nullptr) return;
    if (p[0] != 5 || p[5] != 5) Problem("page " + std::to_string(number) + " header is not 5 .. 5");
    const std::uint16_t leftmost = U16(p + 1);
    const bool leaf = leftmost == 0xFFFF;
    const std::uint16_t used = U16(p + 3);
    std::vector<Entry> entries;
    std::string previous;
    std::size_t start_of_previous = 0;
    std::size_t pos = 6;
    while (pos < used) {
      const std::size_t n = p[pos];
      if (n < 8 || pos + 1 + n > used || p[pos + n] != n) {
        Problem("page " + std::to_string(number) + " entry at " + std::to_string(pos) + " breaks the page");
        return;
      }
      // The byte before an entry is the length of the one before it (the
      // header's at position 0).
      if (pos - 1 - p[pos - 1] != start_of_previous) {
        Problem("page " + std::to_string(number) + " cannot be walked backwards at " + std::to_string(pos));
      }
      // Starting from 0, the first entry at position 6 needs p[5] = 5, since 6 - 1 - 5 = 0, which
      // is why the header ends in 5.
      start_of_previous = pos;
      const std::size_t prefix = p[pos + 7];
      if (prefix > previous.size()) {
        Problem("page " + std::to_string(number) + " prefix past the previous key");
        return;
      }
      Entry e;
      e.key = previous.substr(0, prefix) + std::string(reinterpret_cast<const char*>(p + pos + 8), n - 8);
      e.child = U16(p + pos + 1);
      e.value = static_cast<std::uint32_t>(p[pos + 3]) | (static_cast<std::uint32_t>(p[pos + 4]) << 8) |
                (static_cast<std::uint32_t>(p[pos + 5]) << 16) | (static_cast<std::uint32_t>(p[pos + 6]) << 24);
      if (prefix != (entries.empty() ? 0 : CommonPrefix(previous, e.key))) {
        Problem("page " + std::to_string(number) + " prefix count is not the common prefix");
      }
      if (leaf != (e.child == 0xFFFF)) Problem("page " + std::to_string(number) + " child does not fit the page");
      previous = e.key;
      entries.push_back(e);
      pos += 1 + n;
    }
    // Only the root may hold no entries.
    if (!root && entries.empty()) Problem("page " + std::to_string(number) + " is empty");
    if (leaf) {
      Leaf(depth);
      for (const Entry& e : entries) Emit({e.key, e.value});
      return;
    }
    // Reads in order: leftmost subtree, then each entry followed by its right subtree; interior
    // entries are keys here, unlike ".NDI".
    Ndx(leftmost, depth + 1, false);
    for (const Entry& e : entries) {
      Emit({e.key, e.value});
      Ndx(e.child, depth + 1, false);
    }
  }

 private:
  const std::vector<std::uint8_t>& file_;
  TreeWalk& walk_;
  std::set<std::uint16_t> visited_;
  std::optional<std::size_t> leaf_depth_;
};

TreeWalk Walk(const std::vector<std::uint8_t>& file, bool ndx) {
  TreeWalk walk;
  Walker w(file, walk);
  // With at least 8 bytes the root word can still be read, and Page keeps every later access
  // inside the file.
  if (file.size() < kPage || file.size() % kPage != 0) {
    w.Problem("the file is not whole pages");
    if (file.size() < 8) return walk;
  }
  walk.root = U16(file.data() + 6);
  // No root: depth and pages stay 0 and keys stay empty.
  if (walk.root == 0xFFFF) return walk;
  if (ndx) {
    w.Ndx(walk.root, 1, true);
  } else {
    w.Ndi(walk.root, 1, nullptr, nullptr);
  }
  return walk;
}

}  // namespace

// googletest calls this to show KeyAt values in failure messages.
void PrintTo(const KeyAt& k, std::ostream* os) { *os << "(" << Printable(k.key) << ", " << k.address << ")"; }

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // trunc drops any earlier contents of the file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TreeWalk WalkNdi(const std::vector<std::uint8_t>& file) { return Walk(file, false); }
TreeWalk WalkNdx(const std::vector<std::uint8_t>& file) { return Walk(file, true); }

// One zeroed page whose root word is 0xFFFF, which Walk reads as a tree without a root.
std::vector<std::uint8_t> EmptyIndexFile() {
  std::vector<std::uint8_t> file(kPage, 0);
  file[6] = 0xFF;
  file[7] = 0xFF;
  return file;
}

}  // namespace zr::test
