/*
 * Maps a whole open file read-only into memory and reads it as a stream. MappedView owns the
 * mapping and unmaps it on Reset, on a move into it and when destroyed. TViewStream reads from
 * that view at its own 32-bit position.
 */
#include "core/dictionary/mapped_view.h"

#include <cstring>
#include <utility>

#include "platform/files.h"

namespace zr {

MappedView::MappedView(MappedView&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedView& MappedView::operator=(MappedView&& other) noexcept {
  if (this != &other) {
    // Unmaps this object's own view first, so that taking the other's view does not leak it.
    Reset();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

bool MappedView::Map(TFileStream& file) {
  // A failed Map leaves no view behind.
  Reset();
  std::int64_t size = 0;
  if (file.Handle() == nullptr || !platform::GetFileSizeEx(file.Handle(), &size)) return false;
  // Offsets into a view are 32-bit stream positions.
  if (size <= 0 || size > INT32_MAX) return false;
  const void* view = platform::MapViewOfFile(file.Handle(), static_cast<std::size_t>(size));
  if (view == nullptr) return false;
  data_ = static_cast<const std::uint8_t*>(view);
  size_ = static_cast<std::size_t>(size);
  return true;
}

void MappedView::Reset() {
  if (data_ != nullptr) platform::UnmapViewOfFile(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

void TViewStream::Read(void* buffer, std::int32_t count) {
  const std::span<const std::uint8_t> bytes = view_.Bytes();
  // Subtracting instead of adding avoids overflow: with size 10 and position 8, a count of 3 fails
  // because 3 > 2.
  if (count < 0 || position_ < 0 || static_cast<std::size_t>(position_) > bytes.size() ||
      static_cast<std::size_t>(count) > bytes.size() - static_cast<std::size_t>(position_)) {
    Status = StreamReadError;
    return;
  }
  if (count > 0) std::memcpy(buffer, bytes.data() + position_, static_cast<std::size_t>(count));
  position_ += count;
}

}  // namespace zr
