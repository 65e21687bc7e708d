// Pieces of a remote translation service's records that the engine keeps as
// a library: the element look-up that accepts names with or without their
// "t:" prefix, the map from subject fields to technical-dictionary codes,
// sentence position records, and the keyless scrambler that a service may
// apply to translated text. No operation of the engine calls them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/engine/correspondence.h"

namespace zr {

// The two constants of the scrambler, the same on every side that exchanges
// scrambled text: the check value is the sum of the units modulo
// kScrambleModulus (so that it fits one unit), and every unit is offset by
// kScrambleOffset.
inline constexpr std::uint32_t kScrambleModulus = 65521;
inline constexpr std::uint16_t kScrambleOffset = 0x5A3C;

void ScrambleText(std::u16string& text);
void DescrambleText(std::u16string& text);

// GetXmlElement of name, or of name without its "x:" prefix when there is no
// prefixed element.
std::u16string GetPrefixedElement(std::u16string_view text, std::u16string_view name);

// The technical-dictionary code of a subject field for a language pair; the
// subject in lower case when the pair has no entry for it.
std::u16string SubjectFieldCode(std::u16string_view source, std::u16string_view target, std::u16string_view subject);

// One sentence of a service's request and response: where it stands in the
// source, and the lengths of what the service sent back for it.
struct SentenceRecord {
  std::int32_t origStartWS = 0;
  std::int32_t start = 0;
  std::int32_t length = 0;
  std::int32_t origEndWS = 0;
  // The lengths of the response's "TranStartWS", "Translation" and
  // "TranEndWS" texts; translationStart repeats translationStartWS, where
  // the translation begins in the rebuilt output.
  std::int32_t translationStartWS = 0;
  std::int32_t translationStart = 0;
  std::int32_t translationLength = 0;
  std::int32_t translationEndWS = 0;
  // The "Correspondance" document of the sentence.
  CorrespondenceDocument correspondences;
  // The "IntermediateTranslation" text, as it stands.
  std::u16string intermediate;
};

// Reads the sentences of a service's response that has grown since the last
// call: the caller keeps position (from 0), found (false) and encrypted (-1)
// between calls. Returns the text of the sentences read now (leading white
// space, translation, trailing white space; translations descrambled when
// the response says they are scrambled); error receives the last
// sentence's "Errors" text, or the localized message of a server failure.
std::u16string ReadServerResponse(std::u16string_view response, std::int32_t& position, bool& found,
                                  std::u16string* error, bool normalise, std::int32_t& encrypted);

// The four positions from their elements ("OrigStartWS", "Start", "Length",
// "OrigEndWS"); a missing element reads as 0.
void ReadSentencePositions(SentenceRecord& record, std::u16string_view text);
// A "Sentence" element holding the four positions in decimal.
std::u16string WriteSentencePositions(const SentenceRecord& record);

// The positions, then the three lengths, the correspondences and the
// intermediate translation of one sentence of a response. Missing elements
// read as 0 or empty. Returns false for a malformed sentence, whose record
// then holds what could be read: an element opened and never closed, a
// position that is not a decimal number within 32 bits or is negative, or
// a correspondence span with a negative place or a group that the document
// does not hold.
bool ReadSentenceResult(SentenceRecord& record, std::u16string_view text);

}  // namespace zr
