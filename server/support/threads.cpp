#include "server/support/threads.h"

#include <utility>

#include "server/support/exceptions.h"

namespace zr {

namespace {

// The routine of every Thread. The object is alive throughout: the thread
// holds its own reference until step 3.
std::uint32_t ThreadProcedure(void* parameter) {
  auto* thread = static_cast<Thread*>(parameter);
  try {
    thread->OnStart();
    // A Cancel that came before the start keeps its state.
    std::int32_t created = kThreadCreated;
    thread->state.compare_exchange_strong(created, kThreadRunning);
    thread->Run();
  } catch (...) {
    thread->state = kThreadFailed;
  }
  thread->OnEnd();
  thread->Release();
  return 0;
}

}  // namespace

// ---- Thread ----------------------------------------------------------------

Thread::Thread() : handle(nullptr), refCount(0), state(kThreadCreated) {
  std::uint32_t threadId = 0;  // not kept
  handle = platform::_beginthreadex(nullptr, 0, ThreadProcedure, this, platform::CREATE_SUSPENDED, &threadId);
  if (handle == nullptr) throw platform::E_FAIL;
  platform::InterlockedIncrement(&refCount);
}

Thread::~Thread() {
  if (handle != nullptr) platform::CloseHandle(handle);
}

void Thread::Cancel() {
  state = kThreadFailed;
  OnCancel();
}

void Thread::OnCancel() {}

void Thread::OnStart() {}

void Thread::OnEnd() {
  std::int32_t current = state.load();
  while (current != kThreadFailed && !state.compare_exchange_weak(current, kThreadFinished)) {
  }
}

void Thread::Release() {
  if (platform::InterlockedDecrement(&refCount) == 0) delete this;
}

void Thread::Start() {
  platform::InterlockedIncrement(&refCount);
  platform::ResumeThread(handle);
}

// ---- OLECallThread ---------------------------------------------------------

OLECallThread::OLECallThread(std::int32_t timeout)
    : doneEvent(platform::CreateEventA(nullptr, false, false, nullptr)), waitTimeout(timeout) {
  // Without its end event nobody could wait for this thread; the suspended
  // thread is dropped with the base and never runs.
  if (doneEvent == nullptr) throw SystemErrorException("CreateEvent", platform::GetLastError());
}

OLECallThread::~OLECallThread() {
  if (doneEvent != nullptr) platform::CloseHandle(doneEvent);
}

void OLECallThread::OnStart() {
  platform::CoInitializeEx(nullptr, platform::COINIT_MULTITHREADED);
  Thread::OnStart();
}

void OLECallThread::OnEnd() {
  platform::CoUninitialize();
  // The state is final before the event wakes the starter, so a starter that
  // reads it after WaitPumpingMessages sees the outcome.
  Thread::OnEnd();
  platform::SetEvent(doneEvent);
}

void OLECallThread::WaitPumpingMessages() {
  for (;;) {
    const std::uint32_t result =
        platform::MsgWaitForMultipleObjectsEx(1, &doneEvent, static_cast<std::uint32_t>(waitTimeout),
                                              platform::QS_ALLINPUT, 0);
    if (result == platform::WAIT_OBJECT_0 || result == platform::WAIT_ABANDONED_0) return;
    if (result == platform::WAIT_OBJECT_0 + 1) {
      platform::MSG message;
      if (platform::PeekMessageA(&message, nullptr, 0, 0, platform::PM_REMOVE)) {
        platform::DispatchMessageA(&message);
      }
      continue;
    }
    // A wait that fails would fail again at once: waiting on would only spin.
    if (result == platform::WAIT_FAILED) return;
    // A time-out only wakes the wait; it goes on until the thread has ended.
  }
}

// ---- AutoResetEvent --------------------------------------------------------

AutoResetEvent::AutoResetEvent() {
  handle_ = platform::CreateEventA(nullptr, false, false, nullptr);
  if (handle_ == nullptr) throw SystemErrorException("CreateEvent", platform::GetLastError());
  platform::ResetEvent(handle_);
}

AutoResetEvent::~AutoResetEvent() { Close(); }

void AutoResetEvent::Close() {
  if (handle_ != nullptr) {
    platform::CloseHandle(handle_);
    handle_ = nullptr;
  }
}

// ---- ThreadReference -------------------------------------------------------

void ThreadReference::Release() {
  if (thread_ != nullptr) std::exchange(thread_, nullptr)->Release();
}

// ---- Waits -----------------------------------------------------------------

std::uint32_t WaitAlertable(platform::WaitHandle handle, std::uint32_t timeout) {
  for (;;) {
    const std::uint32_t result = platform::WaitForMultipleObjectsEx(1, &handle, false, timeout, true);
    if (result == platform::WAIT_OBJECT_0 || result == platform::WAIT_ABANDONED_0 || result == platform::WAIT_TIMEOUT) {
      return result;
    }
    // A failed wait would fail again at once: the caller learns of it.
    if (result == platform::WAIT_FAILED) return result;
    // Queued calls ran and ended the wait early: wait again.
  }
}

// ---- Creating an object on a thread of its own -----------------------------

CreateOleObjectThread::CreateOleObjectThread(const platform::CLSID& clsid) : OLECallThread(8000), clsid(clsid) {}

CreateOleObjectThread::~CreateOleObjectThread() {
  if (dispatch != nullptr) std::exchange(dispatch, nullptr)->Release();
  if (stream != nullptr) std::exchange(stream, nullptr)->Release();
}

void CreateOleObjectThread::Run() {
  constexpr std::uint32_t kAnyServer = platform::CLSCTX_INPROC_SERVER | platform::CLSCTX_INPROC_HANDLER |
                                       platform::CLSCTX_LOCAL_SERVER | platform::CLSCTX_REMOTE_SERVER;
  platform::IDispatch* object = nullptr;
  ThrowIfFailed(platform::CoCreateInstance(clsid, nullptr, kAnyServer, platform::IID_IDispatch,
                                           reinterpret_cast<void**>(&object)));
  const platform::HRESULT marshalled =
      platform::CoMarshalInterThreadInterfaceInStream(platform::IID_IDispatch, object, &stream);
  // The stream holds its own reference; the local one goes also when
  // marshalling failed.
  object->Release();
  ThrowIfFailed(marshalled);
}

platform::IDispatch* CreateObjectFromCLSID(const platform::CLSID& clsid) {
  auto* thread = new CreateOleObjectThread(clsid);
  ThreadReference reference(thread);
  thread->Start();
  thread->WaitPumpingMessages();
  // The call releases the stream whatever it answers. A creation that failed
  // on the thread left no stream, and this fails.
  ThrowIfFailed(platform::CoGetInterfaceAndReleaseStream(
      std::exchange(thread->stream, nullptr), platform::IID_IDispatch, reinterpret_cast<void**>(&thread->dispatch)));
  thread->dispatch->AddRef();
  return thread->dispatch;
}

platform::IDispatch* CreateObjectFromProgID(const std::u16string& progId) {
  platform::CLSID clsid{};
  ThrowIfFailed(platform::CLSIDFromProgID(progId.c_str(), &clsid));
  return CreateObjectFromCLSID(clsid);
}

platform::IDispatch* CreateObjectFromCLSIDString(const std::u16string& clsidText) {
  platform::CLSID clsid{};
  ThrowIfFailed(platform::CLSIDFromString(clsidText.c_str(), &clsid));
  return CreateObjectFromCLSID(clsid);
}

}  // namespace zr
