// The translation core as engine-host reaches it: libzeroruv.so loaded at run
// time from the program's own folder, its calls looked up by name, exactly
// as the engine servers bind it.
#pragma once

#include <cstdint>
#include <string>

#include "core/api/zeroruv.h"

namespace host {

class CoreLibrary {
 public:
  // Loads the library from folder; Loaded() tells whether it and all five
  // calls were found, Error() why not.
  explicit CoreLibrary(const std::string& folder);
  ~CoreLibrary();
  CoreLibrary(const CoreLibrary&) = delete;
  CoreLibrary& operator=(const CoreLibrary&) = delete;

  bool Loaded() const { return init_ != nullptr; }
  const std::string& Error() const { return error_; }

  ZrInitContextFn InitContext() const { return init_; }
  ZrCloseContextFn CloseContext() const { return close_; }
  ZrTranslateMemFn TranslateMem() const { return mem_; }
  ZrTranslateFileFn TranslateFile() const { return file_; }

 private:
  void* handle_ = nullptr;
  ZrInitContextFn init_ = nullptr;
  ZrCloseContextFn close_ = nullptr;
  ZrTranslateMemFn mem_ = nullptr;
  ZrTranslateFileFn file_ = nullptr;
  std::string error_;
};

// A sentence for a core status: what went wrong, in words.
std::string DescribeStatus(std::uint32_t status);

}  // namespace host
