#include "core/run/word_lookup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <new>
#include <string>

#include "core/base/chars.h"
#include "core/run/context.h"
#include "core/dictionary/dictionary_set.h"
#include "core/run/sentence_bounds.h"
#include "core/run/sentence_pipeline.h"
#include "core/run/sentence_writer.h"
#include "core/run/stage_entry_points.h"
#include "core/text/text_io.h"
#include "core/run/loop_state.h"
#include "core/run/menu_paths.h"
#include "core/dictionary/user_dictionary.h"
#include "core/model/dutch_words.h"
#include "core/model/english_morphology.h"
#include "core/model/grammar_access.h"
#include "core/model/part_text.h"
#include "core/model/word_edits.h"

namespace zr {

// (A word looked up at a flush knows the rest of its sentence part is all
// among the tokens ahead.)
std::uint8_t FlushChar = 0;

namespace {

constexpr std::size_t kReserveBlockSize = 939;

// The memory reserve: two single blocks and an array of three.
struct ReserveState {
  std::unique_ptr<std::uint8_t[]> First;
  std::unique_ptr<std::uint8_t[]> Second;
  std::array<std::unique_ptr<std::uint8_t[]>, 3> Others;
};

ReserveState Reserve;

std::unique_ptr<std::uint8_t[]> NewReserveBlock() {
  return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[kReserveBlockSize]);
}

// The state of one LookupTokenGroup that AnalyzeTokenGroup and the
// decoration read.
struct LookupFrame {
  // "-" or "/" while the later pieces of a split token are stored: it goes
  // in front of their text; a blank otherwise.
  char Prefix = ' ';
  // The number of tokens the chain in CandidateReadings was made for; a
  // retry in further dictionaries analyses the same tokens.
  std::int16_t AnalysedCount = 0;
};

LookupFrame Frame;

bool Found() { return CandidateReadings != nullptr && CandidateReadings->Source != 0; }

// A section's number: groups of one to three digits joined by full stops,
// two groups at least ("2.1", "3.4.3") or one closed by a full stop
// ("17.2.1.", "4.").
bool IsSectionNumber(std::string_view s) {
  int groups = 0;
  std::size_t run = 0;
  for (const char c : s) {
    if (c >= '0' && c <= '9') {
      if (run == 0) ++groups;
      if (++run > 3) return false;
    } else if (c == '.' && run > 0) {
      run = 0;
    } else {
      return false;
    }
  }
  return groups >= 2 || (groups == 1 && s.size() >= 2 && s.back() == '.');
}

std::uint8_t OpenDictionaryCount() { return Dictionaries != nullptr ? Dictionaries->Count : 0; }

int TokenDecorationAt(int i) { return i >= 1 && i <= kMaxTokens ? WordAnalysis.TokenDecoration[i] : 0; }

void AnalyseTokens(std::int16_t count) {
  Frame.AnalysedCount = count;
  SourceNumber = 0;
  RunWordAnalyser(count);
}

bool IsNameMarked(const TReading& r) {
  return r.Mark == "\xA3" || r.Mark == "l" || r.NounMark == "n" || r.NounMark == "l";
}

template <std::size_t N>
void RaiseLetterAfterHyphen(ShortString<N>& text) {
  const std::size_t dash = text.Pos("-");
  if (dash != 0 && dash < text.Length()) text[dash + 1] = static_cast<char>(UpCaseChar(text.Byte(dash + 1)));
}

// Decorates the whole text of a reading (a number longer than a part) like
// its part 1, so that it stays what part 1 begins with.
void DecorateWholeText(const TReading& r, int code) {
  const Str255* whole = KeptWholeTextOf(&r);
  if (whole == nullptr) return;
  Str255 text = *whole;
  DecorateText(Direction, code, text, r.Mark);
  if (Frame.Prefix != ' ') text.Insert(std::string(1, Frame.Prefix), 1);
  KeepWholeText(&r, text);
}

// Retries the group in the dictionaries after LookupDictionary while no
// reading says "D" (this dictionary decides). True when a retry ran.
bool RetryFurtherDictionaries() {
  bool retried = false;
  while (LookupDictionary < OpenDictionaryCount() && !(CandidateReadings->Role == "D")) {
    ++LookupDictionary;
    retried = true;
    if (LookupDictionary == 1) FreeReadingChain(CandidateReadings);
    SourceNumber = 0;
    RunWordAnalyser(Frame.AnalysedCount);
    if (!Found()) ExpressionText = Loop.PendingTokens[1];
  }
  return retried;
}

// The reading of a word no dictionary knows: written as typed.
void MakeUnknownWordReading(int d) {
  TReading& r = *CandidateReadings;
  AllocateParts(r, 1);
  Str255 text = ExpressionText;
  const Str255& whole = Loop.WholeTokens[1];
  const bool asTyped = !whole.empty() && ExpressionText == Loop.PendingTokens[1].view();
  if (asTyped) {
    // The token as typed, whole: its capitals need no decoration, its quote
    // marks do.
    text = whole;
    DecorateTextByDirection(Direction == kDutchToEnglish, d - d % 3, text);
  } else {
    DecorateTextByDirection(Direction == kDutchToEnglish, d, text);
  }
  if (Frame.Prefix != ' ') text.Insert(std::string(1, Frame.Prefix), 1);
  r.Mark = " ";
  r.Form = text;
  TTranslationPart& part = r.Parts[1];
  part.Text = text;
  // A key combination keeps its keys' names, but the one key Dutch names
  // otherwise takes its Dutch name ("Control+Space": "Control+Spatie").
  if (Direction == kEnglishToDutch && text.Length() > 6 && text.EndsWith("+Space")) {
    Str255 dutch = text.Copy(1, text.Length() - 5);
    dutch += "Spatie";
    part.Text = dutch;
  }
  std::int32_t value = 0;
  if (TextToInteger(text, value)) {
    part.OriginalGrammarCode = "a";
    part.GrammarCode = "a";
    part.OriginalClassCode = '\x02';
    part.ClassCode = '\x02';
  } else if (Direction == kEnglishToDutch && Frame.Prefix == ' ' && d % 3 == 0 && Loop.PendingTokens[1].Pos("-") > 1 &&
             Loop.PendingTokens[1].Pos("/") == 0) {
    // A name kept whole ("safe-upgrade", "mail-transport-agent") is a noun,
    // the object of "Run" or "than" like any name.
    part.OriginalGrammarCode = "n";
    part.GrammarCode = "n";
    part.OriginalClassCode = "1";
    part.ClassCode = "1";
  } else if (Direction == kEnglishToDutch && IsAcronymPlural(whole.view())) {
    // "NICs", "GPUs", "URLs": the plural of an abbreviation no dictionary
    // knows is a plural noun wherever it stands (the subject of "are", the
    // antecedent of "die").
    part.OriginalGrammarCode = "n";
    part.GrammarCode = "n";
    part.OriginalClassCode = "2";
    part.ClassCode = "2";
  } else if (WordCount >= 1 && Loop.PendingTokens[1].Pos("-") == 0) {
    const TTranslationPart& previous = PartAt(WordCount, 1);
    const bool afterArticleOrNoun =
        previous.GrammarCode == "t" || (previous.GrammarCode == "n" && DecorationAt(WordCount) % 3 == 0);
    // Dutch writes no unknown word in capitals for stress: inside a
    // sentence of ordinary case it names a program, a protocol or a firm
    // ("zal APT de proxy gebruiken", "de server van de ISP"), the subject
    // or object its place gives it.
    const std::string_view typed = Loop.PendingTokens[1].view();
    const bool plainCapitals =
        typed.size() >= 2 && std::all_of(typed.begin(), typed.end(), [](char ch) {
          return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '\'';
        });
    const bool dutchName = Direction != kEnglishToDutch && d == kDecorationCaseAllCapitals && plainCapitals &&
                           DecorationAt(WordCount) % 3 != kDecorationCaseAllCapitals;
    if (d % 3 == kDecorationCaseCapitalised || (d == kDecorationCaseAllCapitals && (afterArticleOrNoun || dutchName))) {
      // An unknown name inside the sentence is taken as a noun; after a
      // number other than 1 as a plural one.
      part.OriginalGrammarCode = "n";
      part.GrammarCode = "n";
      part.OriginalClassCode = "1";
      part.ClassCode = previous.GrammarCode == "01" && !(previous.Text == "1") ? "2" : "1";
    }
  }
  part.EntryCode1.Clear();
  part.EntryCode2.Clear();
  part.SemanticNumber = 0;
  part.TensePairCount = 0;
  for (TTensePair& pair : part.TensePairs) pair.SetBlank();
  r.PartsUsed = 1;
  r.PartsFound = 1;
  r.PartsAllocated = 1;
  if (!(r.Role == "s")) r.Role.Clear();
  if (text.Length() > kPartTextCapacity) KeepWholeText(&r, text);
  // Written as typed, the word may be spaced as the source spaced it. The
  // pieces of a compound split at a hyphen or slash share their token's
  // number, so the pieces keep the writer's own spacing between them.
  if (asTyped) KeepSourceSpacing(&r, Loop.TokenSpacing[1]);
  // The unknown word is offered to the user dictionary when the call opened
  // one: the character 4 in front of the word as it was looked up, so that
  // the entry holds the word and not its capitals, quotes or split character.
  if (UserDictionary.Open != 0) {
    std::string offered(1, '\x04');
    offered += ExpressionText.view();
    AddUserWord(UserDictionary, offered);
  }
}

bool IsDutchMonthOrDay(std::string_view form) {
  static constexpr std::array<std::string_view, 19> kNames{"januari",   "februari", "maart",    "april",     "mei",
                                                           "juni",      "juli",     "augustus", "september", "oktober",
                                                           "november",  "december", "maandag",  "dinsdag",   "woensdag",
                                                           "donderdag", "vrijdag",  "zaterdag", "zondag"};
  // The names are 3 to 9 letters long.
  if (form.size() < 3 || form.size() > 9) return false;
  return std::find(kNames.begin(), kNames.end(), form) != kNames.end();
}

// An instruction opened by a verb of a button or a key that names a label
// as its object ("Click Save.", "Click Add Commands."): a label whose
// first word is a verb would be read as a second verb of the clause
// ("Klik Sparen", "Klik Voegen Opdrachten toe"), so its capitals are the
// label's, not a heading's, and it keeps them all, as it does before more
// words ("Click Save to store it": "Klik op Save om ..."). A label of
// nouns is translated as a heading's words are ("Click Attributes.":
// "Klik op Kenmerken"). A menu path ("Click File - Open") is read by the
// menu paths' rules.
bool OpensLabelInstruction() {
  if (Direction != kEnglishToDutch || WordCount < 1) return false;
  const std::string_view verb = FormAt(1).view();
  if (!(verb == "click" || verb == "press" || verb == "tap" || verb == "double-click" || verb == "hit")) return false;
  for (long w = 2; w <= WordCount; ++w) {
    if (FormAt(w) == "-" || IsMenuArrow(FormAt(w).view()) || MenuArrowBefore(w, 1)) return false;
  }
  for (int k = 1; k <= Loop.TokenCount; ++k) {
    const std::string_view token = Loop.PendingTokens[k].view();
    if (token == "-" || IsMenuArrow(token)) return false;
  }
  // The label's first word decides: its own readings, or how it was read.
  if (WordCount >= 2) return ReadingAt(2).Source != 1;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (r->Parts[1].GrammarCode == "v") return true;
  }
  return false;
}

// English headings and menu labels write every word with a capital
// ("Resolving Dependencies Interactively", "Toggle Rejected") but the small
// function words ("Obsolete and Locally Created Packages"): while every
// word of the label so far is a capitalised word read from the dictionary
// or such a small word, and no other word in lower case follows among the
// tokens looked ahead, the next capitalised word is a word of the label,
// not a name. A label is the sentence so far or, inside a sentence, the
// words after a bracket or a dash ("(Obsolete and Locally Created
// Packages)") or inside quotation marks (the section "Managing
// Automatically Installed Packages": its words are looked up, so none is
// an unknown name); ahead, a label inside a sentence ends at the next such
// mark, and a sentence's label admits no word in lower case ("Install
// Windows and Office" keeps its names). A sentence opened by an article
// may be the name of an organisation ("The Free Software Foundation") and
// is left alone, and so is one whose first word is a name no dictionary
// knows ("Debian Free Software Guidelines").
bool IsTitleCaseLabel() {
  if (WordCount < 1 || OpensLabelInstruction()) return false;
  auto isLetter = [](char c) {
    return IsAsciiLower(static_cast<std::uint8_t>(c)) || IsAsciiUpper(static_cast<std::uint8_t>(c));
  };
  long start = 1;
  bool insideSentence = false;
  bool quoted = false;
  for (long w = WordCount; w >= 1; --w) {
    const std::string_view form = FormAt(w).view();
    const int decoration = DecorationAt(w) % 3;
    if ((decoration == kDecorationCaseCapitalised && ReadingAt(w).Source == 1) ||
        (decoration == 0 && IsTitleCaseSmallWord(form))) {
      // A quoted label opens at its quotation mark (see the section
      // "Managing Automatically Installed Packages") and ends at the
      // closing one.
      if (DecorationAt(w) / 3 == 1) {
        start = w;
        insideSentence = true;
        quoted = true;
        break;
      }
      continue;
    }
    if (!form.empty() && !isLetter(form[0]) && w < WordCount) {
      start = w + 1;
      insideSentence = true;
      break;
    }
    return false;
  }
  // The label's first word is capitalised, and a sentence's label does not
  // open with an article.
  if (DecorationAt(start) % 3 != kDecorationCaseCapitalised) return false;
  if (!insideSentence && (FormAt(1) == "the" || FormAt(1) == "a" || FormAt(1) == "an")) return false;
  for (int k = 2; k <= Loop.TokenCount; ++k) {
    const std::string_view token = Loop.PendingTokens[k].view();
    if (token.empty()) continue;
    if (insideSentence && !isLetter(token[0])) break;
    if (TokenDecorationAt(k) % 3 == 0 && token[0] >= 'a' && token[0] <= 'z' &&
        !(insideSentence && IsTitleCaseSmallWord(token))) {
      return false;
    }
    if (quoted && TokenDecorationAt(k) / 3 >= 2) break;
  }
  return true;
}

