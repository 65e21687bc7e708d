/*
 * Implements the detection and conversion declared beside it: a byte-range state machine built
 * from constant tables, two stateful convertors to Shift-JIS, and the streaming mapper that joins
 * them. Bytes put into CharsetMapper2SJIS go raw into its buffer and through
 * EncodingDetector::Feed until a transition decides. ConvertorHolder::Choose then picks a
 * convertor, or none for Shift-JIS. The part of the buffer not yet taken is converted from its
 * start, and later input is converted as it arrives. Get drains the buffer from the front, limited
 * by Available. EucJpToWString runs that whole cycle on one block.
 */
#include "server/support/japanese_charsets.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>

#include "server/support/text_conversion.h"

namespace zr {

namespace {

constexpr std::uint8_t kEsc = 0x1B;

// Declared ahead so that Go and the tables below can take the address of a state before the array
// itself is defined.
extern const DetectionState kStates[7];

constexpr std::int32_t kGo = DetectionTransition::GoTo;
constexpr std::int32_t kDecide = DetectionTransition::Decide;

// Go's third argument is a state index and Decide's is a result, so Go(0xA1, 0xDF, 4) enters
// kAfterKana while Decide(0x81, 0x8D, 4) decides Shift-JIS.
constexpr DetectionTransition Go(std::uint8_t low, std::uint8_t high, int state) {
  return {low, high, kGo, JapaneseUndecided, &kStates[state]};
}
constexpr DetectionTransition Decide(std::uint8_t low, std::uint8_t high, std::int32_t result) {
  return {low, high, kDecide, result, nullptr};
}

// Lead bytes 81-9F (but 8E) and E0-EF followed by 40-7E or 80-A0 can only be
// Shift-JIS; bytes F0-FE, and FD-FE after a lead, can only be EUC-JP. A byte
// A1-DF is a Shift-JIS half-width katakana or an EUC-JP lead, so it decides
// only with the byte after it.
constexpr DetectionTransition kStart[] = {
    Go(0x1B, 0x1B, 1), Decide(0x81, 0x8D, 4), Decide(0x8F, 0x9F, 4), Go(0x8E, 0x8E, 3),
    Go(0xA1, 0xDF, 4), Decide(0xF0, 0xFE, 3), Go(0xE0, 0xEF, 5),     Go(0x00, 0xFF, 0),
};
// A byte other than "$" or "K" returns to the start and is not examined again there, so in ESC ESC
// "$" the second ESC does not re-enter this state.
constexpr DetectionTransition kAfterEsc[] = {
    Go(0x24, 0x24, 2),
    Decide(0x4B, 0x4B, JapaneseJisEscapeK),
    Go(0x00, 0xFF, 0),
};
constexpr DetectionTransition kAfterEscDollar[] = {
    Decide(0x42, 0x42, JapaneseJisEscapeDollarB),
    Decide(0x40, 0x40, JapaneseJisEscapeDollarAt),
    Go(0x00, 0xFF, 0),
};
// A1-DF after 8E could also be an EUC-JP half-width katakana, so it returns to the start
// undecided, as do 00-3F, 7F and FD-FF.
constexpr DetectionTransition kAfter8E[] = {
    Decide(0x40, 0x7E, JapaneseShiftJis),
    Decide(0x80, 0xA0, JapaneseShiftJis),
    Decide(0xE0, 0xFC, JapaneseShiftJis),
    Go(0x00, 0xFF, 0),
};
// Ranges are tried in order, so 00-9F decides before the catch-all; another A1-DF or an E0-EF
// reads both ways and returns to the start; only A0 and FF reach kUndecidedPair.
constexpr DetectionTransition kAfterKana[] = {
    Decide(0x00, 0x9F, JapaneseShiftJis),
    Decide(0xF0, 0xFE, JapaneseEucJp),
    Go(0xA1, 0xDF, 0),
    Go(0xE0, 0xEF, 0),
    Go(0x00, 0xFF, 6),
};
constexpr DetectionTransition kAfterE0[] = {
    Decide(0x40, 0x7E, JapaneseShiftJis),
    Decide(0x80, 0xA0, JapaneseShiftJis),
    Decide(0xFD, 0xFE, JapaneseEucJp),
    Go(0x00, 0xFF, 0),
};
// Entered only from kAfterKana; every byte it does not decide keeps it here, except 00-3F, which
// returns to the start.
constexpr DetectionTransition kUndecidedPair[] = {
    Go(0x00, 0x3F, 0),
    Decide(0x81, 0x8D, JapaneseShiftJis),
    Decide(0x8F, 0x9F, JapaneseShiftJis),
    Decide(0xFD, 0xFE, JapaneseEucJp),
    Go(0x00, 0xFF, 6),
};

constexpr DetectionState kStates[7] = {
    {kStart}, {kAfterEsc}, {kAfterEscDollar}, {kAfter8E}, {kAfterKana}, {kAfterE0}, {kUndecidedPair},
};

// A chunk is converted in slices small enough that twice a slice, the most
// a convertor writes for it, fits its signed 32-bit result.
constexpr std::size_t kSlice = std::size_t{1} << 28;

// The convertor keeps its state from slice to slice, so a character split at a slice boundary is
// still joined; area is sized by the convertors' bound of two output bytes per input byte.
void ConvertSlices(RealCodeTypeConvertor& convertor, const char* input, std::size_t count, std::string& out) {
  std::string area;
  while (count > 0) {
    const std::size_t slice = std::min(count, kSlice);
    area.resize(2 * slice);
    const std::int32_t written = convertor.Convert(area.data(), input, static_cast<std::uint32_t>(slice));
    out.append(area.data(), static_cast<std::size_t>(written));
    input += slice;
    count -= slice;
  }
}

}  // namespace

// --- Detection ---------------------------------------------------------------

bool NeedsConversion(std::int32_t result) {
  return result == JapaneseJisEscapeK || result == JapaneseEucJp || result == JapaneseJisEscapeDollarB ||
         result == JapaneseJisEscapeDollarAt;
}

// Linear search in table order, so an earlier, narrower range wins over the catch-all 00-FF that
// ends every table.
const DetectionTransition* DetectionState::Step(std::uint8_t byte) const {
  for (const DetectionTransition& transition : transitions) {
    if (transition.low <= byte && byte <= transition.high) return &transition;
  }
  return nullptr;
}

std::span<const DetectionState> DetectionStates() { return kStates; }

// A Decide transition ends detection for good; a GoTo only moves on, and the byte is not fed again
// to the new state.
void EncodingDetector::Feed(std::uint8_t byte) {
  if (done) return;
  const DetectionTransition* transition = state->Step(byte);
  if (transition == nullptr) return;
  if (transition->kind == DetectionTransition::Decide) {
    result = transition->result;
    done = true;
  } else if (transition->next != nullptr) {
    state = transition->next;
  }
}

// Example: ESC "$" "B" passes states 1 and 2 and decides JapaneseJisEscapeDollarB on the third
// byte, giving 51932; every decision other than Shift-JIS gives 51932.
std::int32_t GuessJapaneseCodePage(const char* bytes, std::uint32_t count) {
  if (bytes == nullptr) return -1;
  EncodingDetector detector;
  for (std::uint32_t i = 0; i < count; ++i) {
    detector.Feed(static_cast<std::uint8_t>(bytes[i]));
    if (detector.result != JapaneseUndecided) return detector.result == JapaneseShiftJis ? 932 : 51932;
  }
  return -1;
}

// For "ab" followed by ESC the result is 2; a zero count, or a first byte of 80 or above, gives 0.
std::size_t CountPlainPrefix(const char* bytes, std::size_t count) {
  std::size_t n = 0;
  while (n < count) {
    const auto b = static_cast<std::uint8_t>(bytes[n]);
    if (b >= 0x80 || b == kEsc) break;
    ++n;
  }
  return n;
}

// --- Convertors --------------------------------------------------------------

std::array<std::uint8_t, 2> JisToShiftJis(std::uint8_t row, std::uint8_t cell) {
  // Example (hexadecimal): row 30, cell 21 gives first 18 + 70 = 88, and the even row gives second
  // 21 + 7E = 9F. Row 21 gives 11 + 70 = 81 and, being odd, 21 + 1F = 40. Rows from 5F add B0
  // instead of 70, so lead bytes skip A0-DF, and an odd row's cell from 60 adds 20 so trail bytes
  // skip 7F.
  const int j1 = row;
  const int j2 = cell;
  const int first = ((j1 + 1) >> 1) + (j1 < 0x5F ? 0x70 : 0xB0);
  int second;
  if (j1 % 2 == 0) {
    second = j2 + 0x7E;
  } else {
    second = j2 < 0x60 ? j2 + 0x1F : j2 + 0x20;
  }
  return {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second)};
}

