// The platform's threads, events, waits, APCs, message queues, critical
// sections and interlocked counts.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/threads.h"
#include "tests/server_threads/thread_helpers.h"

namespace zr::testing {
namespace {

using namespace platform;

// After each case the fixture empties the test thread's message queue, so messages posted to that
// thread in one case cannot be read by a later case.
class PlatformThreads : public ::testing::Test {
 protected:
  void TearDown() override { DrainMessages(); }
};

TEST_F(PlatformThreads, SuspendedThreadRunsOnlyWhenResumedAndItsHandleStaysSignalled) {
  std::atomic<bool> ran{false};
  std::uint32_t id = 0;
  std::uint32_t seenId = 0;
  // With suspended set to true the thread exists but runs nothing until ResumeThread, and id
  // receives its identifier at creation.
  WaitHandle thread = StartThread(
      [&] {
        ran = true;
        seenId = GetCurrentThreadId();
        return 7u;
      },
      true, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_NE(id, GetCurrentThreadId());

  // A zero time-out only polls; the handle of a suspended thread is not signalled.
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_TIMEOUT);
  std::uint32_t code = 0;
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  // GetExitCodeThread succeeds on a thread that has not ended and reports STILL_ACTIVE.
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_FALSE(ran);

  // ResumeThread returns the suspend count it had before the call: 1 for a thread created
  // suspended. The count then drops to 0 and the thread runs.
  EXPECT_EQ(ResumeThread(thread), 1u);
  ExpectSignalled(thread);
  EXPECT_TRUE(ran);
  EXPECT_EQ(seenId, id);
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  // The lambda's return value, passed through StartThread's Job, becomes the exit code.
  EXPECT_EQ(code, 7u);
  // An ended thread stays signalled for every later wait.
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
  // A thread that has ended has a suspend count of 0, so resuming it reports 0.
  EXPECT_EQ(ResumeThread(thread), 0u);

  EXPECT_TRUE(CloseHandle(thread));
  // The handle is already closed, so this close fails and sets ERROR_INVALID_HANDLE.
  EXPECT_FALSE(CloseHandle(thread));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  // On an invalid handle ResumeThread returns all ones.
  EXPECT_EQ(ResumeThread(thread), 0xFFFFFFFFu);
}

TEST_F(PlatformThreads, ClosingANeverResumedThreadDropsIt) {
  // It is static because the start routine is a lambda converted to a plain function pointer and
  // cannot capture.
  static std::atomic<bool> ran{false};
  WaitHandle thread = _beginthreadex(
      nullptr, 0,
      [](void*) -> std::uint32_t {
        ran = true;
        return 0;
      },
      nullptr, CREATE_SUSPENDED, nullptr);
  ASSERT_NE(thread, nullptr);
  // Closing the only handle of a thread that was never resumed discards the thread without its
  // code ever running.
  EXPECT_TRUE(CloseHandle(thread));
  EXPECT_FALSE(ran);
}

TEST_F(PlatformThreads, ThreadCreationFailures) {
  // A null start routine fails at once with ERROR_INVALID_PARAMETER.
  EXPECT_EQ(_beginthreadex(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // The hook makes thread creation fail as out of memory. It is switched off before the case ends
  // so that later cases create threads normally.
  platform::testing::SetThreadCreationFails(true);
  EXPECT_EQ(StartThread([] { return 0u; }), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  platform::testing::SetThreadCreationFails(false);
}

TEST_F(PlatformThreads, ThreadHasAQueueFromItsCreationUntilItsEnd) {
  std::uint32_t id = 0;
  WaitHandle thread = StartThread(
      [] {
        MSG message;
        // PeekMessageA does not wait; with an empty queue the thread would end with code 0.
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return 0u;
        return static_cast<std::uint32_t>(message.wParam);
      },
      true, &id);
  ASSERT_NE(thread, nullptr);
  // The post succeeds before the thread has run any code, because a thread created suspended
  // already has a queue.
  EXPECT_TRUE(PostThreadMessageA(id, WM_APP, 41, 0));
  ResumeThread(thread);
  ExpectSignalled(thread);
  std::uint32_t code = 0;
  GetExitCodeThread(thread, &code);
  EXPECT_EQ(code, 41u);
  // Once the thread has ended its id is no longer accepted for posting.
  EXPECT_FALSE(PostThreadMessageA(id, WM_APP, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
  // Zero is rejected as a thread id.
  EXPECT_FALSE(PostThreadMessageA(0, WM_APP, 0, 0));
  CloseHandle(thread);
}

TEST_F(PlatformThreads, EventsAutoResetAndManualReset) {
  // The arguments after the attributes are manual reset, then initial state, then name.
  WaitHandle automatic = CreateEventA(nullptr, false, false, nullptr);
  WaitHandle manual = CreateEventA(nullptr, true, false, nullptr);
  WaitHandle initially = CreateEventA(nullptr, false, true, nullptr);
  ASSERT_NE(automatic, nullptr);
  ASSERT_NE(manual, nullptr);
  ASSERT_NE(initially, nullptr);

  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(SetEvent(automatic));
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT) << "one wait consumes an auto-reset event";

  EXPECT_TRUE(SetEvent(manual));
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  // A manual-reset event stays signalled through any number of waits until ResetEvent clears it.
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(ResetEvent(manual));
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);

  // This event was created signalled, so the first wait succeeds without any SetEvent.
  EXPECT_EQ(WaitForSingleObject(initially, 0), WAIT_OBJECT_0);

  for (WaitHandle h : {automatic, manual, initially}) EXPECT_TRUE(CloseHandle(h));
  EXPECT_FALSE(SetEvent(automatic));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  // A wait on a closed handle returns WAIT_FAILED and also sets ERROR_INVALID_HANDLE.
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

  // A named event is refused with ERROR_NOT_SUPPORTED.
  EXPECT_EQ(CreateEventA(nullptr, false, false, "Named"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
  platform::testing::SetEventCreationFails(true);
  EXPECT_EQ(CreateEventA(nullptr, false, false, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  platform::testing::SetEventCreationFails(false);
}

TEST_F(PlatformThreads, SetEventWakesAThreadWaitingWithoutLimit) {
  WaitHandle event = CreateEventA(nullptr, false, false, nullptr);
  // started is manual-reset so that it stays signalled after the test's wait sees it. The wait on
  // event is not in danger if SetEvent comes first, since an auto-reset event stays set until one
  // wait takes it.
  WaitHandle started = CreateEventA(nullptr, true, false, nullptr);
  WaitHandle thread = StartThread([&] {
    SetEvent(started);
    // The wait's result is returned as the exit code, so the main thread can read WAIT_OBJECT_0
    // back.
    return WaitForSingleObject(event, INFINITE);
  });
  ExpectSignalled(started);
  SetEvent(event);
  ExpectSignalled(thread);
  std::uint32_t code = 0;
  GetExitCodeThread(thread, &code);
  EXPECT_EQ(code, WAIT_OBJECT_0);
  for (WaitHandle h : {event, started, thread}) CloseHandle(h);
}

TEST_F(PlatformThreads, WaitForAnyOrAll) {
  WaitHandle events[3] = {CreateEventA(nullptr, false, false, nullptr), CreateEventA(nullptr, false, false, nullptr),
                          CreateEventA(nullptr, true, false, nullptr)};
  // The arguments are the count, the handles, wait-for-all, the time-out and alertable.
  EXPECT_EQ(WaitForMultipleObjectsEx(3, events, false, 0, false), WAIT_TIMEOUT);
  SetEvent(events[2]);
  SetEvent(events[1]);
  // Events 2 and 1 are both set, and wait-any reports the lowest signalled index, 1, even though 2
  // was set first. Event 1 is auto-reset, so this wait clears it.
  EXPECT_EQ(WaitForMultipleObjectsEx(3, events, false, 0, false), WAIT_OBJECT_0 + 1);
  // Event 2 is manual-reset, so it is reported here and stays signalled.
  EXPECT_EQ(WaitForMultipleObjectsEx(3, events, false, 0, false), WAIT_OBJECT_0 + 2);

  // All at once or nothing: a wait for all that fails consumes none.
  SetEvent(events[1]);
  // Event 0 is not set, so waiting for all times out, and event 1, though set, is not consumed.
  EXPECT_EQ(WaitForMultipleObjectsEx(3, events, true, 0, false), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(events[1], 0), WAIT_OBJECT_0);
  SetEvent(events[0]);
  SetEvent(events[1]);
  // With all three set, waiting for all returns WAIT_OBJECT_0 and consumes both auto-reset events.
  EXPECT_EQ(WaitForMultipleObjectsEx(3, events, true, 0, false), WAIT_OBJECT_0);
  // Only events 0 and 1 are watched here, and that wait just reset both; the still-signalled event
  // 2 lies outside the count.
  EXPECT_EQ(WaitForMultipleObjectsEx(2, events, false, 0, false), WAIT_TIMEOUT);

  EXPECT_EQ(WaitForMultipleObjectsEx(0, events, false, 0, false), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // A count above MAXIMUM_WAIT_OBJECTS is rejected before the array is read, which matters because
  // events holds only three handles.
  EXPECT_EQ(WaitForMultipleObjectsEx(MAXIMUM_WAIT_OBJECTS + 1, events, false, 0, false), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  for (WaitHandle h : events) CloseHandle(h);
}

// The results are kept in globals because an APC routine receives only a uintptr_t.
std::atomic<std::uint32_t> apcThread{0};
std::atomic<int> apcCalls{0};
void RecordApc(std::uintptr_t data) {
  apcThread = GetCurrentThreadId();
  // data is added up, so queuing 1 and 10 gives a total of 11 only if both calls ran.
  apcCalls += static_cast<int>(data);
}

TEST_F(PlatformThreads, ApcsRunOnlyInAlertableWaitsOfTheirThread) {
  apcCalls = 0;
  WaitHandle never = CreateEventA(nullptr, true, false, nullptr);
  WaitHandle proceed = CreateEventA(nullptr, false, false, nullptr);
  std::uint32_t id = 0;
  std::vector<std::uint32_t> results;
  int callsBeforeAlertable = -1;
  WaitHandle thread = StartThread(
      [&] {
        // This wait is not alertable, so the APCs queued before the resume stay pending through
        // it.
        results.push_back(WaitForSingleObject(proceed, INFINITE));
        callsBeforeAlertable = apcCalls;
        // never is never set, so this alertable wait can return only because APCs ran, which gives
        // WAIT_IO_COMPLETION.
        results.push_back(WaitForMultipleObjectsEx(1, &never, false, INFINITE, true));
        return 0u;
      },
      true, &id);
  // APCs can be queued to a thread that is still suspended; a nonzero return means success.
  EXPECT_EQ(QueueUserAPC(RecordApc, thread, 1), 1u);
  EXPECT_EQ(QueueUserAPC(RecordApc, thread, 10), 1u);
  ResumeThread(thread);
  SetEvent(proceed);
  ExpectSignalled(thread);

  EXPECT_EQ(callsBeforeAlertable, 0) << "a wait that is not alertable runs no APC";
  // results and callsBeforeAlertable are read only after the thread's handle is signalled, so the
  // thread has finished writing them.
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0], WAIT_OBJECT_0);
  EXPECT_EQ(results[1], WAIT_IO_COMPLETION);
  EXPECT_EQ(apcCalls, 11) << "both queued calls ran, in the one wait";
  EXPECT_EQ(apcThread, id);

  EXPECT_EQ(QueueUserAPC(RecordApc, thread, 1), 0u) << "the thread has ended";
  // A handle that is not a thread is rejected with ERROR_INVALID_HANDLE.
  EXPECT_EQ(QueueUserAPC(RecordApc, never, 1), 0u) << "not a thread";
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  for (WaitHandle h : {never, proceed, thread}) CloseHandle(h);
}

TEST_F(PlatformThreads, MessageWaitWakesForQueuedInput) {
  WaitHandle event = CreateEventA(nullptr, false, false, nullptr);
  // An unset event and an empty queue give WAIT_TIMEOUT even with QS_ALLINPUT.
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &event, 0, QS_ALLINPUT, 0), WAIT_TIMEOUT);
  ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_APP, 1, 0));
  ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_APP, 2, 0));
  // Queued input is reported as WAIT_OBJECT_0 plus the handle count, here 1.
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &event, 0, QS_ALLINPUT, 0), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &event, 0, QS_KEY | QS_MOUSEMOVE, 0), WAIT_TIMEOUT)
      << "posted messages wake only a wait for posted messages";
  SetEvent(event);
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &event, 0, QS_ALLINPUT, 0), WAIT_OBJECT_0) << "the object comes first";

  MSG message;
  // Messages come out oldest first.
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.wParam, 1u);
  // The second message, already seen by the look at the queue, still wakes
  // the next wait.
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_POSTMESSAGE, 0), WAIT_OBJECT_0);
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.wParam, 2u);
  // With both messages removed, nothing is left to wake the wait.
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0), WAIT_TIMEOUT);

  // A nonzero flags argument is refused with ERROR_INVALID_PARAMETER.
  EXPECT_EQ(MsgWaitForMultipleObjectsEx(1, &event, 0, QS_ALLINPUT, 0x1), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  CloseHandle(event);
}

