// ShortString<N>: the core's string type, a length byte followed by at most N
// single-byte characters (Windows-1252), stored inline with no heap.
//
// It keeps the semantics the rules are written against:
//  - assignment and appending cut at the capacity N;
//  - comparison is byte by byte on unsigned bytes, a prefix sorting first;
//  - the empty string and the one-character string holding NUL differ;
//  - characters are numbered from 1; an index outside 1..N is a RangeError,
//    while an index inside the capacity but past the length reads what is
//    stored there (the record layouts the dictionary code copies rely on it).
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "core/base/range_error.h"

namespace zr {

template <std::size_t N>
class ShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");

 public:
  static constexpr std::size_t kCapacity = N;

  constexpr ShortString() = default;
  ShortString(std::string_view s) { Assign(s); }  // NOLINT: implicit like the language's strings
  ShortString(const char* s) { Assign(s ? std::string_view(s) : std::string_view()); }  // NOLINT
  ShortString(char c) {  // NOLINT: a character is a one-character string
    len_ = 1;
    data_[0] = c;
  }
  template <std::size_t M>
  ShortString(const ShortString<M>& other) {  // NOLINT
    Assign(other.view());
  }

  ShortString& operator=(std::string_view s) { return Assign(s); }
  ShortString& operator=(const char* s) { return Assign(s ? std::string_view(s) : std::string_view()); }
  ShortString& operator=(char c) { return Assign(std::string_view(&c, 1)); }
  template <std::size_t M>
  ShortString& operator=(const ShortString<M>& other) {
    return Assign(other.view());
  }

  ShortString& Assign(std::string_view s) {
    const std::size_t n = std::min(s.size(), N);
    if (n != 0) std::memmove(data_, s.data(), n);
    len_ = static_cast<std::uint8_t>(n);
    return *this;
  }

  std::size_t Length() const { return len_; }
  std::size_t size() const { return len_; }
  bool Empty() const { return len_ == 0; }
  bool empty() const { return len_ == 0; }
  static constexpr std::size_t Capacity() { return N; }

  const char* data() const { return data_; }
  char* data() { return data_; }
  std::string_view view() const { return std::string_view(data_, len_); }
  std::string str() const { return std::string(data_, len_); }
  operator std::string_view() const { return view(); }  // NOLINT

  // 1-based access inside the capacity.
  char& operator[](std::size_t i) {
    Check(i);
    return data_[i - 1];
  }
  char operator[](std::size_t i) const {
    Check(i);
    return data_[i - 1];
  }
  std::uint8_t Byte(std::size_t i) const { return static_cast<std::uint8_t>((*this)[i]); }

  // The first and last characters; NUL for the empty string, as reading the
  // length position of an empty string gives.
  char First() const { return len_ ? data_[0] : '\0'; }
  char Last() const { return len_ ? data_[len_ - 1] : '\0'; }

  // Sets the length; characters that become visible keep what was stored.
  void SetLength(std::size_t n) {
    if (n > N) ThrowRangeError("short string length", static_cast<long>(n), 0, static_cast<long>(N));
    len_ = static_cast<std::uint8_t>(n);
  }
  void Clear() { len_ = 0; }

  ShortString& Append(std::string_view s) {
    const std::size_t n = std::min(s.size(), N - len_);
    if (n != 0) std::memmove(data_ + len_, s.data(), n);
    len_ = static_cast<std::uint8_t>(len_ + n);
    return *this;
  }
  ShortString& operator+=(std::string_view s) { return Append(s); }
  ShortString& operator+=(const char* s) { return Append(s ? std::string_view(s) : std::string_view()); }
  ShortString& operator+=(char c) { return Append(std::string_view(&c, 1)); }
  template <std::size_t M>
  ShortString& operator+=(const ShortString<M>& s) {
    return Append(s.view());
  }

  // Copy(index, count): up to count characters from the 1-based index; empty
  // when the index lies past the end.
  ShortString Copy(std::size_t index, std::size_t count = 255) const {
    ShortString r;
    if (index < 1) index = 1;
    if (index > len_) return r;
    r.Assign(view().substr(index - 1, count));
    return r;
  }
  // Pos(sub): the 1-based position of the first occurrence of sub, 0 if none.
  std::size_t Pos(std::string_view sub) const {
    if (sub.empty()) return 0;
    const auto p = view().find(sub);
    return p == std::string_view::npos ? 0 : p + 1;
  }
  // Delete(index, count): removes up to count characters from the index.
  void Delete(std::size_t index, std::size_t count) {
    if (index < 1 || index > len_ || count == 0) return;
    const std::size_t from = index - 1;
    count = std::min(count, len_ - from);
    std::memmove(data_ + from, data_ + from + count, len_ - from - count);
    len_ = static_cast<std::uint8_t>(len_ - count);
  }
  // Insert(sub, index): inserts before the 1-based index (at the end when the
  // index lies past it); what no longer fits is cut.
  void Insert(std::string_view sub, std::size_t index) {
    if (index < 1) index = 1;
    if (index > static_cast<std::size_t>(len_) + 1) index = len_ + 1;
    std::string s = str();
    s.insert(index - 1, sub);
    Assign(s);
  }
  bool StartsWith(std::string_view s) const { return view().starts_with(s); }
  bool EndsWith(std::string_view s) const { return view().ends_with(s); }