// The word being looked up is a label of a menu path ("Actions â†’ Mark
// Upgradable", "Ongedaan maken â†’ Ongedaan maken"): a menu's name right
// before an arrow, or a word of the item after one (no punctuation
// between). Its capital marks a label, not a name: it is read with its
// readings (core/run/menu_paths.h reads them as a label).
bool IsInMenuPath() {
  const int covered = std::max<int>(CandidateReadings->Source, 1);
  for (int k = covered + 1; k <= std::min(covered + 2, static_cast<int>(Loop.TokenCount)); ++k) {
    if (IsMenuArrow(Loop.PendingTokens[k].view())) return true;
  }
  // A menu's name before a dash typed apart, right after a word that opens
  // a path ("Choose View - ...", "onder Extra - Opties"): the dash, a word
  // of its own, waits while the words before it are looked up.
  if (Direction == kEnglishToDutch && Loop.TokenHeldBack && covered == Loop.TokenCount &&
      Loop.PendingTokens[covered + 1] == "-" && WordCount >= 1 && OpensDashMenuPath(FormAt(WordCount).view())) {
    return true;
  }
  // The word looked up stands one past the sentence so far.
  return MenuArrowBefore(WordCount + 1, 5);
}

// The small words a heading in title case writes in lower case ("Configuring
// the System for Another Language", "Het Netwerk Configureren voor een
// Server").
bool IsHeadingSmallWord(std::string_view form) {
  static constexpr std::array<std::string_view, 6> kEnglish{"from", "at", "as", "into", "via", "vs"};
  static constexpr std::array<std::string_view, 21> kDutch{"de",  "het", "een",  "en",  "of",   "voor", "van",
                                                           "met", "in",  "op",   "aan", "naar", "bij",  "te",
                                                           "uit", "om",  "door", "tot", "als",  "over", "vanaf"};
  if (Direction == kEnglishToDutch) {
    return IsTitleCaseSmallWord(form) || std::find(kEnglish.begin(), kEnglish.end(), form) != kEnglish.end();
  }
  return std::find(kDutch.begin(), kDutch.end(), form) != kDutch.end();
}

// Products the documentation names with a word of the dictionary ("Windows
// Machines", "Apache"): in a heading they stay names.
bool IsProductNameWord(std::string_view form) {
  static constexpr std::array<std::string_view, 14> kNames{"windows", "office",  "apache", "squid",   "samba",
                                                           "postfix", "firefox", "writer", "impress", "calc",
                                                           "python",  "java",    "ruby",   "perl"};
  return std::find(kNames.begin(), kNames.end(), form) != kNames.end();
}

// A token ahead or a word so far that a heading in title case may hold: a
// word with a capital or in capitals, a small word, a number, a name typed
// in lower case with its dots, dashes or digits ("sources.list",
// "build-simple-cdd"), or the marks between a heading's parts.
bool FitsTitleCaseHeading(std::string_view form, int caseDecoration, bool lowered) {
  if (form.empty()) return true;
  const auto c = static_cast<std::uint8_t>(form[0]);
  if (!IsAsciiLower(c) && !IsAsciiUpper(c)) {
    return (c >= '0' && c <= '9') || form == ":" || form == "," || form == "(" || form == ")" || form == "-" ||
           form == "/" || form == "&";
  }
  if (lowered || caseDecoration == kDecorationCaseCapitalised || caseDecoration == kDecorationCaseAllCapitals) {
    return true;
  }
  if (IsHeadingSmallWord(form)) return true;
  return form.find_first_of(".-_0123456789") != std::string_view::npos;
}

// A heading of its own in title case ("Configuring the System for Another
// Language", "Het Netwerk Configureren"): every word so far and every token
// ahead fits such a heading (FitsTitleCaseHeading), the first word with a
// capital, and the heading ends with its line or a question mark (the
// tokens ahead are the rest of it). Such a capital marks the heading, not a name: the word is read
// and written in lower case, and the translation gets the capitals of a
// sentence. A line opened by a name no dictionary knows ("Debian Free
// Software Guidelines") is a name itself and left alone; so are the words
// after a single capital ("The X Window System"), products named by a
// dictionary word ("Integration with Windows Machines") and words the
// dictionary writes with a capital (names, days, languages).
bool IsTitleCaseHeadingWord(int decoration) {
  if (decoration != kDecorationCaseCapitalised || WordCount < 1 || Loop.ReadingsMade || !Found()) return false;
  if (OpensLabelInstruction()) return false;
  const bool lineEnd = FlushChar == kEndOfText || FlushChar == '?' || FlushChar == 10 || FlushChar == 13;
  const bool labelEnd = FlushChar == ':' || FlushChar == ',';
  if (!lineEnd && !labelEnd) return false;
  const std::string_view typed = Loop.PendingTokens[1].view();
  if (typed.size() < 2 || IsProductNameWord(typed) || IsReferenceWord(typed) || IsCaptionWord(typed)) return false;
  if (IsInMenuPath()) return false;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (IsNameMarked(*r) || r->Mark == "t" || IsDutchMonthOrDay(r->Form.view()) || IsDutchWeekday(r->Form)) {
      return false;
    }
  }
  // The words so far. A name opening the line (after the heading's number)
  // names what the line is.
  int capitals = 0;
  bool opened = false;
  for (long w = 1; w <= WordCount; ++w) {
    const std::string_view form = FormAt(w).view();
    const int caseDecoration = DecorationAt(w) % 3;
    const bool lowered = Sentence[w].TitleCaseLowered;
    if (!FitsTitleCaseHeading(form, caseDecoration, lowered)) return false;
    const bool letter = !form.empty() && (IsAsciiLower(static_cast<std::uint8_t>(form[0])) ||
                                          IsAsciiUpper(static_cast<std::uint8_t>(form[0])));
    if (!letter) continue;
    if (!opened) {
      if (caseDecoration == 0 || (caseDecoration == kDecorationCaseCapitalised && ReadingAt(w).Source == 0)) {
        return false;
      }
      opened = true;
    } else if (lowered || caseDecoration != 0) {
      ++capitals;
    }
  }
  if (!opened) return false;
  // After a single capital kept as a name the words are the name's own
  // ("The X Window System").
  for (long w = WordCount; w >= 1 && ReadingAt(w).Source == 0 && DecorationAt(w) % 3 != 0; --w) {
    if (FormAt(w).Length() == 1) return false;
  }
  for (int k = 2; k <= Loop.TokenCount; ++k) {
    const int caseDecoration = TokenDecorationAt(k) % 3;
    if (!FitsTitleCaseHeading(Loop.PendingTokens[k].view(), caseDecoration, false)) return false;
    if (caseDecoration != 0) ++capitals;
  }
  // A colon or comma may end an instruction's first part ("Install Windows,
  // then ...") or a sentence's opening phrase with a name in it ("Same as
  // Build-Depends, but ..."): a label there shows title case in two more
  // capitals.
  return lineEnd || capitals >= 2;
}

bool IsClassedNoun(const TTranslationPart& part);

// An interface's label of two nouns typed in title case after "the" inside
// a sentence ("the Brush Editor", "the Undo History", "the Color Area of
// the Toolbox", "the option Preview Size") names the thing as one Dutch
// compound, which the Dutch help writes: "de penseeleditor", "de
// undogeschiedenis", "het kleurgebied", "de optie voorbeeldgrootte". Both
// words are read lowered (a title-case label's words), so that the
// compound rules join them. Only a run of exactly two capitalised words
// counts: a longer one is a name ("the Free Software Foundation"), and so
// is a run whose first word no dictionary knows as a noun ("the Debian
// Project", "the White House") or a product named by a word ("the Windows
// Registry").
bool IsTitleCaseLabelWord(int decoration) {
  if (Direction != kEnglishToDutch || decoration != kDecorationCaseCapitalised || WordCount < 1 ||
      Frame.Prefix != ' ' || Loop.ReadingsMade || CandidateReadings->Source != 1) {
    return false;
  }
  const std::string_view typed = Loop.PendingTokens[1].view();
  auto isWord = [](std::string_view s) {
    if (s.size() < 3) return false;
    for (const char c : s) {
      if (!IsAsciiLower(static_cast<std::uint8_t>(c))) return false;
    }
    return true;
  };
  if (!isWord(typed) || IsProductNameWord(typed) || IsReferenceWord(typed) || IsCaptionWord(typed)) return false;
  bool noun = false;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (IsNameMarked(*r) || r->Mark == "t" || r->Mark == "n" || r->NounMark == "n" || r->Mark == "l" ||
        r->NounMark == "l") {
      return false;
    }
    const TTranslationPart& p = r->Parts[1];
    const std::string_view text = p.Text.view();
    noun = noun || (r->PartsAllocated == 1 && IsClassedNoun(p) && !text.empty() &&
                    IsAsciiLower(static_cast<std::uint8_t>(text[0])));
  }
  if (!noun) return false;
  const std::string_view next = Loop.TokenCount >= 2 ? Loop.PendingTokens[2].view() : std::string_view();
  const int nextCase = Loop.TokenCount >= 2 ? TokenDecorationAt(2) : 0;
  // A label follows "the" or the element's noun after it ("the option
  // Preview Size", "the submenu Preview Size").
  auto opensLabel = [](long w) {
    static constexpr std::array<std::string_view, 9> kElements{"option", "submenu", "menu", "dialog", "button",
                                                               "tab",    "command", "tool", "field"};
    return w >= 1 &&
           (FormAt(w) == "the" || (w >= 2 && FormAt(w - 1) == "the" &&
                                   std::find(kElements.begin(), kElements.end(), FormAt(w).view()) != kElements.end()));
  };
  // The run's second word: its first was read lowered right after them.
  if (WordCount >= 2 && Sentence[WordCount].TitleCaseLowered && opensLabel(WordCount - 1) &&
      DecorationAt(WordCount) == 0) {
    return nextCase % 3 == 0;
  }
  // The run's first word, before one more capitalised word the dictionary
  // may know and no third.
  if (!opensLabel(WordCount) || nextCase != kDecorationCaseCapitalised || IsProductNameWord(next)) return false;
  std::string lowerNext(next);
  LowerLatin1(lowerNext.data(), lowerNext.size());
  // (A participle or a verb of a tool's name ends no label of two nouns:
  // "Sample Merged", "Rectangle Select".)
  if (!isWord(lowerNext) || IsProductNameWord(lowerNext) || lowerNext.ends_with("ed") || lowerNext.ends_with("ing") ||
      lowerNext == "select" || lowerNext == "merge") {
    return false;
  }
  // A plural first word joins no compound ("the Paths Menu" stays a name).
  if (typed.ends_with("s") && !typed.ends_with("ss")) return false;
  // A plural before the noun of its element stays apart from it ("the
  // Data Folders page", "the Active Filters window"): no compound of both.
  // Before that noun the label's compound must leave room for it: a
  // compound longer than a Dutch compound's limit stays apart, with the
  // article of its last word ("the Gradient Editor dialog").
  if (Loop.TokenCount >= 3) {
    const std::string_view third = Loop.PendingTokens[3].view();
    if (!third.empty() && IsAsciiLower(static_cast<std::uint8_t>(third[0])) &&
        (lowerNext.ends_with("s") || typed.size() + lowerNext.size() > 12)) {
      return false;
    }
  }
  return Loop.TokenCount < 3 || TokenDecorationAt(3) % 3 == 0;
}

