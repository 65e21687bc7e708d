// Threads, events, waits, critical sections, interlocked counts and the
// per-thread message queue.
//
// The servers were written against a system whose threads start suspended
// and can be waited on like events, whose waits can let queued procedure
// calls (APCs) run, and whose threads each have a queue of posted messages
// that a waiting thread keeps dispatching. This is that model on the
// standard library: a thread is a std::thread held at a gate until it is
// resumed; a thread handle is signalled for good when its routine returns;
// events, thread ends, APCs and posted messages all change state under one
// process-wide lock, so a wait sees every change it is waiting for.
//
// Failures are reported as the facility reports them: a null handle or a
// false result, with the reason in GetLastError (files.h).
#pragma once

#include <cstdint>
#include <mutex>

#include "platform/files.h"

namespace platform {

// An event or a thread: anything a wait can wait for.
struct WaitableObject;
using WaitHandle = WaitableObject*;

// A message-only window: a procedure that messages posted to it are
// dispatched to, on the thread that created it.
struct Window;
using HWND = Window*;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using WNDPROC = LRESULT (*)(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam);
using PAPCFUNC = void (*)(std::uintptr_t data);

inline constexpr std::uint32_t INFINITE = 0xFFFFFFFFu;

// Results of the waits. WAIT_ABANDONED_0 belongs to mutex objects, which this
// layer does not have; the constant is here because callers test for it.
inline constexpr std::uint32_t WAIT_OBJECT_0 = 0x00;
inline constexpr std::uint32_t WAIT_ABANDONED_0 = 0x80;
inline constexpr std::uint32_t WAIT_IO_COMPLETION = 0xC0;
inline constexpr std::uint32_t WAIT_TIMEOUT = 0x102;
inline constexpr std::uint32_t WAIT_FAILED = 0xFFFFFFFFu;
inline constexpr std::uint32_t MAXIMUM_WAIT_OBJECTS = 64;

inline constexpr std::uint32_t CREATE_SUSPENDED = 0x4;
// The exit code of a thread that has not ended.
inline constexpr std::uint32_t STILL_ACTIVE = 259;

// Kinds of input a message wait wakes for. Every message here is a posted
// one, so only the two posted-message bits make a difference.
inline constexpr std::uint32_t QS_KEY = 0x0001;
inline constexpr std::uint32_t QS_MOUSEMOVE = 0x0002;
inline constexpr std::uint32_t QS_MOUSEBUTTON = 0x0004;
inline constexpr std::uint32_t QS_POSTMESSAGE = 0x0008;
inline constexpr std::uint32_t QS_TIMER = 0x0010;
inline constexpr std::uint32_t QS_PAINT = 0x0020;
inline constexpr std::uint32_t QS_SENDMESSAGE = 0x0040;
inline constexpr std::uint32_t QS_HOTKEY = 0x0080;
inline constexpr std::uint32_t QS_ALLPOSTMESSAGE = 0x0100;
inline constexpr std::uint32_t QS_ALLINPUT = 0x04FF;

// Flags of MsgWaitForMultipleObjectsEx.
inline constexpr std::uint32_t MWMO_ALERTABLE = 0x0002;
inline constexpr std::uint32_t MWMO_INPUTAVAILABLE = 0x0004;

inline constexpr std::uint32_t PM_NOREMOVE = 0x0000;
inline constexpr std::uint32_t PM_REMOVE = 0x0001;

inline constexpr std::uint32_t WM_NULL = 0x0000;
inline constexpr std::uint32_t WM_QUIT = 0x0012;
inline constexpr std::uint32_t WM_USER = 0x0400;
inline constexpr std::uint32_t WM_APP = 0x8000;

inline constexpr std::uint32_t ERROR_NOT_SUPPORTED = 50;
inline constexpr std::uint32_t ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr std::uint32_t ERROR_INVALID_THREAD_ID = 1444;

struct MSG {
  HWND hwnd = nullptr;  // null for a message posted to the thread itself
  std::uint32_t message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// ---- Threads ---------------------------------------------------------------

// Creates a thread that runs start(argument) and returns its handle, or null
// (GetLastError: ERROR_INVALID_PARAMETER for a null routine,
// ERROR_NOT_ENOUGH_MEMORY when no thread can be made). With CREATE_SUSPENDED
// in flags the routine waits until ResumeThread. The routine's result becomes
// the thread's exit code; an exception leaving the routine ends the process,
// as it would there. security and stackSize are accepted and unused. The new
// thread's identifier is stored in *threadId when that is not null; the
// thread has a message queue from the start, so messages can be posted to it
// at once.
//
// Closing the handle does not end a running thread. Closing the handle of a
// thread that was created suspended and never resumed ends it without
// running the routine: nothing could resume it any more.
WaitHandle _beginthreadex(void* security, std::uint32_t stackSize, std::uint32_t (*start)(void* argument),
                          void* argument, std::uint32_t flags, std::uint32_t* threadId);
// Lowers the thread's suspend count and lets it run when the count reaches 0.
// The count before the call (0 for a running thread), or 0xFFFFFFFF for a
// handle that is not a thread.
std::uint32_t ResumeThread(WaitHandle thread);
// The routine's result, or STILL_ACTIVE while the thread has not ended.
bool GetExitCodeThread(WaitHandle thread, std::uint32_t* exitCode);
// The identifier of the calling thread: unique in the process, never 0 and
// never used again. Every thread that has an identifier has a message queue
// until it ends.
std::uint32_t GetCurrentThreadId();
// Queues fn(data) to the thread; it runs on that thread during its next
// alertable wait. 0 when the handle is not a thread or the thread has ended.
std::uint32_t QueueUserAPC(PAPCFUNC fn, WaitHandle thread, std::uintptr_t data);

// ---- Events ----------------------------------------------------------------

// A new unnamed event, or null (GetLastError: ERROR_NOT_SUPPORTED for a name,
// ERROR_NOT_ENOUGH_MEMORY). An auto-reset event releases one wait and is
// then not signalled again; a manual-reset event stays signalled until
// ResetEvent.
WaitHandle CreateEventA(const void* security, bool manualReset, bool initialState, const char* name);
bool SetEvent(WaitHandle event);
bool ResetEvent(WaitHandle event);

// Closes an event or a thread handle; false (ERROR_INVALID_HANDLE) for a
// handle that is not open.
bool CloseHandle(WaitHandle handle);

// ---- Waits -----------------------------------------------------------------

// Timeouts are in milliseconds; INFINITE waits without limit. A wait that
// ends because an event is signalled consumes an auto-reset event.
// WAIT_FAILED with ERROR_INVALID_HANDLE when a handle is not open, with
// ERROR_INVALID_PARAMETER for a count outside 1..MAXIMUM_WAIT_OBJECTS.
std::uint32_t WaitForSingleObject(WaitHandle handle, std::uint32_t milliseconds);
// WAIT_OBJECT_0 + i for the first signalled handle i (waitAll: WAIT_OBJECT_0
// when all are signalled at once), WAIT_TIMEOUT, or, when alertable and APCs
// were queued to the calling thread, WAIT_IO_COMPLETION after running them.
std::uint32_t WaitForMultipleObjectsEx(std::uint32_t count, const WaitHandle* handles, bool waitAll,
                                       std::uint32_t milliseconds, bool alertable);
// Like WaitForMultipleObjectsEx (wait for any) with count 0 allowed, and
// WAIT_OBJECT_0 + count when the calling thread's queue holds a message and
// wakeMask holds QS_POSTMESSAGE or QS_ALLPOSTMESSAGE. A message counts while
// it is in the queue, whether or not the thread has looked at the queue
// since it arrived (MWMO_INPUTAVAILABLE is always in effect), so a waiter
// that takes one message per wake-up never leaves the others behind.
// flags: MWMO_ALERTABLE and MWMO_INPUTAVAILABLE; any other bit fails with
// ERROR_INVALID_PARAMETER.
std::uint32_t MsgWaitForMultipleObjectsEx(std::uint32_t count, const WaitHandle* handles, std::uint32_t milliseconds,
                                          std::uint32_t wakeMask, std::uint32_t flags);

// ---- Messages --------------------------------------------------------------

// Posts to the queue of a thread. False with ERROR_INVALID_THREAD_ID when no
// thread of the process has that identifier (or it has ended).
bool PostThreadMessageA(std::uint32_t threadId, std::uint32_t message, WPARAM wParam, LPARAM lParam);
// Posts to the queue of the thread that created the window.
bool PostMessageA(HWND window, std::uint32_t message, WPARAM wParam, LPARAM lParam);
// Takes the oldest message of the calling thread's queue that passes the
// filters: window (null: any, messages posted to the thread included) and
// the message range (0, 0: any). PM_REMOVE removes it. False when there is
// none; it never waits.
bool PeekMessageA(MSG* message, HWND window, std::uint32_t first, std::uint32_t last, std::uint32_t removeFlags);
// Waits for a message as PeekMessageA would take it and removes it: 0 for
// WM_QUIT, 1 for any other message, -1 for a null message pointer or a window
// that does not exist.
int GetMessageA(MSG* message, HWND window, std::uint32_t first, std::uint32_t last);
// Calls the procedure of the message's window and returns its result; 0 for
// a message posted to the thread or to a window that no longer exists.
LRESULT DispatchMessageA(const MSG* message);
// A message-only window of the calling thread. Null for a null procedure.
// The windows of a thread are destroyed when it ends.
HWND CreateMessageWindow(WNDPROC procedure);
// Destroys a window; messages still queued for it are dropped.
bool DestroyWindow(HWND window);

// ---- Critical sections -----------------------------------------------------

// A lock that the thread holding it may enter again; it is left as many
// times as it was entered. It is ready from its construction, so a section
// that is a static object can be entered by any initialiser; Initialize and
// Delete mark the span in which the code that owns it uses it.
struct CRITICAL_SECTION {
  std::recursive_mutex mutex;
};
void InitializeCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
bool TryEnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);

// ---- Interlocked counts ----------------------------------------------------

// Atomic operations on a plain 32-bit variable, which every thread that
// shares it must change only through these. Each returns the new value
// (Exchange and CompareExchange: the value before).
std::int32_t InterlockedIncrement(std::int32_t* addend);
std::int32_t InterlockedDecrement(std::int32_t* addend);
std::int32_t InterlockedExchange(std::int32_t* target, std::int32_t value);
std::int32_t InterlockedCompareExchange(std::int32_t* destination, std::int32_t exchange, std::int32_t comparand);

namespace testing {
// While set, every _beginthreadex fails (ERROR_NOT_ENOUGH_MEMORY), as when
// the process can make no more threads.
void SetThreadCreationFails(bool fails);
// While set, every CreateEventA fails (ERROR_NOT_ENOUGH_MEMORY).
void SetEventCreationFails(bool fails);
}  // namespace testing

}  // namespace platform
