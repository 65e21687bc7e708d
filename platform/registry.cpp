/*
 * Stands in for the registry API with three hives, each kept as a text file in one folder. A
 * handle is an OpenKey recorded in a process-wide table; each call copies what it names into a
 * KeyRef under the table's mutex. Reads load the hive through a per-hive cache that reuses the
 * parsed tree while the file's bytes are unchanged. Writes go through ModifyHive, which takes the
 * hive's file lock, reloads, edits a copy, writes the text to a temporary file, renames it over
 * the hive and refreshes the cache. Every call runs inside Guarded, so no exception escapes.
 */
#include "platform/registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/module_path.h"

namespace platform {

struct RegistryKeyObject {
  // Index of the hive, 0 to 2, into kHiveNames, HiveFile and DefaultHive; the predefined roots are
  // instances of this type, and open handles extend it as OpenKey.
  int hive;
};

namespace registry_roots {
// The numbers follow the order of kHiveNames, so 0 is the HKCR file, 1 HKCU and 2 HKLM.
RegistryKeyObject classesRoot{0};
RegistryKeyObject currentUser{1};
RegistryKeyObject localMachine{2};
}  // namespace registry_roots

namespace {

constexpr int kHiveCount = 3;
constexpr const char* kHiveNames[kHiveCount] = {"HKCR", "HKCU", "HKLM"};
constexpr std::size_t kMaxKeyNameLength = 255;
// Limits the number of path elements, counting those a handle already holds, both for caller paths
// and for section lines read from a hive file.
constexpr std::size_t kMaxDepth = 512;
constexpr std::size_t kMaxValueNameLength = 16383;
// Asking for any of these rights at open or create requires that the hive file and its folder both
// pass the Writable check at that moment.
constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | DELETE | WRITE_DAC | WRITE_OWNER;
// Must be the file's whole first line (a trailing \r is dropped first); any other first line makes
// Parse reject the file.
constexpr std::string_view kFileHeader = "REGISTRY HIVE 1";

// --- Names -------------------------------------------------------------------

unsigned char Fold(char c) {
  // Only ASCII A-Z are folded, so names differing only in the case of other bytes, such as UTF-8
  // letters, stay distinct.
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// Orders names byte by byte after folding, with a proper prefix first: "Abc" vs "abd" gives -1 at
// the third byte, and "ab" vs "ABC" gives -1 on length. The sorted subkeys vector and its binary
// search depend on this exact order.
int CompareNames(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = Fold(a[i]);
    const unsigned char y = Fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// --- The tree of one hive ----------------------------------------------------

struct StoredValue {
  std::string name;
  std::uint32_t type = REG_NONE;
  std::string data;
};

struct StoredKey {
  std::string name;
  // Values are searched linearly; sub-keys are kept sorted so they can be found by binary search.
  std::vector<StoredValue> values;  // in the order they were created
  std::vector<StoredKey> subkeys;   // in name order ignoring case

  // Precondition: subkeys is sorted by CompareNames, which AddSub and Parse maintain by inserting
  // only at the lower bound.
  std::vector<StoredKey>::iterator LowerBound(std::string_view n) {
    return std::lower_bound(subkeys.begin(), subkeys.end(), n,
                            [](const StoredKey& k, std::string_view x) { return CompareNames(k.name, x) < 0; });
  }
  StoredKey* FindSub(std::string_view n) {
    auto it = LowerBound(n);
    return (it != subkeys.end() && CompareNames(it->name, n) == 0) ? &*it : nullptr;
  }
  const StoredKey* FindSub(std::string_view n) const { return const_cast<StoredKey*>(this)->FindSub(n); }
  // A case-insensitive match returns the existing key with its stored spelling. Inserting into the
  // vector can move sibling keys, so pointers into subkeys taken before the call may no longer be
  // valid.
  StoredKey& AddSub(std::string_view n) {
    auto it = LowerBound(n);
    if (it != subkeys.end() && CompareNames(it->name, n) == 0) return *it;
    it = subkeys.insert(it, StoredKey{});
    it->name = std::string(n);
    return *it;
  }
  StoredValue* FindValue(std::string_view n) {
    for (StoredValue& v : values) {
      if (CompareNames(v.name, n) == 0) return &v;
    }
    return nullptr;
  }
  const StoredValue* FindValue(std::string_view n) const { return const_cast<StoredKey*>(this)->FindValue(n); }
};

using KeyPath = std::vector<std::string>;

StoredKey* FindKey(StoredKey& root, const KeyPath& path) {
  // An empty path yields the root itself.
  StoredKey* key = &root;
  for (const std::string& element : path) {
    key = key->FindSub(element);
    if (key == nullptr) return nullptr;
  }
  return key;
}

const StoredKey* FindKey(const StoredKey& root, const KeyPath& path) {
  return FindKey(const_cast<StoredKey&>(root), path);
}

StoredKey DefaultHive(int hive) {
  // The tree used while a hive has no file; it is only written to disk by the first change made
  // through ModifyHive.
  StoredKey root;
  switch (hive) {
    case 0:
      for (const char* name : {"AppID", "CLSID", "Interface", "TypeLib"}) root.AddSub(name);
      break;
    case 1: root.AddSub("Software"); break;
    default: root.AddSub("SOFTWARE"); break;
  }
  return root;
}

// --- Key paths ---------------------------------------------------------------

// One element of a key path, from a caller or from a hive file.
LSTATUS CheckKeyName(std::string_view name) {
  // Rejects empty, "." and "..", then any control byte including DEL; only after that is the
  // 255-byte limit checked, so a long name with a control byte reports the bad path.
  if (name.empty() || name == "." || name == "..") return ERROR_BAD_PATHNAME;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return ERROR_BAD_PATHNAME;
  }
  if (name.size() > kMaxKeyNameLength) return ERROR_FILENAME_EXCED_RANGE;
  return ERROR_SUCCESS;
}

// Appends the elements of a caller's sub-key path to path.
LSTATUS AppendKeyPath(const char* subKey, KeyPath& path) {
  // A null or empty sub-key adds nothing, so the call acts on the handle's own key. One trailing
  // backslash is dropped: "Software\Foo\" gives ["Software","Foo"], while a leading or doubled
  // backslash produces an empty element and is refused.
  if (subKey == nullptr || *subKey == '\0') return ERROR_SUCCESS;
  std::string_view rest(subKey);
  if (rest.front() == '\\') return ERROR_BAD_PATHNAME;
  if (rest.back() == '\\') rest.remove_suffix(1);
  while (true) {
    const std::size_t slash = rest.find('\\');
    const std::string_view element = rest.substr(0, slash);
    if (const LSTATUS status = CheckKeyName(element)) return status;
    if (path.size() >= kMaxDepth) return ERROR_FILENAME_EXCED_RANGE;
    path.emplace_back(element);
    if (slash == std::string_view::npos) return ERROR_SUCCESS;
    rest.remove_prefix(slash + 1);
  }
}

// A null and an empty name both mean the key's unnamed value.
std::string_view ValueName(const char* name) { return name == nullptr ? std::string_view() : std::string_view(name); }

// --- The hive file -----------------------------------------------------------
//
// The first line is the header. Then each key, the root first and every key
// before its sub-keys, as a section line "[path]" (elements joined by "\",
// the root as "[]") followed by one line per value:
//   "name"=dword:0000002a          a REG_DWORD of 4 bytes, its number in hex
//   "name"=sz:"text"               a REG_SZ of the text and one NUL
//   "name"=expand_sz:"text"        the same as REG_EXPAND_SZ
//   "name"=hex:01,ff               a REG_BINARY
//   "name"=hex(7):61,00,00         any other type or shape, by type number
// with @ in place of "name" for the unnamed value. In names and texts every
// byte outside printable ASCII, and % " \ [ ], is written %XX.

bool NeedsEscape(unsigned char u) {
  // Backslash and brackets are escaped so section paths can be split on them, and the quote so a
  // name ends at the first quote. Unescape refuses these bytes unescaped, so the reader accepts
  // only what the writer produces.
  return u < 0x20 || u >= 0x7F || u == '%' || u == '"' || u == '\\' || u == '[' || u == ']';
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Each escaped byte becomes % and two uppercase hex digits: a name "a\b" is written as a%5Cb,
// while a space is left as it is.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (NeedsEscape(u)) {
      out += '%';
      out += kHexDigits[u >> 4];
      out += kHexDigits[u & 15];
    } else {
      out += c;
    }
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts hex digits in either case. A % needs two characters after it, so a text ending in "%4"
// fails; the output is cleared first and holds partial text after a failure.
bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto u = static_cast<unsigned char>(text[i]);
    if (u == '%') {
      if (i + 2 >= text.size()) return false;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return false;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else if (NeedsEscape(u)) {
      return false;
    } else {
      out += text[i];
    }
  }
  return true;
}

// Bytes become uppercase hex pairs joined by commas, with none after the last: 01 FF is written
// 01,FF, and no bytes give an empty list.
void AppendBytes(std::string& out, std::string_view data) {
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (i > 0) out += ',';
    const auto u = static_cast<unsigned char>(data[i]);
    out += kHexDigits[u >> 4];
    out += kHexDigits[u & 15];
  }
}

// True only when the data's single NUL is its last byte. Text "ab" plus NUL passes; "ab" with no
// NUL, or two NUL-terminated strings, fail and are written as hex to keep their bytes exact.
bool IsPlainText(const StoredValue& value) {
  return (value.type == REG_SZ || value.type == REG_EXPAND_SZ) && !value.data.empty() &&
         value.data.find('\0') == value.data.size() - 1;
}

void AppendValue(std::string& out, const StoredValue& value) {
  if (value.name.empty()) {
    out += '@';
  } else {
    out += '"';
    AppendEscaped(out, value.name);
    out += '"';
  }
  out += '=';
  // Only 4-byte data uses the dword form; the bytes are read little-endian, so 2a 00 00 00 prints
  // as 0000002a.
  if (value.type == REG_DWORD && value.data.size() == 4) {
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(value.data[i]);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08x", number);
    out += "dword:";
    out += digits;
  } else if (IsPlainText(value)) {
    out += value.type == REG_SZ ? "sz:\"" : "expand_sz:\"";
    // The terminating NUL is left out of the quoted text, and ParseValue adds it back.
    AppendEscaped(out, std::string_view(value.data).substr(0, value.data.size() - 1));
    out += '"';
  } else if (value.type == REG_BINARY) {
    out += "hex:";
    AppendBytes(out, value.data);
  } else {
    // Every other type, and any REG_DWORD or string whose bytes do not fit the forms above, is
    // written by its type number in hex with its raw bytes.
    char type[32];
    std::snprintf(type, sizeof type, "hex(%x):", value.type);
    out += type;
    AppendBytes(out, value.data);
  }
  out += '\n';
}

void AppendKey(std::string& out, const StoredKey& key, std::string& path) {
  // path is built up in place and cut back to mark after each sub-key, so each section line
  // carries the full escaped path from the root. Each key's section is followed by a blank line
  // and comes before its sub-keys.
  out += '[';
  out += path;
  out += "]\n";
  for (const StoredValue& value : key.values) AppendValue(out, value);
  out += '\n';
  for (const StoredKey& sub : key.subkeys) {
    const std::size_t mark = path.size();
    if (!path.empty()) path += '\\';
    AppendEscaped(path, sub.name);
    AppendKey(out, sub, path);
    path.resize(mark);
  }
}

std::string Serialize(const StoredKey& root) {
  std::string out(kFileHeader);
  out += "\n\n";
  std::string path;
  AppendKey(out, root, path);
  return out;
}

bool ParseBytes(std::string_view text, std::string& data) {
  // Empty text means no bytes; otherwise exactly two hex digits per byte, separated by single
  // commas, with no trailing comma.
  data.clear();
  if (text.empty()) return true;
  while (true) {
    if (text.size() < 2) return false;
    const int high = HexValue(text[0]);
    const int low = HexValue(text[1]);
    if (high < 0 || low < 0) return false;
    data += static_cast<char>(high * 16 + low);
    text.remove_prefix(2);
    if (text.empty()) return true;
    if (text.front() != ',') return false;
    text.remove_prefix(1);
  }
}

bool ParseQuoted(std::string_view text, std::string& out) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
  return Unescape(text.substr(1, text.size() - 2), out);
}

