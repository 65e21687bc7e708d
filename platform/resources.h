// Numbered binary resources of a module: byte arrays compiled into the
// module (tools/resgen makes them from files) that register themselves
// with their module when it is loaded and withdraw when it is unloaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/module_path.h"

namespace platform {

inline constexpr std::uint16_t RT_STRING = 6;
inline constexpr std::uint16_t RT_RCDATA = 10;
inline constexpr std::uint16_t RT_VERSION = 16;

struct ResourceEntry;
using HRSRC = const ResourceEntry*;

// The resource of the module with this type and number; null when the
// module has none. A null module is the running program.
HRSRC FindResource(HMODULE module, std::uint16_t name, std::uint16_t type);
// The resource's bytes, read-only, valid while its module is loaded; null
// for a null resource.
const void* LoadResource(HMODULE module, HRSRC resource);
const void* LockResource(const void* loaded);
std::uint32_t SizeofResource(HMODULE module, HRSRC resource);

// Called by the generated registrations. The module is the one holding data;
// a later registration of the same module, type and number hides an earlier one.
void RegisterResource(std::uint16_t type, std::uint16_t name, const void* data, std::uint32_t size);
void UnregisterResource(const void* data);

// --- String tables ---------------------------------------------------------

// A string table is kept in blocks of 16 strings: block n (type RT_STRING,
// name n) holds the strings numbered 16 (n - 1) to 16 (n - 1) + 15, each as
// its length in UTF-16 units (16 bits) followed by its units; a missing
// string has length 0.
inline constexpr std::size_t kStringTableBlockMaxBytes = 16 * 2 * (1 + 255);
// The bytes of one block (each string at most 255 units; longer ones are
// cut). strings[i] is string 16 (n - 1) + i.
std::size_t BuildStringTableBlock(const std::u16string_view (&strings)[16], std::uint8_t* into, std::size_t capacity);
// Copies string id of the module into buffer (at most size - 1 units and a
// NUL) and returns the units copied; 0 when there is no such string or
// size is not positive.
int LoadString(HMODULE module, std::uint32_t id, char16_t* buffer, int size);

// --- Version resources -------------------------------------------------------

// The fixed part of a version resource.
struct VS_FIXEDFILEINFO {
  std::uint32_t dwSignature;  // 0xFEEF04BD
  std::uint32_t dwStrucVersion;
  std::uint32_t dwFileVersionMS;
  std::uint32_t dwFileVersionLS;
  std::uint32_t dwProductVersionMS;
  std::uint32_t dwProductVersionLS;
  std::uint32_t dwFileFlagsMask;
  std::uint32_t dwFileFlags;
  std::uint32_t dwFileOS;
  std::uint32_t dwFileType;
  std::uint32_t dwFileSubtype;
  std::uint32_t dwFileDateMS;
  std::uint32_t dwFileDateLS;
};
inline constexpr std::uint32_t VS_FFI_SIGNATURE = 0xFEEF04BD;
inline constexpr std::uint32_t VS_FFI_STRUCVERSION = 0x00010000;
inline constexpr std::uint32_t VOS_NT_WINDOWS32 = 0x00040004;
inline constexpr std::uint32_t VFT_APP = 0x1;

struct VersionString {
  std::u16string_view name;
  std::u16string_view value;
};

// The bytes of a version resource (type RT_VERSION, name 1) in the
// facility's layout: the fixed part, one string table for the language and
// code page with the strings in order, and the translation list naming that
// pair. The size written, or 0 when capacity is too small.
std::size_t BuildVersionResource(const VS_FIXEDFILEINFO& fixed, std::uint16_t language, std::uint16_t codePage,
                                 const VersionString* strings, std::size_t count, std::uint8_t* into,
                                 std::size_t capacity);
// A value of a version resource: "\\" the fixed part (length in bytes),
// "\\StringFileInfo\\<language and code page in 8 hex digits>\\<name>"
// a string (length in units with its NUL), "\\VarFileInfo\\Translation" the
// pairs (length in bytes). Keys are compared without letter case (A to Z).
// false when the path names nothing or the block is damaged.
bool VerQueryValue(const void* block, std::uint32_t blockSize, const char16_t* subBlock, const void** value,
                   std::uint32_t* length);

class ResourceRegistration {
 public:
  ResourceRegistration(std::uint16_t type, std::uint16_t name, const void* data, std::uint32_t size) : data_(data) {
    RegisterResource(type, name, data, size);
  }
  ~ResourceRegistration() { UnregisterResource(data_); }
  ResourceRegistration(const ResourceRegistration&) = delete;
  ResourceRegistration& operator=(const ResourceRegistration&) = delete;

 private:
  const void* data_;
};

}  // namespace platform
