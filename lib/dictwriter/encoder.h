// The data-file encoder: entries, articles and whole records in the packed
// form the core reads. Written from the file format alone; it shares no code
// with the core's decoder, so a misreading on either side shows up as a
// failing round trip.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "lib/dictwriter/source.h"

namespace dictbuild {

using Bytes = std::vector<std::uint8_t>;

// The core reads a record into a 20,480-byte block, length word included.
inline constexpr std::size_t kMaxRecordBody = 20480 - 2;

// Article kinds of the flag byte: a translation is a member, the further
// words of an expression the group article.
inline constexpr std::uint8_t kMemberKind = 0;
inline constexpr std::uint8_t kGroupKind = 1;

// The half-bytes of one text, its end mark included.
void AppendTextHalves(std::string_view text, std::vector<std::uint8_t>& halves);
Bytes EncodeCodeBlock(const Codes& codes);
Bytes EncodeArticle(const Article& article, std::uint8_t kind);
// The whole record: i16 length word, head-record count, key, head records.
// The length word may exceed what the core can read; the caller checks it.
Bytes EncodeRecord(const KeyRecord& record);

}  // namespace dictbuild
