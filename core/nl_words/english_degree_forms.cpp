#include "core/nl_words/english_degree_forms.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/context_state.h"
#include "core/dictionary/data_tables.h"
#include "core/dictionary/inflection_tables.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/model/english_morphology.h"
#include "core/model/part_text.h"
#include "core/model/word_edits.h"
#include "core/model/word_table.h"
#include "core/nl_words/dutch_analysis_state.h"
#include "core/nl_words/dutch_word_memo.h"

namespace zr {

namespace {

// The particle table's slot of "terug": a verb that carried it means doing
// again or going back.
constexpr std::uint8_t kTerugParticleSlot = 162;
// A reading holds 8 parts; a head article may hold a ninth entry.
constexpr int kMaxEntryPositions = kMaxParts;

bool IsPhraseMark(std::uint8_t code) { return code == '*' || code == '&'; }
bool IsCaseDigit(std::uint8_t c) { return c >= '1' && c <= '7'; }
// A separable particle number; 0 and 255 mean none.
bool HasParticle(std::uint8_t number) { return number >= 1 && number <= 254; }

template <std::size_t N>
bool IsOneOf(std::int16_t c, const std::array<std::int16_t, N>& codes) {
  return std::find(codes.begin(), codes.end(), c) != codes.end();
}

int EntryCountOf(const TArticle& article) { return std::min<int>(article.EntryCount, kMaxArticleEntries); }

// The head of CandidateReadings, made when the chain is missing.
TReading& HeadCandidate() {
  if (CandidateReadings == nullptr) CandidateReadings = MakeReading(nullptr);
  return *CandidateReadings;
}

// The readings built so far are dropped: the later ones freed, the head
// initialised afresh without parts.
void RestartCandidates() {
  FreeCandidateReadings();
  InitReading(HeadCandidate());
}

void CountReading() {
  if (ReadingsBuilt < std::numeric_limits<std::uint16_t>::max()) ++ReadingsBuilt;
}

// One more reading of this call, unless 400 were built for the word. The
// reading's Form shows the tokens as typed: the rules tell "is" from "waren"
// by it, which the working tokens both read as "zijn".
void BuildReadingOfCall() {
  DutchAnalysisState& s = DutchAnalysis;
  if (ReadingsBuilt > kMaxReadingsPerWord) return;
  s.HeadEntryCount = HeadArticle.EntryCount;
  BuildDutchReading(EndingCodes, HeadArticle.EntryCount, s.TypedTokens, s.MultiTokenFlag, s.SecondFlag,
                    s.InfinitiveFlag);
}

// The "ge" of the word being analysed.
std::uint8_t& ParticipleFlag() { return GePrefix[1]; }

ShortString<29>& FirstTranslationText() { return MemberArticle.Entries[1].Text; }

void AppendText(ShortString<29>& text, std::string_view tail) {
  Str255 joined(text.view());
  joined += tail;
  text = joined;
}

// The English past participle: the irregular form's third slot, or -ed.
void MakePastParticiple(ShortString<29>& text) {
  const std::uint16_t record = FindIrregularForm(text.view());
  if (record == 0) {
    text = MakeEdForm(text.view());
    return;
  }
  const std::uint16_t slot = record <= IrregularFormCount ? IrregularForms[record].FormSlots[3] : 0;
  // A slot naming no record of the table names no form.
  if (slot == 0 || slot > IrregularFormCount) return;
  // The table's "lie" (lay, lain) is lying down; a Dutch entry translated
  // "lie" is "liegen", telling lies.
  if (text == "lie") {
    text = "lied";
    return;
  }
  text = IrregularForms[slot].Text();
}

// ---- 1. Phrase entries -----------------------------------------------------

void PhraseEntries(std::uint8_t source) {
  const TArticle& m = MemberArticle;
  if (IsPhraseMark(m.HeaderCodes[2]) || IsPhraseMark(m.HeaderCodes[3])) {
    // A phrase translation counts as one token, its lemma is the whole
    // Dutch phrase.
    Str255 joined;
    for (int i = 1; i <= EntryCountOf(HeadArticle); ++i) {
      if (i > 1) joined += ' ';
      joined += HeadArticle.Entries[i].Text;
    }
    ExpressionText = joined;
    SourceNumber = 1;
  } else {
    SourceNumber = source;
  }
}

// ---- 2. Precedence: readings that cover more tokens win --------------------

bool Precedence() {
  DutchAnalysisState& s = DutchAnalysis;
  if (SourceNumber < s.BestSource) return false;
  TReading& head = HeadCandidate();
  const TArticleEntry& first = HeadArticle.Entries[1];
  const bool firstIsParticleVerb = first.GrammarChar == 'v' && HasParticle(first.ParticleNumber);
  if (SourceNumber > s.BestSource && SourceNumber > head.Source && !firstIsParticleVerb) {
    const TTranslationPart& part1 = head.Parts[1];
    const bool headIsParticleVerb = part1.GrammarCode == 'v' && HasParticle(part1.ParticleNumber);
    if (s.BestSource != 0 || (SourceNumber >= 2 && headIsParticleVerb)) RestartCandidates();
    ReadingsBuilt = 0;
    s.BestSource = SourceNumber;
  }
  return true;
}

// ---- 3. A translation tied to a mark ----------------------------------------

// A translation whose second header code is a digit serves only a word that
// already has a reading with that mark.
bool ArticleMarkAllowed() {
  const std::uint8_t code = MemberArticle.HeaderCodes[2];
  if (code < '1' || code > '8') return true;
  return HasCandidateWithArticleMark();
}

// ---- 4. The English forms, entry by entry -----------------------------------

// 4.1: "terug" with a verb that has no particle of its own: "re-" before an
// adjective ("terugbetaalbaar"), " back" after anything else.
void SeparableParticle() {
  const DutchAnalysisState& s = DutchAnalysis;
  const TArticleEntry& first = HeadArticle.Entries[1];
  if (s.SeparableParticleFlag == 0 || s.Search.ParticleNumber != kTerugParticleSlot ||
      HasParticle(first.ParticleNumber)) {
    return;
  }
  ShortString<29>& text = FirstTranslationText();
  if (first.GrammarChar == 'a') {
    text = "re-" + text;
  } else {
    AppendText(text, " back");
  }
}

// 4.3: a head entry that itself begins with "ge" ("gebeur") took the "ge" of
// the word; the word is no participle. The word is the token as the text
// has it: the word looked up has lost its "ge" by now, so it would never
// begin with "geg", and "gegeven", "gegeten" (stems "gev", "get") would
// lose their participle.
void GeBelongsToStem(const TArticleEntry& d) {
  const TokenText80& word = DutchAnalysis.Token(1);
  if (ParticipleFlag() != 0 && d.Text.StartsWith("ge") && word.StartsWith("ge") && !word.StartsWith("geg")) {
    ParticipleFlag() = 0;
  }
}

// 4.4: the English plural of a noun translation.
void MakePluralText(int k) {
  TArticle& m = MemberArticle;
  const int count = EntryCountOf(m);
  if (count < 1) return;
  ShortString<29>& last = m.Entries[count].Text;
  if (last.EndsWith("man")) {
    last[last.Length() - 1] = 'e';
  } else if (HeadArticle.EntryCount == 1 && count > 1 && !(m.Entries[count - 1].Text == "of")) {
    // One Dutch noun, several English words: the last is the head ("fire
    // engine"), unless the words are joined by "of" ("cup of tea").
    last = MakeSForm(last.view());
  } else {
    ShortString<29>& text = k <= count ? m.Entries[k].Text : last;
    text = MakeSForm(text.view());
  }
}

// 4.4, the suffix step: a noun with a derivational suffix ("-achtig",
// "-baar") becomes an adjective, except a noun in "-heid".
void NounSuffix(TArticleEntry& d) {
  const std::int16_t suffix = DutchAnalysis.SuffixClass;
  if (suffix == 0) return;
  if (suffix != 12) d.GrammarChar = 'a';
  Str255 word;
  SuffixClassWord(suffix, word);
  AppendText(FirstTranslationText(), word.view());
}

void NounForms(int k, TArticleEntry& d, std::int16_t c) {
  const bool pluralCode = (c >= 2 && c <= 6) || c == 42 || c == 43 || c == 45 || (c >= 431 && c <= 448) ||
                          EndingCodeAt(DutchAnalysis.TokenPosition) == 71;
  // An "-s" on a noun that takes it as a genitive is no plural.
  const bool genitive = c == 2 && d.FeatureChars[2] == 1 && d.FeatureChars[3] != 'R';
  if (pluralCode && !genitive) {
    d.FeatureChars[4] = d.ParticleNumber;
    d.ParticleNumber = '2';
    MakePluralText(k);
  } else {
    NounSuffix(d);
  }
}

// 4.5: an adjective with a suffix, or made a plural noun ("de rijken").
void AdjectiveForms(TArticleEntry& d, std::int16_t c) {
  const std::int16_t suffix = DutchAnalysis.SuffixClass;
  if (suffix != 0) {
    Str255 word;
    SuffixClassWord(suffix, word);
    AppendText(FirstTranslationText(), word.view());
    if (suffix == 12) {
      d.GrammarChar = 'n';
      d.ParticleNumber = '1';
    }
  }
  if (c == 43) {
    d.GrammarChar = 'n';
    d.ParticleNumber = '2';
    d.FeatureChars[4] = 'a';
    ShortString<29>& text = FirstTranslationText();
    text = MakeSForm(text.view());
  }
}

// 4.6: a verb with "-baar" is an adjective in "-able" ("drinkbaar").
void VerbSuffixForms(TArticleEntry& d) {
  if (DutchAnalysis.SuffixClass != 2) return;
  d.GrammarChar = 'a';
  ShortString<29>& text = FirstTranslationText();
  if (text.Length() > 2 && text.EndsWith("e")) text.SetLength(text.Length() - 1);
  AppendText(text, "able");
}

bool IsParticipleCase(const TArticleEntry& d, std::int16_t c) {
  return ParticipleFlag() != 0 || (d.FeatureChars[4] >= 128 && IsParticipleFormCode(c));
}

// 4.7: participle forms.
void ParticipleForms(TArticleEntry& d, TArticleEntry& e, std::int16_t c) {
  const bool flag = ParticipleFlag() != 0;
  // The plain verb forms are a reading of their own first.
  static constexpr std::array<std::int16_t, 6> kPlainFirst = {21, 22, 23, 235, 41, 42};
  if ((!flag && IsOneOf(c, kPlainFirst)) || (flag && (c == 61 || c == 43))) {
    CountReading();
    BuildReadingOfCall();
  }
  static constexpr std::array<std::int16_t, 10> kParticipleCodes = {431, 432, 235, 43, 21, 41, 22, 23, 61, 4};
  if (d.GrammarChar == 'v' && IsOneOf(c, kParticipleCodes)) {
    unsigned position = 0;
    unsigned record = 0;
    const bool stemChange = DecodeEntryCode2(d.EntryCode2, position, record);
    const std::uint8_t form5 = stemChange ? InflectionEndingNumber(record, 5) : 0;
    const bool formFivePresent = form5 != 0 && form5 <= MorphologyTables.InflectionEndingsPresent;
    if (!stemChange || HasInflectionForm(5) || !formFivePresent) {
      e.GrammarChar = 'r';
      e.EntryCode2 = "e";
      d.GrammarChar = 'r';
      MakePastParticiple(e.Text);
    }
  }
  if (flag && d.GrammarChar != 'v' && d.GrammarChar != 'r' && d.GrammarChar != 'y') DutchAnalysis.BuildFlag = 0;
}

// 4.8: -ing forms of verbs, comparatives and superlatives of adjectives.
void OtherForms(TArticleEntry& d, TArticleEntry& e, std::int16_t c) {
  static constexpr std::array<std::int16_t, 6> kIngCodes = {5, 27, 62, 236, 515, 516};
  static constexpr std::array<std::int16_t, 4> kComparativeCodes = {24, 51, 52, 54};
  static constexpr std::array<std::int16_t, 3> kSuperlativeCodes = {25, 34, 35};
  if (d.GrammarChar == 'v' && IsOneOf(c, kIngCodes)) {
    e.GrammarChar = 'r';
    e.EntryCode2 = "i";
    e.Text = MakeIngForm(e.Text.view());
    d.GrammarChar = 'r';
  } else if (d.GrammarChar == 'a' && IsOneOf(c, kComparativeCodes)) {
    Str255 result;
    MakeComparative(e.Text.view(), result);
    e.Text = result;
  } else if (d.GrammarChar == 'a' && IsOneOf(c, kSuperlativeCodes)) {
    Str255 result;
    MakeSuperlative(e.Text.view(), result);
    e.Text = result;
  }
}

void FitEnglishForms() {
  DutchAnalysisState& s = DutchAnalysis;
  s.BuildFlag = 1;
  s.RestartFlag = 0;
  const int count = std::min<int>(HeadArticle.EntryCount, kMaxEntryPositions);
  for (int k = 1; k <= count; ++k) {
    TArticleEntry& d = HeadArticle.Entries[k];
    TArticleEntry& e = MemberArticle.Entries[k];
    // 4.1
    if (k == 1) SeparableParticle();
    // 4.2: only the word's own position keeps its ending code
    if (k >= 2 && s.KeepCodesFlag == 0) EndingCodes[k] = 0;
    NoteDutchAnalysisReadsToken(k);
    const std::int16_t c = EndingCodes[k];
    // 4.3
    GeBelongsToStem(d);
    // 4.4 to 4.6, by the class the entry had
    switch (d.GrammarChar) {
      case 'n': NounForms(k, d, c); break;
      case 'a': AdjectiveForms(d, c); break;
      case 'v': VerbSuffixForms(d); break;
      default: break;
    }
    // 4.7, 4.8
    if (IsParticipleCase(d, c)) {
      ParticipleForms(d, e, c);
    } else {
      OtherForms(d, e, c);
    }
  }
}

// ---- 5. The reading, and a compound element stored as a word ---------------

// A trailing quote mark belongs to the last element of a compound.
int WithoutTrailingQuote(int d) { return d >= 6 && d <= 11 ? d - 6 : d; }

// A modifier is one English word: "look for" gives way to a one-word
// reading of the same verb when there is one.
void SingleWordReadingFirst(TReading* first) {
  if (first == nullptr || first->PartsAllocated <= 1) return;
  for (TReading* r = first->Next; r != nullptr; r = r->Next) {
    if (r->PartsAllocated != 1) continue;
    std::swap(first->Parts, r->Parts);
    std::swap(first->PartsAllocated, r->PartsAllocated);
    std::swap(first->PartsUsed, r->PartsUsed);
    std::swap(first->PartsFound, r->PartsFound);
    return;
  }
}

void VerbStemAsModifier(TReading& r) {
  for (int k = 1; k <= r.PartsAllocated; ++k) {
    TTranslationPart& part = r.Parts[k];
    if (!(part.GrammarCode == "v")) continue;
    part.GrammarCode.Assign("n");
    part.OriginalGrammarCode.Assign("n");
    // A common noun's class: the verb's class byte (its particle, none
    // here) would read as a pronoun's person in the subject's agreement.
    part.ClassCode.Assign("4");
    part.Text = part.DictionaryText;
    part.TensePairCount = 0;
    // The verb's feature bytes mean nothing on a noun (number, degree).
    for (int f = 1; f <= 4; ++f) part.FeatureChars[f] = 0;
    part.ParticleNumber = 0;
  }
}

// 5.1 to 5.4: the readings of the previous compound element become a word
// of the sentence, and a fresh chain starts for this element.
void StoreCompoundElement() {
  DutchAnalysisState& s = DutchAnalysis;
  // A full sentence table takes no further word; the element's readings stay
  // with the word being analysed rather than being lost (the outcome then
  // depends on the sentence's length: it is not kept).
  if (WordCount >= kMaxWords) {
    NoteDutchAnalysisReadsGroup();
    return;
  }
  // 5.1
  ++WordCount;
  TWordSlot& slot = Sentence[WordCount];
  slot.FirstReading = CandidateReadings;
  int d = WordAnalysis.TokenDecoration[1];
  const bool newForm = WordCount == 1 || !(FormAt(WordCount) == FormAt(WordCount - 1));
  // The first element is compared with the word before the token.
  if (s.MatchTokenCount == 2 && WordCount - 1 <= s.WordCountAtStart) {
    NoteDutchElementAgainstWordBefore(FormAt(WordCount).view(), !newForm);
  }
  if (s.MatchTokenCount == 1 || (s.MatchTokenCount == 2 && newForm)) {
    d = WithoutTrailingQuote(d);
  } else {
    d = d % 3 == kDecorationCaseAllCapitals ? kDecorationCaseAllCapitals : 0;
  }
  const bool verbStem = s.VerbStemElement && WordCount == s.WordCountAtStart + 1;
  if (verbStem) SingleWordReadingFirst(CandidateReadings);
  // 5.2: a nationality or a weekday is written with a capital in English
  std::int16_t count = 0;
  for (TReading* r = CandidateReadings; r != nullptr; r = r->Next) {
    // A verb's stem before a compound's noun head is the head's modifier:
    // its English is the bare verb read as a noun ("search criteria").
    if (verbStem) VerbStemAsModifier(*r);
    if ((r->Mark == "l" || IsEnglishWeekday(r->Parts[1].Text.view())) && d % 3 == 0) ++d;
    DecorateText(Direction, d, r->Parts[1].Text, r->Mark.view());
    ++count;
  }
  slot.ReadingCount = count;
  slot.Decoration = static_cast<std::uint8_t>(d);
  ClearWordMarks(WordCount);
  // 5.3: the capital and the leading quote mark went to this element
  if (s.Word().EndsWith(s.Remainder.view())) {
    std::uint8_t& stored = WordAnalysis.TokenDecoration[1];
    if (stored % 3 == kDecorationCaseCapitalised) --stored;
    if ((stored >= 3 && stored <= 5) || (stored >= 9 && stored <= 11)) stored -= 3;
  }
  // 5.4
  CandidateReadings = MakeReading(nullptr);
  ReadingsBuilt = 1;
  s.StoredTokenCount = s.MatchTokenCount;
}

void BuildReadings() {
  DutchAnalysisState& s = DutchAnalysis;
  if (s.BuildFlag == 0) return;
  CountReading();
  if (s.RestartFlag != 0) RestartCandidates();
  if (s.MultiTokenFlag != 0 && s.MatchTokenCount > 0 && s.MatchTokenCount != s.StoredTokenCount &&
      HeadCandidate().PartsAllocated > 0) {
    StoreCompoundElement();
  }
  BuildReadingOfCall();
}

// ---- Comparative and superlative ---------------------------------------------

struct DegreeShape {
  int Vowels = 0;
  bool Adjacent = false;  // two vowels stand next to each other
  char Last = 0;
};

bool IsDegreeVowel(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

DegreeShape ShapeOf(std::string_view a) {
  DegreeShape shape;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!IsDegreeVowel(a[i])) continue;
    ++shape.Vowels;
    if (i > 0 && IsDegreeVowel(a[i - 1])) shape.Adjacent = true;
  }
  shape.Last = a.empty() ? '\0' : a.back();
  return shape;
}

}  // namespace

