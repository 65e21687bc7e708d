// TMark: one format mark, a record of a singly linked list that carries
// formatting or a word's identity from a format's reader past the
// translation to its writer. The bytes after the header are the class byte
// followed by the payload; Size counts them.
//
// Class numbers are per format. Shared by several formats:
//   5 = word span (payload: 16-bit signed span id),
//   4 = a quotation character the reader replaced by an apostrophe
//       (payload: the replaced character).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zr {

struct TMark {
  std::uint32_t Size;  // bytes after Next: the class byte and the payload
  TMark* Next;

  std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(this + 1); }
  const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(this + 1); }
  std::uint8_t Class() const { return Bytes()[0]; }
  void SetClass(std::uint8_t c) { Bytes()[0] = c; }
  std::uint8_t* Payload() { return Bytes() + 1; }
  const std::uint8_t* Payload() const { return Bytes() + 1; }
  std::uint32_t PayloadSize() const { return Size ? Size - 1 : 0; }
};

// The size NewMark gives: the class byte and 9 payload bytes.
constexpr std::uint32_t kDefaultMarkSize = 10;

// A mark of the class with Size 10, zeroed payload and no successor.
TMark* NewMark(std::uint8_t cls);
// A mark whose class and payload take size bytes (at least 1), zeroed.
TMark* NewMarkOfSize(std::uint8_t cls, std::uint32_t size);
// A copy of one mark (not of its successors); the copy's Next is null.
TMark* CopyMark(const TMark* mark);
// A copy of a whole list, in order.
TMark* CopyMarkList(const TMark* list);
void FreeMark(TMark* mark);
// Frees every mark of the list and sets the list to null.
void FreeMarkList(TMark*& list);
// The last mark of a list, or null for the empty list.
TMark* LastMark(TMark* list);
// Appends list b to the end of list a (a may be null); b becomes null.
void AppendMarks(TMark*& a, TMark*& b);
// Code that relinks the marks of a list one by one (splitting or rebuilding
// it) says so: the shortcuts AppendMarks keeps to the ends of lists go.
void MarkChainsRelinked();

}  // namespace zr
