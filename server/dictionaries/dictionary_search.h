// Browsing the dictionaries: a SearchParams request searched file by file
// through the dictionary editor, each surviving record pair decoded into an
// entry document and sent to the host's browse sink at once, wrapped in an
// "F" element and escaped. Nothing is collected: memory stays bounded by one
// batch and one entry however many entries are found.
#pragma once

#include <string>
#include <string_view>

#include "server/dictionaries/editor_link.h"
#include "server/engine/direction.h"

namespace zr {

class IDictionaryBrowsingSink;
class SearchParamsRecord;

// One hit to the sink (its WriteEntry); HResultException with E_NOINTERFACE
// for no sink, E_OUTOFMEMORY when the string cannot be made, or the sink's
// failed result.
void WriteEntryToSink(IDictionaryBrowsingSink* sink, const std::u16string& hit);

// Searches one dictionary file on an open link and streams the hits. Only
// the source side is searched; "Start" and "Rough" keep every pair the
// editor returns, every other type only pairs whose joined source forms
// equal the text. A failure of the open, search or end command raises;
// anything failing while batches are read or entries sent ends the search
// of this file only.
void SearchDictionaryFile(DictionaryEditorLink& link, const std::string& path, const SearchParamsRecord& params,
                          IDictionaryBrowsingSink* sink, EngineDirection direction = BuildDirection());

// The whole request: every file of every named dictionary, "All" as 26
// "Start" searches "a" to "z" per file.
void BrowseDictionaryEntries(const std::u16string& searchParams, IDictionaryBrowsingSink* sink,
                             EngineDirection direction = BuildDirection());

}  // namespace zr
