#include "core/en_nl/homograph_pass.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/model/rule_trace.h"
#include "core/en_nl/closing_rules.h"
#include "core/en_nl/dutch_output_passes.h"
#include "core/en_nl/rules_after_selection.h"
#include "core/en_nl/rules_before_selection.h"
#include "core/en_nl/rule_notation.h"
#include "core/en_nl/verb_phrase_rules.h"
#include "core/dictionary/data_tables.h"
#include "core/en_nl/entry_points.h"
#include "core/model/grammar_access.h"
#include "core/model/reading_compare.h"
#include "core/model/reading_tests.h"
#include "core/model/sentence_passes.h"

namespace zr {

HomographRatingState HomographRating;

namespace {

using grammar::IsCode;

// Shorthand for the rating state, as the rules name its members.
HomographRatingState& S = HomographRating;

constexpr std::string_view kBlank{" "};

// The character of a one-character field as a string of at most one
// character, for the key arguments.
template <std::size_t N>
std::string_view OneChar(const ShortString<N>& field) {
  return field.view().substr(0, 1);
}

std::string_view KeyChar(const char& c) { return std::string_view(&c, 1); }

bool IsNulCode(const ShortString<2>& code) { return code == kNulCode; }

// The readings of a word, counted along the chain (a word no dictionary knew
// has ReadingCount 0 although it holds one reading).
int ChainLength(std::int16_t word) {
  int n = 0;
  for (const TReading* r = FirstReadingOf(word); r != nullptr; r = r->Next) ++n;
  return n;
}

std::int16_t CountOf(std::int16_t word) { return ReadingCountAt(word); }

// A stored row or column is used only while it names a loaded row or one of
// the 30 columns; anything else reads as "no row" or "no column".
int UsableRow(int row) { return row >= 1 && row <= DataTables.HomographRowCount ? row : 0; }
int UsableColumn(int column) { return column >= 1 && column <= kHomographColumns ? column : 0; }

char CellChar(int row, int column, int side) {
  const THomographCell& cell = DataTables.HomographMatrix[row][column];
  return side == kLeftNeighbour ? cell.Left : cell.Right;
}

const TTranslationPart& NeighbourPart() { return S.NeighbourReading->Parts[S.NeighbourPart]; }
const TTranslationPart& RatedPartRef() { return S.RatedReading->Parts[S.RatedPart]; }

bool FormIsOneOf(const ShortString<40>& form, std::initializer_list<std::string_view> words) {
  return IsListedText(std::string_view(form), words);
}

bool KindIsOneOf(char kind, std::string_view kinds) { return kinds.find(kind) != std::string_view::npos; }

// ---- Key building ---------------------------------------------------------

// Marks that carry no category of their own (expression marks, and marks no
// rule of the matrix distinguishes) become the ordinary blank mark.
void NormaliseMark(TReading& reading) {
  const ShortString<1>& m = reading.Mark;
  if (m.Length() == 0 || m == '\0' || m == 's' || m == '*' || m == 'i' || m == '&') reading.Mark = ' ';
}

// The key code of a part: its grammar code's first two characters, a verb
// with its auxiliary kind, any other one-character code with a blank.
ShortString<2> KeyCodeOf(const TTranslationPart& part) {
  ShortString<2> code = part.GrammarCode.view().substr(0, 2);
  if (code == 'v') {
    const char kind = part.AuxiliaryKind();
    code += kind != '\0' && KindIsOneOf(kind, "hsdwm") ? kind : ' ';
  } else if (code.Length() == 1) {
    code += ' ';
  }
  return code;
}

// The matrix keys one pass over the sentence has looked up, with the row or
// column found: its words ask for few distinct keys, and each lookup walks
// the key table. (The table does not change during the pass.)
class MatrixLookups {
 public:
  int Row(std::string_view code, std::string_view mark, std::string_view classChar) {
    return Find(false, code, mark, classChar);
  }
  int Column(std::string_view code, std::string_view mark, std::string_view classChar) {
    return Find(true, code, mark, classChar);
  }

 private:
  static constexpr std::size_t kSize = 32;