// English documentation writes the names of a package's fields and of
// their values with a capital inside a sentence ("a package whose
// Priority is ...", "the package names that it Provides"). Where the
// clause leaves no room for a name, such a word is the ordinary word the
// dictionary holds, written small as Dutch writes it: a verb right after a
// subject pronoun ("it Provides"), or a noun alone in its group after
// "whose" or a possessive, with a small auxiliary or copula after it
// ("whose Priority is"). A word the dictionary marks as a name, a time
// word, or one whose next or previous word has a capital (a heading in
// title case, "How It Works"; the sentence's first word aside) is left to
// the other rules.
bool IsCapitalisedCommonWord(int decoration) {
  if (Direction != kEnglishToDutch || decoration != kDecorationCaseCapitalised || WordCount < 1 ||
      Frame.Prefix != ' ' || Loop.ReadingsMade || CandidateReadings->Source != 1 ||
      Loop.PendingTokens[1].Length() < 3 || TokenDecorationAt(2) % 3 != 0 ||
      (WordCount >= 2 && DecorationAt(WordCount) % 3 != 0)) {
    return false;
  }
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (IsNameMarked(*r) || r->Mark == "t" || r->Mark == "n" || r->NounMark == "n") return false;
  }
  auto oneOf = [](std::string_view s, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), s) != words.end();
  };
  const std::string_view before = ReadingAt(WordCount).Form.view();
  const std::string_view next = Loop.TokenCount >= 2 ? Loop.PendingTokens[2].view() : std::string_view();
  // So is one between a relative "that" or "which" and an object pronoun
  // ("the packages that Provide it").
  const bool relative = oneOf(before, {"that", "which"}) && oneOf(next, {"it", "them"});
  if (relative || oneOf(before, {"it", "he", "she", "they", "we"})) {
    for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
      if (r->PartsAllocated >= 1 && r->Parts[1].GrammarCode == "v") return true;
    }
    return false;
  }
  // A noun the dictionary holds, written with a capital after "the" and
  // closing its phrase, is the one thing of its kind that English writes
  // with a capital ("from the Internet if necessary", "on the Web."): Dutch
  // writes it small ("van het internet"). A capitalised word before another
  // noun is a label or a name ("the Package menu") and stays so, and so do
  // the words of a heading in title case ("Configuring the Network").
  if (before == "the" && WordCount >= 2 && DecorationAt(WordCount - 1) % 3 == 0 &&
      oneOf(next, {"",    ".",    ",",    ";",  ":",  ")",  "!",  "?",   "if",      "and", "or", "to",
                   "for", "from", "with", "in", "on", "at", "by", "via", "through", "as",  "is", "was"})) {
    for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
      if (r->PartsAllocated != 1 || r->Parts[1].GrammarCode != "n") return false;
    }
    return true;
  }
  if (!oneOf(before, {"whose", "its", "their", "his", "our", "your", "my"})) return false;
  if (!oneOf(next, {"is", "are", "was", "were", "has", "have", "had", "will", "can", "may", "must", "should",
                    "would", "could"})) {
    return false;
  }
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (r->PartsAllocated != 1 || r->Parts[1].GrammarCode != "n") return false;
  }
  return true;
}

// A word typed with a capital inside a sentence ("Windows and Office")
// is a name, kept as typed, unless the dictionary holds it as a word
// written with a capital: a name, a place, a nationality, a day or month.
// After a colon, a quotation mark, a bracket or a dash a capital may start
// a sentence of its own, and "I", "U", "Uw" are pronouns.
bool IsUnlistedName(int decoration) {
  // (The loop's own words, an abbreviation such as "Jan.", are no names.)
  if (decoration != kDecorationCaseCapitalised || WordCount < 1 || Frame.Prefix != ' ' || Loop.ReadingsMade) {
    return false;
  }
  // A single English capital other than "I" names a thing, as in "package
  // A depends on package B": no article "a".
  const bool letterName =
      Direction == kEnglishToDutch && Loop.PendingTokens[1].Length() == 1 && !(Loop.PendingTokens[1] == "i");
  if (CandidateReadings->Source != 1 || (Loop.PendingTokens[1].Length() < 3 && !letterName) ||
      Loop.PendingTokens[1] == "uw" || IsReferenceWord(Loop.PendingTokens[1].view()) ||
      IsCaptionWord(Loop.PendingTokens[1].view())) {
    return false;
  }
  const TReading& previous = ReadingAt(WordCount);
  const std::string_view before = previous.Form.view();
  if (before.empty() || before == ":" || before == "'" || before == "\"" || before == "(" || before == "-" ||
      before == "." || before == "!" || before == "?" || before == ";") {
    return false;
  }
  if (IsInMenuPath()) return false;
  // A heading's first word after its number ("2.3 Installing aptitude").
  if (before[0] >= '0' && before[0] <= '9') {
    const std::string_view opening = WordCount >= 2 ? ReadingAt(WordCount - 1).Form.view() : std::string_view();
    if (WordCount == 1 || opening == "(" || opening == "'" || opening == "\"") return false;
  }
  // Dutch writes the names of menus, options and buttons with a capital
  // ("het menu Acties", "Oplosser â†’ Volgende oplossing"): a word the
  // dictionary holds as an ordinary noun, adjective, adverb or function word
  // (its English in lower case: "Anna" gives "Ann", a name) is translated,
  // keeping its capital, unless a capitalised word stands next to it (the
  // sentence's first aside) or a particle of a person's name comes before
  // it: "Den Haag", "Jan de Boer", "Van Dam" stay names, and so does a
  // name's own particle ("met Van Dam"). A word read first as a verb stays
  // as typed: the key "Enter" (not "enteren"), a command's label
  // ("Installeren"), which the clause rules would take for a verb of the
  // sentence. Right after "menu" the word is the menu's label, whatever its
  // word class ("het menu Zoeken", "het menu Ongedaan maken"): it is
  // translated too, and so is a command's, a button's, a tool's or an
  // option's name that is an infinitive after the noun of its kind ("de
  // opdracht KopiÃ«ren", "de knop Openen", "het gereedschap Verplaatsen"),
  // which the menu paths' pass fixes as a name.
  if (Direction == kDutchToEnglish) {
    const TTranslationPart& first = CandidateReadings->Parts[1];
    const std::string_view english = first.Text.view();
    const std::string_view typed = Loop.PendingTokens[1].view();
    const bool nameParticle = typed == "de" || typed == "van" || typed == "der" || typed == "den" || typed == "ter" ||
                              typed == "ten" || typed == "von";
    // (So is a label chosen or clicked: "Kies Bewerken", "Selecteer
    // Invoegen", "Klik op Toepassen".)
    const std::string_view twoBefore = WordCount >= 2 ? ReadingAt(WordCount - 1).Form.view() : std::string_view();
    const bool chosen =
        before == "kies" || before == "selecteer" || (before == "op" && (twoBefore == "klik" || twoBefore == "druk"));
    const bool kindName = (before == "opdracht" || before == "knop" || before == "gereedschap" || before == "optie" ||
                           before == "tabblad" || before == "filter" || chosen) &&
                          typed.size() > 3 && (typed.ends_with("en") || typed.ends_with("aan"));
    const bool menuLabel = before == "menu" || kindName;
    const bool ordinaryWord = !first.GrammarCode.Empty() && (first.GrammarCode != "v" || menuLabel) && !nameParticle &&
                              !english.empty() && english[0] >= 'a' && english[0] <= 'z';
    const bool afterCapitalised = (WordCount >= 2 && DecorationAt(WordCount) % 3 == kDecorationCaseCapitalised) ||
                                  TokenDecorationAt(2) % 3 == kDecorationCaseCapitalised;
    // "de" is a name's particle after a capitalised word ("Jan de Groot");
    // otherwise, before an adjective the dictionary holds and a word in
    // small letters, it is the article, and the capital marks the name of a
    // release or a title: "de Stabiele distributie" is "the Stable
    // distribution".
    const bool capitalBeforeParticle = WordCount >= 2 && DecorationAt(WordCount - 1) % 3 == kDecorationCaseCapitalised;
    const bool articleBeforeAdjective = before == "de" && first.GrammarCode == "a" && !capitalBeforeParticle;
    const bool afterNameParticle = (before == "de" && !articleBeforeAdjective) || before == "van" || before == "der" ||
                                   before == "den" || before == "ter" || before == "ten" || before == "von";
    if (ordinaryWord && !afterCapitalised && !afterNameParticle) return false;
  }
  if (Direction == kEnglishToDutch && !IsProductNameWord(Loop.PendingTokens[1].view()) && IsTitleCaseLabel()) {
    return false;
  }
  // An English function word (article, preposition, conjunction, "that",
  // "to"; not a single letter: "package A") names nothing: its capital starts a sentence the
  // splitter did not see, after a footnote's mark ("[a] That is, ...") or
  // a heading's number, or a word of a label.
  if (Direction == kEnglishToDutch && !letterName) {
    for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
      // Its first and last parts both: "home" (naar huis) is no function word.
      const ShortString<2>& first = r->Parts[1].GrammarCode;
      const ShortString<2>& last = r->Parts[std::max<int>(r->PartsUsed, 1)].GrammarCode;
      auto function = [](const ShortString<2>& code) {
        return code == "t" || code == "p" || code == "c" || code == "2" || code == "6" || code == "1";
      };
      if (function(first) && function(last)) return false;
    }
  }
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (IsNameMarked(*r) || r->Mark == "t" || IsDutchMonthOrDay(r->Form.view()) || IsDutchWeekday(r->Form) ||
        IsEnglishWeekday(r->Parts[1].Text.view())) {
      return false;
    }
  }
  return true;
}

// One letter quoted alone is a key to press, a value or a letter of a list
// ("Press 'a'", "wanneer TYPE 'b', 'c' of 'u' is"), never the article or
// the pronoun the same letter spells: it stays as typed.
bool IsQuotedLetter(int decoration) {
  if (Frame.Prefix != ' ' || Loop.ReadingsMade || decoration / 3 != 3) return false;
  const std::string_view word = Loop.PendingTokens[1].view();
  return word.size() == 1 && word[0] >= 'a' && word[0] <= 'z';
}

// Debian's documentation names its distributions "stable", "testing" and
// "unstable" (also "oldstable"): Dutch keeps such a name as typed ("de
// distributie â€œstableâ€", "in unstable"), where the same word as an
// ordinary adjective or gerund is translated ("een stabiele versie", "het
// testen"). The word names the distribution when it is quoted alone; when it
// opens the sentence with a capital right before its verb ("Stable is ...",
// "Testing has ..."; a capital inside the sentence is a name already); or
// when it follows "in", "from", "into" or "to" with no article and no noun
// after it ("in unstable,", "migrates into testing after ..."), or "or"/"and"
// after such a name ("to testing or unstable"); so it does after a form of
// "run" or "track" and after "either".
bool IsDistributionName(int decoration) {
  if (Direction != kEnglishToDutch || Frame.Prefix != ' ' || Loop.ReadingsMade || CandidateReadings->Source != 1) {
    return false;
  }
  auto oneOf = [](std::string_view s, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), s) != words.end();
  };
  auto isName = [&oneOf](std::string_view s) { return oneOf(s, {"stable", "testing", "unstable", "oldstable"}); };
  const std::string_view word = Loop.PendingTokens[1].view();
  if (!isName(word)) return false;
  const std::string_view next = Loop.TokenCount >= 2 ? Loop.PendingTokens[2].view() : std::string_view();
  if (decoration / 3 == 3) return decoration % 3 != kDecorationCaseAllCapitals;
  if (decoration / 3 != 0) return false;
  if (decoration == kDecorationCaseCapitalised && WordCount < 1) {
    // "Testing" before "is" may be the activity ("Testing is important"):
    // only a verb no gerund subject takes in a manual makes it the name.
    if (word == "testing") return oneOf(next, {"has", "had", "contains", "receives", "breaks", "gets"});
    return oneOf(next, {"is", "was", "has", "had", "will", "can", "may", "contains", "receives", "breaks", "gets",
                        "becomes", "should", "does"});
  }
  if (decoration != 0 || WordCount < 1) return false;
  // A second name joined to a first by "or"/"and" ("to testing or unstable").
  const std::string_view before = ReadingAt(WordCount).Form.view();
  const bool joined = oneOf(before, {"or", "and"}) && WordCount >= 2 &&
                      isName(ReadingAt(WordCount - 1).Form.view()) &&
                      ReadingAt(WordCount - 1).Source == 0;
  // A distribution is run or tracked ("if you are running testing", "a
  // machine tracking unstable"), and named as one of two ("either testing
  // or unstable").
  // (An -ing form after a noun may open a participle clause, "a machine
  // tracking unstable", which reads the word as it stands.)
  const std::string_view twoBefore = WordCount >= 2 ? ReadingAt(WordCount - 1).Form.view() : std::string_view();
  const bool progressive = oneOf(before, {"running", "tracking"}) &&
                           oneOf(twoBefore, {"am", "is", "are", "was", "were", "be", "been", "currently", "still",
                                             "now", "already", "also", "not"});
  if (!joined && !progressive &&
      !oneOf(before, {"in", "from", "into", "to", "run", "runs", "ran", "track", "tracks", "tracked", "either"})) {
    return false;
  }
  // The end of the phrase: punctuation, the sentence's end, or a word that
  // cannot be a noun the adjective would qualify.
  return next.empty() ||
         oneOf(next, {",", ".", ";", ":", ")", "!", "?", "and", "or", "but", "after", "before", "when", "until", "for",
                      "with", "to", "into", "is", "are", "was", "were", "will", "can", "may", "might", "should",
                      "migrates", "if", "because", "as", "then", "at", "on", "by", "(", "first", "yet"});
}

