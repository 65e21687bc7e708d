#include "platform/code_pages.h"

#include <iconv.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/files.h"

namespace platform {

namespace {

struct CodePageState {
  std::atomic<std::uint32_t> testAnsiCodePage{0};
};
CodePageState codePageState;

// UTF-16 in the byte order of this machine, so units are read and written as
// char16_t without swapping.
constexpr const char* kNativeUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// The iconv name of a code page that is a code page of bytes; empty for the
// numbers that stand for another code page, for UTF-16 and for numbers that
// name nothing.
std::string IconvName(std::uint32_t codePage) {
  if (codePage >= 28591 && codePage <= 28599) return "ISO-8859-" + std::to_string(codePage - 28590);
  switch (codePage) {
    case CP_ACP:
    case CP_OEMCP:
    case CP_MACCP:
    case CP_THREAD_ACP:
    case 1200:
    case 1201: return {};
    case 20127: return "ASCII";
    case 28603: return "ISO-8859-13";
    case 28605: return "ISO-8859-15";
    case 28606: return "ISO-8859-16";
    case 10000: return "MACINTOSH";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 50220:
    case 50221:
    case 50222: return "ISO-2022-JP";
    case 20932:
    case 51932: return "EUC-JP";
    case 51949: return "EUC-KR";
    case 20936:
    case 51936: return "EUC-CN";
    case 54936: return "GB18030";
    case 1361: return "JOHAB";
    case 12000: return "UTF-32LE";
    case 12001: return "UTF-32BE";
    case 65000: return "UTF-7";
    case 65001: return "UTF-8";
    default: return "CP" + std::to_string(codePage);
  }
}

std::uint32_t ResolveCodePage(std::uint32_t codePage) {
  switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP: return GetACP();
    case CP_OEMCP: return 437;
    case CP_MACCP: return 10000;
    default: return codePage;
  }
}

class Converter {
 public:
  Converter(const std::string& to, const std::string& from)
      : cd_(to.empty() || from.empty() ? Invalid() : iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != Invalid(); }
  iconv_t get() const { return cd_; }

