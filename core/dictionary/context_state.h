// The settings of the open translation context: direction, dictionary
// names, output options, progress callback and the last failing status. They
// sit with the dictionary layer because the dictionaries are opened from them
// and every layer above reads them (the direction above all); opening and
// closing the context is the run's (core/run/context.h).
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/api/zeroruv.h"
#include "core/base/checked_array.h"
#include "core/base/short_string.h"

namespace zr {

using ProgressHookProc = bool (*)();

struct ContextState {
  std::uint8_t ContextOpen = 0;
  std::uint8_t Direction = 0;  // 0 English-to-Dutch, 1 Dutch-to-English
  // The dictionary base names in the caller's order; the list ends at the
  // first empty entry.
  CheckedArray<Str255, 1, 8> ContextNames;
  std::uint8_t Alternatives = 0;
  std::uint8_t DiscardOutput = 0;
  std::uint32_t OptionBits = 0;
  ZrProgressCallback ProgressCallback = nullptr;
  std::uint8_t SelectedDictionary = 0;
  // The user dictionary to open at each translate call; nothing sets it, so
  // none is ever opened.
  std::uint8_t UserDictionaryNumber = 0;
  // Status of the last failing step; a success leaves it as it was.
  std::uint32_t StatusCode = 0;
  // Asked after every sentence whether to stop.
  ProgressHookProc ProgressHook = nullptr;
  // How many sentences named music lately ("octave", "clef", "melody", a
  // command of a music typesetter; Dutch "octaaf", "notenbalk", ...), and
  // how many sentences since the last of them (MusicText below). They live
  // with the context, which a caller opens for one document: a document
  // handed over in blocks stays a text about music from one block to the
  // next, as its reader sees it. Zero when a context is opened.
  int MusicSentences = 0;
  int SentencesWithoutMusic = 0;
};

extern ContextState Context;

// Counts one sentence of the text and tells whether it is about music: a
// sentence that names music is, and so is every sentence from the third
// that named music on, as long as music was named lately: within the last
// kMusicSentencesApart sentences, or ten for each sentence that named it
// (a music manual names it in most paragraphs, and its pages on installing
// the program or on its licence do not end its being about music). A long
// document that names music in a passage or two (a media player's
// chapter, a list of programs) is no text about music before or after
// them. Called once for each sentence.
inline constexpr int kMusicSentencesApart = 30;
inline bool MusicText(bool namesMusic) {
  if (namesMusic) {
    ++Context.MusicSentences;
    Context.SentencesWithoutMusic = 0;
    return true;
  }
  if (++Context.SentencesWithoutMusic > std::max(kMusicSentencesApart, 10 * std::min(Context.MusicSentences, 100000))) {
    Context.MusicSentences = 0;
  }
  return Context.MusicSentences >= 2;
}

inline std::uint8_t& Direction = Context.Direction;

constexpr std::uint8_t kEnglishToDutch = 0;
constexpr std::uint8_t kDutchToEnglish = 1;

// The full status code of a low-word status (0x1005 -> 0x80041005).
constexpr std::uint32_t FullStatus(std::uint32_t low) { return ZR_STATUS_FACILITY | low; }

}  // namespace zr
