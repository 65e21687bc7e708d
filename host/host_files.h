// The files engine-host reads and writes: checked before the translation
// starts, converted piece by piece, every write checked through the final
// close, and scratch files removed whatever happens.
#pragma once

#include <string>
#include <vector>

namespace host {

// Scratch files of one run, removed when the run ends (a delivered file has
// been renamed away by then).
class ScratchFiles {
 public:
  ScratchFiles() = default;
  ~ScratchFiles();
  ScratchFiles(const ScratchFiles&) = delete;
  ScratchFiles& operator=(const ScratchFiles&) = delete;

  // A new empty file in the temporary folder; empty on failure (error says why).
  std::string Create(const std::string& tag, std::string& error);
  // A new empty file in the folder of path, so that it can be renamed to it.
  std::string CreateBeside(const std::string& path, std::string& error);

 private:
  std::string CreateIn(const std::string& folder, const std::string& tag, std::string& error);
  std::vector<std::string> files_;
};

// The input names a readable regular file (not a folder).
bool CheckReadable(const std::string& path, std::string& error);
// Whether a NUL or a 0x1A byte (which end a text for the core and the engine)
// stands in the file only after all of its other bytes. False with an error
// when the file cannot be read.
bool EndsOnlyAtItsEnd(const std::string& path, std::string& error);
// The output can be created: its folder exists and it is no folder itself.
bool CheckWritable(const std::string& path, std::string& error);

// Copies everything readable from fd (named what for messages) into path.
bool CopyToFile(int fd, const std::string& what, const std::string& path, std::string& error);

// UTF-8 text (an optional byte-order mark, LF or CR LF line ends) to UTF-16LE
// with a byte-order mark and CR LF line ends; an input that is no UTF-8 is
// an error naming the byte.
bool Utf8FileToUtf16(const std::string& from, const std::string& to, std::string& error);

// The finished file becomes the output: "-" copies it to standard output,
// anything else replaces the output once the file is safely on disk.
bool Deliver(const std::string& file, const std::string& output, std::string& error);

}  // namespace host
