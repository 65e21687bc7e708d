// One block of text translated by one call of the core.
//
// The core is called on a short-lived thread of its own, a
// DoVazavoTranslateMemThread, while the thread that holds the engine lock
// waits for it in a CoreThreadRun. The thread packs the block into a memory
// block, calls TranslateMem, and unpacks the translated text and, when word
// correspondences were asked for, the core's two position tables, which
// follow the text's NUL in the output block:
//
//   u16 n1, n1 rows of { i32 start, i32 length, i32 group },
//   u16 n2, n2 rows of the same
//
// (start and length in UTF-16 code units; group from 1, 0 for none). Only
// the low 16 bits of each number are read.
//
// Nothing that goes wrong on the core thread leaves it: the waiting thread
// learns the outcome from the core's status alone, and raises it as an
// HResultException (-1 when the core was never reached or raised).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/memory.h"
#include "server/support/threads.h"

namespace zr {

struct PositionRecord {
  std::int32_t start = 0;
  std::int32_t length = 0;
  // The core's group minus 1: from 0, and -1 for a span without a group.
  std::int32_t group = -1;

  friend bool operator==(const PositionRecord&, const PositionRecord&) = default;
};

// The first wait for a core thread, in milliseconds: long enough for most
// blocks, after which the caller waits on without a limit.
inline constexpr std::uint32_t kCoreThreadTimeout = 2000;

// The flags of the block handed to the core.
inline constexpr std::uint32_t GMEM_DDESHARE = 0x2000;
inline constexpr std::uint32_t kCoreInputBlockFlags = GMEM_DDESHARE | platform::GMEM_ZEROINIT;  // 0x2040

// The clipboard format number of UTF-16 text, the only one the engine uses.
inline constexpr std::uint32_t kCoreUnicodeTextFormat = 13;

// Owns one global memory block.
class GlobalBlock {
 public:
  // Raises SystemErrorException("GlobalAlloc", error) when the block cannot
  // be allocated.
  GlobalBlock(std::uint32_t flags, std::size_t size);
  // Takes over a block the caller owns (null for none).
  explicit GlobalBlock(platform::HGLOBAL handle = nullptr) : handle(handle) {}
  GlobalBlock(const GlobalBlock&) = delete;
  GlobalBlock& operator=(const GlobalBlock&) = delete;
  ~GlobalBlock();

  platform::HGLOBAL handle;
};

class DoVazavoTranslateMemThread : public Thread {
 public:
  // Created suspended, with one reference for the creator.
  DoVazavoTranslateMemThread(std::u16string block, bool correspondence);

  // The core call, on the new thread.
  void Run() override;

  std::u16string input;
  std::u16string output;
  std::vector<PositionRecord> sourcePositions;
  std::vector<PositionRecord> targetPositions;
  bool correspondence;
  // TranslateMem's status; -1 until the core has returned.
  std::int32_t result;
};

// Runs a core thread to its end on the caller's behalf and hands over what
// it produced.
class CoreThreadRun {
 public:
  // Takes over the creator's reference to the thread, starts it, waits for
  // its end (first for timeout milliseconds letting queued calls of this
  // thread run, then without limit) and collects text and positions. Raises
  // HResultException with the thread's result when that is not 0; the
  // reference is dropped also then.
  CoreThreadRun(DoVazavoTranslateMemThread* thread, std::uint32_t timeout);

 private:
  ThreadReference reference_;

 public:
  DoVazavoTranslateMemThread* thread;
  std::uint32_t timeout;
  std::u16string text;
  std::vector<PositionRecord> sourcePositions;
  std::vector<PositionRecord> targetPositions;
};

// Reads the position tables that follow the text in an output block of the
// core. available is the number of bytes from tables to the block's end.
// False, with both lists empty, when a table does not fit in them: the
// translation is then used without correspondences.
bool ReadPositionTables(const std::byte* tables, std::size_t available, std::vector<PositionRecord>& sourcePositions,
                        std::vector<PositionRecord>& targetPositions);

}  // namespace zr
