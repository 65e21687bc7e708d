#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <stdexcept>

#include "platform/files.h"
#include "platform/library.h"
#include "server/engine/core_binding.h"
#include "server/engine/direction.h"
#include "server/engine/engine_folders.h"

namespace engine_test {

namespace fs = std::filesystem;

Installation::Installation(CoreKind kind, const std::string& name) : scratch_(name) {
  for (const char* folder : {"DIC", "User Dictionaries", "Technical Dictionaries"}) {
    fs::create_directories(scratch_.path() / folder);
  }
  if (kind == CoreKind::Fake) {
    FakeCoreShared().Reset();
    fs::create_symlink(ZR_FAKE_CORE, scratch_.path() / "libzeroruv.so");
  } else if (kind == CoreKind::Real) {
    fs::create_symlink(fs::path(ZR_DIST) / "libzeroruv.so", scratch_.path() / "libzeroruv.so");
    // Copies: the core locks the files it opens, and tests run side by side.
    for (const char* file : {"gen_EH.dic", "gen_EH.NDI"}) {
      fs::copy_file(fs::path(ZR_DIST) / "DIC" / file, scratch_.path() / "DIC" / file);
    }
  }
  zr::testing::SetExecutablePath(Folder() + "\\engine.exe");
  zr::CoreBinding::Rebind();
}

Installation::~Installation() {
  zr::CoreBinding::Free();
  zr::testing::SetExecutablePath(std::nullopt);
}

std::string Installation::Folder() const { return platform::ToWindowsPath(scratch_.path().string()); }

namespace {

// A dictionary's data file; a "\\" in the name stands for a sub-folder.
void AddDictionary(const zr_test::ScratchFolder& scratch, const std::string& folder, std::string name) {
  // Turns a name such as "Team\\Bouw" into a file Bouw in the sub-folder Team.
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  scratch.Write(folder + "/" + name + std::string(zr::DictionarySuffix(zr::BuildDirection())), "");
}

}  // namespace

void Installation::AddUserDictionary(const std::string& name) const {
  AddDictionary(scratch_, "User Dictionaries", name);
}

void Installation::AddTechnicalDictionary(const std::string& name) const {
  AddDictionary(scratch_, "Technical Dictionaries", name);
}

FakeCoreState& Installation::Fake() const {
  auto fake = reinterpret_cast<FakeCoreFn>(platform::GetProcAddress(zr::CoreBinding::Module(), "FakeCore"));
  if (fake == nullptr) throw std::logic_error("the bound core is not the stand-in");
  return FakeCoreShared();
}

std::string Utf16Bytes(const std::u16string& text) {
  // Copies two bytes per unit in native order, with no terminator: u"ab" gives four bytes.
  std::string bytes(2 * text.size(), '\0');
  std::memcpy(bytes.data(), text.data(), bytes.size());
  return bytes;
}

}  // namespace engine_test
