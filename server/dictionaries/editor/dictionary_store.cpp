/*
 * Reads, searches, changes and writes dictionary files kept as a run of length-prefixed key
 * records, together with the two index files that are rebuilt on every write. ReadDictionary loads
 * the data file into a map from key to raw record bytes. DecodeRecord turns one record into
 * readings, translation articles and expressions, and PartsOf and PairOf convert between these and
 * the fixed-size exchange records used by ReplaceEntry and FindEntries. ReplaceEntry decodes and
 * re-encodes only the keys it touches; WriteDictionary then lays out every record again and
 * rebuilds the index. DictionaryLock serializes writers per folder, and the create and delete
 * functions take it before touching files.
 */
#include "server/dictionaries/editor/dictionary_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/files.h"
#include "lib/dictwriter/encoder.h"
#include "lib/dictwriter/index_writer.h"

namespace zr::editor {

namespace {

using dictbuild::Article;
using dictbuild::Codes;
using dictbuild::Direction;
using dictbuild::Entry;
using dictbuild::Expression;
using dictbuild::KeyRecord;
using dictbuild::Reading;
using Bytes = std::vector<std::uint8_t>;

// The characters that half-bytes decode to in ReadArticle. A single half-byte h gives kAlphabet[15
// - h]; a zero followed by s gives kAlphabet[30 - s]. So h = 15 gives index 0 and s = 1 gives
// index 29.
constexpr std::string_view kAlphabet = "eatirnos lcudpmhgbfyvwkx-zqj',";
// The half-byte that ends one entry's text.
constexpr std::uint8_t kEndMark = 7;
// Word slots lie 46 bytes apart, each with a 30-byte word field at offset 4 and a code area at
// offset 34. Slot 2's word therefore starts at byte 96 and its codes at byte 126.
constexpr std::size_t kSlotStride = 46;
constexpr std::size_t kWordOffset = 4;
constexpr std::size_t kWordSize = 30;
constexpr std::size_t kCodeOffset = 34;
// The size of the sort index file, which is written as zeros except bytes 6 and 7.
constexpr std::size_t kIndexPage = 2048;

// Only text is folded, so tail must already be lower case.
bool EndsWithNoCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char c = text[text.size() - tail.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != tail[i]) return false;
  }
  return true;
}

std::string Native(std::string_view path) { return platform::ToNativePath(path); }

// Reads what a record body holds, never past its end.
class Reader {
 public:
  Reader(const Bytes& bytes, std::size_t begin, std::size_t end) : bytes_(bytes), pos_(begin), end_(end) {}
  // Throws rather than reading at or past end_, which may lie before the vector's end. Every
  // decoder below reads only through this method.
  std::uint8_t Byte() {
    if (pos_ >= end_) throw DictionaryFileError("a record ends early");
    return bytes_[pos_++];
  }
  // Little-endian, low byte first. The two reads are kept in separate expressions so that their
  // order is fixed.
  std::uint16_t U16() {
    const std::uint8_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
  }
  std::size_t Position() const { return pos_; }
  std::size_t End() const { return end_; }

 private:
  // This is a reference, so the byte vector must outlive the reader.
  const Bytes& bytes_;
  std::size_t pos_;
  std::size_t end_;
};

// The flag byte says which parts follow: bits 0 to 5 each bring one code byte, bit 6 brings a
// two-character code1 and bit 7 a code2. Absent parts keep their defaults. Flag 0x41 is followed
// by three bytes, bytes[0] and then code1. Inside the braces the two reads run left to right.
Codes ReadCodes(Reader& in) {
  Codes codes;
  const std::uint8_t flag = in.Byte();
  for (std::size_t i = 0; i < 6; ++i) {
    if ((flag & (1u << i)) != 0) codes.bytes[i] = in.Byte();
  }
  if ((flag & 0x40) != 0) codes.code1 = {static_cast<char>(in.Byte()), static_cast<char>(in.Byte())};
  if ((flag & 0x80) != 0) codes.code2 = {static_cast<char>(in.Byte()), static_cast<char>(in.Byte())};
  return codes;
}