// Where some candidate readings pass the test, the others are dropped;
// false (and nothing dropped) where none passes.
template <typename Test>
bool KeepOnlyCandidateReadings(Test passes) {
  bool any = false;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) any = any || passes(*r);
  if (!any) return false;
  TReading* r = CandidateReadings;
  while (r != nullptr) {
    if (passes(*r)) {
      r = r->Next;
    } else {
      DeleteReadingFromList(CandidateReadings, r);
    }
  }
  return true;
}

// A capitalised English word the dictionary also holds as a one-word noun
// written with a capital in Dutch names that thing: the key on a keyboard
// ("press Space": "druk op Spatie"). Only those readings are kept; a word
// without such a translation stays a name as typed ("Enter", "Tab").
bool KeepKeyNameReadings() {
  if (Direction != kEnglishToDutch) return false;
  auto isKeyName = [](const TReading& r) {
    const std::string_view text = r.PartsUsed == 1 ? r.Parts[1].Text.view() : std::string_view();
    return r.Parts[1].GrammarCode == "n" && !text.empty() && IsAsciiUpper(static_cast<Byte>(text[0])) &&
           r.Form.Pos(" ") == 0;
  };
  return KeepOnlyCandidateReadings(isKeyName);
}

// Dutch names a dialog, a dock or a panel by the plural of what it shows,
// with a capital ("het dialoogvenster Lagen", "het Lagen dialoogscherm",
// "in het menu Lagen"). Where that plural is also a verb form the
// dictionary reads first ("lagen", the past of "liggen"), the word would
// stay as typed or turn into the verb: right after the noun of its kind or
// an article it is the noun, and only the noun's readings are kept, so the
// word is translated with its capital ("the Layers dialog").
bool KeepCapitalisedPluralNoun(int decoration) {
  if (Direction != kDutchToEnglish || decoration != kDecorationCaseCapitalised || WordCount < 1 ||
      Frame.Prefix != ' ' || Loop.ReadingsMade || CandidateReadings->Source != 1 ||
      CandidateReadings->Parts[1].GrammarCode != "v") {
    return false;
  }
  const std::string_view before = ReadingAt(WordCount).Form.view();
  if (!(before == "dialoogvenster" || before == "dialoog" || before == "venster" || before == "dok" ||
        before == "paneel" || before == "tabblad" || before == "menu" || before == "het" || before == "de")) {
    return false;
  }
  auto isPluralNoun = [](const TReading& r) {
    const std::string_view text = r.PartsUsed == 1 ? r.Parts[1].Text.view() : std::string_view();
    return r.Parts[1].GrammarCode == "n" && r.Parts[1].ClassCode == "2" && !text.empty() &&
           IsAsciiLower(static_cast<Byte>(text[0]));
  };
  return KeepOnlyCandidateReadings(isPluralNoun);
}

// A noun of one of the four noun classes (singular or plural, either
// gender), not a pronoun.
bool IsClassedNoun(const TTranslationPart& part) {
  const auto& c = part.ClassCode;
  return part.GrammarCode == "n" && (c == "1" || c == "2" || c == "3" || c == "4");
}

// An English word typed in capitals inside a sentence of ordinary case is
// a name ("the GNOME desktop", "MATE 1.26", "the PATH variable"): a noun,
// verb or adjective of the dictionary spelt in capitals names a program or
// a setting, not the thing the word means. A word stressed in capitals is a
// function word, an adverb, a determiner, an auxiliary or a verb form
// ("do NOT", "ALL packages", "you MUST", "will be REMOVED") and is
// translated; so is a word beside another in
// capitals (a heading or a warning in capitals), a word of two letters
// ("IT") and one of three that is no noun alone. Dutch writes no short word
// in capitals for stress, so there an abbreviation of two or three letters
// is a name as well ("Mac OS", not "os" the ox; the method "PAP", not "pap"
// the porridge). A sentence's first word counts as inside it when a word of
// ordinary case follows ("GRUB is installed", "GNOME offers"); before a
// colon or alone it is a label or a warning ("NOTE:", "WARNING").
bool IsAllCapitalsName(int decoration) {
  const bool english = Direction == kEnglishToDutch;
  const auto& typed = Loop.PendingTokens[1];
  const bool opening = WordCount < 1;
  if (decoration != kDecorationCaseAllCapitals || Frame.Prefix != ' ' || Loop.ReadingsMade ||
      CandidateReadings->Source != 1 || typed.Length() < (english ? 3 : 2) || (!english && typed.Length() > 3) ||
      typed.Pos("-") != 0 || (english && (typed.EndsWith("ed") || typed.EndsWith("ing")))) {
    return false;
  }
  if ((!opening && DecorationAt(WordCount) % 3 == kDecorationCaseAllCapitals) ||
      (Loop.TokenCount >= 2 && TokenDecorationAt(2) % 3 == kDecorationCaseAllCapitals)) {
    return false;
  }
  if (opening) {
    const std::string_view next = Loop.TokenCount >= 2 ? Loop.PendingTokens[2].view() : std::string_view();
    const auto c = next.empty() ? Byte{0} : static_cast<Byte>(next[0]);
    if (!(IsAsciiLower(c) || IsAsciiUpper(c) || (c >= '0' && c <= '9'))) return false;
  }
  // A verb of three capitals is no stress after an article ("the SIP
  // account") nor as the subject of a finite auxiliary that follows it
  // ("SIP is a protocol").
  bool verbMeantAsName = !opening && PartAt(WordCount, 1).GrammarCode == "t";
  if (opening && Loop.TokenCount >= 2) {
    static constexpr std::array<std::string_view, 13> kFinite{"is",   "was",   "has", "can",   "will", "may", "must",
                                                              "does", "wordt", "kan", "heeft", "moet", "zal"};
    verbMeantAsName = std::find(kFinite.begin(), kFinite.end(), Loop.PendingTokens[2].view()) != kFinite.end();
  }
  const bool threeLetters = english && typed.Length() == 3;
  // A word that is also a noun names that thing after an article ("the HOME
  // variable"), where no adverb can stand, and three capitals that are also
  // a noun are no stressed adjective ("the FAT file system", "FAT and
  // NTFS"): those readings count only for a word that is no noun.
  const bool afterArticle = english && !opening && PartAt(WordCount, 1).GrammarCode == "t";
  bool noun = false;
  bool otherThanNoun = false;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (afterArticle && r->PartsUsed > 1) {
      otherThanNoun = true;  // an adverb of two words ("naar huis")
      continue;
    }
    for (int p = 1; p <= std::max<int>(r->PartsUsed, 1); ++p) {
      const TTranslationPart& part = r->Parts[p];
      const ShortString<2>& code = part.GrammarCode;
      if ((code == "d" && afterArticle) || (code == "a" && threeLetters)) {
        otherThanNoun = true;
        continue;
      }
      if (code.Empty() || code == "d" || code == "r" || code == "w" || code == "y" || code == "t" || code == "p" ||
          code == "c" || code == "2" || code == "6" || code == "1" ||
          (code == "a" && (part.ClassCode == "\x01" || part.ClassCode == "\x02"))) {
        return false;
      }
      if (code == "n" && !IsClassedNoun(part)) return false;  // a pronoun
      if (code == "n") noun = true;
      // Three capitals name a thing only as a noun ("GNU", "RAM", "ARM"); a
      // short verb or adjective in capitals is stressed ("NEW", "ADD").
      if (threeLetters && code != "n" && !(verbMeantAsName && grammar::IsCode(code, 'v'))) return false;
      if (grammar::IsCode(code, 'v') && part.AuxiliaryKind() != 0 && part.AuxiliaryKind() != 'H' &&
          part.AuxiliaryKind() != 'S' && part.AuxiliaryKind() != '&') {
        return false;
      }
    }
  }
  return noun || !otherThanNoun;
}

// Dutch-to-English: the typed capitals and quote marks, and the capitals
// English writes where Dutch does not (names, "ik", weekdays, months).
void DecorateEnglishReading(TReading& r, bool firstReading, int d) {
  int c = d;
  Str255 text = r.Parts[1].Text;
  if (c % 3 == kDecorationCaseCapitalised && WordCount >= 1 &&
      (text == "you" || text == "your" || text.StartsWith("you "))) {
    --c;  // the polite Dutch pronoun written with a capital mid-sentence
  }
  if (c % 3 == 0 && (r.Mark == "l" || r.Form == "ik" || (IsDutchWeekday(r.Form) && IsEnglishWeekday(text)) ||
                     IsDutchMonthOrDay(r.Form) || IsEnglishWeekday(text))) {
    ++c;
  }
  int partCode = c;
  if (r.PartsAllocated > 1 && c >= 6) {
    partCode = c - 6;
    TTranslationPart& last = r.Parts[r.PartsAllocated];
    if (!(last.Text == "*")) last.Text += '\'';
  }
  DecorateText(Direction, partCode, text, r.Mark);
  if (Frame.Prefix != ' ') {
    TReading* previous = FirstReadingOf(WordCount);
    if (firstReading && r.Role == "D" && previous != nullptr && previous->Role == "d") {
      previous->Parts[1].Text.Insert(std::string(1, Frame.Prefix), 1);
    } else {
      text.Insert(std::string(1, Frame.Prefix), 1);
    }
  }
  r.Parts[1].Text = text;
  DecorateWholeText(r, partCode);
  if (IsNameMarked(r)) {
    const std::string_view mark = r.NounMark == "n" || r.NounMark == "l" ? r.NounMark.view() : r.Mark.view();
    for (int p = 2; p <= r.PartsAllocated; ++p) DecorateText(Direction, c, r.Parts[p].Text, mark);
    if (r.PartsAllocated == 1) RaiseLetterAfterHyphen(r.Parts[1].Text);
  }
}

// Moves the tokens after the consumed ones to the front; all 8 positions
// move, so a token held back beyond TokenCount arrives at the front once the
// tokens before it are consumed.
void ConsumeTokens(int consumed) {
  for (int i = 1; i <= consumed; ++i) {
    // Marks of a consumed token that no word took stay in the text.
    TMark*& left = Loop.TokenMarks[i];
    if (left == nullptr) continue;
    if (WordCount >= 1) {
      AppendMark(Sentence[WordCount].Marks[8], left);
    } else {
      AppendMark(Loop.MarksBeforeFirstWord, left);
    }
    left = nullptr;
  }
  for (int i = 1; i <= kMaxTokens; ++i) {
    const int j = i + consumed;
    if (j <= kMaxTokens) {
      // The texts move by their lengths and only the forms in use move:
      // nothing reads a token past its length or a form past the count.
      Loop.PendingTokens[i].Assign(Loop.PendingTokens[j].view());
      WordAnalysis.TokenDecoration[i] = WordAnalysis.TokenDecoration[j];
      Loop.TokenMarks[i] = Loop.TokenMarks[j];
      Loop.TokenMarks[j] = nullptr;
      Loop.WholeTokens[i].Assign(Loop.WholeTokens[j].view());
      Loop.TokenSpacing[i] = Loop.TokenSpacing[j];
      Loop.TokenVerbatim[i] = Loop.TokenVerbatim[j];
      Loop.TokenKey[i] = Loop.TokenKey[j];
      const int forms = std::min<int>(WordAnalysis.WordFormCount[j], kMaxWordForms);
      for (int f = 1; f <= forms; ++f) WordAnalysis.WordForms[i][f].Assign(WordAnalysis.WordForms[j][f].view());
      WordAnalysis.WordFormCount[i] = WordAnalysis.WordFormCount[j];
      WordAnalysis.ChosenForm[i] = WordAnalysis.ChosenForm[j];
      WordAnalysis.TypedForm[i] = WordAnalysis.TypedForm[j];
      WordAnalysis.FormsDerived[i] = WordAnalysis.FormsDerived[j];
      WordAnalysis.FormsReady[i] = WordAnalysis.FormsReady[j];
    } else {
      Loop.PendingTokens[i].Clear();
      WordAnalysis.TokenDecoration[i] = 0;
      Loop.TokenMarks[i] = nullptr;
      Loop.WholeTokens[i].Clear();
      Loop.TokenSpacing[i] = SourceSpacing{};
      Loop.TokenVerbatim[i] = false;
      Loop.TokenKey[i] = false;
      WordAnalysis.WordFormCount[i] = 0;
      WordAnalysis.ChosenForm[i] = 0;
      WordAnalysis.TypedForm[i] = 0;
      WordAnalysis.FormsDerived[i] = 0;
      WordAnalysis.FormsReady[i] = 0;
    }
  }
  Loop.TokenCount = static_cast<std::int16_t>(std::max(0, Loop.TokenCount - consumed));
}

