// The engine adaptor and its scope on the stand-in core: which dictionaries
// a call's options open, the context's flags and direction, the engine lock.
// Runs against both builds; the direction-dependent names follow the build.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine_test_support.h"
#include "platform/com.h"
#include "server/engine/block_translation.h"
#include "server/engine/core_binding.h"
#include "server/engine/direction.h"
#include "server/engine/engine_adaptor.h"
#include "server/support/threads.h"
#include "server/support/ui_language.h"

namespace zr {
namespace {

using engine_test::CoreKind;
using engine_test::Installation;

// The expected direction comes from the build's macro. Tests compare the core's direction field
// and the dictionary file suffixes against it, so the same expectations hold on either build.
constexpr bool kDutchToEnglish = ZR_EXPECTED_ENGINE_DIRECTION == 1;

// An empty text loads an option set with no options. The scope then selects no user or technical
// dictionary and leaves every flag at its default.
OptionSet Options(std::u16string_view text) {
  OptionSet options;
  options.Load(text);
  return options;
}

// The name and value are pasted into the markup exactly as given. Callers therefore pass only
// plain text without quotes or angle brackets.
std::u16string Option(std::u16string_view name, std::u16string_view value) {
  return u"<t:Option Name=\"" + std::u16string(name) + u"\">" + std::u16string(value) + u"</t:Option>";
}

// Whether another thread can take the engine lock now (the section lets its
// owner in again, so only another thread can tell).
bool EngineLockIsFree() {
  bool free = false;
  // The probe leaves the section at once after entering it, so the check itself never keeps the
  // lock from the thread under test.
  std::thread probe([&] {
    free = platform::TryEnterCriticalSection(&EngineCriticalSection);
    if (free) platform::LeaveCriticalSection(&EngineCriticalSection);
  });
  // Joining before reading `free` ensures the probe has finished writing it through the captured
  // reference.
  probe.join();
  return free;
}

class EngineAdaptorTest : public ::testing::Test {
 protected:
  // The UI language is process-wide, so it is reset here. A language set during one test then does
  // not carry into the next.
  ~EngineAdaptorTest() override { SetUILanguage(lang::kEnglish); }

