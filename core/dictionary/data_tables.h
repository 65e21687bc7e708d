// The data files a context reads besides its dictionaries, all from the
// folder of the core library itself: irve0.dat (English irregular forms,
// both directions) and, for English-to-Dutch, tabmv.dat and upper.dat (the
// row and column keys and cells of the homograph matrix). The irregular
// forms live in blocks registered in the context's block list, which the
// context frees as a whole when it stops.
#pragma once

#include <cstdint>

#include "core/base/checked_array.h"
#include "core/base/short_string.h"

namespace zr {

// One irregular form: the form (a length-prefixed string in the string pool)
// and the record numbers of the verb's forms (0 = none).
struct TIrregularForm {
  const std::uint8_t* Form = nullptr;
  CheckedArray<std::uint16_t, 1, 3> FormSlots;

  // The form as a string; empty for a record without one.
  Str255 Text() const;
};

// A row or column key of the homograph matrix.
struct THomographKey {
  char MarkChar = 0;
  ShortString<2> Code;
  char ClassChar = 0;
  char ExtraChar = 0;
};

// A matrix cell: the characters for the left-side and the right-side word.
struct THomographCell {
  char Left = 0;
  char Right = 0;
};

constexpr int kMaxIrregularForms = 500;
constexpr int kMaxContextBlocks = 10;
constexpr int kHomographRows = 41;
constexpr int kHomographColumns = 30;

struct TContextBlock {
  void* Pointer = nullptr;
  std::uint32_t Size = 0;
};

struct DataTablesState {
  // The folder of the core library, with a trailing backslash.
  Str255 DataFolder;
  std::uint16_t BlockCount = 0;
  CheckedArray<TContextBlock, 1, kMaxContextBlocks> BlockList;

  std::int16_t IrregularFormCount = 0;
  CheckedArray<TIrregularForm, 1, kMaxIrregularForms> IrregularForms;

  CheckedArray<THomographKey, 1, kHomographRows> HomographRowKeys;
  std::int16_t HomographRowCount = 0;
  CheckedArray<CheckedArray<THomographCell, 1, kHomographColumns>, 1, kHomographRows> HomographMatrix;
  CheckedArray<THomographKey, 1, kHomographColumns> HomographColumnKeys;
};

extern DataTablesState DataTables;

inline std::int16_t& IrregularFormCount = DataTables.IrregularFormCount;
inline CheckedArray<TIrregularForm, 1, kMaxIrregularForms>& IrregularForms = DataTables.IrregularForms;

// The folder of a Windows-form module path: everything up to and including
// the last backslash or colon, cut at 255 characters, with "\" appended when
// it does not end in one.
Str255 ModuleFolderOf(std::string_view module_path);
// The folder of the loaded core library.
Str255 GetModuleFolder();
// Run once at library start-up: DataFolder := GetModuleFolder.
void InitDataFolder();

// Empties the block list (nothing freed), loads irve0.dat and, for
// English-to-Dutch, the homograph matrix. A missing or invalid irve0.dat
// gives an empty table: the context still starts, and only the irregular
// forms are unknown to the analysers.
bool LoadTables(std::uint8_t direction);
// Appends a block to the context's list; an eleventh is a RangeError.
void AddBlock(void* pointer, std::uint32_t size);
// Frees every block of the list and empties it.
void FreeContextBlocks();
void LoadIrregularForms();
void LoadHomographMatrix();

}  // namespace zr
