/*
 * Sets up a private engine folder for each test: it lays out the dictionary folders, copies the
 * rule tables and, on request, links the core and copies the general dictionary. It then redirects
 * the registry and executable path to this folder. The destructor undoes these steps in reverse,
 * so cached capabilities and rule tables do not carry over into the next test.
 */
#include "dictionary_test_support.h"

#include "platform/files.h"
#include "platform/registry.h"
#include "server/dictionaries/rule_tables.h"
#include "server/engine/core_binding.h"
#include "server/engine/engine_folders.h"
#include "server/support/server_settings.h"

namespace dictionary_test {

namespace fs = std::filesystem;

EngineFolder::EngineFolder(const std::string& name, bool withCore) : scratch_(name), withCore_(withCore) {
  for (const char* folder : {"DIC", "User Dictionaries", "Technical Dictionaries", "Registry"}) {
    fs::create_directories(scratch_.path() / folder);
  }
  fs::copy(fs::path(ZR_DIST) / "Tables", scratch_.path() / "Tables", fs::copy_options::recursive);
  if (withCore) {
    fs::create_symlink(fs::path(ZR_DIST) / "libzeroruv.so", scratch_.path() / "libzeroruv.so");
    for (const char* file : {"gen_EH.dic", "gen_EH.NDI"}) {
      fs::copy_file(fs::path(ZR_DIST) / "DIC" / file, scratch_.path() / "DIC" / file);
    }
  }
  platform::testing::SetRegistryFolder((scratch_.path() / "Registry").string());
  zr::testing::ForgetCapabilities();
  zr::testing::SetExecutablePath(Folder() + "\\engine.exe");
  zr::ResetRuleTables();
  // The core is rebound last, after the executable path and rule tables point to this folder.
  if (withCore) zr::CoreBinding::Rebind();
}

EngineFolder::~EngineFolder() {
  if (withCore_) zr::CoreBinding::Free();
  zr::ResetRuleTables();
  zr::testing::SetExecutablePath(std::nullopt);
  zr::testing::ForgetCapabilities();
  platform::testing::SetRegistryFolder(std::nullopt);
}

std::string EngineFolder::Folder() const { return platform::ToWindowsPath(scratch_.path().string()); }

void EngineFolder::WriteTable(const std::string& name, const std::u16string& text) const {
  // The text is written as little-endian UTF-16: the FF FE mark, then each unit low byte first, so
  // u'A' (0x0041) becomes 41 00.
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  scratch_.Write("Tables/" + name, bytes);
}

}  // namespace dictionary_test
