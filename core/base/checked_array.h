// CheckedArray<T, Lo, Hi>: a fixed array indexed Lo..Hi (the tables of the
// core are numbered from 1), whose accessor raises RangeError for an index
// outside that range instead of reading or writing past the storage.
#pragma once

#include <array>
#include <cstddef>

#include "core/base/range_error.h"

namespace zr {

template <typename T, long Lo, long Hi>
class CheckedArray {
  static_assert(Hi >= Lo, "an array holds at least one element");

 public:
  static constexpr long kLow = Lo;
  static constexpr long kHigh = Hi;
  static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

  T& operator[](long i) { return items_[Offset(i)]; }
  const T& operator[](long i) const { return items_[Offset(i)]; }

  static constexpr bool InRange(long i) { return i >= Lo && i <= Hi; }
  static constexpr std::size_t size() { return kSize; }

  T* begin() { return items_.data(); }
  T* end() { return items_.data() + kSize; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + kSize; }
  void Fill(const T& value) { items_.fill(value); }

 private:
  static std::size_t Offset(long i) {
    if (i < Lo || i > Hi) ThrowRangeError("array index", i, Lo, Hi);
    return static_cast<std::size_t>(i - Lo);
  }

  std::array<T, kSize> items_{};
};

}  // namespace zr
