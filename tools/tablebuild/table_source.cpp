#include "tools/tablebuild/table_source.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tablebuild {

namespace {

std::string Where(const std::string& file, int line) {
  return line > 0 ? file + ":" + std::to_string(line) : file;
}

// Windows-1252 bytes 0x80..0x9F by the code point they stand for.
int Cp1252Byte(std::uint32_t cp) {
  static const std::uint16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] != 0 && kHigh[i] == cp) return 0x80 + i;
  }
  return -1;
}

std::string CodePoint(std::uint32_t cp) {
  char text[16];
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
  if (in.bad()) throw SourceError(path, 0, "cannot read the source");
  return source;
}

std::vector<SourceLine> SplitLines(const SourceText& source) {
  std::vector<SourceLine> lines;
  std::istringstream in(source.content);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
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
  for (std::size_t i = 0; i < word.size();) {
    const auto lead = static_cast<unsigned char>(word[i]);
    std::uint32_t cp = 0;
    std::size_t extra = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      cp = lead & 0x1F;
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      cp = lead & 0x0F;
      extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      cp = lead & 0x07;
      extra = 3;
    } else {
      throw SourceError(source.name, line, "the text is not valid UTF-8");
    }
    if (i + extra >= word.size() && extra > 0) throw SourceError(source.name, line, "the text is not valid UTF-8");
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(word[i + k]);
      if ((next & 0xC0) != 0x80) throw SourceError(source.name, line, "the text is not valid UTF-8");
      cp = (cp << 6) | (next & 0x3F);
    }
    static const std::uint32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      throw SourceError(source.name, line, "the text is not valid UTF-8");
    }
    if (cp < 0x20 || cp == 0x7F) {
      throw SourceError(source.name, line, "control character " + CodePoint(cp) + " in \"" + std::string(word) + "\"");
    }
    const int byte = Cp1252Byte(cp);
    if (byte < 0) {
      throw SourceError(source.name, line,
                        "character " + CodePoint(cp) + " in \"" + std::string(word) + "\" has no Windows-1252 form");
    }
    out.push_back(static_cast<char>(byte));
    i += extra + 1;
  }
  return out;
}

long ParseNumber(const SourceText& source, int line, std::string_view word, long low, long high, const char* what) {
  long value = 0;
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
  const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  return c != 0 ? c < 0 : a.size() < b.size();
}

void WriteFileAtomically(const std::string& path, const Bytes& bytes) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      throw std::runtime_error("cannot write " + path);
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    throw std::runtime_error("cannot write " + path + ": " + reason);
  }
}

}  // namespace tablebuild
