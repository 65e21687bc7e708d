// The heap settings of a translating process (engine-host and the engine
// servers alike): the core runs in whichever of them translates, and each
// should find the same heap.
#pragma once

namespace platform {

// Keeps freed memory for reuse and grows the heap in runs of 32 MB, the
// first taken at once and advised to huge pages (glibc only; elsewhere
// nothing). Called first thing in main, before the heap serves much.
void UseTranslationHeap();

}  // namespace platform