// The flag byte packs the entry count less one in bits 0 to 2, the kind in bits 3 and 4, and in
// bits 5 to 7 which of the three header bytes follow. For flag 0x2A that is three entries, kind 1
// and header 0 present. All texts come next, then each entry's codes.
Article ReadArticle(Reader& in, std::uint8_t& kind) {
  Article article;
  const std::uint8_t flag = in.Byte();
  const std::size_t count = (flag & 7u) + 1;
  kind = static_cast<std::uint8_t>((flag >> 3) & 3);
  for (std::size_t h = 0; h < 3; ++h) {
    if ((flag & (0x20u << h)) != 0) article.headers[h] = in.Byte();
  }
  // The texts: one stream of half-bytes, high half first.
  std::uint8_t current = 0;
  // current keeps the byte whose low half is still unread. A low half left over after the last
  // text is skipped, so the codes start on a whole byte.
  bool haveLow = false;
  const auto half = [&]() -> std::uint8_t {
    if (haveLow) {
      haveLow = false;
      return current & 0x0F;
    }
    current = in.Byte();
    haveLow = true;
    return current >> 4;
  };
  article.entries.resize(count);
  for (Entry& entry : article.entries) {
    for (;;) {
      // A nonzero half-byte is one character of the first fifteen. A zero and then a nonzero gives
      // one of the next fifteen. Two zeros give a literal byte from the next two halves, high
      // first, so halves 0, 0, 4, 1 append byte 0x41.
      const std::uint8_t h = half();
      if (h == kEndMark) break;
      if (h != 0) {
        entry.text += kAlphabet[15 - h];
        continue;
      }
      const std::uint8_t second = half();
      if (second != 0) {
        entry.text += kAlphabet[30 - second];
        continue;
      }
      const std::uint8_t high = half();
      entry.text += static_cast<char>((high << 4) | half());
      // The length is checked after each literal byte; passing 255 bytes there ends the read as
      // damage.
      if (entry.text.size() > 255) throw DictionaryFileError("a text does not end");
    }
  }
  for (Entry& entry : article.entries) entry.codes = ReadCodes(in);
  return article;
}

// Folds A to Z in both directions. For HE, four further byte values are also mapped; every other
// byte stays as it is. Keys, expression words and the search prefix all pass through here, so
// their comparisons agree.
void Lower(std::string& text, Direction direction) {
  for (char& ch : text) {
    const auto c = static_cast<std::uint8_t>(ch);
    if (c >= 'A' && c <= 'Z') {
      ch = static_cast<char>(c + 0x20);
    } else if (direction == Direction::HE) {
      if (c == 0xC4) ch = static_cast<char>(0xE4);
      if (c == 0xD6) ch = static_cast<char>(0xF6);
      if (c == 0xDC) ch = static_cast<char>(0xFC);
      if (c == 0xF4) ch = static_cast<char>(0xF7);
    }
  }
}

// --- Records and exchange records -----------------------------------------------------

std::string SlotWord(const ExchangeRecord& record, std::size_t k) {
  // Reads at most 29 bytes and stops at the first zero, so the field's 30th byte is never part of
  // the word.
  const auto* form = reinterpret_cast<const char*>(record.data() + kWordOffset + kSlotStride * k);
  return std::string(form, strnlen(form, kWordSize - 1));
}

// The code area holds six code bytes. Byte 6, when nonzero, brings code1 from bytes 7 and 8, and
// byte 9 brings code2 from bytes 10 and 11. This is the layout PutSlot writes.
Codes SlotCodes(const ExchangeRecord& record, std::size_t k) {
  const std::uint8_t* c = record.data() + kCodeOffset + kSlotStride * k;
  Codes codes;
  std::copy(c, c + 6, codes.bytes.begin());
  if (c[6] != 0) codes.code1 = {static_cast<char>(c[7]), static_cast<char>(c[8])};
  if (c[9] != 0) codes.code2 = {static_cast<char>(c[10]), static_cast<char>(c[11])};
  return codes;
}

