/*
 * Compiles a parsed dictionary source into the bytes of a data file and its index, then writes
 * both files. CompileSource runs CompileInOrder and then orders the new diagnostics by line.
 * CompileInOrder parses the source, settles the direction, lowers and checks the keys, sorts them
 * by bytes, encodes each record while noting its offset, and hands the key and offset list to
 * BuildIndex. It stops after any stage that added errors, so later stages only see input that
 * passed the earlier checks. BuildDictionary reads the file and compiles it, and only then derives
 * the two names and writes each file through a temporary name.
 */
#include "tools/dictbuild/build.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "lib/dictwriter/encoder.h"
#include "lib/dictwriter/index_writer.h"

namespace dictbuild {
namespace {

// Passes the key through ToUtf8 and wraps it in single quotes for use in messages.
std::string Quote(std::string_view cp1252) { return "'" + ToUtf8(cp1252) + "'"; }

// Keys as the tokenizer delivers them: it lowers A-Z, and for Dutch input
// also the bytes its Dutch case map lowers (Ä, Ö, Ü, and 0xF4 to 0xF7).
void LowerAsTokenizer(std::string& s, Direction d) {
  // Works byte by byte in place, so the key keeps its length; only HE input gets the extra
  // mappings, and any other byte is left unchanged.
  for (char& ch : s) {
    // Reads the byte as unsigned so that values of 0x80 and above can equal the hex constants; a
    // signed char never would.
    const auto c = static_cast<std::uint8_t>(ch);
    if (c >= 'A' && c <= 'Z') {
      ch = static_cast<char>(c + 0x20);
    } else if (d == Direction::HE) {
      if (c == 0xC4) ch = static_cast<char>(0xE4);
      if (c == 0xD6) ch = static_cast<char>(0xF6);
      if (c == 0xDC) ch = static_cast<char>(0xFC);
      if (c == 0xF4) ch = static_cast<char>(0xF7);
    }
  }
}

// An expression is marked when its header code at index 2, the third one, is '*' or '&'.
bool IsMarked(const Expression& x) { return x.words.headers[2] == '*' || x.words.headers[2] == '&'; }

// Joins the entry texts with single spaces, so entries "go" and "on" give "go on"; an expression
// with no entries gives an empty string.
std::string JoinedWords(const Expression& x) {
  std::string s;
  for (const Entry& e : x.words.entries) {
    if (!s.empty()) s += ' ';
    s += e.text;
  }
  return s;
}

// The analysers compare the further words of an expression with the typed
// tokens (lower case) and walk the plain expressions in order, stopping at
// the first that sorts after the typed words; the marked ones ("*" or "&" in
// header code 3) are read first.
void OrderExpressions(Reading& r, Direction d) {
  // Every word is lowered before sorting, so the order matches the lowered tokens the analysers
  // compare against.
  for (Expression& x : r.expressions) {
    for (Entry& e : x.words.entries) LowerAsTokenizer(e.text, d);
  }
  // stable_partition moves the marked expressions to the front in their source order and returns
  // where the plain ones begin; only that tail is sorted.
  auto plain = std::stable_partition(r.expressions.begin(), r.expressions.end(), IsMarked);
  // Sorts the plain expressions by their joined words as unsigned bytes; a prefix sorts first, so
  // "go" comes before "go on", and stable_sort keeps equal texts in source order.
  std::stable_sort(plain, r.expressions.end(), [](const Expression& a, const Expression& b) {
    const std::string ja = JoinedWords(a);
    const std::string jb = JoinedWords(b);
    return std::lexicographical_compare(ja.begin(), ja.end(), jb.begin(), jb.end(), [](char x, char y) {
      return static_cast<std::uint8_t>(x) < static_cast<std::uint8_t>(y);
    });
  });
}

// Orders strings as unsigned bytes, so a byte of 0x80 or above sorts after every ASCII byte.
bool ByteLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<std::uint8_t>(x) < static_cast<std::uint8_t>(y);
  });
}

// Reports every count above kMaxCount, each with the line of its key, reading or expression,
// rather than stopping at the first.
void CheckCounts(const KeyRecord& k, const std::string& file, std::vector<Diagnostic>& diagnostics) {
  auto error = [&](int line, std::string m) { diagnostics.push_back({file, line, std::move(m), false}); };
  if (k.readings.size() > kMaxCount) error(k.line, "the key " + Quote(k.key) + " has more than 255 readings");
  for (const Reading& r : k.readings) {
    if (r.translations.size() > kMaxCount) error(r.line, "a reading has more than 255 translations");
    if (r.expressions.size() > kMaxCount) error(r.line, "a reading has more than 255 expressions");
    for (const Expression& x : r.expressions) {
      if (x.translations.size() > kMaxCount) error(x.words.line, "an expression has more than 255 translations");
    }
  }
}

