// The word-correspondence document and the alternatives request document.
//
// A translation asked for with word correspondences carries, beside its
// text, a document that links spans of the source text to spans of the
// translation: spans of the same group correspond. The host later sends such
// a result back, completed with the source text and the group of one chosen
// word, to ask for the alternatives of that word.
//
// Both documents are flat runs of elements, each followed by a line feed:
//
//   <Correspondance>            (sic: the wire name is spelt with an "a")
//   <Shared><E>..</E>\n...</Shared>\n
//   <Source><W>start length group 0</W>\n...</Source>\n
//   <Trans><W>...</W>\n...</Trans>\n
//   </Correspondance>\n
//
// Reading never fails: what is missing reads as empty or 0. The readers do
// not check that group numbers name a group or that spans lie inside their
// texts; whoever uses them must.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

struct WordSpan {
  // In UTF-16 code units from the start of its text.
  std::int32_t start = 0;
  std::int32_t length = 0;
  // The CorrespondenceGroup the span belongs to, from 0.
  std::int32_t group = 0;
  // Written as 0 and carried, never interpreted.
  std::int32_t reserved = 0;

  friend bool operator==(const WordSpan&, const WordSpan&) = default;
};

// The engine makes every group with both texts empty and only carries them.
struct CorrespondenceGroup {
  std::u16string D;
  std::u16string P;

  friend bool operator==(const CorrespondenceGroup&, const CorrespondenceGroup&) = default;
};

struct CorrespondenceDocument {
  std::vector<CorrespondenceGroup> groups;
  std::vector<WordSpan> sourceSpans;
  std::vector<WordSpan> targetSpans;

  friend bool operator==(const CorrespondenceDocument&, const CorrespondenceDocument&) = default;
};

struct AlternativesRequest {
  // From "t:sourceText", unescaped.
  std::u16string sourceText;
  // From "Translation", unescaped.
  std::u16string translation;
  // From "Shared", "Source" and "Trans".
  CorrespondenceDocument correspondences;
  // From "index": the group of the chosen word.
  std::int32_t index = 0;
  // From "IntermediateTranslation", as it stands (not unescaped).
  std::u16string intermediate;
};

// The element names of the two documents.
namespace correspondence_names {
inline constexpr std::u16string_view Correspondance = u"Correspondance";
inline constexpr std::u16string_view Shared = u"Shared";
inline constexpr std::u16string_view Source = u"Source";
inline constexpr std::u16string_view Trans = u"Trans";
inline constexpr std::u16string_view Group = u"E";
inline constexpr std::u16string_view Word = u"W";
inline constexpr std::u16string_view D = u"D";
inline constexpr std::u16string_view P = u"P";
inline constexpr std::u16string_view AlternativesInfo = u"AlternativesInfo";
inline constexpr std::u16string_view SourceText = u"t:sourceText";
inline constexpr std::u16string_view Translation = u"Translation";
inline constexpr std::u16string_view Index = u"index";
inline constexpr std::u16string_view IntermediateTranslation = u"IntermediateTranslation";
}  // namespace correspondence_names

// The document; empty when there is no group, even when spans exist.
std::u16string WriteCorrespondence(const CorrespondenceDocument& document);
// The three lists from the first "Shared", "Source" and "Trans" elements
// anywhere in the text, so the document may stand alone or inside a larger
// one.
CorrespondenceDocument ReadCorrespondence(std::u16string_view text);
// The content of one "E" element: a "D" element when D is not empty, then a
// "P" element when P is not empty; both as they stand.
std::u16string WriteCorrespondenceGroup(const CorrespondenceGroup& group);
// The four numbers in decimal with one blank between them.
std::u16string WriteWordSpan(const WordSpan& span);
// A span from a "W" element's text: as many of the four numbers as a
// decimal scan reads, in order (leading white space and a sign allowed,
// values beyond 32 bits clamped); the scan stops at the first that cannot be
// read, and the rest stay 0.
WordSpan ReadWordSpan(std::u16string_view text);

// Reads the elements of the table above wherever they stand; the first
// occurrence of each counts.
AlternativesRequest ReadAlternativesRequest(std::u16string_view text);
// An "AlternativesInfo" element around the request's elements; the texts are
// written as they stand, so the caller passes them escaped.
std::u16string WriteAlternativesRequest(const AlternativesRequest& request);

}  // namespace zr
