/*
 * Converts between narrow code-page text and UTF-16 and holds the shared ASCII case-insensitive
 * helpers. Wide results for code page 51932 come from EucJpToWString, and every other code page
 * goes through ConvertToWide, which sizes a stack buffer from the byte count. Narrow results size
 * their buffer from EstimateMultiByteSize. The narrow comparison and search helpers first cut each
 * view at its first zero byte through Terminated, then share the templated EqualFolded and
 * FindNoCaseIn with the wide overloads. Both FormatPositional forms funnel into one pass over the
 * pattern.
 */
#include "server/support/text_conversion.h"

#include <algorithm>
#include <climits>

#include "platform/code_pages.h"
#include "server/support/codepage.h"
#include "server/support/japanese_charsets.h"

namespace zr {

namespace {

std::u16string ConvertToWide(const char* bytes, std::uint32_t count, std::int32_t codePage, bool byteOrderMark) {
  // The buffer is asked for count + 5 units, so that sum must fit in 32 bits; larger counts throw
  // as an allocation failure.
  if (count > UINT32_MAX - 5) throw std::bad_alloc();
  const CodePageConverter converter{byteOrderMark, codePage};
  // Up to count 2044 the 2049 inline units suffice; beyond that EnsureCapacity grows to at least
  // count + 5. For example, count 10 gives capacity 2049 and produced 2048 on entry.
  WideStackBuffer buffer(count + 5);
  // One unit of the buffer stays free for the terminating zero; no code page
  // gives more units than bytes, so the room never cuts the text.
  std::uint32_t produced = buffer.Capacity() - 1;
  // produced goes in as the room, and the terminator is written at the value it holds after the
  // call.
  converter.ToWide(bytes, count, buffer.Data(), produced);
  buffer.Data()[produced] = u'\0';
  // Construction from the pointer stops at the first zero unit, so anything after a converted zero
  // is dropped.
  return std::u16string(buffer.Data());
}

template <typename Unit>
Unit FoldAscii(Unit c) {
  // Only A to Z shift; every other value, non-ASCII units and negative char values included, comes
  // back unchanged.
  return (c >= 'A' && c <= 'Z') ? static_cast<Unit>(c + ('a' - 'A')) : c;
}

// A narrow string ends at its first zero byte.
std::string_view Terminated(std::string_view text) {
  const std::size_t zero = text.find('\0');
  return zero == std::string_view::npos ? text : text.substr(0, zero);
}

template <typename Char>
bool EqualFolded(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

// Both texts are at most 2^31 units in every caller that can hold a
// position; a match past that cannot be named and counts as none.
std::int32_t ToPosition(std::size_t index) {
  // For example, index 5 gives 5, and index 2^31 gives -1.
  return index > static_cast<std::size_t>(INT32_MAX) ? -1 : static_cast<std::int32_t>(index);
}

template <typename Char>
std::int32_t FindNoCaseIn(std::basic_string_view<Char> text, std::basic_string_view<Char> pattern) {
  // An empty text or pattern gives -1, never 0.
  if (pattern.empty() || text.empty()) return -1;
  std::basic_string<Char> lowered(pattern);
  for (auto& c : lowered) c = FoldAscii(c);
  // Besides ruling out a match, this keeps the unsigned subtraction for last from wrapping in the
  // long path.
  if (lowered.size() > text.size()) return -1;

  if (text.size() > 2000) {
    // Long texts are searched in place rather than copied and lowered.
    const std::size_t last = text.size() - lowered.size();
    for (std::size_t start = 0; start <= last; ++start) {
      std::size_t i = 0;
      while (i < lowered.size() && (text[start + i] == lowered[i] || FoldAscii(text[start + i]) == lowered[i])) ++i;
      if (i == lowered.size()) return ToPosition(start);
    }
    return -1;
  }
  std::basic_string<Char> copy(text);
  for (auto& c : copy) c = FoldAscii(c);
  // For example, text "Hello World" and pattern "WORLD" both fold to lower case, and find returns
  // 6.
  const std::size_t found = copy.find(lowered);
  return found == std::basic_string<Char>::npos ? -1 : ToPosition(found);
}

std::string FormatPositionalFrom(std::string_view pattern, const std::string_view* arguments, std::size_t count) {
  // Without any '<' the pattern comes back as it is and the arguments go unused.
  if (pattern.find('<') == std::string_view::npos) return std::string(pattern);
  // One pass over the pattern gives what replacing from the last placeholder
  // to the first gives: each argument goes in whole and is never searched.
  std::string out;
  out.reserve(pattern.size() + 100);
  std::size_t i = 0;
  while (i < pattern.size()) {
    // The bounds test makes i + 2 valid; "<0>", "<10>" and a '<' in the last two places fail it
    // and are copied as ordinary characters.
    if (pattern[i] == '<' && i + 2 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
        pattern[i + 2] == '>') {
      const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '0');
      // For example, "<2> of <1>" with arguments "a" and "b" gives "b of a", while "<3>" with two
      // arguments fails here and stays as written.
      if (k <= count) {
        out.append(arguments[k - 1]);
        i += 3;
        continue;
      }
    }
    out.push_back(pattern[i]);
    ++i;
  }
  return out;
}

}  // namespace

// --- Conversions -----------------------------------------------------------

std::u16string MultiByteToWString(const char* bytes, std::uint32_t count, std::int32_t codePage, bool byteOrderMark) {
  // The byteOrderMark flag is not passed on for 51932.
  if (codePage == 51932) return EucJpToWString(bytes, count);
  return ConvertToWide(bytes, count, codePage, byteOrderMark);
}

std::string WStringToMultiByte(const char16_t* units, std::uint32_t count, std::int32_t codePage, bool byteOrderMark) {
  const CodePageConverter converter{byteOrderMark, codePage};
  // written starts as this room, and the result keeps exactly the count FromWide leaves in it.
  const std::uint64_t room = EstimateMultiByteSize(codePage, byteOrderMark, count);
  // At 8 bytes per unit a count of 600 million needs 4.8 billion bytes, beyond 32 bits, and
  // throws.
  if (room > UINT32_MAX) throw std::bad_alloc();
  NarrowStackBuffer buffer(static_cast<std::uint32_t>(room));
  std::uint32_t written = static_cast<std::uint32_t>(room);
  converter.FromWide(units, count, buffer.Data(), written);
  return std::string(buffer.Data(), written);
}

std::string WStringToString(std::u16string_view text, std::int32_t codePage) {
  if (text.empty()) return {};
  // Longer views cannot be described by the 32-bit count and throw.
  if (text.size() > UINT32_MAX) throw std::bad_alloc();
  return WStringToMultiByte(text.data(), static_cast<std::uint32_t>(text.size()), codePage, false);
}

std::u16string StringToWString(std::string_view text, std::int32_t codePage) {
  if (text.empty()) return {};
  if (text.size() >= UINT32_MAX) throw std::bad_alloc();
  // The terminating zero goes along (a view need not have one, so the bytes
  // are copied, on the stack while they are short): the result ends where
  // the text's terminated form ends.
  const auto count = static_cast<std::uint32_t>(text.size() + 1);
  NarrowStackBuffer terminated(count);
  std::memcpy(terminated.Data(), text.data(), text.size());
  terminated.Data()[text.size()] = '\0';
  return MultiByteToWString(terminated.Data(), count, codePage, false);
}

std::u16string AnsiToWString(std::string_view text) {
  return StringToWString(text, static_cast<std::int32_t>(platform::GetACP()));
}

std::string WStringToAnsi(std::u16string_view text) {
  return WStringToString(text, static_cast<std::int32_t>(platform::GetACP()));
}

std::uint64_t EstimateMultiByteSize(std::int32_t codePage, bool byteOrderMark, std::uint32_t count) {
  // Eight bytes per unit bounds any code page not listed; the listed ones get tighter bounds. For
  // example, 1252 with 100 units gives 100, and 65001 with a mark gives 8 × 100 + 3 = 803.
  std::uint64_t perUnit = 8;
  switch (codePage) {
    case 2:
    case 437:
    case 850:
    case 1252: perUnit = 1; break;
    case 932: perUnit = 2; break;
    case 65000: perUnit = 6; break;
    default: break;
  }
  std::uint64_t mark = 0;
  if (byteOrderMark) {
    switch (codePage) {
      case 1200:
      case 1201: mark = 2; break;
      case 65000: mark = 5; break;
      case 65001: mark = 3; break;
      default: break;
    }
  }
  // count is below 2^32, so even 8 per unit plus a mark stays far inside 64 bits.
  return perUnit * count + mark;
}

bool IsUtf16CodePage(std::int32_t codePage) { return codePage == 1200 || codePage == 1201; }

// --- String utilities ------------------------------------------------------

bool EqualsNoCase(std::string_view a, std::string_view b) { return EqualFolded(Terminated(a), Terminated(b)); }

bool EqualsNoCaseWide(std::u16string_view a, std::u16string_view b) { return EqualFolded(a, b); }

bool EqualsNoCaseN(std::string_view a, std::string_view b, std::size_t n) {
  // Narrow views are cut at their first zero byte before n applies; the wide version cuts nothing.
  a = Terminated(a);
  b = Terminated(b);
  // For example, "ab" and "abc" with n 3 compare "ab" with "abc" and differ, while with n 2 they
  // are equal.
  return EqualFolded(a.substr(0, std::min(n, a.size())), b.substr(0, std::min(n, b.size())));
}

bool EqualsNoCaseNWide(std::u16string_view a, std::u16string_view b, std::size_t n) {
  return EqualFolded(a.substr(0, std::min(n, a.size())), b.substr(0, std::min(n, b.size())));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return Terminated(text).starts_with(Terminated(prefix));
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  text = Terminated(text);
  prefix = Terminated(prefix);
  return prefix.size() <= text.size() && EqualFolded(text.substr(0, prefix.size()), prefix);
}

std::int32_t FindNoCase(std::string_view text, std::string_view pattern) {
  return FindNoCaseIn(Terminated(text), Terminated(pattern));
}

std::int32_t FindNoCase(std::u16string_view text, std::u16string_view pattern) { return FindNoCaseIn(text, pattern); }

void ToLower(std::string& text) {
  for (auto& c : text) c = FoldAscii(c);
}

void ToLowerWide(std::u16string& text) {
  for (auto& c : text) c = FoldAscii(c);
}

std::int32_t WStringToInt(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  // Accumulated as a magnitude that stops growing past the 32-bit range.
  std::int64_t magnitude = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - u'0');
    // Capping at 2^31 keeps "-2147483648" exact, while "99999999999" saturates and the clamp below
    // turns a positive 2^31 into INT32_MAX.
    if (magnitude > std::int64_t{INT32_MAX} + 1) magnitude = std::int64_t{INT32_MAX} + 1;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::string FormatPositional(std::string_view pattern, const std::vector<std::string>& arguments) {
  // Views over the arguments let both overloads share one formatting pass.
  std::vector<std::string_view> views(arguments.begin(), arguments.end());
  return FormatPositionalFrom(pattern, views.data(), views.size());
}

std::string FormatPositional(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  return FormatPositionalFrom(pattern, arguments.begin(), arguments.size());
}

std::u16string NormalizeNewlines(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') {
      out.push_back(u'\n');
      // A CR LF pair yields one LF because the LF is skipped here. For example, "a\r\nb\rc" gives
      // "a\nb\nc".
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::vector<std::u16string> SplitByChar(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string> list;
  // For example, " a " with ',' comes back untouched, while " a , ,b," gives "a" and "b".
  if (text.find(separator) == std::u16string_view::npos) {
    list.emplace_back(text);
    return list;
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    if (end == std::u16string_view::npos) {
      // The piece after the last separator ends up here, so a trailing separator adds an empty
      // piece that AppendTrimmed drops.
      AppendTrimmed(list, text.substr(start));
      return list;
    }
    AppendTrimmed(list, text.substr(start, end - start));
    start = end + 1;
  }
}

void AppendTrimmed(std::vector<std::u16string>& list, std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u' ');
  // An empty or all-blank piece has no unit to keep and adds nothing.
  if (first == std::u16string_view::npos) return;
  const std::size_t last = text.find_last_not_of(u' ');
  list.emplace_back(text.substr(first, last - first + 1));
}

}  // namespace zr