// A text is cut to 29 bytes so the field's last byte is never written. A code that is not exactly
// two characters leaves its flag byte and characters unwritten.
void PutSlot(ExchangeRecord& record, std::size_t k, const Entry& entry) {
  std::uint8_t* form = record.data() + kWordOffset + kSlotStride * k;
  std::memcpy(form, entry.text.data(), std::min(entry.text.size(), kWordSize - 1));
  std::uint8_t* c = record.data() + kCodeOffset + kSlotStride * k;
  std::copy(entry.codes.bytes.begin(), entry.codes.bytes.end(), c);
  if (entry.codes.code1.size() == 2) {
    c[6] = 2;
    c[7] = static_cast<std::uint8_t>(entry.codes.code1[0]);
    c[8] = static_cast<std::uint8_t>(entry.codes.code1[1]);
  }
  if (entry.codes.code2.size() == 2) {
    c[9] = 2;
    c[10] = static_cast<std::uint8_t>(entry.codes.code2[0]);
    c[11] = static_cast<std::uint8_t>(entry.codes.code2[1]);
  }
}

// Byte 3 is the word count, capped at eight slots. ReadRecord has already refused larger counts
// coming from blocks.
std::size_t WordCount(const ExchangeRecord& record) { return std::min<std::size_t>(record[3], 8); }

bool SameCodes(const Codes& a, const Codes& b) {
  return a.bytes == b.bytes && a.code1 == b.code1 && a.code2 == b.code2;
}

// Headers and every entry's text and codes must match, in order. This equality decides which
// translation or expression is removed and whether an addition is a duplicate.
bool SameArticle(const Article& a, const Article& b) {
  if (a.headers != b.headers || a.entries.size() != b.entries.size()) return false;
  for (std::size_t i = 0; i < a.entries.size(); ++i) {
    if (a.entries[i].text != b.entries[i].text || !SameCodes(a.entries[i].codes, b.entries[i].codes)) return false;
  }
  return true;
}

// An entry as the parts of a record: key, the reading's codes, the further
// words (none for a single word) and the translation article.
struct EntryParts {
  std::string key;
  Codes head;
  // Set only when the source has more than one word: words 1 onward, with the source record's
  // first three bytes as headers.
  std::optional<Article> expression;
  Article translation;
};

// Source slot 0 gives the key and the reading's codes. Source slots 1 onward become the
// expression, and the translation slots become the translation article, each taking headers from
// bytes 0 to 2 of its record. A source of three words thus yields an expression of two. A side
// with no words, or whose key lowers to empty or exceeds kMaxKeyBytes, yields nothing, and
// ReplaceEntry then skips that side.
std::optional<EntryParts> PartsOf(const RecordPair& pair, Direction direction) {
  const std::size_t sourceWords = WordCount(pair.source);
  const std::size_t translationWords = WordCount(pair.translation);
  if (sourceWords == 0 || translationWords == 0) return std::nullopt;
  EntryParts parts;
  parts.key = SlotWord(pair.source, 0);
  Lower(parts.key, direction);
  if (parts.key.empty() || parts.key.size() > dictbuild::kMaxKeyBytes) return std::nullopt;
  parts.head = SlotCodes(pair.source, 0);
  if (sourceWords > 1) {
    Article words;
    words.headers = {pair.source[0], pair.source[1], pair.source[2]};
    for (std::size_t k = 1; k < sourceWords; ++k) {
      Entry word{SlotWord(pair.source, k), SlotCodes(pair.source, k)};
      Lower(word.text, direction);
      words.entries.push_back(std::move(word));
    }
    parts.expression = std::move(words);
  }
  parts.translation.headers = {pair.translation[0], pair.translation[1], pair.translation[2]};
  for (std::size_t k = 0; k < translationWords; ++k) {
    // Translation texts keep their case; only the key and the expression words are lowered.
    parts.translation.entries.push_back({SlotWord(pair.translation, k), SlotCodes(pair.translation, k)});
  }
  return parts;
}

