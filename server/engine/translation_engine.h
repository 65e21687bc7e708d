// The engine's one component class, TranslationEngine, and the worker
// threads of its streaming requests.
//
// A host creates a TranslationEngine and calls it through two interfaces:
// IKVTTranslationEngine (translation) and IKVTDictionaryBrowsing
// (dictionaries). The object keeps nothing between calls: each call decodes
// its options, does its work inside an EngineAdaptorScope (the engine lock
// and a fresh adaptor with its core context) and returns.
//
// Translate and ScanSentences stream: their work runs on a worker thread of
// the multithreaded apartment that reads the host's source, writes one
// result per block to the host's sink and ends with the sink's Done, while
// the calling thread waits and keeps dispatching its messages. The worker
// holds the engine lock for the whole request, host callbacks included.
// Streaming calls return S_OK whatever happens: the host learns the outcome
// from Done. TranslateText is Translate over the engine's own memory source
// and sink.
//
// The synchronous calls return S_OK when their work succeeds; when it fails
// (no core, a context that cannot be opened) they return a failure HRESULT
// and no string, and the engine lock is free again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com.h"
#include "server/engine/engine_adaptor.h"
#include "server/engine/host_interfaces.h"
#include "server/engine/options.h"
#include "server/support/threads.h"

namespace zr {

// What CreateUserDictionary and DeleteUserDictionary return when this
// installation keeps no user dictionaries (its "SupportsUserDictionaries" or
// "SupportsCreatingUserDictionaries" setting is off): the operation is not
// supported, rather than a success that made nothing.
inline constexpr platform::HRESULT kUserDictionariesNotSupported = static_cast<platform::HRESULT>(0x80070032u);

inline constexpr platform::IID IID_IKVTTranslationEngine = {
    0x9956D882, 0x6181, 0x4238, {0x98, 0xE2, 0x70, 0xAF, 0x0C, 0x14, 0x12, 0x40}};
inline constexpr platform::IID IID_IKVTDictionaryBrowsing = {
    0xC77CDECC, 0x43FB, 0x4018, {0xAF, 0x58, 0x5E, 0xAF, 0x4D, 0x81, 0x5D, 0xED}};
inline constexpr platform::IID IID_ISupportErrorInfo = {
    0xDF0B3D60, 0x548F, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xC5, 0xB0}};

inline constexpr platform::CLSID kEnNlTranslationEngineClassId = {
    0xF8BF2923, 0x5CF6, 0x47B3, {0xB6, 0x95, 0xD1, 0xAB, 0x86, 0xFE, 0x77, 0xC5}};
inline constexpr platform::CLSID kNlEnTranslationEngineClassId = {
    0x1363D348, 0xBBF3, 0x495C, {0x88, 0x8D, 0xBF, 0x21, 0xEB, 0x2C, 0xC1, 0x0B}};

// The class of this build's engine, and the stem of its program identifiers
// ("KVVAZAVO32EnNlTranslationEngine" or "...NlEn...").
const platform::CLSID& TranslationEngineClassId();
std::u16string TranslationEngineProgIdStem();

// Slots 7 to 12 after IDispatch's.
class IKVTTranslationEngine : public platform::IDispatch {
 public:
  static constexpr const platform::IID& kIID = IID_IKVTTranslationEngine;

  // The features document of the options.
  virtual platform::HRESULT get_Features(platform::BSTR curOptions, platform::BSTR* features) = 0;
  virtual platform::HRESULT Translate(platform::BSTR options, platform::IDispatch* translationSource,
                                      platform::IDispatch* translationSink) = 0;
  virtual platform::HRESULT TranslateText(platform::BSTR options, platform::BSTR source,
                                          platform::BSTR* translation) = 0;
  virtual platform::HRESULT get_AlternateWords(platform::BSTR options, platform::BSTR currentTranslation,
                                               platform::BSTR* alternates) = 0;
  virtual platform::HRESULT SetAlternateWord(platform::BSTR options, platform::BSTR currentTranslation,
                                             platform::BSTR alternativeToUse, platform::BSTR* newTranslation) = 0;
  virtual platform::HRESULT ScanSentences(platform::BSTR options, platform::IDispatch* translationSource,
                                          platform::IDispatch* translationSink) = 0;

 protected:
  ~IKVTTranslationEngine() = default;
};

// Slots 7 to 14 after IDispatch's. Both interfaces are dual: their members
// are also called by name (engine_automation.h).
class IKVTDictionaryBrowsing : public platform::IDispatch {
 public:
  static constexpr const platform::IID& kIID = IID_IKVTDictionaryBrowsing;

