#include "core/dictionary/data_tables.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/text/streams.h"
#include "platform/module_path.h"

namespace zr {

DataTablesState DataTables;

Str255 TIrregularForm::Text() const {
  if (Form == nullptr) return Str255();
  return Str255(std::string_view(reinterpret_cast<const char*>(Form + 1), Form[0]));
}

Str255 ModuleFolderOf(std::string_view path) {
  const auto cut = path.find_last_of("\\:");
  std::string_view folder = cut == std::string_view::npos ? std::string_view() : path.substr(0, cut + 1);
  Str255 result(folder);
  if (result.Last() != '\\') result += '\\';
  return result;
}

Str255 GetModuleFolder() { return ModuleFolderOf(platform::GetModuleFileName(platform::ThisModule())); }

void InitDataFolder() { DataTables.DataFolder = GetModuleFolder(); }

void AddBlock(void* pointer, std::uint32_t size) {
  TContextBlock& block = DataTables.BlockList[DataTables.BlockCount + 1];
  block.Pointer = pointer;
  block.Size = size;
  ++DataTables.BlockCount;
}

void ClearIrregularForms();

void FreeContextBlocks() {
  for (int i = 1; i <= DataTables.BlockCount; ++i) {
    std::free(DataTables.BlockList[i].Pointer);
    DataTables.BlockList[i] = TContextBlock();
  }
  DataTables.BlockCount = 0;
  // The irregular forms point into the freed blocks: a lookup after the
  // context has stopped finds an empty table instead of freed memory.
  ClearIrregularForms();
}

bool LoadTables(std::uint8_t direction) {
  DataTables.BlockCount = 0;
  DataTables.BlockList.Fill(TContextBlock());
  LoadIrregularForms();
  if (direction == 0) LoadHomographMatrix();
  return true;
}

void ClearIrregularForms() {
  DataTables.IrregularFormCount = 0;
  DataTables.IrregularForms.Fill(TIrregularForm());
}

namespace {

// A registered block of size bytes (at least one, so that an empty pool is
// still a block of its own).
std::uint8_t* NewContextBlock(std::uint32_t size) {
  auto* p = static_cast<std::uint8_t*>(std::calloc(size ? size : 1, 1));
  if (p == nullptr) throw std::bad_alloc();
  AddBlock(p, size);
  return p;
}

std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

void LoadIrregularForms() {
  ClearIrregularForms();
  TFileStream file(std::string(DataTables.DataFolder.view()) + "irve0.dat", kModeReadShareRead);
  if (file.Status != StreamOk) return;
  std::uint8_t count_bytes[2] = {0, 0};
  file.Read(count_bytes, 2);
  const std::uint16_t n = ReadU16(count_bytes);
  const std::uint32_t record_bytes = 10u * n;
  // A count the pointer table cannot hold, or records running past the end
  // of the file, make no valid table: the context goes on without one.
  if (file.Status != StreamOk || n > kMaxIrregularForms ||
      static_cast<std::int64_t>(record_bytes) > file.GetSize() - file.GetPos()) {
    return;
  }
  std::uint8_t* records = NewContextBlock(record_bytes);
  file.Read(records, static_cast<std::int32_t>(record_bytes));
  const std::int32_t pool_size = file.GetSize() - file.GetPos();
  std::uint8_t* pool = NewContextBlock(static_cast<std::uint32_t>(pool_size));
  if (pool_size > 0) file.Read(pool, pool_size);
  if (file.Status != StreamOk) return;

  // String i of the pool belongs to record i; a pool that ends early leaves
  // the remaining records without a form rather than pointing past it.
  std::int32_t offset = 0;
  for (int i = 1; i <= n; ++i) {
    TIrregularForm& form = DataTables.IrregularForms[i];
    const std::uint8_t* record = records + 10 * (i - 1);
    for (int k = 1; k <= 3; ++k) form.FormSlots[k] = ReadU16(record + 4 + 2 * (k - 1));
    if (offset < pool_size && offset + 1 + pool[offset] <= pool_size) {
      form.Form = pool + offset;
      offset += 1 + pool[offset];
    }
  }
  DataTables.IrregularFormCount = static_cast<std::int16_t>(n);
}

namespace {

// The lines of a text file, without their CR LF or LF; empty when the file
// cannot be read.
std::vector<std::string> ReadTextLines(const Str255& name) {
  std::vector<std::string> lines;
  TFileStream file(std::string(name.view()), kModeReadShareRead);
  if (file.Status != StreamOk) return lines;
  std::string text(static_cast<std::size_t>(std::max<std::int32_t>(file.GetSize(), 0)), '\0');
  if (!text.empty()) file.Read(text.data(), static_cast<std::int32_t>(text.size()));
  if (file.Status != StreamOk) return lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Character i (1-based) of a line; a blank past its end.
char LineChar(const std::string& line, std::size_t i) { return i <= line.size() ? line[i - 1] : ' '; }

THomographKey KeyOf(const std::string& line) {
  THomographKey key;
  key.MarkChar = LineChar(line, 1);
  const char code[2] = {LineChar(line, 2), LineChar(line, 3)};
  key.Code = std::string_view(code, 2);
  key.ClassChar = LineChar(line, 4);
  key.ExtraChar = LineChar(line, 5);
  return key;
}

}  // namespace

void LoadHomographMatrix() {
  const std::vector<std::string> rows = ReadTextLines(DataTables.DataFolder + "tabmv.dat");
  int row = 0;
  // The first line is a header; at most 41 rows follow.
  for (std::size_t i = 1; i < rows.size() && row < kHomographRows; ++i) {
    ++row;
    DataTables.HomographRowKeys[row] = KeyOf(rows[i]);
    for (int c = 1; c <= kHomographColumns; ++c) {
      THomographCell& cell = DataTables.HomographMatrix[row][c];
      cell.Left = LineChar(rows[i], 6 + 2 * (c - 1));
      cell.Right = LineChar(rows[i], 7 + 2 * (c - 1));
    }
  }
  DataTables.HomographRowCount = static_cast<std::int16_t>(row);

  // Exactly 30 column keys, no header; keys of missing lines are blank.
  const std::vector<std::string> columns = ReadTextLines(DataTables.DataFolder + "upper.dat");
  for (int c = 1; c <= kHomographColumns; ++c) {
    DataTables.HomographColumnKeys[c] = KeyOf(c <= static_cast<int>(columns.size()) ? columns[c - 1] : std::string());
  }
}

}  // namespace zr
