// The engine adaptor and the engine lock.
//
// Every host call that needs the engine gets one short-lived EngineAdaptor:
// built from the call's options, it opens a core context on the dictionaries
// the host selected, offers the call's operations, and closes the context
// when the call ends. An EngineAdaptorScope holds the one engine lock of the
// process from the creation of its adaptor to its destruction, so exactly
// one call works with the core at a time; a streaming request holds it for
// its whole length. Whatever belongs to the whole process and changes during
// a call (the adaptor, the core context and binding, the UI language) is
// touched only by the thread that holds the lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/threads.h"
#include "server/engine/correspondence.h"
#include "server/engine/options.h"
#include "server/support/exceptions.h"
#include "server/support/ui_language.h"

namespace zr {

// The host's browse sink (the host application interfaces).
class IDictionaryBrowsingSink;

// Serialises all engine work of the process.
extern platform::CRITICAL_SECTION EngineCriticalSection;

class EngineAdaptor;
// The adaptor of the call that holds EngineCriticalSection; null when no call
// holds it.
extern EngineAdaptor* CurrentAdaptor;

// Leaves a held critical section when unlocked or destroyed.
class CriticalSectionLock {
 public:
  CriticalSectionLock() = default;
  CriticalSectionLock(const CriticalSectionLock&) = delete;
  CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;
  ~CriticalSectionLock() { Unlock(); }

  // Enters the section (without a time limit) and holds it.
  void Lock(platform::CRITICAL_SECTION* section);
  // Leaves the held section, if any; afterwards none is held.
  void Unlock();

  platform::CRITICAL_SECTION* section = nullptr;
};

class EngineAdaptor {
 public:
  // Reads the options and opens a core context. Raises CoreMissingException
  // when the core is not bound, HResultException with the core's status when
  // the context cannot be opened.
  explicit EngineAdaptor(const OptionSet& callOptions);
  EngineAdaptor(const EngineAdaptor&) = delete;
  EngineAdaptor& operator=(const EngineAdaptor&) = delete;
  // Closes the context. A failure to close it is not reported here: whoever
  // must learn of it calls CloseCoreContext first (EngineAdaptorScope::Close).
  ~EngineAdaptor();

  // userDictionaries and technicalDictionaries from "UDs_" n and "TDs_" n,
  // in the ANSI code page, up to the first empty or missing number.
  void ReadDictionarySelection();
  // (Re)opens the core context on DictionaryPrefixes, with alternative marks
  // when asked; bit 0 of the context's flags follows correspondingWord, the
  // unknown-word mark follows markUnknownWords.
  void OpenContext(bool alternatives);
  // Closes the context this adaptor opened, if it is open; marks it closed
  // before the core is asked, so a failure leaves nothing to close again.
  void CloseCoreContext();
  // The path prefixes of the context: every selected user dictionary, then
  // every selected technical dictionary, whose data file exists, then the
  // general dictionary. A name that would lead out of its dictionary folder
  // names no dictionary.
  std::vector<std::string> DictionaryPrefixes() const;
  // The file extension of dictionaries.
  static std::string DictionaryExtension();

  // The operations of the individual host calls, each defined with its own
  // work and reached only through EngineAdaptorScope.
  void TranslateInput(std::u16string& result, const std::u16string& block, std::uint8_t& stop);
  void CollectAlternatives(std::u16string& result, const AlternativesRequest& request);
  std::u16string BuildFeatures();
  std::u16string BuildDictionaryMetaData();
  std::u16string BuildFieldUINames();
  std::u16string BuildDictionaryInfo();
  void CreateUserDictionary(const std::u16string& name);
  void DeleteUserDictionary(const std::u16string& name);
  std::u16string UpdateEntry(const std::u16string& oldEntry, const std::u16string& newEntry);
  void BrowseEntries(const std::u16string& searchParams, IDictionaryBrowsingSink* sink);
  std::u16string GetInflectionPatterns(const std::u16string& command);
  std::u16string Inflect(const std::u16string& command);
  std::u16string GetAlterationPatterns(const std::u16string& command);
  std::u16string GetPrefixAndSuffixLists(const std::u16string& command);