 private:
  void Check(std::size_t i) const {
    if (i < 1 || i > N) ThrowRangeError("short string index", static_cast<long>(i), 1, static_cast<long>(N));
  }

  std::uint8_t len_ = 0;
  char data_[N] = {};
};

using Str255 = ShortString<255>;

// Byte-wise comparison on unsigned bytes; a prefix sorts first.
inline std::strong_ordering CompareViews(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
  if (c != 0) return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.size() <=> b.size();
}

// Equality of short texts: the lengths first, then byte by byte in line
// (the texts compared are mostly a few characters, which a call to memcmp
// costs more than it saves).
inline bool EqualBytes(const char* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

template <std::size_t N, std::size_t M>
bool operator==(const ShortString<N>& a, const ShortString<M>& b) {
  return a.Length() == b.Length() && EqualBytes(a.data(), b.data(), a.Length());
}
template <std::size_t N>
bool operator==(const ShortString<N>& a, std::string_view b) {
  return a.Length() == b.size() && EqualBytes(a.data(), b.data(), b.size());
}
// Against a NUL-terminated text without measuring it first: equal when the
// text's bytes match the stored ones and both end together.
template <std::size_t N>
bool operator==(const ShortString<N>& a, const char* b) {
  const std::size_t n = a.Length();
  const char* s = a.data();
  std::size_t i = 0;
  for (; b[i] != '\0'; ++i) {
    if (i == n || b[i] != s[i]) return false;
  }
  return i == n;
}
template <std::size_t N>
bool operator==(const ShortString<N>& a, char b) {
  return a.Length() == 1 && a.data()[0] == b;
}
template <std::size_t N, std::size_t M>
std::strong_ordering operator<=>(const ShortString<N>& a, const ShortString<M>& b) {
  return CompareViews(a.view(), b.view());
}
template <std::size_t N>
std::strong_ordering operator<=>(const ShortString<N>& a, std::string_view b) {
  return CompareViews(a.view(), b);
}
template <std::size_t N>
std::strong_ordering operator<=>(const ShortString<N>& a, const char* b) {
  return CompareViews(a.view(), std::string_view(b));
}

// Concatenation gives a full-capacity string; assigning it to a shorter one cuts.
template <std::size_t N>
Str255 operator+(const ShortString<N>& a, std::string_view b) {
  Str255 r(a.view());
  r.Append(b);
  return r;
}
template <std::size_t N>
Str255 operator+(const ShortString<N>& a, const char* b) {
  return a + std::string_view(b);
}
template <std::size_t N>
Str255 operator+(const ShortString<N>& a, char b) {
  return a + std::string_view(&b, 1);
}
template <std::size_t N, std::size_t M>
Str255 operator+(const ShortString<N>& a, const ShortString<M>& b) {
  return a + b.view();
}
template <std::size_t N>
Str255 operator+(std::string_view a, const ShortString<N>& b) {
  Str255 r(a);
  r.Append(b.view());
  return r;
}
template <std::size_t N>
Str255 operator+(const char* a, const ShortString<N>& b) {
  return std::string_view(a) + b;
}
template <std::size_t N>
Str255 operator+(char a, const ShortString<N>& b) {
  return std::string_view(&a, 1) + b;
}

// Whether text is one of the words of a list. The rules ask this of every
// word with lists of literals, and nearly every listed word differs from
// the text in its length or its first byte: those two are compared first, so
// that most words of a list cost no call of memcmp.
inline bool IsListedText(std::string_view text, std::initializer_list<std::string_view> list) {
  const std::size_t n = text.size();
  if (n == 0) {
    for (std::string_view w : list) {
      if (w.empty()) return true;
    }
    return false;
  }
  const char first = text[0];
  for (std::string_view w : list) {
    if (w.size() == n && w[0] == first && std::memcmp(w.data(), text.data(), n) == 0) return true;
  }
  return false;
}

// Test output: printable bytes as they are, others as \xHH.
template <std::size_t N>
std::ostream& operator<<(std::ostream& os, const ShortString<N>& s) {
  static const char* const kHex = "0123456789ABCDEF";
  os << '"';
  for (char ch : s.view()) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
      os << ch;
    } else {
      os << "\\x" << kHex[c >> 4] << kHex[c & 15];
    }
  }
  return os << '"';
}

}  // namespace zr