bool ParseValue(std::string_view line, StoredValue& value) {
  std::size_t equals;
  // Parse guarantees a non-empty line beginning with @ or a quote. Because quotes in names are
  // always escaped, the first quote after the opening one closes the name.
  if (line.front() == '@') {
    value.name.clear();
    equals = 1;
  } else {
    const std::size_t close = line.find('"', 1);
    if (close == std::string_view::npos || !Unescape(line.substr(1, close - 1), value.name)) return false;
    // A quoted empty name is refused, since only @ names the unnamed value; a name with an escaped
    // NUL is refused as well.
    if (value.name.empty() || value.name.find('\0') != std::string::npos) return false;
    equals = close + 1;
  }
  if (equals >= line.size() || line[equals] != '=') return false;
  std::string_view payload = line.substr(equals + 1);
  auto takePrefix = [&payload](std::string_view prefix) {
    if (payload.substr(0, prefix.size()) != prefix) return false;
    payload.remove_prefix(prefix.size());
    return true;
  };
  if (takePrefix("dword:")) {
    // Exactly eight hex digits are required, so the number always fits in 32 bits.
    if (payload.size() != 8) return false;
    std::uint32_t number = 0;
    for (const char c : payload) {
      const int digit = HexValue(c);
      if (digit < 0) return false;
      number = number * 16 + static_cast<std::uint32_t>(digit);
    }
    value.type = REG_DWORD;
    value.data.assign(4, '\0');
    // Stored little-endian, which reverses the read in AppendValue.
    for (int i = 0; i < 4; ++i) value.data[i] = static_cast<char>((number >> (8 * i)) & 0xFF);
    return true;
  }
  if (takePrefix("sz:") || takePrefix("expand_sz:")) {
    // Which prefix matched is decided from the original text, because takePrefix has already
    // consumed it: only the plain form starts with "sz:".
    value.type = line.substr(equals + 1, 3) == "sz:" ? REG_SZ : REG_EXPAND_SZ;
    if (!ParseQuoted(payload, value.data)) return false;
    value.data += '\0';
    return true;
  }
  if (takePrefix("hex:")) {
    value.type = REG_BINARY;
    return ParseBytes(payload, value.data);
  }
  if (takePrefix("hex(")) {
    const std::size_t close = payload.find("):");
    // The type needs one to eight hex digits before "):", so "hex():" and longer numbers are
    // refused and the type fits 32 bits.
    if (close == 0 || close == std::string_view::npos || close > 8) return false;
    std::uint32_t type = 0;
    for (const char c : payload.substr(0, close)) {
      const int digit = HexValue(c);
      if (digit < 0) return false;
      type = type * 16 + static_cast<std::uint32_t>(digit);
    }
    value.type = type;
    return ParseBytes(payload.substr(close + 2), value.data);
  }
  return false;
}