// The inverse of PartsOf. The key with the reading's codes fills source slot 0, and expression
// words follow in slots 1 to 7, taking the expression's headers. Translation entries fill up to
// eight slots. Words beyond the slots are dropped, so a key with a ten-word expression comes out
// as eight source words.
RecordPair PairOf(const std::string& key, const Reading& reading, const Expression* expression,
                  const Article& translation) {
  RecordPair pair;
  PutSlot(pair.source, 0, Entry{key, reading.head});
  std::size_t n = 1;
  if (expression != nullptr) {
    std::copy(expression->words.headers.begin(), expression->words.headers.end(), pair.source.begin());
    for (const Entry& word : expression->words.entries) {
      if (n < 8) PutSlot(pair.source, n++, word);
    }
  }
  pair.source[3] = static_cast<std::uint8_t>(n);
  std::copy(translation.headers.begin(), translation.headers.end(), pair.translation.begin());
  std::size_t m = 0;
  for (const Entry& word : translation.entries) {
    if (m < 8) PutSlot(pair.translation, m++, word);
  }
  pair.translation[3] = static_cast<std::uint8_t>(m);
  return pair;
}

// An expression is marked when its third header byte is '*' or '&'.
bool IsMarked(const Expression& x) { return x.words.headers[2] == '*' || x.words.headers[2] == '&'; }

// The words joined by single spaces; InsertExpression orders by this text.
std::string Joined(const Article& words) {
  std::string s;
  for (const Entry& e : words.entries) {
    if (!s.empty()) s += ' ';
    s += e.text;
  }
  return s;
}

// The analysers read the marked expressions first and walk the others in
// byte order of their words, stopping at the first that sorts after the
// typed words; a new expression keeps that order.
void InsertExpression(Reading& reading, Expression expression) {
  // A marked expression goes after the leading run of marked ones. An unmarked one goes before the
  // first unmarked one whose joined words sort greater, so it lands after any equals. With "ab"
  // and "b" present, "ac" goes between them.
  auto at = reading.expressions.begin();
  if (IsMarked(expression)) {
    at = std::partition_point(reading.expressions.begin(), reading.expressions.end(), IsMarked);
  } else {
    const std::string words = Joined(expression.words);
    at = std::find_if(reading.expressions.begin(), reading.expressions.end(),
                      [&](const Expression& x) { return !IsMarked(x) && Joined(x.words) > words; });
  }
  reading.expressions.insert(at, std::move(expression));
}

bool SameExpressionWords(const Article& a, const Article& b) { return SameArticle(a, b); }

}  // namespace

// Judged by the suffix alone and in any case, so "X_EH.DIC" is EH.
std::optional<Direction> DirectionOfPath(std::string_view dataPath) {
  if (EndsWithNoCase(dataPath, "_eh.dic")) return Direction::EH;
  if (EndsWithNoCase(dataPath, "_he.dic")) return Direction::HE;
  return std::nullopt;
}

// Drops the last four characters, the ".dic", so "a_eh.dic" gives "a_eh.NDI".
std::string IndexPathOf(std::string_view dataPath) {
  return std::string(dataPath.substr(0, dataPath.size() - 4)) + ".NDI";
}

std::string SortIndexPathOf(std::string_view dataPath) {
  return std::string(dataPath.substr(0, dataPath.size() - 4)) + ".NDX";
}

// After the two length bytes come a reading count, a key length and the key bytes. Each reading
// then holds a 16-bit size, a skipped 16-bit value, member and group counts, the head codes, its
// translations, and each group's expression with that group's translations.
KeyRecord DecodeRecord(const std::vector<std::uint8_t>& record) {
  if (record.size() < 4) throw DictionaryFileError("a record ends early");
  Reader in(record, 2, record.size());
  KeyRecord out;
  const std::uint8_t readings = in.Byte();
  const std::uint8_t keyLength = in.Byte();
  for (std::uint8_t i = 0; i < keyLength; ++i) out.key += static_cast<char>(in.Byte());
  for (std::uint8_t r = 0; r < readings; ++r) {
    Reading reading;
    const std::size_t headEnd = in.Position() + 2 + in.U16();
    in.U16();
    const std::uint8_t members = in.Byte();
    const std::uint8_t groups = in.Byte();
    reading.head = ReadCodes(in);
    std::uint8_t kind = 0;
    for (std::uint8_t m = 0; m < members; ++m) reading.translations.push_back(ReadArticle(in, kind));
    for (std::uint8_t g = 0; g < groups; ++g) {
      Expression expression;
      in.U16();
      const std::uint8_t groupMembers = in.Byte();
      expression.words = ReadArticle(in, kind);
      for (std::uint8_t m = 0; m < groupMembers; ++m) expression.translations.push_back(ReadArticle(in, kind));
      reading.expressions.push_back(std::move(expression));
    }
    // Each decoded reading must end exactly where its size field says, or the record is taken as
    // damaged.
    if (in.Position() != headEnd) throw DictionaryFileError("a head record's size does not hold");
    out.readings.push_back(std::move(reading));
  }
  // Every byte up to the record's end must have been used.
  if (in.Position() != in.End()) throw DictionaryFileError("a record's size does not hold");
  return out;
}

