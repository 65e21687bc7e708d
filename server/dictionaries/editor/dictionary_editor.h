// The dictionary editor: the component that opens, counts, searches,
// creates, deletes and changes the entries of the core's dictionary files
// for the engine, reached only through its data-object interface and the
// two exchange blocks (exchange_blocks.h).
//
// One editor object serves one conversation: command 1 opens a dictionary
// (its data file must exist), the Params format then answers its entry
// count, a Data block replaces an entry, command 3 prepares a search whose
// hits the Data format hands out in batches, and command 2 ends it.
// Commands 5 and 6 create and delete the files of a user dictionary and
// need no open dictionary. Every block is outside input: its size, counts
// and texts are checked, a path must name a dictionary data file
// ("_eh.dic" or "_he.dic") without "." or ".." elements, and only a
// dictionary inside a "User Dictionaries" folder may be created or deleted.
#pragma once

#include <cstdint>

#include "platform/com.h"

namespace zr {

// Makes the editor's class creatable in this process (as a local server
// and in process) and records it in the registry store under its class
// id. The cookie is for RevokeDictionaryEditor.
platform::HRESULT RegisterDictionaryEditor(std::uint32_t* cookie);
platform::HRESULT RevokeDictionaryEditor(std::uint32_t cookie);

}  // namespace zr
