// Browsing the dictionaries through the editor: exact and prefix searches,
// the part-of-speech filter, "All" letter by letter, user entries found with
// their dictionary's name, and a host sink that fails part way.
#include <gtest/gtest.h>

#include "../server_engine_io/fake_host.h"
#include "dictionary_test_support.h"
#include "server/dictionaries/dictionary_entry.h"
#include "server/dictionaries/dictionary_search.h"
#include "server/dictionaries/editor/dictionary_editor.h"
#include "server/engine/engine_adaptor.h"
#include "server/engine/translation_engine.h"
#include "server/support/markup.h"
#include "server/support/registry.h"
#include "server/support/server_settings.h"

namespace zr {
namespace {

using dictionary_test::EngineFolder;

// Fails the one WriteEntry call numbered failAt (1-based).
class RecordingSink : public testing::FakeBrowsingSink {
 public:
  // Each call is counted first, so with failAt 3 the third call returns E_FAIL and its entry never
  // reaches the base sink's recorded entries. With failAt left at 0, no call fails, because calls
  // is at least 1 after the increment.
  platform::HRESULT WriteEntry(platform::BSTR entry) override {
    ++calls;
    if (calls == failAt) return platform::E_FAIL;
    return FakeBrowsingSink::WriteEntry(entry);
  }
  // Counts every WriteEntry, including the one that failed, so it can exceed the number of
  // recorded entries by one.
  int calls = 0;
  int failAt = 0;
};

// A hit carries the entry document escaped inside an F element, so the F content is unescaped
// before it is read as entry XML.
DictionaryEntry EntryOf(const std::u16string& hit) {
  DictionaryEntry entry;
  const std::u16string content = GetXmlElement(hit, u"F");
  entry.ReadXml(UnescapeXml(content));
  return entry;
}

// Values go into the document as given, without escaping, so callers pass markup already escaped
// (for example "R&amp;D"). The dictionaries argument is a run of <D> elements. A pos of "*" leaves
// the part-of-speech filter open.
std::u16string Params(std::u16string_view type, std::u16string_view text, std::u16string_view dictionaries,
                      std::u16string_view pos = u"*") {
  return u"<SearchParams><SearchWhere>S</SearchWhere><SearchType>" + std::u16string(type) + u"</SearchType><POS>" +
         std::u16string(pos) + u"</POS><Text>" + std::u16string(text) + u"</Text><Dictionary>" +
         std::u16string(dictionaries) + u"</Dictionary></SearchParams>";
}

class DictionarySearch : public ::testing::Test {
 protected:
  // COM is initialised before the editor's class object is registered; the cookie is kept for the
  // revoke in the destructor. The capabilities are forgotten only after the registry value is
  // written.
  DictionarySearch() {
    platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
    RegisterDictionaryEditor(&cookie_);
    Registry(platform::HKEY_LOCAL_MACHINE, ServerKeyPath).WriteInt("SupportsUserDictionaries", 1);
    zr::testing::ForgetCapabilities();
  }
  // Teardown runs in the reverse order of setup: the class object is revoked before COM is
  // uninitialised.
  ~DictionarySearch() override {
    platform::CoRevokeClassObject(cookie_);
    platform::CoUninitialize();
  }

  // Each entry is written with an empty old entry and with the Dictionary element put in front.
  // The result text of each update is discarded. Close ends the scope before any browse opens a
  // new one.
  void AddUserEntries(const std::u16string& name, const std::vector<std::u16string>& entries) {
    OptionSet options;
    EngineAdaptorScope scope(options);
    scope.CreateUserDictionary(name);
    for (const std::u16string& entry : entries) {
      std::u16string result;
      scope.UpdateEntry(result, u"", u"<Dictionary>" + name + u"</Dictionary>" + entry);
    }
    scope.Close();
  }

  // The scope is closed before the hits are parsed. Only entries that the sink accepted are in
  // sink.entries, so an entry rejected through failAt is missing from the returned list.
  std::vector<DictionaryEntry> Browse(const std::u16string& params, RecordingSink& sink) {
    OptionSet options;
    EngineAdaptorScope scope(options);
    scope.Browse(params, &sink);
    scope.Close();
    std::vector<DictionaryEntry> entries;
    for (const std::u16string& hit : sink.entries) entries.push_back(EntryOf(hit));
    return entries;
  }

  // Uses a fresh sink whose failAt is 0, so no write fails.
  std::vector<DictionaryEntry> Browse(const std::u16string& params) {
    RecordingSink sink;
    return Browse(params, sink);
  }