  virtual platform::HRESULT GetDictionaryMetaData(platform::BSTR options, platform::BSTR* metadata) = 0;
  virtual platform::HRESULT BrowseDictionaries(platform::BSTR options, platform::BSTR searchParams,
                                               platform::IDispatch* browseSink) = 0;
  virtual platform::HRESULT GetFieldUINames(platform::BSTR options, platform::BSTR* names) = 0;
  virtual platform::HRESULT GetDictionaryInfo(platform::BSTR options, platform::BSTR* info) = 0;
  virtual platform::HRESULT UpdateEntry(platform::BSTR options, platform::BSTR oldEntry, platform::BSTR newEntry,
                                        platform::BSTR* result) = 0;
  virtual platform::HRESULT CreateUserDictionary(platform::BSTR options, platform::BSTR name) = 0;
  virtual platform::HRESULT DeleteUserDictionary(platform::BSTR options, platform::BSTR name) = 0;
  virtual platform::HRESULT ExecuteCommand(platform::BSTR options, platform::BSTR command, platform::BSTR* result) = 0;

 protected:
  ~IKVTDictionaryBrowsing() = default;
};

class ISupportErrorInfo : public platform::IUnknown {
 public:
  static constexpr const platform::IID& kIID = IID_ISupportErrorInfo;
  virtual platform::HRESULT InterfaceSupportsErrorInfo(const platform::IID& iid) = 0;

 protected:
  ~ISupportErrorInfo() = default;
};

// --- Worker threads ------------------------------------------------------------

// Reads the source block by block, writes each block's result to the sink
// and ends with Done: 1 when the input ended, 0 on any failure (which then
// ends the thread in the failed state).
class EngineTranslationThread : public OLECallThread {
 public:
  EngineTranslationThread(platform::IDispatch* source, platform::IDispatch* sink);

  void Run() override;
  // The result document of one block.
  virtual std::u16string TranslateBlock(const std::u16string& block) = 0;

  // One block of the source; eof when the source failed, had none to give,
  // or is absent.
  std::u16string ReadSourceBlock(bool& eof);
  // Raises HResultException when the sink is absent or fails.
  void WriteToSink(const std::u16string& text);
  // Done(success) on the sink; its answer does not matter.
  void NotifySinkDone(bool success);
  // Drops the references to the host's objects, sink first.
  void ReleaseHostObjects();

  TranslationSinkReference translationSink;
  TranslationSourceReference translationSource;
  // Why the request failed (the engine scope could not be opened, the loop
  // ended by a failure); S_OK while it has not.
  platform::HRESULT failure = platform::S_OK;
};

// The same loop over the accumulated source text; no sentence bounds are
// computed, so each block's result is empty.
class EngineScanSentencesThread : public EngineTranslationThread {
 public:
  using EngineTranslationThread::EngineTranslationThread;
  void Run() override;
  std::u16string TranslateBlock(const std::u16string& block) override { return ScanBlock(block); }
  virtual std::u16string ScanBlock(const std::u16string& text) = 0;
};

// A translate request: the loop inside one engine scope for its whole
// length; stops before the next block once the block translation has set
// the stop flag (the fifth failed block).
class VAZAVOEngineTranslationThread final : public EngineTranslationThread {
 public:
  VAZAVOEngineTranslationThread(platform::IDispatch* source, platform::IDispatch* sink, OptionSet options);

  void Run() override;
  std::u16string TranslateBlock(const std::u16string& block) override;

  std::unique_ptr<EngineAdaptorScope> scope;
  OptionSet options;
  std::uint8_t stop = 0;
};

class VazavoEngineScanSentencesThread final : public EngineScanSentencesThread {
 public:
  VazavoEngineScanSentencesThread(platform::IDispatch* source, platform::IDispatch* sink, OptionSet options);

  void Run() override;
  std::u16string ScanBlock(const std::u16string& text) override;

  std::unique_ptr<EngineAdaptorScope> scope;
  OptionSet options;
};

// A browse request: the search inside one engine scope, each entry found
// written to the browsing sink, then Done: 1 when the search ran to its
// end, 0 on any failure (which then ends the thread in the failed state).
class VAZAVOEngineBrowseThread final : public OLECallThread {
 public:
  VAZAVOEngineBrowseThread(platform::BSTR searchParams, platform::IDispatch* sink, OptionSet options);

  void Run() override;
  // Done(success) on the sink; its answer does not matter.
  void NotifySinkDone(bool success);
  void ReleaseHostObjects() { browsingSink.Reset(); }

  std::u16string searchParams;
  DictionaryBrowsingSinkReference browsingSink;
  std::unique_ptr<EngineAdaptorScope> scope;
  OptionSet options;
};

// --- The object ---------------------------------------------------------------

// Creates a TranslationEngine and asks it for iid (*object null on failure).
platform::HRESULT CreateTranslationEngine(const platform::IID& iid, void** object);

// Makes this build's engine creatable in the process: its class object under
// its CLSID, and its program identifiers (stem + ".TranslationEngine.1" and
// stem + ".TranslationEngine"). The caller must be in an apartment. Returns
// the registration's cookie through cookie.
platform::HRESULT RegisterTranslationEngineClass(std::uint32_t* cookie);
platform::HRESULT RevokeTranslationEngineClass(std::uint32_t cookie);

// TranslationEngine objects alive in the process.
std::int32_t LiveTranslationEngines();

}  // namespace zr