// The tree of a hive file's text; false when the text is not a hive file.
bool Parse(std::string_view text, StoredKey& root) {
  // Sections are created with AddSub, so repeated or out-of-order sections merge into one key. A
  // value line before any section is refused, and a repeated value name keeps its first position
  // but takes the later data. Text with no header line returns false through !first.
  root = StoredKey{};
  StoredKey* current = nullptr;
  bool first = true;
  std::string element;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != kFileHeader) return false;
      first = false;
      continue;
    }
    if (line.empty()) continue;
    if (line.front() == '[') {
      // "[]" makes the root current; a path ending in a backslash, such as "[a\]", leaves an empty
      // remainder and is refused.
      if (line.back() != ']') return false;
      std::string_view path = line.substr(1, line.size() - 2);
      current = &root;
      std::size_t depth = 0;
      while (!path.empty()) {
        const std::size_t slash = path.find('\\');
        if (!Unescape(path.substr(0, slash), element) || CheckKeyName(element) != ERROR_SUCCESS) return false;
        if (++depth > kMaxDepth) return false;
        current = &current->AddSub(element);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
        if (path.empty()) return false;
      }
      continue;
    }
    if (current == nullptr || (line.front() != '"' && line.front() != '@')) return false;
    StoredValue value;
    if (!ParseValue(line, value)) return false;
    if (StoredValue* existing = current->FindValue(value.name)) {
      *existing = std::move(value);
    } else {
      current->values.push_back(std::move(value));
    }
  }
  return !first;
}

