// An engine installation for one test: a scratch folder laid out as the
// engine's own (the core library, DIC, the two dictionary folders), taken as
// the executable's folder, with the core bound from it.
#pragma once

#include <filesystem>
#include <string>

#include "fake_core/fake_core.h"
#include "support/scratch_folder.h"

namespace engine_test {

enum class CoreKind {
  Fake,  // the recording stand-in
  Real,  // the installed libzeroruv.so, with the shipped general dictionary
  None,  // no core library at all
};

class Installation {
 public:
  explicit Installation(CoreKind kind, const std::string& name = "engine");
  // Unbinds the core and goes back to the program's own folder.
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  // The folder in Windows form, as ExecutableFolder gives it.
  std::string Folder() const;
  const std::filesystem::path& NativeFolder() const { return scratch_.path(); }

  // An (empty) data file of a dictionary of the build's direction.
  void AddUserDictionary(const std::string& name) const;
  void AddTechnicalDictionary(const std::string& name) const;

  // The stand-in's state; only with CoreKind::Fake. It outlives rebinding.
  FakeCoreState& Fake() const;

 private:
  zr_test::ScratchFolder scratch_;
};

// The bytes of a UTF-16 text as they lie in memory.
std::string Utf16Bytes(const std::u16string& text);

}  // namespace engine_test
