// The in-memory translation source and sink, and the checked access to the
// host interfaces that a request holds.
//
// TranslateText gives the host a synchronous call (text in, result out) on
// top of the streaming Translate: it hands Translate two objects of the
// engine's own in place of the host's. MemoryTranslationSource gives out
// queued blocks through ITranslationSource::Read; MemoryTranslationSink
// gathers what ITranslationSink::Write delivers and sets the caller's event
// on Done, after which the caller takes the text with TakeText. The request
// thread sees ordinary source and sink objects.
//
// Both are component objects of the multithreaded kind: a reference count
// changed atomically and a lock of their own. They start with no reference
// and delete themselves when Release drops the last one, so they are made
// with new and never destroyed directly. Their dispatch part belongs to the
// engine's type library, which does not describe these interfaces: a
// late-bound call fails, and callers use the vtable.
//
// Each object takes its own lock around its fields. TranslateText uses them
// in phases that never overlap (Add, then Read/Write/Done on the request
// thread, then TakeText after the event), but an object that lives in the
// multithreaded apartment may be called from any thread, and the lock keeps
// such callers from tearing the block list or the text apart.
#pragma once

#include <atomic>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com.h"
#include "platform/threads.h"
#include "server/engine/host_interfaces.h"
#include "server/support/exceptions.h"
#include "server/support/threads.h"

namespace zr {

// The identifier of the engine's type library, VAZAVOEngineLib; it differs
// between the two builds. Set by a dynamic initialiser: read it only once
// the program runs, never from another static initialiser.
extern const platform::GUID LIBID_VAZAVOEngineLib;
inline constexpr platform::GUID kEnNlEngineLibraryId = {
    0xB3F4F4F9, 0xEB4C, 0x46A1, {0x9E, 0x64, 0xEE, 0xF3, 0x01, 0x6F, 0x2A, 0x90}};
inline constexpr platform::GUID kNlEnEngineLibraryId = {
    0x9C17F321, 0x9140, 0x46CE, {0x90, 0xA3, 0xDC, 0x2C, 0xED, 0x82, 0x8B, 0x49}};

// A new reference to the held interface, for the caller to release. An
// absent interface raises HResultException(E_NOINTERFACE).
template <class Interface>
Interface* CheckedInterface(const InterfaceReference<Interface>& reference) {
  if (reference.IsAbsent()) ThrowIfFailed(platform::E_NOINTERFACE);
  reference->AddRef();
  return reference.Get();
}

// The root of a component object of the multithreaded kind: the reference
// count, changed only by interlocked operations, and the object's lock.
class ComObjectRoot {
 public:
  ComObjectRoot(const ComObjectRoot&) = delete;
  ComObjectRoot& operator=(const ComObjectRoot&) = delete;

 protected:
  ComObjectRoot();
  ~ComObjectRoot();

  // Each returns the new count.
  std::uint32_t InternalAddRef();
  std::uint32_t InternalRelease();

  // Holds the object's lock for one scope.
  class ObjectLock {
   public:
    explicit ObjectLock(const ComObjectRoot& root);
    ObjectLock(const ObjectLock&) = delete;
    ObjectLock& operator=(const ObjectLock&) = delete;
    ~ObjectLock();

   private:
    const ComObjectRoot& root_;
  };

 private:
  std::int32_t refCount_ = 0;
  mutable platform::CRITICAL_SECTION section_;
};

// The IDispatch slots of an interface that the type library LibraryId does
// not describe: there is no type information, no name is known and no member
// can be invoked, so a host must call the interface through its vtable.
template <class Interface, const platform::GUID& LibraryId>
class UndescribedDispatch : public Interface {
 public:
  static const platform::GUID& TypeLibrary() { return LibraryId; }

  platform::HRESULT GetTypeInfoCount(std::uint32_t* count) override {
    if (count == nullptr) return platform::E_POINTER;
    *count = 0;
    return platform::S_OK;
  }
  platform::HRESULT GetTypeInfo(std::uint32_t index, platform::LCID /*locale*/, platform::ITypeInfo** info) override {
    if (info == nullptr) return platform::E_POINTER;
    *info = nullptr;
    return index != 0 ? platform::DISP_E_BADINDEX : platform::TYPE_E_ELEMENTNOTFOUND;
  }
  platform::HRESULT GetIDsOfNames(const platform::IID& /*iid*/, char16_t** /*names*/, std::uint32_t count,
                                  platform::LCID /*locale*/, platform::DISPID* ids) override {
    if (ids == nullptr) return platform::E_POINTER;
    for (std::uint32_t i = 0; i < count; ++i) ids[i] = platform::DISPID_UNKNOWN;
    return platform::DISP_E_UNKNOWNNAME;
  }
  platform::HRESULT Invoke(platform::DISPID /*id*/, const platform::IID& /*iid*/, platform::LCID /*locale*/,
                           std::uint16_t /*flags*/, platform::DISPPARAMS* /*parameters*/, platform::VARIANT* /*result*/,
                           platform::EXCEPINFO* /*exception*/, std::uint32_t* /*argumentError*/) override {
    return platform::DISP_E_MEMBERNOTFOUND;
  }