// Dutch verb prefixes of a word that is not in the dictionary as typed:
// "uitlopen" is "lopen" + " out", "onaardig" is "non" + "aardig"; "her"
// before a noun of action does it again ("herstart", "herdefinitie":
// restart, redefinition).
void TryDutchVerbPrefix() {
  const TokenText80 token = Loop.PendingTokens[1];
  const std::size_t n = token.Length();
  static constexpr std::array<std::string_view, 7> kPrefixes{"uiteen", "binnen", "samen", "her", "uit", "re", "on"};
  std::string_view prefix;
  for (std::string_view p : kPrefixes) {
    if (p.size() >= 5 && n < 7) continue;  // the long prefixes only on tokens of 7 or more
    if (token.StartsWith(p) && p.size() < n) {
      prefix = p;
      break;
    }
  }
  if (prefix.empty()) return;
  const Str255 savedWhole = Loop.WholeTokens[1];
  Loop.PendingTokens[1] = token.Copy(prefix.size() + 1);
  Loop.WholeTokens[1].Clear();
  FreeReadingChain(CandidateReadings);
  const std::int16_t wordsBefore = WordCount;
  AnalyseTokens(1);
  // A rest the analysis split into a compound ("her" + "stel" + "teken") is
  // no one noun done again.
  const bool oneWord = WordCount == wordsBefore;
  bool kept = false;
  if (Found()) {
    TReading* r = CandidateReadings;
    while (r != nullptr) {
      const ShortString<2>& code = r->Parts[1].GrammarCode;
      ShortString<29>& text = r->Parts[1].Text;
      const bool verbal = code == "v" || code == "w" || code == "r" || code == "y";
      if (verbal && prefix != "on") {
        if (prefix == "re" || prefix == "her") {
          text = "re" + text;
        } else if (prefix == "uit") {
          text = text + " out";
        } else if (prefix == "binnen") {
          text = text + " into";
        } else if (prefix == "samen") {
          text = text + " together";
        } else if (prefix == "uiteen") {
          text = text + " apart";
        }
        kept = true;
        r = r->Next;
      } else if (code == "n" && prefix == "her" && oneWord && r->PartsUsed == 1) {
        text = "re" + text;
        kept = true;
        r = r->Next;
      } else if (code == "a" && prefix == "on") {
        text = "non" + text;
        kept = true;
        r = r->Next;
      } else if (r->Prev == nullptr && r->Next == nullptr) {
        r = nullptr;  // the last one left: nothing is kept
      } else {
        DeleteReadingFromList(CandidateReadings, r);
      }
    }
  }
  if (!kept) {
    // The trial's compound elements go with it.
    while (WordCount > wordsBefore) {
      TWordSlot& slot = Sentence[WordCount];
      FreeReadingChain(slot.FirstReading);
      for (TMark*& list : slot.Marks) FreeMarkList(list);
      slot = TWordSlot{};
      --WordCount;
    }
    Loop.PendingTokens[1] = token;
    Loop.WholeTokens[1] = savedWhole;
    FreeReadingChain(CandidateReadings);
    AnalyseTokens(Loop.TokenCount);
  }
}

// Whether every reading the analyser gives token 1 passes `keep` (false
// when no dictionary knows it). Token 1 is analysed as it stands now; the
// caller restores it.
template <typename Keep>
bool EveryReadingOfToken(Keep keep) {
  FreeReadingChain(CandidateReadings);
  WordAnalysis.FormsReady[1] = 0;
  AnalyseTokens(1);
  if (!Found()) return false;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (r->Source != 1 || IsNameMarked(*r) || !keep(r->Parts[1])) return false;
  }
  return true;
}

// Whether no dictionary knows token 1 as it stands now.
bool TokenIsUnknown() {
  FreeReadingChain(CandidateReadings);
  WordAnalysis.FormsReady[1] = 0;
  AnalyseTokens(1);
  return !Found();
}

// Drops the past-tense readings of token 1 when a participle or adjective
// reading of it is left.
void DropPastReadings() {
  bool other = false;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (!grammar::IsCode(r->Parts[1].GrammarCode, 'v')) other = true;
  }
  if (!other) return;
  TReading* r = CandidateReadings;
  while (r != nullptr) {
    if (grammar::IsCode(r->Parts[1].GrammarCode, 'v')) {
      DeleteReadingFromList(CandidateReadings, r);
    } else {
      r = r->Next;
    }
  }
}

// How an English word in lower case joined by one hyphen, that no
// dictionary knows whole, is translated piece by piece: '-' keeps the
// hyphen between the Dutch pieces, ' ' writes them as two words, 0 keeps
// the word as typed (a command, a state or a setting built of known words:
// "safe-upgrade", "keep-all", "forget-new", "triggers-pending").
//   - a singular noun that is nothing else, then an adjective that is
//     nothing else ("terminal-dependent": terminal-afhankelijk) or an -ed
//     form ("terminal-based": terminal-gebaseerd);
//   - a singular noun, then a noun ("problem-resolver"): two words, which
//     the compound rule joins into one Dutch noun (probleemoplosser);
//   - an adjective that is nothing else, or an -ed form, then a noun that is
//     no adjective ("fixed-width", "fixed-size"), before a word that may be a
//     noun: two words, the adjective before the noun the compound rule joins
//     with the noun after it ("fixed-width columns": vaste
//     breedtekolommen). Alone it names a command ("safe-upgrade"). A first
//     piece that is also a noun or verb ("open-source") or an ordinal
//     ("third-party") makes a term, kept as typed unless a dictionary holds
//     it.
//   - a name or a prefix no dictionary knows, then an -ed form, where no
//     noun follows ("the file is fcntl-locked": fcntl-vergrendeld,
//     "co-installed": co-geïnstalleerd), as a noun before one
//     ("terminal-based");
//   - an adverb in -ly or a word of degree or negation (half, non, semi,
//     well) that is nothing but an adjective or adverb, then an -ed form
//     ("half-configured": half-geconfigureerd, "non-approved":
//     niet-goedgekeurd) or an adjective ("non-technical": niet-technisch),
//     after "non" also a noun that is no verb ("non-default":
//     niet-standaard); the adverb and "well" are words of their own in
//     Dutch ("commonly-used": algemeen gebruikt, "well-tested": goed getest).
//   - "re" or "pre" before an -ed form ("re-installed", "pre-installed"):
//     the prefix is an adverb of its own in Dutch (opnieuw geïnstalleerd,
//     vooraf geïnstalleerd), read as the English adverb it stands for
//     (prefixWord). A base form may name a thing ("the pre-release
//     version", "the re-run command") and stays as typed;
//   - "double" before an -ed form ("double-escaped", "double-quoted"): the
//     adverb "twice" of its own (tweemaal);
//   - an adjective, then an adjective that is nothing else, before a noun
//     ("dark-red colour": donker-rode kleur), joined as Dutch joins two
//     adjectives; after a participle that reads as an adjective ("known-bad
//     versions": gekende slechte versies), two words;
//   - a singular noun that is nothing else, then an -ing form, before a
//     noun: an -ing form that is also a noun is the head noun, two words
//     the compound rule joins; one that is nothing but a verb form is
//     joined as the -ed form after a noun ("line-editing widgets":
//     regel-bewerkende widgets).
// An -ed form is a piece ending in "ed" whose readings are verb forms
// (past, participle, participle as adjective) and adjectives only.
char HyphenatedWordSplit(const TokenText80& token, std::size_t dash, bool& nounHead, TokenText80& prefixWord) {
  nounHead = false;
  prefixWord.Clear();
  const std::size_t n = token.Length();
  if (dash < 3 || dash + 3 > n || token.Copy(dash + 1).Pos("-") != 0) return 0;
  for (std::size_t i = 1; i <= n; ++i) {
    if (i != dash && !IsAsciiLower(token.Byte(i))) return 0;
  }
  const TokenText80 first = token.Copy(1, dash - 1);
  const TokenText80 rest = token.Copy(dash + 1);
  const Str255 savedWhole = Loop.WholeTokens[1];
  Loop.WholeTokens[1].Clear();
  Loop.PendingTokens[1] = first;
  const bool noun = dash >= 4 && EveryReadingOfToken([](const TTranslationPart& part) {
                      return part.GrammarCode == "n" && !(part.ClassCode == "2");
                    });
  // The modifiers of degree and negation Dutch writes before a participle
  // as English does; another adjective or adverb before an -ed form makes
  // an idiom ("so-called", "ill-formed", "long-awaited") that piece by piece
  // reads as nonsense.
  const bool lyAdverb = first.Length() >= 4 && first.Copy(first.Length() - 1) == "ly";
  const bool degree = first == "half" || first == "non" || first == "semi" || first == "well";
  const bool modifier = !noun && (lyAdverb || degree) && EveryReadingOfToken([](const TTranslationPart& part) {
    return part.GrammarCode == "a" || part.GrammarCode == "d";
  });
  // An ordinal, coded as a plain adjective, makes a term of its own ("third-party": van derden).
  const bool ordinal =
      first == "first" || first == "second" || first == "third" || first.Copy(first.Length() - 1) == "th";
  const bool adjective =
      !noun && !modifier && !ordinal && EveryReadingOfToken([](const TTranslationPart& part) {
        return part.GrammarCode == "a" && !(part.ClassCode == "\x01") && !(part.ClassCode == "\x02");
      });
  auto verbal = [](const TTranslationPart& part) {
    const auto& g = part.GrammarCode;
    return grammar::IsCode(g, 'v') || grammar::IsCode(g, 'w') || grammar::IsCode(g, 'r') || grammar::IsCode(g, 'a');
  };
  const bool unknownName = !noun && first.Length() >= 2 && TokenIsUnknown();
  auto plainAdjective = [](const TTranslationPart& part) {
    return part.GrammarCode == "a" && !(part.ClassCode == "\x01") && !(part.ClassCode == "\x02");
  };
  // The token after this one, when it is a word in lower case, is loaded
  // for the reading tests.
  auto nextWordLoaded = [] {
    const TokenText80 next = Loop.TokenCount >= 2 ? Loop.PendingTokens[2] : TokenText80();
    if (next.Length() < 2 || !IsAsciiLower(next.Byte(1))) return false;
    Loop.PendingTokens[1] = next;
    return true;
  };
  // Whether the token after this one is a word in lower case that may be a noun.
  auto nounFollows = [&nextWordLoaded] {
    return nextWordLoaded() &&
           !EveryReadingOfToken([](const TTranslationPart& part) { return part.GrammarCode != "n"; });
  };
  char split = 0;
  if (first == "re" || first == "pre") {
    Loop.PendingTokens[1] = rest;
    if ((rest.Length() >= 4 && rest.EndsWith("ed") && EveryReadingOfToken(verbal))) {
      prefixWord = TokenText80(first == "re" ? "again" : "beforehand");
      split = ' ';
    }
  } else if (first == "double") {
    Loop.PendingTokens[1] = rest;
    if (rest.Length() >= 4 && rest.EndsWith("ed") && EveryReadingOfToken(verbal)) {
      prefixWord = TokenText80("twice");
      split = ' ';
    }
  } else if (unknownName) {
    // Only where no noun follows: before one the participle would have to
    // take the inflection of an attributive adjective, which the name
    // before it hides ("the shim-signed package" stays as typed).
    const TokenText80 next = Loop.TokenCount >= 2 ? Loop.PendingTokens[2] : TokenText80();
    Loop.PendingTokens[1] = next;
    const bool nounAfter = next.Length() >= 2 && IsAsciiLower(next.Byte(1)) &&
                           !EveryReadingOfToken([](const TTranslationPart& part) { return part.GrammarCode != "n"; }) &&
                           !TokenIsUnknown();
    Loop.PendingTokens[1] = rest;
    if (!nounAfter && rest.Length() >= 4 && rest.EndsWith("ed") && EveryReadingOfToken(verbal)) split = '-';
  } else if (noun || modifier) {
    Loop.PendingTokens[1] = rest;
    const bool edForm = rest.Copy(rest.Length() - 1) == "ed" && EveryReadingOfToken([](const TTranslationPart& part) {
                          const auto& g = part.GrammarCode;
                          return grammar::IsCode(g, 'v') || grammar::IsCode(g, 'w') || grammar::IsCode(g, 'r') ||
                                 grammar::IsCode(g, 'a');
                        });
    const bool nonPrefix = first == "non";
    if (edForm) {
      split = modifier && (lyAdverb || first == "well") ? ' ' : '-';
    } else if (modifier && EveryReadingOfToken([nonPrefix](const TTranslationPart& part) {
                 return (part.GrammarCode == "a" || (nonPrefix && part.GrammarCode == "n")) &&
                        !(part.ClassCode == "\x01") && !(part.ClassCode == "\x02");
               })) {
      // The same modifiers before an adjective ("non-technical":
      // niet-technisch, "fully-compatible": two words), and "non" before a
      // noun that is no verb ("non-default": niet-standaard). A rest that
      // is also a verb names a state or an archive ("non-free") and stays
      // as typed.
      split = lyAdverb || first == "well" ? ' ' : '-';
    } else if (noun && EveryReadingOfToken([](const TTranslationPart& part) {
                 return part.GrammarCode == "a" && !(part.ClassCode == "\x01") && !(part.ClassCode == "\x02");
               })) {
      split = '-';
    } else if (noun && rest.Length() >= 3 && EveryReadingOfToken(IsClassedNoun)) {
      // Two nouns are two words whose Dutch the compound rule joins as it
      // joins nouns written apart ("problem-resolver": probleemoplosser).
      split = ' ';
    } else if (noun && rest.Length() >= 3 && !rest.EndsWith("ed") && !rest.EndsWith("ing") &&
               !EveryReadingOfToken([](const TTranslationPart& part) { return !IsClassedNoun(part); }) &&
               EveryReadingOfToken([](const TTranslationPart& part) {
                 return IsClassedNoun(part) || grammar::IsCode(part.GrammarCode, 'v');
               })) {
      // After a noun and its hyphen a noun that is also a verb is the head
      // noun ("user-tag": gebruikerslabel), never the verb of the clause.
      split = ' ';
      nounHead = true;
    } else if (noun && rest.Length() >= 6 && rest.EndsWith("ing") && first != "self" && first != "auto" &&
               !TokenIsUnknown()) {
      // "self" and "auto" are prefixes here, not the nouns the dictionary
      // holds ("self-promoting", "auto-mounting").
      const bool alsoNoun = !EveryReadingOfToken([](const TTranslationPart& part) { return !IsClassedNoun(part); });
      const bool verbForm = !alsoNoun && EveryReadingOfToken([](const TTranslationPart& part) {
        return grammar::IsCode(part.GrammarCode, 'y') || grammar::IsCode(part.GrammarCode, 'v') ||
               grammar::IsCode(part.GrammarCode, 'r') || grammar::IsCode(part.GrammarCode, 'w');
      });
      // Before a noun that is nothing else: the -ing form would leave a
      // noun that is also a verb to be read as the verb ("a disk-consuming
      // process").
      const bool onlyNounFollows = nextWordLoaded() && (TokenIsUnknown() || EveryReadingOfToken(IsClassedNoun));
      if ((alsoNoun || verbForm) && onlyNounFollows) {
        split = alsoNoun ? ' ' : '-';
        nounHead = alsoNoun;
      }
    }
  }
  if (split == 0 && !noun && !unknownName && !modifier && !ordinal && first != "re" && first != "pre" &&
      first != "double") {
    Loop.PendingTokens[1] = first;
    const bool firstVerbal = first.Length() >= 3 && EveryReadingOfToken(verbal);
    const bool firstAdjective =
        firstVerbal && !EveryReadingOfToken([&](const TTranslationPart& part) { return !plainAdjective(part); });
    const bool firstParticiple = firstVerbal && !firstAdjective && (first.EndsWith("ed") || first.EndsWith("wn"));
    Loop.PendingTokens[1] = rest;
    if ((firstAdjective || firstParticiple) && rest.Length() >= 3 && EveryReadingOfToken(plainAdjective) &&
        nounFollows()) {
      split = firstAdjective ? '-' : ' ';
    }
  }
  if (split == 0 && !noun && !unknownName) {
    auto countNoun = [](const TTranslationPart& part) {
      const auto& c = part.ClassCode;
      return part.GrammarCode == "n" && (c == "1" || c == "3" || c == "4");
    };
    Loop.PendingTokens[1] = first;
    const bool edForm = first.Length() >= 4 && first.Copy(first.Length() - 1) == "ed" && EveryReadingOfToken(verbal);
    Loop.PendingTokens[1] = rest;
    const bool modifierOfNoun =
        (adjective || edForm) && rest.Length() >= 3 && EveryReadingOfToken(countNoun);
    // Only before a noun, and only a second piece that is no verb: alone,
    // or with a verb after the hyphen, such a word names a command or a
    // setting ("safe-upgrade", "the full-upgrade command") and stays as typed.
    if (modifierOfNoun && nounFollows()) split = ' ';
  }
  Loop.PendingTokens[1] = token;
  Loop.WholeTokens[1] = savedWhole;
  FreeReadingChain(CandidateReadings);
  WordAnalysis.FormsReady[1] = 0;
  AnalyseTokens(Loop.TokenCount);
  return split;
}