// --- The store folder --------------------------------------------------------

struct FolderSetting {
  // When overridden is set, folder replaces the configured location for every later call.
  std::mutex mutex;
  bool overridden = false;
  std::string folder;
};

FolderSetting& Setting() {
  // Allocated once and never destroyed, so it stays usable even from code that runs during process
  // exit.
  static FolderSetting* setting = new FolderSetting;
  return *setting;
}

std::string ConfiguredFolder() {
  // Computed on the first call only; later changes to ZR_REGISTRY_DIR have no effect. A library at
  // /opt/x/lib.so gives /opt/x/registry; a path with no slash, including an empty one, gives the
  // relative folder "registry".
  static const std::string folder = [] {
    const char* named = std::getenv("ZR_REGISTRY_DIR");
    if (named != nullptr && *named != '\0') return std::string(named);
    // Beside the installation: the folder of this library.
    const std::string library = ToNativePath(GetModuleFileName(ThisModule()));
    const std::size_t slash = library.find_last_of('/');
    return slash == std::string::npos ? std::string("registry") : library.substr(0, slash + 1) + "registry";
  }();
  return folder;
}

std::string HiveFile(const std::string& folder, int hive) { return folder + "/" + kHiveNames[hive] + ".reg"; }
std::string LockFile(const std::string& folder, int hive) { return folder + "/" + kHiveNames[hive] + ".lock"; }

LSTATUS ErrorFromErrno(int error, LSTATUS otherwise) {
  // Permission and read-only errors map to access denied, and out-of-space or quota errors to disk
  // full; any other errno gives the caller's fallback code.
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    default: return otherwise;
  }
}

bool Writable(const std::string& path) {
  struct stat st;
  // A file that does not exist yet counts as writable because it would be created; any other stat
  // failure counts as not writable. An existing file needs some write bit and must pass
  // access(W_OK).
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
  return (st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// Both are needed because a change writes a temporary file into the folder and renames it over the
// hive file.
bool HiveWritable(const std::string& folder, int hive) { return Writable(HiveFile(folder, hive)) && Writable(folder); }

// ERROR_FILE_NOT_FOUND when the hive has no file.
LSTATUS ReadHiveFile(const std::string& path, std::string& bytes) {
  // ENOTDIR also counts as no file, for example when a part of the folder path is a plain file; a
  // read interrupted by a signal is retried.
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return (errno == ENOENT || errno == ENOTDIR) ? ERROR_FILE_NOT_FOUND : ErrorFromErrno(errno, ERROR_CANTREAD);
  }
  char buffer[65536];
  LSTATUS status = ERROR_SUCCESS;
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      status = ErrorFromErrno(errno, ERROR_CANTREAD);
      break;
    }
  }
  ::close(fd);
  return status;
}

// --- Loading and changing a hive ---------------------------------------------

// The last version of each hive this process has read or written, so that
// an unchanged file is not parsed again.
struct HiveCache {
  // Holds the last text read or written and its parsed tree. Because the whole text is compared,
  // each call still reads the file but parses it again only when the bytes, the folder or the
  // file's existence differ.
  std::mutex mutex;
  bool valid = false;
  std::string folder;
  bool exists = false;
  std::string bytes;
  std::shared_ptr<const StoredKey> root;
};

HiveCache& Cache(int hive) {
  // Never destroyed, for the same reason as the folder setting; each hive has its own mutex, so
  // loads of different hives do not wait on each other.
  static HiveCache* caches = new HiveCache[kHiveCount];
  return caches[hive];
}

void Remember(int hive, const std::string& folder, bool exists, const std::string& bytes,
              std::shared_ptr<const StoredKey> root) {
  HiveCache& cache = Cache(hive);
  std::lock_guard<std::mutex> lock(cache.mutex);
  cache.valid = true;
  cache.folder = folder;
  cache.exists = exists;
  cache.bytes = bytes;
  cache.root = std::move(root);
}

LSTATUS LoadHive(int hive, const std::string& folder, std::shared_ptr<const StoredKey>& root) {
  // A missing file yields the default tree, while an existing empty file fails Parse; exists keeps
  // these two cases apart in the cache. A parse failure is not cached, so each call reads the file
  // and reports it again.
  std::string bytes;
  const LSTATUS read = ReadHiveFile(HiveFile(folder, hive), bytes);
  if (read != ERROR_SUCCESS && read != ERROR_FILE_NOT_FOUND) return read;
  const bool exists = read == ERROR_SUCCESS;
  {
    HiveCache& cache = Cache(hive);
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (cache.valid && cache.folder == folder && cache.exists == exists && cache.bytes == bytes) {
      root = cache.root;
      return ERROR_SUCCESS;
    }
  }
  // The tree is shared, so a caller keeps the version it loaded even after another thread replaces
  // the cache.
  auto tree = std::make_shared<StoredKey>();
  if (!exists) {
    *tree = DefaultHive(hive);
  } else if (!Parse(bytes, *tree)) {
    return ERROR_REGISTRY_CORRUPT;
  }
  root = tree;
  Remember(hive, folder, exists, bytes, std::move(tree));
  return ERROR_SUCCESS;
}

