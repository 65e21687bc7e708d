/*
 * Keeps one process-wide table of registered resources and answers lookups from it, then builds
 * and reads two structured resource layouts: string-table blocks and version resources.
 * RegisterResource appends entries under a single mutex, and FindResource scans them from the
 * newest, returning a pointer to the entry itself as the handle that LoadResource and
 * SizeofResource read. LoadString finds a block by string number and walks its length-prefixed
 * strings. BuildVersionResource writes nested nodes through NodeWriter, whose lengths are patched
 * when each node closes; VerQueryValue descends those nodes with ReadNode, one path key at a time.
 */
#include "platform/resources.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>
#include <mutex>
#include <string>

namespace platform {

struct ResourceEntry {
  HMODULE module;
  std::uint16_t type;
  std::uint16_t name;
  const void* data;
  std::uint32_t size;
};

namespace {

struct ResourceTable {
  std::mutex mutex;
  std::list<ResourceEntry> entries;  // a list, so that a found entry stays put
};

// The table is allocated once and never deleted, so UnregisterResource called from static
// destructors at exit still has a table to work on.
ResourceTable& Table() {
  static ResourceTable* table = new ResourceTable;
  return *table;
}

}  // namespace

HRSRC FindResource(HMODULE module, std::uint16_t name, std::uint16_t type) {
  if (module == nullptr) module = GetProgramModule();
  ResourceTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // Newest first, so the last matching registration is the one found.
  for (auto it = t.entries.rbegin(); it != t.entries.rend(); ++it) {
    if (it->module == module && it->type == type && it->name == name) return &*it;
  }
  return nullptr;
}

// The handle already holds the registered bytes; nothing is loaded or copied, and LockResource
// passes the pointer through.
const void* LoadResource(HMODULE, HRSRC resource) { return resource == nullptr ? nullptr : resource->data; }

const void* LockResource(const void* loaded) { return loaded; }

std::uint32_t SizeofResource(HMODULE, HRSRC resource) { return resource == nullptr ? 0 : resource->size; }

void RegisterResource(std::uint16_t type, std::uint16_t name, const void* data, std::uint32_t size) {
  // The owning module is taken from where the data lie, not from the caller.
  HMODULE module = GetModuleHandleFromAddress(data);
  ResourceTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.entries.push_back(ResourceEntry{module, type, name, data, size});
}

void UnregisterResource(const void* data) {
  ResourceTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // Every entry with this data pointer goes, whatever its module, type or number.
  t.entries.remove_if([data](const ResourceEntry& e) { return e.data == data; });
}

}  // namespace platform

// --- String tables and version resources ---------------------------------------------

namespace platform {

namespace {

void Put16(std::uint8_t* at, std::uint16_t value) { std::memcpy(at, &value, 2); }
std::uint16_t Get16(const std::uint8_t* at) {
  std::uint16_t value = 0;
  std::memcpy(&value, at, 2);
  return value;
}

// Writes the version resource's nodes: each is its length in bytes, its
// value's length, its type (0 binary, 1 text), its key with a NUL, padding
// to 4 bytes, its value, padding, then its children.
class NodeWriter {
 public:
  NodeWriter(std::uint8_t* into, std::size_t capacity) : into_(into), capacity_(capacity) {}
  bool Failed() const { return failed_; }
  std::size_t Size() const { return at_; }

