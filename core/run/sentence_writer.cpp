#include "core/run/sentence_writer.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/base/chars.h"
#include "core/en_nl/dutch_verb_forms.h"
#include "core/model/grammar_access.h"
#include "core/run/context.h"
#include "core/text/text_io.h"
#include "core/run/loop_state.h"
#include "core/run/translation_run.h"

namespace zr {

namespace {

std::vector<const TReading*>& VerbatimReadings() {
  static std::vector<const TReading*> readings;
  return readings;
}

std::vector<std::pair<const TReading*, SourceSpacing>>& SpacedReadings() {
  static std::vector<std::pair<const TReading*, SourceSpacing>> readings;
  return readings;
}

SourceSpacing SpacingOf(const TReading* reading) {
  for (const auto& [r, spacing] : SpacedReadings()) {
    if (r == reading) return spacing;
  }
  return {};
}

// The source position of the last word written in this call, when it was
// written as typed; otherwise 0.
std::uint32_t LastWrittenSequence = 0;

// The last word written was a sign typed between blanks ("+", "="): the
// word after it keeps a blank too.
bool BlankAfterLastWritten = false;

// A sign the writers join to its neighbours ("Shift+Ctrl", "a=b") but which,
// typed as a word of its own between blanks, stands as one ("removals +
// canceled-actions", "begins with + or").
// So is a word of dashes alone typed between blanks: "--" ending a
// command's options ("invalid option -- 'x'", "the -- separator") or a dash
// between two clauses ("wrong -- really"), which the writers would join to
// the word before it as the hyphen of a word's ending.
bool IsJoiningSign(std::string_view text) {
  return text == "+" || text == "=" || (text.size() >= 2 && text.find_first_not_of('-') == std::string_view::npos);
}

// The last word written opened a placeholder in angle brackets: the word
// after it is joined to it.
bool JoinAfterLastWritten = false;

// The last word written was a dash typed as a word of its own.
bool LastWrittenDash = false;

// The source positions of the angle brackets of a placeholder typed
// "<name>" or "<file name>" that word w opens or closes, the first and the
// last of them; {0, 0} for any other word. A bracket with a blank on its
// inner side is a comparison ("(< 0.3.7)") and keeps the writer's blanks.
std::pair<std::uint32_t, std::uint32_t> PlaceholderBrackets(std::int16_t w) {
  constexpr std::uint32_t kLongestPlaceholder = 6;  // the brackets and four words
  const TReading* r = FirstReadingOf(w);
  if (r == nullptr || !(r->Form == "<" || r->Form == ">")) return {0, 0};
  const SourceSpacing here = SpacingOf(r);
  if (here.Sequence == 0) return {0, 0};
  const bool opening = r->Form == "<";
  if (opening ? BlankBeforeSequence(here.Sequence + 1) != 0 : here.BlankBefore) return {0, 0};
  for (std::int16_t v = opening ? w + 1 : w - 1; v >= 1 && v <= WordCount; v += opening ? 1 : -1) {
    const TReading* other = FirstReadingOf(v);
    if (other == nullptr || !(other->Form == (opening ? ">" : "<"))) continue;
    const SourceSpacing there = SpacingOf(other);
    const std::uint32_t first = opening ? here.Sequence : there.Sequence;
    const std::uint32_t last = opening ? there.Sequence : here.Sequence;
    if (there.Sequence == 0 || last <= first || last - first > kLongestPlaceholder) return {0, 0};
    if (opening ? there.BlankBefore : BlankBeforeSequence(there.Sequence + 1) != 0) return {0, 0};
    return {first, last};
  }
  return {0, 0};
}

// The end of a sentence cut for its length alone: the text goes on after it
// as it was typed, so it leaves the spacing of the word before it in place.
const TReading* LengthCutEnd = nullptr;

// While ClearSentenceAndTexts frees the sentence's readings, which it
// follows by forgetting the whole texts and what was set aside.
bool ClearingSentence = false;

bool IsSilent(std::string_view text) { return text.empty() || text == "*"; }

// In alternatives mode, the dictionary readings freed while the sentence was
// analysed (a rule chose another translation, a duplicate went): a word
// offers every translation the dictionaries gave it, not only those its place
// in the sentence left. Kept until the sentence is written; a deque, so that
// a reading freed while the sentence is written moves none of them.
constexpr std::size_t kSetAsideLimit = 400;
std::deque<TReading>& SetAsideReadings() {
  static std::deque<TReading> readings;
  return readings;
}

void SetAside(const TReading& reading) {
  if (CurrentRun.AlternativesFlag == 0 || reading.Source <= 0 || reading.PartsAllocated < 1 || reading.Lemma.Empty() ||
      IsSilent(reading.Parts[1].DictionaryText.view())) {
    return;
  }
  std::deque<TReading>& kept = SetAsideReadings();
  if (kept.size() >= kSetAsideLimit) return;
  for (const TReading& k : kept) {
    if (k.Lemma == reading.Lemma && k.Parts[1].DictionaryText == reading.Parts[1].DictionaryText) return;
  }
  kept.push_back(reading);
  kept.back().Prev = nullptr;
  kept.back().Next = nullptr;
}

// Adds to written the readings set aside for the word of first (the same
// lemma over as many tokens) whose dictionary translation no reading in
// written has; true when one was added. An article's other article is the
// form its noun asks for ("de", "het"), not another translation.
bool AddSetAsideReadings(const TReading& first, std::vector<TReading*>& written) {
  if (first.Source <= 0 || first.Lemma.Empty()) return false;
  const bool article = grammar::IsCode(first.Parts[1].GrammarCode, 't');
  bool added = false;
  for (TReading& aside : SetAsideReadings()) {
    if (aside.Source != first.Source || aside.Lemma != first.Lemma) continue;
    if (article && grammar::IsCode(aside.Parts[1].GrammarCode, 't')) continue;
    const bool known = std::any_of(written.begin(), written.end(), [&](const TReading* w) {
      return w->Parts[1].DictionaryText == aside.Parts[1].DictionaryText;
    });
    if (known) continue;
    written.push_back(&aside);
    added = true;
  }
  return added;
}

void GiveText(const Str255& text, TMark* marks, std::uint16_t flags) {
  if (CurrentRun.Writer != nullptr) {
    CurrentRun.Writer->WriteText(text, marks, flags);
  } else {
    FreeMarks(marks);
  }
}

TMark* Take(TMark*& list) {
  TMark* marks = list;
  list = nullptr;
  return marks;
}

// The highest part whose text is neither "*" nor empty; at least 1.
int LastWrittenPart(const TReading& r) {
  int last = 1;
  for (int p = 1; p <= r.PartsAllocated; ++p) {
    if (!IsSilent(r.Parts[p].Text.view())) last = p;
  }
  return last;
}

bool IsAsciiLetter(std::uint8_t c) { return IsAsciiUpper(c) || IsAsciiLower(c); }

// Whether the text of a word no dictionary knew has letters, which the
// writer treats as an untranslated word.
bool HasLetters(const Str255& text) {
  if (Direction == kDutchToEnglish) {
    auto letter = [](std::uint8_t c) { return IsUpperLetter(c) || IsLowerLetter(c); };
    if (text.Length() >= 1 && letter(text.Byte(1))) return true;
    if (text.Length() >= 2 && letter(text.Byte(2))) return true;
    const std::size_t blank = text.Pos(" ");
    return blank != 0 && blank < text.Length() && letter(text.Byte(blank + 1));
  }
  return (text.Length() >= 1 && IsAsciiLetter(text.Byte(1))) || (text.Length() >= 2 && IsAsciiLetter(text.Byte(2)));
}

// The text of an unknown word with the mark "*" before its first letter
// (after a quote or bracket the word was typed with). A text that already
// fills the 255 characters keeps its last character out rather than the mark.
Str255 MarkedUnknown(const Str255& text) {
  const std::string_view view = text.view();
  std::size_t at = 0;
  while (at < view.size()) {
    const auto c = static_cast<std::uint8_t>(view[at]);
    if (IsAsciiLetter(c) || IsUpperLetter(c) || IsLowerLetter(c) || (c >= '0' && c <= '9')) break;
    ++at;
  }
  if (at == view.size()) at = 0;
  std::string marked(view.substr(0, at));
  marked += '*';
  marked += view.substr(at);
  if (marked.size() > 255) marked.resize(255);
  return Str255(marked);
}

bool HasQuoteMark(const TMark* marks) {
  for (; marks != nullptr; marks = marks->Next) {
    if (marks->Class() == kMarkClassQuote) return true;
  }
  return false;
}

int QuoteMarksOf(const TWordSlot& slot) {
  int count = 0;
  for (const TMark* list : slot.Marks) {
    for (const TMark* m = list; m != nullptr; m = m->Next) count += m->Class() == kMarkClassQuote ? 1 : 0;
  }
  return count;
}

// The quotation marks the word's translation writes: an apostrophe opening
// its first part and one closing its last.
int QuotesOfWord(std::int16_t w) {
  const TReading* r = FirstReadingOf(w);
  if (r == nullptr) return 0;
  const int lastPart = LastWrittenPart(*r);
  const std::string_view first = r->Parts[1].Text.view();
  const std::string_view last = r->Parts[lastPart].Text.view();
  const bool opening = first.starts_with('\'');
  // (A lone apostrophe is one quotation mark.)
  const bool closing = last.ends_with('\'') && !(lastPart == 1 && opening && first.size() == 1);
  return (opening ? 1 : 0) + (closing ? 1 : 0);
}

// A word written in several parts writes its marks after its last part (and
// a compound written as two words has them with the second). A part that
// opens a quotation takes the quotation mark the reader left among them (and
// the elements the writer opens right after it), so that the quotation
// opens where it was typed and its elements go around the whole word.
TMark* TakeOpeningQuote(TWordSlot& slot) {
  if (CurrentRun.Writer == nullptr) return nullptr;
  for (TMark*& list : slot.Marks) {
    TMark* quote = list;
    while (quote != nullptr && quote->Class() != kMarkClassQuote) quote = quote->Next;
    if (quote == nullptr) continue;
    TMark* end = quote;
    while (end->Next != nullptr && CurrentRun.Writer->OpensElement(*end->Next)) end = end->Next;
    TMark* taken = list;
    list = end->Next;
    end->Next = nullptr;
    MarkChainsRelinked();
    return taken;
  }
  return nullptr;
}

// A word translated from several source words and written in its first
// part alone ("does not" written "niet"): an element around one of the
// source words whose parts write nothing would come back empty after the
// text ("niet <em></em>"). Its closing tag goes before its opening tag, so
// that the writer's balancing opens the element before the word and the
// element keeps the word ("<em>niet</em>"). Only for a writer that balances
// its elements (the others name none).
void KeepElementsAroundMergedWord(TWordSlot& slot, const TReading& first) {
  const TTextWriter* writer = CurrentRun.Writer;
  if (writer == nullptr || CurrentRun.AlternativesFlag != 0 || first.Source < 2 || LastWrittenPart(first) != 1) return;
  // Everything the word's lists hold is written after its text, in order;
  // they are joined only where an element would come back empty.
  bool empty = false;
  const TMark* previous = nullptr;
  for (const TMark* list : slot.Marks) {
    for (const TMark* m = list; m != nullptr && !empty; m = m->Next) {
      empty = previous != nullptr && writer->OpensElement(*previous) && writer->ClosesElement(*m, *previous);
      previous = m;
    }
  }
  if (!empty) return;
  for (int i = 2; i <= 8; ++i) AppendMark(slot.Marks[1], Take(slot.Marks[i]));
  auto isBlank = [](const TMark& m) {
    if (m.Size == 0) return false;
    const std::uint8_t* b = m.Bytes();
    return std::all_of(b, b + m.Size, [](std::uint8_t c) { return c == ' ' || c == 9 || c == 10 || c == 13; });
  };
  std::vector<TMark*> in;
  for (TMark* m = slot.Marks[1]; m != nullptr; m = m->Next) in.push_back(m);
  std::vector<TMark*> out;
  std::size_t i = 0;
  while (i < in.size()) {
    if (!writer->OpensElement(*in[i])) {
      out.push_back(in[i++]);
      continue;
    }
    // Opening tags in a row, and the closing tags right after them that
    // close the innermost ones: those elements are empty.
    std::size_t j = i;
    while (j < in.size() && writer->OpensElement(*in[j])) ++j;
    std::size_t matched = 0;
    while (j + matched < in.size() && matched < j - i && writer->ClosesElement(*in[j + matched], *in[j - 1 - matched])) {
      ++matched;
    }
    if (matched == 0) {
      out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(i), in.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
      continue;
    }
    // The blanks before the elements go after them, or, where the last
    // closing tag carries the separator after the element, are not needed
    // (the writer sets the one before the word).
    std::vector<TMark*> blanks;
    if (matched == j - i) {
      while (!out.empty() && isBlank(*out.back())) {
        blanks.insert(blanks.begin(), out.back());
        out.pop_back();
      }
    }
    // The closing tags first, then the opening tags of the empty elements
    // (the balancing puts these before the word), then the outer ones.
    const auto at = [&](std::size_t k) { return in.begin() + static_cast<std::ptrdiff_t>(k); };
    out.insert(out.end(), at(j), at(j + matched));
    out.insert(out.end(), at(j - matched), at(j));
    out.insert(out.end(), at(i), at(j - matched));
    const TMark& last = *in[j + matched - 1];
    const std::uint8_t end = last.Size == 0 ? 0 : last.Bytes()[last.Size - 1];
    if (end == ' ' || end == 9 || end == 10 || end == 13) {
      for (TMark* m : blanks) FreeMark(m);
    } else {
      out.insert(out.end(), blanks.begin(), blanks.end());
    }
    i = j + matched;
  }
  TMark** link = &slot.Marks[1];
  for (TMark* m : out) {
    *link = m;
    link = &m->Next;
  }
  *link = nullptr;
  MarkChainsRelinked();
}

std::string TranslationText(const TReading& r) {
  std::string text(r.Parts[1].Text.view());
  for (int p = 2; p <= r.PartsAllocated; ++p) {
    if (r.Parts[p].Text == "*") continue;
    text += ' ';
    text += r.Parts[p].Text.view();
  }
  return text;
}

void WriteWord(std::int16_t w) {
  TWordSlot& slot = Sentence[w];
  const bool alternatives = CurrentRun.AlternativesFlag != 0;
  // 1
  TMark* aside = nullptr;
  if (slot.FirstReading != nullptr && slot.FirstReading->Next != nullptr) RemoveDuplicateTranslations(w);
  TReading* first = slot.FirstReading;
  if (first != nullptr) KeepElementsAroundMergedWord(slot, *first);
  if (first != nullptr) {
    bool several = first->Next != nullptr;
    const std::int16_t source = first->Source;
    // An unknown word typed with a capital may still get alternatives from
    // the writer's side (a name the host may know).
    const bool unknownCapitalised =
        alternatives && source == 0 && slot.Decoration == 1 &&
        (Direction == kDutchToEnglish ? IsUpperLetter(static_cast<std::uint8_t>(first->Parts[1].Text.First()))
                                      : IsAsciiLetter(static_cast<std::uint8_t>(first->Form.First())));
    // 2 (One list for every word, emptied here: the writer writes one word
    // at a time, and a list of its own for each word cost an allocation.)
    static std::vector<TReading*> written;
    written.clear();
    if (!alternatives) {
      written.push_back(first);
    } else {
      for (TReading* r = first; r != nullptr; r = r->Next) {
        const bool typedText = Direction == kDutchToEnglish ? !r->Form.empty() : !r->Parts[1].Text.empty();
        if (r->Source > 0 || (r == first && typedText)) written.push_back(r);
      }
      if (AddSetAsideReadings(*first, written)) several = true;
    }
    // Spaced as in the source: a word written as typed, alone, in one part.
    const SourceSpacing spacing =
        written.size() == 1 && LastWrittenPart(*first) == 1 ? SpacingOf(first) : SourceSpacing{};
    const bool placeholderBracket = !alternatives && PlaceholderBrackets(w).first != 0;
    bool wroteText = false;
    for (std::size_t index = 0; index < written.size(); ++index) {
      TReading& reading = *written[index];
      const std::size_t r = index + 1;
      const bool lastWritten = index + 1 == written.size();
      // 3
      const bool alternativesFollow =
          alternatives && &reading == first && ((several && source > 0) || unknownCapitalised);
      // 4
      const int last = LastWrittenPart(reading);
      // 5
      for (int p = 1; p <= last; ++p) {
        Str255 buffer = reading.Parts[p].Text;
        if (p == 1) {
          if (const Str255* whole = WholeTextOf(reading); whole != nullptr) buffer = *whole;
          // Only the chosen reading was inflected for its place: another
          // Dutch verb is offered as its infinitive, not as its stem.
          if (r > 1 && Direction == kEnglishToDutch && grammar::IsCode(reading.Parts[1].GrammarCode, 'v') &&
              !reading.Parts[1].DictionaryText.Empty()) {
            buffer = DutchInfinitive(reading.Parts[1]);
          }
          if (first->Role == "-") buffer += '-';  // joined to the next word
        }
        TMark* marks = nullptr;
        if (r == 1) {
          if (source > 0 && source < last && p == source && slot.Marks[source] != nullptr) {
            // stays with the slot until the last part
          } else if (source > 0 && source < last && p == last) {
            marks = Take(slot.Marks[source]);
            AppendMark(marks, Take(slot.Marks[last]));
          } else {
            marks = Take(slot.Marks[p]);
          }
        }
        if (r == 1 && p == 1 && buffer.Length() > 1 && buffer[1] == '\'' && !HasQuoteMark(marks)) {
          // Only a quotation mark left over: one the word's own quotes (or,
          // for a compound written as two words, the second's) do not use.
          TMark* quote = nullptr;
          if (QuoteMarksOf(slot) >= QuotesOfWord(w)) quote = TakeOpeningQuote(slot);
          const bool noMarks = std::all_of(slot.Marks.begin(), slot.Marks.end(), [](TMark* m) { return m == nullptr; });
          if (quote == nullptr && noMarks && w < WordCount && QuoteMarksOf(Sentence[w + 1]) > QuotesOfWord(w + 1)) {
            quote = TakeOpeningQuote(Sentence[w + 1]);
          }
          AppendMark(marks, quote);
        }
        if (alternatives && p == last && (several || unknownCapitalised) && CurrentRun.Writer != nullptr) {
          TakeWriterMarks(*CurrentRun.Writer, marks, aside);
        }
        std::uint16_t flags = 0;
        if (p == 1) {
          if (source == 0 && HasLetters(buffer)) {
            flags |= kWriteUnknownWord;
            if ((Context.OptionBits & ZrOptionMarkUnknown) != 0) buffer = MarkedUnknown(buffer);
          }
          flags |= kWriteFirstPart;
          if (r == 1 && written.size() == 1 && spacing.Sequence != 0 && LastWrittenSequence != 0 &&
              spacing.Sequence == LastWrittenSequence + 1) {
            flags |= spacing.BlankBefore ? kWriteSourceBlank : kWriteJoined;
          } else if (r == 1 && spacing.Sequence != 0 && IsVerbatim(first)) {
            // A path, a URL or an option keeps the blank before it, or its
            // lack, wherever it went ("--help" is not joined to the word
            // before it, a link's URL not parted from its markup).
            flags |= spacing.BlankBefore ? kWriteSourceBlank : kWriteJoined;
          } else if (r == 1 && spacing.Sequence != 0 && spacing.BlankBefore &&
                     (IsJoiningSign(buffer.view()) ||
                      (buffer == "'" && BlankBeforeSequence(spacing.Sequence + 1) == 0))) {
            // A sign between blanks and a quotation mark that opens a
            // quotation ("type '/'") keep the blank before them.
            flags |= kWriteSourceBlank;
          } else if (r == 1 && placeholderBracket && first->Form == ">") {
            flags |= kWriteJoined;
          } else if (r == 1 && first->Form == ">" && spacing.Sequence != 0 && !spacing.BlankBefore && LastWrittenDash) {
            // An arrow typed with a dash ("%s -> %s", "File -> Save") keeps
            // its ">" joined to the dash.
            flags |= kWriteJoined;
          }
          if (r == 2) {
            flags |= kWriteOpensGroup;
          } else if (alternativesFollow) {
            flags |= kWriteAltsFollow;
          }
        }
        // The word after a sign typed between blanks, from its first text
        // on (a silent first part writes nothing).
        if (r == 1 && !wroteText && BlankAfterLastWritten && buffer.Length() >= 1 &&
            (IsAsciiLetter(buffer.Byte(1)) || (buffer[1] >= '0' && buffer[1] <= '9') || buffer[1] == '\'' ||
             buffer.Byte(1) >= 128)) {
          flags |= kWriteSourceBlank;
        }
        if (r == 1 && !wroteText && JoinAfterLastWritten && !IsSilent(buffer.view())) flags |= kWriteJoined;
        // The group closes after the last part of the last reading written.
        if (alternatives && several && r >= 2 && lastWritten && p == last) {
          flags |= kWriteClosesGroup;
          AppendMark(marks, Take(aside));
        }
        // A "*" typed in the document is text, not the mark of a silent part.
        const bool typedStar = p == 1 && source == 0 && reading.Form == "*" && buffer == "*";
        if (IsSilent(buffer.view()) && !typedStar) {
          // Nothing to write, but a group must still open or close.
          if ((flags & (kWriteOpensGroup | kWriteClosesGroup)) != 0) {
            GiveText(Str255(), marks, flags);
          } else if (marks != nullptr) {
            WriteOutMarks(marks);
          }
        } else {
          const bool unknownLast = alternatives && slot.Decoration == 1 && source == 0 && lastWritten && p == last;
          if ((flags & kWriteUnknownWord) == 0 && !unknownLast) flags |= kWriteKnownWord;
          GiveText(buffer, marks, flags);
          wroteText = true;
        }
      }
    }
    // A word that wrote nothing (a text end) keeps no spacing either; the
    // end of a sentence cut for its length is no end of the text.
    if (wroteText) {
      LastWrittenSequence = spacing.Through != 0 ? spacing.Through : spacing.Sequence;
      BlankAfterLastWritten = spacing.Sequence != 0 && spacing.BlankBefore && written.size() == 1 &&
                              IsJoiningSign(first->Parts[1].Text.view()) &&
                              BlankBeforeSequence(spacing.Sequence + 1) == 1;
      JoinAfterLastWritten = placeholderBracket && first->Form == "<";
      LastWrittenDash = first->Form == "-";
    } else if (first != LengthCutEnd) {
      // (A word that writes nothing leaves the blank after a sign for the
      // next word that does.)
      LastWrittenSequence = 0;
    }
  } else {
    LastWrittenSequence = 0;
    BlankAfterLastWritten = false;
    JoinAfterLastWritten = false;
    LastWrittenDash = false;
  }
  // 6: marks after the word's last written part, and any list no part took
  WriteOutMarks(aside);
  for (TMark*& list : slot.Marks) WriteOutMarks(list);
}

}  // namespace

namespace {
void WriteSentenceParts();
}  // namespace

void WriteSentence() {
  // The format sees the whole sentence, the marks before its first word too.
  if (CurrentRun.Writer != nullptr) CurrentRun.Writer->BeginSentence();
  WriteSentenceParts();
  if (CurrentRun.Writer != nullptr) CurrentRun.Writer->EndSentence();
}

namespace {

void WriteSentenceParts() {
  // 1
  WriteOutMarks(Loop.MarksBeforeFirstWord);
  if (WordCount < 1) return;
  // 2
  // (A word whose first part is silent but a later one written, a
  // separable verb put first as "*" + "pak", opens the sentence.)
  const auto laterPartWritten = [](std::int16_t w) {
    const TReading& r = ReadingAt(w);
    for (int k = 2; k <= r.PartsAllocated && k <= kMaxParts; ++k) {
      if (!IsSilent(r.Parts[k].Text.view())) return true;
    }
    return false;
  };
  std::int16_t f = 1;
  while (f < WordCount && IsSilent(ReadingAt(f).Parts[1].Text.view()) && !laterPartWritten(f)) ++f;
  // A capital is forced at the start of the text and after a sentence that
  // ended as sentences do (".", "!", "?", an ellipsis). A sentence cut by the
  // layout (a line break tag, a paragraph without a full stop) or by ";" or
  // ":" goes on as the text was written. A word no dictionary knows, typed
  // small and written as typed, stays so there too: it is a name or a
  // command ("iptables", "dpkg"), which a capital would change.
  const ShortString<1>& before = SentenceWriter.PreviousSentenceEnd;
  const bool sentenceBegins =
      before.empty() || before == "." || before == "!" || before == "?" || before.Byte(1) == 133;
  const int typed = Sentence[f].Decoration;
  const TReading& opening = ReadingAt(f);
  const std::string_view form = opening.Form.view();
  const std::string_view written = opening.Parts[1].Text.view();
  const std::size_t shorter = std::min(form.size(), written.size());
  const bool asTyped = shorter > 0 && form.substr(0, shorter) == written.substr(0, shorter);
  // So does, from English, a known word typed small that opened the text's
  // sentence and is written exactly as typed: a command named by a word
  // ("man will ...": "man zal ..."), which English would have raised too
  // (a list's letter, "a)", is raised).
  const bool wordOfLetters = form.size() >= 2 && std::all_of(form.begin(), form.end(), [](char c) {
    return IsAsciiLower(static_cast<std::uint8_t>(c)) || c == '-';
  });
  const bool keptWordTypedSmall = Direction == kEnglishToDutch && f == 1 && wordOfLetters && form == written &&
                                  opening.Form == SentenceWriter.OpeningForm && typed < kDecorationUnchanged &&
                                  typed % 3 == 0;
  const bool unknownTypedSmall =
      (opening.Source == 0 && asTyped && typed < kDecorationUnchanged && typed % 3 == 0) || keptWordTypedSmall;
  // Past the text's start, a sentence opened by a small letter goes on from
  // something before it (a list item, "en ..." after a full stop, "the
  // package will be upgraded." under a term) and stays small in the
  // translation, unless it was a name typed small, written as
  // typed, that the rules moved on: the word that opens the sentence then
  // takes the capital ("Using aptitude"); one opened by a capital keeps it
  // after a colon or a paragraph without a full stop, whichever word the
  // rules put first ("Om ... te starten": "To start", not "to start").
  const int openingCase = SentenceWriter.OpeningCase;
  bool movedOpening = false;
  if (opening.Form != SentenceWriter.OpeningForm) {
    for (std::int16_t x = 1; x < WordCount && !movedOpening; ++x) {
      const TReading& r = ReadingAt(x);
      if (r.Form != SentenceWriter.OpeningForm) continue;
      // From English, the name may stand after an article and "van" now
      // ("aptitude's behavior": "het gedrag van aptitude").
      std::string_view name = r.Form.view();
      if (Direction == kEnglishToDutch && name.ends_with("'s")) name.remove_suffix(2);
      const std::string_view text = r.Parts[1].Text.view();
      movedOpening = text == name || (Direction == kEnglishToDutch && text.size() > name.size() &&
                                      text.ends_with(name) && text[text.size() - name.size() - 1] == ' ');
    }
  }
  // From English too, a sentence typed with a capital after a paragraph
  // without a full stop (a heading, an option's names) keeps one when the
  // rules moved its first word on ("Actually move ...": "Verplaats
  // eigenlijk ...").
  // (Only where the first word writes the first text: a silent word before
  // it may still carry a part that is written first.)
  const bool movedCapital = Direction == kEnglishToDutch && f == 1 && opening.Form != SentenceWriter.OpeningForm &&
                            SentenceWriter.OpeningCase == kDecorationCaseCapitalised;
  const bool raise = sentenceBegins
                         ? before.empty() || openingCase != 0 || movedOpening
                         : (Direction == kDutchToEnglish && openingCase == kDecorationCaseCapitalised) || movedCapital;
  // A name typed small with capitals inside it ("vbUseDefaults", "iPhone",
  // "eBay") is written as typed: a capital in front would make another name.
  const bool smallNameWithCapitals =
      !written.empty() && IsAsciiLower(static_cast<std::uint8_t>(written[0])) && written.size() == form.size() &&
      std::any_of(written.begin() + 1, written.end(),
                  [](char c) { return IsAsciiUpper(static_cast<std::uint8_t>(c)); }) &&
      std::equal(written.begin(), written.end(), form.begin(), [](char a, char b) {
        return LoCaseAscii(static_cast<std::uint8_t>(a)) == LoCaseAscii(static_cast<std::uint8_t>(b));
      });
  if (raise && !unknownTypedSmall && !smallNameWithCapitals && !IsVerbatim(FirstReadingOf(f))) {
    const ShortString<29>& text = ReadingAt(f).Parts[1].Text;
    auto lower = [](std::uint8_t c) { return Direction == kDutchToEnglish ? IsAsciiLower(c) : IsLowerLetter(c); };
    if (Direction == kEnglishToDutch && text == "'s" && ReadingAt(f).PartsAllocated >= 2) {
      // Dutch keeps the "'s" of a time adverb small and raises the word
      // after it: "'s Avonds".
      for (TReading* r = FirstReadingOf(f); r != nullptr; r = r->Next) {
        ShortString<29>& next = r->Parts[2].Text;
        if (r->Parts[1].Text == "'s" && next.Length() >= 1 && lower(next.Byte(1)))
          next[1] = static_cast<char>(UpCaseChar(next.Byte(1)));
      }
    } else if (text.Length() >= 2 && text[1] == '\'' && lower(text.Byte(2))) {
      CapitaliseWordAt(f, 2, Direction);
    } else if (text.Length() >= 1 && lower(text.Byte(1))) {
      CapitaliseWordAt(f, 1, Direction);
    } else if (IsSilent(text.view())) {
      // "Pak het boek niet op": the first written part takes the capital.
      for (TReading* r = FirstReadingOf(f); r != nullptr; r = r->Next) {
        for (int k = 2; k <= r->PartsAllocated && k <= kMaxParts; ++k) {
          ShortString<29>& part = r->Parts[k].Text;
          if (IsSilent(part.view())) continue;
          if (lower(part.Byte(1))) part[1] = static_cast<char>(UpCaseChar(part.Byte(1)));
          break;
        }
      }
    }
  }
  // 3
  TReading* last = FirstReadingOf(WordCount);
  // A sentence of nothing but the end of a text (an empty paragraph) leaves
  // the end before it in place.
  const bool nothingButTheEnd = WordCount == 1 && last != nullptr && last->Form.empty();
  // Nor does the closing quote or bracket of a sentence that ends its
  // paragraph ("Zie dit, "Wie is daar?"" and "(Zie hieronder.)" end on "?"
  // and ".", and the next paragraph takes a capital).
  bool closingMarksOnly = WordCount > 1 && last != nullptr && last->Form.empty();
  for (std::int16_t w = 1; closingMarksOnly && w < WordCount; ++w) {
    const std::string_view mark = ReadingAt(w).Form.view();
    closingMarksOnly = mark == "'" || mark == "\"" || mark == ")" || mark == "]";
  }
  if (!nothingButTheEnd && !closingMarksOnly) {
    SentenceWriter.PreviousSentenceEnd.Clear();
    if (last != nullptr && !last->Form.empty()) SentenceWriter.PreviousSentenceEnd = last->Form.First();
    // A sentence ended by the end of a text (a paragraph, a line break tag, a
    // table cell) without punctuation: what follows goes on as it was written.
    if (last != nullptr && last->Form.empty()) SentenceWriter.PreviousSentenceEnd = "|";
  }
  // A "|" ending the sentence keeps the next one from taking a capital; it
  // is the document's own character and is written like any other.
  // 4
  for (std::int16_t w = 1; w <= WordCount; ++w) WriteWord(w);
}

}  // namespace

namespace {

// The length of TranslationText(r), without building it.
std::size_t TranslationTextLength(const TReading& r) {
  std::size_t length = r.Parts[1].Text.Length();
  for (int p = 2; p <= r.PartsAllocated; ++p) {
    if (r.Parts[p].Text == "*") continue;
    length += 1 + r.Parts[p].Text.Length();
  }
  return length;
}

// Both readings have the same translation text. (The texts are built only
// when their lengths agree: most readings of a word differ in length.)
bool SameTranslationText(const TReading& x, const TReading& y) {
  return TranslationTextLength(x) == TranslationTextLength(y) && TranslationText(x) == TranslationText(y);
}

}  // namespace

void RemoveDuplicateTranslations(std::int16_t a) {
  for (TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    TReading* later = r->Next;
    while (later != nullptr) {
      if (SameTranslationText(*r, *later)) {
        DeleteReading(a, later);
      } else {
        later = later->Next;
      }
    }
  }
}

void CapitaliseWordAt(std::int16_t a, std::size_t p, std::uint8_t direction) {
  auto raise = [&](auto& text) {
    if (text.Length() < p) return;
    const std::uint8_t c = text.Byte(p);
    text[p] = static_cast<char>(direction == kDutchToEnglish ? (IsAsciiLower(c) ? c - 0x20 : c) : UpCaseChar(c));
  };
  for (TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
    // The whole text first: it must still begin with part 1 to be used.
    if (Str255* whole = KeptWholeTextOf(r); whole != nullptr && WholeTextOf(*r) != nullptr) raise(*whole);
    raise(r->Parts[1].Text);
  }
}

void ForgetSetAsideReadings() { SetAsideReadings().clear(); }

void ForgetWholeTexts() {
  ForgetSetAsideReadings();
  ForgetAllWholeTexts();
  SpacedReadings().clear();
  VerbatimReadings().clear();
  LengthCutEnd = nullptr;
}

void ClearSentenceAndTexts() {
  // Every reading of the sentence goes, and with it every list a freed
  // reading would be taken off (and what it would set aside): the lists are
  // emptied once at the end instead of searched once for each reading.
  ClearingSentence = true;
  ClearSentence();
  ClearingSentence = false;
  ForgetWholeTexts();
}

void KeepSpacingAcrossCut(const TReading* end) { LengthCutEnd = end; }

void KeepVerbatim(const TReading* reading) {
  if (!IsVerbatim(reading)) VerbatimReadings().push_back(reading);
}

bool IsVerbatim(const TReading* reading) {
  return reading != nullptr &&
         std::find(VerbatimReadings().begin(), VerbatimReadings().end(), reading) != VerbatimReadings().end();
}

// A freed reading's node is handed out again, often within the same
// sentence: the new reading must not inherit the old one's whole text or
// spacing, which would make a word's output depend on which node the pool
// gave it, and so on the documents translated before.
void ForgetReading(const TReading* reading) {
  if (ClearingSentence) return;
  SetAside(*reading);
  ForgetWholeText(reading);
  std::erase_if(SpacedReadings(), [reading](const auto& kept) { return kept.first == reading; });
  std::erase(VerbatimReadings(), reading);
  if (reading == LengthCutEnd) LengthCutEnd = nullptr;
}

namespace {
// Installed before any reading is made or freed.
[[maybe_unused]] const bool kForgetsFreedReadings = (ReadingFreedHook = ForgetReading, true);
}  // namespace

void KeepSourceSpacing(const TReading* reading, const SourceSpacing& spacing) {
  for (auto& [r, kept] : SpacedReadings()) {
    if (r == reading) {
      kept = spacing;
      return;
    }
  }
  SpacedReadings().emplace_back(reading, spacing);
}

void ForgetWrittenSpacing() {
  LastWrittenSequence = 0;
  BlankAfterLastWritten = false;
  JoinAfterLastWritten = false;
  LastWrittenDash = false;
}

}  // namespace zr
