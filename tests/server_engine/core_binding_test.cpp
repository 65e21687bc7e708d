// Binding the core library by name, and the loader beneath it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine_test_support.h"
#include "platform/files.h"
#include "platform/library.h"
#include "server/engine/block_translation.h"
#include "server/engine/core_binding.h"
#include "server/support/ui_language.h"

namespace zr {
namespace {

namespace fs = std::filesystem;
using engine_test::CoreKind;
using engine_test::Installation;

TEST(CoreBindingTest, TheLibraryInTheExecutablesFolderIsBound) {
  Installation install(CoreKind::Fake, "binding");
  // A reference to TheCoreBinding, so the checks after Free see the fields that Free cleared.
  const CoreBinding& binding = TheCoreBinding;
  ASSERT_NE(binding.module, nullptr);
  EXPECT_EQ(CoreBinding::Module(), binding.module);
  EXPECT_NE(binding.translateMem, nullptr);
  EXPECT_NE(binding.initContext, nullptr);
  EXPECT_NE(binding.closeContext, nullptr);
  // Both paths are made canonical and converted to Windows form before they are compared.
  EXPECT_EQ(platform::GetModuleFileName(binding.module), platform::ToWindowsPath(fs::canonical(ZR_FAKE_CORE).string()));
  // Free sets the module and every call pointer back to null, after which Module throws.
  CoreBinding::Free();
  EXPECT_EQ(binding.module, nullptr);
  EXPECT_EQ(binding.translateMem, nullptr);
  EXPECT_THROW(CoreBinding::Module(), CoreMissingException);
}

TEST(CoreBindingTest, RebindingFollowsTheLibraryOnDisk) {
  Installation install(CoreKind::Fake, "rebind");
  const fs::path library = install.NativeFolder() / "libzeroruv.so";
  // With the library renamed away, Rebind finds nothing and the calls throw. Renaming it back and
  // rebinding restores them.
  fs::rename(library, install.NativeFolder() / "moved.so");
  CoreBinding::Rebind();
  EXPECT_EQ(TheCoreBinding.module, nullptr);
  EXPECT_THROW(CoreBinding::CallCloseContext(), CoreMissingException);
  fs::rename(install.NativeFolder() / "moved.so", library);
  CoreBinding::Rebind();
  EXPECT_NE(TheCoreBinding.module, nullptr);
  EXPECT_NO_THROW(CoreBinding::CallCloseContext());
}

TEST(CoreBindingTest, ALibraryWithoutTheCallsFailsAtFirstUse) {
  Installation install(CoreKind::None, "no-calls");
  // Any loadable library that is not the core.
  fs::create_symlink(fs::path(ZR_DIST) / "libplatform.so", install.NativeFolder() / "libzeroruv.so");
  CoreBinding::Rebind();
  EXPECT_NE(CoreBinding::Module(), nullptr);
  EXPECT_EQ(TheCoreBinding.initContext, nullptr);
  EXPECT_THROW(CoreBinding::CallInitContext(false, false, {}), CoreMissingException);
  EXPECT_THROW(CoreBinding::CallCloseContext(), CoreMissingException);
  try {
    // On the translation thread, a missing call surfaces as hresult -1 rather than as
    // CoreMissingException.
    CoreThreadRun(new DoVazavoTranslateMemThread(u"dog", false), kCoreThreadTimeout);
    FAIL() << "no failure";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hresult, -1);
  }
}

TEST(CoreBindingTest, TheMissingCoreIsReportedInTheLanguageOfTheMoment) {
  struct Case {
    LanguageNumber language;
    std::string narrow;
  };
  // The French literal is split after \xE9 so that the next "c" is not read as a further hex digit
  // of that escape.
  for (const Case& c : {Case{lang::kEnglish, "Cannot find needed DLLs"},
                        Case{lang::kFrench,
                             "DLL n\xE9"
                             "cessaires introuvables"},
                        Case{lang::kGerman, "Ben\xF6tigte DLLs wurden nicht gefunden"},
                        Case{lang::kItalian, "Impossibile trovare le DLL necessarie"},
                        Case{lang::kSpanish, "No se encuentran los archivos DLL necesarios"},
                        // GB2312 bytes.
                        Case{lang::kChinese, "\xB2\xBB\xC4\xDC\xB7\xA2\xCF\xD6\xD0\xE8\xD2\xAA DLLs"},
                        Case{lang::kJapanese, "Cannot find needed DLLs"}}) {
    // The error is built while the language scope is active and is read after the scope has ended.
    CoreMissingException error = [&] {
      UILanguageScope language(c.language);
      return CoreMissingException();
    }();
    // The text stays the one chosen when the error was raised.
    EXPECT_EQ(error.Message(), c.narrow);
    EXPECT_EQ(error.text, c.narrow);
  }
}

TEST(CoreBindingTest, ThePrefixListEndsWithTwoMoreNuls) {
  using namespace std::string_literals;
  // Each prefix ends in its own NUL, followed by two more, so an empty list is just two NULs.
  EXPECT_EQ(BuildDictionaryPrefixList({}), "\0\0"s);
  EXPECT_EQ(BuildDictionaryPrefixList({"C:\\E\\DIC\\gen_"}), "C:\\E\\DIC\\gen_\0\0\0"s);
  EXPECT_EQ(BuildDictionaryPrefixList({"a_", "b_"}), "a_\0b_\0\0\0"s);
  // The first flag gives bit value 2 and the second gives 1; with both flags false, the third flag
  // gives ZrOptionMarkUnknown.
  EXPECT_EQ(CoreContextFlags(false, false), 0u);
  EXPECT_EQ(CoreContextFlags(false, true), 1u);
  EXPECT_EQ(CoreContextFlags(true, false), 2u);
  EXPECT_EQ(CoreContextFlags(true, true), 3u);
  EXPECT_EQ(CoreContextFlags(false, false, true), static_cast<std::uint32_t>(ZrOptionMarkUnknown));
}

TEST(LibraryLoader, FailuresAreReportedAsTheFacilityReportsThem) {
  EXPECT_EQ(platform::LoadLibraryA("\\no\\such\\library.so"), nullptr);
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_MOD_NOT_FOUND);

  // The same library is loaded by its Windows-form path and then by its native path, and both give
  // one module handle.
  const platform::HMODULE module = platform::LoadLibraryA(platform::ToWindowsPath(ZR_FAKE_CORE));
  ASSERT_NE(module, nullptr);
  // A second load is the same module with one more reference.
  EXPECT_EQ(platform::LoadLibraryA(ZR_FAKE_CORE), module);
  EXPECT_NE(platform::GetProcAddress(module, "TranslateMem"), nullptr);
  EXPECT_EQ(platform::GetProcAddress(module, "NoSuchCall"), nullptr);
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_PROC_NOT_FOUND);
  // One reference remains after the first free, so lookups still work.
  EXPECT_TRUE(platform::FreeLibrary(module));
  EXPECT_NE(platform::GetProcAddress(module, "TranslateMem"), nullptr);
  EXPECT_TRUE(platform::FreeLibrary(module));
  // A third free fails because both references are already given back.
  EXPECT_FALSE(platform::FreeLibrary(module));
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_INVALID_HANDLE);
  int notAModule = 0;
  // A pointer that is not a module handle fails with ERROR_INVALID_HANDLE.
  EXPECT_EQ(platform::GetProcAddress(&notAModule, "TranslateMem"), nullptr);
  EXPECT_EQ(platform::GetLastError(), platform::ERROR_INVALID_HANDLE);
}

}  // namespace
}  // namespace zr
