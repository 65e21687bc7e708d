// The engine's side of its conversation with the dictionary editor.
//
// The engine never opens a dictionary file to browse or edit it: it asks
// the editor, a component reached by its class id through the data-object
// interface, with the exchange blocks of exchange_blocks.h. A link is one
// connection to a freshly created editor object, made for one operation
// (or one loop over the files of one dictionary) and dropped at its end.
// Every exchange is bracketed: command 1 opens a dictionary, command 2 ends
// it; commands 5 and 6 (create, delete) stand alone.
#pragma once

#include <cstdint>
#include <string>

#include "server/dictionaries/editor/data_object.h"
#include "server/dictionaries/editor/exchange_blocks.h"

namespace zr {

class DictionaryEditorLink {
 public:
  // Creates an editor object; HResultException with the creation's result
  // when the editor is not registered or cannot start.
  DictionaryEditorLink();
  ~DictionaryEditorLink();
  DictionaryEditorLink(const DictionaryEditorLink&) = delete;
  DictionaryEditorLink& operator=(const DictionaryEditorLink&) = delete;

  // Sends the command with the name in a Params block. HResultException:
  // E_OUTOFMEMORY when the block cannot be had, E_INVALIDARG for a name of
  // 256 bytes or more (it does not fit the field and is never cut to
  // another name), or the editor's failure.
  void SendCommand(std::int32_t command, const std::string& name);
  // The entries of one dictionary file, or -1 when they cannot be had.
  // Never raises.
  std::int32_t QueryEntryCount(const std::string& path);
  // Commands 5 and 6, sent only when the installation supports creating
  // user dictionaries.
  void CreateDictionary(const std::string& path);
  void DeleteDictionary(const std::string& path);
  // Replaces the old entry by the new one (either may be empty: adding,
  // deleting) and moves the cached entry count of the path by the change.
  // A malformed entry or a failed open raises before anything is written;
  // a failed write of the entries raises with the editor's code (after the
  // exchange is ended), and so does a failed end; a failed write of the
  // cached count is left behind.
  void WriteEntries(const std::string& path, const std::u16string& oldEntry, const std::u16string& newEntry);

  IDataObject* Object() const { return object_; }

 private:
  IDataObject* object_ = nullptr;
};

// The format and medium of one transfer of a block in a format.
void FillTransfer(std::uint16_t format, platform::HGLOBAL block, FORMATETC& formatEtc, STGMEDIUM& medium);

}  // namespace zr
