#include "core/run/loop_state.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "core/base/chars.h"
#include "core/dictionary/context_state.h"
#include "core/model/word_table.h"
#include "core/text/run_state.h"
#include "core/text/text_io.h"
#include "core/text/unicode_text.h"

namespace zr {

LoopState Loop;

namespace {

// Marks the loop still holds from before a text end without words (layout
// after the last sentence); the RTF reader writes them before its own layout.
TMark* TakeLeftoverMarksOfLoop() {
  TMark* marks = nullptr;
  if (WordCount == 0 && Loop.TokenCount == 0 && !Loop.TokenInProgress) std::swap(marks, Loop.MarksBeforeFirstWord);
  return marks;
}

[[maybe_unused]] const bool kLeftoversInstalled = (TakeLoopLeftoverMarks = TakeLeftoverMarksOfLoop, true);

}  // namespace

// The position of the token in progress in the token arrays. A group is
// looked up as soon as it holds 8 tokens, so a token in progress always has
// a position; the bound only keeps a damaged state from writing outside.
int NextTokenPosition() { return Loop.TokenCount < kMaxTokens ? Loop.TokenCount + 1 : kMaxTokens; }

bool IsQuoteChar(char c) { return c == '\'' || c == '"'; }

std::uint8_t LowerForToken(std::uint8_t c) { return Direction == kDutchToEnglish ? LoCaseChar(c) : LoCaseAscii(c); }

void HoldMarks(TMark* marks, MarkHolder holder) {
  if (marks == nullptr) return;
  const bool noPendingToken = Loop.TokenCount == 0;
  if (noPendingToken && !Loop.TokenInProgress && WordCount == 0) {
    AppendMark(Loop.MarksBeforeFirstWord, marks);
  } else if (Loop.TokenInProgress && holder == MarkHolder::Reading) {
    AppendMark(Loop.TokenMarks[NextTokenPosition()], marks);
  } else if (noPendingToken && WordCount >= 1) {
    AppendMark(Sentence[WordCount].Marks[holder == MarkHolder::Reading ? 8 : 1], marks);
  } else if (!noPendingToken) {
    AppendMark(Loop.TokenMarks[Loop.TokenCount], marks);
  } else {
    AppendMark(Loop.MarksBeforeFirstWord, marks);
  }
}

std::uint8_t ReadLoopChar(MarkHolder holder, TMark** target) {
  if (!Loop.PushBack.empty()) {
    Loop.MarksBeforeChar = false;
    return TakePushedBack();
  }
  std::uint8_t c = TextIo.GetChar();
  Loop.MarksBeforeChar = c == kMarkSignal;
  while (c == kMarkSignal) {
    TMark* marks = TakePendingMarks();
    if (target != nullptr) {
      AppendMark(*target, marks);
    } else {
      HoldMarks(marks, holder);
    }
    c = TextIo.GetChar();
  }
  return c;
}

std::uint8_t NextChar() { return ReadLoopChar(MarkHolder::Reading, nullptr); }

void PushBackFront(std::string_view chars) {
  // In place (the look at each token's run puts its characters back): what
  // no longer fits at the end is cut, as an insertion into the string cuts it.
  Str255& back = Loop.PushBack;
  const std::size_t n = std::min(chars.size(), Str255::Capacity());
  const std::size_t kept = std::min(back.Length(), Str255::Capacity() - n);
  if (n == 0) return;
  std::memmove(back.data() + n, back.data(), kept);
  std::memcpy(back.data(), chars.data(), n);
  back.SetLength(n + kept);
}

namespace {

// The blanks before the last numbers given, by number modulo its size: a
// sentence is written while the tokens after it are read, so a word's next
// number is still here.
struct NotedBlank {
  std::uint32_t Sequence = 0;
  bool Blank = false;
};
std::array<NotedBlank, 1024> NotedBlanks;

}  // namespace

SourceSpacing NumberSourceItem() {
  const SourceSpacing spacing{++Loop.LastSequence, Loop.BlankSeen};
  NotedBlanks[spacing.Sequence % NotedBlanks.size()] = {spacing.Sequence, spacing.BlankBefore};
  return spacing;
}

int BlankBeforeSequence(std::uint32_t sequence) {
  const NotedBlank& noted = NotedBlanks[sequence % NotedBlanks.size()];
  if (sequence == 0 || noted.Sequence != sequence) return -1;
  return noted.Blank ? 1 : 0;
}

std::uint8_t TakePushedBack() {
  // Characters that did not fit in front of the noted ones cut them off.
  Loop.ReplayCount = static_cast<std::uint16_t>(std::min<std::size_t>(Loop.ReplayCount, Loop.PushBack.Length()));
  if (Loop.ReplayCount > 0 && Loop.PushBack.Length() == Loop.ReplayCount) {
    TextIo.Tracker = Loop.ReplayNotes[Loop.ReplayFirst];
    ++Loop.ReplayFirst;
    --Loop.ReplayCount;
  }
  const std::uint8_t c = Loop.PushBack.Byte(1);
  Loop.PushBack.Delete(1, 1);
  if (Loop.PushBack.empty()) Loop.EndReadByLook = false;
  return c;
}

bool TokenIsFull(std::uint8_t c) {
  if (!Loop.TokenInProgress || Loop.EscapeDigitsLeft > 0) return false;
  const std::size_t needed = c == kEscapeLead ? 5 : 1;
  return Loop.TypedText.Length() + needed > Str255::Capacity();
}

void AppendTokenChar(std::uint8_t c) {
  // 1
  if (!Loop.TokenInProgress) {
    Loop.TokenInProgress = true;
    Loop.TokenLength = 1;
    // Filled with blanks in place (no text built for it at each token).
    std::memset(Loop.TokenText.data(), ' ', Loop.TokenText.Capacity());
    Loop.TokenText.SetLength(Loop.TokenText.Capacity());
    Loop.CharUpper = true;
    Loop.FirstLetters = true;
    Loop.TokenShape = '0';
    Loop.EscapeDigitsLeft = 0;
    Loop.TypedText.Clear();
    Loop.TokenVerbatim[NextTokenPosition()] = false;
    Loop.TokenKey[NextTokenPosition()] = false;
    Loop.SpacingInProgress = NumberSourceItem();
    if (Loop.NextTokenRewritten) Loop.SpacingInProgress = SourceSpacing{};
    Loop.NextTokenRewritten = false;
    Loop.BlankSeen = false;
    if (Loop.PushBack.empty() || Loop.PushBack.Byte(Loop.PushBack.Length()) != kEndOfText || Loop.EndReadByLook) {
      TextIo.OpenVariant(Loop.TokenMarks[NextTokenPosition()]);
    }
  }
  if (Loop.EscapeDigitsLeft > 0 || c == kEscapeLead) {
    Loop.EscapeDigitsLeft = c == kEscapeLead ? 4 : Loop.EscapeDigitsLeft - 1;
    if (Loop.TypedText.Length() < Str255::Capacity()) Loop.TypedText += static_cast<char>(c);
    if (Loop.TokenLength > kTokenCapacity) return;
    Loop.TokenText[Loop.TokenLength] = static_cast<char>(LowerForToken(c));
    ++Loop.TokenLength;
    return;
  }
  // 2
  if (c != '.') Loop.CharUpper = Direction == kDutchToEnglish ? IsUpperLetter(c) : IsAsciiUpper(c);
  const int pos = Loop.TokenLength;
  const bool quote = pos > 1 && IsQuoteChar(Loop.TokenText[1]);
  // 3
  if (Loop.CharUpper && Loop.FirstLetters) {
    if (pos == 1 || (pos == 2 && quote)) {
      Loop.TokenShape = '1';
    } else if ((pos == 2 && !quote) || (pos == 3 && quote)) {
      Loop.TokenShape = '2';
      Loop.FirstLetters = false;
    }
  }
  // 4
  const char shape = Loop.TokenShape;
  if (Loop.CharUpper && shape != '*' && pos >= 2) {
    const bool lowerSoFar = shape == '0' || shape == '1';
    const bool mixed =
        quote ? (pos >= 4 && lowerSoFar) || (pos >= 3 && shape == '0') : (pos >= 3 && lowerSoFar) || shape == '0';
    if (mixed) Loop.TokenShape = '*';
  }
  // The token as typed goes on beyond the fixed 80 characters.
  if (Loop.TypedText.Length() < Str255::Capacity()) Loop.TypedText += static_cast<char>(c);
  // 5
  if (pos > kTokenCapacity) return;
  Loop.TokenText[pos] = static_cast<char>(LowerForToken(c));
  if (c == '-') {
    // The part after a hyphen starts a new shape.
    Loop.CharUpper = true;
    Loop.FirstLetters = false;
  }
  ++Loop.TokenLength;
}

void ResetLoop() {
  FreeMarks(Loop.MarksBeforeFirstWord);
  FreeMarks(Loop.MarksAfterStop);
  for (TMark*& list : Loop.TokenMarks) FreeMarks(list);
  Loop = LoopState{};
  NotedBlanks.fill({});
  for (auto& ready : WordAnalysis.FormsReady) ready = 0;
  for (auto& decoration : WordAnalysis.TokenDecoration) decoration = 0;
}

}  // namespace zr
