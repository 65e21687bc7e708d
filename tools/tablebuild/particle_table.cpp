/*
 * Compiles the particle source into the fixed-size particle table. Each line from SplitLines must
 * name the next slot in sequence, holding either a particle or "-" for an empty slot. Each text is
 * converted to Windows-1252, checked for length and duplicates, and stored by slot number. The
 * slots are then written as length-prefixed records, followed by a sort index built from the same
 * texts.
 */
#include <algorithm>
#include <map>
#include <numeric>

#include "tools/tablebuild/tables.h"

namespace tablebuild {

Bytes BuildParticleTable(const SourceText& source) {
  std::vector<std::string> texts(kParticleSlots + 1);  // by slot number; empty = empty slot
  std::map<std::string, int> lineOfText;
  int expected = 1;
  int lastLine = 0;
  for (const SourceLine& line : SplitLines(source)) {
    lastLine = line.number;
    // Checked before the line is parsed, so any line after slot 254 is refused, whatever it holds.
    if (expected > kParticleSlots) {
      throw SourceError(source.name, line.number, "the table has only " + std::to_string(kParticleSlots) + " slots");
    }
    // A particle written apart may be two words ("in staat stellen").
    const bool apart = (line.words.size() == 3 || line.words.size() == 4) && line.words.back() == "apart";
    if (line.words.size() != 2 && !apart) {
      throw SourceError(source.name, line.number,
                        "expected \"<slot> <particle>\", \"<slot> <particle> apart\" or \"<slot> -\"");
    }
    const long slot = ParseNumber(source, line.number, line.words[0], 1, kParticleSlots, "a slot");
    if (slot != expected) {
      throw SourceError(source.name, line.number,
                        "expected slot " + std::to_string(expected) + ", found " + std::to_string(slot) +
                            "; slots are listed once each, in order");
    }
    ++expected;
    // An empty slot still used up its number above, so the next line must name the following slot.
    if (line.words[1] == "-") continue;
    // A particle written apart from its verb keeps the blank between them.
    std::string word = line.words[1];
    if (line.words.size() == 4) word += " " + line.words[2];
    // The trailing blank of an apart particle counts toward the 11-byte limit, so "in staat" (8
    // bytes) written apart is stored as 9 bytes.
    const std::string text = ToWindows1252(source, line.number, word) + (apart ? " " : "");
    if (text.size() > static_cast<std::size_t>(kParticleTextLength)) {
      throw SourceError(source.name, line.number,
                        "\"" + word + "\" is longer than " + std::to_string(kParticleTextLength) + " characters");
    }
    // Duplicates are compared after conversion and with the trailing blank, so "op" and "op"
    // written apart are different texts.
    if (const auto it = lineOfText.find(text); it != lineOfText.end()) {
      throw SourceError(source.name, line.number,
                        "\"" + word + "\" is already slot " + std::to_string(it->second) + "; a particle has one slot");
    }
    lineOfText.emplace(text, static_cast<int>(slot));
    texts[slot] = text;
  }
  // An empty source leaves lastLine at 0, so the error then names the file alone.
  if (expected <= kParticleSlots) {
    throw SourceError(source.name, lastLine,
                      "the table ends before slot " + std::to_string(expected) + "; all " +
                          std::to_string(kParticleSlots) + " slots are listed, empty ones as \"-\"");
  }

  Bytes out(kParticleTableSize, 0);
  for (int slot = 1; slot <= kParticleSlots; ++slot) {
    std::uint8_t* p = &out[static_cast<std::size_t>(slot - 1) * kParticleSlotBytes];
    const std::string& text = texts[slot];
    if (text.empty()) {
      // FF FF marks an empty slot, and its other ten bytes stay zero.
      p[0] = 0xFF;
      p[1] = 0xFF;
    } else {
      // A length byte, then the text; any unused bytes of the 12 stay zero.
      p[0] = static_cast<std::uint8_t>(text.size());
      std::copy(text.begin(), text.end(), p + 1);
    }
  }
  // Filled slots by text, then the empty ones by slot number.
  std::vector<int> order(kParticleSlots);
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&texts](int a, int b) {
    // Filled slots sort before empty ones. Between two empty slots the comparator returns false,
    // so stable_sort keeps them in slot number order.
    if (texts[a].empty() || texts[b].empty()) return !texts[a].empty() && texts[b].empty();
    return ByteLess(texts[a], texts[b]);
  });
  for (int position = 0; position < kParticleSlots; ++position) {
    // The index starts right after the slot area, at offset 254 × 12 = 3048. Each of its bytes
    // holds a slot number from 1 to 254, which fits in a byte.
    out[kParticleSlots * kParticleSlotBytes + position] = static_cast<std::uint8_t>(order[position]);
  }
  return out;
}

}  // namespace tablebuild
