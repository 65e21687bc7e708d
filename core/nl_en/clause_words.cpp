#include "core/nl_en/clause_words.h"

#include "core/model/dutch_words.h"
#include "core/model/phrase_scans.h"
#include "core/model/reading_tests.h"
#include "core/nl_en/clause_transfer.h"
#include "core/model/part_text.h"
#include "core/model/semantic_numbers.h"
#include "core/model/subject_tests.h"
#include "core/model/word_edits.h"

namespace zr::clause {

bool InSemanticSet(long w, long k) { return IsInSemanticSet(SemanticNumber(w, k)); }

const TTranslationPart& LastAllocatedPart(long w) {
  const TReading& r = ReadingAt(w);
  return r.PartsAllocated >= 1 ? r.Parts[r.PartsAllocated] : EmptyPart();
}

bool TakesInfinitive(long w) {
  if (!IsWordInSentence(w)) return false;
  const auto a = static_cast<std::int16_t>(w);
  return HasModalKind(w, 1) || IsBareInfinitiveVerb(a) || IsPerceptionVerb(a) || IsTeInfinitiveVerb(a) ||
         IsPostureVerb(a);
}

bool RelativeClauseEndsAtVerb(long subjectWord, long verb, long part, long closingVerb) {
  if (!IsWordInSentence(subjectWord) || !IsWordInSentence(verb) || !IsPartNumber(part)) return false;
  // "De man die daar loopt is ...", and between commas "Mijn vader, die
  // daar loopt, is ...".
  const bool commas = Form(subjectWord + 1) == ",";
  const long rel = commas ? subjectWord + 2 : subjectWord + 1;
  if (!(Code(subjectWord) == "n" && IsOneOf(Form(rel), {"die", "dat"}) && rel < verb)) return false;
  // "dat" may be the object of its clause (het boek dat ik lees): only
  // adverbs may stand between it and the verb.
  if (Form(rel) == "dat") {
    for (long x = rel + 1; x < verb; ++x) {
      if (!IsAdverbOrNul(Code(x))) return false;
    }
  }
  // A comma after the verb ends the relative clause also where no comma
  // opens it ("De bestanden die in de map zitten, worden verwijderd").
  const bool commaAfterVerb = Form(verb + 1) == ",";
  const long next = commaAfterVerb ? verb + 2 : verb + 1;
  if (!(closingVerb == next && Code(closingVerb) == "v" && !HasParticipleMark(closingVerb))) return false;
  if (HasModalKind(verb, part)) return false;
  // No comma parts a verb from the infinitive it governs: the verb after
  // the comma is the main clause's, whatever verb closes the relative
  // clause ("die in de map zitten, worden ...": that are in the directory).
  if (commaAfterVerb) return true;
  // An auxiliary or a verb that takes an infinitive keeps one that follows
  // it (die daar blijft staan, die daar zal werken); only a verb that cannot
  // be an infinitive (no -n ending: is, ligt, blijft) is the main clause's.
  if (!TakesInfinitive(verb) && !IsAuxiliaryVerbAt(static_cast<std::int16_t>(verb), static_cast<std::int16_t>(part))) {
    return true;
  }
  const std::int16_t sem = SemanticNumber(closingVerb);
  const std::string_view f = Form(closingVerb);
  // A verb of posture takes its infinitive with "te" ("zitten te wachten"):
  // a plural "zijn" or "hebben" right after it is the main clause's ("De
  // bestanden die in de map zitten zijn groot"). (A passive "worden" there
  // would come out "become" with a bare verb: it keeps the old reading.)
  const auto v = static_cast<std::int16_t>(verb);
  if (IsPostureVerb(v) && !IsBareInfinitiveVerb(v) && !IsTeInfinitiveVerb(v) &&
      IsOneOf(f, {"zijn", "hebben", "waren", "hadden"})) {
    return true;
  }
  return sem != 43 && sem != 45 && !f.empty() && f.back() != 'n';
}

void SetWordText(long w, std::string_view text) {
  if (!IsWordInSentence(w)) return;
  const auto a = static_cast<std::int16_t>(w);
  KeepFirstReading(a);
  SetPartText(a, 1, *FirstReadingOf(w), text);
}

void WriteTextDirectly(long w, std::string_view text) {
  if (TReading* r = FirstReadingOf(w)) r->Parts[1].Text = text;
}

void MakeEmptyPreposition(long w) {
  if (!IsWordInSentence(w)) return;
  KeepFirstReading(static_cast<std::int16_t>(w));
  TTranslationPart& p = FirstReadingOf(w)->Parts[1];
  p.Text = "*";
  p.GrammarCode = "p";
}

void SetFirstPart(long w, std::string_view code, std::string_view text) {
  if (!IsWordInSentence(w)) return;
  KeepFirstReading(static_cast<std::int16_t>(w));
  TTranslationPart& p = FirstReadingOf(w)->Parts[1];
  p.GrammarCode = code;
  p.OriginalGrammarCode = code;
  p.Text = text;
}

void MoveAfter(long a, long b) {
  if (a < 0 || a > WordCount || b < 1 || b > WordCount) return;
  MoveWordAfter(static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
}

void SetFirstPair(TReading& r, long k, char tense, char person) {
  TTranslationPart& p = r.Parts[k];
  if (p.TensePairCount == 0) p.TensePairCount = 1;
  p.TensePairs[1].Set(tense, person);
}

bool ScanPhraseAfter(long a, std::int16_t& w, std::int16_t& k) {
  if (a < 0 || a > WordCount) {
    w = 0;
    k = 0;
    ClauseTransferState.ScanStatus = 1;
    return false;
  }
  const bool notFound = ScanNounPhrase(ToI16(a), w, k);
  ClauseTransferState.ScanStatus = notFound ? 1 : 0;
  return !notFound;
}

namespace {

// A noun's number from its tense pair: person '2' is the plural.
bool IsPluralNoun(long w, long k) { return Code(w, k) == "n" && PartOf(w, k).TensePairs[1].Person == '2'; }

}  // namespace

bool PhraseAfterDieIsSubject(long antecedent, long antecedentPart, long w, long k) {
  if (IsDutchSubjectPronoun(ToI16(w))) return Form(w) != "het";
  long verb = 0;
  for (long x = w + 1; x <= WordCount && verb == 0; ++x) {
    if (Form(x) == "," || Code(x) == "2" || Code(x) == "c") break;
    const std::string_view c = Code(x);
    if (c == "v" || c == "w" || c == "s") verb = x;
  }
  if (verb == 0) return true;
  const std::string_view form = Form(verb);
  const bool pluralVerb = form == "zijn" || (form.size() > 2 && form.substr(form.size() - 2) == "en");
  const bool pluralPhrase = IsPluralNoun(w, k);
  const bool pluralAntecedent = IsPluralNoun(antecedent, antecedentPart);
  return pluralVerb == pluralPhrase && pluralVerb != pluralAntecedent;
}

long RelativeOnSubjectBefore(long start) {
  if (!(start > 3 && Form(start - 1) == ",")) return 0;
  long rel = 0;
  for (long x = 2; x < start - 1 && rel == 0; ++x) {
    if (IsOneOf(Form(x), {"die", "dat"}) && Code(x - 1) == "n") {
      rel = x;
    } else if (Form(x) == "," && IsOneOf(Form(x + 1), {"die", "dat"}) && Code(x - 1) == "n") {
      rel = x + 1;  // "Mijn vader, die daar loopt, is ziek"
    } else if (Form(x) == "," || Code(x) == "v" || Code(x) == "2" || Code(x) == "c") {
      return 0;
    }
  }
  if (rel == 0) return 0;
  for (long x = rel + 1; x < start - 1; ++x) {
    if (Form(x) == "," || Code(x) == "2" || Code(x) == "c") return 0;
  }
  return rel;
}

bool OpensRelativeClause(long w) {
  return IsWordInSentence(w) &&
         IsOneOf(Form(w), {"die", "waarvan", "waarin", "waarbij", "waarop", "waarmee", "waardoor", "welke", "welk"});
}

bool CommaClosesOpeningInfinitiveGroup(long a) {
  if (!(IsWordInSentence(a) && a > 2 && a < WordCount && Form(a) == "," && Code(a + 1) == "v")) return false;
  if (Form(1) != "om") return false;
  bool te = false;
  for (long x = 2; x < a; ++x) {
    if (Form(x) == ",") return false;
    te = te || Form(x) == "te";
  }
  return te;
}

}  // namespace zr::clause
