/*
 * Builds the engine's string-table and version resources once at run time in static buffers and
 * registers them with the module. Strings are placed by identifier into 16-entry blocks that
 * platform::BuildStringTableBlock turns into bytes; the version resource joins a fixed-info record
 * with name and value strings whose file name follows BuildDirection. The registrations are
 * function-local statics inside the call_once lambda, so they stay registered for the rest of the
 * program and point at buffers that live as long.
 */
#include "server/engine/engine_resources.h"

#include <mutex>
#include <string_view>

#include "platform/resources.h"
#include "server/engine/direction.h"

namespace zr {

namespace {

// The resources live in the module's own storage, as resources compiled
// into it do, so that they are found as that module's.
alignas(4) std::uint8_t stringBlock7[platform::kStringTableBlockMaxBytes];
// Each string block buffer is sized by platform::kStringTableBlockMaxBytes; the size the builder
// reports, not the buffer's full size, is what gets registered.
alignas(4) std::uint8_t stringBlock9[platform::kStringTableBlockMaxBytes];
alignas(4) std::uint8_t versionBlock[2048];

// The name follows the build's direction: EnNlEngine.exe for EnglishToDutch, NlEnEngine.exe for
// any other direction.
std::u16string_view FileName() {
  return BuildDirection() == EngineDirection::EnglishToDutch ? u"EnNlEngine.exe" : u"NlEnEngine.exe";
}

}  // namespace

void RegisterEngineResources() {
  static std::once_flag once;
  // call_once makes repeated or concurrent calls build and register the resources only once.
  std::call_once(once, [] {
    // Strings 100 and 103 lie in block 7 (96 to 111), 130 in block 9 (128 to 143).
    std::u16string_view block7[16] = {};
    // Block 7 holds identifiers 96 to 111, so an entry's index is its identifier less 96: 100 - 96
    // = 4 and 103 - 96 = 7; entries left unset stay empty.
    block7[100 - 96] = u"VAZAVOEngine";
    block7[103 - 96] = u"TranslationEngine Class";
    std::u16string_view block9[16] = {};
    block9[130 - 128] = kEngineReleaseText;
    const std::size_t size7 = platform::BuildStringTableBlock(block7, stringBlock7, sizeof stringBlock7);
    const std::size_t size9 = platform::BuildStringTableBlock(block9, stringBlock9, sizeof stringBlock9);
    static platform::ResourceRegistration strings7(platform::RT_STRING, 7, stringBlock7,
                                                   static_cast<std::uint32_t>(size7));
    static platform::ResourceRegistration strings9(platform::RT_STRING, 9, stringBlock9,
                                                   static_cast<std::uint32_t>(size9));

    platform::VS_FIXEDFILEINFO fixed{};
    fixed.dwSignature = platform::VS_FFI_SIGNATURE;
    fixed.dwStrucVersion = platform::VS_FFI_STRUCVERSION;
    fixed.dwFileVersionMS = fixed.dwProductVersionMS = (3u << 16) | 1u;
    fixed.dwFileVersionLS = fixed.dwProductVersionLS = (0u << 16) | 9u;
    fixed.dwFileFlagsMask = 0x3F;
    fixed.dwFileOS = platform::VOS_NT_WINDOWS32;
    fixed.dwFileType = platform::VFT_APP;
    const platform::VersionString strings[] = {
        {u"FileDescription", FileName()}, {u"FileVersion", kEngineReleaseText},
        {u"InternalName", FileName()},    {u"OriginalFilename", FileName()},
        {u"ProductName", FileName()},     {u"ProductVersion", kEngineReleaseText},
        {u"OLESelfRegister", u""},
    };
    // Language 0x0409 and code page 1200 label the string block; the returned size is the length
    // registered from versionBlock.
    const std::size_t size = platform::BuildVersionResource(fixed, 0x0409, 1200, strings, std::size(strings),
                                                            versionBlock, sizeof versionBlock);
    static platform::ResourceRegistration version(platform::RT_VERSION, kEngineVersionResource, versionBlock,
                                                  static_cast<std::uint32_t>(size));
  });
}

}  // namespace zr
