// Worker threads with their states and references, the COM-initialising
// thread and its message-pumping wait, the owned event, the alertable wait,
// and objects created on a thread of their own.
#include "server/support/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <vector>

#include "server/support/exceptions.h"
#include "tests/server_threads/thread_helpers.h"

namespace zr::testing {
namespace {

using platform::WaitHandle;

// A thread whose work and start are given by the test, which records what
// happened to it.
struct Observed {
  std::atomic<bool> ran{false};
  std::atomic<int> cancels{0};
  std::atomic<int> deletions{0};
  // The event is manual-reset so it stays signalled once a destructor sets it. Observed must
  // outlive the ProbeThread, because that destructor signals it.
  WaitHandle deleted = platform::CreateEventA(nullptr, true, false, nullptr);
  ~Observed() { platform::CloseHandle(deleted); }
};

class ProbeThread : public Thread {
 public:
  ProbeThread(Observed& observed, std::function<void()> work, std::function<void()> start = {})
      : observed_(observed), work_(std::move(work)), start_(std::move(start)) {}
  // The destructor runs on whichever side drops the last reference, which may be the worker
  // thread, so it signals deleted for the test to wait on.
  ~ProbeThread() override {
    ++observed_.deletions;
    platform::SetEvent(observed_.deleted);
  }
  void Run() override {
    observed_.ran = true;
    if (work_) work_();
  }
  void OnStart() override {
    if (start_) start_();
  }
  void OnCancel() override { ++observed_.cancels; }