void SevenToShiftJISConvertor::Reset() {
  escapePending = false;
  twoByteMode = false;
  skipNext = false;
  firstPending = false;
  first = -1;
}

// The checks run in a fixed order: a pending escape first, then the second half of a pair (a line
// end is paired there too), then line ends, the skipped final byte and ESC. The byte right after
// ESC is always dropped, whatever it is.
std::int32_t SevenToShiftJISConvertor::Convert(char* output, const char* input, std::uint32_t count) {
  std::int32_t written = 0;
  const auto put = [&](std::uint8_t b) { output[written++] = static_cast<char>(b); };
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto b = static_cast<std::uint8_t>(input[i]);
    if (escapePending) {
      escapePending = false;
      if (b == '$' || b == '(') {
        twoByteMode = (b == '$');
        skipNext = true;  // the final byte of the sequence names the set
      } else if (b == 'K') {
        twoByteMode = true;  // kanji in, as the detector reads ESC "K"
      } else if (b == 'H') {
        twoByteMode = false;  // and the matching kanji out
      }
      continue;
    }
    if (firstPending) {
      const auto pair = JisToShiftJis(static_cast<std::uint8_t>(first), b);
      put(pair[0]);
      put(pair[1]);
      twoByteMode = true;
      firstPending = false;
      first = -1;
      continue;
    }
    if (b == 0x0A || b == 0x0D) {
      Reset();
      put(b);
      continue;
    }
    if (skipNext) {
      skipNext = false;
      continue;
    }
    if (b == kEsc) {
      escapePending = true;
      continue;
    }
    // The next byte, whatever it is, completes the pair; two-byte mode then resumes, so a pair
    // writes both bytes on its second input byte.
    if (twoByteMode) {
      first = b;
      twoByteMode = false;
      firstPending = true;
      continue;
    }
    put(b);
    Reset();
  }
  return written;
}

