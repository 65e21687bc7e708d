// The reading-against-codes test (ReadingsCoverCodes) with its codes as
// numbers. A grammar code of up to two characters is one number (its length
// and its bytes), so the walk over a word's readings compares numbers, not
// texts; CodeKey is constexpr, so a caller in line with literal codes has
// them turned into numbers when it is compiled (the Dutch pre-pass asks this
// half a million times for the aptitude manual, nearly always answered "no"
// at the first or second reading, so the set-up is most of its cost).
#pragma once

#include <cstdint>
#include <string_view>

namespace zr {

// A code asked for that is longer than a stored code can be matches none.
inline constexpr std::uint32_t kNoStoredCode = 0xFFFFFFFFu;

constexpr std::uint32_t CodeKey(std::string_view s) {
  switch (s.size()) {
    case 0: return 0;
    case 1: return 1u | static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[0])) << 8;
    case 2:
      return 2u | static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[0])) << 8 |
             static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[1])) << 16;
    default: return kNoStoredCode;
  }
}

// ReadingsCoverCodes with the codes given as CodeKey numbers (keyC is
// CodeKey of the empty code when there is no third one).
bool ReadingsCoverCodeKeys(int mode, std::int16_t a, std::int16_t k, std::uint32_t keyA, std::uint32_t keyB,
                           std::uint32_t keyC);

// HasPartOfClass with its code given as a CodeKey number (the English rules
// ask it with literal codes, turned into numbers when the rule is compiled).
bool HasPartOfClassKey(std::int16_t a, std::uint32_t key);

}  // namespace zr
