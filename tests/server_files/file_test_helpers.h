// Helpers of the file utilities' tests: Windows-form paths of a scratch
// folder, file contents and last-write times.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files.h"
#include "support/scratch_folder.h"

namespace zr_test {

// The scratch folder in Windows form, as the servers spell their paths.
inline std::string WindowsForm(const ScratchFolder& dir) { return platform::ToWindowsPath(dir.path().string()); }

inline std::string Contents(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sets a file's access and last-write time to the given second of 1970 time.
inline void SetWriteTime(const std::string& native, long seconds) {
  const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ::utimensat(AT_FDCWD, native.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

inline long WriteTime(const std::string& native) {
  struct stat st;
  return ::stat(native.c_str(), &st) == 0 ? static_cast<long>(st.st_mtim.tv_sec) : -1;
}

}  // namespace zr_test