std::uint32_t windowCalls = 0;
// The result is message plus wParam plus lParam, so the dispatch result shows which message and
// arguments arrived. For example, WM_APP with 2 and 3 gives WM_APP + 5.
LRESULT CountingProcedure(HWND, std::uint32_t message, WPARAM wParam, LPARAM lParam) {
  ++windowCalls;
  return static_cast<LRESULT>(message + wParam + static_cast<WPARAM>(lParam));
}

TEST_F(PlatformThreads, PeekFiltersAndDispatchToWindows) {
  windowCalls = 0;
  HWND window = CreateMessageWindow(CountingProcedure);
  ASSERT_NE(window, nullptr);
  const std::uint32_t self = GetCurrentThreadId();
  PostThreadMessageA(self, WM_USER, 0, 0);
  PostMessageA(window, WM_APP, 2, 3);
  PostMessageA(window, WM_APP + 5, 0, 0);

  MSG message;
  // Filtering by window skips the thread message, which has no window, and PM_NOREMOVE leaves
  // WM_APP in the queue.
  ASSERT_TRUE(PeekMessageA(&message, window, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(message.message, WM_APP);
  // The range filter takes WM_APP + 5 ahead of the older messages outside the range.
  EXPECT_TRUE(PeekMessageA(&message, nullptr, WM_APP + 1, WM_APP + 9, PM_REMOVE));
  EXPECT_EQ(message.message, WM_APP + 5u);
  // No other message falls in the range, so a second look finds nothing.
  EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_APP + 1, WM_APP + 9, PM_REMOVE));

  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_USER) << "oldest first";
  EXPECT_EQ(DispatchMessageA(&message), 0) << "a thread message has no procedure";
  ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.hwnd, window);
  // The window's WM_APP message carries 2 and 3, so the procedure returns WM_APP + 2 + 3.
  EXPECT_EQ(DispatchMessageA(&message), static_cast<LRESULT>(WM_APP + 5));
  EXPECT_EQ(windowCalls, 1u);

  PostMessageA(window, WM_APP, 0, 0);
  // Destroying the window also drops the message just posted to it.
  EXPECT_TRUE(DestroyWindow(window));
  EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) << "a destroyed window's messages go with it";
  EXPECT_FALSE(PostMessageA(window, WM_APP, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  // A message window with no procedure is refused.
  EXPECT_EQ(CreateMessageWindow(nullptr), nullptr);
}

TEST_F(PlatformThreads, GetMessageWaitsAndEndsAtQuit) {
  std::uint32_t id = 0;
  std::vector<std::uint32_t> seen;
  WaitHandle thread = StartThread(
      [&] {
        MSG message;
        int got = 0;
        while ((got = GetMessageA(&message, nullptr, 0, 0)) > 0) seen.push_back(message.message);
        return static_cast<std::uint32_t>(got);
      },
      false, &id);
  ASSERT_TRUE(PostThreadMessageA(id, WM_APP, 0, 0));
  ASSERT_TRUE(PostThreadMessageA(id, WM_APP + 1, 0, 0));
  ASSERT_TRUE(PostThreadMessageA(id, WM_QUIT, 0, 0));
  ExpectSignalled(thread);
  std::uint32_t code = 99;
  GetExitCodeThread(thread, &code);
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(seen, (std::vector<std::uint32_t>{WM_APP, WM_APP + 1}));
  CloseHandle(thread);

  MSG message;
  // A null MSG pointer is an error, -1, rather than 0.
  EXPECT_EQ(GetMessageA(nullptr, nullptr, 0, 0), -1);
  HWND gone = CreateMessageWindow(CountingProcedure);
  DestroyWindow(gone);
  // Filtering on a destroyed window is also an error, -1.
  EXPECT_EQ(GetMessageA(&message, gone, 0, 0), -1);
}

TEST_F(PlatformThreads, WindowsOfAnEndedThreadAreGone) {
  HWND window = nullptr;
  // The window belongs to the thread that created it; when that thread ends the window goes with
  // it.
  RunOnThread([&] {
    window = CreateMessageWindow(CountingProcedure);
    return 0u;
  });
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(PostMessageA(window, WM_APP, 0, 0));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(PlatformThreads, CriticalSectionExcludesOtherThreadsAndNests) {
  CRITICAL_SECTION section;
  InitializeCriticalSection(&section);
  int counter = 0;
  auto work = [&] {
    // Each of the two threads adds 20000, so the total is 40000 only if no increment is lost while
    // they overlap.
    for (int i = 0; i < 20000; ++i) {
      EnterCriticalSection(&section);
      ++counter;
      LeaveCriticalSection(&section);
    }
    return 0u;
  };
  WaitHandle a = StartThread(work);
  WaitHandle b = StartThread(work);
  ExpectSignalled(a);
  ExpectSignalled(b);
  EXPECT_EQ(counter, 40000);
  CloseHandle(a);
  CloseHandle(b);

  EnterCriticalSection(&section);
  // The holder can enter again; each entry needs its own leave.
  EXPECT_TRUE(TryEnterCriticalSection(&section)) << "the holder enters again";
  auto tryFromOtherThread = [&] {
    if (!TryEnterCriticalSection(&section)) return 0u;
    LeaveCriticalSection(&section);
    return 1u;
  };
  EXPECT_EQ(RunOnThread(tryFromOtherThread), 0u);
  LeaveCriticalSection(&section);
  EXPECT_EQ(RunOnThread(tryFromOtherThread), 0u) << "entered twice, left once";
  LeaveCriticalSection(&section);
  // After both leaves the section is free, so another thread can enter it.
  EXPECT_EQ(RunOnThread(tryFromOtherThread), 1u);
  DeleteCriticalSection(&section);
}

TEST_F(PlatformThreads, InterlockedCounts) {
  std::int32_t value = 5;
  EXPECT_EQ(InterlockedIncrement(&value), 6);
  EXPECT_EQ(InterlockedDecrement(&value), 5);
  EXPECT_EQ(InterlockedExchange(&value, 9), 5);
  // The arguments are target, new value, comparand. The old value 9 is returned and, since 9 is
  // not 8, nothing is stored.
  EXPECT_EQ(InterlockedCompareExchange(&value, 1, 8), 9);
  EXPECT_EQ(value, 9);
  // 9 equals the comparand 9, so 1 is stored and the old 9 is returned.
  EXPECT_EQ(InterlockedCompareExchange(&value, 1, 9), 9);
  EXPECT_EQ(value, 1);

  std::int32_t shared = 0;
  auto work = [&] {
    // shared is a plain int32; only the interlocked increments keep the two threads' updates from
    // being lost.
    for (int i = 0; i < 20000; ++i) InterlockedIncrement(&shared);
    return 0u;
  };
  WaitHandle a = StartThread(work);
  WaitHandle b = StartThread(work);
  ExpectSignalled(a);
  ExpectSignalled(b);
  EXPECT_EQ(shared, 40000);
  CloseHandle(a);
  CloseHandle(b);
}

}  // namespace
}  // namespace zr::testing
