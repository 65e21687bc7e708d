#include "server/engine/block_translation.h"

#include <cstring>
#include <utility>

#include "platform/com.h"
#include "platform/files.h"
#include "server/engine/core_binding.h"
#include "server/support/exceptions.h"

namespace zr {

namespace {

constexpr std::size_t kRowBytes = 12;
constexpr std::size_t kCountBytes = 2;

std::uint16_t Read16(const std::byte* at) {
  std::uint16_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// One table: its count, then its rows, each read as its low 16 bits. False
// when the table runs past the available bytes.
bool ReadTable(const std::byte*& at, std::size_t& available, std::vector<PositionRecord>& rows) {
  if (available < kCountBytes) return false;
  const std::size_t count = Read16(at);
  if (count * kRowBytes > available - kCountBytes) return false;
  at += kCountBytes;
  available -= kCountBytes;
  rows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    rows.push_back({Read16(at), Read16(at + 4), static_cast<std::int32_t>(Read16(at + 8)) - 1});
    at += kRowBytes;
    available -= kRowBytes;
  }
  return true;
}

// Unlocks a locked block when it goes.
class BlockLock {
 public:
  explicit BlockLock(platform::HGLOBAL handle) : handle_(handle), data_(platform::GlobalLock(handle)) {}
  BlockLock(const BlockLock&) = delete;
  BlockLock& operator=(const BlockLock&) = delete;
  ~BlockLock() {
    if (data_ != nullptr) platform::GlobalUnlock(handle_);
  }
  std::byte* data() const { return static_cast<std::byte*>(data_); }

 private:
  platform::HGLOBAL handle_;
  void* data_;
};

}  // namespace

// --- GlobalBlock ----------------------------------------------------------------

GlobalBlock::GlobalBlock(std::uint32_t flags, std::size_t size) : handle(platform::GlobalAlloc(flags, size)) {
  if (handle == nullptr) {
    const std::uint32_t error = platform::GetLastError();
    throw SystemErrorException("GlobalAlloc", error != 0 ? error : platform::ERROR_NOT_ENOUGH_MEMORY);
  }
}

GlobalBlock::~GlobalBlock() {
  if (handle != nullptr) platform::GlobalFree(handle);
}

// --- Position tables --------------------------------------------------------------

bool ReadPositionTables(const std::byte* tables, std::size_t available, std::vector<PositionRecord>& sourcePositions,
                        std::vector<PositionRecord>& targetPositions) {
  sourcePositions.clear();
  targetPositions.clear();
  // Both tables are checked against the bytes the block really has: a count
  // that runs past the block would read memory that is not the core's
  // answer. A translation whose tables do not fit is used without them.
  if (ReadTable(tables, available, sourcePositions) && ReadTable(tables, available, targetPositions)) return true;
  sourcePositions.clear();
  targetPositions.clear();
  return false;
}

// --- DoVazavoTranslateMemThread ---------------------------------------------------

DoVazavoTranslateMemThread::DoVazavoTranslateMemThread(std::u16string block, bool correspondence)
    : input(std::move(block)), correspondence(correspondence), result(-1) {}

void DoVazavoTranslateMemThread::Run() {
  const ZrTranslateMemFn translateMem = TheCoreBinding.translateMem;
  if (translateMem == nullptr) throw CoreMissingException();

  const std::size_t inputBytes = 2 * input.size() + 2;
  GlobalBlock inputBlock(kCoreInputBlockFlags, inputBytes);
  {
    BlockLock lock(inputBlock.handle);
    // The code units and the terminating NUL of the string.
    std::memcpy(lock.data(), input.c_str(), inputBytes);
  }

  platform::HGLOBAL outputHandle = nullptr;
  try {
    result = static_cast<std::int32_t>(translateMem(kCoreUnicodeTextFormat, inputBlock.handle, &outputHandle));
  } catch (...) {
    // The core catches everything itself; should anything come through,
    // result stays -1 and tells the waiting thread.
  }
  // Freed on every way out, also when a failed call left a block behind.
  GlobalBlock outputBlock(outputHandle);
  if (result != 0) throw HResultException(result);

  const std::size_t size = platform::GlobalSize(outputBlock.handle);
  BlockLock lock(outputBlock.handle);
  if (lock.data() == nullptr) {
    // A success without an output block: no text came back, and an empty
    // translation must not pass for one.
    result = platform::E_POINTER;
    throw HResultException(result);
  }
  // The text ends at its NUL, and never past the block.
  const std::size_t units = size / 2;
  std::size_t length = 0;
  const std::byte* p = lock.data();
  while (length < units && Read16(p + 2 * length) != 0) ++length;
  output.resize(length);
  std::memcpy(output.data(), p, 2 * length);

  if (correspondence) {
    const std::size_t tablesOffset = 2 * (length + 1);
    // A text that fills the block to its end leaves no room for tables.
    const bool room = tablesOffset <= size;
    const std::byte* tables = room ? p + tablesOffset : p;
    if (!ReadPositionTables(tables, room ? size - tablesOffset : 0, sourcePositions, targetPositions)) {
      throw HResultException(platform::E_OUTOFMEMORY);
    }
  }
}

// --- CoreThreadRun ------------------------------------------------------------------

CoreThreadRun::CoreThreadRun(DoVazavoTranslateMemThread* thread, std::uint32_t timeout)
    : reference_(thread), thread(thread), timeout(timeout) {
  thread->Start();
  WaitAlertable(thread->handle, timeout);
  const std::int32_t state = thread->state.load();
  if (state == kThreadCreated || state == kThreadRunning) {
    platform::WaitForSingleObject(thread->handle, platform::INFINITE);
  }
  if (thread->result != 0) throw HResultException(thread->result);
  // The thread has ended and is dropped with this run: its results are
  // moved, not copied.
  text = std::move(thread->output);
  sourcePositions = std::move(thread->sourcePositions);
  targetPositions = std::move(thread->targetPositions);
}

}  // namespace zr
