/*
 * Lets a caller run a streaming request over text it already holds. Add queues blocks that Read
 * hands out in order, and Write gathers result text that TakeText later takes out whole. Both
 * objects count references through ComObjectRoot's interlocked operations, guard their fields with
 * its critical section, and answer queries through AnswerQuery. The source's event is set on each
 * Add and reset on each successful Read. The sink's event belongs to the caller and is set on Done
 * or on a failed Write.
 */
#include "server/engine/memory_source_sink.h"

#include <atomic>
#include <limits>
#include <new>

#include "server/engine/direction.h"

namespace zr {

// Chosen once at startup from BuildDirection. The templates below take this object by reference,
// so their instantiation does not depend on which value it holds.
const platform::GUID LIBID_VAZAVOEngineLib =
    BuildDirection() == EngineDirection::EnglishToDutch ? kEnNlEngineLibraryId : kNlEnEngineLibraryId;

namespace {

std::atomic<bool> sinkAppendFails{false};

// A new string holding text, or null when it cannot be made (too long for a
// string's length prefix, or no memory).
platform::BSTR NewString(const std::u16string& text) {
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) return nullptr;
  return platform::SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
}

// Answers the three interfaces an object of this file has: IUnknown,
// IDispatch and its own, all the same pointer.
template <class Interface, class Object>
platform::HRESULT AnswerQuery(Object* self, const platform::IID& iid, void** object) {
  if (object == nullptr) return platform::E_POINTER;
  if (iid == platform::IID_IUnknown || iid == platform::IID_IDispatch || iid == Interface::kIID) {
    *object = static_cast<Interface*>(self);
    self->AddRef();
    return platform::S_OK;
  }
  *object = nullptr;
  return platform::E_NOINTERFACE;
}

}  // namespace

namespace testing {
void SetSinkAppendFails(bool fails) { sinkAppendFails.store(fails); }
}  // namespace testing

// ---- ComObjectRoot ---------------------------------------------------------

ComObjectRoot::ComObjectRoot() { platform::InitializeCriticalSection(&section_); }

ComObjectRoot::~ComObjectRoot() { platform::DeleteCriticalSection(&section_); }

std::uint32_t ComObjectRoot::InternalAddRef() {
  // Interlocked, so the count stays right when several threads add and release references at once.
  return static_cast<std::uint32_t>(platform::InterlockedIncrement(&refCount_));
}

std::uint32_t ComObjectRoot::InternalRelease() {
  return static_cast<std::uint32_t>(platform::InterlockedDecrement(&refCount_));
}

ComObjectRoot::ObjectLock::ObjectLock(const ComObjectRoot& root) : root_(root) {
  platform::EnterCriticalSection(&root_.section_);
}

ComObjectRoot::ObjectLock::~ObjectLock() { platform::LeaveCriticalSection(&root_.section_); }

// ---- MemoryTranslationSource -----------------------------------------------

template <const platform::GUID& LibraryId>
MemoryTranslationSourceT<LibraryId>::MemoryTranslationSourceT() = default;

template <const platform::GUID& LibraryId>
platform::HRESULT MemoryTranslationSourceT<LibraryId>::QueryInterface(const platform::IID& iid, void** object) {
  return AnswerQuery<ITranslationSource>(this, iid, object);
}

template <const platform::GUID& LibraryId>
std::uint32_t MemoryTranslationSourceT<LibraryId>::AddRef() {
  return InternalAddRef();
}

template <const platform::GUID& LibraryId>
std::uint32_t MemoryTranslationSourceT<LibraryId>::Release() {
  const std::uint32_t left = InternalRelease();
  if (left == 0) delete this;
  return left;
}

template <const platform::GUID& LibraryId>
platform::HRESULT MemoryTranslationSourceT<LibraryId>::Read(platform::BSTR* block) {
  if (block == nullptr) return platform::E_FAIL;
  *block = nullptr;
  // Any exception, from the lock or the copy, becomes E_FAIL, so none leaves through the
  // interface.
  try {
    ObjectLock lock(*this);
    // Queued blocks are handed out before the end is reported. With blocks "a" and "b" and the end
    // queued, Reads return "a", "b", then E_FAIL.
    if (static_cast<std::size_t>(nextBlock_) < blocks_.size()) {
      platform::BSTR copy = NewString(blocks_[static_cast<std::size_t>(nextBlock_)]);
      // nextBlock_ is not advanced, so the next Read tries the same block again.
      if (copy == nullptr) return platform::E_FAIL;
      *block = copy;
      ++nextBlock_;
    } else if (inputEnded_) {
      // The request thread takes a failed Read as the end of its input.
      return platform::E_FAIL;
    } else {
      // Nothing queued yet: an empty block, which also ends a request's
      // input.
      platform::BSTR empty = platform::SysAllocStringLen(nullptr, 0);
      if (empty == nullptr) return platform::E_FAIL;
      *block = empty;
    }
    // Reached by every success, the empty block included. A failed Read leaves the event as it
    // was.
    platform::ResetEvent(sourceEvent_.Handle());
    return platform::S_OK;
  } catch (...) {
    return platform::E_FAIL;
  }
}