 private:
  Observed& observed_;
  std::function<void()> work_;
  std::function<void()> start_;
};

TEST(Thread, RunsOnceAndTheLastReferenceDeletesIt) {
  Observed observed;
  // Construction creates the platform thread suspended, with a single reference held by the
  // creator.
  auto* thread = new ProbeThread(observed, {});
  EXPECT_NE(thread->handle, nullptr);
  EXPECT_EQ(thread->refCount, 1);
  EXPECT_EQ(thread->state, kThreadCreated);
  EXPECT_EQ(platform::WaitForSingleObject(thread->handle, 0), platform::WAIT_TIMEOUT) << "created suspended";

  // Start adds the thread's own reference and lets the thread run; the thread drops that reference
  // when it ends.
  thread->Start();
  ExpectSignalled(thread->handle);
  EXPECT_TRUE(observed.ran);
  EXPECT_EQ(thread->state, kThreadFinished);
  EXPECT_EQ(thread->refCount, 1) << "the thread dropped its own reference";
  EXPECT_EQ(observed.deletions, 0);
  // Only the creator's reference is left, so this Release deletes the object.
  thread->Release();
  EXPECT_EQ(observed.deletions, 1);
}

TEST(Thread, TheThreadDeletesItWhenItsStarterLetGoFirst) {
  Observed observed;
  WaitHandle proceed = platform::CreateEventA(nullptr, false, false, nullptr);
  // The work blocks on proceed, so the creator's Release happens while the thread still holds its
  // reference.
  auto* thread = new ProbeThread(observed, [&] { platform::WaitForSingleObject(proceed, kGuard); });
  thread->Start();
  // The creator lets go first; the thread's reference keeps the object alive.
  thread->Release();
  EXPECT_EQ(observed.deletions, 0);
  platform::SetEvent(proceed);
  // The final Release happens on the worker thread, so the case waits on the destructor's event
  // instead of the handle.
  ExpectSignalled(observed.deleted);
  EXPECT_EQ(observed.deletions, 1);
  platform::CloseHandle(proceed);
}

TEST(Thread, AnExceptionFromTheWorkEndsItFailed) {
  // The work throws the library's StringException, then a standard exception, then a plain int,
  // and every one of them ends the thread as kThreadFailed.
  const std::vector<std::function<void()>> throwers = {
      [] { throw StringException("failed"); },
      [] { throw std::runtime_error("failed"); },
      [] { throw 42; },
  };
  for (const auto& thrower : throwers) {
    Observed observed;
    auto* thread = new ProbeThread(observed, thrower);
    thread->Start();
    ExpectSignalled(thread->handle);
    EXPECT_EQ(thread->state, kThreadFailed);
    // The thread gives up its own reference even when the work throws.
    EXPECT_EQ(thread->refCount, 1);
    thread->Release();
    EXPECT_EQ(observed.deletions, 1);
  }
}

TEST(Thread, AnExceptionFromOnStartSkipsTheWork) {
  Observed observed;
  // OnStart runs on the thread before Run; when it throws, Run is skipped and the thread fails.
  auto* thread = new ProbeThread(observed, {}, [] { throw HResultException(platform::E_FAIL); });
  thread->Start();
  ExpectSignalled(thread->handle);
  EXPECT_FALSE(observed.ran);
  EXPECT_EQ(thread->state, kThreadFailed);
  thread->Release();
}

TEST(Thread, CancelBeforeTheEndLeavesItFailedThoughTheWorkSucceeds) {
  Observed observed;
  WaitHandle running = platform::CreateEventA(nullptr, true, false, nullptr);
  WaitHandle proceed = platform::CreateEventA(nullptr, false, false, nullptr);
  auto* thread = new ProbeThread(observed, [&] {
    platform::SetEvent(running);
    platform::WaitForSingleObject(proceed, kGuard);
  });
  thread->Start();
  // Waiting for running makes sure Cancel arrives while Run is inside the work.
  ExpectSignalled(running);
  EXPECT_EQ(thread->state, kThreadRunning);
  // Cancel sets kThreadFailed at once and calls OnCancel a single time; it does not stop Run,
  // which carries on.
  thread->Cancel();
  EXPECT_EQ(thread->state, kThreadFailed);
  EXPECT_EQ(observed.cancels, 1);
  platform::SetEvent(proceed);
  ExpectSignalled(thread->handle);
  EXPECT_TRUE(observed.ran);
  // The work then ends normally, but the failed state is kept.
  EXPECT_EQ(thread->state, kThreadFailed);
  thread->Release();
  platform::CloseHandle(running);
  platform::CloseHandle(proceed);
}

TEST(Thread, CancelBeforeTheStartIsNotOverwrittenByTheStart) {
  Observed observed;
  auto* thread = new ProbeThread(observed, {});
  // Cancelling before Start marks the thread failed, and the later Start does not reset that
  // state.
  thread->Cancel();
  thread->Start();
  ExpectSignalled(thread->handle);
  EXPECT_EQ(thread->state, kThreadFailed);
  thread->Release();
}

TEST(Thread, NeverStartedThreadIsDeletedByItsCreatorAlone) {
  Observed observed;
  auto* thread = new ProbeThread(observed, {});
  // With no Start there is no thread reference, so the creator's Release deletes the object and
  // Run never runs.
  thread->Release();
  EXPECT_EQ(observed.deletions, 1);
  EXPECT_FALSE(observed.ran);
}

TEST(Thread, CreationFailureThrowsThePlainHResult) {
  Observed observed;
  platform::testing::SetThreadCreationFails(true);
  bool caught = false;
  try {
    // When the platform thread cannot be made, the constructor throws a bare int32 E_FAIL. The
    // new-expression then frees the memory without running ProbeThread's destructor.
    new ProbeThread(observed, {});
  } catch (std::int32_t hr) {
    caught = true;
    EXPECT_EQ(hr, platform::E_FAIL);
  }
  platform::testing::SetThreadCreationFails(false);
  EXPECT_TRUE(caught);
  EXPECT_EQ(observed.deletions, 0) << "no object was made";
}

TEST(ThreadReference, ReleaseDropsOnceAndForgets) {
  Observed observed;
  auto* thread = new ProbeThread(observed, {});
  thread->Start();  // two references: the thread's and the one handed over below
  {
    // The holder takes over the creator's reference without adding one.
    ThreadReference reference(thread);
    EXPECT_EQ(reference.Get(), thread);
    // Once the handle is signalled the thread has dropped its own reference, so the holder's
    // reference is the last.
    ExpectSignalled(thread->handle);
    // Release drops that reference, which deletes the thread, and clears the pointer, so the
    // holder's destructor has nothing left to drop.
    reference.Release();
    EXPECT_EQ(reference.Get(), nullptr);
    EXPECT_EQ(observed.deletions, 1);
  }
  EXPECT_EQ(observed.deletions, 1) << "the end of the holder drops nothing more";
}

// ---- OLECallThread ---------------------------------------------------------

class ProbeOleThread : public OLECallThread {
 public:
  // The time-out is passed to OLECallThread, which keeps it as waitTimeout.
  explicit ProbeOleThread(std::int32_t timeout, std::function<void()> work = {})
      : OLECallThread(timeout), work_(std::move(work)) {}
  void Run() override {
    platform::APTTYPEQUALIFIER qualifier;
    // The apartment is recorded inside Run, after OLECallThread has set it up.
    apartmentResult = platform::CoGetApartmentType(&apartmentInRun, &qualifier);
    if (work_) work_();
  }
  // Querying after the base OnEnd shows whether the base class left the apartment.
  void OnEnd() override {
    OLECallThread::OnEnd();
    platform::APTTYPE type;
    platform::APTTYPEQUALIFIER qualifier;
    apartmentAfterEnd = platform::CoGetApartmentType(&type, &qualifier);
  }