  // The key's texts packed into one number (each at most two characters,
  // with their lengths); 0 when one is longer.
  static std::uint64_t Pack(bool column, std::string_view code, std::string_view mark, std::string_view classChar) {
    if (code.size() > 2 || mark.size() > 1 || classChar.size() > 1) return 0;
    std::uint64_t key = 1u | (column ? 2u : 0u);
    key |= static_cast<std::uint64_t>(code.size()) << 2 | static_cast<std::uint64_t>(mark.size()) << 4 |
           static_cast<std::uint64_t>(classChar.size()) << 5;
    const auto byte = [](std::string_view s, std::size_t i) -> std::uint64_t {
      return i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0;
    };
    return key | byte(code, 0) << 8 | byte(code, 1) << 16 | byte(mark, 0) << 24 | byte(classChar, 0) << 32;
  }

  int Find(bool column, std::string_view code, std::string_view mark, std::string_view classChar) {
    const std::uint64_t key = Pack(column, code, mark, classChar);
    for (std::size_t i = 0; i < count_; ++i) {
      if (keys_[i] == key) return found_[i];
    }
    const int result = column ? FindMatrixColumn(code, mark, classChar) : FindMatrixRow(code, mark, classChar);
    if (key != 0 && count_ < kSize) {
      keys_[count_] = key;
      found_[count_] = result;
      ++count_;
    }
    return result;
  }

