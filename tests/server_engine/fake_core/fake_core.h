// A stand-in for the translation core, for the engine's tests: a library
// named libzeroruv.so with the three calls the engine binds, which records
// how it was called and answers as the test sets it up. Its state lives in a
// library of its own that the test program links, so that it outlives the
// stand-in being unloaded and loaded again (Rebind): the test sets up what
// the next calls answer, and sees how often the stand-in was loaded.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct FakeCoreState {
  std::mutex mutex;
  std::condition_variable changed;

  // --- Set by the test ---
  std::uint32_t initResult = 0;
  std::uint32_t translateResult = 0;
  // The exact output block of the next translations; without it the input
  // text comes back, followed by two empty position tables when the context
  // asked for them.
  std::optional<std::string> outputBlock;
  // A translation succeeds without handing back a block.
  bool succeedWithoutBlock = false;
  // A translation waits, once it has begun, until Release.
  bool holdTranslations = false;
  // The next failNext translations fail with failStatus; the later ones
  // answer as set up above.
  int failNext = 0;
  std::uint32_t failStatus = 0x1005;
  // The text of a translation in a context opened in alternatives mode
  // (without it, such a translation answers as any other).
  std::optional<std::u16string> alternativesText;
  // A native path whose file is read when a translation begins (into
  // fileSeen; empty when there is none).
  std::string fileToRead;

  // --- Recorded ---
  // How often the stand-in library was loaded.
  int loads = 0;
  std::optional<std::string> fileSeen;
  int initCalls = 0;
  int closeCalls = 0;
  int translateCalls = 0;
  bool contextOpen = false;
  std::uint8_t direction = 0xFF;
  std::uint8_t selectedDictionary = 0xFF;
  std::uint8_t alternatives = 0xFF;
  std::uint8_t discardOutput = 0xFF;
  std::uint32_t flags = 0xFFFFFFFF;
  bool progressGiven = true;
  std::uint8_t eighth = 0xFF;
  // The prefixes of the last InitContext, and the list's bytes up to its end
  // (the empty entry and the NUL after it).
  std::vector<std::string> prefixes;
  std::string prefixListBytes;
  // The last input block.
  std::size_t inputBlockSize = 0;
  std::string inputBlockBytes;
  // "init", "close", "translate", "translated": the order of the calls.
  std::vector<std::string> calls;
  // Translations in progress, and the most there ever were at once.
  int active = 0;
  int mostActive = 0;
  // Translations that have begun and wait for Release.
  int waiting = 0;
  bool released = false;

  // Back to the first state.
  void Reset() {
    std::lock_guard<std::mutex> lock(mutex);
    initResult = translateResult = 0;
    outputBlock.reset();
    holdTranslations = false;
    succeedWithoutBlock = false;
    failNext = 0;
    failStatus = 0x1005;
    alternativesText.reset();
    fileToRead.clear();
    loads = 0;
    fileSeen.reset();
    initCalls = closeCalls = translateCalls = 0;
    contextOpen = false;
    direction = selectedDictionary = alternatives = discardOutput = eighth = 0xFF;
    flags = 0xFFFFFFFF;
    progressGiven = true;
    prefixes.clear();
    prefixListBytes.clear();
    inputBlockSize = 0;
    inputBlockBytes.clear();
    calls.clear();
    active = mostActive = waiting = 0;
    released = false;
  }
  // Waits until a held translation has begun.
  void WaitUntilHeld() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return waiting > 0; });
  }
  // Lets every held translation go on, and the later ones pass.
  void Release() {
    std::lock_guard<std::mutex> lock(mutex);
    released = true;
    changed.notify_all();
  }
};

using FakeCoreFn = FakeCoreState* (*)();

// The one state, shared by the stand-in and the test program.
__attribute__((visibility("default"))) FakeCoreState& FakeCoreShared();