  // The starting values differ from the ones expected, so a Run or OnEnd that never happened shows
  // up as a failure.
  platform::HRESULT apartmentResult = platform::E_FAIL;
  platform::APTTYPE apartmentInRun = platform::APTTYPE_CURRENT;
  platform::HRESULT apartmentAfterEnd = platform::S_OK;

 private:
  std::function<void()> work_;
};

TEST(OLECallThread, WorksInTheMultithreadedApartmentAndLeavesIt) {
  auto* thread = new ProbeOleThread(-1);
  EXPECT_EQ(thread->waitTimeout, -1);
  EXPECT_NE(thread->doneEvent, nullptr);
  thread->Start();
  // The wait returns after doneEvent is set, and by then the state is already final.
  thread->WaitPumpingMessages();
  EXPECT_EQ(thread->state, kThreadFinished) << "the state is final when the wait returns";
  ExpectSignalled(thread->handle);
  EXPECT_EQ(thread->apartmentResult, platform::S_OK);
  EXPECT_EQ(thread->apartmentInRun, platform::APTTYPE_MTA);
  // The base OnEnd has left the apartment on the worker thread.
  EXPECT_EQ(thread->apartmentAfterEnd, platform::CO_E_NOTINITIALIZED);
  EXPECT_EQ(thread->refCount, 1);
  thread->Release();
}

TEST(OLECallThread, FailedWorkStillSetsTheEndEvent) {
  // A SilentException still fails the thread, and doneEvent is set anyway, so the pumping wait
  // returns.
  auto* thread = new ProbeOleThread(-1, [] { throw SilentException(); });
  thread->Start();
  thread->WaitPumpingMessages();
  EXPECT_EQ(thread->state, kThreadFailed);
  ExpectSignalled(thread->handle);
  thread->Release();
}

// The worker can end only after the waiting thread has dispatched every
// message it posted to it; a short waitTimeout makes the wait wake up many
// times on the way. A wait that stopped pumping, or returned at a time-out,
// would hang or fail here.
std::atomic<int> dispatched{0};
std::atomic<std::uint32_t> dispatchThread{0};
WaitHandle allDispatched = nullptr;
platform::LRESULT CountDispatch(platform::HWND, std::uint32_t, platform::WPARAM, platform::LPARAM) {
  dispatchThread = platform::GetCurrentThreadId();
  // Only the third dispatch sets allDispatched, which releases the worker.
  if (++dispatched == 3) platform::SetEvent(allDispatched);
  return 0;
}

TEST(OLECallThread, WaitPumpingMessagesDispatchesUntilTheThreadEnds) {
  dispatched = 0;
  allDispatched = platform::CreateEventA(nullptr, true, false, nullptr);
  // The window is created on the test thread, so messages posted to it queue there and only that
  // thread's pumping wait can dispatch them.
  platform::HWND window = platform::CreateMessageWindow(CountDispatch);
  std::atomic<std::uint32_t> workerWait{platform::WAIT_FAILED};
  // A waitTimeout of 1 makes the pumping wait wake up many times while the worker is still
  // blocked.
  auto* thread = new ProbeOleThread(1, [&] {
    for (int i = 0; i < 3; ++i) platform::PostMessageA(window, platform::WM_APP, i, 0);
    // The worker stays blocked until the test thread has dispatched all three messages; kGuard
    // bounds the wait.
    workerWait = platform::WaitForSingleObject(allDispatched, kGuard);
  });
  thread->Start();
  thread->WaitPumpingMessages();
  EXPECT_EQ(workerWait, platform::WAIT_OBJECT_0);
  EXPECT_EQ(dispatched, 3);
  EXPECT_EQ(dispatchThread, platform::GetCurrentThreadId()) << "dispatched by the waiting thread";
  EXPECT_EQ(thread->state, kThreadFinished);
  thread->Release();
  platform::DestroyWindow(window);
  platform::CloseHandle(allDispatched);
}

TEST(OLECallThread, EndEventThatCannotBeMadeFailsTheConstruction) {
  platform::testing::SetEventCreationFails(true);
  bool caught = false;
  try {
    // If doneEvent cannot be created, the constructor throws SystemErrorException with the failing
    // call's name and the platform error.
    new ProbeOleThread(-1);
  } catch (const SystemErrorException& e) {
    caught = true;
    EXPECT_EQ(e.callName, "CreateEvent");
    EXPECT_EQ(e.error, platform::ERROR_NOT_ENOUGH_MEMORY);
  }
  platform::testing::SetEventCreationFails(false);
  EXPECT_TRUE(caught);
}

// ---- AutoResetEvent and WaitAlertable ----------------------------------------

TEST(AutoResetEvent, OwnsOneAutoResetEvent) {
  // The constructor creates an unsignalled auto-reset event.
  AutoResetEvent event;
  WaitHandle handle = event.Handle();
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(platform::WaitForSingleObject(handle, 0), platform::WAIT_TIMEOUT);
  platform::SetEvent(handle);
  EXPECT_EQ(platform::WaitForSingleObject(handle, 0), platform::WAIT_OBJECT_0);
  EXPECT_EQ(platform::WaitForSingleObject(handle, 0), platform::WAIT_TIMEOUT);
  // Close closes the handle and makes Handle return nullptr.
  event.Close();
  EXPECT_EQ(event.Handle(), nullptr);
  EXPECT_FALSE(platform::SetEvent(handle)) << "closed";
  // A second Close on an event that is already closed is accepted.
  event.Close();
}

TEST(AutoResetEvent, CreationFailureRaisesSystemError) {
  platform::testing::SetEventCreationFails(true);
  bool caught = false;
  try {
    // The failure comes from the constructor, so the event is never usable.
    AutoResetEvent event;
  } catch (const SystemErrorException& e) {
    caught = true;
    EXPECT_EQ(e.callName, "CreateEvent");
    EXPECT_EQ(e.error, platform::ERROR_NOT_ENOUGH_MEMORY);
  }
  platform::testing::SetEventCreationFails(false);
  EXPECT_TRUE(caught);
}

TEST(WaitAlertable, ReturnsTheWaitResults) {
  AutoResetEvent event;
  // Both a zero and a one-millisecond time-out report WAIT_TIMEOUT on an unset event.
  EXPECT_EQ(WaitAlertable(event.Handle(), 0), platform::WAIT_TIMEOUT);
  EXPECT_EQ(WaitAlertable(event.Handle(), 1), platform::WAIT_TIMEOUT);
  platform::SetEvent(event.Handle());
  EXPECT_EQ(WaitAlertable(event.Handle(), platform::INFINITE), platform::WAIT_OBJECT_0);
  WaitHandle stale = event.Handle();
  event.Close();
  EXPECT_EQ(WaitAlertable(stale, platform::INFINITE), platform::WAIT_FAILED) << "no endless retry";
}

std::atomic<int> apcRuns{0};
WaitHandle apcRan = nullptr;
void NoteApc(std::uintptr_t) {
  ++apcRuns;
  platform::SetEvent(apcRan);
}

TEST(WaitAlertable, AnApcDoesNotEndTheWait) {
  apcRuns = 0;
  apcRan = platform::CreateEventA(nullptr, true, false, nullptr);
  AutoResetEvent awaited;
  // WaitAlertable's result becomes the waiter's exit code.
  WaitHandle waiter = StartThread([&] { return WaitAlertable(awaited.Handle(), platform::INFINITE); });
  // The APC runs inside the waiter's alertable wait and signals apcRan.
  ASSERT_EQ(platform::QueueUserAPC(NoteApc, waiter, 0), 1u);
  ExpectSignalled(apcRan);
  // After the APC, WaitAlertable goes back to waiting instead of returning WAIT_IO_COMPLETION.
  EXPECT_EQ(platform::WaitForSingleObject(waiter, 0), platform::WAIT_TIMEOUT) << "still waiting after the APC";
  platform::SetEvent(awaited.Handle());
  ExpectSignalled(waiter);
  std::uint32_t result = 0;
  platform::GetExitCodeThread(waiter, &result);
  EXPECT_EQ(result, platform::WAIT_OBJECT_0);
  EXPECT_EQ(apcRuns, 1);
  platform::CloseHandle(waiter);
  platform::CloseHandle(apcRan);
}

TEST(WaitAlertable, AnApcThenTheTimeOut) {
  apcRuns = 0;
  apcRan = platform::CreateEventA(nullptr, true, false, nullptr);
  AutoResetEvent never;
  std::uint32_t id = 0;
  // The thread starts suspended so the APC is queued before the 20 ms wait on an event that is
  // never set begins.
  WaitHandle waiter = StartThread([&] { return WaitAlertable(never.Handle(), 20); }, true, &id);
  platform::QueueUserAPC(NoteApc, waiter, 0);
  platform::ResumeThread(waiter);
  ExpectSignalled(waiter);
  std::uint32_t result = 0;
  platform::GetExitCodeThread(waiter, &result);
  // The APC ran first, then the wait carried on until the time-out expired.
  EXPECT_EQ(result, platform::WAIT_TIMEOUT);
  EXPECT_EQ(apcRuns, 1);
  platform::CloseHandle(waiter);
  platform::CloseHandle(apcRan);
}

// ---- Objects created on a thread of their own --------------------------------

class CreateObject : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comparing with zero accepts both S_OK and S_FALSE from entering the apartment.
    ASSERT_EQ(platform::CoInitializeEx(nullptr, platform::COINIT_APARTMENTTHREADED) >= 0, true);
    // destroyed is auto-reset, so each object's destruction is consumed by one wait and later
    // waits need a new destruction.
    record.destroyed = platform::CreateEventA(nullptr, false, false, nullptr);
    // The factory is registered as a local server so that creation can find the class from a
    // thread other than this one.
    ASSERT_EQ(platform::CoRegisterClassObject(kProbeClass, &factory, platform::CLSCTX_LOCAL_SERVER,
                                              platform::REGCLS_MULTIPLEUSE, &cookie),
              platform::S_OK);
  }
  void TearDown() override {
    // The class is revoked before the apartment is left, and the factory's reference is given back
    // while the fixture still owns it.
    platform::CoRevokeClassObject(cookie);
    platform::CloseHandle(record.destroyed);
    platform::CoUninitialize();
  }

