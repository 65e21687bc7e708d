// The registry: keys and typed values shared by every process of the
// installation, with the calls, access rights and error numbers of the
// facility the servers were written against.
//
// The store is a folder of text files, one per hive: HKCR.reg, HKCU.reg and
// HKLM.reg. The folder is the one the environment variable ZR_REGISTRY_DIR
// names, else "registry" beside libplatform.so. A hive without a file holds
// only its standard top-level keys (SOFTWARE under HKEY_LOCAL_MACHINE,
// Software under HKEY_CURRENT_USER, AppID, CLSID, Interface and TypeLib under
// HKEY_CLASSES_ROOT), as every installed system has them; its file is written
// at its first change.
//
// Every call reads the hive file afresh, so a change made by another process
// is seen at once, and an open key is just the path of the key: a key deleted
// behind an open handle answers ERROR_KEY_DELETED. A change rewrites the whole
// file under an exclusive lock on the hive's lock file (HKLM.lock and so on,
// an open-file-description lock, which also serialises threads of one
// process): the new text goes to a temporary file that is flushed to disk and
// then renamed over the old one, so a reader always sees one whole version
// and a crash never leaves half a hive. A hive file that cannot be parsed is
// never overwritten: reads and writes fail with ERROR_REGISTRY_CORRUPT.
//
// A hive is read-only for a process that may not write its file or folder,
// and for every process (even one that may write anything) while its file or
// its folder carries no write permission bit. Opening a key of a read-only
// hive with any write access fails with ERROR_ACCESS_DENIED; that is how a
// process that may not change machine settings sees HKEY_LOCAL_MACHINE.
//
// Names of keys and values keep the letter case they were created with and
// are found ignoring the case of the ASCII letters. Names and data are bytes
// (the ANSI code page); the file escapes every byte that is not printable
// ASCII, so any byte survives. Sub-keys are enumerated in name order ignoring
// case, values in the order they were created.
//
// Key paths come from callers and may come from outside. A path is elements
// separated by single backslashes; one trailing backslash is ignored. It is
// refused with ERROR_BAD_PATHNAME when it begins with a backslash, holds an
// empty element, an element "." or "..", or a control character (bytes
// below 0x20 and 0x7F); an element longer than 255 bytes or a path deeper
// than 512 keys is refused with ERROR_FILENAME_EXCED_RANGE. Value names may
// hold any byte but NUL, up to 16383 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/files.h"