  // Declared before cookie_, so the folder exists before the constructor body registers anything.
  EngineFolder folder_{"dictionary-search", true};
  std::uint32_t cookie_ = 0;
};

TEST_F(DictionarySearch, ExactAndPrefixSearchesOfTheGeneralDictionary) {
  RecordingSink sink;
  // The search text "House" differs in case from the stored "house", yet every hit has the source
  // "house".
  const auto exact = Browse(Params(u"Exact", u"House", u"<D>System</D>"), sink);
  ASSERT_FALSE(exact.empty());
  for (const DictionaryEntry& entry : exact) {
    EXPECT_EQ(entry.Source, u"house");
    EXPECT_EQ(entry.Dictionary, u"System");
  }
  // Each raw hit starts with <F> and ends in a newline.
  EXPECT_EQ(sink.entries.front().rfind(u"<F>", 0), 0u);
  EXPECT_EQ(sink.entries.front().back(), u'\n');
  EXPECT_EQ(exact.front().Translation, u"huis");
  EXPECT_EQ(exact.front().POS, u"Noun");

  // Start is a prefix match, so "hou" must find strictly more entries than the exact "house" does.
  const auto prefix = Browse(Params(u"Start", u"hou", u"<D>System</D>"));
  EXPECT_GT(prefix.size(), exact.size());
  for (const DictionaryEntry& entry : prefix) EXPECT_EQ(entry.Source.rfind(u"hou", 0), 0u);
  // For these inputs Rough gives the same count as Start, and End with the whole word gives the
  // same count as Exact.
  EXPECT_EQ(Browse(Params(u"Rough", u"hou", u"<D>System</D>")).size(), prefix.size());
  EXPECT_EQ(Browse(Params(u"End", u"house", u"<D>System</D>")).size(), exact.size());

  // The POS element filters hits: Verb leaves none, and Noun keeps every exact hit.
  EXPECT_TRUE(Browse(Params(u"Exact", u"house", u"<D>System</D>", u"Verb")).empty());
  EXPECT_EQ(Browse(Params(u"Exact", u"house", u"<D>System</D>", u"Noun")).size(), exact.size());
}

TEST_F(DictionarySearch, UserEntriesAreFoundAndTheirMarkupRoundTrips) {
  // The entry is stored from escaped markup, so its source is the three characters "r&d" and its
  // translation contains a literal "<x>".
  AddUserEntries(u"Mijn", {u"<Source>r&amp;d</Source><Translation>o&amp;o &lt;x&gt;</Translation><POS>Noun</POS>"
                           u"<Gender>Neuter</Gender><Inflection_Pattern>-s</Inflection_Pattern>"});
  RecordingSink sink;
  // The search text is escaped and differs in case from the stored source, and it still finds the
  // one entry.
  const auto found = Browse(Params(u"Exact", u"R&amp;D", u"<D>Mijn</D>"), sink);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Source, u"r&d");
  EXPECT_EQ(found[0].Translation, u"o&o <x>");
  EXPECT_EQ(found[0].Dictionary, u"Mijn");
  // The raw hit holds "&lt;x&gt;" rather than "<x>", because the entry document is escaped inside
  // F.
  EXPECT_EQ(sink.entries[0].find(u"<x>"), std::u16string::npos) << "the entry document is escaped";
  // Names that are no dictionary of ours, or none at all, find nothing.
  EXPECT_TRUE(Browse(Params(u"Exact", u"r&amp;d", u"<D>..\\Mijn</D><D>Other</D>")).empty());
  // An empty dictionary list gives nothing at all.
  EXPECT_TRUE(Browse(Params(u"Exact", u"r&amp;d", u"")).empty());
}

TEST_F(DictionarySearch, AllSearchesLetterByLetter) {
  AddUserEntries(u"Dieren", {u"<Source>dog</Source><Translation>hond</Translation><POS>Noun</POS>",
                             u"<Source>cat</Source><Translation>kat</Translation><POS>Noun</POS>",
                             u"<Source>ant</Source><Translation>mier</Translation><POS>Noun</POS>"});
  // All with empty text lists every entry. Naming Dieren twice searches it twice.
  const auto all = Browse(Params(u"All", u"", u"<D>Dieren</D><D>Dieren</D>"));
  std::vector<std::u16string> sources;
  for (const DictionaryEntry& entry : all) sources.push_back(entry.Source);
  // Each pass gives the sources in alphabetical order, not in the order they were added, and the
  // duplicated name is not merged.
  EXPECT_EQ(sources, (std::vector<std::u16string>{u"ant", u"cat", u"dog", u"ant", u"cat", u"dog"}));
}

TEST_F(DictionarySearch, AFailingSinkEndsOnlyTheCurrentFile) {
  AddUserEntries(u"Mijn", {u"<Source>houseboat</Source><Translation>woonboot</Translation><POS>Noun</POS>"});
  RecordingSink sink;
  // Trace with failAt 3: calls 1 and 2 record two System hits, call 3 fails, and the rest of
  // System is skipped. Call 4 then writes Mijn's houseboat, which gives 3 entries and 4 calls.
  sink.failAt = 3;
  const auto found = Browse(Params(u"Start", u"h", u"<D>System</D><D>Mijn</D>"), sink);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].Dictionary, u"System");
  EXPECT_EQ(found[1].Dictionary, u"System");
  EXPECT_EQ(found[2].Dictionary, u"Mijn");
  EXPECT_EQ(found[2].Source, u"houseboat");
  EXPECT_EQ(sink.calls, 4);

  // A null sink is reported by a throw, not by a returned status.
  EXPECT_THROW(WriteEntryToSink(nullptr, u"x"), HResultException);
}