  // Opens a node; Close(start) writes its length.
  std::size_t Open(std::u16string_view key, std::uint16_t valueLength, std::uint16_t type) {
    // The length field is written as zero here and filled in by Close, once the node's value and
    // children follow it. Example: key "Translation" (11 units) takes 6 header bytes plus 24 key
    // bytes with the NUL, 30 in all, padded to 32.
    Align();
    const std::size_t start = at_;
    Bytes(nullptr, 2);
    Value16(valueLength);
    Value16(type);
    for (char16_t c : key) Value16(c);
    Value16(0);
    Align();
    return start;
  }
  void Close(std::size_t start) {
    if (failed_) return;
    // The length must fit the 16-bit field; a larger node marks the whole build failed.
    if (at_ - start > 0xFFFF) {
      failed_ = true;
      return;
    }
    Put16(into_ + start, static_cast<std::uint16_t>(at_ - start));
  }
  void Bytes(const void* data, std::size_t size) {
    // at_ never passes capacity_, so the subtraction cannot wrap; once failed_ is set, every later
    // write is skipped.
    if (failed_ || capacity_ - at_ < size) {
      failed_ = true;
      return;
    }
    if (data == nullptr) {
      std::memset(into_ + at_, 0, size);
    } else {
      std::memcpy(into_ + at_, data, size);
    }
    at_ += size;
  }
  void Value16(std::uint16_t value) { Bytes(&value, 2); }
  void Align() {
    while (!failed_ && at_ % 4 != 0) Bytes(nullptr, 1);
  }

