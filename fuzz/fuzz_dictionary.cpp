// Dictionary files as found on a disk: the input replaces the data file
// (.dic) or the index file (.NDI) of a valid dictionary (the first byte
// chooses), and the context is opened over it and a sentence translated. A
// damaged file must be refused or read safely; nothing may crash.
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/api/zeroruv.h"
#include "platform/memory.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const fs::path dir = [] {
    const fs::path d = fs::temp_directory_path() / ("zr-fuzz-dictionary-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  const bool index = (data[0] & 1) != 0;
  fs::copy_file(ZR_FUZZ_DICT "/no_words_EH.dic", dir / "f_EH.dic", fs::copy_options::overwrite_existing);
  fs::copy_file(ZR_FUZZ_DICT "/no_words_EH.NDI", dir / "f_EH.NDI", fs::copy_options::overwrite_existing);
  std::ofstream(dir / (index ? "f_EH.NDI" : "f_EH.dic"), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  const std::string names = (dir / "f_").string() + '\0' + '\0';
  if (InitContext(0, names.c_str(), 0, 0, 0, 0, nullptr, 1) != 0) return 0;
  static const char kText[] = "The dog walks to the station and the house.";
  platform::HGLOBAL input = platform::GlobalAlloc(platform::GMEM_MOVEABLE, sizeof kText - 1);
  std::memcpy(platform::GlobalLock(input), kText, sizeof kText - 1);
  platform::GlobalUnlock(input);
  platform::HGLOBAL output = nullptr;
  TranslateMem(ZrFormatText, input, &output);
  platform::GlobalFree(input);
  if (output != nullptr) platform::GlobalFree(output);
  CloseContext();
  return 0;
}
