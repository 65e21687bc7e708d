#include "core/nl_words/dutch_verb_endings.h"

#include <algorithm>
#include <array>

#include "core/dictionary/analysis_buffers.h"
#include "core/dictionary/inflection_tables.h"
#include "core/dictionary/analysis_buffers.h"
#include "core/nl_words/dutch_analysis_state.h"

namespace zr {

namespace {

bool IsVowelLetter(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// One row of the ending rules: the forms it lists, as the number of final
// characters cut from the token (0 is the token itself, always the last of
// the cut forms), whether the token without its final "st" plus "t" follows
// the token, and whether the "ge" forms join the row.
struct EndingRow {
  std::int16_t EndingClass = 0;
  std::array<std::uint8_t, 6> Cuts{};
  std::uint8_t CutCount = 0;
  bool StemPlusT = false;
  bool GeForms = false;
};

EndingRow Row(std::int16_t endingClass, std::initializer_list<std::uint8_t> cuts, bool geForms = false) {
  EndingRow row;
  row.EndingClass = endingClass;
  for (std::uint8_t cut : cuts) row.Cuts[row.CutCount++] = cut;
  row.GeForms = geForms;
  return row;
}

// The letter before the ending of length n is not a vowel ("zette" but not
// "zeite"); a token that is the ending alone has no letter before it.
bool ConsonantBefore(std::string_view t, std::size_t n) { return t.size() > n && !IsVowelLetter(t[t.size() - n - 1]); }

// The rule for the last letter of t; false when no rule lists a form.
bool ChooseEndingRow(std::string_view t, EndingRow& row) {
  const std::size_t l = t.size();
  switch (t.back()) {
    case 's': row = t.ends_with("es") ? Row(1, {2, 1, 0}) : Row(1, {1, 0}); return true;
    case 'e':
      if (t.ends_with("ete")) {
        row = Row(2, {3, 2, 1, 0});
      } else if (t.ends_with("te")) {
        row = Row(2, {2, 1, 0});
      } else {
        row = Row(2, {1, 0});
      }
      return true;
    case 't':
      if (l > 6 && t.ends_with("etest")) {
        row = Row(3, {5, 4, 3, 2, 1, 0});
      } else if (l > 5 && t.ends_with("test") && ConsonantBefore(t, 4)) {
        row = Row(3, {4, 3, 2, 1, 0});
      } else if (l >= 5 && t.ends_with("est")) {
        row = Row(3, {3, 2, 1, 0});
      } else if (t.ends_with("st")) {
        row = Row(3, {2, 1, 0});
        row.StemPlusT = true;
      } else if (l >= 6 && t.ends_with("etet")) {
        row = Row(3, {4, 3, 2, 1, 0});
      } else if (l > 4 && t.ends_with("tet") && ConsonantBefore(t, 3)) {
        row = Row(3, {3, 2, 1, 0});
      } else if (t.ends_with("et")) {
        row = Row(37, {2, 1, 0});
      } else {
        row = Row(3, {1, 0}, true);
      }
      return true;
    case 'n':
      if (l >= 7 && t.ends_with("enden")) {
        row = Row(4, {5, 4, 3, 2, 1, 0});
      } else if (l >= 6 && t.ends_with("eten")) {
        row = Row(4, {4, 3, 2, 1, 0});
      } else if (l > 4 && t.ends_with("ten") && ConsonantBefore(t, 3)) {
        row = Row(4, {3, 2, 1, 0});
      } else if (t.ends_with("en")) {
        row = Row(4, {2, 1, 0}, true);
      } else if (t.ends_with("ern")) {
        row = Row(4, {3, 2, 1, 0});
      } else {
        row = Row(4, {1, 0}, true);
      }
      return true;
    case 'r':
      if (t.ends_with("er")) {
        row = Row(5, {2, 1, 0});
        return true;
      }
      return false;
    case 'i': row = Row(7, {1, 0}); return true;
    default: return false;
  }
}

// The list of one position while it is filled.
class FormList {
 public:
  FormList(int a, int first) : forms_(WordAnalysis.WordForms[a]), first_(first), last_(first - 1) {}

  void Add(std::string_view form) {
    if (last_ >= kMaxWordForms) return;
    forms_[++last_] = form;
  }
  int Last() const { return last_; }
  bool Empty() const { return last_ < first_; }

 private:
  CheckedArray<ShortString<40>, 1, kMaxWordForms>& forms_;
  int first_;
  int last_;
};

// Appends the row's forms (and the same forms without "ge" when the row
// takes them) and returns the slot of the token itself.
int AppendRow(FormList& list, std::string_view t, const EndingRow& row, bool gePrefix) {
  const bool geForms = row.GeForms && gePrefix;
  // The shortened forms sort before the row when what follows "ge" sorts
  // at or before "ge" itself ("gebeden": "bed" before "gebed").
  const bool shortenedFirst = geForms && CompareViews(t.substr(2, 2), "ge") <= 0;
  int typedSlot = 0;
  auto appendForms = [&](std::size_t skip) {
    for (std::uint8_t i = 0; i < row.CutCount; ++i) {
      const std::size_t cut = row.Cuts[i];
      const std::string_view form = t.substr(0, t.size() - cut);
      list.Add(form.substr(std::min(skip, form.size())));
      if (cut == 0 && skip == 0) typedSlot = list.Last();
    }
    if (row.StemPlusT) {
      Str255 stemPlusT(t.substr(0, t.size() - 2));
      stemPlusT += 't';
      list.Add(stemPlusT.view().substr(std::min(skip, stemPlusT.view().size())));
    }
  };
  if (shortenedFirst) appendForms(2);
  appendForms(0);
  if (geForms && !shortenedFirst) appendForms(2);
  return typedSlot;
}

}  // namespace

void DutchVerbEndings(int a) {
  WordAnalysisState& wa = WordAnalysis;
  // A position outside 1..8 is a RangeError here, before anything changes.
  auto& forms = wa.WordForms[a];
  const TokenText80& tToken = DutchAnalysis.Token(a);
  const TokenText80& uToken = DutchAnalysis.TypedToken(a);
  const std::string_view t = tToken.view();
  const std::size_t l = t.size();
  // 1
  GePrefix[a] = l > 4 && t.starts_with("ge") ? 1 : 0;
  const int first = a > 2 ? 2 : 1;
  if (a > 2) forms[1].Clear();
  FormList list(a, first);
  int typedSlot = 0;
  const bool replaced = !(tToken == uToken);
  if (replaced && !(uToken == "heeft")) {
    // 3: one of the auxiliary forms read as "zijn", "hebt" or "kan": the
    // form worked on and the form as typed, both, in byte order.
    const std::string_view u = uToken.view();
    if (CompareViews(t, u) <= 0) {
      list.Add(t);
      list.Add(u);
      typedSlot = list.Last();
    } else {
      list.Add(u);
      typedSlot = list.Last();
      list.Add(t);
    }
  } else if (l >= 3) {
    // 2, 4: the ending rules by the last letter
    EndingRow row;
    if (ChooseEndingRow(t, row)) {
      EndingCodes[a] = row.EndingClass;
      typedSlot = AppendRow(list, t, row, GePrefix[a] != 0);
    }
  }
  // 5
  if (list.Empty()) {
    forms[first] = t;
    wa.TypedForm[a] = static_cast<std::uint8_t>(first);
    wa.WordFormCount[a] = static_cast<std::uint8_t>(first);
    wa.FormsDerived[a] = 0;
    EndingCodes[a] = 0;
    return;
  }
  wa.TypedForm[a] = static_cast<std::uint8_t>(typedSlot);
  wa.WordFormCount[a] = static_cast<std::uint8_t>(list.Last());
  wa.FormsDerived[a] = 1;
}

Str255 WithTypedParticle(const TArticleEntry& entry, std::string_view word, std::string_view typedToken) {
  Str255 text;
  AppendWithTypedParticle(text, entry, word, typedToken);
  return text;
}

void BuildPhraseKey() {
  const TArticle& article = HeadArticle;
  const int n = std::min<int>(article.EntryCount, kMaxArticleEntries);
  // Built in place: nothing the key is made of is read from ExpressionText.
  Str255& key = ExpressionText;
  key.Clear();
  for (int k = 1; k <= n; ++k) {
    const TArticleEntry& entry = article.Entries[k];
    if (k > 1) key += ' ';
    const std::string_view typed = ReadsTypedParticle(entry) ? DutchAnalysis.TypedToken(k).view() : std::string_view();
    AppendWithTypedParticle(key, entry, entry.Text.view(), typed);
  }
}

}  // namespace zr
