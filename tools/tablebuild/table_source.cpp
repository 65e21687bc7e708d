/*
 * Provides the helpers every table builder relies on: reading a source whole, cutting it into
 * numbered word lists, converting words to Windows-1252, parsing bounded numbers, comparing bytes
 * and writing the output through a temporary file. Every refusal is a SourceError whose message
 * starts with the file and line, and main prints that message unchanged.
 */
#include "tools/tablebuild/table_source.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "lib/textcodec/utf8.h"
#include "lib/textcodec/windows1252.h"

namespace tablebuild {

namespace {

// A line of 0 gives the file name alone, which is used for failures not tied to one line, such as
// an unreadable file.
std::string Where(const std::string& file, int line) { return line > 0 ? file + ":" + std::to_string(line) : file; }

std::string CodePoint(std::uint32_t cp) {
  char text[16];
  // At least four hex digits, for example U+0009 for a tab.
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
  return text;
}

}  // namespace

SourceError::SourceError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(Where(file, line) + ": " + reason) {}

SourceText ReadSourceFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError(path, 0, std::string("cannot read the source: ") + std::strerror(errno));
  SourceText source{path, std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())};
  // bad() separates a real read failure from the end-of-file state that reading to the end always
  // sets.
  if (in.bad()) throw SourceError(path, 0, "cannot read the source");
  return source;
}

std::vector<SourceLine> SplitLines(const SourceText& source) {
  std::vector<SourceLine> lines;
  std::istringstream in(source.content);
  std::string text;
  int number = 0;
  // Blank and comment-only lines are still counted, so each number is the line's true position in
  // the file. A trailing '\r' from CRLF files is dropped as whitespace when the words are split.
  while (std::getline(in, text)) {
    ++number;
    // Everything from the first '#' on is dropped, so a word can never contain '#'.
    if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    SourceLine line{number, {}};
    std::istringstream words(text);
    std::string word;
    while (words >> word) line.words.push_back(word);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::string ToWindows1252(const SourceText& source, int line, std::string_view word) {
  std::string out;
  out.reserve(word.size());
  std::size_t i = 0;
  while (i < word.size()) {
    const auto cp = textcodec::DecodeUtf8(word, i);
    if (!cp) throw SourceError(source.name, line, "the text is not valid UTF-8");
    if (*cp < 0x20 || *cp == 0x7F) {
      throw SourceError(source.name, line, "control character " + CodePoint(*cp) + " in \"" + std::string(word) + "\"");
    }
    const auto byte = textcodec::CodePointToCp1252(*cp);
    if (!byte) {
      throw SourceError(source.name, line,
                        "character " + CodePoint(*cp) + " in \"" + std::string(word) + "\" has no Windows-1252 form");
    }
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

long ParseNumber(const SourceText& source, int line, std::string_view word, long low, long high, const char* what) {
  long value = 0;
  // A limit of nine digits keeps the value below 10^9, so it cannot overflow even a 32-bit long.
  // Leading zeros are accepted: "007" gives 7.
  bool digits = !word.empty() && word.size() <= 9;
  for (char c : word) {
    if (c < '0' || c > '9') {
      digits = false;
      break;
    }
    value = value * 10 + (c - '0');
  }
  if (!digits || value < low || value > high) {
    throw SourceError(source.name, line,
                      std::string(what) + " must be a number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", not \"" + std::string(word) + "\"");
  }
  return value;
}

bool ByteLess(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  // memcmp is skipped when either text is empty.
  const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  // With an equal prefix the shorter text comes first, so "op" sorts before "opp".
  return c != 0 ? c < 0 : a.size() < b.size();
}

void WriteFileAtomically(const std::string& path, const Bytes& bytes) {
  // The temporary file sits beside the target, so the rename stays within one directory.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // After close, the stream state reflects any failure to open, write or flush, and all three
    // lead to the same error.
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      throw std::runtime_error("cannot write " + path);
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    // errno is read before std::remove, which may change it.
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    throw std::runtime_error("cannot write " + path + ": " + reason);
  }
}

}  // namespace tablebuild