// Allocates with the view's exact length; each BSTR made here must be freed once with
// SysFreeString.
platform::BSTR Bstr(std::u16string_view text) {
  return platform::SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
}

// Copies the BSTR by its stored length and then frees it, so each output string is freed exactly
// once. A null output reads as empty.
std::u16string Take(platform::BSTR text) {
  std::u16string value = text == nullptr ? u"" : std::u16string(text, platform::SysStringLen(text));
  platform::SysFreeString(text);
  return value;
}

// The engine object's dictionary calls, as a host makes them.
TEST_F(DictionarySearch, TheEngineObjectAnswersTheDictionaryCalls) {
  // The single engine pointer serves every call below and is released at the end.
  IKVTDictionaryBrowsing* engine = nullptr;
  ASSERT_EQ(CreateTranslationEngine(IID_IKVTDictionaryBrowsing, reinterpret_cast<void**>(&engine)), platform::S_OK);
  // Calls any method that takes one BSTR in and gives one BSTR out. The input is freed after the
  // call, and the output goes through Take, which frees it.
  const auto call = [](platform::HRESULT (IKVTDictionaryBrowsing::*method)(platform::BSTR, platform::BSTR*),
                       IKVTDictionaryBrowsing* object, std::u16string_view options) {
    platform::BSTR out = nullptr;
    platform::BSTR in = Bstr(options);
    EXPECT_EQ((object->*method)(in, &out), platform::S_OK);
    platform::SysFreeString(in);
    return Take(out);
  };
  // The UI language option makes the metadata and field names come back in Dutch.
  const std::u16string dutchOptions = u"<t:Option Name=\"UILanguage\">nl</t:Option>";
  EXPECT_NE(call(&IKVTDictionaryBrowsing::GetDictionaryMetaData, engine, dutchOptions).find(u"Exacte Gelijkheid"),
            std::u16string::npos);
  EXPECT_NE(call(&IKVTDictionaryBrowsing::GetFieldUINames, engine, dutchOptions).find(u"<U>Werkwoord</U>"),
            std::u16string::npos);
  EXPECT_EQ(call(&IKVTDictionaryBrowsing::GetDictionaryInfo, engine, u"").rfind(u"<DictionaryInfo>", 0), 0u);

  // This empty options string is reused for every later call and freed only in the final loop.
  platform::BSTR options = Bstr(u"");
  platform::BSTR name = Bstr(u"Mijn");
  EXPECT_EQ(engine->CreateUserDictionary(options, name), platform::S_OK);
  platform::BSTR none = Bstr(u"");
  platform::BSTR entry = Bstr(
      u"<Dictionary>Mijn</Dictionary><Source>gizmo</Source><Translation>dingetje</Translation>"
      u"<POS>Noun</POS><Gender>Neuter</Gender><Inflection_Pattern>-s</Inflection_Pattern>");
  platform::BSTR result = nullptr;
  // The empty old entry adds gizmo to Mijn. Take frees the result text unread.
  EXPECT_EQ(engine->UpdateEntry(options, none, entry, &result), platform::S_OK);
  Take(result);

  // Both Mijn and System are searched, but only one hit comes back.
  platform::BSTR params = Bstr(Params(u"Exact", u"gizmo", u"<D>Mijn</D><D>System</D>"));
  testing::FakeBrowsingSink sink;
  EXPECT_EQ(engine->BrowseDictionaries(options, params, &sink), platform::S_OK);
  EXPECT_EQ(sink.done, std::vector<std::int32_t>{1});
  ASSERT_EQ(sink.entries.size(), 1u);
  EXPECT_EQ(EntryOf(sink.entries[0]).Translation, u"dingetje");
  // Every reference the engine took on the host's sink is given back when
  // the call returns (a kept one holds a host's connection in the server).
  EXPECT_EQ(sink.references, 0);

  // The Inflect command with pattern -en turns "hond" into "honden", and the result ends in a
  // newline.
  platform::BSTR command = Bstr(
      u"<Command>Inflect</Command><Source>hond</Source><POS>Noun</POS>"
      u"<Inflection_Pattern>-en</Inflection_Pattern>");
  EXPECT_EQ(engine->ExecuteCommand(options, command, &result), platform::S_OK);
  EXPECT_EQ(Take(result), u"<Source_Inflections>honden</Source_Inflections>\n");
  // "inflect" in lower case is not recognised: the call still succeeds, but the result is empty.
  platform::BSTR unknown = Bstr(u"<Command>inflect</Command><Source>hond</Source>");
  EXPECT_EQ(engine->ExecuteCommand(options, unknown, &result), platform::S_OK);
  EXPECT_EQ(Take(result), u"");

  // Frees every input BSTR made above; the outputs were already freed by Take.
  for (platform::BSTR text : {options, name, none, entry, params, command, unknown}) platform::SysFreeString(text);
  engine->Release();
}

}  // namespace
}  // namespace zr