void MakeComparative(std::string_view adjective, Str255& result) {
  const std::string_view a = adjective;
  // 2
  if (a == "big") {
    result = "bigger";
    return;
  }
  if (a == "good") {
    result = "better";
    return;
  }
  if (a == "bad") {
    result = "worse";
    return;
  }
  if (a == "red") {
    result = "redder";
    return;
  }
  // 1, 3: short words take the ending
  const DegreeShape shape = ShapeOf(a);
  const int v = shape.Vowels;
  const char l = shape.Last;
  if (v == 1 || (v == 2 && (shape.Adjacent || l == 'y' || l == 'e')) || (v == 3 && shape.Adjacent)) {
    Str255 text(a);
    if (l == 'y') {
      text.SetLength(text.Length() - 1);
      text += "ier";
    } else if (l == 'e') {
      text += "r";
    } else {
      text += "er";
    }
    result = text;
    return;
  }
  // 4
  result = "more " + Str255(a);
}

void MakeSuperlative(std::string_view adjective, Str255& result) {
  const std::string_view a = adjective;
  if (a == "big") {
    result = "biggest";
    return;
  }
  if (a == "good") {
    result = "best";
    return;
  }
  if (a == "bad") {
    result = "worst";
    return;
  }
  if (a == "red") {
    result = "reddest";
    return;
  }
  const DegreeShape shape = ShapeOf(a);
  const int v = shape.Vowels;
  const char l = shape.Last;
  if (v == 1 || (v == 2 && (shape.Adjacent || l == 'y' || l == 'e')) || (v == 3 && shape.Adjacent && l == 'y')) {
    Str255 text(a);
    if (l == 'y') {
      text.SetLength(text.Length() - 1);
      text += "iest";
    } else if (l == 'e') {
      text += "st";
    } else {
      text += "est";
    }
    result = text;
    return;
  }
  // After "het" or "de" the article is there already: "het mooiste" gives
  // "the most beautiful", not "the the most".
  NoteDutchAnalysisReadsWordsBefore();
  const std::string_view previous = FormAt(WordCount).view();
  if (WordCount > 0 && (previous == "het" || previous == "de")) {
    result = "most " + Str255(a);
  } else {
    result = "the most " + Str255(a);
  }
}