 private:
  static iconv_t Invalid() { return reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

bool CanConvert(std::uint32_t codePage) { return Converter(kNativeUtf16, IconvName(codePage)).ok(); }

// Where converted bytes go: the caller's buffer, or, when the caller only
// asks for the size, a scratch area that is overwritten while the bytes are
// counted.
class Sink {
 public:
  Sink(char* buffer, std::size_t room)
      : counting_(room == 0), next_(counting_ ? scratch_ : buffer), left_(counting_ ? sizeof scratch_ : room) {}

  // Runs the conversion over the input (null: the end of the input, so that
  // a stateful code page returns to its initial state). Returns 0 when it is
  // all converted, else the errno value iconv stopped with: EILSEQ or EINVAL
  // at bad or cut-short input, E2BIG when the caller's buffer is full.
  int Convert(iconv_t cd, char** in, std::size_t* inLeft) {
    for (;;) {
      char* before = next_;
      const std::size_t result = iconv(cd, in, inLeft, &next_, &left_);
      total_ += static_cast<std::size_t>(next_ - before);
      if (result != static_cast<std::size_t>(-1)) return 0;
      if (errno != E2BIG) return errno;
      if (!counting_) return E2BIG;
      next_ = scratch_;
      left_ = sizeof scratch_;
    }
  }

  // Adds bytes that stand for a character the conversion could not make.
  bool Put(const char* bytes, std::size_t count) {
    if (counting_) {
      total_ += count;
      return true;
    }
    if (count > left_) return false;
    std::memcpy(next_, bytes, count);
    next_ += count;
    left_ -= count;
    total_ += count;
    return true;
  }

  std::size_t total() const { return total_; }

 private:
  bool counting_;
  char scratch_[512];
  char* next_;
  std::size_t left_;
  std::size_t total_ = 0;
};

int Fail(std::uint32_t error) {
  SetLastError(error);
  return 0;
}

// The count of a NUL-terminated input given as -1, NUL included.
template <typename Char>
int CountWithTerminator(const Char* text) {
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n + 1 > static_cast<std::size_t>(INT_MAX) ? -1 : static_cast<int>(n + 1);
}

int Finish(const Sink& sink, std::size_t unitSize) {
  const std::size_t units = sink.total() / unitSize;
  if (units > static_cast<std::size_t>(INT_MAX)) return Fail(ERROR_INSUFFICIENT_BUFFER);
  SetLastError(ERROR_SUCCESS);
  return static_cast<int>(units);
}

}  // namespace

std::uint32_t GetACP() {
  if (const std::uint32_t forced = codePageState.testAnsiCodePage.load()) return forced;
  static const std::uint32_t configured = [] {
    const char* text = std::getenv("ZR_ANSI_CODE_PAGE");
    if (text == nullptr || *text == '\0' || std::strlen(text) > 5) return 1252u;
    std::uint32_t value = 0;
    for (const char* p = text; *p != '\0'; ++p) {
      if (*p < '0' || *p > '9') return 1252u;
      value = value * 10 + static_cast<std::uint32_t>(*p - '0');
    }
    return CanConvert(value) ? value : 1252u;
  }();
  return configured;
}

int MultiByteToWideChar(std::uint32_t codePage, std::uint32_t flags, const char* bytes, int byteCount, char16_t* units,
                        int unitCapacity) {
  if (flags != 0) return Fail(ERROR_INVALID_FLAGS);
  if (bytes == nullptr || unitCapacity < 0 || (unitCapacity > 0 && units == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (byteCount == -1) byteCount = CountWithTerminator(bytes);
  if (byteCount <= 0) return Fail(ERROR_INVALID_PARAMETER);
  Converter converter(kNativeUtf16, IconvName(ResolveCodePage(codePage)));
  if (!converter.ok()) return Fail(ERROR_INVALID_PARAMETER);

  Sink sink(reinterpret_cast<char*>(units), static_cast<std::size_t>(unitCapacity) * sizeof(char16_t));
  char* in = const_cast<char*>(bytes);  // iconv's interface; the input is only read
  std::size_t inLeft = static_cast<std::size_t>(byteCount);
  const char16_t replacement = 0xFFFD;
  for (;;) {
    const int stop = sink.Convert(converter.get(), &in, &inLeft);
    if (stop == 0) break;
    if (stop == E2BIG) return Fail(ERROR_INSUFFICIENT_BUFFER);
    // A byte that begins nothing the code page holds stands for itself as
    // U+FFFD; a sequence cut short by the end of the input is one U+FFFD.
    if (!sink.Put(reinterpret_cast<const char*>(&replacement), sizeof replacement)) {
      return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    if (stop == EINVAL) break;
    ++in;
    --inLeft;
  }
  if (sink.Convert(converter.get(), nullptr, nullptr) != 0) return Fail(ERROR_INSUFFICIENT_BUFFER);
  return Finish(sink, sizeof(char16_t));
}

int WideCharToMultiByte(std::uint32_t codePage, std::uint32_t flags, const char16_t* units, int unitCount, char* bytes,
                        int byteCapacity, const char* defaultChar, bool* usedDefaultChar) {
  if (flags != 0) return Fail(ERROR_INVALID_FLAGS);
  if (units == nullptr || byteCapacity < 0 || (byteCapacity > 0 && bytes == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (unitCount == -1) unitCount = CountWithTerminator(units);
  if (unitCount <= 0) return Fail(ERROR_INVALID_PARAMETER);
  Converter converter(IconvName(ResolveCodePage(codePage)), kNativeUtf16);
  if (!converter.ok()) return Fail(ERROR_INVALID_PARAMETER);

  if (usedDefaultChar != nullptr) *usedDefaultChar = false;
  Sink sink(bytes, static_cast<std::size_t>(byteCapacity));
  char* in = reinterpret_cast<char*>(const_cast<char16_t*>(units));  // only read
  std::size_t inLeft = static_cast<std::size_t>(unitCount) * sizeof(char16_t);
  for (;;) {
    const int stop = sink.Convert(converter.get(), &in, &inLeft);
    if (stop == 0) break;
    if (stop == E2BIG) return Fail(ERROR_INSUFFICIENT_BUFFER);
    // The unit iconv stopped at (a character the code page lacks, or half
    // of a surrogate pair) becomes the default character. Without one given,
    // "?" goes through the conversion itself, so that a code page with shift
    // states writes it in the right state.
    bool put;
    if (defaultChar != nullptr) {
      put = sink.Put(defaultChar, std::strlen(defaultChar));
    } else {
      char16_t question = u'?';
      char* q = reinterpret_cast<char*>(&question);
      std::size_t qLeft = sizeof question;
      put = sink.Convert(converter.get(), &q, &qLeft) == 0;
    }
    if (!put) return Fail(ERROR_INSUFFICIENT_BUFFER);
    if (usedDefaultChar != nullptr) *usedDefaultChar = true;
    if (stop == EINVAL) break;
    in += sizeof(char16_t);
    inLeft -= sizeof(char16_t);
  }
  if (sink.Convert(converter.get(), nullptr, nullptr) != 0) return Fail(ERROR_INSUFFICIENT_BUFFER);
  return Finish(sink, 1);
}

namespace testing {
void SetAnsiCodePage(std::uint32_t codePage) { codePageState.testAnsiCodePage.store(codePage); }
}  // namespace testing

}  // namespace platform
