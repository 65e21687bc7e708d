// Host objects for the tests: each answers IUnknown, IDispatch and one host
// interface, counts its references instead of deleting itself, and records
// what the engine side did with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com.h"
#include "server/engine/host_interfaces.h"

namespace zr::testing {

template <class Interface>
class FakeHostObject : public Interface {
 public:
  // answers: whether the object answers Interface at all.
  explicit FakeHostObject(bool answers = true) : answers_(answers) {}
  virtual ~FakeHostObject() = default;

  // IUnknown and IDispatch are always answered. The host interface is answered only when answers_
  // is set. All three give the same pointer.
  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    // A null out pointer is refused before anything else is touched.
    if (object == nullptr) return platform::E_POINTER;
    if (iid == platform::IID_IUnknown || iid == platform::IID_IDispatch || (answers_ && iid == Interface::kIID)) {
      *object = static_cast<Interface*>(this);
      // A successful query takes a reference, as a real object would, so tests can check that each
      // reference was given back.
      AddRef();
      return platform::S_OK;
    }
    *object = nullptr;
    return platform::E_NOINTERFACE;
  }
  // Nothing is ever deleted, because these objects live on the test's stack. references is signed,
  // so an extra Release shows up as a negative count.
  std::uint32_t AddRef() override { return static_cast<std::uint32_t>(++references); }
  std::uint32_t Release() override { return static_cast<std::uint32_t>(--references); }

  // The late-bound calls are not implemented.
  platform::HRESULT GetTypeInfoCount(std::uint32_t*) override { return platform::E_NOTIMPL; }
  platform::HRESULT GetTypeInfo(std::uint32_t, platform::LCID, platform::ITypeInfo**) override {
    return platform::E_NOTIMPL;
  }
  platform::HRESULT GetIDsOfNames(const platform::IID&, char16_t**, std::uint32_t, platform::LCID,
                                  platform::DISPID*) override {
    return platform::E_NOTIMPL;
  }
  platform::HRESULT Invoke(platform::DISPID, const platform::IID&, platform::LCID, std::uint16_t, platform::DISPPARAMS*,
                           platform::VARIANT*, platform::EXCEPINFO*, std::uint32_t*) override {
    return platform::E_NOTIMPL;
  }

  std::int32_t references = 0;

 private:
  bool answers_;
};

// Hands out its blocks, then fails.
class FakeSource : public FakeHostObject<ITranslationSource> {
 public:
  using FakeHostObject::FakeHostObject;
  platform::HRESULT Read(platform::BSTR* block) override {
    // Once the blocks are used up, every Read fails with E_FAIL and leaves the out argument
    // untouched.
    if (next >= blocks.size()) return platform::E_FAIL;
    *block = platform::SysAllocString(blocks[next++].c_str());
    return platform::S_OK;
  }
  std::vector<std::u16string> blocks;
  // next is the index of the next block to hand out; tests read it to see how many blocks were
  // taken.
  std::size_t next = 0;
};

class FakeSink : public FakeHostObject<ITranslationSink> {
 public:
  using FakeHostObject::FakeHostObject;
  platform::HRESULT Write(platform::BSTR text) override {
    // A null text is recorded as empty text.
    written.emplace_back(text == nullptr ? u"" : text);
    return platform::S_OK;
  }
  platform::HRESULT Done(std::int32_t success) override {
    // Each Done call is recorded, so a vector with a single entry proves Done came exactly once.
    done.push_back(success);
    return platform::S_OK;
  }
  std::vector<std::u16string> written;
  std::vector<std::int32_t> done;
};

class FakeBrowsingSink : public FakeHostObject<IDictionaryBrowsingSink> {
 public:
  using FakeHostObject::FakeHostObject;
  platform::HRESULT WriteEntry(platform::BSTR entry) override {
    // A null entry is recorded as empty text.
    entries.emplace_back(entry == nullptr ? u"" : entry);
    return platform::S_OK;
  }
  platform::HRESULT Done(std::int32_t success) override {
    done.push_back(success);
    return platform::S_OK;
  }
  std::vector<std::u16string> entries;
  std::vector<std::int32_t> done;
};

}  // namespace zr::testing
