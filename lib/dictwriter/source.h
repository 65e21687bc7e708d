// The readable source of a dictionary (format in tools/dictbuild/README.md):
// its model and its parser. Texts are held as Windows-1252 bytes, the
// encoding the dictionary files store; the source itself is UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dictbuild {

// EH: English keys, Dutch translations (files *EH.dic); HE: the reverse.
enum class Direction { EH = 0, HE = 1 };

std::optional<Direction> ParseDirection(std::string_view name);
std::string_view DirectionName(Direction d);

struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
  bool warning = false;

  // "file:line: message", with "warning: " before the message of a warning.
  std::string Format() const;
};

// The code area of one entry: code bytes 0..5 (grammar character, particle
// number, four feature characters) and the two entry codes, each empty or
// exactly two bytes.
struct Codes {
  std::array<std::uint8_t, 6> bytes{};
  std::string code1;
  std::string code2;
};

struct Entry {
  std::string text;
  Codes codes;
};

// One packed article: three header codes and 1 to 8 entries.
struct Article {
  std::array<std::uint8_t, 3> headers{};
  std::vector<Entry> entries;
  int line = 0;
};

// An expression that begins with the key: its further words and their
// translations.
struct Expression {
  Article words;
  std::vector<Article> translations;
};

// One dictionary reading of the key: the head entry's codes, the key's own
// translations (entry group 0) and its expressions (the further groups).
struct Reading {
  Codes head;
  std::vector<Article> translations;
  std::vector<Expression> expressions;
  int line = 0;
};

struct KeyRecord {
  std::string key;
  std::vector<Reading> readings;
  int line = 0;
};

struct Source {
  std::string file;
  std::optional<Direction> direction;
  int direction_line = 0;
  std::vector<KeyRecord> keys;
};

// Limits the files impose.
inline constexpr std::size_t kMaxTextBytes = 29;
inline constexpr std::size_t kMaxKeyBytes = 40;
inline constexpr std::size_t kMaxArticleEntries = 8;
inline constexpr std::size_t kMaxCount = 255;  // counts stored in one byte

// Parses the source text; every line that cannot be read adds an error and
// parsing goes on with the next line, so one run reports them all.
Source ParseSource(std::string_view text, const std::string& file, std::vector<Diagnostic>& diagnostics);

// A Windows-1252 text as UTF-8, for messages.
std::string ToUtf8(std::string_view cp1252);

}  // namespace dictbuild
