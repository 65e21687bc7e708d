// Dictionary files served from memory: a read-only view of a whole file,
// mapped when the dictionary is opened, so that a lookup reads its index
// pages and records without a system call. Pages come from the file when
// they are first touched: opening costs the same whatever the file's size,
// and a context holds in memory only the pages its text has needed, shared
// with every other process that reads the same file.
//
// A view shows the file it was made of. The dictionary editor replaces a
// dictionary by writing new files beside it and renaming them over the old
// ones, so a context that has the old files open keeps reading them whole,
// never a file half rewritten. The core itself only ever adds records at a
// data file's end; those lie past the view and are read from the file.
#pragma once

#include <cstdint>
#include <span>

#include "core/text/streams.h"

namespace zr {

class MappedView {
 public:
  MappedView() = default;
  ~MappedView() { Reset(); }
  MappedView(MappedView&& other) noexcept;
  MappedView& operator=(MappedView&& other) noexcept;
  MappedView(const MappedView&) = delete;
  MappedView& operator=(const MappedView&) = delete;

  // Maps the open file's present size; false (and no view) when the file is
  // empty, larger than 2 GiB or cannot be mapped.
  bool Map(TFileStream& file);
  void Reset();

  std::span<const std::uint8_t> Bytes() const { return {data_, size_}; }
  bool Empty() const { return data_ == nullptr; }

 private:
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

// A stream that reads a view and owns it; it cannot be written.
class TViewStream final : public TStream {
 public:
  explicit TViewStream(MappedView view) : view_(std::move(view)) {}

  std::int32_t GetPos() override { return position_; }
  std::int32_t GetSize() override { return static_cast<std::int32_t>(view_.Bytes().size()); }
  // As a memory stream: a read that would pass the end reads nothing and
  // sets StreamReadError.
  void Read(void* buffer, std::int32_t count) override;
  void Seek(std::int32_t position) override { position_ = position; }
  void Truncate() override { Status = StreamWriteError; }
  void Write(const void*, std::int32_t) override { Status = StreamWriteError; }

  std::span<const std::uint8_t> Bytes() const { return view_.Bytes(); }

 private:
  MappedView view_;
  std::int32_t position_ = 0;
};

}  // namespace zr
