// Japanese text in bytes comes in three encodings: 7-bit JIS (ISO-2022-JP
// style, with escape sequences), EUC-JP and Shift-JIS. CharsetMapper2SJIS is
// a streaming converter that is fed bytes of any of the three, decides from
// the bytes which encoding it is, and delivers Shift-JIS, which the caller
// then decodes with code page 932. Code page 51932 stands for such text of
// unknown Japanese encoding: MultiByteToWString hands it to EucJpToWString.
//
// The detection is a small state machine over byte ranges. It decides once,
// on the first byte sequence that only one encoding can hold; text that never
// decides (plain ASCII, or only pairs that read the same either way) is
// delivered unchanged and read as Shift-JIS.
//
// Nothing here fails: bytes that fit no rule are copied or dropped, and no
// input, however malformed, makes a convertor read or write outside its
// buffers. A mapper and its convertor belong to one thread; the state tables
// are constant and may be shared.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zr {

// --- Detection ---------------------------------------------------------------

// The detector's decisions (0 while undecided).
inline constexpr std::int32_t JapaneseUndecided = 0;
inline constexpr std::int32_t JapaneseJisEscapeK = 2;  // 7-bit JIS, ESC "K"
inline constexpr std::int32_t JapaneseEucJp = 3;
inline constexpr std::int32_t JapaneseShiftJis = 4;
inline constexpr std::int32_t JapaneseJisEscapeDollarB = 5;   // 7-bit JIS, ESC "$" "B"
inline constexpr std::int32_t JapaneseJisEscapeDollarAt = 6;  // 7-bit JIS, ESC "$" "@"

// Shift-JIS needs no conversion; every other decision does.
bool NeedsConversion(std::int32_t result);

struct DetectionState;

struct DetectionTransition {
  static constexpr std::int32_t GoTo = 0;
  static constexpr std::int32_t Decide = 1;

  std::uint8_t low;   // lowest byte of the range
  std::uint8_t high;  // highest byte of the range
  std::int32_t kind;  // GoTo or Decide
  std::int32_t result;
  const DetectionState* next;  // when kind is GoTo
};

// An ordered list of transitions; the last one of every state covers all
// bytes, so every byte finds one.
struct DetectionState {
  std::span<const DetectionTransition> transitions;

  // The first transition whose range holds the byte.
  const DetectionTransition* Step(std::uint8_t byte) const;
};

// The seven states, the start state first.
std::span<const DetectionState> DetectionStates();

struct EncodingDetector {
  const DetectionState* state = &DetectionStates()[0];
  bool endMarked = false;  // kept for the mapper; the detection does not consult it
  bool done = false;
  std::int32_t result = JapaneseUndecided;

  // One step of the state machine; nothing once decided. The byte is
  // consumed by the step it causes and not looked at again.
  void Feed(std::uint8_t byte);
};

// 51932 when the bytes decide a 7-bit JIS or EUC-JP text, 932 when they
// decide Shift-JIS, -1 when they decide nothing.
std::int32_t GuessJapaneseCodePage(const char* bytes, std::uint32_t count);

// The number of leading bytes below 80 (hexadecimal) that are not ESC: they
// read the same in all three encodings.
std::size_t CountPlainPrefix(const char* bytes, std::size_t count);

// --- Convertors --------------------------------------------------------------

// The Shift-JIS bytes of a JIS X 0208 row/cell pair (each 21 to 7E
// hexadecimal); other values give bytes by the same arithmetic.
std::array<std::uint8_t, 2> JisToShiftJis(std::uint8_t row, std::uint8_t cell);

// A byte convertor to Shift-JIS. It keeps its state from call to call, so
// input may be split anywhere.
class RealCodeTypeConvertor {
 public:
  virtual ~RealCodeTypeConvertor() = default;
  // Writes the Shift-JIS bytes of count input bytes and returns how many
  // were written. The output must have room for 2 x count bytes; no byte
  // gives more than two.
  virtual std::int32_t Convert(char* output, const char* input, std::uint32_t count) = 0;
};

// 7-bit JIS: ESC "$" x switches to two-byte mode and ESC "(" x back (the
// final byte x is dropped); ESC "K" and ESC "H" do the same without a final
// byte. A line end always returns to single-byte mode.
class SevenToShiftJISConvertor final : public RealCodeTypeConvertor {
 public:
  SevenToShiftJISConvertor() { Reset(); }
  std::int32_t Convert(char* output, const char* input, std::uint32_t count) override;
  void Reset();

  bool escapePending = false;
  bool twoByteMode = false;
  bool skipNext = false;
  bool firstPending = false;
  std::int32_t first = -1;
};

// EUC-JP: a pair of bytes A1 to FE is a JIS X 0208 character with the high
// bits set; 8E before a byte A1 to DF marks a half-width katakana.
class EUCToShiftJISConvertor final : public RealCodeTypeConvertor {
 public:
  EUCToShiftJISConvertor() { Reset(); }
  std::int32_t Convert(char* output, const char* input, std::uint32_t count) override;
  void Reset();

  bool leadPending = false;
  bool afterSingleShift = false;
  std::int32_t lead = -1;
};

struct ConvertorHolder {
  std::int32_t kind = JapaneseUndecided;
  std::unique_ptr<RealCodeTypeConvertor> convertor;

  // Only the first call changes anything: 7-bit JIS decisions make a
  // SevenToShiftJISConvertor, EUC-JP an EUCToShiftJISConvertor, any other
  // result none.
  void Choose(std::int32_t result);
};

// --- Mapper ------------------------------------------------------------------

// Lives for one conversion: created, fed, marked, drained, destroyed.
class CharsetMapper2SJIS final {
 public:
  CharsetMapper2SJIS() = default;
  CharsetMapper2SJIS(const CharsetMapper2SJIS&) = delete;
  CharsetMapper2SJIS& operator=(const CharsetMapper2SJIS&) = delete;

  // Feeds bytes. Until the encoding is decided they are kept as fed; the
  // decision converts everything not yet taken, and later bytes are
  // converted as they come.
  virtual void Put(const char* bytes, std::uint32_t count);
  // No more input follows.
  virtual void MarkEnd();
  // The end is marked and nothing is left to take.
  virtual bool IsDone() const;
  // The Shift-JIS bytes that may be taken now: all of them once decided or
  // once the end is marked, else only the leading bytes that read the same
  // in every encoding.
  virtual std::uint32_t Available() const;
  // Copies at most n available bytes to output and removes them.
  virtual std::uint32_t Get(char* output, std::uint32_t n);

 private:
  void AppendConverted(const char* bytes, std::size_t count);

  std::string buffer_;
  bool endMarked_ = false;
  EncodingDetector detector_;
  ConvertorHolder holder_;
};

// The text of count bytes of unknown Japanese encoding, decoded up to its
// first zero byte. The count includes the text's terminating zero.
std::u16string EucJpToWString(const char* bytes, std::uint32_t count);

}  // namespace zr
