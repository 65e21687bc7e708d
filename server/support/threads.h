// Worker threads, events and waits.
//
// The server runs each streaming request and each call of the translation
// core on a thread of its own, made for that one task. A Thread is created
// suspended and reference-counted: its creator holds the first reference,
// whoever resumes it adds a second one, the thread drops one when it ends and
// the starter drops one after its wait, so whichever drop comes last deletes
// the object and it outlives both the thread and the waiting caller.
//
// Nothing that goes wrong on a thread leaves it: an exception ends the work
// with state 3, and the starter reads the state (or a result field of the
// concrete thread) once the thread has ended.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/com.h"
#include "platform/threads.h"

namespace zr {

// Thread states.
inline constexpr std::int32_t kThreadCreated = 0;
inline constexpr std::int32_t kThreadRunning = 1;
inline constexpr std::int32_t kThreadFinished = 2;
inline constexpr std::int32_t kThreadFailed = 3;  // by an exception, or cancelled

class Thread {
 public:
  // Creates the thread, suspended, with one reference for the creator. When no
  // thread can be made it throws the plain HRESULT value E_FAIL (an
  // std::int32_t), not an exception object of the family.
  Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  // Closes the handle.
  virtual ~Thread();

  // Marks the thread failed (state 3) and lets it react (OnCancel). The state
  // stays 3 however the work ends.
  virtual void Cancel();
  // The work, on the new thread.
  virtual void Run() = 0;
  virtual void OnCancel();
  // Before Run, on the new thread; an exception here skips Run.
  virtual void OnStart();
  // After Run, on the new thread: state 2 unless it is 3.
  virtual void OnEnd();

  // Drops one reference; the last one deletes the object.
  void Release();
  // Adds the reference that the thread drops at its end, and resumes it.
  void Start();

  platform::WaitHandle handle;
  // Changed only through InterlockedIncrement and InterlockedDecrement.
  std::int32_t refCount;
  // Written by the thread and by Cancel, read by the starter: atomic, so a
  // starter that looks after a time-out reads a whole value.
  std::atomic<std::int32_t> state;
};

// A thread that runs in the multithreaded COM apartment, and that its starter
// waits for while it keeps dispatching the messages of its own thread.
class OLECallThread : public Thread {
 public:
  // timeout: milliseconds of one wait of WaitPumpingMessages; -1 waits
  // without limit. Throws SystemErrorException("CreateEvent", error) when the
  // end event cannot be made.
  explicit OLECallThread(std::int32_t timeout);
  // Also closes doneEvent.
  ~OLECallThread() override;

  // Enters the multithreaded apartment (the result does not matter: a thread
  // that cannot enter it fails at its first COM call).
  void OnStart() override;
  // Leaves the apartment, records the end (state) and sets doneEvent.
  void OnEnd() override;

  // Returns when the thread has ended, dispatching the calling thread's
  // messages meanwhile: a caller that lives in an apartment that needs its
  // messages keeps serving them. waitTimeout only sets how often the wait
  // wakes up.
  void WaitPumpingMessages();

  // Auto-reset, set once when the thread ends.
  platform::WaitHandle doneEvent;
  std::int32_t waitTimeout;
};

// Owns one auto-reset event, not signalled at first.
class AutoResetEvent {
 public:
  // Throws SystemErrorException("CreateEvent", error) when the event cannot
  // be made.
  AutoResetEvent();
  AutoResetEvent(const AutoResetEvent&) = delete;
  AutoResetEvent& operator=(const AutoResetEvent&) = delete;
  ~AutoResetEvent();

  platform::WaitHandle Handle() const { return handle_; }
  // Closes the event when it is still open.
  void Close();

 private:
  platform::WaitHandle handle_ = nullptr;
};

// Holds one reference to a Thread.
class ThreadReference {
 public:
  // Takes over a reference the caller already holds.
  explicit ThreadReference(Thread* thread = nullptr) : thread_(thread) {}
  ThreadReference(const ThreadReference&) = delete;
  ThreadReference& operator=(const ThreadReference&) = delete;
  ~ThreadReference() { Release(); }

  Thread* Get() const { return thread_; }
  // Drops the reference and forgets the pointer.
  void Release();

 private:
  Thread* thread_;
};

// Creates a COM object on a thread of its own and hands it back through a
// marshalling stream. Run makes the object and marshals its IDispatch;
// CreateObjectFromCLSID unmarshals it on the caller's side.
class CreateOleObjectThread : public OLECallThread {
 public:
  explicit CreateOleObjectThread(const platform::CLSID& clsid);
  // Releases dispatch (and a stream that nobody took) before the base
  // destructor runs.
  ~CreateOleObjectThread() override;

  void Run() override;

  platform::IDispatch* dispatch = nullptr;
  platform::CLSID clsid;
  platform::IStream* stream = nullptr;
};

// Waits for the handle without letting queued procedure calls (APCs) end the
// wait early: after they have run it waits again, with the full timeout.
// Returns WAIT_OBJECT_0, WAIT_ABANDONED_0 or WAIT_TIMEOUT, or WAIT_FAILED when
// the wait itself fails (a handle that is not open). timeout is in
// milliseconds; INFINITE waits without limit.
std::uint32_t WaitAlertable(platform::WaitHandle handle, std::uint32_t timeout);

// A new reference to the IDispatch interface of a new object of the class,
// made on a thread of its own in the multithreaded apartment. Throws
// HResultException when the object cannot be made or handed over; the
// caller releases the reference.
platform::IDispatch* CreateObjectFromCLSID(const platform::CLSID& clsid);
// The same for a class named by its ProgID or by its CLSID text; an unknown
// name or a malformed text throws HResultException.
platform::IDispatch* CreateObjectFromProgID(const std::u16string& progId);
platform::IDispatch* CreateObjectFromCLSIDString(const std::u16string& clsidText);

}  // namespace zr
