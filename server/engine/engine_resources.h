// The resources of the engine executables: the string table (100
// "VAZAVOEngine", 103 "TranslationEngine Class", 130 the release text) and
// the version resource (file and product version 3.1.0.9, the release text
// as FileVersion and ProductVersion, the executable's file name as its
// description, internal, original and product name, and an empty
// OLESelfRegister, for language 0x0409 and code page 1200). The server's
// code does not read them; they are there for whoever inspects the
// executable.
#pragma once

#include <cstdint>

namespace zr {

inline constexpr std::uint16_t kEngineVersionResource = 1;
inline constexpr char16_t kEngineReleaseText[] = u"3.1r9 (06/28/2011)";

// Registers both with the module that holds this code, once.
void RegisterEngineResources();

}  // namespace zr