  std::array<std::uint64_t, kSize> keys_{};
  std::array<int, kSize> found_{};
  std::size_t count_ = 0;
};

void AssignPartIndices(const TReading& reading, TTranslationPart& part, MatrixLookups& lookups) {
  if (part.ClassCode.Length() == 0 || part.ClassCode == '\0') part.ClassCode = ' ';
  const ShortString<2> code = KeyCodeOf(part);
  const std::string_view mark = OneChar(reading.Mark);
  const std::string_view classChar = OneChar(part.ClassCode);
  const bool nulCode = code.Length() == 2 && code[1] == '\0' && code[2] == ' ';

  // Columns: every finite or infinite verb form by its form class; nouns
  // alike whatever their mark, except quantity nouns ("d").
  int column;
  if (code == "v ") {
    column = lookups.Column("v ", kBlank, classChar);
  } else if (code == "n " && mark != "d") {
    column = lookups.Column("n ", kBlank, kBlank);
  } else if (nulCode) {
    column = lookups.Column("#0", mark, kBlank);
  } else {
    column = lookups.Column(code, mark, kBlank);
  }
  part.MatrixColumn = static_cast<std::uint8_t>(column);

  // Rows only for words the dictionary knew: an unknown word's category
  // says nothing about its neighbour.
  if (reading.Source != 0) {
    int row;
    if (code == "v ") {
      row = lookups.Row("v ", kBlank, classChar);
    } else if (nulCode) {
      row = lookups.Row("#0", kBlank, kBlank);
    } else if (code == "d ") {
      row = lookups.Row("d ", kBlank, kBlank);
    } else {
      row = lookups.Row(code, mark, kBlank);
    }
    part.MatrixRow = static_cast<std::uint8_t>(row);
  }
}

}  // namespace

// ---- 1. Pass order ---------------------------------------------------------

void EnglishHomographPass() {
  NoteEnglishClosingBracket();
  EnglishPreSelectionRules();  // names its own rules
  ZR_RULE("homographs/verb-phrases", EnglishVerbPhraseRules());
  ZR_RULE("homographs/proper-names", ProperNamePass());
  if (HasAmbiguousWord()) {
    ZR_RULE("homographs/matrix-indices", AssignMatrixIndices());
    // Each sweep works on what the previous one left; a sweep that deletes
    // nothing changes nothing more.
    while (ZR_RULE("homographs/matrix-sweep", ResolutionSweep()) > 0) {
    }
  }
  ZR_RULE("homographs/post-selection", EnglishPostSelectionRules());
  ZR_RULE("homographs/since-this", SinceThisRule());
}

bool HasAmbiguousWord() {
  for (std::int16_t a = 1; a <= WordCount; ++a) {
    if (CountOf(a) >= 2) return true;
  }
  return false;
}

// ---- 2. Key building ---------------------------------------------------------

void AssignMatrixIndices() {
  MatrixLookups lookups;
  for (std::int16_t a = 1; a <= WordCount; ++a) {
    for (TReading* r = FirstReadingOf(a); r != nullptr; r = r->Next) {
      for (int k = 1; k <= r->PartsUsed && k <= kMaxParts; ++k) {
        NormaliseMark(*r);
        AssignPartIndices(*r, r->Parts[k], lookups);
      }
    }
  }
}

// ---- 3. Row lookup -------------------------------------------------------------

int FindMatrixRow(std::string_view code, std::string_view markChar, std::string_view classChar) {
  const int count = DataTables.HomographRowCount;
  const auto& keys = DataTables.HomographRowKeys;
  int r = 1;
  while (r <= count && !(keys[r].Code == code && KeyChar(keys[r].MarkChar) >= markChar)) ++r;
  if (r > count || KeyChar(keys[r].MarkChar) != markChar) return 0;
  if (classChar == kBlank) return r;
  for (; r <= count && keys[r].Code == code; ++r) {
    if (KeyChar(keys[r].ClassChar) == classChar) return r;
  }
  return 0;
}

// ---- 4. Column lookup ------------------------------------------------------------

int FindMatrixColumn(std::string_view code, std::string_view markChar, std::string_view classChar) {
  const auto& keys = DataTables.HomographColumnKeys;
  int c = 1;
  while (c <= kHomographColumns && keys[c].Code != code) ++c;
  if (c > kHomographColumns) return 0;
  while (c <= kHomographColumns && keys[c].Code == code && KeyChar(keys[c].MarkChar) != markChar) ++c;
  if (c > kHomographColumns || keys[c].Code != code) return 0;
  if (classChar == kBlank) return c;
  for (; c <= kHomographColumns && keys[c].Code == code; ++c) {
    if (KeyChar(keys[c].ClassChar) == classChar) return c;
  }
  return 0;
}

// ---- 5. The rated part of a reading -------------------------------------------------

bool ReadingsStartAdverbial(std::int16_t word) {
  for (const TReading* r = FirstReadingOf(word); r != nullptr; r = r->Next) {
    const ShortString<2>& code = r->Parts[1].GrammarCode;
    if (!IsCode(code, 'd') && !IsNulCode(code)) return false;
  }
  return true;
}

int RatedPartOf(std::int16_t word, const TReading& reading) {
  const int n = reading.PartsAllocated;
  const ShortString<2>& first = reading.Parts[1].GrammarCode;
  // "always walks": the verb behind the adverb is what the neighbours see.
  if (n > 1 && IsCode(first, 'd') && ReadingsStartAdverbial(word)) return 2;
  if (n > 1 && n <= kMaxParts && (IsCode(first, 'd') || IsNulCode(first))) {
    // A verb with its particle after it is rated as the verb.
    if (IsCode(reading.Parts[n].GrammarCode, 'p') && IsCode(reading.Parts[n - 1].GrammarCode, 'v')) return n - 1;
    return n;
  }
  return 1;
}

// ---- Neighbour walk ---------------------------------------------------------------------

TNeighbourStep StepNeighbourForward(std::int16_t word, int part, TReading* reading) {
  TNeighbourStep step;
  step.Position = {word, part, reading};
  if (reading != nullptr && part < reading->PartsUsed) {
    step.Position.Part = part + 1;
    return step;
  }
  if (word >= WordCount) {
    step.Status = 2;
    return step;
  }
  TReading* next = FirstReadingOf(word + 1);
  step.Position = {static_cast<std::int16_t>(word + 1), 1, next};
  step.Status = next == nullptr || next->Source == 0 ? 1 : 0;
  return step;
}

TNeighbourStep StepNeighbourBackward(std::int16_t word, int part, TReading* reading) {
  TNeighbourStep step;
  step.Position = {word, part, reading};
  if (part > 1) {
    step.Position.Part = part - 1;
    return step;
  }
  if (word <= 1) {
    step.Status = 2;
    return step;
  }
  TReading* prev = FirstReadingOf(word - 1);
  const int last = prev != nullptr && prev->PartsUsed >= 2 ? prev->PartsUsed : 1;
  step.Position = {static_cast<std::int16_t>(word - 1), last, prev};
  step.Status = prev == nullptr || prev->Source == 0 ? 1 : 0;
  return step;
}

int NextNeighbourPosition(TNeighbourPosition& position) {
  const TNeighbourStep step = StepNeighbourForward(position.Word, position.Part, position.Reading);
  if (step.Status != 2) position = step.Position;
  return step.Status;
}

int PrevNeighbourPosition(TNeighbourPosition& position) {
  const TNeighbourStep step = StepNeighbourBackward(position.Word, position.Part, position.Reading);
  if (step.Status != 2) position = step.Position;
  return step.Status;
}

// ---- 6. Resolution sweeps ----------------------------------------------------------------

int ResolutionSweep() {
  S.DeletedInSweep = 0;
  // The last word (normally the closing punctuation) is only a neighbour.
  for (std::int16_t i = static_cast<std::int16_t>(WordCount - 1); i >= 1; --i) {
    if (CountOf(i) >= 2 && !ReadingsShareCodes(i)) ResolveWord(i);
  }
  return S.DeletedInSweep;
}

void ResolveWord(std::int16_t i) {
  // The rating state numbers at most 400 readings; a word with more is
  // left with all of them rather than judged on some.
  if (ChainLength(i) > kMaxRatedReadings) return;
  S.ResolvedWord = i;
  S.ReadingMarks.Fill(false);
  S.WordDecided = false;

  int j = 0;
  for (TReading* r = FirstReadingOf(i); r != nullptr && CountOf(i) >= 2 && !S.WordDecided && !ReadingsShareCodes(i);
       r = r->Next) {
    ++j;
    S.RatedReading = r;
    S.RatedReadingNumber = j;
    S.RatedPart = RatedPartOf(i, *r);
    S.RatedColumn = UsableColumn(r->Parts[S.RatedPart].MatrixColumn);
    S.ReadingMarks[j] = false;
    if (S.RatedColumn == 0) {
      // A category the matrix does not rate is approved as it stands.
      S.ReadingMarks[j] = true;
      continue;
    }
    S.RatingDecided = false;
    RateAgainstNeighbour(kRightNeighbour, i, S.RatedPart, r);
    if (!S.RatingDecided && S.ReadingMarks[j]) {
      S.ReadingMarks[j] = false;
      RateAgainstNeighbour(kLeftNeighbour, i, S.RatedPart, r);
    }
  }

  if (CountOf(i) < 2 || ReadingsShareCodes(i) || S.WordDecided) return;
  const int rated = j;
  bool anyMarked = false;
  for (int m = 1; m <= rated; ++m) anyMarked = anyMarked || S.ReadingMarks[m];
  // When no reading is approved the matrix knows nothing about this word.
  if (!anyMarked) return;
  TReading* r = FirstReadingOf(i);
  for (int m = 1; r != nullptr; ++m) {
    if (m <= rated && S.ReadingMarks[m]) {
      r = r->Next;
    } else {
      DeleteReading(i, r);
      ++S.DeletedInSweep;
    }
  }
}

// ---- 7. Rating against a neighbour ----------------------------------------------------------

namespace {

// A word without dictionary entry or the sentence edge: approved on the
// right. On the left a finite verb of form class "1" (an -ing form read as a
// finite verb), a passive participle ("w") or a predicative "s" does not open
// a sentence.
void RateAtEdge(int side) {
  const int j = S.RatedReadingNumber;
  if (side == kRightNeighbour) {
    S.ReadingMarks[j] = true;
    return;
  }
  const TTranslationPart& rated = RatedPartRef();
  const char kind = rated.AuxiliaryKind();
  const bool finiteVerbClassOne =
      IsCode(rated.GrammarCode, 'v') && (kind == '\0' || KindIsOneOf(kind, "HS&")) && rated.ClassCode == '1';
  S.ReadingMarks[j] = !(finiteVerbClassOne || IsCode(rated.GrammarCode, 'w') || IsCode(rated.GrammarCode, 's'));
}

// The part of a left neighbour's reading that touches the rated word: its
// last used part, or the verb before a final particle placeholder.
int LeftNeighbourPart(const TReading& q) {
  const int used = q.PartsUsed;
  if (used < 1) return 1;
  if (used > 1 && IsCode(q.Parts[used].GrammarCode, 'p') && q.Parts[used].Text == "*") return used - 1;
  return used;
}

}  // namespace

void RateAgainstNeighbour(int side, std::int16_t word, int part, TReading* reading) {
  TNeighbourPosition at{word, part, reading};
  int status = side == kRightNeighbour ? NextNeighbourPosition(at) : PrevNeighbourPosition(at);
  // A particle of the word's own reading is passed over on the right.
  if (side == kRightNeighbour && status == 0 && at.Word == word &&
      IsCode(at.Reading->Parts[at.Part].GrammarCode, 'p')) {
    status = NextNeighbourPosition(at);
  }

  if (status != 0) {
    RateAtEdge(side);
    return;
  }
  S.Side = side;
  if (at.Word == word) {
    // Another part of the same reading.
    S.NeighbourWord = at.Word;
    S.NeighbourReading = at.Reading;
    S.NeighbourPart = at.Part;
    RateMatrixCell();
    return;
  }
  for (TReading* q = FirstReadingOf(at.Word); q != nullptr && !S.RatingDecided; q = q->Next) {
    S.Side = side;
    S.NeighbourWord = at.Word;
    S.NeighbourReading = q;
    S.NeighbourPart = side == kLeftNeighbour ? LeftNeighbourPart(*q) : 1;
    RateMatrixCell();
  }
}

// ---- 8. Rating one pair -----------------------------------------------------------------------

void RateMatrixCell() {
  const int j = S.RatedReadingNumber;
  const TTranslationPart& n = NeighbourPart();
  const int row = UsableRow(n.MatrixRow);
  // A neighbour category without a row has no say.
  if (row == 0) {
    S.ReadingMarks[j] = true;
    return;
  }
  char cell = CellChar(row, S.RatedColumn, S.Side);
  if (cell == '*') cell = SpecialCellRule();

  const std::int16_t i = S.ResolvedWord;
  const std::int16_t w = S.NeighbourWord;
  TReading* q = S.NeighbourReading;
  if (cell == '>' && S.Side == kRightNeighbour) {
    // "the most beautiful": a participle/noun word before an adjective of
    // the possessive class is not looked past.
    const bool stop = ReadingsCoverCodes(2, i, 1, "r", "n") && IsCode(S.RatedReading->Parts[1].GrammarCode, 'r') &&
                      IsCode(n.GrammarCode, 'a') && n.ClassCode == '\x01';
    if (!stop) {
      const int side = S.Side;
      RateAgainstNeighbour(kRightNeighbour, w, S.NeighbourPart, q);
      S.Side = side;
    }
    return;
  }
  if (cell == '<' && S.Side == kLeftNeighbour) {
    const int side = S.Side;
    RateAgainstNeighbour(kLeftNeighbour, w, S.NeighbourPart, q);
    S.Side = side;
    return;
  }
  if (cell == '+') {
    S.WordDecided = true;
    S.RatingDecided = true;
    PruneByMatrix(1, i, S.RatedReading, w);
    if (CountOf(w) >= 2) PruneByMatrix(2, w, q, i);
    return;
  }
  if (cell == '.') S.ReadingMarks[j] = true;
}

char SpecialCellRule() {
  const bool left = S.Side == kLeftNeighbour;
  const bool right = !left;
  const std::int16_t i = S.ResolvedWord;
  const std::int16_t w = S.NeighbourWord;
  const TTranslationPart& r1 = S.RatedReading->Parts[1];
  const TTranslationPart& n = NeighbourPart();
  const TReading& q = *S.NeighbourReading;

  // 1. A quantity adverb before a noun ("much money").
  if (left && IsCode(r1.GrammarCode, 'n') && IsCode(n.GrammarCode, 'd')) return q.Mark == 'd' ? '.' : '-';
  // 2. An adjective, participle or adverb word before a word of one clear
  // category that is no subject pronoun settles both.
  if (right && (ReadingsCoverCodes(2, i, 1, "a", "n") || ReadingsCoverCodes(2, i, 1, "r", "n") ||
                ReadingsCoverCodes(2, i, 1, "a", "d"))) {
    const bool pronoun = FormIsOneOf(ReadingAt(w).Form, {"i", "you", "he", "she", "we", "they"});
    return ReadingsMatchFirst(w) && !pronoun ? '+' : '.';
  }
  // 3. A noun/verb word is taken as such only after an adjective or article.
  if (right && ReadingsCoverCodes(2, i, 1, "v", "n")) {
    const bool afterDeterminer = i > 1 && ReadingsMatchFirst(static_cast<std::int16_t>(i - 1)) &&
                                 (rules::LastGC(i - 1) == 'a' || rules::LastGC(i - 1) == 't');
    return afterDeterminer ? '.' : '-';
  }
  // 4. An -ing adjective before an article ("a moving the") is settled.
  if (right && IsCode(r1.GrammarCode, 'y') && ReadingsCoverCodes(3, i, 1, "n", "r", "y")) {
    const std::int16_t next = static_cast<std::int16_t>(i + 1);
    return ReadingsMatchFirst(next) && IsCode(PartAt(next, 1).GrammarCode, 't') ? '+' : '.';
  }
  // 5. Past verb or participle: "by" after it makes the participle; a past
  // participle does not follow a person or "it" directly.
  if (ReadingsCoverCodes(2, i, 1, "v", "r")) {
    if (left && FormAt(i + 1) == "by") return '+';
    if (left && r1.ClassCode == 'e' && (ReadingAt(w).Mark == 'o' || ReadingAt(w).Form == "it")) return '-';
    return '.';
  }
  // 6. A verb after a relative word: "which" settles it, "that" allows it.
  if (left && IsCode(r1.GrammarCode, 'v') && (IsCode(n.GrammarCode, 'r') || IsCode(n.GrammarCode, 'a'))) {
    if (q.Form == "which") return '+';
    return q.Form == "that" ? '.' : '-';
  }
  // 7. A main verb in its base form after another verb: after "will" it is
  // the infinitive of the future.
  if (left && IsCode(r1.GrammarCode, 'v') && KindIsOneOf(r1.AuxiliaryKind(), "HS&") && r1.ClassCode == '0' &&
      IsCode(n.GrammarCode, 'v')) {
    return q.Form == "will" ? '+' : '.';
  }
  // 8. A predicative adjective does not follow a noun/verb word.
  if (left && IsCode(r1.GrammarCode, 's') && ReadingsCoverCodes(2, w, 1, "v", "n")) return '-';
  // 9.
  return '.';
}

// ---- 9. Pruning ---------------------------------------------------------------------------------

void PruneByMatrix(int mode, std::int16_t word, const TReading* kept, std::int16_t neighbourWord) {
  const int nRow = UsableRow(NeighbourPart().MatrixRow);
  TReading* first = nullptr;
  TReading* last = nullptr;
  std::int16_t keptCount = 0;
  TReading* r = FirstReadingOf(word);
  while (r != nullptr) {
    TReading* next = r->Next;
    const TTranslationPart& p1 = r->Parts[1];
    bool keep = r == kept;
    if (mode == 1) {
      const int column = UsableColumn(p1.MatrixColumn);
      keep = keep || column == S.RatedColumn || (column != 0 && nRow != 0 && CellChar(nRow, column, S.Side) == '+');
    } else {
      keep = keep || (p1.MatrixRow != 0 && p1.MatrixRow == nRow);
    }
    if (keep) {
      if (mode == 1 && S.Side == kLeftNeighbour && r->Parts[1].LinkedWord == 0) {
        r->Parts[1].LinkedWord = static_cast<std::uint8_t>(neighbourWord);
      }
      r->Prev = last;
      r->Next = nullptr;
      if (last != nullptr) {
        last->Next = r;
      } else {
        first = r;
      }
      last = r;
      ++keptCount;
    } else {
      FreeReading(r);
      ++S.DeletedInSweep;
    }
    r = next;
  }
  Sentence[word].FirstReading = first;
  Sentence[word].ReadingCount = keptCount;
}

}  // namespace zr