// Drops the verb readings of token 1 when a noun reading of it is left.
void DropVerbReadings() {
  bool noun = false;
  for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    if (IsClassedNoun(r->Parts[1])) noun = true;
  }
  if (!noun) return;
  TReading* r = CandidateReadings;
  while (r != nullptr) {
    if (!IsClassedNoun(r->Parts[1])) {
      DeleteReadingFromList(CandidateReadings, r);
    } else {
      r = r->Next;
    }
  }
}

// Whether the Dutch dictionaries know a piece of a hyphenated token as a
// word, and (onlyVerb) whether as nothing but a verb; the token's readings
// are made again afterwards.
bool KnownDutchPiece(const TokenText80& piece, bool* onlyVerb = nullptr) {
  const TokenText80 token = Loop.PendingTokens[1];
  const Str255 savedWhole = Loop.WholeTokens[1];
  const std::uint8_t savedDecoration = WordAnalysis.TokenDecoration[1];
  const std::int16_t savedWords = WordCount;
  Loop.WholeTokens[1].Clear();
  Loop.PendingTokens[1] = piece;
  FreeReadingChain(CandidateReadings);
  AnalyseTokens(1);
  const bool known = Found();
  if (onlyVerb != nullptr) {
    *onlyVerb = known;
    for (const TReading* r = CandidateReadings; known && r != nullptr; r = r->Next) {
      if (r->Source != 1 || !grammar::IsCode(r->Parts[1].GrammarCode, 'v')) *onlyVerb = false;
    }
  }
  // The analysis stores a compound's first elements as words of their own
  // ("opmaak" of "opmaakprofiel"): they go with the trial.
  while (WordCount > savedWords) {
    TWordSlot& slot = Sentence[WordCount];
    FreeReadingChain(slot.FirstReading);
    for (TMark*& list : slot.Marks) FreeMarkList(list);
    slot = TWordSlot{};
    --WordCount;
  }
  Loop.PendingTokens[1] = token;
  Loop.WholeTokens[1] = savedWhole;
  WordAnalysis.TokenDecoration[1] = savedDecoration;
  FreeReadingChain(CandidateReadings);
  AnalyseTokens(Loop.TokenCount);
  return known;
}

// Whether a Dutch word in lower case joined by hyphens is a name kept as
// typed: a package or a command ("partman-ext3", "linux-image-amd64",
// "munin-node"). Dutch joins words with a hyphen too ("commando-regel",
// "mp3-bestanden", "kolom-layout", "niet-modaal"), and such a compound has a
// Dutch word at one end at least; a last piece that mixes letters and
// digits ("ext3", "amd64"), or a first and a last piece that no dictionary
// knows, name something. Translated piece by piece the name falls apart
// ("part man-ext3") and so does the sentence around it.
bool DutchHyphenatedName(const TokenText80& token) {
  const std::size_t n = token.Length();
  if (n < 3 || token[1] == '-' || token[n] == '-') return false;
  std::size_t firstDash = 0;
  std::size_t lastDash = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    const std::uint8_t c = token.Byte(i);
    if (c == '-') {
      if (token[i - 1] == '-') return false;
      if (firstDash == 0) firstDash = i;
      lastDash = i;
    } else if (!IsAsciiLower(c) && !(c >= '0' && c <= '9')) {
      return false;
    }
  }
  if (lastDash == 0) return false;
  auto hasDigit = [](const TokenText80& piece) {
    for (std::size_t i = 1; i <= piece.Length(); ++i) {
      if (piece.Byte(i) >= '0' && piece.Byte(i) <= '9') return true;
    }
    return false;
  };
  const TokenText80 first = token.Copy(1, firstDash - 1);
  const TokenText80 last = token.Copy(lastDash + 1);
  const bool lastDigits = hasDigit(last);
  if (lastDigits) {
    // Not a number alone ("gimp-2" is a name and its version).
    for (std::size_t i = 1; i <= last.Length(); ++i) {
      if (IsAsciiLower(last.Byte(i))) return true;
    }
    return false;
  }
  if (first.Length() < 2 || last.Length() < 3 || hasDigit(first)) return false;
  return !KnownDutchPiece(last) && !KnownDutchPiece(first);
}

// A Dutch word in lower case joined by one hyphen whose first piece is
// nothing but a verb (a verb stem, "zoek") or no word at all ("sub",
// "schijfindelings") and whose two pieces written together make a word the
// dictionaries know ("zoek-functie": zoekfunctie, "sub-menu": submenu) is
// read as that word: token 1 becomes it, typed as one word. Any other first
// piece is translated as it stands ("shell-functie", "niet-standaard...":
// the joined word could be read as other pieces, "nietstandaard"). Both
// pieces must be words of letters (a piece with digits names a version or a
// file, "mp3-bestanden").
bool JoinDutchHyphenatedCompound(const TokenText80& token, std::size_t dash) {
  const std::size_t n = token.Length();
  if (dash < 3 || dash + 3 > n || token.Copy(dash + 1).Pos("-") != 0) return false;
  for (std::size_t i = 1; i <= n; ++i) {
    const std::uint8_t c = token.Byte(i);
    if (i != dash && !IsLowerLetter(c) && !IsUpperLetter(c)) return false;
  }
  bool onlyVerb = false;
  if (KnownDutchPiece(token.Copy(1, dash - 1), &onlyVerb) && !onlyVerb) return false;
  TokenText80 joined = token.Copy(1, dash - 1);
  joined += token.Copy(dash + 1);
  if (!KnownDutchPiece(joined)) return false;
  const Str255 whole = Loop.WholeTokens[1];
  Loop.PendingTokens[1] = joined;
  if (!whole.empty()) {
    Str255 typed = whole;
    const std::size_t at = typed.Pos("-");
    if (at != 0) typed.Delete(at, 1);
    Loop.WholeTokens[1] = typed;
  }
  WordAnalysis.FormsReady[1] = 0;
  FreeReadingChain(CandidateReadings);
  AnalyseTokens(1);
  return true;
}

// The decoration of the rest of a split token, from its first two
// characters as typed.
std::uint8_t DecorationOfRest(const Str255& typedRest, bool trailingQuote) {
  auto upper = [](std::uint8_t c) { return Direction == kEnglishToDutch ? IsUpperLetter(c) : IsAsciiUpper(c); };
  const bool first = typedRest.Length() >= 1 && upper(typedRest.Byte(1));
  const bool second = typedRest.Length() >= 2 && upper(typedRest.Byte(2));
  std::uint8_t d = first && second ? 2 : first ? 1 : 0;
  if (trailingQuote) d = static_cast<std::uint8_t>(d + 6);
  return d;
}

}  // namespace

void RunWordAnalyser(std::int16_t count) {
  if (LookupDictionary <= 1) FreeReadingChain(CandidateReadings);
  if (Direction == kDutchToEnglish) {
    AnalyzeDutchWord(count, Loop.PendingTokens);
  } else {
    AnalyzeEnglishWord(count, Loop.PendingTokens);
  }
  // An analyser that made no chain found nothing.
  if (CandidateReadings == nullptr) CandidateReadings = MakeReading(nullptr);
}

void LookupTokenGroups(bool finalFlush) {
  if (Loop.TokenCount >= 1 && !Loop.ReadingsMade) AnalyseTokens(Loop.TokenCount);
  if (finalFlush || Loop.TokenHeldBack || TextIo.FlushChars[Loop.CurrentChar]) {
    // Before a word of its own (a number) the rest is not in view.
    struct FlushGuard {
      ~FlushGuard() { FlushChar = 0; }
    } guard;
    FlushChar = finalFlush ? kEndOfText : Loop.TokenHeldBack ? 0 : Loop.CurrentChar;
    while (Loop.TokenCount >= 1) {
      LookupTokenGroup(Direction, kMaxTokens);
      PassCheckpoint("word-lookup");
      if (Loop.TokenCount >= 1) AnalyseTokens(Loop.TokenCount);
    }
    if (!Loop.TokenHeldBack && !finalFlush) AddPunctuationWord();
  } else if (Loop.TokenCount >= 1) {
    LookupTokenGroup(Direction, kMaxTokens);
  }
}

namespace {

bool IsStressAccent(std::uint8_t c) { return c == 0xE1 || c == 0xE9 || c == 0xED || c == 0xF3 || c == 0xFA; }

// Dutch writes a stressed vowel with an acute accent ("vóór", "óf",
// "dé"). The token's shape counts some of those vowels as capitals
// ("vóór" read as mixed case, "óf" as capitalised): the word's case
// comes from its plain letters as typed.
void KeepCaseOfStressedWord() {
  const Str255& typed = Loop.WholeTokens[1];
  bool stressed = false;
  for (std::size_t i = 1; i <= typed.Length(); ++i) stressed = stressed || IsStressAccent(typed.Byte(i));
  if (!stressed) return;
  const std::uint8_t d = WordAnalysis.TokenDecoration[1];
  const std::uint8_t quotes = d == kDecorationUnchanged ? 0 : static_cast<std::uint8_t>(d / 3 * 3);
  const bool capital = IsAsciiUpper(typed.Byte(1));
  bool allCapitals = capital && typed.Length() > 1;
  for (std::size_t i = 2; i <= typed.Length(); ++i) {
    if (IsAsciiLower(typed.Byte(i)) || IsStressAccent(typed.Byte(i))) allCapitals = false;
  }
  WordAnalysis.TokenDecoration[1] = static_cast<std::uint8_t>(quotes + (allCapitals ? kDecorationCaseAllCapitals
                                                                        : capital   ? kDecorationCaseCapitalised
                                                                                    : 0));
}

}  // namespace