 protected:
  ~UndescribedDispatch() = default;
};

// Hands out queued blocks of text. Answers IUnknown, IDispatch and
// ITranslationSource.
template <const platform::GUID& LibraryId>
class MemoryTranslationSourceT final : public UndescribedDispatch<ITranslationSource, LibraryId>, public ComObjectRoot {
 public:
  // No block, the end not queued. Throws SystemErrorException("CreateEvent")
  // when the event cannot be made.
  MemoryTranslationSourceT();

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override;
  // Deletes the object when the count drops to 0.
  std::uint32_t Release() override;

  // Slot 7. The next queued block, in a new string. When every block has been
  // handed out: E_FAIL once the end has been queued, otherwise a new empty
  // string (no block yet). E_FAIL for a null out-pointer (nothing changes)
  // and when the copy cannot be made (the block stays queued). On every
  // failure *block is null.
  platform::HRESULT Read(platform::BSTR* block) override;

  // Queues a block; an empty text (null included) queues the end of input
  // instead. Either way the source event is set.
  void Add(std::u16string_view text);
  void Add(const char16_t* text);

  // The event set by Add and reset by each successful Read.
  platform::WaitHandle SourceEvent() const { return sourceEvent_.Handle(); }
  std::int32_t NextBlock() const;
  std::int32_t BlockCount() const;
  bool InputEnded() const;

 private:
  // Only Release destroys the object; it closes the event.
  ~MemoryTranslationSourceT() = default;

  std::vector<std::u16string> blocks_;
  std::int32_t nextBlock_ = 0;
  bool inputEnded_ = false;
  AutoResetEvent sourceEvent_;
};

// Gathers the blocks written to it and signals its caller's event on Done.
// Answers IUnknown, IDispatch and ITranslationSink.
template <const platform::GUID& LibraryId>
class MemoryTranslationSinkT final : public UndescribedDispatch<ITranslationSink, LibraryId>, public ComObjectRoot {
 public:
  // doneEvent is the caller's: set on Done, never closed here; null when the
  // caller waits for nothing.
  explicit MemoryTranslationSinkT(platform::WaitHandle doneEvent);

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  // Slot 7. Appends text up to its first NUL (null is empty): S_OK. When the
  // text cannot be kept, sets the caller's event, so that a caller waiting
  // for Done is released, and returns E_FAIL.
  platform::HRESULT Write(platform::BSTR text) override;
  // Slot 8. Sets the caller's event: S_OK, or E_INVALIDARG when there is
  // none. The text is kept whatever success says; success is kept too.
  platform::HRESULT Done(std::int32_t success) override;
  // Slot 9, the sink's own. The text gathered so far, in a new string, and
  // the sink starts again from empty: S_OK. E_FAIL for a null out-pointer or
  // when the string cannot be made; the text is then kept.
  virtual platform::HRESULT TakeText(platform::BSTR* text);

  platform::WaitHandle DoneEventHandle() const { return doneEventHandle_; }
  // Whether Done was told the request succeeded.
  bool Succeeded() const { return succeeded_.load(); }

 private:
  ~MemoryTranslationSinkT() = default;

  std::atomic<bool> succeeded_{false};
  std::u16string accumulatedText_;
  platform::WaitHandle doneEventHandle_;
};

using MemoryTranslationSource = MemoryTranslationSourceT<LIBID_VAZAVOEngineLib>;
using MemoryTranslationSink = MemoryTranslationSinkT<LIBID_VAZAVOEngineLib>;

extern template class MemoryTranslationSourceT<LIBID_VAZAVOEngineLib>;
extern template class MemoryTranslationSinkT<LIBID_VAZAVOEngineLib>;

namespace testing {
// While set, every MemoryTranslationSink::Write fails to keep its text, as
// when memory runs out.
void SetSinkAppendFails(bool fails);
}  // namespace testing

}  // namespace zr
