/*
 * Keeps the process's one clipboard in a single lazily made state guarded by a mutex: whether it
 * is open and by which thread, the placed formats in placement order, and the registered format
 * names. Every public call takes the mutex first. Calls that read or change content also require
 * that the calling thread holds the clipboard open, while the availability, count and enumeration
 * calls do not. A registered format's number minus kFirstRegisteredFormat indexes the name table,
 * and wide names are turned into UTF-8 so both overloads share that table.
 */
#include "platform/clipboard.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct ClipboardState {
  std::mutex mutex;
  bool open = false;
  std::thread::id holder;
  const void* owner = nullptr;
  bool openFails = false;
  // In the order the formats were placed; a null block is an announcement.
  std::vector<std::pair<std::uint32_t, HGLOBAL>> entries;
  std::vector<std::string> names;  // names[i] is format 0xC000 + i
};

ClipboardState& State() {
  // Made on first use and never deleted, so it stays valid for calls made while other statics are
  // being destroyed.
  static ClipboardState* state = new ClipboardState;
  return *state;
}

// Being open is not enough: another thread's hold counts as closed here.
bool HeldByCaller(const ClipboardState& s) { return s.open && s.holder == std::this_thread::get_id(); }

// Only ASCII letters fold, so the bytes of other UTF-8 characters must match exactly.
char FoldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

bool IsKnownFormat(const ClipboardState& s, std::uint32_t format) {
  // Format 0 and numbers above 0xFFFF are refused, and every number below 0xC000 is accepted. With
  // two names registered, 0xC001 is known and 0xC002 is not.
  if (format == 0 || format > 0xFFFF) return false;
  if (format < kFirstRegisteredFormat) return true;
  return format - kFirstRegisteredFormat < s.names.size();
}

void FreeEntries(ClipboardState& s) {
  for (auto& entry : s.entries) {
    // An announcement holds null and has nothing to free.
    if (entry.second != nullptr) GlobalFree(entry.second);
  }
  s.entries.clear();
}

// UTF-8 for the wide form of a name, so that both forms of one name meet.
std::string Utf8(std::u16string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    std::uint32_t c = name[i];
    // A high surrogate followed by a low one is joined: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10)
    // + 0x200 = 0x1F600, four bytes. A lone surrogate is encoded by itself as three bytes.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < name.size() && name[i + 1] >= 0xDC00 && name[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (name[i + 1] - 0xDC00);
      ++i;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

bool OpenClipboard(const void* owner) {
  ClipboardState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.openFails) return false;
  // Reopening on the holding thread succeeds and records the new owner.
  if (s.open && s.holder != std::this_thread::get_id()) return false;
  s.open = true;
  s.holder = std::this_thread::get_id();
  s.owner = owner;
  return true;
}

bool CloseClipboard() {
  ClipboardState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!HeldByCaller(s)) return false;
  s.open = false;
  s.holder = std::thread::id();
  s.owner = nullptr;
  return true;
}

bool EmptyClipboard() {
  ClipboardState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!HeldByCaller(s)) return false;
  FreeEntries(s);
  return true;
}

HGLOBAL SetClipboardData(std::uint32_t format, HGLOBAL block) {
  ClipboardState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!HeldByCaller(s) || !IsKnownFormat(s, format)) return nullptr;
  // Both checks come before any entry is touched, so on failure the caller still owns the block.
  if (block != nullptr && !IsGlobalBlock(block)) return nullptr;
  for (auto& entry : s.entries) {
    if (entry.first == format) {
      // Passing the block already held does not free it. A replaced format keeps its place in the
      // enumeration order.
      if (entry.second != nullptr && entry.second != block) GlobalFree(entry.second);
      entry.second = block;
      return block;
    }
  }
  s.entries.emplace_back(format, block);
  return block;
}

HGLOBAL GetClipboardData(std::uint32_t format) {
  ClipboardState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!HeldByCaller(s)) return nullptr;
  for (const auto& entry : s.entries) {
    if (entry.first == format) return entry.second;
  }
  return nullptr;
}

bool IsClipboardFormatAvailable(std::uint32_t format) {
  ClipboardState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  for (const auto& entry : s.entries) {
    if (entry.first == format) return true;
  }
  return false;
}

int CountClipboardFormats() {
  ClipboardState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return static_cast<int>(s.entries.size());
}

std::uint32_t EnumClipboardFormats(std::uint32_t format) {
  ClipboardState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (format == 0) return s.entries.empty() ? 0 : s.entries.front().first;
  // Because each format appears at most once, the first match decides. The last format and a
  // format that is not present both end the walk with 0.
  for (std::size_t i = 0; i + 1 < s.entries.size(); ++i) {
    if (s.entries[i].first == format) return s.entries[i + 1].first;
  }
  return 0;
}

std::uint32_t RegisterClipboardFormat(std::string_view name) {
  if (name.empty()) return 0;
  ClipboardState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  for (std::size_t i = 0; i < s.names.size(); ++i) {
    // The spelling kept is the one from the first registration.
    if (SameName(s.names[i], name)) return kFirstRegisteredFormat + static_cast<std::uint32_t>(i);
  }
  // With 0x3FFF names the next number is 0xFFFF and is still given; with 0x4000 names the sum is
  // 0x10000 and registration fails.
  if (kFirstRegisteredFormat + s.names.size() > 0xFFFF) return 0;
  s.names.emplace_back(name);
  return kFirstRegisteredFormat + static_cast<std::uint32_t>(s.names.size() - 1);
}

std::uint32_t RegisterClipboardFormat(std::u16string_view name) { return RegisterClipboardFormat(Utf8(name)); }

std::string GetClipboardFormatName(std::uint32_t format) {
  ClipboardState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // The first test keeps the unsigned subtraction from wrapping for predefined numbers.
  if (format < kFirstRegisteredFormat || format - kFirstRegisteredFormat >= s.names.size()) return {};
  return s.names[format - kFirstRegisteredFormat];
}

namespace testing {

void SetClipboardOpenFails(bool fails) {
  ClipboardState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.openFails = fails;
}

void ResetClipboard() {
  ClipboardState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // The names are left alone so numbers already handed out stay valid.
  FreeEntries(s);
  s.open = false;
  s.holder = std::thread::id();
  s.owner = nullptr;
  s.openFails = false;
}

}  // namespace testing
}  // namespace platform
