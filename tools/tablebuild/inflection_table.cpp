/*
 * Builds the inflection table from a text source with an [endings] section followed by a [records]
 * section. Endings are numbered from 1 in order and looked up by their converted text. Each record
 * names up to five endings by that text and stores their numbers. Every problem throws SourceError
 * at once, so only the first one is reported. The output is a two-byte area size, the full set of
 * records, and then every ending padded to a fixed width.
 */
#include <array>
#include <map>

#include "tools/tablebuild/tables.h"

namespace tablebuild {

namespace {

struct Record {
  // count is the number of characters the record replaces; a record filled in by "unused" keeps
  // count 0.
  std::uint8_t count = 0;
  // Ending numbers for the five forms; 0 means no form, which is written "-" in the source.
  std::array<std::uint8_t, 5> endings{};
};

// The section stays None until the first heading, and a data line there is an error.
enum class Section { None, Endings, Records };

}  // namespace

Bytes BuildInflectionTable(const SourceText& source) {
  std::vector<std::string> endings;         // ending i + 1
  std::map<std::string, int> endingByText;  // text -> number
  std::map<std::string, int> endingLine;    // text -> line that defines it
  std::vector<Record> records;              // record i + 1
  Section section = Section::None;
  bool sawEndings = false;
  bool sawRecords = false;
  int lastLine = 0;

  // The source must list exactly kInflectionEndings endings; this check runs when [records]
  // begins, or at the end if it never does.
  auto finishEndings = [&](int line) {
    if (static_cast<int>(endings.size()) != kInflectionEndings) {
      throw SourceError(source.name, line,
                        "the table holds " + std::to_string(kInflectionEndings) + " endings, the source lists " +
                            std::to_string(endings.size()));
    }
  };

  for (const SourceLine& line : SplitLines(source)) {
    lastLine = line.number;
    const std::vector<std::string>& w = line.words;
    // [endings] may appear only once and first, and [records] only once and after it.
    if (w[0] == "[endings]" || w[0] == "[records]") {
      if (w.size() != 1) throw SourceError(source.name, line.number, "a section heading stands alone on its line");
      if (w[0] == "[endings]") {
        if (sawEndings || sawRecords) {
          throw SourceError(source.name, line.number, "[endings] comes once, before [records]");
        }
        sawEndings = true;
        section = Section::Endings;
      } else {
        if (!sawEndings) throw SourceError(source.name, line.number, "[records] needs the [endings] before it");
        if (sawRecords) throw SourceError(source.name, line.number, "[records] comes once");
        finishEndings(line.number);
        sawRecords = true;
        section = Section::Records;
      }
      continue;
    }

    if (section == Section::None) {
      throw SourceError(source.name, line.number, "expected the section heading [endings]");
    }

    if (section == Section::Endings) {
      if (w.size() != 2) throw SourceError(source.name, line.number, "expected \"<number> <ending>\"");
      // Endings must be numbered 1, 2, 3 and so on with no gaps or repeats, so each number must
      // equal the next position.
      const long number = ParseNumber(source, line.number, w[0], 1, kInflectionEndings, "an ending number");
      if (number != static_cast<long>(endings.size()) + 1) {
        throw SourceError(source.name, line.number,
                          "expected ending " + std::to_string(endings.size() + 1) + ", found " +
                              std::to_string(number) + "; endings are numbered in order");
      }
      if (w[1] == "-") throw SourceError(source.name, line.number, "\"-\" means no ending and cannot be one");
      // The text is converted before the length and duplicate tests, so both apply to the bytes
      // the table stores.
      const std::string text = ToWindows1252(source, line.number, w[1]);
      if (text.size() > static_cast<std::size_t>(kInflectionEndingLength)) {
        throw SourceError(source.name, line.number,
                          "ending \"" + w[1] + "\" is longer than " + std::to_string(kInflectionEndingLength) +
                              " characters");
      }
      if (endingByText.count(text)) {
        throw SourceError(source.name, line.number,
                          "ending \"" + w[1] + "\" is already number " + std::to_string(endingByText[text]) +
                              "; records name endings by their text, so each is listed once");
      }
      endings.push_back(text);
      // The stored number is the ending's position counted from 1, which is what the record bytes
      // refer to.
      endingByText.emplace(text, static_cast<int>(endings.size()));
      continue;
    }

    // Records.
    const int next = static_cast<int>(records.size()) + 1;
    // A line "5 unused" or "5..8 unused" fills the records up to the last number with zero
    // records.
    if (w.size() == 2 && w[1] == "unused") {
      long first = 0;
      long last = 0;
      if (const auto dots = w[0].find(".."); dots != std::string::npos) {
        first = ParseNumber(source, line.number, std::string_view(w[0]).substr(0, dots), 1, kInflectionRecords,
                            "a record number");
        last = ParseNumber(source, line.number, std::string_view(w[0]).substr(dots + 2), 1, kInflectionRecords,
                           "a record number");
        if (last < first) throw SourceError(source.name, line.number, "the range " + w[0] + " runs backwards");
      } else {
        first = last = ParseNumber(source, line.number, w[0], 1, kInflectionRecords, "a record number");
      }
      if (first != next) {
        throw SourceError(source.name, line.number,
                          "expected record " + std::to_string(next) + ", found " + std::to_string(first) +
                              "; records are listed once each, in order");
      }
      // Growing the vector adds default records: with 4 records listed, "5..8 unused" makes
      // records 5 to 8 all zero.
      records.resize(static_cast<std::size_t>(last));
      continue;
    }
    if (w.size() != 7) {
      throw SourceError(source.name, line.number,
                        "expected \"<record> <n> <form 1> <form 2> <form 3> <form 4> <form 5>\" or \"<record> "
                        "unused\"");
    }
    const long number = ParseNumber(source, line.number, w[0], 1, kInflectionRecords, "a record number");
    if (number != next) {
      throw SourceError(source.name, line.number,
                        "expected record " + std::to_string(next) + ", found " + std::to_string(number) +
                            "; records are listed once each, in order");
    }
    Record record;
    // ParseNumber keeps the count within 1 to kMaxReplacedCount before the cast to one byte.
    record.count = static_cast<std::uint8_t>(
        ParseNumber(source, line.number, w[1], 1, kMaxReplacedCount, "the number of replaced characters"));
    for (int k = 0; k < 5; ++k) {
      const std::string& word = w[2 + k];
      // "-" leaves the slot at 0.
      if (word == "-") continue;
      const std::string text = ToWindows1252(source, line.number, word);
      const auto it = endingByText.find(text);
      if (it == endingByText.end()) {
        throw SourceError(source.name, line.number,
                          "form " + std::to_string(k + 1) + " names \"" + word + "\", which is not an ending");
      }
      // Stores the ending's number, which runs from 1 to kInflectionEndings and is cast to one
      // byte.
      record.endings[k] = static_cast<std::uint8_t>(it->second);
    }
    records.push_back(record);
  }

  if (!sawEndings) throw SourceError(source.name, lastLine, "the source has no [endings] section");
  if (!sawRecords) {
    // The ending count is checked first, so a source whose [endings] is short and which has no
    // [records] reports the count.
    finishEndings(lastLine);
    throw SourceError(source.name, lastLine, "the source has no [records] section");
  }
  // The records must fill the table exactly; the number checks above make them count up from 1
  // with no gaps.
  if (static_cast<int>(records.size()) != kInflectionRecords) {
    throw SourceError(source.name, lastLine,
                      "the records end at " + std::to_string(records.size()) + "; all " +
                          std::to_string(kInflectionRecords) + " are listed, unused ones as \"unused\"");
  }

  Bytes out;
  out.reserve(kInflectionTableSize);
  // The first two bytes hold the size of the record area, low byte first.
  const int area = kInflectionRecords * kInflectionRecordBytes;
  out.push_back(static_cast<std::uint8_t>(area & 0xFF));
  out.push_back(static_cast<std::uint8_t>(area >> 8));
  for (const Record& r : records) {
    // Each record writes its count followed by its five ending numbers, six bytes, in record
    // order.
    out.push_back(r.count);
    out.insert(out.end(), r.endings.begin(), r.endings.end());
  }
  for (const std::string& e : endings) {
    out.push_back(static_cast<std::uint8_t>(e.size()));
    out.insert(out.end(), e.begin(), e.end());
    // Pads each ending with zero bytes up to kInflectionEndingLength, so "en" becomes the length
    // byte 2, the two letters and then zeros; every ending slot has the same width.
    out.insert(out.end(), kInflectionEndingLength - e.size(), 0);
  }
  return out;
}

}  // namespace tablebuild