template <const platform::GUID& LibraryId>
void MemoryTranslationSourceT<LibraryId>::Add(std::u16string_view text) {
  {
    ObjectLock lock(*this);
    if (text.empty()) {
      // A repeated end changes nothing. A block added after the end is still queued and is handed
      // out before the E_FAIL.
      inputEnded_ = true;
    } else {
      blocks_.emplace_back(text);
    }
  }
  // Set after the lock is left, when the block or the end is already recorded, so a thread woken
  // by it finds what was added.
  platform::SetEvent(sourceEvent_.Handle());
}

template <const platform::GUID& LibraryId>
void MemoryTranslationSourceT<LibraryId>::Add(const char16_t* text) {
  // A null pointer becomes an empty view, which queues the end.
  Add(text == nullptr ? std::u16string_view() : std::u16string_view(text));
}

template <const platform::GUID& LibraryId>
std::int32_t MemoryTranslationSourceT<LibraryId>::NextBlock() const {
  ObjectLock lock(*this);
  return nextBlock_;
}

template <const platform::GUID& LibraryId>
std::int32_t MemoryTranslationSourceT<LibraryId>::BlockCount() const {
  ObjectLock lock(*this);
  return static_cast<std::int32_t>(blocks_.size());
}

template <const platform::GUID& LibraryId>
bool MemoryTranslationSourceT<LibraryId>::InputEnded() const {
  ObjectLock lock(*this);
  return inputEnded_;
}

// ---- MemoryTranslationSink -------------------------------------------------

template <const platform::GUID& LibraryId>
MemoryTranslationSinkT<LibraryId>::MemoryTranslationSinkT(platform::WaitHandle doneEvent)
    : doneEventHandle_(doneEvent) {}

template <const platform::GUID& LibraryId>
platform::HRESULT MemoryTranslationSinkT<LibraryId>::QueryInterface(const platform::IID& iid, void** object) {
  return AnswerQuery<ITranslationSink>(this, iid, object);
}

template <const platform::GUID& LibraryId>
std::uint32_t MemoryTranslationSinkT<LibraryId>::AddRef() {
  return InternalAddRef();
}

template <const platform::GUID& LibraryId>
std::uint32_t MemoryTranslationSinkT<LibraryId>::Release() {
  const std::uint32_t left = InternalRelease();
  if (left == 0) delete this;
  return left;
}

template <const platform::GUID& LibraryId>
platform::HRESULT MemoryTranslationSinkT<LibraryId>::Write(platform::BSTR text) {
  try {
    // The test switch throws the same exception a failed append would, so both take the catch
    // below.
    if (sinkAppendFails.load()) throw std::bad_alloc();
    ObjectLock lock(*this);
    // Appending from a char16_t pointer stops at the first NUL, so text after an embedded NUL is
    // dropped.
    if (text != nullptr) accumulatedText_.append(text);
    return platform::S_OK;
  } catch (...) {
    // The request will end without the text; the caller must not wait for a
    // Done that may never come.
    if (doneEventHandle_ != nullptr) platform::SetEvent(doneEventHandle_);
    return platform::E_FAIL;
  }
}

template <const platform::GUID& LibraryId>
platform::HRESULT MemoryTranslationSinkT<LibraryId>::Done(std::int32_t success) {
  // Stored before the handle is checked, so Succeeded reflects Done even when E_INVALIDARG is
  // returned.
  succeeded_.store(success != 0);
  if (doneEventHandle_ == nullptr) return platform::E_INVALIDARG;
  platform::SetEvent(doneEventHandle_);
  return platform::S_OK;
}

template <const platform::GUID& LibraryId>
platform::HRESULT MemoryTranslationSinkT<LibraryId>::TakeText(platform::BSTR* text) {
  if (text == nullptr) return platform::E_FAIL;
  *text = nullptr;
  try {
    ObjectLock lock(*this);
    // For example, after Writes of "ab" and "cd", TakeText gives "abcd" and the sink is empty
    // again.
    platform::BSTR copy = NewString(accumulatedText_);
    if (copy == nullptr) return platform::E_FAIL;
    *text = copy;
    accumulatedText_.clear();
    return platform::S_OK;
  } catch (...) {
    return platform::E_FAIL;
  }
}

// Explicit instantiations for the engine's library identifier, matching the extern declarations in
// the header, so other files use these without instantiating the templates themselves.
template class MemoryTranslationSourceT<LIBID_VAZAVOEngineLib>;
template class MemoryTranslationSinkT<LIBID_VAZAVOEngineLib>;

}  // namespace zr
