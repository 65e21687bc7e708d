// The dictionary editor's work on the core's own dictionary files.
//
// A dictionary is the data file the editor is given (base + "_eh.dic" or
// "_he.dic"), its B-tree index beside it (".NDI") and, for user
// dictionaries, the sort index the core keeps while it adds unknown words
// (".NDX"). An entry is one translation article of a record: the record's
// key is the first source word (lowered as the core's tokenizer lowers
// typed words), a dictionary reading carries the source side's codes, the
// further source words form an expression of that reading, and the
// translation words with their codes form the article.
//
// Every change is a read-modify-write of the whole dictionary under an
// exclusive lock on the dictionary's folder, written to new files that
// replace the old ones as one set (platform/file_sets.h), so two writers
// never lose each other's entries and a reader never sees a half-written
// file or a data file with another version's index, even after a writer was
// killed. Records the editor does not change are copied byte for byte.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lib/dictwriter/source.h"
#include "platform/file_sets.h"

namespace zr::editor {

inline constexpr std::size_t kRecordBytes = 372;
using ExchangeRecord = std::array<std::uint8_t, kRecordBytes>;

// A source record and its translation record.
struct RecordPair {
  ExchangeRecord source{};
  ExchangeRecord translation{};
};

// A dictionary file that cannot be read as one, or a write that failed (with
// the system's error number: no space, no access, ...).
class DictionaryFileError : public std::runtime_error {
 public:
  explicit DictionaryFileError(const std::string& what, int error = 0) : std::runtime_error(what), error_(error) {}
  int Error() const { return error_; }

 private:
  int error_;
};

// The direction of a data file from its name ("_eh.dic": English keys;
// "_he.dic": Dutch keys; any letter case); nothing for any other name.
std::optional<dictbuild::Direction> DirectionOfPath(std::string_view dataPath);
// The index and sort-index paths beside a data path ending in ".dic".
std::string IndexPathOf(std::string_view dataPath);
std::string SortIndexPathOf(std::string_view dataPath);

// The records of a data file by key, each whole (length word first), and
// what the editor reads of them.
struct StoredDictionary {
  dictbuild::Direction direction = dictbuild::Direction::EH;
  std::map<std::string, std::vector<std::uint8_t>> records;
};

// A record body back into its readings; DictionaryFileError when it does
// not hold together.
dictbuild::KeyRecord DecodeRecord(const std::vector<std::uint8_t>& record);

// Reads the live records of the data file (a deleted record reads as
// absent; of two records with one key the later counts).
StoredDictionary ReadDictionary(std::string_view dataPath);
// Replaces the three files with the dictionary, as one; the caller holds the
// dictionary's lock. DictionaryFileError (with the error number) when they
// cannot be written, the old files left as they were.
void WriteDictionary(std::string_view dataPath, const StoredDictionary& dictionary);

// The number of entries (translation articles) in the dictionary.
std::int32_t CountEntries(const StoredDictionary& dictionary);
// Removes the old entry (when given and present) and adds the new one (when
// given and not present yet). False when nothing changed.
bool ReplaceEntry(StoredDictionary& dictionary, const std::optional<RecordPair>& oldEntry,
                  const std::optional<RecordPair>& newEntry);
// The entries whose first source word begins with the text (code page
// 1252, compared after lowering both), all of them for an empty text, in
// key order; a record that does not decode is left out.
std::vector<RecordPair> FindEntries(const StoredDictionary& dictionary, std::string_view text);

// Holds an exclusive lock on a dictionary for a read-modify-write: waits
// for other holders in this and other processes. Raises DictionaryFileError
// when the dictionary's folder cannot be opened.
class DictionaryLock {
 public:
  explicit DictionaryLock(std::string_view dataPath);

 private:
  platform::FolderLock lock_;
};

// Creates an empty dictionary (the three files) unless its data file
// exists; a dictionary already there is left as it is.
void CreateDictionaryFiles(std::string_view dataPath);
// Removes the three files; true when the data file was there.
bool DeleteDictionaryFiles(std::string_view dataPath);

}  // namespace zr::editor
