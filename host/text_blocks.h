// Text in blocks: engine-host translates text one block at a time, the same
// blocks on both routes (through the engine server, or with the core in its
// own process), so that memory stays bounded whatever the input's size and
// both routes give the same output.
//
// The core translates each block as a text of its own, and the start of a
// text differs from the middle of one in a single way that shows: its first
// word takes a capital. So a block ends, where it can, at a blank line after
// a paragraph ending in ".", "!" or "?", before one that starts at the margin
// with a capital, where the whole text would give the same. Failing that, at
// a blank line, a line end, a blank, or at the size limit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace host {

// The largest block, in UTF-16 units, and the smallest a block is cut to
// when it can end at a better place.
inline constexpr std::size_t kBlockUnits = 1 << 16;
inline constexpr std::size_t kBlockSearchFrom = 1 << 14;

// The length of the first block of text (UTF-16 with CR LF line ends, more
// of it may follow unless atEnd). All of it when it is short enough and
// atEnd; never 0 for a text that is not empty; never cuts a CR LF or a
// surrogate pair.
std::size_t BlockLength(std::u16string_view text, bool atEnd, std::size_t limit = kBlockUnits);

// The text as engine-host hands it to the core, on both routes alike. The
// engines read a no-break space as a blank and an ellipsis as three full
// stops; to keep them, a no-break space goes as a figure space (U+2007),
// which the core also reads as a no-break space and writes back, and an
// ellipsis as U+0085, the core's own ellipsis character. RestoreText, which
// Utf8BlockWriter applies to the translation, turns them back (a figure
// space or a U+0085 the text itself held comes back as a no-break space or
// an ellipsis).
std::u16string NormalizeText(std::u16string_view text);
std::u16string RestoreText(std::u16string_view text);

// Reads a UTF-16LE file (its byte-order mark skipped) block by block.
class BlockReader {
 public:
  BlockReader() = default;
  ~BlockReader();
  BlockReader(const BlockReader&) = delete;
  BlockReader& operator=(const BlockReader&) = delete;

  bool Open(const std::string& path, std::string& error);
  // The next block; false at the end of the text, or on an error (error is
  // then not empty).
  bool Next(std::u16string& block, std::string& error);
  // Units handed out in blocks so far, and in the whole file.
  std::int64_t Consumed() const { return consumed_; }
  std::int64_t Total() const { return total_; }

 private:
  bool Fill(std::string& error);

  std::FILE* file_ = nullptr;
  std::string path_;
  std::unique_ptr<char[]> bytes_;
  std::u16string buffer_;
  bool ended_ = false;
  bool first_ = true;
  std::int64_t consumed_ = 0;
  std::int64_t total_ = 0;
};

// Writes the translated blocks (UTF-16, CR LF) to a file as UTF-8 with LF
// line ends, through RestoreText.
class Utf8BlockWriter {
 public:
  Utf8BlockWriter() = default;
  ~Utf8BlockWriter();
  Utf8BlockWriter(const Utf8BlockWriter&) = delete;
  Utf8BlockWriter& operator=(const Utf8BlockWriter&) = delete;

  bool Open(const std::string& path, std::string& error);
  bool Write(std::u16string_view text, std::string& error);
  // Writes what is held back and closes the file; a write error the system
  // reports late shows here.
  bool Close(std::string& error);

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  std::u16string carried_;  // a CR or a high surrogate at the end of a block
};

}  // namespace host