LSTATUS LoadHive(int hive, std::shared_ptr<const StoredKey>& root) { return LoadHive(hive, RegistryFolder(), root); }

// Holds the exclusive lock of a hive's lock file while it lives.
class HiveLock {
 public:
  HiveLock(const std::string& folder, int hive) {
    // The lock file is separate from the hive file, which rename replaces. The lock is an
    // open-file-description lock on the whole file (l_len 0): it excludes other processes and also
    // other threads of this process that open the file themselves, and it blocks until granted,
    // retrying on EINTR.
    fd_ = ::open(LockFile(folder, hive).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      status_ = ErrorFromErrno(errno, ERROR_CANTWRITE);
      return;
    }
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    while (::fcntl(fd_, F_OFD_SETLKW, &fl) != 0) {
      if (errno != EINTR) {
        status_ = ErrorFromErrno(errno, ERROR_CANTWRITE);
        return;
      }
    }
  }
  ~HiveLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the description releases its lock
  }
  HiveLock(const HiveLock&) = delete;
  HiveLock& operator=(const HiveLock&) = delete;
  LSTATUS status() const { return status_; }

 private:
  int fd_ = -1;
  LSTATUS status_ = ERROR_SUCCESS;
};

bool WriteAll(int fd, std::string_view bytes) {
  // write may accept fewer bytes than asked, so the loop continues from where it stopped; any
  // error other than EINTR fails.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Replaces the hive file with the text: a temporary file beside it, flushed,
// then renamed over it, and the folder flushed so the rename lasts.
LSTATUS ReplaceHiveFile(const std::string& folder, int hive, const std::string& text) {
  // A stale temporary file is removed first because the open uses O_EXCL. The new file takes the
  // old file's permission bits, and on any failure the temporary file is removed and the old hive
  // is left untouched. A failure to flush the folder is ignored.
  const std::string path = HiveFile(folder, hive);
  const std::string temporary = path + ".tmp";
  ::unlink(temporary.c_str());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return ErrorFromErrno(errno, ERROR_CANTWRITE);
  struct stat old;
  if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  LSTATUS status = ERROR_SUCCESS;
  if (!WriteAll(fd, text) || ::fsync(fd) != 0) status = ErrorFromErrno(errno, ERROR_CANTWRITE);
  if (::close(fd) != 0 && status == ERROR_SUCCESS) status = ErrorFromErrno(errno, ERROR_CANTWRITE);
  if (status == ERROR_SUCCESS && ::rename(temporary.c_str(), path.c_str()) != 0) {
    status = ErrorFromErrno(errno, ERROR_CANTWRITE);
  }
  if (status != ERROR_SUCCESS) {
    ::unlink(temporary.c_str());
    return status;
  }
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return ERROR_SUCCESS;
}

// Runs change on a copy of the hive's newest version under the hive's lock
// and stores the result when change succeeds and says it changed something.
using Change = std::function<LSTATUS(StoredKey& root, bool& changed)>;

// Steps run in order: writability check, folder creation, lock, reload, edit, write. The reload
// happens under the lock, so a change made meanwhile by another process is the base for this one.
// The edit is applied to a copy because the cached tree is shared read-only with readers. If the
// edit fails or reports no change, nothing is written.
LSTATUS ModifyHive(int hive, const Change& change) {
  const std::string folder = RegistryFolder();
  if (!HiveWritable(folder, hive)) return ERROR_ACCESS_DENIED;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return ErrorFromErrno(error.value(), ERROR_CANTWRITE);
  HiveLock lock(folder, hive);
  if (lock.status() != ERROR_SUCCESS) return lock.status();
  std::shared_ptr<const StoredKey> current;
  if (const LSTATUS status = LoadHive(hive, folder, current)) return status;
  auto changedRoot = std::make_shared<StoredKey>(*current);
  bool changed = false;
  if (const LSTATUS status = change(*changedRoot, changed)) return status;
  if (!changed) return ERROR_SUCCESS;
  const std::string text = Serialize(*changedRoot);
  if (const LSTATUS status = ReplaceHiveFile(folder, hive, text)) return status;
  Remember(hive, folder, true, text, std::move(changedRoot));
  return ERROR_SUCCESS;
}

// --- Handles -----------------------------------------------------------------

struct OpenKey : RegistryKeyObject {
  // The element path from the hive root and the rights asked for when opened; each later call
  // checks these rights, not the files.
  KeyPath path;
  REGSAM access = 0;
};

struct HandleTable {
  std::mutex mutex;
  // Resolve and RegCloseKey dereference a handle only if it is found here, so a freed or foreign
  // pointer gets ERROR_INVALID_HANDLE.
  std::unordered_set<RegistryKeyObject*> open;
};

HandleTable& Handles() {
  static HandleTable* table = new HandleTable;
  return *table;
}

bool IsPredefined(HKEY key) {
  // The predefined roots are never in the table; they resolve to the hive root with full access,
  // and closing them always succeeds.
  return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE;
}

// What a handle stands for, copied so that a concurrent close cannot free it
// while a call uses it.
struct KeyRef {
  // Lets a call use a handle's data without holding the table mutex and without keeping the
  // OpenKey alive.
  int hive = 0;
  KeyPath path;
  REGSAM access = 0;
};

bool Resolve(HKEY key, KeyRef& ref) {
  if (IsPredefined(key)) {
    ref.hive = key->hive;
    ref.path.clear();
    ref.access = KEY_ALL_ACCESS;
    return true;
  }
  HandleTable& table = Handles();
  std::lock_guard<std::mutex> lock(table.mutex);
  if (key == nullptr || table.open.count(key) == 0) return false;
  const auto* open = static_cast<const OpenKey*>(key);
  ref.hive = open->hive;
  ref.path = open->path;
  ref.access = open->access;
  return true;
}

// The OpenKey belongs to the table until RegCloseKey removes and deletes it.
HKEY NewHandle(int hive, KeyPath path, REGSAM access) {
  auto* key = new OpenKey;
  key->hive = hive;
  key->path = std::move(path);
  key->access = access;
  HandleTable& table = Handles();
  std::lock_guard<std::mutex> lock(table.mutex);
  table.open.insert(key);
  return key;
}

// Runs a call's body, turning a failed allocation into an error number.
template <typename Body>
LSTATUS Guarded(Body body) {
  // std::bad_alloc becomes ERROR_NOT_ENOUGH_MEMORY and any other exception ERROR_GEN_FAILURE.
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return ERROR_NOT_ENOUGH_MEMORY;
  } catch (...) {
    return ERROR_GEN_FAILURE;
  }
}