// Writes to a unique temporary name beside the target and renames it over the target only after
// every step has succeeded, so the target holds either its old contents or all of the new bytes.
void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path target(path);
  // Missing folders are created first, because mkstemp fails in a folder that does not exist.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  std::string temp = path + ".tmp-XXXXXX";
  // mkstemp replaces the XXXXXX in place, so temp then holds the real name used by rename and
  // unlink.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) throw std::runtime_error("cannot create a file beside '" + path + "': " + std::strerror(errno));
  int err = 0;
  std::size_t done = 0;
  while (err == 0 && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // An interrupted write is retried, and a short write continues from done.
    if (n < 0 && errno == EINTR) continue;
    // A write that returns 0 would loop forever, so it counts as EIO.
    if (n <= 0) err = n < 0 ? errno : EIO;
    else done += static_cast<std::size_t>(n);
  }
  // mkstemp creates the file readable only by its owner; this gives it the usual 0644 mode.
  if (err == 0 && ::fchmod(fd, 0644) != 0) err = errno;
  // Flushes the contents to disk before the rename, so the new name never points at unwritten data
  // after a crash.
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  // The descriptor is closed even after a failure; a close error counts only when nothing failed
  // before it, so the first error is the one reported.
  if (::close(fd) != 0 && err == 0) err = errno;
  // The rename replaces the target in one step because the temporary file sits in the same folder.
  if (err == 0 && std::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp.c_str());
    throw std::runtime_error("cannot write '" + path + "': " + std::strerror(err));
  }
}

}  // namespace

std::string DataFileName(const std::string& base, Direction direction) {
  // The core tests the whole path it builds; an absolute path is what it has.
  const std::string full = std::filesystem::absolute(base).string();
  // Takes the last four characters and lowers them; a path shorter than four characters is kept
  // whole and then cannot equal "gram".
  std::string tail = full.size() >= 4 ? full.substr(full.size() - 4) : full;
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The length test is made on the absolute path. Base "Gram" in /data gives "/data/Gram", which
  // has more than five characters and ends in "gram", so the name is "GramEH.grd" for EH; base
  // "words" gives "wordsEH.dic".
  const bool gram = full.size() > 5 && tail == "gram";
  // The suffix is appended to base as given, not to the absolute path.
  return base + std::string(DirectionName(direction)) + (gram ? ".grd" : ".dic");
}

std::string IndexFileName(const std::string& base, Direction direction) {
  // The index always takes ".NDI", whether the data file is ".grd" or ".dic".
  return base + std::string(DirectionName(direction)) + ".NDI";
}

namespace {

// Declared here so that CompileSource, which is defined before it, can call it while it stays in
// the anonymous namespace.
bool CompileInOrder(std::string_view text, const std::string& file, std::optional<Direction> direction,
                    CompiledDictionary& out, std::vector<Diagnostic>& diagnostics);

}  // namespace