namespace platform {

struct RegistryKeyObject;
using HKEY = RegistryKeyObject*;
// Error numbers are those of files.h, so one type serves both.
using LSTATUS = std::uint32_t;
using REGSAM = std::uint32_t;

namespace registry_roots {
extern RegistryKeyObject classesRoot;
extern RegistryKeyObject currentUser;
extern RegistryKeyObject localMachine;
}  // namespace registry_roots

// The predefined keys: always open, never closed, with every access right
// the hive allows.
inline constexpr HKEY HKEY_CLASSES_ROOT = &registry_roots::classesRoot;
inline constexpr HKEY HKEY_CURRENT_USER = &registry_roots::currentUser;
inline constexpr HKEY HKEY_LOCAL_MACHINE = &registry_roots::localMachine;

// Error numbers besides those of files.h.
inline constexpr LSTATUS ERROR_BAD_PATHNAME = 161;
inline constexpr LSTATUS ERROR_MORE_DATA = 234;
inline constexpr LSTATUS ERROR_NO_MORE_ITEMS = 259;
inline constexpr LSTATUS ERROR_CANTREAD = 1012;
inline constexpr LSTATUS ERROR_CANTWRITE = 1013;
inline constexpr LSTATUS ERROR_REGISTRY_CORRUPT = 1015;
inline constexpr LSTATUS ERROR_KEY_DELETED = 1018;

// Value types.
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;
inline constexpr std::uint32_t REG_MULTI_SZ = 7;
inline constexpr std::uint32_t REG_QWORD = 11;

// Access rights of a key handle.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM DELETE = 0x00010000;
inline constexpr REGSAM READ_CONTROL = 0x00020000;
inline constexpr REGSAM WRITE_DAC = 0x00040000;
inline constexpr REGSAM WRITE_OWNER = 0x00080000;
inline constexpr REGSAM KEY_READ = 0x00020019;
inline constexpr REGSAM KEY_WRITE = 0x00020006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0x000F003F;

// Options and dispositions of RegCreateKeyEx.
inline constexpr std::uint32_t REG_OPTION_NON_VOLATILE = 0;
inline constexpr std::uint32_t REG_CREATED_NEW_KEY = 1;
inline constexpr std::uint32_t REG_OPENED_EXISTING_KEY = 2;

// FILETIME comes from files.h.

// Every call returns ERROR_SUCCESS (0) or an error number: ERROR_FILE_NOT_FOUND
// for a missing key or value, ERROR_ACCESS_DENIED for a right the handle or
// the hive lacks, ERROR_INVALID_HANDLE for a handle that is not open,
// ERROR_INVALID_PARAMETER for a missing argument, and those above. A null or
// empty value name is the key's unnamed (default) value.

// Opens the sub-key (null or empty: the key itself, as a new handle) with the
// rights asked; *result is null on failure.
LSTATUS RegOpenKeyEx(HKEY key, const char* subKey, std::uint32_t options, REGSAM samDesired, HKEY* result);
// Opens the sub-key, creating it and every missing key above it (which needs
// KEY_CREATE_SUB_KEY on the handle and a writable hive). className, options
// and securityAttributes are accepted and ignored; *disposition (when not
// null) tells whether the key was created.
LSTATUS RegCreateKeyEx(HKEY key, const char* subKey, std::uint32_t reserved, const char* className,
                       std::uint32_t options, REGSAM samDesired, const void* securityAttributes, HKEY* result,
                       std::uint32_t* disposition);
// Closing a predefined key does nothing and succeeds.
LSTATUS RegCloseKey(HKEY key);

// Reads a value (KEY_QUERY_VALUE). *type (when not null) receives its type.
// With data null, *dataSize receives the size; otherwise *dataSize is the
// buffer's size in bytes and receives the size of the value, and a buffer
// too small gives ERROR_MORE_DATA with nothing copied. The data are the
// stored bytes, exactly as written.
LSTATUS RegQueryValueEx(HKEY key, const char* valueName, std::uint32_t* reserved, std::uint32_t* type,
                        std::uint8_t* data, std::uint32_t* dataSize);
// Creates or replaces a value (KEY_SET_VALUE); a replaced value keeps its
// place in the enumeration. data may be null only when dataSize is 0.
LSTATUS RegSetValueEx(HKEY key, const char* valueName, std::uint32_t reserved, std::uint32_t type,
                      const std::uint8_t* data, std::uint32_t dataSize);
LSTATUS RegDeleteValue(HKEY key, const char* valueName);

// Deletes a sub-key that has no sub-keys of its own (ERROR_ACCESS_DENIED when
// it has some). SHDeleteKey deletes the sub-key with everything below it.
// Both need a writable hive, and both refuse a null or empty sub-key
// (ERROR_INVALID_PARAMETER) rather than delete the key the handle is on.
LSTATUS RegDeleteKey(HKEY key, const char* subKey);
LSTATUS SHDeleteKey(HKEY key, const char* subKey);

// The index-th sub-key (KEY_ENUMERATE_SUB_KEYS): its name into name, whose
// capacity *nameSize gives in bytes with room for the NUL; *nameSize receives
// the length without the NUL. ERROR_NO_MORE_ITEMS past the last one,
// ERROR_MORE_DATA when the name does not fit (nothing copied). Keys have no
// class: className gets the empty text, lastWriteTime zero.
LSTATUS RegEnumKeyEx(HKEY key, std::uint32_t index, char* name, std::uint32_t* nameSize, std::uint32_t* reserved,
                     char* className, std::uint32_t* classSize, FILETIME* lastWriteTime);
// The index-th value (KEY_QUERY_VALUE): its name as above, its type and data
// as RegQueryValueEx gives them (each optional).
LSTATUS RegEnumValue(HKEY key, std::uint32_t index, char* name, std::uint32_t* nameSize, std::uint32_t* reserved,
                     std::uint32_t* type, std::uint8_t* data, std::uint32_t* dataSize);

// The native path of the folder that holds the hive files.
std::string RegistryFolder();

namespace testing {
// Uses this folder (native path) for the store instead of the setting, or
// (nothing) goes back to the setting.
void SetRegistryFolder(std::optional<std::string> folder);
}  // namespace testing

}  // namespace platform
