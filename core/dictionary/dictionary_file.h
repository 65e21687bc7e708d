// The dictionary data file: one variable-length record per headword, found
// through the index by its byte address.
//
// A record is an i16 length word L and |L| bytes of body (article coding).
// The sign of L is a flag: a record with a negative length word is stored
// like any other but reads as absent (a deleted record). Records follow one
// another with nothing between them; the index stores their addresses in 24
// bits, so every indexed record starts below 16 MiB.
//
// The file is named from the dictionary's base name: the direction letters
// ("EH" for English-to-Dutch, "HE" for Dutch-to-English) and ".dic", or
// ".grd" for a base name longer than five characters ending in "gram".
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/text/streams.h"

namespace zr {

// The direction letters, indexed by Direction.
inline constexpr std::string_view kLanguageLetters = "EH";

// Open modes of the dictionary files.
inline constexpr std::uint16_t kDictionaryOpenMode = kModeReadShareAll;  // 320: the dictionary set
inline constexpr std::uint16_t kUserDictionaryDataMode = 290;            // read and write, others only read

// Results of OpenDictionaryFile.
inline constexpr std::uint16_t kDictionaryFileOpen = 0;
inline constexpr std::uint16_t kDictionaryFileNoMemory = 1;
inline constexpr std::uint16_t kDictionaryFileNotOpened = 2;
inline constexpr std::uint16_t kDictionaryFileAccessDenied = 5;

// Records start below this address: the index stores 24-bit addresses.
inline constexpr std::int64_t kRecordAddressLimit = 1 << 24;
// The first read of a record; most records are shorter.
inline constexpr std::int32_t kRecordFirstRead = 128;

// The data-file variable: null while the dictionary is closed.
using DictionaryFile = std::unique_ptr<TFileStream>;

// "EH" or "HE" for the Direction (0 or 1).
std::string DirectionLetters(std::uint8_t direction);
// The data file's name: base + direction letters + ".grd" or ".dic".
std::string DictionaryFileName(std::string_view base, std::uint8_t direction);

// Opens the data file with the mode word. 0 = open; 1 = no memory for the
// stream; 5 = access denied; 2 = any other failure (the file is missing, or
// its name is longer than 255 characters: a name is never cut to another
// one). On failure the variable is null.
std::uint16_t OpenDictionaryFile(DictionaryFile& file, std::string_view base, std::uint8_t direction,
                                 std::uint16_t mode);

// Reads the record at the address into the buffer, length word first, and
// makes the buffer's length word |L|. True when the whole record was read and
// L was not negative. A record that runs past the end of the file, or that is
// longer than the buffer, is not loaded (false; nothing is written past the
// buffer).
bool ReadDictionaryRecord(DictionaryFile& file, std::int32_t address, std::span<std::uint8_t> buffer);
// The same from the bytes of a data file in memory.
bool ReadDictionaryRecord(std::span<const std::uint8_t> data, std::int32_t address, std::span<std::uint8_t> buffer);

// Writes the record (|L| + 2 bytes) at the end of the file and returns its
// address; -1 when the write failed, when the record does not hold |L| + 2
// bytes, or when it would start at an address the index cannot store.
std::int32_t AppendDictionaryRecord(DictionaryFile& file, std::span<const std::uint8_t> record);

// Closes the file; the variable becomes null.
void CloseDictionaryFile(DictionaryFile& file);
// Empties the variable of a freshly reset dictionary set. The variable owns
// its stream, so whatever it still held is closed rather than leaked.
void ClearDictionaryFile(DictionaryFile& file);

}  // namespace zr