 private:
  std::uint8_t* into_;
  std::size_t capacity_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

// Only ASCII a to z are folded, as the header promises for key comparison.
char16_t Fold(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// One node read back, its parts checked against the bytes it lies in.
struct Node {
  std::size_t start = 0;
  std::size_t end = 0;  // start + its length
  std::u16string key;
  std::size_t value = 0;
  std::uint16_t valueLength = 0;
  std::uint16_t type = 0;
  std::size_t children = 0;
};

bool ReadNode(const std::uint8_t* bytes, std::size_t limit, std::size_t start, Node& node) {
  // A node must start on a 4-byte boundary, with room for its 6-byte header before limit, and its
  // stated length must stay within limit.
  if (start % 4 != 0 || limit < 6 || start > limit - 6) return false;
  const std::uint16_t length = Get16(bytes + start);
  if (length < 6 || length > limit - start) return false;
  node.start = start;
  node.end = start + length;
  node.valueLength = Get16(bytes + start + 2);
  node.type = Get16(bytes + start + 4);
  node.key.clear();
  std::size_t at = start + 6;
  while (true) {
    if (at + 2 > node.end) return false;
    const char16_t c = Get16(bytes + at);
    at += 2;
    if (c == 0) break;
    node.key += c;
  }
  // The value starts at the next 4-byte boundary after the key's NUL; text values count 16-bit
  // units, so their byte size is doubled. Example: key "VS_VERSION_INFO" at offset 0 ends at 38,
  // the value starts at 40, and 52 bytes of fixed part put the children at 92.
  at = (at + 3) & ~std::size_t{3};
  node.value = at;
  const std::size_t valueBytes = node.type == 1 ? std::size_t{node.valueLength} * 2 : node.valueLength;
  // std::min keeps node.end - at from wrapping when at already lies past the end.
  if (valueBytes > node.end - std::min(node.end, at) || at > node.end) return false;
  node.children = (at + valueBytes + 3) & ~std::size_t{3};
  return true;
}

bool SameKey(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

}  // namespace

// Returns 0 when capacity runs out; sixteen empty strings take 32 bytes.
std::size_t BuildStringTableBlock(const std::u16string_view (&strings)[16], std::uint8_t* into, std::size_t capacity) {
  std::size_t at = 0;
  for (std::u16string_view text : strings) {
    const std::size_t length = std::min<std::size_t>(text.size(), 255);
    if (capacity - at < 2 + 2 * length) return 0;
    Put16(into + at, static_cast<std::uint16_t>(length));
    at += 2;
    if (length > 0) std::memcpy(into + at, text.data(), 2 * length);
    at += 2 * length;
  }
  return at;
}

int LoadString(HMODULE module, std::uint32_t id, char16_t* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = u'\0';
  // The block number must fit 16 bits. Example: id 37 is block 3, index 5.
  if (id / 16 + 1 > 0xFFFF) return 0;
  const HRSRC block = FindResource(module, static_cast<std::uint16_t>(id / 16 + 1), RT_STRING);
  if (block == nullptr) return 0;
  const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(module, block)));
  const std::size_t limit = SizeofResource(module, block);
  std::size_t at = 0;
  // Each length is checked against the bytes left, so a short or damaged block gives 0 rather than
  // reading past it.
  for (std::uint32_t index = 0; index <= id % 16; ++index) {
    if (at + 2 > limit) return 0;
    const std::size_t length = Get16(bytes + at);
    at += 2;
    if (length > (limit - at) / 2) return 0;
    if (index == id % 16) {
      // A missing string (length 0) also returns 0, with buffer left as the empty text.
      const std::size_t copied = std::min<std::size_t>(length, static_cast<std::size_t>(size) - 1);
      std::memcpy(buffer, bytes + at, 2 * copied);
      buffer[copied] = u'\0';
      return static_cast<int>(copied);
    }
    at += 2 * length;
  }
  return 0;
}

std::size_t BuildVersionResource(const VS_FIXEDFILEINFO& fixed, std::uint16_t language, std::uint16_t codePage,
                                 const VersionString* strings, std::size_t count, std::uint8_t* into,
                                 std::size_t capacity) {
  // Every Close comes after its node's children, so each length covers everything nested in it;
  // any write past capacity leaves Failed set and the result 0.
  NodeWriter w(into, capacity);
  const std::size_t root = w.Open(u"VS_VERSION_INFO", sizeof fixed, 0);
  w.Bytes(&fixed, sizeof fixed);
  w.Align();
  const std::size_t fileInfo = w.Open(u"StringFileInfo", 0, 1);
  char table[9];
  // Language and code page as eight upper-case hex digits, four each, the key VerQueryValue
  // expects under StringFileInfo.
  std::snprintf(table, sizeof table, "%04X%04X", language, codePage);
  const std::size_t tableNode = w.Open(std::u16string(table, table + 8), 0, 1);
  for (std::size_t i = 0; i < count; ++i) {
    const std::u16string_view value = strings[i].value;
    // valueLength counts units including the NUL and must fit 16 bits.
    if (value.size() >= 0xFFFF) return 0;
    const std::size_t node = w.Open(strings[i].name, static_cast<std::uint16_t>(value.size() + 1), 1);
    w.Bytes(value.data(), 2 * value.size());
    w.Value16(0);
    w.Close(node);
  }
  w.Close(tableNode);
  w.Close(fileInfo);
  const std::size_t varInfo = w.Open(u"VarFileInfo", 0, 1);
  const std::size_t translation = w.Open(u"Translation", 4, 0);
  w.Value16(language);
  w.Value16(codePage);
  w.Close(translation);
  w.Close(varInfo);
  w.Close(root);
  return w.Failed() ? 0 : w.Size();
}

bool VerQueryValue(const void* block, std::uint32_t blockSize, const char16_t* subBlock, const void** value,
                   std::uint32_t* length) {
  if (block == nullptr || subBlock == nullptr || value == nullptr || length == nullptr) return false;
  *value = nullptr;
  *length = 0;
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  Node node;
  if (!ReadNode(bytes, blockSize, 0, node)) return false;
  // Leading and repeated backslashes are skipped, so "\\" alone leaves the root selected and gives
  // the fixed part.
  std::u16string_view path(subBlock);
  while (!path.empty()) {
    if (path.front() == u'\\') {
      path.remove_prefix(1);
      continue;
    }
    const std::size_t cut = path.find(u'\\');
    const std::u16string_view key = path.substr(0, cut);
    path = cut == std::u16string_view::npos ? std::u16string_view() : path.substr(cut);
    bool found = false;
    Node child;
    // Siblings lie at 4-byte boundaries after each other's end, and every child is read within its
    // parent's end, so a damaged length fails instead of escaping the parent.
    for (std::size_t at = node.children; at < node.end; at = (child.end + 3) & ~std::size_t{3}) {
      if (!ReadNode(bytes, node.end, at, child)) return false;
      if (SameKey(child.key, key)) {
        found = true;
        break;
      }
    }
    if (!found) return false;
    node = child;
  }
  *value = bytes + node.value;
  *length = node.valueLength;
  return true;
}

}  // namespace platform
