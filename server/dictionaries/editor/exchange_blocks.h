// The two blocks the engine and the dictionary editor exchange, byte for
// byte (little-endian):
//
// "VIDIDUDODAR Params", 272 bytes:
//   0  int32 command (1 open, 2 end, 3 search, 5 create, 6 delete)
//   4  int32 0
//   8  int32 0; after command 1 the editor returns the entry count here
//   12 int32 0
//   16 256 bytes: NUL-terminated name (a dictionary path in the ANSI code
//      page, or the search text in code page 1252), at most 255 bytes
//
// "VIDIDUDODAR Data", written by the engine (1500 bytes):
//   0, 4 int32 0; 8 int32 4; 12.. four 372-byte records: old source, old
//   translation, new source, new translation (all zero when not given)
// and returned by the editor during a search, one batch per request:
//   0 int32 flags (bit 0: the last batch); 4 unused; 8 int32 n; 12.. n
//   pairs of a source record and its translation record
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "server/dictionaries/editor/data_object.h"

namespace zr {

inline constexpr char kParamsFormatName[] = "VIDIDUDODAR Params";
inline constexpr char kDataFormatName[] = "VIDIDUDODAR Data";

inline constexpr std::size_t kParamsBlockSize = 272;
inline constexpr std::size_t kParamsNameOffset = 16;
inline constexpr std::size_t kParamsNameSize = 256;
inline constexpr std::size_t kParamsCountOffset = 8;

inline constexpr std::size_t kExchangeRecordSize = 372;
inline constexpr std::size_t kDataHeaderSize = 12;
inline constexpr std::size_t kDataCountOffset = 8;
inline constexpr std::int32_t kWriteRecordCount = 4;
inline constexpr std::size_t kWriteBlockSize = kDataHeaderSize + kWriteRecordCount * kExchangeRecordSize;  // 1500
inline constexpr std::int32_t kLastBatchFlag = 1;

enum EditorCommand : std::int32_t {
  kCommandOpen = 1,
  kCommandEnd = 2,
  kCommandSearch = 3,
  kCommandCreate = 5,
  kCommandDelete = 6,
};

// The flags of every block handed over: shared, zero-filled.
inline constexpr std::uint32_t kExchangeBlockFlags = 0x2000 | platform::GMEM_ZEROINIT;

// The dictionary editor's class, {C17DA9A2-927E-4AC4-A1D3-5E1ED9AA57F2}.
inline constexpr platform::CLSID CLSID_DictionaryEditor = {
    0xC17DA9A2, 0x927E, 0x4AC4, {0xA1, 0xD3, 0x5E, 0x1E, 0xD9, 0xAA, 0x57, 0xF2}};
inline constexpr char kDictionaryEditorClsidText[] = "{C17DA9A2-927E-4AC4-A1D3-5E1ED9AA57F2}";

// The two process-wide format ids (the low 16 bits of the registered
// numbers), registered on first use.
std::uint16_t ParamsClipboardFormat();
std::uint16_t DataClipboardFormat();

inline std::int32_t ReadInt32(const std::uint8_t* at) {
  std::int32_t value;
  std::memcpy(&value, at, 4);
  return value;
}
inline void WriteInt32(std::uint8_t* at, std::int32_t value) { std::memcpy(at, &value, 4); }

}  // namespace zr