bool CompileSource(std::string_view text, const std::string& file, std::optional<Direction> direction,
                   CompiledDictionary& out, std::vector<Diagnostic>& diagnostics) {
  // Remembers where this call's diagnostics start, so only those are sorted and earlier entries
  // stay in place.
  const std::size_t first = diagnostics.size();
  const bool ok = CompileInOrder(text, file, direction, out, diagnostics);
  // Reported in line order, whichever stage found them.
  std::stable_sort(diagnostics.begin() + static_cast<std::ptrdiff_t>(first), diagnostics.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  return ok;
}

namespace {

bool CompileInOrder(std::string_view text, const std::string& file, std::optional<Direction> direction,
                    CompiledDictionary& out, std::vector<Diagnostic>& diagnostics) {
  // Counts the errors already in the vector, so error_count gives only those added by this
  // compile; warnings never count.
  const std::size_t errors_before = static_cast<std::size_t>(
      std::count_if(diagnostics.begin(), diagnostics.end(), [](const Diagnostic& d) { return !d.warning; }));
  auto error_count = [&] {
    return static_cast<std::size_t>(
               std::count_if(diagnostics.begin(), diagnostics.end(), [](const Diagnostic& d) { return !d.warning; })) -
           errors_before;
  };
  auto error = [&](int line, std::string m) { diagnostics.push_back({file, line, std::move(m), false}); };

  // Errors that ParseSource adds are checked only after the key pass, so key problems are reported
  // alongside them.
  Source src = ParseSource(text, file, diagnostics);
  // A mismatch is an error, but compiling goes on with the direction asked for so that further
  // errors still show; the result fails in any case.
  if (direction && src.direction && *direction != *src.direction) {
    error(src.direction_line, "the source is for " + std::string(DirectionName(*src.direction)) + " but " +
                                  std::string(DirectionName(*direction)) + " was asked for");
  }
  if (!direction) direction = src.direction;
  if (!direction) {
    error(0, "no direction: give a 'direction EH' or 'direction HE' line, or --direction");
    return false;
  }
  out.direction = *direction;

  std::map<std::string, int> first_line;
  for (KeyRecord& k : src.keys) {
    // Keys are lowered before the duplicate test, so "Apple" and "apple" collide and the second is
    // reported with the line of the first.
    LowerAsTokenizer(k.key, *direction);
    const auto [it, fresh] = first_line.emplace(k.key, k.line);
    if (!fresh) error(k.line, "the key " + Quote(k.key) + " is already given at line " + std::to_string(it->second));
    for (Reading& r : k.readings) OrderExpressions(r, *direction);
    CheckCounts(k, file, diagnostics);
  }
  // Any error so far stops the compile before encoding, so records are only built from unique,
  // lowered keys that are within the count limits.
  if (error_count() > 0) return false;

  // Sorts pointers into src.keys rather than copies, so src.keys must not change while sorted is
  // in use.
  std::vector<const KeyRecord*> sorted;
  for (const KeyRecord& k : src.keys) sorted.push_back(&k);
  std::sort(sorted.begin(), sorted.end(),
            [](const KeyRecord* a, const KeyRecord* b) { return ByteLess(a->key, b->key); });

  std::vector<IndexKey> index_keys;
  out.data.clear();
  for (const KeyRecord* k : sorted) {
    const Bytes record = EncodeRecord(*k);
    // The first two bytes of a record are its length word, so the limit applies to what follows;
    // an oversized record is reported and skipped so that the remaining keys are still checked.
    if (record.size() - 2 > kMaxRecordBody) {
      error(k->line, "the record of the key " + Quote(k->key) + " takes " + std::to_string(record.size() - 2) +
                         " bytes after its length word; the core reads at most 20478");
      continue;
    }
    // Checks the offset at which the next record would start; once that is past kMaxRecordAddress
    // every later offset is too, so the loop stops.
    if (out.data.size() > kMaxRecordAddress) {
      error(k->line, "the data file passes 16 MiB at the key " + Quote(k->key) +
                         "; the index stores record addresses in 24 bits");
      break;
    }
    // Each index key carries the byte offset at which its record starts; the keys arrive in byte
    // order, so the offsets rise.
    index_keys.push_back({k->key, static_cast<std::uint32_t>(out.data.size())});
    out.data.insert(out.data.end(), record.begin(), record.end());
  }
  if (error_count() > 0) return false;

  IndexFile index;
  try {
    // BuildIndex reports a size it cannot store by throwing length_error; its message becomes an
    // error with no line.
    index = BuildIndex(index_keys);
  } catch (const std::length_error& e) {
    error(0, e.what());
    return false;
  }
  // Only on success are the index and the counts filled in; a failed compile may leave part of
  // out.data written.
  out.index = std::move(index.bytes);
  out.keys = index_keys.size();
  out.leaf_pages = index.leaf_pages;
  out.levels = index.levels;
  return true;
}

}  // namespace

BuildResult BuildDictionary(const std::string& source_path, const std::string& base,
                            std::optional<Direction> direction) {
  BuildResult result;
  // Opened in binary so that CR bytes and every byte value reach the parser unchanged.
  std::ifstream in(source_path, std::ios::binary);
  if (!in) {
    result.diagnostics.push_back(
        {source_path, 0, "cannot read the source: " + std::string(std::strerror(errno)), false});
    return result;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // Nothing is written unless the compile succeeded, so a source with errors leaves any existing
  // files untouched.
  if (!CompileSource(text.str(), source_path, direction, result.dictionary, result.diagnostics)) return result;

  // The names use the compiled direction, which may have come from the source's own direction
  // line.
  result.data_path = DataFileName(base, result.dictionary.direction);
  result.index_path = IndexFileName(base, result.dictionary.direction);
  try {
    // The data file is written first, so if writing the index then fails, the new data file is
    // already in place beside the old index.
    WriteFileAtomically(result.data_path, result.dictionary.data);
    WriteFileAtomically(result.index_path, result.dictionary.index);
  } catch (const std::exception& e) {
    result.diagnostics.push_back({source_path, 0, e.what(), false});
    return result;
  }
  // ok is set only after both files are in place.
  result.ok = true;
  return result;
}

}  // namespace dictbuild
