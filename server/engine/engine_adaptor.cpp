#include "server/engine/engine_adaptor.h"

#include "platform/com.h"
#include "server/engine/core_binding.h"
#include "server/engine/direction.h"
#include "server/engine/engine_folders.h"
#include "server/support/file_utils.h"
#include "server/support/markup.h"
#include "server/support/text_conversion.h"

namespace zr {

platform::CRITICAL_SECTION EngineCriticalSection;
EngineAdaptor* CurrentAdaptor = nullptr;

namespace {

// The thread that holds the engine lock through a scope, 0 for none. Set
// and cleared only by that thread while it holds the lock; every other
// thread reads a value that is not its own.
std::atomic<std::uint32_t> engineLockOwner{0};

// The process's start-up and exit of the engine: the core is loaded before
// the lock is made ready, and at exit the lock goes before the core.
struct EngineStartUp {
  EngineStartUp() {
    CoreBinding::Load();
    platform::InitializeCriticalSection(&EngineCriticalSection);
  }
  ~EngineStartUp() {
    platform::DeleteCriticalSection(&EngineCriticalSection);
    CoreBinding::Free();
  }
};
EngineStartUp engineStartUp;

constexpr std::u16string_view kCommandElement = u"Command";
constexpr std::string_view kGeneralDictionaryPrefix = "\\DIC\\gen_";
constexpr std::string_view kComprehensiveDictionary = "comprehensive";

}  // namespace

// --- CriticalSectionLock -----------------------------------------------------------

void CriticalSectionLock::Lock(platform::CRITICAL_SECTION* held) {
  platform::EnterCriticalSection(held);
  section = held;
}

void CriticalSectionLock::Unlock() {
  if (section != nullptr) {
    platform::CRITICAL_SECTION* held = section;
    section = nullptr;
    platform::LeaveCriticalSection(held);
  }
}

// --- EngineAdaptor -----------------------------------------------------------------

EngineAdaptor::EngineAdaptor(const OptionSet& callOptions) : options(callOptions) {
  correspondingWord = IsTrueString(options.GetOption(option_names::CorrespondingWord, u"0"));
  markUnknownWords = IsTrueString(options.GetOption(option_names::MarkUnknownWords, u"0"));
  uiLanguageNumber = LanguageNumberFromCode(options.uiLanguage);
  ReadDictionarySelection();
  OpenContext(false);
}

EngineAdaptor::~EngineAdaptor() {
  try {
    CloseCoreContext();
  } catch (...) {
    // The core is no longer bound; nothing is left open that could be closed.
  }
}

void EngineAdaptor::ReadDictionarySelection() {
  userDictionaries.clear();
  for (const std::u16string& name : options.NumberedKeys(option_names::UserDictionaries)) {
    userDictionaries.push_back(WStringToAnsi(options.GetOption(name, u"")));
  }
  technicalDictionaries.clear();
  for (const std::u16string& name : options.NumberedKeys(option_names::TechnicalDictionaries)) {
    technicalDictionaries.push_back(WStringToAnsi(options.GetOption(name, u"")));
  }
}

std::vector<std::string> EngineAdaptor::DictionaryPrefixes() const {
  const std::string_view suffix = DictionarySuffix(BuildDirection());
  std::vector<std::string> prefixes;
  for (const std::string& name : userDictionaries) {
    const auto path = EngineFolderPath(UserDictionariesSubfolder, name, UserDictionaryNameDepth);
    if (path && FileExists(*path + std::string(suffix))) prefixes.push_back(*path + "_");
  }
  for (const std::string& name : technicalDictionaries) {
    if (IsComprehensiveInstalled() && name == kComprehensiveDictionary) continue;
    const auto path = EngineFolderPath(TechnicalDictionariesSubfolder, name, TechnicalDictionaryNameDepth);
    if (path && FileExists(*path + std::string(suffix))) prefixes.push_back(*path + "_");
  }
  prefixes.push_back(ExecutableFolder() + std::string(kGeneralDictionaryPrefix));
  if (IsComprehensiveInstalled()) {
    prefixes.push_back(ExecutableFolder() + TechnicalDictionariesSubfolder + std::string(kComprehensiveDictionary) +
                       "_");
  }
  return prefixes;
}

void EngineAdaptor::OpenContext(bool alternatives) {
  CloseCoreContext();
  CoreBinding::CallInitContext(alternatives, correspondingWord, DictionaryPrefixes(), markUnknownWords);
  contextOpen = true;
}

void EngineAdaptor::CloseCoreContext() {
  if (!contextOpen) return;
  contextOpen = false;
  CoreBinding::CallCloseContext();
}

std::string EngineAdaptor::DictionaryExtension() { return ".dic"; }

// --- Commands ----------------------------------------------------------------------

EngineCommand CommandOf(std::u16string_view commandDocument) {
  const std::u16string command = GetXmlElement(commandDocument, kCommandElement);
  if (command == u"GetInflectionPatterns") return EngineCommand::GetInflectionPatterns;
  if (command == u"Inflect") return EngineCommand::Inflect;
  if (command == u"GetAlterationPatterns") return EngineCommand::GetAlterationPatterns;
  if (command == u"GetPrefixAndSuffixLists") return EngineCommand::GetPrefixAndSuffixLists;
  return EngineCommand::None;
}

// --- EngineAdaptorScope ------------------------------------------------------------

bool HoldsEngineLock() { return engineLockOwner.load() == platform::GetCurrentThreadId(); }

EngineAdaptorScope::EngineAdaptorScope(const OptionSet& options) {
  // The section would let its owner in again, and the second adaptor would
  // replace the first one's CurrentAdaptor and close its core context.
  if (HoldsEngineLock()) throw HResultException(platform::E_UNEXPECTED);
  Lock(&EngineCriticalSection);
  try {
    auto* adaptor = new EngineAdaptor(options);
    CurrentAdaptor = adaptor;
  } catch (...) {
    Unlock();
    throw;
  }
  engineLockOwner = platform::GetCurrentThreadId();
}

EngineAdaptorScope::~EngineAdaptorScope() {
  try {
    Close();
  } catch (...) {
    // Only a scope left by an exception gets here with its adaptor; that
    // exception is the one its caller hears of.
  }
}

void EngineAdaptorScope::Close() {
  if (section == nullptr) return;
  EngineAdaptor* adaptor = CurrentAdaptor;
  CurrentAdaptor = nullptr;
  engineLockOwner = 0;
  try {
    if (adaptor != nullptr) adaptor->CloseCoreContext();
  } catch (...) {
    delete adaptor;
    Unlock();
    throw;
  }
  delete adaptor;
  Unlock();
}

EngineAdaptor& EngineAdaptorScope::Adaptor() const {
  if (section == nullptr || CurrentAdaptor == nullptr) throw HResultException(platform::E_UNEXPECTED);
  return *CurrentAdaptor;
}

}  // namespace zr
