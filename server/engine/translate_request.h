// One block of a translate request: recorded for the post-mortem when the
// registry asks for it, translated by the core on a thread of its own, and
// answered with a small document:
//
//   <Translation>escaped translation</Translation>\n [correspondence document]
//
// A block that fails is answered all the same, with the block as received:
//
//   <Errors>message</Errors>\n<Translation>escaped block</Translation>\n
//
// (the "Errors" element only for failures of the engine's own family), and
// counts towards the request's limit of five failed blocks, after which the
// request stops before its next block.
//
// The operation itself is EngineAdaptor::TranslateInput (engine_adaptor.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/engine/block_translation.h"

namespace zr {

// The failed blocks after which a request stops.
inline constexpr std::int32_t kMaximumFailedBlocks = 5;

// Registry value under HKEY_LOCAL_MACHINE\ServerKeyPath: keep each block in a
// file while it is translated, and keep the file of a block that never
// finished.
inline constexpr char RecordBadSentencesValue[] = "RecordBadSentences";
// The dump's name after source + target + "_"; a kept dump has a number
// between them.
inline constexpr char InputDumpSuffix[] = "srcInput.txt";

// A copy in which a no-break space becomes a blank and a horizontal ellipsis
// three full stops.
std::u16string NormalizeBlock(std::u16string_view block);

// The correspondence document of one block's position tables: every record
// with a group of 0 or more, groups made empty up to the highest. Empty when
// no record has a group.
std::u16string BuildCorrespondence(const std::vector<PositionRecord>& sourcePositions,
                                   const std::vector<PositionRecord>& targetPositions);

// The language pair's part of the dump names (source + target, ANSI); nothing
// when it could lead out of the folder the dump is kept in.
std::optional<std::string> InputDumpStem(std::u16string_view sourceLanguage, std::u16string_view translationLanguage);

namespace testing {
// Forgets the recording setting read from the registry, so that the next
// block reads it again.
void ForgetRecordingSetting();
}  // namespace testing

}  // namespace zr