void SuffixClassWord(std::int16_t suffixClass, Str255& word) {
  static constexpr std::array<std::string_view, 14> kWords = {"",     "like",     "able",    "daily", "colored",
                                                              "able", "colored",  "ability", "like",  " times",
                                                              "time", "hungrily", "ness",    "less"};
  word = suffixClass >= 0 && suffixClass < static_cast<std::int16_t>(kWords.size())
             ? kWords[static_cast<std::size_t>(suffixClass)]
             : std::string_view();
}

bool IsParticipleFormCode(std::int16_t code) {
  static constexpr std::array<std::int16_t, 8> kCodes = {4, 21, 22, 23, 41, 42, 232, 235};
  return IsOneOf(code, kCodes);
}

void AddParticlePlaceholderEntry() {
  TArticle& m = MemberArticle;
  const int count = m.EntryCount;
  if (count < 1 || count >= kMaxPackedEntries) return;
  const TArticleEntry& last = m.Entries[count];
  std::uint8_t digit = 0;
  if (last.GrammarChar == 'v' && IsCaseDigit(last.FeatureChars[1])) {
    digit = last.FeatureChars[1];
  } else if (last.GrammarChar == 'n' && IsCaseDigit(last.FeatureChars[2])) {
    digit = last.FeatureChars[2];
  }
  if (digit == 0) return;
  TArticleEntry& added = m.Entries[count + 1];
  added = TArticleEntry{};
  added.Text = "*";
  added.GrammarChar = 'p';
  added.ParticleNumber = digit;
  m.EntryCount = static_cast<std::uint8_t>(count + 1);
}

