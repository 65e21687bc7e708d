#include "core/text/marks.h"

#include <array>
#include <cstring>
#include <new>

namespace zr {

namespace {

// Where the last few lists that grew end: a document with a long run of
// marks and no text between them (empty tags, empty groups) appends to one
// list thousands of times, and walking it each time made the run quadratic.
// A hint is only a shortcut to a mark of the chain that starts at head; it
// goes when that head or tail is freed or when lists are relinked inside.
struct ChainHint {
  TMark* head = nullptr;
  TMark* tail = nullptr;
  std::uint32_t used = 0;
};
std::array<ChainHint, 8> g_hints;
std::uint32_t g_clock = 0;

// The last mark of the chain that starts at head (not null).
TMark* LastOfChain(TMark* head) {
  ChainHint* slot = &g_hints[0];
  for (ChainHint& h : g_hints) {
    if (h.head == head && h.tail != nullptr) {
      slot = &h;
      break;
    }
    if (h.used < slot->used) slot = &h;
  }
  TMark* last = slot->head == head && slot->tail != nullptr ? slot->tail : head;
  while (last->Next != nullptr) last = last->Next;
  *slot = ChainHint{head, last, ++g_clock};
  return last;
}

void ForgetHintsOf(const TMark* mark) {
  for (ChainHint& h : g_hints) {
    if (h.head == mark || h.tail == mark) h = ChainHint{};
  }
}

}  // namespace

void MarkChainsRelinked() { g_hints.fill(ChainHint{}); }

TMark* NewMarkOfSize(std::uint8_t cls, std::uint32_t size) {
  if (size == 0) size = 1;
  void* raw = ::operator new(sizeof(TMark) + size);
  std::memset(raw, 0, sizeof(TMark) + size);
  auto* mark = static_cast<TMark*>(raw);
  mark->Size = size;
  mark->Next = nullptr;
  mark->SetClass(cls);
  return mark;
}

TMark* NewMark(std::uint8_t cls) { return NewMarkOfSize(cls, kDefaultMarkSize); }

TMark* CopyMark(const TMark* mark) {
  TMark* copy = NewMarkOfSize(mark->Class(), mark->Size);
  std::memcpy(copy->Bytes(), mark->Bytes(), mark->Size);
  return copy;
}

TMark* CopyMarkList(const TMark* list) {
  TMark* head = nullptr;
  TMark** tail = &head;
  for (; list != nullptr; list = list->Next) {
    *tail = CopyMark(list);
    tail = &(*tail)->Next;
  }
  return head;
}

void FreeMark(TMark* mark) {
  ForgetHintsOf(mark);
  ::operator delete(mark);
}

void FreeMarkList(TMark*& list) {
  while (list != nullptr) {
    TMark* next = list->Next;
    FreeMark(list);
    list = next;
  }
}

TMark* LastMark(TMark* list) {
  if (list == nullptr) return nullptr;
  while (list->Next != nullptr) list = list->Next;
  return list;
}

void AppendMarks(TMark*& a, TMark*& b) {
  if (a == nullptr) {
    a = b;
  } else if (b != nullptr) {
    TMark* last = LastOfChain(a);
    last->Next = b;
    // The chain now ends where b's does.
    TMark* end = LastOfChain(b);
    for (ChainHint& h : g_hints) {
      if (h.head == a) h.tail = end;
    }
  }
  b = nullptr;
}

}  // namespace zr
