// The converter's own tables: for each of eight single-byte code pages the
// UTF-16 unit of every byte. Bytes 00-7F are U+0000-U+007F in all of them,
// and no table holds a unit twice, so each maps the 256 bytes one to one and
// a reverse search finds the one byte of a unit.
#pragma once

#include <array>

namespace zr {

using SingleByteTable = std::array<char16_t, 256>;

extern const SingleByteTable kMacRomanTable;  // code page 2
extern const SingleByteTable kCp437Table;
extern const SingleByteTable kCp850Table;
extern const SingleByteTable kCp1252Table;
extern const SingleByteTable kCp1253Table;
extern const SingleByteTable kCp1254Table;
extern const SingleByteTable kCp1255Table;
extern const SingleByteTable kCp1256Table;

}  // namespace zr
