/*
 * Reads a dictionary's index and data files byte by byte and checks their layout, for use by
 * tests. InspectIndex checks the file's size, takes the root page number from the header page, and
 * has an Inspector walk the pages depth first. The Inspector fills one shared IndexView: leaves in
 * walk order, and a text for each fault found, usually going on after it so one pass reports many
 * faults. FindPrefixKeys follows a single path down to a leaf without checks, and ReadRecord
 * parses one data record, throwing DictionaryFormatError at its first inconsistency.
 */
#include "dictionary/file_probe.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zr::test {
namespace {

// Page 0 is the header page, so a page number times this size is its offset in the file.
constexpr std::size_t kPage = 2048;

// Little-endian: the bytes 0x34, 0x12 give 0x1234.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// For "walk" and "walks" the result is 4.
std::size_t CommonPrefix(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// visited_ catches a page reached twice, own_keys_ keeps each leaf key that is not a carried copy
// with its value, and leaf_depth_ is the depth of the first leaf reached, 0 until then.
class Inspector {
 public:
  Inspector(const std::vector<std::uint8_t>& ndi, IndexView& view) : ndi_(ndi), view_(view) {}

  // Returns the first key of the page's subtree.
  std::string Walk(std::uint16_t number, std::size_t depth) {
    // The root is walked at depth 1, so depths 1 to 17 pass: at most 16 interior levels above the
    // leaves.
    if (depth > 17) {
      Problem("the tree is deeper than 16 interior levels");
      return {};
    }
    // Page 0 is the header page; this check also keeps ReadPage inside the file.
    if (number == 0 || number >= view_.pages) {
      Problem("page number " + std::to_string(number) + " outside the file");
      return {};
    }
    // A repeat is reported and not walked again, which also ends the recursion on a cycle.
    if (!visited_.insert(number).second) {
      Problem("page " + std::to_string(number) + " is reached twice");
      return {};
    }
    IndexPageView page = ReadPage(number);
    // Only a root leaf may be empty.
    if (page.entries.empty()) {
      if (page.interior || number != view_.root) Problem("page " + std::to_string(number) + " has no entries");
    }
    if (!page.interior) {
      if (leaf_depth_ == 0) leaf_depth_ = depth;
      if (leaf_depth_ != depth) Problem("leaves at different depths");
      // Leading keys not after the previous leaf's last key are copies of
      // earlier keys carried for the words of this leaf.
      const IndexPageView* before = nullptr;
      // The nearest earlier leaf that has entries, since leaves are pushed in walk order.
      for (auto it = view_.leaves.rbegin(); it != view_.leaves.rend() && !before; ++it) {
        if (!it->entries.empty()) before = &*it;
      }
      if (before) {
        const std::string& last = before->entries.back().key;
        while (page.carried < page.entries.size() && page.entries[page.carried].key <= last) ++page.carried;
      }
      // Example: the previous leaf ends with "walk" and this one holds "wa", "walk", "walker";
      // carried is 2, and both copies must begin "walker", be shorter than it, and have been seen
      // as own keys with the same values.
      if (page.carried > 0 && page.carried == page.entries.size()) Problem("a leaf holds only copies of earlier keys");
      for (std::size_t i = 0; i < page.carried && i < page.entries.size(); ++i) {
        const IndexEntryView& c = page.entries[i];
        const std::string& own = page.carried < page.entries.size() ? page.entries[page.carried].key : c.key;
        if (!(c.key.size() < own.size() && own.starts_with(c.key))) {
          Problem("carried key '" + c.key + "' does not begin the leaf's first key '" + own + "'");
        }
        const auto seen = own_keys_.find(c.key);
        if (seen == own_keys_.end() || seen->second != c.value) {
          Problem("carried key '" + c.key + "' is not an earlier key with the same address");
        }
      }
      // Only own keys are recorded, so a carried copy can match only a key met as an own key on an
      // earlier leaf.
      for (std::size_t i = page.carried; i < page.entries.size(); ++i)
        own_keys_[page.entries[i].key] = page.entries[i].value;
      // A leaf of only copies gives an empty first key, so its parent's key is reported as well.
      std::string first = page.carried < page.entries.size() ? page.entries[page.carried].key : std::string();
      view_.leaves.push_back(std::move(page));
      return first;
    }
    std::string first;
    for (std::size_t i = 0; i < page.entries.size(); ++i) {
      const IndexEntryView& e = page.entries[i];
      // An interior value is a child page number in its low 16 bits.
      if ((e.value >> 16) != 0) Problem("interior entry with byte 3 not 0 on page " + std::to_string(number));
      const std::string child_first = Walk(static_cast<std::uint16_t>(e.value & 0xFFFF), depth + 1);
      // Each interior key must equal the first own key under its child.
      if (child_first != e.key) {
        Problem("interior key '" + e.key + "' on page " + std::to_string(number) + " is not its child's first key '" +
                child_first + "'");
      }
      if (i == 0) first = child_first;
    }
    return first;
  }

  // Byte 0 must be 5, bytes 3 and 4 give the used size, and byte 5 is nonzero on interior pages.
  // Each entry is a length byte n, a 3-byte value, a prefix count and n - 4 key bytes appended to
  // that many bytes of the previous key. Example: after "walk", n 5 with prefix 4 and byte "s"
  // gives "walks". The page itself must lie inside ndi.
  IndexPageView ReadPage(std::uint16_t number) {
    IndexPageView page;
    page.number = number;
    const std::uint8_t* p = ndi_.data() + static_cast<std::size_t>(number) * kPage;
    const std::string where = " on page " + std::to_string(number);
    if (p[0] != 5) Problem("header byte 0 is not 5" + where);
    page.used = U16(p + 3);
    page.interior = p[5] != 0;
    // Entries are not read when the used size cannot hold the 6-byte header or exceeds the page.
    if (page.used < 6 || page.used > kPage) {
      Problem("used size " + std::to_string(page.used) + where);
      return page;
    }
    std::size_t pos = 6;
    std::string previous;
    while (pos < page.used) {
      const std::size_t n = p[pos];
      // n below 4 leaves no room for the value and the prefix count.
      if (n < 4 || pos + 1 + n > page.used) {
        Problem("entry at " + std::to_string(pos) + " runs past the used size" + where);
        return page;
      }
      IndexEntryView e;
      e.value = static_cast<std::uint32_t>(p[pos + 1] | (p[pos + 2] << 8) | (p[pos + 3] << 16));
      e.prefix = p[pos + 4];
      if (e.prefix > previous.size()) {
        Problem("prefix count longer than the previous key" + where);
        return page;
      }
      e.key = previous.substr(0, e.prefix) + std::string(reinterpret_cast<const char*>(p + pos + 5), n - 4);
      // The first entry must have prefix 0, each later one exactly the shared length with the key
      // before it.
      const std::size_t expected = page.entries.empty() ? 0 : CommonPrefix(previous, e.key);
      if (e.prefix != expected) {
        Problem("prefix count " + std::to_string(e.prefix) + " of '" + e.key + "' is not " + std::to_string(expected) +
                where);
      }
      previous = e.key;
      page.entries.push_back(std::move(e));
      pos += 1 + n;
    }
    if (pos != page.used) Problem("entries do not end at the used size" + where);
    // Only the first nonzero byte after the used size is reported.
    for (std::size_t i = page.used; i < kPage; ++i) {
      if (p[i] != 0) {
        Problem("bytes after the used size are not zero" + where);
        break;
      }
    }
    return page;
  }

  void Problem(std::string text) { view_.problems.push_back(std::move(text)); }
  std::size_t LeafDepth() const { return leaf_depth_; }

 private:
  const std::vector<std::uint8_t>& ndi_;
  IndexView& view_;
  std::set<std::uint16_t> visited_;
  std::map<std::string, std::uint32_t> own_keys_;
  std::size_t leaf_depth_ = 0;
};

// The entries of one page with full keys, without checks.
std::vector<IndexEntryView> PageEntries(const std::vector<std::uint8_t>& ndi, std::uint16_t number) {
  // The scratch view is set up only so ReadPage can run; its problems are dropped.
  IndexView scratch;
  scratch.pages = ndi.size() / kPage;
  Inspector inspector(ndi, scratch);
  return inspector.ReadPage(number).entries;
}

}  // namespace

// Throws when the file cannot be opened; returns its whole contents.
std::vector<std::uint8_t> ReadBinaryFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces any earlier contents; throws if the write failed.
void WriteTextFile(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

IndexView InspectIndex(const std::vector<std::uint8_t>& ndi) {
  IndexView view;
  // At least a header page and a root page are needed.
  if (ndi.size() < 2 * kPage || ndi.size() % kPage != 0) {
    view.problems.push_back("the file is not whole 2048-byte pages with a header page and a root");
    return view;
  }
  view.pages = ndi.size() / kPage;
  view.root = U16(ndi.data() + 6);
  Inspector inspector(ndi, view);
  inspector.Walk(view.root, 1);
  view.depth = inspector.LeafDepth();
  std::string previous;
  bool first = true;
  // Carried copies are skipped, so own keys must ascend strictly across all leaves; an equal key
  // is reported too.
  for (const IndexPageView& leaf : view.leaves) {
    for (std::size_t i = leaf.carried; i < leaf.entries.size(); ++i) {
      const IndexEntryView& e = leaf.entries[i];
      if (!first && !(previous < e.key)) view.problems.push_back("keys out of order at '" + e.key + "'");
      previous = e.key;
      first = false;
    }
  }
  return view;
}

// Records each page visited in path when one is given. On the leaf, it returns every key that
// begins word, longest first, then by higher value. Example: word "walks" over keys "wa", "walk",
// "walks" gives lengths 5, 4, 2.
std::vector<PrefixHit> FindPrefixKeys(const std::vector<std::uint8_t>& ndi, std::string_view word,
                                      std::vector<std::uint16_t>* path) {
  std::uint16_t page = U16(ndi.data() + 6);
  for (int depth = 0; depth < 17; ++depth) {
    if (path) path->push_back(page);
    const bool interior = ndi[static_cast<std::size_t>(page) * kPage + 5] != 0;
    const std::vector<IndexEntryView> entries = PageEntries(ndi, page);
    if (interior) {
      // The child of the last entry not greater than the word, else the first.
      std::size_t chosen = 0;
      for (std::size_t i = 0; i < entries.size(); ++i) {
        // Keys ascend, so the last match wins: word "m" over "a", "k", "t" takes "k"; a word
        // before every key takes the first child.
        if (std::string_view(entries[i].key) <= word) chosen = i;
      }
      page = static_cast<std::uint16_t>(entries.at(chosen).value & 0xFFFF);
      continue;
    }
    std::vector<PrefixHit> hits;
    for (const IndexEntryView& e : entries) {
      if (word.starts_with(e.key)) hits.push_back({e.value, e.key.size()});
    }
    std::sort(hits.begin(), hits.end(), [](const PrefixHit& a, const PrefixHit& b) {
      return a.length != b.length ? a.length > b.length : a.address > b.address;
    });
    return hits;
  }
  // Reached after 17 pages without a leaf.
  throw std::runtime_error("index deeper than 16 levels");
}

// A record is a signed length word giving the bytes after it, the head-record count, the key
// length and the key, then head records up to the end. Each piece is unpacked from a span cut at
// its own stored end, and side is passed on to UnpackArticle unchanged.
RecordView ReadRecord(const std::vector<std::uint8_t>& dic, std::uint32_t address, std::uint8_t side) {
  auto fail = [&](const std::string& what) {
    throw DictionaryFormatError("record at " + std::to_string(address) + ": " + what);
  };
  if (static_cast<std::size_t>(address) + 2 > dic.size()) fail("no length word");
  RecordView r;
  r.length = static_cast<std::int16_t>(U16(dic.data() + address));
  if (r.length < 0) fail("negative length word");
  // Length 10 means the record spans 12 bytes from address.
  const std::size_t end = 2 + static_cast<std::size_t>(r.length);
  if (address + end > dic.size()) fail("runs past the end of the file");
  const std::span<const std::uint8_t> body(dic.data() + address, end);
  std::size_t pos = 2;
  // Room is needed for the count byte and the key-length byte.
  if (end < 4) fail("too short for a key");
  r.head_count = body[pos++];
  const std::size_t key_length = body[pos++];
  if (pos + key_length > end) fail("key runs past the record");
  r.key.assign(reinterpret_cast<const char*>(body.data() + pos), key_length);
  pos += key_length;

  while (pos < end) {
    const std::size_t head = pos;
    // The prefix holds two size words, the member count and the further-group count.
    if (head + 6 > end) fail("head record prefix cut");
    // Example: head at 20 with size words 30 and 12 gives head_end 52 and group0_end 36.
    const std::size_t head_end = head + 2 + U16(&body[head]);
    const std::size_t group0_end = head + 4 + U16(&body[head + 2]);
    const std::size_t members = body[head + 4];
    const std::size_t groups = body[head + 5];
    if (head_end > end || group0_end > head_end) fail("head record sizes point outside the record");
    HeadView h;
    pos = UnpackHeadCodes(h.head, body.first(group0_end), head + 6);
    for (std::size_t i = 0; i < members; ++i) {
      TArticle a;
      pos = UnpackArticle(side, a, body.first(group0_end), pos);
      h.translations.push_back(a);
    }
    if (pos != group0_end) fail("entry group 0 does not end at its size");
    while (pos < head_end) {
      const std::size_t group = pos;
      if (group + 3 > head_end) fail("group prefix cut");
      const std::size_t group_end = group + 2 + U16(&body[group]);
      const std::size_t count = body[group + 2];
      if (group_end > head_end) fail("group size points outside the head record");
      GroupView g;
      // The kind is read from the same byte at which the group's words are unpacked.
      g.kind = PackedArticleKind(body[group + 3]);
      pos = UnpackArticle(side, g.words, body.first(group_end), group + 3);
      for (std::size_t i = 0; i < count; ++i) {
        TArticle a;
        pos = UnpackArticle(side, a, body.first(group_end), pos);
        g.translations.push_back(a);
      }
      if (pos != group_end) fail("a group does not end at its size");
      h.groups.push_back(std::move(g));
    }
    if (pos != head_end) fail("a head record does not end at its size");
    // The stored count steers nothing while parsing; it is only compared afterwards.
    if (h.groups.size() != groups) fail("further-group count differs from the groups stored");
    r.heads.push_back(std::move(h));
  }
  if (r.heads.size() != r.head_count) fail("head-record count differs from the head records stored");
  return r;
}

}  // namespace zr::test
