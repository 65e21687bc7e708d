/* The outside interface of the translation core libzeroruv.so.
 *
 * A caller opens one translation context (direction, dictionaries, output
 * options, progress callback) with InitContext, translates any number of
 * documents held in a memory block, a file pair or on the clipboard, and ends
 * with CloseContext or by opening another context. The library keeps one
 * context at a time in process-wide state and has no locks: callers serialise
 * every call.
 *
 * Every call returns a status: 0 for success, otherwise the low word of one of
 * the codes below (the full codes are 0x8004xxxx). No C++ exception ever
 * leaves a call.
 *
 * The servers include this header but never link the core: they load it with
 * dlopen and look the calls up by name, through the function types below.
 */
#ifndef ZERORUV_API_H
#define ZERORUV_API_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZR_EXPORT __attribute__((visibility("default")))

/* Memory blocks are handles of the platform layer's block allocator. A
 * caller makes TranslateMem's input with ZrAllocBlock and frees both its input
 * and the output it receives with ZrFreeBlock. */
typedef void* ZrMemoryHandle;

/* Called after every translated sentence with the percentage done (0..100);
 * a non-zero answer stops the translation (what was translated is kept). */
typedef int32_t (*ZrProgressCallback)(int32_t percent);

/* Status codes (returned as their low word). Where a code carries k, k is the
 * number of dictionaries of the list opened before the one that failed. */
enum {
  StatusOk = 0,
  StatusUserDictionaryMissing = 0x1001,
  StatusNoDictionary = 0x1002,
  StatusInputUnreadable = 0x1003,
  StatusOutputNotCreated = 0x1004,
  StatusNoMemory = 0x1005,
  StatusSetupCode4 = 0x1006,
  StatusClipboardUnavailable = 0x1007,
  StatusFormatNotOnClipboard = 0x1008,
  StatusUserDictionaryError = 0x1009,
  StatusNoContext = 0x100A,
  StatusBadFormat = 0x100B,
  /* A run-time error inside the call (an index out of range, a corrupt data
   * file): the call's clean-up ran and the library stays usable. */
  StatusInternalError = 0x100C,
  /* A read or write error of the input or output: nothing was committed. */
  StatusIOError = 0x100D,
  /* The input file holds a NUL (in text also a 0x1A end-of-file mark) with
   * more of the document after it: refused, nothing was written. */
  StatusEndCharacterInside = 0x100E,
  StatusDictionaryAccessDenied = 0x1010, /* + k */
  StatusIndexOpenFailed = 0x1020,        /* + k */
  StatusDictionaryOpenFailed = 0x1030,   /* + k */
  StatusIndexLocked = 0x1040             /* + k */
};

/* The high word every stored status code carries. */
#define ZR_STATUS_FACILITY 0x80040000u

/* Clipboard formats the calls accept: 1 ANSI text, 13 UTF-16 text, and the
 * numbers the platform registers for "Rich Text Format" and "HTML Format". */
enum { ZrFormatText = 1, ZrFormatUnicodeText = 13 };

/* Option bits of InitContext. The low 16 bits also carry the RTF writer's
 * settings (alternatives style, how untranslated words are tagged).
 * ZrOptionMarkUnknown writes every word that no dictionary of the context
 * knows with a "*" before its first letter, in every format ("*gizmo");
 * numbers and punctuation are never marked. */
enum { ZrOptionWordPositions = 1, ZrOptionAlternatives = 2, ZrOptionMarkUnknown = 0x10000 };

/* direction: 0 English-to-Dutch, 1 Dutch-to-English.
 * dictionary_names: base names (no direction letters, no extension), each
 * ended by NUL, the list ended by an empty name; at most 8 are used. */
ZR_EXPORT uint32_t InitContext(uint8_t direction, const char* dictionary_names, uint8_t selected_dictionary,
                               uint8_t alternatives, uint8_t discard_output, uint32_t option_bits,
                               ZrProgressCallback progress, uint8_t skip_index_lock);
/* Returns 1. */
ZR_EXPORT uint32_t CloseContext(void);
ZR_EXPORT uint32_t TranslateFile(uint32_t format, const char* input_path, const char* output_path);
ZR_EXPORT uint32_t TranslateClipboard(uint32_t format);
/* *output is set to 0 at the start and receives a new block, owned by the
 * caller, on success; input stays the caller's. */
ZR_EXPORT uint32_t TranslateMem(uint32_t format, ZrMemoryHandle input, ZrMemoryHandle* output);

/* A new block of bytes bytes (0 allowed), zero-filled; NULL when memory runs
 * out or bytes is above 0x7FFFFFFF. */
ZR_EXPORT ZrMemoryHandle ZrAllocBlock(size_t bytes);
/* The block's data, and its lock count raised by one; NULL for a handle that
 * is not a live block. */
ZR_EXPORT void* ZrLockBlock(ZrMemoryHandle block);
/* Lowers the lock count; non-zero while the block is still locked. */
ZR_EXPORT int32_t ZrUnlockBlock(ZrMemoryHandle block);
/* The block's size in bytes, at least what was asked for (an output block may
 * be longer than its text, which ends at its first zero byte); 0 for a handle
 * that is not a live block. */
ZR_EXPORT size_t ZrBlockSize(ZrMemoryHandle block);
/* Frees the block whatever its lock count. NULL when it was freed (or was
 * NULL); the handle itself when it is not a live block. */
ZR_EXPORT ZrMemoryHandle ZrFreeBlock(ZrMemoryHandle block);

typedef uint32_t (*ZrInitContextFn)(uint8_t, const char*, uint8_t, uint8_t, uint8_t, uint32_t, ZrProgressCallback,
                                    uint8_t);
typedef uint32_t (*ZrCloseContextFn)(void);
typedef uint32_t (*ZrTranslateFileFn)(uint32_t, const char*, const char*);
typedef uint32_t (*ZrTranslateClipboardFn)(uint32_t);
typedef uint32_t (*ZrTranslateMemFn)(uint32_t, ZrMemoryHandle, ZrMemoryHandle*);
typedef ZrMemoryHandle (*ZrAllocBlockFn)(size_t);
typedef void* (*ZrLockBlockFn)(ZrMemoryHandle);
typedef int32_t (*ZrUnlockBlockFn)(ZrMemoryHandle);
typedef size_t (*ZrBlockSizeFn)(ZrMemoryHandle);
typedef ZrMemoryHandle (*ZrFreeBlockFn)(ZrMemoryHandle);

#ifdef __cplusplus
}
#endif

#endif /* ZERORUV_API_H */