// Reads the whole data file into memory and walks it as records, each a 16-bit length followed by
// that many bytes. A negative length gives its absolute size but, like 0 and 1, marks a record
// that is skipped: a length of -10 passes over 12 bytes and keeps nothing. Kept records are filed
// by the key at bytes 4 on, and a later record with the same key replaces an earlier one.
StoredDictionary ReadDictionary(std::string_view dataPath) {
  StoredDictionary dictionary;
  const std::optional<Direction> direction = DirectionOfPath(dataPath);
  if (!direction) throw DictionaryFileError("not a dictionary data file");
  dictionary.direction = *direction;
  std::ifstream file(Native(dataPath), std::ios::binary);
  if (!file) throw DictionaryFileError("the data file cannot be opened");
  const Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) throw DictionaryFileError("the data file cannot be read");
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (pos + 2 > bytes.size()) throw DictionaryFileError("the data file ends inside a record");
    std::int16_t length = 0;
    std::memcpy(&length, bytes.data() + pos, 2);
    // Negated as int so that -32768 becomes 32768 without overflowing the 16-bit type.
    const std::size_t size = static_cast<std::size_t>(length < 0 ? -static_cast<int>(length) : length);
    if (pos + 2 + size > bytes.size()) throw DictionaryFileError("the data file ends inside a record");
    if (length > 1) {
      Bytes record(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                   bytes.begin() + static_cast<std::ptrdiff_t>(pos + 2 + size));
      const std::size_t keyLength = record.size() > 3 ? record[3] : 0;
      // Byte 3 is the key length, and the key must lie within the record.
      if (4 + keyLength > record.size()) throw DictionaryFileError("a record's key runs past it");
      dictionary.records[std::string(record.begin() + 4, record.begin() + 4 + keyLength)] = std::move(record);
    }
    pos += 2 + size;
  }
  return dictionary;
}

// Concatenates every stored record, prefix included, in the map's iteration order, noting each key
// with the offset where its record starts; the index is built from those offsets. The three files
// are handed together to ReplaceFileSet, and any nonzero code it returns is thrown with the error.
void WriteDictionary(std::string_view dataPath, const StoredDictionary& dictionary) {
  Bytes data;
  std::vector<dictbuild::IndexKey> keys;
  for (const auto& [key, record] : dictionary.records) {
    // Checked before each record is added, so a record may start at kMaxRecordAddress but not past
    // it.
    if (data.size() > dictbuild::kMaxRecordAddress) throw DictionaryFileError("the data file is full");
    keys.push_back({key, static_cast<std::uint32_t>(data.size())});
    data.insert(data.end(), record.begin(), record.end());
  }
  const dictbuild::IndexFile index = dictbuild::BuildIndex(keys);
  Bytes sortIndex(kIndexPage, 0);
  sortIndex[6] = 0xFF;
  sortIndex[7] = 0xFF;
  const platform::FileContent files[] = {{Native(dataPath), data},
                                         {Native(SortIndexPathOf(dataPath)), sortIndex},
                                         {Native(IndexPathOf(dataPath)), index.bytes}};
  if (const int error = platform::ReplaceFileSet(files)) {
    throw DictionaryFileError("the dictionary cannot be written", error);
  }
}