  // record is declared before factory because factory holds a reference to it and is constructed
  // from it.
  ProbeRecord record;
  ProbeFactory factory{record};
  std::uint32_t cookie = 0;
};

TEST_F(CreateObject, TheObjectIsMadeInTheMultithreadedApartmentOfAnotherThread) {
  // The object is created on another thread, which the record shows through creatorThread and
  // creatorApartment.
  platform::IDispatch* object = CreateObjectFromCLSID(kProbeClass);
  ASSERT_NE(object, nullptr);
  EXPECT_NE(record.creatorThread, platform::GetCurrentThreadId());
  EXPECT_EQ(record.creatorApartment, platform::APTTYPE_MTA);
  // The thread object's own reference goes when the thread object does, on
  // whichever side lets go last; the caller's goes here.
  object->Release();
  // The destruction may take place on the other thread, so the case waits on the event.
  ExpectSignalled(record.destroyed);
  EXPECT_EQ(record.live, 0);
}

TEST_F(CreateObject, ByProgIDAndByClassText) {
  ASSERT_EQ(platform::RegisterProgID(u"Threads.CreateProbe", kProbeClass), platform::S_OK);
  // The ProgID registered just above is resolved to kProbeClass.
  platform::IDispatch* object = CreateObjectFromProgID(u"Threads.CreateProbe");
  ASSERT_NE(object, nullptr);
  object->Release();
  ExpectSignalled(record.destroyed);
  platform::UnregisterProgID(u"Threads.CreateProbe");

  // Brace text is parsed like CLSIDFromString text and names kProbeClass here.
  object = CreateObjectFromCLSIDString(u"{5A1C0D3E-7B21-4F0A-9C44-102E6B8D01F7}");
  ASSERT_NE(object, nullptr);
  object->Release();
  ExpectSignalled(record.destroyed);
  EXPECT_EQ(record.live, 0);
}