  Installation install_{CoreKind::Fake, "adaptor"};
  // `fake_` is bound from `install_`, so `install_` must stay declared first for the reference to
  // see a constructed installation.
  FakeCoreState& fake_ = install_.Fake();
};

TEST_F(EngineAdaptorTest, WithoutSelectionOnlyTheGeneralDictionaryIsOpened) {
  EngineAdaptorScope scope(Options(u""));
  const std::string general = install_.Folder() + "\\DIC\\gen_";
  EXPECT_EQ(fake_.prefixes, std::vector<std::string>{general});
  // The core receives the prefixes as one byte list. Each prefix ends in a NUL and the list ends
  // with more; with the single general prefix that is its text followed by three NUL bytes.
  EXPECT_EQ(fake_.prefixListBytes, general + std::string(3, '\0'));
  EXPECT_EQ(fake_.direction, kDutchToEnglish ? 1 : 0);
  EXPECT_EQ(fake_.selectedDictionary, 0);
  EXPECT_EQ(fake_.discardOutput, 0);
  EXPECT_FALSE(fake_.progressGiven);
  EXPECT_EQ(fake_.eighth, 1);
  // The scope publishes its adaptor as `CurrentAdaptor` while open. `Close` clears it, closes the
  // core's context once and releases the engine lock.
  EXPECT_EQ(CurrentAdaptor, &scope.Adaptor());
  scope.Close();
  EXPECT_EQ(fake_.closeCalls, 1);
  EXPECT_EQ(CurrentAdaptor, nullptr);
  EXPECT_TRUE(EngineLockIsFree());
}

TEST_F(EngineAdaptorTest, UserThenTechnicalDictionariesWhoseFilesExistComeFirst) {
  install_.AddUserDictionary("Mine");
  install_.AddUserDictionary("Third");
  install_.AddUserDictionary("Fourth");
  install_.AddTechnicalDictionary("Law");
  // The other build's file alone is no dictionary of this one.
  const std::string otherSuffix = kDutchToEnglish ? "_eh.dic" : "_he.dic";
  // The file carries only the other build's suffix, so "Other" below stays in the adaptor's name
  // list but is never passed to the core as a prefix.
  std::ofstream(install_.NativeFolder() / "User Dictionaries" / ("Other" + otherSuffix)) << "";
  // Worked case: indices 0, 1, 2 and 3 are read in order and reading stops at missing index 4, so
  // UDs_5 "Fourth" is never read. Of the four names read, "Missing" has no file and "Other" has
  // only the other build's file. That leaves Mine, Third, then technical Law, then the general
  // dictionary last.
  EngineAdaptorScope scope(Options(Option(u"UDs_0", u"Mine") + Option(u"UDs_1", u"Missing") +
                                   Option(u"UDs_2", u"Third") + Option(u"UDs_5", u"Fourth") +
                                   Option(u"UDs_3", u"Other") + Option(u"TDs_0", u"Law")));
  const std::string folder = install_.Folder();
  EXPECT_EQ(fake_.prefixes,
            (std::vector<std::string>{folder + "\\User Dictionaries\\Mine_", folder + "\\User Dictionaries\\Third_",
                                      folder + "\\Technical Dictionaries\\Law_", folder + "\\DIC\\gen_"}));
  const EngineAdaptor& adaptor = scope.Adaptor();
  // Numbering stops at the first gap: "Fourth" is not selected.
  EXPECT_EQ(adaptor.userDictionaries, (std::vector<std::string>{"Mine", "Missing", "Third", "Other"}));
  EXPECT_EQ(adaptor.technicalDictionaries, std::vector<std::string>{"Law"});
}

TEST_F(EngineAdaptorTest, ANameNeverLeadsOutOfItsDictionaryFolder) {
  // Files that the names below would reach if they were taken as paths.
  std::ofstream(install_.NativeFolder() / ("DIC/gen" + std::string(DictionarySuffix(BuildDirection())))) << "";
  std::filesystem::create_directories(install_.NativeFolder() / "User Dictionaries/Team");
  install_.AddUserDictionary("Team\\Shared");
  install_.AddTechnicalDictionary("Team");
  std::filesystem::create_directories(install_.NativeFolder() / "Technical Dictionaries/Sub");
  install_.AddTechnicalDictionary("Sub\\Deep");
  // Expected outcome: the parent step, the "*" and "Sub\Deep" are all dropped, even though
  // Sub\Deep's file exists. "Team\Shared" (one sub-folder) and the plain "Team" are opened.
  EngineAdaptorScope scope(Options(Option(u"UDs_0", u"..\\DIC\\gen") + Option(u"UDs_1", u"Team\\Shared") +
                                   Option(u"UDs_2", u"*") + Option(u"TDs_0", u"Sub\\Deep") +
                                   Option(u"TDs_1", u"Team")));
  const std::string folder = install_.Folder();
  // A user dictionary may lie in one sub-folder, a technical one in none.
  EXPECT_EQ(fake_.prefixes,
            (std::vector<std::string>{folder + "\\User Dictionaries\\Team\\Shared_",
                                      folder + "\\Technical Dictionaries\\Team_", folder + "\\DIC\\gen_"}));
}

TEST_F(EngineAdaptorTest, TheFlagsFollowCorrespondingWordAndAlternatives) {
  struct Case {
    std::u16string_view value;
    std::uint32_t plain;
    std::uint32_t alternatives;
  };
  // Only "1" and "True" turn the plain flag on; "0" and "yes" leave it at 0. Opening with
  // alternatives adds 2 in both cases, giving 3 or 2.
  for (const Case& c : {Case{u"1", 1, 3}, Case{u"0", 0, 2}, Case{u"True", 1, 3}, Case{u"yes", 0, 2}}) {
    SCOPED_TRACE(std::string(c.value.begin(), c.value.end()));
    // Each iteration opens a fresh scope on the same fake, and that scope's destructor closes at
    // the end of the iteration. Without the reset, flags and the call list would carry over
    // between cases.
    fake_.Reset();
    EngineAdaptorScope scope(Options(Option(u"CorrespondingWord", c.value)));
    EXPECT_EQ(fake_.flags, c.plain);
    EXPECT_EQ(fake_.alternatives, 0);
    scope.Adaptor().OpenContext(true);
    EXPECT_EQ(fake_.flags, c.alternatives);
    EXPECT_EQ(fake_.alternatives, 1);
    // The open context is closed before it is opened again.
    EXPECT_EQ(fake_.calls, (std::vector<std::string>{"init", "close", "init"}));
  }
}

TEST_F(EngineAdaptorTest, TheAdaptorReadsTheUILanguageOfTheOptions) {
  EngineAdaptorScope scope(Options(Option(u"UILanguage", u"de")));
  // The two-letter code "de" in the UILanguage option is mapped to the German language number.
  EXPECT_EQ(scope.Adaptor().uiLanguageNumber, lang::kGerman);
  EXPECT_EQ(scope.Adaptor().failureCount, 0);
  EXPECT_TRUE(scope.Adaptor().contextOpen);
  EXPECT_EQ(EngineAdaptor::DictionaryExtension(), ".dic");
}

TEST_F(EngineAdaptorTest, AContextThatCannotOpenLeavesNoAdaptorAndAFreeLock) {
  // A nonzero init result makes opening the context fail. The scope constructor must then throw
  // with that exact value, publish no adaptor and release the lock.
  fake_.initResult = 0x1032;
  try {
    EngineAdaptorScope scope(Options(u""));
    FAIL() << "the scope opened";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hresult, 0x1032);
  }
  EXPECT_EQ(CurrentAdaptor, nullptr);
  EXPECT_TRUE(EngineLockIsFree());
  // Nothing was opened, so nothing is closed.
  EXPECT_EQ(fake_.closeCalls, 0);
}

TEST_F(EngineAdaptorTest, ACoreThatVanishedFailsTheCloseButFreesTheLock) {
  EngineAdaptorScope scope(Options(u""));
  // Unbinding the core makes `Close` throw `CoreMissingException`. The scope still clears
  // `CurrentAdaptor` and releases the lock before the exception leaves, and a second `Close` does
  // nothing.
  CoreBinding::Free();
  EXPECT_THROW(scope.Close(), CoreMissingException);
  EXPECT_EQ(CurrentAdaptor, nullptr);
  EXPECT_TRUE(EngineLockIsFree());
  // A closed scope no longer reaches any adaptor.
  EXPECT_THROW(scope.Adaptor(), HResultException);
  EXPECT_NO_THROW(scope.Close());
}

TEST_F(EngineAdaptorTest, AScopeLeftByAnExceptionClosesItsContext) {
  try {
    EngineAdaptorScope scope(Options(u""));
    // Leaving the block by any exception runs the scope's destructor, which closes the context the
    // same way `Close` does.
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(fake_.closeCalls, 1);
  EXPECT_EQ(CurrentAdaptor, nullptr);
  EXPECT_TRUE(EngineLockIsFree());
}

TEST_F(EngineAdaptorTest, ASecondScopeOnTheSameThreadIsRefused) {
  EngineAdaptorScope outer(Options(u""));
  EngineAdaptor* adaptor = CurrentAdaptor;
  try {
    // The critical section lets its owner in again, so the lock alone would not stop this thread.
    // The refusal with E_UNEXPECTED keeps the outer adaptor current and calls init only once.
    EngineAdaptorScope inner(Options(u""));
    FAIL() << "a second scope opened";
  } catch (const HResultException& e) {
    EXPECT_EQ(e.hresult, platform::E_UNEXPECTED);
  }
  EXPECT_EQ(CurrentAdaptor, adaptor);
  EXPECT_EQ(fake_.initCalls, 1);
  EXPECT_FALSE(EngineLockIsFree());
  outer.Close();
  EXPECT_TRUE(EngineLockIsFree());
}

TEST_F(EngineAdaptorTest, AdaptorsOfTwoThreadsNeverOverlap) {
  // With `holdTranslations` set, the fake blocks inside the translate call until `Release`.
  // `WaitUntilHeld` returns once the holder thread is parked there while owning the lock.
  fake_.holdTranslations = true;
  std::u16string first;
  std::thread holder([&] {
    EngineAdaptorScope scope(Options(u""));
    // The translation runs on a core thread bounded by `kCoreThreadTimeout`; its text is read back
    // once the run finishes.
    CoreThreadRun run(new DoVazavoTranslateMemThread(u"one", false), kCoreThreadTimeout);
    first = run.text;
    scope.Close();
  });
  fake_.WaitUntilHeld();
  // The first call is inside the core and holds the lock: a second call
  // waits at its scope until the first one has closed.
  AutoResetEvent starting;
  std::thread second([&] {
    platform::SetEvent(starting.Handle());
    EngineAdaptorScope scope(Options(u""));
    scope.Close();
  });
  // The event shows only that the second thread has started, not that it has reached its scope.
  // The check that follows relies solely on the holder still owning the lock.
  platform::WaitForSingleObject(starting.Handle(), platform::INFINITE);
  EXPECT_FALSE(EngineLockIsFree());
  fake_.Release();
  holder.join();
  second.join();
  EXPECT_EQ(first, u"one");
  // The second thread's init comes only after the first thread's close, which shows the two
  // adaptors ran one after the other.
  EXPECT_EQ(fake_.calls, (std::vector<std::string>{"init", "translate", "translated", "close", "init", "close"}));
  EXPECT_TRUE(EngineLockIsFree());
}

TEST(EngineAdaptorMissingCore, EveryScopeFailsInTheCurrentLanguageAndLeavesTheLockFree) {
  // With no core installed, opening any scope fails before an adaptor exists.
  Installation install(CoreKind::None, "no-core");
  struct Case {
    LanguageNumber language;
    std::u16string_view text;
  };
  for (const Case& c :
       {Case{lang::kEnglish, u"Cannot find needed DLLs"}, Case{lang::kDutch, u"Kan benodige DLL's niet vinden"},
        Case{lang::kChinese, u"\u4E0D\u80FD\u53D1\u73B0\u9700\u8981 DLLs"},
        Case{lang::kPortuguese, u"N\u00E3o foi poss\u00EDvel encontrar as DLLs necess\u00E1rias"}}) {
    // `UILanguageScope` sets the language for this iteration only. The thrown `StringException`
    // must carry the message in that language.
    UILanguageScope language(c.language);
    try {
      EngineAdaptorScope scope(Options(u""));
      ADD_FAILURE() << "the scope opened";
    } catch (const StringException& e) {
      EXPECT_EQ(e.WideMessage(), c.text);
    }
    EXPECT_EQ(CurrentAdaptor, nullptr);
    EXPECT_TRUE(EngineLockIsFree());
  }
}

TEST(EngineCommands, OnlyTheExactNamesRunACommand) {
  struct Case {
    std::u16string_view document;
    EngineCommand command;
  };
  for (const Case& c : {
           // Text around the element is allowed: a preceding `Word` element and a trailing newline
           // still give the command. The name itself must match exactly, with the same case, no
           // spaces and a closing tag.
           Case{u"<Command>GetInflectionPatterns</Command>\n", EngineCommand::GetInflectionPatterns},
           Case{u"<Word>x</Word><Command>Inflect</Command>", EngineCommand::Inflect},
           Case{u"<Command>GetAlterationPatterns</Command>", EngineCommand::GetAlterationPatterns},
           Case{u"<Command>GetPrefixAndSuffixLists</Command>", EngineCommand::GetPrefixAndSuffixLists},
           Case{u"<Command>inflect</Command>", EngineCommand::None},
           Case{u"<Command> Inflect</Command>", EngineCommand::None},
           Case{u"<Command>Inflect", EngineCommand::None},
           Case{u"", EngineCommand::None},
       }) {
    EXPECT_EQ(CommandOf(c.document), c.command) << std::string(c.document.begin(), c.document.end());
  }
}

}  // namespace
}  // namespace zr