// Counts translation articles, both those of readings and those of their expressions, decoding
// every record; a damaged record throws and so fails the whole count. The 64-bit sum is capped at
// INT32_MAX.
std::int32_t CountEntries(const StoredDictionary& dictionary) {
  std::int64_t count = 0;
  for (const auto& [key, bytes] : dictionary.records) {
    const KeyRecord record = DecodeRecord(bytes);
    for (const Reading& reading : record.readings) {
      count += static_cast<std::int64_t>(reading.translations.size());
      for (const Expression& x : reading.expressions) count += static_cast<std::int64_t>(x.translations.size());
    }
  }
  return static_cast<std::int32_t>(std::min<std::int64_t>(count, INT32_MAX));
}

// Removes the old entry and then adds the new one, working on decoded copies of the affected key
// records. Only those copies are re-encoded into the map at the end. Returns whether either step
// changed anything.
bool ReplaceEntry(StoredDictionary& dictionary, const std::optional<RecordPair>& oldEntry,
                  const std::optional<RecordPair>& newEntry) {
  bool changed = false;
  std::map<std::string, KeyRecord> touched;
  // Decodes a key's record once and returns the same copy to both steps, so a replace within one
  // key sees the removal before the addition. A key not yet stored starts empty.
  const auto recordOf = [&](const std::string& key) -> KeyRecord& {
    auto it = touched.find(key);
    if (it != touched.end()) return it->second;
    const auto stored = dictionary.records.find(key);
    KeyRecord record = stored != dictionary.records.end() ? DecodeRecord(stored->second) : KeyRecord{key, {}, 0};
    return touched.emplace(key, std::move(record)).first->second;
  };
  // Without expression words, the target list is the reading's own translations. With them, it is
  // the list of the expression whose words match, or null when none matches.
  const auto groupOf = [](Reading& reading, const std::optional<Article>& words) -> std::vector<Article>* {
    if (!words) return &reading.translations;
    for (Expression& x : reading.expressions) {
      if (SameExpressionWords(x.words, *words)) return &x.translations;
    }
    return nullptr;
  };
  if (oldEntry) {
    if (const std::optional<EntryParts> parts = PartsOf(*oldEntry, dictionary.direction)) {
      KeyRecord& record = recordOf(parts->key);
      // Readings with equal head codes are tried in turn, and only the first that holds the old
      // translation loses it.
      for (auto r = record.readings.begin(); r != record.readings.end(); ++r) {
        if (!SameCodes(r->head, parts->head)) continue;
        std::vector<Article>* group = groupOf(*r, parts->expression);
        if (group == nullptr) continue;
        const auto article = std::find_if(group->begin(), group->end(),
                                          [&](const Article& a) { return SameArticle(a, parts->translation); });
        if (article == group->end()) continue;
        group->erase(article);
        changed = true;
        // What no longer holds a translation goes: an expression, then a
        // reading, then the key.
        std::erase_if(r->expressions, [](const Expression& x) { return x.translations.empty(); });
        // Erasing the reading invalidates r, which is why the loop breaks straight after.
        if (r->translations.empty() && r->expressions.empty()) record.readings.erase(r);
        break;
      }
    }
  }
  if (newEntry) {
    if (const std::optional<EntryParts> parts = PartsOf(*newEntry, dictionary.direction)) {
      KeyRecord& record = recordOf(parts->key);
      auto reading = std::find_if(record.readings.begin(), record.readings.end(),
                                  [&](const Reading& r) { return SameCodes(r.head, parts->head); });
      if (reading == record.readings.end()) {
        // A reading not found is appended last, with the entry's head codes.
        record.readings.push_back(Reading{parts->head, {}, {}, 0});
        reading = std::prev(record.readings.end());
      }
      std::vector<Article>* group = groupOf(*reading, parts->expression);
      // A missing expression is inserted in its ordered place and then looked up again, because
      // the insert may move the others.
      if (group == nullptr) {
        InsertExpression(*reading, Expression{*parts->expression, {}});
        group = groupOf(*reading, parts->expression);
      }
      // A translation that is already present is not added twice and leaves changed false.
      if (std::none_of(group->begin(), group->end(),
                       [&](const Article& a) { return SameArticle(a, parts->translation); })) {
        group->push_back(parts->translation);
        changed = true;
      }
    }
  }
  // A touched key left with no readings is removed. The others are re-encoded, and both the body
  // length, which excludes the two-byte prefix, and the reading count must fit their limits or the
  // call throws.
  for (auto& [key, record] : touched) {
    if (record.readings.empty()) {
      dictionary.records.erase(key);
      continue;
    }
    Bytes bytes = dictbuild::EncodeRecord(record);
    if (bytes.size() - 2 > dictbuild::kMaxRecordBody || record.readings.size() > dictbuild::kMaxCount) {
      throw DictionaryFileError("the entry does not fit its record");
    }
    dictionary.records[key] = std::move(bytes);
  }
  return changed;
}

