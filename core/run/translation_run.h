// One translate call: open the stream pair of the mode, let the document
// format install its hooks and writer, run the sentence loop, then write the
// format's tail, commit the output and release everything the call made.
#pragma once

#include <cstdint>

#include "core/base/short_string.h"
#include "core/text/run_state.h"

namespace zr {

// The file mode's block of two paths: a 32-bit offset (4) of the path area,
// then the input and the output path, each in a 260-byte NUL-ended field.
constexpr std::size_t kPathBlockSize = 524;

// True when the call may run. input: the caller's memory handle (memory
// mode) or the path block (file mode); output: the caller's handle variable.
bool PrepareTranslation(std::uint8_t mode, std::uint8_t internal_format, const void* input, void** output);
// Writes the format's tail and commits the output unless an I/O error
// occurred or the call was aborted, then releases everything. Returns 0, or
// the status of a failure that left nothing committed: StatusNoMemory when a
// memory or clipboard output could not grow, StatusIOError for a read or
// write error.
std::uint32_t FinishTranslation(bool aborted);
// Whether this build can translate the internal format.
bool IsFormatBuilt(std::uint8_t internal_format);

}  // namespace zr
