// Reading the table sources under data/tables: plain text, one item per line,
// "#" starting a comment, written in UTF-8 and stored by the tables in the
// core's single-byte Windows-1252. A bad source is refused with an error that
// names the file and the line, and outputs are written whole or not at all.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tablebuild {

using Bytes = std::vector<std::uint8_t>;

// "file:line: reason"; line 0 names the file alone.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& reason);
};

// A source held in memory, as read from a file or written by a test.
struct SourceText {
  std::string name;
  std::string content;
};

SourceText ReadSourceFile(const std::string& path);

// One non-empty line with its comment removed, cut into blank-separated words.
struct SourceLine {
  int number = 0;
  std::vector<std::string> words;
};

// The lines that hold anything besides blanks and a comment, in order.
std::vector<SourceLine> SplitLines(const SourceText& source);

// The word in Windows-1252. Refuses malformed UTF-8, control characters and
// characters the code page cannot hold.
std::string ToWindows1252(const SourceText& source, int line, std::string_view word);

// A decimal number in [low, high], or a refusal naming what was expected.
long ParseNumber(const SourceText& source, int line, std::string_view word, long low, long high, const char* what);

// Unsigned byte order, a prefix before the longer texts it begins.
bool ByteLess(std::string_view a, std::string_view b);

// Writes the bytes to a temporary file beside the path and renames it over
// the path, so that a reader never sees a half-written file. Throws
// std::runtime_error when the file cannot be written.
void WriteFileAtomically(const std::string& path, const Bytes& bytes);

}  // namespace tablebuild
