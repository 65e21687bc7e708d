#include "core/model/word_table.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#define ZR_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ZR_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#define ZR_IS_POISONED(p) (__asan_address_is_poisoned(p) != 0)
#else
#define ZR_POISON(p, n) ((void)(p), (void)(n))
#define ZR_UNPOISON(p, n) ((void)(p), (void)(n))
#define ZR_IS_POISONED(p) ((void)(p), false)
#endif

namespace zr {

SentenceState SentenceModel;

namespace {

// Reading nodes for the whole process. Every sentence makes and frees
// hundreds of readings; the pool keeps their nodes, in chunks that never
// move, so a reading costs a pointer pop and a clear. Under the address
// sanitizer a node in the pool is poisoned, so a use after DeleteReading
// or FreeReadingChain is still caught.
class ReadingPool {
 public:
  ReadingPool() = default;
  ReadingPool(const ReadingPool&) = delete;
  ReadingPool& operator=(const ReadingPool&) = delete;
  ~ReadingPool() {
    for (void* chunk : chunks_) {
      ZR_UNPOISON(chunk, kChunkReadings * sizeof(TReading));
      ::operator delete(chunk, std::align_val_t(alignof(TReading)));
    }
  }

  TReading* Take() {
    if (free_.empty()) Grow();
    TReading* node = free_.back();
    free_.pop_back();
    ZR_UNPOISON(node, sizeof(TReading));
    ++live_;
    return ::new (node) TReading();
  }

  void Give(TReading* node) {
    // A node given back twice would later be handed out twice.
    if (ZR_IS_POISONED(node)) std::abort();
    --live_;
    free_.push_back(node);
    ZR_POISON(node, sizeof(TReading));
  }

  long Live() const { return live_; }

 private:
  static constexpr std::size_t kChunkReadings = 64;

  void Grow() {
    void* chunk = ::operator new(kChunkReadings * sizeof(TReading), std::align_val_t(alignof(TReading)));
    chunks_.push_back(chunk);
    auto* nodes = static_cast<TReading*>(chunk);
    free_.reserve(free_.size() + kChunkReadings);
    for (std::size_t i = kChunkReadings; i-- > 0;) free_.push_back(nodes + i);
    ZR_POISON(chunk, kChunkReadings * sizeof(TReading));
  }

