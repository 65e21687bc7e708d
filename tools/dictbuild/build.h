// dictbuild as a library: compiles a dictionary source into the data file
// (base + "EH"/"HE" + ".dic") and its B-tree index (".NDI").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/dictwriter/source.h"

namespace dictbuild {

struct CompiledDictionary {
  Direction direction = Direction::EH;
  std::vector<std::uint8_t> data;   // the ".dic" file
  std::vector<std::uint8_t> index;  // the ".NDI" file
  std::size_t keys = 0;
  std::size_t leaf_pages = 0;
  std::size_t levels = 0;
};

// Compiles a source held in memory. The direction comes from the argument or
// from the source's own "direction" line (they must agree). Returns false when
// any error was reported; warnings alone do not fail.
bool CompileSource(std::string_view text, const std::string& file, std::optional<Direction> direction,
                   CompiledDictionary& out, std::vector<Diagnostic>& diagnostics);

// The file names the core opens for a base name: the direction letters, then
// ".grd" when the base is longer than five characters and ends in "gram" (any
// case), else ".dic"; the index takes ".NDI".
std::string DataFileName(const std::string& base, Direction direction);
std::string IndexFileName(const std::string& base, Direction direction);

struct BuildResult {
  bool ok = false;
  std::vector<Diagnostic> diagnostics;
  std::string data_path;
  std::string index_path;
  CompiledDictionary dictionary;
};

// Reads the source file, compiles it and writes both files. Each file is
// written to a temporary name in its folder and renamed into place, so a
// failed build leaves no half-written file; nothing is written when the
// source has errors.
BuildResult BuildDictionary(const std::string& source_path, const std::string& base,
                            std::optional<Direction> direction);

}  // namespace dictbuild
