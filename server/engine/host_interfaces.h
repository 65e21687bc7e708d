// The callback interfaces of the host translation application.
//
// The host feeds text to the engine and takes the results through objects it
// implements itself: a source that hands out blocks of text, a sink that
// receives one result per block and the end of the request, and a sink for
// the entries a dictionary search finds. All three are dual interfaces, but
// the engine calls them only through their vtables, from the worker thread
// of a request, so a host object must be callable from another apartment.
//
// What passes for one translate request, in this order: Read until it fails
// or (for Translate) yields an empty block; one Write per block with that
// block's result document, in input order; then Done exactly once, 1 when the
// request completed and 0 when it failed. A failed Write makes the request
// fail; the result of Done is ignored. A browse request calls WriteEntry
// once per entry found and then Done.
//
// The engine receives each host object as an IDispatch pointer, asks it once
// for the interface it needs when the request is set up, and keeps the
// answer in an InterfaceReference: a null object or a failed query leaves the
// reference absent, and every later use of an absent interface fails with
// E_NOINTERFACE (see CheckedInterface).
#pragma once

#include <cstdint>
#include <utility>

#include "platform/com.h"

namespace zr {

inline constexpr platform::IID IID_ITranslationSource = {
    0x2C673F2D, 0xD40A, 0x40D2, {0xBF, 0x7E, 0x94, 0x6E, 0x4E, 0x18, 0xAF, 0x26}};
inline constexpr platform::IID IID_ITranslationSink = {
    0xFCEB2C2B, 0x1685, 0x447D, {0x9D, 0x41, 0xD6, 0xCD, 0x1E, 0x0C, 0xD4, 0x64}};
inline constexpr platform::IID IID_IDictionaryBrowsingSink = {
    0x16823804, 0xDF4E, 0x455C, {0x91, 0xB9, 0x18, 0xEC, 0xDF, 0xEF, 0xE2, 0x08}};

// Slots 0 to 6 are those of IDispatch; each interface adds its methods from
// slot 7 on, in the order declared. A host object is destroyed by its own
// Release, never through these pointers.
class ITranslationSource : public platform::IDispatch {
 public:
  static constexpr const platform::IID& kIID = IID_ITranslationSource;

  // Slot 7. One block of source text in a new string that the caller frees.
  // A failed result, or (for a translate request) an empty block, ends the
  // input.
  virtual platform::HRESULT Read(platform::BSTR* block) = 0;

 protected:
  ~ITranslationSource() = default;
};

class ITranslationSink : public platform::IDispatch {
 public:
  static constexpr const platform::IID& kIID = IID_ITranslationSink;

  // Slot 7. The result document of one block; the caller keeps the string.
  virtual platform::HRESULT Write(platform::BSTR text) = 0;
  // Slot 8. The end of the request: success 1 when it completed, 0 when it
  // failed.
  virtual platform::HRESULT Done(std::int32_t success) = 0;

 protected:
  ~ITranslationSink() = default;
};

class IDictionaryBrowsingSink : public platform::IDispatch {
 public:
  static constexpr const platform::IID& kIID = IID_IDictionaryBrowsingSink;

  // Slot 7. One entry found, as a markup fragment. A failed result ends the
  // search of the current dictionary file.
  virtual platform::HRESULT WriteEntry(platform::BSTR entry) = 0;
  // Slot 8. The end of the search: 1 when it completed, 0 when it failed.
  virtual platform::HRESULT Done(std::int32_t success) = 0;

 protected:
  ~IDictionaryBrowsingSink() = default;
};

// The identifier under which an interface type is asked for: the kIID of the
// interface, or the facility's own for IUnknown and IDispatch.
template <class Interface>
struct InterfaceId {
  static constexpr const platform::IID& value = Interface::kIID;
};
template <>
struct InterfaceId<platform::IUnknown> {
  static constexpr const platform::IID& value = platform::IID_IUnknown;
};
template <>
struct InterfaceId<platform::IDispatch> {
  static constexpr const platform::IID& value = platform::IID_IDispatch;
};

// Holds one reference to an interface, or none (absent). Copies add a
// reference, destruction drops it.
template <class Interface>
class InterfaceReference {
 public:
  InterfaceReference() = default;
  // Adds a reference of its own to pointer (absent for null).
  explicit InterfaceReference(Interface* pointer) : pointer_(pointer) {
    if (pointer_ != nullptr) pointer_->AddRef();
  }
  InterfaceReference(const InterfaceReference& other) : InterfaceReference(other.pointer_) {}
  InterfaceReference(InterfaceReference&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  InterfaceReference& operator=(InterfaceReference other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~InterfaceReference() { Reset(); }

  // Takes over a reference that the caller already holds.
  static InterfaceReference Adopt(Interface* pointer) {
    InterfaceReference reference;
    reference.pointer_ = pointer;
    return reference;
  }

  // Asks object for this interface: absent when object is null, when the
  // query fails, or when it succeeds without giving a pointer.
  static InterfaceReference Query(platform::IUnknown* object) {
    if (object == nullptr) return {};
    void* answer = nullptr;
    const platform::HRESULT hr = object->QueryInterface(InterfaceId<Interface>::value, &answer);
    if (platform::FAILED(hr)) {
      // A query that failed owes no reference, whatever it left behind.
      return {};
    }
    return Adopt(static_cast<Interface*>(answer));
  }

  Interface* Get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  bool IsAbsent() const { return pointer_ == nullptr; }
  explicit operator bool() const { return pointer_ != nullptr; }

  // Drops the reference; the interface is absent afterwards.
  void Reset() {
    if (pointer_ != nullptr) std::exchange(pointer_, nullptr)->Release();
  }
  // Hands the reference over to the caller; absent afterwards.
  Interface* Detach() { return std::exchange(pointer_, nullptr); }

 private:
  Interface* pointer_ = nullptr;
};

// The interfaces a request keeps of its host objects.
using TranslationSourceReference = InterfaceReference<ITranslationSource>;
using TranslationSinkReference = InterfaceReference<ITranslationSink>;
using DictionaryBrowsingSinkReference = InterfaceReference<IDictionaryBrowsingSink>;

}  // namespace zr