  std::vector<void*> chunks_;
  std::vector<TReading*> free_;
  long live_ = 0;
};

ReadingPool& Pool() {
  static ReadingPool pool;
  return pool;
}

const TReading kEmptyReading{};
const TTranslationPart kEmptyPart{};

void ClearParts(TReading& reading) {
  // Copied from one cleared part made once, not built anew for each part.
  static const TTranslationPart kClearedPart{};
  for (TTranslationPart& part : reading.Parts) part = kClearedPart;
}

}  // namespace

TReading* NewReading() { return Pool().Take(); }

ReadingFreedProc ReadingFreedHook = nullptr;

void FreeReading(TReading* reading) {
  if (reading == nullptr) return;
  if (ReadingFreedHook != nullptr) ReadingFreedHook(reading);
  Pool().Give(reading);
}

TReading* MakeReading(TReading* prev) {
  // A node from the pool is a fresh TReading: of what InitReading sets only
  // the mark differs from it.
  TReading* r = NewReading();
  r->Prev = prev;
  r->Mark = " ";
  return r;
}

long LiveReadingCount() { return Pool().Live(); }

void InitReading(TReading& reading) {
  reading.Source = 0;
  reading.PartsUsed = 0;
  reading.PartsFound = 0;
  reading.Mark = " ";
  reading.Form.Clear();
  reading.Lemma.Clear();
  reading.Role.Clear();
  FreeParts(reading);
  reading.Next = nullptr;
}

void AllocateParts(TReading& reading, int count) {
  if (count < 1 || count > kMaxParts) ThrowRangeError("parts allocated", count, 1, kMaxParts);
  ClearParts(reading);
  reading.PartsAllocated = static_cast<std::uint8_t>(count);
}

void FreeParts(TReading& reading) {
  if (reading.PartsAllocated != 0) ClearParts(reading);
  reading.PartsAllocated = 0;
}

namespace {

// Unlinks r from the chain whose head variable is head; r is not freed.
// Returns false (and changes nothing) when r is the chain's only reading.
bool Unlink(TReading*& head, TReading* r) {
  if (r->Prev == nullptr && r->Next == nullptr) return false;
  if (r->Prev == nullptr) {
    if (head == r) head = r->Next;
    r->Next->Prev = nullptr;
  } else {
    r->Prev->Next = r->Next;
    if (r->Next != nullptr) r->Next->Prev = r->Prev;
  }
  return true;
}

}  // namespace

void DeleteReading(std::int16_t a, TReading*& r) {
  if (r == nullptr) return;
  TWordSlot& slot = SentenceModel.Sentence[a];
  TReading* next = r->Next;
  if (!Unlink(slot.FirstReading, r)) {
    r = nullptr;
    return;
  }
  FreeReading(r);
  r = next;
  // The count of a word no dictionary knew starts at 0; it does not go below.
  if (slot.ReadingCount > 0) --slot.ReadingCount;
}

void DeleteReadingFromList(TReading*& head, TReading*& r) {
  if (r == nullptr) return;
  TReading* next = r->Next;
  if (!Unlink(head, r)) {
    r = nullptr;
    return;
  }
  FreeReading(r);
  r = next;
}

void KeepFirstReading(std::int16_t a) {
  TWordSlot& slot = SentenceModel.Sentence[a];
  TReading* first = slot.FirstReading;
  if (first == nullptr) return;
  FreeReadingChain(first->Next);
  slot.ReadingCount = 1;
}

void FreeCandidateReadings() {
  TReading* head = SentenceModel.CandidateReadings;
  if (head != nullptr) FreeReadingChain(head->Next);
}

void FreeReadingChain(TReading*& head) {
  TReading* r = head;
  head = nullptr;
  while (r != nullptr) {
    TReading* next = r->Next;
    FreeReading(r);
    r = next;
  }
}

void ClearSlotMarks(TWordSlot& slot) {
  for (TMark*& list : slot.Marks) list = nullptr;
}

namespace {

// A slot as TWordSlot{} leaves it: most of the table past the sentence.
bool SlotIsClear(const TWordSlot& slot) {
  // All fields at once, without a branch for each (the sentence end tests
  // every slot of the table).
  std::uintptr_t any = reinterpret_cast<std::uintptr_t>(slot.FirstReading) |
                       static_cast<std::uint16_t>(slot.ReadingCount) | slot.Decoration |
                       static_cast<std::uintptr_t>(slot.TitleCaseLowered);
  for (const TMark* list : slot.Marks) any |= reinterpret_cast<std::uintptr_t>(list);
  return any == 0;
}

// Frees what the slot holds and clears it.
void ClearSlot(TWordSlot& slot) {
  if (SlotIsClear(slot)) return;
  FreeReadingChain(slot.FirstReading);
  // Most of a word's mark lists are empty.
  for (TMark*& list : slot.Marks) {
    if (list != nullptr) FreeMarkList(list);
  }
  // As TWordSlot{} leaves it, padding included, so that the test of the
  // slots above the count finds it clear.
  std::memset(static_cast<void*>(&slot), 0, sizeof(TWordSlot));
}

// No byte of the n slots from `first` on is set. Eight bytes at a time,
// four words at once: the test reads the slots as plain memory, padding
// included, so a slot whose padding holds something answers no and is then
// tested field by field.
bool AllBytesZero(const TWordSlot* first, std::size_t n) {
  static_assert(sizeof(TWordSlot) % 8 == 0);
  const auto* bytes = reinterpret_cast<const unsigned char*>(first);
  const std::size_t words = n * sizeof(TWordSlot) / 8;
  std::uint64_t any[4] = {0, 0, 0, 0};
  std::size_t i = 0;
  for (; i + 4 <= words; i += 4) {
    for (std::size_t k = 0; k < 4; ++k) {
      std::uint64_t w;
      std::memcpy(&w, bytes + 8 * (i + k), 8);
      any[k] |= w;
    }
  }
  for (; i < words; ++i) {
    std::uint64_t w;
    std::memcpy(&w, bytes + 8 * i, 8);
    any[0] |= w;
  }
  return (any[0] | any[1] | any[2] | any[3]) == 0;
}

}  // namespace

void ClearSentence() {
  // Every slot, not only 1..WordCount: a slot above the count must never
  // keep a chain alive into the next sentence. Those above the count are
  // nearly always clear already: they are tested at once as memory, and
  // one by one only when some byte of them is set.
  TWordSlot* slots = SentenceModel.Sentence.begin();
  const std::size_t used = static_cast<std::size_t>(std::clamp<int>(SentenceModel.WordCount, 0, kMaxWords));
  for (std::size_t a = 0; a < used; ++a) ClearSlot(slots[a]);
  const std::size_t rest = SentenceTable::size() - used;
  if (!AllBytesZero(slots + used, rest)) {
    for (std::size_t a = used; a < SentenceTable::size(); ++a) ClearSlot(slots[a]);
  }
  SentenceModel.WordCount = 0;
}

TReading* FirstReadingOf(long a) { return IsWordInSentence(a) ? SentenceModel.Sentence[a].FirstReading : nullptr; }

const TTranslationPart& EmptyPart() { return kEmptyPart; }
const TReading& EmptyReading() { return kEmptyReading; }

}  // namespace zr