void MatchInflectionForms() {
  InflectionForms.Fill(0);
  unsigned position = 0;
  unsigned record = 0;
  if (!DecodeEntryCode2(HeadArticle.Entries[1].EntryCode2, position, record) || position < 1) return;
  // The word from the position on: empty when the position lies past it.
  const std::string_view word = DutchAnalysis.Word().view();
  const std::string_view tail = position <= word.size() ? word.substr(position - 1) : std::string_view();
  long found = 0;
  for (int f = 1; f <= kInflectionFormCount; ++f) {
    const std::uint8_t number = InflectionEndingNumber(record, f);
    if (number < 1 || number > 200 || number > MorphologyTables.InflectionEndingsPresent) continue;
    const std::string_view ending = InflectionEndingView(number).substr(0, 4);
    if (tail.substr(0, ending.size()) == ending) InflectionForms[++found] = static_cast<std::uint8_t>(f);
  }
}

bool HasCandidateWithArticleMark() {
  const char mark = static_cast<char>(MemberArticle.HeaderCodes[2]);
  for (CurrentReading = CandidateReadings; CurrentReading != nullptr; CurrentReading = CurrentReading->Next) {
    if (CurrentReading->Mark == mark) return true;
  }
  return false;
}

void EnglishDegreeForms(std::uint8_t source) {
  PhraseEntries(source);
  if (Precedence() && ArticleMarkAllowed()) {
    FitEnglishForms();
    BuildReadings();
  }
  DutchAnalysis.DoneFlag = 1;
}

