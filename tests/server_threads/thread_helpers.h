// Helpers shared by the thread tests: starting a platform thread on a lambda,
// bounded waits, and a small creatable COM class.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/com.h"
#include "platform/threads.h"

namespace zr::testing {

// Waits are bounded only so that a fault fails the test instead of hanging
// it; no test relies on how long anything takes.
inline constexpr std::uint32_t kGuard = 30000;

inline void ExpectSignalled(platform::WaitHandle handle) {
  EXPECT_EQ(platform::WaitForSingleObject(handle, kGuard), platform::WAIT_OBJECT_0);
}

struct Job {
  std::function<std::uint32_t()> work;
};

inline std::uint32_t RunJob(void* parameter) {
  std::unique_ptr<Job> job(static_cast<Job*>(parameter));
  return job->work();
}

// A platform thread running work; its result is the exit code.
inline platform::WaitHandle StartThread(std::function<std::uint32_t()> work, bool suspended = false,
                                        std::uint32_t* threadId = nullptr) {
  auto* job = new Job{std::move(work)};
  platform::WaitHandle handle =
      platform::_beginthreadex(nullptr, 0, RunJob, job, suspended ? platform::CREATE_SUSPENDED : 0, threadId);
  if (handle == nullptr) delete job;
  return handle;
}

// Runs work on a new thread to its end and gives its result.
inline std::uint32_t RunOnThread(std::function<std::uint32_t()> work) {
  platform::WaitHandle handle = StartThread(std::move(work));
  EXPECT_NE(handle, nullptr);
  ExpectSignalled(handle);
  std::uint32_t code = 0;
  EXPECT_TRUE(platform::GetExitCodeThread(handle, &code));
  platform::CloseHandle(handle);
  return code;
}

// Empties the calling thread's message queue.
inline void DrainMessages() {
  platform::MSG message;
  while (platform::PeekMessageA(&message, nullptr, 0, 0, platform::PM_REMOVE)) {
  }
}

inline constexpr platform::CLSID kProbeClass = {
    0x5A1C0D3E, 0x7B21, 0x4F0A, {0x9C, 0x44, 0x10, 0x2E, 0x6B, 0x8D, 0x01, 0xF7}};

// Where and how the last probe object was made, and when it went.
struct ProbeRecord {
  std::atomic<std::uint32_t> creatorThread{0};
  std::atomic<platform::APTTYPE> creatorApartment{platform::APTTYPE_CURRENT};
  std::atomic<int> live{0};
  platform::WaitHandle destroyed = nullptr;  // set by each destruction, when given
};

class ProbeObject final : public platform::IDispatch {
 public:
  explicit ProbeObject(ProbeRecord& record) : record_(record) {
    platform::APTTYPE type;
    platform::APTTYPEQUALIFIER qualifier;
    platform::CoGetApartmentType(&type, &qualifier);
    record_.creatorThread = platform::GetCurrentThreadId();
    record_.creatorApartment = type;
    ++record_.live;
  }

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (object == nullptr) return platform::E_POINTER;
    if (iid == platform::IID_IUnknown || iid == platform::IID_IDispatch) {
      *object = static_cast<platform::IDispatch*>(this);
      AddRef();
      return platform::S_OK;
    }
    *object = nullptr;
    return platform::E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    const std::uint32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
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

  std::uint32_t References() const { return references_; }

 private:
  ~ProbeObject() {
    --record_.live;
    if (record_.destroyed != nullptr) platform::SetEvent(record_.destroyed);
  }

  ProbeRecord& record_;
  std::atomic<std::uint32_t> references_{1};
};

class ProbeFactory final : public platform::IClassFactory {
 public:
  explicit ProbeFactory(ProbeRecord& record) : record_(record) {}

  platform::HRESULT QueryInterface(const platform::IID& iid, void** object) override {
    if (object == nullptr) return platform::E_POINTER;
    if (iid == platform::IID_IUnknown || iid == platform::IID_IClassFactory) {
      *object = static_cast<platform::IClassFactory*>(this);
      AddRef();
      return platform::S_OK;
    }
    *object = nullptr;
    return platform::E_NOINTERFACE;
  }
  // Lives on the test's stack: the count is only watched.
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override { return --references_; }
  platform::HRESULT CreateInstance(platform::IUnknown* outer, const platform::IID& iid, void** object) override {
    if (outer != nullptr) return platform::CLASS_E_NOAGGREGATION;
    auto* probe = new ProbeObject(record_);
    const platform::HRESULT hr = probe->QueryInterface(iid, object);
    probe->Release();
    return hr;
  }
  platform::HRESULT LockServer(bool) override { return platform::S_OK; }

  std::uint32_t References() const { return references_; }

 private:
  ProbeRecord& record_;
  std::atomic<std::uint32_t> references_{0};
};

}  // namespace zr::testing
