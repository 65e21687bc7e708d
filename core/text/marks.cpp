#include "core/text/marks.h"

#include <cstring>
#include <new>

namespace zr {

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

void FreeMark(TMark* mark) { ::operator delete(mark); }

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
  } else {
    LastMark(a)->Next = b;
  }
  b = nullptr;
}

}  // namespace zr
