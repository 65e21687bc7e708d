#include "core/model/word_edits.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/base/chars.h"
#include "core/dictionary/context_state.h"
#include "core/text/text_io.h"
#include "core/text/run_state.h"
#include "core/base/range_error.h"
#include "core/model/part_text.h"
#include "core/model/whole_texts.h"

namespace zr {

namespace {

bool IsQuoteChar(char c) { return c == '\'' || c == '"'; }
bool StartsWithQuote(const ShortString<29>& s) { return !s.Empty() && IsQuoteChar(s.First()); }
bool EndsWithQuote(const ShortString<29>& s) { return !s.Empty() && IsQuoteChar(s.Last()); }

void CheckPosition(const char* what, long a, long low, long high) {
  if (a < low || a > high) ThrowRangeError(what, a, low, high);
}

const TReading& FirstOf(const TWordSlot& slot) {
  return slot.FirstReading != nullptr ? *slot.FirstReading : EmptyReading();
}

// Part 1 of every reading of word a is stored again under the word's
// (changed) decoration, which leaves it without a lost capital.
void RestorePart1Texts(std::int16_t a) {
  for (TReading* r = Sentence[a].FirstReading; r != nullptr; r = r->Next) {
    const Str255 plain = GetPartText(a, r->Parts[1]);
    SetPartText(a, 1, *r, plain.view());
  }
}

// German pronouns and articles keep their capital in a Dutch-to-English
// sentence even when they stop being its first word: they were typed so
// because German writes them so, not because they opened the sentence.
bool KeepsCapitalOnInsert(const TReading& r) {
  const TTranslationPart& p1 = r.Parts[1];
  if (p1.OriginalGrammarCode != "n") return false;
  static constexpr const char* kGerman[] = {"Ich",  "Wir",  "Du",   "Er",   "Sie",  "Es",
                                            "Der ", "Des ", "Das ", "Dem ", "Den ", "Die"};
  const ShortString<29> head = p1.Text.Copy(1, 4);
  for (const char* g : kGerman) {
    if (head == g) return false;
  }
  return true;
}

// The part of a reading that carries the word's trailing quote mark: the
// last part with a written text ("*" and empty parts are written as
// nothing), part 1 when none has one.
TTranslationPart& TrailingQuotePart(TReading& r) {
  long last = r.PartsAllocated;
  while (last > 1 && (r.Parts[last].Text == "*" || r.Parts[last].Text.Empty())) --last;
  return r.Parts[last < 1 ? 1 : last];
}

// Takes a leading quote mark off part 1 of every reading of the word;
// returns the mark taken (NUL when none was there).
char TakeLeadingQuotes(TWordSlot& slot) {
  char taken = 0;
  for (TReading* r = slot.FirstReading; r != nullptr; r = r->Next) {
    ShortString<29>& text = r->Parts[1].Text;
    if (StartsWithQuote(text)) {
      taken = text.First();
      text.Delete(1, 1);
    }
  }
  return taken;
}

char TakeTrailingQuotes(TWordSlot& slot) {
  char taken = 0;
  for (TReading* r = slot.FirstReading; r != nullptr; r = r->Next) {
    ShortString<29>& text = TrailingQuotePart(*r).Text;
    if (EndsWithQuote(text)) {
      taken = text.Last();
      text.SetLength(text.Length() - 1);
    }
  }
  return taken;
}

void GiveLeadingQuote(TWordSlot& slot, char quote) {
  for (TReading* r = slot.FirstReading; r != nullptr; r = r->Next) {
    if (StartsWithQuote(r->Parts[1].Text)) continue;
    // A long word's whole text is kept beside its part: the mark goes before
    // the whole, not before the part's first characters only.
    Str255 text(std::string_view(&quote, 1));
    text += PartOneText(*r).view();
    r->Parts[1].Text = text;
    if (text.Length() > kPartTextCapacity) KeepWholeText(r, text.view());
  }
}

void GiveTrailingQuote(TWordSlot& slot, char quote) {
  for (TReading* r = slot.FirstReading; r != nullptr; r = r->Next) {
    ShortString<29>& text = TrailingQuotePart(*r).Text;
    if (!EndsWithQuote(text)) text += quote;
  }
}

bool DecorationHasLeadingQuote(int d) { return (d >= 3 && d <= 5) || (d >= 9 && d <= 11); }
bool DecorationLacksLeadingQuote(int d) { return (d >= 0 && d <= 2) || (d >= 6 && d <= 8); }

void DropLeadingQuoteDecoration(TWordSlot& slot) {
  if (DecorationHasLeadingQuote(slot.Decoration)) slot.Decoration = static_cast<std::uint8_t>(slot.Decoration - 3);
}
void AddLeadingQuoteDecoration(TWordSlot& slot) {
  if (DecorationLacksLeadingQuote(slot.Decoration)) slot.Decoration = static_cast<std::uint8_t>(slot.Decoration + 3);
}

// The edits hand formatting marks from one word to another. They are added
// after the marks the receiving word already holds, so no mark is lost.
void HandOverMarks(TMark*& from, TMark*& to) {
  TMark* other = nullptr;
  SplitWriterMarks(from, other);
  AppendMarks(to, other);
}

// The list that holds the marks written after the whole word: its last
// list with marks (the first when it has none).
TMark*& TailList(TWordSlot& slot) {
  TMark** tail = &slot.Marks[1];
  for (TMark*& list : slot.Marks) {
    if (list != nullptr) tail = &list;
  }
  return *tail;
}

bool IsBlankMark(const TMark& m) {
  const std::uint8_t* b = m.Bytes();
  return m.Size > 0 && std::all_of(b, b + m.Size, [](std::uint8_t c) { return c == ' ' || c == 9 || c == 10 || c == 13; });
}

// A tag mark that carries the layout blanks typed after it (a closing tag
// followed by a blank) loses them; they come back as a mark of their own.
// Null when the mark ends in no blank or is nothing but blanks.
TMark* SplitTrailingBlanks(TMark& mark) {
  const std::uint8_t* b = mark.Bytes();
  std::uint32_t end = mark.Size;
  auto blank = [](std::uint8_t c) { return c == ' ' || c == 9 || c == 10 || c == 13; };
  while (end > 0 && blank(b[end - 1])) --end;
  if (end == 0 || end == mark.Size) return nullptr;
  TMark* blanks = NewMarkOfSize(b[end], mark.Size - end);
  std::copy(b + end, b + mark.Size, blanks->Bytes());
  mark.Size = end;
  return blanks;
}

// The run of marks with the blanks that end `mark` split off and put before
// it: the blank typed before an element goes where the element goes.
TMark* WithTrailingBlanksOf(TMark& mark, TMark* run) {
  TMark* blanks = SplitTrailingBlanks(mark);
  if (blanks == nullptr) return run;
  blanks->Next = run;
  return blanks;
}

// `moved` or `wrapped` changes places, so that `before` will stand before
// `wrapped`. When an element was around `wrapped` alone (opening tags at the
// end of `moved`'s marks, their closing tags at the start of wrapped's), the
// opening tags, with the blanks before them, go to the end of the marks of
// `before`, and the closing tags stay: the element keeps its word ("is
// <em>not</em> active" whose "is" goes to the end gives "<em>niet</em>
// actief is", not "niet actief is <em></em>"). Returns the closing tags
// kept, taken off the list of wrapped's that held them (closedIn).
TMark* KeepElementAroundWord(TWordSlot& moved, TWordSlot& wrapped, TWordSlot* before, int& closedIn) {
  const TTextWriter* writer = CurrentRun.Writer;
  if (writer == nullptr) return nullptr;
  TMark** tailList = nullptr;
  for (TMark*& list : moved.Marks) {
    if (list != nullptr) tailList = &list;
  }
  // The closing tags open the first of wrapped's lists with more than
  // blanks (a word of several source words has a list after each).
  closedIn = 0;
  for (int i = 1; i <= 8 && closedIn == 0; ++i) {
    for (const TMark* m = wrapped.Marks[i]; m != nullptr && closedIn == 0; m = m->Next) {
      if (!IsBlankMark(*m)) closedIn = i;
    }
  }
  if (tailList == nullptr || closedIn == 0) return nullptr;
  TMark*& closeList = wrapped.Marks[closedIn];
  std::vector<TMark*> tail;
  for (TMark* m = *tailList; m != nullptr; m = m->Next) tail.push_back(m);
  std::size_t openFrom = tail.size();
  while (openFrom > 0 && writer->OpensElement(*tail[openFrom - 1])) --openFrom;
  if (openFrom == tail.size()) return nullptr;
  // The innermost element closes first.
  std::size_t matched = 0;
  TMark* closer = closeList;
  while (closer != nullptr && openFrom + matched < tail.size() &&
         writer->ClosesElement(*closer, *tail[tail.size() - 1 - matched])) {
    ++matched;
    closer = closer->Next;
  }
  if (matched == 0) return nullptr;
  std::size_t from = tail.size() - matched;
  if (from == openFrom) {
    while (from > 0 && IsBlankMark(*tail[from - 1])) --from;
  }
  // The opening tags (and blanks) leave the moved word for the end of the
  // word before. Without one (the word goes to the front) they stay: the
  // writer's balancing takes them to the word whose closing tags come first.
  if (before != nullptr) {
    TMark* run = tail[from];
    if (from == 0) {
      *tailList = nullptr;
    } else {
      tail[from - 1]->Next = nullptr;
      // The blank before the element, carried by a closing tag before it,
      // goes along too.
      if (from <= openFrom) run = WithTrailingBlanksOf(*tail[from - 1], run);
    }
    TMark*& beforeList = TailList(*before);
    TMark* last = beforeList;
    while (last != nullptr && last->Next != nullptr) last = last->Next;
    if (last == nullptr) {
      beforeList = run;
    } else {
      last->Next = run;
    }
  }
  // The closing tags stay with their word. The blanks typed after the last
  // of them separate that word from the next one: they stay where they were
  // typed, so the word can end a clause right before its full stop.
  TMark* kept = closeList;
  TMark* lastKept = kept;
  for (std::size_t i = 1; i < matched; ++i) lastKept = lastKept->Next;
  closeList = lastKept->Next;
  lastKept->Next = nullptr;
  if (TMark* blanks = SplitTrailingBlanks(*lastKept); blanks != nullptr) {
    blanks->Next = closeList;
    closeList = blanks;
  }
  MarkChainsRelinked();
  return kept;
}

// Whether the word's marks begin with a quotation mark: it opens a quotation.
bool OpensQuotation(const TWordSlot& slot) {
  for (TMark* const& list : slot.Marks) {
    for (const TMark* m = list; m != nullptr; m = m->Next) {
      if (!IsBlankMark(*m)) return m->Class() == kMarkClassQuote;
    }
  }
  return false;
}

// The opening tags that end a word's marks open an element around the word
// after it. A word the rules put between the two goes before them, outside
// that element ("naar de pagina <b>Hulp</b> gaan" whose verb comes before
// "Hulp" gives "go <b>Help</b>", not "<b>go Help</b>"). Takes the run of
// opening tags, with the blanks around them, off the end of the word's last
// list and returns it; null when its marks end otherwise. The blank typed
// before the element goes along: it now separates the put word from it.
// An element that opens a quotation (DocBook's "<span>“word”</span>") is
// left where it is, and so is any element when the word put there is a
// quoted one: a quotation's marks stay at their place when its words move,
// and the element with them.
TMark* TakeTrailingOpeners(TWordSlot& slot, const TWordSlot& next, const TWordSlot& put) {
  const TTextWriter* writer = CurrentRun.Writer;
  if (writer == nullptr || OpensQuotation(next) || OpensQuotation(put)) return nullptr;
  TMark*& list = TailList(slot);
  std::vector<TMark*> marks;
  for (TMark* m = list; m != nullptr; m = m->Next) marks.push_back(m);
  std::size_t from = marks.size();
  bool opens = false;
  while (from > 0 && (IsBlankMark(*marks[from - 1]) || writer->OpensElement(*marks[from - 1]))) {
    opens = opens || !IsBlankMark(*marks[from - 1]);
    --from;
  }
  // Opening tags right after an opening quotation mark are written inside
  // the word's own quotation ("“<span>word"): they are the word's, not the
  // next one's.
  if (!opens || (from > 0 && marks[from - 1]->Class() == kMarkClassQuote)) return nullptr;
  TMark* run = marks[from];
  if (from == 0) {
    list = nullptr;
  } else {
    marks[from - 1]->Next = nullptr;
    // A closing tag before the element may carry that blank itself.
    run = WithTrailingBlanksOf(*marks[from - 1], run);
  }
  MarkChainsRelinked();
  return run;
}

// Puts the opening tags TakeTrailingOpeners took after the whole of word
// `slot`, so they open right before the word that follows it.
void GiveTrailingOpeners(TWordSlot& slot, TMark* openers) {
  if (openers == nullptr) return;
  AppendMarks(TailList(slot), openers);
  MarkChainsRelinked();
}

// The first word leaves the front, and `marks`, the formatting typed after
// it, go to the word that now opens the sentence. When they end with an
// element around that word alone (its closing tags open the word's first
// list), the opening tags go right after those closing tags, where the
// writer's balancing puts them back before the word, and the blanks typed
// before them go: the element opens the sentence ("Removing <i>old</i>
// files" gives "<i>Oude</i> bestanden verwijderen", not "Oude <i></i>
// bestanden verwijderen").
void KeepElementAroundFirstWord(TMark*& marks, TWordSlot& first) {
  const TTextWriter* writer = CurrentRun.Writer;
  if (writer == nullptr || marks == nullptr || first.Marks[1] == nullptr) return;
  std::vector<TMark*> tail;
  for (TMark* m = marks; m != nullptr; m = m->Next) tail.push_back(m);
  std::size_t openFrom = tail.size();
  while (openFrom > 0 && writer->OpensElement(*tail[openFrom - 1])) --openFrom;
  const std::size_t openers = tail.size() - openFrom;
  if (openers == 0) return;
  // The innermost element closes first; every element opened must close.
  std::size_t matched = 0;
  TMark* lastCloser = nullptr;
  for (TMark* closer = first.Marks[1]; closer != nullptr && matched < openers; closer = closer->Next) {
    if (!writer->ClosesElement(*closer, *tail[tail.size() - 1 - matched])) break;
    lastCloser = closer;
    ++matched;
  }
  if (matched != openers) return;
  std::size_t blanksFrom = openFrom;
  while (blanksFrom > 0 && IsBlankMark(*tail[blanksFrom - 1])) --blanksFrom;
  for (std::size_t i = blanksFrom; i < openFrom; ++i) FreeMark(tail[i]);
  if (blanksFrom == 0) {
    marks = nullptr;
  } else {
    tail[blanksFrom - 1]->Next = nullptr;
  }
  tail.back()->Next = lastCloser->Next;
  lastCloser->Next = tail[openFrom];
  MarkChainsRelinked();
}

TReading* CopyReadingChain(const TReading* source) {
  TReading* head = nullptr;
  TReading* last = nullptr;
  for (const TReading* s = source; s != nullptr; s = s->Next) {
    // A copy is the whole reading, codes included: the copied word is
    // inflected later from its entry codes like the original.
    TReading* r = NewReading();
    *r = *s;
    r->Prev = last;
    r->Next = nullptr;
    if (last == nullptr) {
      head = r;
    } else {
      last->Next = r;
    }
    last = r;
  }
  return head;
}

}  // namespace

void SplitWriterMarks(TMark*& keep, TMark*& other) {
  if (CurrentRun.Writer != nullptr) {
    TakeWriterMarks(*CurrentRun.Writer, keep, other);
  } else {
    AppendMarks(other, keep);
  }
}

bool InsertWord(std::int16_t a) {
  if (WordCount >= kMaxWords) return false;
  CheckPosition("inserted word position", a, 1, WordCount + 1);
  ++WordCount;

  // Dutch-to-English: word 1 is about to stop being the first word; a
  // capital it had only for that reason goes.
  if (Direction == kDutchToEnglish && a == 1 && Sentence[1].Decoration == 1) {
    if (!KeepsCapitalOnInsert(FirstOf(Sentence[1]))) {
      Sentence[1].Decoration = 0;
      RestorePart1Texts(1);
    }
  }

  for (long i = WordCount; i > a; --i) Sentence[i] = Sentence[i - 1];

  TReading* r = MakeReading(nullptr);
  r->Source = 1;
  r->PartsUsed = 1;
  AllocateParts(*r, 1);
  TTranslationPart& part = r->Parts[1];
  part.Text = "*";
  part.GrammarCode = "p";
  part.OriginalGrammarCode = "p";
  part.Spare = 0;

  TWordSlot& slot = Sentence[a];
  slot.FirstReading = r;
  slot.ReadingCount = 1;
  slot.Decoration = 0;
  ClearSlotMarks(slot);
  return true;
}

bool InsertWordKeepingLinks(std::int16_t a) {
  if (!InsertWord(a)) return false;
  for (std::int16_t w = 1; w <= WordCount; ++w) {
    if (w == a) continue;
    for (TReading* r = Sentence[w].FirstReading; r != nullptr; r = r->Next) {
      for (int q = 1; q <= r->PartsAllocated && q <= kMaxParts; ++q) {
        std::uint8_t& link = r->Parts[q].LinkedWord;
        if (link >= a && link < 255) ++link;
      }
    }
  }
  return true;
}

void KeepInsertedWordOutsideElement(std::int16_t a) {
  if (a < 2 || a >= WordCount) return;
  GiveTrailingOpeners(Sentence[a], TakeTrailingOpeners(Sentence[a - 1], Sentence[a + 1], Sentence[a]));
}

void RemoveWord(std::int16_t a) {
  CheckPosition("removed word position", a, 1, WordCount);
  TWordSlot& gone = Sentence[a];
  TMark* marks = nullptr;
  for (int i = 1; i <= 8; ++i) AppendMarks(marks, gone.Marks[i]);
  if (marks != nullptr) {
    if (a < WordCount) {
      AppendMarks(marks, Sentence[a + 1].Marks[1]);
      Sentence[a + 1].Marks[1] = marks;
    } else if (a > 1) {
      AppendMarks(Sentence[a - 1].Marks[8], marks);
    } else {
      FreeMarkList(marks);
    }
  }
  FreeReadingChain(gone.FirstReading);
  for (long i = a; i < WordCount; ++i) Sentence[i] = Sentence[i + 1];
  Sentence[WordCount] = TWordSlot{};
  --WordCount;
}

void DropWord(std::int16_t a) {
  CheckPosition("dropped word position", a, 1, WordCount);
  // A word's marks stand after it: those of a dropped word (the opening
  // tags of an element around the next word among them) stay after the
  // word before it. Put after the next word, as RemoveWord does for a word
  // merged into it, they would take that word out of its element ("op
  // <b>Enter</b>" whose "op" goes would give "Enter <b></b>").
  if (a > 1) {
    TWordSlot& gone = Sentence[a];
    TMark*& tail = TailList(Sentence[a - 1]);
    for (int i = 1; i <= 8; ++i) {
      AppendMarks(tail, gone.Marks[i]);
      gone.Marks[i] = nullptr;
    }
  }
  RemoveWord(a);
}

void MoveWordAfter(std::int16_t a, std::int16_t b) {
  if (!(a < b - 1)) return;
  CheckPosition("moved word position", b, 2, WordCount);
  CheckPosition("target word position", a, 0, WordCount);

  // With a = 0 word 1 leaves the front; its capital was the sentence's.
  if (a == 0 && Sentence[1].Decoration % 3 == kDecorationCaseCapitalised) {
    TWordSlot& first = Sentence[1];
    if (Direction == kDutchToEnglish) {
      const TTranslationPart& p1 = FirstOf(first).Parts[1];
      const bool keepsCapital = p1.OriginalGrammarCode == "n" && p1.Text.Copy(1, 4) != "Ich";
      if (!keepsCapital) {
        first.Decoration = static_cast<std::uint8_t>(first.Decoration - 1);
        RestorePart1Texts(1);
      }
    } else {
      first.Decoration = static_cast<std::uint8_t>(first.Decoration - 1);
      for (TReading* r = first.FirstReading; r != nullptr; r = r->Next) {
        ShortString<29>& text = r->Parts[1].Text;
        const std::size_t at = StartsWithQuote(text) ? 2 : 1;
        if (text.Length() >= at) text[at] = static_cast<char>(LoCaseChar(static_cast<Byte>(text[at])));
      }
    }
  }

  // An element around the moved word alone (opened at the end of the marks
  // of the word before it, closed at the start of its own) goes with it:
  // its opening tags to the end of the marks of word a, its closing tags
  // staying with the word ("een actie <em>afwijst</em>" whose verb comes
  // forward gives "<em>reject</em> an action", not "an action <em></em>").
  const bool ownList = Sentence[b].Marks[1] != nullptr;
  TMark* openers = a >= 1 ? TakeTrailingOpeners(Sentence[a], Sentence[a + 1], Sentence[b]) : nullptr;
  int closedIn = 0;
  TMark* closers = KeepElementAroundWord(Sentence[b - 1], Sentence[b], a >= 1 ? &Sentence[a] : nullptr, closedIn);
  const TWordSlot kept = Sentence[b];

  for (long i = b; i >= a + 2; --i) Sentence[i] = Sentence[i - 1];
  Sentence[a + 1] = kept;
  TWordSlot& moved = Sentence[a + 1];
  TWordSlot& left = Sentence[b];  // the word that now stands where the moved one stood

  // A closing quote mark stays at the place where it closed the quotation.
  if (const char quote = TakeTrailingQuotes(moved)) GiveTrailingQuote(left, quote);

  // An opening quote mark stays at the front of the sentence.
  if (a == 0) {
    TWordSlot& second = Sentence[2];
    if (const char quote = TakeLeadingQuotes(second)) {
      DropLeadingQuoteDecoration(second);
      AddLeadingQuoteDecoration(moved);
      GiveLeadingQuote(moved, quote);
      // The mark the writer restores the quotation mark from goes with it.
      TMark* others = nullptr;
      SplitWriterMarks(second.Marks[1], others);
      std::swap(second.Marks[1], others);
      AppendMarks(moved.Marks[1], others);
    }
  }

  TMark*& list = ownList ? moved.Marks[1] : moved.Marks[2];
  HandOverMarks(list, left.Marks[1]);
  if (closers != nullptr) {
    AppendMarks(closers, moved.Marks[closedIn]);
    moved.Marks[closedIn] = closers;
    MarkChainsRelinked();
  }
  GiveTrailingOpeners(moved, openers);
}

void MoveWordBefore(std::int16_t a, std::int16_t b) {
  if (!(b < a - 1)) return;
  CheckPosition("moved word position", b, 1, WordCount);
  CheckPosition("target word position", a, 3, WordCount + 1);

  if (b == 1 && Sentence[1].Decoration % 3 == kDecorationCaseCapitalised && FirstOf(Sentence[1]).Mark != "\xA3") {
    Sentence[1].Decoration = static_cast<std::uint8_t>(Sentence[1].Decoration - 1);
    RestorePart1Texts(1);
  }
  // An element around the moved word alone goes with it (its opening tags
  // to the end of the marks of the word it will follow).
  const bool ownList = Sentence[b].Marks[1] != nullptr;
  TMark* openers = a <= WordCount ? TakeTrailingOpeners(Sentence[a - 1], Sentence[a], Sentence[b]) : nullptr;
  int ownIn = 0;
  TMark* ownClosers = b >= 2 ? KeepElementAroundWord(Sentence[b - 1], Sentence[b], &Sentence[a - 1], ownIn) : nullptr;
  const TWordSlot kept = Sentence[b];

  for (long i = b; i <= a - 2; ++i) Sentence[i] = Sentence[i + 1];
  Sentence[a - 1] = kept;
  TWordSlot& moved = Sentence[a - 1];
  TWordSlot& arrived = Sentence[b];  // the word that now stands where the moved one stood

  // Quote marks stay where they were typed: at the place the word left.
  if (const char quote = TakeLeadingQuotes(moved)) {
    DropLeadingQuoteDecoration(moved);
    AddLeadingQuoteDecoration(arrived);
    GiveLeadingQuote(arrived, quote);
  }
  if (const char quote = TakeTrailingQuotes(moved)) {
    if (moved.Decoration >= 6 && moved.Decoration <= 11)
      moved.Decoration = static_cast<std::uint8_t>(moved.Decoration - 6);
    if (arrived.Decoration < 6) arrived.Decoration = static_cast<std::uint8_t>(arrived.Decoration + 6);
    GiveTrailingQuote(arrived, quote);
  }

  int closedIn = 0;
  TMark* closers = b >= 2 ? KeepElementAroundWord(moved, arrived, &Sentence[b - 1], closedIn) : nullptr;
  // The formatting after the moved word stays where it was: after the word
  // that stood before it (at the front, before the word that takes its
  // place). The formatting after the words it passes stays with them, so an
  // element around several of them keeps them all and no blank comes
  // between the last of them and the punctuation after it.
  TMark*& list = ownList ? moved.Marks[1] : moved.Marks[2];
  if (b >= 2) {
    HandOverMarks(list, TailList(Sentence[b - 1]));
  } else {
    TMark* other = nullptr;
    SplitWriterMarks(list, other);
    KeepElementAroundFirstWord(other, arrived);
    AppendMarks(other, arrived.Marks[1]);
    arrived.Marks[1] = other;
    MarkChainsRelinked();
  }
  if (closers != nullptr) {
    AppendMarks(closers, arrived.Marks[closedIn]);
    arrived.Marks[closedIn] = closers;
    MarkChainsRelinked();
  }
  if (ownClosers != nullptr) {
    AppendMarks(ownClosers, moved.Marks[ownIn]);
    moved.Marks[ownIn] = ownClosers;
    MarkChainsRelinked();
  }
  GiveTrailingOpeners(moved, openers);
}

void CarryClosingQuote(std::int16_t from, std::int16_t to) {
  CheckPosition("quoted word position", from, 1, WordCount);
  CheckPosition("quoted word position", to, 1, WordCount);
  TWordSlot& source = Sentence[from];
  TWordSlot& target = Sentence[to];
  if (source.Decoration < 6 || source.Decoration > 11 || target.Decoration >= 6) return;
  const char quote = TakeTrailingQuotes(source);
  if (quote == 0) return;
  source.Decoration = static_cast<std::uint8_t>(source.Decoration - 6);
  target.Decoration = static_cast<std::uint8_t>(target.Decoration + 6);
  GiveTrailingQuote(target, quote);
  // The mark that keeps how the document wrote the quotation mark (the last
  // one among the word's marks) goes along, first in the list written with
  // the part that now ends in it, so nothing else comes inside the quotes.
  TMark** found = nullptr;
  for (TMark*& list : source.Marks) {
    for (TMark** link = &list; *link != nullptr; link = &(*link)->Next) {
      if ((*link)->Class() == kMarkClassQuote) found = link;
    }
  }
  if (found == nullptr || target.FirstReading == nullptr) return;
  TMark* mark = *found;
  *found = mark->Next;
  const TReading& first = *target.FirstReading;
  long part = std::min<long>(first.PartsAllocated, 8);
  while (part > 1 && (first.Parts[part].Text == "*" || first.Parts[part].Text.Empty())) --part;
  TMark*& list = target.Marks[part >= 1 ? part : 1];
  mark->Next = list;
  list = mark;
  MarkChainsRelinked();
}

bool QuoteMarksMoveWithWords() {
  return CurrentRun.Writer == nullptr || CurrentRun.Writer->MarkClasses.test(kMarkClassQuote);
}

void KeepQuotationOfMovedWord(std::int16_t a, std::int16_t b) {
  CheckPosition("quotation's word position", a, 1, WordCount);
  CheckPosition("moved word position", b, 1, WordCount);
  if (a >= b) return;
  // The mark of how the opening quotation mark was typed follows the word
  // that now opens the quotation: the moved word took it along (a mark of
  // the writer's word classes) or left it after the word before.
  TMark** found = nullptr;
  for (TMark*& list : Sentence[b].Marks) {
    for (TMark** link = &list; *link != nullptr && found == nullptr; link = &(*link)->Next) {
      if ((*link)->Class() == kMarkClassQuote) found = link;
    }
  }
  if (found == nullptr && a > 1 && Sentence[a - 1].Decoration < 3) {
    for (TMark*& list : Sentence[a - 1].Marks) {
      for (TMark** link = &list; *link != nullptr; link = &(*link)->Next) {
        if ((*link)->Class() == kMarkClassQuote) found = link;
      }
    }
  }
  if (found != nullptr) {
    TMark* mark = *found;
    *found = mark->Next;
    mark->Next = Sentence[a].Marks[1];
    Sentence[a].Marks[1] = mark;
    MarkChainsRelinked();
  }
  for (std::int16_t c = a; c < b; ++c) {
    const int d = Sentence[c].Decoration;
    if (c > a && d >= 3 && d <= 5) return;  // another quotation opens first
    if (d >= 6 && d <= 11) {
      CarryClosingQuote(c, b);
      return;
    }
  }
}

void ClearWordMarks(std::int16_t a) { ClearSlotMarks(Sentence[a]); }

bool CopyWordTo(std::int16_t a, std::int16_t b, std::int16_t& full) {
  if (WordCount >= kMaxWords) {
    full = 1;
    return false;
  }
  CheckPosition("copied word position", a, 1, WordCount);
  CheckPosition("copy position", b, 1, WordCount + 1);
  const TWordSlot source = Sentence[a];  // the chain as it was before the move
  ++WordCount;
  for (long i = WordCount; i > b; --i) Sentence[i] = Sentence[i - 1];

  TWordSlot& slot = Sentence[b];
  slot.ReadingCount = source.ReadingCount;
  // The copy's texts carry word a's capitals and quote marks, so it takes
  // word a's decoration with them.
  slot.Decoration = source.Decoration;
  ClearSlotMarks(slot);
  slot.FirstReading = CopyReadingChain(source.FirstReading);
  full = 0;
  return true;
}

}  // namespace zr
