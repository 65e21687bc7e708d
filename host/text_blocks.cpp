#include "host/text_blocks.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "host/text_encoding.h"

namespace host {

namespace {

constexpr std::size_t kReadBytes = 2 * kBlockUnits;

std::string Why() { return std::strerror(errno); }

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u < 0xDC00; }
bool IsBlank(char16_t u) { return u == u' ' || u == u'\t'; }
bool IsLineBreak(char16_t u) { return u == u'\r' || u == u'\n'; }

// How well a block ending before text[p] fits: 3 where the whole text would
// read the same, 2 a blank line, 1 a line end or a blank between sentences,
// 0 another blank, -1 nowhere else.
int CutQuality(std::u16string_view text, std::size_t p) {
  const char16_t before = text[p - 1];
  if (before == u' ') {
    // A blank after a sentence's end, before a capital, cuts between two
    // sentences; any other blank may cut one in two.
    const bool sentenceEnd = p >= 2 && (text[p - 2] == u'.' || text[p - 2] == u'!' || text[p - 2] == u'?');
    return sentenceEnd && p < text.size() && text[p] >= u'A' && text[p] <= u'Z' ? 1 : 0;
  }
  if (before != u'\n') return -1;
  const bool blankLine = p >= 4 && text.substr(p - 4, 4) == u"\r\n\r\n";
  if (!blankLine || p >= text.size() || IsBlank(text[p]) || IsLineBreak(text[p])) return 1;
  if (text[p] < u'A' || text[p] > u'Z') return 2;
  std::size_t q = p - 4;
  while (q > 0 && (IsBlank(text[q - 1]) || IsLineBreak(text[q - 1]))) --q;
  if (q == 0) return 2;
  const char16_t end = text[q - 1];
  return end == u'.' || end == u'!' || end == u'?' ? 3 : 2;
}

}  // namespace

std::size_t BlockLength(std::u16string_view text, bool atEnd, std::size_t limit) {
  if (text.empty()) return 0;
  if (text.size() <= limit && atEnd) return text.size();
  limit = std::max<std::size_t>(limit, 2);
  const std::size_t end = std::min(limit, text.size());
  const std::size_t from = std::max<std::size_t>(1, end / 4);
  std::size_t best = 0;
  int bestQuality = -1;
  for (std::size_t p = end; p > from; --p) {
    const int quality = CutQuality(text, p);
    if (quality > bestQuality) {
      best = p;
      bestQuality = quality;
      if (quality == 3) break;
    }
  }
  if (bestQuality >= 0) return best;
  // One long line without a blank: cut at the limit, but not inside a
  // surrogate pair or a CR LF.
  std::size_t cut = end;
  if (cut < text.size() && (IsHighSurrogate(text[cut - 1]) || (text[cut - 1] == u'\r' && text[cut] == u'\n'))) --cut;
  return cut;
}

std::u16string NormalizeText(std::u16string_view text) {
  std::u16string normalized(text);
  for (char16_t& c : normalized) {
    if (c == u'\u00A0') {
      c = u'\u2007';
    } else if (c == u'\u2026') {
      c = u'\u0085';
    }
  }
  return normalized;
}

std::u16string RestoreText(std::u16string_view text) {
  std::u16string restored(text);
  for (char16_t& c : restored) {
    if (c == u'\u2007') {
      c = u'\u00A0';
    } else if (c == u'\u0085') {
      c = u'\u2026';
    }
  }
  return restored;
}

// --- BlockReader ---------------------------------------------------------------

BlockReader::~BlockReader() {
  if (file_ != nullptr) std::fclose(file_);
}

bool BlockReader::Open(const std::string& path, std::string& error) {
  path_ = path;
  file_ = std::fopen(path.c_str(), "rb");
  struct stat info {};
  if (file_ == nullptr || ::fstat(::fileno(file_), &info) != 0) {
    error = "cannot read " + path + ": " + Why();
    return false;
  }
  total_ = info.st_size / 2;
  return true;
}

bool BlockReader::Fill(std::string& error) {
  while (!ended_ && buffer_.size() < 2 * kBlockUnits) {
    if (!bytes_) bytes_.reset(new char[kReadBytes]);
    const char* bytes = bytes_.get();
    const std::size_t n = std::fread(bytes_.get(), 1, kReadBytes, file_);
    if (n < kReadBytes && std::ferror(file_)) {
      error = "cannot read " + path_ + ": " + Why();
      return false;
    }
    // Pieces of an even size: an odd last byte is no unit.
    const std::size_t start = buffer_.size();
    buffer_.resize(start + n / 2);
    std::size_t kept = start;
    for (std::size_t i = 0; i + 1 < n; i += 2) {
      const auto u =
          static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
      if (first_) {
        first_ = false;
        if (u == u'\uFEFF') {
          --total_;
          continue;
        }
      }
      // The core reads a text up to its first unit 0 or 26, as it always
      // read the whole text.
      if (u == 0 || u == 26) {
        ended_ = true;
        break;
      }
      buffer_[kept++] = u;
    }
    buffer_.resize(kept);
    if (n < kReadBytes) ended_ = true;
  }
  return true;
}

bool BlockReader::Next(std::u16string& block, std::string& error) {
  error.clear();
  block.clear();
  if (file_ == nullptr || !Fill(error)) return false;
  const std::size_t length = BlockLength(buffer_, ended_);
  if (length == 0) return false;
  block.assign(buffer_, 0, length);
  buffer_.erase(0, length);
  consumed_ += static_cast<std::int64_t>(length);
  return true;
}

// --- Utf8BlockWriter -------------------------------------------------------------

Utf8BlockWriter::~Utf8BlockWriter() {
  if (file_ != nullptr) std::fclose(file_);
}

bool Utf8BlockWriter::Open(const std::string& path, std::string& error) {
  path_ = path;
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    error = "cannot write " + path + ": " + Why();
    return false;
  }
  return true;
}

bool Utf8BlockWriter::Write(std::u16string_view text, std::string& error) {
  if (file_ == nullptr) {
    error = "cannot write " + path_;
    return false;
  }
  std::u16string units = carried_;
  carried_.clear();
  units.append(text);
  // A CR may meet its LF, and a high surrogate its partner, in the next block.
  if (!units.empty() && (units.back() == u'\r' || IsHighSurrogate(units.back()))) {
    carried_ = units.back();
    units.pop_back();
  }
  const std::string bytes = ToLf(Utf16ToUtf8(RestoreText(units)));
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    error = "cannot write " + path_ + ": " + Why();
    return false;
  }
  return true;
}

bool Utf8BlockWriter::Close(std::string& error) {
  if (file_ == nullptr) {
    error = "cannot write " + path_;
    return false;
  }
  const std::string rest = Utf16ToUtf8(RestoreText(carried_));
  carried_.clear();
  const bool written = std::fwrite(rest.data(), 1, rest.size(), file_) == rest.size();
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!written || !closed) {
    error = "cannot write " + path_ + ": " + Why();
    return false;
  }
  return true;
}

}  // namespace host
