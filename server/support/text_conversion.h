// Text in the servers comes in two forms: wide strings (UTF-16 code units)
// for everything exchanged with the host, and narrow strings (bytes of a code
// page, the ANSI code page unless a caller names another) for the core, the
// registry and files. This module converts between the two, always through
// CodePageConverter, and holds the small string utilities the servers share:
// case-insensitive comparison and search, lower-casing, decimal conversion,
// positional message formatting, line-end normalising and splitting.
//
// Ignoring case means that the ASCII letters A to Z equal a to z and nothing
// else: the servers never change the C library's default locale, in which
// only ASCII letters fold. Narrow strings are compared as terminated strings:
// a zero byte inside one ends it.
//
// Everything here is stateless and reentrant; each conversion builds its
// converter and buffer on its own stack.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// A buffer of code units that stays on the stack while it is small and moves
// to the heap when it must grow, so that the common conversion allocates
// nothing. While the data is on the heap its capacity is kept in the first
// 32 bits of the inline storage, which then holds no text.
template <typename Unit, std::uint32_t InlineSize>
class StackBuffer {
 public:
  static_assert(InlineSize * sizeof(Unit) >= sizeof(std::uint32_t), "the inline storage must hold a capacity");
  static constexpr std::uint32_t kInlineSize = InlineSize;

  explicit StackBuffer(std::uint32_t size) {
    if (size > InlineSize) EnsureCapacity(size);
  }
  ~StackBuffer() {
    if (OnHeap()) delete[] data_;
  }
  StackBuffer(const StackBuffer&) = delete;
  StackBuffer& operator=(const StackBuffer&) = delete;

  // Grows to at least n units, and at least to twice the current capacity,
  // keeping the whole current content.
  void EnsureCapacity(std::uint32_t n) {
    const std::uint32_t current = Capacity();
    if (n <= current) return;
    std::uint64_t wanted = std::uint64_t{current} * 2;
    if (wanted < n) wanted = n;
    if (wanted > UINT32_MAX) wanted = UINT32_MAX;
    const auto capacity = static_cast<std::uint32_t>(wanted);
    Unit* grown = new Unit[capacity];
    std::memcpy(grown, data_, std::size_t{current} * sizeof(Unit));
    if (OnHeap()) delete[] data_;
    data_ = grown;
    std::memcpy(inline_, &capacity, sizeof capacity);
  }

  std::uint32_t Capacity() const {
    if (!OnHeap()) return InlineSize;
    std::uint32_t capacity = 0;
    std::memcpy(&capacity, inline_, sizeof capacity);
    return capacity;
  }
  bool OnHeap() const { return data_ != inline_; }
  Unit* Data() { return data_; }
  const Unit* Data() const { return data_; }

 private:
  Unit inline_[InlineSize];
  Unit* data_ = inline_;
};

using WideStackBuffer = StackBuffer<char16_t, 2049>;
using NarrowStackBuffer = StackBuffer<char, 4097>;

// --- Conversions -----------------------------------------------------------

// The bytes in the code page as UTF-16, up to the first zero unit of the
// result. byteOrderMark: skip a leading mark of this code page. Code page
// 51932 stands for Japanese text whose encoding is found from the bytes.
std::u16string MultiByteToWString(const char* bytes, std::uint32_t count, std::int32_t codePage, bool byteOrderMark);
// The units in the code page, exactly the bytes written (zero bytes inside
// included). byteOrderMark: write the mark first (1200, 1201, 65000, 65001).
std::string WStringToMultiByte(const char16_t* units, std::uint32_t count, std::int32_t codePage, bool byteOrderMark);

// Without a mark. StringToWString ends at the text's first zero byte;
// WStringToString converts every unit, a zero unit included.
std::string WStringToString(std::u16string_view text, std::int32_t codePage);
std::u16string StringToWString(std::string_view text, std::int32_t codePage);
// In the ANSI code page (platform::GetACP).
std::u16string AnsiToWString(std::string_view text);
std::string WStringToAnsi(std::u16string_view text);

// The most bytes FromWide may write for count units, the mark included.
std::uint64_t EstimateMultiByteSize(std::int32_t codePage, bool byteOrderMark, std::uint32_t count);
bool IsUtf16CodePage(std::int32_t codePage);

// --- String utilities ------------------------------------------------------

bool EqualsNoCase(std::string_view a, std::string_view b);
bool EqualsNoCaseWide(std::u16string_view a, std::u16string_view b);
// The first n characters (fewer where a string ends first, and then both
// must end at the same place).
bool EqualsNoCaseN(std::string_view a, std::string_view b, std::size_t n);
bool EqualsNoCaseNWide(std::u16string_view a, std::u16string_view b, std::size_t n);
bool StartsWith(std::string_view text, std::string_view prefix);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// Index of the first occurrence of the pattern ignoring case; -1 when there
// is none or when either string is empty.
std::int32_t FindNoCase(std::string_view text, std::string_view pattern);
std::int32_t FindNoCase(std::u16string_view text, std::u16string_view pattern);

// A to Z become a to z in place; every other unit stays.
void ToLower(std::string& text);
void ToLowerWide(std::u16string& text);

// The C library's decimal conversion: leading white space and a sign, then
// digits up to the first other character; 0 without digits; values beyond
// the 32-bit range are clamped.
std::int32_t WStringToInt(std::u16string_view text);

// Replaces each placeholder "<k>" (k one digit 1 to 9) by the k-th
// argument, whatever the order of the placeholders in the pattern. Argument
// text is never read as placeholders. A "<" that does not begin a
// placeholder, and a placeholder without its argument, stay as written.
std::string FormatPositional(std::string_view pattern, const std::vector<std::string>& arguments);
std::string FormatPositional(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// CR LF and a lone CR become LF.
std::u16string NormalizeNewlines(std::u16string_view text);

// Without a separator in it: the whole text, unchanged. Otherwise each piece
// between separators goes through AppendTrimmed, so blank pieces are dropped.
std::vector<std::u16string> SplitByChar(std::u16string_view text, char16_t separator);
// Appends the text without leading and trailing blanks (U+0020 only) when
// anything remains.
void AppendTrimmed(std::vector<std::u16string>& list, std::u16string_view text);

}  // namespace zr
