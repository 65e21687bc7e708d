#include "core/en_nl/reading_builders.h"

#include <algorithm>
#include <array>

#include "core/en_nl/english_analysis.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/inflection_tables.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/model/dutch_words.h"
#include "core/model/english_morphology.h"
#include "core/model/phrase_scans.h"
#include "core/model/word_table.h"

namespace zr {

namespace {

// The head marker of entry k: code byte 1 of entry k of HeadArticle.
std::uint8_t& HeadMarker(int k) { return HeadArticle.Entries[k].ParticleNumber; }

bool IsPhraseMark(std::uint8_t code) { return code == '*' || code == '&'; }

bool OneOf(std::uint8_t c, std::string_view set) {
  return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// A feature or grammar byte that is one of set, or no code at all.
bool OneOfOrNone(std::uint8_t c, std::string_view set) { return c == 0 || OneOf(c, set); }

bool IsPastMarker(std::uint8_t marker) { return marker == '2' || marker == '4'; }

Str255 JoinedHeadText() {
  Str255 joined;
  const int count = std::min<int>(HeadArticle.EntryCount, kMaxArticleEntries);
  for (int i = 1; i <= count; ++i) {
    if (i > 1) joined += ' ';
    joined += HeadArticle.Entries[i].Text;
  }
  return joined;
}

// Empties the candidate chain for readings that cover more tokens: every
// reading but the first is freed and the first starts afresh.
void EmptyCandidateChain() {
  if (CandidateReadings == nullptr) {
    CandidateReadings = MakeReading(nullptr);
    return;
  }
  FreeCandidateReadings();
  InitReading(*CandidateReadings);
}

// The head marker of an irregular verb of kind "w" or "s" by the form typed:
// the person and tense it stands for.
std::uint8_t MarkerOfTypedForm(const EnglishWord& typed) {
  if (typed == "had") return '3';
  if (typed == "am") return '5';
  if (typed == "is" || typed == "has") return '1';
  if (typed == "are") return '2';
  if (typed == "was") return '3';
  return '4';
}

// The expressions whose verb takes the participle class of "have been".
constexpr std::array<std::string_view, 13> kPerfectExpressions = {
    "have been",   "have not been",  "haven't been",       "wasn't",   "weren't",      "hasn't been", "will be",
    "will not be", "will have been", "will not have been", "has been", "has not been", "hadn't been"};

bool IsPerfectExpression(std::string_view lemma) {
  return std::find(kPerfectExpressions.begin(), kPerfectExpressions.end(), lemma) != kPerfectExpressions.end();
}

// The class code of part k of the reading AddReading fills.
char ClassCodeOfPart(int k, const TTranslationPart& part, std::string_view lemma) {
  const TArticle& m = MemberArticle;
  const TArticleEntry& last = m.Entries[std::clamp<int>(m.EntryCount, 1, kMaxArticleEntries)];
  const std::uint8_t g = m.Entries[k].GrammarChar;
  if (IsPerfectExpression(lemma) && last.GrammarChar == 'v') {
    const bool haveBeen = lemma == "have been" || lemma == "have not been" || lemma == "haven't been";
    const bool participle = OneOf(last.FeatureChars[2], "sw") ||
                            (haveBeen && FindInfinitiveMarker(static_cast<std::int16_t>(WordCount + 1)) != 0);
    return participle ? '3' : '2';
  }
  if ((lemma == "do" || lemma == "do not" || lemma == "don't") && last.GrammarChar == 'v' &&
      OneOf(last.FeatureChars[2], "da") && HeadMarker(1) != '1') {
    return '2';
  }
  if (lemma == "having" && part.FeatureChars[2] == 'h') return '0';
  if (lemma.size() >= 6 && lemma.ends_with(" is") && g == 'v' && OneOf(m.Entries[k].FeatureChars[2], "sw")) return '1';
  if (OneOf(g, "vyrw")) return HeadMarker(k) == 0 ? '0' : static_cast<char>(HeadMarker(k));
  return static_cast<char>(m.Entries[k].ParticleNumber);
}

// The Dutch -end form of a verb entry for an English form in -ing.
void MakePresentParticiple(TArticleEntry& entry) {
  Str255 text = entry.Text;
  const ShortString<2>& code = entry.EntryCode1;
  if (code.Length() == 2 && code >= "11" && code <= "22" && !text.empty()) text += text.Last();
  const EnglishWord& typed = EnglishAnalysis.TypedWord;
  if (typed == "going") {
    text = "gaand";
  } else if (typed == "being") {
    text = "zijnde";
  } else {
    text += "end";
  }
  entry.Text = text;
}

// Adjusts accepted entry k for the ending of position p. False withdraws
// the acceptance, and the next entry is tried.
bool AdjustEntry(int k, int p, std::string_view e1, std::string_view e3, std::uint8_t a) {
  EnglishAnalysisState& s = EnglishAnalysis;
  const WordAnalysisState& wa = WordAnalysis;
  TArticleEntry& entry = MemberArticle.Entries[k];
  const std::uint8_t g = entry.GrammarChar;
  const std::uint8_t h = entry.FeatureChars[2];
  std::uint8_t& marker = HeadMarker(k);
  const bool irregular = s.IrregularIndex != 0;
  // 1: a plural noun; its own class moves to the fourth feature
  if (g == 'n' && e1 == "s") {
    entry.FeatureChars[4] = entry.ParticleNumber;
    entry.ParticleNumber = '2';
    return true;
  }
  // 2: a past form, or any form of an irregular verb
  if (g == 'v' && (e1 == "d" || irregular)) {
    if (irregular && (h == 'w' || h == 's')) {
      marker = MarkerOfTypedForm(s.TypedWord);
    } else if (irregular && (h == 'd' || h == 'a')) {
      if (s.TypedWord == "did") {
        marker = '3';
      } else if (s.TypedWord == "done") {
        return false;
      }
    } else {
      // A base that is also its own past ("put", "come") gets its present
      // reading before the marker turns it into a past.
      if (irregular && IrregularFormSlot(1) == 0) BuildPlainReadings(a);
      const EnglishWord& t = s.TypedWord;
      if (!(t == "am" || t == "are" || t == "is" || t == "has" || h == 'h')) {
        if (marker == '0' || marker == 0) {
          marker = '2';
        } else if (marker == '3') {
          marker = '4';
        }
      }
    }
    return true;
  }
  // 3: third person singular
  if (g == 'v' && e1 == "s") {
    if (h == 'd' || h == 'a') {
      marker = '1';
    } else if (marker == '0') {
      marker = ' ';
    }
    return true;
  }
  // 4: a form in -ing
  if (g == 'v' && (marker == '0' || marker == '3') && e3 == "ing") {
    marker = '1';
    return true;
  }
  // 5: the adjective standing at the entry number of its position
  if (g == 'a' && k == p) {
    if (e1 == "y") {
      entry.GrammarChar = 'd';
    } else if (e1 == "r") {
      MakeComparative(entry.Text, entry.EntryCode2, entry.FeatureChars[1]);
    } else if (e1 == "t") {
      Str255 text = entry.Text;
      const Str255 ending = SuperlativeWord(entry.FeatureChars[1]);
      text += ending;
      entry.Text = text;
      // The stem change of the bare adjective's open syllable ("hoog":
      // hoge) is no change of the superlative, whose "st" closes it
      // ("hoogste", never "hogste").
      if (ending == "st") entry.EntryCode2.Clear();
    }
    return true;
  }
  // 6
  return IsListedParticiple(s.CurrentWord) && (wa.ChosenForm[p] == wa.TypedForm[p] || wa.FormsDerived[p] == 0);
}

// Can entry k take the ending of the position?
bool AcceptsEnding(int k, std::string_view e1, std::string_view e2, std::string_view e3) {
  const EnglishAnalysisState& s = EnglishAnalysis;
  const TArticleEntry& entry = MemberArticle.Entries[k];
  const std::uint8_t g = entry.GrammarChar;
  const std::uint8_t h = entry.FeatureChars[2];
  if (e1.empty()) return true;
  if (e1 == "s" && ((g == 'n' && entry.ParticleNumber != '2') || g == 0 || (g == 'v' && OneOf(h, "H&Sda")))) {
    return true;
  }
  // A modal translating a regular verb's expression takes its "-s" and
  // "-ed": "needs to", "needed to" are "moet", "moest".
  if (g == 'v' && h == 'm' && !ExpressionText.Empty() && (e1 == "s" || e2 == "ed")) return true;
  // A determiner ("own", "same") has no degrees: "owner" is no comparative.
  if (g == 'a' && entry.ParticleNumber == 1 && (e2 == "er" || e2 == "st")) return false;
  if (g == 'a' && (e2 == "ly" || e2 == "er" || e2 == "st")) return true;
  if (g == 'v' && OneOfOrNone(h, "H&S") && e2 == "ed" && !(ExpressionText == "be not")) return true;
  if (g == 'v' && OneOfOrNone(h, "H&sSh") && e3 == "ing" && !(ExpressionText == "interest")) return true;
  return s.IrregularIndex != 0 && e2 != "ed" && (g == 'v' || IsListedParticiple(s.CurrentWord));
}

}  // namespace

Str255 SuperlativeWord(std::uint8_t feature) {
  if (feature & 0x04) return Str255("st");
  if (feature & 0x08) return Str255("meest");
  return Str255();
}

void MakeComparative(ShortString<29>& text, ShortString<2>& entryCode2, std::uint8_t feature) {
  // 1: dik gives dikk; groot, with a vowel before its vowel, stays
  const std::size_t n = text.Length();
  if (n > 2 && !IsEnglishVowel(text[n]) && IsEnglishVowel(text[n - 1]) &&
      HasNoVowelBefore(text.view(), static_cast<std::uint8_t>(n - 1))) {
    text += text[n];
  }
  // 2: the stem change of form 1
  if (!entryCode2.empty()) {
    Str255 changed;
    if (StemChange(text.view(), entryCode2, 1, changed)) {
      text = changed;
      entryCode2.Clear();
    }
  }
  // 3
  Str255 ending;
  DutchDegreeEnding(feature, ending);
  text += ending;
}

void AddReading(std::int16_t c, std::string_view form, std::string_view lemma) {
  if (ReadingsBuilt >= kMaxReadingsPerWord) return;
  ++ReadingsBuilt;
  // 1
  if (CandidateReadings == nullptr) CandidateReadings = MakeReading(nullptr);
  TReading* r = CandidateReadings;
  while (r->Next != nullptr) r = r->Next;
  if (!r->Form.empty()) {
    TReading* added = MakeReading(r);
    r->Next = added;
    r = added;
  }
  CurrentReading = r;
  // 2: a transitive or particle verb last gets the empty part that holds
  // the place of its object or particle
  TArticle& m = MemberArticle;
  const int count = m.EntryCount;
  if (count >= 1 && count < kMaxPackedEntries) {
    const TArticleEntry& last = m.Entries[count];
    if (last.GrammarChar == 'v' && (last.FeatureChars[1] == 't' || last.FeatureChars[3] == '4')) {
      TArticleEntry& placeholder = m.Entries[count + 1];
      placeholder = TArticleEntry{};
      placeholder.Text = "*";
      placeholder.GrammarChar = 'p';
      placeholder.ParticleNumber = '4';
      m.EntryCount = static_cast<std::uint8_t>(count + 1);
      ++c;
    }
  }
  c = static_cast<std::int16_t>(std::clamp<int>(c, 1, kMaxParts));
  // 3
  AllocateParts(*r, c);
  r->Source = SourceNumber;
  r->PartsUsed = static_cast<std::uint8_t>(c);
  r->PartsFound = static_cast<std::uint8_t>(c);
  r->NounMark = m.HeaderCodes[2] == 'n' ? "n" : " ";
  if (HeadArticle.HeaderCodes[3] != 0) {
    r->Mark = static_cast<char>(HeadArticle.HeaderCodes[3]);
  } else if (m.HeaderCodes[2] != 0) {
    r->Mark = static_cast<char>(m.HeaderCodes[2]);
  } else {
    r->Mark = " ";
  }
  r->Form = form;
  r->Lemma = lemma;
  // 4
  for (int k = 1; k <= c; ++k) {
    TArticleEntry& entry = m.Entries[k];
    TTranslationPart& part = r->Parts[k];
    const std::uint8_t g = entry.GrammarChar;
    part.Text = entry.Text;
    part.DictionaryText = entry.Text;
    part.GrammarCode = static_cast<char>(g);
    part.OriginalGrammarCode = static_cast<char>(g);
    part.ParticleNumber = entry.ParticleNumber;
    // "does" and "did" are the do-auxiliary as much as "do": without the
    // kind "d" a question's "does"/"did" was taken for the verb "doen"
    // ("Does he walk?" gave "Doe hij wandeling?").
    if (g == 'v' && entry.FeatureChars[2] == 'a' && (form == "do" || form == "does" || form == "did")) {
      entry.FeatureChars[2] = 'd';
    }
    for (int f = 1; f <= 4; ++f) part.FeatureChars[f] = static_cast<char>(entry.FeatureChars[f]);
    if (OneOf(g, "rvw")) part.FeatureChars[3] = entry.FeatureChars[4] < 128 ? 'g' : '\0';
    part.EntryCode1 = entry.EntryCode1;
    part.EntryCode2 = entry.EntryCode2;
    part.TensePairCount = g == 'v' && entry.FeatureChars[2] == '+' ? 1 : 0;
    part.MatrixRow = 0;
    part.MatrixColumn = 0;
    for (TTensePair& pair : part.TensePairs) pair.SetBlank();
    if (g == 'n' && entry.FeatureChars[1] == 'a') r->Mark = "o";
    // 5
    const char cls = ClassCodeOfPart(k, part, lemma);
    part.ClassCode = cls;
    part.OriginalClassCode = cls;
  }
}

void BuildPlainReadings(std::uint8_t a) {
  EnglishAnalysisState& s = EnglishAnalysis;
  const WordAnalysisState& wa = WordAnalysis;
  TArticle& m = MemberArticle;
  // 1: a phrase translation counts as one token
  SourceNumber = a;
  if (IsPhraseMark(m.HeaderCodes[2]) || IsPhraseMark(HeadArticle.HeaderCodes[3])) {
    SourceNumber = 1;
    ExpressionText = JoinedHeadText();
  }
  // 2
  Str255 form;
  if (s.IrregularIndex != 0 || wa.FormsDerived[1] == 1) {
    form = s.TypedWord;
    const std::size_t blank = ExpressionText.Pos(" ");
    if (blank != 0) form += ExpressionText.Copy(blank);
  } else {
    form = ExpressionText;
  }
  // 3: readings that cover more tokens win
  if (SourceNumber < s.PreviousSource) return;
  if (SourceNumber > s.PreviousSource) {
    EmptyCandidateChain();
    ReadingsBuilt = 0;
    s.PreviousSource = SourceNumber;
  }
  const Str255 lemma = ExpressionText;
  TArticleEntry& first = m.Entries[1];
  const bool irregular = s.IrregularIndex != 0;
  // 4: a past participle that opens a sentence is not read as a finite verb
  const bool participleOnly = irregular && IrregularFormSlot(3) == 0 &&
                              (IrregularFormSlot(1) != 0 || IsPastMarker(HeadMarker(1))) &&
                              (IrregularFormSlot(2) != 0 || IsPastMarker(HeadMarker(1))) && first.GrammarChar == 'v' &&
                              WordCount == 0 && !(lemma == "be") && !(lemma == "can");
  if (!participleOnly) AddReading(m.EntryCount, form, lemma);
  // 5: the past form of a main verb is also an auxiliary-group form ("w")
  // and a participle ("r")
  const bool shortTranslation =
      a == 1 || ((a == 2 || a == 3) &&
                 (m.EntryCount == 1 || (m.EntryCount == 2 && OneOfOrNone(m.Entries[2].GrammarChar, "p1d"))));
  const bool pastAllowed = !s.Inflected || (irregular && IrregularFormSlot(3) == 0);
  const EnglishWord headWord = HeadArticle.Entries[1].Text;
  if (shortTranslation && pastAllowed && first.GrammarChar == 'v' && OneOf(first.FeatureChars[2], "HS&") &&
      IsPastMarker(HeadMarker(1)) &&
      !(headWord == "was" || headWord == "had" || headWord == "be" || headWord == "have" || headWord == "were")) {
    // The reading keeps the parts it had (a second word, or the place of
    // the object), but the verb no longer counts as the last entry.
    const std::int16_t c = m.EntryCount;
    if (m.EntryCount == 2) m.EntryCount = 1;
    first.GrammarChar = 'w';
    AddReading(c, form, lemma);
    first.GrammarChar = 'r';
    HeadMarker(1) = 'e';
    AddReading(c, form, lemma);
  }
  const TokenText80& token1 = s.Token(1);
  // 6: forms in -ed
  if (s.Inflected && !irregular && token1.EndsWith("ed") && first.GrammarChar == 'v' &&
      OneOfOrNone(first.FeatureChars[2], "HS&")) {
    const TArticleEntry& second = m.Entries[2];
    // The readings of an -ed form go without the object's place that the
    // first reading gave the verb. AddReading makes that part with particle
    // number "4"; a dictionary may also give it as its first feature.
    if (m.EntryCount == 2 && second.Text == "*" && second.GrammarChar == 'p' &&
        (second.FeatureChars[1] == '4' || second.ParticleNumber == '4')) {
      m.EntryCount = 1;
    }
    const std::int16_t c = m.EntryCount;
    if (WordCount >= 1) {
      first.GrammarChar = 'w';
      AddReading(c, form, lemma);
    }
    first.GrammarChar = 'r';
    HeadMarker(1) = 'e';
    AddReading(c, form, lemma);
  }
  // 7: forms in -ing: a participle, and the adjectival -end form
  const TokenText80& token2 = s.Token(2);
  if (s.Inflected && !irregular &&
      (token1.EndsWith("ing") || (a >= 2 && token2.Length() >= 5 && token2.EndsWith("ing")))) {
    const std::int16_t c = m.EntryCount;
    const int count = std::min<int>(m.EntryCount, kMaxArticleEntries);
    for (int k = 1; k <= count; ++k) {
      if (m.Entries[k].GrammarChar != 'v') continue;
      m.Entries[k].GrammarChar = 'r';
      HeadMarker(k) = 'i';
    }
    AddReading(c, form, lemma);
    for (int k = 1; k <= count; ++k) {
      TArticleEntry& entry = m.Entries[k];
      if (entry.GrammarChar != 'v' && entry.GrammarChar != 'r') continue;
      entry.GrammarChar = 'y';
      HeadMarker(k) = '4';
      MakePresentParticiple(entry);
    }
    AddReading(c, form, lemma);
  }
}

void BuildInflectedReadings(std::uint8_t a) {
  EnglishAnalysisState& s = EnglishAnalysis;
  const WordAnalysisState& wa = WordAnalysis;
  for (int p = 1; p <= a; ++p) {
    const bool examined = (wa.FormsDerived[p] == 1 && wa.ChosenForm[p] != wa.TypedForm[p]) || s.IrregularIndex != 0;
    if (!examined) continue;
    std::string_view e1, e2, e3;
    if (wa.ChosenForm[p] != wa.TypedForm[p]) {
      const std::string_view token = s.Token(p).view();
      e1 = token.substr(token.size() - std::min<std::size_t>(1, token.size()));
      e2 = token.substr(token.size() - std::min<std::size_t>(2, token.size()));
      e3 = token.substr(token.size() - std::min<std::size_t>(3, token.size()));
    }
    bool found = false;
    const int count = std::min<int>(MemberArticle.EntryCount, kMaxArticleEntries);
    for (int k = 1; k <= count && !found; ++k) {
      found = AcceptsEnding(k, e1, e2, e3) && AdjustEntry(k, p, e1, e3, a);
    }
    if (!found) {
      // The translation cannot take the English ending.
      s.InflectionFailed = true;
      s.ExpressionMatched = false;
      return;
    }
  }
  BuildPlainReadings(a);
}

}  // namespace zr