// Returns one RecordPair for every translation of every key that starts with the lowered text, in
// the map's key order. A key shorter than the text never matches, and an empty text matches every
// key.
std::vector<RecordPair> FindEntries(const StoredDictionary& dictionary, std::string_view text) {
  std::string prefix(text);
  Lower(prefix, dictionary.direction);
  std::vector<RecordPair> found;
  for (const auto& [key, bytes] : dictionary.records) {
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    // A damaged record is left out; the others are still found.
    KeyRecord record;
    try {
      record = DecodeRecord(bytes);
    } catch (const DictionaryFileError&) {
      continue;
    }
    for (const Reading& reading : record.readings) {
      for (const Article& t : reading.translations) found.push_back(PairOf(record.key, reading, nullptr, t));
      for (const Expression& x : reading.expressions) {
        for (const Article& t : x.translations) found.push_back(PairOf(record.key, reading, &x, t));
      }
    }
  }
  return found;
}

// Throws with the lock's error when the folder cannot be locked, so a lock that was constructed
// always holds it.
DictionaryLock::DictionaryLock(std::string_view dataPath) : lock_(Native(dataPath), platform::FolderLock::kWriting) {
  // The lock is held on the dictionary's folder, which the writers never
  // replace (they replace the files), so every writer of the folder's
  // dictionaries, in this process or another, waits for the one before, and
  // the core's readers wait for the writer.
  if (!lock_.Locked()) throw DictionaryFileError("the dictionary's folder cannot be locked", lock_.Error());
}

// Under the folder lock, writes an empty data file and an index built from no keys, unless
// something already exists at the data path.
void CreateDictionaryFiles(std::string_view dataPath) {
  DictionaryLock lock(dataPath);
  // A dictionary that is there keeps its entries.
  struct stat existing {};
  if (::stat(Native(dataPath).c_str(), &existing) == 0) return;
  StoredDictionary empty;
  empty.direction = DirectionOfPath(dataPath).value_or(Direction::EH);
  WriteDictionary(dataPath, empty);
}

// Returns whether the data file existed. When the parent folder of the native path cannot be
// stat'ed, nothing is locked or removed; a path with no slash, or only a leading one, skips that
// check.
bool DeleteDictionaryFiles(std::string_view dataPath) {
  // A dictionary whose folder is not there is not there either.
  const std::string native = Native(dataPath);
  const std::size_t slash = native.rfind('/');
  struct stat folder {};
  if (slash != std::string::npos && slash > 0 && ::stat(native.substr(0, slash).c_str(), &folder) != 0) return false;
  DictionaryLock lock(dataPath);
  const std::string data = Native(dataPath);
  const bool existed = ::unlink(data.c_str()) == 0;
  // A missing data file is accepted. Any other unlink failure throws with errno before the index
  // files are touched.
  if (!existed && errno != ENOENT) throw DictionaryFileError("the dictionary cannot be deleted", errno);
  // Index files and leftover ".new" files are removed without checking the results, so their
  // absence is accepted.
  for (const std::string& path : {Native(IndexPathOf(dataPath)), Native(SortIndexPathOf(dataPath))}) {
    ::unlink(path.c_str());
    ::unlink((path + ".new").c_str());
  }
  ::unlink((data + ".new").c_str());
  return existed;
}

}  // namespace zr::editor
