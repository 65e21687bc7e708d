// The dictionary editor's exchange blocks as an engine (or anything that
// reaches the editor) could hand them over: the input is a sequence of
// steps, each a byte naming it (0 a Params block given, 1 a Data block
// given, 2 the Params block asked for, 3 a Data block asked for) and, for a
// block given, its length (two bytes, little-endian) and bytes. The editor
// works on user dictionaries in a folder of the target's own, emptied before
// each input. No block may crash the editor or leak a block; what it writes
// must read back as a dictionary.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/com.h"
#include "platform/memory.h"
#include "server/dictionaries/editor/dictionary_editor.h"
#include "server/dictionaries/editor/dictionary_store.h"
#include "server/dictionaries/editor/exchange_blocks.h"

namespace fs = std::filesystem;

namespace {

fs::path folder;

void SetUp() {
  static const bool done = [] {
    folder = fs::temp_directory_path() / ("zr-fuzz-exchange-" + std::to_string(::getpid()));
    fs::create_directories(folder / "registry");
    ::setenv("ZR_REGISTRY_DIR", (folder / "registry").c_str(), 1);
    // Names in the blocks are taken relative to the folder.
    fs::current_path(folder);
    platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
    std::uint32_t cookie = 0;
    if (zr::RegisterDictionaryEditor(&cookie) != platform::S_OK) std::abort();
    return true;
  }();
  (void)done;
}

// A name the block gives that would leave the folder (an absolute path, a
// drive) is taken inside it, so that the target never writes elsewhere.
void KeepInside(std::uint8_t* block, std::size_t size) {
  if (size < zr::kParamsNameOffset + 1) return;
  char* name = reinterpret_cast<char*>(block + zr::kParamsNameOffset);
  const std::size_t room = std::min(size - zr::kParamsNameOffset, zr::kParamsNameSize);
  for (std::size_t i = 0; i < room && name[i] != '\0'; ++i) {
    if (name[i] == ':') name[i] = '_';
  }
  while (name[0] == '/' || name[0] == '\\') name[0] = '_';
}

void Fill(std::uint16_t format, platform::HGLOBAL block, zr::FORMATETC& formatEtc, zr::STGMEDIUM& medium) {
  formatEtc = zr::FORMATETC{format, nullptr, zr::DVASPECT_CONTENT, -1, zr::TYMED_HGLOBAL};
  medium = zr::STGMEDIUM{zr::TYMED_HGLOBAL, block, nullptr};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetUp();
  std::error_code ignored;
  fs::remove_all(folder / "User Dictionaries", ignored);
  fs::create_directories(folder / "User Dictionaries");
  void* object = nullptr;
  if (platform::CoCreateInstance(zr::CLSID_DictionaryEditor, nullptr, platform::CLSCTX_LOCAL_SERVER,
                                 zr::IID_IDataObject, &object) != platform::S_OK) {
    std::abort();
  }
  auto* editor = static_cast<zr::IDataObject*>(object);
  for (std::size_t at = 0; at < size;) {
    const std::uint8_t step = data[at++] & 3;
    const std::uint16_t format = (step & 1) == 0 ? zr::ParamsClipboardFormat() : zr::DataClipboardFormat();
    zr::FORMATETC formatEtc;
    zr::STGMEDIUM medium;
    if (step >= 2) {
      Fill(format, nullptr, formatEtc, medium);
      if (editor->GetData(&formatEtc, &medium) == platform::S_OK) zr::ReleaseStgMedium(&medium);
      continue;
    }
    if (at + 2 > size) break;
    std::size_t length = data[at] | (data[at + 1] << 8);
    at += 2;
    length = std::min(length, size - at);
    platform::HGLOBAL block = platform::GlobalAlloc(zr::kExchangeBlockFlags, length);
    if (block == nullptr) std::abort();
    auto* bytes = static_cast<std::uint8_t*>(platform::GlobalLock(block));
    if (length > 0) std::memcpy(bytes, data + at, length);
    if (step == 0) KeepInside(bytes, length);
    platform::GlobalUnlock(block);
    at += length;
    Fill(format, block, formatEtc, medium);
    editor->SetData(&formatEtc, &medium, true);
  }
  editor->Release();
  // Every dictionary written reads back whole.
  for (const auto& entry : fs::recursive_directory_iterator(folder / "User Dictionaries", ignored)) {
    const std::string path = entry.path().string();
    if (!entry.is_regular_file() || !zr::editor::DirectionOfPath(path)) continue;
    try {
      zr::editor::CountEntries(zr::editor::ReadDictionary(path));
    } catch (const zr::editor::DictionaryFileError& e) {
      std::fprintf(stderr, "the editor wrote a dictionary that does not read back: %s (%s)\n", path.c_str(), e.what());
      std::abort();
    }
  }
  if (platform::testing::LiveGlobalBlocks() != 0) {
    std::fprintf(stderr, "%zu exchange blocks were not freed\n", platform::testing::LiveGlobalBlocks());
    std::abort();
  }
  return 0;
}
