// The code-page converter: bytes of one Windows code page to UTF-16 code
// units and back. Every narrow/wide conversion of the servers goes through
// it. It picks one of four kinds of conversion by its code page: its own
// tables for eight single-byte code pages (2, 437, 850, 1252, 1253, 1254,
// 1255, 1256; see codepage_tables.h), a copy (1200) or a byte swap (1201) for
// UTF-16, its own UTF-8 coder for 65001, and the system conversion for every
// other code page, UTF-7 included.
//
// Lengths pass in and out through one "capacity" argument: on entry the room
// in the output buffer (units for ToWide, bytes for FromWide), on return the
// amount written. No terminating NUL is written. Nothing throws, and the own
// conversions allocate nothing: a too-small buffer cuts them at a whole
// character, while it makes the system conversion give 0.
#pragma once

#include <cstdint>

namespace zr {

// The conversion through the system's code-page services, for every code
// page without a branch of its own.
struct SystemCodePageConverter {
  std::int32_t codePage;

  // 0 units when the conversion fails or its result does not fit.
  void ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity) const;
  // Follows the system's rules for characters the code page lacks; 0 bytes
  // when the conversion fails or its result does not fit.
  void FromWide(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity) const;
};

// A plain value, built on the caller's stack for each conversion.
struct CodePageConverter {
  // On input: skip a leading byte-order mark when it names this code page.
  // On output: write the mark first (1200, 1201, 65000 and 65001 only).
  bool byteOrderMark;
  std::int32_t codePage;

  void ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity) const;
  void FromWide(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity) const;
};

// The code page a leading byte-order mark names (1200 for FF FE, 1201 for
// FE FF, 65001 for EF BB BF, 65000 for the five bytes "+/v8-"), with the
// mark's length in bytes; without a mark the ANSI code page and length 0.
std::int32_t DetectBom(const char* bytes, std::uint32_t byteCount, std::uint32_t& markLength);

// The conversions through each own table (arguments as ToWide and FromWide).
// A unit that the table does not hold becomes "?".
void Cp1252ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity);
void Cp1252FromWide(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity);
void MacCpToWide(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity);
void MacCpFromWide(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity);
void Cp437ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity);
void Cp437FromWide(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity);
void Cp850ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity);
void Cp850FromWide(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity);
// FromWide sends 1253 to 1256 through the system conversion, which knows
// their best fits; their own reverse operations are here for callers that
// want the plain table.
void Cp1253ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity);
void Cp1253FromWide(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity);
void Cp1254ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity);
void Cp1254FromWide(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity);
void Cp1255ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity);
void Cp1255FromWide(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity);
void Cp1256ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity);
void Cp1256FromWide(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity);

// The own UTF-8 coder (arguments as ToWide and FromWide). Lenient: nothing is
// rejected. Overlong forms decode to their value, encoded surrogates to that
// unit, values past U+10FFFF to U+FFFD; a sequence cut short at the end is
// dropped. An unpaired surrogate is encoded by its own value.
void Utf8ToWide(const char* bytes, std::uint32_t byteCount, char16_t* units, std::uint32_t& capacity);
void WideToUtf8(const char16_t* units, std::uint32_t unitCount, char* bytes, std::uint32_t& capacity);

}  // namespace zr