LSTATUS CopyValueOut(const StoredValue& value, std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize) {
  // A null dataSize returns only the type, and a null data with dataSize gives a size query. A
  // buffer too small gets the required size and ERROR_MORE_DATA with its contents untouched: 10
  // bytes into 8 sets *dataSize to 10. The type is written in every case past the first check.
  if (value.data.size() > UINT32_MAX) return ERROR_MORE_DATA;
  const auto size = static_cast<std::uint32_t>(value.data.size());
  if (type != nullptr) *type = value.type;
  if (dataSize != nullptr) {
    if (data != nullptr) {
      if (*dataSize < size) {
        *dataSize = size;
        return ERROR_MORE_DATA;
      }
      if (size > 0) std::memcpy(data, value.data.data(), size);
    }
    *dataSize = size;
  }
  return ERROR_SUCCESS;
}

// Copies a name into a caller's buffer of *nameSize bytes.
LSTATUS CopyNameOut(const std::string& source, char* name, std::uint32_t* nameSize) {
  // *nameSize counts the buffer including the NUL, but on success it is set to the length without
  // it: "Foo" needs 4 and returns 3. On ERROR_MORE_DATA it is left unchanged.
  if (source.size() + 1 > *nameSize) return ERROR_MORE_DATA;
  std::memcpy(name, source.data(), source.size());
  name[source.size()] = '\0';
  *nameSize = static_cast<std::uint32_t>(source.size());
  return ERROR_SUCCESS;
}

// The key a handle stands for in a loaded hive; ERROR_KEY_DELETED when it is
// gone.
LSTATUS LoadKey(const KeyRef& ref, std::shared_ptr<const StoredKey>& root, const StoredKey*& key) {
  // root keeps the loaded tree alive while key points into it. A handle whose key was removed
  // through another handle gets ERROR_KEY_DELETED rather than ERROR_FILE_NOT_FOUND.
  if (const LSTATUS status = LoadHive(ref.hive, root)) return status;
  key = FindKey(*root, ref.path);
  return key == nullptr ? ERROR_KEY_DELETED : ERROR_SUCCESS;
}

LSTATUS DeleteSubKey(HKEY key, const char* subKey, bool tree) {
  return Guarded([&]() -> LSTATUS {
    KeyRef ref;
    if (!Resolve(key, ref)) return ERROR_INVALID_HANDLE;
    // An empty sub-key is refused, so a key cannot delete itself through its own handle; the
    // target is the last element of the joined path.
    if (subKey == nullptr || *subKey == '\0') return ERROR_INVALID_PARAMETER;
    KeyPath path = ref.path;
    if (const LSTATUS status = AppendKeyPath(subKey, path)) return status;
    return ModifyHive(ref.hive, [&](StoredKey& root, bool& changed) -> LSTATUS {
      // Checked again under the lock, because the handle's key may have been deleted after
      // Resolve.
      if (FindKey(root, ref.path) == nullptr) return ERROR_KEY_DELETED;
      const std::string name = path.back();
      path.pop_back();
      StoredKey* parent = FindKey(root, path);
      StoredKey* target = parent == nullptr ? nullptr : parent->FindSub(name);
      if (target == nullptr) return ERROR_FILE_NOT_FOUND;
      // Without tree, a key that still has sub-keys is kept and ERROR_ACCESS_DENIED is returned;
      // with tree, the whole sub-tree is erased along with it.
      if (!tree && !target->subkeys.empty()) return ERROR_ACCESS_DENIED;
      parent->subkeys.erase(parent->LowerBound(name));
      changed = true;
      return ERROR_SUCCESS;
    });
  });
}

}  // namespace

// --- Calls -------------------------------------------------------------------