void EUCToShiftJISConvertor::Reset() {
  leadPending = false;
  afterSingleShift = false;
  lead = -1;
}

// Example: EUC-JP B0 A1 loses 80 from each byte, giving row 30, cell 21 and so 88 9F. A lead
// followed by a byte outside A1-FE is copied unchanged together with that byte, which is never
// taken as a new lead.
std::int32_t EUCToShiftJISConvertor::Convert(char* output, const char* input, std::uint32_t count) {
  std::int32_t written = 0;
  const auto put = [&](std::uint8_t b) { output[written++] = static_cast<char>(b); };
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto b = static_cast<std::uint8_t>(input[i]);
    if (leadPending) {
      if (b >= 0xA1 && b <= 0xFE) {
        const auto pair = JisToShiftJis(static_cast<std::uint8_t>(lead - 0x80), static_cast<std::uint8_t>(b - 0x80));
        put(pair[0]);
        put(pair[1]);
      } else {
        put(static_cast<std::uint8_t>(lead));
        put(b);
      }
      Reset();
      continue;
    }
    if (afterSingleShift) {
      // A half-width katakana is one byte in Shift-JIS; anything else keeps
      // the shift byte in front of it.
      if (!(b >= 0xA1 && b <= 0xDF)) put(0x8E);
      put(b);
      Reset();
      continue;
    }
    if (b >= 0xA1 && b <= 0xFE) {
      leadPending = true;
      lead = b;
    } else if (b == 0x8E) {
      afterSingleShift = true;
    } else {
      put(b);
    }
  }
  return written;
}