void LookupTokenGroup(std::uint8_t direction, int groupSize) {
  (void)groupSize;  // the token arrays hold 8; all of them move
  Frame.Prefix = ' ';
  if (Frame.AnalysedCount < 1) Frame.AnalysedCount = Loop.TokenCount;
  if (CandidateReadings == nullptr) CandidateReadings = MakeReading(nullptr);
  // An English possessive with an apostrophe alone ("boys'").
  bool bareApostrophe = false;
  if (direction == kDutchToEnglish) KeepCaseOfStressedWord();
  // 1
  if (!Found()) {
    // 2
    ExpressionText = Loop.PendingTokens[1];
    const TokenText80 typedToken = Loop.PendingTokens[1];
    MakeOrdinalReading();
    // The token looked up once more as `spelled`; as typed again when that
    // finds nothing either.
    auto retrySpelled = [&typedToken](const TokenText80& spelled) {
      const Str255 savedWhole = Loop.WholeTokens[1];
      Loop.PendingTokens[1] = spelled;
      Loop.WholeTokens[1].Clear();
      FreeReadingChain(CandidateReadings);
      AnalyseTokens(1);
      if (!Found()) {
        Loop.PendingTokens[1] = typedToken;
        Loop.WholeTokens[1] = savedWhole;
        Frame.AnalysedCount = Loop.TokenCount;
      }
    };
    // 3: "Ã«" looked up as "e"
    if (direction == kDutchToEnglish && !Found()) {
      const std::size_t pos = Loop.PendingTokens[1].Pos("\xEB");
      if (pos != 0) {
        TokenText80 spelled = Loop.PendingTokens[1];
        spelled[pos] = 'e';
        retrySpelled(spelled);
      }
    }
    // Dutch writes a stressed vowel with an acute accent ("vóór het
    // begin", "óf dit óf dat", "dé manier"): a word no dictionary
    // knows so is looked up without its accents.
    if (direction == kDutchToEnglish && !Found()) {
      TokenText80 plain = Loop.PendingTokens[1];
      bool accented = false;
      for (std::size_t i = 1; i <= plain.Length(); ++i) {
        const char* from = "\xE1\xE9\xED\xF3\xFA";
        const char* to = "aeiou";
        for (int k = 0; k < 5; ++k) {
          if (plain.Byte(i) == static_cast<std::uint8_t>(from[k])) {
            plain[i] = to[k];
            accented = true;
          }
        }
      }
      if (accented) retrySpelled(plain);
    }
    // 4
    if (direction == kDutchToEnglish && !Found() && Loop.PendingTokens[1].Length() >= 5) TryDutchVerbPrefix();
    // 5: compounds "well-known", "and/or"
    bool splitApplied = false;
    while (!Found()) {
      const TokenText80 token = Loop.PendingTokens[1];
      const std::size_t dash = token.Pos("-");
      const std::size_t slash = token.Pos("/");
      if (dash == 0 && slash == 0) break;
      const std::size_t split = dash == 0 ? slash : slash == 0 ? dash : std::min(dash, slash);
      // A token that starts with its hyphen or slash ("ls -l", "/usr") has
      // no piece before it: split there, its rest was written as a compound's
      // second piece, joined to the word before ("ls-l").
      // After a command word kept as typed the hyphen joins a word of prose
      // to it ("\header-blok", "\book-commando"): the word is translated and
      // written with its hyphen, joined to the command. English writes the
      // noun apart ("the \header block"), as its own word.
      if (split == 1 && dash == 1 && token.Length() >= 3 && WordCount >= 1 &&
          CommandWordLength(ReadingAt(WordCount).Form.view()) > 1 && !splitApplied) {
        const Str255 whole = Loop.WholeTokens[1];
        const Str255 typedRest = whole.empty() ? Str255(token.Copy(2)) : whole.Copy(2);
        Loop.PendingTokens[1] = token.Copy(2);
        Loop.WholeTokens[1] = whole.empty() ? Str255() : typedRest;
        WordAnalysis.TokenDecoration[1] = DecorationOfRest(typedRest, false);
        WordAnalysis.FormsReady[1] = 0;
        FreeReadingChain(CandidateReadings);
        AnalyseTokens(1);
        Frame.Prefix = direction == kDutchToEnglish ? ' ' : '-';
        splitApplied = true;
        continue;
      }
      if (split == 1) break;
      const std::uint8_t decoration = WordAnalysis.TokenDecoration[1];
      if (decoration % 3 == kDecorationCaseCapitalised && WordCount >= 1 && token.StartsWith("al-")) break;
      if (decoration % 3 == kDecorationCaseAllCapitals && dash != 0 && token.Copy(dash + 1) == "er") break;
      if (direction == kDutchToEnglish && slash == 0 && decoration % 3 == 0 && !splitApplied &&
          DutchHyphenatedName(token)) {
        break;
      }
      // Dutch writes a compound with a hyphen where it wants its parts
      // seen ("zoek-functie", "commando-regel"); the dictionary holds it
      // written whole ("zoekfunctie"). Piece by piece a verb stem or a
      // first element loses its only reading ("zoek" stays unknown).
      if (direction == kDutchToEnglish && slash == 0 && decoration % 3 == 0 && !splitApplied &&
          JoinDutchHyphenatedCompound(token, dash)) {
        splitApplied = true;
        continue;
      }
      // An English word in lower case joined by hyphens that no dictionary
      // knows whole is a name: a command ("safe-upgrade"), a package
      // ("mail-transport-agent"), a setting. Translated piece by piece it
      // becomes words that name nothing; it is kept as typed, unless its
      // pieces make a Dutch compound or phrase (HyphenatedWordSplit).
      char joint = token[split];
      const bool lowerCaseSplit = direction == kEnglishToDutch && slash == 0 && decoration % 3 == 0 && !splitApplied;
      bool nounHead = false;
      TokenText80 prefixWord;
      if (lowerCaseSplit) {
        joint = HyphenatedWordSplit(token, dash, nounHead, prefixWord);
        if (joint == 0) break;
      }
      splitApplied = true;
      const char splitChar = joint;
      const Str255 whole = Loop.WholeTokens[1];
      // The piece before the split point is a word of its own.
      Loop.PendingTokens[1] = prefixWord.Length() > 0 ? prefixWord : token.Copy(1, split - 1);
      Loop.WholeTokens[1] = whole.empty() || prefixWord.Length() > 0 ? Str255() : whole.Copy(1, split - 1);
      FreeReadingChain(CandidateReadings);
      if (direction == kEnglishToDutch) WordAnalysis.FormsReady[1] = 0;
      AnalyseTokens(1);
      AnalyzeTokenGroup(kFirstCompoundPiece);
      // The rest goes on as token 1.
      const Str255 typedRest = whole.empty() ? Str255(token.Copy(split + 1)) : whole.Copy(split + 1);
      Loop.PendingTokens[1] = token.Copy(split + 1);
      Loop.WholeTokens[1] = whole.empty() ? Str255() : typedRest;
      WordAnalysis.TokenDecoration[1] = DecorationOfRest(typedRest, decoration >= 6 && decoration <= 11);
      if (direction == kEnglishToDutch) WordAnalysis.FormsReady[1] = 0;
      AnalyseTokens(1);
      // The -ed form after a hyphen is a participle ("terminal-based":
      // terminal-gebaseerd), never a past tense.
      if (lowerCaseSplit) DropPastReadings();
      if (nounHead) DropVerbReadings();
      Frame.Prefix = splitChar;
    }
    // 6: "Peter's" is looked up as "peter". Only a word that ends there:
    // a long word's token holds its first 80 characters, and an "'s"
    // there is inside the word, whose rest must not be cut off.
    const bool tokenIsWhole = Loop.WholeTokens[1].Length() <= Loop.PendingTokens[1].Length();
    if (direction == kEnglishToDutch && !splitApplied && !Found() && tokenIsWhole) {
      const TokenText80 token = Loop.PendingTokens[1];
      const std::size_t n = token.Length();
      std::size_t apostrophe = 0;
      if (n >= 2 && token[n - 1] == '\'' && token[n] == 's') {
        apostrophe = n - 1;
      } else if (n >= 2 && token[n] == '\'' && token[n - 1] == 's') {
        apostrophe = n;
      }
      if (apostrophe > 1) {
        bareApostrophe = apostrophe == n;
        Loop.PendingTokens[1] = token.Copy(1, apostrophe - 1);
        if (!Loop.WholeTokens[1].empty()) Loop.WholeTokens[1] = Loop.WholeTokens[1].Copy(1, apostrophe - 1);
        WordAnalysis.FormsReady[1] = 0;
        FreeReadingChain(CandidateReadings);
        AnalyseTokens(1);
        if (Found()) CandidateReadings->Form = token;
        for (TReading* r = CandidateReadings; r != nullptr; r = r->Next) r->Role = "s";
      }
    }
  }
  // A word read with its plural ending in brackets that no dictionary knows
  // is written as typed ("os(s)", not "oss").
  if (!Found() && !Loop.PluralJoined.empty() && Loop.WholeTokens[1] == Loop.PluralJoined) {
    Loop.WholeTokens[1] = Loop.PluralTyped;
    Loop.PluralJoined.Clear();
  } else if (!Loop.PluralJoined.empty() &&
             Loop.WholeTokens[1].view().find(Loop.PluralJoined.view()) != std::string_view::npos) {
    // Read inside a longer token (after quotes: """os(s)"), the word was
    // found or written within it: a later word written the same is no
    // longer the one typed with brackets.
    Loop.PluralJoined.Clear();
  }
  // Dutch writes the plural of an abbreviation in capitals with "'s" ("de
  // CD's", "PC's", "URL's"), English with a bare "s" ("CDs", "URLs"): such a
  // word no dictionary knows is written in the target's way. Dutch writes a
  // name's possessive so too ("GIMP's browser"): a plural there comes after
  // an article, a number or a word of quantity ("twee CD's", "alle PC's").
  const std::string_view wordBefore = WordCount >= 1 ? ReadingAt(WordCount).Form.view() : std::string_view();
  const bool pluralBefore = direction == kEnglishToDutch || wordBefore == "de" || wordBefore == "deze" ||
                            wordBefore == "die" || wordBefore == "alle" || wordBefore == "twee" ||
                            wordBefore == "drie" || wordBefore == "vier" || wordBefore == "veel" ||
                            wordBefore == "meerdere" || wordBefore == "sommige" || wordBefore == "andere" ||
                            wordBefore == "enkele" || wordBefore == "verschillende" || wordBefore == "geen" ||
                            (!wordBefore.empty() && wordBefore[0] >= '0' && wordBefore[0] <= '9');
  if (!Found() && pluralBefore) {
    const Str255 typed = Loop.WholeTokens[1];
    const std::size_t n = typed.Length();
    const std::size_t ending = direction == kDutchToEnglish ? 2 : 1;
    // (Signs glued before it stay before it: "?MTAs" is "?MTA's".)
    std::size_t first = 1;
    while (first < n && typed.Byte(first) < 0x80 && std::ispunct(typed.Byte(first)) != 0 && typed.Byte(first) != '\'') {
      ++first;
    }
    bool capitals = n >= first - 1 + ending + 2 && typed.Byte(n) == 's' &&
                    (direction == kEnglishToDutch || typed.Byte(n - 1) == '\'');
    for (std::size_t i = first; capitals && i + ending <= n; ++i) capitals = IsAsciiUpper(typed.Byte(i));
    if (capitals) {
      Str255 plural = typed.Copy(1, n - ending);
      plural += direction == kDutchToEnglish ? "s" : "'s";
      Loop.WholeTokens[1] = plural;
    }
  }
  // 7
  const Str255 typedWhole = Loop.WholeTokens[1];
  const std::int16_t source = AnalyzeTokenGroup(kWholeGroup);
  // A possessor no dictionary knows keeps the form of its possessive in its
  // form ("boys'" is no "boys's" when it is written as typed).
  if (bareApostrophe && WordCount >= 1) {
    for (TReading* r = FirstReadingOf(WordCount); r != nullptr; r = r->Next) {
      if (r->Source == 0 && r->Role == "s" && !r->Form.EndsWith("'")) r->Form += '\'';
    }
  }
  Loop.ReadingsMade = false;
  Frame.AnalysedCount = 0;
  // A long token taken for a word by its beginning ("us" of "us$...") and
  // written as typed keeps its whole text, not only the part's 29 characters.
  if (source <= 1 && typedWhole.Length() > kPartTextCapacity && WordCount >= 1) {
    for (TReading* r = FirstReadingOf(WordCount); r != nullptr; r = r->Next) {
      if (WholeTextOf(*r) == nullptr && PartBeginsWholeText(*r, typedWhole)) KeepWholeText(r, typedWhole);
    }
  }
  // 8
  const int consumed = std::clamp<int>(source, 1, std::max<int>(1, Loop.TokenCount));
  ConsumeTokens(consumed);
}

