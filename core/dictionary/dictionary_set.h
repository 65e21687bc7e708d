// The dictionary set: the up to 8 dictionaries of a translation context,
// opened together in the order of the context's name list, and the lookup
// through which both word analysers read them.
//
// Calling order: LookupStems finds the keys that begin a word; for each hit
// LoadArticle loads its record (in place in the data view, or read into the
// WorkBlock); NextHeadRecord then walks
// the record's head records (one dictionary reading each), NextGroupEntry
// after each one delivers the translations of the headword, and
// NextEntryGroup walks the expressions that begin with the headword, each
// followed by NextGroupEntry for the expression's translations. Every step
// delivers an unpacked TArticle; members left unread are simply skipped.
//
// A record is checked whole when it is loaded: a record that cannot be read,
// is deleted, or whose sizes or articles do not hold together is not loaded,
// and the walk after it delivers nothing, so neither a corrupt record nor
// what an earlier load left in the WorkBlock ever reaches an analyser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/dictionary/article_coding.h"
#include "core/base/checked_array.h"
#include "core/dictionary/dictionary_index.h"
#include "core/base/short_string.h"

namespace zr {

inline constexpr int kMaxDictionaries = 8;

using DictionaryNameList = CheckedArray<Str255, 1, kMaxDictionaries>;

struct TDictionarySet {
  std::uint8_t Count = 0;  // dictionaries 1..Count are open
  std::uint8_t Side = 0;   // the Direction the set was opened for
  // Counts the opens and closes of the set: what was worked out from the
  // dictionaries of one generation is stale in the next.
  std::uint32_t Generation = 0;
  CheckedArray<TDictionaryHandle, 1, kMaxDictionaries> Handles;
  // The walk through the record last loaded. The positions are offsets into
  // the WorkBlock.
  std::uint8_t EntriesLeft = 0;  // members of the current group not yet delivered
  std::size_t ReadPosition = 0;
  std::size_t NextHeadPosition = 0;
  std::size_t NextGroupPosition = 0;
  TArticleEntry HeadEntry;
  // Where the record and the current group end, and where the record lies
  // (the WorkBlock, or the data view that holds it whole): the walk reads
  // nothing outside them.
  std::size_t RecordEnd = 0;
  std::size_t GroupEnd = 0;
  const std::uint8_t* LoadedBlock = nullptr;
  // The WorkBlock of the context the record was loaded in: once the context
  // is gone the walk delivers nothing, wherever the record lies.
  const std::uint8_t* LoadedWorkBlock = nullptr;
  // The dictionary and address of the record loaded when its articles may
  // be taken from the dictionary's article cache; null otherwise.
  TDictionaryHandle* CachedHandle = nullptr;
  std::uint32_t CachedAddress = 0;
};

// The process's dictionary set; it is never null.
extern TDictionarySet* Dictionaries;

// The context's 20,480-byte block (kWorkBlockSize) into which LoadArticle
// reads a record: allocated at each context start, null while no context is
// open.
extern std::uint8_t* WorkBlock;

// Count := 0 and every handle emptied.
void ResetDictionarySet(TDictionarySet& set);
// Opens the names in order until the first empty one (at most 8). On the
// first failure the open's code is stored in code and false is returned;
// dictionaries 1..Count stay open. The selected number has no effect.
bool OpenDictionarySet(TDictionarySet& set, const DictionaryNameList& names, std::uint8_t selected,
                       std::uint8_t direction, std::int16_t& code);
void CloseDictionarySet(TDictionarySet& set);

// The context's status for a failed open: code is what OpenDictionarySet
// stored, opened the number of dictionaries opened before the failing one.
// 5: StatusDictionaryAccessDenied, -3: StatusIndexLocked, other negative:
// StatusIndexOpenFailed, other positive: StatusDictionaryOpenFailed, each
// + opened and with the facility's high word; 0 for a code of 0.
std::uint32_t DictionaryOpenStatus(std::int16_t code, std::uint8_t opened);

// Whether dictionary number (1..Count) is served from views of its files,
// which do not change while it is open: what is looked up in it holds until
// the set's Generation changes. A dictionary that can be written (a user
// dictionary) is not.
bool IsUnchangingDictionary(const TDictionarySet& set, int number);

// The hits of SearchIndex in dictionary number (1..8): bits 0-23 the record
// address, bits 24-31 the characters of the word the key covers, longest
// first. A dictionary that is not open finds nothing.
std::uint16_t LookupStems(TDictionarySet& set, std::string_view word, int number, std::span<std::uint32_t> results);
// Loads the record at the address of dictionary number (1..8) for the walk:
// a record that lies whole in the data view is read where it lies (the view
// does not change while the dictionary is open), any other is read into the
// WorkBlock. 0 when it is loaded, -1 when it cannot be read, is deleted or is
// corrupt; after -1 the walk delivers nothing. Without a WorkBlock (no
// context) nothing is loaded.
std::int16_t LoadArticle(TDictionarySet& set, std::uint32_t address, int number);

// The walk: each returns 0 when it delivered an article and 1 when there is
// nothing more.
// The next head record: entry 1 is the key (cut to 29 characters) with the
// head code block's codes; no header codes.
int NextHeadRecord(TDictionarySet& set, TArticle& article);
// The next expression of the current head record: the head entry followed
// by the expression's further words (up to 9 entries), with the group
// article's header codes.
int NextEntryGroup(TDictionarySet& set, TArticle& article);
// The next member (translation) of the current group.
int NextGroupEntry(TDictionarySet& set, TArticle& article);
// Header code h of the member NextGroupEntry would deliver next, looked at
// without taking it: false when no member is left.
bool PeekGroupEntryHeaderCode(const TDictionarySet& set, int h, std::uint8_t& code);

}  // namespace zr
