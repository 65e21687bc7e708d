#include "fake_core.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/api/zeroruv.h"
#include "platform/memory.h"

namespace {

FakeCoreState& State() { return FakeCoreShared(); }

// Counts the loads of the library, so a test sees a real reload.
__attribute__((constructor)) void CountLoad() {
  FakeCoreState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  ++s.loads;
}

}  // namespace

extern "C" {

ZR_EXPORT FakeCoreState* FakeCore() { return &State(); }

ZR_EXPORT uint32_t InitContext(uint8_t direction, const char* names, uint8_t selected, uint8_t alternatives,
                               uint8_t discard, uint32_t flags, ZrProgressCallback progress, uint8_t eighth) {
  FakeCoreState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  ++s.initCalls;
  s.calls.push_back("init");
  s.direction = direction;
  s.selectedDictionary = selected;
  s.alternatives = alternatives;
  s.discardOutput = discard;
  s.flags = flags;
  s.progressGiven = progress != nullptr;
  s.eighth = eighth;
  s.prefixes.clear();
  const char* at = names;
  // The list holds NUL-terminated names and ends at an empty one; each name before it becomes a
  // prefix.
  while (*at != '\0') {
    s.prefixes.emplace_back(at);
    at += std::strlen(at) + 1;
  }
  // Copies through two bytes at the empty entry, so the caller's list must carry the empty entry
  // and a NUL after it.
  s.prefixListBytes.assign(names, static_cast<std::size_t>(at - names) + 2);
  s.contextOpen = s.initResult == 0;
  return s.initResult;
}

ZR_EXPORT uint32_t CloseContext(void) {
  FakeCoreState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  ++s.closeCalls;
  s.calls.push_back("close");
  s.contextOpen = false;
  return 1;
}

ZR_EXPORT uint32_t TranslateMem(uint32_t format, ZrMemoryHandle input, ZrMemoryHandle* output) {
  FakeCoreState& s = State();
  std::unique_lock<std::mutex> lock(s.mutex);
  ++s.translateCalls;
  // Both rejections count as calls, but they record nothing in calls and leave *output as the
  // caller had it.
  if (!s.contextOpen) return StatusNoContext;
  if (format != ZrFormatUnicodeText) return StatusBadFormat;
  *output = nullptr;
  s.calls.push_back("translate");
  // active is raised before any hold, so translations held side by side show in mostActive.
  s.mostActive = std::max(s.mostActive, ++s.active);
  s.inputBlockSize = platform::GlobalSize(input);
  const auto* in = static_cast<const char*>(platform::GlobalLock(input));
  s.inputBlockBytes.assign(in, s.inputBlockSize);
  platform::GlobalUnlock(input);
  if (!s.fileToRead.empty()) {
    std::ifstream file(s.fileToRead, std::ios::binary);
    if (file) {
      s.fileSeen = std::string(std::istreambuf_iterator<char>(file), {});
    } else {
      s.fileSeen.reset();
    }
  }
  // waiting is raised and announced before the wait, so WaitUntilHeld wakes. The wait drops the
  // mutex, and released stays set, so later translations pass straight through.
  if (s.holdTranslations) {
    ++s.waiting;
    s.changed.notify_all();
    s.changed.wait(lock, [&] { return s.released; });
    --s.waiting;
  }
  --s.active;
  s.calls.push_back("translated");
  // failNext is used up before translateResult is looked at.
  if (s.failNext > 0) {
    --s.failNext;
    return s.failStatus;
  }
  if (s.translateResult != 0) return s.translateResult;
  if (s.succeedWithoutBlock) return StatusOk;

  std::string block;
  // flags are the ones recorded by the last InitContext, so this text is used only in a context
  // opened with the alternatives option.
  if ((s.flags & ZrOptionAlternatives) && s.alternativesText) {
    block.assign(reinterpret_cast<const char*>(s.alternativesText->data()), 2 * s.alternativesText->size());
    block += std::string(2, '\0');
    if (s.flags & ZrOptionWordPositions) block += std::string(4, '\0');
  } else if (s.outputBlock) {
    block = *s.outputBlock;
  } else {
    // The text up to its NUL, the NUL, and two empty tables when asked for.
    std::size_t units = 0;
    // Counts UTF-16 units up to the first NUL pair. "dog" plus its NUL is 8 bytes, which gives 3
    // units, a 6-byte text and then the 2-byte NUL.
    while (2 * units + 1 < s.inputBlockBytes.size() &&
           (s.inputBlockBytes[2 * units] != '\0' || s.inputBlockBytes[2 * units + 1] != '\0')) {
      ++units;
    }
    block = s.inputBlockBytes.substr(0, 2 * units) + std::string(2, '\0');
    // Four zero bytes, read as two empty position tables.
    if (s.flags & ZrOptionWordPositions) block += std::string(4, '\0');
  }
  platform::HGLOBAL result = platform::GlobalAlloc(platform::GMEM_MOVEABLE, block.size());
  // On failure *output stays null, as set above.
  if (result == nullptr) return StatusNoMemory;
  std::memcpy(platform::GlobalLock(result), block.data(), block.size());
  platform::GlobalUnlock(result);
  *output = result;
  return StatusOk;
}

}  // extern "C"