void BuildDutchReading(const CheckedArray<std::int16_t, 1, 8>& codes, std::int16_t nHead, const TokenGroup& tokens,
                       std::uint8_t multiToken, std::uint8_t second, std::uint8_t infinitive) {
  TArticle& h = HeadArticle;
  TArticle& m = MemberArticle;
  // 1: fill the last reading when it is still empty, else add one
  TReading* r = &HeadCandidate();
  while (r->Next != nullptr) r = r->Next;
  // A reading just made has every part cleared already (the head may be a
  // reading used before, whose parts must be cleared again).
  bool partsCleared = false;
  if (!r->Form.empty()) {
    TReading* added = MakeReading(r);
    r->Next = added;
    r = added;
    partsCleared = true;
  }
  // 2: a transitive verb holds the place of its object
  const int headEntries = EntryCountOf(h);
  if (headEntries >= 1 && headEntries < kMaxPackedEntries) {
    const TArticleEntry& last = h.Entries[headEntries];
    if (last.GrammarChar == 'v' && last.FeatureChars[1] == 't') {
      TArticleEntry& placeholder = h.Entries[headEntries + 1];
      placeholder = TArticleEntry{};
      placeholder.Text = "*";
      placeholder.GrammarChar = 'p';
      placeholder.ParticleNumber = '4';
      h.EntryCount = static_cast<std::uint8_t>(headEntries + 1);
    }
  }
  AddParticlePlaceholderEntry();
  // 3. A reading has at most 8 parts; a ninth entry of an article (the head
  // word in front of eight expression words) has no part to go to.
  const int headCount = std::min<int>(h.EntryCount, kMaxParts);
  const int translationCount = std::min<int>(m.EntryCount, kMaxParts);
  const int n = std::clamp(std::max(headCount, translationCount), 1, kMaxParts);
  // Fresh parts every time: a reused part would keep the fields no step
  // below sets (its linked word, its spare byte).
  if (partsCleared) {
    r->PartsAllocated = static_cast<std::uint8_t>(n);
  } else {
    AllocateParts(*r, n);
  }
  r->Source = SourceNumber;
  r->PartsUsed = static_cast<std::uint8_t>(headCount);
  r->PartsFound = static_cast<std::uint8_t>(translationCount);
  r->Lemma = ExpressionText;
  r->Form = tokens[1];
  const int lastToken = std::min<int>(nHead, kMaxParts);
  NoteDutchAnalysisReadsToken(lastToken);
  for (int t = 2; t <= lastToken; ++t) {
    if (IsPhraseMark(h.HeaderCodes[3])) {
      r->Form = ExpressionText;
    } else if (!(h.Entries[t].Text == "*") && !tokens[t].empty()) {
      r->Form += ' ';
      r->Form += tokens[t];
    }
  }
  // 4
  const std::uint8_t member2 = m.HeaderCodes[2];
  r->NounMark = member2 == 'n' || member2 == 'l' ? ShortString<1>(static_cast<char>(member2)) : ShortString<1>(" ");
  const std::uint8_t mark = m.HeaderCodes[3] != 0   ? m.HeaderCodes[3]
                            : h.HeaderCodes[3] != 0 ? h.HeaderCodes[3]
                                                    : member2;
  r->Mark = mark != 0 ? ShortString<1>(static_cast<char>(mark)) : ShortString<1>(" ");
  for (long f = 1; f <= kInflectionFormCount; ++f) r->FormCodes[f] = InflectionForms[f];
  const TReading& head = HeadCandidate();
  if (multiToken != 0 || head.Role == "d" || head.Role == "D") r->Role = "D";
  if (infinitive != 0) r->Role = "z";
  // 5
  for (int k = 1; k <= n; ++k) {
    // The part is cleared (no tense pairs, no matrix cell, no agreement
    // mark); its pairs read as blanks.
    TTranslationPart& part = r->Parts[k];
    for (TTensePair& pair : part.TensePairs) pair.SetBlank();
    if (k <= headCount) {
      const TArticleEntry& d = h.Entries[k];
      const std::uint8_t g = d.GrammarChar;
      NoteDutchAnalysisReadsToken(k);
      const std::int16_t code = codes[k];
      part.GrammarCode = static_cast<char>(g);
      part.ParticleNumber = d.ParticleNumber;
      for (long f = 1; f <= 4; ++f) part.FeatureChars[f] = static_cast<char>(d.FeatureChars[f]);
      // The participle kind: "g" for a word that carried "ge"; "G" for a
      // participle formed without it, when the word shows a participle form.
      if (GePrefixAt(k) != 0) {
        part.FeatureChars[3] = 'g';
      } else if (d.FeatureChars[4] >= 128) {
        const ShortString<40>& form = r->Form;
        // A stem that shows the past and not the participle ("ontstond",
        // "bestond", "verliet") makes a past form, whatever its last letter.
        const bool pastStem = (HasInflectionForm(3) || HasInflectionForm(4)) && !HasInflectionForm(5);
        const bool participle = !pastStem && (form.EndsWith("t") || form.EndsWith("d") || IsParticipleFormCode(code) ||
                                              code == 43 || form.EndsWith("en") || form.EndsWith("an"));
        part.FeatureChars[3] = participle ? 'G' : '\0';
      } else {
        part.FeatureChars[3] = '\0';
      }
      if (g == 'v') {
        part.SemanticNumber = code;
        if (infinitive != 0) {
          part.TensePairCount = 1;
          part.TensePairs[1].Set('0', '0');
        }
      }
      // The words of a multi-word Dutch phrase: its adjectives, participles,
      // adverbs and nouns modify the head.
      if (multiToken != 0 && second == 0) {
        if (g == 'a' || g == 'r' || g == 'd') {
          r->Role = "d";
        } else if (g == 'n') {
          if (part.TensePairCount < kMaxTensePairs) {
            ++part.TensePairCount;
            part.TensePairs[part.TensePairCount].Set('2', static_cast<char>(d.ParticleNumber));
          }
          r->Role = "d";
        }
      }
      if (g == 'n' && d.FeatureChars[1] == 'a') r->Mark = "o";
      part.SemanticNumber = g == 'p' ? 0 : code;
      if (g == 'a' && d.ParticleNumber == 1) {
        part.ClassCode = d.FeatureChars[1] == 1 ? "1" : "2";
      } else if (g == 'a' && d.ParticleNumber == 2) {
        part.ClassCode = "3";
      } else {
        part.ClassCode = static_cast<char>(d.ParticleNumber);
      }
    } else {
      // No Dutch entry: the part has lost its grammar class.
      part.ClassCode.Clear();
      part.GrammarCode = '\0';
    }
    if (k <= translationCount) {
      const TArticleEntry& e = m.Entries[k];
      part.Text = e.Text;
      part.DictionaryText = e.Text;
      part.OriginalClassCode = static_cast<char>(e.ParticleNumber);
      part.OriginalGrammarCode = static_cast<char>(e.GrammarChar);
      if (e.GrammarChar == 'n' && e.ParticleNumber == '2') part.ParticleNumber = e.FeatureChars[4];
      part.EntryCode1 = e.EntryCode1;
      // The stem-change code belongs to the Dutch entry at the same
      // position; past the head's entries the article holds what an earlier
      // lookup left there.
      if (k <= headCount) {
        part.EntryCode2 = h.Entries[k].EntryCode2;
      } else {
        part.EntryCode2.Clear();
      }
      if (e.GrammarChar == 'n' && e.FeatureChars[1] == 'a') r->Mark = "o";
    } else {
      part.Text = "*";
      part.EntryCode1.Clear();
      part.EntryCode2.Clear();
      part.OriginalClassCode.Clear();
      part.OriginalGrammarCode.Clear();
    }
  }
}

}  // namespace zr