std::int16_t AnalyzeTokenGroup(int partKind) {
  if (CandidateReadings == nullptr) CandidateReadings = MakeReading(nullptr);
  if (Frame.AnalysedCount < 1) Frame.AnalysedCount = std::max<std::int16_t>(1, Loop.TokenCount);
  // 1
  if (!Found()) ExpressionText = Loop.PendingTokens[1];
  // 2
  bool retried = RetryFurtherDictionaries();
  // 3: Dutch words typed with diacritics the dictionary writes without
  if (Direction == kDutchToEnglish && !Found()) {
    TokenText80& token = Loop.PendingTokens[1];
    const TokenText80 typedToken = token;
    const Str255 typedWhole = Loop.WholeTokens[1];
    bool replaced = false;
    for (std::size_t i = 1; i <= token.Length(); ++i) {
      const std::uint8_t c = token.Byte(i);
      if (c == 0xEB || c == 0xE9) {
        token[i] = 'e';
        replaced = true;
      } else if (c == 0xEF) {
        token[i] = 'i';
        replaced = true;
      }
    }
    if (replaced) Loop.WholeTokens[1].Clear();
    if (replaced && !(CandidateReadings->Role == "D")) {
      LookupDictionary = 0;
      ExpressionText = token;
      retried = RetryFurtherDictionaries() || retried;
    }
    // No dictionary knows the word without its diacritics either: it comes
    // back as it was typed ("Ã©Ã©n", "BelgiÃ«"), not as the form looked for.
    if (replaced && !Found()) {
      token = typedToken;
      Loop.WholeTokens[1] = typedWhole;
      ExpressionText = token;
    }
  }
  // A sentence already at 99 words is ended before this word is stored,
  // so that no word is lost.
  if (WordCount >= kMaxWords - 1) ForceSentenceEnd();
  // A section's number before its heading ("17.2.1. Configuring the PXE
  // menu", "3.4.3 Absolute note names") is no part of the heading: the
  // heading starts at its capital, where the rules that read a heading's
  // first word (a gerund, an instruction) find it.
  if (WordCount == 1 && IsSectionNumber(FormAt(1).view()) &&
      WordAnalysis.TokenDecoration[1] % 3 == kDecorationCaseCapitalised) {
    ForceSentenceEnd();
    // The heading opens as a sentence does: its first word takes a capital.
    SentenceWriter.PreviousSentenceEnd.Clear();
  }
  // 4
  int d = WordAnalysis.TokenDecoration[1];
  if (partKind == kFirstCompoundPiece && d >= 6 && d <= 11) d = Frame.Prefix == ' ' ? d - 6 : 0;
  if (partKind == kWholeGroup && d >= 9 && d <= 11 && Frame.Prefix == '-') d -= 3;
  std::int16_t readingCount = 1;
  bool keptAsName = false;
  bool neuterName = false;
  bool titleCaseLowered = false;
  if (Found() && IsTitleCaseHeadingWord(d)) {
    d -= kDecorationCaseCapitalised;
    std::uint8_t& typed = WordAnalysis.TokenDecoration[1];
    if (typed % 3 == kDecorationCaseCapitalised) typed = static_cast<std::uint8_t>(typed - kDecorationCaseCapitalised);
    titleCaseLowered = true;
    // Past its opening a heading names things: a word that is a noun or an
    // adjective as well as a verb is read as such ("Integrating an Antivirus
    // Filter", "Windows Shares", "Secure Boot"), unless it is a gerund or
    // follows "to" ("How To Migrate").
    if (Direction == kEnglishToDutch && !Loop.PendingTokens[1].EndsWith("ing") && !(FormAt(WordCount) == "to")) {
      auto isVerb = [](const TReading& r) {
        const ShortString<2>& code = r.Parts[1].GrammarCode;
        return code == "v" || code == "w";
      };
      bool other = false;
      for (const TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
        const ShortString<2>& code = r->Parts[1].GrammarCode;
        other = other || code == "n" || code == "a";
      }
      TReading* r = CandidateReadings;
      while (other && r != nullptr) {
        if (isVerb(*r)) {
          DeleteReadingFromList(CandidateReadings, r);
        } else {
          r = r->Next;
        }
      }
    }
  } else if (Found() && IsTitleCaseLabelWord(d)) {
    d -= kDecorationCaseCapitalised;
    std::uint8_t& typed = WordAnalysis.TokenDecoration[1];
    if (typed % 3 == kDecorationCaseCapitalised) typed = static_cast<std::uint8_t>(typed - kDecorationCaseCapitalised);
    titleCaseLowered = true;
    // The label's words are its nouns ("the Brush Editor", "the Preview
    // Size"): not the verbs the same words spell.
    TReading* r = CandidateReadings;
    while (r != nullptr) {
      const ShortString<2>& code = r->Parts[1].GrammarCode;
      if (code == "v" || code == "w") {
        DeleteReadingFromList(CandidateReadings, r);
      } else {
        r = r->Next;
      }
    }
  } else if (Found() && IsCapitalisedCommonWord(d)) {
    d = 0;
    WordAnalysis.TokenDecoration[1] = 0;
  } else if (Found() && KeepCapitalisedPluralNoun(d)) {
    // The plural noun a dialog is named by, translated with its capital.
  } else if (Found() && IsUnlistedName(d) && KeepKeyNameReadings()) {
    // The word is the name the dictionary gives it ("Spatie"), written as listed.
  } else if (Found() && (IsUnlistedName(d) || IsAllCapitalsName(d) || (keptAsName = IsDistributionName(d)) ||
                         (keptAsName = IsQuotedLetter(d)))) {
    // A name stays a possessor ("James' car", "Mark's car").
    const bool possessive = CandidateReadings->Role == "s";
    // A name ending in a common noun takes that noun's gender ("the X Window
    // System", "het X Window System"): a neuter first noun reading.
    for (const TReading* r = CandidateReadings; r != nullptr && Direction == kEnglishToDutch; r = r->Next) {
      if (r->PartsAllocated != 1 || r->Parts[1].GrammarCode != "n") continue;
      neuterName = r->Parts[1].ClassCode == "4";
      break;
    }
    FreeReadingChain(CandidateReadings);
    CandidateReadings = MakeReading(nullptr);
    if (possessive) CandidateReadings->Role = "s";
    ExpressionText = Loop.PendingTokens[1];
  }
  if (!Found()) {
    // 5
    MakeUnknownWordReading(d);
    if (keptAsName) {
      // A name: a noun, the subject or object like any other.
      TTranslationPart& part = CandidateReadings->Parts[1];
      part.OriginalGrammarCode = "n";
      part.GrammarCode = "n";
      part.OriginalClassCode = "1";
      part.ClassCode = "1";
    }
    if (neuterName && CandidateReadings->Parts[1].GrammarCode == "n") {
      CandidateReadings->Parts[1].OriginalClassCode = "4";
      CandidateReadings->Parts[1].ClassCode = "4";
    }
  } else {
    // 6
    const std::int16_t source = CandidateReadings->Source;
    bool firstReading = true;
    for (TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
      if (Direction == kEnglishToDutch) {
        DecorateReadingParts(*r, source);
      } else {
        DecorateEnglishReading(*r, firstReading, d);
      }
      firstReading = false;
      ++readingCount;
    }
  }
  // 7
  const std::int16_t stored = CandidateReadings->Source;
  StoreWord(readingCount, partKind);
  Sentence[WordCount].TitleCaseLowered = titleCaseLowered;
  if (WordCount == kMaxWords - 1) ForceSentenceEnd();
  // 8
  if (retried) LookupDictionary = 1;
  return stored;
}

void DecorateReadingParts(TReading& r, std::int16_t source) {
  // 1
  int last = 0;
  for (int p = 1; p <= r.PartsAllocated; ++p) {
    if (!(r.Parts[p].Text == "*")) last = p;
  }
  if (last == 0) return;
  const int t1 = TokenDecorationAt(1);
  const int s = source;
  std::array<int, kMaxParts + 1> codes{};
  if (last == 1) {
    // 2
    int code = t1;
    // The capital of the English "I" is not carried to the Dutch "ik".
    if ((r.Parts[1].Text == "ik" || r.Mark == "t") && code % 3 != 0) --code;
    if (r.Form == "a" && code == kDecorationCaseAllCapitals) code = kDecorationCaseCapitalised;
    codes[1] = code;
  } else {
    // 3
    codes[1] = t1 >= 6 ? t1 - 6 : t1;
    int lastCode = 0;
    if (s == 0 || s > kMaxTokens || TokenDecorationAt(s) > 11) {
      lastCode = t1;
      if ((lastCode >= 3 && lastCode <= 5) || (lastCode >= 9 && lastCode <= 11)) lastCode -= 3;
    } else {
      lastCode = TokenDecorationAt(s);
      // A one-token word's leading quote is written on part 1 only.
      if (s == 1 && ((lastCode >= 3 && lastCode <= 5) || (lastCode >= 9 && lastCode <= 11))) lastCode -= 3;
    }
    if (last > s && lastCode % 3 == kDecorationCaseCapitalised) --lastCode;
    codes[last] = lastCode;
    for (int p = 2; p < last; ++p) {
      int code = 0;
      if (s >= 1 && p <= s) {
        code = r.Parts[p].Text == "van" ? 0 : TokenDecorationAt(p);
      } else {
        code = t1 % 3;
        if (code == kDecorationCaseCapitalised && !(s >= 2 && TokenDecorationAt(2) == 1)) code = 0;
      }
      codes[p] = code;
    }
  }
  // 4
  const bool name = IsNameMarked(r);
  for (int p = 1; p <= last; ++p) {
    DecorateText(Direction, codes[p], r.Parts[p].Text, r.Mark);
    if (name) RaiseLetterAfterHyphen(r.Parts[p].Text);
  }
  if (Frame.Prefix != ' ') r.Parts[1].Text.Insert(std::string(1, Frame.Prefix), 1);
  DecorateWholeText(r, codes[1]);
  // 5: after "mr", "mrs" and "dr" typed without a full stop, a name follows
  const ShortString<40>& previousForm = FormAt(WordCount);
  if (previousForm == "mr" || previousForm == "mrs" || previousForm == "dr") {
    Str255 text = r.Form;
    DecorateText(Direction == kEnglishToDutch ? kDutchToEnglish : kEnglishToDutch, codes[last], text, r.Mark);
    TTranslationPart& first = r.Parts[1];
    first.Text = text;
    first.GrammarCode = "d";
    first.OriginalGrammarCode = "d";
    first.EntryCode1.Clear();
    for (int p = 2; p <= last; ++p) {
      r.Parts[p].Text.Clear();
      r.Parts[p].EntryCode1.Clear();
    }
  }
}

void StoreWord(std::int16_t readingCount, int partKind) {
  // The table never outgrows 100 words; the caller ends a sentence at 99.
  if (WordCount >= kMaxWords) ForceSentenceEnd();
  ++WordCount;
  TWordSlot& slot = Sentence[WordCount];
  TReading* first = CandidateReadings;
  CandidateReadings = nullptr;
  slot.FirstReading = first;
  slot.ReadingCount = static_cast<std::int16_t>(readingCount - 1);
  slot.Decoration = WordAnalysis.TokenDecoration[1];
  ClearWordMarks(WordCount);
  if (partKind == kWholeGroup) {
    // The marks of every covered token travel with the word.
    const int covered = std::clamp<int>(first != nullptr ? first->Source : 0, 1, kMaxTokens);
    for (int i = 1; i <= covered; ++i) {
      slot.Marks[i] = Loop.TokenMarks[i];
      Loop.TokenMarks[i] = nullptr;
    }
  } else {
    // The first piece of a split token keeps the token's own marks (its
    // span); the formatting goes on with the following pieces.
    slot.Marks[1] = Loop.TokenMarks[1];
    Loop.TokenMarks[1] = nullptr;
    SplitWriterMarks(slot.Marks[1], Loop.TokenMarks[1]);
  }
}

void TranslateSentence() {
  // 1
  SentenceWriter.OpeningCase = -1;
  SentenceWriter.OpeningForm.Clear();
  if (WordCount >= 1) {
    const std::string_view form = ReadingAt(1).Form.view();
    SentenceWriter.OpeningForm = ReadingAt(1).Form;
    const std::uint8_t c = form.empty() ? 0 : static_cast<std::uint8_t>(form[0]);
    const int typed = Sentence[1].Decoration % 3;
    if ((IsAsciiLower(c) || IsAsciiUpper(c)) && (typed == 0 || typed == kDecorationCaseCapitalised)) {
      SentenceWriter.OpeningCase = typed;
    }
  }
  if (WordCount > 1) RunSentenceStages();
  // 2
  WriteSentence();
  // 3
  ClearSentenceAndTexts();
  // 4
  RestoreReserveBlocks();
  ++Loop.SentencesTranslated;
}

void AllocateReserveBlocks() {
  Reserve.First = NewReserveBlock();
  Reserve.Second = NewReserveBlock();
  for (auto& block : Reserve.Others) block = NewReserveBlock();
}

void ReleaseReserveBlock() {
  if (Reserve.Second) {
    Reserve.Second.reset();
  } else {
    Reserve.First.reset();
  }
}

void RestoreReserveBlocks() {
  if (!Reserve.First) Reserve.First = NewReserveBlock();
  if (!Reserve.Second) Reserve.Second = NewReserveBlock();
}

void FreeReserveBlocks() {
  Reserve.First.reset();
  Reserve.Second.reset();
  for (auto& block : Reserve.Others) block.reset();
}

}  // namespace zr
