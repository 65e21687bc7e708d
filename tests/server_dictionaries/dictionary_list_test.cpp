// The dictionary list and the user dictionaries through the engine adaptor:
// names checked, files made and removed by the editor, counts cached, and a
// user's entry that the core then translates with.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary_test_support.h"
#include "server/dictionaries/dictionary_list.h"
#include "server/dictionaries/editor/dictionary_editor.h"
#include "server/dictionaries/editor_link.h"
#include "server/dictionaries/editor/exchange_blocks.h"
#include "server/engine/block_translation.h"
#include "server/engine/engine_adaptor.h"
#include "server/engine/engine_folders.h"
#include "server/engine/features.h"
#include "server/engine/translation_engine.h"
#include "server/support/exceptions.h"
#include "server/support/registry.h"
#include "server/support/server_settings.h"

namespace zr {
namespace {

namespace fs = std::filesystem;
using dictionary_test::EngineFolder;

// Test calls pass either empty text or a concatenation of Option elements, and the adaptor scopes
// below are opened with the set this returns.
OptionSet Options(const std::u16string& text) {
  OptionSet options;
  options.Load(text);
  return options;
}

// The name and value go in unescaped, so neither may hold markup characters; Option(u"UDs_0",
// u"Mijn") gives <t:Option Name="UDs_0">Mijn</t:Option>.
std::u16string Option(const std::u16string& name, const std::u16string& value) {
  return u"<t:Option Name=\"" + name + u"\">" + value + u"</t:Option>";
}

// The value goes into the registry store that EngineFolder redirects to its own folder.
// Capabilities are forgotten afterwards so the next read sees the new value.
void SetSwitch(const char* name, int value) {
  Registry(platform::HKEY_LOCAL_MACHINE, ServerKeyPath).WriteInt(name, value);
  testing::ForgetCapabilities();
}

// Each test gets a fresh engine folder with the core and general dictionary, COM initialised, the
// dictionary editor registered, and user dictionaries switched on.
class Dictionaries : public ::testing::Test {
 protected:
  // The members are built before this body runs, so folder_ has already redirected the registry
  // when SetSwitch writes to it.
  Dictionaries() {
    platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
    // cookie_ is what the destructor and the cache test revoke; the cache test re-registers into
    // the same field.
    RegisterDictionaryEditor(&cookie_);
    SetSwitch("SupportsUserDictionaries", 1);
  }
  ~Dictionaries() override {
    platform::CoRevokeClassObject(cookie_);
    platform::CoUninitialize();
  }

  // A native path for std::filesystem checks, unlike Folder(), which gives the Windows form the
  // engine returns.
  fs::path User(const std::string& name) const { return folder_.Scratch().path() / "User Dictionaries" / name; }

  // Opens a scope, reads the dictionary information markup and closes the scope, so every call
  // lists the folders afresh under its own options.
  std::u16string Info(const std::u16string& options = u"") {
    EngineAdaptorScope scope(Options(options));
    std::u16string info;
    scope.GetDictionaryInfo(info);
    scope.Close();
    return info;
  }