TEST_F(CreateObject, FailuresRaiseHResultException) {
  struct Case {
    std::function<platform::IDispatch*()> create;
    platform::HRESULT expected;
  };
  const platform::CLSID unknown = {0x1, 0x2, 0x3, {4, 5, 6, 7, 8, 9, 10, 11}};
  // Each case must throw HResultException with the listed code; if nothing is thrown, caught stays
  // false.
  const Case cases[] = {
      // The failure on the creating thread leaves no stream to take.
      {[&] { return CreateObjectFromCLSID(unknown); }, platform::E_INVALIDARG},
      {[] { return CreateObjectFromProgID(u"No.Such.Class"); }, platform::CO_E_CLASSSTRING},
      {[] { return CreateObjectFromCLSIDString(u"{not a class}"); }, platform::CO_E_CLASSSTRING},
  };
  for (const Case& c : cases) {
    bool caught = false;
    try {
      c.create();
    } catch (const HResultException& e) {
      caught = true;
      EXPECT_EQ(e.hresult, c.expected);
    }
    EXPECT_TRUE(caught);
  }
  // No probe object was left alive by any of the failures.
  EXPECT_EQ(record.live, 0);
}

TEST(CreateOleObjectThread, StartsEmptyWithAnEightSecondWait) {
  // The thread is constructed but never started, so the creator's Release deletes it.
  auto* thread = new CreateOleObjectThread(kProbeClass);
  // The default wait is 8000 ms.
  EXPECT_EQ(thread->waitTimeout, 8000);
  EXPECT_EQ(thread->clsid, kProbeClass);
  EXPECT_EQ(thread->dispatch, nullptr);
  EXPECT_EQ(thread->stream, nullptr);
  thread->Release();
}

}  // namespace
}  // namespace zr::testing
