// Every test of this folder works on a store of its own: a scratch folder
// named after the test, so tests run in parallel never share a hive, and the
// process-wide answers kept by the settings readers are forgotten between
// tests.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/registry.h"
#include "support/scratch_folder.h"
#include "server/support/registry.h"
#include "server/support/server_settings.h"

namespace zr_test {

inline std::string CurrentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}

class RegistryStoreTest : public ::testing::Test {
 protected:
  RegistryStoreTest() : scratch_("registry-" + CurrentTestName()) { UseFolder(scratch_.path().string()); }
  ~RegistryStoreTest() override {
    platform::testing::SetRegistryFolder(std::nullopt);
    zr::testing::ForgetLimitedUser();
    zr::testing::ForgetCapabilities();
    zr::testing::SetPackageFolder(std::nullopt);
    zr::ResetPackageName();
  }

  // Switches the store to a folder (made when missing) and forgets every
  // answer read from the store before.
  void UseFolder(const std::string& folder) {
    std::filesystem::create_directories(folder);
    folder_ = folder;
    platform::testing::SetRegistryFolder(folder);
    zr::testing::ForgetLimitedUser();
    zr::testing::ForgetCapabilities();
  }

  std::string HivePath(const std::string& hive) const { return folder_ + "/" + hive + ".reg"; }

  std::string HiveText(const std::string& hive) const {
    std::ifstream file(HivePath(hive), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }

  void WriteHive(const std::string& hive, const std::string& text) const {
    std::ofstream(HivePath(hive), std::ios::binary) << text;
  }

  // Takes every write permission bit off the hive's file (written first
  // when missing), which makes the hive read-only even for a process that
  // could write anything.
  void MakeReadOnly(const std::string& hive) const {
    if (!std::filesystem::exists(HivePath(hive))) {
      WriteHive(hive, "REGISTRY HIVE 1\n\n[]\n\n[Software]\n\n");
    }
    ::chmod(HivePath(hive).c_str(), 0444);
  }

  ScratchFolder scratch_;
  std::string folder_;
};

}  // namespace zr_test