LSTATUS RegOpenKeyEx(HKEY key, const char* subKey, std::uint32_t, REGSAM samDesired, HKEY* result) {
  // *result is cleared before anything else, so every failure leaves it null.
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  return Guarded([&]() -> LSTATUS {
    KeyRef ref;
    if (!Resolve(key, ref)) return ERROR_INVALID_HANDLE;
    KeyPath path = ref.path;
    if (const LSTATUS status = AppendKeyPath(subKey, path)) return status;
    std::shared_ptr<const StoredKey> root;
    const StoredKey* own = nullptr;
    if (const LSTATUS status = LoadKey(ref, root, own)) return status;
    // The handle's own key is checked first, in LoadKey, so a deleted parent reports
    // ERROR_KEY_DELETED and a missing child ERROR_FILE_NOT_FOUND.
    if (FindKey(*root, path) == nullptr) return ERROR_FILE_NOT_FOUND;
    if ((samDesired & kWriteRights) != 0 && !HiveWritable(RegistryFolder(), ref.hive)) return ERROR_ACCESS_DENIED;
    *result = NewHandle(ref.hive, std::move(path), samDesired);
    return ERROR_SUCCESS;
  });
}

LSTATUS RegCreateKeyEx(HKEY key, const char* subKey, std::uint32_t, const char*, std::uint32_t, REGSAM samDesired,
                       const void*, HKEY* result, std::uint32_t* disposition) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  return Guarded([&]() -> LSTATUS {
    KeyRef ref;
    if (!Resolve(key, ref)) return ERROR_INVALID_HANDLE;
    KeyPath path = ref.path;
    if (const LSTATUS status = AppendKeyPath(subKey, path)) return status;
    std::shared_ptr<const StoredKey> root;
    const StoredKey* own = nullptr;
    if (const LSTATUS status = LoadKey(ref, root, own)) return status;
    bool created = false;
    // The test before the lock decides created and the disposition; under the lock the walk
    // repeats, and it writes only when it actually adds a key.
    if (FindKey(*root, path) == nullptr) {
      // Creating needs KEY_CREATE_SUB_KEY on the parent handle; opening an existing key through
      // create does not.
      if ((ref.access & KEY_CREATE_SUB_KEY) == 0) return ERROR_ACCESS_DENIED;
      const LSTATUS status = ModifyHive(ref.hive, [&](StoredKey& changedRoot, bool& changed) -> LSTATUS {
        StoredKey* at = FindKey(changedRoot, ref.path);
        if (at == nullptr) return ERROR_KEY_DELETED;
        // Missing intermediate keys are created as well: from a handle at Software with "A\B",
        // where A exists, the walk enters A and adds B.
        for (std::size_t i = ref.path.size(); i < path.size(); ++i) {
          if (StoredKey* next = at->FindSub(path[i])) {
            at = next;
          } else {
            at = &at->AddSub(path[i]);
            changed = true;
          }
        }
        return ERROR_SUCCESS;
      });
      if (status != ERROR_SUCCESS) return status;
      created = true;
    }
    if ((samDesired & kWriteRights) != 0 && !HiveWritable(RegistryFolder(), ref.hive)) return ERROR_ACCESS_DENIED;
    if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(ref.hive, std::move(path), samDesired);
    return ERROR_SUCCESS;
  });
}

LSTATUS RegCloseKey(HKEY key) {
  if (IsPredefined(key)) return ERROR_SUCCESS;
  HandleTable& table = Handles();
  std::lock_guard<std::mutex> lock(table.mutex);
  // The handle is removed from the table before it is deleted, both under the mutex, so a
  // concurrent Resolve can no longer find it; a second close returns ERROR_INVALID_HANDLE.
  if (key == nullptr || table.open.erase(key) == 0) return ERROR_INVALID_HANDLE;
  delete static_cast<OpenKey*>(key);
  return ERROR_SUCCESS;
}

