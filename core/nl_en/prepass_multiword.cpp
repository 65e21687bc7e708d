// The second pass of the Dutch pre-pass: multi-word readings.
//
// The Dutch word analysis gives a word, besides its one-word readings,
// readings that stand for a multi-word dictionary entry: the Form holds the
// whole entry ("op bellen", "rekening houden"), the parts hold the English
// of the whole entry. In the sentence the other words of the entry often
// stand apart ("Hij belt zijn moeder op."). For every such reading the pass
// looks for the detached word; found, the reading is kept and the detached
// word joined to it, not found, the reading goes (an only reading becomes an
// unknown word when its verb was not found). The Mark tells how to look:
//   "*"  the second word a few words away (backward too for a verb);
//   "&"  the second word past articles, adjectives and adverbs only;
//   "^"  an entry holding a verb: the merges of prepass_subrules.
#include <algorithm>

#include "core/model/cursor.h"
#include "core/model/reading_tests.h"
#include "core/model/word_edits.h"
#include "core/model/clause_word_tests.h"
#include "core/model/word_table.h"
#include "core/nl_en/dutch_prepass.h"
#include "core/nl_en/prepass_notation.h"
#include "core/nl_en/prepass_subrules.h"

namespace zr {

using namespace prepass;

namespace {

// The working values the pass keeps for one word.
struct MultiWordWork {
  ShortString<80> rest;
  std::int16_t searchWord = 0;
  std::int16_t searchPart = 0;
  std::int16_t status = 0;
  std::int16_t counter = 0;
  bool found = false;
  bool backward = false;
  int verbPart = 0;
  bool deleted = false;
};

// The text after the first blank, or empty.
std::string_view AfterFirstBlank(std::string_view form) {
  const auto blank = form.find(' ');
  return blank == std::string_view::npos ? std::string_view() : form.substr(blank + 1);
}

std::string_view FirstWordOf(std::string_view text) { return text.substr(0, text.find(' ')); }

std::string_view LastWordOf(std::string_view text) {
  const auto blank = text.rfind(' ');
  return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

bool IsStepOverCode(const ShortString<2>& code) { return IsNul(code) || code == "d" || code == "t" || code == "a"; }

// Word m, where the detached Dutch word stands, carries the rest of the
// English of word i's multi-word reading: part 2 and the parts after it
// joined by blanks; word i keeps only the first English word. A one-part
// entry leaves the detached word hidden.
void JoinDetachedWord(std::int16_t i, std::int16_t m) {
  if (ReadingCountAt(m) > 1) KeepFirstReading(m);
  TReading& found = *FirstReadingOf(m);
  FreeParts(found);
  InitReading(found);
  Sentence[m].ReadingCount = 1;
  found.Source = 1;
  found.PartsUsed = 1;
  found.PartsFound = 1;
  AllocateParts(found, 1);
  TTranslationPart& target = found.Parts[1];
  TReading& multi = *FirstReadingOf(i);
  if (multi.PartsAllocated >= 2) {
    Str255 text(multi.Parts[2].Text.view());
    for (int k = 3; k <= multi.PartsAllocated; ++k) {
      text.Append(" ");
      text.Append(multi.Parts[k].Text.view());
    }
    target.Text = text;
    target.GrammarCode = multi.Parts[2].GrammarCode;
    target.SemanticNumber = multi.Parts[2].SemanticNumber;
    for (int k = 2; k <= multi.PartsAllocated; ++k) {
      multi.Parts[k].Text = "";
      multi.Parts[k].GrammarCode = "";
    }
  } else {
    target.Text = "*";
    target.GrammarCode = kNulCode;
    target.SemanticNumber = 0;
  }
}

// A. Marks "*" and "&": a two-part entry whose second word stands apart.
void HandleTwoPartEntry(std::int16_t i, MultiWordWork& work) {
  TReading& reading = *CurrentReading;
  if (reading.Form.Pos(" ") == 0 || reading.Source != 1) return;
  work.rest = ShortString<40>(AfterFirstBlank(reading.Form.view()));
  work.found = false;
  const bool ampersand = reading.Mark == "&";
  work.status = 0;

  // Forward search.
  if (ampersand) {
    Position p(i + 1, 1);
    while (!p.AtEdge() && IsStepOverCode(PartAt(p.w, p.k).OriginalGrammarCode)) p.Forward();
    work.searchWord = p.w;
    work.searchPart = p.k;
    work.status = p.status;
  } else {
    work.searchWord = static_cast<std::int16_t>(i + 1);
    int count = 1;
    while (work.searchWord < WordCount - 1 && count < 7 && F(work.searchWord) != work.rest) {
      ++work.searchWord;
      ++count;
    }
  }

  // Backward search for a verb whose second word stands before it.
  const bool forwardHit = work.status != 2 && F(work.searchWord) == work.rest;
  if (i > 1 && reading.Parts[1].GrammarCode == "v" && !forwardHit) {
    work.searchWord = static_cast<std::int16_t>(i - 1);
    work.searchPart = static_cast<std::int16_t>(std::max(1, PartsOf(i - 1)));
    work.status = 0;
    if (ampersand) {
      Position p(work.searchWord, work.searchPart);
      while (!p.AtEdge() && IsStepOverCode(p.Code())) p.Back();
      work.searchWord = p.w;
      work.searchPart = p.k;
      work.status = p.status;
    } else {
      int count = 1;
      while (work.searchWord >= 1 && count < 5 && F(work.searchWord) != work.rest) {
        --work.searchWord;
        ++count;
      }
    }
  }

  // The match. The final punctuation is never the detached word: joining it
  // would lose the sentence's last word.
  if (work.status != 2 && work.searchWord >= 1 && work.searchWord <= WordCount - 1 && F(work.searchWord) == work.rest) {
    work.found = true;
    if (ReadingCountAt(i) > 1) KeepReadingAndSameForm(i, CurrentReading);
    JoinDetachedWord(i, work.searchWord);
  } else if (ReadingCountAt(i) > 1) {
    DeleteReading(i, CurrentReading);
    work.deleted = true;
  }
}

// B. Mark "^": an entry holding a verb.
void HandleVerbEntry(std::int16_t i, MultiWordWork& work) {
  TReading& reading = *CurrentReading;
  const std::string_view form = reading.Form.view();
  work.rest = form;
  int verbPart = 0;
  for (int k = 1; k <= reading.PartsAllocated; ++k) {
    if (reading.Parts[k].GrammarCode == "v") {
      verbPart = k;
      break;
    }
  }
  if (verbPart == 0) return;
  work.verbPart = verbPart;

  // "het" + the preposition before it: the entry's preposition governs the
  // "het" already, so the reading does not stand for this sentence.
  if (reading.PartsAllocated == 2 && reading.Parts[2].GrammarCode == "p" && i > 2 && F(i - 1) == "het" &&
      F(i - 2) == AfterFirstBlank(form)) {
    DeleteReading(i, CurrentReading);
    work.deleted = true;
    return;
  }

  const auto k = static_cast<std::int16_t>(verbPart);
  TReading* saved = CurrentReading;
  if (verbPart == 1) {
    // A one-word form names no second word; searching for an empty word
    // would stop on a word an earlier merge emptied.
    if (AfterFirstBlank(form).empty()) return;
    work.rest = FirstWordOf(AfterFirstBlank(form));
    const ShortString<29> S(work.rest.view());
    work.found = false;
    if (i < WordCount - 1) {
      work.searchWord = static_cast<std::int16_t>(i + 1);
      work.searchPart = 1;
      work.counter = 0;
      MergeDetachedPhraseWord(S, i, k, work.searchWord, work.searchPart, &NextPosition, work.found, work.counter);
    }
    if (!work.found && i > 1 && !(work.rest == "te" && F(i - 1) == "te")) {
      work.searchWord = static_cast<std::int16_t>(i - 1);
      work.searchPart = static_cast<std::int16_t>(std::max(1, PartsOf(i - 1)));
      work.counter = 0;
      CurrentReading = saved;
      MergeDetachedPhraseWord(S, i, k, work.searchWord, work.searchPart, &PrevPosition, work.found, work.counter);
      work.backward = true;
    }
  } else {
    const int n = reading.PartsAllocated;
    if (n > 2 && reading.Parts[n - 1].GrammarCode == "v" && reading.Parts[n].GrammarCode == "p") {
      work.rest = AfterFirstBlank(form);
    } else {
      work.rest = LastWordOf(form);
    }
    const ShortString<29> S(work.rest.view());
    work.found = false;
    if (i < WordCount - 1) {
      work.searchWord = static_cast<std::int16_t>(i + 1);
      work.searchPart = 1;
      MergeDetachedVerb(S, i, k, work.searchWord, work.searchPart, &NextPosition, work.found);
    }
    if (!work.found && i > 1) {
      work.searchWord = static_cast<std::int16_t>(i - 1);
      work.searchPart = static_cast<std::int16_t>(std::max(1, PartsOf(i - 1)));
      CurrentReading = saved;
      MergeDetachedVerb(S, i, k, work.searchWord, work.searchPart, &PrevPosition, work.found);
      work.backward = true;
    }
  }

  CurrentReading = saved;
  if (ReadingCountAt(i) > 1) {
    if (work.found) {
      KeepReadingAndSameForm(i, saved);
      CurrentReading = saved;
    } else {
      DeleteReading(i, CurrentReading);
      work.deleted = true;
    }
  } else if (!work.found) {
    // Unmatched and alone: the word is written as its Dutch lemma and
    // counts as unknown for the later stages.
    saved->Mark = " ";
    saved->Source = 0;
    for (int p = 1; p <= saved->PartsAllocated; ++p) {
      saved->Parts[p].Text = "";
      saved->Parts[p].GrammarCode = "";
    }
    saved->Parts[1].Text = saved->Lemma;
  }
}

}  // namespace

void PrePassMultiWordReadings(std::int16_t i) {
  MultiWordWork work;
  CurrentReading = FirstReadingOf(i);
  while (CurrentReading != nullptr) {
    work.deleted = false;
    const ShortString<1> mark = CurrentReading->Mark;
    if (mark == "*" || mark == "&") {
      HandleTwoPartEntry(i, work);
    } else if (mark == "^") {
      HandleVerbEntry(i, work);
    }
    if (!work.deleted && CurrentReading != nullptr) CurrentReading = CurrentReading->Next;
  }

  // C. The word whose verb was found later in the clause moves to just
  // before it, so the English verb and its complement stand together.
  if (work.found && !work.backward && work.verbPart != 1 && MarkAt(i) == "^" &&
      !(i > 1 && G(i) == "n" && G(i - 1) == "a")) {
    MoveWordBefore(work.searchWord, i);
  }
}

}  // namespace zr
