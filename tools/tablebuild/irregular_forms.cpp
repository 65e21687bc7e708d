/*
 * Builds the table of irregular verb forms from lines of the form "base past participle" and
 * "form: base". Builder parses each line, records verbs in verbs_, and gives every distinct form
 * one FormEntry in forms_ that names its base, past and participle by text. A present form must
 * come after its verb's line. Encode sorts all forms by bytes, numbers them from 1, and writes a
 * count, one fixed record per form with its three slots as those numbers, and then the form texts
 * in the same order. Any problem throws SourceError and stops the build.
 */
#include <algorithm>
#include <map>

#include "tools/tablebuild/tables.h"

namespace tablebuild {

namespace {

// What one form's record will say, by the forms its slots name ("" = 0).
struct FormEntry {
  // A slot left empty here is written as 0, and a form's own text is never put in its own slots.
  std::string base;
  std::string past;
  std::string participle;
  int line = 0;
};

struct Verb {
  std::string base;
  // Alternatives keep their source order; the first past and the first participle are the ones
  // other records point to.
  std::vector<std::string> pasts;
  std::vector<std::string> participles;
};

class Builder {
 public:
  explicit Builder(const SourceText& source) : source_(source) {}

  Bytes Build() {
    for (const SourceLine& line : SplitLines(source_)) {
      const std::vector<std::string>& w = line.words;
      // A two-word line whose first word ends in ":" is a present form, as in "goes: go"; the
      // colon is cut off.
      if (w.size() == 2 && w[0].size() > 1 && w[0].back() == ':') {
        AddPresentForm(line.number, w[0].substr(0, w[0].size() - 1), w[1]);
      } else if (w.size() == 3) {
        AddVerb(line.number, w);
      } else {
        throw SourceError(source_.name, line.number, "expected \"<base> <past> <participle>\" or \"<form>: <base>\"");
      }
    }
    return Encode();
  }

 private:
  std::string Word(int line, const std::string& word, const char* what) {
    // Only a to z are allowed, so the byte order of the forms is their alphabetical order.
    if (word.empty() || word.size() > static_cast<std::size_t>(kMaxIrregularFormLength) ||
        !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
      throw SourceError(source_.name, line,
                        std::string(what) + " \"" + word + "\" must be 1 to " +
                            std::to_string(kMaxIrregularFormLength) + " lower-case letters a to z");
    }
    return word;
  }

