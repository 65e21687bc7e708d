/*
 * Checks the Windows-style module and resource calls on Linux: GetModuleFileName gives a backslash
 * path for the running program or a loaded library, and ThisModule names the module holding the
 * calling code. FindResource, LoadResource, LockResource and SizeofResource read data embedded in
 * each module. Libraries are opened with dlopen to check paths and resources across modules,
 * including that a library's resources leave when it is closed. A last test runs the external
 * resgen generator and checks that bad arguments are refused and that a good run writes
 * registration source.
 */
#include <dlfcn.h>
#include <link.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files.h"
#include "platform/module_path.h"
#include "platform/resources.h"
#include "support/scratch_folder.h"

namespace platform {
namespace {

// Keeps everything up to and including the last backslash, so "\a\b.so" gives "\a\"; with no
// backslash, npos + 1 wraps to 0 and the result is empty.
std::string FolderOf(const std::string& windowsPath) {
  return windowsPath.substr(0, windowsPath.find_last_of('\\') + 1);
}

// Reads the whole file as raw bytes; a missing file yields an empty string instead of an error.
std::string ReadAll(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// std::filesystem::equivalent compares by file identity, so two spellings of one folder match; it
// throws if either path does not exist.
bool SameFolder(const std::string& windowsFolder, const std::string& native) {
  return std::filesystem::equivalent(ToNativePath(windowsFolder), native);
}

TEST(ModulePath, TheRunningProgram) {
  const std::string program = GetModuleFileName(nullptr);
  char native[4096] = {};
  // readlink does not NUL-terminate, so the zeroed buffer with one byte held back keeps the result
  // terminated.
  ASSERT_GT(::readlink("/proc/self/exe", native, sizeof native - 1), 0);
  EXPECT_EQ(program, ToWindowsPath(native));
  EXPECT_EQ(program.substr(program.find_last_of('\\')), "\\test_platform");
  // This test's own code lies in the program.
  EXPECT_EQ(ThisModule(), GetProgramModule());
  EXPECT_EQ(GetModuleFileName(ThisModule()), program);
}

TEST(ModulePath, AnAddressOutsideEveryModuleHasNoModule) {
  int onTheStack = 0;
  EXPECT_EQ(GetModuleHandleFromAddress(&onTheStack), nullptr);
  // Both a stack address and null must resolve to no module.
  EXPECT_EQ(GetModuleHandleFromAddress(nullptr), nullptr);
  EXPECT_EQ(GetModuleFileName(&onTheStack), "");
}

TEST(ModulePath, ALibraryFindsItsOwnFile) {
  void* probe = dlopen(ZR_PROBE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(probe, nullptr) << dlerror();
  auto moduleFile = reinterpret_cast<const char* (*)()>(dlsym(probe, "ProbeModuleFile"));
  ASSERT_NE(moduleFile, nullptr);
  // Copies at once, because the pointer refers to the probe's static string, which the next call
  // rewrites and dlclose unloads.
  const std::string file = moduleFile();
  // canonical resolves symlinks, so the probe must report its resolved path, not the one it was
  // opened by.
  EXPECT_EQ(file, ToWindowsPath(std::filesystem::canonical(ZR_PROBE_LIBRARY).string()));
  EXPECT_TRUE(SameFolder(FolderOf(file), ZR_TEST_OUTPUT));
  dlclose(probe);
}

TEST(ModulePath, TheCoreLibraryFolderEndsInABackslash) {
  void* core = dlopen(ZR_CORE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(core, nullptr) << dlerror();
  link_map* map = nullptr;
  ASSERT_EQ(dlinfo(core, RTLD_DI_LINKMAP, &map), 0);
  // The test uses the library's load base from the link map as its HMODULE.
  const auto module = reinterpret_cast<HMODULE>(map->l_addr);
  const std::string file = GetModuleFileName(module);
  EXPECT_EQ(file.substr(file.find_last_of('\\')), "\\libzeroruv.so");
  const std::string folder = FolderOf(file);
  // The folder keeps its trailing backslash, so a file name can follow it directly.
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_TRUE(SameFolder(folder, ZR_DIST));
  // The core library carries its two tables.
  EXPECT_NE(FindResource(module, 53, RT_RCDATA), nullptr);
  EXPECT_NE(FindResource(module, 54, RT_RCDATA), nullptr);
  dlclose(core);
}

TEST(Resources, TheProgramFindsItsEmbeddedFiles) {
  const std::string expected = ReadAll(ZR_FIXTURES "/platform/all_bytes.bin");
  ASSERT_EQ(expected.size(), 256u);
  HRSRC found = FindResource(ThisModule(), 901, RT_RCDATA);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(SizeofResource(ThisModule(), found), 256u);
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(ThisModule(), found)));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::string(bytes, 256), expected);
  // A null module stands for the running program, so both lookups give the same handle.
  EXPECT_EQ(FindResource(nullptr, 901, RT_RCDATA), found);  // null is the running program

  // A resource of zero bytes is still found; only an absent id gives null.
  HRSRC empty = FindResource(ThisModule(), 902, RT_RCDATA);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(SizeofResource(ThisModule(), empty), 0u);

  EXPECT_EQ(FindResource(ThisModule(), 903, RT_RCDATA), nullptr);
  // The lookup matches on the type as well as the id, so a known id under another type is not
  // found.
  EXPECT_EQ(FindResource(ThisModule(), 901, 3), nullptr);
  EXPECT_EQ(LoadResource(ThisModule(), nullptr), nullptr);
  EXPECT_EQ(SizeofResource(ThisModule(), nullptr), 0u);
}

TEST(Resources, EachModuleHasItsOwnAndTheyLeaveWithIt) {
  void* probe = dlopen(ZR_PROBE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(probe, nullptr) << dlerror();
  auto probeModule = reinterpret_cast<HMODULE (*)()>(dlsym(probe, "ProbeModule"));
  ASSERT_NE(probeModule, nullptr);
  const HMODULE module = probeModule();
  ASSERT_NE(module, nullptr);
  ASSERT_NE(module, ThisModule());
  HRSRC found = FindResource(module, 53, RT_RCDATA);
  ASSERT_NE(found, nullptr);
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
  EXPECT_EQ(std::string(bytes, SizeofResource(module, found)), ReadAll(ZR_FIXTURES "/platform/probe.bin"));
  // The same id in the program resolves to a different handle, or none, so each module keeps its
  // own table.
  EXPECT_NE(FindResource(ThisModule(), 53, RT_RCDATA), found);
  dlclose(probe);
  // After dlclose the handle finds nothing, so the probe's resources are dropped when it is
  // unloaded.
  EXPECT_EQ(FindResource(module, 53, RT_RCDATA), nullptr);
}

int RunResgen(const std::string& arguments) {
  // Runs through the shell with stderr discarded; a run ended by a signal gives -1, so it counts
  // as a failure.
  const int status = std::system((std::string(ZR_RESGEN) + " " + arguments + " 2>/dev/null").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Resources, TheGeneratorRefusesBadArgumentsAndWritesNothing) {
  zr_test::ScratchFolder dir("resgen");
  const std::string input = dir.Write("in.bin", std::string("\0\x01\xFF", 3));
  const std::string output = dir.Native("out.cpp");
  // Each line breaks one thing: id 0, id 65536, a non-numeric id, an unknown type, a missing
  // input, an unwritable output, or too few arguments.
  const std::string bad[] = {
      input + " " + output + " RCDATA 0",
      input + " " + output + " RCDATA 65536",
      input + " " + output + " RCDATA x12",
      input + " " + output + " TEXT 53",
      dir.Native("missing.bin") + " " + output + " RCDATA 53",
      input + " " + dir.Native("no/such/folder/out.cpp") + " RCDATA 53",
      input + " " + output,
  };
  for (const std::string& arguments : bad) {
    EXPECT_NE(RunResgen(arguments), 0) << arguments;
    // The output path is shared by every case, so each refused run must leave no partial file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(output)) << arguments;
  }
  // The id is also accepted in hexadecimal: 0x35 is read as 53.
  ASSERT_EQ(RunResgen(input + " " + output + " RCDATA 0x35"), 0);
  const std::string source = ReadAll(output);
  // Data bytes are written as lowercase hex, each followed by a comma.
  EXPECT_NE(source.find("0x00, 0x01, 0xff,"), std::string::npos) << source;
  EXPECT_NE(source.find("kRegistration(10, 53, kResourceData, 3u)"), std::string::npos) << source;
}

}  // namespace
}  // namespace platform