LSTATUS RegQueryValueEx(HKEY key, const char* valueName, std::uint32_t*, std::uint32_t* type, std::uint8_t* data,
                        std::uint32_t* dataSize) {
  return Guarded([&]() -> LSTATUS {
    KeyRef ref;
    if (!Resolve(key, ref)) return ERROR_INVALID_HANDLE;
    if ((ref.access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
    // A buffer given without its size is refused; every other combination of null type, data and
    // size is allowed.
    if (data != nullptr && dataSize == nullptr) return ERROR_INVALID_PARAMETER;
    std::shared_ptr<const StoredKey> root;
    const StoredKey* stored = nullptr;
    if (const LSTATUS status = LoadKey(ref, root, stored)) return status;
    const StoredValue* value = stored->FindValue(ValueName(valueName));
    if (value == nullptr) return ERROR_FILE_NOT_FOUND;
    return CopyValueOut(*value, type, data, dataSize);
  });
}

LSTATUS RegSetValueEx(HKEY key, const char* valueName, std::uint32_t, std::uint32_t type, const std::uint8_t* data,
                      std::uint32_t dataSize) {
  return Guarded([&]() -> LSTATUS {
    KeyRef ref;
    if (!Resolve(key, ref)) return ERROR_INVALID_HANDLE;
    if ((ref.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
    // Null data with size 0 stores an empty value; the bytes are copied before the lock is taken.
    if (data == nullptr && dataSize != 0) return ERROR_INVALID_PARAMETER;
    const std::string_view name = ValueName(valueName);
    if (name.size() > kMaxValueNameLength) return ERROR_INVALID_PARAMETER;
    const std::string bytes(reinterpret_cast<const char*>(data), data == nullptr ? 0 : dataSize);
    return ModifyHive(ref.hive, [&](StoredKey& root, bool& changed) -> LSTATUS {
      StoredKey* stored = FindKey(root, ref.path);
      if (stored == nullptr) return ERROR_KEY_DELETED;
      if (StoredValue* value = stored->FindValue(name)) {
        // An identical type and data leaves changed false, so the file is not rewritten. An
        // existing value keeps its place and its stored spelling, and a new value goes last, which
        // is the order RegEnumValue reports.
        changed = value->type != type || value->data != bytes;
        value->type = type;
        value->data = bytes;
      } else {
        stored->values.push_back(StoredValue{std::string(name), type, bytes});
        changed = true;
      }
      return ERROR_SUCCESS;
    });
  });
}

LSTATUS RegDeleteValue(HKEY key, const char* valueName) {
  return Guarded([&]() -> LSTATUS {
    KeyRef ref;
    if (!Resolve(key, ref)) return ERROR_INVALID_HANDLE;
    if ((ref.access & KEY_SET_VALUE) == 0) return ERROR_ACCESS_DENIED;
    const std::string_view name = ValueName(valueName);
    return ModifyHive(ref.hive, [&](StoredKey& root, bool& changed) -> LSTATUS {
      StoredKey* stored = FindKey(root, ref.path);
      if (stored == nullptr) return ERROR_KEY_DELETED;
      // Matched without regard to ASCII case; a null name deletes the unnamed value.
      const auto it = std::find_if(stored->values.begin(), stored->values.end(),
                                   [&](const StoredValue& v) { return CompareNames(v.name, name) == 0; });
      if (it == stored->values.end()) return ERROR_FILE_NOT_FOUND;
      stored->values.erase(it);
      changed = true;
      return ERROR_SUCCESS;
    });
  });
}

LSTATUS RegDeleteKey(HKEY key, const char* subKey) { return DeleteSubKey(key, subKey, false); }

LSTATUS SHDeleteKey(HKEY key, const char* subKey) { return DeleteSubKey(key, subKey, true); }

// Indexes follow the sorted sub-key order, and each call reloads the hive, so indexes shift if
// keys are added or removed between calls. The class is always empty and the write time is always
// zero.
LSTATUS RegEnumKeyEx(HKEY key, std::uint32_t index, char* name, std::uint32_t* nameSize, std::uint32_t*,
                     char* className, std::uint32_t* classSize, FILETIME* lastWriteTime) {
  return Guarded([&]() -> LSTATUS {
    KeyRef ref;
    if (!Resolve(key, ref)) return ERROR_INVALID_HANDLE;
    if ((ref.access & KEY_ENUMERATE_SUB_KEYS) == 0) return ERROR_ACCESS_DENIED;
    if (name == nullptr || nameSize == nullptr) return ERROR_INVALID_PARAMETER;
    std::shared_ptr<const StoredKey> root;
    const StoredKey* stored = nullptr;
    if (const LSTATUS status = LoadKey(ref, root, stored)) return status;
    if (index >= stored->subkeys.size()) return ERROR_NO_MORE_ITEMS;
    if (const LSTATUS status = CopyNameOut(stored->subkeys[index].name, name, nameSize)) return status;
    if (className != nullptr && classSize != nullptr && *classSize > 0) className[0] = '\0';
    if (classSize != nullptr) *classSize = 0;
    if (lastWriteTime != nullptr) *lastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
  });
}

// Indexes follow value creation order; the name is copied before the data, so a name buffer too
// small fails before any data is written.
LSTATUS RegEnumValue(HKEY key, std::uint32_t index, char* name, std::uint32_t* nameSize, std::uint32_t*,
                     std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize) {
  return Guarded([&]() -> LSTATUS {
    KeyRef ref;
    if (!Resolve(key, ref)) return ERROR_INVALID_HANDLE;
    if ((ref.access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
    if (name == nullptr || nameSize == nullptr || (data != nullptr && dataSize == nullptr)) {
      return ERROR_INVALID_PARAMETER;
    }
    std::shared_ptr<const StoredKey> root;
    const StoredKey* stored = nullptr;
    if (const LSTATUS status = LoadKey(ref, root, stored)) return status;
    if (index >= stored->values.size()) return ERROR_NO_MORE_ITEMS;
    const StoredValue& value = stored->values[index];
    if (const LSTATUS status = CopyNameOut(value.name, name, nameSize)) return status;
    return CopyValueOut(value, type, data, dataSize);
  });
}

std::string RegistryFolder() {
  // The override is read under its mutex; otherwise the folder configured on the first call is
  // used.
  FolderSetting& setting = Setting();
  {
    std::lock_guard<std::mutex> lock(setting.mutex);
    if (setting.overridden) return setting.folder;
  }
  return ConfiguredFolder();
}

namespace testing {

// Passing no folder restores the configured one. The hive caches are keyed by folder, so switching
// makes the next load read that folder's files.
void SetRegistryFolder(std::optional<std::string> folder) {
  FolderSetting& setting = Setting();
  std::lock_guard<std::mutex> lock(setting.mutex);
  setting.overridden = folder.has_value();
  setting.folder = folder.value_or(std::string());
}

}  // namespace testing

}  // namespace platform
