/*
 * Emulates Windows threads, events, alertable waits, thread message queues and message-only
 * windows on std::thread with one process-wide mutex and condition variable. A handle is a
 * WaitableObject pointer that counts as valid only while it is in SyncState::openHandles, which
 * every handle operation checks first. Each thread, started here or adopted at first use by
 * CurrentRecord, has a ThreadRecord keyed by id; posting and QueueUserAPC append to it, and waits,
 * PeekMessageA and GetMessageA drain it on the owning thread. A thread from _beginthreadex waits
 * at a gate in ThreadMain until it is resumed or its handle closed, then on exit signals its
 * handle and drops its record.
 */
#include "platform/threads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform {

// The queues of one thread: posted messages and procedure calls waiting for
// an alertable wait.
struct ThreadRecord {
  // Assigned from nextThreadId under the lock, starting at 1 and never reused.
  std::uint32_t id = 0;
  // Set once by UnregisterThread; it makes a second unregistration do nothing and makes
  // QueueUserAPC refuse the thread.
  bool ended = false;
  // Appended by the posting functions under the lock and taken only by the owning thread's peek,
  // get and message wait.
  std::deque<MSG> messages;
  // Each entry pairs a procedure with its argument; an alertable wait on this thread runs them in
  // order.
  std::deque<std::pair<PAPCFUNC, std::uintptr_t>> apcs;
};

struct WaitableObject {
  enum class Kind { Event, Thread };
  explicit WaitableObject(Kind kind) : kind(kind) {}

  Kind kind;
  // An event's state; a thread's becomes true for good when it ends.
  bool signalled = false;
  // A manual-reset event stays signalled through successful waits; an auto-reset one is cleared by
  // the first wait that sees it.
  bool manualReset = false;

  // Threads only.
  std::shared_ptr<ThreadRecord> thread;
  // CREATE_SUSPENDED sets it to 1; ResumeThread lowers it and never below 0, and the thread leaves
  // its gate at 0.
  std::uint32_t suspendCount = 0;
  bool started = false;    // past the creation gate
  bool abandoned = false;  // handle closed while still held at the gate
  // Stays STILL_ACTIVE until ThreadMain stores the start routine's result, so GetExitCodeThread on
  // a running thread reports STILL_ACTIVE.
  std::uint32_t exitCode = STILL_ACTIVE;

  // The open handle, plus for a thread the thread itself: the object lives
  // until both are gone, so a handle closed while its thread runs is safe.
  int holders = 1;
};

// A message-only window: DispatchMessageA calls its procedure, its posted messages go to the
// owner's queue, and it is deleted when the owner ends.
struct Window {
  WNDPROC procedure = nullptr;
  std::uint32_t owner = 0;
};