// kind keeps the first decision, so later calls leave the chosen convertor alone; Shift-JIS sets
// kind and leaves convertor null.
void ConvertorHolder::Choose(std::int32_t result) {
  if (kind != JapaneseUndecided) return;
  kind = result;
  if (result == JapaneseJisEscapeK || result == JapaneseJisEscapeDollarB || result == JapaneseJisEscapeDollarAt) {
    convertor = std::make_unique<SevenToShiftJISConvertor>();
  } else if (result == JapaneseEucJp) {
    convertor = std::make_unique<EUCToShiftJISConvertor>();
  }
}

// --- Mapper ------------------------------------------------------------------

void CharsetMapper2SJIS::AppendConverted(const char* bytes, std::size_t count) {
  ConvertSlices(*holder_.convertor, bytes, count, buffer_);
}

void CharsetMapper2SJIS::Put(const char* bytes, std::uint32_t count) {
  if (bytes == nullptr || count == 0) return;
  if (detector_.done) {
    if (holder_.convertor) {
      AppendConverted(bytes, count);
    } else {
      buffer_.append(bytes, count);
    }
    return;
  }
  buffer_.append(bytes, count);
  // Bytes of this call that come after the deciding one stay raw in buffer_ and are converted with
  // the rest below.
  for (std::uint32_t i = 0; i < count && !detector_.done; ++i) detector_.Feed(static_cast<std::uint8_t>(bytes[i]));
  if (!detector_.done) return;
  holder_.Choose(detector_.result);
  if (holder_.convertor) {
    // Everything not yet taken is still as fed: it is converted from its
    // first byte, so the bytes before the deciding one are converted too.
    std::string fed;
    // Swapped out first because AppendConverted appends to buffer_, which therefore must not be
    // the string being read.
    fed.swap(buffer_);
    AppendConverted(fed.data(), fed.size());
  }
}

void CharsetMapper2SJIS::MarkEnd() {
  endMarked_ = true;
  detector_.endMarked = true;
}

bool CharsetMapper2SJIS::IsDone() const { return endMarked_ && buffer_.empty(); }

// Before a decision and before the end, only the plain prefix may leave, since later bytes may
// still be converted; the bytes it covers read the same converted or not.
std::uint32_t CharsetMapper2SJIS::Available() const {
  const std::size_t n =
      (detector_.done || endMarked_) ? buffer_.size() : CountPlainPrefix(buffer_.data(), buffer_.size());
  return static_cast<std::uint32_t>(std::min<std::size_t>(n, UINT32_MAX));
}

// Takes from the front, so output keeps input order; with nothing available it copies nothing and
// returns 0.
std::uint32_t CharsetMapper2SJIS::Get(char* output, std::uint32_t n) {
  if (output == nullptr) return 0;
  n = std::min(n, Available());
  std::memcpy(output, buffer_.data(), n);
  buffer_.erase(0, n);
  return n;
}

std::u16string EucJpToWString(const char* bytes, std::uint32_t count) {
  CharsetMapper2SJIS mapper;
  mapper.Put(bytes, count);
  // Marking the end first lets Available release the whole buffer, so undecided text is delivered
  // as it was fed.
  mapper.MarkEnd();
  // Conversion to Shift-JIS never lengthens the text, but the room is taken
  // from what is available rather than trusted to be count + 1.
  std::string shiftJis(std::max<std::uint32_t>(mapper.Available(), 1), '\0');
  const std::uint32_t taken = mapper.Get(shiftJis.data(), static_cast<std::uint32_t>(shiftJis.size()));
  shiftJis.resize(taken);
  // StringToWString stops at the first zero byte, which is the text's end.
  return StringToWString(shiftJis, 932);
}

}  // namespace zr
