// The user dictionary: one dictionary of the context's name list that a
// translate call opens for writing, so that the sentence loop can add the
// words no dictionary knows. It is a data file like any other with two
// indexes beside it:
//
//   ".NDI"  the B-tree of the dictionary index (dictionary_index.h), keyed on
//           the headword as stored in the record;
//   ".NDX"  a classic B-tree of sort keys (MakeSortKey), in which every key
//           lives in exactly one page and moves up when its page splits.
//
// ".NDX" layout, little-endian, pages of 2048 bytes (page n at n x 2048; the
// root page number is the u16 at byte 6 of page 0, 0xFFFF = none yet):
//   header  0 the value 5; 1-2 u16 leftmost child (0xFFFF in a leaf);
//           3-4 u16 used size; 5 the value 5
//   entry   0 length n (8 + suffix length); 1-2 u16 child (0xFFFF in a
//           leaf); 3-6 u32 record address; 7 prefix count (characters shared
//           with the previous entry's key, 0 for the first); 8..n-1 the
//           suffix; n the length n again
// Every entry, the header included, ends with its own length, so a page can
// be walked backwards as well as forwards. An interior page leads from its
// header to the keys before its first entry, and from each entry to the keys
// after it.
//
// Both indexes are written in place while the call runs. Whatever a page
// holds is checked as it is read: a page that cannot be read or breaks its
// layout aborts the insertion with code 100, one that cannot be written with
// 101 (IndexAbort), and never leads to a read outside the page.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/dictionary/dictionary_file.h"
#include "core/dictionary/dictionary_index.h"
#include "core/dictionary/dictionary_set.h"
#include "core/base/short_string.h"
#include "core/text/streams.h"

namespace zr {

// Open modes of the two index files: read and write, others may neither
// read nor write while the user dictionary is open.
inline constexpr std::uint16_t kUserIndexOpenMode = 274;
// The leftmost child of a leaf page and the child of every leaf entry.
inline constexpr std::uint16_t kNoChildPage = 0xFFFF;
// Sort keys are cut to this many characters.
inline constexpr std::size_t kSortKeyLength = 40;
// The longest word a user dictionary takes: the ".NDI" entry that holds it
// in full must count its bytes in its length byte (4 + key length).
inline constexpr std::size_t kMaxUserWordLength = 251;

// The ".NDX" tree: the stream its pages are read from and written to, where
// its root word lies in page 0, and the root page.
struct TSortIndexTree {
  TStream* Stream = nullptr;
  std::uint16_t RootWordPosition = 6;
  std::uint16_t RootPage = kNoRootPage;
};

// An ".NDX" entry to insert: the record address and the sort key.
struct TSortEntry {
  std::uint32_t Address = 0;
  ShortString<kSortKeyLength> Key;
};

struct TUserDictionary {
  std::uint8_t Open = 0;  // 1 = all three files are open
  DictionaryFile DataFile;
  std::unique_ptr<TFileStream> IndexFile;  // ".NDI"
  TIndexTree IndexTree;
  std::unique_ptr<TFileStream> SortIndexFile;  // ".NDX"
  TSortIndexTree SortIndexTree;
  std::uint8_t Side = 0;  // the Direction the files were opened for
  // The code (100 or 101) of an insertion that was aborted while the
  // dictionary is open, 0 when none was. An aborted insertion may leave the
  // two indexes out of step, so no further word is added until the
  // dictionary is opened again.
  std::uint16_t AbortCode = 0;
};

// The call's user dictionary.
extern TUserDictionary UserDictionary;

// "base" + direction letters + ".NDX".
std::string SortIndexFileName(std::string_view base, std::uint8_t direction);

// Sets the tree up over the stream: reads the root word at 6 + 2k. False
// when it cannot be read.
bool InitSortIndexTree(TSortIndexTree& tree, TStream* stream, int k = 0);

// Opens the user dictionary number (1..8) of the name list for the set's
// Direction: its data file (mode 290), ".NDI" and ".NDX" (mode 274). Number
// 0 opens nothing and succeeds. On failure every file this call opened is
// closed again, the context's StatusCode is set and the result is false:
// StatusUserDictionaryMissing when the ".NDX" file is not found after the
// other two opened, StatusUserDictionaryError for every other failure (a
// number above 8 or naming an empty entry included). A dictionary still
// open from an earlier call is closed first.
bool OpenUserDictionary(TUserDictionary& dictionary, const DictionaryNameList& names, std::uint8_t number,
                        const TDictionarySet& set);
// Closes the three files when the dictionary is open.
void CloseUserDictionary(TUserDictionary& dictionary);

// Adds the word as a headword with an empty head record, when a user
// dictionary is open, every character after the first is a letter of the
// Direction (Direction 0: A-Z, a-z, the double quote, ' and -; Direction 1
// also the bytes C0..FF), and the word is not there yet. The key is the word
// lower-cased with its first character replaced by "?". A word longer than
// kMaxUserWordLength is not added (it is never cut to another word). Nothing
// is indexed when the record cannot be appended; an insertion that is
// aborted leaves its code in AbortCode.
void AddUserWord(TUserDictionary& dictionary, std::string_view word);

// Inserts (key, record address) into the ".NDI" tree unless that very entry
// is there, splitting the pages that overflow; a tree without a root first
// gets an empty leaf as its root. Throws IndexAbort.
void InsertIndexKey(TIndexTree& tree, std::string_view key, std::uint32_t address);
// Inserts the entry into the ".NDX" tree after the entries whose (key,
// address) is not greater, splitting the pages that overflow; a tree
// without a root first gets an empty leaf as its root. Throws IndexAbort.
void InsertSortKey(TSortIndexTree& tree, const TSortEntry& entry);

}  // namespace zr