namespace {

using Clock = std::chrono::steady_clock;

// Every waitable state, queue and window is guarded by one lock, and every
// change is announced to every waiter, which then checks its own condition
// again. The few threads of a server make this cheap, and a waiter can never
// miss a change that happened between its check and its sleep.
struct SyncState {
  std::mutex mutex;
  std::condition_variable changed;
  // Membership here is what makes a handle valid; closing removes it.
  std::unordered_set<WaitableObject*> openHandles;
  // Live threads by id; an ended thread's entry is gone, so posting to its id fails.
  std::unordered_map<std::uint32_t, std::shared_ptr<ThreadRecord>> threads;
  // A window pointer is dereferenced only after it is found here.
  std::unordered_set<Window*> windows;
  std::uint32_t nextThreadId = 1;
  // Atomic so tests can flip them without the lock; creation reads them before allocating
  // anything.
  std::atomic<bool> threadCreationFails{false};
  std::atomic<bool> eventCreationFails{false};
};

// Never destroyed: detached threads may still end while the process exits.
SyncState& State() {
  static SyncState* state = new SyncState;
  return *state;
}

// Returns false so a bool function can fail in one statement; in QueueUserAPC the false becomes a
// 0 result.
bool Fail(std::uint32_t error) {
  SetLastError(error);
  return false;
}

// Callers hold the lock.
void ReleaseHolder(WaitableObject* object) {
  // A thread object starts with two holders, its handle and its running thread; whichever of
  // CloseHandle and ThreadMain releases last deletes it.
  if (--object->holders == 0) delete object;
}

// Looks the pointer up without dereferencing it.
bool IsOpen(const SyncState& s, WaitHandle handle) { return handle != nullptr && s.openHandles.count(handle) != 0; }

// Callers hold the lock; the map's shared reference lets posts reach the record until the thread
// unregisters.
std::shared_ptr<ThreadRecord> RegisterThread(SyncState& s) {
  auto record = std::make_shared<ThreadRecord>();
  record->id = s.nextThreadId++;
  s.threads.emplace(record->id, record);
  return record;
}

// A thread's queues and windows go with it; calls and messages still queued
// are dropped. Callers hold the lock.
void UnregisterThread(SyncState& s, ThreadRecord& record) {
  if (record.ended) return;
  record.ended = true;
  s.threads.erase(record.id);
  record.messages.clear();
  record.apcs.clear();
  // Windows owned by the ending thread are deleted with it, so a later post to or destroy of them
  // fails as an unknown window.
  for (auto it = s.windows.begin(); it != s.windows.end();) {
    if ((*it)->owner == record.id) {
      delete *it;
      it = s.windows.erase(it);
    } else {
      ++it;
    }
  }
  // Wakes every waiter so those depending on this thread's windows or handle check again.
  s.changed.notify_all();
}

// The calling thread's record, made at its first use by a thread that this
// layer did not create; it is unregistered when the thread ends.
struct CurrentThread {
  std::shared_ptr<ThreadRecord> record;
  // Runs at thread exit. For a thread started by _beginthreadex, ThreadMain has already
  // unregistered the record, so this returns at once on the ended flag.
  ~CurrentThread() {
    if (!record) return;
    SyncState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    UnregisterThread(s, *record);
  }
};
thread_local CurrentThread currentThread;

ThreadRecord& CurrentRecord() {
  // Only the calling thread touches its thread_local, so the check needs no lock; the lock guards
  // only the shared registry.
  if (!currentThread.record) {
    SyncState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    currentThread.record = RegisterThread(s);
  }
  return *currentThread.record;
}

bool IsSignalled(const WaitableObject& object) { return object.signalled; }

// A successful wait clears an auto-reset event; manual-reset events and thread handles stay
// signalled.
void Consume(WaitableObject& object) {
  if (object.kind == WaitableObject::Kind::Event && !object.manualReset) object.signalled = false;
}

// A null window accepts every message, thread messages included. A 0-to-0 range accepts every
// number; otherwise the range is inclusive, so first 10 and last 12 accept 10, 11 and 12.
bool Passes(const MSG& message, HWND window, std::uint32_t first, std::uint32_t last) {
  if (window != nullptr && message.hwnd != window) return false;
  if (first == 0 && last == 0) return true;
  return message.message >= first && message.message <= last;
}

// The common wait. inputMask is the wake mask of a message wait, 0 for a
// plain wait; messageWait allows count 0.
std::uint32_t Wait(std::uint32_t count, const WaitHandle* handles, bool waitAll, std::uint32_t milliseconds,
                   bool alertable, std::uint32_t inputMask, bool messageWait) {
  // At most MAXIMUM_WAIT_OBJECTS handles; only a message wait may pass none and wait for messages
  // or calls alone.
  if (count > MAXIMUM_WAIT_OBJECTS || (count == 0 && !messageWait) || (count > 0 && handles == nullptr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  // Fetched before locking, because CurrentRecord may take the same mutex to register the thread.
  ThreadRecord& self = CurrentRecord();
  SyncState& s = State();
  std::unique_lock<std::mutex> lock(s.mutex);
  // Only the posted-message bits of the wake mask can end the wait.
  const bool wakesOnMessages = (inputMask & (QS_POSTMESSAGE | QS_ALLPOSTMESSAGE)) != 0;
  const bool limited = milliseconds != INFINITE;
  // With INFINITE the deadline is computed but never used.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limited ? milliseconds : 0);
  for (;;) {
    // Checked on every round: a handle closed by another thread during the
    // wait can no longer end it.
    for (std::uint32_t i = 0; i < count; ++i) {
      if (!IsOpen(s, handles[i])) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
      }
    }
    // Wait-all consumes nothing until every handle is signalled at once, then consumes all.
    // Wait-any takes the lowest signalled index: with handles 0 and 2 signalled the result is
    // WAIT_OBJECT_0.
    if (waitAll && count > 0) {
      if (std::all_of(handles, handles + count, [](WaitHandle h) { return IsSignalled(*h); })) {
        for (std::uint32_t i = 0; i < count; ++i) Consume(*handles[i]);
        return WAIT_OBJECT_0;
      }
    } else {
      for (std::uint32_t i = 0; i < count; ++i) {
        if (IsSignalled(*handles[i])) {
          Consume(*handles[i]);
          return WAIT_OBJECT_0 + i;
        }
      }
    }
    // Any queued message, even one a later filter would skip, returns one past the last handle and
    // stays queued.
    if (wakesOnMessages && !self.messages.empty()) return WAIT_OBJECT_0 + count;
    // Handles and messages are checked first, so they win over queued calls. The queue is swapped
    // out and run without the lock, so a call may use these functions or queue more, which run on
    // a later alertable wait.
    if (alertable && !self.apcs.empty()) {
      std::deque<std::pair<PAPCFUNC, std::uintptr_t>> calls;
      calls.swap(self.apcs);
      lock.unlock();
      for (const auto& call : calls) call.first(call.second);
      return WAIT_IO_COMPLETION;
    }
    // Unrelated wake-ups just loop. The timeout is judged by the clock, so a wait of 0 checks once
    // and returns WAIT_TIMEOUT.
    if (limited) {
      if (Clock::now() >= deadline) return WAIT_TIMEOUT;
      s.changed.wait_until(lock, deadline);
    } else {
      s.changed.wait(lock);
    }
  }
}

void ThreadMain(WaitableObject* object, std::uint32_t (*start)(void*), void* argument) {
  SyncState& s = State();
  // Adopts the record _beginthreadex registered, so the new thread's id and its queue are the ones
  // already handed out.
  currentThread.record = object->thread;
  {
    std::unique_lock<std::mutex> lock(s.mutex);
    // The gate: a suspended thread waits here until ResumeThread brings its count to 0, or
    // CloseHandle abandons it first, in which case the start routine never runs and the exit code
    // is 0.
    s.changed.wait(lock, [object] { return object->suspendCount == 0 || object->abandoned; });
    object->started = !object->abandoned;
  }
  std::uint32_t exitCode = 0;
  if (object->started) exitCode = start(argument);
  std::lock_guard<std::mutex> lock(s.mutex);
  // Under one lock the record is dropped, the exit code stored and the handle signalled, so a
  // waiter that sees the signal also sees the exit code.
  UnregisterThread(s, *object->thread);
  object->exitCode = exitCode;
  object->signalled = true;
  s.changed.notify_all();
  // Drops the thread's hold; the object is deleted here if its handle is already closed.
  ReleaseHolder(object);
}

}  // namespace

// ---- Threads ---------------------------------------------------------------

WaitHandle _beginthreadex(void* /*security*/, std::uint32_t /*stackSize*/, std::uint32_t (*start)(void*),
                          void* argument, std::uint32_t flags, std::uint32_t* threadId) {
  if (start == nullptr) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  SyncState& s = State();
  if (s.threadCreationFails) {
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto* object = new WaitableObject(WaitableObject::Kind::Thread);
  object->suspendCount = (flags & CREATE_SUSPENDED) != 0 ? 1 : 0;
  // Two holders: the returned handle and the running thread.
  object->holders = 2;
  std::uint32_t id = 0;
  {
    // Registered and made valid before the thread starts, so it can be resumed, waited on or
    // posted to at once.
    std::lock_guard<std::mutex> lock(s.mutex);
    object->thread = RegisterThread(s);
    id = object->thread->id;
    s.openHandles.insert(object);
  }
  try {
    std::thread(ThreadMain, object, start, argument).detach();
  } catch (const std::system_error&) {
    // The thread never ran, so both holds end together and the object is deleted directly rather
    // than through ReleaseHolder.
    std::lock_guard<std::mutex> lock(s.mutex);
    UnregisterThread(s, *object->thread);
    s.openHandles.erase(object);
    delete object;
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (threadId != nullptr) *threadId = id;
  SetLastError(ERROR_SUCCESS);
  return object;
}

std::uint32_t ResumeThread(WaitHandle thread) {
  SyncState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Failure returns all bits set.
  if (!IsOpen(s, thread) || thread->kind != WaitableObject::Kind::Thread) {
    Fail(ERROR_INVALID_HANDLE);
    return 0xFFFFFFFFu;
  }
  // Returns the count before the call: 0 means not suspended and nothing changes; only the drop to
  // 0 wakes the gate.
  const std::uint32_t before = thread->suspendCount;
  if (before > 0 && --thread->suspendCount == 0) s.changed.notify_all();
  return before;
}

bool GetExitCodeThread(WaitHandle thread, std::uint32_t* exitCode) {
  SyncState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!IsOpen(s, thread) || thread->kind != WaitableObject::Kind::Thread) return Fail(ERROR_INVALID_HANDLE);
  if (exitCode == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  *exitCode = thread->exitCode;
  return true;
}

// Registers the caller on first use, so even a thread not started here gets an id.
std::uint32_t GetCurrentThreadId() { return CurrentRecord().id; }

std::uint32_t QueueUserAPC(PAPCFUNC fn, WaitHandle thread, std::uintptr_t data) {
  SyncState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!IsOpen(s, thread) || thread->kind != WaitableObject::Kind::Thread) return Fail(ERROR_INVALID_HANDLE);
  if (fn == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  // An ended thread would never run the call, so queuing to it fails.
  if (thread->thread->ended) return Fail(ERROR_GEN_FAILURE);
  thread->thread->apcs.emplace_back(fn, data);
  // Wakes the target's alertable wait so it runs the queued call.
  s.changed.notify_all();
  return 1;
}

// ---- Events ----------------------------------------------------------------

WaitHandle CreateEventA(const void* /*security*/, bool manualReset, bool initialState, const char* name) {
  if (name != nullptr) {
    Fail(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  SyncState& s = State();
  if (s.eventCreationFails) {
    Fail(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // Allocated before taking the lock; only inserting the handle needs it.
  auto* event = new WaitableObject(WaitableObject::Kind::Event);
  event->manualReset = manualReset;
  event->signalled = initialState;
  std::lock_guard<std::mutex> lock(s.mutex);
  s.openHandles.insert(event);
  SetLastError(ERROR_SUCCESS);
  return event;
}

bool SetEvent(WaitHandle event) {
  SyncState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!IsOpen(s, event) || event->kind != WaitableObject::Kind::Event) return Fail(ERROR_INVALID_HANDLE);
  event->signalled = true;
  // Every waiter wakes; for an auto-reset event only the first to take the lock consumes the
  // signal and the rest sleep again.
  s.changed.notify_all();
  return true;
}

bool ResetEvent(WaitHandle event) {
  SyncState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!IsOpen(s, event) || event->kind != WaitableObject::Kind::Event) return Fail(ERROR_INVALID_HANDLE);
  // No notify is needed, since clearing a signal never satisfies a wait.
  event->signalled = false;
  return true;
}

bool CloseHandle(WaitHandle handle) {
  SyncState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!IsOpen(s, handle)) return Fail(ERROR_INVALID_HANDLE);
  // Once removed, any wait still holding this handle fails on its next round.
  s.openHandles.erase(handle);
  // A thread still at its gate is told to skip its start routine; one already running keeps
  // running and frees the object when it ends.
  if (handle->kind == WaitableObject::Kind::Thread && !handle->started) handle->abandoned = true;
  s.changed.notify_all();
  ReleaseHolder(handle);
  return true;
}

// ---- Waits -----------------------------------------------------------------

std::uint32_t WaitForSingleObject(WaitHandle handle, std::uint32_t milliseconds) {
  // Single waits are never alertable and ignore messages.
  return Wait(1, &handle, false, milliseconds, false, 0, false);
}

std::uint32_t WaitForMultipleObjectsEx(std::uint32_t count, const WaitHandle* handles, bool waitAll,
                                       std::uint32_t milliseconds, bool alertable) {
  return Wait(count, handles, waitAll, milliseconds, alertable, 0, false);
}

std::uint32_t MsgWaitForMultipleObjectsEx(std::uint32_t count, const WaitHandle* handles, std::uint32_t milliseconds,
                                          std::uint32_t wakeMask, std::uint32_t flags) {
  // Only the two known flags pass; input-available changes nothing further, since any queued
  // message already ends the wait.
  if ((flags & ~(MWMO_ALERTABLE | MWMO_INPUTAVAILABLE)) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  return Wait(count, handles, false, milliseconds, (flags & MWMO_ALERTABLE) != 0, wakeMask, true);
}

// ---- Messages --------------------------------------------------------------

bool PostThreadMessageA(std::uint32_t threadId, std::uint32_t message, WPARAM wParam, LPARAM lParam) {
  SyncState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = s.threads.find(threadId);
  // Only registered live threads accept messages, so a thread that never called into this layer,
  // or has ended, gives ERROR_INVALID_THREAD_ID.
  if (it == s.threads.end()) return Fail(ERROR_INVALID_THREAD_ID);
  it->second->messages.push_back(MSG{nullptr, message, wParam, lParam});
  s.changed.notify_all();
  return true;
}

bool PostMessageA(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam) {
  SyncState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (window == nullptr || s.windows.count(window) == 0) return Fail(ERROR_INVALID_WINDOW_HANDLE);
  auto it = s.threads.find(window->owner);
  if (it == s.threads.end()) return Fail(ERROR_INVALID_WINDOW_HANDLE);
  // Queued on the owner's thread, tagged with the window so filters and DestroyWindow can find it.
  it->second->messages.push_back(MSG{window, message, wParam, lParam});
  s.changed.notify_all();
  return true;
}

bool PeekMessageA(MSG* message, HWND window, std::uint32_t first, std::uint32_t last, std::uint32_t removeFlags) {
  if (message == nullptr) return Fail(ERROR_INVALID_PARAMETER);
  ThreadRecord& self = CurrentRecord();
  SyncState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Takes the oldest message passing the filter, leaving it queued without PM_REMOVE; it never
  // waits and sets no error when nothing matches.
  for (auto it = self.messages.begin(); it != self.messages.end(); ++it) {
    if (!Passes(*it, window, first, last)) continue;
    *message = *it;
    if ((removeFlags & PM_REMOVE) != 0) self.messages.erase(it);
    return true;
  }
  return false;
}

int GetMessageA(MSG* message, HWND window, std::uint32_t first, std::uint32_t last) {
  if (message == nullptr) {
    Fail(ERROR_INVALID_PARAMETER);
    return -1;
  }
  ThreadRecord& self = CurrentRecord();
  SyncState& s = State();
  std::unique_lock<std::mutex> lock(s.mutex);
  for (;;) {
    // Checked on every round, so destroying the window while this call sleeps makes it return -1.
    if (window != nullptr && s.windows.count(window) == 0) {
      Fail(ERROR_INVALID_WINDOW_HANDLE);
      return -1;
    }
    auto it = std::find_if(self.messages.begin(), self.messages.end(),
                           [&](const MSG& m) { return Passes(m, window, first, last); });
    if (it != self.messages.end()) {
      *message = *it;
      self.messages.erase(it);
      // 0 for WM_QUIT ends a loop on a positive result; the message is still copied out.
      return message->message == WM_QUIT ? 0 : 1;
    }
    s.changed.wait(lock);
  }
}

LRESULT DispatchMessageA(const MSG* message) {
  // Thread messages and unknown windows return 0 without calling anything.
  if (message == nullptr || message->hwnd == nullptr) return 0;
  WNDPROC procedure = nullptr;
  {
    SyncState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.windows.count(message->hwnd) == 0) return 0;
    procedure = message->hwnd->procedure;
  }
  // Called without the lock, so the procedure may itself post, create or destroy windows.
  return procedure(message->hwnd, message->message, message->wParam, message->lParam);
}

HWND CreateMessageWindow(WNDPROC procedure) {
  if (procedure == nullptr) {
    Fail(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The id is fetched before locking, because registering a new thread takes the same mutex.
  const std::uint32_t owner = CurrentRecord().id;
  auto* window = new Window{procedure, owner};
  SyncState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.windows.insert(window);
  return window;
}

bool DestroyWindow(HWND window) {
  SyncState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (window == nullptr || s.windows.erase(window) == 0) return Fail(ERROR_INVALID_WINDOW_HANDLE);
  // Messages already queued for the window are removed so no later get or peek returns a deleted
  // window.
  auto it = s.threads.find(window->owner);
  if (it != s.threads.end()) {
    auto& queue = it->second->messages;
    queue.erase(std::remove_if(queue.begin(), queue.end(), [window](const MSG& m) { return m.hwnd == window; }),
                queue.end());
  }
  delete window;
  return true;
}

// ---- Critical sections -----------------------------------------------------

void InitializeCriticalSection(CRITICAL_SECTION* /*section*/) {}
// Initialization and deletion do nothing; the section's mutex member is built and destroyed with
// the section itself.
void DeleteCriticalSection(CRITICAL_SECTION* /*section*/) {}
void EnterCriticalSection(CRITICAL_SECTION* section) { section->mutex.lock(); }
bool TryEnterCriticalSection(CRITICAL_SECTION* section) { return section->mutex.try_lock(); }
void LeaveCriticalSection(CRITICAL_SECTION* section) { section->mutex.unlock(); }

// ---- Interlocked counts ----------------------------------------------------

std::int32_t InterlockedIncrement(std::int32_t* addend) {
  // Returns the new value, as fetch_add returns the old: 4 becomes 5 and 5 is returned. atomic_ref
  // requires the integer to be suitably aligned.
  return std::atomic_ref<std::int32_t>(*addend).fetch_add(1) + 1;
}

std::int32_t InterlockedDecrement(std::int32_t* addend) {
  return std::atomic_ref<std::int32_t>(*addend).fetch_sub(1) - 1;
}

std::int32_t InterlockedExchange(std::int32_t* target, std::int32_t value) {
  return std::atomic_ref<std::int32_t>(*target).exchange(value);
}

std::int32_t InterlockedCompareExchange(std::int32_t* destination, std::int32_t exchange, std::int32_t comparand) {
  // On failure compare_exchange_strong stores the current value in comparand, and on success
  // comparand already equals it, so the value before the call is returned: with 7 stored,
  // comparand 3 and exchange 9, nothing changes and 7 is returned.
  std::atomic_ref<std::int32_t>(*destination).compare_exchange_strong(comparand, exchange);
  return comparand;
}

namespace testing {
// Each makes later creations of its kind fail with ERROR_NOT_ENOUGH_MEMORY until set back to
// false.
void SetThreadCreationFails(bool fails) { State().threadCreationFails = fails; }
void SetEventCreationFails(bool fails) { State().eventCreationFails = fails; }
}  // namespace testing

}  // namespace platform
