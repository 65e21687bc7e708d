// The clipboard: one per process, shared by the core and the servers through
// this library, with its table of registered format names.
//
// One thread holds it open at a time; reading and writing its content needs
// it open. The clipboard owns every block placed on it and frees a block when
// the format is emptied or replaced.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/memory.h"

namespace platform {

inline constexpr std::uint32_t CF_TEXT = 1;
inline constexpr std::uint32_t CF_UNICODETEXT = 13;
inline constexpr std::uint32_t CF_LOCALE = 16;
// Registered formats are numbered from here up to 0xFFFF.
inline constexpr std::uint32_t kFirstRegisteredFormat = 0xC000;

// Opens the clipboard for the calling thread. Fails while another thread
// holds it open; opening it again on the thread that holds it succeeds. The
// owner window is recorded and otherwise unused.
bool OpenClipboard(const void* owner = nullptr);
// Closes it; false when the calling thread does not hold it open.
bool CloseClipboard();
// Removes and frees every format; the clipboard must be open.
bool EmptyClipboard();
// Places a block under the format, replacing (and freeing) what the format
// held; the clipboard takes ownership of the block. A null block announces the
// format without data: it is then available, but GetClipboardData gives null.
// Returns the block (null for an announcement), or null on failure (the
// clipboard is not open on this thread, the format is 0 or an unregistered
// number, the handle is not a live block), in which case the caller keeps
// the block.
HGLOBAL SetClipboardData(std::uint32_t format, HGLOBAL block);
// The block held under the format, still owned by the clipboard; null when the
// format holds no data or the clipboard is not open on this thread.
HGLOBAL GetClipboardData(std::uint32_t format);
// Whether the format is on the clipboard (with data or announced); the
// clipboard need not be open.
bool IsClipboardFormatAvailable(std::uint32_t format);
// The number of formats on the clipboard.
int CountClipboardFormats();
// The format after the given one in the order they were placed (0 starts the
// walk); 0 after the last one.
std::uint32_t EnumClipboardFormats(std::uint32_t format);

// The number of a format name, the same for every module of the process: a
// name registered before (compared without letter case) keeps its number,
// a new one gets the next number from 0xC000. 0 for an empty name or when
// the numbers are used up.
std::uint32_t RegisterClipboardFormat(std::string_view name);
std::uint32_t RegisterClipboardFormat(std::u16string_view name);
// The name of a registered format as it was first registered; empty for
// other numbers.
std::string GetClipboardFormatName(std::uint32_t format);

namespace testing {
// While set, every OpenClipboard fails, as when another program holds it.
void SetClipboardOpenFails(bool fails);
// Empties and closes the clipboard whoever holds it, and lifts the failure
// above; the registered names stay.
void ResetClipboard();
}  // namespace testing

}  // namespace platform
