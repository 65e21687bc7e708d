// An engine folder for one test: a scratch folder taken as the executable's,
// with the installation's rule tables and (on request) the core and the
// general dictionary, and a registry store of its own.
#pragma once

#include <filesystem>
#include <string>

#include "support/scratch_folder.h"

namespace dictionary_test {

class EngineFolder {
 public:
  explicit EngineFolder(const std::string& name, bool withCore = false);
  ~EngineFolder();
  EngineFolder(const EngineFolder&) = delete;
  EngineFolder& operator=(const EngineFolder&) = delete;

  // The folder in Windows form, as ExecutableFolder gives it.
  std::string Folder() const;
  const zr_test::ScratchFolder& Scratch() const { return scratch_; }
  // Writes a rule table (UTF-16 with a byte-order mark) from UTF-8 text.
  void WriteTable(const std::string& name, const std::u16string& text) const;

 private:
  zr_test::ScratchFolder scratch_;
  bool withCore_;
};

}  // namespace dictionary_test