  OptionSet options;
  // The core is to report word correspondences ("CorrespondingWord").
  bool correspondingWord = false;
  // The core marks the words no dictionary knows ("MarkUnknownWords").
  bool markUnknownWords = false;
  LanguageNumber uiLanguageNumber = lang::kEnglish;
  std::vector<std::string> technicalDictionaries;
  std::vector<std::string> userDictionaries;
  // Failed blocks of this adaptor's request.
  std::int32_t failureCount = 0;
  // A core context opened by this adaptor is open.
  bool contextOpen = false;
};

// The commands of ExecuteCommand, by the "Command" element of its document.
enum class EngineCommand { None, GetInflectionPatterns, Inflect, GetAlterationPatterns, GetPrefixAndSuffixLists };
// Compared exactly, letter case included; any other text is None.
EngineCommand CommandOf(std::u16string_view commandDocument);

// Holds the engine lock with a live adaptor made from the call's options;
// the call reaches its adaptor only through the forwarding operations below.
// The lock is the scope's own: it is left only with the adaptor, by Close.
class EngineAdaptorScope : private CriticalSectionLock {
 public:
  // Enters the lock (without a time limit) and creates the adaptor. When the
  // adaptor cannot be created, the lock is left and the failure passes on.
  // A thread that already holds the lock cannot open a second scope: that
  // raises HResultException(E_UNEXPECTED) and leaves the lock as it was.
  explicit EngineAdaptorScope(const OptionSet& options);
  // Closes the scope when Close has not; a failure is then lost.
  ~EngineAdaptorScope();

  // Destroys the adaptor (closing its core context), clears CurrentAdaptor
  // and leaves the lock. When the context cannot be closed, the lock is
  // still left and the failure passes on. Nothing after the first call.
  void Close();

  void Translate(std::u16string& result, const std::u16string& block, std::uint8_t& stop) {
    Adaptor().TranslateInput(result, block, stop);
  }
  void AlternateWords(std::u16string& result, const AlternativesRequest& request) {
    Adaptor().CollectAlternatives(result, request);
  }
  void Features(std::u16string& result) { result = Adaptor().BuildFeatures(); }
  void GetDictionaryMetaData(std::u16string& result) { result = Adaptor().BuildDictionaryMetaData(); }
  void Browse(const std::u16string& searchParams, IDictionaryBrowsingSink* sink) {
    Adaptor().BrowseEntries(searchParams, sink);
  }
  void GetFieldUINames(std::u16string& result) { result = Adaptor().BuildFieldUINames(); }
  void GetDictionaryInfo(std::u16string& result) { result = Adaptor().BuildDictionaryInfo(); }
  void CreateUserDictionary(const std::u16string& name) { Adaptor().CreateUserDictionary(name); }
  void DeleteUserDictionary(const std::u16string& name) { Adaptor().DeleteUserDictionary(name); }
  void UpdateEntry(std::u16string& result, const std::u16string& oldEntry, const std::u16string& newEntry) {
    result = Adaptor().UpdateEntry(oldEntry, newEntry);
  }
  // Runs the command the document names, with the whole document; any other
  // command gives the empty string.
  void ExecuteCommand(std::u16string& result, const std::u16string& commandDocument) {
    EngineAdaptor& adaptor = Adaptor();
    switch (CommandOf(commandDocument)) {
      case EngineCommand::GetInflectionPatterns: result = adaptor.GetInflectionPatterns(commandDocument); return;
      case EngineCommand::Inflect: result = adaptor.Inflect(commandDocument); return;
      case EngineCommand::GetAlterationPatterns: result = adaptor.GetAlterationPatterns(commandDocument); return;
      case EngineCommand::GetPrefixAndSuffixLists: result = adaptor.GetPrefixAndSuffixLists(commandDocument); return;
      case EngineCommand::None: break;
    }
    result.clear();
  }

  // The scope's adaptor; raises HResultException(E_UNEXPECTED) once the
  // scope is closed, when the lock and CurrentAdaptor may be another call's.
  EngineAdaptor& Adaptor() const;
};

// Whether the calling thread holds the engine lock through a scope.
bool HoldsEngineLock();

}  // namespace zr