  EngineFolder folder_{"dictionaries", true};
  std::uint32_t cookie_ = 0;
};

TEST_F(Dictionaries, NamesAndFilesOfTheDictionaries) {
  const std::string base = folder_.Folder();
  EXPECT_EQ(UserDictionaryFolder(), base + "\\User Dictionaries\\");
  // The lower-case suffix is accepted, and the general dictionary shows as System rather than gen.
  EXPECT_EQ(DictionaryDisplayName(base + "\\DIC\\gen_eh.dic"), u"System");
  // A user dictionary keeps its subfolder in its name and loses the _eh.dic suffix.
  EXPECT_EQ(DictionaryDisplayName(base + "\\User Dictionaries\\Sub\\Mine_eh.dic"), u"Sub\\Mine");
  EXPECT_EQ(DictionaryDisplayName(base + "\\Technical Dictionaries\\mil_eh.dic"), u"mil");
  EXPECT_EQ(CountText(-1), u"-1");
  folder_.Scratch().Write("Technical Dictionaries/mil_eh.dic", "");
  folder_.Scratch().Write("User Dictionaries/Mine_eh.dic", "");
  // A code the features document does not offer is no technical dictionary.
  folder_.Scratch().Write("Technical Dictionaries/law_eh.dic", "");
  // Files were written after any earlier listing, so the remembered technical list is dropped
  // before asking again.
  testing::ForgetTechnicalDictionaries();
  EXPECT_EQ(TechnicalDictionaryCodes(), std::vector<std::string>{"mil"});
  EXPECT_TRUE(DictionaryFiles(u"law").empty());
  EXPECT_EQ(DictionaryFiles(u"System"), std::vector<std::string>{base + "\\DIC\\gen_EH.dic"});
  // The file was written as mil_eh.dic but is expected as mil_EH.dic, so the path is composed from
  // the name with an upper-case suffix.
  EXPECT_EQ(DictionaryFiles(u"mil"), std::vector<std::string>{base + "\\Technical Dictionaries\\mil_EH.dic"});
  EXPECT_EQ(DictionaryFiles(u"Mine"), std::vector<std::string>{base + "\\User Dictionaries\\Mine_EH.dic"});
  EXPECT_TRUE(DictionaryFiles(u"None").empty());
  // A name that climbs out of the user folder finds nothing, even though the general dictionary
  // exists there.
  EXPECT_TRUE(DictionaryFiles(u"..\\DIC\\gen").empty());
}

TEST_F(Dictionaries, NamesThatLeaveTheUserFolderAreRefused) {
  for (const std::u16string& name :
       std::initializer_list<std::u16string>{u"..\\DIC\\gen", u"../DIC/gen", u"\\DIC\\gen", u"C:gen", u"a\\b\\c", u"*",
                                             u"", u"CON", u"Sub\\lpt1", u"nul.txt", std::u16string(250, u'x'),
                                             // Names a shared folder cannot hold.
                                             u" ", u"<tag>", u"a|b", u"a\"b", u"Mine.", u"Mine ", u" \\Mine"}) {
    // The name is narrowed unit by unit to label a failure; every name here is ASCII.
    EXPECT_THROW(UserDictionaryPath(name), HResultException) << std::string(name.begin(), name.end());
  }
  EXPECT_EQ(UserDictionaryPath(u"Sub\\Mine"), folder_.Folder() + "\\User Dictionaries\\Sub\\Mine_EH.dic");
  // Console is allowed: only device names such as CON, alone or with an extension as in nul.txt,
  // are refused.
  EXPECT_EQ(UserDictionaryPath(u"Console"), folder_.Folder() + "\\User Dictionaries\\Console_EH.dic");

  // The size is taken so the refused calls below can be shown to leave the general dictionary
  // untouched.
  const auto general = fs::file_size(folder_.Scratch().path() / "DIC" / "gen_EH.dic");
  EngineAdaptorScope scope(Options(u""));
  EXPECT_THROW(scope.DeleteUserDictionary(u"..\\DIC\\gen"), HResultException);
  EXPECT_THROW(scope.CreateUserDictionary(u"..\\DIC\\gen"), HResultException);
  std::u16string result;
  // UpdateEntry checks the dictionary named in the new entry, not only in the old one.
  EXPECT_THROW(scope.UpdateEntry(result, u"", u"<Dictionary>..\\DIC\\gen</Dictionary><Source>a</Source>"),
               HResultException);
  scope.Close();
  EXPECT_EQ(fs::file_size(folder_.Scratch().path() / "DIC" / "gen_EH.dic"), general);
  EXPECT_TRUE(fs::exists(folder_.Scratch().path() / "DIC" / "gen_EH.NDI"));
}

TEST_F(Dictionaries, InformationListsCachedCountsAndTheUserFolders) {
  // A folder option of one space lists the user folder itself.
  const std::u16string info = Info(Option(u"UDFolders_0", u" "));
  EXPECT_NE(info.find(u"<DI><Name>System</Name>"), std::u16string::npos) << std::string(info.begin(), info.end());
  // The general dictionary gets a real count, not the -1 of CountText(-1).
  EXPECT_EQ(info.find(u"<Size>-1</Size>"), std::u16string::npos) << "the general dictionary is counted";
  // With "System" cached, no editor is asked: a removed one changes nothing.
  DictInfoCache().WriteInt("System", 12345);
  // With the editor revoked, any request to it would fail, so seeing 12345 proves the count came
  // from the cache.
  platform::CoRevokeClassObject(cookie_);
  EXPECT_NE(Info().find(u"<Name>System</Name>\n<Size>12345</Size>"), std::u16string::npos);
  // Registering again lets the creations below work and gives the destructor a live cookie to
  // revoke.
  RegisterDictionaryEditor(&cookie_);

  fs::create_directories(User("Sub"));
  {
    EngineAdaptorScope scope(Options(u""));
    scope.CreateUserDictionary(u"Sub\\Mine");
    scope.CreateUserDictionary(u"Top");
    scope.Close();
  }
  // The first folder option of one space is the user folder itself; an
  // empty one ends the list.
  const std::u16string both = Info(Option(u"UDFolders_0", u" ") + Option(u"UDFolders_1", u"Sub"));
  // New dictionaries list with zero entries under their folder-relative names.
  EXPECT_NE(both.find(u"<Name>Top</Name>\n<Size>0</Size>"), std::u16string::npos);
  EXPECT_NE(both.find(u"<Name>Sub\\Mine</Name>\n<Size>0</Size>"), std::u16string::npos);
  // An empty first folder option stops the list, so UDFolders_1 is never read.
  const std::u16string none = Info(Option(u"UDFolders_0", u"") + Option(u"UDFolders_1", u"Sub"));
  EXPECT_EQ(none.find(u"Mine"), std::u16string::npos);
  // A folder option of .. leaves the user folder and lists nothing from it.
  EXPECT_EQ(Info(Option(u"UDFolders_0", u"..")).find(u"Top"), std::u16string::npos);
}

// A dictionary in a folder of its own takes the folder with it when it is
// deleted, and deleting one that is not there makes no folder.
TEST_F(Dictionaries, DeletingADictionaryLeavesNoEmptyFolder) {
  {
    EngineAdaptorScope scope(Options(u""));
    scope.CreateUserDictionary(u"Sub\\Mine");
    scope.DeleteUserDictionary(u"Sub\\Mine");
    // Deleting a dictionary that never existed must not create its folder.
    scope.DeleteUserDictionary(u"Other\\Never");
    scope.Close();
  }
  EXPECT_FALSE(fs::exists(User("Sub")));
  EXPECT_FALSE(fs::exists(User("Other")));
}

// Where the installation keeps no user dictionaries, creating or deleting
// one fails with its own code rather than succeeding without a file.
TEST_F(Dictionaries, CreatingWithoutSupportFailsAndMakesNothing) {
  // Creating has its own switch, separate from the SupportsUserDictionaries switch the fixture
  // turns on.
  SetSwitch("SupportsCreatingUserDictionaries", 0);
  EngineAdaptorScope scope(Options(u""));
  // The unary plus turns each capture-free lambda into a plain function pointer, so both share one
  // element type.
  for (const auto& call : {+[](EngineAdaptorScope& s) { s.CreateUserDictionary(u"Sub\\Mine"); },
                           +[](EngineAdaptorScope& s) { s.DeleteUserDictionary(u"Sub\\Mine"); }}) {
    try {
      call(scope);
      ADD_FAILURE() << "no failure";
    } catch (const HResultException& e) {
      // Both sides are compared as unsigned 32-bit values, so the signedness of the HRESULT type
      // does not matter.
      EXPECT_EQ(static_cast<std::uint32_t>(e.hresult), static_cast<std::uint32_t>(kUserDictionariesNotSupported));
    }
  }
  scope.Close();
  EXPECT_FALSE(fs::exists(User("Sub")));
  // The -9 default comes back only if no cached count was written for the refused path.
  EXPECT_EQ(DictInfoCache().GetInt((folder_.Folder() + "\\User Dictionaries\\Sub\\Mine_EH.dic").c_str(), -9), -9);
}

TEST_F(Dictionaries, UpdateTakesTheDictionaryOfTheNewEntry) {
  {
    EngineAdaptorScope scope(Options(u""));
    scope.CreateUserDictionary(u"Old");
    scope.CreateUserDictionary(u"New");
    // The result starts non-empty to show that a successful update clears it.
    std::u16string result = u"x";
    // The old entry names Old and the new one New, so the update moves the entry rather than
    // editing it in place.
    scope.UpdateEntry(result, u"<Dictionary>Old</Dictionary><Source>dog</Source><Translation>hond</Translation>",
                      u"<Dictionary>New</Dictionary><Source>dog</Source><Translation>hond</Translation>"
                      u"<POS>Noun</POS>");
    EXPECT_EQ(result, u"");
    scope.Close();
  }
  DictionaryEditorLink link;
  EXPECT_EQ(link.QueryEntryCount(folder_.Folder() + "\\User Dictionaries\\New_eh.dic"), 1);
  EXPECT_EQ(link.QueryEntryCount(folder_.Folder() + "\\User Dictionaries\\Old_eh.dic"), 0);
}

// The whole way: a host creates "Mijn", adds its word, and the core
// translates with it only while the dictionary is selected; deleting it
// leaves the general dictionary as it was.
TEST_F(Dictionaries, AUsersWordIsTranslatedWhileItsDictionaryIsSelected) {
  // Each translation opens its own scope with the given options, so selecting a dictionary lasts
  // only for that run.
  const auto translate = [](const std::u16string& options, const std::u16string& text = u"The widget is green.") {
    EngineAdaptorScope scope(Options(options));
    CoreThreadRun run(new DoVazavoTranslateMemThread(text, false), kCoreThreadTimeout);
    scope.Close();
    return run.text;
  };
  // UDs_0 selects Mijn for the translations that pass this option.
  const std::u16string mine = Option(u"UDs_0", u"Mijn");
  {
    EngineAdaptorScope scope(Options(u""));
    scope.CreateUserDictionary(u"Mijn");
    std::u16string result;
    scope.UpdateEntry(result, u"",
                      u"<Dictionary>Mijn</Dictionary><Source>widget</Source><Translation>dingetje</Translation>"
                      u"<POS>Noun</POS><Gender>Neuter</Gender><Inflection_Pattern>-s</Inflection_Pattern>");
    scope.Close();
  }
  const std::u16string with = translate(mine);
  // rfind with position 0 is a starts-with test: only the opening Het dingetje is fixed.
  EXPECT_EQ(with.rfind(u"Het dingetje ", 0), 0u) << std::string(with.begin(), with.end());
  EXPECT_EQ(translate(mine, u"I see the widget."), u"Ik zie het dingetje.");
  // Without the option the core falls back to leaving widget untranslated.
  const std::u16string without = translate(u"");
  EXPECT_NE(without.find(u"widget"), std::u16string::npos) << std::string(without.begin(), without.end());
  EXPECT_EQ(without.find(u"dingetje"), std::u16string::npos);
  // The count of one comes from the entry added above.
  EXPECT_NE(Info(Option(u"UDFolders_0", u" ")).find(u"<Name>Mijn</Name>\n<Size>1</Size>"), std::u16string::npos);

  const auto general = fs::file_size(folder_.Scratch().path() / "DIC" / "gen_EH.dic");
  {
    EngineAdaptorScope scope(Options(u""));
    scope.DeleteUserDictionary(u"Mijn");
    scope.Close();
  }
  // All three of the dictionary's files go, not only the .dic file.
  for (const char* file : {"Mijn_EH.dic", "Mijn_EH.NDI", "Mijn_EH.NDX"}) EXPECT_FALSE(fs::exists(User(file)));
  EXPECT_EQ(fs::file_size(folder_.Scratch().path() / "DIC" / "gen_EH.dic"), general);
  EXPECT_EQ(Info(Option(u"UDFolders_0", u" ")).find(u"Mijn"), std::u16string::npos);
  // After deletion, selecting Mijn translates exactly as selecting nothing.
  EXPECT_EQ(translate(mine), without);
}

}  // namespace
}  // namespace zr
