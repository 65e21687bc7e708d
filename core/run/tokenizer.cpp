#include "core/run/tokenizer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "core/text/unicode_text.h"
#include "core/base/chars.h"
#include "core/run/context.h"
#include "core/run/sentence_bounds.h"
#include "core/run/sentence_writer.h"
#include "core/text/text_io.h"
#include "core/run/translation_run.h"
#include "core/run/word_lookup.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/model/word_table.h"
#include "core/nl_en/english_passages.h"

namespace zr {

namespace {

// Whether characters put back after the last read (a full stop's look-ahead)
// still wait to be taken; an end-of-text put back is no text.
bool HasPutBackText() {
  for (char c : Loop.PushBack.view()) {
    if (static_cast<std::uint8_t>(c) != kEndOfText) return true;
  }
  return false;
}

Str255 LowerToken(const Str255& typed) {
  Str255 lower = typed;
  for (std::size_t i = 1; i <= lower.Length(); ++i) lower[i] = static_cast<char>(LowerForToken(lower.Byte(i)));
  return lower;
}

bool TokenHasFullStop() {
  const std::size_t n = std::min<std::size_t>(Loop.TokenLength - 1, kTokenCapacity);
  for (std::size_t i = 1; i <= n; ++i) {
    if (Loop.TokenText[i] == '.') return true;
  }
  return false;
}

// The characters after which a full stop always ends the token.
bool IsStopBreak(std::uint8_t c) {
  switch (c) {
    case 9:
    case 10:
    case 13:
    case 22:
    case 26:
    case ' ':
    case '!':
    case '"':
    case '\'':
    case '(':
    case ')':
    case ',':
    case '.':
    case ':':
    case ';':
    case '<':
    case '>':
    case '?':
    case '[':
    case ']':
    case '|': return true;
    default: return false;
  }
}

// A full stop was read: looks at the next character and decides whether the
// full stop ends the token or belongs to it (an abbreviation such as
// "e.g", a number "3.5", capitals joined by full stops "U.S.A"). The
// character looked at is read again next.
bool FullStopBelongsToToken() {
  const std::uint8_t look = ReadLoopChar(MarkHolder::Reading, &Loop.MarksAfterStop);
  bool breaks = IsStopBreak(look);
  if (!breaks && IsAsciiUpper(look)) {
    breaks = !Loop.TokenInProgress || (Loop.TokenLength - 1 > 1 && !TokenHasFullStop() && Loop.TokenShape != '2');
  }
  if (!breaks) {
    TMark* marks = Loop.MarksAfterStop;
    Loop.MarksAfterStop = nullptr;
    HoldMarks(marks, MarkHolder::Reading);
  }
  // In front: it may have come from PushBack, whose order must stay.
  PushBackFront(std::string(1, static_cast<char>(look)));
  return !breaks;
}

// A question mark was read: with a letter right after it ("?maintainer",
// "pattern(?name)") it opens a term of a search pattern and belongs to the
// token; a question mark that ends a sentence has a blank, a quote or the
// line end after it. The character looked at is read again next.
bool QuestionMarkBelongsToToken() {
  const std::uint8_t look = ReadLoopChar(MarkHolder::Reading, &Loop.MarksAfterStop);
  const bool belongs = IsAsciiLower(look) || IsAsciiUpper(look);
  if (belongs) {
    TMark* marks = Loop.MarksAfterStop;
    Loop.MarksAfterStop = nullptr;
    HoldMarks(marks, MarkHolder::Reading);
  }
  PushBackFront(std::string(1, static_cast<char>(look)));
  return belongs;
}

// A question mark typed as a key ("press ? to display the help", "op ?
// drukken"): a blank before it, and after it a comma, full stop, colon,
// semicolon or closing bracket, or a blank and then a word in lower case or a
// number. A question that ends a sentence has its mark right after its last
// word, and the next sentence starts with a capital. Called when the
// character after the mark was looked at and put back
// (QuestionMarkBelongsToToken); what is looked at further is put back too,
// and the marks read on the way wait in Loop.MarksAfterStop, where the look
// at the first character left its own.
// A full stop typed as a key ("pressing . while the screen is shown")
// takes the blank before it and a blank and a word in lower case after it
// only: a sentence never ends so.
bool StopIsKey(bool question) {
  if (Loop.TokenInProgress || !Loop.BlankSeen || (WordCount == 0 && Loop.TokenCount == 0) || Loop.PushBack.empty()) {
    return false;
  }
  const std::uint8_t after = Loop.PushBack.Byte(1);
  if (question && (after == ',' || after == '.' || after == ';' || after == ':' || after == ')')) return true;
  if (!(after == ' ' || after == 9 || after == 10 || after == 13)) return false;
  // The character after that blank, read through the marks before it.
  std::uint8_t next = 0;
  if (Loop.PushBack.Length() >= 2) {
    next = Loop.PushBack.Byte(2);
  } else {
    const std::uint8_t blank = TakePushedBack();
    next = ReadLoopChar(MarkHolder::Reading, &Loop.MarksAfterStop);
    PushBackFront(std::string{static_cast<char>(blank), static_cast<char>(next)});
  }
  return IsAsciiLower(next) || (question && next >= '0' && next <= '9');
}

// A break character was read: a blank, tab or line end is noted for what
// follows; any other one is a punctuation mark (or a text end) and takes the
// next number.
void NoteBreakSpacing(std::uint8_t c) {
  // A number that filled its token stops before a character of its own.
  if (!TextIo.WordBreakChars[c]) return;
  if (c == ' ' || c == 9 || c == 10 || c == 13) {
    Loop.BlankSeen = true;
    return;
  }
  Loop.PunctuationSpacing = NumberSourceItem();
  Loop.BlankSeen = false;
}

// Blanks (and the marks among them) after a token are read past.
void SkipBlanks() {
  std::uint8_t c = ReadLoopChar(MarkHolder::SkippingBlanks, nullptr);
  while (c == ' ') c = ReadLoopChar(MarkHolder::SkippingBlanks, nullptr);
  PushBackFront(std::string(1, static_cast<char>(c)));
}

// Spaced capitals: "I B M is" is read as the one token "IBM". The token is
// one capital letter and the break a blank; single letters separated by
// single blanks are collected. With at least three blanks crossed they join
// the token, otherwise everything read is put back unchanged.
void JoinSpacedCapitals(Str255& text, Str255& typed, std::uint8_t& decoration) {
  std::string read;
  std::string letters;
  std::string typedLetters;
  std::size_t keptUpTo = 0;  // characters of read that the joined letters use
  int blanks = 1;
  for (;;) {
    const std::uint8_t c = NextChar();
    read += static_cast<char>(c);
    if (!IsUpperLetter(c) && !IsLowerLetter(c)) break;
    const std::uint8_t d = NextChar();
    read += static_cast<char>(d);
    if (IsUpperLetter(d) || IsLowerLetter(d)) break;  // not a single letter
    letters += static_cast<char>(LowerForToken(c));
    typedLetters += static_cast<char>(c);
    keptUpTo = read.size() - 1;
    if (d != ' ') break;
    ++blanks;
  }
  if (blanks >= 3 && !letters.empty()) {
    if (IsUpperLetter(static_cast<std::uint8_t>(typedLetters[0]))) decoration = kDecorationCaseAllCapitals;
    text.Append(letters);
    typed.Append(typedLetters);
    PushBackFront(read.substr(keptUpTo));
  } else {
    PushBackFront(read);
  }
}

// Whether the token's last quotation mark was typed as an apostrophe: a
// format that reads double quotation marks as apostrophes leaves a mark for
// each, and a quoted word ("“admin”") ends in one of those.
bool EndsInApostrophe(int k, bool leadingQuote) {
  int doubles = 0;
  for (const TMark* m = Loop.TokenMarks[k]; m != nullptr; m = m->Next) {
    if (m->Class() == kMarkClassQuote) ++doubles;
  }
  return doubles < (leadingQuote ? 2 : 1);
}

std::uint8_t DecorationOfShape(char shape) {
  switch (shape) {
    case '1': return 1;
    case '2': return 2;
    case '*': return kDecorationUnchanged;
    default: return 0;
  }
}

// Releases what the loop still holds. With writeLeftovers (the input was
// translated to its end) marks that no word took (the layout after the last
// sentence) are still written.
void ReleaseLoop(bool writeLeftovers) {
  if (writeLeftovers && CurrentRun.Writer != nullptr) {
    WriteOutMarks(Loop.MarksBeforeFirstWord);
    WriteOutMarks(Loop.MarksAfterStop);
    for (TMark*& list : Loop.TokenMarks) WriteOutMarks(list);
    TMark* pending = TakePendingMarks();
    WriteOutMarks(pending);
  }
  ClearSentence();
  FreeReadingChain(CandidateReadings);
  ForgetWholeTexts();
  ResetLoop();
  FreeReserveBlocks();
  LookupDictionary = 1;
  SourceNumber = 0;
}

// The input ended without a flush character (a format whose character sets
// lack it): what is pending becomes the last sentence.
void FlushRemainder() {
  if (Loop.TokenInProgress) FinishToken();
  if (Loop.TokenCount > 0) LookupTokenGroups(true);
  if (WordCount > 0) TranslateSentence();
}

// Characters that end a run looked at for a token kept as typed.
bool EndsRun(std::uint8_t c) {
  if (c < 32 || c == kEscapeLead || c == 133 || c == 160) return true;
  switch (c) {
    case ' ':
    case '"':
    case '\'':
    case '<':
    case '>':
    case '(':
    case ')':
    case '[':
    case ']':
    case '{':
    case '}':
    case '|': return true;
    default: return false;
  }
}

// The longest run looked at for a token kept as typed.
constexpr std::size_t kLongestRun = 200;

// A sign quoted on its own ("add a dot ('.')", "use '*' as a wildcard",
// "a comma ','"): the quote, one to three characters that are neither
// letters, digits, blanks nor quotes, and the same quote closing them. The
// sign is the text's own: a full stop there ends no sentence, a comma
// splits no clause, and a sign the word rules do not know is not lost.
bool IsQuotedSign(std::string_view run, char after) {
  if (run.size() < 2 || run.size() > 4 || !IsQuoteChar(run[0]) || after != run[0]) return false;
  return std::all_of(run.begin() + 1, run.end(), [](char c) {
    const auto b = static_cast<std::uint8_t>(c);
    return b > ' ' && b < 128 && !IsQuoteChar(c) && !IsAsciiUpper(b) && !IsAsciiLower(b) && !(c >= '0' && c <= '9');
  });
}

// A run looked at (punctuation after it left out) that is a path, a URL, an
// e-mail address, an option or a file name becomes one token kept as typed;
// so does a sign quoted on its own, with its quotes (after: the character
// that ended the run). A run that opens with a quote is looked at for the
// sign alone (signOnly): a quoted word keeps its quotes as marks.
void TakeRunIfVerbatim(std::string_view run, char after, bool signOnly) {
  // (The sign is read as a key's name is, a noun: "het teken '-' is".
  // Dutch to English the clause rules hand a quote at a word's end on as a
  // quotation's closing mark: there the sign stays a token of its own.)
  Loop.VerbatimKey = Direction == kEnglishToDutch && IsQuotedSign(run, after);
  if (Loop.VerbatimKey) {
    Loop.VerbatimLeft = static_cast<std::uint16_t>(run.size() + 1);
    return;
  }
  // A quoted command word ("'\partial 4'", "‘\new Staff’") is input typed
  // as it stands: kept with its opening quote, which marks no word of prose.
  if (IsQuoteChar(run[0])) {
    if (const std::size_t command = CommandWordLength(run.substr(1)); command > 0) {
      Loop.VerbatimLeft = static_cast<std::uint16_t>(command + 1);
      Loop.VerbatimCut = command + 1 < run.size();
      return;
    }
  }
  if (signOnly) return;
  // A command word is kept alone: what the run holds after its letters is
  // prose again ("\header-blok", "\book-commando") or punctuation.
  if (const std::size_t command = CommandWordLength(run); command > 0) {
    Loop.VerbatimLeft = static_cast<std::uint16_t>(command);
    Loop.VerbatimCut = command < run.size();
    return;
  }
  std::size_t length = run.size();
  while (length > 1 && std::string_view(".,;:!?").find(run[length - 1]) != std::string_view::npos) --length;
  if (IsVerbatimRun(run.substr(0, length))) Loop.VerbatimLeft = static_cast<std::uint16_t>(length);
}

// Whether a run looked at goes on past formatting: only when what it holds
// so far is no word ("http://" before "{\b www.debian.org}/"); a word right
// before formatting ("see{\b /etc}") stays a word.
bool RunGoesOnPastFormatting(std::string_view run) {
  return std::any_of(run.begin(), run.end(), [](char c) {
    const auto b = static_cast<std::uint8_t>(c);
    return !IsAsciiUpper(b) && !IsAsciiLower(b) && !(c >= '0' && c <= '9') && b < 128;
  });
}

// LookAtRun for a reader that may not be read ahead (TextIo.PeekText): the
// characters put back and the plain text the reader shows are looked at, and
// nothing is read. The run ends where the reader's plain text does (before
// a control word or a group), as the look of the others ends before marks,
// or goes on past character formatting (RunGoesOnPastFormatting): the loop
// then ends the token at the formatting and goes on with the rest of the
// run in a token of its own, joined to it, so each piece keeps its
// formatting.
void PeekAtRun(bool signOnly) {
  std::string run(1, static_cast<char>(Loop.CurrentChar));
  bool ended = false;
  char after = 0;  // the character that ended the run
  for (char c : Loop.PushBack.view()) {
    if (EndsRun(static_cast<std::uint8_t>(c)) || run.size() > kLongestRun) {
      ended = true;
      after = c;
      break;
    }
    run += c;
  }
  if (!ended && run.size() <= kLongestRun) {
    for (char c : TextIo.PeekText(kLongestRun + 1 - run.size())) {
      if (c == kPeekFormatting) {
        if (!RunGoesOnPastFormatting(run)) break;
        continue;
      }
      if (EndsRun(static_cast<std::uint8_t>(c))) {
        after = c;
        break;
      }
      run += c;
    }
  }
  if (run.size() > kLongestRun) return;
  TakeRunIfVerbatim(run, after, signOnly);
}

// A plural ending written in brackets right after a word ("package(s)",
// "DIRECTORY(ies)", "BESTAND(en)", "MAP(pen)", "pakket(ten)") names one or
// more of a thing: the word is read as its plural ("packages", "BESTANDEN"),
// which the dictionary knows, not as the word, a bracket and a word "s" or
// "en" ("FILE (and)"). The ending: "s", "es", "ies" after a "y", "en", "n",
// or a doubled consonant and "en"; an all-capital Dutch word takes it in
// capitals.
// What the word becomes, or empty when the ending is none of those.
std::string PluralInBrackets(std::string_view word, std::string_view ending) {
  if (word.size() < 2 || ending.empty() || ending.size() > 3) return {};
  bool capitals = true;
  for (char c : word) {
    const auto b = static_cast<std::uint8_t>(c);
    if (!IsAsciiUpper(b) && !IsAsciiLower(b)) return {};
    capitals = capitals && IsAsciiUpper(b);
  }
  for (char c : ending) {
    if (!IsAsciiLower(static_cast<std::uint8_t>(c))) return {};
  }
  // An English name in capitals stays as typed, and so does its ending
  // ("move SOURCE(s) to DIRECTORY"); a Dutch one is translated.
  if (capitals && Direction != kDutchToEnglish) return {};
  // A determiner of one thing right before keeps the word singular, as it
  // agrees with it ("het bestand(en)", "each file(s)").
  if (Loop.TokenCount > 0) {
    std::string before(Loop.WholeTokens[Loop.TokenCount].view());
    for (char& c : before) c = static_cast<char>(LowerForToken(static_cast<std::uint8_t>(c)));
    for (const char* one : {"het", "dit", "dat", "een", "elk", "elke", "ieder", "iedere", "a", "an", "each", "every",
                            "this", "that", "one"}) {
      if (before == one) return {};
    }
  }
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(LowerForToken(static_cast<std::uint8_t>(c)));
  // (A URL's scheme: "http(s)://"; a Dutch verb's plural in brackets,
  // "opgegeven werd(en)", follows its subject, which may stay singular.)
  if (lower == "http" || lower == "ftp" ||
      (ending == "en" && (lower == "werd" || lower == "word" || lower == "had" || lower == "kon" || lower == "zou" ||
                          lower == "wilde" || lower == "moest" || lower == "mocht" || lower == "bestond"))) {
    return {};
  }
  std::string stem(word);
  const char last = lower.back();
  const bool doubled = ending.size() == 3 && ending.substr(1) == "en" && ending[0] == last &&
                       std::string_view("aeiou").find(last) == std::string_view::npos;
  if (ending == "ies") {
    if (last != 'y') return {};
    stem.pop_back();
  } else if (!(ending == "s" || ending == "es" || ending == "en" || ending == "n" || doubled)) {
    return {};
  }
  std::string plural = stem;
  for (char c : ending) plural += capitals ? static_cast<char>(c - 'a' + 'A') : c;
  return plural;
}

// One more character read and put back, c; false at a mark, which the
// reader then delivers first.
bool ReadIntoPushBack(std::uint8_t& c) {
  c = TextIo.GetChar();
  if (c == kMarkSignal) {
    TextIo.GetChar = DeliverPendingMarks;
    return false;
  }
  if (c == kEndOfText) Loop.EndReadByLook = true;
  const char back = static_cast<char>(c);
  Loop.PushBack += std::string_view(&back, 1);
  return true;
}

// The run looked at ended at an opening bracket (put back first in
// PushBack): a plural ending in brackets after it is taken in, and the
// word with its plural ending put back in place of the run ("package(s)"
// is read as "packages"). Without word positions only (they note each
// character read); formatting inside ends the look.
std::string_view RunWithPluralEnding(std::string_view run, std::string& joined) {
  if (Loop.PushBack.empty() || Loop.PushBack.Byte(1) != '(') return run;
  if (Loop.PushBack.Length() + run.size() + 12 > Str255::Capacity()) return run;
  std::string ahead;
  const auto ends = [&ahead] {
    if (ahead.empty()) return false;
    const auto c = static_cast<std::uint8_t>(ahead.back());
    return ahead.size() == 5 || c == kEndOfText || EndsRun(c);
  };
  for (std::size_t i = 2; i <= Loop.PushBack.Length() && !ends(); ++i) ahead += static_cast<char>(Loop.PushBack.Byte(i));
  // Characters not yet read come after those put back.
  while (!ends()) {
    std::uint8_t c = 0;
    if (!ReadIntoPushBack(c)) return run;
    ahead += static_cast<char>(c);
  }
  if (ahead.size() < 2 || ahead.back() != ')') return run;
  // The closing bracket ends the word: "tim(es)s" is no plural.
  if (std::uint8_t c = 0; Loop.PushBack.Length() <= ahead.size() + 1 && !ReadIntoPushBack(c)) return run;
  // (A letter of the upper half, "os(s)\xFFoss", would join the run too.)
  const std::uint8_t next = Loop.PushBack.Byte(ahead.size() + 2);
  if (!EndsRun(next) && (next >= 0x80 || std::isalnum(next) != 0)) return run;
  joined = PluralInBrackets(run, std::string_view(ahead.data(), ahead.size() - 1));
  if (joined.empty()) return run;
  // The brackets and the ending give way: the word with its ending is put
  // back in place of the run. Its typed form is kept for the lookup unless
  // a word read before it and not yet looked up is written the same: that
  // word would take the typed form ("oss ... os(s)" would come out "os(s)
  // ... oss").
  bool earlierSame = false;
  for (std::int16_t t = 1; t <= Loop.TokenCount; ++t) {
    if (Loop.WholeTokens[t].view() == joined) earlierSame = true;
  }
  if (!earlierSame) {
    Loop.PluralJoined = Str255(joined);
    Loop.PluralTyped = Str255(std::string(run) + "(" + ahead);
  }
  Loop.PushBack.Delete(1, ahead.size() + 1);
  return joined;
}

// At the start of a token: the characters up to the next blank are looked
// at, and when they are a path, a URL, an e-mail address, an option or a
// file name (IsVerbatimRun, punctuation after it left out) they become one
// token kept as typed. Everything read is put back. The look stops before
// marks: they stay with the reader, which signals them again when the
// characters put back are taken. While word positions are recorded, the
// reader's notes of the characters read are undone and made again as the
// loop takes them (Loop.ReplayNotes).
void LookAtRun(bool signOnly = false) {
  if (TextIo.PeekText != nullptr) {
    PeekAtRun(signOnly);
    return;
  }
  const bool positions = TextIo.OpenVariant == OpenVariantSpan;
  if (!positions && TextIo.OpenVariant != NoWordSpan) return;
  const std::size_t room = Str255::Capacity() - Loop.PushBack.Length();
  if (room < 8) return;
  const std::size_t limit = std::min<std::size_t>(kLongestRun, room - 2);
  const WordBoundaryTracker atStart = TextIo.Tracker;
  // (The loop's state is process-wide, and so is this scratch list.)
  static std::array<WordBoundaryTracker, Str255::Capacity() + 1> notes;
  std::size_t noted = 0;
  // The run in a fixed buffer (it is at most limit characters long): this
  // look is taken at every token.
  char runChars[kLongestRun];
  std::size_t runLength = 0;
  runChars[runLength++] = static_cast<char>(Loop.CurrentChar);
  bool full = false;
  char after = 0;  // the character that ended the run
  for (;;) {
    std::uint8_t c;
    if (!Loop.PushBack.empty()) {
      const bool replayed = Loop.ReplayCount > 0 && Loop.PushBack.Length() <= Loop.ReplayCount;
      c = TakePushedBack();
      if (positions && replayed) notes[noted++] = TextIo.Tracker;
    } else {
      c = TextIo.GetChar();
      if (c == kMarkSignal) {
        TextIo.GetChar = DeliverPendingMarks;
        break;
      }
      if (positions) notes[noted++] = TextIo.Tracker;
      if (c == kEndOfText) Loop.EndReadByLook = true;
    }
    if (EndsRun(c) || runLength == limit) {
      full = !EndsRun(c);
      const char back = static_cast<char>(c);
      after = back;
      PushBackFront(std::string_view(&back, 1));
      break;
    }
    runChars[runLength++] = static_cast<char>(c);
  }
  std::string_view run(runChars, runLength);
  std::string joined;
  if (!positions && !full) run = RunWithPluralEnding(run, joined);
  PushBackFront(run.substr(1));
  if (positions && noted > 0) {
    // What the reader noted after the last character read (the marks that
    // ended the look) is noted with that character.
    notes[noted - 1] = TextIo.Tracker;
    TextIo.Tracker = atStart;
    // The characters read carry their notes in front of the noted ones
    // still waiting in PushBack.
    for (std::size_t i = 0; i < Loop.ReplayCount && noted < notes.size(); ++i) {
      notes[noted++] = Loop.ReplayNotes[Loop.ReplayFirst + i];
    }
    std::copy_n(notes.begin(), noted, Loop.ReplayNotes.begin());
    Loop.ReplayFirst = 0;
    Loop.ReplayCount = static_cast<std::uint16_t>(std::min<std::size_t>(noted, Loop.PushBack.Length()));
  }
  if (full) return;
  TakeRunIfVerbatim(run, after, signOnly);
}

// One character of the main loop; true when the loop must stop (the
// progress hook asked to, or the input is exhausted after a sentence).
bool ProcessNextCharacter() {
  // 1
  Loop.CurrentChar = NextChar();
  bool endsTokenBeforeRun = false;
  // The token in progress ends before this character, as at a blank that
  // the output does not get; the character is read again for the next one.
  auto endTokenBeforeThisChar = [&endsTokenBeforeRun] {
    PushBackFront(std::string(1, static_cast<char>(Loop.CurrentChar)));
    Loop.CurrentChar = ' ';
    endsTokenBeforeRun = true;
  };
  // The text of an element that stands as one word (code, a command, a file
  // name) is one token kept as typed, apart from the word before it.
  if (TextIo.VerbatimAhead > 0 && Loop.VerbatimLeft == 0) {
    if (Loop.TokenInProgress) {
      endTokenBeforeThisChar();
    } else {
      Loop.VerbatimLeft = TextIo.VerbatimAhead;
      Loop.VerbatimCut = false;
      Loop.VerbatimKey = TextIo.VerbatimIsKey;
      TextIo.VerbatimAhead = 0;
      TextIo.VerbatimIsKey = false;
    }
  }
  if (Loop.VerbatimLeft == 0 && !EndsRun(Loop.CurrentChar) && !endsTokenBeforeRun) {
    if (!Loop.TokenInProgress && Loop.VerbatimCut) {
      Loop.VerbatimCut = false;
    } else if (!Loop.TokenInProgress) {
      LookAtRun();
    } else if (Loop.MarksBeforeChar) {
      // Markup inside a word ("op<a href=...>http://...") may start a run
      // kept as typed: the word before the markup ends there, as before a
      // blank that the output does not get.
      LookAtRun();
      if (Loop.VerbatimLeft > 0) {
        Loop.VerbatimLeft = 0;
        endTokenBeforeThisChar();
      }
    }
  }
  // A quote that opens a token may open a sign quoted on its own.
  if (Loop.VerbatimLeft == 0 && !endsTokenBeforeRun && !Loop.TokenInProgress && !Loop.VerbatimCut &&
      IsQuoteChar(static_cast<char>(Loop.CurrentChar))) {
    LookAtRun(true);
  }
  // A key combination marked up key by key ("<b>Control</b>+<b>t</b>", as
  // DocBook writes them) is a word a key: each keeps its element, and the
  // writer joins them at the "+" again.
  if (!endsTokenBeforeRun && Loop.TokenInProgress && Loop.MarksBeforeChar && Loop.VerbatimLeft == 0 &&
      Loop.EscapeDigitsLeft == 0 && !Loop.TypedText.empty() &&
      (Loop.CurrentChar == '+' || Loop.TypedText.Last() == '+')) {
    endTokenBeforeThisChar();
  }
  // A quotation closed right after a quoted word ("type 'edit'”"): a word
  // holds one quotation mark at each end, so the word keeps its own and the
  // closing one is a token of its own, joined to it.
  if (!endsTokenBeforeRun && Loop.TokenInProgress && Loop.VerbatimLeft == 0 && Loop.EscapeDigitsLeft == 0 &&
      Loop.CurrentChar == '\'' && Loop.TypedText.Length() >= 3 && IsQuoteChar(Loop.TypedText.First()) &&
      Loop.TypedText.Last() == '\'' && !IsQuoteChar(Loop.TypedText[Loop.TypedText.Length() - 1])) {
    endTokenBeforeThisChar();
  }
  // Past a command word the run goes on as prose: the word ends there, and
  // the next token is not looked at as a run ("-blok" is no option).
  if (Loop.VerbatimCut && Loop.VerbatimLeft == 0 && Loop.TokenInProgress && !endsTokenBeforeRun) {
    if (TextIo.WordBreakChars[Loop.CurrentChar]) {
      Loop.VerbatimCut = false;
    } else {
      endTokenBeforeThisChar();
    }
  }
  if (Loop.VerbatimLeft > 0 && Loop.TokenInProgress && Loop.MarksBeforeChar) {
    // Formatting inside a run kept as typed: the rest of the run is a token
    // of its own, joined to this one, and the formatting stays between them.
    endTokenBeforeThisChar();
  }
  if (Loop.VerbatimLeft > 0 && !endsTokenBeforeRun) {
    // Word positions: the run is one word from its first character (which
    // may be a separator, as in "/usr") to its last.
    if (!Loop.TokenInProgress) TextIo.Tracker.WordStart = TextIo.Tracker.Last;
    --Loop.VerbatimLeft;
    AppendTokenChar(Loop.CurrentChar);
    Loop.VerbatimEnd = TextIo.Tracker.Last + 1;
    Loop.TokenVerbatim[NextTokenPosition()] = true;
    Loop.TokenKey[NextTokenPosition()] = Loop.VerbatimKey;
    return false;
  }
  // 2
  bool stopBelongs = false;
  if (Loop.CurrentChar == '.') stopBelongs = FullStopBelongsToToken();
  // The marks read after a question mark or full stop typed as a key go
  // with it.
  TMark* keyMarks = nullptr;
  if (Loop.CurrentChar == '?') stopBelongs = QuestionMarkBelongsToToken();
  if (Loop.CurrentChar == '?' || Loop.CurrentChar == '.') {
    if (!stopBelongs && StopIsKey(Loop.CurrentChar == '?')) {
      stopBelongs = true;
      keyMarks = Loop.MarksAfterStop;
      Loop.MarksAfterStop = nullptr;
    }
  }
  // 3
  if (Loop.CurrentChar == kEndOfText) Loop.EndOfInput = true;
  // 4
  if (!TextIo.WordBreakChars[Loop.CurrentChar] || stopBelongs) {
    if (TokenIsFull(Loop.CurrentChar)) {
      // The token holds all the characters it can: the rest of the word
      // goes on in a token of its own, joined to this one (no blank seen).
      // Formatting read inside the word goes after all of it, as it does
      // after a word that fits.
      FinishToken();
      TMark* inside = nullptr;
      std::swap(inside, Loop.TokenMarks[Loop.TokenCount]);
      if (Loop.TokenCount == kMaxTokens) LookupTokenGroups();
      AppendTokenChar(Loop.CurrentChar);
      AppendMark(Loop.TokenMarks[NextTokenPosition()], inside);
      return false;
    }
    AppendTokenChar(Loop.CurrentChar);
    HoldMarks(keyMarks, MarkHolder::Reading);
    return false;
  }
  // 5
  FinishToken();
  NoteBreakSpacing(Loop.CurrentChar);
  if (endsTokenBeforeRun) Loop.BlankSeen = false;
  if (Loop.CurrentChar == ' ' && Loop.PushBack.empty()) SkipBlanks();
  // 6
  bool ownWord = false;
  if (Loop.TokenCount > 0) {
    ownWord = MakeVerbatimReading();
    if (!ownWord) ownWord = MakeSpecialTokenReading();
    if (!ownWord) ownWord = MakeNumberWord();
    if (!ownWord && (Loop.CurrentChar == '.' || Loop.CurrentChar == ')')) {
      ownWord = AbbreviationTest();
      if (ownWord) {
        // The word took in its full stop or bracket, and what follows is
        // spaced from that.
        SourceSpacing& spacing = Loop.TokenSpacing[Loop.TokenCount];
        spacing.Through = Loop.PunctuationSpacing.Sequence;
        if (Loop.ReadingsMade && CandidateReadings != nullptr) KeepSourceSpacing(CandidateReadings, spacing);
      }
    }
  }
  // 7: the tokens before a word of its own are looked up first
  if (ownWord && Loop.TokenCount > 1) {
    TReading* own = CandidateReadings;
    CandidateReadings = nullptr;
    const bool made = Loop.ReadingsMade;
    Loop.ReadingsMade = false;
    --Loop.TokenCount;
    Loop.TokenHeldBack = true;
    try {
      LookupTokenGroups();
    } catch (...) {
      Loop.TokenHeldBack = false;
      FreeReadingChain(own);
      throw;
    }
    Loop.TokenHeldBack = false;
    // The held-back token has moved to the front as the tokens before it
    // were consumed.
    Loop.TokenCount = 1;
    FreeReadingChain(CandidateReadings);
    CandidateReadings = own;
    Loop.ReadingsMade = made;
  }
  // 8
  if (Loop.TokenCount == kMaxTokens || TextIo.FlushChars[Loop.CurrentChar] || ownWord) LookupTokenGroups();
  // 9
  if (TextIo.SentenceEndChars[Loop.CurrentChar] && WordCount >= 1) {
    TranslateSentence();
    WriteOutMarks(Loop.MarksAfterStop);
    for (int i = Loop.TokenCount + 1; i <= kMaxTokens; ++i) WriteOutMarks(Loop.TokenMarks[i]);
    if (Context.ProgressHook != nullptr && Context.ProgressHook()) return true;
    // Characters put back after the last read (a full stop's look-ahead)
    // are still input: the loop ends only when they are taken too.
    if (!HasPutBackText() && TextIo.AtEndOfInput()) return true;
  }
  return false;
}

// Whether a quotation opened before token k of the sentence is still open:
// a quote mark after a word there closes it rather than marking a possessive.
bool QuotationOpenBefore(int k) {
  bool open = false;
  auto note = [&open](int d) {
    if (d < 0 || d >= kDecorationUnchanged) return;
    const int quote = d / 3;
    if (quote == 1 || quote == 3) open = quote == 1;
    if (quote == 2) open = false;
  };
  for (std::int16_t w = 1; w <= WordCount; ++w) note(Sentence[w].Decoration);
  for (int i = 1; i < k; ++i) note(WordAnalysis.TokenDecoration[i]);
  return open;
}

// "boys'", "James'": in English an apostrophe after a final "s", outside a
// quotation, is the possessive of the word (the lookup reads it so), not a
// closing quotation mark.
bool IsPossessiveApostrophe(const Str255& text, bool leadingQuote, int k) {
  const std::size_t n = text.Length();
  return Direction == kEnglishToDutch && !leadingQuote && n >= 3 && text[n] == '\'' && text[n - 1] == 's' &&
         IsAsciiLower(static_cast<std::uint8_t>(text[n - 2])) && !QuotationOpenBefore(k);
}

// The group's token at j, or for j = 0 the sentence's last word (the end
// of the group before, a break character); empty before that.
std::string GroupWordAt(int j) {
  if (j >= 1) return std::string(Loop.PendingTokens[j].view());
  if (j == 0 && WordCount >= 1 && Sentence[WordCount].FirstReading != nullptr) {
    return std::string(Sentence[WordCount].FirstReading->Form.view());
  }
  return {};
}

}  // namespace

void FinishToken() {
  // 1
  if (!Loop.TokenInProgress) {
    TextIo.CloseVariant();
    return;
  }
  // Number continuation: "1,000.50", "12:30", "50%".
  while ((Loop.CurrentChar == '.' || Loop.CurrentChar == ',' || Loop.CurrentChar == ':') && ContinueNumber()) {
  }
  // 2
  Loop.TokenInProgress = false;
  const int k = Loop.TokenCount + 1;
  std::uint8_t decoration = DecorationOfShape(Loop.TokenShape);
  // The whole token: as typed, and in lower case (the first 80 characters
  // of it are TokenText).
  Str255 typed = Loop.TypedText;
  Str255 text = LowerToken(typed);
  bool typedValid = true;
  // 3: quote marks around the token are recorded in the decoration (a sign
  // quoted on its own, the one token kept as typed that opens with a quote,
  // keeps them: its bare sign would read as the sentence's punctuation)
  if (text.Length() >= 2 && !(Loop.TokenVerbatim[k] && IsQuoteChar(text.First()))) {
    const bool leadingQuote = IsQuoteChar(text.First());
    if (leadingQuote) {
      text.Delete(1, 1);
      typed.Delete(1, 1);
      decoration = static_cast<std::uint8_t>(decoration + 3);
    }
    if (!text.empty() && IsQuoteChar(text.Last())) {
      if (Direction == kEnglishToDutch && text.EndsWith("in'") && EndsInApostrophe(k, leadingQuote)) {
        // "goin'" is "going"
        text[text.Length()] = 'g';
        typed[typed.Length()] = 'g';
      } else if (IsPossessiveApostrophe(text, leadingQuote, k)) {
        // kept: the lookup reads the possessive
      } else {
        text.Delete(text.Length(), 1);
        typed.Delete(typed.Length(), 1);
        decoration = static_cast<std::uint8_t>(decoration + 6);
        if (!text.empty() && text.Last() == '\'') {
          text.Delete(text.Length(), 1);
          typed.Delete(typed.Length(), 1);
        }
      }
    }
  }
  // 4
  if (const std::size_t blank = text.Pos(" "); blank != 0) {
    text.SetLength(blank - 1);
    typed.SetLength(blank - 1);
  }
  // Contractions and clitics rewrite the token (not one kept as typed).
  if (Loop.TokenVerbatim[k]) {
  } else if (Direction == kEnglishToDutch) {
    // A token longer than a word's text is no contraction ("...x'd"): split,
    // it would be written from its first 80 characters only.
    if (text.Length() <= kTokenCapacity && ApplyContraction(text)) typedValid = false;
    // The word before "make", and the two words before "set".
    if (k > 1 && text == "sure") ApplyMakeSureTo(text, Loop.PendingTokens[k - 1].view(), GroupWordAt(k - 2));
    if (text == "set" || text == "setting" || text == "Setting") {
      ApplySetUp(text, GroupWordAt(k - 1), k > 2 ? GroupWordAt(k - 2) : std::string());
    }
  } else {
    if (ApplyDutchClitic(text, decoration)) typedValid = false;
  }
  // 5
  if (text.Length() == 1 && decoration == 1 && Loop.CurrentChar == ' ' && !Loop.TokenVerbatim[k]) {
    Loop.TokenCount = static_cast<std::int16_t>(k);  // marks read meanwhile go with this token
    JoinSpacedCapitals(text, typed, decoration);
    Loop.TokenCount = static_cast<std::int16_t>(k - 1);
  }
  // 6
  Loop.TokenCount = static_cast<std::int16_t>(k);
  Loop.PendingTokens[k] = text;
  // A mixed-case token counts as Capitalised; its quote marks stay. One kept
  // as typed ("myConfig.txt") is written as typed: no capital is added.
  if (decoration >= kDecorationUnchanged) {
    const int quotes = decoration - kDecorationUnchanged;
    decoration = static_cast<std::uint8_t>((Loop.TokenVerbatim[k] ? 0 : 1) + quotes);
  }
  // Whatever case its first letters suggest, a token kept as typed is written
  // as typed ("APT::Install-Recommends" is no word in capitals).
  if (Loop.TokenVerbatim[k]) decoration = static_cast<std::uint8_t>(decoration - decoration % 3);
  if (text.Length() == 1 && decoration % 3 == kDecorationCaseCapitalised) {
    const bool besideAllCapitals =
        k > 1 ? WordAnalysis.TokenDecoration[k - 1] % 3 == kDecorationCaseAllCapitals
              : WordCount >= 1 && Sentence[WordCount].Decoration % 3 == kDecorationCaseAllCapitals;
    if (besideAllCapitals) ++decoration;
  } else if (decoration % 3 == kDecorationCaseAllCapitals && k > 1 && Loop.PendingTokens[k - 1].Length() == 1 &&
             WordAnalysis.TokenDecoration[k - 1] % 3 == kDecorationCaseCapitalised) {
    ++WordAnalysis.TokenDecoration[k - 1];
  }
  WordAnalysis.TokenDecoration[k] = decoration;
  Loop.WholeTokens[k] = typedValid && LowerToken(typed) == text ? typed : Str255();
  Loop.TokenSpacing[k] = Loop.SpacingInProgress;
  WordAnalysis.FormsReady[k] = 0;
  // 7
  if (Loop.TokenVerbatim[k]) TextIo.Tracker.WordEnd = Loop.VerbatimEnd;
  TextIo.CloseVariant();
}

void RunSentenceLoop() {
  ReleaseLoop(false);
  SentenceWriter.PreviousSentenceEnd.Clear();
  ForgetWrittenSpacing();
  ForgetEnglishPassage();
  AllocateReserveBlocks();
  bool stopped = false;
  try {
    while (!stopped && (HasPutBackText() || !TextIo.AtEndOfInput())) {
      Loop.EndOfInput = false;
      do {
        if (ProcessNextCharacter()) {
          stopped = true;
          break;
        }
      } while (!Loop.EndOfInput);
    }
    if (!stopped) FlushRemainder();
  } catch (...) {
    ReleaseLoop(false);
    throw;
  }
  ReleaseLoop(!stopped);
}

}  // namespace zr