  std::vector<std::string> Alternatives(int line, const std::string& column, const char* what) {
    std::vector<std::string> forms;
    // "-" gives no forms, which later leaves that slot at 0.
    if (column == "-") return forms;
    std::size_t start = 0;
    while (true) {
      const std::size_t slash = column.find('/', start);
      // Splits on "/", so "was/were" gives both forms; an empty piece, as in "a//b", fails in
      // Word. For the last piece slash is npos, and substr takes the rest of the column.
      const std::string form = Word(line, column.substr(start, slash - start), what);
      if (std::find(forms.begin(), forms.end(), form) != forms.end()) {
        throw SourceError(source_.name, line, std::string(what) + " \"" + form + "\" is listed twice");
      }
      forms.push_back(form);
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return forms;
  }

  void Define(int line, const std::string& form, FormEntry entry, bool isBase = false) {
    // Every form, whether base, past, participle or present, may own only one record.
    if (const auto it = forms_.find(form); it != forms_.end()) {
      std::string reason =
          "\"" + form + "\" is already a form on line " + std::to_string(it->second.line) + "; a form has one record";
      if (isBase) reason += " (\"=" + form + " ...\" gives that record further forms)";
      throw SourceError(source_.name, line, reason);
    }
    entry.line = line;
    forms_.emplace(form, std::move(entry));
  }

  void AddVerb(int line, const std::vector<std::string>& w) {
    // A base written "=form" reuses a form that is already defined, such as the past of another
    // verb, instead of defining it again.
    const bool reuse = w[0].size() > 1 && w[0][0] == '=';
    Verb verb;
    verb.base = Word(line, reuse ? w[0].substr(1) : w[0], "the base");
    verb.pasts = Alternatives(line, w[1], "a past form");
    verb.participles = Alternatives(line, w[2], "a participle");
    // Each verb base may be listed only once; this is checked after its columns are validated.
    if (verbs_.count(verb.base)) {
      throw SourceError(source_.name, line, "the verb \"" + verb.base + "\" is already listed");
    }
    const std::string past = verb.pasts.empty() ? std::string() : verb.pasts.front();
    const std::string participle = verb.participles.empty() ? std::string() : verb.participles.front();
    if (reuse) {
      if (!forms_.count(verb.base)) {
        throw SourceError(source_.name, line,
                          "\"=" + verb.base + "\" reuses a form, but \"" + verb.base + "\" is not listed before");
      }
    } else {
      // The base record names the first past and the first participle, each left empty where it
      // equals the base, so "put put put" gives a base record with empty slots and no further
      // records.
      Define(line, verb.base, {"", past == verb.base ? "" : past, participle == verb.base ? "" : participle, 0}, true);
    }
    for (const std::string& p : verb.pasts) {
      if (p == verb.base) continue;
      // Each past names the base and the first participle, except where that participle is this
      // same past.
      Define(line, p, {verb.base, "", participle == p ? "" : participle, 0});
    }
    for (const std::string& q : verb.participles) {
      // Participles that are already the base or one of the pasts are skipped so they are not
      // defined twice.
      if (q == verb.base || std::find(verb.pasts.begin(), verb.pasts.end(), q) != verb.pasts.end()) continue;
      Define(line, q, {verb.base, past, "", 0});
    }
    // Kept so that later "form: base" lines can find the verb's first past and first participle.
    verbs_.emplace(verb.base, verb);
  }

  void AddPresentForm(int line, const std::string& formWord, const std::string& baseWord) {
    const std::string form = Word(line, formWord, "the present form");
    const std::string base = Word(line, baseWord, "the base");
    // The base must be the base of an earlier verb line; a form known only as a past or participle
    // is not found.
    const auto it = verbs_.find(base);
    if (it == verbs_.end()) {
      throw SourceError(source_.name, line, "\"" + base + "\" is not a verb listed before this line");
    }
    const Verb& verb = it->second;
    const std::string past = verb.pasts.empty() ? std::string() : verb.pasts.front();
    const std::string participle = verb.participles.empty() ? std::string() : verb.participles.front();
    Define(line, form, {base, past == form ? "" : past, participle == form ? "" : participle, 0});
  }

  Bytes Encode() {
    std::vector<std::string> sorted;
    for (const auto& [form, entry] : forms_) sorted.push_back(form);
    std::sort(sorted.begin(), sorted.end(), ByteLess);
    const std::size_t n = sorted.size();
    if (n > static_cast<std::size_t>(kMaxIrregularForms)) {
      throw SourceError(source_.name, 0,
                        std::to_string(n) + " forms; the table holds at most " + std::to_string(kMaxIrregularForms));
    }
    std::map<std::string, std::uint16_t> number;
    // Numbers start at 1 so that 0 can mean an empty slot. "go went gone" sorts to go 1, gone 2,
    // went 3, which gives the records go 0 3 2, went 1 0 2 and gone 1 3 0.
    for (std::size_t i = 0; i < n; ++i) number[sorted[i]] = static_cast<std::uint16_t>(i + 1);
    auto slot = [&number](const std::string& form) -> std::uint16_t { return form.empty() ? 0 : number.at(form); };

    Bytes out;
    auto put16 = [&out](std::uint16_t v) {
      out.push_back(static_cast<std::uint8_t>(v & 0xFF));
      out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    // The count is written as 16 bits, low byte first, followed by ten bytes per form and then
    // each form as a length byte and its letters, in the same sorted order.
    put16(static_cast<std::uint16_t>(n));
    for (const std::string& form : sorted) {
      const FormEntry& e = forms_.at(form);
      out.insert(out.end(), 4, 0);  // the reader puts the form's address here
      put16(slot(e.base));
      put16(slot(e.past));
      put16(slot(e.participle));
    }
    std::size_t pool = 0;
    for (const std::string& form : sorted) {
      out.push_back(static_cast<std::uint8_t>(form.size()));
      out.insert(out.end(), form.begin(), form.end());
      pool += 1 + form.size();
    }
    // The pool is checked after it is built; each form takes one length byte plus its letters.
    if (pool > kMaxIrregularBlock) {
      throw SourceError(source_.name, 0,
                        "the forms take " + std::to_string(pool) + " bytes; the table holds at most " +
                            std::to_string(kMaxIrregularBlock));
    }
    return out;
  }

  // Held by reference, so the SourceText must outlive the Builder.
  const SourceText& source_;
  std::map<std::string, FormEntry> forms_;
  std::map<std::string, Verb> verbs_;
};

}  // namespace

// A fresh Builder is made for each call, so no forms carry over between sources.
Bytes BuildIrregularForms(const SourceText& source) { return Builder(source).Build(); }

}  // namespace tablebuild
